// Marking, keys and find in the main window's level tree, and the unique-ID commands, on the
// stored tree of TTreeFixture with a second building (one floor, one room) beside the first.
#include "app/shell/mainwindow/tests/TreeFixture.h"

#include "domain/levels/Customers.h"
#include "platform/rtl/StringList.h"

#include <QTest>
#include <QTimer>
#include <QTreeView>

namespace kv::test {
namespace {

// Stands in for the recalculation views and counts how often the tree asks for refreshed sums; the
// levels handed over are ignored, so tests check how many refreshes ran, not what they covered.
class TCountingViews : public IRecalcViews {
public:
    // Points into the fixture, not into this object: the form owns the views, while the test
    // resets and reads the counter from outside.
    int *Refreshes;
    explicit TCountingViews(int *Count) : Refreshes(Count) {}
    void RefreshOwnTimeCosts(const std::vector<TLevel *> &) override { ++*Refreshes; }
};

// Reduces the search window to a flag and two counters. Creating sets Open and freeing clears it,
// so the form's decision between opening a window and stepping in the present one can be followed
// without a real window.
class TFakeSearch : public ICostSheets {
public:
    bool Open = false;
    int Created = 0, Steps = 0;
    bool SearchWindowExists() override { return Open; }
    void CreateSearchWindow(QWidget *) override { Open = true, ++Created; }
    void SearchStep(int) override { ++Steps; }
    void FreeSearchWindow() override { Open = false; }
};

// The drawing editor and its tools as far as the tree starts and stops drawing.
struct TFakeDrawing : IDrawingEngine {
    // The defaults, gsDraw with no tool begun, are the combination in which a double click may
    // start walls; tests move away from it one value at a time.
    TCAD_GeneralStates State = TCAD_GeneralStates::gsDraw;
    TCAD_DrawStates Sub = TCAD_DrawStates::dsNone;
    int Cancels = 0;
    TCAD_GeneralStates GeneralState() override { return State; }
    TCAD_DrawStates DrawState() override { return Sub; }
    void CancelCurrentAction() override { ++Cancels; }
};
// Counts the starts of wall drawing; Enabled plays the tool's own refusal, apart from the editor's
// state.
struct TFakeDrawingTools : IDrawingTools {
    bool Enabled = true;
    int Walls = 0;
    bool CanDrawPlusWalls() override { return Enabled; }
    void DrawPlusWalls() override { ++Walls; }
};

// Runs the form's commands and keys on the fixture's tree with the services behind the form
// replaced by the fakes above. The form owns the fakes; the raw pointers kept here let a test set
// their state and read their counters, and they are used inside the function passed to start,
// while the form exists.
class TreeMarking : public TTreeFixture {
protected:
    void SetUp() override
    {
        TTreeFixture::SetUp();
        // The fakes are created when this callback receives the form, so search, drawing and
        // drawingTools stay null until then.
        installDoors = [this](TMainForm &Form) {
            Form.Doors().RecalcViews = std::make_unique<TCountingViews>(&refreshes);
            auto fake = std::make_unique<TFakeSearch>();
            // The pointer is taken before the move, because a moved-from unique_ptr is empty; the
            // same order holds for the editor and the tools below.
            search = fake.get();
            Form.Doors().CostSheets = std::move(fake);
            auto editor = std::make_unique<TFakeDrawing>();
            drawing = editor.get();
            Form.Doors().Drawing = std::move(editor);
            auto tools = std::make_unique<TFakeDrawingTools>();
            drawingTools = tools.get();
            Form.Doors().DrawingTools = std::move(tools);
        };
    }
    void buildTwoBuildings(TMainForm &Form)
    {
        build(Form);
        building2 = addLevel(customer->GetLevelList(), TLevelType::ltBuilding, QStringLiteral("BV"));
        TLevel *floor = addLevel(building2->GetLevelList(), TLevelType::ltFloor, QStringLiteral("G1"));
        addLevel(floor->GetLevelList(), TLevelType::ltRoom, QStringLiteral("S1"));
        // R4 gives the first building a room on its second floor, so commands on BU have to reach
        // across two floors, while S1 under BV shows whether they go too far.
        addLevel(floor2->GetLevelList(), TLevelType::ltRoom, QStringLiteral("R4"));
        flush();
        // The new levels are added to the lists first and reach the tree by this reload; expanding
        // comes after it so that the new nodes are open as well.
        Form.ReloadLevelTree();
        Form.MainTree()->expandAll();
        Form.MainTree()->setFocus();
    }
    // The user IDs of the marked levels, sorted; "root" for the root node.
    QStringList marked() const
    {
        QStringList ids;
        // selectedRows yields one index per marked row, so a row with several columns is counted
        // once.
        for (const QModelIndex &i : form->MainTree()->selectionModel()->selectedRows()) {
            TLevel *l = TLevelTreeModel::NodeOf(i)->Data.Level;
            ids << (l ? l->GetUserID() : QStringLiteral("root"));
        }
        // The selection model gives no dependable order, hence the sorting; expected lists in the
        // tests must be alphabetical, such as BU before CU.
        ids.sort();
        return ids;
    }
    // Two ticks of the count-stable timer: the sums follow when the count held.
    void tick()
    {
        // The handler is called directly, so no test waits for real time to pass. The first call
        // meets a new count, the second finds it unchanged and lets the refresh run.
        form->AccumulatedSumsTimerTimer();
        form->AccumulatedSumsTimerTimer();
    }
    TLevel *level(TLevel *Parent, const char *ID) const { return room(Parent, QString::fromLatin1(ID)); }
    QModelIndex rootIndex() const { return form->TreeModel()->IndexOf(form->TreeModel()->Root()); }
    void focusRoot()
    {
        // ClearAndSelect makes the root both the current node and the sole marked one, whatever
        // was marked before.
        form->MainTree()->selectionModel()->setCurrentIndex(rootIndex(), QItemSelectionModel::ClearAndSelect);
        form->MainTree()->setFocus();
    }

    int refreshes = 0;
    TFakeSearch *search = nullptr;
    TFakeDrawing *drawing = nullptr;
    TFakeDrawingTools *drawingTools = nullptr;
    TLevel *building2 = nullptr;
};

TEST_F(TreeMarking, DoubleClickDrawsWallsAndEscapeCancelsOnlyOnTheDrawing)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  QTreeView *tree = Form.MainTree();
                  const auto doubleClick = [&](TLevel *Level) {
                      select({Level});
                      // Mouse events of an item view arrive at its viewport, and visualRect is in
                      // viewport coordinates; the row has to be visible, or the rectangle is empty
                      // and the click misses it.
                      QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(index(Level)).center());
                  };
                  TLevel *r1 = level(floor1, "R1");

                  // On the properties page neither starts or stops anything.
                  doubleClick(r1);
                  select({r1});
                  QTest::keyClick(tree, Qt::Key_Escape);
                  EXPECT_EQ(drawingTools->Walls, 0);
                  EXPECT_EQ(drawing->Cancels, 0);

                  // The same double click and Escape that did nothing above now act, so the page
                  // shown is what makes the difference.
                  Form.PageControl_Data()->setCurrentWidget(Form.Page(QStringLiteral("TabSheet_CAD")));
                  doubleClick(r1);
                  EXPECT_EQ(drawingTools->Walls, 1) << "a room of the customer, the editor drawing";
                  tree->setFocus();
                  QTest::keyClick(tree, Qt::Key_Escape);
                  EXPECT_EQ(drawing->Cancels, 1);

                  // Not with a tool half way, nor outside the draw state, nor while the tool is
                  // disabled, nor on a node with children.
                  drawing->Sub = TCAD_DrawStates::dsDrawAdd;
                  doubleClick(r1);
                  drawing->Sub = TCAD_DrawStates::dsNone;
                  drawing->State = TCAD_GeneralStates::gsPan;
                  doubleClick(r1);
                  drawing->State = TCAD_GeneralStates::gsDraw;
                  drawingTools->Enabled = false;
                  doubleClick(r1);
                  drawingTools->Enabled = true;
                  doubleClick(floor1);
                  EXPECT_EQ(drawingTools->Walls, 1);
              }),
              0);
}

TEST_F(TreeMarking, CommandsMarkByRuleAndTheSumsFollowOnce)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  buildTwoBuildings(Form);
                  QItemSelectionModel *selection = Form.MainTree()->selectionModel();

                  // The root among three marked nodes is unmarked by the refresh.
                  select({customer, building});
                  // Select without Clear adds the root to CU and BU, giving the three marks; the
                  // counter is reset afterwards so that just the ticks are measured.
                  selection->select(rootIndex(), QItemSelectionModel::Select);
                  refreshes = 0;
                  EXPECT_TRUE(Form.AccumulatedSumsTimer()->isActive());
                  tick();
                  EXPECT_FALSE(Form.AccumulatedSumsTimer()->isActive());
                  EXPECT_EQ(marked(), (QStringList{"BU", "CU"}));
                  // Unmarking the root changes the marking once more during the refresh, yet it
                  // must not lead to a second one.
                  EXPECT_EQ(refreshes, 1);

                  // Invert twice gives the marking back.
                  select({level(floor1, "R2"), floor2});
                  run("edtInvertSelection");
                  // The tree holds 11 levels below the root: CU, two buildings, three floors and
                  // five rooms. With R2 and F2 marked, 11 - 2 = 9 remain; a marked root would make
                  // it 10.
                  EXPECT_EQ(marked().size(), 9);
                  EXPECT_FALSE(marked().contains("R2"));
                  run("edtInvertSelection");
                  EXPECT_EQ(marked(), (QStringList{"F2", "R2"}));
                  // Starting from F2 and R2, the marked room R2 is dropped and the four other
                  // rooms are marked, S1 of the second building included. F2 loses its mark too,
                  // as it is no room.
                  run("edtInvertSelectionOnlyRooms");
                  EXPECT_EQ(marked(), (QStringList{"R1", "R3", "R4", "S1"}));

                  // Nested spaces of the first building: rooms under collapsed floors too, nothing of the second.
                  Form.MainTree()->collapse(index(floor1));
                  Form.MainTree()->collapse(index(floor2));
                  select({building});
                  refreshes = 0;
                  run("acSelectNestedRoomsFromSelected");
                  tick();
                  EXPECT_EQ(marked(), (QStringList{"R1", "R2", "R3", "R4"}));
                  EXPECT_EQ(refreshes, 1) << "one refresh for the whole command";
                  // BU was marked before the command and no longer is, so the focus has to end on
                  // one of the marked rooms.
                  EXPECT_TRUE(Form.FocusedNodeMarked());

                  // Narrows the marking left by the previous command, R1 to R4; none of them is
                  // inactive, so nothing stays marked.
                  run("edtSelectOnlyInactiveRoomsInSelection");
                  EXPECT_TRUE(marked().isEmpty());

                  // Select All on the tree marks every visible node but the root; on the drawing page nothing.
                  select({floor2});
                  run("edtSelectAll");
                  // All 11 levels are counted, among them the rooms of the two floors collapsed
                  // earlier.
                  EXPECT_EQ(marked().size(), 11);
                  EXPECT_FALSE(marked().contains("root"));
                  select({floor2});
                  Form.PageControl_Data()->setCurrentWidget(Form.Page(QStringLiteral("TabSheet_CAD")));
                  run("edtSelectAll");
                  EXPECT_EQ(marked(), QStringList{"F2"});
              }),
              0);
}

TEST_F(TreeMarking, KeysExpandOnlyWhenAskedAndFindAsksOncePerDatabase)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  QTreeView *tree = Form.MainTree();
                  tree->collapseAll();
                  // Opening just the root keeps the customer's row visible while everything below
                  // it stays collapsed, the starting point for the expansion checks.
                  tree->expand(rootIndex());

                  select({customer});
                  // QTreeView by itself expands the whole branch on an asterisk, so the form has
                  // to keep the key from it, both from the keypad and from the main keyboard.
                  QTest::keyClick(tree, Qt::Key_Asterisk, Qt::KeypadModifier);
                  QTest::keyClick(tree, Qt::Key_Asterisk);
                  EXPECT_FALSE(tree->isExpanded(index(customer))) << "\"*\" expands nothing";

                  focusRoot();
                  prompt.Shown.clear();
                  prompt.Answers = {TModalResult::mrNo};
                  QTest::keyClick(tree, Qt::Key_Right, Qt::ControlModifier);
                  EXPECT_TRUE(shown(QStringLiteral("Are you sure that you want expand ALL customers?")));
                  EXPECT_FALSE(tree->isExpanded(index(customer)));

                  select({customer});
                  prompt.Shown.clear();
                  QTest::keyClick(tree, Qt::Key_Right, Qt::ControlModifier);
                  EXPECT_TRUE(prompt.Shown.isEmpty());
                  // floor1 lies two levels below the customer, so its being expanded shows that
                  // the key opens the branch and not just the next level.
                  EXPECT_TRUE(tree->isExpanded(index(floor1))) << "the whole customer below";
                  QTest::keyClick(tree, Qt::Key_Left, Qt::AltModifier);
                  EXPECT_FALSE(tree->isExpanded(index(building)));

                  // Find on the root asks; No opens no window, and F3 without a window acts as Ctrl+F.
                  focusRoot();
                  prompt.Shown.clear();
                  // No is given to the first find and Yes to the find-next after it. A refusal is
                  // not remembered, so the second command asks again, which makes two prompts and
                  // one window.
                  prompt.Answers = {TModalResult::mrNo, TModalResult::mrYes};
                  run("acFind");
                  EXPECT_EQ(search->Created, 0);
                  run("acFindNext");
                  EXPECT_EQ(prompt.Shown.size(), 2);
                  EXPECT_EQ(search->Created, 1);
                  run("acFindNext");
                  EXPECT_EQ(search->Steps, 1) << "the open window's step";
                  // Imitates the user closing the window. The Yes given earlier still counts, so
                  // the next find creates a second window without a third prompt.
                  search->Open = false;
                  run("acFind");
                  EXPECT_EQ(prompt.Shown.size(), 2) << "asked once until another database is opened";
                  EXPECT_EQ(search->Created, 2);
                  Form.ForgetSearchWindow(); // what opening a customer database does first
                  EXPECT_FALSE(search->Open) << "the window goes with the database";
                  // The question belongs to a find from the root, so the root is focused again;
                  // the third prompt shows that the earlier consent went with the database.
                  focusRoot();
                  prompt.Answers = {TModalResult::mrNo};
                  run("acFind");
                  EXPECT_EQ(prompt.Shown.size(), 3);
              }),
              0);
}

TEST_F(TreeMarking, UniqueIDCommands)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  TLevel *r1 = level(floor1, "R1"), *r2 = level(floor1, "R2"), *r3 = level(floor1, "R3");
                  // The command reloads the tree: the rows are checked by their OIDs.
                  const std::int32_t o1 = r1->GetOID(), o2 = r2->GetOID(), o3 = r3->GetOID();

                  // Renumbering: distinct rising indexes in the old index order; nothing while adding.
                  select({r3, r1, r2});
                  Form.SetEditState(1);
                  run("acRenumberSelected");
                  EXPECT_EQ(stored(o1, "UserIndex"), QStringLiteral("R1"));
                  Form.SetEditState(0);
                  run("acRenumberSelected");
                  // Thirteen digits do not fit 32 bits, hence the 64-bit type. Text that is no
                  // number converts to 0, so an index still reading R1 would fail the length check
                  // with size 1.
                  const qint64 n1 = stored(o1, "UserIndex").toLongLong(), n2 = stored(o2, "UserIndex").toLongLong(),
                               n3 = stored(o3, "UserIndex").toLongLong();
                  EXPECT_EQ(QString::number(n1).size(), 13);
                  EXPECT_EQ(n2, n1 + 1);
                  EXPECT_EQ(n3, n2 + 1);

                  // Cancelling at the second of three leaves the third and still ends with "Done...".
                  const QString before2 = stored(o2, "UniqueID"), before3 = stored(o3, "UniqueID");
                  const QString before1 = stored(o1, "UniqueID");
                  select({r1, r2, r3});
                  // One answer per row: Yes changes R1, Cancel at R2 ends the run before R3 is
                  // asked about. The change already made to R1 is kept, not rolled back.
                  prompt.Answers = {TModalResult::mrYes, TModalResult::mrCancel};
                  run("acForceChangeUniqueIDs");
                  EXPECT_NE(stored(o1, "UniqueID"), before1);
                  EXPECT_EQ(stored(o2, "UniqueID"), before2);
                  EXPECT_EQ(stored(o3, "UniqueID"), before3);
                  EXPECT_EQ(Form.StatusPanelText(4), QStringLiteral("Done..."));

                  // Empty unique IDs never pair; equal ones at the top do, and nothing changes.
                  TLevelList *top = Form.PD().GetLevelList();
                  TLevel *a = addLevel(top, TLevelType::ltCustomer, QStringLiteral("CA"));
                  TLevel *b = addLevel(top, TLevelType::ltCustomer, QStringLiteral("CB"));
                  a->SetUniqueIDInternally(QString());
                  b->SetUniqueIDInternally(QString());
                  // CU is emptied as well, so three customers at the top share an empty ID and
                  // still no message may appear.
                  static_cast<TLevel *>(top->GetItemByID(QStringLiteral("CU")))->SetUniqueIDInternally(QString());
                  prompt.Shown.clear();
                  Form.MenuAction(QStringLiteral("RemoveUniqueIDDublets1"))->trigger();
                  EXPECT_TRUE(prompt.Shown.isEmpty());
                  // CA and CB now share X1 while CU stays empty, leaving exactly one pair to
                  // report.
                  a->SetUniqueIDInternally(QStringLiteral("X1"));
                  b->SetUniqueIDInternally(QStringLiteral("X1"));
                  Form.MenuAction(QStringLiteral("RemoveUniqueIDDublets1"))->trigger();
                  // Guards the indexing of Shown[0] below; on failure it leaves just this lambda,
                  // not the whole test function.
                  ASSERT_EQ(prompt.Shown.size(), 1);
                  EXPECT_TRUE(prompt.Shown[0].Text.startsWith(QStringLiteral("Found: X1 \r\n\r\n")));
                  EXPECT_TRUE(prompt.Shown[0].Text.contains(QStringLiteral("CB text\r\n")));
              }),
              0);
}

} // namespace
} // namespace kv::test
