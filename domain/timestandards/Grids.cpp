/*
 * Handles grids, which are colour or bitmap patterns that can stand for one linked grid object,
 * and the lists that hold and search them. Link and back link are kept in step by SetGridObject,
 * and while linked a grid shows the object's text and user ID if they are not empty. The plain
 * value setters initialise first and call Update on a change; a new type or user ID can also reach
 * the owner list through updateOwnerList. A list finds or creates its default and inactive grid on
 * demand and caches both pointers, which deletion has to clear again. The system list is filled in
 * bulk from a link table and a grid table.
 */
#include "domain/timestandards/Grids.h"
#include "domain/core/AssignChanged.h"

#include "domain/core/CollectionModifyers.h"
#include "domain/core/DataBaseTable.h"
#include "domain/core/GridObjects.h"
#include "domain/core/PDInterface.h"
#include "domain/core/Proxies.h"
#include "platform/rtl/Translate.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/typinfo/FieldType.h"

namespace kv {

KV_IMPLEMENT_CLASS(TGrid, TBaseObject, KV_FACTORY(TGrid),
                   kv::Published("UserID", &TGrid::GetUserID, &TGrid::SetUserID).StoredAs("Name"),
                   kv::Published("GridType", &TGrid::GetGridType, &TGrid::SetGridType),
                   kv::Published("SubType", &TGrid::GetSubType, &TGrid::SetSubType),
                   kv::Published("GridIndex", &TGrid::GetGridIndex, &TGrid::SetGridIndex),
                   kv::Published("FillColor", &TGrid::GetFillColor, &TGrid::SetFillColor)
                       .StoredIn(TFieldType::ftInteger).ColumnAt(2),
                   kv::Published("GridBackColor", &TGrid::GetGridBackColor, &TGrid::SetGridBackColor)
                       .StoredIn(TFieldType::ftInteger).ColumnAt(1),
                   kv::PublishedReadOnly("Bitmap", &TGrid::GetBitmapPicture),
                   kv::Published("UpdateOwnerList", &TGrid::GetUpdateOwnerList, &TGrid::SetUpdateOwnerList),
                   kv::Published("GridLocked", &TGrid::GetGridLocked, &TGrid::SetGridLocked))
KV_IMPLEMENT_CLASS(TSystemGrid, TGrid, KV_FACTORY(TSystemGrid))
KV_IMPLEMENT_CLASS(TGridList, TBaseList, KV_FACTORY(TGridList))
KV_IMPLEMENT_CLASS(TSystemGridList, TGridList, KV_FACTORY(TSystemGridList))

// --- TGrid ---------------------------------------------------------------------------------------

TGrid::TGrid(TBaseObject *AOwner, std::int32_t AOID) : TBaseObject(AOwner, AOID)
{
    m_bitmap.OnChange = [this] {
        Init();
        Update();
    };
}

TColor TGrid::GetFillColor() const { EnsureInit(); return m_fillColor; }
TColor TGrid::GetGridBackColor() const { EnsureInit(); return m_gridBackColor; }
TGridIndex TGrid::GetGridIndex() const { EnsureInit(); return m_gridIndex; }
TGridType TGrid::GetGridType() const { EnsureInit(); return m_gridType; }
std::int32_t TGrid::GetOwnerOID() const { EnsureInit(); return m_ownerOID; }
std::int32_t TGrid::GetSubType() const { EnsureInit(); return m_subType; }
bool TGrid::GetGridLocked() const { EnsureInit(); return m_gridLocked; }

// Init runs before the comparison, so that assignChanged works on the initialised value; an equal
// value causes no Update.
void TGrid::SetFillColor(TColor Value) { Init(); if (assignChanged(m_fillColor, Value)) Update(); }
void TGrid::SetGridBackColor(TColor Value) { Init(); if (assignChanged(m_gridBackColor, Value)) Update(); }
void TGrid::SetGridIndex(TGridIndex Value) { Init(); if (assignChanged(m_gridIndex, Value)) Update(); }
void TGrid::SetOwnerOID(std::int32_t Value) { Init(); if (assignChanged(m_ownerOID, Value)) Update(); }
void TGrid::SetSubType(std::int32_t Value) { Init(); if (assignChanged(m_subType, Value)) Update(); }
void TGrid::SetGridLocked(bool Value) { Init(); if (assignChanged(m_gridLocked, Value)) Update(); }

void TGrid::updateOwnerList()
{
    if (TBaseList *list = GetOwnerList()) {
        m_updateOwnerList = true;
        list->Update();
    }
}

void TGrid::SetGridType(TGridType Value)
{
    Init();
    if (assignChanged(m_gridType, Value))
        Update();
    // The owner list is told even when the type stays the same, but not during initialisation,
    // which the bulk load relies on.
    if (!GetInitializing())
        updateOwnerList();
}

// Not a plain read: outside initialisation a grid without a picture first gets its default tile,
// if it has a fill colour.
const QImage &TGrid::GetBitmap()
{
    Init();
    if (!GetInitializing())
        DrawDefaultGrid();
    return m_bitmap.Image();
}

void TGrid::SetBitmap(const QImage &Value)
{
    Init();
    m_bitmap.Assign(Value);
}

QImage TGrid::GetDrawBitmap()
{
    Init();
    // A deep copy, so the caller can paint on it without changing the grid's picture. No default
    // tile is drawn here, so the result may be a null image.
    return m_bitmap.Image().copy();
}

bool TGrid::GetOnlyColor() const { return GetGridBackColor() == clNone && GetFillColor() >= 0; }
bool TGrid::GetOnlyBitmap() const { return GetFillColor() == clNone; }

bool TGrid::GetIsSystemGrid() const
{
    return dynamic_cast<TSystemGridList *>(GetOwnerList()) != nullptr;
}

// Keeps both ends of the link in step. m_gridObject is changed before SetGrid is called on the old
// or the new object, so a call back into this method with the same value returns at the first test
// and does not recurse.
void TGrid::SetGridObject(TGridObject *Obj)
{
    if (Obj == m_gridObject)
        return;
    if (TGridObject *old = m_gridObject) {
        m_gridObject = nullptr;
        // The old object may already point to another grid; that newer link must not be cleared.
        if (old->GridRef() == this)
            old->SetGrid(nullptr);
        RemoveFreeNotification(old);
    }
    m_gridObject = Obj;
    if (Obj) {
        Obj->SetGrid(this);
        FreeNotification(Obj);
    }
}

TGrid *TGrid::SetAsCustomer(TBaseObject *Customer)
{
    if (!Customer || !IsPublishedProp(*Customer, QStringLiteral("GridList")))
        return nullptr;
    auto *list = dynamic_cast<TGridList *>(GetPropValue(*Customer, QStringLiteral("GridList")).value<TObject *>());
    if (!list)
        return nullptr;
    auto *copy = static_cast<TGrid *>(list->Add());
    copy->Assign(this);
    // Remembered first, because SetGridObject(nullptr) clears m_gridObject. The object is released
    // here before the copy takes it over.
    TGridObject *obj = m_gridObject;
    SetGridObject(nullptr);
    copy->SetGridObject(obj);
    return copy;
}

TGrid *TGrid::SetAsSystem()
{
    auto *system = dynamic_cast<TGridList *>(TPDList::GetInstance()->GetSystemGridList());
    // The search comes before the unlinking, because GetUserID gives the linked object's ID only
    // while the link stands. Without a match nothing is created and the link stays.
    TGrid *target = system ? system->FindGrid(GetGridType(), GetUserID(), GetSubType()) : nullptr;
    if (!target)
        return nullptr;
    TGridObject *obj = m_gridObject;
    SetGridObject(nullptr);
    target->SetGridObject(obj);
    return target;
}

void TGrid::DrawDefaultGrid()
{
    if (m_bitmap.Image().width() != 0 || m_fillColor == clNone)
        return;
    BeginInit();
    QImage image(16, 16, QImage::Format_ARGB32);
    // TColor keeps red in the low byte.
    const auto c = std::uint32_t(m_fillColor);
    // A fill colour of 0x00FF8000 gives red 0, green 128 and blue 255; QColor adds full opacity.
    image.fill(QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)));
    m_bitmap.SetImage(image);
    EndInit();
}

// Makes a grid without owner or list, with IDX as its OID; nullptr when the table has no such row.
// Type and subtype are not read here, the system list's bulk load takes them from the link table.
TGrid *TGrid::CreateGridFromDBTable(TDataBaseTable &Table, std::int32_t IDX)
{
    const int row = Table.FindRow(IDX, QStringLiteral("IDX"));
    if (row < 0)
        return nullptr;
    auto *grid = static_cast<TGrid *>(TBaseObject::CreateInstance(TGrid::StaticClassInfo(), nullptr, IDX));
    auto col = [&](const char *name) { return Table.FieldIndexByName(QLatin1String(name)); };
    grid->BeginInit();
    grid->m_gridBackColor = Table.GetFieldAsInteger(row, col("GridBackColor"));
    grid->m_fillColor = Table.GetFieldAsInteger(row, col("FillColor"));
    grid->m_gridIndex = TGridIndex(Table.GetFieldAsInteger(row, col("GridIndex")));
    grid->SetUserIDEx(Table.GetFieldAsString(row, col("Name")));
    // Needs both colours, so they are read before this test; for a plain colour grid the bitmap
    // column is not read.
    if (!grid->GetOnlyColor()) {
        QImage image;
        // A broken image leaves the pattern without bitmap.
        if (Table.GetFieldAsBitmap(row, col("Bitmap"), image))
            grid->m_bitmap.SetImage(image);
    }
    grid->EndInit();
    grid->SetLoaded(true);
    return grid;
}

QString TGrid::GetText() const
{
    if (m_gridObject) {
        const QString t = m_gridObject->GetText();
        if (!t.isEmpty())
            return t;
    }
    return TBaseObject::GetText();
}

QString TGrid::GetUserID() const
{
    // A linked object with a non-empty ID hides the grid's own one, so comparisons and searches by
    // user ID see the object's.
    if (m_gridObject) {
        const QString id = m_gridObject->GetUserID();
        if (!id.isEmpty())
            return id;
    }
    return TBaseObject::GetUserID();
}

void TGrid::SetText(const QString &Value)
{
    SetTextEx(Value);
}

void TGrid::SetUserID(const QString &Value)
{
    // Worked out before the base call, since that changes what GetUserID returns for an unlinked
    // grid. A new ID breaks the link, as otherwise GetUserID would go on giving the object's ID;
    // setting the ID already shown keeps it.
    const bool relink = Value != GetUserID() && !GetInitializing() && GetPersistent() && !GetUpdating();
    if (relink)
        SetGridObject(nullptr);
    TBaseObject::SetUserID(Value);
    if (relink)
        updateOwnerList();
}

void TGrid::AssignTo(TBaseObject *Source)
{
    // By hand on purpose: the picture and the link-row values with writes off, the owner's links once.
    auto *src = dynamic_cast<TGrid *>(Source);
    if (!src)
        return;
    // Remembered so that a grid that was not persistent stays so. The owner list is told only
    // after the switch is back on, and the link to the grid object is not copied here.
    const bool persistent = GetPersistent();
    if (persistent)
        SetPersistent(false);
    src->Init();
    m_bitmap.SetImage(src->m_bitmap.Image());
    m_gridBackColor = src->m_gridBackColor;
    m_fillColor = src->m_fillColor;
    m_gridIndex = src->m_gridIndex;
    m_subType = src->m_subType;
    m_ownerOID = src->m_ownerOID;
    m_gridType = src->m_gridType;
    if (persistent)
        SetPersistent(true);
    if (persistent)
        updateOwnerList();
    TBaseObject::AssignTo(Source);
}

void TGrid::DoDelete(TDeleteModifyer &Modifyer)
{
    // findCached must not return a deleted grid, so the list drops its pointer before the base
    // class deletes.
    if (auto *list = dynamic_cast<TSystemGridList *>(GetOwnerList()))
        if (m_gridType == TGridType::gtDefault || m_gridType == TGridType::gtInactive)
            list->ForgetDefaultGrid(this);
    TBaseObject::DoDelete(Modifyer);
}

void TGrid::Notification(TBaseObject *Partner, TOperation Operation)
{
    // The partner is going away, so the pointer is just cleared; SetGridObject could call SetGrid
    // on it.
    if (Operation == TOperation::opRemove && Partner && Partner == m_gridObject)
        m_gridObject = nullptr;
    TBaseObject::Notification(Partner, Operation);
}

void TGrid::DropReference(TBaseObject *Partner)
{
    TBaseObject::DropReference(Partner);
    if (Partner == m_gridObject)
        m_gridObject = nullptr;
}

void TGrid::BeforeDestruction()
{
    // Otherwise the object would keep a pointer to a destroyed grid. The own pointer is cleared
    // first, so that a call back from SetGrid finds no link.
    if (TGridObject *obj = m_gridObject) {
        m_gridObject = nullptr;
        if (obj->GridRef() == this)
            obj->SetGrid(nullptr);
    }
    TBaseObject::BeforeDestruction();
}

// --- TGridList -----------------------------------------------------------------------------------

TGridList::TGridList(TBaseObject *AOwner) : TBaseList(AOwner) {}

void TGridList::SetGridType(TGridType GridType)
{
    m_selectedType = GridType;
    m_view.clear();
    const int n = GetCount();
    for (int i = 0; i < n; ++i)
        if (GetItems(i)->GetGridType() == GridType)
            m_view.push_back(GetItems(i));
}

TGrid *TGridList::FindGrid(TBaseObject *Obj)
{
    if (!Obj)
        return nullptr;
    const TGridType type = ObjToGridType(Obj);
    const QString id = Obj->GetUserID();
    const int n = GetCount();
    for (int i = 0; i < n; ++i) {
        TGrid *g = GetItems(i);
        // Grids with OID -1 are passed over, and of several matches the first in list order wins.
        if (g->GetGridType() == type && g->GetOID() != -1 && g->GetUserID() == id)
            return g;
    }
    return nullptr;
}

TGrid *TGridList::FindGrid(TGridType GridType, const QString &UserID)
{
    const int n = GetCount();
    for (int i = 0; i < n; ++i) {
        TGrid *g = GetItems(i);
        if (g->GetGridType() == GridType && g->GetUserID() == UserID)
            return g;
    }
    return nullptr;
}

TGrid *TGridList::FindGrid(TGridType GridType, const QString &UserID, std::int32_t SubType)
{
    const int n = GetCount();
    for (int i = 0; i < n; ++i) {
        TGrid *g = GetItems(i);
        if (g->GetGridType() == GridType && g->GetSubType() == SubType && g->GetOID() != -1 && g->GetUserID() == UserID)
            return g;
    }
    return nullptr;
}

TGrid *TGridList::FindGrid(TGridType GridType, std::int32_t SubType)
{
    const int n = GetCount();
    for (int i = 0; i < n; ++i) {
        TGrid *g = GetItems(i);
        if (g->GetGridType() == GridType && g->GetSubType() == SubType && g->GetOID() != -1)
            return g;
    }
    return nullptr;
}

TGridType TGridList::ObjToGridType(const TBaseObject *Obj)
{
    struct Row { const char *Class; TGridType Type; };
    static const Row rows[] = {
        {"TServiceProfile", TGridType::gtServiceProfile}, {"TProgramCode", TGridType::gtProgramCode},
        {"TQualityProfile", TGridType::gtQualityProfile}, {"TPersonnel", TGridType::gtInspector},
        {"TWorkPlan", TGridType::gtWorkPlan}, {"TBasisModel", TGridType::gtBasisModel},
        {"TDepartment", TGridType::gtDepartment}, {"TInspection", TGridType::gtInspection},
        {"TFreqProfile", TGridType::gtFreqProfile}, {"TRoomGrp", TGridType::gtRoomGroup},
        {"THygienicRoomType", TGridType::gtHygienicRoomType}, {"TTeam", TGridType::gtTeam},
        {"TNIRHygieneProfile", TGridType::gtNIRHygieneProfile},
    };
    // Derived classes match as well: a TFloorFreq is a TFreqProfile and gives gtFreqProfile. The
    // first fitting row decides.
    for (const Row &r : rows)
        if (InheritsFromClassName(Obj, QLatin1String(r.Class)))
            return r.Type;
    return TGridType::gtFloorType;
}

TGrid *TGridList::findCached(TGridType Type, TGrid *&Cache, bool Inactive)
{
    if (Cache && !ItemExists(Cache))
        Cache = nullptr; // freed with its mapper, not deleted through the list
    if (Cache)
        return Cache;
    const QString text = Inactive ? ResourceString("[Inactive]") : ResourceString("[Unassigned]");
    const int n = GetCount();
    for (int i = 0; i < n; ++i) {
        TGrid *g = GetItems(i);
        // On a cache miss the type alone identifies the grid; its texts are rewritten with the
        // current resource strings, whatever was stored.
        if (g->GetGridType() == Type) {
            g->SetUserID(text);
            g->SetText(text);
            Cache = g;
            return Cache;
        }
    }
    Cache = CreateDefaultGrid(Inactive);
    return Cache;
}

TGrid *TGridList::GetDefaultGrid()
{
    return findCached(TGridType::gtDefault, m_defaultGrid, false);
}

TGrid *TGridList::GetInactiveGrid()
{
    return findCached(TGridType::gtInactive, m_inactiveGrid, true);
}

TGrid *TGridList::CreateDefaultGrid(bool Inactive)
{
    // The system list's Add asks GetCreating: if that were false here, Add would ask for the
    // default grid, which is just being made, and recurse without end. The guard clears the flag
    // also when an exception leaves the block.
    m_creating = true;
    TGrid *grid = nullptr;
    {
        const auto finish = OnScopeExit([this] { m_creating = false; });
        grid = static_cast<TGrid *>(Add());
        const QString text = Inactive ? ResourceString("[Inactive]") : ResourceString("[Unassigned]");
        grid->SetUserID(text);
        grid->SetText(text);
        grid->SetGridType(Inactive ? TGridType::gtInactive : TGridType::gtDefault);
        // The colours must be set before DrawDefaultGrid, which paints with the fill colour and
        // does nothing for clNone.
        grid->SetGridBackColor(clNone);
        grid->SetFillColor(clWhite);
        grid->DrawDefaultGrid();
    }
    Update();
    return grid;
}

void TGridList::ForgetDefaultGrid(const TGrid *Grid)
{
    if (Grid == m_defaultGrid)
        m_defaultGrid = nullptr;
    if (Grid == m_inactiveGrid)
        m_inactiveGrid = nullptr;
}

bool TGridList::ContainClassName(const QString &Text) const
{
    // The quotes demand the whole name: a search for TGridList does not hit a quoted
    // TSystemGridList.
    return Text.contains(QLatin1Char('"') + ListClassName() + QLatin1Char('"'));
}

void TGridList::DoChange(TListNotification Action, TBaseObject *Item)
{
    TBaseList::DoChange(Action, Item);
    if (Action == TListNotification::lnDeleted && Item) {
        ForgetDefaultGrid(static_cast<TGrid *>(Item));
        if (GetPersistent())
            GetProxyBase().DeleteInstance(Item);
    }
}

TBaseObject *TGridList::GetImportObject(TImportModifyer &Modifyer)
{
    TProxyBase &proxy = TBaseObject::GetProxy(TGrid::StaticClassInfo());
    QString userID;
    proxy.ExtractValue(Modifyer.GetSelected(), proxy.GetUserIDName(), userID);
    // A known user ID reuses the grid that FindFirst has left as the active item; an empty or
    // unknown ID gets a new one.
    if (!userID.isEmpty() && FindFirst(userID))
        return GetActiveItem();
    return Add();
}

// --- TSystemGridList -----------------------------------------------------------------------------

TBaseObject *TSystemGridList::Add()
{
    Init();
    auto *grid = static_cast<TGrid *>(TBaseObject::GetProxy(TSystemGrid::StaticClassInfo()).CreateInstance(0));
    grid->SetOwnerList(this);
    // A new grid starts as a copy of the default grid, with persistence off during the copying. On
    // an empty list GetDefaultGrid first adds the default itself, so one call then leaves two
    // grids.
    if (!GetCreating()) {
        TGrid *def = GetDefaultGrid();
        grid->SetPersistent(false);
        grid->Assign(def);
        grid->SetPersistent(true);
        // Assign also copied gtDefault; left like that, findCached could take this grid for the
        // default one.
        grid->SetGridType(TGridType::gtNone);
    }
    TBaseList::Add(grid, true);
    return grid;
}

void TSystemGridList::AddSystemGridFromDbTable(TDataBaseTable &LinkTable, TDataBaseTable &GridTable)
{
    BeginInit();
    {
        const auto endInit = OnScopeExit([this] { EndInit(); });
        const int gridIdx = LinkTable.FieldIndexByName(QStringLiteral("GridIDX"));
        const int gridType = LinkTable.FieldIndexByName(QStringLiteral("GridType"));
        const int subType = LinkTable.FieldIndexByName(QStringLiteral("SubType"));
        for (int r = 0; r < LinkTable.RowCount(); ++r) {
            TGrid *grid = TGrid::CreateGridFromDBTable(GridTable, LinkTable.GetFieldAsInteger(r, gridIdx));
            if (!grid)
                continue;
            // Opened again, so that SetGridType does not send the owner list an Update for each
            // row.
            grid->BeginInit();
            grid->SetOwner(OwnerRef());
            grid->SetOwnerList(this);
            grid->SetGridType(EnumValue<TGridType>(LinkTable.GetFieldAsInteger(r, gridType)));
            grid->SetSubType(LinkTable.GetFieldAsInteger(r, subType));
            grid->EndInit();
            grid->SetLoaded(true);
            TBaseList::Add(grid, false);
        }
    }
    // Marked as loaded only after the guard has run EndInit.
    SetLoaded(true);
}

} // namespace kv
