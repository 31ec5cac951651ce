// The time-format module: shown steps and forms on every linked display, the OnChange chain,
// captions, area and length units, and the user's choices saved into the active user's settings.
#include "app/shell/DMTimeFormats.h"

#include "app/components/values/ShowTime.h"
#include "domain/core/PDInterface.h"
#include "domain/tests/support/MemoryProxies.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "persistence/settings/SystemSettings.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QMenu>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using components::TZVRShowTime;

// Both periods get 260 days and 52 weeks a year, which is 5 days a week. The weekly figures in the
// tests rest on this: 100 a day is 500 a week.
class TimeFormats : public testing::Test {
protected:
    TimeFormats()
    {
        for (TZVRShowPeriod *p : {&dm.ShowPeriodRoom, &dm.ShowPeriodBM}) {
            p->SetPeriod1DaysPerYear(260);
            p->SetWeeksPerYear(52);
        }
    }
    using TZVRShowPeriod = components::TZVRShowPeriod;
    TDMTimeFormats dm;
};

// Adds a current user whose storage is a set of in-memory proxies, so a test can count how often
// the user is saved.
class ActiveUser : public TimeFormats {
protected:
    ActiveUser() : userMapper(mappers.AddProxy(TUser::StaticClassInfo(), &TUserList::StaticClassInfo()))
    {
        mappers.AddProxy(TUserNotifyer::StaticClassInfo());
        // The proxies have to be in place before the user list is registered and the user added.
        // The calls made by this setup are cleared last, so Saves starts at 0.
        SetProcessProxyList(&mappers);
        RegisterUserList();
        user = TUserList::AddUser(7);
        TUserList::SetActiveUser(7);
        userMapper.ClearCalls();
    }
    ~ActiveUser() override
    {
        // The lists are reset while the proxies are still installed. The process-wide pointer is
        // set to null before mappers, a member of this object, is destroyed.
        TPDList::GetInstance()->ResetLists(true);
        mappers.Reset(true, true);
        SetProcessProxyList(nullptr);
    }
    int Saves() const { return userMapper.CallCount(QStringLiteral("Update"), user); }
    // Must stay declared before userMapper: members are initialised in the order of declaration,
    // and the reference is obtained from this list.
    TMemoryProxyList mappers;
    TMemoryProxy &userMapper;
    TUser *user = nullptr;
};

TEST_F(TimeFormats, TheShownStepRestylesRoomAndBasisModelDisplaysAndFiresTheChain)
{
    TZVRShowTime room, model;
    room.SetZVRShowTimeAs(&dm.ShowTimeAsRoom);
    model.SetZVRShowTimeAs(&dm.ShowTimeAsBM);
    room.SetPeriodType(TPeriodType::ptPeriod1);
    model.SetPeriodType(TPeriodType::ptPeriod1);
    room.SetValue(100);
    model.SetValue(200);
    EXPECT_EQ(room.text(), "100.00");
    int first = 0, second = 0;
    dm.OnChange = [&] { ++first; };
    // A copy of the handler is taken before OnChange is replaced, and the new lambda holds its own
    // copy. One change must therefore raise both counters by one.
    const auto kept = dm.OnChange; // a window chains its own handler in front
    dm.OnChange = [&, kept] {
        ++second;
        kept();
    };
    dm.SetShownCalcPeriod(TCalcPeriod::cpWeek);
    // With 260 / 52 = 5 days a week, 100 becomes 500 and 200 becomes 1000. The cost of 10 below
    // becomes 50 in the same way, while a zero is shown as a dash.
    EXPECT_EQ(room.text(), "500.00");
    EXPECT_EQ(model.text(), "1000.00");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(dm.GetTimeCaption(), "Time per week");
    EXPECT_EQ(dm.FormatCost(2, TPeriodType::ptPeriod1, 10), "50.00");
    EXPECT_EQ(dm.FormatCost(7, TPeriodType::ptPeriod1, 0), "-");
    // The room time is not scaled to the shown step: 150 stays 150 although the week is shown.
    EXPECT_EQ(dm.FormatRoomTime(150), "150.00");
}

TEST_F(TimeFormats, StepCycleFormatsAndCaptions)
{
    // The year is the last step of the cycle, so the next one wraps to the day and the one before
    // the day is the year again.
    dm.SetShownCalcPeriod(TCalcPeriod::cpYear);
    dm.ShowNextTimePeriod();
    EXPECT_EQ(dm.GetShownCalcPeriod(), TCalcPeriod::cpDay);
    dm.ShowPreviousTimePeriod();
    EXPECT_EQ(dm.GetShownCalcPeriod(), TCalcPeriod::cpYear);
    dm.SetShownCalcPeriod(TCalcPeriod::cpOwnerPeriod);
    dm.ShowNextTimePeriod();
    EXPECT_EQ(dm.GetShownCalcPeriod(), TCalcPeriod::cpWeek);
    // This step is not part of the cycle, so asking for the next one leaves it as it is.
    dm.SetShownCalcPeriod(TCalcPeriod::cpCleaningDays);
    dm.ShowNextTimePeriod();
    EXPECT_EQ(dm.GetShownCalcPeriod(), TCalcPeriod::cpCleaningDays);
    EXPECT_EQ(dm.FormatTime(14, TPeriodType::ptNone, 150), "??");
    EXPECT_EQ(dm.FormatCost(3, TPeriodType::ptNone, 150), "??");
    EXPECT_EQ(TDMTimeFormats::TimeStepShortCaption(TCalcPeriod::cpQuarterYear), "Time per \u00bc year");
    EXPECT_EQ(TDMTimeFormats::CostStepCaption(TCalcPeriod::cpDayAmount), "??");
    // The change has to reach the basis model's display settings as well as the module's own
    // value.
    dm.ShowNextTimeFormat();
    EXPECT_EQ(dm.GetShowAs(), TShowAs::saMins);
    EXPECT_EQ(dm.ShowTimeAsBM.GetShowAs(), TShowAs::saMins);
}

TEST_F(TimeFormats, PeriodDefinitionWithoutCalendarOnlyFires)
{
    int changes = 0;
    dm.OnChange = [&] { ++changes; };
    // Without a calendar the numbers passed are not taken over: the rounds stay 0 and the weeks
    // keep the 52 of the fixture. OnChange is still called once.
    dm.SetPeriodDefinition(nullptr, nullptr, 4, 2, 1, 7);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(dm.ShowPeriodBM.GetRoundsPerYearPeriodic1(), 0);
    EXPECT_EQ(dm.ShowPeriodBM.GetWeeksPerYear(), 52);
}

TEST_F(TimeFormats, AreasLengthsAndUnitWords)
{
    EXPECT_DOUBLE_EQ(dm.AreaToShownUnit(1), 1);
    EXPECT_NEAR(TDMTimeFormats::AreaToUnit(TEnterAs::eaSqFt, 1), 10.7639, 1e-4);
    EXPECT_NEAR(TDMTimeFormats::AreaToUnit(TEnterAs::eaSqYd, 1), 1.19599, 1e-5);
    // Hours are no unit of area, so the result is 0 and not the unchanged value.
    EXPECT_EQ(TDMTimeFormats::AreaToUnit(TEnterAs::eaHours, 1), 0);
    EXPECT_EQ(dm.GetAreaTypeCaption(TAreaType::atProductionArea), "Production, m\u00b2/hour");
    EXPECT_EQ(dm.GetAreaTypeCaption(9), "?");
    EXPECT_EQ(dm.FormatArea(1234.5), "1,234.50");
    // The match ignores upper and lower case, hence the mixed spelling. A text is replaced when
    // its unit belongs to the other system; one that already fits, like "m2" here, keeps its
    // spelling.
    EXPECT_EQ(dm.LocalizeUnitText(QStringLiteral("sQ. fT.")), "m\u00b2");
    EXPECT_EQ(dm.LocalizeUnitText(QStringLiteral("yards")), "m");
    EXPECT_EQ(dm.LocalizeUnitText(QStringLiteral("m2")), "m2");
    // Area and length have separate unit settings, so both are switched before the imperial
    // checks.
    dm.AreaEditAs.SetUnitSystem(TUnitSystem::usImperial);
    dm.LengthEditAs.SetUnitSystem(TUnitSystem::usImperial);
    EXPECT_EQ(dm.LocalizeUnitText(QStringLiteral("sQ. fT.")), "sQ. fT.");
    EXPECT_EQ(dm.LocalizeUnitText(QStringLiteral("m2")), "Ft\u00b2");
    EXPECT_NEAR(dm.AreaToShownUnit(1), 10.7639, 1e-4);
    EXPECT_NEAR(dm.AreaFromShownUnit(dm.AreaToShownUnit(3)), 3, 1e-12);
    // Volumes take the cube of the unit's length, not the area factor.
    EXPECT_NEAR(dm.VolumeToShownUnit(2.8316846592), 100, 1e-9);
    EXPECT_NEAR(dm.VolumeFromShownUnit(dm.VolumeToShownUnit(7)), 7, 1e-12);
    EXPECT_NEAR(TDMTimeFormats::VolumeToUnit(TEnterAs::eaSqYd, 0.764554857984), 1, 1e-12);
    EXPECT_NEAR(TDMTimeFormats::VolumeToUnit(TEnterAs::eaSqIn, 0.000016387064), 1, 1e-12);
    EXPECT_EQ(TDMTimeFormats::VolumeToUnit(TEnterAs::eaHours, 1), 0);
    EXPECT_NEAR(dm.LengthToShownUnit(0.3048), 1, 1e-12);
    EXPECT_NEAR(dm.LengthFromShownUnit(1), 0.3048, 1e-12);
    // Volumes follow the area unit: square yards give cubic yards, 0.9144 cubed being
    // 0.764554857984, and square metres leave the value as it is.
    dm.AreaEditAs.SetEnterAs(TEnterAs::eaSqYd);
    EXPECT_NEAR(dm.VolumeToShownUnit(0.764554857984), 1, 1e-12);
    dm.AreaEditAs.SetEnterAs(TEnterAs::eaM2);
    EXPECT_DOUBLE_EQ(dm.VolumeToShownUnit(2.5), 2.5);
}

TEST_F(TimeFormats, MenusCheckTheCurrentChoices)
{
    dm.SetShownCalcPeriod(TCalcPeriod::cpMonth);
    QMenu *steps = dm.pmShowTimePeriod2();
    // The marks are set when the menu is about to open, so the signal is emitted by hand instead
    // of showing the menu.
    emit steps->aboutToShow();
    EXPECT_TRUE(steps->actions().at(6)->isChecked());
    steps->actions().at(2)->trigger();
    EXPECT_EQ(dm.GetShownCalcPeriod(), TCalcPeriod::cpWeek);
    QMenu *areas = dm.pmShownAreaTypes();
    emit areas->aboutToShow();
    EXPECT_EQ(areas->actions().at(2)->text(), "Production, m\u00b2/hour");
}

TEST_F(TimeFormats, CurrencyRatesComeFromTheSystemSettings)
{
    TCurrency rates;
    rates.SetEUR(7.45);
    rates.SetDKK(1);
    dm.LoadCurrencyRates(rates);
    EXPECT_EQ(dm.CurrencyRates.GetRate(components::TCurrency::cEUR), 7.45);
    EXPECT_EQ(dm.CurrencyRates.GetRate(components::TCurrency::cDKK), 1);
    // A rate that was not set on the source reads as 0 after loading.
    EXPECT_EQ(dm.CurrencyRates.GetRate(components::TCurrency::cUSD), 0);
}

TEST_F(ActiveUser, ChoicesAreSavedOnceWithTheNewValues)
{
    // Both start values differ from the ones expected later, so a match proves that the callback
    // ran and saw the new choice.
    TShowAs savedForm = TShowAs::saCMin;
    TEnterAs savedArea = TEnterAs::eaM2;
    // Reads the settings at the moment of the save. If the module saved first and changed the
    // settings afterwards, the old value would be caught here.
    userMapper.SetOnCall([&](const TProxyCall &Call) {
        if (Call.Op == QLatin1String("Update") && Call.Obj == user) {
            savedForm = user->GetSettings()->GetTimeFormat()->GetShowAs();
            savedArea = user->GetSettings()->GetMeasurementFormat()->GetEnterAreaAs();
        }
    });
    dm.SetShownTimeFormat(TShowAs::saHours);
    EXPECT_EQ(Saves(), 1);
    EXPECT_EQ(savedForm, TShowAs::saHours);
    dm.AreaEditAs.SetUnitSystem(TUnitSystem::usImperial);
    // Switching the unit system in code does not save the user; SetEnterAsByUser below does, and
    // raises the count to 2.
    EXPECT_EQ(Saves(), 1);
    dm.AreaEditAs.SetEnterAsByUser(TEnterAs::eaSqYd);
    EXPECT_EQ(Saves(), 2);
    EXPECT_EQ(savedArea, TEnterAs::eaSqYd);
    // The unit change installed the formatting hooks in the user's settings.
    ASSERT_TRUE(user->GetSettings()->OnGetAreaUnitText);
    EXPECT_EQ(user->GetSettings()->OnGetAreaUnitText(), "Yd\u00b2");
    // One square yard is 0.9144 squared, 0.83612736 square metres, so twice that is shown as 2.00.
    EXPECT_EQ(user->GetSettings()->OnFormatArea(0.83612736 * 2), "2.00");
    // The callback refers to local variables of this test, so it is removed before they go out of
    // scope; the fixture's destructor still works with the proxies.
    userMapper.SetOnCall(nullptr);
}

} // namespace
} // namespace kv::test
