/*
 * Implements sheets of cells, the master sheets that group them, and the registration of the list
 * factories for costs, result fields and system master sheets. A master sheet creates its sheet
 * list on first request, and each sheet owns a cell list in which column widths, row heights and
 * result fields are found. Queries for a result field go from the master sheet through its sheets
 * to their cells. Counting a sheet list can add a sheet, so code that empties or copies one sets
 * the deleting flag around the work. Copying a master sheet stores it before its sheets are
 * copied.
 */
#include "domain/planning/Sheets.h"

#include "domain/core/AssignChanged.h"
#include "domain/core/BulkPooled.h"
#include "domain/core/CollectionModifyers.h"
#include "domain/core/TreeModifyers.h"
#include "domain/core/PDInterface.h"
#include "domain/core/Proxies.h"
#include "domain/levels/Customers.h"
#include "platform/typinfo/FieldType.h"
#include "platform/rtl/Translate.h"

namespace kv {

// The stored fields declare their columns at their places; the key and the master sheet are the
// mapper's.
#define KV_SHEET_CORNER(Name, Column, At)                                                          \
    kv::Published(#Name, &TSheet::Get##Name, &TSheet::Set##Name).StoredAs(Column).StoredIn(TFieldType::ftSmallint).ColumnAt(At)
// The print area is published one coordinate at a time, Col going to an X column and Row to a Y
// column, while SetPrintFrom and SetPrintTo take a whole corner as a QPoint.
KV_IMPLEMENT_CLASS(TSheet, TBaseObject, KV_FACTORY(TSheet),
                   kv::Published("CreateDateTime", &TSheet::GetCreateDateTime, &TSheet::SetCreateDateTime, TTypeKind::tkDateTime)
                       .StoredIn(TFieldType::ftDateTime).ColumnAt(8),
                   kv::Published("ChangeDateTime", &TSheet::GetChangeDateTime, &TSheet::SetChangeDateTime, TTypeKind::tkDateTime)
                       .StoredIn(TFieldType::ftDateTime).ColumnAt(9),
                   kv::Published("UserID", &TSheet::GetUserID, &TSheet::SetUserID)
                       .StoredAs("ID").StoredIn(TFieldType::ftString, 12).ColumnAt(1).LoadedDirectly(),
                   kv::Published("Text", &TSheet::GetText, &TSheet::SetText)
                       .StoredAs("Name").StoredIn(TFieldType::ftString, 50).ColumnAt(2),
                   kv::Published("Comment", &TSheet::GetComment, &TSheet::SetComment).StoredIn(TFieldType::ftMemo, 120).ColumnAt(3),
                   KV_SHEET_CORNER(PrintFromCol, "PrintFromX", 4), KV_SHEET_CORNER(PrintFromRow, "PrintFromY", 5),
                   KV_SHEET_CORNER(PrintToCol, "PrintToX", 6), KV_SHEET_CORNER(PrintToRow, "PrintToY", 7))
#undef KV_SHEET_CORNER
KV_IMPLEMENT_CLASS(TSystemSheet, TSheet, KV_FACTORY(TSystemSheet))
KV_IMPLEMENT_CLASS(TSheetList, TBaseList, KV_FACTORY(TSheetList))
KV_IMPLEMENT_CLASS(TSystemSheetList, TSheetList, KV_FACTORY(TSystemSheetList))
// Both master-sheet tables keep these columns after the key, at these places; the customer's
// table then its owner, the system table its switch.
#define KV_MASTER_P(Name, Type, Size, At)                                                          \
    kv::Published(#Name, &TMasterCustomSheet::Get##Name, &TMasterCustomSheet::Set##Name).StoredIn(TFieldType::Type, Size).ColumnAt(At)
KV_IMPLEMENT_CLASS(TMasterCustomSheet, TBaseObject, nullptr,
                   kv::PublishedReadOnly("SheetList", &TMasterCustomSheet::GetSheetList),
                   KV_MASTER_P(UserID, ftString, 12, 1), KV_MASTER_P(Text, ftString, 30, 2),
                   KV_MASTER_P(AmountOffSet, ftInteger, 0, 10), KV_MASTER_P(NameOffSet, ftInteger, 0, 9),
                   KV_MASTER_P(ResultOffSet, ftInteger, 0, 11), KV_MASTER_P(UseAmount, ftBoolean, 0, 5),
                   KV_MASTER_P(UseName, ftBoolean, 0, 4), KV_MASTER_P(UseResult, ftBoolean, 0, 6),
                   KV_MASTER_P(UserIDOffSet, ftInteger, 0, 8), KV_MASTER_P(UseUserID, ftBoolean, 0, 3),
                   KV_MASTER_P(ValueOffSet, ftInteger, 0, 7))
#undef KV_MASTER_P
KV_IMPLEMENT_CLASS(TMasterSheet, TMasterCustomSheet, KV_FACTORY(TMasterSheet))
KV_IMPLEMENT_CLASS(TMasterSystemSheet, TMasterCustomSheet, KV_FACTORY(TMasterSystemSheet),
                   kv::Published("AutoCreate", &TMasterSystemSheet::GetAutoCreate, &TMasterSystemSheet::SetAutoCreate)
                       .StoredIn(TFieldType::ftBoolean).ColumnAt(12))
KV_IMPLEMENT_CLASS(TMasterCustomSheetList, TBaseList, nullptr)
KV_IMPLEMENT_CLASS(TMasterSheetList, TMasterCustomSheetList, KV_FACTORY(TMasterSheetList))
KV_BULK_POOLED(TMasterSheetList)
KV_IMPLEMENT_CLASS(TMasterSystemSheetList, TMasterCustomSheetList, KV_FACTORY(TMasterSystemSheetList))

// --- Sheet ---------------------------------------------------------------------------------------

TSheet::TSheet(TBaseObject *AOwner, std::int32_t AOID) : TBaseObject(AOwner, AOID)
{
    // A virtual call made during this constructor reaches TSheet's own version, so a subclass with
    // another kind of cell list has to run initCellList again in its own constructor, as
    // TSystemSheet does.
    initCellList();
    ClearPrintArea();
}

TSheet::~TSheet() = default;

void TSheet::BeforeDestruction()
{
    // The list merely refers to fields kept elsewhere, so it is emptied before the teardown goes
    // on and no longer holds pointers to them.
    if (m_resultFields)
        m_resultFields->ForgetAll();
    TBaseObject::BeforeDestruction();
}

void TSheet::Notification(TBaseObject *Partner, TOperation Operation)
{
    // The list does not exist until GetResultFieldList is first called. The cast also filters out
    // a null partner and partners of other types.
    if (Operation == TOperation::opRemove && m_resultFields && dynamic_cast<TResultField *>(Partner))
        m_resultFields->Forget(Partner);
    TBaseObject::Notification(Partner, Operation);
}

void TSheet::DropReference(TBaseObject *Partner)
{
    TBaseObject::DropReference(Partner);
    // No type check is needed here: Forget compares pointers and ignores a partner it does not
    // hold.
    if (m_resultFields)
        m_resultFields->Forget(Partner);
}

TOwned<TCellList> TSheet::CreateCellList()
{
    return MakeOwned<TCellList>(this);
}

void TSheet::InsertCol(std::int32_t Col)
{
    const std::int32_t count = GetColCount();
    // The sheet grows first, so that the last column has somewhere to move.
    SetColCount(count + 1);
    std::vector<TCell *> cells = m_cellList->Matrix().Cells();
    // Cells move from right to left, so the place each one moves to has already been vacated. With
    // 5 columns and Col 2, columns 4, 3 and 2 become 5, 4 and 3, and column 2 is left empty. A Col
    // equal to the old count moves nothing and just adds a column at the end.
    std::sort(cells.begin(), cells.end(), [](TCell *a, TCell *b) { return a->GetCol() > b->GetCol(); });
    for (TCell *cell : cells)
        if (cell->GetCol() >= Col && cell->GetCol() < count)
            cell->SetCol(cell->GetCol() + 1);
}

void TSheet::InsertRow(std::int32_t Row)
{
    const std::int32_t count = GetRowCount();
    SetRowCount(count + 1);
    std::vector<TCell *> cells = m_cellList->Matrix().Cells();
    // Bottom row first, for the same reason as in InsertCol: with 3 rows and Row 0, rows 2, 1 and
    // 0 become 3, 2 and 1.
    std::sort(cells.begin(), cells.end(), [](TCell *a, TCell *b) { return a->GetRow() > b->GetRow(); });
    for (TCell *cell : cells)
        if (cell->GetRow() >= Row && cell->GetRow() < count)
            cell->SetRow(cell->GetRow() + 1);
}

std::int32_t TSheet::GetColWidth(std::int32_t Col) const
{
    // A column's width is kept in its cell in row 0; without such a cell the width is 64.
    const TCell *header = m_cellList->GetCell(Col, 0);
    return header ? header->GetWidth() : 64;
}

void TSheet::SetColWidth(std::int32_t Col, std::int32_t Width)
{
    TCell *header = m_cellList->GetCell(Col, 0);
    if (!header) {
        // The default needs no header cell, so none is created for it. Once a header exists, 64 is
        // written to it like any other width. This number must match the fallback in GetColWidth.
        if (Width == 64)
            return;
        header = m_cellList->AddCell(Col, 0);
    }
    if (header)
        header->SetWidth(Width);
}

std::int32_t TSheet::GetRowHeight(std::int32_t Row) const
{
    // Row heights are kept in column 0, so cell (0, 0) carries both the width of column 0 and the
    // height of row 0.
    const TCell *header = m_cellList->GetCell(0, Row);
    return header ? header->GetHeight() : 16;
}

void TSheet::SetRowHeight(std::int32_t Row, std::int32_t Height)
{
    TCell *header = m_cellList->GetCell(0, Row);
    if (!header) {
        // Must match the fallback in GetRowHeight, or setting the default height on a row without
        // a header would have no effect.
        if (Height == 16)
            return;
        header = m_cellList->AddCell(0, Row);
    }
    if (header)
        header->SetHeight(Height);
}

TResultFieldList *TSheet::GetResultFieldList()
{
    // Rebuilt from the cells at each request; it is never stored.
    if (!m_resultFields) {
        // The list object is created once and refilled afterwards, so a pointer returned earlier
        // stays the same but shows the new contents after the next call.
        m_resultFields = MakeOwned<TResultFieldList>(this);
        m_resultFields->SetPersistent(false);
        m_resultFields->SetLoaded(true);
    }
    TResultFieldList &fields = *m_resultFields;
    fields.BeginInit();
    // Old entries are dropped without being touched, since a field may have disappeared since the
    // last call.
    fields.ForgetAll();
    // Cells without a field and fields with a negative OID are passed over. Two cells that deliver
    // the same field give one entry.
    for (int i = 0, n = m_cellList->GetCount(); i < n; ++i)
        if (TResultField *field = m_cellList->GetItems(i)->GetResultField(); field && field->GetOID() >= 0
                                                                              && !fields.ItemExists(field)) {
            fields.Add(field, false);
            FreeNotification(field);
        }
    fields.EndInit();
    return m_resultFields.get();
}

QString TSheet::GetStrValue(const TResultField *Field)
{
    TCell *cell = Field ? m_cellList->FindCell(Field) : nullptr;
    return cell ? cell->AsString() : QString();
}

double TSheet::GetFloatValue(const TResultField *Field)
{
    // A null field or one without a cell gives 0, which a caller can't tell from a cell whose
    // value is 0.
    TCell *cell = Field ? m_cellList->FindCell(Field) : nullptr;
    return cell ? cell->AsFloat() : 0;
}

double TSheet::GetFloatValue(const QString &Name)
{
    // The lookup rebuilds the field list, so reading many values this way repeats a pass over the
    // cells each time. An unknown name becomes a null field and gives 0.
    return GetFloatValue(dynamic_cast<TResultField *>(GetResultFieldList()->GetItemByID(Name)));
}

QPoint TSheet::GetPrintFrom() const
{
    EnsureInit();
    return m_printFrom;
}

void TSheet::SetPrintFrom(QPoint Value)
{
    Init();
    if (assignChanged(m_printFrom, Value))
        Update();
}

QPoint TSheet::GetPrintTo() const
{
    EnsureInit();
    return m_printTo;
}

void TSheet::SetPrintTo(QPoint Value)
{
    Init();
    if (assignChanged(m_printTo, Value))
        Update();
}

TCustomer *TSheet::GetCustomer() const
{
    // Climbs the owner chain and stops at the nearest customer; a sheet with no customer above it
    // gets null.
    for (TBaseObject *o = OwnerRef(); o; o = o->OwnerRef())
        if (auto *customer = dynamic_cast<TCustomer *>(o))
            return customer;
    return nullptr;
}

void TSheet::ClearPrintArea()
{
    // Writes the members directly, without Init or Update, because the constructor uses it too.
    m_printFrom = QPoint(0, 0);
    m_printTo = QPoint(0, 0);
}

void TSheet::Assign(TBaseObject *Source)
{
    TBaseObject::Assign(Source);
    // Cells are copied after the sheet's own data. A source that is not a sheet gets the base copy
    // alone.
    if (auto *src = dynamic_cast<TSheet *>(Source))
        m_cellList->Assign(src->GetCellList());
}

void TSheet::AddChild(TBaseObject *Child)
{
    // Cells must end up in the cell list, where the lookups of this class search for them; other
    // children take the base path.
    if (dynamic_cast<TCell *>(Child))
        m_cellList->Add(Child, true);
    else
        TBaseObject::AddChild(Child);
}

void TSheet::ModifyChildren(TCustomModifyer &Modifyer)
{
    TBaseObject::ModifyChildren(Modifyer);
    if (Modifyer.GetWithDetails())
        m_cellList->Modify(Modifyer);
}

TSystemSheet::TSystemSheet(TBaseObject *AOwner, std::int32_t AOID) : TSheet(AOwner, AOID)
{
    initCellList(); // the base constructor could only make the plain kind
}

TOwned<TCellList> TSystemSheet::CreateCellList()
{
    return MakeOwned<TSystemCellList>(this);
}

// --- Sheet list ----------------------------------------------------------------------------------

int TSheetList::GetCount()
{
    // Asking for the count can change the list: a loaded, persistent list that is empty gains a
    // sheet with ID "1" and reports 1. Lists that are being deleted or initialized are left empty,
    // so set the deleting flag before emptying one on purpose.
    const int count = TBaseList::GetCount();
    if (count > 0 || !GetLoaded() || GetDeleting() || GetInitializing() || !GetPersistent())
        return count;
    // Every master sheet shows at least one sheet.
    TBaseObject *sheet = Add();
    sheet->SetUserID(QStringLiteral("1"));
    sheet->SetText(TPDList::GetInstance()->TranslateText(QStringLiteral(KV_TR_NOOP("Sheet"))));
    return TBaseList::GetCount();
}

void TSheetList::Assign(TBaseList *Source)
{
    // While the contents are replaced the list may be empty for a moment, and the flag stops
    // GetCount from adding a sheet then. The earlier value is put back instead of false, because
    // TMasterCustomSheet::AssignTo calls this with the flag already set.
    const bool deleting = GetDeleting();
    SetDeleting(true);
    TBaseList::Assign(Source);
    SetDeleting(deleting);
    Update();
}

// --- Master sheets -------------------------------------------------------------------------------

TMasterCustomSheet::TMasterCustomSheet(TBaseObject *AOwner, std::int32_t AOID) : TBaseObject(AOwner, AOID)
{
    ClearLayout();
}

TMasterCustomSheet::~TMasterCustomSheet() = default;

template <typename T> void TMasterCustomSheet::setField(T &Field, T Value)
{
    // Shared by the layout setters generated below; writing the value a field already has does not
    // lead to Update.
    Init();
    if (assignChanged(Field, Value))
        Update();
}

// The names generated here are the ones KV_MASTER_P publishes above, so a new layout field needs a
// line in both places to be stored.
#define KV_LAYOUT(Name, field, Type)                                                                \
    Type TMasterCustomSheet::Get##Name() const                                                      \
    {                                                                                               \
        EnsureInit();                                                                               \
        return field;                                                                               \
    }                                                                                               \
    void TMasterCustomSheet::Set##Name(Type Value) { setField(field, Value); }
KV_LAYOUT(AmountOffSet, m_amountOffSet, std::int32_t)
KV_LAYOUT(NameOffSet, m_nameOffSet, std::int32_t)
KV_LAYOUT(ResultOffSet, m_resultOffSet, std::int32_t)
KV_LAYOUT(UseAmount, m_useAmount, bool)
KV_LAYOUT(UseName, m_useName, bool)
KV_LAYOUT(UseResult, m_useResult, bool)
KV_LAYOUT(UserIDOffSet, m_userIDOffSet, std::int32_t)
KV_LAYOUT(UseUserID, m_useUserID, bool)
KV_LAYOUT(ValueOffSet, m_valueOffSet, std::int32_t)
#undef KV_LAYOUT

void TMasterCustomSheet::ClearLayout()
{
    // The default order is ID at 0, name at 1, amount at 2, value at 3 and result at 4, with each
    // switch on. The value has an offset but no switch.
    m_amountOffSet = 2;
    m_nameOffSet = 1;
    m_resultOffSet = 4;
    m_useAmount = true;
    m_useName = true;
    m_useResult = true;
    m_userIDOffSet = 0;
    m_useUserID = true;
    m_valueOffSet = 3;
}

bool TMasterCustomSheet::ResultFieldExists(const TResultField *Field)
{
    // This goes through each sheet's rebuilt field list, so a field with a negative OID is not
    // found here. GetResultFieldCell asks the cell lists directly instead.
    TSheetList *sheets = GetSheetList();
    for (int i = 0, n = sheets->GetCount(); i < n; ++i)
        if (sheets->GetItems(i)->GetResultFieldList()->ItemExists(Field))
            return true;
    return false;
}

TCell *TMasterCustomSheet::GetResultFieldCell(const TResultField *Field)
{
    if (!Field)
        return nullptr;
    TSheetList *sheets = GetSheetList();
    for (int i = 0, n = sheets->GetCount(); i < n; ++i)
        if (TCell *cell = sheets->GetItems(i)->GetCellList()->FindCell(Field))
            return cell;
    return nullptr;
}

void TMasterCustomSheet::WashSheetCells()
{
    TSheetList *sheets = GetSheetList();
    for (int i = 0, n = sheets->GetCount(); i < n; ++i) {
        TCellList *cells = sheets->GetItems(i)->GetCellList();
        // Runs backwards because Delete shortens the list: when cell 2 of 4 goes, cell 3 moves to
        // index 2, which has already been checked, and the lower indexes stay valid.
        for (int c = cells->GetCount() - 1; c >= 0; --c)
            if (TCell *cell = cells->GetItems(c); !cell->AnyData())
                cell->Delete();
    }
}

void TMasterCustomSheet::AssignTo(TBaseObject *Source)
{
    // The cast to the common base lets a customer's master sheet be filled from a system one,
    // which AssignSystemSheet relies on. The caller must have an update bracket open, since the
    // code below closes one before it opens another.
    if (auto *src = dynamic_cast<TMasterCustomSheet *>(Source)) {
        SetUserID(src->GetUserID());
        SetText(src->GetText());
        SetAmountOffSet(src->GetAmountOffSet());
        SetNameOffSet(src->GetNameOffSet());
        SetResultOffSet(src->GetResultOffSet());
        SetUseAmount(src->GetUseAmount());
        SetUseName(src->GetUseName());
        SetUseResult(src->GetUseResult());
        SetUserIDOffSet(src->GetUserIDOffSet());
        SetUseUserID(src->GetUseUserID());
        SetValueOffSet(src->GetValueOffSet());
        // The sheets need a stored owner: leave the copy's bracket, store, copy, enter it again.
        EndUpdate();
        if (GetPersistent())
            GetProxyBase().Update(nullptr); // stored at once: the copied sheets need its key
        {
            TSheetList *sheets = GetSheetList();
            const bool deleting = sheets->GetDeleting();
            sheets->SetDeleting(true); // no automatic sheet while the old ones go
            sheets->DeleteAll();
            // Set again so that the flag is on during the copy, whatever DeleteAll leaves behind.
            sheets->SetDeleting(true);
            sheets->Assign(src->GetSheetList());
            sheets->SetDeleting(deleting);
        }
        // The caller's closing EndUpdate needs this bracket to match.
        BeginUpdate();
    }
    TBaseObject::AssignTo(Source);
}

void TMasterCustomSheet::AddChild(TBaseObject *Child)
{
    if (dynamic_cast<TSheet *>(Child))
        GetSheetList()->Add(Child, true);
    else
        TBaseObject::AddChild(Child);
}

void TMasterCustomSheet::ModifyChildren(TCustomModifyer &Modifyer)
{
    TBaseObject::ModifyChildren(Modifyer);
    // The sheets are visited only when the modifyer asks for details; each sheet applies the same
    // test before it passes the modifyer on to its cells.
    if (Modifyer.GetWithDetails())
        GetSheetList()->Modify(Modifyer);
}

TSheetList *TMasterSheet::GetSheetList() const
{
    // Created on first use, even from const methods; the const_cast is needed because the list
    // takes a non-const owner.
    if (!m_sheetList)
        m_sheetList = MakeOwned<TSheetList>(const_cast<TMasterSheet *>(this));
    return m_sheetList.get();
}

TSheetList *TMasterSystemSheet::GetSheetList() const
{
    // Same as in TMasterSheet except for the list class, which is the system kind.
    if (!m_sheetList)
        m_sheetList = MakeOwned<TSystemSheetList>(const_cast<TMasterSystemSheet *>(this));
    return m_sheetList.get();
}

bool TMasterSystemSheet::GetAutoCreate() const
{
    EnsureInit();
    return m_autoCreate;
}

void TMasterSystemSheet::SetAutoCreate(bool Value)
{
    Init();
    if (assignChanged(m_autoCreate, Value))
        Update();
}

void TMasterSystemSheet::AssignTo(TBaseObject *Source)
{
    // Must run before the base copy, which stores a persistent object halfway through; the switch
    // is then part of that first write.
    if (auto *src = dynamic_cast<TMasterSystemSheet *>(Source))
        SetAutoCreate(src->GetAutoCreate());
    TMasterCustomSheet::AssignTo(Source);
}

void TMasterSheetList::AssignSystemSheet(TBaseList *SystemSheets)
{
    if (!SystemSheets)
        return;
    // Appends a copy of each system sheet that has AutoCreate on. Copies made earlier are not
    // looked for, so a second call adds another set.
    for (int i = 0, n = SystemSheets->GetCount(); i < n; ++i) {
        auto *system = dynamic_cast<TMasterSystemSheet *>(SystemSheets->GetItem(i));
        if (!system || !system->GetAutoCreate())
            continue;
        Add()->Assign(system);
    }
}

// --- Registration --------------------------------------------------------------------------------

namespace {

template <typename List> TGlobalListFactory factory()
{
    // The cast gives the different list classes one common factory type. List must be
    // constructible without arguments.
    return [] { return static_cast<TBaseList *>(new List()); };
}

bool registerLists()
{
    RegisterSheetLists();
    return true;
}

// Initializing this constant runs the registration during static initialization, with no call
// needed from elsewhere. The facade must therefore be usable that early, and the registration must
// not depend on statics of other source files, whose order of initialization is not fixed.
const bool kRegistered = registerLists();

} // namespace

void RegisterSheetLists()
{
    using K = TGlobalListKind;
    // TMasterSheetList gets no factory here; of the two master sheet lists, only the system one is
    // registered with the facade.
    TPDList &facade = *TPDList::GetInstance();
    facade.SetListFactory(K::glMaterial, factory<TMaterialList>());
    facade.SetListFactory(K::glInvestment, factory<TInvestmentList>());
    facade.SetListFactory(K::glSalary, factory<TSalaryList>());
    facade.SetListFactory(K::glVariable, factory<TVariableList>());
    facade.SetListFactory(K::glResultField, factory<TResultFieldList>());
    facade.SetListFactory(K::glMasterSystemSheet, factory<TMasterSystemSheetList>());
}

} // namespace kv
