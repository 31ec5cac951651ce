// Time texts of the formatter and of unshown displays, and the linking of displays to settings.
#include "app/components/values/ShowCost.h"
#include "app/components/values/ShowTime.h"
#include "app/components/values/ShowTimeAs.h"

#include "utilities/tests/QtApplicationEnvironment.h"

#include <QGridLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace kv::components {
namespace {

using P = TPeriodType;

struct TextCase {
    TShowAs ShowAs;
    bool Hours;
    bool Secs;
    double Value;
    const char *Text;
};

TEST(TimeText, FormsOfTheFormatter)
{
    const TextCase cases[] = {
        {TShowAs::saMinSecs, false, true, 150, "1:30"},
        {TShowAs::saMinSecs, true, true, 150, "0:01:30"},
        {TShowAs::saMinSecs, false, true, 7500, "1:15:00"},
        {TShowAs::saMinSecs, false, false, 150, "2"},
        {TShowAs::saMinSecs, false, false, 140, "1"},
        {TShowAs::saMinSecs, false, true, 5999, "59:59"},
        {TShowAs::saMinSecs, false, true, 5999.5, "1:00:00"},
        // Exactly 59.5 seconds carry into the minute instead of printing "60".
        {TShowAs::saMinSecs, false, true, 99.16666666666667, "1:00"},
        {TShowAs::saMinSecs, false, true, -150, "-1:30"},
        {TShowAs::saCMin, false, true, -150, "-150.00"},
        {TShowAs::saMins, false, true, 150, "1.50"},
        {TShowAs::saHours, false, true, 9000, "1.50"},
        {TShowAs::saCMin, false, true, 0, "0.00"},
    };
    for (const TextCase &c : cases) {
        TZVRShowTimeAs s;
        s.SetShowAs(c.ShowAs);
        s.SetMinSecHours(c.Hours);
        s.SetMinSecSecs(c.Secs);
        EXPECT_EQ(s.FormatTime(P::ptNone, c.Value), QString::fromLatin1(c.Text)) << c.Value;
    }
}

TEST(TimeText, NullCharHiddenAndFullTimeEquivalents)
{
    TZVRShowTimeAs s;
    s.SetShowNullChar(true);
    EXPECT_EQ(s.FormatTime(P::ptNone, 0), "-");
    s.SetShowAs(TShowAs::saFTE);
    s.SetFTEHours(0); // hours, as no full-time equivalent is defined
    EXPECT_EQ(s.FormatTime(P::ptNone, 9000), "1.50");
    s.SetFTEHours(37.5);
    EXPECT_EQ(s.FormatTime(P::ptNone, 225000), "1.00");
    s.SetHidden(true);
    EXPECT_EQ(s.FormatTime(P::ptNone, 150), "[XXX]");
    s.SetHiddenText(QStringLiteral("secret"));
    EXPECT_EQ(s.FormatTimeAs(TShowAs::saCMin, P::ptNone, 150), "secret");
}

TEST(TimeText, TheShownStepScalesPeriodValues)
{
    TZVRShowPeriod period;
    period.SetPeriod1DaysPerYear(260);
    period.SetWeeksPerYear(52);
    period.SetShownCalcPeriod(TCalcPeriod::cpWeek);
    TZVRShowTimeAs s;
    s.SetZVRShowPeriod(&period);
    EXPECT_EQ(s.FormatTime(P::ptPeriod1, 100), "500.00");
    EXPECT_EQ(s.FormatTime(P::ptNone, 100), "100.00");
    // The formatter converts a ptNone value in FTE unscaled.
    s.SetShowAs(TShowAs::saFTE);
    EXPECT_EQ(s.FormatTime(P::ptNone, 6000), "1.00");
}

TEST(ShowTime, DisplayTextsAndUnitTexts)
{
    TZVRShowTime d;
    EXPECT_EQ(d.text(), "0.00");
    d.SetValue(-150);
    EXPECT_EQ(d.text(), "-150.00");
    d.SetCminText(QStringLiteral("cmin"));
    EXPECT_EQ(d.text(), "-150.00 cmin");
    d.SetShowTextsAsHint(true);
    d.Refresh();
    EXPECT_EQ(d.text(), "-150.00");
    EXPECT_EQ(d.Hint(), "-150.00 cmin");
    d.SetShowTextsAsHint(false);
    d.SetShowNullChar(true);
    d.SetValue(0);
    EXPECT_EQ(d.text(), "-"); // no unit text behind the null character
    d.SetHidden(true);
    EXPECT_EQ(d.text(), "[XXX]");
}

TEST(ShowTime, LinkedDisplaysFollowTheSettingsAndLeaveWhenDestroyed)
{
    TZVRShowPeriod period;
    period.SetPeriod1DaysPerYear(260);
    period.SetWeeksPerYear(52);
    period.SetShownCalcPeriod(TCalcPeriod::cpDay);
    auto settings = std::make_unique<TZVRShowTimeAs>();
    settings->SetZVRShowPeriod(&period);
    settings->SetShowAs(TShowAs::saMins);
    TZVRShowTime a;
    auto b = std::make_unique<TZVRShowTime>();
    a.SetValue(150);
    a.SetPeriodType(P::ptPeriod1);
    a.SetZVRShowTimeAs(settings.get());
    b->SetZVRShowTimeAs(settings.get());
    EXPECT_EQ(a.text(), "1.50");
    period.SetShownCalcPeriod(TCalcPeriod::cpWeek);
    EXPECT_EQ(a.text(), "7.50");
    // FTE of a display is counted from the week; ptNone has no week factor.
    settings->SetShowAs(TShowAs::saFTE);
    b->SetValue(6000);
    EXPECT_EQ(b->text(), "0.00");
    b.reset();
    EXPECT_FALSE(settings->HasDisplay(nullptr));
    settings->SetMinDecimals(1);
    settings->SetShowAs(TShowAs::saMins);
    EXPECT_EQ(a.text(), "7.5");
    // Hidden settings: the text of the settings, read at the next refresh.
    settings->SetHidden(true);
    EXPECT_EQ(a.text(), "[XXX]");
    settings->SetHiddenText(QStringLiteral("none"));
    EXPECT_EQ(a.text(), "[XXX]");
    a.Refresh();
    EXPECT_EQ(a.text(), "none");
    // Destroyed settings leave the display with its last copy, and the period's client list.
    settings.reset();
    EXPECT_EQ(a.GetZVRShowTimeAs(), nullptr);
    EXPECT_TRUE(a.GetHidden());
    period.SetShownCalcPeriod(TCalcPeriod::cpYear);
}

TEST(ShowTime, OnChangeIsSilentDuringRefresh)
{
    TZVRShowTime d;
    int changes = 0;
    d.OnChange = [&] { ++changes; };
    d.SetValue(5);
    EXPECT_EQ(changes, 0);
    d.setText(QStringLiteral("x"));
    EXPECT_EQ(changes, 1);
}

TEST(ShowTime, AFigureBoxInAGridIsNeverNarrowerThanItsFigure)
{
    // Eight boxes side by side, as the Details page holds them, in a window at its smallest.
    QWidget page;
    auto *grid = new QGridLayout(&page);
    std::array<TZVRShowCost *, 8> boxes{};
    for (int c = 0; c < 8; ++c) {
        boxes[std::size_t(c)] = new TZVRShowCost(&page);
        grid->addWidget(boxes[std::size_t(c)], 0, c);
    }
    page.show();
    boxes[3]->setText(QStringLiteral("12,345,678.90"));
    QCoreApplication::processEvents();
    page.resize(page.minimumSizeHint());
    QCoreApplication::processEvents();
    for (TZVRShowCost *box : boxes)
        EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(box->text()) + 4) << box->text().toStdString();
}

} // namespace
} // namespace kv::components
