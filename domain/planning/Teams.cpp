/*
 * Computes a team's disposable, used and free times by summing the work plans that point to it,
 * and manages the lists that hold teams. A team stores its texts only; each time figure is worked
 * out anew when read, by walking the plans of the owning customer or, without one, of the
 * customers found in the level tree. The published properties and the typed getters both rest on
 * that walk. A customer's team can be in two lists at once, the customer's and the global one, so
 * destruction, deletion and clearing have to keep both in step. The shared list work is done by
 * the staff helpers, which get the user ID as key, and the list factories are registered during
 * static initialisation.
 */
#include "domain/planning/Teams.h"

#include "domain/core/DataBaseTable.h"
#include "domain/core/PDInterface.h"
#include "domain/core/Proxies.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/StaffLists.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"
#include "platform/typinfo/FieldType.h"

#include <algorithm>
#include <utility>

namespace kv {

namespace {

// A read-only sum over the team's plans of Value(plan); integers for the disposable times.
template <typename F>
TPropInfo planSumProperty(const QString &Name, TTypeKind Kind, F Value)
{
    // Getters only, no setter, so the property can't be written. The getters cast the object to
    // TTeam unchecked, so such a property may be published on TTeam alone.
    TPropInfo p;
    p.Name = Name;
    p.Kind = Kind;
    // Value is captured by copy because the getters outlive this call. The total is a double for
    // both kinds.
    const auto sum = [Value](const TObject &o) {
        double total = 0;
        static_cast<const TTeam &>(o).ForEachPlan([&](const TWorkPlan &Plan) { total += Value(Plan); });
        return total;
    };
    // The integer kind converts the finished total, not each addend: plans of 480 and 240 add up
    // to 720.0 and read as 720. The ordinal getter returns 64 bits, the variant an int.
    if (Kind == TTypeKind::tkInteger) {
        p.DefineGetOrdinal([sum](const TObject &o) { return qlonglong(sum(o)); });
        p.DefineGet([sum](const TObject &o) { return QVariant(int(qlonglong(sum(o)))); });
    } else {
        p.DefineGetFloat(sum);
        p.DefineGet([sum](const TObject &o) { return QVariant(sum(o)); });
    }
    return p;
}

// What a team does not sum: always 0.
TPropInfo zeroProperty(const char *Name)
{
    // A constant addend gives the property the same float getters as the real sums; reading it
    // still walks the plans.
    return planSumProperty(QLatin1String(Name), TTypeKind::tkFloat, [](const TWorkPlan &) { return 0.0; });
}

std::vector<TPropInfo> teamProperties()
{
    using T = TTeam;
    // The names ID, Name and Picture_Filename differ from the property names and are the columns
    // AddTeamsFromDbTable looks up. Change them in both places, because a column that isn't found
    // there leaves its text empty without an error.
    std::vector<TPropInfo> p{
        kv::Published("UserID", &T::GetUserID, &T::SetUserID).StoredAs("ID"),
        kv::Published("Comment", &T::GetComment, &T::SetComment)
            .StoredIn(TFieldType::ftMemo, 120).ColumnAt(14),
        kv::Published("Text", &T::GetText, &T::SetText).StoredAs("Name")
            .StoredIn(TFieldType::ftString, 50).ColumnAt(3),
        kv::Published("Adress1", &T::GetAdress1, &T::SetAdress1)
            .StoredIn(TFieldType::ftString, 40).ColumnAt(6),
        kv::Published("Adress2", &T::GetAdress2, &T::SetAdress2)
            .StoredIn(TFieldType::ftString, 40).ColumnAt(7),
        kv::Published("City", &T::GetCity, &T::SetCity)
            .StoredIn(TFieldType::ftString, 30).ColumnAt(9),
        kv::Published("EMail", &T::GetEMail, &T::SetEMail)
            .StoredIn(TFieldType::ftString, 30).ColumnAt(12),
        kv::Published("MobilePhone", &T::GetMobilePhone, &T::SetMobilePhone)
            .StoredIn(TFieldType::ftString, 30).ColumnAt(13),
        kv::Published("DescriptionShort", &T::GetDescriptionShort, &T::SetDescriptionShort)
            .StoredIn(TFieldType::ftString, 50).ColumnAt(4),
        kv::Published("PictureFilename", &T::GetPictureFilename, &T::SetPictureFilename).StoredAs("Picture_Filename")
            .StoredIn(TFieldType::ftMemo, 1).ColumnAt(5),
        kv::Published("StateCountry", &T::GetStateCountry, &T::SetStateCountry)
            .StoredIn(TFieldType::ftString, 30).ColumnAt(10),
        kv::Published("Telephone", &T::GetTelephone, &T::SetTelephone)
            .StoredIn(TFieldType::ftString, 30).ColumnAt(11),
        kv::Published("ZipCode", &T::GetZipCode, &T::SetZipCode)
            .StoredIn(TFieldType::ftString, 10).ColumnAt(8)};
    const std::pair<const char *, TPeriodType> periods[] = {{"DispTimeP1Overall", TPeriodType::ptPeriod1},
                                                           {"DispTimeP2Overall", TPeriodType::ptPeriod2},
                                                           {"DispTimeP3Overall", TPeriodType::ptPeriod3}};
    // A plan counts only in the property of its own period and adds 0 to the other two. The period
    // is copied into the lambda, which is called long after this loop has ended.
    for (const auto &[name, period] : periods)
        p.push_back(planSumProperty(QLatin1String(name), TTypeKind::tkInteger, [period = period](const TWorkPlan &Plan) {
            return Plan.GetPeriodType() == period ? double(Plan.GetDispTimeOverall()) : 0.0;
        }));
    // The index serves both as position here and as ordinal of TDayInWeek, so the names must stay
    // in the order of that enumeration. Index 4, for instance, gives DispTimeFriday.
    static const char *const days[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    // Published in alphabetical order of the weekday.
    for (int day : {4, 0, 5, 6, 3, 1, 2})
        p.push_back(planSumProperty(QStringLiteral("DispTime") + QLatin1String(days[day]), TTypeKind::tkInteger,
                                    [d = EnumValue<TDayInWeek>(day)](const TWorkPlan &Plan) { return double(Plan.DispTime(d)); }));
    using K = TWorkPlan::TWeekValue;
    // Two kinds, four weeks and seven days make 56 properties. Week 2 and day 0 with the first
    // pattern give UsedTimeWeek2Monday; weeks count from 1, days from 0.
    for (const auto &[pattern, kind] : {std::pair{"UsedTimeWeek%1%2", K::Used}, std::pair{"FreeTimeWeek%1%2", K::Free}})
        for (int week = 1; week <= 4; ++week)
            for (int day = 0; day < 7; ++day)
                p.push_back(planSumProperty(QString::fromLatin1(pattern).arg(week).arg(QLatin1String(days[day])),
                                            TTypeKind::tkFloat,
                                            [week, d = EnumValue<TDayInWeek>(day), k = kind](const TWorkPlan &Plan) {
                                                return Plan.WeekValue(week, d, k);
                                            }));
    for (const char *name : {"PlannedAreaOverall", "OwnTime", "UsedTimeOverall", "FreeTimeOverall"})
        p.push_back(zeroProperty(name));
    return p;
}

} // namespace

KV_IMPLEMENT_CLASS(TTeam, TGridObject, KV_FACTORY(TTeam), teamProperties())
KV_IMPLEMENT_CLASS(TTeamList, TBaseList, KV_FACTORY(TTeamList))

#define KV_TEAM_FIELD(Name, field)                                                                 \
    QString TTeam::Get##Name() const                                                               \
    {                                                                                              \
        EnsureInit();                                                                              \
        return field;                                                                              \
    }                                                                                              \
    void TTeam::Set##Name(const QString &Value) { SetStringField(field, Value); }
KV_TEAM_FIELD(Adress1, m_adress1)
KV_TEAM_FIELD(Adress2, m_adress2)
KV_TEAM_FIELD(City, m_city)
KV_TEAM_FIELD(EMail, m_eMail)
KV_TEAM_FIELD(MobilePhone, m_mobilePhone)
KV_TEAM_FIELD(DescriptionShort, m_descriptionShort)
KV_TEAM_FIELD(PictureFilename, m_pictureFilename)
KV_TEAM_FIELD(StateCountry, m_stateCountry)
KV_TEAM_FIELD(Telephone, m_telephone)
KV_TEAM_FIELD(ZipCode, m_zipCode)
#undef KV_TEAM_FIELD

bool TTeam::CustomerRelated() const { return dynamic_cast<const TCustomer *>(GetOwner()) != nullptr; }

// Appends to Customers without emptying it, so the caller passes an empty vector to get just this
// tree's customers. They come depth first, in list order.
void TTeam::GetCustomerList(TLevelList *Levels, std::vector<TBaseObject *> &Customers)
{
    // A level without a sublist ends the recursion here.
    if (!Levels)
        return;
    for (int i = 0, n = Levels->GetCount(); i < n; ++i) {
        TLevel *level = Levels->GetItems(i);
        const TLevelType type = level->GetLevelType();
        // The search goes down only through types ranked before ltCustomer. It doesn't look inside
        // a customer, and types ranked after it are skipped.
        if (type == TLevelType::ltCustomer)
            Customers.push_back(level);
        else if (Ord(type) < Ord(TLevelType::ltCustomer))
            GetCustomerList(level->GetLevelList(), Customers);
    }
}

// Calls f for each matching plan. Nothing is cached, so for a team without a customer each sum
// costs a walk through the whole level tree.
void TTeam::forEachPlan(const std::function<void(const TWorkPlan &)> &f) const
{
    std::vector<TBaseObject *> customers;
    // A customer's team is looked for in that customer's plans only; plans of other customers
    // aren't visited.
    if (auto *own = dynamic_cast<TCustomer *>(OwnerRef()))
        customers.push_back(own);
    else
        GetCustomerList(dynamic_cast<TLevelList *>(TPDList::GetInstance()->GetLevelList()), customers);
    // The unchecked cast below relies on the vector holding customers only: the owner found by
    // dynamic_cast, or levels of type ltCustomer.
    for (TBaseObject *c : customers) {
        TWorkPlanList *plans = static_cast<TCustomer *>(c)->GetWorkPlanList();
        // Plans match by object identity, so another team with the same user ID doesn't count. The
        // count is read once, so f must not add or remove plans.
        for (int i = 0, n = plans->GetCount(); i < n; ++i)
            if (const TWorkPlan *plan = plans->GetItems(i); plan->GetTeam() == this)
                f(*plan);
    }
}

std::int32_t TTeam::GetDispTime(TDayInWeek Day) const
{
    std::int32_t sum = 0;
    ForEachPlan([&](const TWorkPlan &Plan) { sum += Plan.DispTime(Day); });
    return sum;
}

// With plans of 480 and 240 in ptPeriod1 and 300 in ptPeriod2, asking for ptPeriod1 gives 720. The
// result is 0 when no plan matches.
std::int32_t TTeam::GetDispTimeOverall(TPeriodType PeriodType) const
{
    std::int32_t sum = 0;
    ForEachPlan([&](const TWorkPlan &Plan) {
        if (Plan.GetPeriodType() == PeriodType)
            sum += Plan.GetDispTimeOverall();
    });
    return sum;
}

// Week is passed on to the plans unchecked; the published properties use 1 to 4.
double TTeam::GetUsedTimeWeek(int Week, TDayInWeek Day) const
{
    double sum = 0;
    ForEachPlan([&](const TWorkPlan &Plan) { sum += Plan.WeekValue(Week, Day, TWorkPlan::TWeekValue::Used); });
    return sum;
}

double TTeam::GetFreeTimeWeek(int Week, TDayInWeek Day) const
{
    double sum = 0;
    ForEachPlan([&](const TWorkPlan &Plan) { sum += Plan.WeekValue(Week, Day, TWorkPlan::TWeekValue::Free); });
    return sum;
}

void TTeam::AssignTo(TBaseObject *Source)
{
    // A source that is null or no team skips this block, and only the inherited copy runs. A new
    // text field has to be added to these pairs, or copies will lack it.
    if (const auto *src = dynamic_cast<const TTeam *>(Source)) {
        // The pairs hold pointers to the members, so the assignment writes straight into this team
        // without going through SetStringField.
        for (auto [field, value] : {std::pair{&m_descriptionShort, &src->m_descriptionShort},
                                    std::pair{&m_pictureFilename, &src->m_pictureFilename},
                                    std::pair{&m_adress1, &src->m_adress1}, std::pair{&m_adress2, &src->m_adress2},
                                    std::pair{&m_zipCode, &src->m_zipCode}, std::pair{&m_city, &src->m_city},
                                    std::pair{&m_stateCountry, &src->m_stateCountry},
                                    std::pair{&m_telephone, &src->m_telephone}, std::pair{&m_eMail, &src->m_eMail},
                                    std::pair{&m_mobilePhone, &src->m_mobilePhone}})
            *field = *value;
    }
    TGridObject::AssignTo(Source);
}

namespace {

// The unchecked cast holds because RegisterStaffLists makes the glTeam list a TTeamList. The
// facade must exist when this is called; callers that use the list directly test it for null.
TTeamList *globalTeams() { return static_cast<TTeamList *>(TPDList::GetInstance()->GetTeamList()); }

QString teamUserID(const TTeam &T) { return T.GetUserID(); }

} // namespace

void TTeam::BeforeDestruction()
{
    // Runs before the inherited teardown because it needs the owner to find the customer's list. A
    // customer or facade that is itself being destroyed is passed over.
    staff::LeaveLists(*this, [](TCustomer &C) -> TBaseList * { return C.GetTeamList(); }, TGlobalListKind::glTeam);
    TGridObject::BeforeDestruction();
}

void TTeam::DoDelete(TDeleteModifyer &Modifyer)
{
    TGridObject::DoDelete(Modifyer);
    if (!CustomerRelated())
        return;
    // A customer's team may also be named by the global list, which would otherwise keep it after
    // the delete. The membership test covers a team that was never entered there.
    if (TTeamList *global = globalTeams(); global && global->ItemExists(this))
        global->Remove(this);
}

// --- TTeamList -----------------------------------------------------------------------------------

int TTeamList::Add(TBaseObject *Item, bool APrepare)
{
    // The list is initialised before it takes the item, as the lookups do before they search.
    Init();
    return TBaseList::Add(Item, APrepare);
}

TTeam *TTeamList::FindTeam(const QString &UserID, std::int32_t Key)
{
    // A Key of -1 accepts any OID; every other value, 0 included, must match. If "A" exists with
    // OIDs 3 and 7, Key 7 finds the second and -1 whichever comes first in the list.
    return staff::Find<TTeam>(*this, UserID, Key, teamUserID);
}

TBaseObject *TTeamList::GetItemByID(const QString &UserID) { return FindTeam(UserID, -1); }

TTeam *TTeamList::GetNextItemByID(const QString &UserID, int &Index)
{
    // The search includes Index itself, so a caller walking through duplicates must add 1 after
    // each hit. With "A" at 2 and 5, starting from 0 gives 2, from 3 gives 5, and from 6 nullptr
    // with Index still 6.
    return staff::FindNext<TTeam>(*this, UserID, Index, teamUserID);
}

QString TTeamList::GetName(const QString &UserID)
{
    const TTeam *t = FindTeam(UserID, -1);
    // An unknown ID yields the translated notice, so a result that isn't empty doesn't prove that
    // the team exists.
    return t ? t->GetText() : ResourceString("<< The object do not exists! >>");
}

// For a customer's loaded list this also takes the teams out of the global list, without deleting
// them. The global list has no customer as owner and clears in the inherited way.
void TTeamList::Clear() { staff::Clear(*this, globalTeams()); }

// On a customer's list this ends in Clear above, so the teams stay in storage; only a list without
// a customer owner really deletes.
void TTeamList::DeleteAll() { staff::DeleteAll(*this); }

void TTeamList::AddTeamsFromDbTable(TDataBaseTable &Table)
{
    using TText = staff::TTextColumn<TTeam>;
    // Pairs each column with the setter that receives its text. The helper takes only the rows of
    // this list's owner: a customer with OID 12 gets those with CustomerIDX 12, the global list
    // those with 0. It expects the table in ascending CustomerIDX.
    static const TText texts[] = {{"ID", &TTeam::SetUserID}, {"Name", &TTeam::SetText},
                                  {"DescriptionShort", &TTeam::SetDescriptionShort}, {"Adress1", &TTeam::SetAdress1},
                                  {"Adress2", &TTeam::SetAdress2}, {"ZipCode", &TTeam::SetZipCode},
                                  {"City", &TTeam::SetCity}, {"StateCountry", &TTeam::SetStateCountry},
                                  {"Telephone", &TTeam::SetTelephone}, {"EMail", &TTeam::SetEMail},
                                  {"MobilePhone", &TTeam::SetMobilePhone},
                                  {"Picture_Filename", &TTeam::SetPictureFilename}, {"Comment", &TTeam::SetComment}};
    staff::AddFromDbTable(*this, Table, texts);
}

void RegisterStaffLists()
{
    // Covers the person list as well as the team list. The lists aren't made here but when a
    // factory is called.
    TPDList &facade = *TPDList::GetInstance();
    facade.SetListFactory(TGlobalListKind::glPersonnel, [] { return static_cast<TBaseList *>(new TPersonnelList()); });
    facade.SetListFactory(TGlobalListKind::glTeam, [] { return static_cast<TBaseList *>(new TTeamList()); });
}

namespace {

// The comma expression exists for its call: initialising this constant registers the factories
// before any code asks the facade for these lists through normal program flow.
// TPDList::GetInstance must therefore already work during static initialisation.
const bool kRegistered = (RegisterStaffLists(), true);

} // namespace

} // namespace kv
