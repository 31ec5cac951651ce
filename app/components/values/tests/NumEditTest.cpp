// Number edit: unit conversions, the fixed-decimal key rules, limits and the shared settings.
#include "app/components/values/NumEdit.h"
#include "app/components/values/NumEditAs.h"

#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace kv::components {
namespace {

using E = TEnterAs;

// Tests TZVRNumEdit alone at first and then linked to TZVRNumEditAs, which holds the entry unit,
// the unit system and the decimals for its edits. A value set in one unit is read back in others,
// and keys are sent at a known caret position before text, caret and value are compared. Focus
// events are sent directly, so no window has to be shown. In the last test a unit set in the
// settings reaches the edit and its label, and a label press or menu choice travels back to the
// settings.
TEST(NumEdit, ConversionsOfTheUnitFamilies)
{
    TZVRNumEdit e;
    e.SetValueCmin(150);
    // 150 hundredths of a minute are 1.5 minutes, 90 seconds or 0.025 hours. Areas and lengths are
    // rates per hour: 60 / 1.5 = 40 square metres, which are 430.556 square feet.
    EXPECT_DOUBLE_EQ(e.GetValueMin(), 1.5);
    EXPECT_NEAR(e.GetValueSec(), 90, 1e-9);
    EXPECT_DOUBLE_EQ(e.GetValueHours(), 0.025);
    EXPECT_DOUBLE_EQ(e.GetValueM2(), 40);
    EXPECT_NEAR(e.GetValueSqFt(), 430.556, 1e-3);
    EXPECT_DOUBLE_EQ(e.GetValueMeter(), 40);
    EXPECT_EQ(e.text(), "150");
    // The rates divide by the time, so a value of zero is a case of its own and must read as 0 in
    // each unit.
    e.SetValueCmin(0);
    for (int u = 0; u < UnitCount; ++u)
        EXPECT_EQ(e.GetUnitValue(EnumValue<E>(u)), 0) << u;

    e.SetValueSqYd(10);
    // One square yard is 9 square feet of 144 square inches: 10 gives 90 and 12960.
    EXPECT_DOUBLE_EQ(e.GetValueSqFt(), 90);
    EXPECT_DOUBLE_EQ(e.GetValueSqIn(), 12960);
    EXPECT_NEAR(e.GetValueM2(), 8.3612736, 1e-12);
    EXPECT_EQ(e.GetValueEnteredAs(), E::eaSqYd);

    int changes = 0;
    e.OnChange = [&] { ++changes; };
    e.OnNewValueEntered = [&] { ++changes; };
    // Values set from code fire neither of the two callbacks, whether the value is the same or a
    // new one.
    e.SetValueSqYd(10);
    e.SetValueCmin(30);
    EXPECT_EQ(changes, 0);
}

TEST(NumEdit, ImperialCminPerSquareMetreIsTheProductionRateOfSquareFeet)
{
    TZVRNumEdit e;
    e.SetUnitSystem(TUnitSystem::usImperial);
    e.SetValueCminPerM2(150); // 40 m² per hour
    // 40 square metres an hour are 430.556 square feet, and 6000 hundredths of a minute divided by
    // that give 13.9355 for one square foot.
    EXPECT_NEAR(e.GetValueCmin(), 13.9355, 1e-4);
    EXPECT_NEAR(e.GetValueSqFt(), 430.556, 1e-3);
    EXPECT_NEAR(e.GetValueCminPerM2(), 150, 1e-9);
    // With square metres switched off the setter does nothing, so the 300 leaves the earlier value
    // standing.
    e.SetM2Enabled(false);
    e.SetValueCminPerM2(300);
    EXPECT_NEAR(e.GetValueCmin(), 13.9355, 1e-4);
    TZVRNumEdit metric;
    metric.SetValueCminPerM2(150);
    EXPECT_EQ(metric.GetValueCmin(), 150);
}

// An edit showing "12.50" with two decimals and the caret at Caret.
std::unique_ptr<TZVRNumEdit> Edit1250(int Caret)
{
    auto e = std::make_unique<TZVRNumEdit>();
    e->SetDecimals(2);
    e->SetValue(12.5);
    // The caret comes last because setting the text of a QLineEdit moves it to the end.
    e->setCursorPosition(Caret);
    return e;
}

TEST(NumEdit, TypingEditsTheFixedForm)
{
    auto e = Edit1250(3);
    ASSERT_EQ(e->text(), "12.50");
    int entered = 0;
    e->OnNewValueEntered = [&] { ++entered; };
    // Behind the separator a digit overwrites instead of being inserted: the 3 takes the place of
    // the 5, the number of decimals stays at two and the caret moves on.
    QTest::keyClick(e.get(), Qt::Key_3);
    EXPECT_EQ(e->text(), "12.30");
    EXPECT_EQ(e->cursorPosition(), 4);
    EXPECT_DOUBLE_EQ(e->GetValueCmin(), 12.3);
    EXPECT_EQ(entered, 1);
    // Backspace among the decimals writes a 0 over the digit on its left and moves the caret back,
    // so the text keeps its length.
    QTest::keyClick(e.get(), Qt::Key_Backspace);
    EXPECT_EQ(e->text(), "12.00");
    EXPECT_EQ(e->cursorPosition(), 3);
    // The separator jumps the caret behind itself; the caret at the end takes no digit.
    e->setCursorPosition(0);
    QTest::keyClick(e.get(), '.');
    EXPECT_EQ(e->cursorPosition(), 3);
    e->setCursorPosition(5);
    QTest::keyClick(e.get(), Qt::Key_7);
    EXPECT_EQ(e->text(), "12.00");
    // A digit before the last integer position is inserted; a letter is dropped.
    e->setCursorPosition(1);
    QTest::keyClick(e.get(), Qt::Key_5);
    QTest::keyClick(e.get(), Qt::Key_A);
    EXPECT_EQ(e->text(), "152.00");
}

TEST(NumEdit, DeletingKeepsTheForm)
{
    // Caret is the number of characters to the left of the caret: 1 in 5.25 lies between the 5 and
    // the separator. DeleteKey chooses Delete, otherwise Backspace is sent.
    struct Case {
        int Decimals;
        const char *Text;
        int Caret;
        bool DeleteKey;
        const char *After;
    };
    // Losing the last integer digit leaves a 0 in its place but does not take the sign along, so
    // -7 becomes -0. The sign has to be deleted by itself.
    const Case cases[] = {
        {2, "5.25", 1, false, "0.25"},   // the only integer digit leaves 0
        {2, "15.25", 2, true, "15.25"},  // the separator is never deleted
        {2, "15.25", 3, false, "15.25"}, // Backspace jumps over it
        {2, "15.25", 0, true, "5.25"},
        {2, "-5.25", 1, false, "5.25"},  // the sign goes
        {0, "7", 1, false, "0"},
        {0, "-7", 2, false, "-0"},
        {0, "72", 1, true, "7"},
    };
    for (const Case &c : cases) {
        TZVRNumEdit e;
        e.SetMinValue(-100);
        e.SetMaxValue(100);
        e.SetDecimals(c.Decimals);
        // The text is set directly, so that the edit starts from exactly the characters in the
        // table.
        e.setText(QString::fromLatin1(c.Text));
        e.setCursorPosition(c.Caret);
        QTest::keyClick(&e, c.DeleteKey ? Qt::Key_Delete : Qt::Key_Backspace);
        EXPECT_EQ(e.text(), QString::fromLatin1(c.After)) << c.Text << " at " << c.Caret;
    }
}

TEST(NumEdit, MinusTogglesOnlyWithoutPositiveLimits)
{
    auto e = Edit1250(2);
    e->SetMinValue(0);
    e->SetMaxValue(100);
    QTest::keyClick(e.get(), '-');
    EXPECT_EQ(e->text(), "12.50");
    // With both limits at 0 the sign can be toggled here, whereas the currency edit refuses it in
    // that state. The value follows the text at once.
    e->SetMaxValue(0);
    QTest::keyClick(e.get(), '-');
    EXPECT_EQ(e->text(), "-12.50");
    EXPECT_DOUBLE_EQ(e->GetValueCmin(), -12.5);
    QTest::keyClick(e.get(), '-');
    EXPECT_EQ(e->text(), "12.50");
}

TEST(NumEdit, DecimalsAreClampedAndSelectionsReplaced)
{
    TZVRNumEdit e;
    e.SetDecimals(12);
    EXPECT_EQ(e.GetDecimals(), 9);
    e.SetDecimals(-1);
    EXPECT_EQ(e.GetDecimals(), 0);
    auto f = Edit1250(0);
    f->setSelection(0, 2);
    int changes = 0;
    f->OnChange = [&] { ++changes; };
    // Typing over the selected 12 removes two digits and inserts one, yet OnChange must fire a
    // single time.
    QTest::keyClick(f.get(), Qt::Key_4);
    EXPECT_EQ(f->text(), "4.50");
    EXPECT_EQ(changes, 1);
    QApplication::clipboard()->setText(QStringLiteral("7"));
    f->setCursorPosition(1);
    f->PasteFromClipboard();
    EXPECT_EQ(f->text(), "47.50");
    f->setSelection(0, 2);
    // Cutting the whole integer part leaves a 0 before the separator, as deleting it by key does.
    f->CutToClipboard();
    EXPECT_EQ(QApplication::clipboard()->text(), "47");
    EXPECT_EQ(f->text(), "0.50");
}

TEST(NumEdit, LeavingOutsideTheLimitsReportsAndKeepsTheValue)
{
    TZVRNumEdit e;
    e.SetMinValue(1);
    e.SetMaxValue(10);
    int invalid = 0;
    int valid = 0;
    e.OnInvalidEntry = [&] { ++invalid; };
    e.OnValidChange = [&] { ++valid; };
    // A value outside the limits is stored without OnValidChange. Losing the focus then fires
    // OnInvalidEntry and leaves the 11 as it is.
    e.SetValue(11);
    EXPECT_EQ(valid, 0);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(&e, &out);
    EXPECT_EQ(invalid, 1);
    EXPECT_EQ(e.GetValue(), 11);
    e.SetValue(5);
    EXPECT_EQ(valid, 1);
    // Leaving with a value inside the limits must not add to the count of invalid entries.
    QApplication::sendEvent(&e, &out);
    EXPECT_EQ(invalid, 1);
}

TEST(NumEdit, ThousandsAreGroupedOutsideTheEdit)
{
    TZVRNumEdit e;
    e.SetDecimals(2);
    e.SetValue(1234.5);
    EXPECT_EQ(e.text(), "1,234.50");
    EXPECT_DOUBLE_EQ(e.GetValue(), 1234.5);
    QFocusEvent in(QEvent::FocusIn);
    // Getting the focus takes the grouping out of the text; the value read before it was not
    // disturbed by the separator.
    QApplication::sendEvent(&e, &in);
    EXPECT_EQ(e.text(), "1234.50");
}

TEST(NumEdit, TheUsersSeparatorsAreUsed)
{
    const TFormatSettings kept = FormatSettings();
    // The format settings are shared by the whole program. Without this the tests that run later
    // would get 1.234,50 where they expect 1,234.50.
    const auto restore = OnScopeExit([&] { FormatSettings() = kept; });
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    TZVRNumEdit e;
    e.SetDecimals(2);
    e.SetValue(1234.5);
    EXPECT_EQ(e.text(), "1.234,50");
    EXPECT_DOUBLE_EQ(e.GetValue(), 1234.5);
    e.setCursorPosition(0);
    QTest::keyClick(&e, ',');
    // In 1.234,50 the comma has index 5, so the caret lands at 6. The 7 typed there overwrites the
    // 5.
    EXPECT_EQ(e.cursorPosition(), 6);
    QTest::keyClick(&e, Qt::Key_7);
    EXPECT_EQ(e.text(), "1.234,70");
}

TEST(NumEditAs, FormatValueGroupsOnlyLargePositiveValues)
{
    TZVRNumEditAs s;
    s.SetEnterAs(E::eaM2);
    s.SetDecimals(E::eaM2, 2);
    EXPECT_EQ(s.FormatValue(1234.5), "1,234.50");
    EXPECT_EQ(s.FormatValue(-1234.5), "-1234.50");
    EXPECT_EQ(s.FormatValue(1234567), "1,234,567.00");
    EXPECT_EQ(s.FormatValue(12.345), "12.35");
}

TEST(NumEditAs, UnitCyclingFollowsTheFlags)
{
    TZVRNumEditAs area;
    area.SetEnterAs(E::eaM2);
    // A change of unit system replaces the entry unit by its counterpart: square metres become
    // square feet, and later square yards become square metres again.
    area.SetUnitSystem(TUnitSystem::usImperial);
    EXPECT_EQ(area.GetEnterAs(), E::eaSqFt);
    area.NextEnterAs();
    EXPECT_EQ(area.GetEnterAs(), E::eaSqYd);
    // Time and length units are not switched on, so two units are left and the second step is back
    // at the first.
    area.NextEnterAs();
    EXPECT_EQ(area.GetEnterAs(), E::eaSqFt);
    area.PreviousEnterAs();
    EXPECT_EQ(area.GetEnterAs(), E::eaSqYd);
    area.SetUnitSystem(TUnitSystem::usMetric);
    EXPECT_EQ(area.GetEnterAs(), E::eaM2);

    TZVRNumEditAs length;
    length.SetM2Enabled(false);
    length.SetUseLengthUnits(true);
    length.SetEnterAs(E::eaMeters);
    length.SetUnitSystem(TUnitSystem::usImperial);
    // Four steps are more than the two length units, so the cycle passes its end and must still
    // not stray into areas or times.
    for (int i = 0; i < 4; ++i) {
        length.NextEnterAs();
        EXPECT_TRUE(length.GetEnterAs() == E::eaFeet || length.GetEnterAs() == E::eaYards);
    }
    // Switching the time units off moves a time entry unit on.
    TZVRNumEditAs time;
    time.SetUseTimeUnits(true);
    time.SetEnterAs(E::eaMin);
    time.SetUseTimeUnits(false);
    EXPECT_EQ(time.GetEnterAs(), E::eaM2);
}

TEST(NumEditAs, LinkedEditsTakeTheSettingsAndLabelsCycle)
{
    TZVRNumEditAs s;
    s.SetUseTimeUnits(true);
    s.SetDecimals(E::eaMin, 1);
    int formatChanges = 0;
    s.OnFormatChange = [&] { ++formatChanges; };
    auto e = std::make_unique<TZVRNumEdit>();
    QLabel label;
    e->SetTextLabel(&label);
    e->SetValueCmin(150);
    e->SetZVRNumEditAs(&s);
    // 150 hundredths of a minute are 1.5 minutes, shown with the one decimal set for minutes. The
    // edit got its value before it was linked and is still shown anew.
    s.SetEnterAsByUser(E::eaMin);
    EXPECT_EQ(e->text(), "1.5");
    EXPECT_EQ(label.text(), "Min.");
    EXPECT_EQ(formatChanges, 1);
    QMouseEvent left(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&label, &left);
    EXPECT_EQ(s.GetEnterAs(), E::eaSec);
    EXPECT_EQ(e->text(), "90");
    EXPECT_EQ(label.text(), "Sec.");
    // The menu offers the time units of the settings, the entered unit as the default item.
    std::unique_ptr<QMenu> menu(e->BuildPopupMenu());
    QStringList visible;
    // Hidden actions, separators and submenus are passed over, and a star marks the checked unit.
    // The checked unit is the one shown now, while the default action is the unit the value was
    // entered in.
    for (QAction *a : menu->actions())
        if (a->isVisible() && !a->isSeparator() && !a->menu())
            visible << a->text() + (a->isChecked() ? "*" : "");
    EXPECT_EQ(visible, QStringList({"Cmin.", "Min.", "Sec.*", "m\u00b2"}));
    EXPECT_EQ(menu->defaultAction()->text(), "Cmin.");
    menu->actions().at(1)->trigger();
    EXPECT_EQ(s.GetEnterAs(), E::eaMin);
    // The label press and the menu choice together have raised the count by just one.
    EXPECT_EQ(formatChanges, 2);
    menu.reset();
    // The edit goes before the settings it is linked to. It must have left their list by then,
    // since the SetDecimals call below would otherwise reach a destroyed edit.
    e.reset();
    EXPECT_FALSE(s.HasEdit(nullptr));
    s.SetDecimals(E::eaSec, 2);
}

} // namespace
} // namespace kv::components
