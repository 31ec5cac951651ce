// The in-cell editors: their registration, the number edit's format, range and keys, the pick
// edit's suggestions and completion, loading and storing cells.
#include "app/components/grid/XLEdits.h"
#include "app/components/grid/XLPaint.h"
#include "app/components/grid/XLStream.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QStyleOptionViewItem>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace kv;

namespace {

TEST(CellEditors, RegisteredPerValueClassInTheStoredOrder)
{
    const TXLManager &m = XLManager();
    struct Row {
        const TXLCellClass *ValueClass;
        std::vector<const TXLEditorClass *> Editors;
    };
    // The order within a row matters as much as its content, because an editor is looked up by its
    // index under the value class. An empty row means that the class has no editor at all.
    const Row table[] = {
        {&TXLCString::Class(), {&TXLPickEdit::Class(), &TXLMemo::Class(), &TXLMaskEdit::Class()}},
        {&TXLCStrings::Class(), {&TXLMemo::Class(), &TXLPickEdit::Class(), &TXLComboBox::Class()}},
        {&TXLCInteger::Class(), {&TXLNumEdit::Class()}},
        {&TXLCDouble::Class(), {&TXLNumEdit::Class()}},
        {&TXLCCurrency::Class(), {&TXLNumEdit::Class()}},
        {&TXLCDateTime::Class(), {&TXLPickEdit::Class(), &TXLDateEdit::Class(), &TXLTimeEdit::Class()}},
        {&TXLCBoolean::Class(), {}},
        {&TXLCPicture::Class(), {}},
        {&TXLCUrl::Class(), {}},
    };
    for (const Row &row : table) {
        // An ASSERT, so that a wrong count ends the test before the loop asks for editors by
        // indexes that may not exist.
        ASSERT_EQ(m.EditorCount(row.ValueClass), int(row.Editors.size())) << row.ValueClass->Name.toStdString();
        for (size_t i = 0; i < row.Editors.size(); ++i)
            EXPECT_EQ(m.EditorClass(row.ValueClass, int(i)), row.Editors[i]) << row.ValueClass->Name.toStdString();
    }
    // Registering again keeps the indexes.
    RegisterCellEditors(XLManager());
    // RegisterCellEditors has just run once more on the same manager; had it appended its classes
    // again, the count would have grown beyond the 3 of the table's first row.
    EXPECT_EQ(m.EditorCount(&TXLCString::Class()), 3);
}

TEST(CellEditors, MadeByTheirClassWithTheFocusOnTheInnerControl)
{
    QWidget host;
    // The casts bring the Class() results to one pointer type, which the braced list needs for its
    // element type to be deduced.
    for (const TXLEditorClass *c : {static_cast<const TXLEditorClass *>(&TXLMaskEdit::Class()),
                                    static_cast<const TXLEditorClass *>(&TXLPickEdit::Class()),
                                    static_cast<const TXLEditorClass *>(&TXLDateEdit::Class())}) {
        IXLCellEditor *editor = CreateCellEditor(c, &host);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(&editor->EditorClass(), c);
        EXPECT_EQ(editor->Control()->parentWidget(), &host);
        // EditInit returns the widget that takes the keys, and it has to belong to the control
        // placed in the host. For the pick edit it is the combo box inside, as the cast further
        // down confirms.
        EXPECT_TRUE(IsAncestorWindow(editor->Control(), editor->EditInit()));
    }
    EXPECT_NE(dynamic_cast<QComboBox *>(static_cast<TXLPickEdit *>(CreateCellEditor(&TXLPickEdit::Class(), &host))->EditInit()),
              nullptr);
    // No editor is made for a class the factory does not know: the result is null and not an
    // exception, so callers have to check it.
    static const TXLEditorClass foreign{QStringLiteral("TForeignEdit")};
    EXPECT_EQ(CreateCellEditor(&foreign, &host), nullptr);
}

TEST(CellEditors, TypingReplacesTheLoadedText)
{
    TXLSheet sheet;
    TXLCell *cell = sheet.GetCell(0, 0);
    cell->SetAsString(QStringLiteral("Kitchen"));
    QWidget host;
    for (const TXLEditorClass *c : {static_cast<const TXLEditorClass *>(&TXLMaskEdit::Class()),
                                    static_cast<const TXLEditorClass *>(&TXLPickEdit::Class()),
                                    static_cast<const TXLEditorClass *>(&TXLMemo::Class())}) {
        IXLCellEditor *editor = CreateCellEditor(c, &host);
        editor->EditLoad(*cell);
        // EditClear between loading and the first key is what makes typing replace "Kitchen"; the
        // sequence is load, clear, key, store.
        editor->EditClear();
        QTest::keyClick(editor->EditInit(), Qt::Key_X, Qt::NoModifier);
        editor->EditStore(*cell);
        EXPECT_EQ(cell->AsString(), QStringLiteral("x")) << c->Name.toStdString();
        // Restores the text for the next editor in the list, which would otherwise load the "x"
        // just stored and prove nothing.
        cell->SetAsString(QStringLiteral("Kitchen"));
    }
}

TEST(PickEdit, OpeningTheListIsReported)
{
    QWidget window;
    auto *edit = new TXLPickEdit(&window);
    edit->SetItems({"a", "b"});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy drops(edit, &TXLPickEdit::DropDown);
    // The popup is opened on the inner combo box directly, so the signal has to come from the list
    // opening and not from a key or click handled by the edit.
    edit->PickList()->showPopup();
    EXPECT_EQ(drops.count(), 1);
    edit->PickList()->hidePopup();
}

// --- Number edit ---------------------------------------------------------------------------------

struct FormatCase {
    // The text handed to SetFormat; the next field is what Format() must return once the parts
    // meant for display or for the spinner are gone.
    const char *Given;
    const char *Format;
    double Increment;
    bool Spinner;
    bool Whole;
};

TEST(NumberEdit, FormatGivesIncrementSpinnerAndWholeNumbers)
{
    // The "|spin" suffix turns the spinner on and is cut off, a currency sign and a space vanish,
    // and only the section before ";" stays. The increment is one unit of the last decimal: two
    // decimals give 0.01. A percent sign becomes two more decimals, since 1% is 0.01, so "0.00%"
    // turns into "0.00##" with 0.0001. Without decimals the edit takes whole numbers.
    const FormatCase cases[] = {
        {"#,##0.00|spin", "#,##0.00", 0.01, true, false},
        {"0.00%|spin", "0.00##", 0.0001, true, false},
        {"$# ##0", "###0", 1, false, true},
        {"0|spin", "0", 1, true, true},
        {"0.##;(0.##)", "0.##", 0.01, false, false},
    };
    for (const FormatCase &c : cases) {
        TXLNumEdit edit;
        edit.SetFormat(QString::fromLatin1(c.Given));
        EXPECT_EQ(edit.Format(), QString::fromLatin1(c.Format)) << c.Given;
        EXPECT_DOUBLE_EQ(edit.Increment(), c.Increment) << c.Given;
        EXPECT_EQ(edit.Spinner(), c.Spinner) << c.Given;
        EXPECT_EQ(edit.WholeNumbers(), c.Whole) << c.Given;
    }
    TXLNumEdit fresh;
    EXPECT_EQ(fresh.Format(), QStringLiteral("0"));
}

TEST(NumberEdit, ShiftArrowsAndTheSpinnerStepByTheIncrement)
{
    TXLNumEdit edit;
    edit.resize(80, 20);
    edit.SetFormat(QStringLiteral("#,##0.00|spin"));
    edit.SetValue(1);
    EXPECT_EQ(edit.text(), QStringLiteral("1.00"));
    QTest::keyClick(&edit, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("1.01"));
    // Two steps down from 1.01 pass 1.00 and end at 0.99, below the starting value.
    QTest::keyClick(&edit, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&edit, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("0.99"));
    // The spinner's upper arrow adds, its lower one subtracts, and the bar returns to the middle.
    edit.SpinnerBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(edit.text(), QStringLiteral("1.00"));
    // The bar only serves as a pair of arrows. Back at 0 it has room to move either way; left at
    // its end, it could not step further in that direction.
    EXPECT_EQ(edit.SpinnerBar()->value(), 0);
    edit.SpinnerBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(edit.text(), QStringLiteral("0.99"));
    // The text keeps clear of the spinner at the right edge.
    EXPECT_GE(edit.textMargins().right(), edit.SpinnerBar()->width());
}

TEST(NumberEdit, RangeDropsMinusClampsAndRefusesTypedValues)
{
    TXLNumEdit edit;
    edit.SetMinValue(0);
    edit.SetMaxValue(10);
    // A value set by code is clamped to the range, here from 12 to 10, while a typed one is left
    // in the text and rejected only when Value() reads it.
    edit.SetValue(12);
    EXPECT_EQ(edit.text(), QStringLiteral("10"));
    edit.clear();
    // With a minimum of 0 the minus is refused as it is typed, and so is the letter. The 15 that
    // remains exceeds the maximum of 10.
    QTest::keyClicks(&edit, QStringLiteral("-15x"));
    EXPECT_EQ(edit.text(), QStringLiteral("15"));
    try {
        edit.Value();
        FAIL() << "no range error";
    } catch (const EXLGridError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Value out of range!"));
    }
    // setText gets past the filter on typed keys, so Value() has to cope with text that is no
    // number; that is a conversion error, distinct from the range error above.
    edit.setText(QStringLiteral("1-2"));
    EXPECT_THROW(edit.Value(), EConvertError);
}

TEST(NumberEdit, WholeNumbersRoundHalvesToEvenAndRefuseTheSeparator)
{
    TXLNumEdit edit;
    // A fresh edit has the format "0", so the value is rounded for display. Halves go to the even
    // neighbour: 2.5 gives 2, but 3.5 gives 4.
    edit.SetValue(2.5);
    EXPECT_EQ(edit.text(), QStringLiteral("2"));
    edit.SetValue(3.5);
    EXPECT_EQ(edit.text(), QStringLiteral("4"));
    edit.clear();
    QTest::keyClicks(&edit, QStringLiteral("1.5e"));
    EXPECT_EQ(edit.text(), QStringLiteral("15"));
    edit.SetFormat(QStringLiteral("0.00"));
    edit.clear();
    // Once the format has decimals the separator is accepted, but only the first: the second dot
    // is dropped and the 2 joins the 5.
    QTest::keyClicks(&edit, QStringLiteral("1.5.2"));
    EXPECT_EQ(edit.text(), QStringLiteral("1.52"));
}

TEST(NumberEdit, LoadsAndStoresTheCellValue)
{
    TXLSheet sheet;
    TXLCell *cell = sheet.PutCell(0, 0, &TXLCDouble::Class());
    // The format belongs to the cell. EditLoad passes it on, which is how the edit gets its two
    // decimals and its spinner without a SetFormat call of its own.
    cell->SetFormat(QStringLiteral("0.00|spin"));
    cell->SetAsFloat(2.345);
    TXLNumEdit edit;
    edit.EditLoad(*cell);
    EXPECT_EQ(edit.text(), QStringLiteral("2.35"));
    EXPECT_TRUE(edit.Spinner());
    edit.setText(QStringLiteral("7.25"));
    edit.EditStore(*cell);
    EXPECT_DOUBLE_EQ(cell->AsFloat(), 7.25);

    // An integer cell without a format edits whole numbers.
    TXLCell *whole = sheet.PutCell(1, 0, &TXLCInteger::Class());
    // The same edit still carries "0.00|spin" from the first cell, so loading a cell with an empty
    // format also has to replace what was left behind.
    whole->SetFormat(QString());
    whole->SetAsInteger(41);
    edit.EditLoad(*whole);
    EXPECT_TRUE(edit.WholeNumbers());
    EXPECT_DOUBLE_EQ(edit.Value(), 41);
}

// --- Pick edit and combo box ---------------------------------------------------------------------

TEST(PickEdit, SuggestsTheColumnAboveSortedWithoutDuplicates)
{
    // Column 1 holds b, a, B, c, z and row 3 is edited. "B" merges with the earlier "b", "z" lies
    // below the edited row, and column 2 is ignored. The cell's own "c" is in the list, which is
    // why it is found at index 2.
    TXLSheet sheet;
    sheet.SetColCount(3);
    sheet.SetRowCount(6);
    const char *texts[] = {"b", "a", "B", "c", "z"};
    for (int row = 0; row < 5; ++row)
        sheet.GetCell(1, row)->SetAsString(QString::fromLatin1(texts[row]));
    sheet.GetCell(2, 1)->SetAsString(QStringLiteral("other column"));
    TXLPickEdit edit;
    TXLCell *edited = sheet.GetCell(1, 3);
    edit.EditLoad(*edited);
    EXPECT_EQ(edit.Items(), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(edit.Text(), QStringLiteral("c"));
    EXPECT_EQ(edit.ItemIndex(), 2);
    edit.SetText(QStringLiteral("new"));
    // Text that is not in the list clears the index but stays valid: the store that follows writes
    // "new" to the cell.
    EXPECT_EQ(edit.ItemIndex(), -1);
    edit.EditStore(*edited);
    EXPECT_EQ(edited->AsString(), QStringLiteral("new"));
}

TEST(PickEdit, CompletesTheTypedPrefixAndSelectsTheRest)
{
    TXLPickEdit edit;
    edit.SetItems({"Bathroom", "Kitchen", "Office"});
    QSignalSpy changes(&edit, &TXLPickEdit::Change);
    QLineEdit *field = edit.PickList()->lineEdit();
    // "Ki" matches only "Kitchen". The added "tchen" is left selected so that the next typed
    // character replaces it and the user can go on with a different word.
    QTest::keyClicks(field, QStringLiteral("Ki"));
    EXPECT_EQ(field->text(), QStringLiteral("Kitchen"));
    EXPECT_EQ(field->selectedText(), QStringLiteral("tchen"));
    // A lower bound, because two keys and a completion may report more than one change.
    EXPECT_GE(changes.count(), 1);
    // Backspace does not complete again.
    QTest::keyClick(field, Qt::Key_Backspace);
    // The first Backspace removed only the selected "tchen", leaving "Ki"; this one takes the "i".
    // "K" is still a prefix of "Kitchen", yet it must stay as it is, or deleting would be
    // impossible.
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(field->text(), QStringLiteral("K"));
    EXPECT_EQ(edit.ItemIndex(), -1);
}

TEST(PickEdit, ButtonIsClippedOffAndTheListFillsTheControl)
{
    QWidget parent;
    parent.resize(300, 200);
    TXLPickEdit edit(&parent);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    edit.resize(120, 20);
    const QRect list = edit.PickList()->geometry();
    // The combo box starts 3 pixels above and left of the control and is 6 pixels higher, so its
    // frame falls outside and is clipped. It is also wider by more than 6, which puts its
    // drop-down button beyond the right edge.
    EXPECT_EQ(list.topLeft(), QPoint(-3, -3));
    EXPECT_GT(list.width(), edit.width() + 6);
    EXPECT_EQ(list.height(), edit.height() + 6);
    // The requested height of 20 does not count; the control takes one line of its font.
    EXPECT_EQ(edit.height(), QFontMetrics(edit.font()).height());
}

TEST(ComboBox, StoresTheChosenLineOfAStringListCell)
{
    TXLSheet sheet;
    auto *cell = static_cast<TXLCStrings *>(sheet.PutCell(0, 0, &TXLCStrings::Class()));
    cell->SetLines({"daily", "weekly", "monthly"});
    // For a string list cell the integer is the index of the chosen line, so 1 means "weekly" and
    // DisplayText gives the line itself.
    cell->SetAsInteger(1);
    TXLComboBox combo;
    combo.EditLoad(*cell);
    EXPECT_EQ(combo.Items(), (QStringList{"daily", "weekly", "monthly"}));
    EXPECT_EQ(combo.ItemIndex(), 1);
    combo.SetItemIndex(2);
    combo.EditStore(*cell);
    EXPECT_EQ(cell->AsInteger(), 2);
    EXPECT_EQ(cell->DisplayText(), QStringLiteral("monthly"));
}

TEST(ComboBox, ItsListItemsAreAsHighAsTheControl)
{
    QWidget parent;
    parent.resize(300, 200);
    TXLComboBox combo(&parent);
    combo.PickList()->addItems({"daily", "weekly"});
    QFont big = combo.font();
    // A large font and a requested height of only 10 make the control's final height differ from
    // the request, so a list that used the requested height would be noticed.
    big.setPixelSize(30);
    combo.setFont(big);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    combo.resize(120, 10);
    ASSERT_GT(combo.height(), 10); // the control takes the height of its font
    QStyleOptionViewItem option;
    option.initFrom(combo.PickList()->view());
    const QModelIndex first = combo.PickList()->model()->index(0, 0);
    EXPECT_EQ(combo.PickList()->itemDelegate()->sizeHint(option, first).height(), combo.height());
}

// --- Mask edit, memo, date and time --------------------------------------------------------------

TEST(MaskEdit, DeleteReachesTheEditPastTheWindowsShortcuts)
{
    // Qt offers a key to the focused widget before it runs a matching shortcut. The edit has to
    // claim Delete at that point, or the window's action would fire and the text would stay "abc".
    QMainWindow window;
    auto *action = new QAction(&window);
    action->setShortcut(QKeySequence(Qt::Key_Delete));
    window.addAction(action);
    QSignalSpy triggered(action, &QAction::triggered);
    auto *edit = new TXLMaskEdit(&window);
    window.setCentralWidget(edit);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    edit->setFocus();
    edit->setText(QStringLiteral("abc"));
    edit->setCursorPosition(0);
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->text(), QStringLiteral("bc"));
    EXPECT_EQ(triggered.count(), 0);
}

TEST(MaskEdit, ArrowsAtTheEndsOfAMaskedTextGoToTheGrid)
{
    TXLMaskEdit edit;
    edit.SetEditMask(QStringLiteral("00-00;1;_"));
    edit.setText(QStringLiteral("12-34"));
    edit.setCursorPosition(5);
    // The event is built by hand so that its accepted flag can be read after delivery. At position
    // 5, the end of "12-34", the edit leaves Right unaccepted; at position 2 it steps over the
    // dash to 3 and keeps the key.
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(&edit, &right);
    EXPECT_FALSE(right.isAccepted());
    edit.setCursorPosition(2);
    QKeyEvent inside(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(&edit, &inside);
    EXPECT_TRUE(inside.isAccepted());
    EXPECT_EQ(edit.cursorPosition(), 3);
}

TEST(MaskEdit, TypingFollowsTheMaskAndTheValueItsSaveRule)
{
    struct Case {
        const char *Mask, *Typed;
        int Backspaces;
        const char *Text, *Value;
    };
    // The second mask field says whether the value keeps the literals (1) or drops them (0); the
    // third is the sign shown in an open place, which becomes a space in the value. ">" and "<"
    // change the case of what is typed. In the last row "123" gives "12-3_"; the first Backspace
    // blanks the 3, the second steps over the dash and blanks the 2.
    const Case cases[] = {
        {"00-00;1;_", "1234", 0, "12-34", "12-34"},
        {"00-00;0;_", "1234", 0, "12-34", "1234"},
        // Refused characters leave the place open; the literal is stepped over.
        {"00-00;1;_", "1a2x3", 0, "12-3_", "12-3 "},
        {">LL-0;0;_", "ab3", 0, "AB-3", "AB3"},
        {"<LL;0;*", "1Xy", 0, "xy", "xy"},
        {"##\\:00;1;_", "-1", 0, "-1:__", "-1:  "},
        // Past the last place nothing more goes in.
        {"00;1;_", "123", 0, "12", "12"},
        // Backspace blanks the place before the cursor, stepping back over literals.
        {"00-00;1;_", "123", 2, "1_-__", "1 -  "},
    };
    for (const Case &c : cases) {
        TXLMaskEdit edit;
        edit.SetEditMask(QString::fromLatin1(c.Mask));
        edit.setCursorPosition(0);
        QTest::keyClicks(&edit, QString::fromLatin1(c.Typed));
        for (int i = 0; i < c.Backspaces; ++i)
            QTest::keyClick(&edit, Qt::Key_Backspace);
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.Text)) << c.Mask << " " << c.Typed;
        EXPECT_EQ(edit.MaskedValue(), QString::fromLatin1(c.Value)) << c.Mask << " " << c.Typed;
    }

    // Typing over a loaded value overwrites in place; the cell gets the value without literals.
    TXLSheet sheet;
    TXLCell *cell = sheet.GetCell(0, 0);
    // For a mask edit the cell's format is the mask, and the 0 in it keeps the dash out of the
    // stored text.
    cell->SetFormat(QStringLiteral("00-00;0;_"));
    cell->SetAsString(QStringLiteral("1234"));
    TXLMaskEdit edit;
    edit.EditLoad(*cell);
    ASSERT_EQ(edit.text(), QStringLiteral("12-34"));
    // The cursor stands before the dash, so the 9 skips it and overwrites the 3. Delete then
    // blanks the 4 without shifting anything, and the open place is stored as a space.
    edit.setCursorPosition(2);
    QTest::keyClicks(&edit, QStringLiteral("9"));
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), QStringLiteral("12-9_"));
    edit.EditStore(*cell);
    EXPECT_EQ(cell->AsString(), QStringLiteral("129 "));
}

TEST(MaskEdit, PastingTypesIntoThePlacesAndCuttingBlanksThem)
{
    struct Case {
        const char *Mask, *Text;
        int SelStart, SelLength;
        const char *Pasted, *Result;
    };
    // Pasted characters are tried one by one, as if typed: "9x8" loses its x, and "77777" from
    // position 1 fills the three places left and drops the rest. Without a mask the text is simply
    // inserted.
    const Case cases[] = {
        {"00-00;1;_", "", 0, 0, "12-34", "12-34"},
        {"00-00;1;_", "12-34", 3, 2, "9x8", "12-98"},
        {"00-00;1;_", "12-34", 1, 0, "77777", "17-77"},
        {"00-00;1;_", "12-34", 0, 2, "ab", "12-34"}, // nothing fits: the selection stays
        {"", "abc", 1, 0, "XY", "aXYbc"},
    };
    for (const Case &c : cases) {
        TXLMaskEdit edit;
        edit.SetEditMask(QString::fromLatin1(c.Mask));
        edit.setText(QString::fromLatin1(c.Text));
        edit.setSelection(c.SelStart, c.SelLength);
        if (c.SelLength == 0)
            edit.setCursorPosition(c.SelStart);
        QGuiApplication::clipboard()->setText(QString::fromLatin1(c.Pasted));
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.Result)) << c.Mask << " " << c.Pasted;
    }

    TXLMaskEdit edit;
    edit.SetEditMask(QStringLiteral("00-00;1;_"));
    edit.setText(QStringLiteral("12-34"));
    // The selection covers "2-3". Cutting copies it with the dash but blanks only the two places,
    // since a literal cannot be removed.
    edit.setSelection(1, 3);
    QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("1_-_4"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("2-3"));
    // The clipboard still holds "2-3", whose digits would fit the open places, so the unchanged
    // text shows that the read-only state stopped the paste.
    edit.setReadOnly(true);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("1_-_4"));
}

TEST(MaskEdit, StyleSetsIndentAlignmentAndMargins)
{
    TXLMaskEdit edit;
    edit.EditStyle({THorzAlign::haRight, TVertAlign::vaTop, 4, TWrapMode::wmClip});
    EXPECT_EQ(edit.textMargins(), QMargins(0, 0, 4, 0));
    EXPECT_TRUE(edit.alignment() & Qt::AlignRight);
    // Centred text gets the indent on both sides and the extra room on the right: 3 and 3 + 10 =
    // 13. Left-aligned text has the indent on the left only, so 3 and 10.
    EXPECT_EQ(EditorTextMargins(THorzAlign::haCenter, 3, 10), QMargins(3, 0, 13, 0));
    EXPECT_EQ(EditorTextMargins(THorzAlign::haLeft, 3, 10), QMargins(3, 0, 10, 0));
}

TEST(Memo, LoadsLinesAndStoresThemJoinedByCrLf)
{
    QWidget parent;
    parent.resize(200, 300);
    TXLSheet sheet;
    TXLCell *cell = sheet.GetCell(0, 0);
    cell->SetAsString(QStringLiteral("first\r\nsecond"));
    TXLMemo memo(&parent);
    memo.resize(150, 10);
    memo.EditLoad(*cell);
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("first\nsecond"));
    // Two lines and the trailing ".": as high as the text needs.
    EXPECT_EQ(memo.height(), EditorAutoHeight(memo.font(), QStringLiteral("first\nsecond."), 150, THorzAlign::haLeft,
                                              0, parent.height()));
    // The edit separates lines with a bare line feed, while the cell keeps CR LF; EditStore has to
    // convert back or the cell's line ends would change with each edit.
    memo.setPlainText(QStringLiteral("one\ntwo\nthree"));
    memo.EditStore(*cell);
    EXPECT_EQ(cell->AsString(), QStringLiteral("one\r\ntwo\r\nthree"));
}

TEST(DatePickers, ShowTheDateOrTheTimeAndStoreADate)
{
    TXLSheet sheet;
    TXLCell *cell = sheet.PutCell(0, 0, &TXLCDateTime::Class());
    // The fraction is the time of day: 0.75 of 24 hours is 18:00.
    cell->SetAsDateTime(EncodeDate(2010, 12, 24) + 0.75);
    TXLDateEdit date;
    date.EditLoad(*cell);
    EXPECT_EQ(date.Picker()->date(), QDate(2010, 12, 24));
    EXPECT_FALSE(date.Picker()->displayedSections() & QDateTimeEdit::HourSection);
    TXLTimeEdit time;
    time.EditLoad(*cell);
    EXPECT_EQ(time.Picker()->time(), QTime(18, 0));
    EXPECT_TRUE(time.Picker()->displayedSections() & QDateTimeEdit::HourSection);
    date.Picker()->setDate(QDate(2011, 1, 2));
    date.EditStore(*cell);
    // Only the date was picked, so the 0.75 loaded from the cell has to survive the store.
    EXPECT_DOUBLE_EQ(cell->AsDateTime(), EncodeDate(2011, 1, 2) + 0.75);
    // The outer control refuses the focus because the picker inside takes the keys.
    EXPECT_EQ(date.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(date.EditInit(), date.Picker());
}

} // namespace
