// The level search through the program's doors: Ctrl+F opens the search window once over the
// stored tree, the first search replaces the user's selection by the matches, F3 steps to the next
// match, also after the tree was rebuilt, and another database frees the window.
#include "app/program/ProgramDoors.h"
#include "app/search/FraSearch.h"
#include "app/search/FrmSearch.h"
#include "app/search/FrmSearchSelect.h"
#include "app/shell/mainwindow/tests/TreeFixture.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace kv::test {
namespace {

class SearchDoor : public TTreeFixture {
protected:
    void SetUp() override
    {
        TTreeFixture::SetUp();
        RegisterProgramWindows();
        installDoors = [](TMainForm &Form) { InstallProgramDoors(Form); };
    }
    static std::vector<TFormSearchCriterias *> windows(TMainForm &Form)
    {
        const QList<TFormSearchCriterias *> found = Form.findChildren<TFormSearchCriterias *>();
        return {found.begin(), found.end()};
    }
    // The user IDs of the marked rows, sorted, as the tree shows them.
    QStringList marked() const
    {
        QStringList ids;
        for (const QModelIndex &i : form->MainTree()->selectionModel()->selectedRows())
            if (TLevel *l = TLevelTreeModel::NodeOf(i)->Data.Level)
                ids << l->GetUserID();
        ids.sort();
        return ids;
    }
    QString focused() const
    {
        const TLevelTreeModel::TNode *n = TLevelTreeModel::NodeOf(form->MainTree()->currentIndex());
        return n && n->Data.Level ? n->Data.Level->GetUserID() : QString();
    }
    void key(int Key, Qt::KeyboardModifiers Keys = {})
    {
        // The keys go to the main window, as when the user clicks into its tree.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        form->MainTree()->setFocus();
        form->UpdateEditActions();
        QTest::keyClick(form->MainTree(), Qt::Key(Key), Keys);
    }
};

TEST_F(SearchDoor, FindOpensTheWindowOnceAndF3StepsThroughTheMatches)
{
    EXPECT_EQ(start([this](TMainForm &Form) {
                  build(Form);
                  TLevel *r3 = room(floor1, QStringLiteral("R3"));
                  select({building, r3});
                  key(Qt::Key_F, Qt::ControlModifier);
                  ASSERT_EQ(windows(Form).size(), 1u);
                  TFormSearchCriterias *window = windows(Form).front();
                  EXPECT_TRUE(window->isVisible());
                  key(Qt::Key_F, Qt::ControlModifier);
                  EXPECT_EQ(windows(Form).size(), 1u) << "one window";

                  // A user-ID criterion R1 to R2 through the pick list and its frame.
                  bool picked = false;
                  QTimer::singleShot(50, [&picked] {
                      auto *dialog = qobject_cast<TFormSearchSelect *>(QApplication::activeModalWidget());
                      if (!dialog)
                          return;
                      const QList<QListWidgetItem *> hits =
                          dialog->lbSearch->findItems(search::TSearchList::GetKindName(0), Qt::MatchExactly);
                      if (!hits.isEmpty()) {
                          dialog->lbSearch->scrollToItem(hits.front());
                          QTest::mouseClick(dialog->lbSearch->viewport(), Qt::LeftButton, {},
                                            dialog->lbSearch->visualItemRect(hits.front()).center());
                          picked = true;
                      }
                      QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
                  });
                  QTest::mouseClick(window->btnAdd, Qt::LeftButton);
                  ASSERT_TRUE(picked);
                  auto *frame = window->listArea->findChild<search::TFrameIntervalSearch *>();
                  ASSERT_NE(frame, nullptr);
                  QTest::keyClicks(frame->edtFrom, QStringLiteral("R1"));
                  frame->edtTo->selectAll();
                  QTest::keyClicks(frame->edtTo, QStringLiteral("R2"));

                  // The first search: building and R3 go, the matches are marked.
                  QTest::mouseClick(window->btnSearch, Qt::LeftButton);
                  EXPECT_EQ(marked(), (QStringList{QStringLiteral("R1"), QStringLiteral("R2")}));
                  EXPECT_FALSE(window->Searching());

                  // F3 steps from match to match and wraps.
                  QTest::mouseClick(window->rbSelectOne, Qt::LeftButton);
                  key(Qt::Key_F3);
                  EXPECT_EQ(marked(), QStringList{QStringLiteral("R1")});
                  key(Qt::Key_F3);
                  EXPECT_EQ(marked(), QStringList{QStringLiteral("R2")});
                  EXPECT_EQ(focused(), QStringLiteral("R2"));

                  // The scope holds levels, not nodes: after a rebuild F3 finds the rooms again.
                  Form.RebuildLevelTree();
                  key(Qt::Key_F3);
                  EXPECT_EQ(marked(), QStringList{QStringLiteral("R1")});
                  EXPECT_EQ(focused(), QStringLiteral("R1"));

                  // Another database frees the window.
                  QPointer<TFormSearchCriterias> gone(window);
                  Form.ForgetSearchWindow();
                  EXPECT_TRUE(gone.isNull());
                  EXPECT_TRUE(windows(Form).empty());
                  EXPECT_TRUE(Form.PD().Facade().SearchMatch(r3)) << "no window filters nothing out";
              }),
              0);
}

} // namespace
} // namespace kv::test
