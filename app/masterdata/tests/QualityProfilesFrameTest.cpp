// The quality-profile list frame with its dialog over a list kept by memory mappers: a new profile,
// a group switched off, the level boxes, the AQL choices in the locale and a stored AQL that is
// none of them, rights and the count columns.

#include "app/masterdata/FraQualityProfiles.h"
#include "app/shell/bases/SummaryChart.h"
#include "app/masterdata/FrmEditQuality.h"

#include "app/shell/bases/tests/ListFixture.h"
#include "app/shell/bases/tests/RightsFixture.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/quality/SampleCalcs.h"
#include "platform/rtl/SysUtils.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <optional>

namespace kv::test {
namespace {

// Runs the quality-profile list and its dialog over memory rows holding one profile, Q1, owned by
// the item SET. Most tests put a function in the frame's RunModal, work on the dialog there, call
// Save() themselves where something is to be stored, and then read the profile or its row in the
// list. The list registry and the decimal separator are shared by the whole program, so the
// destructor sets them back for the next test.
class QualityProfileFrame : public TFiveItems {
protected:
    QualityProfileFrame()
        : profileRows(mappers.AddProxy(TQualityProfile::StaticClassInfo(), &TQualityProfileList::StaticClassInfo()))
    {
        mappers.AddProxy(TUser::StaticClassInfo(), &TUserList::StaticClassInfo());
        mappers.AddProxy(TUserNotifyer::StaticClassInfo());
        RegisterUserList();
        RegisterSampleCalc();
        rights.emplace(9);
        // The owner's row comes first because its number goes into the profile's OwnerIDX and also
        // finds the item the list is built on.
        const std::int32_t set = items.AddRow({{"UserID", "SET"}});
        // A level of -1 means the group is not inspected, here the walls. The AQL of 1.0 is
        // deliberately none of the dialog's choices.
        profileRows.AddRow({{"UserID", "Q1"}, {"Text", "Offices"}, {"AQL", 1.0}, {"EquipmentDustLevel", 2},
                            {"EquipmentSpotLevel", 3}, {"WallDustLevel", -1}, {"WallSpotLevel", -1},
                            {"FloorDustLevel", 4}, {"FloorSpotLevel", 4}, {"LoftDustLevel", 1}, {"LoftSpotLevel", 0},
                            {"OwnerIDX", set}});
        profiles.reset(new TQualityProfileList(static_cast<TTestItem *>(items.CreateInstance(set))));
        frame.SetList(profiles.get());
        frame.Reload();
    }
    // The profile list and the rights go before the registry is reset, while the lists they were
    // set up with still exist.
    ~QualityProfileFrame() override
    {
        profiles.reset();
        rights.reset();
        TPDList::GetInstance()->ResetLists(true);
        FormatSettings().DecimalSeparator = QLatin1Char('.');
    }
    TQualityProfile *stored() { return static_cast<TQualityProfile *>(profiles->GetItem(0)); }

    TMemoryProxy &profileRows;
    TOwned<TQualityProfileList> profiles;
    std::optional<TRightsScope> rights;
    TFrameQualityProfileList frame;
};

TEST_F(QualityProfileFrame, ANewProfileStartsInspectedEverywhereAndAGroupSwitchedOffStoresMinusOne)
{
    // Stays false when the dialog never opens, so the check after NewItem() also proves that the
    // function ran.
    bool started = false;
    frame.RunModal = [&](QDialog &Dialog) {
        auto &edit = static_cast<TFormEditQuality &>(Dialog);
        EXPECT_EQ(edit.panelHeader->text(), QStringLiteral("Quality profile"));
        EXPECT_EQ(edit.cbAQL->currentText(), QStringLiteral("2.5"));
        EXPECT_EQ(edit.cbAQL->count(), 4);
        started = true;
        for (int r = 0; r < TFormEditQuality::RowCount; ++r) {
            // Folded into one flag: a single group that is unchecked or has a level other than 0
            // makes it false for good.
            started = started && edit.cbInspect[std::size_t(r)]->isChecked() &&
                      edit.edtDust[std::size_t(r)]->text() == QStringLiteral("0") &&
                      edit.edtSpot[std::size_t(r)]->text() == QStringLiteral("0");
        }
        edit.edtID->setText(QStringLiteral("Q2"));
        edit.edtName->setText(QStringLiteral("Hospital"));
        edit.edtDust[TFormEditQuality::rwFloor]->setValue(3);
        edit.cbInspect[TFormEditQuality::rwWall]->click();
        // The box shows dashes in place of a number while its group is off; the stored value is
        // -1, as checked below.
        EXPECT_EQ(edit.edtDust[TFormEditQuality::rwWall]->text(), QStringLiteral("  ----"));
        EXPECT_FALSE(edit.edtDust[TFormEditQuality::rwWall]->isEnabled());
        // Accepted is returned without pressing OK, so the entries reach the profile only through
        // this call.
        edit.Save();
        return int(QDialog::Accepted);
    };
    frame.NewItem();
    EXPECT_TRUE(started);
    // NewItem() leaves the new profile selected, which is how the test gets hold of it.
    auto *created = dynamic_cast<TQualityProfile *>(frame.GetSelectedItem());
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetAQL(), 2.5);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. Only the floor's dust level was set to 3, so its spot level keeps the starting 0.
    EXPECT_EQ((std::array{created->GetWallDustLevel(), created->GetWallSpotLevel()}), (std::array{-1, -1}));
    EXPECT_EQ((std::array{created->GetFloorDustLevel(), created->GetFloorSpotLevel()}), (std::array{3, 0}));
    EXPECT_EQ(created->GetEquipmentDustLevel(), 0);
    QTreeWidgetItem *row = frame.FindItem(created);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(TFrameQualityProfileList::colWal1), QStringLiteral("-"));
    EXPECT_EQ(row->text(TFrameQualityProfileList::colWal2), QStringLiteral("-"));
    EXPECT_EQ(row->text(TFrameQualityProfileList::colFlo1), QStringLiteral("3"));
    EXPECT_EQ(row->text(TFrameQualityProfileList::colAQL), QStringLiteral("2.5 "));
}

TEST_F(QualityProfileFrame, LevelBoxesTakeOnlyZeroToFiveAndCtrlKeysToggleTheGroups)
{
    TFormEditQuality edit;
    edit.SetList(profiles.get());
    edit.SetNewMode(true);
    edit.show();
    edit.activateWindow();
    // Typed keys and the Ctrl shortcuts depend on focus, which the boxes get only in an active
    // window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
    TQualityLevelBox *box = edit.edtDust[TFormEditQuality::rwInventory];
    for (const char *typed : {"7", "-1", "x"}) {
        // With everything selected an accepted digit replaces the 0, as the 4 does below;
        // otherwise it would be added to it and be refused for the wrong reason.
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), QLatin1String(typed));
        EXPECT_EQ(box->text(), QStringLiteral("0")) << typed;
    }
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), QStringLiteral("4"));
    EXPECT_EQ(box->value(), 4);

    box->setFocus();
    // Sent to the window while an inventory box has the focus: the digit picks the group, not the
    // focused row, so the walls go off and inventory stays on.
    QTest::keyClick(&edit, Qt::Key_2, Qt::ControlModifier);
    EXPECT_FALSE(edit.cbInspect[TFormEditQuality::rwWall]->isChecked());
    TQualityLevelBox *wall = edit.edtSpot[TFormEditQuality::rwWall];
    EXPECT_EQ(wall->text(), QStringLiteral("  ----"));
    QTest::keyClicks(wall->lineEdit(), QStringLiteral("3")); // disabled: keeps its text
    EXPECT_EQ(wall->text(), QStringLiteral("  ----"));
    QTest::keyClick(&edit, Qt::Key_2, Qt::ControlModifier);
    EXPECT_TRUE(edit.cbInspect[TFormEditQuality::rwWall]->isChecked());
    // A group switched on again starts at 0, the lowest inspected level, and not at the -1 it had
    // while off.
    EXPECT_EQ(wall->text(), QStringLiteral("0"));
    EXPECT_TRUE(edit.cbInspect[TFormEditQuality::rwInventory]->isChecked());
}

TEST_F(QualityProfileFrame, TheChoicesFollowTheLocaleAndAStoredAQLOutsideThemIsKept)
{
    // Set before the dialog is built, so that its choices are written with a comma. "2,5" must
    // still be read back as 2.5.
    FormatSettings().DecimalSeparator = QLocale(QLocale::German, QLocale::Germany).decimalPoint().at(0);
    {
        TFormEditQuality edit;
        EXPECT_EQ(edit.cbAQL->itemText(0), QStringLiteral("2,5"));
        EXPECT_EQ(edit.SelectedAQL(), 2.5);
    }
    // Back to the point before the next dialog opens, since that one is expected to show "1.0".
    FormatSettings().DecimalSeparator = QLatin1Char('.');
    frame.SelectObject(stored());
    frame.RunModal = [&](QDialog &Dialog) {
        auto &edit = static_cast<TFormEditQuality &>(Dialog);
        EXPECT_EQ(edit.cbAQL->currentText(), QStringLiteral("1.0"));
        EXPECT_FALSE(edit.cbInspect[TFormEditQuality::rwWall]->isChecked());
        // The row names differ from the profile's: rwInventory edits the Equipment levels and
        // rwCeiling the Loft levels, so these are the stored 3 and 1.
        EXPECT_EQ(edit.edtSpot[TFormEditQuality::rwInventory]->value(), 3);
        EXPECT_EQ(edit.edtDust[TFormEditQuality::rwCeiling]->value(), 1);
        // Saved without a change: the odd AQL and the walls' -1 must both survive the way through
        // the dialog.
        edit.Save();
        return int(QDialog::Accepted);
    };
    frame.EditItem();
    EXPECT_EQ(stored()->GetAQL(), 1.0);
    EXPECT_EQ(stored()->GetWallDustLevel(), -1);
    EXPECT_EQ(stored()->GetEquipmentSpotLevel(), 3);
    EXPECT_EQ(stored()->GetLoftSpotLevel(), 0);
}

TEST_F(QualityProfileFrame, WithoutTheModelRightTheFrameOnlyShows)
{
    rights->SetLevel(1);
    frame.SelectObject(stored());
    frame.UpdateActions();
    EXPECT_EQ(frame.btnEdit->text(), QStringLiteral("Show"));
    EXPECT_FALSE(frame.btnNew->isEnabled());
    EXPECT_FALSE(frame.btnDelete->isEnabled());
    // Starts as true so that the test fails if the dialog never opens.
    bool okEnabled = true;
    frame.RunModal = [&](QDialog &Dialog) {
        okEnabled = static_cast<TFormEditQuality &>(Dialog).btnOK->isEnabled();
        return int(QDialog::Rejected);
    };
    frame.EditItem();
    EXPECT_FALSE(okEnabled);
}

TEST_F(QualityProfileFrame, TheCountColumnsShowOnlyWithTheChart)
{
    // A hidden count column is one of width 0; it stays in the tree, so column numbers don't shift
    // with the chart.
    EXPECT_EQ(frame.lvList->columnWidth(TFrameQualityProfileList::colTotalRooms), 0);
    frame.SetShowChart(true);
    // The count columns stand together at the end, from colTotalRooms to the last one.
    for (int c = TFrameQualityProfileList::colTotalRooms; c < TFrameQualityProfileList::ColumnCount; ++c)
        EXPECT_EQ(frame.lvList->columnWidth(c), 80) << c;
    frame.SetShowChart(false);
    EXPECT_EQ(frame.lvList->columnWidth(TFrameQualityProfileList::colInactiveArea), 0);
    EXPECT_TRUE(frame.ChartSumming->GetCopiesDrawing()) << "the chart's copy carries the drawing";
}

} // namespace
} // namespace kv::test
