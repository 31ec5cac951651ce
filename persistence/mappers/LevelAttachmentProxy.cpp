#include "persistence/mappers/LevelAttachmentProxy.h"

#include "domain/drawings/LevelDrawing.h"
#include "domain/drawings/LevelGraphics.h"
#include "domain/helpers/ShellHelpers.h"
#include "domain/levels/Contacts.h"
#include "domain/levels/LevelAttachments.h"
#include "domain/levels/LevelRecords.h"
#include "domain/levels/Levels.h"
#include "domain/core/ProcessVariables.h"
#include "persistence/data/DataManagerBase.h"
#include "persistence/mapping/ProxyList.h"

namespace kv {

KV_IMPLEMENT_CLASS(TContactProxy, TProxyNotifyer, nullptr)
KV_IMPLEMENT_CLASS(TInstructionInfoProxy, TProxyNotifyer, nullptr)
KV_IMPLEMENT_CLASS(TLevelImageProxy, TProxyNotifyer, nullptr)
KV_IMPLEMENT_CLASS(TLevelGraphicsProxy, TProxyNotifyer, nullptr)
KV_IMPLEMENT_CLASS(TLevelDrawingProxy, TProxyNotifyer, nullptr)

namespace {

using FT = TFieldType;

void addOwnerIndex(TProxyObject &Mapper)
{
    TAttributeList &a = Mapper.Attributes();
    TIndexItem *index = a.IndexList().Add();
    index->Name = QStringLiteral("idxOwnerIDX");
    index->Attributes().Add(a.AttByName(QStringLiteral("OwnerIDX")));
    Mapper.SetIndexName(index->Name);
}

void addOwnerColumn(TAttributeList &a) { a.AddAttribute(QStringLiteral("OwnerIDX"), FT::ftInteger, 0, false, false, true); }

void setOwnerColumn(TAttributeList &a, const TBaseObject &Obj)
{
    const TBaseObject *owner = Obj.OwnerRef();
    a.AttByName(QStringLiteral("OwnerIDX"))->SetAsInteger(owner ? owner->GetOID() : -1);
}

// A column that the mapper moves by hand, not through the property of its name.
TCustomAttribute *byHand(TCustomAttribute *Column)
{
    Column->SetPropertyName(QString());
    return Column;
}

// The folder part of a file name, with its separator; empty for a bare name.
QString folderPart(const QString &FileName)
{
    const qsizetype at = std::max(FileName.lastIndexOf(QLatin1Char('/')), FileName.lastIndexOf(QLatin1Char('\\')));
    return FileName.left(at + 1);
}

} // namespace

// --- Contacts --------------------------------------------------------------------------------------

void TContactProxy::SetProperties()
{
    TProxyNotifyer::SetProperties();
    SetObjectClass(&TContact::StaticClassInfo());
    SetListClass(&TContactList::StaticClassInfo());
    SetOwnerClass(&TLevel::StaticClassInfo());
    IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("Contacts"));
    TAttributeList &a = Attributes();
    a.AddAttribute(QStringLiteral("IDX"), FT::ftAutoInc, 0, true);
    addOwnerColumn(a);
    // The contact's properties declare the kind, the names, numbers and memo beside them
    // (Contacts.cpp): a contact of kind 0 is empty.
    addOwnerIndex(*this);
}

void TContactProxy::GetValues(TCustomPersistent *Obj)
{
    TProxyNotifyer::GetValues(Obj);
    if (auto *contact = dynamic_cast<TContact *>(Obj))
        GetOwner(contact, Attributes().AttByName(QStringLiteral("OwnerIDX"))->GetAsInteger());
}

void TContactProxy::SetValues(TCustomPersistent *Obj)
{
    TProxyNotifyer::SetValues(Obj);
    if (auto *contact = dynamic_cast<TContact *>(Obj))
        setOwnerColumn(Attributes(), *contact);
}

void TContactProxy::InitValues(TBaseObject *Obj)
{
    TProxyNotifyer::InitValues(Obj);
    if (auto *contact = dynamic_cast<TContact *>(Obj))
        contact->SetContactType(Attributes().AttByName(QStringLiteral("Type"))->GetAsInteger());
}

// --- Instruction links -----------------------------------------------------------------------------

void TInstructionInfoProxy::SetProperties()
{
    TProxyNotifyer::SetProperties();
    SetObjectClass(&TInstructionInfo::StaticClassInfo());
    SetListClass(&TInstructionInfoList::StaticClassInfo());
    IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("InstructionInfo"));
    TAttributeList &a = Attributes();
    a.AddAttribute(QStringLiteral("IDX"), FT::ftAutoInc, 0, true);
    addOwnerColumn(a);
    // The instruction by its user ID, which the instructions' catalogue resolves; the record's
    // sets declare their columns after it (LevelRecords.cpp).
    a.AddAttribute(QStringLiteral("UserID"), FT::ftString, 12, false, true);
    addOwnerIndex(*this);
}

void TInstructionInfoProxy::GetValues(TCustomPersistent *Obj)
{
    TProxyNotifyer::GetValues(Obj);
    auto *info = dynamic_cast<TInstructionInfo *>(Obj);
    if (!info)
        return;
    // OwnerIDX is not read: the list being loaded is the owner. The user ID names the instruction,
    // which the instructions' catalogue resolves.
    info->SetUserIDEx(Attributes().AttByName(QStringLiteral("UserID"))->GetAsString());
}

void TInstructionInfoProxy::SetValues(TCustomPersistent *Obj)
{
    TProxyNotifyer::SetValues(Obj);
    auto *info = dynamic_cast<TInstructionInfo *>(Obj);
    if (!info)
        return;
    TAttributeList &a = Attributes();
    setOwnerColumn(a, *info);
    a.AttByName(QStringLiteral("UserID"))->SetAsString(info->GetUserID());
}

// --- Level images ----------------------------------------------------------------------------------

void TLevelImageProxy::SetProperties()
{
    TProxyNotifyer::SetProperties();
    SetObjectClass(&TLevelImage::StaticClassInfo());
    SetListClass(&TLevelImageList::StaticClassInfo());
    IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("LevelImages"));
    TAttributeList &a = Attributes();
    a.AddAttribute(QStringLiteral("IDX"), FT::ftAutoInc, 0, true);
    addOwnerColumn(a);
    a.AddAttribute(QStringLiteral("SampleLevelIDX"), FT::ftInteger); // the link is the image's (LevelImages.cpp)
    addOwnerIndex(*this);
}

void TLevelImageProxy::GetValues(TCustomPersistent *Obj)
{
    TProxyNotifyer::GetValues(Obj);
    auto *image = dynamic_cast<TLevelImage *>(Obj);
    if (!image)
        return;
    // The sample levels' mapper comes with the quality tables; until then the reference stays empty.
    const std::int32_t sample = Attributes().AttByName(QStringLiteral("SampleLevelIDX"))->GetAsInteger();
    TProxyBase *samples = sample > 0 && GetMapperList() ? GetMapperList()->GetProxyByName(QStringLiteral("TSampleLevel")) : nullptr;
    if (samples)
        image->SetSampleLevel(samples->CreateInstance(sample));
}

void TLevelImageProxy::SetValues(TCustomPersistent *Obj)
{
    TProxyNotifyer::SetValues(Obj);
    auto *image = dynamic_cast<TLevelImage *>(Obj);
    if (!image)
        return;
    TAttributeList &a = Attributes();
    setOwnerColumn(a, *image);
    const TBaseObject *sample = image->GetSampleLevel();
    a.AttByName(QStringLiteral("SampleLevelIDX"))->SetAsInteger(sample ? sample->GetOID() : -1);
}

// --- Level graphics --------------------------------------------------------------------------------

void TLevelGraphicsProxy::SetProperties()
{
    TProxyNotifyer::SetProperties();
    SetObjectClass(&TLevelGraphics::StaticClassInfo());
    SetListClass(&TLevelGraphicsList::StaticClassInfo());
    IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("LevelGraphics"));
    TAttributeList &a = Attributes();
    a.AddAttribute(QStringLiteral("IDX"), FT::ftAutoInc, 0, true);
    addOwnerColumn(a);
    // The symbol's file name by the hooks (kept relative to the symbol folder); the graphic's
    // properties declare the others at their places (LevelGraphics.cpp).
    byHand(a.GetItem(a.AddAttribute(QStringLiteral("FileName"), FT::ftMemo, 1)));
    addOwnerIndex(*this);
}

QString TLevelGraphicsProxy::StoredSymbolName(const QString &FileName, const QString &SymbolFolder)
{
    const QString folder = folderPart(FileName);
    return folder == folderPart(SymbolFolder) ? FileName.mid(folder.size()) : FileName;
}

QString TLevelGraphicsProxy::SymbolFileName(const QString &Stored, const QString &SymbolFolder)
{
    return folderPart(Stored).isEmpty() ? SymbolFolder + Stored : Stored;
}

void TLevelGraphicsProxy::GetValues(TCustomPersistent *Obj)
{
    TProxyNotifyer::GetValues(Obj);
    auto *graphics = dynamic_cast<TLevelGraphics *>(Obj);
    if (!graphics)
        return;
    // OwnerIDX is not read: the list being loaded is the owner.
    const QString stored = Attributes().AttByName(QStringLiteral("FileName"))->GetAsString();
    graphics->SetFileName(graphics->IsSymbol() ? SymbolFileName(stored, SymbolGetFilePath(TSymbolFileType::sftNormal))
                                               : stored);
}

void TLevelGraphicsProxy::SetValues(TCustomPersistent *Obj)
{
    TProxyNotifyer::SetValues(Obj);
    auto *graphics = dynamic_cast<TLevelGraphics *>(Obj);
    if (!graphics)
        return;
    TAttributeList &a = Attributes();
    setOwnerColumn(a, *graphics);
    const QString name = graphics->GetFileName();
    a.AttByName(QStringLiteral("FileName"))
        ->SetAsString(graphics->IsSymbol() ? StoredSymbolName(name, SymbolGetFilePath(TSymbolFileType::sftNormal)) : name);
}

// --- The level's drawing ---------------------------------------------------------------------------

namespace {

enum : int { dIDX, dCAD, dDrawingText };

const TBaseObject *levelOf(const TCustomPersistent *Obj) { return Obj ? Obj->OwnerRef() : nullptr; }

} // namespace

void TLevelDrawingProxy::SetProperties()
{
    TProxyNotifyer::SetProperties();
    SetObjectClass(&TLevelDrawing::StaticClassInfo());
    SetOwnerClass(&TLevel::StaticClassInfo());
    SetTableName(QStringLiteral("Levels"));
    TAttributeList &a = Attributes();
    a.AddAttribute(QStringLiteral("IDX"), FT::ftAutoInc, 0, true);
    byHand(a.GetItem(a.AddAttribute(QStringLiteral("CAD"), FT::ftBlob, 240)));
    a.AddItem(QStringLiteral("DrawingText"), QStringLiteral("Text"), FT::ftMemo, 240);
    // The name only: the index of "Levels" is the level mapper's.
    SetIndexName(QStringLiteral("idxPrevious"));
}

QVariant TLevelDrawingProxy::GetOID(TCustomPersistent *Obj)
{
    if (const TBaseObject *level = levelOf(Obj); level && dynamic_cast<TLevelDrawing *>(Obj))
        return level->GetOID();
    return TProxyNotifyer::GetOID(Obj);
}

bool TLevelDrawingProxy::Validate(TCustomPersistent *Obj)
{
    auto *drawing = dynamic_cast<TLevelDrawing *>(Obj);
    if (!drawing)
        return TProxyNotifyer::Validate(Obj);
    const TBaseObject *level = levelOf(drawing);
    // Read by its key while it is being loaded; written only into the row of a stored level.
    if (drawing->GetInitializing())
        return (level ? level->GetOID() : drawing->GetOID()) > 0;
    return level && level->GetOID() > 0;
}

void TLevelDrawingProxy::SetOIDValues(TBaseObject *Obj)
{
    Attributes()[dIDX]->SetAsInteger(GetOID(Obj).toInt());
}

bool TLevelDrawingProxy::UpdateObject(TCustomPersistent *Obj)
{
    if (dbDoNotUpdate)
        return false;
    // Only the level's existing row takes the drawing: the server's write function would insert a
    // missing row, and a drawing never makes a level.
    TAttributeList criteria;
    criteria.GetItem(criteria.AddAttribute(QStringLiteral("IDX"), FT::ftInteger))->SetValue(Attributes()[dIDX]->GetValue());
    QVariant found = -1;
    GetDataManager().GetValue(&criteria, QStringLiteral("IDX"), found, this);
    if (found.isNull() || found.toInt() <= 0)
        return false;
    const bool written = GetDataManager().UpdateObject(this);
    if (written)
        UpdateKeys(Obj);
    return written;
}

void TLevelDrawingProxy::GetValues(TCustomPersistent *Obj)
{
    TProxyNotifyer::GetValues(Obj);
    auto *drawing = dynamic_cast<TLevelDrawing *>(Obj);
    if (!drawing)
        return;
    const TAttributeList &a = Attributes();
    GetOwner(drawing, a[dIDX]->GetAsInteger());
    drawing->SetStrDrawing(a[dCAD]->SaveToStream());
}

void TLevelDrawingProxy::SetValues(TCustomPersistent *Obj)
{
    TProxyNotifyer::SetValues(Obj);
    auto *drawing = dynamic_cast<TLevelDrawing *>(Obj);
    if (!drawing)
        return;
    Attributes()[dCAD]->LoadFromStream(drawing->GetStrDrawing());
}

} // namespace kv
