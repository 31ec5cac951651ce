// The search window driven offscreen by mouse and keys over a fake level tree: adding, selecting,
// deleting and moving criteria, the interval frame's To following From, the method frame's pick
// list, quick slots, stepping one match at a time, and the pick list's columns.
#include "app/search/FraSearch.h"
#include "app/search/FrmSearch.h"
#include "app/search/FrmSearchPerSelect.h"
#include "app/search/tests/SearchTreeDouble.h"

#include "domain/levels/tests/LevelViewsFixture.h"
#include "persistence/collector/Collector.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "platform/ui/Ports.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace kv::test {
namespace {

using namespace kv::search;
using LT = TLevelType;

// The fake tree with the window's extras: the selection in OID order, focus and the event count.
class TWindowTree : public ISearchWindowTree {
public:
    TLevel *NodeLevel(std::int32_t OID) const override { return Tree.NodeLevel(OID); }
    bool NodeSelected(std::int32_t OID) const override { return Tree.NodeSelected(OID); }
    void SetNodeSelected(std::int32_t OID, bool On) override { Tree.SetNodeSelected(OID, On); }
    void FocusNode(std::int32_t OID) override { Tree.FocusNode(OID); }
    std::vector<std::int32_t> ExpandNode(std::int32_t OID) override { return Tree.ExpandNode(OID); }
    // The set has no defined order; sorting makes the selection the window receives the same on
    // each run.
    std::vector<std::int32_t> SelectedNodes() const override
    {
        std::vector<std::int32_t> oids(Tree.Selected.begin(), Tree.Selected.end());
        std::sort(oids.begin(), oids.end());
        return oids;
    }
    void FocusTree() override {}
    // Counted so that a test can tell one notification per search from one per changed node.
    void RaiseSelectionChanged() override { ++Events; }

    // Public so that tests can write Selected directly, as if the user had selected nodes, without
    // raising an event.
    TSearchTreeDouble Tree;
    int Events = 0;
};

// The display name of the first kind of a family.
QString kindOf(TSearchFamily Family)
{
    // Takes the first kind of the family in table order. For a family without kinds the result is
    // an empty string, which add then fails to find in the pick list.
    for (const TSearchKind &k : SearchKinds())
        if (k.Family == Family)
            return TSearchList::GetKindName(k.Position);
    return {};
}

// Shows a real search window over a fake tree with floor F and rooms R1 to R4. The helpers act as
// the user would: add goes through the pick list, userID types into the newest frame, and
// whenShown answers a modal dialog. Results are read back from the visible frames and from the
// tree's selection.
class SearchWindow : public LevelViewsTest {
protected:
    SearchWindow()
    {
        customer = storedCustomer();
        floor = level(customer, LT::ltFloor, "F");
        for (const char *id : {"R1", "R2", "R3", "R4"})
            rooms.push_back(level(floor, LT::ltRoom, id));
        tree.Tree.Add(customer);
        window = std::make_unique<TFormSearchCriterias>(&tree, collector);
        window->show();
        // Mouse clicks and the visibility test in frames need a window that is really on screen,
        // so the constructor waits for it.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    ~SearchWindow() override
    {
        // Closes the window while the tree and the levels it refers to still exist.
        window.reset();
        // A script still waiting means that its dialog did not open, and that the checks inside it
        // never ran.
        EXPECT_EQ(pending, 0) << "a dialog the test waited for never came";
    }
    TLevel *level(TLevel *Owner, LT Type, const char *UserID)
    {
        TLevel *l = stored(Owner, Type, QString::fromLatin1(UserID));
        tree.Tree.Add(l);
        return l;
    }
    // Runs Script on the next modal dialog once it shows; the script closes it.
    void whenShown(std::function<void(QDialog &)> Script)
    {
        // Has to be called before the click that opens the dialog: that click does not return
        // until the dialog is closed, and the timer fires inside the dialog's event loop.
        ++pending;
        auto *poll = new QTimer;
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, Script] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            // Stopped before the script runs, because the script may process events and a further
            // tick would start it a second time.
            poll->stop();
            poll->deleteLater();
            --pending;
            QPointer<QDialog> guard(dialog);
            Script(*dialog);
            // A dialog left open would block the opening click for good, so it is reported as a
            // failure and rejected. This also covers a script that an ASSERT ended early.
            if (guard && guard->isVisible()) {
                ADD_FAILURE() << "left open";
                guard->reject();
            }
        });
        poll->start();
    }
    static void click(QWidget *W, Qt::KeyboardModifiers Keys = {}, QPoint At = {})
    {
        // ASSERT returns from this helper alone; the calling test goes on after the recorded
        // failure.
        ASSERT_NE(W, nullptr);
        // A null point means the centre. Since (0, 0) is also null, the top left corner cannot be
        // asked for.
        QTest::mouseClick(W, Qt::LeftButton, Keys, At.isNull() ? W->rect().center() : At);
    }
    // Adds the kinds of these display names through "Add" and the pick list, choosing them with Ctrl.
    void add(const QStringList &Names)
    {
        // Capturing Names by reference is sound because the click at the end returns after the
        // dialog has closed.
        whenShown([&Names](QDialog &Dialog) {
            auto *list = Dialog.findChild<QListWidget *>(QStringLiteral("lbSearch"));
            for (const QString &name : Names) {
                const QList<QListWidgetItem *> hits = list->findItems(name, Qt::MatchExactly);
                ASSERT_FALSE(hits.isEmpty()) << name.toStdString();
                // An entry outside the visible part has no usable rectangle for the click that
                // follows.
                list->scrollToItem(hits.front());
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, list->visualItemRect(hits.front()).center());
            }
            click(Dialog.findChild<QPushButton *>(QStringLiteral("btnOK")));
        });
        click(window->btnAdd);
    }
    // The frames in the list area from top to bottom.
    std::vector<TFrameSearch *> frames() const
    {
        std::vector<TFrameSearch *> out;
        // Takes direct children and skips hidden ones, so that a frame no longer shown does not
        // count. The sort by y is needed because child order need not be screen order.
        for (auto *f : window->listArea->findChildren<TFrameSearch *>(Qt::FindDirectChildrenOnly))
            if (f->isVisible())
                out.push_back(f);
        std::sort(out.begin(), out.end(), [](auto *A, auto *B) { return A->y() < B->y(); });
        return out;
    }
    QStringList names() const
    {
        QStringList out;
        for (TFrameSearch *f : frames())
            out << f->lbName->text();
        return out;
    }
    // Shown in the highlight colour.
    static bool highlighted(const TFrameSearch *F)
    {
        // Selection is judged by the colour the user sees, not by the criterion's own flag.
        return F->paSearch->palette().color(QPalette::Window) == QPalette().color(QPalette::Highlight);
    }
    // Frames follow each other without gaps of more than the spacing.
    bool packed() const
    {
        const auto f = frames();
        // A gap of up to 3 pixels is allowed: a frame at y 1 with height 40 ends at 41, so the
        // next one may start at 44 but not at 45. The first has to start at 1, and an empty list
        // counts as packed.
        for (std::size_t i = 1; i < f.size(); ++i)
            if (f[i]->y() - (f[i - 1]->y() + f[i - 1]->height()) > 3)
                return false;
        return f.empty() || f.front()->y() == 1;
    }
    std::vector<TLevel *> selectedRooms() const
    {
        // Returns rooms in the order R1 to R4, whatever the order of selection, and leaves out the
        // floor and the customer.
        std::vector<TLevel *> out;
        for (TLevel *l : rooms)
            if (tree.Tree.Selected.count(l->GetOID()))
                out.push_back(l);
        return out;
    }
    // A user-ID criterion from From to To, typed in its frame.
    void userID(const QString &From, const QString &To)
    {
        add({kindOf(TSearchFamily::sfInterval)});
        // Relies on a new criterion being placed below the existing ones.
        auto *frame = qobject_cast<TFrameIntervalSearch *>(frames().back());
        ASSERT_NE(frame, nullptr);
        QTest::keyClicks(frame->edtFrom, From);
        // To has already copied what was typed into From. Without selecting it first, typing R2
        // after R1 would give R1R2.
        frame->edtTo->selectAll();
        QTest::keyClicks(frame->edtTo, To);
    }

    // Declared before the window, which keeps a pointer to it, so that the window is destroyed
    // first.
    TWindowTree tree;
    // Null in all tests but the one for quick slots, which sets it and builds its window again.
    ICollector *collector = nullptr;
    std::unique_ptr<TFormSearchCriterias> window;
    int pending = 0;
    TCustomer *customer = nullptr;
    TLevel *floor = nullptr;
    std::vector<TLevel *> rooms;
};

TEST_F(SearchWindow, AddedKindsAreSelectedInSortedOrderAndDeleteClosesTheGaps)
{
    QStringList three;
    for (int position : {0, 59, 69})
        three << TSearchList::GetKindName(position);
    // Chosen in an order other than the sorted one, to show that the list order decides and not
    // the order of clicks.
    add({three[2], three[0], three[1]});
    QStringList sorted = three;
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(names(), sorted);
    for (TFrameSearch *f : frames())
        EXPECT_TRUE(highlighted(f));
    EXPECT_TRUE(packed());
    // Moving needs exactly one selected criterion; here all three are selected.
    EXPECT_FALSE(window->SpeedButton1->isEnabled());
    EXPECT_FALSE(window->SpeedButton2->isEnabled());
    // All three selected go with one Delete.
    click(window->btnDelete);
    EXPECT_TRUE(frames().empty());

    add(three);
    // The first alone, then the last with Ctrl: two selected, so neither move is possible.
    click(frames()[0]->lbName);
    EXPECT_FALSE(highlighted(frames()[1]));
    EXPECT_FALSE(window->SpeedButton1->isEnabled()) << "the first cannot move up";
    EXPECT_TRUE(window->SpeedButton2->isEnabled());
    click(frames()[2]->lbName, Qt::ControlModifier);
    EXPECT_FALSE(window->SpeedButton1->isEnabled());
    EXPECT_FALSE(window->SpeedButton2->isEnabled());
    // Deletes the first and the last, so the middle one has to move up to the top.
    click(window->btnDelete);
    EXPECT_EQ(names(), QStringList{sorted[1]});
    EXPECT_TRUE(packed());

    // Move down with one selected, and Shift selects the range.
    add({sorted[0]});
    // The new criterion was added at the end, giving sorted[1], sorted[0]. Moving the upper one
    // down restores the sorted order.
    click(frames()[0]->lbName);
    click(window->SpeedButton2);
    EXPECT_EQ(names(), (QStringList{sorted[0], sorted[1]}));
    // The range starts at the criterion clicked last, which the move has taken to the second
    // place, and so covers both.
    click(frames()[0]->lbName, Qt::ShiftModifier);
    EXPECT_TRUE(highlighted(frames()[0]) && highlighted(frames()[1]));
    click(window->btnClear);
    EXPECT_TRUE(frames().empty());
    EXPECT_FALSE(window->btnDelete->isEnabled());
}

TEST_F(SearchWindow, ToFollowsFromUntilChangedAndAStarDisablesIt)
{
    add({kindOf(TSearchFamily::sfInterval)});
    auto *frame = qobject_cast<TFrameIntervalSearch *>(frames().front());
    ASSERT_NE(frame, nullptr);
    QTest::keyClicks(frame->edtFrom, QStringLiteral("Hall"));
    EXPECT_EQ(frame->edtTo->text(), QStringLiteral("Hall"));
    // Typing into To ends the copying: it now reads HallZ, and the s typed into From next no
    // longer reaches it.
    QTest::keyClicks(frame->edtTo, QStringLiteral("Z"));
    QTest::keyClicks(frame->edtFrom, QStringLiteral("s"));
    EXPECT_EQ(frame->edtFrom->text(), QStringLiteral("Halls"));
    EXPECT_EQ(frame->edtTo->text(), QStringLiteral("HallZ"));
    EXPECT_TRUE(frame->edtTo->isEnabled());
    // From is now Halls*, a pattern, for which an upper bound has no use. Deleting the star makes
    // To available again.
    QTest::keyClicks(frame->edtFrom, QStringLiteral("*"));
    EXPECT_FALSE(frame->edtTo->isEnabled());
    QTest::keyClick(frame->edtFrom, Qt::Key_Backspace);
    EXPECT_TRUE(frame->edtTo->isEnabled());
}

TEST_F(SearchWindow, TheMethodPickListReplacesTheSelectionOnlyOnOK)
{
    add({kindOf(TSearchFamily::sfMethod)});
    auto *frame = qobject_cast<TFrameMethodSearch *>(frames().front());
    ASSERT_NE(frame, nullptr);
    // A click into the edit selects the criterion and leaves the typing there.
    window->activateWindow();
    // Keyboard focus exists only in an active window, and the typing below depends on it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    click(window->Panel3);
    click(frame->edtSelected);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // Typed into whatever has the focus and not into the edit directly, so the test fails if
    // selecting the criterion takes the focus away.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("M1;M2"));
    QStringList periods;
    whenShown([&periods](QDialog &Dialog) {
        auto *period = Dialog.findChild<QComboBox *>(QStringLiteral("cbPeriod"));
        ASSERT_NE(period, nullptr);
        for (int i = 0; i < period->count(); ++i)
            periods << period->itemText(i);
        click(Dialog.findChild<QPushButton *>(QStringLiteral("bitbtnCancel")));
    });
    click(frame->btnBrows);
    EXPECT_EQ(periods, (QStringList{QStringLiteral("Period 1"), QStringLiteral("Period 2"), QStringLiteral("Period 3")}));
    EXPECT_EQ(frame->edtSelected->text(), QStringLiteral("M1;M2")) << "Cancel keeps the selection";
    whenShown([](QDialog &Dialog) { click(Dialog.findChild<QPushButton *>(QStringLiteral("btnOK"))); });
    click(frame->btnBrows);
    EXPECT_EQ(frame->edtSelected->text(), QString()) << "OK with nothing chosen replaces it";
}

TEST_F(SearchWindow, OneAtATimeStepsAndWrapsAndNewStartRebuildsOnce)
{
    userID(QStringLiteral("R1"), QStringLiteral("R2"));
    // The first search unselects what the user had selected among the candidates.
    tree.Tree.Selected = {floor->GetOID(), rooms[3]->GetOID()};
    // The selection becomes the candidates: the floor with its rooms, and R4 once more. R1 and R2
    // match, and the floor and R4 lose their selection.
    click(window->btnSearch);
    EXPECT_EQ(selectedRooms(), (std::vector<TLevel *>{rooms[0], rooms[1]}));
    EXPECT_FALSE(tree.Tree.Selected.count(floor->GetOID()));
    // One notification for the whole search, although several nodes changed.
    EXPECT_EQ(tree.Events, 1);

    click(window->rbSelectOne);
    EXPECT_EQ(window->btnSearch->text(), QStringLiteral("Next"));
    EXPECT_TRUE(window->btnPreviousX->isEnabled());
    std::vector<TLevel *> seen;
    for (int i = 0; i < 3; ++i) {
        click(window->btnSearch);
        ASSERT_EQ(selectedRooms().size(), 1u);
        seen.push_back(selectedRooms().front());
    }
    EXPECT_EQ(seen, (std::vector<TLevel *>{rooms[0], rooms[1], rooms[0]})) << "steps and wraps";
    // The last step stood on R1, the first match, so going back wraps to R2.
    click(window->btnPreviousX);
    EXPECT_EQ(selectedRooms(), std::vector<TLevel *>{rooms[1]});

    // "New start" takes the tree's selection now (R2 alone), once.
    tree.Tree.Selected = {rooms[1]->GetOID()};
    click(window->rbNewStart);
    click(window->btnSearch);
    EXPECT_EQ(window->Manager().Candidates().OIDs(), std::vector<std::int32_t>{rooms[1]->GetOID()});
    // The choice returns to the last known start by itself. Otherwise the next click would rebuild
    // the candidates from the result of this search.
    EXPECT_TRUE(window->rbLastKnownStart->isChecked());
    // The floor is selected now, but the candidates have to remain R2 alone because no new start
    // was asked for.
    tree.Tree.Selected = {floor->GetOID()};
    click(window->btnSearch);
    EXPECT_EQ(window->Manager().Candidates().OIDs(), std::vector<std::int32_t>{rooms[1]->GetOID()});
    EXPECT_EQ(selectedRooms(), std::vector<TLevel *>{rooms[1]});
}

TEST_F(SearchWindow, ASearchThatCannotCompareShowsItsMessageAndEndsCleanly)
{
    TScriptedPrompt prompt;
    // Messages are recorded instead of opening a box that would block. The port is reset after
    // each use because it points to a local object.
    SetPromptPort(&prompt);
    add({kindOf(TSearchFamily::sfArea)});
    auto *frame = qobject_cast<TFrameIntervalSearch *>(frames().front());
    ASSERT_NE(frame, nullptr);
    QTest::keyClicks(frame->edtFrom, QStringLiteral("many"));
    tree.Tree.Selected = {floor->GetOID()};
    click(window->btnSearch);
    SetPromptPort(nullptr);
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown.front().Type, TMsgDlgType::mtError);
    EXPECT_FALSE(window->Searching());
    // The event, the searching state and the wait cursor have to be settled after a failure just
    // as after a success.
    EXPECT_EQ(tree.Events, 1) << "the tree hears of the search's end";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // "One at a time" and the main window's Find Next end the same way.
    click(window->rbSelectOne);
    SetPromptPort(&prompt);
    window->FindStep(2);
    SetPromptPort(nullptr);
    EXPECT_EQ(prompt.Shown.size(), 2);
    EXPECT_EQ(tree.Events, 2);
}

TEST_F(SearchWindow, PickListOfSixHundredPixelsShowsTwoColumns)
{
    TFormSearchSelect dialog(window.get());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The width outside the list is dialog width minus list width; adding the wanted width sizes
    // the list exactly. Going up to 900 and back shows that the column count also falls again.
    for (int wanted : {600, 900, 600})
        dialog.resize(dialog.width() - dialog.lbSearch->width() + wanted, dialog.height());
    QTest::qWait(10);
    EXPECT_EQ(dialog.lbSearch->width(), 600);
    EXPECT_EQ(dialog.ColumnCount(), 2);
}

TEST_F(SearchWindow, QuickSlotTwoSavesLoadsAndEnablesItsButton)
{
    QTemporaryDir root;
    // Set before the collector is created, so that its slots live in the temporary directory and
    // start out empty.
    TEnvironmentGuard hive{"KALVORA_REGISTRY_USER", QFile::encodeName(root.filePath(QStringLiteral("user.json")))};
    collector = TCollectorFactory::GetCollector();
    // The fixture's window was built without a collector, so it is replaced by one that has it.
    window = std::make_unique<TFormSearchCriterias>(&tree, collector);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    for (QToolButton *b : window->quickButtons)
        EXPECT_FALSE(b->isEnabled());
    userID(QStringLiteral("R3"), QStringLiteral("R4"));
    click(window->rbSelectOne);

    click(window->sbSave);
    QMenu *menu = window->pmSave;
    // The menu opens without blocking the click, so the test waits for it here instead of using
    // whenShown.
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000));
    QAction *slot2 = menu->findChild<QAction *>(QStringLiteral("miSaveQuickRef2"));
    ASSERT_NE(slot2, nullptr);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(slot2).center());
    // The buttons count from 0, so slot 2 belongs to index 1. The button of slot 3 has to stay
    // disabled.
    EXPECT_TRUE(window->quickButtons[1]->isEnabled());
    EXPECT_FALSE(window->quickButtons[2]->isEnabled());

    click(window->btnClear);
    // The opposite of the saved option is set, so that finding rbSelectOne checked later proves
    // that the slot restored it.
    click(window->rbSelectAll);
    ASSERT_TRUE(frames().empty());
    click(window->quickButtons[1]);
    ASSERT_EQ(frames().size(), 1u);
    auto *frame = qobject_cast<TFrameIntervalSearch *>(frames().front());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->edtFrom->text(), QStringLiteral("R3"));
    EXPECT_EQ(frame->edtTo->text(), QStringLiteral("R4"));
    EXPECT_TRUE(window->rbSelectOne->isChecked()) << "the profile's options come back";
    EXPECT_EQ(window->btnSearch->text(), QStringLiteral("Next"));
    // The window holds the collector's pointer and has to go before the collector is freed. The
    // fixture's destructor then finds the window already empty, which is harmless.
    window.reset();
    TCollectorFactory::FreeCollector();
}

} // namespace
} // namespace kv::test
