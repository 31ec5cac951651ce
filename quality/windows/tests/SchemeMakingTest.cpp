// The making actions' model side over in-memory mappers: the interval check, new schemes and their
// identifiers under a pinned clock, inspections put on and taken off a calendar day, and the
// generation refusing a period too short for the count.

#include "quality/windows/SchemeMaking.h"

#include "domain/helpers/UniqueIDs.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/tests/SamplingFixture.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using namespace kv::quality;

const QString tooSmall = QStringLiteral("The date interval is to small in compared to the inspection count!");

// Saturday and Sunday as the scheme's excluded weekdays.
std::int32_t weekend() { return WeekDayBit(7) | WeekDayBit(1); }

QString intervalError(std::int32_t Days, int Count, TDateTime First, TDateTime Last)
{
    try {
        CheckDateInterval(Days, Count, First, Last);
    } catch (const ESchemeMaking &e) {
        return e.Message();
    }
    return {};
}

TEST(SchemeMakingInterval, CountsTheDaysOutsideTheExcludedWeekdays)
{
    // Monday 5 January to Sunday 18 January 2026: fourteen days, ten of them weekdays.
    const TDateTime first = EncodeDate(2026, 1, 5), last = EncodeDate(2026, 1, 18);
    ASSERT_EQ(DayOfWeek(first), 2);
    EXPECT_EQ(AvailableInspectionDays(weekend(), first, last), 10);
    EXPECT_EQ(AvailableInspectionDays(0, first, last), 14);
    // Bit 1 is Monday: excluding it leaves 12, never Sunday by mistake.
    EXPECT_EQ(AvailableInspectionDays(WeekDayBit(2), first, last), 12);
    EXPECT_EQ(AvailableInspectionDays(0, first, first), 1);
    const struct {
        int Count;
        bool Fails;
    } cases[] = {{10, false}, {1, false}, {11, true}, {0, true}, {-1, true}};
    for (const auto &c : cases)
        EXPECT_EQ(intervalError(weekend(), c.Count, first, last), c.Fails ? tooSmall : QString()) << c.Count;
}

TEST(SchemeMakingOptions, DateOptionsReachTheModel)
{
    EXPECT_EQ(SampleCalcTypeOf({TDateOption::doNoInspections}), TSampleCalcType{TSampleCalcTypeFlag::scNoInspection});
    EXPECT_EQ(SampleCalcTypeOf({TDateOption::doRandomDates, TDateOption::doSameDates}),
              (TSampleCalcType{TSampleCalcTypeFlag::scRandom, TSampleCalcTypeFlag::scSameDates}));
    EXPECT_EQ(SampleCalcTypeOf({}), TSampleCalcType{});
}

// A clock that moves half a second at every reading from 30 Dec 2026 10:11:12.
TDateTime halfSecondClock()
{
    static int readings = 0;
    return EncodeDate(2026, 12, 30) + EncodeTime(10, 11, 12, 0) + readings++ * 0.5 / 86400.0;
}

class SchemeMaking : public SamplingTest {
protected:
    ~SchemeMaking() override { SetUniqueIDClock(nullptr); }
    // The fixture's scheme over 14 days without weekends, Count inspections a plan.
    void period(int Count)
    {
        scheme->SetInspectStart(EncodeDate(2026, 1, 5));
        scheme->SetInspectStop(EncodeDate(2026, 1, 18));
        scheme->SetInspectDays(weekend());
        scheme->SetInspectCount(Count);
    }
};

TEST_F(SchemeMaking, SchemesOfOneSecondGetDifferentIdentifiers)
{
    SetUniqueIDClock(&halfSecondClock);
    TSamplingScheme *first = AddNewScheme(*customer);
    TSamplingScheme *second = AddNewScheme(*customer);
    EXPECT_EQ(first->GetUserID().size(), 15);
    EXPECT_TRUE(first->GetUserID().startsWith(QStringLiteral("261230 10:11:1"))) << first->GetUserID().toStdString();
    EXPECT_NE(first->GetUserID(), second->GetUserID());
    EXPECT_EQ(first->GetText(), QStringLiteral("Sampling Scheme ") + FormatDateTime(QStringLiteral("yyyy/mm/dd"), EncodeDate(2026, 12, 30)));
    EXPECT_TRUE(first->GetPhotoFunctionEnabled());
    EXPECT_EQ(customer->GetSamplingSchemeList()->GetCount(), 3);
}

TEST_F(SchemeMaking, InsertingOnADayChecksCountFinishedAndWeekday)
{
    period(2);
    TSamplingPlan *p = plan();
    TInspection *made = nullptr;
    // Saturday 10 January is excluded.
    EXPECT_EQ(InsertInspectionOnDay(*p, EncodeDate(2026, 1, 10), &made), QStringLiteral("The day is a cleaning day and can't be inspected!"));
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(InsertInspectionOnDay(*p, EncodeDate(2026, 1, 7), &made), QString());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetStartDate(), EncodeDate(2026, 1, 7));
    EXPECT_TRUE(made->GetUserID().startsWith(QStringLiteral("20260107-")));
    EXPECT_TRUE(made->GetText().startsWith(QStringLiteral("Inspection ")));
    made->SetSampleState(TInspectionState::sAccepted);
    made->SetInspected(true);
    // Before a finished inspection.
    EXPECT_EQ(InsertInspectionOnDay(*p, EncodeDate(2026, 1, 6)), QStringLiteral("The Inspection can't be inserted before a finish Inspection!"));
    EXPECT_EQ(InsertInspectionOnDay(*p, EncodeDate(2026, 1, 8)), QString());
    // The plan is full.
    EXPECT_EQ(InsertInspectionOnDay(*p, EncodeDate(2026, 1, 9)), QStringLiteral("Inspection count excises the Schemes maximum count!"));
    EXPECT_EQ(p->GetInspectionList()->GetCount(), 2);
}

TEST_F(SchemeMaking, RemovingOnADayTakesOneNotStartedInspectionAPlan)
{
    period(5);
    const TDateTime day = EncodeDate(2026, 1, 7);
    TSamplingPlan *a = plan(QStringLiteral("A")), *b = plan(QStringLiteral("B"));
    for (TSamplingPlan *p : {a, b})
        for (int i = 0; i < 2; ++i)
            static_cast<TInspection *>(p->GetInspectionList()->Add())->SetStartDate(day);
    // B's later inspection is started: its earlier one goes instead.
    TInspection *started = b->GetInspectionList()->GetItems(1);
    started->SetSampleState(TInspectionState::sSendToDevice);
    ASSERT_TRUE(started->Status_StartedOrAssigned());
    EXPECT_EQ(RemoveInspectionsOnDay(*scheme, day), 2);
    EXPECT_EQ(a->GetInspectionList()->GetCount(), 1);
    ASSERT_EQ(b->GetInspectionList()->GetCount(), 1);
    EXPECT_EQ(b->GetInspectionList()->GetItems(0), started);
    // Another day takes nothing; the started one stays for good.
    EXPECT_EQ(RemoveInspectionsOnDay(*scheme, day + 1), 0);
    EXPECT_EQ(RemoveInspectionsOnDay(*b, day), 0);
}

TEST_F(SchemeMaking, GenerationRefusesAShortPeriodAndAMissingDate)
{
    room(30, namedProfile(QStringLiteral("Q")));
    period(11);
    try {
        GenerateForScheme(*scheme, {});
        ADD_FAILURE() << "no error";
    } catch (const ESchemeMaking &e) {
        EXPECT_EQ(e.Message(), tooSmall);
    }
    EXPECT_EQ(scheme->GetSamplingPlanList()->GetCount(), 0);
    scheme->SetInspectStart(0);
    EXPECT_THROW(GenerateForScheme(*scheme, {}), ESchemeMaking);
}

TEST_F(SchemeMaking, PlanFillsUpToTheCountWithTheIntervalCheck)
{
    period(6);
    TSamplingPlan *p = plan();
    // Five are missing; from Friday 9 January six weekdays are left (9, 12 to 16).
    static_cast<TInspection *>(p->GetInspectionList()->Add())->SetStartDate(EncodeDate(2026, 1, 9));
    EXPECT_NO_THROW(GenerateForPlan(*p, {}, true));
    TSamplingPlan *q = plan(QStringLiteral("Q"));
    static_cast<TInspection *>(q->GetInspectionList()->Add())->SetStartDate(EncodeDate(2026, 1, 14));
    // From Wednesday 14 three weekdays remain for five missing.
    EXPECT_THROW(GenerateForPlan(*q, {}, true), ESchemeMaking);
    EXPECT_EQ(q->GetInspectionList()->GetCount(), 1);
}

} // namespace
} // namespace kv::test
