// The service level page on the program's own database: a chosen service profile brings its
// frequencies, quality profile and programmes on screen and on OK (or only itself with the runtime
// switch off), an unknown programme is refused, a factor set through the popup is recorded even at
// its old value, and the marks show where the level departs from its profile.
#include "app/properties/tests/PagesFixture.h"

#include "app/components/values/GridBox.h"
#include "app/masterdata/FraPgmCode.h"
#include "app/masterdata/FraServProfList.h"
#include "app/masterdata/FrmProgramCodes.h"
#include "app/masterdata/FrmServiceProfileSelection.h"
#include "app/properties/PropertyPages.h"
#include "app/properties/QualityPage.h"
#include "app/properties/ServiceLevelPage.h"
#include "domain/planning/FactorInfos.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/ProgramCodes.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/ServiceInfos.h"
#include "domain/users/UserSettings.h"

#include <QItemSelectionModel>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>

namespace kv::test {
namespace {

using components::TGridBox;

// Each test builds its customer inside its own program start and works through the page's handlers
// directly. The helpers for building, selecting and finding rooms come from TPagesFixture.
class ServiceLevelPageTest : public TPagesFixture {
protected:

    // The calculable customer's basis set gets a weekly inventory frequency "W1", a quality
    // profile "Q1" and a service profile "SP" with both and the programme "5"; the programme
    // list knows "5" for period 1.
    void build(TMainForm &Form)
    {
        // The order is from the referenced to the referring: the frequency and quality profiles
        // are added and flushed first, then the service profile that points to them. Each flush
        // comes before the objects are used by the next group.
        TBasisSet *set = buildCustomer(Form);
        using C = TCalculableCustomer;
        weekly = static_cast<TFreqProfile *>(set->GetInvObjectSet()->GetFreqProfileList()->Add());
        weekly->SetUserID(QStringLiteral("W1"));
        weekly->SetText(QStringLiteral("Weekly"));
        quality = static_cast<TQualityProfile *>(set->GetQualityProfileList()->Add());
        quality->SetUserID(QStringLiteral("Q1"));
        C::flush();
        profile = static_cast<TServiceProfile *>(set->GetServiceProfileList()->Add());
        profile->SetUserID(QStringLiteral("SP"));
        profile->SetText(QStringLiteral("Standard"));
        C::flush();
        profile->SetFreqProfile(TObjectType::otInventory, weekly);
        profile->SetQualityProfile(quality);
        // The programme is kept as text, not as a pointer. It is matched to the programme code
        // added below only because both use the ID 5.
        profile->GetProgramInfo()->SetPgmP1(QStringLiteral("5"));
        C::flush();
        auto *code = static_cast<TProgramCode *>(Form.PD().GetProgramCodeList()->Add());
        code->SetUserID(QStringLiteral("5"));
        code->SetPgmType(TPgmType::ptP1);
        // These days are what the frame shows once the code is entered; the test on period days
        // relies on the 5.
        code->SetDays(5);
        C::flush();
        // Comes last, so that the tree is shown over the finished data.
        showTree();
    }
    TServiceLevelPage &page() const { return static_cast<TPropertyPages &>(*form->Doors().PropertyPages).ServiceLevel(); }
    // Picks the profile as a user would: entering the box comes first, then the choice. The entry
    // is found by its object and not by its text, so a second profile with a similar name could
    // not be taken by mistake. FAIL ends only this helper, and the test goes on after it.
    void chooseProfile()
    {
        page().cbServProfIDEnter();
        for (int i = 0; i < page().cbServProfID->Items().Count(); ++i)
            if (page().cbServProfID->Items().GetObject(i) == profile)
                return page().cbServProfID->SetItemIndex(i);
        FAIL() << "the basis set's profile is not offered";
    }
    // Position of the inventory type in the page's arrays of boxes, names, marks and factors.
    // Position 0 is the floor, which the tests use as the neighbour that must not change.
    static constexpr int kInventory = 1;

    // Set by build() and owned by the lists they were added to. They are compared by address, so
    // they hold only within the start that built them.
    TFreqProfile *weekly = nullptr;
    TQualityProfile *quality = nullptr;
    TServiceProfile *profile = nullptr;
};

// Checks the same choice twice, first with the profile's settings copied and then with the switch
// off. Screen and stored level are checked separately, because the settings appear at once but are
// stored only on OK.
TEST_F(ServiceLevelPageTest, AChosenProfileBringsItsSettingsOnScreenAndOnOKOrOnlyItselfWhenSwitchedOff)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  Form.RoomRecalculation = [](TLevel &, int) {};
                  select(room(0));
                  chooseProfile();
                  EXPECT_EQ(page().edServProfTxt->text(), QStringLiteral("Standard"));
                  EXPECT_EQ(page().cbFreqID[kInventory]->text(), QStringLiteral("W1"));
                  EXPECT_EQ(page().edFreqName[kInventory]->text(), QStringLiteral("Weekly"));
                  EXPECT_EQ(page().KeyInfo_Pgm[0]->text(), QStringLiteral("5"));
                  // The quality profile is shown on another page, so choosing a service profile
                  // has to reach beyond its own page.
                  auto &qualityPage = static_cast<TPropertyPages &>(*Form.Doors().PropertyPages).Quality();
                  EXPECT_EQ(qualityPage.cbQualProfID->text(), QStringLiteral("Q1"));
                  Form.btnOKClick();
                  TServiceInfo *service = room(0)->GetServiceInfo();
                  EXPECT_EQ(service->GetServiceProfile(), profile);
                  EXPECT_EQ(service->GetFreqProfile(TObjectType::otInventory), weekly);
                  EXPECT_EQ(service->GetQualityProfile(), quality);
                  EXPECT_EQ(room(0)->GetProgramInfo()->GetPgmP1(), QStringLiteral("5"));
                  // Selecting the room again makes the page compare the stored level with its
                  // profile. Everything was just taken over from the profile, so no mark may show.
                  select(room(0));
                  // isHidden() asks whether the label itself was hidden. isVisible() would also be
                  // false when only the tab around it is not showing, and would prove nothing.
                  for (QLabel *mark : page().lbFreqOBS)
                      EXPECT_TRUE(mark->isHidden()) << mark->objectName().toStdString();
                  EXPECT_TRUE(page().lbQualityProfileOBS->isHidden());
                  EXPECT_TRUE(page().lbProgramOBS->isHidden());

                  // A frequency of its own shows its mark.
                  room(0)->GetServiceInfo()->SetFreqProfile(TObjectType::otInventory, nullptr);
                  // The level has no inventory frequency now while its profile still has W1. An
                  // empty setting thus counts as a departure too, and only the inventory mark
                  // appears.
                  select(room(0));
                  EXPECT_FALSE(page().lbFreqOBS[kInventory]->isHidden());
                  EXPECT_TRUE(page().lbFreqOBS[0]->isHidden());

                  // Switched off, only the reference follows.
                  TUserList::GetTemporaryBehaviours().SetDataOnLevelFromServiceProfile = false;
                  // Room 1 must start without a frequency, or an empty box and a null profile
                  // further down would not show that copying was left out.
                  ASSERT_EQ(room(1)->GetServiceInfo()->GetFreqProfile(TObjectType::otInventory), nullptr);
                  select(room(1));
                  EXPECT_EQ(page().cbFreqID[kInventory]->text(), QString());
                  chooseProfile();
                  EXPECT_EQ(page().cbFreqID[kInventory]->text(), QString());
                  Form.btnOKClick();
                  // With the switch off the reference to the profile is stored, while the
                  // frequency and the quality profile stay empty.
                  EXPECT_EQ(room(1)->GetServiceInfo()->GetServiceProfile(), profile);
                  EXPECT_EQ(room(1)->GetServiceInfo()->GetFreqProfile(TObjectType::otInventory), nullptr);
                  EXPECT_EQ(room(1)->GetServiceInfo()->GetQualityProfile(), nullptr);
              }),
              0);
}

TEST_F(ServiceLevelPageTest, TheProfilePickerPutsItsChoiceIntoTheBox)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  Form.RoomRecalculation = [](TLevel &, int) {};
                  auto &pages = static_cast<TPropertyPages &>(*Form.Doors().PropertyPages);
                  select(room(0));
                  // Stays at -1 if the dialog is never run or has no tree in it, which keeps both
                  // cases apart from an empty list with 0 rows.
                  int offered = -1;
                  // Takes the place of running the dialog, so nothing waits for a user. Despite
                  // its name the hook also receives the service profile picker; the cast relies on
                  // the double click below opening that form.
                  pages.RunProgramCodeList = [&](QDialog &Dialog) {
                      auto &picker = static_cast<TServiceProfileSelectionForm &>(Dialog);
                      auto *rows = picker.FrServProfList->findChild<QTreeWidget *>();
                      offered = rows ? rows->topLevelItemCount() : -1;
                      // Making the row current is the choice the form reports once Accepted is
                      // returned. Without a current row there would be nothing to take over.
                      if (rows && offered > 0)
                          rows->setCurrentItem(rows->topLevelItem(0));
                      return int(QDialog::Accepted);
                  };
                  page().cbServProfIDDblClick();
                  EXPECT_EQ(offered, 1) << "the basis set's profiles";
                  EXPECT_EQ(page().cbServProfID->text(), QStringLiteral("SP"));
                  EXPECT_EQ(page().edServProfTxt->text(), QStringLiteral("Standard"));
                  Form.btnOKClick();
                  EXPECT_EQ(room(0)->GetServiceInfo()->GetServiceProfile(), profile);
              }),
              0);
}

// Goes through an unknown code, its removal and a known code in one edit. Only the last may reach
// the level.
TEST_F(ServiceLevelPageTest, AnUnknownProgrammeIsRedAndRemovedOnLeavingDuringAnEdit)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  Form.RoomRecalculation = [](TLevel &, int) {};
                  select(room(0));
                  QLineEdit *p1 = page().KeyInfo_Pgm[0];
                  // setText() emits textChanged just as typing does, so the colour is checked at
                  // once, before the edit is left.
                  p1->setText(QStringLiteral("XY"));
                  EXPECT_EQ(p1->palette().color(QPalette::Text), QColor(255, 0, 0));
                  // The leave handler is called directly, so the test does not depend on keyboard
                  // focus. It empties the edit and reports in the status bar, and the unknown code
                  // cannot be stored by a later OK.
                  page().KeyInfo_PgmExit(0);
                  EXPECT_EQ(p1->text(), QString());
                  EXPECT_EQ(Form.StatusPanelText(4), QStringLiteral("Error in ProgramInfo!!!!"));
                  p1->setText(QStringLiteral("5"));
                  EXPECT_NE(p1->palette().color(QPalette::Text), QColor(255, 0, 0));
                  Form.btnOKClick();
                  EXPECT_EQ(room(0)->GetProgramInfo()->GetPgmP1(), QStringLiteral("5"));
              }),
              0);
}

TEST_F(ServiceLevelPageTest, AProgrammeFillsItsFrameWithinThePeriodsDaysAndOKRefusesCodesBeyondThem)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  Form.RoomRecalculation = [](TLevel &, int) {};
                  auto &pages = static_cast<TPropertyPages &>(*Form.Doors().PropertyPages);
                  select(room(0));
                  TPeriodProfile *periods = Form.GetCurrentCustomer()->GetPeriodProfile();
                  ASSERT_NE(periods, nullptr);
                  const int days1 = int(periods->GetPeriodDaysN(1));
                  // The code covers 5 days, so the period must have at least as many. Otherwise
                  // the checks below would fail because of the data and not because of the page.
                  ASSERT_GE(days1, 5);
                  page().KeyInfo_Pgm[0]->setText(QStringLiteral("5"));
                  EXPECT_EQ(page().FrPgmCode[0]->GetDays(), 5) << "the code's days";
                  // The frame takes its days from the code but its limit from the customer's
                  // period, so the two numbers are checked apart.
                  EXPECT_EQ(page().FrPgmCode[0]->GetPeriodDays(), days1);
                  EXPECT_TRUE(pages.ValidateProgramCodes());
                  Form.btnOKClick();
                  EXPECT_EQ(room(0)->GetProgramInfo()->GetP1Days(), 5);

                  // Stored beyond the period's days (the period changed since): shown as stored, refused on OK.
                  // A level without a programme record of its own hands out the shared empty one: the
                  // first write makes the level's own, the days go there.
                  room(1)->GetProgramInfo()->SetPgmP1(QStringLiteral("X"));
                  // One day more than the period has, so with a period of 5 days 6 are stored.
                  // Writing to the record directly gets past the page's own check, as a period
                  // changed afterwards would.
                  room(1)->GetProgramInfo()->SetP1Days(std::int8_t(days1 + 1));
                  select(room(1));
                  EXPECT_EQ(page().FrPgmCode[0]->GetDays(), days1 + 1);
                  // Changes something unrelated to programmes, so that OK has an edit to store.
                  // The refusal is then visible in the floor factor, which must stay at 100 and
                  // not become 110.
                  page().SetFactorTo(0, 110);
                  EXPECT_FALSE(pages.ValidateProgramCodes());
                  Form.btnOKClick();
                  EXPECT_NE(Form.GetEditState(), 0) << "the edit stays pending";
                  EXPECT_EQ(Form.LastBalloonText(),
                            QStringLiteral("One or more programcodes is incorrect.\r\nPlease correct before you can save data.\r\n\r\n"
                                           "This could be caused due to earlier changed periodconnection\r\non the customers."));
                  EXPECT_EQ(room(1)->GetFactorInfo()->GetFloor(), 100);
                  // The refused edit is still pending and is dropped here, before the dialogs are
                  // tried.
                  Form.CancelLevelEdit();

                  // The period 2 edit opens that type's list as a picker; its choice fills the edit.
                  std::optional<QString> header;
                  // The header starts without a value, so a dialog that never opened cannot match
                  // an expected one. A hidden Next button is how the form tells that it runs as a
                  // picker.
                  bool picker = false;
                  pages.RunProgramCodeList = [&](QDialog &Dialog) {
                      auto &list = static_cast<TProgramCodeDescriptionListForm &>(Dialog);
                      header = list.pnHeader->text();
                      picker = list.sbNext->isHidden();
                      // Rejected leaves the edits as they were; only the way the dialog was opened
                      // matters here.
                      return int(QDialog::Rejected);
                  };
                  page().KeyInfo_PgmDblClick(page().KeyInfo_AltPgm[0], false);
                  EXPECT_EQ(header, PgmTypeHeader(TPgmType::ptAltP1));
                  EXPECT_FALSE(picker) << "a list, not a picker";
                  // The second argument decides between list and picker. The edit passed along
                  // decides the type, so the header has to change from the alternative period 1 to
                  // period 2.
                  page().KeyInfo_PgmDblClick(page().KeyInfo_Pgm[1], true);
                  EXPECT_EQ(header, PgmTypeHeader(TPgmType::ptP2));
                  EXPECT_TRUE(picker);
              }),
              0);
}

TEST_F(ServiceLevelPageTest, TheCustomerMenusCodeListsAndTheAlternativeCommandsOpenTheirTypesAndTheBoxesRefill)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  select(room(0));
                  // The local name hides the fixture's method of the same name, so the call needs
                  // this.
                  TPropertyPages &pages = this->pages();
                  // One entry for each dialog opened, in order, with its header and whether it was
                  // a picker. The size is asserted before an entry is read, since a command that
                  // opened nothing would leave the index out of range.
                  std::vector<std::pair<QString, bool>> opened;
                  pages.RunProgramCodeList = [&](QDialog &Dialog) {
                      auto &list = static_cast<TProgramCodeDescriptionListForm &>(Dialog);
                      opened.emplace_back(list.pnHeader->text(), list.sbNext->isHidden());
                      return int(QDialog::Rejected);
                  };
                  // Brings the menu's texts and enabled states up to date for the current customer
                  // before they are compared with its periods.
                  Form.UpdateLevelDialogActions();
                  TPeriodProfile *periods = Form.GetCurrentCustomer()->GetPeriodProfile();
                  ASSERT_NE(periods, nullptr);
                  // The menu's items name their period; each opens its type's list, not a picker.
                  EXPECT_EQ(Form.MenuAction(QStringLiteral("miPgmCodeDefPeriod1"))->text(),
                            QStringLiteral("Programcodes (P&1: %1) ...").arg(periods->GetName(TPeriodType::ptPeriod1)));
                  Form.MenuAction(QStringLiteral("miPgmCodeDefPeriod2"))->trigger();
                  Form.MenuAction(QStringLiteral("miPgmCodeDefPeriod3Alt"))->trigger();
                  ASSERT_EQ(opened.size(), 2u);
                  EXPECT_EQ(opened[0], std::pair(PgmTypeHeader(TPgmType::ptP2), false));
                  EXPECT_EQ(opened[1], std::pair(PgmTypeHeader(TPgmType::ptAltP3), false));
                  // The alternative commands follow their periods and pick for the key-info edits.
                  const TPeriodType types[3] = {TPeriodType::ptPeriod1, TPeriodType::ptPeriod2, TPeriodType::ptPeriod3};
                  // types[n] belongs to command number n + 1, so acAltPgm1 goes with period 1. A
                  // command may be enabled only while its period is active.
                  for (int n = 0; n < 3; ++n)
                      EXPECT_EQ(Form.MenuAction(QStringLiteral("acAltPgm%1").arg(n + 1))->isEnabled(), periods->PeriodActive(types[n])) << n;
                  // Qt ignores trigger() on a disabled action, so without this check a missing
                  // dialog would be hard to tell from a command that was switched off.
                  ASSERT_TRUE(Form.MenuAction(QStringLiteral("acAltPgm1"))->isEnabled());
                  Form.MenuAction(QStringLiteral("acAltPgm1"))->trigger();
                  ASSERT_EQ(opened.size(), 3u);
                  // The same kind of list as from the menu, but as a picker, because this command
                  // fills an edit of the page.
                  EXPECT_EQ(opened[2], std::pair(PgmTypeHeader(TPgmType::ptAltP1), true));

                  // Emptied lists are filled again from the basis set.
                  page().cbFreqID[kInventory]->Items().Clear();
                  pages.Quality().cbQualProfID->Items().Clear();
                  // Both boxes were emptied just before, so anything found in them now was put
                  // there by this call.
                  Form.RefillFrequencyBoxes();
                  // Compares the stored objects and not the texts, so an entry with the right
                  // caption but another object behind it does not count.
                  const auto lists = [](components::TGridBox &Box, TObject *Object) {
                      for (int i = 0; i < Box.Items().Count(); ++i)
                          if (Box.Items().GetObject(i) == Object)
                              return true;
                      return false;
                  };
                  EXPECT_TRUE(lists(*page().cbFreqID[kInventory], weekly));
                  EXPECT_TRUE(lists(*pages.Quality().cbQualProfID, quality));

                  // The periodic and spring-cleaning boxes are enabled with the floor methods.
                  auto *spring = Form.findChild<QWidget *>(QStringLiteral("cbSpringMethod2"));
                  ASSERT_NE(spring, nullptr);
                  // Disabled by hand first, so that the enabled state afterwards must come from
                  // the call.
                  spring->setEnabled(false);
                  Form.EnablePeriodicMethodBoxes();
                  EXPECT_TRUE(spring->isEnabled());
                  Form.CancelLevelEdit();
              }),
              0);
}

// A spin box emits no change signal when it is set to the value it already has. Setting 100 over
// 100 therefore has to be recorded by the popup's own path and cannot rely on the signal.
TEST_F(ServiceLevelPageTest, AFactorSetThroughThePopupIsRecordedEvenAtItsOldValue)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  Form.RoomRecalculation = [](TLevel &, int) {};
                  select(room(0));
                  // Makes sure that the next call really sets the old value, which is the case
                  // this test is about.
                  ASSERT_EQ(page().seFactor[kInventory]->value(), 100);
                  page().SetFactorTo(kInventory, 100);
                  EXPECT_GE(Form.ChangeList().Count(), 1);
                  EXPECT_EQ(Form.GetEditState(), 3);
                  // Sets every factor through one call; the inventory and outdoor values are
                  // checked after OK as samples from different places in the array.
                  page().SetAllFactorsTo(120);
                  Form.btnOKClick();
                  EXPECT_EQ(room(0)->GetFactorInfo()->GetInventory(), 120);
                  EXPECT_EQ(room(0)->GetFactorInfo()->GetOutdoor(), 120);
                  // Changes only the step of the spin boxes and is checked on one at the far end
                  // from the floor, so a step applied to the first box alone would be noticed.
                  page().SetFactorIncrement(10);
                  EXPECT_EQ(page().seFactor[6]->singleStep(), 10);
              }),
              0);
}

// The frequency-profile list as the master-data door opens it: counted, never confirmed.
struct TCountedFrequencyList : IMasterDataEditors {
    // Answers as a cancelled dialog does: false, with the output parameter untouched, so the box
    // has nothing to take over.
    bool ChooseFrequencyProfile(TBaseObject *, const QString &, TBaseObject *&) override
    {
        ++Opened;
        return false;
    }
    int Opened = 0;
};

TEST_F(ServiceLevelPageTest, F3InAFrequencyBoxOpensItsListAsTheDoubleClickDoes)
{
    TCountedFrequencyList *list = nullptr;
    // Has to be set before start(), which runs it. The door is assigned after the pages are
    // installed, so the counting list is the one in use.
    installDoors = [&](TMainForm &Form) {
        InstallPropertyPages(Form);
        auto counted = std::make_unique<TCountedFrequencyList>();
        // Taken before the move, after which the form's doors own the object. The pointer is used
        // only while the program is running.
        list = counted.get();
        Form.Doors().MasterData = std::move(counted);
    };
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  select(room(0));
                  TGridBox *box = page().cbFreqID[kInventory];
                  // The counts add up over the loop. F4 comes first and must leave 0, then F3
                  // brings it to 1, so the opening belongs to F3 and not to just any key.
                  for (const auto &[key, opened] : {std::pair{Qt::Key_F4, 0}, std::pair{Qt::Key_F3, 1}}) {
                      QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
                      // Delivered at once and without taking ownership, so the event can live on
                      // the stack and the count can be read right after it. The box reacts to the
                      // release of the key, so no press is sent.
                      QApplication::sendEvent(box, &up);
                      EXPECT_EQ(list->Opened, opened) << key;
                  }
              }),
              0);
}

} // namespace
} // namespace kv::test
