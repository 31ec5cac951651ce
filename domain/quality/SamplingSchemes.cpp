/*
 * Builds sampling plans for quality inspections from a customer's rooms and places their
 * inspection dates. Rooms that meet the enabled inspection types are first collected in a list
 * called the bowl; the plans are then derived from the bowl according to the stratification and
 * splitting settings, and dates are spread or drawn at random between InspectStart and
 * InspectStop. The bowl has to be filled before plans are made, and plans have to exist before
 * dates can be placed, because each stage reads the result of the previous one. Plans are rebuilt
 * only while no inspection has been done. The list class at the end answers the same kind of
 * questions across several schemes.
 */
#include "domain/quality/SamplingSchemes.h"

#include "domain/quality/SampleLevels.h"

#include "domain/helpers/RandomEngine.h"
#include "domain/core/TreeModifyers.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Departments.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/Personnel.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/RoomGrps.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/ServiceInfos.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"
#include "platform/typinfo/FieldType.h"

#include <QDate>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kv {

// Each stored field declares its column at its place in the table; the key, the customer and a
// column no scheme uses any more are the mapper's.
#define KV_PUBLISH(Name, Type, Size, At)                                                           \
    kv::Published(#Name, &TSamplingScheme::Get##Name, &TSamplingScheme::Set##Name).StoredIn(TFieldType::Type, Size).ColumnAt(At)
// Name is used three times here, as the published name and to form the getter and the setter, so a
// field needs a matching Get/Set pair to use the macro. Properties that are stored under another
// name, inverted or loaded directly are written out by hand below.
#define KV_PUBLISH_TIME(Name, At)                                                                  \
    kv::Published(#Name, &TSamplingScheme::Get##Name, &TSamplingScheme::Set##Name, TTypeKind::tkDateTime) \
        .StoredIn(TFieldType::ftDateTime)                                                          \
        .ColumnAt(At)
// The listing order is not the column order: UserID stands first but sits at column 5, while
// InspectStart sits at 1. A number that does not appear here, such as 7 or 34, is not necessarily
// free, since the mapper declares columns of its own.
KV_IMPLEMENT_CLASS(TSamplingScheme, TSampleObject, KV_FACTORY(TSamplingScheme),
                   kv::Published("UserID", &TSamplingScheme::GetUserID, &TSamplingScheme::SetUserID)
                       .StoredIn(TFieldType::ftString, 15).ColumnAt(5).LoadedDirectly(),
                   kv::Published("Text", &TSamplingScheme::GetText, &TSamplingScheme::SetText)
                       .StoredAs("Name").StoredIn(TFieldType::ftString, 60).ColumnAt(6),
                   KV_PUBLISH_TIME(InspectStart, 1), KV_PUBLISH_TIME(InspectStop, 2),
                   KV_PUBLISH(InspectCount, ftInteger, 0, 3), KV_PUBLISH(InspectDays, ftInteger, 0, 4),
                   // The column holds the negation, as the stored databases and their peers read it.
                   kv::Published("NormalInspection", &TSamplingScheme::GetNormalInspection, &TSamplingScheme::SetNormalInspection)
                       .StoredInvertedAs("NormalInspection").StoredIn(TFieldType::ftBoolean).ColumnAt(8),
                   KV_PUBLISH(RevisionType, ftInteger, 0, 18), KV_PUBLISH(INSTA800Inspection, ftBoolean, 0, 10),
                   KV_PUBLISH(HygienicInspection, ftBoolean, 0, 11), KV_PUBLISH(Level1To5Inspection, ftBoolean, 0, 12),
                   KV_PUBLISH(AddReqInspection, ftBoolean, 0, 13), KV_PUBLISH(NIRInspection, ftBoolean, 0, 35),
                   KV_PUBLISH(Insta800InspectionType, ftInteger, 0, 14), KV_PUBLISH(SampleSizeType, ftInteger, 0, 15),
                   KV_PUBLISH(SampleStatisticsType, ftInteger, 0, 22), KV_PUBLISH(StratificationType, ftInteger, 0, 17),
                   KV_PUBLISH(SplittingType, ftInteger, 0, 16), KV_PUBLISH(AdminInspectionsManually, ftBoolean, 0, 21),
                   KV_PUBLISH(ShowResultOnTulmDevice, ftBoolean, 0, 23),
                   KV_PUBLISH(QuitInspectionOnRejection, ftBoolean, 0, 24), KV_PUBLISH(PhotoFunctionEnabled, ftBoolean, 0, 27),
                   KV_PUBLISH(EditableProps, ftMemo, 200, 28), KV_PUBLISH(PlanType, ftInteger, 0, 26),
                   KV_PUBLISH(PeriodType, ftInteger, 0, 25), KV_PUBLISH(DisableInfluenceINSTA800, ftBoolean, 0, 29),
                   KV_PUBLISH(DisableInfluenceHygienic, ftBoolean, 0, 30),
                   KV_PUBLISH(DisableInfluenceAddReq, ftBoolean, 0, 31), KV_PUBLISH(DisableInfluenceNIR, ftBoolean, 0, 36),
                   KV_PUBLISH(SwitchingNotUsed, ftBoolean, 0, 32), KV_PUBLISH(InspectionLevel, ftInteger, 0, 33),
                   KV_PUBLISH_TIME(BowlDateTime, 37),
                   kv::Published("UniqueID", &TSamplingScheme::GetUniqueID, &TSamplingScheme::SetUniqueID)
                       .StoredIn(TFieldType::ftString, 20).ColumnAt(9),
                   KV_PUBLISH_TIME(CreateDateTime, 19), KV_PUBLISH_TIME(ChangeDateTime, 20))
#undef KV_PUBLISH_TIME
#undef KV_PUBLISH
KV_IMPLEMENT_CLASS(TSamplingSchemeList, TBaseList, KV_FACTORY(TSamplingSchemeList))

namespace {

using Split = TSampleSplittingType;
using LT = TLevelType;

// Serves both as the visible text of a plan without a grouping object and, in square brackets, as
// its user ID. Creation and lookup must build that ID in the same way, or the placeholder plan
// would not be found again.
QString unassigned()
{
    return ResourceString("Unassigned");
}

// Level must not be null. A level without service info yields null, which callers treat as having
// no quality profile.
TQualityProfile *qualityOf(TLevel *Level)
{
    TServiceInfo *info = Level->GetServiceInfo();
    return info ? info->GetQualityProfile() : nullptr;
}

// Accepts null. An object with an empty user ID counts as unusable for grouping, just like a
// missing one.
bool hasUserID(const TBaseObject *Object)
{
    return Object && !Object->GetUserID().isEmpty();
}

// Matches by user ID and not by address, so two separate objects standing for the same person or
// group still match. Null on either side is no match.
bool sameUserID(const TBaseObject *Object, const TBaseObject *Grouping)
{
    return Object && Grouping && Object->GetUserID() == Grouping->GetUserID();
}

// Returns null when the level has no basis model or one of another class. The cast to the base
// type gives both branches of the conditional a common pointer type.
TBaseObject *roomGroupOf(TLevel *Level)
{
    auto *model = dynamic_cast<TBasisModel *>(Level->GetBasisModel());
    return model ? static_cast<TBaseObject *>(model->GetRoomGrp()) : nullptr;
}

// Common start of the GetLevelsBy... methods. The list is a computed selection and not stored
// data, hence it is marked as not persistent and as already loaded. Ownership passes to the
// caller.
TOwned<TSchemeLevelList> planList(TSamplingPlan *Plan)
{
    TOwned<TSchemeLevelList> list = MakeOwned<TSchemeLevelList>(Plan);
    list->SetPersistent(false);
    list->SetLoaded(true);
    return list;
}

} // namespace

// --- Settings ------------------------------------------------------------------------------------

QString TSamplingScheme::GetEditableProps() const
{
    EnsureInit();
    // The entries travel as one string with CR LF between them, and SetEditableProps splits at the
    // same separator, so the two must change together.
    return m_editableProps.join(QStringLiteral("\r\n"));
}

void TSamplingScheme::SetEditableProps(const QString &Value)
{
    Init();
    // Setting the same text again ends here, without the Update call that a real change triggers.
    if (Value == GetEditableProps())
        return;
    // Splitting an empty string would give a list with one empty entry, so the empty value is
    // turned into an empty list explicitly. The text "A", CR LF, "B" becomes two entries.
    m_editableProps = Value.isEmpty() ? QStringList() : Value.split(QStringLiteral("\r\n"));
    Update();
}

TCustomer *TSamplingScheme::GetCustomer() const
{
    // The customer is not stored separately but taken from the owner; the result is null when the
    // owner is missing or of another class.
    return dynamic_cast<TCustomer *>(GetOwner());
}

bool TSamplingScheme::ActiveInspectionType(TInspectionType Kind) const
{
    // itNoneX stands for no particular kind and is active whatever the settings. A value outside
    // the listed cases falls through to false.
    switch (Kind) {
    case TInspectionType::itNoneX: return true;
    case TInspectionType::itINSTA800: return GetINSTA800Inspection();
    case TInspectionType::itDS2451: return GetHygienicInspection();
    case TInspectionType::itAddReq: return GetAddReqInspection();
    case TInspectionType::itNIR: return GetNIRInspection();
    }
    return false;
}

// --- Bowl ----------------------------------------------------------------------------------------

TSchemeLevelList *TSamplingScheme::GetAvailableRoomListBowl() const
{
    // Created on first use, so merely asking for the bowl from a const method may allocate it. The
    // const_cast is needed because the list takes a non-const scheme. The member keeps ownership;
    // callers get a plain pointer.
    if (!m_bowl)
        m_bowl = MakeSamplingList<TSchemeLevelList>(const_cast<TSamplingScheme *>(this));
    return m_bowl.get();
}

// Decides whether a level may be in the bowl. Null and inactive levels fail, structural levels
// pass without further checks, and rooms must satisfy every enabled inspection type at once. A
// room with none of the three types tested below enabled passes simply by being active.
bool TSamplingScheme::MeetsTheRequirementsForInspection(TLevel *Level)
{
    if (!Level || Level->InActiveSelfOrParent())
        return false;
    const LT type = Level->GetLevelType();
    // Relies on the order of the TLevelType values: everything from ltCustomerPart up to ltRoomGrp
    // is accepted. A new level type inserted into that range would be let in here as well.
    if (type >= LT::ltCustomerPart && type <= LT::ltRoomGrp)
        return true;
    if (type != LT::ltRoom)
        return false;
    // INSTA800 needs both a positive net area and a quality profile with a user ID. A room with
    // area 20 but no profile is refused, and so is a room with a profile and area 0.
    if (GetINSTA800Inspection() && !(Level->GetAreaNetto() > 0 && hasUserID(qualityOf(Level))))
        return false;
    if (GetHygienicInspection() && !hasUserID(Level->GetHygienicRoomType()))
        return false;
    if (GetNIRInspection()) {
        // Stratifying by NIR hygiene profiles sorts rooms by their primary profile, so in that
        // case the primary one itself must be valid; otherwise the broader check is enough.
        const bool valid = GetStratificationType() == TSampleStratificationType::sstrNIRHygieneProfiles
                               ? Level->AnyValidNIRProfilePrimaryAvailable()
                               : Level->AnyValidNIRProfileAvailable();
        if (!valid)
            return false;
    }
    return true;
}

void TSamplingScheme::AddAllAvailableRoomsToBowl()
{
    // Rebuilds the bowl from nothing by walking the customer's level tree depth first, so a parent
    // is entered before its children.
    TSchemeLevelList *bowl = GetAvailableRoomListBowl();
    // The stored link rows go with the entries; Clear alone would leave them to be stored again.
    bowl->DeleteAll();
    // Held in a std::function because the lambda has to call itself. The null test in the loop
    // condition lets it be called with a missing child list. A child that was not added is still
    // descended into, and each descendant is judged on its own.
    std::function<void(TLevelList *)> walk = [&](TLevelList *Levels) {
        for (int i = 0; Levels && i < Levels->GetCount(); ++i) {
            TLevel *child = Levels->GetItems(i);
            if (MeetsTheRequirementsForInspection(child))
                bowl->Add(child, false);
            // Nothing below a room can enter the bowl (room parts never do), so the rooms' own
            // lists are neither made nor read.
            if (child->GetLevelType() < LT::ltRoom)
                walk(child->GetLevelList());
        }
    };
    if (TCustomer *customer = GetCustomer())
        walk(customer->GetLevelList());
    // The time stamp is set even if the scheme has no customer and the bowl stays empty: it
    // records when the bowl was last determined, not whether something was found.
    SetBowlDateTime(Now());
}

// Drops entries that no longer qualify, for instance after an inspection type was switched on or a
// room lost its area. It never adds levels; only AddAllAvailableRoomsToBowl does that. The result
// tells whether something was removed.
bool TSamplingScheme::CheckAndReduceAvailableRoomsInBowl()
{
    TSchemeLevelList *bowl = GetAvailableRoomListBowl();
    bool removed = false;
    bowl->BeginUpdate();
    // The guard pairs EndUpdate with BeginUpdate on every way out, including an exception thrown
    // while a level is being checked.
    const auto endUpdate = OnScopeExit([bowl] { bowl->EndUpdate(); });
    // Runs backwards so that removing entry i does not shift the entries still to be checked. An
    // entry whose level is gone gives null, fails the requirements and is removed too.
    for (int i = bowl->GetCount() - 1; i >= 0; --i)
        if (!MeetsTheRequirementsForInspection(bowl->GetLevel(i))) {
            bowl->Remove(bowl->GetItem(i));
            removed = true;
        }
    SetBowlDateTime(Now());
    return removed;
}

// The bowl also holds structural levels, which are not counted. With two buildings and five rooms
// in it the result is 5.
int TSamplingScheme::GetSpacesInBowl()
{
    TSchemeLevelList *bowl = GetAvailableRoomListBowl();
    int rooms = 0;
    for (int i = 0; i < bowl->GetCount(); ++i)
        rooms += bowl->GetLevel(i) && bowl->GetLevel(i)->GetLevelType() == LT::ltRoom ? 1 : 0;
    return rooms;
}

// --- Rooms of a plan -----------------------------------------------------------------------------

TOwned<TSchemeLevelList> TSamplingScheme::GetLevelsByHygienicLevel(std::int8_t Level, TSamplingPlan *Plan)
{
    // Selects the bowl levels whose hygienic room type has the given level. With joint splitting
    // the argument is ignored and the whole bowl belongs to the one plan; otherwise a level
    // without a hygienic room type is left out.
    TOwned<TSchemeLevelList> list = planList(Plan);
    TSchemeLevelList *bowl = GetAvailableRoomListBowl();
    const bool joint = GetSplittingType() == Split::ssplJOINT;
    for (int i = 0; i < bowl->GetCount(); ++i) {
        TLevel *level = bowl->GetLevel(i);
        auto *type = level ? dynamic_cast<THygienicRoomType *>(level->GetHygienicRoomType()) : nullptr;
        if (level && (joint || (type && type->GetHygienicLevel() == Level)))
            list->Add(level, false);
    }
    return list;
}

TOwned<TSchemeLevelList> TSamplingScheme::GetLevelsByQuality(const TQualityProfile *Profile, TSamplingPlan *Plan)
{
    // Compares the profile by address, so the caller must pass the same object that the levels
    // refer to. Passing null selects the levels that have no profile. Joint splitting again takes
    // everything.
    TOwned<TSchemeLevelList> list = planList(Plan);
    TSchemeLevelList *bowl = GetAvailableRoomListBowl();
    const bool joint = GetSplittingType() == Split::ssplJOINT;
    for (int i = 0; i < bowl->GetCount(); ++i) {
        TLevel *level = bowl->GetLevel(i);
        if (level && (joint || qualityOf(level) == Profile))
            list->Add(level, false);
    }
    return list;
}

// Selects the levels belonging to a plan for the splits that group by an object. Object is
// consulted only for quality profiles and hygienic room types, where addresses are compared; the
// other splits use the grouping object of Plan and compare user IDs. Without a plan those splits
// find no levels.
TOwned<TSchemeLevelList> TSamplingScheme::GetLevelsByObject(const TBaseObject *Object, TSamplingPlan *Plan)
{
    TOwned<TSchemeLevelList> list = planList(Plan);
    TSchemeLevelList *bowl = GetAvailableRoomListBowl();
    const Split split = GetSplittingType();
    // Under stratification or joint splitting there is a single plan, so no grouping test applies
    // and each level with an area belongs to it.
    const bool all = split == Split::ssplJOINT || GetStratificationType() != TSampleStratificationType::sstrNone;
    const TBaseObject *grouping = Plan ? Plan->GetGroupingObject() : nullptr;
    // The work plan is the one mainly used under the scheme's period type and plan type, so
    // changing either setting can move a room to another plan. NewCreateSamplingPlans picks it in
    // the same way, which keeps the plans and their rooms consistent.
    const auto workPlan = [this](TLevel *Level) {
        return dynamic_cast<TWorkPlan *>(Level->MainlyUsedWorkplan(TPeriodTypes{GetPeriodType()}, GetPlanType()));
    };
    for (int i = 0; i < bowl->GetCount(); ++i) {
        TLevel *level = bowl->GetLevel(i);
        // Levels without a net area are skipped before any grouping, even for joint splitting. The
        // other two selections do not make this test.
        if (!level || !(level->GetAreaNetto() > 0))
            continue;
        bool belongs = all;
        if (!all) {
            switch (split) {
            case Split::ssplQualityProfiles: belongs = qualityOf(level) == Object; break;
            case Split::ssplHygienicRoomTypes: belongs = level->GetHygienicRoomType() == Object; break;
            case Split::ssplSupervisors:
                belongs = workPlan(level) && sameUserID(workPlan(level)->GetLeader(), grouping);
                break;
            case Split::ssplAssistants:
                belongs = workPlan(level) && sameUserID(workPlan(level)->GetAssistant(), grouping);
                break;
            case Split::ssplPrimaryWorkplans: belongs = sameUserID(workPlan(level), grouping); break;
            case Split::ssplInspector: belongs = sameUserID(level->GetInspector(), grouping); break;
            case Split::ssplRoomGroups: belongs = sameUserID(roomGroupOf(level), grouping); break;
            case Split::ssplNIRHygieneProfiles: belongs = sameUserID(level->GetNIRProfilePrimary(), grouping); break;
            // The remaining splits are tried as department types. One that maps to dtNone matches
            // no level, so its selection stays empty.
            default: {
                const TDepartmentType type = SampleSplittingTypeToDepartmentType(split);
                belongs = type != TDepartmentType::dtNone && sameUserID(level->Department(type), grouping);
            }
            }
        }
        if (belongs)
            list->Add(level, false);
    }
    return list;
}

// --- Plans ---------------------------------------------------------------------------------------

TSamplingPlanList *TSamplingScheme::GetSamplingPlanList() const
{
    // Made on first use like the bowl and owned by the scheme, so the returned pointer must not be
    // deleted.
    if (!m_plans)
        m_plans = MakeSamplingList<TSamplingPlanList>(const_cast<TSamplingScheme *>(this));
    return m_plans.get();
}

// Shared first step of all plan creation. It leaves out the grouping key and the level count,
// because callers attach the key first and set the count last, once the plan knows what it groups
// by.
TSamplingPlan *TSamplingScheme::newPlan(const QString &Text, const QString &UserID, double AQL)
{
    auto *plan = static_cast<TSamplingPlan *>(GetSamplingPlanList()->Add());
    plan->SetText(Text);
    plan->SetUserID(UserID);
    plan->SetAQL(AQL);
    plan->SetPlanMode(TPlanMode::pmNotStarted);
    return plan;
}

TSamplingPlan *TSamplingScheme::CreateSamplingPlan(TQualityProfile *Profile)
{
    // Without a profile this makes the joint plan, with an AQL of 0. NewCreateSamplingPlanJOINT
    // uses the same text and ID but 4.0, so the two are not interchangeable.
    TSamplingPlan *plan = Profile ? newPlan(Profile->GetText(), Profile->GetUserID(), Profile->GetAQL())
                                  : newPlan(ResourceString("Special Sampling Plan (Joint)"), QStringLiteral("Special"), 0);
    if (Profile)
        plan->SetXQualityProfile(Profile);
    // Comes after the profile has been attached, so that the count is taken from a plan that
    // already knows its profile. The other creation methods keep the same order.
    plan->SetLevelCount(plan->GetLevelCount());
    return plan;
}

TSamplingPlan *TSamplingScheme::NewCreateSamplingPlanQuality(TQualityProfile *Profile)
{
    return CreateSamplingPlan(Profile);
}

TSamplingPlan *TSamplingScheme::NewCreateSamplingPlanJOINT()
{
    // Joint plans have no grouping key, so nothing is attached between creating the plan and
    // setting its count.
    TSamplingPlan *plan = newPlan(ResourceString("Special Sampling Plan (Joint)"), QStringLiteral("Special"), 4.0);
    plan->SetLevelCount(plan->GetLevelCount());
    return plan;
}

TSamplingPlan *TSamplingScheme::NewCreateSamplingPlanStratification()
{
    // The visible text names the stratification with the plan label in brackets, whereas the user
    // ID is a fixed short text that does not depend on the type.
    TSamplingPlan *plan = newPlan(StratificationTypeToStr(GetStratificationType()) + QStringLiteral(" [")
                                      + ResourceString("Stratification Plan") + QLatin1Char(']'),
                                  QStringLiteral("Stratific."), 4.0);
    plan->SetLevelCount(plan->GetLevelCount());
    return plan;
}

TSamplingPlan *TSamplingScheme::NewCreateSamplingPlanHygienicLevel(std::int8_t Level)
{
    // The level number serves as ID and as the end of the text: level 3 gives the ID "3" and a
    // text ending in " 3". SetHygienicLevel stores the number itself, which is what the existence
    // check compares.
    TSamplingPlan *plan = newPlan(ResourceString("_list_Hygienic Level") + QLatin1Char(' ') + QString::number(Level),
                                  QString::number(Level), 4.0);
    plan->SetHygienicLevel(Level);
    plan->SetLevelCount(plan->GetLevelCount());
    return plan;
}

TSamplingPlan *TSamplingScheme::NewCreateSamplingPlanHygienic(THygienicRoomType *RoomType, const QString &Label)
{
    // A null room type, or one without a user ID, is allowed and leads to the placeholder plan,
    // with the unassigned text in both its name and its ID. The pointer is attached as it is, even
    // when null.
    const bool named = hasUserID(RoomType);
    TSamplingPlan *plan = newPlan(Label + QStringLiteral(" [") + (named ? RoomType->GetText() : unassigned()) + QLatin1Char(']'),
                                  named ? RoomType->GetUserID() : QLatin1Char('[') + unassigned() + QLatin1Char(']'), 4.0);
    plan->SetHygienicRoomType(RoomType);
    plan->SetLevelCount(plan->GetLevelCount());
    return plan;
}

TSamplingPlan *TSamplingScheme::NewCreateSamplingPlanPersonnel(TBaseObject *Personnel, const QString &Label)
{
    // Plans for people have the same shape as those for room groups, including the placeholder for
    // a missing one, so the work is passed on.
    return NewCreateSamplingPlanRoomGroup(Personnel, Label);
}

TSamplingPlan *TSamplingScheme::NewCreateSamplingPlanRoomGroup(TBaseObject *RoomGroup, const QString &Label)
{
    // Decides name and ID together, so a group without a user ID never contributes its text alone.
    // The ID built here must stay equal to the one in NewSamplingPlanExistsRoomGroup.
    const bool named = hasUserID(RoomGroup);
    TSamplingPlan *plan = newPlan(Label + QStringLiteral(" [") + (named ? RoomGroup->GetText() : unassigned()) + QLatin1Char(']'),
                                  named ? RoomGroup->GetUserID() : QLatin1Char('[') + unassigned() + QLatin1Char(']'), 4.0);
    plan->SetGroupingObject(RoomGroup);
    plan->SetLevelCount(plan->GetLevelCount());
    return plan;
}

// Object must not be null, as there is no placeholder in this variant. NewCreateSamplingPlans
// ensures this by calling it through the grouped helper, which first checks for a user ID.
TSamplingPlan *TSamplingScheme::NewCreateSamplingPlan(TBaseObject *Object, const QString &Label)
{
    TSamplingPlan *plan = newPlan(Label + QStringLiteral(" [") + Object->GetText() + QLatin1Char(']'), Object->GetUserID(), 4.0);
    plan->SetGroupingObject(Object);
    plan->SetLevelCount(plan->GetLevelCount());
    return plan;
}

// Compares addresses, so two profile objects with equal IDs would count as different and each get
// a plan.
bool TSamplingScheme::SamplingPlanExists(const TQualityProfile *Profile)
{
    TSamplingPlanList *plans = GetSamplingPlanList();
    for (int i = 0; i < plans->GetCount(); ++i)
        if (plans->GetSamplingPlan(i)->GetXQualityProfile() == Profile)
            return true;
    return false;
}

// RoomType may be null and then matches a plan without a hygienic room type. This is how many
// levels without a type end up sharing one unassigned plan.
bool TSamplingScheme::NewSamplingPlanExistsHygienic(const THygienicRoomType *RoomType)
{
    TSamplingPlanList *plans = GetSamplingPlanList();
    for (int i = 0; i < plans->GetCount(); ++i)
        if (plans->GetSamplingPlan(i)->GetHygienicRoomType() == RoomType)
            return true;
    return false;
}

// Works on the stored number and not on the user ID, so the wording of the plan can change without
// affecting the check.
bool TSamplingScheme::NewSamplingPlanExistsHygienicLevel(std::int8_t Level)
{
    TSamplingPlanList *plans = GetSamplingPlanList();
    for (int i = 0; i < plans->GetCount(); ++i)
        if (plans->GetSamplingPlan(i)->GetHygienicLevel() == Level)
            return true;
    return false;
}

// Object must not be null. Since only user IDs are compared, a plan carrying the same ID counts as
// existing whatever kind of object it was made for.
bool TSamplingScheme::NewSamplingPlanExists(const TBaseObject *Object)
{
    TSamplingPlanList *plans = GetSamplingPlanList();
    for (int i = 0; i < plans->GetCount(); ++i)
        if (plans->GetSamplingPlan(i)->GetUserID() == Object->GetUserID())
            return true;
    return false;
}

bool TSamplingScheme::NewSamplingPlanExistsRoomGroup(const TBaseObject *RoomGroup)
{
    // Uses the same bracketed placeholder as the creation of the plan, so a missing group is found
    // under that ID.
    const QString id = hasUserID(RoomGroup) ? RoomGroup->GetUserID() : QLatin1Char('[') + unassigned() + QLatin1Char(']');
    TSamplingPlanList *plans = GetSamplingPlanList();
    for (int i = 0; i < plans->GetCount(); ++i)
        if (plans->GetSamplingPlan(i)->GetUserID() == id)
            return true;
    return false;
}

// Adds the plans that are still missing and leaves existing ones alone, so calling it twice on an
// unchanged bowl creates nothing new. Stratification takes precedence over splitting, and both it
// and joint splitting need just one plan.
void TSamplingScheme::NewCreateSamplingPlans()
{
    TSamplingPlanList *plans = GetSamplingPlanList();
    if (GetStratificationType() != TSampleStratificationType::sstrNone) {
        if (plans->GetCount() == 0)
            NewCreateSamplingPlanStratification();
        return;
    }
    const Split split = GetSplittingType();
    if (split == Split::ssplJOINT) {
        if (plans->GetCount() == 0)
            NewCreateSamplingPlanJOINT();
        return;
    }
    // A person, work plan or department named by the level: a plan for it unless one has its ID.
    const auto grouped = [this](TBaseObject *Object, const std::function<TSamplingPlan *(TBaseObject *)> &Make) {
        // Levels whose object is missing or has no user ID simply get no plan. The existence check
        // is what keeps ten rooms with the same supervisor from producing ten plans.
        if (hasUserID(Object) && !NewSamplingPlanExists(Object))
            Make(Object);
    };
    const auto workPlan = [this](TLevel *Level) {
        return dynamic_cast<TWorkPlan *>(Level->MainlyUsedWorkplan(TPeriodTypes{GetPeriodType()}, GetPlanType()));
    };
    TSchemeLevelList *bowl = GetAvailableRoomListBowl();
    for (int i = 0; i < bowl->GetCount(); ++i) {
        TLevel *level = bowl->GetLevel(i);
        if (!level)
            continue;
        switch (split) {
        case Split::ssplQualityProfiles:
            if (TQualityProfile *profile = qualityOf(level); hasUserID(profile) && !SamplingPlanExists(profile))
                NewCreateSamplingPlanQuality(profile);
            break;
        case Split::ssplNIRHygieneProfiles:
            grouped(level->GetNIRProfilePrimary(), [&](TBaseObject *O) { return NewCreateSamplingPlan(O, ResourceString("NIR Profile")); });
            break;
        case Split::ssplHygienicLevels: {
            auto *type = dynamic_cast<THygienicRoomType *>(level->GetHygienicRoomType());
            // Zero stands for no hygienic level, whether the room type is missing or carries 0
            // itself, and makes no plan.
            const std::int8_t hygienic = std::int8_t(type ? type->GetHygienicLevel() : 0);
            if (hygienic != 0 && !NewSamplingPlanExistsHygienicLevel(hygienic))
                NewCreateSamplingPlanHygienicLevel(hygienic);
            break;
        }
        case Split::ssplHygienicRoomTypes: {
            auto *type = dynamic_cast<THygienicRoomType *>(level->GetHygienicRoomType());
            // Unlike the neighbouring cases there is no check for a user ID here: a level without
            // a hygienic room type also gets a plan, the shared unassigned one.
            if (!NewSamplingPlanExistsHygienic(type))
                NewCreateSamplingPlanHygienic(type, ResourceString("_list_Hygienic Roomtype"));
            break;
        }
        case Split::ssplSupervisors:
            if (TWorkPlan *plan = workPlan(level))
                grouped(plan->GetLeader(), [&](TBaseObject *O) { return NewCreateSamplingPlanPersonnel(O, ResourceString("Supervisor")); });
            break;
        case Split::ssplAssistants:
            if (TWorkPlan *plan = workPlan(level))
                grouped(plan->GetAssistant(), [&](TBaseObject *O) { return NewCreateSamplingPlanPersonnel(O, ResourceString("Assistant")); });
            break;
        case Split::ssplPrimaryWorkplans:
            // The label is the work plan's own text, so the name repeats it: a work plan called
            // "Tour 4" gives "Tour 4 [Tour 4]".
            grouped(workPlan(level), [&](TBaseObject *O) { return NewCreateSamplingPlan(O, O->GetText()); });
            break;
        case Split::ssplInspector:
            grouped(level->GetInspector(), [&](TBaseObject *O) { return NewCreateSamplingPlanPersonnel(O, ResourceString("Inspector")); });
            break;
        case Split::ssplRoomGroups:
            if (TBaseObject *group = roomGroupOf(level); hasUserID(group) && !NewSamplingPlanExistsRoomGroup(group))
                NewCreateSamplingPlanRoomGroup(group, ResourceString("Room Group"));
            break;
        default:
            // The split is translated into a department type, and the level's department of that
            // type becomes the grouping object. GetLevelsByObject uses the same translation to
            // find the rooms again.
            if (SampleSplittingTypeToDepartmentType(split) != TDepartmentType::dtNone)
                grouped(level->Department(SampleSplittingTypeToDepartmentType(split)),
                        [&](TBaseObject *O) { return NewCreateSamplingPlan(O, ResourceString("Department")); });
            break; // ssplNone, ssplBuildings, ssplBuildingFloors, ssplNIRHygieneLevels: no plans
        }
    }
}

void TSamplingScheme::CreateSamplingPlans()
{
    // Without normal inspection a single joint plan is added, with no test for an existing one.
    // MakeSamplingPlans therefore empties the plan list before calling this.
    if (!GetNormalInspection()) {
        CreateSamplingPlan(nullptr);
        return;
    }
    TSchemeLevelList *bowl = GetAvailableRoomListBowl();
    // One plan per distinct profile in the bowl. The splitting and stratification settings are not
    // consulted on this path, and a profile without a user ID is accepted, unlike in
    // NewCreateSamplingPlans.
    for (int i = 0; i < bowl->GetCount(); ++i)
        if (TQualityProfile *profile = bowl->GetLevel(i) ? qualityOf(bowl->GetLevel(i)) : nullptr)
            if (!SamplingPlanExists(profile))
                CreateSamplingPlan(profile);
}

void TSamplingScheme::deletePlans()
{
    TSamplingPlanList *plans = GetSamplingPlanList();
    // The loop relies on Delete taking the plan out of the list; otherwise the count would never
    // reach zero. Working from the end leaves the positions of the remaining plans unchanged.
    while (plans->GetCount() > 0)
        plans->GetSamplingPlan(plans->GetCount() - 1)->Delete();
}

bool TSamplingScheme::NewMakeSamplingPlans()
{
    // The check must precede the deletion, because deleting plans that have completed inspections
    // would lose their results. On false the plans are untouched.
    if (AnyInspectionsDone())
        return false;
    deletePlans();
    NewCreateSamplingPlans();
    return true;
}

bool TSamplingScheme::MakeSamplingPlans()
{
    // Same protection as in NewMakeSamplingPlans; the two differ only in how the plans are then
    // created.
    if (AnyInspectionsDone())
        return false;
    deletePlans();
    CreateSamplingPlans();
    return true;
}

namespace {

// The schedule over all plans that Options asks for; nothing to place with scNoInspection.
bool scheduleAll(TSamplingScheme &Scheme, TSampleCalcType Options)
{
    using F = TSampleCalcTypeFlag;
    if (Options.Contains(F::scNoInspection))
        return true;
    // Two independent choices give four schedules: scSameDates decides whether the plans share the
    // drawn day, and scRandom whether a day may come from the whole period or from one equal block
    // per inspection.
    if (Options.Contains(F::scSameDates))
        return Options.Contains(F::scRandom) ? Scheme.CreateRandomAllPlans() : Scheme.CreateSpreadAllPlans();
    return Options.Contains(F::scRandom) ? Scheme.CreateRandomByPlan() : Scheme.CreateSpreadByPlan();
}

} // namespace

bool TSamplingScheme::NewCreateSample(TSampleCalcType Options)
{
    // The outcome of the rebuild is not passed on; the returned value speaks only for the
    // scheduling. A caller that needs to know whether the plans were replaced has to call
    // NewMakeSamplingPlans itself.
    NewMakeSamplingPlans();
    return scheduleAll(*this, Options);
}

bool TSamplingScheme::CreateSample(TSampleCalcType Options)
{
    MakeSamplingPlans();
    return scheduleAll(*this, Options);
}

void TSamplingScheme::UpdateLevelCount()
{
    TSamplingPlanList *plans = GetSamplingPlanList();
    for (int i = 0; i < plans->GetCount(); ++i) {
        TSamplingPlan *plan = plans->GetSamplingPlan(i);
        // The plan's list of available levels is dropped before counting, so that the new count
        // does not come from a selection made before the bowl or the settings changed.
        plan->FreeAvailablePlanLevelList();
        plan->SetLevelCount(plan->GetLevelCount());
    }
}

void TSamplingScheme::DeleteDate(TDateTime Date)
{
    TSamplingPlanList *plans = GetSamplingPlanList();
    for (int i = 0; i < plans->GetCount(); ++i)
        plans->GetSamplingPlan(i)->DeleteDate(Date);
}

// --- Schedules -----------------------------------------------------------------------------------

int TSamplingScheme::periodDays(TDateTime From) const
{
    // Whole days between From and the end, with a partial day cut off: a difference of 29.75 gives
    // 29. The absolute value keeps the length from being negative if From lies after InspectStop.
    return std::abs(int(std::trunc(GetInspectStop() - From)));
}

bool TSamplingScheme::anyDayAllowed() const
{
    // Bits 1 to 7 hold the weekday exclusions, and bit 0 is masked out. The value 0xFE has all
    // seven set and gives false, while 0x7E leaves one day open and gives true. SetDateTime would
    // loop forever without this check.
    return (GetInspectDays() & 0xFE) != 0xFE;
}

bool TSamplingScheme::DateExists(TSamplingPlan *Plan, TDateTime Date)
{
    // Calendar days, not date texts: a short format without the year would match other years.
    const QDate day = DateTimeToQDateTime(Date).date();
    TInspectionList *list = Plan->GetInspectionList();
    for (int i = 0; i < list->GetCount(); ++i)
        if (DateTimeToQDateTime(list->GetItems(i)->GetStartDate()).date() == day)
            return true;
    return false;
}

// Places one inspection at Start + Offset + Shift, or on the next later day that suits the plan.
// With Start on day 100, Offset 3 and Shift 10 the first candidate is day 113; if that is taken
// and day 114 is excluded, it becomes 115. Whole days are added, so the time of day of Start is
// kept.
bool TSamplingScheme::SetDateTime(TSamplingPlan *Plan, int Offset, int Shift, TDateTime Start)
{
    // With every weekday excluded no day would ever do.
    if (!anyDayAllowed())
        return false;
    TDateTime d = Start + Offset + Shift;
    // Three reasons to move on by a day: an excluded weekday, a day the plan already uses, or a
    // date before Start. InspectStop is not tested, so in a crowded period a date can land after
    // it.
    while (!Plan->CanInspectDay(DayOfWeek(d)) || DateExists(Plan, d) || d < Start) {
        ++Offset;
        d = Start + Offset + Shift;
    }
    Plan->SetInspection(d);
    return true;
}

// Finds another plan that already has its full number of inspections, to serve as a model for
// shared dates. A partly filled plan does not qualify, and the test for more than zero keeps an
// empty plan from matching an InspectCount of 0.
TSamplingPlan *TSamplingScheme::GetStartedSamplePlan(TSamplingPlan *Plan)
{
    TSamplingPlanList *plans = GetSamplingPlanList();
    for (int i = 0; i < plans->GetCount(); ++i) {
        TSamplingPlan *other = plans->GetSamplingPlan(i);
        const int count = other->GetInspectionList()->GetCount();
        if (other != Plan && count > 0 && count == GetInspectCount())
            return other;
    }
    return nullptr;
}

namespace {

// All schedules get their random numbers here, from the one shared engine.
int draw(int N)
{
    return TRandomEngine::Instance().Uniform(N);
}

} // namespace

bool TSamplingScheme::CreateRandomByPlan()
{
    // Refuses before anything is placed, so false means the plans are unchanged. As the weekday
    // condition is settled here, the result of the individual SetDateTime calls need not be looked
    // at.
    if (!anyDayAllowed() || GetInspectCount() <= 0)
        return false;
    const int r = periodDays(GetInspectStart());
    TSamplingPlanList *plans = GetSamplingPlanList();
    // Each plan draws its own day in each round, from the whole period, so the dates of one plan
    // may lie close together but never on the same day.
    for (int k = 0; k < GetInspectCount(); ++k)
        for (int p = 0; p < plans->GetCount(); ++p)
            SetDateTime(plans->GetSamplingPlan(p), draw(r), 0, GetInspectStart());
    return true;
}

bool TSamplingScheme::CreateRandomAllPlans()
{
    if (!anyDayAllowed() || GetInspectCount() <= 0)
        return false;
    const int r = periodDays(GetInspectStart());
    TSamplingPlanList *plans = GetSamplingPlanList();
    for (int k = 0; k < GetInspectCount(); ++k) {
        // Drawn once per round, outside the inner loop, so all plans start from the same day. They
        // can still differ if SetDateTime has to move one of them past a day it already uses.
        const int offset = draw(r);
        for (int p = 0; p < plans->GetCount(); ++p)
            SetDateTime(plans->GetSamplingPlan(p), offset, 0, GetInspectStart());
    }
    return true;
}

bool TSamplingScheme::CreateSpreadAllPlans()
{
    if (!anyDayAllowed() || GetInspectCount() <= 0)
        return false;
    // Width of the block each inspection gets. A period of 90 days with 4 inspections gives 22,
    // and the blocks start at days 0, 22, 44 and 66. With more inspections than days the width is
    // 0, all blocks start at the beginning, and SetDateTime moves the dates apart. The guard above
    // also rules out a division by zero.
    const int w = periodDays(GetInspectStart()) / GetInspectCount();
    TSamplingPlanList *plans = GetSamplingPlanList();
    for (int k = 0; k < GetInspectCount(); ++k) {
        const int offset = draw(w);
        for (int p = 0; p < plans->GetCount(); ++p)
            SetDateTime(plans->GetSamplingPlan(p), offset, w * k, GetInspectStart());
    }
    return true;
}

bool TSamplingScheme::CreateSpreadByPlan()
{
    if (!anyDayAllowed() || GetInspectCount() <= 0)
        return false;
    // Same blocks as in CreateSpreadAllPlans, but the draw sits in the inner loop, so the plans
    // share the block and not the day.
    const int w = periodDays(GetInspectStart()) / GetInspectCount();
    TSamplingPlanList *plans = GetSamplingPlanList();
    for (int k = 0; k < GetInspectCount(); ++k)
        for (int p = 0; p < plans->GetCount(); ++p)
            SetDateTime(plans->GetSamplingPlan(p), draw(w), w * k, GetInspectStart());
    return true;
}

bool TSamplingScheme::CreateSingleRandomByPlan(TSamplingPlan *Plan, TDateTime From)
{
    if (!anyDayAllowed() || GetInspectCount() <= 0)
        return false;
    const int r = periodDays(From);
    // Only tops up: the loop starts at the number of inspections already there, so a plan with 2
    // of 5 gets 3 more and a complete plan gets none. From replaces InspectStart as the earliest
    // day.
    for (int k = Plan->GetInspectionList()->GetCount(); k < GetInspectCount(); ++k)
        SetDateTime(Plan, draw(r), 0, From);
    return true;
}

bool TSamplingScheme::CreateSingleSpreadByPlan(TSamplingPlan *Plan, TDateTime From)
{
    if (!anyDayAllowed() || GetInspectCount() <= 0)
        return false;
    // The width is the time from From to the end divided by the full count, not by the number
    // still missing, and k starts at the inspections already present. With 60 days, a count of 4
    // and 2 present, the width is 15 and the new blocks start at days 30 and 45.
    const int w = periodDays(From) / GetInspectCount();
    for (int k = Plan->GetInspectionList()->GetCount(); k < GetInspectCount(); ++k)
        SetDateTime(Plan, draw(w), w * k, From);
    return true;
}

bool TSamplingScheme::CreateSingleAllPlan(TSamplingPlan *Plan, TSampleCalcType Options, TDateTime From)
{
    if (!anyDayAllowed() || GetInspectCount() <= 0)
        return false;
    // Takes over the dates of a plan that is already complete, so that a plan added later is
    // inspected on the same days as the others. If there is no such plan, the dates are placed
    // independently below.
    if (TSamplingPlan *started = GetStartedSamplePlan(Plan)) {
        TInspectionList *dates = started->GetInspectionList();
        // Reading one list while adding to the other works because GetStartedSamplePlan never
        // returns Plan itself.
        for (int i = 0; i < dates->GetCount(); ++i)
            Plan->SetInspection(dates->GetItems(i)->GetStartDate());
        // If dates are still missing after copying, the search for further ones begins at the
        // latest date the plan has, so they do not fall before it.
        if (Plan->GetInspectionList()->GetCount() < GetInspectCount())
            From = Plan->GetInspectionList()->GetMaxDate();
    }
    if (Plan->GetInspectionList()->GetCount() >= GetInspectCount())
        return true;
    return Options.Contains(TSampleCalcTypeFlag::scRandom) ? CreateSingleRandomByPlan(Plan, From)
                                                           : CreateSingleSpreadByPlan(Plan, From);
}

bool TSamplingScheme::CreateSinglePlan(TSamplingPlan *Plan, TSampleCalcType Options, TDateTime From)
{
    // scSameDates is tested first because CreateSingleAllPlan evaluates scRandom itself when it
    // has to add dates of its own.
    if (Options.Contains(TSampleCalcTypeFlag::scSameDates))
        return CreateSingleAllPlan(Plan, Options, From);
    if (Options.Contains(TSampleCalcTypeFlag::scRandom))
        return CreateSingleRandomByPlan(Plan, From);
    return CreateSingleSpreadByPlan(Plan, From);
}

// --- Queries -------------------------------------------------------------------------------------

bool TSamplingScheme::AnyInspectionsDone()
{
    // One finished inspection in one plan is enough to block the rebuilding of all plans of the
    // scheme.
    TSamplingPlanList *plans = GetSamplingPlanList();
    for (int i = 0; i < plans->GetCount(); ++i)
        if (plans->GetSamplingPlan(i)->AnyInspectionsDone())
            return true;
    return false;
}

bool TSamplingScheme::AnyInspectionsDistributed()
{
    TSamplingPlanList *plans = GetSamplingPlanList();
    for (int i = 0; i < plans->GetCount(); ++i)
        if (plans->GetSamplingPlan(i)->AnyInspectionsDistributed())
            return true;
    return false;
}

bool TSamplingScheme::AnyInspectionsStartedOrAssigned()
{
    TSamplingPlanList *plans = GetSamplingPlanList();
    for (int i = 0; i < plans->GetCount(); ++i)
        if (plans->GetSamplingPlan(i)->AnyInspectionsStartedOrAssigned())
            return true;
    return false;
}

// Passes each sample level of each inspection in each plan to Visit. The reference is not const,
// so the visitor can change samples even though the method is const. An inspection without a
// sample list is skipped.
void TSamplingScheme::ForEachSampleLevel(const std::function<void(TSampleLevel &)> &Visit) const
{
    TSamplingPlanList *plans = GetSamplingPlanList();
    for (int p = 0; p < plans->GetCount(); ++p) {
        TInspectionList *inspections = plans->GetSamplingPlan(p)->GetInspectionList();
        for (int i = 0; i < inspections->GetCount(); ++i) {
            TSampleLevelList *samples = inspections->GetItems(i)->GetSampleLevelList();
            for (int s = 0; samples && s < samples->GetCount(); ++s)
                Visit(*samples->GetItems(s));
        }
    }
}

// Counts occurrences and not inspections by date: a room rejected in two inspections gives 2. The
// level is matched by address, so a copy of it would not be counted.
std::int32_t TSamplingScheme::LevelRejectedInInspections(const TBaseObject *Level) const
{
    std::int32_t count = 0;
    ForEachSampleLevel([&](TSampleLevel &S) {
        count += S.GetLevel() == Level && S.GetSampleState() == TInspectionState::sRejected ? 1 : 0;
    });
    return count;
}

std::int32_t TSamplingScheme::LevelAcceptedInInspections(const TBaseObject *Level) const
{
    std::int32_t count = 0;
    ForEachSampleLevel([&](TSampleLevel &S) {
        // Which states count as accepted is decided by SampleStateAccepted, while rejection is
        // tested against a single state. The two counts therefore need not add up to the number of
        // samples.
        count += S.GetLevel() == Level && SampleStateAccepted(S.GetSampleState()) ? 1 : 0;
    });
    return count;
}

TDateTime TSamplingScheme::GetLastInspectionPrintResultDateTime() const
{
    return GetSamplingPlanList()->LastInspectionPrintResultDateTime();
}

TDateTime TSamplingScheme::GetLastInspectionExportDateTime() const
{
    return GetSamplingPlanList()->LastInspectionExportDateTime();
}

// --- Object framework ----------------------------------------------------------------------------

void TSamplingScheme::AssignTo(TBaseObject *Source)
{
    // Copies the dates, count, period settings, plans and bowl only from another scheme; a source
    // of another class goes straight to the base method.
    if (auto *source = dynamic_cast<TSamplingScheme *>(Source)) {
        TSamplingPlanList *plans = GetSamplingPlanList();
        BeginInit();
        plans->BeginInit();
        // Closes both initialisation phases in the reverse order of their opening, even if copying
        // throws. The guard belongs to this block, so they are closed before the base method runs.
        const auto endInit = OnScopeExit([this, plans] {
            plans->EndInit();
            EndInit();
        });
        // The members are written directly and not through their setters, as this is
        // initialisation and not an edit.
        m_inspectStart = source->GetInspectStart();
        m_inspectStop = source->GetInspectStop();
        m_inspectCount = source->GetInspectCount();
        m_inspectDays = source->GetInspectDays();
        plans->Assign(source->GetSamplingPlanList());
        GetAvailableRoomListBowl()->Assign(source->GetAvailableRoomListBowl());
        m_periodType = source->GetPeriodType();
        m_planType = source->GetPlanType();
        m_bowlDateTime = source->GetBowlDateTime();
    }
    TSampleObject::AssignTo(Source);
}

void TSamplingScheme::AddChild(TBaseObject *Child)
{
    // Plans are routed into the scheme's own list; children of other classes are left to the base
    // class. A further kind of child list would need its branch here.
    if (dynamic_cast<TSamplingPlan *>(Child))
        GetSamplingPlanList()->Add(Child, true);
    else
        TSampleObject::AddChild(Child);
}

void TSamplingScheme::ModifyChildren(TCustomModifyer &Modifyer)
{
    TSampleObject::ModifyChildren(Modifyer);
    // Plans and bowl are visited only when the modifier asks for details. The getters create a
    // list that does not exist yet, so the visit also reaches schemes whose lists were not used
    // before.
    if (Modifyer.GetWithDetails()) {
        GetSamplingPlanList()->Modify(Modifyer);
        GetAvailableRoomListBowl()->Modify(Modifyer);
    }
}

// --- TSamplingSchemeList -------------------------------------------------------------------------

TSamplingScheme *TSamplingSchemeList::GetSamplingSchemeByID(std::int32_t AOID)
{
    // Null when the lookup finds nothing or the object found is not a sampling scheme.
    return dynamic_cast<TSamplingScheme *>(GetItemByID(AOID));
}

// Asks the schemes in list order and returns the first inspection with this ID, or null if none
// has it.
TInspection *TSamplingSchemeList::GetInspection(std::int32_t AOID)
{
    for (int i = 0; i < GetCount(); ++i)
        if (TInspection *found = GetItems(i)->GetSamplingPlanList()->GetInspection(AOID))
            return found;
    return nullptr;
}

TInspection *TSamplingSchemeList::GetInspection(std::int32_t AOID, const QString &UniqueID)
{
    // Needs both the numeric ID and the unique ID to agree. If a scheme has the number under a
    // different unique ID, the search goes on to the next scheme instead of giving up.
    for (int i = 0; i < GetCount(); ++i)
        if (TInspection *found = GetItems(i)->GetSamplingPlanList()->GetInspection(AOID);
            found && found->GetUniqueID() == UniqueID)
            return found;
    return nullptr;
}

std::int32_t TSamplingSchemeList::LevelRejectedInInspections(const TBaseObject *Level)
{
    // Sum over all schemes, so a level sampled in several of them is counted in each.
    std::int32_t count = 0;
    for (int i = 0; i < GetCount(); ++i)
        count += GetItems(i)->LevelRejectedInInspections(Level);
    return count;
}

std::int32_t TSamplingSchemeList::LevelAcceptedInInspections(const TBaseObject *Level)
{
    std::int32_t count = 0;
    for (int i = 0; i < GetCount(); ++i)
        count += GetItems(i)->LevelAcceptedInInspections(Level);
    return count;
}

// Tells whether at least one inspection has a file that is present on disk; a stored file name
// alone is not enough. The empty name is sorted out first, which spares a disk access, and the
// search stops at the first file found.
bool TSamplingSchemeList::AnyInspectionFiles()
{
    for (int s = 0; s < GetCount(); ++s) {
        TSamplingPlanList *plans = GetItems(s)->GetSamplingPlanList();
        for (int p = 0; p < plans->GetCount(); ++p) {
            TInspectionList *inspections = plans->GetSamplingPlan(p)->GetInspectionList();
            for (int i = 0; i < inspections->GetCount(); ++i)
                if (const QString file = inspections->GetItems(i)->GetFileNamez(); !file.isEmpty() && QFile::exists(file))
                    return true;
        }
    }
    return false;
}

TDateTime TSamplingSchemeList::LastInspectionPrintResultDateTime()
{
    // Zero serves as "never": it is the result for an empty list, and a later date from a scheme
    // replaces it.
    TDateTime latest = 0;
    for (int i = 0; i < GetCount(); ++i)
        latest = std::max(latest, GetItems(i)->GetLastInspectionPrintResultDateTime());
    return latest;
}

TDateTime TSamplingSchemeList::LastInspectionExportDateTime()
{
    // Starts from zero in the same way, so callers can treat 0 as no export recorded.
    TDateTime latest = 0;
    for (int i = 0; i < GetCount(); ++i)
        latest = std::max(latest, GetItems(i)->GetLastInspectionExportDateTime());
    return latest;
}

} // namespace kv
