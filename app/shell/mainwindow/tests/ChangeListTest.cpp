// Recorded property edits: each control once in the order of its first edit, replayed with the
// list as sender onto every selected unlocked level, then recalculated or the customer marked.
#include "app/calc/UCalcRoom.h"
#include "app/shell/mainwindow/ChangeList.h"
#include "app/shell/mainwindow/tests/CalculableCustomer.h"
#include "app/shell/mainwindow/tests/ProgramFixture.h"

#include "app/shell/bases/ProblemDomain.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/levels/ObjectRelations.h"
#include "domain/planning/FactorInfos.h"
#include "domain/planning/PlanTypes.h"
#include "domain/planning/TimeCosts.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/CalendarProfiles.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "persistence/collector/CollectorRegistry.h"
#include "persistence/data/ParadoxManager.h"
#include "persistence/mapping/ProxyList.h"
#include "persistence/mapping/ProxyObject.h"

#include <QDialog>
#include <QItemSelectionModel>
#include <QLineEdit>

namespace kv::test {
namespace {

// Works on a bare list, without starting the program.
TEST(ChangeList, ControlsAreRecordedOnceInFirstEditOrderAndDropOutWhenDestroyed)
{
    // Declared before the widgets and so destroyed after them: the edit still recorded at the end
    // goes while its list exists.
    TChangeList list;
    QWidget parent;
    auto *a = new QLineEdit(&parent);
    auto *b = new QLineEdit(&parent);
    QStringList replayed;
    // Makes a handler that would note its name when replayed. Nothing here replays the list, so
    // the check at the end finds replayed empty.
    const auto apply = [&](const char *Name) {
        return [&, Name](QObject *Sender) {
            EXPECT_EQ(Sender, &list);
            replayed << QString::fromLatin1(Name);
        };
    };
    list.RecordControl(b, apply("b"));
    list.RecordControl(a, apply("a"));
    // A second edit of b neither adds an entry nor moves b: two entries remain, with b in front.
    list.RecordControl(b, apply("b again"));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetControl(0), b);
    // Destroying the widget is enough to take its entry out, without a call to the list; a moves
    // up from index 1 to 0.
    delete b;
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetControl(0), a);
    list.ForgetControl(a);
    EXPECT_EQ(list.Count(), 0);
    // A forgotten control can be recorded again. Recording neither runs the handler nor gives the
    // list a level; a level is there only during a replay.
    list.RecordControl(a, apply("a"));
    EXPECT_EQ(list.GetLevel(), nullptr);
    EXPECT_TRUE(replayed.isEmpty());
}

using ChangeListOnRooms = TProgramFixture;

// The first program start stores the levels, the second edits them as loaded from the database.
TEST_F(ChangeListOnRooms, OkWritesTheUnlockedRoomsOnceEachAndOneSnapshotCoversAll)
{
    prompt.DefaultResult = TModalResult::mrOk;
    std::int32_t customerOID = 0;
    std::vector<std::int32_t> rooms;
    ASSERT_EQ(start([&](TMainForm &Form) {
                  TLevelList *top = Form.PD().GetLevelList();
                  TLevel *cu = top->Add(TLevelType::ltCustomer);
                  cu->SetUserID(QStringLiteral("CU"));
                  // Complete connection settings: otherwise the customer shows the missing settings.
                  auto *customer = static_cast<TCustomer *>(cu);
                  auto *set = static_cast<TBasisSet *>(Form.PD().GetBasisSetList()->Add());
                  set->SetUserID(QStringLiteral("BS"));
                  customer->SetBasisSet(set);
                  customer->SetPeriodProfile(Form.PD().GetPeriodProfileList()->GetItems(0)); // "[Standard]"
                  customer->SetCalendarProfile(
                      static_cast<TCalendarProfile *>(Form.PD().GetCalendarProfileList()->GetItemByID(1, false)));
                  // A level without its user ID is not stored: its rooms would then hang at the top.
                  TLevel *bu = cu->GetLevelList()->Add(TLevelType::ltBuilding);
                  bu->SetUserID(QStringLiteral("BU"));
                  TLevel *fl = bu->GetLevelList()->Add(TLevelType::ltFloor);
                  fl->SetUserID(QStringLiteral("FL"));
                  for (int i = 1; i <= 3; ++i) {
                      TLevel *r = fl->GetLevelList()->Add(TLevelType::ltRoom);
                      r->SetUserID(QStringLiteral("R%1").arg(i));
                      r->SetText(QStringLiteral("old"));
                      // Locks R3 alone, the room the replay has to pass over.
                      r->SetLockState(i == 3);
                  }
                  // Written before this start ends, because the next one finds the rooms only in
                  // the database.
                  static_cast<TProxyList *>(TPDList::GetInstance()->GetProxyList())->Update(nullptr);
                  customerOID = cu->GetOID();
                  for (int i = 0; i < 3; ++i)
                      rooms.push_back(fl->GetLevelList()->GetItem(i)->GetOID());
              }),
              0);

    ASSERT_EQ(start([&](TMainForm &Form) {
                  TLevelTreeModel &model = *Form.TreeModel();
                  // The nodes have to be loaded before FindByOID can find the rooms; the loop
                  // below makes sure of it before a node is used.
                  Form.LoadSubtreeChildren(model.Root());
                  Form.LoadSubtreeChildren(model.Root());
                  for (std::int32_t oid : rooms)
                      ASSERT_NE(model.FindByOID(oid), nullptr);
                  QItemSelectionModel &selection = *Form.MainTree()->selectionModel();
                  // The first room becomes the current one and clears the selection; the others
                  // are added with Select alone, which leaves the current room as it is and ends
                  // with three selected.
                  selection.setCurrentIndex(model.IndexOf(model.FindByOID(rooms[0])), QItemSelectionModel::ClearAndSelect);
                  for (int i = 1; i < 3; ++i)
                      selection.select(model.IndexOf(model.FindByOID(rooms[size_t(i)])), QItemSelectionModel::Select);
                  int recalculations = 0;
                  // Stands in for the room calculation and only counts, so the number of calls
                  // shows which rooms OK would calculate.
                  Form.RoomRecalculation = [&](TLevel &, int Mode) {
                      EXPECT_EQ(Mode, 1);
                      ++recalculations;
                  };
                  std::vector<std::vector<TLevel *>> snapshots;
                  // Keeps one entry per call, so the size of the outer vector is the number of
                  // snapshots and the size of an entry the number of levels it covers.
                  Form.PushEditSnapshot = [&](const std::vector<TLevel *> &Levels) { snapshots.push_back(Levels); };

                  // A fake property control: its handler records itself, or, replayed, writes into the level.
                  QLineEdit edit(&Form);
                  int writes = 0;
                  std::function<void(QObject *)> handler = [&](QObject *Sender) {
                      // The sender decides. With the edit as sender the call records the handler
                      // and returns false; with the change list as sender it returns true, and
                      // GetLevel is then the level whose turn it is.
                      if (!Form.NoteEditedControl(Sender, true, handler))
                          return;
                      Form.ChangeList().GetLevel()->SetText(edit.text());
                      ++writes;
                  };
                  // Three steps as if typed. The handler reads the edit only when it is replayed,
                  // so one entry is enough and the rooms get "new", never "n" or "ne".
                  for (const char *text : {"n", "ne", "new"}) {
                      edit.setText(QString::fromLatin1(text));
                      handler(&edit);
                  }
                  EXPECT_EQ(Form.ChangeList().Count(), 1);
                  EXPECT_EQ(Form.GetEditState(), 3);
                  // Assigned by hand so that the check after OK means something: confirming has to
                  // release the preview's level.
                  Form.PreviewCalc().AssignLevel(model.FindByOID(rooms[0])->Data.Level);
                  Form.ConfirmLevelEdit();
                  EXPECT_EQ(Form.PreviewCalc().GetLevel(), nullptr);
                  // One recorded control times two unlocked rooms; the locked third is neither
                  // written nor calculated.
                  EXPECT_EQ(writes, 2);
                  EXPECT_EQ(recalculations, 2);
                  ASSERT_EQ(snapshots.size(), 1u);
                  // The snapshot holds all three selected rooms, the locked one included, although
                  // only two are written.
                  EXPECT_EQ(snapshots[0].size(), 3u);
                  EXPECT_FALSE(Form.ChangeList().GetRecalcNeeded());
                  EXPECT_EQ(Form.GetEditState(), 0);
                  EXPECT_EQ(Form.ChangeList().Count(), 0);
                  static_cast<TProxyList *>(TPDList::GetInstance()->GetProxyList())->Update(nullptr);
                  auto *collector = dynamic_cast<TCollector *>(TCollectorFactory::Existing());
                  auto &data = *static_cast<TSqliteConnection *>(collector->GetDataInterface()->GetDatabase());
                  const auto text = [&data](std::int32_t OID) {
                      TSqliteStatement s(data, QStringLiteral("SELECT \"Name\" FROM \"Levels\" WHERE \"IDX\" = ?"));
                      s.BindAll({OID});
                      return s.Step() ? s.ColumnText(0) : QStringLiteral("<none>");
                  };
                  EXPECT_EQ(text(rooms[0]), QStringLiteral("new"));
                  EXPECT_EQ(text(rooms[1]), QStringLiteral("new"));
                  EXPECT_EQ(text(rooms[2]), QStringLiteral("old")) << "the locked room stays as it was";

                  // Without automatic recalculation the customer is marked instead.
                  collector->SetNoAutomaticRecalculation(true);
                  edit.setText(QStringLiteral("newer"));
                  handler(&edit);
                  Form.ConfirmLevelEdit();
                  // Still the two calls of the first OK: this one writes the rooms but leaves the
                  // calculation to later.
                  EXPECT_EQ(recalculations, 2);
                  TLevelTreeModel::TNode *customerNode = model.FindByOID(customerOID);
                  auto *customer = dynamic_cast<TCustomer *>(customerNode->Data.Level);
                  ASSERT_NE(customer, nullptr);
                  EXPECT_TRUE(customer->GetNeedsRecalc());
                  EXPECT_EQ(customerNode->Look.StateIndex, nodeicons::NeedsRecalc);
                  // Deleting the customer's basis set leaves it without settings.
                  collector->NotifyObservers(customer->GetBasisSet(), TUpdateType::utDelete);
                  // Only the delete notice was sent to the observers. The missing settings now
                  // show in place of the recalculation mark.
                  EXPECT_EQ(customerNode->Look.StateIndex, nodeicons::SettingsMissing);
                  // Set back because the last part of the test needs the automatic recalculation
                  // again.
                  collector->SetNoAutomaticRecalculation(false);

                  // A control destroyed before OK drops out.
                  {
                      QLineEdit gone(&Form);
                      std::function<void(QObject *)> goneHandler = [&](QObject *Sender) {
                          if (Form.NoteEditedControl(Sender, false, goneHandler))
                              ADD_FAILURE() << "a destroyed control was replayed";
                      };
                      // Records the control once; the end of the block then destroys it before any
                      // OK. If its entry stayed, the next ConfirmLevelEdit would replay the
                      // handler and fail the test.
                      goneHandler(&gone);
                      EXPECT_EQ(Form.ChangeList().Count(), 1);
                  }
                  EXPECT_EQ(Form.ChangeList().Count(), 0);
                  Form.ConfirmLevelEdit();

                  // Without a replacement the window's own room calculation runs.
                  Form.RoomRecalculation = {};
                  edit.setText(QStringLiteral("calculated"));
                  handler(&edit);
                  // These rooms have no object lines, so the test asks only that the real
                  // calculation runs through without an exception.
                  EXPECT_NO_THROW(Form.ConfirmLevelEdit());
                  // Three OKs with an edit, each writing two unlocked rooms, make 6; the OK on the
                  // empty list between them adds nothing.
                  EXPECT_EQ(writes, 6);
              }),
              0);
}

// The time over all objects and all work types for plan type 0. A missing sum counts as 0, so 0
// stands both for a room never calculated and for a period without work.
double timeOf(TTimeCostPTList &List, TPeriodType Period = TPeriodType::ptPeriod1)
{
    List.GetCount(); // a look-up alone does not load the list
    TTimeCostPT *sum = List.GetSum(TObjectType::otAllObjects, TWorkType::wtAllTypes, Period, TPlanType::ptPlanType0);
    return sum ? sum->GetTime() : 0;
}

// Pages whose inventory factor edit says 25 %, and views that keep what they were shown.
struct TFactorPages : IPropertyPages {
    std::optional<double> FactorEdit(TObjectType Type) override
    {
        // No value for the other types means there is no edited factor for them.
        return Type == TObjectType::otInventory ? std::optional<double>(25) : std::nullopt;
    }
};
struct TShownFigures : IRecalcViews {
    // Keeps a copy of each set of figures, so the size counts how often figures were shown and
    // back() is the latest.
    void ShowPreviewTimeCosts(const TPreviewTimeCosts &Figures) override { Shown.push_back(Figures); }
    std::vector<TPreviewTimeCosts> Shown;
};

// The key information's trim total follows the highest shown round of period 1 alone.
TEST(PreviewTimeCosts, TheTrimTotalTakesTheHighestShownRound)
{
    using R = TTrimRoundType;
    using P = TPeriodType;
    // No round at all gives the same period as round 1. With several rounds the highest counts,
    // whatever the order they are named in: 1, 8 and 2 give ptPeriod1Trim8.
    const std::pair<TTrimRoundTypes, P> cases[] = {{{}, P::ptPeriod1Trim},
                                                   {{R::trTrimRound1}, P::ptPeriod1Trim},
                                                   {{R::trTrimRound2, R::trTrimRound3}, P::ptPeriod1Trim3},
                                                   {{R::trTrimRound1, R::trTrimRound8, R::trTrimRound2}, P::ptPeriod1Trim8},
                                                   {{R::trTrimRound4}, P::ptPeriod1Trim4}};
    for (const auto &[shown, expected] : cases)
        EXPECT_EQ(ShownTrimPeriodType(shown), expected) << Ord(expected);
}

// The first start builds the customer. The second follows one edit through the preview, which
// stores nothing, and through OK, which stores the sums.
TEST_F(ChangeListOnRooms, ThePreviewShowsTheEditedFactorsAndOkStoresTheRecalculatedSums)
{
    prompt.DefaultResult = TModalResult::mrOk;
    TCalculableCustomer fixture;
    ASSERT_EQ(start([&](TMainForm &Form) { fixture.Build(Form); }), 0);

    ASSERT_EQ(start([&](TMainForm &Form) {
                  TLevelTreeModel &model = *Form.TreeModel();
                  Form.LoadSubtreeChildren(model.Root());
                  Form.LoadSubtreeChildren(model.Root());
                  // The desk's factor is 80 % on the floor and 50 % more on the first room.
                  TLevel *floor = model.FindByOID(fixture.Floor)->Data.Level;
                  floor->GetFactorInfo()->SetInventory(80);
                  std::vector<TLevel *> rooms;
                  for (std::int32_t oid : fixture.Rooms) {
                      ASSERT_NE(model.FindByOID(oid), nullptr);
                      rooms.push_back(model.FindByOID(oid)->Data.Level);
                  }
                  rooms[0]->GetFactorInfo()->SetInventory(50);
                  // The fixture leaves the rooms without sums, so each is calculated once to have
                  // figures to compare with.
                  for (TLevel *room : rooms)
                      Form.RecalculateLevel(*room);
                  const double roomTime = timeOf(*rooms[0]->GetSumList());
                  ASSERT_GT(roomTime, 0) << "the fixture calculates";
                  // Room 1 counts 0.8 x 0.5 = 0.4 of the desk's time and room 2 the floor's 0.8
                  // alone, twice as much. The floor adds 0.4 + 0.8 + 0.8 = 2.0, five times room 1.
                  EXPECT_NEAR(timeOf(*rooms[1]->GetSumList()), 2 * roomTime, 1e-6);
                  EXPECT_NEAR(timeOf(*floor->GetSumTotalList()), 5 * roomTime, 1e-6);
                  EXPECT_EQ(timeOf(*rooms[0]->GetSumList(), TPeriodType::ptPeriod2), 0) << "daily in period 1 only";

                  auto views = std::make_unique<TShownFigures>();
                  // Taken before the pointer is moved away: the form owns the views from then on,
                  // but the object stays where it is, so the reference holds while the form keeps
                  // them.
                  TShownFigures &shown = *views;
                  Form.Doors().RecalcViews = std::move(views);
                  Form.Doors().PropertyPages = std::make_unique<TFactorPages>();
                  QItemSelectionModel &selection = *Form.MainTree()->selectionModel();
                  // Selecting the room shows no figures yet; the one entry counted after the edit
                  // comes from the edit.
                  selection.setCurrentIndex(model.IndexOf(model.FindByOID(fixture.Rooms[0])), QItemSelectionModel::ClearAndSelect);

                  // The edit doubles the desk line's amount when it is replayed.
                  QLineEdit amount(&Form);
                  std::function<void(QObject *)> handler = [&](QObject *Sender) {
                      if (!Form.NoteEditedControl(Sender, true, handler))
                          return;
                      // Sets the amount to 2 instead of multiplying it, so replaying it twice on
                      // one line would still give 2.
                      TRelationList *lines = Form.ChangeList().GetLevel()->ObjectRelationList(TObjectType::otInventory);
                      static_cast<TBaseRelation *>(lines->GetItem(0))->SetAmount(2);
                  };
                  // Records the edit and brings up the preview without replaying the handler, so
                  // the amount is still 1: 0.8 x 0.25 x 1 = 0.2 against the stored 0.4. With the
                  // new amount it would be 0.4 and not differ from roomTime.
                  handler(&amount);
                  // The preview: the edit's 25 % replaces the room's own 50 % on top of the floor's
                  // 80 %, which halves the desk's time; nothing is stored.
                  ASSERT_EQ(shown.Shown.size(), 1u);
                  const TPreviewTimeCosts &preview = shown.Shown.back();
                  // Pins the row order the checks below count on, where row 1 is the inventory.
                  EXPECT_EQ(TPreviewTimeCosts::RowObjectTypes[1], TObjectType::otInventory);
                  EXPECT_NEAR(preview.Rows[1].Time[pcP1], roomTime / 2, 1e-6);
                  EXPECT_NEAR(preview.Rows[7].Time[pcP1], roomTime / 2, 1e-6) << "all objects";
                  EXPECT_EQ(preview.Rows[0].Time[pcP1], 0) << "no floor line";
                  EXPECT_NEAR(preview.Own.Time[pcP1Plus], preview.Own.Time[pcP1] + preview.Own.Time[pcP1Trim], 1e-9);
                  EXPECT_NEAR(preview.Totals.Time[pcP1], roomTime / 2, 1e-6);
                  EXPECT_EQ(preview.Own.Time[pcP2], 0);
                  // The stored sum is unchanged by the preview.
                  EXPECT_NEAR(timeOf(*rooms[0]->GetSumList()), roomTime, 1e-6);
                  // Has to stay set until OK, which decides by it whether the rooms are
                  // recalculated.
                  EXPECT_TRUE(Form.ChangeList().GetRecalcNeeded());

                  // OK stores the room's recalculated sums and moves the floor's totals along; the
                  // recalculation shows its figures too.
                  Form.ConfirmLevelEdit();
                  // OK replays the amount and uses the room's own 50 %, not the 25 % of the pages:
                  // 0.8 x 0.5 x 2 = 0.8, twice the former 0.4. The floor becomes 0.8 + 0.8 + 0.8 =
                  // 2.4, six times 0.4.
                  EXPECT_NEAR(timeOf(*rooms[0]->GetSumList()), 2 * roomTime, 1e-6);
                  EXPECT_NEAR(timeOf(*floor->GetSumTotalList()), 6 * roomTime, 1e-6);
                  EXPECT_NEAR(timeOf(*rooms[1]->GetSumList()), 2 * roomTime, 1e-6) << "only the selected room";
                  ASSERT_EQ(shown.Shown.size(), 2u);
                  EXPECT_NEAR(shown.Shown.back().Own.Time[pcP1], 2 * roomTime, 1e-6);
                  EXPECT_EQ(Form.PreviewCalc().GetLevel(), nullptr);

                  // While the window closes the preview is left alone.
                  Form.close();
                  // Called directly with a room that could be calculated, so only the closing
                  // window can be the reason that no third set of figures appears.
                  Form.RecalcRoomFromEdits(rooms[1]);
                  EXPECT_EQ(shown.Shown.size(), 2u);
                  EXPECT_EQ(Form.PreviewCalc().GetLevel(), nullptr);
              }),
              0);
}

// Three program starts: one builds, one cancels and then confirms the dialog, and the last reads
// back what the database kept.
TEST_F(ChangeListOnRooms, ObjectDetailsConfirmedStoreTheRoomsSumsAndCancelledStoreNothing)
{
    prompt.DefaultResult = TModalResult::mrOk;
    TCalculableCustomer fixture;
    ASSERT_EQ(start([&](TMainForm &Form) { fixture.Build(Form); }), 0);

    ASSERT_EQ(start([&](TMainForm &Form) {
                  TLevelTreeModel &model = *Form.TreeModel();
                  Form.LoadSubtreeChildren(model.Root());
                  Form.LoadSubtreeChildren(model.Root());
                  TLevel *room = model.FindByOID(fixture.Rooms[0])->Data.Level;
                  Form.MainTree()->selectionModel()->setCurrentIndex(model.IndexOf(model.FindByOID(fixture.Rooms[0])),
                                                                     QItemSelectionModel::ClearAndSelect);
                  ASSERT_TRUE(Form.CanShowObjectDetails());
                  int shown = 0;
                  int answer = QDialog::Rejected;
                  // Takes the place of the modal loop, so no dialog waits for a user. It holds
                  // answer by reference: changing the variable below changes how the second dialog
                  // ends.
                  Form.ModalRunner = [&](QDialog &Dialog) {
                      ++shown;
                      EXPECT_NE(Dialog.findChild<QWidget *>(QStringLiteral("btnOK")), nullptr);
                      return answer;
                  };
                  Form.MenuAction(QStringLiteral("acObjectDetails"))->trigger();
                  EXPECT_EQ(shown, 1);
                  EXPECT_EQ(Form.PreviewCalc().GetLevel(), nullptr);
                  // Build never calculates the rooms, so a sum other than 0 could only come from
                  // the cancelled dialog.
                  EXPECT_EQ(timeOf(*room->GetSumList()), 0) << "cancelled without an edit: nothing stored";

                  answer = QDialog::Accepted;
                  Form.MenuAction(QStringLiteral("acObjectDetails"))->trigger();
                  EXPECT_EQ(shown, 2);
                  EXPECT_GT(timeOf(*room->GetSumList()), 0);
                  // Confirming must update the existing desk line; a second line would count the
                  // desk twice.
                  EXPECT_EQ(room->ObjectRelationList(TObjectType::otInventory)->GetCount(), 1) << "the line is stored once";
                  EXPECT_EQ(Form.PreviewCalc().GetLevel(), nullptr);
              }),
              0);

    // A new start has none of the earlier level objects, so the sum checked here has to come from
    // the database.
    ASSERT_EQ(start([&](TMainForm &Form) {
                  TLevelTreeModel &model = *Form.TreeModel();
                  Form.LoadSubtreeChildren(model.Root());
                  Form.LoadSubtreeChildren(model.Root());
                  TLevel *room = model.FindByOID(fixture.Rooms[0])->Data.Level;
                  EXPECT_GT(timeOf(*room->GetSumList()), 0) << "stored in the database";
                  EXPECT_EQ(room->ObjectRelationList(TObjectType::otInventory)->GetCount(), 1);
                  // The neighbouring room was not selected and still has no sum, so the dialog
                  // calculated only its own room.
                  EXPECT_EQ(timeOf(*model.FindByOID(fixture.Rooms[1])->Data.Level->GetSumList()), 0);
              }),
              0);
}

} // namespace
} // namespace kv::test
