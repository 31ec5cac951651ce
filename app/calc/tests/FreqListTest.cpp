// The model's frequency lists: entries per object type, work type, count, period state and kind
// with the rows' times, costs and occurrences.

#include "app/calc/tests/CalcFixture.h"

#include "domain/timestandards/ObjWorkTypeFreqs.h"

#include <gtest/gtest.h>

#include <functional>

namespace kv::test {
namespace {

using K = TFreqPeriodType;
using PT = TPeriodType;
using OT = TObjectType;
using WT = TWorkType;

// Each test adds rows with their own frequency through row(), has the model make its list, and
// compares the entries with sums worked out by hand and with occurrences asked from the model
// through occ().
class FreqListTest : public CalcTest {
protected:
    // Saturday in period 2, Sunday in period 3, 52 of each in the year.
    FreqListTest()
    {
        profile->SetPeriodDays3(1);
        profile->SetWeekdayPeriodType(TDayInWeek::dwSunday, PT::ptPeriod3);
        calendar->SetOrdinary(TDayInWeek::dwSaturday, 52);
        calendar->SetOrdinary(TDayInWeek::dwSunday, 52);
        withCalendar(model);
    }
    // Adds an object row and returns it by reference, so a test can change it later. Tests keep
    // such references while adding more rows, which requires that rows stay at the same address as
    // the list grows.
    calc::TCalcElement &row(OT Type, WT Work, K Kind, int Count, PT Connection, double Time, double Cost, double Amount)
    {
        calc::TCalcElements &rows = model.GetElements();
        // Must come before the counter is read, otherwise two rows would share an OID. The ID text
        // is the negated counter: a counter of -3 gives the text 3.
        rows.NextNewRecID();
        calc::TElementInput in;
        in.ItemType = TItemType::itObject;
        in.ObjectType = Type;
        in.IDText = QString::number(-rows.GetNewRecCounter());
        in.OID = rows.GetNewRecCounter();
        calc::TCalcElement &r = *rows.GetElement(rows.AddElement(in));
        r.WorkType = Work;
        // Makes the row use the kind, count and state set on it below instead of a frequency from
        // elsewhere.
        r.UseLocalFreq = true;
        r.LocFreqPeriodType = Kind;
        r.LocFreqMultiDiv = Count;
        r.LocPeriodType = Connection;
        r.Time = Time;
        r.Cost = Cost;
        r.Amount = Amount;
        return r;
    }
    // Asks the model directly for the occurrences of a key, as the value an entry should hold. The
    // question is fixed to cleaning, to parameters by amount and to an unlocked row that is no
    // model floor, so it fits only entries from such rows. Extra receives the second result when
    // given.
    double occ(K Kind, PT State, double Count, OT Type, double *Extra = nullptr)
    {
        double e = 0, raw = 0, rawExtra = 0;
        const double o = model.CalcPeriodOccurrences(Kind, State, Count, Type, WT::wtCleaning, TParameterType::ptAmount,
                                                     TParameterType::ptAmount, false, TModelFloorType::mftNo, e, raw,
                                                     rawExtra);
        if (Extra)
            *Extra = e;
        return o;
    }
};

// The weekly row without a state counts in each of the three periods, while the one tied to period
// 1 joins it there only. That gives three weekly entries, and the daily row with count -2 makes
// the fourth.
TEST_F(FreqListTest, EveryRowWithItsStatesAndAmount)
{
    row(OT::otInventory, WT::wtCleaning, K::fptWeekly, 2, PT::ptNone, 10, 1, 3);
    row(OT::otInventory, WT::wtCleaning, K::fptWeekly, 2, PT::ptPeriod1, 20, 2, 1);
    row(OT::otInventory, WT::wtCleaning, K::fptDaily, 1, PT::ptPeriod1, 5, 0, 1); // not listed
    row(OT::otInventory, WT::wtCleaning, K::fptDaily, -2, PT::ptPeriod1, 5, 0, 1);
    row(OT::otWall, WT::wtCleaning, K::fptTrim, 0, PT::ptPeriod2, 5, 0, 1); // a trim kind is not listed
    model.GetElements().AddModelFloor(QStringLiteral("FLOOR"), TDBType::dbBasisModel);
    calc::TCalcElement &floor = *model.GetElements().FindElementByOID(model.GetElements().GetFloorPos());
    // An amount other than 1, so the check after the list is made can show that making it sets the
    // floor's amount back to 1. The call therefore changes the model and is not a plain read.
    floor.Amount = 7;

    const std::unique_ptr<TObjWorkTypeFreqList> list = model.GetObjWorkTypeFreqList();
    EXPECT_EQ(floor.Amount, 1);
    ASSERT_EQ(list->Count(), 4) << "weekly in states 1, 3, 5 and the every-other-day row";
    // Sorted by object type, work type, kind, count: daily (2) before weekly (3).
    EXPECT_EQ(list->GetItems(0)->FreqPeriodType, K::fptDaily);
    EXPECT_EQ(list->GetItems(0)->MultiplyDivide, -2);
    // Find takes the count and the state before the kind, which differs from the sort order given
    // above.
    const TObjWorkTypeFreq *p1 = list->Find(OT::otInventory, WT::wtCleaning, 2, PT::ptPeriod1, K::fptWeekly);
    ASSERT_NE(p1, nullptr);
    // 10 x 3 + 20 x 1 = 50 for the time, and 1 x 3 + 2 x 1 = 5 for the cost.
    EXPECT_DOUBLE_EQ(p1->TimeSum, 10 * 3 + 20); // time x amount of both rows
    EXPECT_DOUBLE_EQ(p1->CostSum, 1 * 3 + 2);
    EXPECT_DOUBLE_EQ(p1->FreqValue, occ(K::fptWeekly, PT::ptPeriod1, 2, OT::otInventory));
    for (PT state : {PT::ptPeriod2, PT::ptPeriod3}) {
        const TObjWorkTypeFreq *e = list->Find(OT::otInventory, WT::wtCleaning, 2, state, K::fptWeekly);
        ASSERT_NE(e, nullptr) << Ord(state);
        // Only the row without a state reaches periods 2 and 3: 10 x 3 = 30.
        EXPECT_DOUBLE_EQ(e->TimeSum, 30);
        EXPECT_DOUBLE_EQ(e->FreqValue, occ(K::fptWeekly, state, 2, OT::otInventory));
    }
    // Guards against one occurrence value being copied to all states, which the equalities above
    // would miss if occ() itself ignored the state.
    EXPECT_NE(list->Find(OT::otInventory, WT::wtCleaning, 2, PT::ptPeriod3, K::fptWeekly)->FreqValue,
              p1->FreqValue);
}

// Two rows with the same key merge into one entry, whose occurrences come from the last row and
// are neither added up nor kept from the first. With b for the occurrences before any factor, the
// first row has b x 2 x 10/20 = b and the locked one b x 2, so the first row would give b, a sum
// 3b, and the expected value is 2b.
TEST_F(FreqListTest, TheLastRowOfAKeyGivesItsOccurrences)
{
    model.SetFactorInv(200);
    row(OT::otInventory, WT::wtCleaning, K::fptWeekly, 1, PT::ptPeriod1, 10, 0, 1);
    calc::TCalcElement &second = row(OT::otInventory, WT::wtCleaning, K::fptWeekly, 1, PT::ptPeriod1, 10, 0, 1);
    second.LockedAmountFactor = true;
    model.SetCalcObjectsAreaBased(true);
    model.SetAreaNetto(10);
    model.SetAreaNettoBM(20); // halves the first row's occurrences, not the locked second one's
    // occ() has the factor 2 and the halving of an unlocked row: the locked row has twice that.
    const std::unique_ptr<TObjWorkTypeFreqList> list = model.GetObjWorkTypeFreqList();
    ASSERT_EQ(list->Count(), 1);
    EXPECT_DOUBLE_EQ(list->GetItems(0)->FreqValue, occ(K::fptWeekly, PT::ptPeriod1, 1, OT::otInventory) * 2);
}

// A calculation leaves each row where it found its occurrences; a list made after the inputs or
// the row changed must not take what those entries held.
TEST_F(FreqListTest, OccurrencesOfAnEarlierCalculationDoNotLeakIntoTheList)
{
    // The three rows differ in kind, count, state and object type, so each step below can change
    // one input of one of them. All are unlocked cleaning rows counted by amount, as occ()
    // assumes.
    calc::TCalcElement &weekly = row(OT::otInventory, WT::wtCleaning, K::fptWeekly, 2, PT::ptNone, 10, 1, 1);
    calc::TCalcElement &daily = row(OT::otInventory, WT::wtCleaning, K::fptDaily, -2, PT::ptPeriod1, 5, 0, 1);
    calc::TCalcElement &wall = row(OT::otWall, WT::wtCleaning, K::fptWeekly, 1, PT::ptPeriod2, 5, 0, 1);
    // Makes a new list and asks the model again for each entry's occurrences, using the entry's
    // own key. A value left over from an earlier calculation would differ from that answer.
    const auto expectFresh = [&](const char *Step) {
        const std::unique_ptr<TObjWorkTypeFreqList> list = model.GetObjWorkTypeFreqList();
        for (int i = 0; i < list->Count(); ++i) {
            const TObjWorkTypeFreq &e = *list->GetItems(i);
            double extra = 0;
            EXPECT_DOUBLE_EQ(e.FreqValue, occ(e.FreqPeriodType, e.PeriodType, e.MultiplyDivide, e.ObjectType, &extra))
                << Step << ' ' << i;
            EXPECT_DOUBLE_EQ(e.ExtraFreqValue, extra) << Step << ' ' << i;
        }
        // The loop passes on an empty list, so the count is returned for the caller to check.
        return list->Count();
    };
    // The changes add up: no step is undone, so each one starts from rows that were calculated
    // with the inputs of the step before.
    const struct {
        const char *Step;
        std::function<void()> Change;
    } steps[] = {
        {"first", [] {}},
        {"factor", [&] { model.SetFactorInv(150); }},
        {"count", [&] { weekly.LocFreqMultiDiv = 3; }},
        {"kind", [&] { daily.LocFreqPeriodType = K::fptWeekly; }},
        {"state", [&] { wall.LocPeriodType = PT::ptPeriod3; }},
        {"wall factor", [&] { model.SetFactorWal(50); }},
    };
    for (const auto &step : steps) {
        step.Change();
        model.Recalculate(true); // leaves the hints of the inputs as they are now
        EXPECT_GT(expectFresh(step.Step), 0);
    }
    // And a change after the calculation, before the list.
    model.Recalculate(true);
    // No calculation follows these changes, so the rows still hold what was found with factor 150
    // and count 3, while the list has to go by factor 80 and count 1.
    model.SetFactorInv(80);
    weekly.LocFreqMultiDiv = 1;
    expectFresh("after");
}

// A model that makes its list within the caches its rows were calculated in.
class SharedCachesModel : public calc::TCalcModel {
public:
    using TCalcModel::WithRecalcCaches;
};

// The list made within the rows' calculation takes the occurrences that calculation found for
// other questions (moved rare frequencies, model floor rows, locked and area-based rows): each
// entry is the entry of a list made on its own.
TEST_F(FreqListTest, AListMadeWithinTheRowsCalculationIsTheListMadeOnItsOwn)
{
    // The fixture's model does not open WithRecalcCaches to the test, so this one is set up from
    // scratch, its calendar included.
    SharedCachesModel m;
    withCalendar(m);
    m.SetSplitFactorSpringClean(0.003);
    m.SetRoundsPerYearFactorSpringClean(0.5);
    m.SetFactorInv(150);
    m.SetCalcObjectsAreaBased(true);
    m.SetAreaNetto(10);
    m.SetAreaNettoBM(20);
    struct TCase {
        OT Type;
        WT Work;
        K Kind;
        int Count;
        PT Connection;
        bool Locked;
        TParameterType Parameter;
    };
    // The first three cases meet in one key in period 1 but differ in lock and parameter, so their
    // occurrences differ although type, kind, count and state agree. A cached value looked up by
    // the key alone would be wrong for some of them.
    const TCase cases[] = {
        {OT::otInventory, WT::wtCleaning, K::fptWeekly, 2, PT::ptNone, false, TParameterType::ptAmount},
        {OT::otInventory, WT::wtCleaning, K::fptWeekly, 2, PT::ptPeriod1, true, TParameterType::ptAmount},
        {OT::otInventory, WT::wtCleaning, K::fptWeekly, 2, PT::ptPeriod1, false, TParameterType::ptAreaBased},
        {OT::otInventory, WT::wtService, K::fptDaily, -2, PT::ptPeriod1, false, TParameterType::ptAmount},
        {OT::otInventory, WT::wtCleaning, K::fptYearly, -2, PT::ptNone, false, TParameterType::ptAmount}, // spring
        {OT::otWall, WT::wtCleaning, K::fptMonthly, 2, PT::ptPeriod2, false, TParameterType::ptAmount},
        {OT::otWall, WT::wtCleaning, K::fptWeeklyThorough, 1, PT::ptPeriod3, false, TParameterType::ptAmount},
    };
    calc::TCalcElements &rows = m.GetElements();
    for (const TCase &c : cases) {
        rows.NextNewRecID();
        calc::TElementInput in;
        in.ItemType = TItemType::itObject;
        in.ObjectType = c.Type;
        in.IDText = QString::number(-rows.GetNewRecCounter());
        in.OID = rows.GetNewRecCounter();
        // Filled in here instead of through row(), which writes to the fixture's model and sets
        // neither the lock nor the parameter.
        calc::TCalcElement &r = *rows.GetElement(rows.AddElement(in));
        r.WorkType = c.Work;
        r.UseLocalFreq = true;
        r.LocFreqPeriodType = c.Kind;
        r.LocFreqMultiDiv = c.Count;
        r.LocPeriodType = c.Connection;
        r.LockedAmountFactor = c.Locked;
        r.ParameterA = c.Parameter;
        r.Time = 10;
        r.Cost = 2;
        r.Amount = 3;
    }
    rows.AddModelFloor(QStringLiteral("FLOOR"), TDBType::dbBasisModel);
    rows.AddFloorMethod(TModelFloorType::mftNormalMet1P1, QStringLiteral("SWEEP"), TDBType::dbBasisModel);

    m.Recalculate(true);
    // Made after the calculation has ended, outside WithRecalcCaches, this list is the reference.
    const std::unique_ptr<TObjWorkTypeFreqList> alone = m.GetObjWorkTypeFreqList();
    std::unique_ptr<TObjWorkTypeFreqList> within;
    // The calculation has to run inside the callback, because it fills the caches that the list
    // then reads. The list is kept in a variable outside so that it outlives the callback.
    m.WithRecalcCaches([&] {
        m.Recalculate(true);
        within = m.GetObjWorkTypeFreqList();
    });
    // Without a lower bound, two empty lists would pass as equal.
    ASSERT_GE(alone->Count(), 5);
    ASSERT_EQ(within->Count(), alone->Count());
    for (int i = 0; i < alone->Count(); ++i) {
        const TObjWorkTypeFreq &a = *alone->GetItems(i), &w = *within->GetItems(i);
        EXPECT_EQ(w.ObjectType, a.ObjectType) << i;
        EXPECT_EQ(w.WorkType, a.WorkType) << i;
        EXPECT_EQ(w.MultiplyDivide, a.MultiplyDivide) << i;
        EXPECT_EQ(w.PeriodType, a.PeriodType) << i;
        EXPECT_EQ(w.FreqPeriodType, a.FreqPeriodType) << i;
        // Exact comparison on purpose: a reused occurrence must be the same number, not one within
        // the few rounding steps EXPECT_DOUBLE_EQ allows.
        EXPECT_EQ(w.TimeSum, a.TimeSum) << i;
        EXPECT_EQ(w.CostSum, a.CostSum) << i;
        EXPECT_EQ(w.FreqValue, a.FreqValue) << i;
        EXPECT_EQ(w.ExtraFreqValue, a.ExtraFreqValue) << i;
    }
}

// Filling a list differs from making one: only the given pairs of object type and work type are
// taken, amounts are left out, and a row without a state goes to the one state passed in instead
// of to all three.
TEST_F(FreqListTest, FillingTakesTheGivenPairsWithoutTheAmount)
{
    row(OT::otInventory, WT::wtCleaning, K::fptWeekly, 2, PT::ptNone, 10, 1, 3);
    row(OT::otInventory, WT::wtService, K::fptWeekly, 2, PT::ptPeriod1, 20, 2, 1);
    row(OT::otInventory, WT::wtCleaning, K::fptWeekly, 2, PT::ptPeriod1, 5, 4, 1);
    row(OT::otInventory, WT::wtCleaning, K::fptYearly, 2, PT::ptPeriod1, 5, 4, 1); // not shown
    model.GetElements().AddModelFloor(QStringLiteral("FLOOR"), TDBType::dbBasisModel);
    // A null list is accepted and the call returns without effect.
    model.FillObjWorkTypeFreqList(nullptr, {}, PT::ptPeriod1); // nothing to fill

    TObjWorkTypeFreqList list;
    // The wall pair has no rows and adds no entry. The service row is left out because its work
    // type is not among the pairs.
    model.FillObjWorkTypeFreqList(&list, {{OT::otWall, WT::wtCleaning}, {OT::otInventory, WT::wtCleaning}},
                                  PT::ptPeriod2);
    ASSERT_EQ(list.Count(), 2);
    const TObjWorkTypeFreq *own = list.Find(OT::otInventory, WT::wtCleaning, 2, PT::ptPeriod1, K::fptWeekly);
    ASSERT_NE(own, nullptr);
    // Only the cleaning row tied to period 1 counts here. Adding the service row would give 25,
    // and adding the row without a state 15.
    EXPECT_DOUBLE_EQ(own->TimeSum, 5);
    const TObjWorkTypeFreq *byDefault = list.Find(OT::otInventory, WT::wtCleaning, 2, PT::ptPeriod2, K::fptWeekly);
    ASSERT_NE(byDefault, nullptr);
    EXPECT_DOUBLE_EQ(byDefault->TimeSum, 10); // without the amount
    EXPECT_DOUBLE_EQ(byDefault->CostSum, 1);
    EXPECT_DOUBLE_EQ(byDefault->FreqValue, occ(K::fptWeekly, PT::ptPeriod2, 2, OT::otInventory));
}

} // namespace
} // namespace kv::test
