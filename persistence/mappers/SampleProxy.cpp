#include "persistence/mappers/SampleProxy.h"

#include "domain/core/DataBaseTable.h"
#include "domain/core/ProcessVariables.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/quality/AdditionalRequirements.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/quality/SamplingPlans.h"
#include "domain/quality/SamplingSchemes.h"
#include "domain/quality/SchemeLevelLists.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/ServiceInfos.h"
#include "persistence/mappers/MapperHelpers.h"
#include "platform/rtl/ScopeGuard.h"

#include <unordered_set>

namespace kv {

KV_IMPLEMENT_CLASS(TQualityProfileProxy, TProxyObject, nullptr)
KV_IMPLEMENT_CLASS(TSamplingSchemeProxy, TProxyObject, nullptr)
KV_IMPLEMENT_CLASS(TSchemeLevelListProxy, TContainerProxy, nullptr)
KV_IMPLEMENT_CLASS(TStrataDataProxy, TProxyObject, nullptr)
KV_IMPLEMENT_CLASS(TSamplingPlanProxy, TProxyObject, nullptr)
KV_IMPLEMENT_CLASS(TInspectionProxy, TProxyObject, nullptr)

namespace {

using F = TFieldType;

template <typename Fn> void guarded(const TProxyObject &M, const char *Verb, Fn &&Body)
{
    try {
        Body();
    } catch (const std::exception &e) {
        throw Exception(QLatin1String(Verb) + M.ClassName() + QStringLiteral(" with message: ") + MapperFailureText(e));
    }
}

std::int32_t ownerOID(const TBaseObject &Obj) { return Obj.OwnerRef() ? Obj.OwnerRef()->GetOID() : -1; }

// ---- quality profiles ---------------------------------------------------------------------------------

// The key, the user-ID index and the owner key, by their stored place; the profile declares its
// other columns.
enum ProfileColumn { qIDX, qID, qSetID = 13 };

// ---- sampling schemes ---------------------------------------------------------------------------------

// The key, the customer and a column no property holds, at their places in the table; the scheme's
// properties declare the others beside them (SamplingSchemes.cpp).
enum SchemeColumn { sID = 0, sCustomerIDX = 7, sNIHGInspection = 34 };

// A scheme of the first layout knew INSTA 800 only, its kind told by NormalInspection alone.
void upgradeFirstLayout(TSamplingScheme &S)
{
    S.SetINSTA800Inspection(true);
    S.SetHygienicInspection(false);
    S.SetLevel1To5Inspection(false);
    S.SetAddReqInspection(false);
    S.SetNIRInspection(false);
    const bool normal = S.GetNormalInspection();
    S.SetInsta800InspectionType(normal ? TInsta800InspectionType::qitInsta800Standard
                                       : TInsta800InspectionType::qitInsta800Modified);
    S.SetSampleSizeType(TSampleSizeType::ssSingleSample);
    S.SetSplittingType(normal ? TSampleSplittingType::ssplQualityProfiles : TSampleSplittingType::ssplNone);
    S.SetStratificationType(TSampleStratificationType::sstrNone);
    S.SetRevisionType(TRevisionType::rtRev200X);
}

// The key and the inspection's key; the stratum declares its other columns (StrataData.cpp).
enum StrataColumn { tIDX, tOwnerIDX };

// The key, the scheme and the grouping (references by user ID, and the hygienic level they are
// loaded with), at their places in the table; the plan's properties declare the others beside them
// (SamplingPlans.cpp).
enum PlanColumn {
    pID = 0, pQualityProfileID = 6, pSamplingSchemeIDX = 10, pInspectorID = 12, pHygienicRoomTypeID = 14,
    pHygienicLevel, pGroupObjectID = 21
};

// The key, the plan and the level copies (an array no property holds), at their places in the
// table; the inspection's properties declare the others beside them (Inspections.cpp).
enum InspectionColumn { iID = 0, iGaEqLevel = 5, iSamplingPlanIDX = 16 };

// The user ID a reference column holds; empty for none or the class's empty placeholder.
QString userIDOf(const TBaseObject *Obj) { return Obj && !Obj->GetEmptyInstance() ? Obj->GetUserID() : QString(); }

} // namespace

void TQualityProfileProxy::SetProperties()
{
    TProxyObject::SetProperties();
    SetObjectClass(&TQualityProfile::StaticClassInfo());
    SetListClass(&TQualityProfileList::StaticClassInfo());
    SetOwnerClass(&TBasisSet::StaticClassInfo());
    SetSPVersion(QStringLiteral("Vx01"));
    SetTableName(QStringLiteral("QualityProfile"));
    TAttributeList &a = Attributes();
    // The key, the user ID and the owner: keys of the indexes below.
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
    a.AddAttribute(QStringLiteral("ID"), F::ftString, 15, false, true);
    // The declared columns come in between later; the indexes hold the attributes themselves.
    TCustomAttribute *setID = a.GetItem(a.AddAttribute(QStringLiteral("SetID"), F::ftInteger, 0, false, false, true));
    TIndexItem *bySet = a.IndexList().Add();
    bySet->Name = QStringLiteral("idxSetID");
    bySet->Attributes().Add(setID);
    TIndexItem *bySetAndID = a.IndexList().Add();
    bySetAndID->Name = QStringLiteral("idxSetIDID");
    bySetAndID->Attributes().Add(setID);
    bySetAndID->Attributes().Add(a.GetItem(qID));
    SetIndexName(bySet->Name);
}

void TQualityProfileProxy::GetValues(TCustomPersistent *Obj)
{
    auto *p = dynamic_cast<TQualityProfile *>(Obj);
    if (!p)
        return;
    const TAttributeList &a = Attributes();
    guarded(*this, "Error writing ", [&] { SetOID(p, a.GetItem(qIDX)->GetValue()); });
    TProxyObject::GetValues(Obj);
    guarded(*this, "Error writing ", [&] { GetOwner(p, a.GetItem(qSetID)->GetAsInteger()); });
}

void TQualityProfileProxy::SetValues(TCustomPersistent *Obj)
{
    auto *p = dynamic_cast<TQualityProfile *>(Obj);
    if (!p)
        return;
    TProxyObject::SetValues(Obj);
    StoreOwnKey(*this, Obj);
    guarded(*this, "Error reading ", [&] { Attributes().GetItem(qSetID)->SetAsInteger(ownerOID(*p)); });
}

// ---- TSamplingSchemeProxy -----------------------------------------------------------------------------

void TSamplingSchemeProxy::SetProperties()
{
    TProxyObject::SetProperties();
    SetObjectClass(&TSamplingScheme::StaticClassInfo());
    SetListClass(&TSamplingSchemeList::StaticClassInfo());
    SetOwnerClass(&TCustomer::StaticClassInfo());
    SetSPVersion(QStringLiteral("Vx01"));
    SetTableName(QStringLiteral("SamplingScheme"));
    TAttributeList &a = Attributes();
    a.AddAttribute(QStringLiteral("ID"), F::ftAutoInc, 0, true);                              // the key
    a.AddAttribute(QStringLiteral("CustomerIDX"), F::ftInteger, 0, false, false, true);       // the owner
    // Kept for peers that still read it; no scheme is of that kind any more, no property holds it.
    a.AddAttribute(QStringLiteral("NIHGInspection"), F::ftBoolean);
    TIndexItem *byCustomer = a.IndexList().Add();
    byCustomer->Name = QStringLiteral("idxCustomerIDX");
    byCustomer->Attributes().Add(a.AttByName(QStringLiteral("CustomerIDX")));
    SetIndexName(byCustomer->Name);
}

void TSamplingSchemeProxy::GetValues(TCustomPersistent *Obj)
{
    auto *s = dynamic_cast<TSamplingScheme *>(Obj);
    if (!s)
        return;
    const TAttributeList &a = Attributes();
    guarded(*this, "Error writing ", [&] { SetOID(s, a.GetItem(sID)->GetValue()); });
    // The published values by property; what the columns hold otherwise follows.
    TProxyObject::GetValues(Obj);
    guarded(*this, "Error writing ", [&] {
        if (s->GetRevisionType() == TRevisionType::rtUnknown) {
            // The stored NIR flag wins over the upgrade.
            const bool nir = s->GetNIRInspection();
            upgradeFirstLayout(*s);
            s->SetNIRInspection(nir);
        }
    });
}

void TSamplingSchemeProxy::SetValues(TCustomPersistent *Obj)
{
    auto *s = dynamic_cast<TSamplingScheme *>(Obj);
    if (!s)
        return;
    TProxyObject::SetValues(Obj);
    TAttributeList &a = Attributes();
    guarded(*this, "Error reading ", [&] {
        a.GetItem(sID)->SetAsInteger(s->GetOID());
        if (s->OwnerRef())
            a.GetItem(sCustomerIDX)->SetAsInteger(s->OwnerRef()->GetOID());
        // Kept for peers that still read the column; no scheme is of that kind any more.
        a.GetItem(sNIHGInspection)->SetAsBoolean(false);
    });
}

void TSamplingSchemeProxy::UpdateKeys(TCustomPersistent *Obj) { KeyToOID(*this, Obj); }

// ---- TSchemeLevelListProxy ----------------------------------------------------------------------------

void TSchemeLevelListProxy::SetProperties()
{
    SetObjectClass(&TSchemeLevelList::StaticClassInfo());
    SetListClass(&TSchemeLevelList::StaticClassInfo());
    SetOwnerClass(&TSamplingScheme::StaticClassInfo());
    IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("SamplingSchemeLevel"));
    TAttributeList &a = Attributes();
    a.Clear();
    // The two keys and the entry's switch, which the list's association holds (no property).
    a.AddAttribute(QStringLiteral("SamplingSchemeIDX"), F::ftInteger, 0, true, true, true);
    a.AddAttribute(QStringLiteral("LevelIDX"), F::ftInteger, 0, true, true);
    a.AddAttribute(QStringLiteral("LoadAll"), F::ftBoolean, 0, false, true);
}

void TSchemeLevelListProxy::SetValues(TCustomPersistent *Obj)
{
    const QVariantList keys = GetOID(Obj).toList();
    if (keys.size() != 2)
        return;
    TAttributeList &a = Attributes();
    a.AttByName(QStringLiteral("SamplingSchemeIDX"))->SetValue(keys[0]);
    a.AttByName(QStringLiteral("LevelIDX"))->SetValue(keys[1]);
    bool loadAll = false;
    if (TContainerList *list = CurrentList(); list && CurrentItem())
        if (auto *entry = dynamic_cast<TBoolValue *>(list->Associations().GetItems(CurrentItem())))
            loadAll = entry->Value;
    a.AttByName(QStringLiteral("LoadAll"))->SetAsBoolean(loadAll);
}

bool TSchemeLevelListProxy::DoInit(TCustomPersistent *Obj)
{
    auto *list = dynamic_cast<TSchemeLevelList *>(Obj);
    if (!list)
        return TContainerProxy::DoInit(Obj);
    if (dbDoNotInitList)
        return false;
    const TBaseObject *scheme = list->OwnerRef();
    if (!scheme || scheme->GetOID() <= 0)
        return true;
    TDataBaseTable rows;
    SelectAllWhere(QString(), QStringLiteral("\"SamplingSchemeIDX\" = ?\r\nOrder by \"LevelIDX\""), rows,
                   {scheme->GetOID()});
    TProxyBase &levels = TBaseObject::GetProxy(TLevel::StaticClassInfo());
    const int levelColumn = rows.FieldIndexByName(QStringLiteral("LevelIDX"));
    const int loadAllColumn = rows.FieldIndexByName(QStringLiteral("LoadAll"));
    std::unordered_set<std::int32_t> listed;
    const auto add = [&](TLevel *Level) -> TBoolValue * {
        if (!listed.insert(Level->GetOID()).second)
            return dynamic_cast<TBoolValue *>(list->Associations().GetItems(Level));
        list->Add(Level, false);
        return dynamic_cast<TBoolValue *>(list->AddAssociation(Level));
    };
    // Depth first below a LoadAll entry: every level with a quality profile stands in the list once.
    const auto expand = [&](auto &self, TLevel *Level) -> void {
        TLevelList *children = Level->GetLevelList();
        for (int i = 0; children && i < children->GetCount(); ++i) {
            TLevel *child = children->GetItems(i);
            const TServiceInfo *info = child->GetServiceInfo();
            if (const TQualityProfile *profile = info ? info->GetQualityProfile() : nullptr; profile && profile->GetOID() >= 0)
                add(child);
            self(self, child);
        }
    };
    list->BeginInit();
    const auto done = OnScopeExit([list] { list->EndInit(); });
    for (int r = 0; r < rows.RowCount(); ++r) {
        auto *level = dynamic_cast<TLevel *>(levels.CreateInstance(rows.GetFieldAsInteger(r, levelColumn)));
        if (!level)
            continue;
        const bool loadAll = rows.GetFieldAsBoolean(r, loadAllColumn);
        if (TBoolValue *entry = add(level))
            entry->Value = loadAll;
        if (loadAll)
            expand(expand, level);
    }
    return true;
}

// ---- TSamplingPlanProxy ------------------------------------------------------------------------------

void TSamplingPlanProxy::SetProperties()
{
    TProxyObject::SetProperties();
    SetObjectClass(&TSamplingPlan::StaticClassInfo());
    SetListClass(&TSamplingPlanList::StaticClassInfo());
    SetOwnerClass(&TSamplingScheme::StaticClassInfo());
    SetTableName(QStringLiteral("SamplingPlan"));
    TAttributeList &a = Attributes();
    a.AddAttribute(QStringLiteral("ID"), F::ftAutoInc, 0, true);                              // the key
    a.AddAttribute(QStringLiteral("QualityProfileID"), F::ftString, 15);                      // a reference by user ID
    a.AddAttribute(QStringLiteral("SamplingSchemeIDX"), F::ftInteger, 0, false, false, true); // the owner
    a.AddAttribute(QStringLiteral("InspectorID"), F::ftString, 15);                           // a reference by initials
    a.AddAttribute(QStringLiteral("HygienicRoomTypeID"), F::ftString, 15);                    // a reference by user ID
    a.AddAttribute(QStringLiteral("HygienicLevel"), F::ftInteger); // loaded with the grouping references
    a.AddAttribute(QStringLiteral("GroupObjectID"), F::ftString, 15);                         // a reference by user ID
    TIndexItem *byScheme = a.IndexList().Add();
    byScheme->Name = QStringLiteral("IDXSCHEME");
    byScheme->Attributes().Add(a.AttByName(QStringLiteral("SamplingSchemeIDX")));
    SetIndexName(byScheme->Name);
}

void TSamplingPlanProxy::GetValues(TCustomPersistent *Obj)
{
    auto *p = dynamic_cast<TSamplingPlan *>(Obj);
    if (!p)
        return;
    const TAttributeList &a = Attributes();
    guarded(*this, "Error writing ", [&] {
        SetOID(p, a.GetItem(pID)->GetValue());
        GetOwner(p, a.GetItem(pSamplingSchemeIDX)->GetAsInteger());
    });
    TProxyObject::GetValues(Obj);
    guarded(*this, "Error writing ", [&] {
        const auto text = [&](int Column) { return a.GetItem(Column)->GetAsString(); };
        p->LoadGrouping(text(pQualityProfileID), text(pHygienicRoomTypeID), text(pInspectorID), text(pGroupObjectID),
                        CheckedInt8(a.GetItem(pHygienicLevel)->GetAsInteger(), "HygienicLevel"));
    });
}

void TSamplingPlanProxy::SetValues(TCustomPersistent *Obj)
{
    auto *p = dynamic_cast<TSamplingPlan *>(Obj);
    if (!p)
        return;
    TProxyObject::SetValues(Obj);
    TAttributeList &a = Attributes();
    guarded(*this, "Error reading ", [&] {
        a.GetItem(pID)->SetAsInteger(p->GetOID());
        if (p->OwnerRef())
            a.GetItem(pSamplingSchemeIDX)->SetAsInteger(p->OwnerRef()->GetOID());
        a.GetItem(pQualityProfileID)->SetAsString(userIDOf(p->GetXQualityProfile()));
        // A person's user ID is its initials.
        a.GetItem(pInspectorID)->SetAsString(userIDOf(p->GetInspector()));
        a.GetItem(pHygienicRoomTypeID)->SetAsString(userIDOf(p->GetHygienicRoomType()));
        a.GetItem(pHygienicLevel)->SetAsInteger(p->GetHygienicLevel());
        a.GetItem(pGroupObjectID)->SetAsString(userIDOf(p->GetGroupingObject()));
    });
}

void TSamplingPlanProxy::UpdateKeys(TCustomPersistent *Obj) { KeyToOID(*this, Obj); }

// ---- TInspectionProxy --------------------------------------------------------------------------------

void TInspectionProxy::SetProperties()
{
    TProxyObject::SetProperties();
    SetObjectClass(&TInspection::StaticClassInfo());
    SetListClass(&TInspectionList::StaticClassInfo());
    SetOwnerClass(&TSamplingPlan::StaticClassInfo());
    SetSPVersion(QStringLiteral("Vx03"));
    SetTableName(QStringLiteral("Inspection"));
    TAttributeList &a = Attributes();
    a.AddAttribute(QStringLiteral("ID"), F::ftAutoInc, 0, true); // the key
    // The plan's acceptance levels as the inspection was made, in the profile's order: an array
    // no property holds.
    for (const char *column : {"GaEqLevel", "SpEqLevel", "GaWaLevel", "SpWaLevel", "GaFlLevel", "SpFlLevel", "GaLoLevel",
                               "SpLoLevel"})
        a.AddAttribute(QLatin1String(column), F::ftInteger);
    a.AddAttribute(QStringLiteral("SamplingPlanIDX"), F::ftInteger, 0, false, false, true); // the owner
    TIndexItem *byPlan = a.IndexList().Add();
    byPlan->Name = QStringLiteral("idxSamplingPlan");
    byPlan->Attributes().Add(a.AttByName(QStringLiteral("SamplingPlanIDX")));
    SetIndexName(byPlan->Name);
}

void TInspectionProxy::InitValues(TBaseObject *Obj)
{
    TProxyObject::InitValues(Obj);
    if (auto *i = dynamic_cast<TInspection *>(Obj)) {
        TMapperStateScope scope(i, {TBaseStateMember::bsInitializing});
        i->SetStartDate(Attributes().AttByName(QStringLiteral("StartDate"))->GetAsFloat());
    }
}

void TInspectionProxy::GetValues(TCustomPersistent *Obj)
{
    auto *i = dynamic_cast<TInspection *>(Obj);
    if (!i)
        return;
    const TAttributeList &a = Attributes();
    guarded(*this, "Error writing ", [&] {
        SetOID(i, a.GetItem(iID)->GetValue());
        // An inspection read by its key alone finds its plan, and through it the scheme that its
        // rooms are judged and read by; one loaded into its plan's list has it already.
        if (!m_importing)
            GetOwner(i, a.GetItem(iSamplingPlanIDX)->GetAsInteger());
    });
    TProxyObject::GetValues(Obj);
    guarded(*this, "Error writing ", [&] {
        // Restored as stored, after the state (whose setter may clear the count).
        for (int c = 0; c < 8; ++c)
            i->ProfileLevelCopies()[std::size_t(c)] = a.GetItem(iGaEqLevel + c)->GetAsInteger();
    });
}

void TInspectionProxy::SetValues(TCustomPersistent *Obj)
{
    auto *i = dynamic_cast<TInspection *>(Obj);
    if (!i)
        return;
    TProxyObject::SetValues(Obj);
    TAttributeList &a = Attributes();
    guarded(*this, "Error reading ", [&] {
        a.GetItem(iID)->SetAsInteger(i->GetOID());
        for (int c = 0; c < 8; ++c)
            a.GetItem(iGaEqLevel + c)->SetAsInteger(i->ProfileLevelCopies()[std::size_t(c)]);
        if (i->OwnerRef())
            a.GetItem(iSamplingPlanIDX)->SetAsInteger(i->OwnerRef()->GetOID());
    });
}

void TInspectionProxy::UpdateKeys(TCustomPersistent *Obj) { KeyToOID(*this, Obj); }

void TInspectionProxy::DoImport(const QString &Line, const QString &ConverterChar, TCustomPersistent *Obj)
{
    m_importing = true;
    const auto done = OnScopeExit([this] { m_importing = false; });
    TProxyObject::DoImport(Line, ConverterChar, Obj);
    if (!Obj)
        return;
    Attributes().GetItem(iID)->SetAsInteger(0);
    GetValues(Obj);
}

// ---- TStrataDataProxy ----------------------------------------------------------------------------------

void TStrataDataProxy::SetProperties()
{
    TProxyObject::SetProperties();
    SetObjectClass(&TStrataData::StaticClassInfo());
    SetListClass(&TStrataDataList::StaticClassInfo());
    SetOwnerClass(&TInspection::StaticClassInfo());
    SetTableName(QStringLiteral("StrataData"));
    TAttributeList &a = Attributes();
    // The key and the owner; the stratum declares the rest.
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
    a.AddAttribute(QStringLiteral("OwnerIDX"), F::ftInteger, 0, false, false, true);
    TIndexItem *byInspection = a.IndexList().Add();
    byInspection->Name = QStringLiteral("idxInspection");
    byInspection->Attributes().Add(a.GetItem(tOwnerIDX));
    SetIndexName(byInspection->Name);
}

void TStrataDataProxy::GetValues(TCustomPersistent *Obj)
{
    auto *d = dynamic_cast<TStrataData *>(Obj);
    if (!d)
        return;
    guarded(*this, "Error writing ", [&] { SetOID(d, Attributes().GetItem(tIDX)->GetValue()); });
    TProxyObject::GetValues(Obj);
}

void TStrataDataProxy::SetValues(TCustomPersistent *Obj)
{
    auto *d = dynamic_cast<TStrataData *>(Obj);
    if (!d)
        return;
    TProxyObject::SetValues(Obj);
    TAttributeList &a = Attributes();
    guarded(*this, "Error reading ", [&] {
        a.GetItem(tIDX)->SetAsInteger(d->GetOID());
        if (d->OwnerRef())
            a.GetItem(tOwnerIDX)->SetAsInteger(d->OwnerRef()->GetOID());
    });
}

} // namespace kv
