/*
 * Drives the numeric edit through synthetic key and focus events and checks its text, caret and
 * signals. The edit holds a fully formatted number at all times while keys are played, so typing
 * and deleting rewrite digits around a fixed decimal separator instead of editing free text. Two
 * parameter tables feed one shared test body for single key sequences, and the separate tests
 * below cover formatting, clipboard, range signals, focus, dialog keys and access to properties by
 * name. Signal spies are created after the setup steps whose signals should not be counted.
 */
#include "utilities/FnpNumericEdit.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QClipboard>
#include <QDialog>
#include <QPushButton>
#include <QFocusEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace kv {
namespace {

// Plays keys at the edit: characters are typed as they stand, except
// '<' Backspace, '#' Delete, 'V' Ctrl+V, 'X' Ctrl+X.
void Play(TFnpNumericEdit &edit, const char *keys)
{
    for (const char *k = keys; *k; ++k) {
        switch (*k) {
        case '<': QTest::keyClick(&edit, Qt::Key_Backspace); break;
        case '#': QTest::keyClick(&edit, Qt::Key_Delete); break;
        case 'V': QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier); break;
        case 'X': QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier); break;
        default: QTest::keyClick(&edit, *k); break;
        }
    }
}

// Delivers the event straight to the widget and returns after it is handled, so no window has to
// be shown or active. The reason matters because the edit treats mouse focus differently.
void SendFocus(QWidget &widget, QEvent::Type type, Qt::FocusReason reason)
{
    QFocusEvent event(type, reason);
    QApplication::sendEvent(&widget, &event);
}

struct KeyCase {
    const char *name;
    int decimals;
    // The upper bound is fixed at 1000 in the test body. A negative minimum is what makes the
    // minus key work: with 0 the key is dropped.
    double minValue;
    const char *text;
    int caret;
    // With 0 the caret is just placed at its index and nothing is selected.
    int selectionLength; // selected from caret on
    const char *keys;
    const char *expectedText;
    int expectedCaret;
};

// GoogleTest finds this by argument lookup and uses it to print a failing parameter; without it
// the struct would be shown as raw bytes.
void PrintTo(const KeyCase &c, std::ostream *os)
{
    *os << c.name;
}

class NumericEditKeys : public ::testing::TestWithParam<KeyCase> {};

// Example, NegativeNumberTyped: "0.00" with the caret at 1 becomes "-0.00" on the minus, the 5
// replaces the lone zero to give "-5.00", and the 3 is inserted behind it, giving "-53.00" with
// the caret at 3. After the separator digits overwrite instead: in "57.00" a 3 at index 3 gives
// "57.30".
TEST_P(NumericEditKeys, KeySequenceGivesText)
{
    const KeyCase &c = GetParam();
    TFnpNumericEdit edit;
    // Decimals come before the text because changing them reformats whatever the edit holds.
    edit.SetDecimals(c.decimals);
    edit.SetMinValue(c.minValue);
    edit.SetMaxValue(1000);
    edit.setText(QString::fromLatin1(c.text));
    if (c.selectionLength > 0)
        edit.setSelection(c.caret, c.selectionLength);
    else
        edit.setCursorPosition(c.caret);
    Play(edit, c.keys);
    EXPECT_EQ(edit.text(), QString::fromLatin1(c.expectedText));
    EXPECT_EQ(edit.cursorPosition(), c.expectedCaret);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Typing, NumericEditKeys, ::testing::Values(
    KeyCase{"FirstDigitReplacesZero",        2,   0, "0.00",   0, 0, "5",    "5.00",   1},
    KeyCase{"SecondDigitInserts",            2,   0, "0.00",   0, 0, "57",   "57.00",  2},
    KeyCase{"SeparatorJumpsToDecimals",      2,   0, "0.00",   0, 0, "57.",  "57.00",  3},
    KeyCase{"DecimalOverwrites",             2,   0, "0.00",   0, 0, "57.3", "57.30",  4},
    KeyCase{"DigitAtEndIsDropped",           2,   0, "57.30",  5, 0, "9",    "57.30",  5},
    KeyCase{"ZeroAtStartIsDropped",          2,   0, "5.00",   0, 0, "0",    "5.00",   0},
    KeyCase{"DigitInsertsInIntegerPart",     2,   0, "57.30",  0, 0, "1",    "157.30", 1},
    KeyCase{"LetterIsDropped",               2,   0, "5.00",   1, 0, "a",    "5.00",   1},
    KeyCase{"SecondSeparatorStaysInPlace",   2,   0, "57.30",  4, 0, ".",    "57.30",  3},
    KeyCase{"ThreeDecimals",                 3,   0, "0.000",  0, 0, "1.234","1.234",  5},
    KeyCase{"SeparatorIgnoredWithoutDecimals", 0, 0, "5",      1, 0, ".",    "5",      1},
    KeyCase{"IntegerDigitsAppend",           0,   0, "0",      1, 0, "53",   "53",     2},
    KeyCase{"MinusIgnoredWithoutNegatives",  2,   0, "5.00",   1, 0, "-",    "5.00",   1},
    KeyCase{"MinusTogglesSign",              2, -10, "5.00",   1, 0, "-",    "-5.00",  2},
    KeyCase{"MinusTogglesBack",              2, -10, "5.00",   1, 0, "--",   "5.00",   1},
    KeyCase{"NegativeNumberTyped",           2, -10, "0.00",   1, 0, "-53",  "-53.00", 3},
    KeyCase{"NegativeIntegerTyped",          0, -10, "0",      1, 0, "-53",  "-53",    3},
    KeyCase{"CaretSkipsTheMinus",            2, -10, "-5.00",  0, 0, "7",    "-75.00", 2}),
    [](const auto &info) { return std::string(info.param.name); });

// Digits removed from the fraction are made up with zeros on the right, and an emptied integer
// part becomes 0. Example, DeleteRemovesSelection: three characters from index 1 of "57.35" are
// "7.3", which leaves 5 before the separator and 5 after it, so the text is "5.50". A separator
// next to the caret is stepped over, not deleted.
INSTANTIATE_TEST_SUITE_P(Deleting, NumericEditKeys, ::testing::Values(
    KeyCase{"BackspaceOfOnlyDigitLeavesZero",  2, 0, "5.00",   1, 0, "<",   "0.00",   1},
    KeyCase{"BackspaceOfDecimalRefillsZero",   2, 0, "57.35",  5, 0, "<",   "57.30",  4},
    KeyCase{"BackspaceOverSeparatorMoves",     2, 0, "57.30",  3, 0, "<",   "57.30",  2},
    KeyCase{"BackspaceInIntegerPart",          2, 0, "57.30",  2, 0, "<",   "5.30",   1},
    KeyCase{"BackspaceAtStartDoesNothing",     2, 0, "57.30",  0, 0, "<",   "57.30",  0},
    KeyCase{"BackspaceKeepsMinusZero",         2, -10, "-5.00", 2, 0, "<",  "-0.00",  1},
    KeyCase{"BackspaceWithoutDecimals",        0, 0, "57",     2, 0, "<<",  "0",      1},
    KeyCase{"DeleteOverSeparatorMoves",        2, 0, "57.30",  2, 0, "#",   "57.30",  3},
    KeyCase{"DeleteOfDecimal",                 2, 0, "57.30",  3, 0, "#",   "57.00",  3},
    KeyCase{"DeleteAtEndDoesNothing",          2, 0, "57.30",  5, 0, "#",   "57.30",  5},
    KeyCase{"DeleteOfOnlyDigit",               2, 0, "5.00",   0, 0, "#",   "0.00",   1},
    KeyCase{"TypingReplacesWholeSelection",    2, 0, "57.30",  0, 5, "4",   "4.00",   1},
    KeyCase{"BackspaceRemovesOnlySelection",   2, 0, "123.45", 2, 1, "<",   "12.45",  2},
    KeyCase{"DeleteRemovesSelection",          2, 0, "57.35",  1, 3, "#",   "5.50",   1},
    KeyCase{"LetterStillRemovesSelection",     2, 0, "57.30",  3, 2, "a",   "57.00",  3},
    KeyCase{"SeparatorCollapsesSelection",     2, 0, "57.30",  0, 2, ".9",  "57.90",  4}),
    [](const auto &info) { return std::string(info.param.name); });
// clang-format on

TEST(NumericEditTest, NewEditDefaults)
{
    TFnpNumericEdit edit;
    EXPECT_EQ(edit.text(), QStringLiteral("0.00"));
    EXPECT_EQ(edit.width(), 73);
    EXPECT_EQ(edit.Alignment(), TAlignment::taRightJustify);
    EXPECT_TRUE(edit.alignment() & Qt::AlignRight);
    EXPECT_EQ(edit.Decimals(), 2);
    EXPECT_EQ(edit.Value(), 0.0);
    EXPECT_EQ(edit.Version(), QStringLiteral("1.00.08"));
}

TEST(NumericEditTest, DecimalsAreLimitedAndReformatWithoutChange)
{
    TFnpNumericEdit edit;
    edit.SetValue(57.3);
    QSignalSpy changes(&edit, &TFnpNumericEdit::OnChange);
    // The count is clamped to 0 through 9, so 12 becomes 9 and -1 becomes 0. The text is rewritten
    // both times, yet OnChange stays silent because the change is one of format.
    edit.SetDecimals(12);
    EXPECT_EQ(edit.Decimals(), 9);
    EXPECT_EQ(edit.text(), QStringLiteral("57.300000000"));
    edit.SetDecimals(-1);
    EXPECT_EQ(edit.Decimals(), 0);
    EXPECT_EQ(edit.text(), QStringLiteral("57"));
    EXPECT_EQ(changes.count(), 0);
}

TEST(NumericEditTest, ValueConversions)
{
    TFnpNumericEdit edit;
    // Value() reads the displayed text back, so the third decimal is lost: -12.345 goes in and
    // -12.35 comes out. Values set from code are not clamped to the range either.
    edit.SetValue(-12.345);
    EXPECT_EQ(edit.text(), QStringLiteral("-12.35"));
    EXPECT_DOUBLE_EQ(edit.Value(), -12.35);
    EXPECT_EQ(edit.GetAsInteger(), -12);
    // Rounds to zero, and the minus is dropped with it. Deleting by key differs: there "-0.00"
    // keeps its sign so that typing can go on.
    edit.SetValue(-0.001);
    EXPECT_EQ(edit.text(), QStringLiteral("0.00"));
    edit.SetAsInteger(42);
    EXPECT_EQ(edit.text(), QStringLiteral("42.00"));

    QSignalSpy changes(&edit, &TFnpNumericEdit::OnChange);
    edit.SetValue(42);
    EXPECT_EQ(changes.count(), 0); // the text already shows it

    // setText bypasses the key filter, so text that is no number can get in. Both readers then
    // throw instead of returning 0.
    edit.setText(QStringLiteral("abc"));
    EXPECT_THROW(edit.Value(), EConvertError);
    EXPECT_THROW(edit.GetAsInteger(), EConvertError);
}

TEST(NumericEditTest, WorkstationDecimalSeparator)
{
    TFnpNumericEdit edit;
    // The separator follows the widget's locale, not the default locale set for the test
    // executable.
    edit.setLocale(QLocale(QLocale::German, QLocale::Germany));
    edit.SetValue(57.3);
    EXPECT_EQ(edit.text(), QStringLiteral("57,30"));
    EXPECT_DOUBLE_EQ(edit.Value(), 57.3);
    edit.setCursorPosition(0);
    // The 8 is inserted at the front for "857,30", the comma moves the caret behind the separator,
    // and the 1 overwrites the 3. The final point leaves the text as it is.
    Play(edit, "8,1.");
    EXPECT_EQ(edit.text(), QStringLiteral("857,10"));
}

TEST(NumericEditTest, PasteTypesEachCharacter)
{
    TFnpNumericEdit edit;
    QApplication::clipboard()->setText(QStringLiteral("1a2"));
    edit.setCursorPosition(0);
    Play(edit, "V");
    EXPECT_EQ(edit.text(), QStringLiteral("12.00"));

    edit.selectAll();
    // The x is dropped but still clears the selection to "0.00"; then 9 gives "9.00", the point
    // jumps to the decimals, 5 gives "9.50" and the y is dropped.
    QApplication::clipboard()->setText(QStringLiteral("x9.5y"));
    Play(edit, "V");
    EXPECT_EQ(edit.text(), QStringLiteral("9.50"));

    edit.setReadOnly(true);
    Play(edit, "V");
    EXPECT_EQ(edit.text(), QStringLiteral("9.50"));
}

TEST(NumericEditTest, CutCopiesAndKeepsTheFormat)
{
    TFnpNumericEdit edit;
    edit.setText(QStringLiteral("57.35"));
    edit.setSelection(3, 2);
    Play(edit, "X");
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("35"));
    EXPECT_EQ(edit.text(), QStringLiteral("57.00"));
}

TEST(NumericEditTest, ReadOnlyIgnoresTyping)
{
    TFnpNumericEdit edit;
    edit.setText(QStringLiteral("57.30"));
    edit.setReadOnly(true);
    edit.setCursorPosition(1);
    // If these keys worked, 1 and Backspace would cancel out and Delete would remove the 7,
    // leaving "5.30", so an unchanged text does show that they are ignored.
    Play(edit, "1<#.");
    EXPECT_EQ(edit.text(), QStringLiteral("57.30"));
}

TEST(NumericEditTest, ChangeEventsFollowTheRange)
{
    TFnpNumericEdit edit;
    edit.SetMinValue(1);
    edit.SetMaxValue(10);
    QSignalSpy changes(&edit, &TFnpNumericEdit::OnChange);
    QSignalSpy valid(&edit, &TFnpNumericEdit::OnValidChange);
    edit.setCursorPosition(0);
    Play(edit, "5");  // 5.00: in range
    Play(edit, "7");  // 57.00: above
    // OnChange reports both edits, while OnValidChange reports just the 5.00, since 57.00 exceeds
    // the maximum of 10.
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(valid.count(), 1);

    // A selection deleted by a dropped key is still reported once, and OnChange stays connected after
    // deleting with nothing selected.
    edit.selectAll();
    Play(edit, "a");
    EXPECT_EQ(edit.text(), QStringLiteral("0.00"));
    EXPECT_EQ(changes.count(), 3);
    edit.DeleteSelection();
    edit.setCursorPosition(0);
    Play(edit, "3");
    EXPECT_EQ(changes.count(), 4);
    // The second valid change is 3.00; the 0.00 left by the deletion was below the minimum of 1.
    EXPECT_EQ(valid.count(), 2);
}

TEST(NumericEditTest, BothBoundsZeroAcceptOnlyZero)
{
    TFnpNumericEdit edit;
    // The bounds keep their defaults here. Two zeros are a real range and do not mean "no limit":
    // 5.00 is outside it and 0.00 inside.
    QSignalSpy valid(&edit, &TFnpNumericEdit::OnValidChange);
    QSignalSpy invalid(&edit, &TFnpNumericEdit::OnInvalidEntry);
    edit.setCursorPosition(0);
    Play(edit, "5<");
    EXPECT_EQ(valid.count(), 1); // back to 0.00
    SendFocus(edit, QEvent::FocusOut, Qt::TabFocusReason);
    EXPECT_EQ(invalid.count(), 0);
}

TEST(NumericEditTest, LeavingOutsideTheRangeRaisesInvalidEntry)
{
    TFnpNumericEdit edit;
    edit.SetMinValue(1);
    edit.SetMaxValue(10);
    QSignalSpy invalid(&edit, &TFnpNumericEdit::OnInvalidEntry);
    // The untouched "0.00" is already below the minimum, so leaving reports it although nothing
    // was typed.
    SendFocus(edit, QEvent::FocusOut, Qt::TabFocusReason);
    EXPECT_EQ(invalid.count(), 1);
    // The bounds are inclusive: 10 equals the maximum and raises nothing, so the count stays at 1.
    edit.SetValue(10);
    SendFocus(edit, QEvent::FocusOut, Qt::TabFocusReason);
    EXPECT_EQ(invalid.count(), 1);
}

TEST(NumericEditTest, EnteringSelectsAllUnlessByMouse)
{
    TFnpNumericEdit edit;
    edit.SetValue(57.3);
    SendFocus(edit, QEvent::FocusIn, Qt::TabFocusReason);
    EXPECT_EQ(edit.selectedText(), QStringLiteral("57.30"));
    // Clears the selection from the previous step, which would otherwise hide what the mouse case
    // does.
    edit.deselect();
    SendFocus(edit, QEvent::FocusIn, Qt::MouseFocusReason);
    EXPECT_FALSE(edit.hasSelectedText());
    edit.SetAutoSelect(false);
    SendFocus(edit, QEvent::FocusIn, Qt::TabFocusReason);
    EXPECT_FALSE(edit.hasSelectedText());
}

TEST(NumericEditTest, EnterAndEscapeReachTheDialogButtons)
{
    // The dialog is declared before its children so that they are destroyed first and detach
    // themselves; in the reverse order it would try to delete objects on the stack.
    QDialog dialog;
    QPushButton ok(QStringLiteral("OK"), &dialog);
    ok.setDefault(true);
    TFnpNumericEdit edit(&dialog);
    // QDialog clicks its default button on Return only while that button is visible, so the dialog
    // must be shown.
    dialog.show();
    QSignalSpy clicked(&ok, &QPushButton::clicked);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    // The edit has to pass this key on to its parent for the dialog to see it. Return is tested
    // before Escape because Escape rejects and hides the dialog.
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(clicked.count(), 1);
    QTest::keyClick(&edit, Qt::Key_Escape);
    EXPECT_EQ(rejected.count(), 1);
    EXPECT_EQ(edit.text(), QStringLiteral("0.00"));
}

TEST(NumericEditTest, StoredPropertiesByName)
{
    TObjectPtr<> object = TClassRegistry::Create(QStringLiteral("TFnpNumericEdit"));
    ASSERT_NE(object, nullptr);
    auto &edit = dynamic_cast<TFnpNumericEdit &>(*object);
    SetPropValue(edit, QStringLiteral("Decimals"), 3);
    SetPropValue(edit, QStringLiteral("MinValue"), -5.0);
    SetPropValue(edit, QStringLiteral("Value"), 1.5);
    SetPropValue(edit, QStringLiteral("Alignment"), int(TAlignment::taCenter));
    // Writing the version by name is accepted without an error but has no effect, as the last
    // check shows.
    SetPropValue(edit, QStringLiteral("Version"), QStringLiteral("9.99"));
    EXPECT_EQ(edit.text(), QStringLiteral("1.500"));
    EXPECT_EQ(edit.MinValue(), -5.0);
    EXPECT_TRUE(edit.alignment() & Qt::AlignHCenter);
    EXPECT_EQ(GetPropValue(edit, QStringLiteral("Version")).toString(), QStringLiteral("1.00.08"));
}

} // namespace
} // namespace kv
