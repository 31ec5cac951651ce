// The option dialogs of the planning and inspection pattern kinds, driven by clicks.
// (The work-type check grid is tried in WorkPlanMarksTest.cpp: its grid headers and the
// pattern headers cannot meet in one file.)

#include "app/cad/patterns/FrmFreqSel.h"
#include "app/cad/patterns/FrmInspectSel.h"
#include "app/cad/patterns/FrmWPSelect.h"
#include "app/cad/patterns/FrmWorkPlanSel.h"
#include "app/cad/patterns/tests/PlanningFixture.h"
#include "app/components/trees/INSTATreeManager.h"
#include "domain/core/ClassCast.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <cstdlib>

namespace kv::test {
namespace {

// A click on a radio button's indicator (its centre may lie beyond the caption).
void clickChoice(QAbstractButton *Button)
{
    QTest::mouseClick(Button, Qt::LeftButton, {}, QPoint(6, Button->height() / 2));
}

// Does nothing unless the environment variable names a folder, so normal runs write no pictures.
void shoot(QWidget &Window, const char *Name)
{
    if (const char *folder = std::getenv("KALVORA_PATTERN_SHOTS"))
        Window.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/%1.png").arg(QLatin1String(Name)));
}

// Round n is the enumerator with value n, so rounds({2, 5}) is the set of the second and fifth
// rounds.
TTrimRoundTypes rounds(std::initializer_list<int> Numbers)
{
    TTrimRoundTypes set;
    for (int n : Numbers)
        set.Include(TTrimRoundType(n));
    return set;
}

TEST(WorkPlanSel, PeriodicPeriodsAreBasisOnlyAndRoundsSwitchTheSelectMode)
{
    TFormWorkPlanSel dialog;
    dialog.show();
    for (int period : {7, 8, 9}) {
        // Trim is set before each of these periods so that the dialog has something to override.
        // Were basis already chosen, the check would pass without the rule being applied.
        dialog.SetBasisTrim(TBasisTrimType::btTrim);
        dialog.SetPeriodType(TPeriodType(period));
        EXPECT_TRUE(dialog.sbBasis->isChecked()) << period;
        EXPECT_FALSE(dialog.sbTrim->isEnabled());
        EXPECT_FALSE(dialog.sbBasisAndTrim->isEnabled());
        EXPECT_EQ(dialog.GetBasisTrim(), TBasisTrimType::btBasis);
    }
    dialog.SetPeriodType(TPeriodType::ptPeriod2);
    EXPECT_EQ(dialog.lbPeriodType->text(), ResourceString("Period 2"));
    EXPECT_TRUE(dialog.sbTrim->isEnabled());
    QTest::mouseClick(dialog.sbBasisAndTrim, Qt::LeftButton);
    EXPECT_EQ(dialog.GetBasisTrim(), TBasisTrimType::btBasisAndTrim);

    dialog.SetTrimRounds(rounds({3}));
    EXPECT_FALSE(dialog.spMultiSelect->isChecked());
    EXPECT_EQ(dialog.GetTrimRounds(), rounds({3}));
    // The buttons are counted from 0 and the rounds from 1, so button 5 is round 6. In single
    // select it replaces round 3; a second click would leave nothing pressed, and round 1 steps
    // in, so the set is not empty.
    QTest::mouseClick(dialog.sbTrimRounds[5], Qt::LeftButton);
    EXPECT_EQ(dialog.GetTrimRounds(), rounds({6})) << "single select keeps one round";
    QTest::mouseClick(dialog.sbTrimRounds[5], Qt::LeftButton);
    EXPECT_EQ(dialog.GetTrimRounds(), rounds({1})) << "releasing the last round presses round 1";

    // A set of two rounds switches to multi select by itself, after which a click adds to the set:
    // button 6 brings round 7 to 2 and 5.
    dialog.SetTrimRounds(rounds({2, 5}));
    EXPECT_TRUE(dialog.spMultiSelect->isChecked());
    EXPECT_EQ(dialog.GetTrimRounds(), rounds({2, 5}));
    QTest::mouseClick(dialog.sbTrimRounds[6], Qt::LeftButton);
    EXPECT_EQ(dialog.GetTrimRounds(), rounds({2, 5, 7}));
    // A right click on the mode button presses all eight rounds, and the next one goes back to
    // round 1 alone.
    QTest::mouseClick(dialog.spMultiSelect, Qt::RightButton);
    EXPECT_EQ(dialog.GetTrimRounds().Count(), 8);
    QTest::mouseClick(dialog.spMultiSelect, Qt::RightButton);
    EXPECT_EQ(dialog.GetTrimRounds(), rounds({1}));
    shoot(dialog, "work-plan-options");
    // Back to single select: one round stays.
    dialog.SetTrimRounds(rounds({4, 8}));
    // The left click leaves multi select with rounds 4 and 8 pressed. The test asks only that one
    // of them or another round is left, not which.
    QTest::mouseClick(dialog.spMultiSelect, Qt::LeftButton);
    EXPECT_EQ(dialog.GetTrimRounds().Count(), 1);
}

TEST(FreqSel, AlwaysOneObjectTypeTheHighestOfTheSetChosen)
{
    TFormFreqSel dialog;
    dialog.show();
    EXPECT_EQ(dialog.GetObjectTypes(), 1u << 1) << "inventory at first";
    // Bits 2 and 6 are given, and the radio group can show one item, so the highest bit decides
    // and 1 << 6 comes back.
    dialog.SetObjectTypes((1u << 2) | (1u << 6));
    EXPECT_EQ(dialog.GetObjectTypes(), 1u << 6);
    dialog.SetObjectTypes(0);
    EXPECT_EQ(dialog.GetObjectTypes(), 1u << 6) << "an empty set keeps the item";
    // Button 6 stands for bit 7: the buttons begin at bit 1, as bit 0 has none of its own.
    clickChoice(dialog.rgObjectType->button(6));
    EXPECT_EQ(dialog.GetObjectTypes(), 1u << 7);
    // The value is 1 + 8 = 9. Bit 3 chooses the item, and bit 0, which no button shows, is carried
    // through to the result.
    dialog.SetObjectTypes(std::uint8_t(1u | (1u << 3)));
    EXPECT_EQ(dialog.GetObjectTypes(), std::uint8_t(1u | (1u << 3))) << "bit 0 is kept";
}

TEST(WPSelect, ItemsMapToModesAndTheNotImplementedItemToThoroughFloor)
{
    TFormWPSelect dialog;
    dialog.show();
    const std::pair<int, int> modes[] = {{0, 3}, {1, 2}, {2, 2}, {3, 0}, {4, 1}, {5, 2}};
    for (const auto &[mode, item] : modes) {
        dialog.SetDisplayMode(TDisplayModes(mode));
        // Traced through the conditions, modes 0 and 3 check item 0, mode 4 item 1, mode 5 item 2,
        // mode 2 item 3 and mode 1 item 4. Two modes share an item, so the mode cannot be derived
        // from the item alone.
        EXPECT_EQ(dialog.grDisplayMode->checkedId(), mode == 0 ? 0 : mode == 3 ? 0 : mode == 4 ? 1 : mode == 5 ? 2 : mode == 2 ? 3 : 4) << mode;
        (void)item;
    }
    clickChoice(dialog.grDisplayMode->button(4));
    EXPECT_EQ(dialog.GetDisplayMode(), TDisplayModes::dmPictogram);
    // The choice of the thorough text has no use for pictograms and is disabled with them. Item 1
    // must enable it again before the clicks on its buttons below can have an effect.
    EXPECT_FALSE(dialog.boxThoroughTxt->isEnabled());
    clickChoice(dialog.grDisplayMode->button(1));
    EXPECT_EQ(dialog.GetDisplayMode(), TDisplayModes::dmTextPartlyShort);
    EXPECT_TRUE(dialog.boxThoroughTxt->isEnabled());
    clickChoice(dialog.grThoroughTxt->button(6));
    EXPECT_EQ(dialog.GetThoroughText(), TWeekPlanningThoroughTxt::wptFloor);
    clickChoice(dialog.grThoroughTxt->button(5));
    EXPECT_EQ(dialog.GetThoroughText(), TWeekPlanningThoroughTxt::wptCleaningDays);
    dialog.SetThoroughText(TWeekPlanningThoroughTxt::wptFloorOrInventoryDividedSymbols);
    EXPECT_EQ(dialog.grThoroughTxt->checkedId(), 0);
}

class InspectSel : public TPlanningFixture {};

TEST_F(InspectSel, NotStartedAndCancelledInspectionsNeverShowAndOkWaitsForTheLoad)
{
    // I3 not started, I4 no state, I5 not started and cancelled, I6 accepted.
    auto *sampling = static_cast<TSamplingPlan *>(customer->GetSamplingSchemeList()->GetItems(0)->GetSamplingPlanList()->GetItem(0));
    const std::pair<const char *, TInspectionState> more[] = {{"I3", TInspectionState::sNotStarted},
                                                              {"I4", TInspectionState::sNone},
                                                              {"I5", TInspectionState::sNotStartedCanceled},
                                                              {"I6", TInspectionState::sAccepted}};
    TInspection *accepted = nullptr;
    for (const auto &[id, state] : more) {
        auto *inspection = db.Make<TInspection>(sampling);
        // Overwritten on each pass, so after the loop it points to the last entry, I6, the
        // accepted inspection.
        accepted = inspection;
        inspection->SetUserID(QLatin1String(id));
        inspection->SetStartDate(46000.5);
        db.List->Update(nullptr);
        inspection->SetSampleState(state);
    }
    inspection("I1")->SetSampleState(TInspectionState::sAccepted);
    inspection("I2")->SetSampleState(TInspectionState::sSendToManualInput);
    // An empty plan disappears at the end of the load.
    db.Make<TSamplingPlan>(customer->GetSamplingSchemeList()->GetItems(0))->SetUserID(QStringLiteral("P2"));
    db.List->Update(nullptr);

    // Declared before the dialog, which works on it through a pointer. It is both input and
    // output: I2 comes in as the checked inspection, and the result is read from here after OK.
    std::vector<TInspection *> chosen{inspection("I2")};
    TFormInspectSel dialog;
    dialog.Inspections = &chosen;
    dialog.SetStatisticsType(9);
    EXPECT_EQ(dialog.pnStatisticsType->text(), QStringLiteral(" ") + ResourceString("Inspector"));
    dialog.show();
    dialog.SetLevel(rooms().at(0));
    // SetLevel starts the load on a thread. A click on OK before its end would work on an
    // unfinished tree, so the button is enabled only after WaitForThread.
    EXPECT_FALSE(dialog.btnOk->isEnabled()) << "OK waits for the end of the load";
    dialog.INSTATreeMan->WaitForThread();
    EXPECT_TRUE(dialog.btnOk->isEnabled());
    // A message during the load would not fail the test by itself, so each one is reported here
    // with its text.
    for (const auto &shownPrompt : prompt.Shown)
        ADD_FAILURE() << shownPrompt.Text.toStdString();

    QStringList shown, plans;
    // The tree mixes schemes, plans and inspections. ClassCast gives null for a node of another
    // type, so each node lands in the list it belongs to or in none.
    for (QTreeWidgetItemIterator it(dialog.TreeInspection); *it; ++it) {
        if (auto *shownInspection = ClassCast<TInspection>(TTreeManager::NodeObject(*it)))
            shown << shownInspection->GetUserID();
        if (ClassCast<TSamplingPlan>(TTreeManager::NodeObject(*it)))
            plans << (*it)->text(0);
    }
    // Of the six inspections I3 and I5 are not started and I4 has no state, which leaves I1, I2
    // and I6.
    EXPECT_EQ(shown.size(), 3) << shown.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("I1")) && shown.contains(QStringLiteral("I2")));
    ASSERT_EQ(plans.size(), 1);
    EXPECT_TRUE(plans[0].startsWith(QStringLiteral("P1, ")));
    EXPECT_EQ(dialog.TreeInspection->topLevelItemCount(), 1) << "the scheme heads the tree";
    EXPECT_TRUE(dialog.TreeInspection->topLevelItem(0)->isExpanded());

    // I2 comes checked; checking I6 by double click and OK keeps both, in tree order.
    QTreeWidgetItem *i6 = dialog.INSTATreeMan->FindNode(accepted);
    QTreeWidgetItem *i2 = dialog.INSTATreeMan->FindNode(inspection("I2"));
    ASSERT_NE(i2, nullptr);
    EXPECT_EQ(i2->checkState(0), Qt::Checked);
    EXPECT_EQ(TTreeManager::NodePicture(i2, nrImageIndex), 4);
    ASSERT_NE(i6, nullptr);
    EXPECT_EQ(TTreeManager::NodePicture(i6, nrImageIndex), 5);
    // Rows under a collapsed parent have no visible rectangle, so without this the click position
    // would miss the item.
    dialog.TreeInspection->expandAll();
    dialog.TreeInspection->setCurrentItem(i6);
    const QPoint at = dialog.TreeInspection->visualItemRect(i6).center();
    QTest::mouseClick(dialog.TreeInspection->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(dialog.TreeInspection->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(i6->checkState(0), Qt::Checked);
    shoot(dialog, "inspection-options");
    QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(chosen[0]->GetUserID(), QStringLiteral("I2"));
    EXPECT_EQ(chosen[1], accepted);
}

TEST(InspectSelImages, ByStateSyncPathAndFileState)
{
    TOwned<TInspection> owned = MakeOwned<TInspection>();
    owned->SetPersistent(false);
    TInspection &inspection = *owned;
    // The sync path changes the picture only for inspections sent to a device: 8 for a PDA, 12 for
    // both folder kinds, 13 for the cloud, 9 for both FTP kinds. The remaining states are tried
    // without a path.
    const std::tuple<TInspectionState, TSyncPathType, int> cases[] = {
        {TInspectionState::sSendToManualInput, TSyncPathType::sptNone, 4},
        {TInspectionState::sSendToDevice, TSyncPathType::sptPDA, 8},
        {TInspectionState::sSendToDevice, TSyncPathType::sptSyncFolderDB, 12},
        {TInspectionState::sSendToDevice, TSyncPathType::sptExtraSyncFolder, 12},
        {TInspectionState::sSendToDevice, TSyncPathType::sptZVRCloud, 13},
        {TInspectionState::sSendToDevice, TSyncPathType::sptFTPSyncFolderDB, 9},
        {TInspectionState::sSendToDevice, TSyncPathType::sptSFTPSyncFolderDB, 9},
        {TInspectionState::sAccepted, TSyncPathType::sptNone, 5},
        {TInspectionState::sRejected, TSyncPathType::sptNone, 6},
        {TInspectionState::sAcceptedWithoutInspection, TSyncPathType::sptNone, 6},
        {TInspectionState::sAwaitingResults, TSyncPathType::sptNone, 7},
        {TInspectionState::sReopenedForManualInput, TSyncPathType::sptNone, 16},
    };
    for (const auto &[state, path, image] : cases) {
        // One object serves all cases, so state and path are both set on each pass; otherwise the
        // path of the case before would remain.
        inspection.SetSampleState(state);
        inspection.SetSyncPathType(path);
        EXPECT_EQ(TFormInspectSel::InspectionImage(inspection), image) << int(state) << "/" << int(path);
    }
}

} // namespace
} // namespace kv::test
