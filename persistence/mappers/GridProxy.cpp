/*
 * Stores display patterns and the link rows that put them into a customer's or the system's list.
 * The pattern mappers read and write the body, with the bitmap packed as PNG bytes, while the link
 * mappers derive from them but replace most steps so that only link columns are touched. A link
 * mapper finds the pattern mapper through the mapper list and uses its object list. Deleting a
 * pattern runs the other way, from the body to the link mapper of its owner list. Columns are
 * addressed by position, so the enums must follow the declarations.
 */
#include "persistence/mappers/GridProxy.h"

#include "persistence/mappers/MapperHelpers.h"
#include "persistence/mapping/ProxyList.h"
#include "platform/rtl/ScopeGuard.h"

#include "domain/levels/Customers.h"
#include "domain/timestandards/Grids.h"

#include <QBuffer>
#include <QImageReader>

namespace kv {

KV_IMPLEMENT_CLASS(TGridProxy, TProxyUser, nullptr)
KV_IMPLEMENT_CLASS(TSystemGridProxy, TGridProxy, nullptr)
KV_IMPLEMENT_CLASS(TGridListProxy, TGridProxy, nullptr)
KV_IMPLEMENT_CLASS(TSystemGridListProxy, TGridListProxy, nullptr)

namespace {

using F = TFieldType;

// The picture and the pattern index; the pattern's other columns are its published properties.
enum GridColumn { gBitmap, gGridIndex = 3 };
// Counts from 0 in the order declareLinks adds the columns; lOwnerIDX, 4, is also the limit
// HasOwnerColumn tests against.
enum LinkColumn { lGridIDX, lUserID, lGridType, lSubType, lOwnerIDX };

const QString kGridTypeItem = QStringLiteral("GridType");

std::int32_t ownerOID(const TBaseObject &Obj) { return Obj.OwnerRef() ? Obj.OwnerRef()->GetOID() : -1; }

// Reads the pattern's OID and kind without loading it.
std::pair<std::int32_t, int> linkKeyOf(TGrid &Grid)
{
    // Both getters run between BeginInit and EndInit, since the return value is built before the
    // guard leaves scope. The guard also ends the state when a getter throws.
    Grid.BeginInit();
    const auto finish = OnScopeExit([&Grid] { Grid.EndInit(); });
    return {Grid.GetOID(), int(std::uint8_t(Grid.GetGridType()))};
}

} // namespace

QByteArray GridBitmapBytes(const QImage &Image)
{
    // An empty array is also what ReadGridBitmap answers with false, so a null image comes back as
    // no picture.
    if (Image.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Image.save(&buffer, "PNG");
    return bytes;
}

bool ReadGridBitmap(const QByteArray &Bytes, QImage &Image)
{
    if (Bytes.isEmpty())
        return false;
    // The bytes come from the database: a forged header must not make the decoder allocate without
    // bound, and a broken picture leaves the pattern as it was.
    QBuffer buffer;
    buffer.setData(Bytes);
    QImageReader reader(&buffer);
    // The limit is in megabytes and must be set before the read. At 4 bytes a pixel, 1000 x 1000
    // needs about 4 MB and passes, while 5000 x 5000 needs about 95 MB and is refused. In Qt this
    // is a static setting, so it holds for other readers in the process too.
    reader.setAllocationLimit(GridBitmapAllocationLimitMB);
    QImage decoded;
    if (!reader.read(&decoded))
        return false;
    Image = std::move(decoded);
    return true;
}

// ---- TGridProxy ---------------------------------------------------------------------------------------

void TGridProxy::declareGrid(const TClassInfo &ObjectClass, const TClassInfo *ListClass)
{
    // Calls the base of TGridProxy by name, because the virtual SetProperties would lead straight
    // back into this method.
    TProxyUser::SetProperties();
    SetObjectClass(&ObjectClass);
    if (ListClass)
        SetListClass(ListClass);
    IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("Grid"));
    TAttributeList &a = Attributes();
    // The picture is stored as PNG bytes by the hooks, not as the published picture object.
    a.GetItem(a.AddAttribute(QStringLiteral("Bitmap"), F::ftGraphic))->SetPropertyName(QString());
    // The two colours are declared by the pattern's properties (Grids.cpp).
    // Stored as its unsigned byte (-1, no pattern, as 255), by the hooks.
    a.GetItem(a.AddAttribute(QStringLiteral("GridIndex"), F::ftSmallint))->SetPropertyName(QString());
    // The user ID the links and levels find a pattern by, and the key.
    a.AddAttribute(QStringLiteral("Name"), F::ftString, 100);
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
}

void TGridProxy::SetProperties() { declareGrid(TGrid::StaticClassInfo(), nullptr); }

bool TGridProxy::Validate(TCustomPersistent *Obj)
{
    auto *g = dynamic_cast<TGrid *>(Obj);
    if (!g)
        return true;
    // A pattern still being initialized passes at once, since its user ID may not be known yet.
    // Otherwise the OID -1 that DoInit gives a pattern without a row fails here, while OID 0 with
    // a user ID passes.
    return g->GetInitializing() || (!g->GetUserID().isEmpty() && g->GetOID() >= 0);
}

void TGridProxy::DoAfterExport(QString &Line, TCustomPersistent *Obj)
{
    // A pattern of kind 2 adds the text , "GridType: 2" to the line, the item DoImport looks for.
    if (auto *g = dynamic_cast<TGrid *>(Obj))
        Line += QStringLiteral(", \"%1: %2\"").arg(kGridTypeItem).arg(int(std::uint8_t(g->GetGridType())));
}

void TGridProxy::DoImport(const QString &Line, const QString &ConverterChar, TCustomPersistent *Obj)
{
    TProxyUser::DoImport(Line, ConverterChar, Obj);
    auto *g = dynamic_cast<TGrid *>(Obj);
    if (!g)
        return;
    QString value;
    ExtractValue(Line, kGridTypeItem, value);
    bool ok = false;
    // The number is cut to a byte before it becomes a kind, so 300 would be taken as 44.
    const int type = value.toInt(&ok);
    g->SetGridType(TGridType(std::uint8_t(ok ? type : 0)));
}

bool TGridProxy::DoInit(TCustomPersistent *Obj)
{
    // The attribute list holds one row at a time; clearing it keeps values of the row before out
    // of this object.
    Attributes().ClearValues();
    if (auto *list = dynamic_cast<TBaseList *>(Obj)) {
        InitList(list);
        return true;
    }
    // Nothing is read for an object that fails Validate, yet the result is still true, so the
    // return value does not tell whether a row was found.
    if (!Validate(Obj))
        return true;
    SetKeys(Obj);
    // SetKeys has put the object's key into the attributes, by which the row is looked up. A
    // pattern with OID 5 and no row gets -1, which makes later calls skip it outside
    // initialization; OID 0 is left as it is.
    if (GetDataManager().InitObject(this, true))
        GetValues(Obj);
    else if (auto *o = dynamic_cast<TBaseObject *>(Obj); o && o->GetOID() != 0)
        SetOID(o, -1);
    return true;
}

void TGridProxy::GetValues(TCustomPersistent *Obj)
{
    TProxyUser::GetValues(Obj);
    auto *g = dynamic_cast<TGrid *>(Obj);
    if (!g)
        return;
    // Reads the column as the unsigned byte SetValues wrote, before the cast to the index type.
    g->SetGridIndex(TGridIndex(std::uint8_t(Attributes()[gGridIndex]->GetAsInteger())));
    if (g->GetOnlyColor())
        return;
    QImage image;
    // When the column is empty or cannot be decoded, the pattern keeps the picture it has.
    if (ReadGridBitmap(Attributes()[gBitmap]->SaveToStream(), image))
        g->GetBitmapPicture()->SetImage(image);
}

void TGridProxy::SetValues(TCustomPersistent *Obj)
{
    TProxyUser::SetValues(Obj);
    StoreOwnKey(*this, Obj);
    auto *g = dynamic_cast<TGrid *>(Obj);
    if (!g)
        return;
    TAttributeList &a = Attributes();
    a[gGridIndex]->SetAsInteger(std::uint8_t(g->GetGridIndex()));
    // The kind of content must match GetValues, which does not look at the bitmap column of a
    // colour-only pattern.
    if (g->GetOnlyColor())
        a[gBitmap]->SetAsString(QString());
    else
        a[gBitmap]->LoadFromStream(GridBitmapBytes(g->GetBitmap()));
}

void TGridProxy::DeleteInstance(TCustomPersistent *Obj)
{
    Update(nullptr);
    TProxyUser::DeleteInstance(Obj);
    auto *g = dynamic_cast<TGrid *>(Obj);
    // The link row can be found only through the owner list: its class selects the link mapper. A
    // pattern without a list, or one that fails Validate, loses just its Grid row here.
    if (!g || !Validate(g) || !g->GetOwnerList() || !GetMapperList())
        return;
    // The cast accepts the system link mapper as well, since it derives from TGridListProxy. Its
    // DeleteInstance removes only the link, so the call does not come back here.
    if (auto *links = dynamic_cast<TGridListProxy *>(GetMapperList()->GetProxy(g->GetOwnerList()->ClassType())))
        links->DeleteInstance(g);
}

// ---- TSystemGridProxy ---------------------------------------------------------------------------------

void TSystemGridProxy::SetProperties()
{
    declareGrid(TSystemGrid::StaticClassInfo(), &TSystemGridList::StaticClassInfo());
}

// ---- TGridListProxy -----------------------------------------------------------------------------------

void TGridListProxy::declareLinks(const TClassInfo &ListClass, bool WithOwner)
{
    // Goes past TGridProxy and TProxyUser on purpose of the table's shape: none of the Grid
    // columns are declared, and the system link mapper has to add poUserData itself.
    TProxyObject::SetProperties();
    // The list class stands in as the object class too; CreateInstance and AddElement switch to
    // the element class for the moment they make a pattern.
    SetObjectClass(&ListClass);
    SetListClass(&ListClass);
    IncludeOption(TProxyOption::poAllAttribute);
    TAttributeList &a = Attributes();
    // A link row's keys (the pattern, its kind, the owner) and the pattern's user ID and sub type as
    // the link keeps them: the pattern class's own table has no such columns.
    a.AddAttribute(QStringLiteral("GridIDX"), F::ftInteger, 0, true, true);
    a.AddAttribute(QStringLiteral("UserID"), F::ftString, 100, false, true);
    a.AddAttribute(QStringLiteral("GridType"), F::ftSmallint, 0, true, true);
    a.AddAttribute(QStringLiteral("SubType"), F::ftInteger, 0, false, true);
    if (WithOwner)
        a.AddAttribute(QStringLiteral("OwnerIDX"), F::ftInteger, 0, true, true, true);
}

void TGridListProxy::SetProperties()
{
    declareLinks(TGridList::StaticClassInfo(), true);
    SetOwnerClass(&TCustomer::StaticClassInfo());
    SetTableName(QStringLiteral("GridLink"));
}

const TClassInfo &TGridListProxy::ElementClass() const { return TGrid::StaticClassInfo(); }

// With an owner declareLinks adds five columns and 5 > 4 holds; without one it adds four and 4 > 4
// does not. A further column on the system table would turn the answer to true.
bool TGridListProxy::HasOwnerColumn() const { return Attributes().GetCount() > lOwnerIDX; }

TProxyObject *TGridListProxy::gridProxy()
{
    // Looked up on first use and then kept. A failed lookup leaves the pointer null, so the next
    // call tries again. The mapper is only borrowed and not freed here.
    if (!m_gridProxy && GetMapperList())
        m_gridProxy = dynamic_cast<TProxyObject *>(GetMapperList()->GetProxy(&ElementClass()));
    return m_gridProxy;
}

TProxyObjectList &TGridListProxy::GetObjectList()
{
    TProxyObject *grids = gridProxy();
    // The test against this prevents endless recursion should the lookup return the link mapper
    // itself.
    return grids && grids != this ? grids->GetObjectList() : TProxyObject::GetObjectList();
}

TBaseObject *TGridListProxy::CreateInstance(std::int32_t AOID)
{
    // The pattern mapper keeps the new or registered pattern, so only one map ever frees it.
    if (TProxyObject *grids = gridProxy(); grids && grids != this)
        return grids->CreateInstance(AOID);
    // Reached only without a separate pattern mapper. The object class is switched so that the
    // base makes a pattern and not a list, and the guard puts it back even when creation throws.
    const TClassInfo *listClass = GetObjectClass();
    SetObjectClass(&ElementClass());
    const auto restore = OnScopeExit([this, listClass] { SetObjectClass(listClass); });
    return TGridProxy::CreateInstance(AOID);
}

TBaseObject *TGridListProxy::AddElement()
{
    const TClassInfo *listClass = GetObjectClass();
    const bool allAttributes = HasOption(TProxyOption::poAllAttribute);
    SetObjectClass(&ElementClass());
    // Besides the class, poAllAttribute is off while the element is made. The guard turns it on
    // again only if it was on before, so the mapper's declaration comes out unchanged.
    ExcludeOption(TProxyOption::poAllAttribute);
    const auto restore = OnScopeExit([this, listClass, allAttributes] {
        SetObjectClass(listClass);
        if (allAttributes)
            IncludeOption(TProxyOption::poAllAttribute);
    });
    return TGridProxy::AddElement();
}

void TGridListProxy::InitValues(TBaseObject *Obj)
{
    // The base fills in the user ID first; kind and sub type come from the link row, as this table
    // has them as columns of its own.
    TGridProxy::InitValues(Obj);
    auto *g = dynamic_cast<TGrid *>(Obj);
    if (!g)
        return;
    const TAttributeList &a = Attributes();
    g->SetGridType(TGridType(std::uint8_t(a[lGridType]->GetAsInteger())));
    g->SetSubType(a[lSubType]->GetAsInteger());
}

void TGridListProxy::GetValues(TCustomPersistent *Obj)
{
    auto *g = dynamic_cast<TGrid *>(Obj);
    if (!g)
        return;
    // The user ID, kind and sub type by property; not the pattern body's columns (no such columns here).
    TProxyObject::GetValues(Obj);
    // GridSystem has no column at position 4, so the owner may be read only after this check. The
    // pattern gets the plain OID as well as the link GetOwner sets up.
    if (HasOwnerColumn()) {
        const std::int32_t owner = Attributes()[lOwnerIDX]->GetAsInteger();
        g->SetOwnerOID(owner);
        GetOwner(g, owner);
    }
}

void TGridListProxy::SetValues(TCustomPersistent *Obj)
{
    auto *g = dynamic_cast<TGrid *>(Obj);
    if (!g)
        return;
    TProxyObject::SetValues(Obj);
    TAttributeList &a = Attributes();
    // The pattern's own OID serves as the link's key, so the pattern body needs its OID before its
    // link is written.
    a[lGridIDX]->SetAsInteger(g->GetOID());
    if (HasOwnerColumn())
        a[lOwnerIDX]->SetAsInteger(ownerOID(*g));
}

QVariant TGridListProxy::GetOID(TCustomPersistent *Obj)
{
    auto *g = dynamic_cast<TGrid *>(Obj);
    if (!g)
        return TGridProxy::GetOID(Obj);
    // A link is identified by all its key parts: pattern 12 of kind 3 in the list of customer 7
    // gives (12, 3, 7), and (12, 3, -1) without owner.
    const auto [oid, type] = linkKeyOf(*g);
    return QVariantList{oid, type, ownerOID(*g)};
}

void TGridListProxy::SetForeingKeys(TCustomPersistent *Obj)
{
    auto *g = dynamic_cast<TGrid *>(Obj);
    if (!g) {
        TGridProxy::SetForeingKeys(Obj);
        return;
    }
    TAttributeList &a = Attributes();
    // Fills the same key parts as GetOID, but into the columns, where DeleteInstance needs them to
    // pick out the one row.
    a[lGridIDX]->SetAsInteger(g->GetOID());
    a[lGridType]->SetAsInteger(std::uint8_t(g->GetGridType()));
    if (HasOwnerColumn())
        a[lOwnerIDX]->SetAsInteger(ownerOID(*g));
}

bool TGridListProxy::UpdateObject(TCustomPersistent *Obj)
{
    bool written = TGridProxy::UpdateObject(Obj);
    auto *o = dynamic_cast<TBaseObject *>(Obj);
    // The first call tries an update. If it writes nothing, the forced insert flag makes the
    // second call add the row, and the guard clears the flag so that later saves try an update
    // first again.
    if (!written && o) {
        SetForceInsert(o, true);
        const auto finish = OnScopeExit([this, o] { SetForceInsert(o, false); });
        written = TGridProxy::UpdateObject(Obj);
    }
    return written;
}

void TGridListProxy::UpdateList(TBaseList *List)
{
    if (!List)
        return;
    TMapperLock lock(*this);
    for (int i = 0; i < List->GetCount(); ++i) {
        auto *g = dynamic_cast<TGrid *>(List->GetItem(i));
        if (!g)
            continue;
        TMapperStateScope updating(g, {TBaseStateMember::bsUpdating});
        // A link needs a stored pattern, a kind and a user ID. A pattern that lacks one of them is
        // passed over with its mark kept, so a later call can still write it.
        if (g->GetOID() <= 0 || g->GetGridType() == TGridType::gtNone || g->GetUserID().isEmpty()
            || !g->GetUpdateOwnerList())
            continue;
        // One attribute list serves the whole loop, so the values of the pattern before must go
        // first.
        Attributes().ClearValues();
        SetValues(g);
        UpdateObject(g);
        g->SetUpdateOwnerList(false);
    }
}

void TGridListProxy::DeleteInstance(TCustomPersistent *Obj)
{
    Update(nullptr);
    TMapperLock lock(*this);
    if (auto *list = dynamic_cast<TGridList *>(Obj)) {
        // Only link rows are deleted in both branches; the pattern bodies in Grid stay. For a list
        // the base sets the keys, for a pattern the override fills in its full link key.
        SetForeingKeys(list);
        GetDataManager().DeleteList(this);
    } else if (auto *g = dynamic_cast<TGrid *>(Obj)) {
        SetForeingKeys(g);
        GetDataManager().DeleteObject(this, true);
    }
}

// ---- TSystemGridListProxy -----------------------------------------------------------------------------

void TSystemGridListProxy::SetProperties()
{
    // Without an owner column there is nothing to narrow a list by, which goes with loading the
    // whole table.
    declareLinks(TSystemGridList::StaticClassInfo(), false);
    IncludeOption(TProxyOption::poListLoadAll);
    IncludeOption(TProxyOption::poUserData);
    SetTableName(QStringLiteral("GridSystem"));
}

const TClassInfo &TSystemGridListProxy::ElementClass() const { return TSystemGrid::StaticClassInfo(); }

QVariant TSystemGridListProxy::GetOID(TCustomPersistent *Obj)
{
    auto *g = dynamic_cast<TGrid *>(Obj);
    if (!g)
        return TGridProxy::GetOID(Obj);
    // The owner is left out because this table has no column for it: pattern 12 of kind 3 gives
    // (12, 3).
    const auto [oid, type] = linkKeyOf(*g);
    return QVariantList{oid, type};
}

} // namespace kv
