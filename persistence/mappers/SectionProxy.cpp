#include "persistence/mappers/SectionProxy.h"

#include "domain/core/DataBaseTable.h"
#include "domain/core/ProcessVariables.h"
#include "domain/drawings/Sections.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"

namespace kv {

KV_IMPLEMENT_CLASS(TSectionProxy, TProxyNotifyer, nullptr)
KV_IMPLEMENT_CLASS(TSectionLevelListProxy, TContainerProxy, nullptr)

namespace {

using FT = TFieldType;

} // namespace

void TSectionProxy::SetProperties()
{
    TProxyNotifyer::SetProperties();
    SetObjectClass(&TSection::StaticClassInfo());
    SetListClass(&TSectionList::StaticClassInfo());
    SetOwnerClass(&TCustomer::StaticClassInfo());
    SetTableName(QStringLiteral("Section"));
    TAttributeList &a = Attributes();
    a.AddAttribute(QStringLiteral("IDX"), FT::ftAutoInc, 0, true);
    a.AddAttribute(QStringLiteral("CustomerIDX"), FT::ftInteger, 0, false, false, true);
    a.AddItem(QStringLiteral("Name"), QStringLiteral("Text"), FT::ftString, 80)->SetNullValue(QString());
    a.AddItem(QStringLiteral("Comment"), QStringLiteral("Comment"), FT::ftMemo, 1)->SetNullValue(QString());
    for (const char *column : {"Left", "Top", "Width", "Height"})
        a.AddItem(QStringLiteral("Section") + QLatin1String(column), QLatin1String(column), FT::ftInteger);
    for (const char *column : {"Color", "Scale", "Layer"})
        a.AddAttribute(QLatin1String(column), FT::ftInteger);
    a.AddAttribute(QStringLiteral("DrawingID"), FT::ftInteger);
    a.AddAttribute(QStringLiteral("LandScape"), FT::ftBoolean);
    a.AddItem(QStringLiteral("Placment"), QStringLiteral("LegendPlacment"), FT::ftSmallint);
    a.AddAttribute(QStringLiteral("SectionLayoutIDX"), FT::ftInteger);
    a.AddItem(QStringLiteral("ColumnCount"), QStringLiteral("Columns"), FT::ftInteger);
    a.AddAttribute(QStringLiteral("CustomerBound"), FT::ftBoolean);
    a.AddItem(QStringLiteral("Filename"), QStringLiteral("FileName"), FT::ftMemo, 1)->SetNullValue(QString());
    a.AddAttribute(QStringLiteral("DeviceType"), FT::ftString, 80);
    a.AddAttribute(QStringLiteral("DeviceClass"), FT::ftString, 80);
    for (const char *flag : {"UseDateID", "UseUniqueDateID", "UseCustomerID", "UseCustomerName", "UseBuildingID",
                             "UseBuildingName", "UseFloorID", "UseFloorName", "UseGridTypeName", "UseSectionName",
                             "UseSpecificText"})
        a.AddAttribute(QLatin1String(flag), FT::ftBoolean);
    a.AddAttribute(QStringLiteral("RevisionDateTime"), FT::ftDateTime);
    a.AddAttribute(QStringLiteral("UseRevisionDateTime"), FT::ftBoolean);
    a.AddAttribute(QStringLiteral("RevisionID"), FT::ftString, 40);
    a.AddAttribute(QStringLiteral("ShowGridAmountOnPrint"), FT::ftBoolean);
    a.AddAttribute(QStringLiteral("ShowGridAreaOnPrint"), FT::ftBoolean);
    a.AddAttribute(QStringLiteral("PeriodOfValidity"), FT::ftString, 80);
    a.AddAttribute(QStringLiteral("LevelIdxIsOwner"), FT::ftBoolean);
    TIndexItem *index = a.IndexList().Add();
    index->Name = QStringLiteral("idxCustomerIDX");
    index->Attributes().Add(a.AttByName(QStringLiteral("CustomerIDX")));
    SetIndexName(index->Name);
}

void TSectionProxy::GetValues(TCustomPersistent *Obj)
{
    TProxyNotifyer::GetValues(Obj);
    auto *section = dynamic_cast<TSection *>(Obj);
    if (!section)
        return;
    const TAttributeList &a = Attributes();
    GetOwner(section, a.AttByName(QStringLiteral("CustomerIDX"))->GetAsInteger());
    section->LoadReportDrawingOID(a.AttByName(QStringLiteral("DrawingID"))->GetAsInteger());
    section->LoadSectionLayoutOID(a.AttByName(QStringLiteral("SectionLayoutIDX"))->GetAsInteger());
    section->SetLevelIdxIsOwner(a.AttByName(QStringLiteral("LevelIdxIsOwner"))->GetAsBoolean());
}

void TSectionProxy::SetValues(TCustomPersistent *Obj)
{
    TProxyNotifyer::SetValues(Obj);
    auto *section = dynamic_cast<TSection *>(Obj);
    if (!section)
        return;
    TAttributeList &a = Attributes();
    if (const TBaseObject *owner = section->OwnerRef())
        a.AttByName(QStringLiteral("CustomerIDX"))->SetAsInteger(owner->GetOID());
    a.AttByName(QStringLiteral("DrawingID"))->SetAsInteger(section->GetReportDrawingOID());
    a.AttByName(QStringLiteral("SectionLayoutIDX"))->SetAsInteger(section->GetSectionLayoutOID());
    a.AttByName(QStringLiteral("LevelIdxIsOwner"))->SetAsBoolean(section->GetLevelIdxIsOwner());
}

void TSectionLevelListProxy::SetProperties()
{
    SetListClass(&TSectionLevelList::StaticClassInfo());
    SetTableName(QStringLiteral("SectionLevel"));
    // The section owns the link rows; the level is the referenced item.
    Attributes().AddAttribute(QStringLiteral("LevelIDX"), FT::ftInteger, 0, true);
    Attributes().AddAttribute(QStringLiteral("SectionIDX"), FT::ftInteger, 0, false, false, true);
}

void TSectionLevelListProxy::SetValues(TCustomPersistent *Obj)
{
    const QVariantList keys = GetOID(Obj).toList();
    if (keys.size() == 2) {
        Attributes().AttByName(QStringLiteral("SectionIDX"))->SetValue(keys[0]);
        Attributes().AttByName(QStringLiteral("LevelIDX"))->SetValue(keys[1]);
    }
}

bool TSectionLevelListProxy::DoInit(TCustomPersistent *Obj)
{
    auto *list = dynamic_cast<TSectionLevelList *>(Obj);
    if (!list)
        return TContainerProxy::DoInit(Obj);
    if (dbDoNotInitList)
        return false;
    const TBaseObject *section = list->OwnerRef();
    if (!section || section->GetOID() <= 0)
        return true;
    TDataBaseTable rows;
    SelectAllWhere(QString(),
                   QStringLiteral("SectionIDX = %1").arg(section->GetOID()) + QStringLiteral("\r\nOrder by LevelIDX"), rows);
    TProxyBase &levels = TBaseObject::GetProxy(TLevel::StaticClassInfo());
    const int column = rows.FieldIndexByName(QStringLiteral("LevelIDX"));
    list->BeginInit();
    const auto done = [list] { list->EndInit(); };
    try {
        for (int r = 0; r < rows.RowCount(); ++r) {
            const std::int32_t idx = rows.GetFieldAsInteger(r, column);
            TLevel *level = TLevel::FindAndLoadLevelList(idx);
            if (!level && idx > 0 && levels.ObjectExists(idx))
                level = dynamic_cast<TLevel *>(levels.CreateInstance(idx));
            if (level)
                list->Add(level, false);
        }
    } catch (...) {
        done();
        throw;
    }
    done();
    return true;
}

} // namespace kv
