/*
 * A line edit with a drop-down grid of items, where an item is either a whole row of fields
 * (stRow) or a single cell (stCell). TGridBoxCells stores texts and objects and is the grid's
 * model; TGridBoxStrings gives list access to them and keeps item count and row count in step. A
 * choice by mouse or Return goes through accept to SetItemIndex, which sets the text and runs
 * OnChange; typed text goes through textChangedByUser. Column widths and window size are worked
 * out in DropDown, just before the window is shown.
 */
#include "app/components/values/GridBox.h"

#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <new>

namespace kv::components {

// --- Cells ---------------------------------------------------------------------------------------

TGridBoxCells::TGridBoxCells(QObject *Parent) : QAbstractTableModel(Parent) { reshape(1, 2); }

QVariant TGridBoxCells::data(const QModelIndex &Index, int Role) const
{
    if (Role != Qt::DisplayRole || !Index.isValid())
        return QVariant();
    return Cell(Index.column(), Index.row());
}

// Cells are stored row by row, so a new column count moves them: the first cell of row 1 is at 2
// with two columns and at 3 with three. Cells inside both the old and the new size keep text and
// object; new ones start empty, the rest are dropped.
void TGridBoxCells::reshape(int Rows, int Cols)
{
    beginResetModel();
    std::vector<QString> cells(size_t(Rows * Cols));
    std::vector<TObject *> objects(size_t(Rows * Cols), nullptr);
    for (int r = 0; r < std::min(Rows, m_rows); ++r)
        for (int c = 0; c < std::min(Cols, m_cols); ++c) {
            const size_t from = size_t(r * m_cols + c);
            if (from < m_cells.size()) {
                cells[size_t(r * Cols + c)] = std::move(m_cells[from]);
                objects[size_t(r * Cols + c)] = m_objects[from];
            }
        }
    m_rows = Rows;
    m_cols = Cols;
    m_cells = std::move(cells);
    m_objects = std::move(objects);
    endResetModel();
}

void TGridBoxCells::SetRows(int Rows)
{
    if (Rows == m_rows)
        return;
    if (Rows > m_rows) {
        // Rows are added one at a time while items are added: append without copying the rest.
        beginInsertRows(QModelIndex(), m_rows, Rows - 1);
        m_cells.resize(size_t(Rows * m_cols));
        m_objects.resize(size_t(Rows * m_cols), nullptr);
        m_rows = Rows;
        endInsertRows();
    } else {
        // The removed range is inclusive: going from 5 rows to 3 names rows 3 to 4. In row order
        // they lie at the end, so resize drops exactly those.
        beginRemoveRows(QModelIndex(), Rows, m_rows - 1);
        m_cells.resize(size_t(Rows * m_cols));
        m_objects.resize(size_t(Rows * m_cols));
        m_rows = Rows;
        endRemoveRows();
    }
}

void TGridBoxCells::SetCols(int Cols)
{
    if (Cols != m_cols)
        reshape(m_rows, Cols);
}

void TGridBoxCells::SetCell(int Col, int Row, const QString &Text)
{
    // No range check here: Col and Row must lie inside the present grid, so rows are added before
    // their text is set.
    m_cells[size_t(Row * m_cols + Col)] = Text;
    const QModelIndex i = index(Row, Col);
    emit dataChanged(i, i, {Qt::DisplayRole});
}

// --- Grid and drop-down window ---------------------------------------------------------------------

namespace {

// Owner drawing of the drop-down cells through the box.
class TGridBoxDelegate : public QStyledItemDelegate {
public:
    explicit TGridBoxDelegate(TCustomGridBox *Box) : QStyledItemDelegate(Box), m_box(Box) {}

    // Maps the cell to an item and hands the drawing to the box. With stRow the item is the row
    // and the column is passed along; with stCell the column is -1.
    void paint(QPainter *Painter, const QStyleOptionViewItem &Option, const QModelIndex &Index) const override
    {
        if (m_box->GetStyle() != TGBStyle::gsOwnerDraw)
            return QStyledItemDelegate::paint(Painter, Option, Index);
        const bool selected = Option.state & QStyle::State_Selected;
        Painter->fillRect(Option.rect, Option.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
        Painter->setPen(Option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const bool rows = m_box->GetSelectType() == TGBSelectType::stRow;
        const int item = rows ? Index.row() : Index.row() * m_box->Cells().Cols() + Index.column();
        // Cells after the last item get only the background, such as the last two of nine cells
        // holding 7 items.
        if (item < m_box->Items().Count())
            m_box->DrawItem(item, rows ? Index.column() : -1, Option.state, Option.rect, Painter);
    }

private:
    TCustomGridBox *m_box;
};

} // namespace

TGridBoxGrid::TGridBoxGrid(TCustomGridBox *Box, QWidget *Parent) : QTableView(Parent), m_box(Box)
{
    // Reads the box while the box is still being constructed, so its cells must exist before the
    // drop-down is made.
    setModel(&Box->Cells());
    setItemDelegate(new TGridBoxDelegate(Box));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Without focus in the grid, keys reach TDropDownGrid::keyPressEvent, which passes on the
    // arrow and page keys.
    setFocusPolicy(Qt::NoFocus);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
}

// A choice takes two steps: the press makes the item current and asks ClickItem, the release
// accepts it if that answered true. Press, double-click and release are consumed here, so the
// view's own handling does not run for them.
bool TGridBoxGrid::viewportEvent(QEvent *Event)
{
    const QEvent::Type type = Event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        const auto *mouse = static_cast<QMouseEvent *>(Event);
        if (mouse->button() != Qt::LeftButton || mouse->modifiers() != Qt::NoModifier)
            return true;
        const QModelIndex at = indexAt(mouse->position().toPoint());
        const bool rows = m_box->GetSelectType() == TGBSelectType::stRow;
        const int item = at.isValid() ? (rows ? at.row() : at.row() * m_box->Cells().Cols() + at.column()) : -1;
        // Only an existing item can be current.
        if (item >= 0 && item < m_box->Items().Count()) {
            setCurrentIndex(at);
            m_pendingClick = m_box->ClickItem(item, rows ? at.column() : -1);
        }
        return true;
    }
    if (type == QEvent::MouseButtonRelease) {
        if (m_pendingClick) {
            // Cleared before accept, which hides the window and may run the box's handlers.
            m_pendingClick = false;
            m_box->accept(currentIndex().column(), currentIndex().row());
        }
        return true;
    }
    return QTableView::viewportEvent(Event);
}

TDropDownGrid::TDropDownGrid(TCustomGridBox *Box) : QFrame(Box, Qt::Popup), m_box(Box)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    auto *layout = new QVBoxLayout(this);
    // sizeDropDown counts this margin with the frame as 2 × (1 + 1) = 4 pixels; both must change
    // together.
    layout->setContentsMargins(1, 1, 1, 1);
    m_grid = new TGridBoxGrid(Box, this);
    layout->addWidget(m_grid);
}

void TDropDownGrid::hideEvent(QHideEvent *Event)
{
    // A press whose release never came must not choose an item when the list opens again.
    m_grid->m_pendingClick = false;
    QFrame::hideEvent(Event);
}

void TDropDownGrid::keyPressEvent(QKeyEvent *Event)
{
    switch (Event->key()) {
    case Qt::Key_Escape:
        hide();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_grid->currentIndex().isValid())
            m_box->accept(m_grid->currentIndex().column(), m_grid->currentIndex().row());
        else
            hide();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        QApplication::sendEvent(m_grid, Event);
        return;
    default:
        QFrame::keyPressEvent(Event);
    }
}

// --- Items ------------------------------------------------------------------------------------------

int TGridBoxStrings::Count() const { return m_box->m_count; }

QString TGridBoxStrings::Get(int Index) const
{
    return Index >= 0 && Index < Count() ? m_box->itemText(Index) : QString();
}

void TGridBoxStrings::Put(int Index, const QString &S)
{
    if (Index < 0 || Index >= Count())
        return;
    m_box->setItemText(Index, S);
    m_box->layoutChanged();
}

// With stRow the object of an item sits in column 0, where cellOf points. An index of -1 gives
// nullptr, which GetSelectedObject relies on when nothing is selected.
TObject *TGridBoxStrings::GetObject(int Index) const
{
    if (Index < 0 || Index >= Count())
        return nullptr;
    int c = 0, r = 0;
    m_box->cellOf(Index, c, r);
    return m_box->m_cells->Object(c, r);
}

void TGridBoxStrings::PutObject(int Index, TObject *Object)
{
    if (Index < 0 || Index >= Count())
        return;
    int c = 0, r = 0;
    m_box->cellOf(Index, c, r);
    m_box->m_cells->SetObject(c, r, Object);
}

int TGridBoxStrings::Add(const QString &S)
{
    TGridBoxCells &cells = *m_box->m_cells;
    const int index = m_box->m_count;
    try {
        if (m_box->m_selectType == TGBSelectType::stRow) {
            cells.SetRows(index + 1);
        } else {
            // With three columns, item 5 still fits two rows (5 / 3 + 1 = 2), while item 6 needs a
            // third.
            const int rows = index / cells.Cols() + 1;
            if (rows > cells.Rows())
                cells.SetRows(rows);
        }
    } catch (const std::bad_alloc &) {
        throw EStringListError(QStringLiteral("Out of memory while expanding memory stream"));
    }
    // Counted only once the cells exist, so a failed growth leaves the count as it was.
    ++m_box->m_count;
    m_box->setItemText(index, S);
    m_box->layoutChanged();
    return index;
}

int TGridBoxStrings::AddObject(const QString &S, TObject *Object)
{
    const int index = Add(S);
    PutObject(index, Object);
    return index;
}

void TGridBoxStrings::Insert(int Index, const QString &S)
{
    if (Index < 0 || Index > Count())
        return;
    Add(QString());
    // From the end backward, so no item is overwritten before it has moved: inserting at 1 into A,
    // B, C moves C to 3, then B to 2.
    for (int i = Count() - 1; i > Index; --i)
        m_box->moveItem(i - 1, i);
    m_box->setItemText(Index, S);
    // The slot may still hold the object of the item that moved up.
    PutObject(Index, nullptr);
}

void TGridBoxStrings::Delete(int Index)
{
    if (Index < 0 || Index >= Count())
        return;
    for (int i = Index; i < Count() - 1; ++i)
        m_box->moveItem(i + 1, i);
    // Clears the slot left over at the end, since with stCell its row may stay. It must happen
    // before the count drops: PutObject ignores an index that is not below Count.
    m_box->setItemText(Count() - 1, QString());
    PutObject(Count() - 1, nullptr);
    --m_box->m_count;
    if (m_box->m_count == 0)
        return Clear();
    TGridBoxCells &cells = *m_box->m_cells;
    if (m_box->m_selectType == TGBSelectType::stRow)
        cells.SetRows(m_box->m_count);
    else
        cells.SetRows((m_box->m_count - 1) / cells.Cols() + 1);
    m_box->layoutChanged();
    // An index now past the end moves to the new last item through SetItemIndex, so the text
    // follows and OnChange runs.
    if (m_box->m_itemIndex >= m_box->m_count)
        m_box->SetItemIndex(m_box->m_count - 1);
}

void TGridBoxStrings::Clear()
{
    TGridBoxCells &cells = *m_box->m_cells;
    // Going through 0 rows discards the contents; SetRows(1) alone would keep the first row's
    // texts and objects.
    cells.SetRows(0);
    cells.SetRows(1);
    m_box->m_count = 0;
    // Set directly, so OnChange does not run and the text in the edit stays.
    m_box->m_itemIndex = -1;
    m_box->layoutChanged();
}

// --- Box ----------------------------------------------------------------------------------------------

TCustomGridBox::TCustomGridBox(QWidget *Parent)
    : QLineEdit(Parent), m_items(this), m_cells(new TGridBoxCells(this)), m_dropDown(new TDropDownGrid(this)),
      m_button(new QToolButton(this))
{
    m_button->setArrowType(Qt::DownArrow);
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setCursor(Qt::ArrowCursor);
    connect(m_button, &QToolButton::clicked, this, [this] { DroppedDown() ? CloseUp() : DropDown(); });
    // Also fires for setText; m_settingText keeps texts set by setOwnText out of the user path.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!m_settingText)
            textChangedByUser();
    });
    TGridBoxGrid *grid = m_dropDown->Grid();
    grid->horizontalHeader()->setDefaultSectionSize(m_defaultColWidth);
    grid->verticalHeader()->setDefaultSectionSize(m_defaultRowHeight + m_gridLineWidth);
    placeButton();
}

TCustomGridBox::~TCustomGridBox() = default;

void TCustomGridBox::placeButton()
{
    const int w = std::max(12, style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 2);
    m_button->setGeometry(width() - w - 2, 2, w, std::max(0, height() - 4));
    setTextMargins(0, 0, w, 0);
}

void TCustomGridBox::resizeEvent(QResizeEvent *Event)
{
    QLineEdit::resizeEvent(Event);
    placeButton();
}

void TCustomGridBox::changeEvent(QEvent *Event)
{
    QLineEdit::changeEvent(Event);
    if (Event->type() == QEvent::FontChange && m_style != TGBStyle::gsOwnerDraw)
        resize(width(), QFontMetrics(font()).height() + 8);
}

// accept, the grid and its delegate do the reverse: with stCell and three columns, item 7 is
// column 1, row 2. Index is not checked here.
void TCustomGridBox::cellOf(int Index, int &Col, int &Row) const
{
    if (m_selectType == TGBSelectType::stRow) {
        Col = 0;
        Row = Index;
    } else {
        Col = Index % m_cells->Cols();
        Row = Index / m_cells->Cols();
    }
}

QString TCustomGridBox::itemText(int Index) const
{
    int c = 0, r = 0;
    cellOf(Index, c, r);
    if (m_selectType == TGBSelectType::stCell)
        return m_cells->Cell(c, r);
    TStringList row;
    for (int col = 0; col < m_cells->Cols(); ++col)
        row.Add(m_cells->Cell(col, r));
    return row.CommaText();
}

void TCustomGridBox::setItemText(int Index, const QString &S)
{
    int c = 0, r = 0;
    cellOf(Index, c, r);
    if (m_selectType == TGBSelectType::stCell)
        return m_cells->SetCell(c, r, S);
    TStringList fields;
    fields.SetCommaText(S);
    // With three columns, "A,B" fills two cells and empties the third; fields beyond the last
    // column are dropped.
    for (int col = 0; col < m_cells->Cols(); ++col)
        m_cells->SetCell(col, r, col < fields.Count() ? fields[col] : QString());
}

// Copies text and object and leaves the source as it was; Insert and Delete then overwrite or
// clear that slot.
void TCustomGridBox::moveItem(int From, int To)
{
    int fc = 0, fr = 0, tc = 0, tr = 0;
    cellOf(From, fc, fr);
    cellOf(To, tc, tr);
    const int cols = m_selectType == TGBSelectType::stRow ? m_cells->Cols() : 1;
    for (int i = 0; i < cols; ++i) {
        m_cells->SetCell(tc + i, tr, m_cells->Cell(fc + i, fr));
        m_cells->SetObject(tc + i, tr, m_cells->Object(fc + i, fr));
    }
}

void TCustomGridBox::setOwnText(const QString &Text)
{
    m_settingText = true;
    setText(Text);
    m_settingText = false;
}

void TCustomGridBox::SetItemIndex(int Index)
{
    // The same index returns here, so choosing the selected item again runs no handler. -1 is
    // accepted and means no item.
    if (Index == m_itemIndex || Index >= m_count || Index < -1)
        return;
    m_itemIndex = Index;
    QString text;
    if (Index >= 0) {
        int c = 0, r = 0;
        cellOf(Index, c, r);
        // With stRow the edit shows only the first field of the row.
        text = m_cells->Cell(c, r);
    }
    // Silent, since the user path would search by text and, with two items of the same text, could
    // settle on the first one.
    setOwnText(text);
    // setText has reset the modified flag.
    setModified(true);
    if (OnChange)
        OnChange();
    EditTextChanged();
    int c = 0, r = 0;
    if (Index >= 0)
        cellOf(Index, c, r);
    // With -1, c and r stay 0 and the first cell becomes current.
    m_dropDown->Grid()->setCurrentIndex(m_cells->index(r, c));
    update();
}

TObject *TCustomGridBox::GetSelectedObject() const { return m_items.GetObject(m_itemIndex); }

// The first item holding Object wins, and an object not in the list leaves the selection alone. A
// match sets the index without SetItemIndex, so OnChange does not run.
void TCustomGridBox::SelectObject(TObject *Object)
{
    if (!Object)
        return SetItemIndex(-1);
    for (int i = 0; i < m_count; ++i)
        if (m_items.GetObject(i) == Object) {
            m_itemIndex = i;
            return;
        }
}

void TCustomGridBox::UpdateItemIndexFromText()
{
    QString t = text();
    if (t.isEmpty()) {
        m_itemIndex = -1;
        return;
    }
    // Comma text doubles quotes and encloses the field, so the typed text is put in the same form.
    if (t.contains(QLatin1Char('"')))
        t = QLatin1Char('"') + t.replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
    // The comma makes the first field match as a whole, ignoring case: "ab" finds the row "AB,12"
    // but not "ABC,12".
    const QString key = AnsiUpperCase(t + QLatin1Char(','));
    for (int i = 0; i < m_count; ++i)
        if (AnsiUpperCase(itemText(i)).startsWith(key)) {
            m_itemIndex = i;
            return;
        }
    m_itemIndex = -1;
}

void TCustomGridBox::EditTextChanged()
{
    // Stays empty without a handler, which then clears the associated edit.
    QString derived;
    if (OnEditText)
        OnEditText(this, derived);
    if (m_associatedEdit)
        m_associatedEdit->setText(derived);
}

void TCustomGridBox::DrawItem(int Index, int Col, QStyle::State State, const QRect &Rect, QPainter *Painter)
{
    // A handler replaces the standard drawing and also gets Index -1, when the closed box is
    // painted with nothing selected.
    if (OnDrawItem)
        return OnDrawItem(this, Index, Col, Rect, State, Painter);
    if (Index < 0 || Index >= m_count)
        return;
    int c = 0, r = 0;
    cellOf(Index, c, r);
    const QString t = m_selectType == TGBSelectType::stRow && Col >= 0 ? m_cells->Cell(Col, r) : m_cells->Cell(c, r);
    Painter->drawText(Rect.adjusted(1, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, t);
}

bool TCustomGridBox::ClickItem(int Index, int Col)
{
    bool canSelect = true;
    if (OnClickItem)
        OnClickItem(this, Index, Col, canSelect);
    return canSelect;
}

void TCustomGridBox::Clear()
{
    setOwnText(QString());
    m_items.Clear();
}

void TCustomGridBox::textChangedByUser()
{
    // The index is brought up to date before OnChange, so a handler reads the item that matches
    // the typed text.
    if (m_style == TGBStyle::gsDropDown)
        UpdateItemIndexFromText();
    if (OnChange)
        OnChange();
    EditTextChanged();
}

void TCustomGridBox::SetStyle(TGBStyle Value)
{
    SetItemIndex(-1);
    m_style = Value;
    setReadOnly(listStyle());
    setContextMenuPolicy(listStyle() ? Qt::NoContextMenu : Qt::DefaultContextMenu);
    update();
}

void TCustomGridBox::SetSelectType(TGBSelectType Value)
{
    // Items go first, because the same cells would be numbered differently under the other type.
    m_items.Clear();
    m_selectType = Value;
    m_dropDown->Grid()->setSelectionBehavior(Value == TGBSelectType::stRow ? QAbstractItemView::SelectRows
                                                                           : QAbstractItemView::SelectItems);
}

void TCustomGridBox::SetDropDownRows(int Value)
{
    m_dropDownRows = Value < 0 ? 1 : Value;
    layoutChanged();
}

int TCustomGridBox::GetDropDownCols() const { return m_cells->Cols(); }

void TCustomGridBox::SetDropDownCols(int Value)
{
    // At least one column, since cellOf and Add divide by the column count.
    m_cells->SetCols(Value < 1 ? 1 : Value);
    layoutChanged();
}

void TCustomGridBox::SetDefaultRowHeight(int Value)
{
    m_defaultRowHeight = Value;
    m_uniformHeights = true;
    const bool lines = m_gridLines == TGBGridLines::glHorizontal || m_gridLines == TGBGridLines::glBoth;
    QHeaderView *rows = m_dropDown->Grid()->verticalHeader();
    // The grid line is part of the row's section: height 16 with a line of 1 gives 17.
    // SetGridLines and SetGridLineWidth call this method to bring that sum up to date.
    rows->setDefaultSectionSize(Value + (lines ? m_gridLineWidth : 0));
    layoutChanged();
}

void TCustomGridBox::SetDefaultColWidth(int Value)
{
    m_defaultColWidth = Value;
    m_uniformWidths = true;
    QHeaderView *cols = m_dropDown->Grid()->horizontalHeader();
    cols->setDefaultSectionSize(Value);
    for (int c = 0; c < m_cells->Cols(); ++c)
        cols->resizeSection(c, Value);
    layoutChanged();
}

int TCustomGridBox::GetColWidth(int Col) const { return m_dropDown->Grid()->horizontalHeader()->sectionSize(Col); }

void TCustomGridBox::SetColWidth(int Col, int Width)
{
    m_dropDown->Grid()->horizontalHeader()->resizeSection(Col, Width);
    m_uniformWidths = false;
    layoutChanged();
}

void TCustomGridBox::SetGridLines(TGBGridLines Value)
{
    m_gridLines = Value;
    m_dropDown->Grid()->setShowGrid(Value != TGBGridLines::glNone);
    SetDefaultRowHeight(m_defaultRowHeight);
}

void TCustomGridBox::SetGridLineWidth(int Value)
{
    m_gridLineWidth = Value;
    SetDefaultRowHeight(m_defaultRowHeight);
}

void TCustomGridBox::SetAutoColWidth(bool Value)
{
    m_autoColWidth = Value;
    layoutChanged();
}

void TCustomGridBox::SetFlat(bool Value)
{
    m_flat = Value;
    setFrame(!Value);
    m_button->setAutoRaise(Value);
}

void TCustomGridBox::computeColWidths()
{
    const int cols = m_cells->Cols();
    const QFontMetrics metrics(m_dropDown->Grid()->font());
    std::vector<int> widths(size_t(cols), 0);
    const auto measure = [&](int Col, const QString &Field) {
        const int w = std::min(metrics.horizontalAdvance(Field) + 5, 200);
        widths[size_t(Col)] = std::max(widths[size_t(Col)], w);
    };
    for (int i = 0; i < m_count; ++i) {
        if (m_selectType == TGBSelectType::stRow) {
            // The fields of a row's comma text are its cells.
            for (int c = 0; c < cols; ++c)
                measure(c, m_cells->Cell(c, i));
        } else {
            TStringList fields;
            fields.SetCommaText(itemText(i));
            for (int c = 0; c < cols; ++c)
                measure(c, c < fields.Count() ? fields[c] : QString());
        }
    }
    int total = 0;
    for (int w : widths)
        total += w;
    // The last column takes up the slack: columns of 80 and 120 in a box 300 wide become 80 and
    // 220. The cap of 200 does not apply here, and a larger total is not shrunk.
    if (total < width())
        widths.back() += width() - total;
    for (int c = 0; c < cols; ++c)
        SetColWidth(c, widths[size_t(c)]);
}

void TCustomGridBox::sizeDropDown()
{
    TGridBoxGrid *grid = m_dropDown->Grid();
    grid->setUpdatesEnabled(false);
    const int rows = m_cells->Rows();
    const int cols = m_cells->Cols();
    const bool hLines = m_gridLines == TGBGridLines::glHorizontal || m_gridLines == TGBGridLines::glBoth;
    const bool vLines = m_gridLines == TGBGridLines::glVertical || m_gridLines == TGBGridLines::glBoth;
    const int hLine = hLines ? m_gridLineWidth : 0;
    const int vLine = vLines ? m_gridLineWidth : 0;
    // With 20 rows and a limit of 8, eight are shown and the scroll bar takes its share of the
    // width.
    m_visibleRows = std::min(rows, m_dropDownRows);
    m_scrollBar = m_visibleRows < rows;
    grid->setVerticalScrollBarPolicy(m_scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const int scroll = m_scrollBar ? grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    const int border = 2 * (m_dropDown->frameWidth() + 1);
    int height = border + (hLines ? 0 : 1);
    // Eight visible rows of 16 with lines of 1 and the border of 4 make 8 × 17 + 4 = 140.
    if (m_uniformHeights) {
        height += m_visibleRows * (m_defaultRowHeight + hLine);
    } else {
        for (int r = 0; r < m_visibleRows; ++r)
            height += grid->rowHeight(r);
        height += m_visibleRows * hLine;
    }
    int width = border + scroll + (vLines ? 0 : 1);
    if (m_uniformWidths) {
        width += cols * (m_defaultColWidth + vLine);
    } else {
        for (int c = 0; c < cols; ++c)
            width += grid->columnWidth(c);
        width += cols * vLine;
    }
    m_dropDown->resize(width, height);
    grid->setUpdatesEnabled(true);
}

void TCustomGridBox::DropDown()
{
    if (listStyle())
        update();
    // The size is worked out only when the layout is marked dirty. Column widths come first,
    // because sizeDropDown adds them up.
    if (m_layoutDirty) {
        m_layoutDirty = false;
        if (m_autoColWidth && m_count > 0)
            computeColWidths();
        sizeDropDown();
    }
    TGridBoxGrid *grid = m_dropDown->Grid();
    // The horizontal scroll bar is hidden, so opening has to bring the first column back into
    // view.
    if (m_selectType == TGBSelectType::stRow && m_cells->Cols() >= 2)
        grid->horizontalScrollBar()->setValue(0);
    m_dropDown->move(mapToGlobal(QPoint(0, height())) - QPoint(2, 0));
    m_dropDown->show();
}

void TCustomGridBox::CloseUp() { m_dropDown->hide(); }

bool TCustomGridBox::DroppedDown() const { return m_dropDown->isVisible(); }

void TCustomGridBox::accept(int Col, int Row)
{
    // Closed before SetItemIndex, so OnChange runs with the list already hidden.
    CloseUp();
    SetItemIndex(m_selectType == TGBSelectType::stRow ? Row : Row * m_cells->Cols() + Col);
}

void TCustomGridBox::keyPressEvent(QKeyEvent *Event)
{
    // The keypad flag is left out, so arrows on the numeric keypad work as well.
    const Qt::KeyboardModifiers mods = Event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const int key = Event->key();
    if ((key == Qt::Key_Down && mods == Qt::AltModifier) || (key == Qt::Key_F4 && mods == Qt::NoModifier))
        return DroppedDown() ? CloseUp() : DropDown();
    if (mods != Qt::NoModifier)
        return QLineEdit::keyPressEvent(Event);
    // An editable box leaves Left, Right and the page keys to the line edit.
    const bool previous = key == Qt::Key_Up || (listStyle() && (key == Qt::Key_PageUp || key == Qt::Key_Left));
    const bool next = key == Qt::Key_Down || (listStyle() && (key == Qt::Key_PageDown || key == Qt::Key_Right));
    // No wrap at the ends; from -1, next selects item 0.
    if (previous && m_itemIndex > 0)
        SetItemIndex(m_itemIndex - 1);
    else if (next && m_itemIndex < m_count - 1)
        SetItemIndex(m_itemIndex + 1);
    if (!listStyle() && (previous || next))
        selectAll();
    // An arrow at either end of the list is consumed too, and list style consumes every key that
    // gets this far.
    if (listStyle() || previous || next)
        return; // consumed
    QLineEdit::keyPressEvent(Event);
}

void TCustomGridBox::mousePressEvent(QMouseEvent *Event)
{
    if (listStyle() && Event->button() == Qt::LeftButton && Event->modifiers() == Qt::NoModifier && !DroppedDown())
        return DropDown();
    QLineEdit::mousePressEvent(Event);
}

void TCustomGridBox::paintEvent(QPaintEvent *Event)
{
    if (!listStyle())
        return QLineEdit::paintEvent(Event);
    QPainter painter(this);
    QStyleOptionFrame frame;
    initStyleOption(&frame);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter, this);
    const QRect area(2, 2, std::max(0, width() - m_button->width() - 6), std::max(0, height() - 4));
    // While the list is open the highlight is shown there, not in the box.
    const bool highlighted = hasFocus() && !DroppedDown();
    QStyle::State state = isEnabled() ? QStyle::State_Enabled : QStyle::State_None;
    if (highlighted)
        state |= QStyle::State_Selected | QStyle::State_HasFocus;
    painter.fillRect(area, palette().brush(highlighted ? QPalette::Highlight : QPalette::Base));
    painter.setPen(palette().color(!isEnabled() ? QPalette::PlaceholderText
                                                : (highlighted ? QPalette::HighlightedText : QPalette::Text)));
    if (m_style == TGBStyle::gsOwnerDraw)
        DrawItem(m_itemIndex, -1, state, area, &painter);
    else
        painter.drawText(area.adjusted(1, 1, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
    if (highlighted) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = area;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

} // namespace kv::components
