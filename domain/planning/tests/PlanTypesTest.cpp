#include "domain/planning/tests/PlanFixture.h"

#include "domain/core/CollectionModifyers.h"
#include "domain/core/DataBaseTable.h"
#include "domain/core/RowBinding.h"
#include "domain/tests/support/ResultTables.h"
#include "domain/timestandards/ProgramCodes.h"

#include <array>

namespace kv::test {
namespace {

using D = TDay;
using P = TPeriodType;
using PT = TPlanType;

// An import standing at a line meant for a list.
struct TListImport : TImportModifyer {
    using TImportModifyer::SetSubject;
};

class Plans : public PlanTest {
protected:
    // A plan of PlanType for the room that no mapper has written yet.
    TPlan *unsavedPlan(PT Type)
    {
        auto *plan = static_cast<TPlan *>(TBaseObject::CreateInstance(TPlan::StaticClassInfo(), level, 0));
        plan->BeginInit();
        plan->SetPlanType(Type);
        plan->EndInit();
        level->GetPlanList()->Add(plan, true);
        return plan;
    }
    TCustomerPlan *customerPlan(PT Type)
    {
        auto *plan = static_cast<TCustomerPlan *>(customer->GetCustomerPlanList()->Add());
        plan->SetPlanType(Type);
        return plan;
    }
};

TEST_F(Plans, ProgrammeKeysPutThoroughDaysOnCleaningDaysFromTheWeekOfToday)
{
    weekProfile();
    TPlan *plan = newPlan(PT::ptPlanType0);
    TCleaningDays *record = plan->GetCleaningDays();
    const TDays weekdays = days({D::d01, D::d02, D::d03, D::d04, D::d05});
    struct Case {
        std::int8_t days, thoFlo, thoInv;
        int expectDays, expectFlo, expectInv;
    };
    // Codes beyond the five days of period 1 are fitted to it: 7 days clean all five, thorough
    // days never exceed the cleaning days; no cleaning day leaves the thorough days empty too.
    const Case cases[] = {{3, 2, 1, 3, 2, 1}, {5, 5, 5, 5, 5, 5}, {7, 9, -1, 5, 5, 0},
                          {0, 2, 2, 0, 0, 0},  {-3, 1, 1, 0, 0, 0}, {1, -2, 1, 1, 0, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.days) << "." << int(c.thoFlo) << "." << int(c.thoInv));
        SetCleaningDaysClock([] { return EncodeDate(2026, 12, 14) + 0.4; }); // a Monday
        plan->GetProgramInfo()->SetValues(P::ptPeriod1, c.days, c.thoFlo, c.thoInv);
        plan->SetAsPgmKey(P::ptPeriod1);
        const TDays cleaning = record->GetP1Days();
        EXPECT_EQ(cleaning.Count(), c.expectDays);
        EXPECT_EQ(record->GetP1ThoFlo().Count(), c.expectFlo);
        EXPECT_EQ(record->GetP1ThoInv().Count(), c.expectInv);
        EXPECT_EQ(cleaning * weekdays, cleaning);
        EXPECT_EQ(record->GetP1ThoFlo() * cleaning, record->GetP1ThoFlo());
        EXPECT_EQ(record->GetP1ThoInv() * cleaning, record->GetP1ThoInv());
        EXPECT_EQ(record->GetP1WeekStartDate(), EncodeDate(2026, 12, 14));
        EXPECT_TRUE(plan->CheckValidationOfPgmCode(P::ptPeriod1));
    }
    // The cycle starts on a Monday: on a Thursday the week start is that week's Monday.
    SetCleaningDaysClock([] { return EncodeDate(2026, 12, 17); });
    plan->GetProgramInfo()->SetValues(P::ptPeriod2, 1, 1, -1);
    plan->SetAsPgmKey(P::ptPeriod2);
    EXPECT_EQ(record->GetP2Days(), days({D::d06}));
    EXPECT_EQ(record->GetP2ThoFlo(), days({D::d06}));
    EXPECT_EQ(record->GetP2WeekStartDate(), EncodeDate(2026, 12, 14));
    EXPECT_EQ(record->GetP1WeekStartDate(), EncodeDate(2026, 12, 14)); // other periods untouched
}

TEST_F(Plans, MarkedDaysAreCheckedAgainstThePeriodProfile)
{
    weekProfile();
    TPlan *plan = newPlan(PT::ptPlanType0);
    TCleaningDays *record = plan->GetCleaningDays();
    EXPECT_TRUE(plan->CheckValidationOfPgmCode(P::ptNone));
    record->SetP1Days(days({D::d01, D::d02, D::d03, D::d04, D::d05, D::d06})); // six days, period 1 has five
    EXPECT_FALSE(plan->CheckValidationOfPgmCode(P::ptNone));
    EXPECT_FALSE(plan->CheckValidationOfPgmCode(P::ptPeriod1));
    EXPECT_TRUE(plan->CheckValidationOfPgmCode(P::ptPeriod1Trim)); // not a period that is checked
    EXPECT_TRUE(plan->CheckValidationOfPgmCode(P::ptPeriod2));
    record->SetP1Days(days({D::d01}));
    record->SetP2ThoInv(days({D::d06, D::d07, D::d08})); // three thorough days, period 2 has two
    EXPECT_TRUE(plan->CheckValidationOfPgmCode(P::ptPeriod1));
    EXPECT_FALSE(plan->CheckValidationOfPgmCode(P::ptPeriod2));
    EXPECT_FALSE(plan->CheckValidationOfPgmCode(P::ptNone));

    // Days of a period: within the period and the cycle of seven days.
    EXPECT_TRUE(plan->DaysInPeriodType(P::ptPeriod1, TDays()));
    EXPECT_TRUE(plan->DaysInPeriodType(P::ptPeriod1, days({D::d01, D::d05})));
    EXPECT_FALSE(plan->DaysInPeriodType(P::ptPeriod1, days({D::d01, D::d06}))); // a Saturday
    EXPECT_FALSE(plan->DaysInPeriodType(P::ptPeriod1, days({D::d08})));         // beyond the cycle
    EXPECT_TRUE(plan->DaysInPeriodType(P::ptPeriod2, days({D::d06, D::d07})));

    // A plan that belongs to no level has no profile: nothing is checked and nothing generated.
    auto *loose = static_cast<TPlan *>(TBaseObject::CreateInstance(TPlan::StaticClassInfo(), nullptr, 0));
    loose->SetCleaningDays(static_cast<TCleaningDays *>(TBaseObject::CreateInstance(TCleaningDays::StaticClassInfo(), loose, 0)));
    loose->GetCleaningDays()->SetP1Days(days({D::d01, D::d02, D::d03, D::d04, D::d05, D::d06, D::d07}));
    EXPECT_EQ(loose->GetPeriodProfile(), nullptr);
    EXPECT_TRUE(loose->CheckValidationOfPgmCode(P::ptNone));
    loose->CheckOrSetAsPgmKey();
    EXPECT_EQ(loose->GetCleaningDays()->GetP1Days().Count(), 7);
    loose->Free();
}

TEST_F(Plans, KeptProgrammeKeysStayAndStaleOnesAreRewritten)
{
    weekProfile();
    SetCleaningDaysClock([] { return EncodeDate(2026, 12, 14); });
    TPlan *plan = newPlan(PT::ptPlanType0);
    TCleaningDays *record = plan->GetCleaningDays();
    TProgramInfo *program = plan->GetProgramInfo();
    program->SetValues(P::ptPeriod1, 2, 1, -1);
    program->SetValues(P::ptPeriod2, 9, -1, -1); // more than the weekend: both days
    program->SetValues(P::ptPeriod3, -1, -1, -1);
    // Period 1 as the user placed it: kept although the key would place the days elsewhere.
    record->SetP1Days(days({D::d02, D::d05}));
    record->SetP1ThoFlo(days({D::d05}));
    record->SetWeekStartDate(P::ptPeriod1, EncodeDate(2026, 11, 30));
    plan->CheckOrSetAsPgmKey();
    EXPECT_EQ(record->GetP1Days(), days({D::d02, D::d05}));
    EXPECT_EQ(record->GetP1WeekStartDate(), EncodeDate(2026, 11, 30));
    EXPECT_EQ(record->GetP2Days(), days({D::d06, D::d07}));
    EXPECT_EQ(record->GetP2WeekStartDate(), EncodeDate(2026, 12, 14));
    EXPECT_TRUE(record->GetP3Days().Empty());
    EXPECT_EQ(record->GetP3WeekStartDate(), EncodeDate(2026, 12, 14)); // had no week start

    // Nothing left to rewrite: a second check writes nothing.
    const int writes = proxy(TCleaningDays::StaticClassInfo()).CallCount(QStringLiteral("Update"), record);
    plan->CheckOrSetAsPgmKey();
    EXPECT_EQ(proxy(TCleaningDays::StaticClassInfo()).CallCount(QStringLiteral("Update"), record), writes);

    // A day outside the period or a count that differs from the programme: rewritten.
    record->SetP1Days(days({D::d02, D::d06}));
    plan->CheckOrSetAsPgmKey();
    EXPECT_EQ(record->GetP1Days().Count(), 2);
    EXPECT_TRUE(plan->DaysInPeriodType(P::ptPeriod1, record->GetP1Days()));
    program->SetValues(P::ptPeriod1, 3, 1, -1);
    plan->CheckOrSetAsPgmKey();
    EXPECT_EQ(record->GetP1Days().Count(), 3);
}

// A plan made in memory reads the shared empty record: the check writes its three keys into a record
// of its own, with the cleaning days and writes of three separate key writes, and leaves the empty
// record as it was.
TEST_F(Plans, AnUnsavedPlansKeysGoIntoARecordOfItsOwnAsSeparateKeyWritesPutThem)
{
    weekProfile();
    SetCleaningDaysClock([] { return EncodeDate(2026, 12, 16); });
    TPlan *checked = unsavedPlan(PT::ptPlanType0);
    TPlan *plain = unsavedPlan(PT::ptPlanType1);
    for (TPlan *plan : {checked, plain}) {
        ASSERT_TRUE(plan->GetCleaningDays()->GetEmptyInstance());
        // A first value swaps in a programme of the plan's own; the values then go to that one.
        plan->GetProgramInfo()->SetDays(P::ptPeriod1, 3);
        TProgramInfo *program = plan->GetProgramInfo();
        ASSERT_FALSE(program->GetEmptyInstance());
        program->SetValues(P::ptPeriod1, 3, 1, 1);
        program->SetValues(P::ptPeriod2, 1, -1, -1);
        program->SetValues(P::ptPeriod3, 2, 1, -1);
    }
    for (TPeriodType t : {P::ptPeriod1, P::ptPeriod2, P::ptPeriod3})
        plain->SetAsPgmKey(t);
    checked->CheckOrSetAsPgmKey();

    TCleaningDays *got = checked->GetCleaningDays();
    TCleaningDays *expected = plain->GetCleaningDays();
    ASSERT_FALSE(got->GetEmptyInstance());
    ASSERT_FALSE(expected->GetEmptyInstance());
    EXPECT_NE(got, expected);
    EXPECT_EQ(got->GetOwner(), checked);
    EXPECT_EQ(got->GetP1Days().Count(), 3);
    EXPECT_EQ(got->GetP2Days().Count(), 1);
    EXPECT_EQ(got->GetP1ThoFlo().Count(), 1);
    for (TPeriodType t : {P::ptPeriod1, P::ptPeriod2, P::ptPeriod3}) {
        EXPECT_EQ(got->GetDays(t), expected->GetDays(t)) << int(t);
        EXPECT_EQ(got->GetThoFlo(t), expected->GetThoFlo(t)) << int(t);
        EXPECT_EQ(got->GetThoInv(t), expected->GetThoInv(t)) << int(t);
        EXPECT_EQ(got->GetWeekStartDate(t), EncodeDate(2026, 12, 14)) << int(t);
        EXPECT_EQ(expected->GetWeekStartDate(t), EncodeDate(2026, 12, 14)) << int(t);
    }
    const TMemoryProxy &records = proxy(TCleaningDays::StaticClassInfo());
    EXPECT_EQ(records.CallCount(QStringLiteral("Update"), got), records.CallCount(QStringLiteral("Update"), expected));

    TCleaningDays *shared = unsavedPlan(PT::ptPlanType2)->GetCleaningDays();
    ASSERT_TRUE(shared->GetEmptyInstance());
    for (TPeriodType t : {P::ptPeriod1, P::ptPeriod2, P::ptPeriod3}) {
        EXPECT_TRUE(shared->GetDays(t).Empty()) << int(t);
        EXPECT_TRUE(shared->GetThoFlo(t).Empty()) << int(t);
        EXPECT_EQ(shared->GetWeekStartDate(t), 0) << int(t);
    }
}

// The check against the rule as stated, period by period: kept when the days lie in the period, the
// counts are what a key of the programme makes and there is a week start, else a key write. Each
// case sets up two plans alike, checks one and puts the other through the rule; the records, their
// writes and the shared empty record must come out the same.
TEST_F(Plans, TheKeyCheckKeepsAndRewritesThePeriodsTheRuleDoes)
{
    weekProfile();
    SetCleaningDaysClock([] { return EncodeDate(2026, 12, 17); });
    const TDateTime stamp = EncodeDate(2026, 11, 30);
    const auto rule = [](TPlan *Plan) {
        const TPeriodProfile *profile = Plan->GetPeriodProfile();
        for (TPeriodType t : {P::ptPeriod1, P::ptPeriod2, P::ptPeriod3}) {
            TCleaningDays *record = Plan->GetCleaningDays();
            bool keep = Plan->DaysInPeriodType(t, record->GetDays(t));
            if (keep) {
                std::int8_t c = 0, f = 0, i = 0;
                Plan->GetProgramInfo()->GetValuesRev(t, c, f, i);
                const TPgmCodes counts = FitPgmCodes(PgmPeriodDayCount(profile->GetDays(t)), c, f, i);
                int days = 0, thoFlo = 0, thoInv = 0;
                TDateTime weekStart = 0;
                record->GetIntValues(t, days, thoFlo, thoInv, weekStart);
                keep = counts.Days == days && counts.ThoFlo == thoFlo && counts.ThoInv == thoInv && weekStart != 0;
            }
            if (!keep)
                Plan->SetAsPgmKey(t);
        }
    };
    struct TPeriodCase {
        std::int8_t c, f, i; // the programme's codes
        TDays days, thoFlo;  // the record's days before the check
        bool weekStart;      // whether the record has a week start before
    };
    // What the plans read before the check: records of their own, the shared empty cleaning days
    // with a programme of their own (the codes given), both shared (no codes), or a record of their
    // own with the shared programme (no codes).
    enum class TRecords { Own, SharedDays, Shared, SharedProgramme };
    struct TCase {
        const char *name;
        TRecords records;
        std::array<TPeriodCase, 3> periods;
    };
    const TDays twoDays = days({D::d02, D::d05}), weekend = days({D::d06, D::d07}), saturday = days({D::d06});
    const TCase cases[] = {
        {"fresh record, codes in every period", TRecords::Own,
         {{{2, 1, -1, {}, {}, false}, {1, -1, -1, {}, {}, false}, {-1, -1, -1, {}, {}, false}}}},
        {"placed days that fit, with and without week start", TRecords::Own,
         {{{2, 1, -1, twoDays, days({D::d05}), true}, {2, -1, -1, weekend, {}, false}, {0, 0, 0, {}, {}, true}}}},
        {"counts that differ and days outside the period", TRecords::Own,
         {{{3, 1, -1, twoDays, days({D::d05}), true}, {1, -1, -1, days({D::d01}), {}, true}, {0, 0, 0, saturday, {}, false}}}},
        {"no codes at all: kept only with a week start", TRecords::Own,
         {{{0, 0, 0, {}, {}, true}, {0, 0, 0, {}, {}, false}, {-1, -1, -1, {}, {}, true}}}},
        {"a new plan on the shared records", TRecords::Shared,
         {{{0, 0, 0, {}, {}, false}, {0, 0, 0, {}, {}, false}, {0, 0, 0, {}, {}, false}}}},
        {"the shared cleaning days with codes of the plan's own", TRecords::SharedDays,
         {{{3, 1, 1, {}, {}, false}, {1, 1, -1, {}, {}, false}, {2, -1, -1, {}, {}, false}}}},
        {"days of the plan's own with the shared programme", TRecords::SharedProgramme,
         {{{0, 0, 0, twoDays, {}, true}, {0, 0, 0, {}, {}, true}, {0, 0, 0, saturday, {}, false}}}},
    };
    std::int32_t roomOID = 910000;
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A room of its own for each case: its plans start without records of their own.
        level = static_cast<TLevel *>(TBaseObject::CreateInstance(TLevel::StaticClassInfo(), customer, 0));
        level->SetOIDEx(roomOID += 10);
        flush();
        const bool own = c.records == TRecords::Own;
        const bool sharedDays = c.records == TRecords::SharedDays || c.records == TRecords::Shared;
        TPlan *checked = own ? newPlan(PT::ptPlanType0) : unsavedPlan(PT::ptPlanType0);
        TPlan *plain = own ? newPlan(PT::ptPlanType1) : unsavedPlan(PT::ptPlanType1);
        for (TPlan *plan : {checked, plain}) {
            if (c.records == TRecords::SharedProgramme)
                plan->SetCleaningDays(static_cast<TCleaningDays *>(
                    TBaseObject::CreateInstance(TCleaningDays::StaticClassInfo(), plan, 0)));
            for (int p = 0; p < 3; ++p) {
                const TPeriodType t = EnumValue<P>(Ord(P::ptPeriod1) + 2 * p);
                const TPeriodCase &pc = c.periods[std::size_t(p)];
                if (own || c.records == TRecords::SharedDays)
                    plan->GetProgramInfo()->SetValues(t, pc.c, pc.f, pc.i);
                if (sharedDays)
                    continue;
                TCleaningDays *record = plan->GetCleaningDays();
                record->SetDays(t, pc.days);
                record->SetThoFlo(t, pc.thoFlo);
                record->SetWeekStartDate(t, pc.weekStart ? stamp : 0);
            }
            ASSERT_EQ(plan->GetCleaningDays()->GetEmptyInstance(), sharedDays);
            ASSERT_EQ(plan->GetProgramInfo()->GetEmptyInstance(), !own && c.records != TRecords::SharedDays);
        }
        const TMemoryProxy &records = proxy(TCleaningDays::StaticClassInfo());
        const TMemoryProxy &plans = proxy(TPlan::StaticClassInfo());
        const int checkedWrites = records.CallCount(QStringLiteral("Update"), checked->GetCleaningDays());
        const int plainWrites = records.CallCount(QStringLiteral("Update"), plain->GetCleaningDays());
        const int checkedPlanWrites = plans.CallCount(QStringLiteral("Update"), checked);
        const int plainPlanWrites = plans.CallCount(QStringLiteral("Update"), plain);
        checked->CheckOrSetAsPgmKey();
        rule(plain);

        TCleaningDays *got = checked->GetCleaningDays();
        TCleaningDays *expected = plain->GetCleaningDays();
        EXPECT_FALSE(got->GetEmptyInstance());
        EXPECT_EQ(got->GetEmptyInstance(), expected->GetEmptyInstance());
        EXPECT_EQ(got->GetOwner(), checked);
        for (TPeriodType t : {P::ptPeriod1, P::ptPeriod2, P::ptPeriod3}) {
            EXPECT_EQ(got->GetDays(t), expected->GetDays(t)) << int(t);
            EXPECT_EQ(got->GetThoFlo(t), expected->GetThoFlo(t)) << int(t);
            EXPECT_EQ(got->GetThoInv(t), expected->GetThoInv(t)) << int(t);
            EXPECT_EQ(got->GetWeekStartDate(t), expected->GetWeekStartDate(t)) << int(t);
        }
        EXPECT_EQ(records.CallCount(QStringLiteral("Update"), got) - (sharedDays ? 0 : checkedWrites),
                  records.CallCount(QStringLiteral("Update"), expected) - (sharedDays ? 0 : plainWrites));
        EXPECT_EQ(plans.CallCount(QStringLiteral("Update"), checked) - checkedPlanWrites,
                  plans.CallCount(QStringLiteral("Update"), plain) - plainPlanWrites);

        TCleaningDays *empty = unsavedPlan(PT::ptPlanType2)->GetCleaningDays();
        ASSERT_TRUE(empty->GetEmptyInstance());
        for (TPeriodType t : {P::ptPeriod1, P::ptPeriod2, P::ptPeriod3}) {
            EXPECT_TRUE(empty->GetDays(t).Empty()) << int(t);
            EXPECT_EQ(empty->GetWeekStartDate(t), 0) << int(t);
        }
    }
}

// A plan that reads the shared empty programme takes all three codes given at once into a record of
// its own, and the shared record keeps what every other plan without a programme reads.
TEST_F(Plans, CodesGivenToTheSharedProgrammeAllGoToTheAskingPlansOwnRecord)
{
    TPlan *plan = unsavedPlan(PT::ptPlanType0);
    TProgramInfo *shared = plan->GetProgramInfo();
    ASSERT_TRUE(shared->GetEmptyInstance());
    std::array<std::int8_t, 3> before{};
    shared->GetValues(P::ptPeriod1, before[0], before[1], before[2]);

    shared->SetValues(P::ptPeriod1, 3, 2, 1);
    TProgramInfo *own = plan->GetProgramInfo();
    ASSERT_NE(own, shared);
    EXPECT_FALSE(own->GetEmptyInstance());
    std::array<std::int8_t, 3> got{};
    own->GetValues(P::ptPeriod1, got[0], got[1], got[2]);
    EXPECT_EQ(got, (std::array<std::int8_t, 3>{3, 2, 1}));

    TProgramInfo *other = unsavedPlan(PT::ptPlanType1)->GetProgramInfo();
    ASSERT_TRUE(other->GetEmptyInstance());
    std::array<std::int8_t, 3> after{};
    other->GetValues(P::ptPeriod1, after[0], after[1], after[2]);
    EXPECT_EQ(after, before);

    // A record of its own takes each code as before.
    own->SetValues(P::ptPeriod1, 4, 1, 0);
    own->GetValues(P::ptPeriod1, got[0], got[1], got[2]);
    EXPECT_EQ(got, (std::array<std::int8_t, 3>{4, 1, 0}));
    EXPECT_EQ(plan->GetProgramInfo(), own);
}

TEST_F(Plans, ASecondUnsavedPlanOfATypeReplacesTheFirstAStoredOneStays)
{
    TPlanList *plans = level->GetPlanList();
    plans->BeginUpdate(); // the list holds the writes of new plans back
    TPlan *first = unsavedPlan(PT::ptPlanType1);
    EXPECT_EQ(first->GetOID(), 0);
    EXPECT_EQ(plans->FindPlan(PT::ptPlanType1), first);
    TPlan *second = unsavedPlan(PT::ptPlanType1);
    EXPECT_EQ(plans->GetCount(), 1);
    EXPECT_EQ(plans->FindPlan(PT::ptPlanType1), second);
    plans->EndUpdate();

    TPlan *stored = newPlan(PT::ptPlanType2);
    ASSERT_GT(stored->GetOID(), 0);
    TPlan *another = unsavedPlan(PT::ptPlanType2);
    EXPECT_EQ(plans->GetCount(), 3);
    EXPECT_EQ(plans->FindPlan(PT::ptPlanType2), stored); // the first in list order
    EXPECT_TRUE(plans->ItemExists(another));
    EXPECT_EQ(plans->GetItemByItem(another), stored);

    // Ordered by plan type, a missing item first.
    EXPECT_EQ(plans->UserIDCompare(second, stored), -1);
    EXPECT_EQ(plans->UserIDCompare(stored, another), 0);
    EXPECT_EQ(plans->UserIDCompare(nullptr, stored), -1);
    EXPECT_EQ(plans->UserIDCompare(stored, nullptr), 1);
}

TEST_F(Plans, PlansOfTypesTheCustomerUsesAreMadeOnceOthersNever)
{
    TPlanList *plans = level->GetPlanList();
    customer->SetPlanTypeAmountUsed(1); // plan types 0 and 1
    customer->SetActivePlanType(PT::ptPlanType1);
    EXPECT_EQ(plans->GetActivePlanType(), PT::ptPlanType1);
    EXPECT_EQ(plans->GetPlan(PT::ptPlanType3), nullptr);
    EXPECT_EQ(plans->GetCount(), 0);
    TPlan *made = plans->GetPlan(PT::ptPlanType0);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetPlanType(), PT::ptPlanType0);
    EXPECT_EQ(plans->GetPlan(PT::ptPlanType0), made);
    TPlan *active = plans->GetActivePlan();
    EXPECT_EQ(active->GetPlanType(), PT::ptPlanType1);
    EXPECT_EQ(plans->GetActivePlan(), active);
    EXPECT_EQ(plans->GetCount(), 2);

    // A level without customer: no active plan type, no plans of any type, but an active plan.
    auto *orphan = static_cast<TLevel *>(TBaseObject::CreateInstance(TLevel::StaticClassInfo(), nullptr, 0));
    TPlanList *own = orphan->GetPlanList();
    EXPECT_EQ(own->GetActivePlanType(), PT::ptNoPlanType);
    EXPECT_FALSE(own->PlanTypeUsed(PT::ptPlanType0));
    EXPECT_EQ(own->GetPlan(PT::ptPlanType0), nullptr);
    EXPECT_EQ(own->GetCount(), 0);
    EXPECT_EQ(own->GetActivePlan()->GetPlanType(), PT::ptNoPlanType);
    EXPECT_EQ(own->GetCount(), 1);
}

TEST_F(Plans, EndCalculationFactorsApplyOnlyToActiveGroups)
{
    TCustomerPlan *plan = customerPlan(PT::ptPlanType0);
    for (P p : {P::ptPeriod1, P::ptPeriod2, P::ptPeriod3, P::ptPeriodic1, P::ptPeriodic2, P::ptSpring}) {
        EXPECT_FALSE(plan->PeriodActive(p));
        EXPECT_EQ(plan->GetEndCalculation(p), 1.0);
    }
    EXPECT_EQ(plan->GetEndCalcSpFactor(), 1.0);
    plan->SetEndCalcP1Factor(1.25);
    EXPECT_EQ(plan->GetEndCalculation(P::ptPeriod1), 1.0); // ecNone: the factor is not in force
    plan->SetEndCalcP1Active(TEndCalcFactor::ecFactor);
    EXPECT_TRUE(plan->PeriodActive(P::ptPeriod1));
    EXPECT_EQ(plan->GetEndCalculation(P::ptPeriod1), 1.25);
    EXPECT_EQ(plan->GetEndCalculation(P::ptPeriod1Trim), 1.0);
    EXPECT_EQ(plan->GetEndCalculation(P::ptPeriod1Trim2), 1.0);
    EXPECT_FALSE(plan->PeriodActive(P::ptPeriod1Trim));
    plan->SetEndCalcSpActive(TEndCalcFactor::ecTime);
    plan->SetEndCalcSpFactor(0.8);
    EXPECT_EQ(plan->GetEndCalculation(P::ptSpring), 0.8);

    // Assigning copies the recalculation mark only.
    TCustomerPlan *copy = customerPlan(PT::ptPlanType1);
    plan->SetNeedsRecalc(true);
    copy->Assign(plan);
    EXPECT_TRUE(copy->GetNeedsRecalc());
    EXPECT_EQ(copy->GetPlanType(), PT::ptPlanType1);
    EXPECT_EQ(copy->GetEndCalculation(P::ptPeriod1), 1.0);
    EXPECT_EQ(copy->GetEndCalcSpFactor(), 1.0);

    // Clear: no end calculation anywhere, without a write.
    const int writes = proxy(TCustomerPlan::StaticClassInfo()).CallCount(QStringLiteral("Update"), plan);
    plan->Clear();
    EXPECT_EQ(proxy(TCustomerPlan::StaticClassInfo()).CallCount(QStringLiteral("Update"), plan), writes);
    EXPECT_FALSE(plan->PeriodActive(P::ptPeriod1));
    EXPECT_EQ(plan->GetEndCalcP1Factor(), 1.0);
    EXPECT_FALSE(plan->GetNeedsRecalc());
}

TEST_F(Plans, ImportLinesNameAPlanTypeOnlyAsAPlainOrdinal)
{
    proxy(TPlan::StaticClassInfo()).SetReadsLineValues(true);
    proxy(TCustomerPlan::StaticClassInfo()).SetReadsLineValues(true);
    TPlanList *plans = level->GetPlanList();
    TCustomerPlanList *customerPlans = customer->GetCustomerPlanList();
    TPlan *plan = newPlan(PT::ptPlanType1); // ordinal 3
    TCustomerPlan *customerOne = customerPlan(PT::ptPlanType1);
    struct {
        const char *value;
        bool found;    // the value names the existing plan
        bool planType; // the value is a plan type at all
    } cases[] = {
        {"3", true, true},    {"6", false, true},   {"0", false, true},   {"", false, false},
        {"x", false, false},  {"3x", false, false}, {"-1", false, false}, {"7", false, false},
        {"+3", false, false}, {"$3", false, false}, {"0x3", false, false}, {"99999999999", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        const QString fields = *c.value ? QStringLiteral(",\"PlanType:%1\"").arg(QLatin1String(c.value)) : QString();
        TListImport importer;
        importer.Add(QStringLiteral("0 \"TPlan\"") + fields);
        importer.SetSubject(plans);
        const int count = plans->GetCount();
        TBaseObject *made = plans->GetImportObject(importer);
        EXPECT_EQ(made != nullptr, c.planType);
        EXPECT_EQ(made == plan, c.found);
        if (!c.planType)
            EXPECT_EQ(plans->GetCount(), count); // refused: nothing made

        // A customer plan is always found or made.
        TListImport customerImporter;
        customerImporter.Add(QStringLiteral("0 \"TCustomerPlan\"") + fields);
        customerImporter.SetSubject(customerPlans);
        const int customerCount = customerPlans->GetCount();
        TBaseObject *customerMade = customerPlans->GetImportObject(customerImporter);
        ASSERT_NE(customerMade, nullptr);
        EXPECT_EQ(customerMade == customerOne, c.found);
        if (!c.planType)
            EXPECT_EQ(customerPlans->GetCount(), customerCount + 1);
    }
}

TEST_F(Plans, BulkLoadFillsTheOwnersPlansWithoutWriting)
{
    TDataBaseTable rows;
    for (const char *name : {"IDX", "OwnerIDX", "PlanType", "ServiceInfoIDX", "ProgramInfoIDX", "FactorInfoIDX",
                             "CleaningDaysIDX", "CleaningAreaInfoIDX", "AvgDailyAreaInfoIDX", "InactiveMode", "Tagging"})
        rows.AddField(QLatin1String(name), 0);
    const auto addRow = [&](const QVariantList &Values) {
        const int r = rows.RowCount();
        rows.AddRow();
        for (int c = 0; c < int(Values.size()); ++c)
            rows.SetField(r, c, Values[c]);
    };
    addRow({7001, 900000, 3, QVariant(), 7101, -1, 7201, QVariant(), QVariant(), true, QStringLiteral("north")});
    addRow({7002, 123, 4, QVariant(), QVariant(), -1, QVariant(), QVariant(), QVariant(), false, QString()}); // another level
    addRow({7003, 900000, 2, QVariant(), QVariant(), -1, QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
    TDataBaseTable programs;
    for (const char *name : {"IDX", "P1Days", "P1ThoFlo", "P1ThoInv"})
        programs.AddField(QLatin1String(name), 0);
    programs.AddRow();
    for (int c = 0; const QVariant &v : QVariantList{7101, 4, 1, 1})
        programs.SetField(0, c++, v);
    TDataBaseTable cleaning;
    for (const char *name : {"IDX", "P1Days"})
        cleaning.AddField(QLatin1String(name), 0);
    cleaning.AddRow();
    cleaning.SetField(0, 0, 7201);
    cleaning.SetField(0, 1, 0b101);
    TDataBaseTable none;

    TPlanList *plans = level->GetPlanList();
    plans->AddPlansFromDBTable(rows, none, programs, none, cleaning);
    ASSERT_EQ(plans->GetCount(), 2);
    TPlan *first = plans->FindPlan(PT::ptPlanType1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetOID(), 7001);
    EXPECT_TRUE(first->GetInActive());
    EXPECT_EQ(first->GetTagging(), QStringLiteral("north"));
    EXPECT_EQ(first->GetProgramInfo()->GetP1Days(), 4);
    EXPECT_EQ(first->GetCleaningDays()->GetP1Days(), days({D::d01, D::d03}));
    EXPECT_EQ(first->GetOwner(), level);
    TPlan *second = plans->FindPlan(PT::ptPlanType0);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->GetInActive());
    EXPECT_TRUE(second->GetTagging().isEmpty());
    EXPECT_TRUE(plans->GetLoaded());
    EXPECT_FALSE(plans->GetInitializing());
    EXPECT_EQ(proxy(TPlan::StaticClassInfo()).CallCount(QStringLiteral("Update")), 0);
}

// Every stored column of a customer plan row moves into its property through the bulk load, in a
// table whose columns stand in another order than the mapper's; key and owner are the loader's, a
// kind or plan type outside its enumeration (rows of older versions) loads as none, and nothing is
// written.
TEST_F(Plans, EveryStoredColumnOfACustomerPlanMovesIntoItsPropertyAndNothingIsWritten)
{
    struct Column {
        QString Name;
        QVariant Cell;
        QVariant Loaded; // as the stored form reads it back
    };
    std::vector<Column> stored = {{QStringLiteral("NeedsRecalc"), true, 1},
                                  {QStringLiteral("PlanType"), int(PT::ptPlanType2), int(PT::ptPlanType2)}};
    const char *const groups[] = {"P1", "P2", "P3", "Pc1", "Pc2", "Sp"};
    const TEndCalcFactor kinds[] = {TEndCalcFactor::ecTime, TEndCalcFactor::ecProduction, TEndCalcFactor::ecFactor,
                                    TEndCalcFactor::ecAvgProduction, TEndCalcFactor::ecFactor, TEndCalcFactor::ecTime};
    for (int g = 5; g >= 0; --g) { // groups backwards: not the mapper's order
        const QString n = QStringLiteral("EndCalc") + QLatin1String(groups[g]);
        const double base = 10.0 * (g + 1);
        stored.push_back({n + QStringLiteral("TimeOrig"), base + 0.5, base + 0.5});
        stored.push_back({n + QStringLiteral("Active"), int(kinds[g]), int(kinds[g])});
        stored.push_back({n + QStringLiteral("AvgProduction"), base + 0.25, base + 0.25});
        stored.push_back({n + QStringLiteral("Factor"), 1.0 + g / 8.0, 1.0 + g / 8.0});
        stored.push_back({n + QStringLiteral("Production"), base + 0.75, base + 0.75});
        stored.push_back({n + QStringLiteral("Time"), base + 0.125, base + 0.125});
    }
    const std::int32_t owner = customer->GetOID();
    QStringList columns = {"OwnerIDX", "IDX"};
    std::vector<QVariant> row = {owner, 8101};
    std::vector<QVariant> older = {owner, 8102}; // ordinals out of range, nothing else given
    std::vector<QVariant> other = {owner + 1, 8103};
    for (const Column &c : stored) {
        columns << c.Name;
        row.push_back(c.Cell);
        const bool ordinal = c.Name == QStringLiteral("PlanType") || c.Name.endsWith(QStringLiteral("Active"));
        older.push_back(ordinal ? QVariant(99) : QVariant());
        other.push_back(c.Cell);
    }
    TDataBaseTable table = MakeTable(columns, {row, older, other});
    const TRowBinding &binding = table.Binding(TCustomerPlan::StaticClassInfo());
    for (const char *hook : {"IDX", "OwnerIDX"})
        EXPECT_FALSE(binding.Binds(QString::fromLatin1(hook))) << hook;

    TCustomerPlanList *plans = customer->GetCustomerPlanList();
    const int before = plans->GetCount();
    const int writes = proxy(TCustomerPlan::StaticClassInfo()).CallCount(QStringLiteral("Update"));
    plans->AddPlansFromDbTable(table);
    ASSERT_EQ(plans->GetCount(), before + 2);
    TCustomerPlan *plan = plans->FindPlan(PT::ptPlanType2);
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->GetOID(), 8101);
    EXPECT_EQ(plan->OwnerRef(), customer);
    EXPECT_EQ(plan->GetOwnerList(), plans);
    EXPECT_TRUE(plan->GetLoaded());
    for (const Column &c : stored) {
        SCOPED_TRACE(c.Name.toStdString());
        ASSERT_TRUE(binding.Binds(c.Name));
        const TPropInfo &p = plan->ClassType()->FindProperty(c.Name)->Stored();
        if (p.HasGetFloat())
            EXPECT_DOUBLE_EQ(p.GetFloat(*plan), c.Loaded.toDouble());
        else
            EXPECT_EQ(p.GetOrdinal(*plan), c.Loaded.toLongLong());
    }
    // The end calculation in force is the loaded one.
    EXPECT_EQ(plan->GetEndCalculation(P::ptPeriodic1), 1.0 + 3 / 8.0);

    TCustomerPlan *old = plans->FindPlan(PT::ptNoPlanType);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->GetOID(), 8102);
    for (int g = 0; g < TCustomerPlan::EndCalcGroupCount; ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(old->GetEndCalcActive(g), TEndCalcFactor::ecNone);
        EXPECT_EQ(old->GetEndCalcFactor(g), 0.0); // an empty cell reads 0
    }
    EXPECT_FALSE(old->GetNeedsRecalc());
    EXPECT_TRUE(plans->GetLoaded());
    EXPECT_FALSE(plans->GetInitializing());
    EXPECT_EQ(proxy(TCustomerPlan::StaticClassInfo()).CallCount(QStringLiteral("Update")), writes);
}

} // namespace
} // namespace kv::test
