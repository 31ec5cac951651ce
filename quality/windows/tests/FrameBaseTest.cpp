// The page base on its own, without the window's tree: loading is no edit, a changed object gets
// the pending edits first, Escape throws edits away, the read-only switch, the identifier edit's
// focus and the week-day set.

#include "quality/windows/tests/QualityWindowFixture.h"

#include <QAbstractItemView>
#include <QPushButton>

namespace kv::test {
namespace {

// Puts a small test page on a plain host window and works it with real key presses and clicks,
// then checks the page's edit state, its buttons and the object behind it. An object is handed
// over with SetObject, which fills the edits; typing marks the page as changed, and the change
// reaches the object through OK or through showing another object. The host is shown before a test
// begins, because focus and keys need a visible window. The page is a child of the host.
class PageBase : public TQualityWindowFixture {
protected:
    PageBase()
    {
        host.resize(600, 650);
        page = new TTestPage(TInspection::StaticClassInfo(), &host);
        page->resize(513, 600);
        host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    QWidget host;
    TTestPage *page = nullptr;
};

TEST_F(PageBase, EditsAfterLoadingMarkThePageAndGoIntoItsObjectWhenAnotherIsShown)
{
    // Without an object the page stays in its loading state, in which changes to the edits are not
    // taken as the user's.
    EXPECT_TRUE(page->GetEditState().Contains(quality::TEditStateFlag::esLoading)) << "an empty page counts nothing";
    page->SetObject(early);
    EXPECT_EQ(page->edtName->text(), QStringLiteral("Early round"));
    EXPECT_TRUE(page->GetEditState().Empty());
    EXPECT_FALSE(page->ButtonsVisible());
    QStringList names;
    page->OnNameChanged = [&](const QString &Name) { names << Name; };
    page->edtName->setFocus();
    QTest::keyClicks(page->edtName, QStringLiteral("!"));
    EXPECT_EQ(names, QStringList({"Early round!"}));
    EXPECT_TRUE(page->ButtonsVisible());
    // Showing another object stores the pending text in the first one before the edits are filled
    // anew; in the other order the typed "!" would be lost.
    page->SetObject(late);
    EXPECT_EQ(early->GetText(), QStringLiteral("Early round!"));
    const std::vector<std::pair<TBaseObject *, bool>> saves{{early, false}};
    EXPECT_EQ(page->Saves, saves);
    EXPECT_EQ(page->edtName->text(), QStringLiteral("Late round"));
    EXPECT_FALSE(page->ButtonsVisible());

    // Escape throws the edit away and tells the window the stored name and identifier again.
    QStringList ids;
    page->OnUserIDChanged = [&](const QString &ID) { ids << ID; };
    page->edtComment->setFocus();
    QTest::keyClicks(page->edtComment, QStringLiteral("note"));
    // Nothing has reached the object yet, so cancelling just loads its stored values into the
    // edits again. That reload is what reports the name and identifier once more.
    QTest::keyClick(page->edtComment, Qt::Key_Escape);
    EXPECT_EQ(page->edtComment->text(), QString());
    EXPECT_EQ(ids, QStringList({"I3"}));
    EXPECT_EQ(names.last(), QStringLiteral("Late round"));
    EXPECT_FALSE(page->ButtonsVisible());
    EXPECT_TRUE(late->GetComment().isEmpty());
    // Enter is OK, the default button.
    QTest::keyClicks(page->edtComment, QStringLiteral("kept"));
    QTest::keyClick(page->edtComment, Qt::Key_Return);
    EXPECT_EQ(late->GetComment(), QStringLiteral("kept"));
    EXPECT_FALSE(page->ButtonsVisible());
}

TEST_F(PageBase, AReadOnlyPageTakesNoKeysButItsComboBoxesStillOpen)
{
    page->SetObject(early);
    page->SetReadOnly(false);
    EXPECT_FALSE(page->GetReadOnly());
    page->SetReadOnly(true);
    EXPECT_TRUE(page->edtName->isReadOnly());
    EXPECT_TRUE(page->gbPick->isReadOnly());
    page->edtName->setFocus();
    QTest::keyClicks(page->edtName, QStringLiteral("abc"));
    EXPECT_EQ(page->edtName->text(), QStringLiteral("Early round"));
    page->cbKind->setCurrentIndex(0);
    // The click lands 6 pixels from the right edge, on the arrow: the box has a line edit, and a
    // click in its text would not open the list.
    QTest::mouseClick(page->cbKind, Qt::LeftButton, Qt::NoModifier, QPoint(page->cbKind->width() - 6, page->cbKind->height() / 2));
    EXPECT_TRUE(page->cbKind->view()->isVisible()) << "the list opens";
    // The list is closed first, or the keys below would go to it and not to the box.
    page->cbKind->hidePopup();
    page->cbKind->setFocus();
    QTest::keyClick(page->cbKind, Qt::Key_Down);
    // Tries both ways a key could change the choice, an arrow and typed text; index and text must
    // stay at the first entry.
    QTest::keyClicks(page->cbKind->lineEdit(), QStringLiteral("gam"));
    EXPECT_EQ(page->cbKind->currentIndex(), 0);
    EXPECT_EQ(page->cbKind->currentText(), QStringLiteral("alpha"));

    // Back to writable: edits and combo boxes take keys again, the grid box stays picked from.
    page->SetReadOnly(false);
    EXPECT_FALSE(page->edtName->isReadOnly());
    EXPECT_FALSE(page->cbKind->lineEdit()->isReadOnly());
    // The grid box is read-only in both modes as far as typing goes, so this flag does not tell
    // whether the page is writable.
    EXPECT_TRUE(page->gbPick->isReadOnly());
    page->cbKind->setFocus();
    QTest::keyClick(page->cbKind, Qt::Key_Down);
    EXPECT_EQ(page->cbKind->currentText(), QStringLiteral("beta"));
}

TEST_F(PageBase, FocusGoesToTheIdentifierEditAndDaysTextBecomesTheWeekDaySet)
{
    // Qt reports a focus widget just for the active window, so the host has to be active before
    // the check.
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    page->SetFocus();
    EXPECT_EQ(QApplication::focusWidget(), page->edtID);
    EXPECT_EQ(page->FindIDEdit(), page->edtID);
    // Each day sets the bit of its number, Monday being 1: 2 + 8 + 128 = 138 for days 1, 3 and 7.
    // Empty text gives the empty set.
    EXPECT_EQ(quality::TFraBase::DaysTextToSet(QStringLiteral("Mo, We, Su")), 138);
    EXPECT_EQ(quality::TFraBase::DaysTextToSet(QString()), 0);
    EXPECT_EQ(page->btnOk->text(), QStringLiteral("&OK"));
    EXPECT_EQ(page->btnCancel->toolTip(), QStringLiteral("Don't save changes"));
    // A button that takes no focus leaves it in the edit the user was typing in.
    EXPECT_EQ(page->btnOk->focusPolicy(), Qt::NoFocus);
}

} // namespace
} // namespace kv::test
