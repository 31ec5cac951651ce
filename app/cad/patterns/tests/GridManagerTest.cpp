// The grid manager over a bare legend view, kind chooser and menu: the legend collected while a
// painter asks for the rooms' patterns, assignment by click with the SQLite file read again, the
// stop after a failed look-up, editing, and the choosers under a translation.

#include "app/cad/patterns/GridManagers.h"
#include "app/cad/patterns/tests/PlanningFixture.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include "app/shell/bases/UserRights.h"
#include "platform/rtl/Translate.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QStandardItemModel>
#include <QTest>
#include <QTranslator>
#include <QTreeView>

namespace kv::test {
namespace {

// The manager over a bare legend view on the customer of Fixture; its painter asks for every room.
template <typename Fixture> class TManagerFixture : public Fixture {
protected:
    // The base fixture is set up first because the manager takes the address of its domain. The
    // handler asks GetGridLevels for each room, and those look-ups are what put rooms into the
    // legend. Names of the base class need this-> here, since the base depends on the template
    // parameter.
    void SetUp() override
    {
        Fixture::SetUp();
        manager.SetProblemDomain(&this->domain);
        manager.SetListView(&view);
        manager.OnRepaint = [this](TGridManager &M) {
            ++repaints;
            for (TLevel *room : this->rooms())
                M.GetGridLevels(room);
        };
    }
    // Binds the customer and the kind, and shows every value of the kind.
    void choose(TGridType Kind)
    {
        // With a customer already bound, the kind change has rooms to collect. ShowAllValues then
        // adds the values that no room has, so a test can select a row such as "7" before any room
        // holds it.
        manager.SetCustomer(this->customer);
        manager.SetGridType(Kind, 1);
        manager.ShowAllValues();
    }
    // Selects the legend row whose pattern has Key, as a click on it does.
    void selectKey(const QString &Key)
    {
        // The first row with the key wins. When none has it the test is marked as failed but runs
        // on with the selection it had before, so a later failure in the same test may only be a
        // consequence.
        QStandardItemModel &model = manager.GetLegend().Model();
        for (int r = 0; r < model.rowCount(); ++r) {
            TGridLevelList *row = TSelectedList::RowOf(model.item(r));
            if (row && row->Grid->GetUserID() == Key) {
                // ClearAndSelect with Rows drops the earlier selection and takes the whole row, so
                // one row is selected when GetSelectedRow or ApplyToLevel is called next.
                view.selectionModel()->setCurrentIndex(model.index(r, 0),
                                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                return;
            }
        }
        ADD_FAILURE() << "no row " << Key.toStdString();
    }
    // The legend's keys in view order, each with the rooms its row holds.
    QStringList legend()
    {
        // A row for key 3 with rooms R1 and R2 reads "3:R1,R2"; a row without rooms ends at its
        // colon. Comparing the whole list therefore checks row order, room order and missing or
        // doubled rows in one step.
        QStringList rows;
        for (int i = 0; i < manager.GridCount(); ++i) {
            TGridLevelList *row = TSelectedList::RowOf(manager.GetLegend().Model().item(i));
            QStringList levels;
            for (TLevel *level : row->Levels)
                levels << level->GetUserID();
            rows << row->Grid->GetUserID() + QLatin1Char(':') + levels.join(QLatin1Char(','));
        }
        return rows;
    }

    // The view is declared before the manager and so is destroyed after it. Keep this order,
    // because the manager holds a pointer to the view.
    QTreeView view;
    TGridManager manager;
    // Counts runs of the repaint handler, not look-ups: one run asks for all rooms. Tests that
    // replace OnRepaint must count for themselves.
    int repaints = 0;
};

class GridManager : public TManagerFixture<TPatternFixture> {};

TEST_F(GridManager, APainterFillsTheLegendAndNewPatternsAreStoredAfterThePaint)
{
    // The kind is set while no customer is bound, so nothing can be collected yet and the handler
    // must not run. The later SetCustomer then does the one repaint that is expected.
    manager.SetGridType(TGridType::gtFurnishLevel, 2);
    EXPECT_EQ(repaints, 0) << "without customer only the kind is kept";
    EXPECT_EQ(manager.GetGridType(), TGridType::gtFurnishLevel);
    const std::vector<TLevel *> all = rooms();
    all[0]->SetFurnishLevel(3);
    all[1]->SetFurnishLevel(3);
    all[2]->SetFurnishLevel(7);
    db.List->Update(nullptr);
    // The ids are copied during the paint because they change afterwards: the same patterns have
    // an id above 0 as soon as SetCustomer has returned.
    std::vector<std::int32_t> duringPaint;
    // This replaces the handler of the fixture, so it has to raise repaints itself. The room's
    // first pattern is read through at(0), which would throw on an empty list instead of reading
    // past it.
    manager.OnRepaint = [&](TGridManager &M) {
        ++repaints;
        for (TLevel *room : all)
            duringPaint.push_back(M.GetGridLevels(room)->at(0)->GetOID());
    };
    manager.SetCustomer(customer);
    EXPECT_EQ(repaints, 1);
    EXPECT_EQ(duringPaint, (std::vector<std::int32_t>{0, 0, 0})) << "new patterns wait while painting";
    // Rooms R1 and R2 share level 3 and therefore one row; R3 with level 7 gets the second. Values
    // without a room are absent because ShowAllValues has not been called.
    EXPECT_EQ(legend(), (QStringList{"3:R1,R2", "7:R3"}));
    EXPECT_EQ(manager.GetGrid(1)->GetText(), ResourceString("Level") + QStringLiteral(" 7"));
    EXPECT_GT(manager.GetGrid(0)->GetOID(), 0) << "stored once the paint is over";
    manager.ClearAndReload();
    EXPECT_EQ(legend(), (QStringList{"3:R1,R2", "7:R3"}));
    // The file is read again after the reload above, so a count of one per key shows two things:
    // the patterns reached the file, and collecting them a second time stored no duplicates.
    reopen();
    EXPECT_EQ(systemCount(TGridType::gtFurnishLevel, QStringLiteral("3")), 1);
    EXPECT_EQ(systemCount(TGridType::gtFurnishLevel, QStringLiteral("7")), 1);

    // Without a view the legend has no items.
    TGridManager bare;
    EXPECT_EQ(bare.GridCount(), 0);
    EXPECT_EQ(bare.GetGrid(0), nullptr);
    // A user-defined sub-header is both headers.
    bare.UserDefinedGridHeaderSub = QStringLiteral("Mine");
    // One text is set and both getters are asked. Joining the results checks them together:
    // "MineMine" can only come out if each of them gave "Mine".
    QString header, sub;
    bare.GetGridHeader(nullptr, header);
    bare.GetGridHeaderSub(sub);
    EXPECT_EQ(header + sub, QStringLiteral("MineMine"));
}

// An operation that fails on its second level.
class TFailingOperation : public TFurnishLevelOpe {
public:
    using TFurnishLevelOpe::TFurnishLevelOpe;
    void CollectLevelGrids() override
    {
        // The counter is raised before the comparison, so the first call reaches the base class
        // and the second throws before any pattern is collected. A third call would succeed again,
        // which matters to the test: empty answers after the failure come from the manager's stop
        // and not from this operation.
        if (++Calls == 2)
            throw EZVRException(QStringLiteral("broken pattern"));
        TFurnishLevelOpe::CollectLevelGrids();
    }
    int Calls = 0;
};

class TFailingManager : public TGridManager {
public:
    // The manager obtains its operations from this factory method, so overriding it is enough to
    // plant the failing one. Other kinds still get the operation of the base class.
    std::unique_ptr<TPatternOperation> CreateOperation(TGridType Kind) override
    {
        if (Kind == TGridType::gtFurnishLevel)
            return std::make_unique<TFailingOperation>(ProblemDomain());
        return TGridManager::CreateOperation(Kind);
    }
};

TEST_F(GridManager, AFailedLookUpStopsEveryLaterOne)
{
    // This manager has no repaint handler, so SetCustomer causes no look-ups of its own and the
    // operation's counter moves only with the calls written below.
    TFailingManager failing;
    failing.SetProblemDomain(&domain);
    failing.SetGridType(TGridType::gtFurnishLevel, 1);
    failing.SetCustomer(customer);
    const std::vector<TLevel *> all = rooms();
    EXPECT_NE(failing.GetGridLevels(all[0]), nullptr);
    EXPECT_FALSE(failing.LookupStopped);
    // The exception reaches the caller of the failing look-up, here the test, and LookupStopped
    // remains set. From then on GetGridLevels returns null, even for the first room, which had an
    // answer before, so a painter must be ready for null.
    EXPECT_THROW(failing.GetGridLevels(all[1]), EZVRException);
    EXPECT_TRUE(failing.LookupStopped);
    EXPECT_EQ(failing.GetGridLevels(all[0]), nullptr);
    EXPECT_EQ(failing.GetGridLevels(all[2]), nullptr);
}

TEST_F(GridManager, AssignmentByClickWritesTheRowsValueIntoTheRoom)
{
    const std::vector<TLevel *> all = rooms();
    // Ids are kept as numbers because reopen reads the rooms anew. Comparing them later proves
    // that the same position in the list still means the same room.
    const std::int32_t free = all[2]->GetOID(), locked = all[0]->GetOID();
    all[0]->SetLockState(true);
    all[2]->SetFurnishLevel(3);
    db.List->Update(nullptr);
    std::vector<std::pair<TLevel *, bool>> recalcs;
    // Collects the calls instead of recalculating, so the test can check how many there were, for
    // which room, and that the flag given to ApplyToLevel is passed on.
    manager.OnRecalc = [&](TLevel *Level, bool Flag) { recalcs.emplace_back(Level, Flag); };
    choose(TGridType::gtFurnishLevel);
    // ShowAllValues gives nine rows although the rooms use only the values 3 and 5, so the row for
    // 7 exists before it is assigned.
    ASSERT_EQ(manager.GridCount(), 9);
    selectKey(QStringLiteral("7"));
    manager.SetAssignMode(true);
    ASSERT_TRUE(manager.IsAssignModeActive());
    manager.ApplyToLevel(all[2], true);
    // The locked room takes the same click as the free one. It must keep its value 5 and must not
    // cause a recalculation, which is why a single entry is expected in recalcs.
    manager.ApplyToLevel(all[0], false);
    EXPECT_EQ(all[2]->GetFurnishLevel(), 7);
    EXPECT_EQ(all[0]->GetFurnishLevel(), 5) << "a locked room is left alone";
    ASSERT_EQ(recalcs.size(), 1u);
    EXPECT_EQ(recalcs[0], std::make_pair(all[2], true));
    // The row pointer is used again after the removal below, but not after the next call of
    // choose, which builds the legend for another kind.
    TGridLevelList *seven = manager.GetLegend().GetSelectedRow();
    ASSERT_NE(seven, nullptr);
    EXPECT_TRUE(seven->Holds(all[2])) << "the room moves to the selected row";

    // Removing sets 5; with the option off the customer is marked instead.
    manager.SetRecalculateLevelOnChanges(false);
    manager.RemoveMode = true;
    manager.ApplyToLevel(all[2], false);
    EXPECT_EQ(all[2]->GetFurnishLevel(), 5);
    EXPECT_EQ(recalcs.size(), 1u);
    EXPECT_TRUE(customer->GetNeedsRecalc());
    EXPECT_FALSE(seven->Holds(all[2]));

    // The lock kind alone reaches the locked room; removing an active/inactive pattern toggles.
    manager.RemoveMode = false;
    choose(TGridType::gtLockUnlockState);
    // The key of this row is a resource text and not a number, so the test has to look it up
    // through ResourceString to match it in whatever language is active.
    selectKey(ResourceString("[Unlocked]"));
    manager.ApplyToLevel(all[0], false);
    EXPECT_FALSE(all[0]->GetLockState());
    choose(TGridType::gtActiveInactiveState);
    // Three removals follow: the first makes the room inactive, the second active, the third
    // inactive again. The odd number leaves a state that differs from the start, which the check
    // after reopening needs.
    manager.RemoveMode = true;
    manager.ApplyToLevel(all[1], false);
    EXPECT_TRUE(all[1]->GetInActive());
    manager.ApplyToLevel(all[1], false);
    manager.ApplyToLevel(all[1], false);
    EXPECT_TRUE(all[1]->GetInActive());
    manager.SetAssignMode(false);

    // Read back from the file, the free room has the 5 of the removal and not the 7 assigned
    // before it, so the last change is the one that was stored.
    reopen();
    std::vector<TLevel *> back = rooms();
    EXPECT_EQ(back[2]->GetOID(), free);
    EXPECT_EQ(back[2]->GetFurnishLevel(), 5);
    EXPECT_EQ(back[0]->GetOID(), locked);
    EXPECT_FALSE(back[0]->GetLockState());
    EXPECT_TRUE(back[1]->GetInActive());

    // A user who may not write drawings changes nothing.
    rights->SetLevel(1);
    manager.SetCustomer(customer);
    choose(TGridType::gtFurnishLevel);
    selectKey(QStringLiteral("9"));
    manager.RemoveMode = false;
    manager.SetAssignMode(true);
    // Guards the check that follows: if the lowered level still allowed writing, an unchanged room
    // would prove nothing.
    ASSERT_FALSE(TUserRights::MayWrite(TRightArea::raCADDrawing));
    manager.ApplyToLevel(back[2], false);
    EXPECT_EQ(back[2]->GetFurnishLevel(), 5);
    // Only the level is raised; assign mode and selection stay as they were. That the same click
    // now writes 9 shows that the right is asked at each click and not once when assign mode is
    // switched on.
    rights->SetLevel(9);
    manager.ApplyToLevel(back[2], false);
    EXPECT_EQ(back[2]->GetFurnishLevel(), 9);
}

class TScriptedPatternDialog : public IPatternPropertyDialog {
public:
    // Stands in for a user: it counts the call, puts Replacement in the first place of the list it
    // is given, and returns Answer as the button pressed. Without a Replacement the list stays as
    // it came.
    bool Execute(TGridList &Grids, TCustomer *) override
    {
        ++Shown;
        if (Replacement)
            Grids.SetItem(0, Replacement);
        return Answer;
    }
    // Not owned here. The test takes the pattern from the customer's own grid list.
    TGrid *Replacement = nullptr;
    bool Answer = true;
    int Shown = 0;
};

TEST_F(GridManager, EditingAPatternNeedsTheLegendAndTakesTheDialogsPattern)
{
    TScriptedPatternDialog dialog;
    // The registration is global while the dialog is a local object, so it has to be cleared at
    // the end of the test, before the pointer dangles.
    IPatternPropertyDialog::Register(&dialog);
    choose(TGridType::gtFurnishLevel);
    selectKey(QStringLiteral("4"));
    TGridLevelList *row = manager.GetLegend().GetSelectedRow();
    ASSERT_NE(row, nullptr);
    TGrid *before = row->Grid;

    // This manager has a domain and a kind but no list view. Editing must then end with a message,
    // before the dialog is opened, and leave the row's pattern as it is.
    TGridManager bare;
    bare.SetProblemDomain(&domain);
    bare.SetGridType(TGridType::gtFurnishLevel, 1);
    EXPECT_FALSE(bare.EditGrid(row));
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Text, ResourceString("Pattern cannot be modified!"));
    EXPECT_EQ(dialog.Shown, 0);
    EXPECT_EQ(row->Grid, before);

    // The replacement has the kind and key of the row's old pattern but is another object. The
    // checks below therefore compare pointers, since the key could not tell the two apart.
    auto *copy = static_cast<TGrid *>(customer->GetGridList()->Add());
    copy->SetGridType(TGridType::gtFurnishLevel);
    copy->SetUserID(QStringLiteral("4"));
    dialog.Replacement = copy;
    manager.EditSelectedGrid();
    EXPECT_EQ(dialog.Shown, 1);
    EXPECT_EQ(row->Grid, copy);
    // The legend answers for the row by its new pattern only.
    EXPECT_EQ(manager.GetLegend().FindRow(copy), row);
    EXPECT_EQ(manager.GetLegend().FindRow(before), nullptr);
    IPatternPropertyDialog::Register(nullptr);
}

// A language in which every resource text reads "de:" and its source.
class TGermanTexts : public QTranslator {
public:
    // Context and disambiguation are ignored, so each text that goes through translation is
    // marked: "Floor types" becomes "de:Floor types". A caption without the prefix was not
    // translated.
    QString translate(const char *, const char *Source, const char *, int) const override
    {
        return QStringLiteral("de:") + QString::fromUtf8(Source);
    }
    // A translator without a loaded file counts as empty, and installTranslator returns false for
    // an empty one, so this override is what lets the test start.
    bool isEmpty() const override { return false; }
};

TEST_F(GridManager, EveryChooserEntrySelectsItsKindInAnotherLanguage)
{
    TGermanTexts german;
    // Installed before the choosers are filled, because their captions are made at that moment.
    ASSERT_TRUE(QCoreApplication::installTranslator(&german));
    QComboBox combo;
    QMenu menu;
    // The item is present before SetPopupMenu and has a mnemonic mark in front of its caption. It
    // must still be recognised: 11 actions are expected below, where a second floor-type item
    // would give 12.
    menu.addAction(QStringLiteral("&") + GridTypeToStr(TGridType::gtFloorType));
    manager.SetComboBox(&combo);
    manager.SetPopupMenu(&menu);
    const std::vector<TGridKindEntry> entries = GridKindEntries();
    ASSERT_EQ(combo.count(), int(entries.size()));
    EXPECT_EQ(combo.count(), 24);
    EXPECT_EQ(combo.itemText(1), QStringLiteral("de:Floor types"));
    EXPECT_EQ(combo.itemText(15), QStringLiteral("_list_WorkState")) << "the fixed captions are shown as stored";
    EXPECT_EQ(StrToGridType(combo.itemText(15)), TGridType::gtNone) << "a caption does not name its kind here";
    // QComboBox signals a change only when the index differs. Running from 23 down to 0 makes each
    // step after the first a real change, entry 0 included.
    for (int i = combo.count() - 1; i >= 0; --i) {
        combo.setCurrentIndex(i);
        EXPECT_EQ(manager.GetGridType(), entries[std::size_t(i)].Kind) << combo.itemText(i).toStdString();
    }
    ASSERT_EQ(menu.actions().size(), 11) << "the existing item is found by its caption";
    // Menu and combo box are two choosers for one kind. After each trigger the item must be
    // checked and the combo box must have moved to the entry whose data is the ordinal of the
    // manager's kind.
    for (QAction *item : menu.actions()) {
        item->trigger();
        EXPECT_TRUE(item->isChecked());
        EXPECT_EQ(combo.currentData().toInt(), Ord(manager.GetGridType())) << item->text().toStdString();
    }
    EXPECT_EQ(manager.GetGridType(), TGridType::gtFreqProfile);
    // The translator applies to the whole application, so it is taken out to give later tests the
    // source texts again.
    QCoreApplication::removeTranslator(&german);
}

// The bare controls as a person sees them; with KALVORA_PATTERN_SHOTS set the window is saved there.
TEST_F(GridManager, TheBareControlsShowTheLegend)
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *combo = new QComboBox;
    auto *tree = new QTreeView;
    layout->addWidget(combo);
    layout->addWidget(tree);
    QMenu menu;
    // Replaces the fixture's view for this test; the layout has already made the tree and the
    // combo box children of the window.
    manager.SetListView(tree);
    manager.SetComboBox(combo);
    manager.SetPopupMenu(&menu);
    const std::vector<TLevel *> all = rooms();
    all[0]->SetFurnishLevel(2);
    all[2]->SetFurnishLevel(8);
    manager.SetCustomer(customer);
    // The entry is found by its data, the ordinal of the kind, so neither the language nor the
    // order of the entries matters.
    combo->setCurrentIndex(combo->findData(Ord(TGridType::gtFurnishLevel)));
    EXPECT_EQ(manager.GetGridType(), TGridType::gtFurnishLevel);
    // R2 was not changed and shows the value 5. Three rows appear and not nine, because only
    // values in use are collected.
    EXPECT_EQ(legend(), (QStringList{"2:R1", "5:R2", "8:R3"}));
    window.resize(520, 220);
    window.show();
    const QString folder = qEnvironmentVariable("KALVORA_PATTERN_SHOTS");
    if (!folder.isEmpty()) {
        QTest::qWait(100);
        window.grab().save(folder + QStringLiteral("/legend.png"));
        // popup returns at once, unlike exec, so the test can go on to wait for the menu to be
        // drawn and then grab it.
        menu.popup(window.mapToGlobal(QPoint(10, 10)));
        QTest::qWait(200);
        menu.grab().save(folder + QStringLiteral("/menu.png"));
    }
    EXPECT_FALSE(tree->model()->index(0, 0).data(Qt::DecorationRole).isNull()) << "each row shows its state image";
}

class PlanningManager : public TManagerFixture<TPlanningFixture> {};

TEST_F(PlanningManager, TheInspectionKindOpensItsDialogAtOnceOthersOnlyInOptionsMode2)
{
    manager.SetCustomer(customer);
    // Each entry holds a kind, an options mode and the number of dialogs expected. The inspection
    // kind asks in modes 0 and 2, the others in mode 2 alone; mode 1 stays silent throughout.
    const std::tuple<TGridType, int, int> cases[] = {
        {TGridType::gtInspection, 0, 1}, {TGridType::gtInspection, 1, 0}, {TGridType::gtInspection, 2, 1},
        {TGridType::gtWorkPlan, 0, 0},   {TGridType::gtWorkPlan, 1, 0},   {TGridType::gtWorkPlan, 2, 1},
        {TGridType::gtFreqProfile, 0, 0}, {TGridType::gtFreqProfile, 2, 1},
        {TGridType::gtWeekPlanning, 0, 0}, {TGridType::gtWeekPlanning, 2, 1},
    };
    for (const auto &[kind, mode, shown] : cases) {
        dialogs.Shown = 0;
        // The count is compared with its value just before the call, so each choice must repaint
        // exactly once, even where the same kind is chosen twice in a row or a dialog was shown.
        const int before = repaints;
        manager.SetGridType(kind, mode);
        EXPECT_EQ(dialogs.Shown, shown) << GridTypeToStr(kind).toStdString() << " mode " << mode;
        EXPECT_EQ(repaints, before + 1) << "a dialog kind reloads when the kind is chosen";
    }
    // A cancelled inspection dialog keeps its statistics type, not its inspections.
    dialogs.Answer = false;
    dialogs.StatisticsType = 21;
    dialogs.Inspections = {inspection("I1")};
    manager.SetGridType(TGridType::gtInspection, 0);
    auto *inspections = dynamic_cast<TInspectionOpe *>(manager.GetOperation());
    ASSERT_NE(inspections, nullptr);
    EXPECT_EQ(inspections->StatisticsType, 21);
    EXPECT_TRUE(inspections->Inspections.empty());
    // Chosen with OK, the rooms of I1 fill the legend.
    dialogs.Answer = true;
    dialogs.StatisticsType = 0;
    manager.SetGridType(TGridType::gtInspection, 0);
    EXPECT_EQ(legend(), (QStringList{ResourceString("Inspect") + QStringLiteral(":R1,R2"), QStringLiteral("[Unassigned]:R3")}));
}

TEST_F(PlanningManager, AMenuKindReloadsWhenAnItemIsChosenNotWhenTheMenuOpens)
{
    manager.SetCustomer(customer);
    for (TGridType kind : {TGridType::gtDepartment, TGridType::gtProgramCode}) {
        SCOPED_TRACE(GridTypeToStr(kind).toStdString());
        const int before = repaints;
        manager.SetGridType(kind, 2);
        TPatternOperation *op = manager.GetOperation();
        ASSERT_NE(op, nullptr);
        ASSERT_NE(op->OptionsMenu, nullptr);
        // The menu does not block: SetGridType returns with the menu still open, and the reload
        // has to wait for a choice.
        EXPECT_EQ(repaints, before) << "the open menu reloads nothing";
        QMenu *menu = op->OptionsMenu.get();
        EXPECT_TRUE(menu->isVisible());
        // The loop picks the checked item and the first unchecked one that is no separator, so
        // triggering the latter is sure to be a change. Separators are counted in captions as "-".
        QAction *checked = nullptr, *other = nullptr;
        QStringList captions;
        for (QAction *a : menu->actions()) {
            captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
            if (a->isChecked())
                checked = a;
            else if (!a->isSeparator() && !other)
                other = a;
        }
        ASSERT_NE(checked, nullptr);
        ASSERT_NE(other, nullptr);
        if (kind == TGridType::gtDepartment) {
            EXPECT_EQ(captions.size(), 10);
            EXPECT_EQ(checked->data().toInt(), 1) << "the saved department kind A";
        } else {
            EXPECT_EQ(captions.size(), 19);
            EXPECT_EQ(captions.at(3), QStringLiteral("-"));
            EXPECT_EQ(checked->data().toInt(), 0);
        }
        // The tag is read before the trigger because the choice releases the menu, and its actions
        // go with it.
        const int tag = other->data().toInt();
        other->trigger();
        EXPECT_EQ(repaints, before + 1) << "choosing an item reloads the legend";
        EXPECT_EQ(op->OptionsMenu, nullptr) << "the menu is released";
        auto *departments = dynamic_cast<TDepartmentOpe *>(op);
        auto *programs = dynamic_cast<TProgramInfoOpe *>(op);
        EXPECT_EQ(departments ? departments->DepartmentKind : programs->ProgramKind, tag);
        // Carries out pending deferred deletions now. The test does not return to an event loop
        // between the two kinds, so they would otherwise pile up until later.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PlanningManager, LeavingAKindAndReturningKeepsItsOptionsButNotTheTrimRounds)
{
    manager.SetCustomer(customer);
    dialogs.BasisTrim = TBasisTrimType::btBasisAndTrim;
    dialogs.TrimRounds = {TTrimRoundType::trTrimRound2};
    dialogs.WorkTypes.SetValue(TObjectType::otFloor, TWorkType::wtCleaning, true);
    // Mode 2 opens the scripted dialog, which hands over the options set above. Mode 1, used on
    // the way back, shows no dialog, so what is found then can only come from the manager's
    // memory.
    manager.SetGridType(TGridType::gtWorkPlan, 2);
    auto *plans = dynamic_cast<TWorkPlanOpe *>(manager.GetOperation());
    ASSERT_NE(plans, nullptr);
    ASSERT_EQ(plans->TrimRounds, dialogs.TrimRounds);
    dialogs.ObjectTypes = 1 << 3;
    manager.SetGridType(TGridType::gtFreqProfile, 2);
    dialogs.DisplayMode = TDisplayModes::dmSymbols;
    manager.SetGridType(TGridType::gtWeekPlanning, 2);
    EXPECT_EQ(manager.GetWeekPlanningDisplayMode(), Ord(TDisplayModes::dmSymbols));
    manager.SetGridType(TGridType::gtFurnishLevel, 1);
    // The display mode belongs to the week planning kind; for another kind the manager answers 0,
    // although the saved mode returns further down.
    EXPECT_EQ(manager.GetWeekPlanningDisplayMode(), 0);

    manager.SetGridType(TGridType::gtWorkPlan, 1);
    // The operation is fetched again because other kinds have been active since, so the earlier
    // pointer must not be used.
    plans = dynamic_cast<TWorkPlanOpe *>(manager.GetOperation());
    ASSERT_NE(plans, nullptr);
    EXPECT_EQ(plans->BasisTrim, TBasisTrimType::btBasisAndTrim);
    EXPECT_EQ(plans->WorkTypes->GetValues(), dialogs.WorkTypes.GetValues());
    EXPECT_TRUE(plans->TrimRounds.Empty());
    manager.SetGridType(TGridType::gtFreqProfile, 1);
    EXPECT_EQ(dynamic_cast<TFreqProfileOpe *>(manager.GetOperation())->ObjectTypes, 1 << 3);
    manager.SetGridType(TGridType::gtWeekPlanning, 1);
    EXPECT_EQ(manager.GetWeekPlanningDisplayMode(), Ord(TDisplayModes::dmSymbols));

    // A spring legend keeps basis work whatever was saved.
    manager.SetGridType(TGridType::gtFurnishLevel, 1);
    manager.PeriodType = TPeriodType::ptSpring;
    manager.SetGridType(TGridType::gtWorkPlan, 1);
    EXPECT_EQ(dynamic_cast<TWorkPlanOpe *>(manager.GetOperation())->BasisTrim, TBasisTrimType::btBasis);
}

// A new manager starts the work-plan kind with every pair and basis work: the legend of all values
// lists the plan, and clicks assign and remove it in the SQLite file.
TEST_F(PlanningManager, AssigningAWorkPlanByClickIsStored)
{
    const std::vector<TLevel *> all = rooms();
    const std::int32_t target = all[2]->GetOID();
    TRoomCustomer::SetFreeSum(*all[2], TObjectType::otFloor, TWorkType::wtCleaning, TPeriodType::ptPeriod1,
                              customer->GetActivePlanType(), 10);
    // The plan gets the same pair, floor and cleaning, for which the third room has just received
    // a sum of 10. Both are written before the legend is built.
    plan()->GetObjectWorkType()->SetValue(TObjectType::otFloor, TWorkType::wtCleaning, true);
    plan()->GetObjectWorkType()->Update();
    db.List->Update(nullptr);
    choose(TGridType::gtWorkPlan);
    EXPECT_EQ(legend(), (QStringList{QStringLiteral("W1:R2"), QStringLiteral("[Unassigned]:R1,R3")}));
    selectKey(QStringLiteral("W1"));
    manager.SetAssignMode(true);
    manager.ApplyToLevel(all[2], false);
    manager.SetAssignMode(false);
    // Reads the file again on each call, so pointers from before it are stale and the room is
    // found by id. A null room means that it was not found, which the caller must tell apart from
    // a room without the plan.
    auto planOf = [&] {
        reopen();
        for (TLevel *room : rooms())
            if (room->GetOID() == target)
                return std::pair{room, room->GetWorkPlanList()->IndexOf(plan()) >= 0};
        return std::pair<TLevel *, bool>{nullptr, false};
    };
    auto [room, held] = planOf();
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(held);
    // The manager is bound to the customer read by planOf, and the room clicked below comes from
    // the same reading.
    manager.SetCustomer(customer);
    manager.SetGridType(TGridType::gtWorkPlan, 1);
    manager.RemoveMode = true;
    manager.SetAssignMode(true);
    manager.ApplyToLevel(room, false);
    manager.SetAssignMode(false);
    std::tie(room, held) = planOf();
    EXPECT_FALSE(held);
}

} // namespace
} // namespace kv::test
