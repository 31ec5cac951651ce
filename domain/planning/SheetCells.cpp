/*
 * Keeps the cells of a sheet, their places and their looks in step. A change to a pen, brush or
 * font travels up through its look to the owning cell, which answers with Update. A cell's place
 * is held twice, as column and row in the cell and as a key in the matrix, so SetCol and SetRow
 * let the list move the matrix entry before they store the new number. The list feeds the matrix
 * from DoChange as cells come and go, and the matrix deletes a cell that another one displaces,
 * unless its moving flag or a load holds that back.
 */
#include "domain/planning/SheetCells.h"

#include "domain/core/AssignChanged.h"
#include "domain/core/CollectionModifyers.h"
#include "domain/core/Proxies.h"
#include "domain/levels/Customers.h"
#include "domain/planning/Sheets.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/typinfo/FieldType.h"

#include <algorithm>

namespace kv {

KV_IMPLEMENT_CLASS(TPenEx, TObject, KV_FACTORY(TPenEx),
                   kv::Published("Color", &TPenEx::GetColor, &TPenEx::SetColor),
                   kv::Published("Style", &TPenEx::GetStyle, &TPenEx::SetStyle),
                   kv::Published("Width", &TPenEx::GetWidth, &TPenEx::SetWidth))
KV_IMPLEMENT_CLASS(TCellBrush, TObject, KV_FACTORY(TCellBrush),
                   kv::Published("Color", &TCellBrush::GetColor, &TCellBrush::SetColor),
                   kv::Published("Style", &TCellBrush::GetStyle, &TCellBrush::SetStyle))
KV_IMPLEMENT_CLASS(TCellFont, TObject, KV_FACTORY(TCellFont),
                   kv::Published("Name", &TCellFont::GetName, &TCellFont::SetName),
                   kv::Published("Size", &TCellFont::GetSize, &TCellFont::SetSize),
                   kv::Published("Color", &TCellFont::GetColor, &TCellFont::SetColor),
                   kv::Published("Style", &TCellFont::GetStyle, &TCellFont::SetStyle))
KV_IMPLEMENT_CLASS(TCellGraphics, TObject, KV_FACTORY(TCellGraphics),
                   kv::PublishedReadOnly("BottomLine", &TCellGraphics::GetBottomLine),
                   kv::PublishedReadOnly("Brush", &TCellGraphics::GetBrush),
                   kv::PublishedReadOnly("Font", &TCellGraphics::GetFont),
                   kv::PublishedReadOnly("LeftLine", &TCellGraphics::GetLeftLine),
                   kv::PublishedReadOnly("RightLine", &TCellGraphics::GetRightLine),
                   kv::PublishedReadOnly("TopLine", &TCellGraphics::GetTopLine),
                   kv::Published("Transparent", &TCellGraphics::GetTransparent, &TCellGraphics::SetTransparent))
// The stored fields declare their columns at their places; the key, the sheet, the look and the
// result field by user ID are the mapper's.
#define KV_CELL_P(Name, Type, Size, At) kv::Published(#Name, &TCell::Get##Name, &TCell::Set##Name).StoredIn(TFieldType::Type, Size).ColumnAt(At)
KV_IMPLEMENT_CLASS(TCell, TBaseObject, KV_FACTORY(TCell), KV_CELL_P(Comment, ftMemo, 120, 4),
                   KV_CELL_P(Mask, ftString, 50, 10), KV_CELL_P(Alignment, ftInteger, 0, 9),
                   kv::PublishedReadOnly("CellGraphics", &TCell::GetCellGraphics),
                   KV_CELL_P(Col, ftInteger, 0, 3).LoadedDirectly(), KV_CELL_P(Formula, ftString, 200, 1),
                   KV_CELL_P(Height, ftInteger, 0, 5),
                   kv::Published("ResultField", &TCell::GetResultField, &TCell::SetResultField),
                   KV_CELL_P(Row, ftInteger, 0, 2).LoadedDirectly(), KV_CELL_P(Width, ftInteger, 0, 6),
                   KV_CELL_P(Locked, ftBoolean, 0, 12))
#undef KV_CELL_P
KV_IMPLEMENT_CLASS(TSystemCell, TCell, KV_FACTORY(TSystemCell))
KV_IMPLEMENT_CLASS(TCellList, TBaseList, KV_FACTORY(TCellList))
KV_IMPLEMENT_CLASS(TSystemCellList, TCellList, KV_FACTORY(TSystemCellList))

// --- Look ----------------------------------------------------------------------------------------

void TPenEx::changed()
{
    if (m_graphics)
        m_graphics->ChildrenChanged();
}

// The equality test comes first so that writing the same value again does not mark the cell as
// changed. In a part that stands alone m_graphics is null and the value is simply stored.
#define KV_PART_SETTER(Class, Name, field, Type)                                                    \
    void Class::Set##Name(Type Value)                                                               \
    {                                                                                               \
        if (field == Value)                                                                         \
            return;                                                                                 \
        field = Value;                                                                              \
        if (m_graphics)                                                                             \
            m_graphics->ChildrenChanged();                                                          \
    }
KV_PART_SETTER(TPenEx, Color, m_color, std::int32_t)
KV_PART_SETTER(TPenEx, Style, m_style, std::int32_t)
KV_PART_SETTER(TPenEx, Width, m_width, std::int32_t)
KV_PART_SETTER(TCellBrush, Color, m_color, std::int32_t)
KV_PART_SETTER(TCellBrush, Style, m_style, std::int32_t)
KV_PART_SETTER(TCellFont, Name, m_name, const QString &)
KV_PART_SETTER(TCellFont, Size, m_size, std::int32_t)
KV_PART_SETTER(TCellFont, Color, m_color, std::int32_t)
KV_PART_SETTER(TCellFont, Style, m_style, std::int32_t)
#undef KV_PART_SETTER

void TPenEx::Assign(const TPenEx &Source)
{
    // The three values are compared up front and then written as fields, so a copy that differs in
    // colour and width raises one notice; going through the setters would raise two.
    if (m_color == Source.m_color && m_style == Source.m_style && m_width == Source.m_width)
        return;
    m_color = Source.m_color;
    m_style = Source.m_style;
    m_width = Source.m_width;
    changed();
}

void TCellBrush::Assign(const TCellBrush &Source)
{
    if (m_color == Source.m_color && m_style == Source.m_style)
        return;
    m_color = Source.m_color;
    m_style = Source.m_style;
    if (m_graphics)
        m_graphics->ChildrenChanged();
}

void TCellFont::Assign(const TCellFont &Source)
{
    if (m_name == Source.m_name && m_size == Source.m_size && m_color == Source.m_color && m_style == Source.m_style)
        return;
    m_name = Source.m_name;
    m_size = Source.m_size;
    m_color = Source.m_color;
    m_style = Source.m_style;
    if (m_graphics)
        m_graphics->ChildrenChanged();
}

TCellGraphics::TCellGraphics()
{
    // The brush and the font declare no default colour of their own, so the look supplies both
    // here.
    m_brush.m_color = clWindow;
    m_font.m_color = clWindowText;
    bind();
}

// The parts point back to this very object, so its address must stay fixed while they live. A
// member-wise copy would leave the copied parts reporting to the old look, hence the deleted copy
// operations.
void TCellGraphics::bind()
{
    for (TPenEx *pen : {&m_bottom, &m_left, &m_right, &m_top})
        pen->m_graphics = this;
    m_brush.m_graphics = this;
    m_font.m_graphics = this;
}

void TCellGraphics::SetTransparent(bool Value)
{
    if (assignChanged(m_transparent, Value))
        Changed();
}

bool TCellGraphics::AnyData() const
{
    return m_bottom.AnyData() || m_left.AnyData() || m_right.AnyData() || m_top.AnyData();
}

void TCellGraphics::Assign(const TCellGraphics &Source)
{
    // The parts report their own changes, so one copy can raise several notices: a source that
    // differs in font size and top line width raises two, while equal parts stay silent.
    SetTransparent(Source.m_transparent);
    m_font.Assign(Source.m_font);
    m_top.Assign(Source.m_top);
    m_bottom.Assign(Source.m_bottom);
    m_right.Assign(Source.m_right);
    m_left.Assign(Source.m_left);
    m_brush.Assign(Source.m_brush);
}

void TCellGraphics::ClearLines()
{
    // Going through SetWidth keeps colour and style, and a line whose width is already 0 raises no
    // notice.
    for (TPenEx *pen : {&m_bottom, &m_left, &m_right, &m_top})
        pen->SetWidth(0);
}

void TCellGraphics::Changed()
{
    // A look without a cell behind it has no event, and calling an empty std::function would
    // throw.
    if (m_onChange)
        m_onChange();
}

// --- Cell ----------------------------------------------------------------------------------------

TCell::TCell(TBaseObject *AOwner, std::int32_t AOID) : TBaseObject(AOwner, AOID), m_dependents(this) {}

TCell::~TCell() { FreeObject(m_resultField); }

// Once the list itself is being destroyed its matrix is left alone; otherwise the entry must go
// now, or the matrix would keep a pointer to a freed cell.
void TCell::BeforeDestruction()
{
    // A cell freed without a delete walk (a teardown) must not stay in its sheet's matrix.
    if (TCellList *list = GetCellList(); list && !list->GetDestroying())
        list->m_matrix.Forget(this);
    TBaseObject::BeforeDestruction();
}

QString TCell::GetFormula() const
{
    EnsureInit();
    return m_formula;
}

void TCell::SetFormula(const QString &Value)
{
    Init();
    // The lock guards the formula; the setters of mask, size and place do not ask for it. It is
    // passed over during loading, so a stored formula arrives whichever of the two values is set
    // first.
    if (m_formula == Value || (m_locked && !GetInitializing()))
        return;
    m_formula = Value;
    Update();
    Change();
}

std::int32_t TCell::GetCol() const
{
    EnsureInit();
    return m_col;
}

void TCell::SetCol(std::int32_t Value)
{
    Init();
    if (m_col == Value)
        return;
    // A loading cell takes the number as it stands, with no bounds check and no move;
    // TCellList::DoInit later removes cells whose place is out of bounds. After loading, a bad
    // number is ignored and the cell stays put.
    if (!GetInitializing()) {
        if (!ValidCellIndex(Value))
            return;
        // MoveCol reads the old column from m_col, so it must run before the assignment below. In
        // the reverse order the old matrix entry would not be found and would keep pointing to
        // this cell.
        if (TCellList *list = GetCellList())
            list->MoveCol(Value, this);
    }
    m_col = Value;
    Update();
}

std::int32_t TCell::GetRow() const
{
    EnsureInit();
    return m_row;
}

void TCell::SetRow(std::int32_t Value)
{
    Init();
    if (m_row == Value)
        return;
    if (!GetInitializing()) {
        if (!ValidCellIndex(Value))
            return;
        // As with the column, m_row must still hold the old row while the list moves the cell.
        if (TCellList *list = GetCellList())
            list->MoveRow(Value, this);
    }
    m_row = Value;
    Update();
}

#define KV_CELL_VALUE(Name, field, Type)                                                            \
    Type TCell::Get##Name() const                                                                   \
    {                                                                                               \
        EnsureInit();                                                                               \
        return field;                                                                               \
    }                                                                                               \
    void TCell::Set##Name(Type Value)                                                               \
    {                                                                                               \
        Init();                                                                                     \
        if (assignChanged(field, Value))                                                            \
            Update();                                                                               \
    }
KV_CELL_VALUE(Height, m_height, std::int32_t)
KV_CELL_VALUE(Width, m_width, std::int32_t)
KV_CELL_VALUE(Alignment, m_alignment, TAlignment)
KV_CELL_VALUE(Locked, m_locked, bool)
#undef KV_CELL_VALUE

QString TCell::GetMask() const
{
    EnsureInit();
    return m_mask;
}

void TCell::SetMask(const QString &Value)
{
    Init();
    if (m_mask == Value)
        return;
    m_mask = Value;
    // The field is written directly, so the one Update below covers mask and alignment together.
    // The test is case-sensitive: a mask that begins with a small "s" right-aligns the cell.
    // Clearing the mask leaves the alignment as it was.
    if (!GetInitializing() && !Value.isEmpty() && !Value.startsWith(QLatin1Char('S')))
        m_alignment = TAlignment::taRightJustify;
    Update();
}

TResultField *TCell::GetResultField() const
{
    EnsureInit();
    return static_cast<TResultField *>(m_resultField);
}

void TCell::linkResultField(TRefValue Value)
{
    // An equal pointer returns before FreeObject, so the linked field is not released and then
    // linked again. Init and Update are left to the callers; AssignTo uses this method for a plain
    // copy.
    if (m_resultField == Value.get())
        return;
    FreeObject(m_resultField);
    m_resultField = std::move(Value);
    // FreeNotification asks to be told when the field goes; Notification answers by clearing the
    // link.
    if (m_resultField)
        FreeNotification(m_resultField);
}

void TCell::SetResultField(TResultField *Value)
{
    Init();
    if (m_resultField == Value)
        return;
    linkResultField(TRefValue::View(Value));
    Update();
}

// Unlike SetResultField, which wraps a bare pointer in a view, this hands the given reference on
// with std::move, so whatever ownership it carries ends up in m_resultField.
void TCell::LoadResultField(TRefValue Value)
{
    Init();
    if (m_resultField == Value.get())
        return;
    linkResultField(std::move(Value));
    Update();
}

TCellGraphics *TCell::GetCellGraphics() const
{
    // Code that must not create a look tests m_graphics itself, as HoldsData and AssignTo do. The
    // handler may capture this because the cell owns the look, so the look does not outlive it.
    if (!m_graphics) {
        m_graphics = std::make_unique<TCellGraphics>();
        m_graphics->SetOnChange([this] { const_cast<TCell *>(this)->GraphicsChange(); });
    }
    return m_graphics.get();
}

void TCell::SetCellGraphics(TCellGraphics *Value)
{
    if (!Value)
        return;
    GetCellGraphics()->Assign(*Value);
    // This Update runs even when Assign found nothing different and raised no notice.
    Update();
}

void TCell::ClearLines()
{
    GetCellGraphics()->ClearLines();
}

bool TCell::HoldsData() const
{
    if (!GetComment().isEmpty())
        return true;
    if (!GetMask().isEmpty() || GetAlignment() != TAlignment::taLeftJustify || (m_graphics && m_graphics->AnyData()))
        return true;
    // 16 and 64 are the sizes a new cell starts with, so a fresh cell counts as blank until one of
    // them is changed.
    if (!GetFormula().isEmpty() || GetHeight() != 16 || GetWidth() != 64)
        return true;
    // The field can be read directly because the getters above have already run EnsureInit. A
    // result field with OID 0 or below does not count as data.
    return m_resultField && m_resultField->GetOID() > 0;
}

bool TCell::AnyData() const
{
    // The mark makes an otherwise blank cell count as data, so the cell that holds the sheet's
    // corner does not pass for an empty one.
    return HoldsData() || m_countCell;
}

TCellList *TCell::GetCellList() const
{
    return dynamic_cast<TCellList *>(GetOwnerList());
}

TSheet *TCell::GetSheet() const
{
    return dynamic_cast<TSheet *>(OwnerRef());
}

TCustomer *TCell::GetCustomer() const
{
    // The walk starts at the owner and climbs, so the nearest customer above the cell wins.
    for (TBaseObject *o = OwnerRef(); o; o = o->OwnerRef())
        if (auto *customer = dynamic_cast<TCustomer *>(o))
            return customer;
    return nullptr;
}

std::int32_t TCell::GetLeft() const
{
    const TSheet *sheet = GetSheet();
    if (!sheet)
        return 0;
    std::int32_t left = 0;
    // The sum starts at column 1, leaving out the header column: a cell in column 3 gets the
    // widths of columns 1 and 2, and columns 0 and 1 both give 0.
    for (std::int32_t c = 1, n = GetCol(); c < n; ++c)
        left += sheet->GetColWidth(c);
    return left;
}

std::int32_t TCell::GetTop() const
{
    const TSheet *sheet = GetSheet();
    if (!sheet)
        return 0;
    std::int32_t top = 0;
    for (std::int32_t r = 1, n = GetRow(); r < n; ++r)
        top += sheet->GetRowHeight(r);
    return top;
}

void TCell::Change()
{
    // Nothing is remembered from earlier evaluations but the result cells, which stay valid.
}

bool TCell::ContainClassName(const QString &Text) const
{
    // A cell in a list gives the list's answer, which also admits the name of the other kind of
    // cell; a cell without a list speaks for itself.
    if (TCellList *list = GetCellList())
        return list->ContainClassName(Text);
    return TBaseObject::ContainClassName(Text);
}

void TCell::AssignTo(TBaseObject *Source)
{
    // Writing the fields directly passes by the lock, the move and Update, and the matrix does not
    // learn of a new column or row. The target should therefore already stand at the source's
    // place, as TCellList::Assign arranges.
    if (auto *src = dynamic_cast<TCell *>(Source)) {
        m_formula = src->GetFormula();
        m_col = src->GetCol();
        m_row = src->GetRow();
        m_height = src->GetHeight();
        m_width = src->GetWidth();
        m_alignment = src->GetAlignment();
        m_mask = src->GetMask();
        // A field with a negative OID is not copied, and this cell then keeps the result field it
        // had.
        if (TResultField *field = src->GetResultField(); field && field->GetOID() >= 0)
            linkResultField(TRefValue::View(field));
        if (src->m_graphics)
            GetCellGraphics()->Assign(*src->m_graphics);
    }
    TBaseObject::AssignTo(Source);
}

void TCell::DoDelete(TDeleteModifyer &Modifyer)
{
    // The cells in the dependents list drop this cell from their own lists before the base class
    // carries out the deletion.
    for (int i = 0; i < m_dependents.GetCount(); ++i)
        m_dependents.GetItems(i)->m_dependents.Remove(this);
    m_dependents.Clear();
    TBaseObject::DoDelete(Modifyer);
}

void TCell::Notification(TBaseObject *Partner, TOperation Operation)
{
    if (Operation == TOperation::opRemove && Partner) {
        // The link is cleared without FreeObject, because the partner is already on its way out.
        if (Partner == m_resultField) {
            m_resultField = nullptr;
        } else if (auto *cell = dynamic_cast<TCell *>(Partner)) {
            if (m_resultCells)
                m_resultCells->Remove(cell);
            m_dependents.Remove(cell);
        }
    }
    TBaseObject::Notification(Partner, Operation);
}

void TCell::DropReference(TBaseObject *Partner)
{
    // Clears the same links as Notification but without an operation to test. A null Partner
    // changes nothing here, since the cast below then yields null.
    TBaseObject::DropReference(Partner);
    if (Partner == m_resultField)
        m_resultField = nullptr;
    if (auto *cell = dynamic_cast<TCell *>(Partner)) {
        if (m_resultCells)
            m_resultCells->Remove(cell);
        m_dependents.Remove(cell);
    }
}

// --- Matrix --------------------------------------------------------------------------------------

TCell *TMatrixList::GetCell(std::int32_t Col, std::int32_t Row) const
{
    // The bounds are tested before the key is built, because a negative number would spill over
    // the bits of the other index. A place beyond the counts reads as empty.
    if (Col < 0 || Row < 0 || Col >= m_colCount || Row >= m_rowCount)
        return nullptr;
    const auto it = m_cells.find(key(Col, Row));
    return it == m_cells.end() ? nullptr : it->second;
}

void TMatrixList::deleteCell(TCell *Cell)
{
    // Deleting the cell can lead back into SetCell, and m_busy turns such a call into a no-op. The
    // scope guard resets the flag even if Delete throws.
    m_busy = true;
    const auto done = OnScopeExit([this] { m_busy = false; });
    Cell->Delete();
}

void TMatrixList::SetCell(std::int32_t Col, std::int32_t Row, TCell *Cell)
{
    if (m_busy || !ValidCellIndex(Col) || !ValidCellIndex(Row))
        return;
    // The counts are one more than the highest index: a cell at (4, 9) in an empty matrix gives 5
    // columns and 10 rows. They grow for a nullptr Cell too, so a caller that empties a place
    // should first check that it is filled.
    m_colCount = std::max(m_colCount, Col + 1);
    m_rowCount = std::max(m_rowCount, Row + 1);
    const std::uint32_t k = key(Col, Row);
    const auto it = m_cells.find(k);
    TCell *old = it == m_cells.end() ? nullptr : it->second;
    // Placing the same cell again deletes nothing, and a cell already being deleted or destroyed
    // is not deleted twice. During a move or a load the old cell merely loses its entry.
    if (old && old != Cell && !m_moving && !old->GetDeleting() && !old->GetDestroying() && !m_list->GetInitializing()) {
        m_cells.erase(k); // the deleted cell's notice finds its place empty
        deleteCell(old);
    }
    // The map is accessed by key again, because the erase above has made the iterator invalid.
    if (Cell)
        m_cells[k] = Cell;
    else
        m_cells.erase(k);
}

void TMatrixList::Forget(const TCell *Cell)
{
    // The fields are read without the getters, so a cell being destroyed is not initialised again.
    // The index checks matter for an unplaced cell: (-1, -1) gives the same key, 0xFFFFFFFF, as
    // (65535, 65535).
    const auto it = m_cells.find(key(Cell->m_col, Cell->m_row));
    if (ValidCellIndex(Cell->m_col) && ValidCellIndex(Cell->m_row) && it != m_cells.end() && it->second == Cell)
        m_cells.erase(it);
}

std::vector<TCell *> TMatrixList::Cells() const
{
    // Callers get a copy, so they can delete or move cells in a loop without disturbing an
    // iteration over the map.
    std::vector<TCell *> cells;
    cells.reserve(m_cells.size());
    for (const auto &[k, cell] : m_cells)
        cells.push_back(cell);
    return cells;
}

void TMatrixList::dropWhere(const std::function<bool(std::int32_t Col, std::int32_t Row)> &Test)
{
    // The cells are gathered first because deleting them changes the map. The key is split back
    // into its halves: (3, 7) is stored as 3 * 65536 + 7 = 196615, which gives 3 after the shift
    // and 7 after the mask.
    std::vector<TCell *> dropped;
    for (const auto &[k, cell] : m_cells)
        if (Test(std::int32_t(k >> 16), std::int32_t(k & 0xFFFF)))
            dropped.push_back(cell);
    for (TCell *cell : dropped) {
        // The entry goes before the cell does, so a notice raised by the deletion finds the place
        // empty.
        Forget(cell);
        deleteCell(cell);
    }
}

void TMatrixList::SetColCount(std::int32_t Count)
{
    Count = std::clamp(Count, 0, MaxCellIndex + 1);
    // A count of 3 keeps columns 0 to 2 and deletes the cells from column 3 on. A larger count
    // deletes nothing and just raises the number.
    if (Count < m_colCount)
        dropWhere([Count](std::int32_t Col, std::int32_t) { return Col >= Count; });
    m_colCount = Count;
}

void TMatrixList::SetRowCount(std::int32_t Count)
{
    Count = std::clamp(Count, 0, MaxCellIndex + 1);
    if (Count < m_rowCount)
        dropWhere([Count](std::int32_t, std::int32_t Row) { return Row >= Count; });
    m_rowCount = Count;
}

// --- Cell list -----------------------------------------------------------------------------------

TCellList::TCellList(TBaseObject *AOwner) : TBaseList(AOwner), m_matrix(this) {}

TCellList::~TCellList() = default;

const TClassInfo &TCellList::cellClass() const
{
    return dynamic_cast<const TSystemSheet *>(OwnerRef()) ? TSystemCell::StaticClassInfo() : TCell::StaticClassInfo();
}

TCell *TCellList::AddCell(std::int32_t Col, std::int32_t Row)
{
    if (!ValidCellIndex(Col) || !ValidCellIndex(Row))
        return nullptr;
    Init();
    auto *cell = static_cast<TCell *>(TBaseObject::GetProxy(cellClass()).CreateInstance(0));
    // The place must be in the fields before Add, because DoChange reads it there to enter the
    // cell in the matrix. A cell already standing at that place falls under the matrix's
    // displacement rule.
    cell->BeginInit();
    cell->m_row = Row;
    cell->m_col = Col;
    cell->m_height = 16;
    cell->m_width = 64;
    cell->EndInit();
    Add(cell, true);
    return cell;
}

TCell *TCellList::GetCell(std::int32_t Col, std::int32_t Row)
{
    if (Col < 0 || Row < 0)
        return nullptr;
    Init();
    return m_matrix.GetCell(Col, Row);
}

void TCellList::SetCell(std::int32_t Col, std::int32_t Row, TCell *Cell)
{
    if (Col < 0 || Row < 0)
        return;
    Init();
    m_matrix.SetCell(Col, Row, Cell);
}

// Looking the cell up first also keeps the matrix from growing its counts for a place that was
// empty.
void TCellList::Delete(std::int32_t Col, std::int32_t Row)
{
    // Emptying a place that holds a cell deletes that cell by the matrix rule.
    if (GetCell(Col, Row))
        m_matrix.SetCell(Col, Row, nullptr);
}

std::int32_t TCellList::GetColCount()
{
    Init();
    return m_matrix.GetColCount();
}

std::int32_t TCellList::GetRowCount()
{
    Init();
    return m_matrix.GetRowCount();
}

void TCellList::SetColCount(std::int32_t Count)
{
    Count = std::clamp(Count, 0, MaxCellIndex + 1);
    // The comparison is with the count last set here, not with the matrix count, which also grows
    // when a cell is placed.
    if (Count == m_colCountSet)
        return;
    // The corner is looked up from the old counts, so this must precede the change of count. Going
    // from 3 to 5 columns with 4 rows, a blank cell at (2, 3) is deleted and a count cell appears
    // at (4, 3). In an empty matrix the corner is (-1, -1), which finds nothing.
    Init();
    // Only an empty mark moves; a cell the user filled stays where it is.
    if (TCell *corner = m_matrix.GetCell(m_matrix.GetColCount() - 1, m_matrix.GetRowCount() - 1);
        corner && !corner->HoldsData())
        corner->Delete();
    m_colCountSet = Count;
    m_matrix.SetColCount(Count);
    AddCountCell(Count - 1, m_matrix.GetRowCount() - 1);
}

void TCellList::SetRowCount(std::int32_t Count)
{
    Count = std::clamp(Count, 0, MaxCellIndex + 1);
    if (Count == m_rowCountSet)
        return;
    // Same order as for columns: the blank corner goes while the old counts still lead to it.
    Init();
    if (TCell *corner = m_matrix.GetCell(m_matrix.GetColCount() - 1, m_matrix.GetRowCount() - 1);
        corner && !corner->HoldsData())
        corner->Delete();
    m_rowCountSet = Count;
    m_matrix.SetRowCount(Count);
    AddCountCell(m_matrix.GetColCount() - 1, Count - 1);
}

TCell *TCellList::AddCountCell(std::int32_t Col, std::int32_t Row)
{
    // Callers pass a count less one, so a count of 0 arrives as -1 and becomes place 0.
    Col = std::max(Col, 0);
    Row = std::max(Row, 0);
    // A cell already there is returned unmarked: its place alone keeps the counts up.
    if (TCell *cell = GetCell(Col, Row))
        return cell;
    TCell *cell = AddCell(Col, Row);
    if (!cell)
        return nullptr;
    cell->m_countCell = true;
    cell->Update();
    return cell;
}

void TCellList::DeleteCols(const std::vector<std::int32_t> &Cols)
{
    if (Cols.empty())
        return;
    Init();
    // The first and last entries delimit the range and the size gives the shift, so a list with
    // gaps would delete the columns in between yet shift by too little.
    const std::int32_t first = Cols.front(), last = Cols.back(), n = std::int32_t(Cols.size());
    std::vector<TCell *> cells = m_matrix.Cells();
    for (TCell *cell : cells)
        if (cell->GetCol() >= first && cell->GetCol() <= last)
            Delete(cell->GetCol(), cell->GetRow());
    // The cells are fetched again because the first batch holds pointers to cells deleted since.
    cells = m_matrix.Cells();
    // Ascending order lets cells move into places already vacated. With columns 2 and 3 deleted,
    // column 4 goes to 2, 5 to 3 and then 6 to 4; moving 6 first would displace the cell still in
    // column 4.
    std::sort(cells.begin(), cells.end(), [](TCell *a, TCell *b) { return a->GetCol() < b->GetCol(); });
    for (TCell *cell : cells)
        if (cell->GetCol() > last)
            cell->SetCol(cell->GetCol() - n);
    // Moving cells does not lower the matrix count, so the old count is still read here: 7 columns
    // less 2 gives 5.
    SetColCount(GetColCount() - n);
}

void TCellList::DeleteRows(const std::vector<std::int32_t> &Rows)
{
    if (Rows.empty())
        return;
    Init();
    const std::int32_t first = Rows.front(), last = Rows.back(), n = std::int32_t(Rows.size());
    std::vector<TCell *> cells = m_matrix.Cells();
    for (TCell *cell : cells)
        if (cell->GetRow() >= first && cell->GetRow() <= last)
            Delete(cell->GetCol(), cell->GetRow());
    cells = m_matrix.Cells();
    // Rows move from the top down for the same reason: the target row must have been vacated
    // first.
    std::sort(cells.begin(), cells.end(), [](TCell *a, TCell *b) { return a->GetRow() < b->GetRow(); });
    for (TCell *cell : cells)
        if (cell->GetRow() > last)
            cell->SetRow(cell->GetRow() - n);
    SetRowCount(GetRowCount() - n);
}

void TCellList::MoveCol(std::int32_t NewCol, TCell *Cell)
{
    if (!Cell || !ValidCellIndex(NewCol))
        return;
    // The dependents are told while Cell still carries its old column; SetCol stores the new one
    // after this method returns.
    Cell->m_dependents.ChangeCol(NewCol);
    const std::int32_t oldCol = Cell->m_col, row = Cell->m_row;
    // The moving flag is still off here, so another cell at the new place is deleted.
    m_matrix.SetCell(NewCol, row, Cell);
    // From here the flag is on, because emptying the old place would otherwise delete the very
    // cell being moved.
    m_matrix.SetMoving(true);
    const auto done = OnScopeExit([this] { m_matrix.SetMoving(false); });
    // A cell without an entry at its old place, such as one still at column -1, skips this step.
    // NewCol must differ from the old column, which SetCol ensures; with an equal one the place
    // just filled would be emptied.
    if (m_matrix.GetCell(oldCol, row) == Cell)
        m_matrix.SetCell(oldCol, row, nullptr);
}

void TCellList::MoveRow(std::int32_t NewRow, TCell *Cell)
{
    if (!Cell || !ValidCellIndex(NewRow))
        return;
    Cell->m_dependents.ChangeRow(NewRow);
    const std::int32_t col = Cell->m_col, oldRow = Cell->m_row;
    // The order matters as in MoveCol: fill the new place under the deletion rule, then empty the
    // old one with the moving flag on.
    m_matrix.SetCell(col, NewRow, Cell);
    m_matrix.SetMoving(true);
    const auto done = OnScopeExit([this] { m_matrix.SetMoving(false); });
    if (m_matrix.GetCell(col, oldRow) == Cell)
        m_matrix.SetCell(col, oldRow, nullptr);
}

TCell *TCellList::FindCell(const TResultField *Field)
{
    // Field is expected to be non-null, since nullptr would match the first cell that has no
    // result field.
    const int n = GetCount();
    for (int i = 0; i < n; ++i)
        if (TCell *cell = GetItems(i); cell->GetResultField() == Field)
            return cell;
    return nullptr;
}

int TCellList::Add(TBaseObject *Item, bool APrepare)
{
    const int pos = TBaseList::Add(Item, APrepare);
    SetNeedSort(false); // cells keep the order in which they came
    return pos;
}

TBaseObject *TCellList::GetItemByItem(const TBaseObject *Item)
{
    auto *cell = dynamic_cast<const TCell *>(Item);
    if (!cell)
        return nullptr;
    Init();
    // Two cells count as the same item when column and row agree, whatever their OIDs. The search
    // runs over the list itself, so it also reaches cells that have no matrix entry.
    for (TBaseObject *own : RawItems())
        if (auto *c = static_cast<TCell *>(own); c->GetCol() == cell->GetCol() && c->GetRow() == cell->GetRow())
            return c;
    return nullptr;
}

void TCellList::Assign(TBaseList *Source)
{
    auto *source = dynamic_cast<TCellList *>(Source);
    if (!source)
        return;
    const int n = source->GetCount();
    // Cells are matched by place and overwritten or added. Own cells at places the source does not
    // use stay, so this merges rather than replaces, and a source cell out of bounds is skipped
    // because AddCell returns nullptr.
    for (int i = 0; i < n; ++i) {
        TCell *src = source->GetItems(i);
        TCell *own = GetCell(src->GetCol(), src->GetRow());
        if (!own)
            own = AddCell(src->GetCol(), src->GetRow());
        if (own)
            own->Assign(src);
    }
}

void TCellList::DoChange(TListNotification Action, TBaseObject *Item)
{
    TBaseList::DoChange(Action, Item);
    SetNeedSort(false);
    auto *cell = dynamic_cast<TCell *>(Item);
    if (!cell || GetDestroying())
        return;
    if (Action == TListNotification::lnAdded) {
        // A cell with a place out of bounds stays in the list without a matrix entry.
        const std::int32_t col = cell->GetCol(), row = cell->GetRow();
        if (ValidCellIndex(col) && ValidCellIndex(row))
            m_matrix.SetCell(col, row, cell);
    } else {
        // Forget compares the pointer, so a removed cell that had lost its place to another leaves
        // the newer entry intact.
        m_matrix.Forget(cell);
    }
}

void TCellList::DoInit()
{
    // A stored cell outside the sheet's bounds is refused: it stays out of the list and is noted.
    std::vector<TBaseObject *> refused;
    for (TBaseObject *item : RawItems())
        if (auto *cell = static_cast<TCell *>(item); !ValidCellIndex(cell->GetCol()) || !ValidCellIndex(cell->GetRow()))
            refused.push_back(cell);
    // Removing a cell changes the raw items, which is why the refused ones were gathered before
    // this loop.
    for (TBaseObject *item : refused) {
        auto *cell = static_cast<TCell *>(item);
        if (TProxyListBase *proxies = ProcessProxyList())
            proxies->LogFailure(QStringLiteral("Cell skipped: place (%1, %2) outside the sheet, OID %3")
                                    .arg(cell->GetCol()).arg(cell->GetRow()).arg(cell->GetOID()));
        Remove(cell);
    }
    SetNeedSort(false);
}

bool TCellList::ContainClassName(const QString &Text) const
{
    if (TBaseList::ContainClassName(Text))
        return true;
    // A list also accepts the class name of the other kind of cell. The quotes around the name
    // make it match as a whole, so a longer name that merely begins with it, such as that of the
    // list class, does not count.
    const QString other = dynamic_cast<const TSystemCellList *>(this) ? TCell::StaticClassInfo().ClassName
                                                                       : TSystemCell::StaticClassInfo().ClassName;
    return Text.contains(QLatin1Char('"') + other + QLatin1Char('"'));
}

TBaseObject *TCellList::GetImportObject(TImportModifyer &Modifyer)
{
    // A missing value counts 0; anything but a whole number inside the bounds refuses the line.
    const auto place = [&](const char *Name, std::int32_t &Value) {
        const QString text = Modifyer.GetValue(QLatin1String(Name)).trimmed();
        bool ok = true;
        // Blank text gives 0 and " 12 " gives 12 after trimming; "1.5" fails to parse, and "70000"
        // parses but fails the bounds check.
        Value = text.isEmpty() ? 0 : text.toInt(&ok);
        return ok && ValidCellIndex(Value);
    };
    std::int32_t col = 0, row = 0;
    const bool colOk = place("Col", col), rowOk = place("Row", row);
    if (!colOk || !rowOk) {
        // The log takes the raw texts, because a text that failed to parse has left 0 in the
        // number.
        if (TProxyListBase *proxies = ProcessProxyList())
            proxies->LogFailure(QStringLiteral("Cell skipped: import place (%1, %2) outside the sheet")
                                    .arg(Modifyer.GetValue(QStringLiteral("Col")), Modifyer.GetValue(QStringLiteral("Row"))));
        return nullptr;
    }
    return AddCell(col, row);
}

} // namespace kv
