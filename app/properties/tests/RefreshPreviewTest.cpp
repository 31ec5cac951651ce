// The property pages following the selection over a calculating customer on SQLite: several
// levels show their common values or the differs marker, a refresh changes nothing during an edit
// or a batch, one failure is shown once and locks the level pages, and the preview takes what the
// pages show, the current level's stored value where they show the marker.
#include "app/shell/mainwindow/tests/ProgramFixture.h"

#include "app/calc/UCalcRoom.h"
#include "app/components/values/NumEdit.h"
#include "app/properties/AddressPage.h"
#include "app/properties/AreaPage.h"
#include "app/properties/FactorPage.h"
#include "app/properties/BasisModelPage.h"
#include "app/properties/KeyInfoPage.h"
#include "app/properties/MultiSelection.h"
#include "app/properties/PropertyPages.h"
#include "app/properties/ServiceLevelPage.h"
#include "domain/planning/ParameterInfos.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/ServiceInfos.h"
#include "domain/levels/Customers.h"
#include "app/components/values/GridBox.h"

#include <QTest>
#include "app/shell/mainwindow/DMNewMain.h"
#include "app/shell/mainwindow/tests/CalculableCustomer.h"
#include "domain/helpers/ProgramSwitches.h"
#include "domain/planning/FactorInfos.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include <stdexcept>

namespace kv::test {
namespace {

// The views' door as the window sees it, keeping the previews it was handed; it can fail the
// refresh on request.
class TRecordingViews : public IRecalcViews {
public:
    // Keeps each set of preview figures in call order, so a test can check that a recalculation
    // reached the views by finding Shown non-empty.
    void ShowPreviewTimeCosts(const TPreviewTimeCosts &Figures) override { Shown.push_back(Figures); }
    void AddLevelTotalTimes(TLevel *, bool) override
    {
        // The exception leaves through the refresh that called this method. Its text is what the
        // failure test looks for in the error box, so the wording here and there must agree.
        if (Fail)
            throw std::runtime_error("disk gone");
    }
    std::vector<TPreviewTimeCosts> Shown;
    // Off by default, so a refresh succeeds until a test turns this on. It stays on until the test
    // clears it again.
    bool Fail = false;
};

// Each test uses two program starts on one database. SetUp builds the customer in the first, and
// run() opens it again in the second and hands the loaded tree to the test body. The pointers
// form, views and rooms belong to the second start and are only meaningful inside the body given
// to run().
class RefreshPreview : public TProgramFixture {
protected:
    void SetUp() override
    {
        TProgramFixture::SetUp();
        prompt.DefaultResult = TModalResult::mrOk;
        // This start only fills the database. The recording doors are assigned after it, so they
        // take effect in the start that run() makes and not while the customer is being built.
        ASSERT_EQ(start([&](TMainForm &Form) { customer.Build(Form); }), 0);
        // The lambda runs later, during a start, and captures this in order to set views. The
        // recorder is put in place after InstallPropertyPages, so it is the one the doors end up
        // holding.
        installDoors = [this](TMainForm &Form) {
            InstallPropertyPages(Form);
            auto recording = std::make_unique<TRecordingViews>();
            // The raw pointer is taken before the move, because the unique_ptr is empty
            // afterwards. The form's doors own the recorder, and views only borrows it.
            views = recording.get();
            Form.Doors().RecalcViews = std::move(recording);
        };
    }
    // Runs Inside with the tree loaded; rooms R1 … R3 in rooms.
    void run(const std::function<void(TMainForm &)> &Inside)
    {
        // A fatal assertion in the body returns from that lambda only, and one here returns from
        // run() only. The code after run() in a test is therefore still reached, which the switch
        // test relies on for its clean-up.
        ASSERT_EQ(start([&](TMainForm &Form) {
                      form = &Form;
                      // Both loads come before the lookups below, which dereference the result of
                      // FindByOID without a check. The room nodes have to be in the tree by then.
                      Form.LoadSubtreeChildren(Form.TreeModel()->Root());
                      Form.LoadSubtreeChildren(Form.TreeModel()->Root());
                      // The level pointers are looked up anew from the stored OIDs, because those
                      // of the building start do not belong to this tree. The order of
                      // customer.Rooms is kept, so rooms[0] is R1 and rooms[1] is R2.
                      rooms.clear();
                      for (std::int32_t oid : customer.Rooms)
                          rooms.push_back(Form.TreeModel()->FindByOID(oid)->Data.Level);
                      Inside(Form);
                  }),
                  0);
    }
    TMainForm::TNode *node(const TLevel *Level) const { return form->TreeModel()->FindByOID(Level->GetOID()); }
    // Focuses the first level, marks the others, and refreshes as the delayed refresh does.
    void select(const std::vector<TLevel *> &Levels)
    {
        // The order of Levels matters: the first becomes the current index, which is the focused
        // level the preview works for, and the rest are added with Select, which leaves the
        // current index alone. {R1, R3} and {R3, R1} mark the same levels but give different
        // previews. An empty list changes no selection and only refreshes.
        QItemSelectionModel &selection = *form->MainTree()->selectionModel();
        bool first = true;
        for (TLevel *level : Levels) {
            const QModelIndex index = form->TreeModel()->IndexOf(node(level));
            if (first)
                selection.setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
            else
                selection.select(index, QItemSelectionModel::Select);
            first = false;
        }
        refresh();
    }
    // Calls the pages directly instead of waiting for a delayed refresh, so a test can check the
    // controls on the next line.
    void refresh() { form->Doors().PropertyPages->RefreshLevelProperties(true); }
    // The cast is unchecked. It holds because SetUp installs the property pages through
    // InstallPropertyPages before a body runs.
    TPropertyPages &pages() const { return static_cast<TPropertyPages &>(*form->Doors().PropertyPages); }
    // Finds a control by object name and widget type together, so a right name with a wrong type
    // is also not found. It then throws with the name in the message, which tells more than a
    // crash on a null pointer.
    template <typename W> W &control(const char *Name) const
    {
        W *w = form->findChild<W *>(QString::fromLatin1(Name));
        if (!w)
            throw std::logic_error(Name);
        return *w;
    }
    // Counts over all prompts kept so far, not just the latest. A second check that still yields 1
    // therefore proves that no further error box came up in between.
    int errorBoxes() const
    {
        int n = 0;
        for (const TPrompt &p : prompt.Shown)
            n += p.Text.startsWith(QStringLiteral("Error loading data, with message:")) ? 1 : 0;
        return n;
    }

    // Outlives both starts and keeps the OIDs of the rooms and the floor, which are the only link
    // from the building start to the levels loaded later.
    TCalculableCustomer customer;
    TMainForm *form = nullptr;
    TRecordingViews *views = nullptr;
    std::vector<TLevel *> rooms;
};

// Runs three selections over rooms holding A/3/100, A/3/100 and B/5/120. The first pair agrees in
// every value and the second pair in none, so one flag can state what to expect of all three
// controls.
TEST_F(RefreshPreview, SeveralLevelsShowTheirCommonValueOrTheDiffersMarker)
{
    run([&](TMainForm &) {
        const char *names[] = {"A", "A", "B"};
        const int furnish[] = {3, 3, 5};
        const int factors[] = {100, 100, 120};
        for (std::size_t i = 0; i < 3; ++i) {
            rooms[i]->SetText(QString::fromLatin1(names[i]));
            rooms[i]->SetFurnishLevel(std::int8_t(furnish[i]));
            rooms[i]->GetFactorInfo()->SetInventory(factors[i]);
        }
        QLineEdit &name = control<QLineEdit>("edName");
        QSpinBox &level = control<QSpinBox>("seFurnishLevel");
        QSpinBox &factor = control<QSpinBox>("seFactorInv");
        struct TCase {
            std::vector<TLevel *> Selected;
            QString Name, Furnish;
            int Factor;
        };
        // R1 and R2 agree, so their values appear as they are. R1 and R3 differ: the name shows
        // [], the furnish level its own marker number and the factor 1. R3 alone checks that a
        // marker goes away again.
        const TCase cases[] = {{{rooms[0], rooms[1]}, QStringLiteral("A"), QStringLiteral("3"), 100},
                               {{rooms[0], rooms[2]}, QStringLiteral("[]"), QStringLiteral("-11554433"), 1},
                               {{rooms[2]}, QStringLiteral("B"), QStringLiteral("5"), 120}};
        for (const TCase &c : cases) {
            QItemSelectionModel &selection = *form->MainTree()->selectionModel();
            // Drops the marks left by the previous case. Qt keeps the current index here, and
            // select() then moves it to the first level of the new case.
            selection.clearSelection();
            select(c.Selected);
            const bool differs = c.Name == QStringLiteral("[]");
            EXPECT_EQ(name.text(), c.Name);
            EXPECT_EQ(name.font().italic(), differs) << c.Name.toStdString();
            EXPECT_EQ(level.text(), c.Furnish);
            EXPECT_EQ(level.font().italic(), differs);
            EXPECT_EQ(factor.value(), c.Factor);
            // The factor's marker is 1, which could also be a real factor. The page has to keep
            // separately whether the levels differ, and the value in the spin box cannot tell.
            EXPECT_EQ(pages().Factors().Differs(TObjectType::otInventory), differs);
            // Filling the controls emits the same change signals as typing does. A refresh must
            // not let them through as edits, or merely selecting a level would leave changes to
            // save.
            EXPECT_EQ(form->ChangeList().Count(), 0) << "showing records nothing";
        }
        // The marker is not what the preview takes: the focused level's stored values are.
        form->MainTree()->selectionModel()->clearSelection();
        select({rooms[0], rooms[2]});
        // The spin box shows 1 for this pair, yet the preview gets the 100 stored on R1, which is
        // focused.
        EXPECT_EQ(pages().FactorEdit(TObjectType::otInventory), std::optional<double>(100));
        EXPECT_EQ(pages().Areas().FurnishLevelForPreview(rooms[0]), 3);
        form->MainTree()->selectionModel()->clearSelection();
        select({rooms[2], rooms[0]});
        // Same two levels with the focus on R3: the answer turns from 100 to 120, so it follows
        // the focus and not the order in the tree.
        EXPECT_EQ(pages().FactorEdit(TObjectType::otInventory), std::optional<double>(120));
        // A level set by the user replaces the marker.
        level.setValue(4);
        // The value was set with signals on, as a user's change would be. From here the shown 4
        // counts and not the 5 stored on R3.
        EXPECT_FALSE(level.font().italic());
        EXPECT_EQ(pages().Areas().FurnishLevelForPreview(rooms[2]), 4);
    });
}

// The level is renamed behind the page's back, so the name edit stays out of date until a refresh
// really runs. Each blocked refresh must leave the old text, and the last step must bring the new
// one.
TEST_F(RefreshPreview, ARefreshChangesNothingDuringAnEditOrABatch)
{
    run([&](TMainForm &Form) {
        select({rooms[0]});
        QLineEdit &name = control<QLineEdit>("edName");
        const QString shown = name.text();
        rooms[0]->SetText(QStringLiteral("renamed"));
        // State 3 is the pending edit of an existing level. A refresh now would overwrite what the
        // user has typed.
        Form.SetEditState(3);
        refresh();
        EXPECT_EQ(name.text(), shown) << "an edit is pending";
        Form.SetEditState(0);
        Form.SetBatchRunning(true);
        refresh();
        EXPECT_EQ(name.text(), shown) << "a batch runs";
        // The batch bracket clears the flag and refreshes once it ends.
        Form.SetBatchRunning(false);
        // The flag was cleared by hand just before, so a true value seen inside comes from
        // RunBatch itself. There is no call to refresh() after it: the new name on screen can only
        // come from the refresh that ends the batch.
        bool inside = false;
        Form.RunBatch([&] { inside = Form.GetBatchRunning(); });
        EXPECT_TRUE(inside);
        EXPECT_FALSE(Form.GetBatchRunning());
        EXPECT_EQ(name.text(), QStringLiteral("renamed"));
    });
}

TEST_F(RefreshPreview, AFailedRefreshIsShownOnceThenNothingRefreshesAndTheLevelPagesAreLocked)
{
    run([&](TMainForm &Form) {
        select({rooms[0]});
        QWidget &keyInfo = *Form.Page(QStringLiteral("TabSheet_KeyInfo"));
        EXPECT_TRUE(keyInfo.isEnabled());
        // Set only after one good refresh, so the pages are enabled and show R1 before the
        // failure. That makes both the locking and the frozen contents visible.
        views->Fail = true;
        refresh();
        EXPECT_EQ(errorBoxes(), 1) << boxes().toStdString();
        EXPECT_TRUE(boxes().contains(QStringLiteral("disk gone")));
        // Flag 6 stays set and stands for the failure, while flag 7 covers only the running
        // refresh. Were 7 left set as well, the program would look as if it were still refreshing.
        EXPECT_TRUE(Form.IsBusy(6));
        EXPECT_FALSE(Form.IsBusy(7)) << "the running flag is cleared however the refresh ends";
        EXPECT_FALSE(keyInfo.isEnabled());
        EXPECT_FALSE(Form.Page(QStringLiteral("TabSheet_Notes"))->isEnabled());
        // The views work again from here. If the next selection still changes nothing, it is
        // because no refresh was tried, not because another one failed.
        views->Fail = false;
        const QString shown = control<QLineEdit>("edUserIndex").text();
        select({rooms[1]});
        EXPECT_EQ(control<QLineEdit>("edUserIndex").text(), shown) << "no refresh after a failure";
        EXPECT_EQ(errorBoxes(), 1);
        EXPECT_FALSE(keyInfo.isEnabled());
    });
}

TEST_F(RefreshPreview, SpecialFeature10KeepsTheFourSingleLevelPages)
{
    QFile ini(dir.filePath(QStringLiteral("ZVR.ini")));
    // Opened for appending, so settings already in the file are kept. It is closed before the
    // program starts, so that the text is on disk when the switches are read.
    ASSERT_TRUE(ini.open(QIODevice::Append));
    ini.write("[General]\nSpecial Feature 10=1\n");
    ini.close();
    // The switches are cached in the process, so the cache is dropped once the file is written and
    // before the start that should see the new line.
    ResetProgramSwitchCaches();
    run([&](TMainForm &) {
        // R2 gets values of its own, 120 and 7, so a page that wrongly followed the selection
        // would show them in place of R1's.
        rooms[1]->GetFactorInfo()->SetInventory(120);
        rooms[1]->SetFurnishLevel(7);
        select({rooms[0]});
        QSpinBox &factor = control<QSpinBox>("seFactorInv");
        const int before = factor.value();
        const int furnish = control<QSpinBox>("seFurnishLevel").value();
        select({rooms[1]});
        EXPECT_EQ(factor.value(), before) << "the factors page keeps what it showed";
        EXPECT_EQ(control<QSpinBox>("seFurnishLevel").value(), furnish) << "so does the furnish level";
        EXPECT_EQ(control<QLineEdit>("edUserIndex").text(), QStringLiteral("R2")) << "the key information follows";
    });
    // Drops the cached switch again, so later tests in the same process do not run with the
    // feature on.
    ResetProgramSwitchCaches();
}

TEST_F(RefreshPreview, NothingSelectedShowsKeyInformationAndALockedOwnerDisablesThePages)
{
    run([&](TMainForm &Form) {
        // Starts on another tab, so that the switch to the key information can be seen as the work
        // of the refresh.
        Form.PageControl_Properties()->setCurrentWidget(Form.Page(QStringLiteral("TabSheet_Notes")));
        Form.MainTree()->selectionModel()->setCurrentIndex(Form.TreeModel()->IndexOf(Form.TreeModel()->Root()),
                                                           QItemSelectionModel::ClearAndSelect);
        refresh();
        EXPECT_EQ(Form.PageControl_Properties()->currentWidget(), Form.Page(QStringLiteral("TabSheet_KeyInfo")));
        for (QToolButton *button : pages().Addresses().sbAdr)
            EXPECT_EQ(button->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
        EXPECT_TRUE(Form.Page(QStringLiteral("TabSheet_KeyInfo"))->isEnabled());
        // The database root has no level type: its header names no error.
        DMNewMain()->RefreshPropertyTabs(true);
        EXPECT_EQ(control<QLabel>("PanelHeaderKeyInfo").text(), QStringLiteral("Level information"));

        // Only the floor is locked, not the room. The room's pages must still be disabled, so the
        // check has to look at the owners as well. The lock is set before select(), whose refresh
        // applies it.
        form->TreeModel()->FindByOID(customer.Floor)->Data.Level->SetLockState(true);
        select({rooms[0]});
        EXPECT_FALSE(Form.Page(QStringLiteral("TabSheet_KeyInfo"))->isEnabled()) << "locked through its floor";
        EXPECT_FALSE(Form.Page(QStringLiteral("TabSheet_Contacts"))->isEnabled());
    });
}

// The expected factors come from 80 on the floor and 50 on R1. R1's accumulated factor is 80 times
// 50 per cent, which is 40.
TEST_F(RefreshPreview, ThePreviewTakesTheEditedAreaAndTheFactorsByTheirRule)
{
    run([&](TMainForm &Form) {
        Form.RoomRecalculation = [](TLevel &, int) {};
        TLevel *floor = Form.TreeModel()->FindByOID(customer.Floor)->Data.Level;
        floor->GetFactorInfo()->SetInventory(80);
        rooms[0]->GetFactorInfo()->SetInventory(50);
        rooms[1]->GetFactorInfo()->SetInventory(100);
        select({rooms[0]});
        calc::TCalcRoom &preview = Form.PreviewCalc();

        // A net area goes in at once and is shown; it is stored only on OK.
        pages().Areas().neAreaNetto->SetValue(33);
        // No explicit recalculation was asked for, so the figures got here through the area edit's
        // own change. The level keeps its stored 10 while the preview already has 33.
        ASSERT_FALSE(views->Shown.empty());
        EXPECT_DOUBLE_EQ(preview.GetAreaNetto(), 33);
        EXPECT_EQ(preview.GetLevel(), rooms[0]);
        EXPECT_DOUBLE_EQ(rooms[0]->GetAreaNetto(), 10);

        // The spin edit's per cent of the owner's accumulated factor; an empty edit: the owner's.
        QSpinBox &factor = control<QSpinBox>("seFactorInv");
        EXPECT_EQ(factor.value(), 50);
        // 50 per cent of the floor's 80.
        EXPECT_DOUBLE_EQ(preview.GetFactorInv(), 40);
        // A spin box has no empty value, so the inner line edit is cleared instead. The rule has
        // to look at the text: with nothing typed, the owner's 80 goes in undiminished.
        factor.findChild<QLineEdit *>()->clear();
        Form.RecalcRoomFromEdits(rooms[0]);
        EXPECT_DOUBLE_EQ(preview.GetFactorInv(), 80);
        // Adding a child starts from the selected level's own accumulated factor.
        factor.setValue(100);
        // In state 2 the edits describe a new child of R1, so the spin box's 100 per cent applies
        // to R1's stored 40 and gives 40. Taken from the floor it would have been 80.
        Form.SetEditState(2);
        Form.RecalcRoomFromEdits(rooms[0]);
        EXPECT_DOUBLE_EQ(preview.GetFactorInv(), 40);
        // Back to editing the existing level, so that OK stores the area on R1 and does not add a
        // child.
        Form.SetEditState(3);
        Form.OKButton()->click();
        EXPECT_EQ(Form.GetEditState(), 0) << Form.LastBalloonText().toStdString();
        EXPECT_DOUBLE_EQ(rooms[0]->GetAreaNetto(), 33);

        // Two levels with 50 and 100: the spin shows 1, the preview takes the focused level's 50.
        rooms[0]->GetFactorInfo()->SetInventory(50);
        // R1 was set to 50 again just before, since the spin edit stood at 100 when OK was
        // clicked. Using the shown 1 would give 0.8, while R1's stored 50 gives 40.
        select({rooms[0], rooms[1]});
        EXPECT_EQ(factor.value(), 1);
        Form.RecalcRoomFromEdits(rooms[0]);
        EXPECT_DOUBLE_EQ(preview.GetFactorInv(), 40);
    });
}

TEST_F(RefreshPreview, OnlyAnEnabledCheckedTrimRoundBoxKeepsItsPeriodType)
{
    run([&](TMainForm &Form) {
        select({rooms[0]});
        QCheckBox &round = control<QCheckBox>("cbUsedTrimRoundP1R2");
        calc::TCalcRoom &preview = Form.PreviewCalc();
        struct TCase {
            bool Checked, Enabled, Kept;
        };
        // Checked and enabled keeps the period type. The other two cases each take away one
        // condition, so neither is enough alone.
        for (const TCase c : {TCase{true, true, true}, TCase{true, false, false}, TCase{false, true, false}}) {
            {
                // Blocks the box's signals for setChecked only, so no handler recalculates or
                // starts an edit. The inner scope ends the block before the box is enabled or
                // disabled and the explicit recalculation runs.
                const QSignalBlocker quiet(round);
                round.setChecked(c.Checked);
            }
            round.setEnabled(c.Enabled);
            Form.RecalcRoomFromEdits(rooms[0]);
            EXPECT_EQ(preview.GetCalcPeriodTypes().Contains(TPeriodType::ptPeriod1Trim2), c.Kept)
                << c.Checked << c.Enabled;
        }
    });
}

// The program codes, parameters and frequency profiles the pages show go into the preview; with
// several levels selected the frames and parameter edits keep another level's values, so the
// focused level's own go in until they are changed.
TEST_F(RefreshPreview, ThePreviewTakesTheShownCodesParametersAndFrequenciesTheFocusedLevelsOwnUntilChanged)
{
    run([&](TMainForm &Form) {
        Form.RoomRecalculation = [](TLevel &, int) {};
        TBasisSet *set = rooms[0]->GetCustomerLevel()->GetBasisSet();
        // The cast gives null if the set is of another kind, so it is asserted before the list is
        // used.
        auto *objects = dynamic_cast<TObjectBaseSet *>(set->ObjectSet(TObjectType::otInventory));
        ASSERT_NE(objects, nullptr);
        auto *weekly = static_cast<TFreqProfile *>(objects->GetFreqProfileList()->Add());
        weekly->SetUserID(QStringLiteral("WEEK"));
        weekly->Update();
        // R1 and R2 differ in all three things checked: 4 and 2 days, 7 and 2 for the parameter,
        // the weekly profile and none. Each result below therefore shows which level it came from.
        rooms[0]->GetProgramInfo()->SetP1Days(4);
        rooms[1]->GetProgramInfo()->SetP1Days(2);
        rooms[0]->GetParameterInfo()->SetParameterValue(3, 7);
        rooms[1]->GetParameterInfo()->SetParameterValue(3, 2);
        rooms[0]->GetServiceInfo()->SetFreqProfile(TObjectType::otInventory, weekly);
        calc::TCalcRoom &preview = Form.PreviewCalc();
        TServiceLevelPage &service = pages().ServiceLevel();

        select({rooms[0]});
        Form.RecalcRoomFromEdits(rooms[0]);
        EXPECT_EQ(preview.GetP1Days(), 4);
        EXPECT_DOUBLE_EQ(preview.GetParam3Value(), 7);
        EXPECT_EQ(preview.GetInvFreqID(), weekly);
        // Typed values go in at the keystroke.
        QLineEdit &days = *Form.findChild<QWidget *>(QStringLiteral("FrPgmCode1"))->findChild<QLineEdit *>(QStringLiteral("P1"));
        // Several frames may hold an edit of this name, so the search stays within the first
        // frame. Selecting all lets the key replace the 4; otherwise the digit would be added to
        // it.
        days.setFocus();
        days.selectAll();
        QTest::keyClicks(&days, QStringLiteral("3"));
        EXPECT_EQ(preview.GetP1Days(), 3);
        QLineEdit &param = control<QLineEdit>("fnParam3");
        param.selectAll();
        QTest::keyClicks(&param, QStringLiteral("9"));
        EXPECT_DOUBLE_EQ(preview.GetParam3Value(), 9);
        // Drops the typed 3 and 9. A pending edit would also keep the next selection from
        // refreshing the pages.
        Form.CancelLevelEdit();

        // Focused R2 with R1 marked: the frame and the edit still show R1's values.
        select({rooms[1], rooms[0]});
        EXPECT_EQ(service.cbFreqID[1]->text(), kDifferingText) << "the inventory frequencies differ";
        // The values have to be R2's 2, 2 and no profile, although the controls still hold R1's.
        // Null here means R2 has no frequency profile of its own.
        Form.RecalcRoomFromEdits(rooms[1]);
        EXPECT_EQ(preview.GetLevel(), rooms[1]);
        EXPECT_EQ(preview.GetP1Days(), 2);
        EXPECT_DOUBLE_EQ(preview.GetParam3Value(), 2);
        EXPECT_EQ(preview.GetInvFreqID(), nullptr) << "R2's own, not the marker";
        param.selectAll();
        QTest::keyClicks(&param, QStringLiteral("5"));
        // Only the parameter was typed into, so only it switches from the stored to the shown
        // value. The days stay at R2's 2: the change is tracked for each control and not for the
        // page as a whole.
        EXPECT_DOUBLE_EQ(preview.GetParam3Value(), 5) << "changed: the edit's value";
        EXPECT_EQ(preview.GetP1Days(), 2);
        Form.CancelLevelEdit();
    });
}

} // namespace
} // namespace kv::test
