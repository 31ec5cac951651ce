// The customer, plan-type and work-state commands of the main window and its note and batch
// commands on marked levels, on the stored tree of TTreeFixture (SQLite customer database), with
// fake recalculation windows, customer options and batch forms behind the doors.
#include "app/shell/mainwindow/tests/TreeFixture.h"

#include "app/shell/bases/ListOfCustomers.h"
#include "app/shell/bases/MessageDialog.h"
#include "app/shell/mainwindow/DepartmentTree.h"
#include "app/shell/mainwindow/MenuItems.h"
#include "domain/levels/Departments.h"
#include "domain/users/UserSettings.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

namespace kv::test {
namespace {

// Stands in for the recalculation windows and opens nothing. It counts calls and records what the
// main window hands over, together with the main window's state at that moment.
class TFakeRecalc : public IRecalcViews {
public:
    // Both counters run for the whole life of the fake, so the tests compare running totals, not
    // the calls of one command.
    int Recalculations = 0, EndCalculations = 0;
    // What the windows answer on closing: the other window is to follow.
    bool RecalcAsksEnd = false;
    // Sampled from the main form inside Recalculate. Reading the form's flags after the command
    // would not do, as the tests expect both to be off again by then.
    bool RunningSeen = false, BatchSeen = false;
    // The customers of the latest call only; each call replaces the list. The pointers are
    // borrowed from the level tree.
    std::vector<TCustomer *> Customers;
    bool Recalculate(QWidget *, TCustomer *, const TListOfCustomers &List) override
    {
        ++Recalculations;
        Customers = List.Customers();
        RunningSeen = MainForm()->GetRecalcRunning();
        BatchSeen = MainForm()->GetBatchRunning();
        // The answer is used up by one call: exchange returns the old value and leaves false
        // behind. A test that sets RecalcAsksEnd gets one end calculation, and a later
        // recalculation does not open it again.
        return std::exchange(RecalcAsksEnd, false);
    }
    bool EndCalculate(QWidget *, TCustomer *) override
    {
        ++EndCalculations;
        // Answering false means no further window is to follow, so a chain started by Recalculate
        // ends here.
        return false;
    }
};

// Customer options that set the needs-recalculation flag, as a change of a factor does.
class TFakeCustomerOptions : public ISettingsDialogs {
public:
    int Shown = 0;
    // Sets the flag on the customer object it is given, so the main window has to notice the
    // change by itself. On a customer whose flag is already set this changes nothing, which is why
    // a test that opens the options twice must clear the flag in between.
    bool EditCustomerOptions(QWidget *, TCustomer &Customer) override
    {
        ++Shown;
        Customer.SetNeedsRecalc(true);
        return true;
    }
};

// Stands in for the batch windows. Each call is logged with its arguments and the main form's
// state, and then the settings are altered so that the next call of the same form shows whether
// they were kept.
class TFakeBatchForms : public IBatchForms {
public:
    struct TCall {
        TBatchForm Form;
        int Customers, Levels;
        // The settings as received, before the fake changes them.
        std::array<int, 3> Settings;
        bool RecalcRunning;
        bool PagesHeld; // the property pages do not refresh
    };
    std::vector<TCall> Calls;
    void ShowBatchForm(TBatchForm Form, QWidget *, const TListOfCustomers &Customers, TCustomer *, const std::vector<TLevel *> &Levels,
                       std::array<int, 3> &Settings) override
    {
        // The log entry has to be made before the settings are changed, because Settings is a
        // reference into the caller's data. Both flags are read here since they are expected to
        // hold only while the window is open.
        Calls.push_back({Form, Customers.GetCount(), int(Levels.size()), Settings, MainForm()->GetRecalcRunning(), MainForm()->GetBatchRunning()});
        // Each slot grows by a different amount, so mixed-up slots would show. Starting from
        // zeros, the next call receives 0x10001, 2 and 3. The first step does not fit in 16 bits,
        // so it also reveals whether a form keeps the full value or only the low half.
        Settings = {Settings[0] + 0x10001, Settings[1] + 2, Settings[2] + 3};
    }
};

// Common ground of the tests: the stored tree of the base fixture plus the three fakes, which the
// tests reach through plain pointers while the main form's doors own them.
class CustomerCommands : public TTreeFixture {
protected:
    void SetUp() override
    {
        TTreeFixture::SetUp();
        prompt.DefaultResult = TModalResult::mrYes;
        // A callback, not immediate work: the fakes can be made only once there is a form to own
        // them. Each time it runs it builds fresh fakes, with counters at zero, and points the
        // members at them.
        installDoors = [this](TMainForm &Form) {
            auto recalc = std::make_unique<TFakeRecalc>();
            // The plain pointer is taken before the move, because a moved-from unique_ptr is null.
            // The same order holds for the other two fakes.
            recalcViews = recalc.get();
            Form.Doors().RecalcViews = std::move(recalc);
            auto options = std::make_unique<TFakeCustomerOptions>();
            customerOptions = options.get();
            Form.Doors().Settings = std::move(options);
            auto batch = std::make_unique<TFakeBatchForms>();
            batchForms = batch.get();
            Form.Doors().BatchForms = std::move(batch);
        };
    }
    // Needs an active user, as the pointer is followed without a check; the tests call it inside
    // the body passed to start.
    static TUserSettings &settings() { return *TUserList::GetActiveUser()->GetSettings(); }
    // Reads the value from storage and not from the level object, so it shows whether an edit was
    // really written. toInt gives 0 for an empty value, so an expected 0 covers both a stored zero
    // and nothing stored.
    int storedWorkState(TLevel *Level) { return stored(Level->GetOID(), "WorkState").toInt(); }

    // These pointers do not own the fakes. They are null until installDoors has run and are valid
    // only as long as the form's doors hold the fakes, so use them only inside the body passed to
    // start.
    TFakeRecalc *recalcViews = nullptr;
    TFakeCustomerOptions *customerOptions = nullptr;
    TFakeBatchForms *batchForms = nullptr;
};

// Marks two of three rooms, so that the third shows that unmarked levels are left alone.
TEST_F(CustomerCommands, AUserDefinedWorkStateIsOneUndoableEditPerMarkedLevelAndNothingWhileEditing)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  // Switched on before the rooms are made and the command runs, since the state
                  // images of their tree nodes are compared below.
                  settings().SetWorkstateIconsVisible(true);
                  TLevel *r1 = room(floor1, QStringLiteral("R1")), *r2 = room(floor1, QStringLiteral("R2"));
                  TLevel *r3 = room(floor1, QStringLiteral("R3"));
                  select({r1, r2});
                  Form.UpdateCustomerActions();
                  run("acWorkstateSetUserDef3");
                  EXPECT_EQ(storedWorkState(r1), 17);
                  EXPECT_EQ(storedWorkState(r2), 17);
                  EXPECT_EQ(storedWorkState(r3), 0);
                  // One entry for each of the two marked rooms. As this is the total, making the
                  // three rooms has left no entry in the list.
                  EXPECT_EQ(Form.PD().GetCommandList().Count(), 2);
                  EXPECT_EQ(Form.FindTreeNode(r1)->Look.StateIndex, 23);
                  EXPECT_EQ(Form.FindTreeNode(r2)->Look.StateIndex, 23);

                  // While a level is edited every work-state command leaves the levels alone.
                  Form.SetEditState(3);
                  // The actions are triggered directly. Qt ignores a trigger on a disabled action,
                  // so the check holds whether a command is switched off or its handler refuses.
                  for (const char *name : {"acWorkstateClear", "acWorkstateSetReviewed", "acWorkstateClearInclSubs", "acWorkstateClearCustomer",
                                           "acWorkstateUnknownCustomer", "acInactiveLevel", "acLockStateLevel"})
                      Form.MenuAction(QString::fromLatin1(name))->trigger();
                  // Editing ends before the results are read, as the selections and enabled states
                  // checked further down are those of a window that is not editing.
                  Form.SetEditState(0);
                  EXPECT_EQ(storedWorkState(r1), 17);
                  EXPECT_EQ(stored(r1->GetOID(), "LockState").toInt(), 0);
                  // Still the two entries from before: the commands tried while editing have not
                  // even recorded an empty edit.
                  EXPECT_EQ(Form.PD().GetCommandList().Count(), 2);

                  // The customer-wide reset needs a customer level focused, not a room of it.
                  select({r1});
                  Form.UpdateCustomerActions();
                  EXPECT_TRUE(enabled("acWorkstateClear"));
                  // The reset is enabled for the room R1 just as it is for the customer further
                  // down. Of the three selections tried here, only the tree root switches it off.
                  EXPECT_TRUE(enabled("acResetIconState"));
                  Form.SelectNode(Form.TreeModel()->Root());
                  Form.UpdateCustomerActions();
                  EXPECT_FALSE(enabled("acResetIconState"));
                  EXPECT_FALSE(enabled("acWorkstateClear"));
                  select({customer});
                  Form.UpdateCustomerActions();
                  EXPECT_TRUE(enabled("acResetIconState"));
              }),
              0);
}

// Uses two starts on the same database. The first stores the levels and the second runs the
// commands on a tree that has not loaded the rooms, so the results can be checked only through
// storage.
TEST_F(CustomerCommands, PreparingForAnUpdateImportReachesRoomsNotLoadedAndMayKeepNew)
{
    // Object IDs are carried from one start to the next instead of level pointers, because the
    // second start builds its own level objects.
    std::int32_t r1 = 0, r2 = 0, r3 = 0, cu = 0, f2 = 0;
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  room(floor1, QStringLiteral("R1"))->SetWorkState(TWorkState::wsNew);
                  room(floor1, QStringLiteral("R2"))->SetWorkState(TWorkState::wsReviewed);
                  flush();
                  // Asking room for a name already used gives the existing level, so these are the
                  // rooms set above. R3 is first made two lines further down and never gets a work
                  // state from the test.
                  r1 = room(floor1, QStringLiteral("R1"))->GetOID();
                  r2 = room(floor1, QStringLiteral("R2"))->GetOID();
                  r3 = room(floor1, QStringLiteral("R3"))->GetOID();
                  cu = customer->GetOID();
                  f2 = floor2->GetOID();
              }),
              0);
    // A later start shows the tree only tiers deep: the rooms are loaded by the command itself.
    ASSERT_EQ(start([&](TMainForm &Form) {
                  // Set by hand because this start does not go through build. For the same reason
                  // customer, floor1 and floor2 must not be used here; the top level is taken from
                  // the tree instead.
                  form = &Form;
                  TMainForm::TNode *root = Form.TreeModel()->Root();
                  // A failed ASSERT inside the lambda leaves only the lambda, not the test. It
                  // still protects the lines below it, here the access to the first child.
                  ASSERT_FALSE(root->Children.empty());
                  TLevel *top = root->Children.front()->Data.Level;
                  ASSERT_NE(top, nullptr);
                  QItemSelectionModel *selection = Form.MainTree()->selectionModel();
                  // ClearAndSelect makes the customer both the current and the only marked node.
                  selection->setCurrentIndex(Form.TreeModel()->IndexOf(Form.FindTreeNode(top)), QItemSelectionModel::ClearAndSelect);
                  prompt.Shown.clear();
                  // Answers to two questions in order: go ahead, and keep levels that are New.
                  prompt.Answers = {TModalResult::mrYes, TModalResult::mrYes};
                  Form.UpdateCustomerActions();
                  run("acWorkstateUnknownCustomer");
                  ASSERT_EQ(prompt.Shown.size(), 2);
                  EXPECT_EQ(prompt.Shown[0].Caption, QStringLiteral("Workstate"));
                  EXPECT_EQ(prompt.Shown[1].Text, QStringLiteral("Should levels with workstate \"New\" keep this state?"));
                  // R1 was New, stored as 2, and keeps it because the second answer was Yes. The
                  // reviewed R2, the untouched R3, the customer and the other floor all go to 1,
                  // whatever they held before.
                  EXPECT_EQ(stored(r1, "WorkState").toInt(), 2);
                  for (std::int32_t oid : {r2, r3, cu, f2})
                      EXPECT_EQ(stored(oid, "WorkState").toInt(), 1) << oid;

                  // Resetting, with New not kept this time, clears them all.
                  prompt.Answers = {TModalResult::mrYes, TModalResult::mrNo};
                  // The second answer is No this time, so R1 loses its 2 as well and every level
                  // ends at 0.
                  run("acResetIconState");
                  for (std::int32_t oid : {r1, r2, r3, cu, f2})
                      EXPECT_EQ(stored(oid, "WorkState").toInt(), 0) << oid;
              }),
              0);
}

TEST_F(CustomerCommands, NoteLinesAreAddedAndDeletedOnTheMarkedLevels)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  TLevel *r1 = room(floor1, QStringLiteral("R1")), *r2 = room(floor1, QStringLiteral("R2"));
                  // The input fake below captures these by reference, so the loop steers each
                  // question just by assigning to them.
                  QString typed;
                  bool answered = true;
                  QStringList asked;
                  Form.InputQuery = [&](const QString &Caption, const QString &, QString &Value) {
                      asked << Caption;
                      // The text is handed over even when the answer is Cancel. The cancelled case
                      // therefore shows that the command goes by the return value and not by the
                      // text.
                      Value = typed;
                      return answered;
                  };
                  // One round: the notes of both rooms before, the text typed, whether both rooms
                  // are marked, whether the input is confirmed, the notes expected after, and the
                  // expected message, empty for none.
                  struct TCase {
                      const char *Action;
                      QString R1, R2, Typed;
                      bool Both, Answered;
                      QString ExpectR1, ExpectR2;
                      QString Box;
                  };
                  const QString crlf = QStringLiteral("\r\n");
                  // Adding X to "A" gives "A", a line break and "X", while an empty note becomes
                  // "X" with no break in front. Deleting removes the whole matching line with its
                  // break, so "A", "X", "B" becomes "A", "B". The message counts the parts
                  // deleted: 2 when both rooms have the line, 1 when only one has it. With a
                  // single room marked no message is expected, although its line is deleted.
                  const TCase cases[] = {
                      {"acAddNoteTextPart", "A", "", "X", true, true, "A" + crlf + "X", "X", ""},
                      {"acAddNoteTextPart", "A", "", "X", true, false, "A", "", ""},
                      {"acDeleteNoteTextPart", "A" + crlf + "X" + crlf + "B", "X" + crlf + "B", "X", true, true, "A" + crlf + "B", "B",
                       "2 Note part(s) were found and deleted."},
                      {"acDeleteNoteTextPart", "A" + crlf + "X", "B", "X", false, true, "A", "B", ""},
                      {"acDeleteNoteTextPart", "A" + crlf + "X", "B" + crlf + "C", "X", true, true, "A", "B" + crlf + "C",
                       "1 Note part(s) were found and deleted."},
                      // An empty part changes nothing, as Cancel.
                      {"acDeleteNoteTextPart", "A" + crlf + "X", "B" + crlf + "C", "", true, true, "A" + crlf + "X", "B" + crlf + "C", ""},
                  };
                  for (const TCase &c : cases) {
                      // Both notes are set again in each round, so no case depends on the result
                      // of the one before.
                      r1->SetNote(c.R1);
                      r2->SetNote(c.R2);
                      typed = c.Typed;
                      answered = c.Answered;
                      prompt.Shown.clear();
                      if (c.Both)
                          select({r1, r2});
                      else
                          select({r1});
                      Form.UpdateCustomerActions();
                      run(c.Action);
                      EXPECT_EQ(r1->GetNote(), c.ExpectR1) << c.Action << " " << c.Typed.toStdString();
                      EXPECT_EQ(r2->GetNote(), c.ExpectR2) << c.Action << " " << c.Typed.toStdString();
                      // Without a message an empty string is compared. Qt treats a null QString as
                      // equal to an empty one, so this matches the empty Box of the table.
                      EXPECT_EQ(prompt.Shown.isEmpty() ? QString() : prompt.Shown[0].Text, c.Box);
                  }
                  // The captions pile up over all rounds, cancelled ones included: the first comes
                  // from an add case, the last from a delete case.
                  EXPECT_EQ(asked.first(), QStringLiteral("Add note"));
                  EXPECT_EQ(asked.last(), QStringLiteral("Delete comment information"));
                  EXPECT_EQ(stored(r1->GetOID(), "Note"), r1->GetNote());

                  // The drawing texts go the same way.
                  r1->SetDrawingText(QString());
                  // The input is still confirmed here, because answered keeps the true of the last
                  // table row.
                  typed = QStringLiteral("T");
                  select({r1});
                  run("acAddFreeTextPart");
                  EXPECT_EQ(r1->GetDrawingText(), QStringLiteral("T"));
                  EXPECT_EQ(asked.last(), QStringLiteral("Add free text"));
              }),
              0);
}

TEST_F(CustomerCommands, PlanTypesFollowTheCustomerAndAreRefusedWhileEditing)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  // The fixture keeps the customer as a plain level; the cast relies on build
                  // having made it a customer.
                  auto *cu = static_cast<TCustomer *>(customer);
                  cu->SetPlanTypeAmountUsed(2);
                  cu->SetPlanTypeName0(QStringLiteral("Summer"));
                  select({room(floor1, QStringLiteral("R1"))});
                  Form.UpdateCustomerActions();
                  // Only plan type 0 has been given a name by the customer; the others show their
                  // default captions, including those that are disabled.
                  const QString captions[] = {"Summer", "Plantype 1", "Plantype 2", "Plantype 3", "Plantype 4"};
                  for (int n = 0; n < 5; ++n) {
                      QAction *a = Form.MenuAction(QStringLiteral("acPlanType%1").arg(n));
                      // With two plan types in use, 0 and 1 are enabled and 2 to 4 are not.
                      EXPECT_EQ(a->isEnabled(), n < 2) << n;
                      EXPECT_EQ(a->text(), captions[n]) << n;
                  }
                  run("acPlanType1");
                  EXPECT_EQ(cu->GetActivePlanType(), TPlanType::ptPlanType1);

                  // Raised to three so that plan type 2 is available. The refusal below then comes
                  // from the edit state and not from the number of plan types.
                  cu->SetPlanTypeAmountUsed(3);
                  Form.UpdateCustomerActions();
                  Form.SetEditState(3);
                  prompt.Shown.clear();
                  // Qt delivers a window's shortcuts only while that window is active, so this has
                  // to come before the key presses.
                  Form.activateWindow();
                  // Alt+2 asks for plan type 2. While a level is edited, one message appears and
                  // plan type 1 stays active; the same key works once the edit state is back at 0.
                  QTest::keyClick(&Form, Qt::Key_2, Qt::AltModifier);
                  ASSERT_EQ(prompt.Shown.size(), 1) << boxes().toStdString();
                  EXPECT_EQ(prompt.Shown[0].Caption, QStringLiteral("Operation falure"));
                  EXPECT_EQ(cu->GetActivePlanType(), TPlanType::ptPlanType1);
                  Form.SetEditState(0);
                  QTest::keyClick(&Form, Qt::Key_2, Qt::AltModifier);
                  EXPECT_EQ(cu->GetActivePlanType(), TPlanType::ptPlanType2);
              }),
              0);
}

TEST_F(CustomerCommands, RecalculationWindowsFollowTheMarkedCustomersAndTheStateImage)
{
    // Lives outside the lambdas because the callback given to build fills it and the test body
    // reads it afterwards.
    TLevel *other = nullptr;
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form, [&](TLevelList *Top) {
                      other = addLevel(Top, TLevelType::ltCustomer, QStringLiteral("CV"));
                      addLevel(other->GetLevelList(), TLevelType::ltBuilding, QStringLiteral("BV"));
                  });
                  Form.MainTree()->expandAll();
                  TLevel *r1 = room(floor1, QStringLiteral("R1"));
                  select({r1, other});
                  Form.UpdateCustomerActions();
                  // The marks cover two customers here. With R1 alone, further down, the end
                  // calculation is enabled.
                  EXPECT_FALSE(enabled("acEndcalculation"));
                  run("acRecalculate");
                  EXPECT_EQ(recalcViews->Recalculations, 1);
                  // The room stands for the customer it belongs to, and the customers come in the
                  // order of the marks: that of R1 first, then the other one.
                  EXPECT_EQ(recalcViews->Customers, (std::vector<TCustomer *>{r1->GetCustomerLevel(), static_cast<TCustomer *>(other)}));
                  EXPECT_TRUE(recalcViews->RunningSeen);
                  EXPECT_TRUE(recalcViews->BatchSeen) << "the pages do not refresh while the window runs";
                  EXPECT_FALSE(Form.GetRecalcRunning());
                  EXPECT_FALSE(Form.GetBatchRunning());

                  // The recalculation window asking for the end calculation on closing opens it.
                  select({r1});
                  Form.UpdateCustomerActions();
                  EXPECT_TRUE(enabled("acEndcalculation"));
                  // Holds for the next recalculation only, as the fake clears it when answering.
                  // The counters move from 1 to 2 recalculations and from 0 to 1 end calculations.
                  recalcViews->RecalcAsksEnd = true;
                  run("acRecalculate");
                  EXPECT_EQ(recalcViews->Recalculations, 2);
                  EXPECT_EQ(recalcViews->EndCalculations, 1);

                  // The state image of the property pages' header runs the command only when it is on.
                  auto *image = new QLabel(QStringLiteral("R"), Form.Page(QStringLiteral("TabSheet_KeyInfo")));
                  image->setObjectName(QStringLiteral("imRecalc"));
                  image->show();
                  Form.SelectNode(Form.TreeModel()->Root());
                  QTest::mouseClick(image, Qt::LeftButton);
                  EXPECT_FALSE(enabled("acRecalculate"));
                  // The click with the root selected has added nothing to the two earlier runs.
                  EXPECT_EQ(recalcViews->Recalculations, 2);
                  select({r1});
                  // UpdateCustomerActions is not called after this selection, so the command has
                  // to be enabled again without help from the test.
                  QTest::mouseClick(image, Qt::LeftButton);
                  EXPECT_EQ(recalcViews->Recalculations, 3);
              }),
              0);
}

TEST_F(CustomerCommands, AnOptionChangeThatNeedsARecalculationAsksOnceUntilTheTipIsTurnedOff)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  // Must be on at the start, or the first option change would ask nothing.
                  settings().SetTipCustomerOptionFactors(true);
                  int tips = 0;
                  QString tipText;
                  // Takes the place of showing modal dialogs. Only the message window is counted
                  // and answered; another dialog would be rejected without touching tips.
                  Form.ModalRunner = [&](QDialog &Dialog) {
                      auto *message = dynamic_cast<TfmMessage *>(&Dialog);
                      if (!message)
                          return int(QDialog::Rejected);
                      ++tips;
                      tipText = message->MessageLabel()->text();
                      // Ticking the box is what turns the tip off for later changes, while Yes
                      // starts the recalculation. Both effects are checked below.
                      message->CheckBox()->setChecked(true);
                      return int(TModalResult::mrYes);
                  };
                  select({room(floor1, QStringLiteral("R1"))});
                  run("acCustomerOptions");
                  EXPECT_EQ(customerOptions->Shown, 1);
                  EXPECT_EQ(tips, 1);
                  EXPECT_TRUE(tipText.startsWith(QStringLiteral("You have just changed some vitale customer settings.")));
                  EXPECT_EQ(recalcViews->Recalculations, 1);
                  EXPECT_FALSE(settings().GetTipCustomerOptionFactors());

                  // The tip is off now; the next change asks nothing (the flag must change again).
                  static_cast<TCustomer *>(customer)->SetNeedsRecalc(false);
                  run("acCustomerOptions");
                  // The options did open a second time, yet neither the question nor a
                  // recalculation followed: with the tip off, the change does not recalculate on
                  // its own.
                  EXPECT_EQ(customerOptions->Shown, 2);
                  EXPECT_EQ(tips, 1);
                  EXPECT_EQ(recalcViews->Recalculations, 1);

                  // Without a customer a warning, and no dialog.
                  Form.SelectNode(Form.TreeModel()->Root());
                  prompt.Shown.clear();
                  // The handler is called directly and not through its action, so its own check
                  // for a customer is reached even if the action is disabled at the root.
                  Form.acCustomerOptionsExecute();
                  ASSERT_EQ(prompt.Shown.size(), 1);
                  EXPECT_EQ(prompt.Shown[0].Caption, QStringLiteral("Missing Customer"));
                  EXPECT_EQ(customerOptions->Shown, 2);
              }),
              0);
}

TEST_F(CustomerCommands, BatchFormsGetTheMarkedLevelsAndKeepTheirSettingsForTheRun)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  select({room(floor1, QStringLiteral("R1")), room(floor1, QStringLiteral("R2"))});
                  Form.UpdateCustomerActions();
                  // Each form is opened twice, because only the second opening can show what was
                  // kept from the first. Calls 0 and 1 are the recall form, 2 and 3 the connection
                  // form.
                  run("acRecallServiceProfileInfo");
                  run("acRecallServiceProfileInfo");
                  run("acChangeConnectionInfo");
                  run("acChangeConnectionInfo");
                  ASSERT_EQ(batchForms->Calls.size(), 4u);
                  // A reference into Calls, which may move its elements when another call is
                  // logged. It is therefore read before any further command runs.
                  const auto &first = batchForms->Calls[0];
                  EXPECT_EQ(first.Form, TBatchForm::RecallServiceProfileInfo);
                  // Both rooms belong to the same customer, who is passed once.
                  EXPECT_EQ(first.Customers, 1);
                  EXPECT_EQ(first.Levels, 2);
                  EXPECT_TRUE(first.RecalcRunning);
                  EXPECT_TRUE(first.PagesHeld) << "while a recall window is open";
                  // The first call began with zeros, so these are exactly the amounts the fake
                  // added.
                  EXPECT_EQ(batchForms->Calls[1].Settings, (std::array<int, 3>{0x10001, 2, 3}));
                  // The connection form is opened with neither flag set, unlike the recall form.
                  EXPECT_FALSE(batchForms->Calls[2].RecalcRunning);
                  EXPECT_FALSE(batchForms->Calls[2].PagesHeld);
                  // The connection form's value is 16 bits wide.
                  EXPECT_EQ(batchForms->Calls[3].Settings[0], 0x0001);
                  EXPECT_FALSE(Form.GetRecalcRunning());
                  EXPECT_FALSE(Form.GetBatchRunning());

                  // Door numbers from the identifications, after the question.
                  prompt.Answers = {TModalResult::mrYes};
                  run("acCopyLevelIDtoNumber");
                  // room returns the level that already exists under this name, so its new number
                  // can be read. The next line checks the other room in storage.
                  EXPECT_EQ(room(floor1, QStringLiteral("R2"))->GetUserNumber(), QStringLiteral("R2"));
                  EXPECT_EQ(stored(room(floor1, QStringLiteral("R1"))->GetOID(), "UserNumber"), QStringLiteral("R1"));
              }),
              0);
}

TEST_F(CustomerCommands, TheCustomerMenuOffersDepartmentsOnceAndOnlyWithTheLevelRight)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  QMenu *menu = menus::SubMenu(Form.menuBar(), "miCustomer");
                  ASSERT_NE(menu, nullptr);
                  int shown = 0;
                  // Counts the visible entries with this caption, so a hidden entry of the same
                  // text would not matter. The ampersand is Qt's mnemonic mark and is part of the
                  // text.
                  for (const QAction *a : menu->actions())
                      shown += a->isVisible() && a->text() == QStringLiteral("&Departments");
                  EXPECT_EQ(shown, 1);

                  select({customer});
                  Form.UpdateCustomerActions();
                  EXPECT_TRUE(enabled("acDepartments"));
                  // Without the level-data right the rights switch the command off.
                  Form.MenuAction(QStringLiteral("miDepartments"))->setEnabled(false);
                  // The menu entry's enabled state stands for the right here. It is taken over
                  // only when the customer actions are updated, and then prevails although the
                  // customer is still selected.
                  Form.UpdateCustomerActions();
                  EXPECT_FALSE(enabled("acDepartments"));
              }),
              0);
}

TEST_F(CustomerCommands, TheDepartmentTreeFollowsStoredDepartments)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  auto *tree = Form.findChild<QTreeWidget *>(QStringLiteral("tviewDepartments"));
                  ASSERT_NE(tree, nullptr);
                  TDepartmentList *list = static_cast<TCustomer *>(customer)->DepartmentList(TDepartmentType::dtDepA);
                  auto *top = static_cast<TDepartment *>(list->Add());
                  top->SetUserID(QStringLiteral("D1"));
                  top->SetText(QStringLiteral("Cleaning"));
                  flush();
                  // The upper department is already flushed at this point, so the next flush has
                  // to put a node beneath one that is in the tree.
                  auto *sub = static_cast<TDepartment *>(top->GetDepartmentList()->Add());
                  sub->SetUserID(QStringLiteral("D11"));
                  sub->SetText(QStringLiteral("Floors"));
                  flush();
                  // Stops the body if the node is missing, as topLevelItem would return null and
                  // the next lines follow it.
                  ASSERT_EQ(tree->topLevelItemCount(), 1);
                  QTreeWidgetItem *topNode = tree->topLevelItem(0);
                  EXPECT_EQ(topNode->text(0), QStringLiteral("D1, Cleaning"));
                  ASSERT_EQ(topNode->childCount(), 1);
                  EXPECT_EQ(topNode->child(0)->text(0), QStringLiteral("D11, Floors"));
                  EXPECT_EQ(Form.DepartmentTree().NodeOf(sub), topNode->child(0));

                  sub->SetText(QStringLiteral("Walls"));
                  flush();
                  // Read through the node pointer obtained before the change, so the existing node
                  // must be updated and not replaced.
                  EXPECT_EQ(topNode->child(0)->text(0), QStringLiteral("D11, Walls"));

                  // The owner of new departments: the focused department, else the current customer.
                  shell::TObserver *observer = Form.Observer(QStringLiteral("obDepartmentsA"));
                  ASSERT_NE(observer, nullptr);
                  select({room(floor1, QStringLiteral("R1"))});
                  // No department is focused yet, so the current customer owns new ones. Focusing
                  // the node below moves ownership to that department.
                  EXPECT_EQ(observer->GetOwner(), customer);
                  tree->setCurrentItem(topNode);
                  EXPECT_EQ(observer->GetOwner(), top);
                  std::vector<TObject *> selected;
                  observer->GetSelected(selected);
                  EXPECT_TRUE(selected.empty()) << "only while the page shows";
                  // Brings the departments page to the front. The focused department was there
                  // before too, but is reported only from now on.
                  Form.PageControl_Data()->setCurrentIndex(3);
                  observer->GetSelected(selected);
                  EXPECT_EQ(selected, (std::vector<TObject *>{top}));

                  // A removed department takes its node and the nodes below it.
                  Form.DepartmentTree().Notify(top, TUpdateType::utDelete);
                  // Only the notification is sent; the test does not delete the department
                  // objects. That is why sub can still serve as a key in the next check, whereas
                  // topNode must not be used any more.
                  EXPECT_EQ(tree->topLevelItemCount(), 0);
                  EXPECT_EQ(Form.DepartmentTree().NodeOf(sub), nullptr);
              }),
              0);
}

} // namespace
} // namespace kv::test
