// Customer lookups: texts of plan types and periods, grid header texts, trim rounds, work-type
// switches, counts by linked object, folder links.

#include "domain/levels/tests/LevelViewsFixture.h"

#include "domain/levels/TrimRounds.h"
#include "domain/planning/TrimInfos.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/RoomGrps.h"
#include "domain/timestandards/ServiceInfos.h"
#include "domain/quality/QualityProfiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace kv::test {
namespace {

using LT = TLevelType;
using P = TPeriodType;
using TR = TTrimRoundType;

class CustomerLookupsTest : public LevelViewsTest {};

TEST_F(CustomerLookupsTest, TrimRoundsAcrossTheActivePeriods)
{
    // The customer starts without a period profile, and the test adds what a used round needs step
    // by step: a profile, days in a period, then the switch itself.
    TCustomer *customer = storedCustomer();
    allTrimRoundsOff(customer); // a level starts with every round on
    EXPECT_EQ(customer->UsedTrimRound(TR::trTrimRound3), 0); // no period profile
    auto *profile = make<TPeriodProfile>();
    customer->SetPeriodProfile(profile);
    EXPECT_EQ(customer->UsedTrimRound(TR::trTrimRound3), 0); // no active period
    // Periods 1 and 2 get days and become active; period 3 stays without any.
    profile->SetPeriodDays1(5);
    profile->SetPeriodDays2(2);
    // One overload takes the period and the round apart, the other takes a period type that names
    // both, as ptPeriod1Trim3 does for round 3 of period 1. Both must reach the same switch.
    customer->SetTrimRoundUsed(P::ptPeriod2, 3, true);
    EXPECT_EQ(customer->UsedTrimRound(TR::trTrimRound3), 1);
    customer->SetTrimRoundUsed(P::ptPeriod1Trim3, true);
    // Without a period the answer is the number of active periods that use the round: first period
    // 2 alone, now periods 1 and 2.
    EXPECT_EQ(customer->UsedTrimRound(TR::trTrimRound3), 2);
    // With a period the same question is answered by yes or no.
    EXPECT_TRUE(customer->UsedTrimRound(TR::trTrimRound3, P::ptPeriod2));
    EXPECT_FALSE(customer->UsedTrimRound(TR::trTrimRound3, P::ptPeriod3));
    EXPECT_EQ(customer->UsedTrimRoundsAsPeriodTypes(), (TPeriodTypes{P::ptPeriod1Trim3, P::ptPeriod2Trim3}));
    customer->SetTrimRoundName(P::ptPeriod3, 8, QStringLiteral("Last"));
    // The name was written by period 3 and round 8. It is read back by the combined period type
    // and by the getter of that one field, which shows that all three meet in the same place.
    EXPECT_EQ(customer->GetTrimRoundName(P::ptPeriod3Trim8), QStringLiteral("Last"));
    EXPECT_EQ(customer->GetTrimRoundP3R8Name(), QStringLiteral("Last"));
    // There are eight rounds, so round 9 has no name; neither has a period type that is not a trim
    // round. Both answer an empty text.
    EXPECT_EQ(customer->GetTrimRoundName(P::ptPeriod1, 9), QString());
    EXPECT_EQ(customer->GetTrimRoundName(P::ptPeriodic1), QString());
}

// The used trim rounds as period types, of the customer and of a level below it, answer as the
// rounds asked one period type at a time: each round alone on, each alone off, and mixed switches,
// set on either record between two questions.
TEST_F(CustomerLookupsTest, UsedTrimRoundsAsPeriodTypesFollowEverySwitch)
{
    TCustomer *customer = storedCustomer();
    TLevel *room = stored(customer, LT::ltRoom);
    // The slow answer to compare with: every period type from 0 to 30 is asked by itself,
    // including those that are no trim rounds.
    const auto plainCustomer = [&] {
        TPeriodTypes result;
        for (int p = 0; p <= 30; ++p)
            if (customer->GetTrimRoundUsed(TPeriodType(p)))
                result.Include(TPeriodType(p));
        return result;
    };
    const auto plainRoom = [&] {
        TPeriodTypes result;
        for (int p = 0; p <= 30; ++p) {
            int period = 0, round = 0;
            // A round counts for the room when the customer uses it and the room's own record has
            // it on. TrimRoundOf comes first because it fills period and round and turns away
            // types that name no round.
            if (detail::TrimRoundOf(TPeriodType(p), period, round) && customer->GetTrimRoundUsed(TPeriodType(p))
                && room->GetUsedTrimRounds()->GetRound(period, round))
                result.Include(TPeriodType(p));
        }
        return result;
    };
    // Both levels are compared after every change, since a switch of the customer also alters what
    // the room answers.
    const auto expectPlain = [&](const std::string &When) {
        EXPECT_EQ(customer->UsedTrimRoundsAsPeriodTypes(), plainCustomer()) << When;
        EXPECT_EQ(room->UsedTrimRoundsAsPeriodTypes(), plainRoom()) << When;
    };
    expectPlain("at the defaults");
    // With all rounds on, the set must be complete; this also guards against two answers that
    // agree because both are empty.
    EXPECT_EQ(customer->UsedTrimRoundsAsPeriodTypes().Count(), TTrimInfo::RoundCount);
    // The customer's turn ends with everything on except round 8 of period 3. The room's turn
    // starts from there, so the case with that round alone on in the room must give the room an
    // empty set.
    for (TLevel *level : {static_cast<TLevel *>(customer), room})
        for (bool on : {true, false})
            for (int period = 1; period <= 3; ++period)
                for (int round = 1; round <= 8; ++round) {
                    const std::string when = std::string(level == room ? "room" : "customer") + " P"
                                           + std::to_string(period) + "R" + std::to_string(round)
                                           + (on ? " alone on" : " alone off");
                    // All 24 switches are set to the opposite first, so that the one switched
                    // below stands alone.
                    for (int p = 1; p <= 3; ++p)
                        for (int r = 1; r <= 8; ++r)
                            level->GetUsedTrimRounds()->SetRound(p, r, !on);
                    // Asking here, before the single switch, matters: an answer remembered from
                    // this question would be wrong after the next line and would be caught there.
                    expectPlain(when + " (before)");
                    level->GetUsedTrimRounds()->SetRound(period, round, on);
                    expectPlain(when);
                }
    // The seed is fixed, so a failing step can be met again by running the test again.
    std::mt19937 random(7);
    for (int step = 0; step < 60; ++step) {
        TLevel *level = random() % 2 ? static_cast<TLevel *>(customer) : room;
        // The remainders give 0 to 2 and 0 to 7; adding 1 makes them valid periods and rounds. A
        // step may set a switch to the value it already has.
        level->GetUsedTrimRounds()->SetRound(int(random() % 3) + 1, int(random() % 8) + 1, random() % 2 == 0);
        expectPlain("mixed, step " + std::to_string(step));
    }
}

TEST_F(CustomerLookupsTest, TextsAndSwitches)
{
    TCustomer *customer = storedCustomer();
    // Without a period profile the standard text answers, for the numbered periods in single
    // quotes.
    EXPECT_EQ(customer->PeriodTypeToStr(P::ptPeriod2), QStringLiteral("'Period 2'"));
    EXPECT_EQ(customer->PeriodTypeToStr(P::ptSpring), QStringLiteral("Spr.Clean"));
    // The plain trim type names no round and has no text.
    EXPECT_EQ(customer->PeriodTypeToStr(P::ptPeriod1Trim), QString());
    auto *profile = make<TPeriodProfile>();
    // An empty name in the profile is the same as no name: period 1 falls back to its standard
    // text below, while period 2 shows the given one.
    profile->SetPeriodName1(QString());
    profile->SetPeriodName2(QStringLiteral("Weekend"));
    customer->SetPeriodProfile(profile);
    EXPECT_EQ(customer->PeriodTypeToStr(P::ptPeriod2), QStringLiteral("Weekend"));
    EXPECT_EQ(customer->PeriodTypeToStr(P::ptPeriod1), QStringLiteral("'Period 1'"));
    // Plan types follow the same rule, the standard text until the customer names them.
    EXPECT_EQ(customer->PlanTypeToStr(TPlanType::ptPlanType2), QStringLiteral("Plantype 2"));
    customer->SetPlanTypeName2(QStringLiteral("Summer"));
    EXPECT_EQ(customer->PlanTypeToStr(TPlanType::ptPlanType2), QStringLiteral("Summer"));
    EXPECT_EQ(customer->PlanTypeToStr(TPlanType::ptAllPlanTypes), QStringLiteral("All plantypes"));
    EXPECT_EQ(customer->GetPlanTypeName(TPlanType::ptNoPlanType), QString());

    EXPECT_DOUBLE_EQ(customer->DaysByCalcPeriod(TCalcPeriod::cpMonth, P::ptPeriod2), 1); // no calendar data
    // Without calendar data the factor is neutral at 1, while the days per year are 0.
    EXPECT_DOUBLE_EQ(customer->CalcPeriodFactor(TCalcPeriod::cpWeek, P::ptSpring), 1);
    EXPECT_DOUBLE_EQ(customer->DaysPerYear(P::ptPeriod1), 0);
    // Dividing by zero answers 0, so callers get a usable number and no infinity.
    EXPECT_DOUBLE_EQ(TCustomer::Divide(3, 0), 0);

    // Machine time and the second service factor are switched off. The checks below show that
    // neither switch touches its neighbours: cleaning time, all types together, and the first and
    // third factors stay included.
    customer->SetInclMachineTime(false);
    customer->SetInclServiceFactor2(false);
    EXPECT_FALSE(customer->InclProductionTime(TWorkType::wtMachine));
    EXPECT_TRUE(customer->InclProductionTime(TWorkType::wtCleaning));
    EXPECT_TRUE(customer->InclProductionTime(TWorkType::wtAllTypes));
    // The set form has to agree with the question about a single work type.
    EXPECT_FALSE(customer->InclProductionTimeWorkTypes().Contains(TWorkType::wtMachine));
    EXPECT_TRUE(customer->InclProductionTimeWorkTypes().Contains(TWorkType::wtOtherWorkType3));
    EXPECT_FALSE(customer->InclCalculationFactor2(TWorkType::wtService));
    EXPECT_TRUE(customer->InclCalculationFactor1(TWorkType::wtService));
    EXPECT_TRUE(customer->InclCalculationFactor3(TWorkType::wtService));
}

TEST_F(CustomerLookupsTest, GridHeaderTextsByKind)
{
    using G = TGridType;
    using TextSetter = void (TCustomer::*)(const QString &);
    using FlagSetter = void (TCustomer::*)(bool);
    // Each row ties a grid type to the setter of its text and the setter of its switch. The last
    // two rows have a text but no switch, hence the null pointers.
    const struct {
        G Type;
        TextSetter Text;
        FlagSetter Own;
    } kinds[] = {
        {G::gtFloorType, &TCustomer::SetGridHDTxtFloorType, &TCustomer::SetUseOwnHDTFloorType},
        {G::gtServiceProfile, &TCustomer::SetGridHDTxtServiceProfile, &TCustomer::SetUseOwnHDTServiceProfile},
        {G::gtProgramCode, &TCustomer::SetGridHDTxtProgramCode, &TCustomer::SetUseOwnHDTProgramCode},
        {G::gtQualityProfile, &TCustomer::SetGridHDTxtQualityProfile, &TCustomer::SetUseOwnHDTQualityProfile},
        {G::gtWorkPlan, &TCustomer::SetGridHDTxtWorkPlan, &TCustomer::SetUseOwnHDTWorkPlan},
        {G::gtWeekPlanning, &TCustomer::SetGridHDTxtWeekPlanning, &TCustomer::SetUseOwnHDTWeekPlanning},
        {G::gtBasisModel, &TCustomer::SetGridHDTxtBasisModel, &TCustomer::SetUseOwnHDTBasisModel},
        {G::gtDepartment, &TCustomer::SetGridHDTxtDepartment, &TCustomer::SetUseOwnHDTDepartment},
        {G::gtInspection, &TCustomer::SetGridHDTxtInspection, &TCustomer::SetUseOwnHDTInspection},
        {G::gtFreqProfile, &TCustomer::SetGridHDTxtFreqProfile, &TCustomer::SetUseOwnHDTFreqProfile},
        {G::gtRoomGroup, &TCustomer::SetGridHDTxtRoomGroup, &TCustomer::SetUseOwnHDTRoomGroup},
        {G::gtActiveInactiveState, &TCustomer::SetGridHDTxtActiveInactiveState, nullptr},
        {G::gtLockUnlockState, &TCustomer::SetGridHDTxtLockUnlockState, nullptr},
    };
    TCustomer *customer = storedCustomer();
    // All texts are written before any is read, and each contains the number of its type. A setter
    // that wrote to the field of another kind would therefore show up as a wrong number.
    for (const auto &k : kinds)
        (customer->*k.Text)(QStringLiteral("Own %1").arg(Ord(k.Type)));
    for (const auto &k : kinds) {
        const QString own = QStringLiteral("Own %1").arg(Ord(k.Type));
        EXPECT_EQ(customer->GetGridTypeName(k.Type), own) << Ord(k.Type);
        // A stored text is not shown by itself. Until the switch is on, the text in use is still
        // the standard one.
        EXPECT_FALSE(customer->GetGridTypeNameUseOwn(k.Type));
        EXPECT_EQ(customer->GetGridTypeNameUsed(k.Type), GridTypeToStr(k.Type));
        // For the two kinds without a switch the checks above are the whole rule: their own text
        // can be read but is never the one in use here.
        if (k.Own) {
            (customer->*k.Own)(true);
            EXPECT_TRUE(customer->GetGridTypeNameUseOwn(k.Type)) << Ord(k.Type);
            EXPECT_EQ(customer->GetGridTypeNameUsed(k.Type), own);
        }
    }
    // A kind without a text of its own answers empty, not switched on, and the standard text.
    EXPECT_EQ(customer->GetGridTypeName(G::gtWorkState), QString());
    EXPECT_FALSE(customer->GetGridTypeNameUseOwn(G::gtWorkState));
    EXPECT_EQ(customer->GetGridTypeNameUsed(G::gtWorkState), GridTypeToStr(G::gtWorkState));

    // Departments A-J by sub index; other kinds and indices answer nothing of their own.
    customer->SetGridHDTxtDepartmentC(QStringLiteral("Cost centre"));
    customer->SetGridHDTxtDepartmentJ(QStringLiteral("Region"));
    // J gets text and switch, C gets the text alone, so the two can be told apart below.
    customer->SetUseOwnHDTDepartmentJ(true);
    // Sub indices count from 1, so 3 is department C and 10 is department J.
    EXPECT_EQ(customer->GetGridTypeSubName(G::gtDepartment, 3), QStringLiteral("Cost centre"));
    EXPECT_FALSE(customer->GetGridTypeSubNameUseOwn(G::gtDepartment, 3));
    // C has its own text but no switch, and so the standard text is still used.
    EXPECT_EQ(customer->GetGridTypeSubNameUsed(G::gtDepartment, 3), GridTypeSubToStr(G::gtDepartment, 3, 1));
    EXPECT_TRUE(customer->GetGridTypeSubNameUseOwn(G::gtDepartment, 10));
    EXPECT_EQ(customer->GetGridTypeSubNameUsed(G::gtDepartment, 10), QStringLiteral("Region"));
    // Index 11 lies past J, and a program code has no sub texts. Both answer an empty text, not an
    // error.
    EXPECT_EQ(customer->GetGridTypeSubName(G::gtDepartment, 11), QString());
    EXPECT_EQ(customer->GetGridTypeSubName(G::gtProgramCode, 3), QString());
    EXPECT_EQ(customer->GetGridTypeSubNameUsed(G::gtProgramCode, 1), GridTypeSubToStr(G::gtProgramCode, 1, 1));

    customer->SetHideGridSubInspection(true);
    customer->SetHideGridSubWorkPlan(true);
    // None of these five was switched to hidden; setting the two flags above must not affect them.
    for (G type : {G::gtProgramCode, G::gtWeekPlanning, G::gtDepartment, G::gtFreqProfile, G::gtFloorType})
        EXPECT_FALSE(customer->GetHideGridSub(type)) << Ord(type);
    EXPECT_TRUE(customer->GetHideGridSub(G::gtInspection));
    EXPECT_TRUE(customer->GetHideGridSub(G::gtWorkPlan));
}

TEST_F(CustomerLookupsTest, CountsAndAreasOfLinkedLevelsIncludeDirectChildren)
{
    TCustomer *customer = storedCustomer();
    TDepartment *dep = department(customer, TDepartmentType::dtDepC, QStringLiteral("C1"));
    TLevel *direct = stored(customer, LT::ltRoom);
    direct->SetAreaNetto(4);
    TLevel *building = stored(customer, LT::ltBuilding);
    building->SetDepartmentC(dep); // has children: not counted itself
    TLevel *r1 = stored(building, LT::ltRoom);
    r1->SetAreaNetto(10);
    TLevel *r2 = stored(building, LT::ltRoom);
    r2->SetAreaNetto(20);
    // Three childless rooms now link to the department, besides the building linked above. One
    // hangs directly below the customer, two are a level deeper.
    for (TLevel *l : {direct, r1, r2})
        l->SetDepartmentC(dep);
    // From here on the states differ: two active rooms with areas 4 and 10, one inactive room with
    // area 20.
    r2->SetInActive(true);
    const TActives both{TActivities::acActive, TActivities::acInactive};
    EXPECT_EQ(customer->GetAmountByBaseObject(dep, both), 3);
    // 4 + 10 + 20 = 34, without the building.
    EXPECT_DOUBLE_EQ(customer->GetAreaByBaseObject(dep, both), 34);
    EXPECT_EQ(customer->GetAmountByBaseObject(dep, TActives{TActivities::acActive}), 2);
    EXPECT_DOUBLE_EQ(customer->GetAreaByBaseObject(dep, TActives{TActivities::acInactive}), 20);
    // The customer itself as the object matches every childless level below it.
    EXPECT_EQ(customer->GetAmountByBaseObject(customer, both), 3);
    // An empty set of states matches nothing, although three rooms are linked.
    EXPECT_EQ(customer->GetAmountByBaseObject(dep, TActives{}), 0);
}

// The count and the net area as a walk over the tree finds them: every childless level below List
// in list order, its state and its link asked of the level itself.
struct TWalked {
    std::int32_t Amount = 0;
    double Area = 0;
};
// Adds to Walked and does not clear it, so the recursion can share one result; callers pass a new
// one for each question.
void walkLinked(TLevelList *List, TBaseObject *Obj, TActives Activities, TWalked &Walked)
{
    for (int i = 0; i < List->GetCount(); ++i) {
        TLevel *level = List->GetItems(i);
        // A level with children is never counted itself, whatever its links. The walk goes down to
        // its children instead.
        if (level->GetLevelList()->GetCount() > 0) {
            walkLinked(level->GetLevelList(), Obj, Activities, Walked);
            continue;
        }
        // With both states wanted, the state is not asked at all. With one, the level's own state
        // must match; with an empty set every level is skipped.
        const bool both = Activities.Contains(TActivities::acActive) && Activities.Contains(TActivities::acInactive);
        if (!both && !Activities.Contains(level->GetInActive() ? TActivities::acInactive : TActivities::acActive))
            continue;
        // Asked only for levels whose state fits. The question also makes the level read its
        // models, which moves their current level, so asking it before the state check would
        // change what the test compares.
        if (level->BaseObjectConnection(Obj)) {
            ++Walked.Amount;
            Walked.Area += level->GetAreaNetto();
        }
    }
}

// The customer keeps its childless levels and their model fields between counts: after each change
// the count and the area must be what a walk over the tree finds, and the models' current level
// (the last level that read each) must be where the walk leaves it.
TEST_F(CustomerLookupsTest, CountsFollowEveryChangeOfTheTree)
{
    TCustomer *customer = storedCustomer();
    // A second customer serves as the place to which a room is moved; its rooms must not be
    // counted for the first.
    TCustomer *other = storedCustomer();
    TLevel *otherBuilding = stored(other, LT::ltBuilding);
    auto *set = make<TBasisSet>();
    set->SetUserID(QStringLiteral("BS"));
    customer->SetBasisSet(set);
    other->SetBasisSet(set);
    const auto model = [&](TBasisSet *Set, const QString &UserID) {
        auto *m = static_cast<TBasisModel *>(TBaseObject::CreateInstance(TBasisModel::StaticClassInfo(), Set, 0));
        m->SetUserID(UserID);
        return m;
    };
    TBasisModel *a = model(set, QStringLiteral("MA")), *b = model(set, QStringLiteral("MB"));
    TBasisModel *c = model(set, QStringLiteral("MC"));
    // A different object with the user ID of the first model and without a basis set. Asking with
    // it shows how the counts treat models that share a user ID.
    auto *copyOfA = make<TBasisModel>();
    copyOfA->SetUserID(QStringLiteral("MA"));
    TDepartment *dep = department(customer, TDepartmentType::dtDepA, QStringLiteral("D1"));
    std::vector<TLevel *> parts, rooms;
    // Two buildings with one floor each, two parts per floor and three rooms per part make 12
    // rooms, numbered 0 to 11. Part 3 holds rooms 9 to 11.
    for (int bld = 0; bld < 2; ++bld) {
        TLevel *floor = stored(stored(customer, LT::ltBuilding), LT::ltFloor);
        for (int p = 0; p < 2; ++p) {
            parts.push_back(stored(floor, LT::ltFloorPart));
            for (int r = 0; r < 3; ++r) {
                TLevel *room = stored(parts.back(), LT::ltRoom);
                const std::size_t n = rooms.size();
                // The areas are 1 to 12, so rooms mistaken for each other change the sum and not
                // only the order.
                room->SetAreaNetto(double(1 + n));
                // By the remainder of three, rooms 0, 3, 6 and 9 get the first model, 1, 4, 7 and
                // 10 the second, and 2, 5, 8 and 11 none. Rooms 0, 4 and 8 also get the
                // department.
                if (n % 3 != 2)
                    room->SetBasisModel(n % 3 == 0 ? a : b);
                if (n % 4 == 0)
                    room->SetDepartmentA(dep);
                // Room 7 had the second model from the lines above and changes to the third,
                // making it the one room that holds the model freed later.
                if (n == 7)
                    room->SetBasisModel(c);
                rooms.push_back(room);
            }
        }
    }
    parts[3]->GetLevelList()->SetSortType(TBaseList::stText); // a text sets no order stale
    // Stays null until the change that creates it, and objects() leaves it out until then.
    TBasisModel *laterC = nullptr;
    auto *otherSet = make<TBasisSet>();
    otherSet->SetUserID(QStringLiteral("BS2"));
    TBasisModel *otherA = model(otherSet, QStringLiteral("MA"));

    // The changes build on one another and are applied to the same tree in this order. A rename is
    // taken back by the next entry, a part taken out is the one added before; an entry moved or
    // removed alters what the later ones test.
    const std::vector<std::pair<const char *, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"a room added", [&] { stored(parts[0], LT::ltRoom)->SetBasisModel(a); }},
        {"a room taken out", [&] { parts[1]->GetLevelList()->Remove(rooms[3]); }},
        {"a room moved to another customer",
         [&] {
             // The room leaves its old list before it enters the list of the other customer.
             parts[2]->GetLevelList()->Remove(rooms[6]);
             otherBuilding->GetLevelList()->Add(rooms[6], true);
         }},
        {"a room gets a room part", [&] { stored(rooms[1], LT::ltRoomPart)->SetBasisModel(a); }},
        {"the room part goes", [&] { rooms[1]->GetLevelList()->Clear(); }},
        {"another room gets a room part", [&] { stored(rooms[5], LT::ltRoomPart)->SetBasisModel(b); }},
        {"its part taken out (still stored)", [&] { rooms[5]->GetLevelList()->Remove(rooms[5]->GetLevelList()->GetItems(0)); }},
        {"its emptied list cleared, so that it reads the part again", [&] { rooms[5]->GetLevelList()->Clear(); }},
        {"its part taken out again", [&] { rooms[5]->GetLevelList()->Remove(rooms[5]->GetLevelList()->GetItems(0)); }},
        {"its child list reloaded", [&] { rooms[5]->GetLevelList()->Reload(); }},
        {"a model set", [&] { rooms[2]->SetBasisModel(a); }},
        {"a model cleared", [&] { rooms[0]->SetBasisModel(nullptr); }},
        {"a window-cleaning model set", [&] { rooms[4]->SetWPBasisModel(a); }},
        {"a window-cleaning model through the editor", [&] { rooms[10]->SetNewWPBasisModel(a); }},
        {"a basis model through the editor", [&] { rooms[8]->SetNewBasisModel(b); }},
        {"a room made inactive", [&] { rooms[4]->SetInActive(true); }},
        {"a linked room made inactive", [&] { rooms[9]->SetInActive(true); }},
        {"a room active again", [&] { rooms[4]->SetInActive(false); }},
        {"a model renamed to another's user ID", [&] { b->SetUserID(QStringLiteral("MA")); }},
        {"the model renamed back", [&] { b->SetUserID(QStringLiteral("MB")); }},
        {"a model freed", [&] { c->Free(); }},
        {"a model of the freed one's user ID", [&] { laterC = model(set, QStringLiteral("MC")); }},
        {"a room of the first model given a text that sorts last",
         [&] {
             // Room 11 had no model so far. With it, rooms 9 and 11 of the same part both hold the
             // first model, and the order of the list decides which of them reads it last.
             rooms[11]->SetBasisModel(a);
             rooms[9]->SetText(QStringLiteral("Z"));
         }},
        {"its kind changed, so that its list sorts again", [&] { rooms[9]->SetLevelType(LT::ltRoomPart); }},
        {"a room renamed to sort first", [&] { rooms[11]->SetUserID(QStringLiteral("A")); }},
        {"the customer's basis set replaced", [&] { customer->SetBasisSet(otherSet); }},
        {"a department taken", [&] { rooms[8]->SetDepartmentA(nullptr); }},
    };
    // Both states, then each alone; the position in this list is the number shown in the trace
    // below.
    const std::vector<TActives> activities = {TActives{TActivities::acActive, TActivities::acInactive},
                                              TActives{TActivities::acActive}, TActives{TActivities::acInactive}};
    // A function and not a fixed list, because laterC appears on the way. The third model is left
    // out throughout, since one of the changes frees it and its pointer must not be used
    // afterwards.
    const auto objects = [&] {
        std::vector<TBaseObject *> all = {a, b, copyOfA, otherA, dep, customer};
        if (laterC)
            all.push_back(laterC);
        return all;
    };
    for (const auto &[name, change] : changes) {
        SCOPED_TRACE(name);
        for (TBaseObject *obj : objects()) // the counts keep what they read before the change
            for (TActives act : activities)
                customer->GetAmountByBaseObject(obj, act);
        change();
        // Every count before any walk: a walk loads and sorts what a stale index would miss.
        struct TCounted {
            // The fields stand in the order in which they are read: the count, the current levels
            // it left behind, then the area.
            std::int32_t Amount;
            TBaseObject *LastOfA, *LastOfB;
            double Area;
        };
        std::vector<TCounted> counted;
        for (TBaseObject *obj : objects())
            for (TActives act : activities) {
                const std::int32_t amount = customer->GetAmountByBaseObject(obj, act);
                // Values in braces are evaluated from left to right, so the current levels are
                // taken after the count and before the area, which may move them again.
                counted.push_back({amount, a->GetCurrentParent(), b->GetCurrentParent(), customer->GetAreaByBaseObject(obj, act)});
            }
        // The loops below go through the objects and states in the same order as those above, and
        // next pairs each walk with the count stored for it.
        std::size_t next = 0;
        for (TBaseObject *obj : objects())
            for (TActives act : activities) {
                SCOPED_TRACE(obj->GetUserID().toStdString() + " " + std::to_string(next % activities.size()));
                // Advanced after the trace text has used it. The name hides the third model within
                // this loop.
                const TCounted &c = counted[next++];
                TWalked walked;
                walkLinked(customer->GetLevelList(), obj, act, walked);
                EXPECT_EQ(c.Amount, walked.Amount);
                // The walk just asked the levels in list order, so the current level is the last
                // one that read the model. An index that kept an old order would give the right
                // count and still fail here.
                EXPECT_EQ(c.LastOfA, a->GetCurrentParent());
                EXPECT_EQ(c.LastOfB, b->GetCurrentParent());
                EXPECT_DOUBLE_EQ(c.Area, walked.Area);
            }
    }
}

// The usage of every basis model from one walk gives what the counts give model by model: both
// model fields (one room where both name the model), only childless levels, the state of the
// active plan type, models matched by user ID.
TEST_F(CustomerLookupsTest, TheUsageOfAllModelsFromOneWalkIsEachModelsCount)
{
    TCustomer *customer = storedCustomer();
    // Two plan types in use, so that a level can be inactive in one and active in the other.
    customer->SetPlanTypeAmountUsed(2);
    auto *set = make<TBasisSet>();
    set->SetUserID(QStringLiteral("BS"));
    customer->SetBasisSet(set);
    const auto model = [&](TBasisSet *Set, const char *UserID) {
        auto *m = static_cast<TBasisModel *>(TBaseObject::CreateInstance(TBasisModel::StaticClassInfo(), Set, 0));
        m->SetUserID(QLatin1String(UserID));
        return m;
    };
    TBasisModel *a = model(set, "MA"), *b = model(set, "MB"), *c = model(set, "MC"), *unused = model(set, "MU");
    auto *otherSet = make<TBasisSet>();
    otherSet->SetUserID(QStringLiteral("BS2"));
    TBasisModel *otherA = model(otherSet, "MA"); // counted as the model of its user ID

    double area = 1;
    // Gives every level a new area and returns it, so that a case can add a state or children in
    // the same line.
    const auto room = [&](TLevel *Owner, TBasisModel *Model, TBasisModel *WPModel, LT Type = LT::ltRoom) {
        TLevel *l = stored(Owner, Type);
        l->SetAreaNetto(area);
        area *= 1.7; // areas that show a sum taken in another order
        if (Model)
            l->SetBasisModel(Model);
        if (WPModel)
            l->SetWPBasisModel(WPModel);
        return l;
    };
    room(customer, a, nullptr); // a direct child
    TLevel *building = stored(customer, LT::ltBuilding);
    building->SetBasisModel(c); // has children: not counted itself
    TLevel *floor = stored(building, LT::ltFloor);
    room(floor, a, nullptr)->SetInActive(true);
    room(floor, a, a);       // one room although both fields name it
    room(floor, a, b);       // a room of each
    room(floor, nullptr, b); // only the window-cleaning model
    room(floor, nullptr, nullptr);
    TLevel *parted = room(floor, c, nullptr);
    room(parted, b, nullptr, LT::ltRoomPart)->SetInActive(true); // the part counts, not the room
    // Inactive under another plan type only: active in the plan type asked.
    customer->SetActivePlanType(TPlanType::ptPlanType1);
    TLevel *elsewhere = room(floor, b, nullptr);
    elsewhere->SetInActive(true);
    customer->SetActivePlanType(TPlanType::ptPlanType0);
    room(floor, c, nullptr)->SetInActive(true);

    // Taken once, after the tree is complete; all comparisons below read from this one result.
    const TCustomer::TObjectUsage usage = customer->GetBasisModelUsage();
    const TActives all{TActivities::acActive, TActivities::acInactive};
    const TActives active{TActivities::acActive}, inactive{TActivities::acInactive};
    // The unused model must give zeros in both ways, and otherA must give the figures of the model
    // with the same user ID.
    for (TBasisModel *m : {a, b, c, unused, otherA}) {
        SCOPED_TRACE(m->GetUserID().toStdString());
        const TCustomer::TModelUsage u = TCustomer::UsageOf(usage, *m);
        EXPECT_EQ(u.Rooms, customer->GetAmountByBaseObject(m, all));
        EXPECT_EQ(u.ActiveRooms, customer->GetAmountByBaseObject(m, active));
        EXPECT_EQ(u.InactiveRooms, customer->GetAmountByBaseObject(m, inactive));
        // The same sums, not only close ones.
        EXPECT_EQ(u.Area, customer->GetAreaByBaseObject(m, all));
        EXPECT_EQ(u.ActiveArea, customer->GetAreaByBaseObject(m, active));
        EXPECT_EQ(u.InactiveArea, customer->GetAreaByBaseObject(m, inactive));
    }
    const auto rooms = [&](TBasisModel *M) {
        const TCustomer::TModelUsage u = TCustomer::UsageOf(usage, *M);
        return std::vector<std::int32_t>{u.Rooms, u.ActiveRooms, u.InactiveRooms};
    };
    // Four rooms: the direct child, the inactive one, the one with the model in both fields,
    // counted once, and the one shared with the second model.
    EXPECT_EQ(rooms(a), (std::vector<std::int32_t>{4, 3, 1}));
    // The shared room, the room with the model for window cleaning alone, the inactive part, and
    // the room that is inactive under plan type 1 but active here.
    EXPECT_EQ(rooms(b), (std::vector<std::int32_t>{4, 3, 1}));
    // Neither the building nor the room with a part counts, as both have children. What remains is
    // the inactive room added last.
    EXPECT_EQ(rooms(c), (std::vector<std::int32_t>{1, 0, 1}));
    EXPECT_EQ(rooms(unused), (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_EQ(rooms(otherA), rooms(a));
    // Confirms that the room really is inactive under plan type 1; otherwise its case above would
    // prove nothing.
    EXPECT_EQ(elsewhere->GetInActiveByPlanType(TPlanType::ptPlanType1), true);
}

// The same one walk for the service and quality profiles of the rooms' service records and the
// room groups of their basis models: equal to each object's own counts.
TEST_F(CustomerLookupsTest, TheUsageOfProfilesAndRoomGroupsFromOneWalkIsEachObjectsCount)
{
    auto *set = make<TBasisSet>();
    set->SetUserID(QStringLiteral("BS"));
    // Numbers the basis models made for the room groups, so that no two share a user ID and could
    // be taken for one model.
    int models = 0;
    // One row for each kind: the class to create, the walk to call and the way a level gets its
    // link. The test body is the same for all three.
    const struct {
        const char *Kind;
        const TClassInfo &Class;
        TCustomer::TObjectUsage (TCustomer::*Walk)();
        std::function<void(TLevel &, TBaseObject *)> Assign;
    } kinds[] = {
        {"service profile", TServiceProfile::StaticClassInfo(), &TCustomer::GetServiceProfileUsage,
         [](TLevel &L, TBaseObject *Obj) { L.GetServiceInfo()->SetServiceProfile(static_cast<TServiceProfile *>(Obj)); }},
        {"quality profile", TQualityProfile::StaticClassInfo(), &TCustomer::GetQualityProfileUsage,
         [](TLevel &L, TBaseObject *Obj) { L.GetServiceInfo()->SetQualityProfile(static_cast<TQualityProfile *>(Obj)); }},
        {"room group", TRoomGrp::StaticClassInfo(), &TCustomer::GetRoomGroupUsage,
         [&](TLevel &L, TBaseObject *Obj) {
             // A level has no room group of its own; it reaches one through its basis model. Each
             // assignment therefore creates a new model, points it at the group and gives it to
             // the level.
             auto *m = static_cast<TBasisModel *>(TBaseObject::CreateInstance(TBasisModel::StaticClassInfo(), set, 0));
             m->SetUserID(QStringLiteral("M%1").arg(++models));
             m->SetRoomGrp(static_cast<TRoomGrp *>(Obj));
             L.SetBasisModel(m);
         }},
    };
    for (const auto &k : kinds) {
        SCOPED_TRACE(k.Kind);
        // A new customer for each kind keeps the trees apart, while the basis set is shared.
        TCustomer *customer = storedCustomer();
        customer->SetBasisSet(set);
        const auto object = [&](const char *UserID) {
            TBaseObject *o = TBaseObject::CreateInstance(k.Class, nullptr, 0);
            o->SetUserID(QLatin1String(UserID));
            return o;
        };
        TBaseObject *p = object("P"), *q = object("Q"), *unused = object("U");
        // Never assigned to a level, so whatever it counts must come from its user ID.
        TBaseObject *otherP = object("P"); // counted as the object of its user ID
        double area = 1;
        const auto room = [&](TLevel *Owner, TBaseObject *Obj, LT Type = LT::ltRoom) {
            TLevel *l = stored(Owner, Type);
            l->SetAreaNetto(area);
            area *= 1.7;
            if (Obj)
                k.Assign(*l, Obj);
            return l;
        };
        room(customer, p); // a direct child
        // The link of the building would raise the count of Q to three if levels with children
        // were counted.
        TLevel *building = room(customer, q, LT::ltBuilding); // has children: not counted itself
        TLevel *floor = stored(building, LT::ltFloor);
        room(floor, p)->SetInActive(true);
        room(floor, p);
        room(floor, q);
        room(floor, nullptr);
        TLevel *parted = room(floor, p);
        room(parted, q, LT::ltRoomPart)->SetInActive(true); // the part counts, not the room

        // Calls the walk of this row through its member pointer; the three walks return the same
        // type of result.
        const TCustomer::TObjectUsage usage = (customer->*k.Walk)();
        const TActives all{TActivities::acActive, TActivities::acInactive};
        const TActives active{TActivities::acActive}, inactive{TActivities::acInactive};
        for (TBaseObject *o : {p, q, unused, otherP}) {
            SCOPED_TRACE(o->GetUserID().toStdString());
            const TCustomer::TModelUsage u = TCustomer::UsageOf(usage, *o);
            EXPECT_EQ(u.Rooms, customer->GetAmountByBaseObject(o, all));
            EXPECT_EQ(u.ActiveRooms, customer->GetAmountByBaseObject(o, active));
            EXPECT_EQ(u.InactiveRooms, customer->GetAmountByBaseObject(o, inactive));
            // Exact equality of the areas, as in the test before: both ways must add them in the
            // same order.
            EXPECT_EQ(u.Area, customer->GetAreaByBaseObject(o, all));
            EXPECT_EQ(u.ActiveArea, customer->GetAreaByBaseObject(o, active));
            EXPECT_EQ(u.InactiveArea, customer->GetAreaByBaseObject(o, inactive));
        }
        const auto rooms = [&](TBaseObject *O) {
            const TCustomer::TModelUsage u = TCustomer::UsageOf(usage, *O);
            return std::vector<std::int32_t>{u.Rooms, u.ActiveRooms, u.InactiveRooms};
        };
        // P has the direct child, an inactive and an active room; the fourth room with P has a
        // part and drops out.
        EXPECT_EQ(rooms(p), (std::vector<std::int32_t>{3, 2, 1}));
        // Q has one active room and the inactive part below the room of P.
        EXPECT_EQ(rooms(q), (std::vector<std::int32_t>{2, 1, 1}));
        EXPECT_EQ(rooms(unused), (std::vector<std::int32_t>{0, 0, 0}));
    }
}

TEST_F(CustomerLookupsTest, FolderLinksResolveBelowTheBase)
{
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    // The folders must exist on disk, because a link is completed only when it leads to an
    // existing folder.
    ASSERT_TRUE(QDir(base.path()).mkpath(QStringLiteral("docs/a")));
    TCustomer *customer = storedCustomer();
    // The expected paths are built from the cleaned form of the base, as the answers come back
    // cleaned too.
    const QString root = QDir::cleanPath(base.path());
    EXPECT_EQ(customer->FolderLinkLong(root, QStringLiteral("docs")), root + QStringLiteral("/docs"));
    // The single dot and the closing slash disappear from the result.
    EXPECT_EQ(customer->FolderLinkLong(root, QStringLiteral("docs/./a/")), root + QStringLiteral("/docs/a"));
    // A link to a folder that does not exist comes back as it was given.
    EXPECT_EQ(customer->FolderLinkLong(root, QStringLiteral("missing")), QStringLiteral("missing"));
    // A link of blanks alone means the base itself.
    EXPECT_EQ(customer->FolderLinkLong(root, QStringLiteral("  ")), root);
    // A full path is not joined to the base a second time.
    EXPECT_EQ(customer->FolderLinkLong(root, root + QStringLiteral("/docs")), root + QStringLiteral("/docs"));
    customer->SetFolderLink(QStringLiteral("docs"));
    customer->SetImageFolderLink(QStringLiteral("docs/a"));
    // The text [xxx] stands for the link stored with the customer: its folder link in the first
    // call, its image folder link in the second.
    EXPECT_EQ(customer->FolderLinkLong(root, QStringLiteral("[xxx]")), root + QStringLiteral("/docs"));
    EXPECT_EQ(customer->ImageFolderLinkLong(root, QStringLiteral("[xxx]")), root + QStringLiteral("/docs/a"));
}

TEST_F(CustomerLookupsTest, EndCalculationQueriesOnlyOnUsedPlanTypes)
{
    TCustomer *customer = storedCustomer();
    // Declared loaded, so that the plan asked for next comes from the list in memory.
    customer->GetCustomerPlanList()->SetLoaded(true);
    TCustomerPlan *plan = customer->GetCustomerPlanList()->GetActivePlan();
    // A factor alone has no effect until its kind of correction is made active two lines below.
    plan->SetEndCalcP1Factor(0.8);
    EXPECT_FALSE(customer->AnyEndCalcFactorCorrection()); // not active
    plan->SetEndCalcP1Active(TEndCalcFactor::ecFactor);
    EXPECT_TRUE(customer->AnyEndCalcFactorCorrection());
    // Asked for one plan type, the answer also depends on whether that type is in use, while the
    // question without a plan type above does not.
    EXPECT_FALSE(customer->AnyEndCalcFactorCorrection(TPlanType::ptPlanType0)); // no plan type in use
    customer->SetPlanTypeAmountUsed(1);
    EXPECT_TRUE(customer->AnyEndCalcFactorCorrection(TPlanType::ptPlanType0));
    EXPECT_FALSE(customer->AnyNeedForEndCalculation(TPlanType::ptPlanType0)); // ecFactor does not count
    // A correction by time does call for an end calculation, and one in any of the plan's periods
    // is enough: here it is the Sp pair, while P1 still has its factor.
    plan->SetEndCalcSpActive(TEndCalcFactor::ecTime);
    plan->SetEndCalcSpFactor(1.2);
    EXPECT_TRUE(customer->AnyNeedForEndCalculation(TPlanType::ptPlanType0));
    customer->ResetEndCalcFactorCorrection(TPlanType::ptPlanType0);
    EXPECT_FALSE(customer->AnyEndCalcFactorCorrection());
    // The reset puts the factor back to the neutral 1, besides ending the correction.
    EXPECT_DOUBLE_EQ(plan->GetEndCalcSpFactor(), 1);
}

} // namespace
} // namespace kv::test
