// Memo stamp, completing combo box, toggle glyph button and the drag keys.
#include "app/components/values/BitBtnEx.h"
#include "app/components/values/DragKeys.h"
#include "app/components/values/MemoMask.h"
#include "app/components/values/ZVRComboBox.h"

#include "utilities/tests/QtApplicationEnvironment.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <memory>

namespace kv::components {
namespace {

// Placeholders are filled in one pass per kind, so text without any comes back as it was.
TEST(MemoMask, PlaceholdersAreReplacedOnceEach)
{
    TZVRMemoMask mask;
    mask.SetMask(QStringLiteral("no placeholders"));
    EXPECT_EQ(mask.GetMaskText(), "no placeholders");
    TDMMemo dm;
    // Only the first #1 gives way to a value. The second stays as written and #3 becomes a
    // question mark here, hence the ending " and #1 /?".
    dm.ZVRMemoMask().SetMask(QStringLiteral("#1 and #1 /#3"));
    const QString text = dm.ZVRMemoMask().GetMaskText();
    EXPECT_TRUE(text.endsWith(" and #1 /?")) << text.toStdString();
    EXPECT_FALSE(text.startsWith("#1"));
}

TEST(MemoMask, ShiftF5InsertsTheStampAtTheCaretLine)
{
    // Declared before the memo, so the mask outlives the memo that is linked to it.
    TDMMemo dm;
    TZVRMemo memo;
    memo.setPlainText(QStringLiteral("first\nsecond"));
    QTextCursor c = memo.textCursor();
    // The caret stands in block 1, so the stamp becomes the new block 1 and pushes "second" down
    // to block 2.
    c.movePosition(QTextCursor::End);
    memo.setTextCursor(c);
    QTest::keyClick(&memo, Qt::Key_F5, Qt::ShiftModifier); // no mask yet
    EXPECT_EQ(memo.blockCount(), 2);
    memo.SetZVRMemoMask(&dm.ZVRMemoMask());
    QTest::keyClick(&memo, Qt::Key_F5);
    EXPECT_EQ(memo.blockCount(), 2);
    QTest::keyClick(&memo, Qt::Key_F5, Qt::ShiftModifier);
    ASSERT_EQ(memo.blockCount(), 3);
    const QString stamp = memo.document()->findBlockByNumber(1).text();
    EXPECT_TRUE(stamp.startsWith("Date: ")) << stamp.toStdString();
    EXPECT_TRUE(stamp.contains("  Time: "));
    EXPECT_TRUE(stamp.endsWith("/?"));
    EXPECT_EQ(memo.document()->findBlockByNumber(2).text(), "second");
    QLineEdit other;
    InsertMaskText(&other); // not a memo: nothing
    InsertMaskText(&memo);
    EXPECT_EQ(memo.blockCount(), 4);
}

class ComboBox : public testing::Test {
protected:
    ComboBox()
    {
        box.addItems({QStringLiteral("Daily"), QStringLiteral("Weekly")});
        // Qt selects the first item added to an empty combo box; clearing the index lets each test
        // start without a selection.
        box.setCurrentIndex(-1);
        box.show();
        box.activateWindow();
        box.lineEdit()->setFocus();
        // Activation and focus may arrive as events, so they are processed before a test relies on
        // the focus.
        QApplication::processEvents();
        // Set last, so that filling and focusing the box leaves the counter at 0.
        box.OnChange = [this] { ++changes; };
    }
    TZVRComboBox box;
    int changes = 0;
};

TEST_F(ComboBox, TypingCompletesFromTheItems)
{
    ASSERT_TRUE(box.lineEdit()->hasFocus());
    // The key without Shift types a small w. The match ignores case and takes the item's spelling,
    // and the added rest stays selected so that further typing replaces it.
    QTest::keyClick(box.lineEdit(), Qt::Key_W);
    EXPECT_EQ(box.GetText(), "Weekly");
    EXPECT_EQ(box.lineEdit()->selectedText(), "eekly");
    EXPECT_EQ(box.currentIndex(), 1);
    box.lineEdit()->clear();
    // No item begins with x, so the typed text stays as it is.
    QTest::keyClick(box.lineEdit(), Qt::Key_X);
    EXPECT_EQ(box.GetText(), "x");
}

TEST_F(ComboBox, LeavingSelectsTheMatchingItem)
{
    box.lineEdit()->setText(QStringLiteral("daily"));
    // Setting the text may already have counted; from here only the changes made by leaving count.
    changes = 0;
    // The event goes to the box itself, not to its line edit. The lower-case text then selects
    // item 0 and takes on its spelling.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&box, &out);
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_EQ(box.GetText(), "Daily");
    EXPECT_GE(changes, 1);
}

TEST_F(ComboBox, PickingAnItemFiresOnChange)
{
    // Only the signal is sent and no index is set, so the single call comes from the box's
    // response to activated.
    emit box.activated(1);
    EXPECT_EQ(changes, 1);
}

TEST_F(ComboBox, SetTextFiresOnlyOnARealChange)
{
    box.SetDoOnChangeOnSetText(true);
    box.SetText(QStringLiteral("Other"));
    EXPECT_EQ(changes, 1);
    box.SetText(QStringLiteral("Other"));
    EXPECT_EQ(changes, 1);
    // With the switch off even a real change, here from "Other" to empty, leaves the counter at 1.
    box.SetDoOnChangeOnSetText(false);
    box.SetText(QString());
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(changes, 1);
}

TEST(BitBtnEx, DrawsPressedWhileDown)
{
    TBitBtnEx button;
    EXPECT_TRUE(button.PaintOption().state & QStyle::State_Raised);
    button.SetDown(true);
    button.show();
    // The click ends with the mouse button released, yet the look stays sunken, as Down is still
    // set.
    QTest::mouseClick(&button, Qt::LeftButton);
    button.repaint();
    EXPECT_TRUE(button.PaintOption().state & QStyle::State_Sunken);
    EXPECT_FALSE(button.PaintOption().state & QStyle::State_Raised);
}

// Records what the key filter does to a drag: Ended is 0 while it runs, 1 after a normal end and 2
// after a cancel.
class RecordingDrag : public TDragSource {
public:
    void EndDrag(bool Cancelled) override { Ended = Cancelled ? 2 : 1; }
    bool DragsSeveral() const override { return Several; }
    TDragCursor GetDragCursor() const override { return Cursor; }
    void SetDragCursor(TDragCursor C) override { Cursor = C; }
    int Ended = 0;
    bool Several = false;
    TDragCursor Cursor = TDragCursor::crDrag;
};

TEST(DragKeys, EscapeCancelsAndCtrlSwitchesTheCursor)
{
    TDragKeyFilter filter;
    // Installed on the application, the filter sees the keys sent to any widget, such as the line
    // edit below.
    qApp->installEventFilter(&filter);
    QLineEdit target;
    auto drag = std::make_unique<RecordingDrag>();
    QTest::keyClick(&target, Qt::Key_Escape); // no drag in progress: nothing
    SetDragInProgress(drag.get());
    QTest::keyPress(&target, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(drag->Cursor, TDragCursor::crTreeDragCopy);
    QTest::keyRelease(&target, Qt::Key_Control);
    EXPECT_EQ(drag->Cursor, TDragCursor::crDrag);
    drag->Several = true;
    QTest::keyPress(&target, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(drag->Cursor, TDragCursor::crTreeDragMultiCopy);
    // Escape together with Shift does not cancel, so Ended is still 0.
    QTest::keyClick(&target, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_EQ(drag->Ended, 0);
    QTest::keyClick(&target, Qt::Key_Escape);
    EXPECT_EQ(drag->Ended, 2);
    // Destroying the drag source must also clear the global pointer, or later keys would reach a
    // dead object.
    drag.reset();
    EXPECT_EQ(DragInProgress(), nullptr);
    qApp->removeEventFilter(&filter);
}

} // namespace
} // namespace kv::components
