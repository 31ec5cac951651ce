// The user options window over users kept in memory: the pages against the settings, ".opt"
// files, the default user, the character edits and the page remembered for the next window.
#include "app/shell/UserBasedOptions.h"
#include "app/shell/DMTimeFormats.h"
#include "app/shell/UserSelection.h"

#include "app/components/grid/XLGrids.h"
#include "domain/core/PDInterface.h"
#include "domain/tests/support/MemoryProxies.h"
#include "domain/tests/support/ProcessState.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "persistence/collector/Collector.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "platform/ui/Ports.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// A value of every page, written and read back as one text.
void setMarkers(TUserSettings &S)
{
    S.SetColorError(0x123456);
    S.GetLevelTreeSettingsList()->GetItems(TLevelType::ltRoom)->SetUniqueID(true);
    S.GetLevelTreeSettingsList()->GetItems(TLevelType::ltRoom)->SetRegionSortType(TLevelSortType::lstShortName);
    S.GetBehaviour()->SetHintShow(3);
    S.GetBehaviour()->SetDBUpdate(70);
    S.SetAcceptDelete(true);
    S.SetAutoConnectObjectMethods(TIncludeMethods::imAll);
    S.SetAutomaticDoorNoSteps(7);
    S.SetWarningsCustomerConnections(2);
    S.GetLevelAccessList()->GetItems(TLevelType::ltRoom)->SetNotes(false);
    S.GetTimeFormat()->SetFTEDecimals(5);
    S.GetTimeFormat()->SetShowZeroHours(true);
    S.GetCAD()->SetDrawingCursor(2);
    S.GetCAD()->SetGridDistance(250);
    S.GetCAD()->SetGuidelinesStyle(4);
    S.GetFrequencyChar()->SetWeekly(QStringLiteral("X"));
    S.GetFrequencyLongID()->SetMonthly(QStringLiteral("each month"));
    S.GetProgramSymbols()->SetYearly(QStringLiteral("Q"));
    S.GetPlanningSymbols()->SetLtInvLtFlo(QStringLiteral("Z"));
    S.GetPictoColor()->SetThoFlo(0x00FF00);
    S.SetTipCreateCustomer(false);
    S.SetNoteDateMask(QStringLiteral("#1 by #3"));
}

QString markers(const TUserSettings &S)
{
    const TLevelTreeSettings *room = S.GetLevelTreeSettingsList()->GetItems(TLevelType::ltRoom);
    return QStringList{QString::number(S.GetColorError()),
                       QString::number(room->GetUniqueID()),
                       QString::number(int(room->GetRegionSortType())),
                       QString::number(S.GetBehaviour()->GetHintShow()),
                       QString::number(S.GetBehaviour()->GetDBUpdate()),
                       QString::number(S.GetAcceptDelete()),
                       QString::number(int(S.GetAutoConnectObjectMethods())),
                       QString::number(S.GetAutomaticDoorNoSteps()),
                       QString::number(S.GetWarningsCustomerConnections()),
                       QString::number(S.GetLevelAccessList()->GetItems(TLevelType::ltRoom)->GetNotes()),
                       QString::number(S.GetTimeFormat()->GetFTEDecimals()),
                       QString::number(S.GetTimeFormat()->GetShowZeroHours()),
                       QString::number(S.GetCAD()->GetDrawingCursor()),
                       QString::number(S.GetCAD()->GetGridDistance()),
                       QString::number(S.GetCAD()->GetGuidelinesStyle()),
                       S.GetFrequencyChar()->GetWeekly(),
                       S.GetFrequencyLongID()->GetMonthly(),
                       S.GetProgramSymbols()->GetYearly(),
                       S.GetPlanningSymbols()->GetLtInvLtFlo(),
                       QString::number(S.GetPictoColor()->GetThoFlo()),
                       QString::number(S.GetTipCreateCustomer()),
                       S.GetNoteDateMask()}
        .join(QLatin1Char('|'));
}

template <typename T> T *child(QWidget *Parent, const char *Name)
{
    return Parent->findChild<T *>(QString::fromLatin1(Name));
}

class UserOptions : public testing::Test {
protected:
    void SetUp() override
    {
        ResetProcessState();
        TCollectorFactory::FreeCollector();
        SetPromptPort(&prompt);
        mappers.AddProxy(TUser::StaticClassInfo(), &TUserList::StaticClassInfo());
        mappers.AddProxy(TUserNotifyer::StaticClassInfo());
        SetProcessProxyList(&mappers);
        RegisterUserList();
        active = TUserList::AddUser(7);
        TUserList::SetActiveUser(7);
        TUserBasedOptionsForm::SetRememberedPage(0);
    }
    void TearDown() override
    {
        SetPromptPort(nullptr);
        TCollectorFactory::FreeCollector();
        TPDList::GetInstance()->ResetLists(true);
        mappers.Reset(true, true);
        SetProcessProxyList(nullptr);
        ResetProcessState();
    }
    std::unique_ptr<TUserBasedOptionsForm> form()
    {
        auto f = std::make_unique<TUserBasedOptionsForm>();
        f->UnitSystem = [this] { return unitSystem; };
        f->FTEHours = [] { return 38.5; };
        return f;
    }
    QString file(const char *Name) const { return dir.filePath(QString::fromLatin1(Name)); }

    QTemporaryDir dir;
    TEnvironmentGuard user{"KALVORA_REGISTRY_USER", QFile::encodeName(dir.filePath(QStringLiteral("user.json")))};
    TEnvironmentGuard machine{"KALVORA_REGISTRY_MACHINE", QFile::encodeName(dir.filePath(QStringLiteral("machine.json")))};
    TMemoryProxyList mappers;
    TScriptedPrompt prompt;
    TUser *active = nullptr;
    int unitSystem = 0;
};

TEST_F(UserOptions, ExportThenImportGivesEveryPageBackOnlyThroughSave)
{
    TUser *other = TUserList::AddUser(9);
    setMarkers(*other->GetSettings());
    const QString expected = markers(*other->GetSettings());
    const QString before = markers(*active->GetSettings());
    ASSERT_NE(expected, before);
    {
        auto f = form();
        f->LoadAll(other->GetSettings());
        ASSERT_TRUE(f->ExportTo(file("u.opt")));
    }
    EXPECT_EQ(markers(*other->GetSettings()), expected);

    auto f = form();
    f->LoadAll(active->GetSettings());
    ASSERT_TRUE(f->ImportFrom(file("u.opt")));
    EXPECT_TRUE(prompt.Shown.isEmpty());
    EXPECT_EQ(markers(*active->GetSettings()), before); // shown, not yet applied
    f->Save();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(markers(*active->GetSettings()), expected);
}

TEST_F(UserOptions, ADamagedFileShowsTheImportErrorAndChangesNothing)
{
    TUser *other = TUserList::AddUser(9);
    setMarkers(*other->GetSettings());
    other->GetSettings()->SaveToFile(file("full.opt"));
    QFile full(file("full.opt"));
    ASSERT_TRUE(full.open(QIODevice::ReadOnly));
    const QByteArray bytes = full.readAll();
    QFile cut(file("cut.opt"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(bytes.left(bytes.size() / 2));
    cut.close();

    active->GetSettings()->GetBehaviour()->SetDBUpdate(40); // the pages keep tens of seconds only
    const QString before = markers(*active->GetSettings());
    auto f = form();
    f->LoadAll(active->GetSettings());
    for (const char *name : {"cut.opt", "missing.opt"}) {
        prompt.Shown.clear();
        EXPECT_FALSE(f->ImportFrom(file(name))) << name;
        ASSERT_EQ(prompt.Shown.size(), 1) << name;
        EXPECT_EQ(prompt.Shown[0].Text,
                  QStringLiteral("The program in counted an error while importing the file, try another file."));
    }
    EXPECT_EQ(f->Settings(), active->GetSettings());
    f->Save();
    EXPECT_EQ(markers(*active->GetSettings()), before);
}

TEST_F(UserOptions, RefreshIntervalKeepsTheStoredSecondsUntilTheBarMoves)
{
    // Stored, where the bar is moved to (-1: left alone), the bar's position and label when
    // loaded, and what is stored again.
    struct Case {
        int Stored, MoveTo, Position;
        const char *Label;
        int Saved;
    };
    for (const Case &c : {Case{5, -1, 1, "[5]", 5}, Case{35, -1, 3, "[35]", 35}, Case{35, 4, 3, "[35]", 40},
                          Case{35, 0, 3, "[35]", 0}, Case{0, -1, 0, "[0]", 0}, Case{0, 12, 0, "[0]", 120},
                          Case{500, -1, 12, "[120]", 120}, Case{-3, -1, 0, "[0]", 0}}) {
        SCOPED_TRACE(c.Stored);
        active->GetSettings()->GetBehaviour()->SetDBUpdate(c.Stored);
        auto f = form();
        f->LoadAll(active->GetSettings());
        f->show();
        f->SelectPage(2);
        auto *slider = child<QSlider>(f->Page(2), "RefreshInterval");
        auto *group = child<QGroupBox>(f->Page(2), "RefreshGroup");
        auto *label = child<QLabel>(f->Page(2), "RefreshSeconds");
        ASSERT_TRUE(slider && group && label);
        EXPECT_EQ(slider->value(), c.Position);
        EXPECT_EQ(label->text(), QString::fromLatin1(c.Label));
        const QString off = QStringLiteral("Refresh Interval (0: Info are NOT send to other users)");
        EXPECT_EQ(group->title(), c.Position == 0 ? off : QStringLiteral("Refresh Interval"));
        if (c.MoveTo >= 0) {
            slider->setFocus();
            // Keys move the bar as a user would; Home first when the target is the left end.
            QTest::keyClick(slider, c.MoveTo == 0 ? Qt::Key_Home : Qt::Key_End);
            while (slider->value() > c.MoveTo)
                QTest::keyClick(slider, Qt::Key_Left);
            EXPECT_EQ(slider->value(), c.MoveTo);
            EXPECT_EQ(label->text(), QStringLiteral("[%1]").arg(c.MoveTo * 10));
            EXPECT_EQ(group->title(), c.MoveTo == 0 ? off : QStringLiteral("Refresh Interval"));
        }
        f->SaveAll(active->GetSettings());
        EXPECT_EQ(active->GetSettings()->GetBehaviour()->GetDBUpdate(), c.Saved);
    }
}

TEST_F(UserOptions, CharacterEditsRefuseDigitsBlanksAndTheGroupsCharacters)
{
    TUserSettings &s = *active->GetSettings();
    s.GetPlanningSymbols()->SetNoInvNoFlo(QStringLiteral("A"));
    s.GetPlanningSymbols()->SetNoInvLtFlo(QStringLiteral("B"));
    auto f = form();
    f->LoadAll(&s);
    const auto edits = [&f](int Page) { return f->Page(Page)->findChildren<TSymbolCharEdit *>(); };
    ASSERT_EQ(edits(10).size(), 12);
    ASSERT_EQ(edits(11).size(), 10);
    ASSERT_EQ(edits(12).size(), 10);

    TSymbolCharEdit *planning = edits(12)[1];
    QTest::keyClick(planning, 'A'); // another planning edit's character
    EXPECT_EQ(planning->text(), QStringLiteral("B"));
    QTest::keyClick(planning, Qt::Key_5);
    EXPECT_EQ(planning->text(), QStringLiteral("B"));
    QTest::keyClick(planning, 'C'); // typing replaces
    EXPECT_EQ(planning->text(), QStringLiteral("C"));
    EXPECT_FALSE(edits(12)[9]->isEnabled()); // no work

    TSymbolCharEdit *program = edits(11)[0];
    program->setText(QStringLiteral("p"));
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Minus})
        QTest::keyClick(program, key);
    EXPECT_EQ(program->text(), QStringLiteral("p"));

    // Period's character is not compared with the other frequency characters.
    edits(10)[0]->setText(QStringLiteral("w"));
    TSymbolCharEdit *daily = edits(10)[1];
    QTest::keyClick(daily, Qt::Key_W);
    EXPECT_EQ(daily->text(), QStringLiteral("w"));
    QTest::keyClick(daily, Qt::Key_Space);
    EXPECT_EQ(daily->text(), QStringLiteral("w"));
}

TEST_F(UserOptions, EmptiedCharactersKeepTheOldOnesWhileIdsAreAlwaysStored)
{
    TUserSettings &s = *active->GetSettings();
    const QString weekly = s.GetFrequencyChar()->GetWeekly();
    const QString yearly = s.GetProgramSymbols()->GetYearly();
    ASSERT_FALSE(weekly.isEmpty());
    auto f = form();
    f->LoadAll(&s);
    f->Page(10)->findChildren<TSymbolCharEdit *>()[2]->clear();
    f->Page(11)->findChildren<TSymbolCharEdit *>()[9]->clear();
    auto shortIDs = f->Page(10)->findChildren<QLineEdit *>(); // char, short, long per row
    shortIDs[3 * 2 + 1]->clear();
    f->SaveAll(&s);
    EXPECT_EQ(s.GetFrequencyChar()->GetWeekly(), weekly);
    EXPECT_EQ(s.GetProgramSymbols()->GetYearly(), yearly);
    EXPECT_EQ(s.GetFrequencyShortID()->GetWeekly(), QString());
}

TEST_F(UserOptions, TheSecondaryFloorAndServiceTabsBelongToTypesSixOn)
{
    TUserSettings &s = *active->GetSettings();
    s.GetLevelAccessList()->GetItems(TLevelType::ltRegion)->SetSecInfo(true);
    auto f = form();
    f->LoadAll(&s);
    TXLSheet *sheet = f->LevelsSheet();
    ASSERT_EQ(sheet->ColCount(), 7);
    ASSERT_EQ(sheet->RowCount(), 15);
    EXPECT_FALSE(sheet->GetCell(1, 1)->AsBoolean()); // type 2 does not show it
    sheet->GetCell(1, 1)->SetAsBoolean(false);
    sheet->GetCell(3, 5)->SetAsBoolean(true);  // type 6, service
    sheet->GetCell(6, 14)->SetAsBoolean(false); // type 15, notes
    f->SaveAll(&s);
    EXPECT_TRUE(s.GetLevelAccessList()->GetItems(TLevelType::ltRegion)->GetSecInfo());
    EXPECT_TRUE(s.GetLevelAccessList()->GetItems(TLevelType::ltCustomerPart)->GetService());
    EXPECT_FALSE(s.GetLevelAccessList()->GetItems(TLevelType::ltRoomPart)->GetNotes());
}

TEST_F(UserOptions, ATreeTextGroupSwitchesBetweenAllItemsAndNameAlone)
{
    TUserSettings &s = *active->GetSettings();
    auto f = form();
    f->LoadAll(&s);
    auto *tree = child<QTreeWidget>(f->Page(1), "TreeTexts");
    ASSERT_TRUE(tree);
    QTreeWidgetItem *rooms = tree->topLevelItem(4);
    ASSERT_EQ(rooms->text(0), QStringLiteral("Rooms"));
    EXPECT_EQ(rooms->checkState(0), Qt::PartiallyChecked); // index and name of five
    rooms->setCheckState(0, Qt::Checked);
    EXPECT_EQ(rooms->checkState(0), Qt::Checked);
    f->SaveAll(&s);
    TLevelTreeSettings *room = s.GetLevelTreeSettingsList()->GetItems(TLevelType::ltRoom);
    EXPECT_TRUE(room->GetShortName() && room->GetUniqueID() && room->GetNumber());
    rooms->setCheckState(0, Qt::Unchecked);
    f->SaveAll(&s);
    EXPECT_TRUE(room->GetName());
    EXPECT_FALSE(room->GetIndexShown() || room->GetShortName() || room->GetUniqueID() || room->GetNumber());
    EXPECT_EQ(rooms->checkState(0), Qt::PartiallyChecked);
}

TEST_F(UserOptions, UnitLabelsFollowTheUnitSystem)
{
    for (auto [system, unit] : {std::pair{1, "inch"}, std::pair{0, "cm"}}) {
        unitSystem = system;
        auto f = form();
        f->LoadAll(active->GetSettings());
        f->show();
        EXPECT_EQ(child<QLabel>(f->Page(8), "GridDistanceUnit")->text(), QString::fromLatin1(unit)) << system;
    }
}

TEST_F(UserOptions, TheNextWindowOpensOnTheLastPageAndTheTreeStaysExpanded)
{
    {
        auto f = form();
        EXPECT_EQ(f->CurrentPage(), 0);
        f->SelectPage(12);
        EXPECT_EQ(f->HeaderLabel()->text(), QStringLiteral("Planning Symbols"));
        QTreeWidgetItem *symbols = f->OptionTree()->topLevelItem(2);
        symbols->setExpanded(false);
        EXPECT_TRUE(symbols->isExpanded());
    }
    auto f = form();
    EXPECT_EQ(f->CurrentPage(), 12);
    f->SelectPage(TUserBasedOptionsForm::CADPage);
    EXPECT_EQ(f->HeaderLabel()->text(), QStringLiteral("CAD options"));
    EXPECT_EQ(f->NodeHint(8), QStringLiteral("CAD - Axis, Grids and Guidelines....."));
    EXPECT_EQ(f->NodeHint(-1), QStringLiteral("Select an option node....."));
}

TEST_F(UserOptions, DefaultModeEditsUserMinusOneAndTakesTheActiveDatabasePath)
{
    active->GetSettings()->SetDatabasePath(QStringLiteral("/data/customers"));
    auto f = form();
    f->EnterDefaultMode();
    EXPECT_FALSE(f->DefaultLabel()->isHidden());
    EXPECT_FALSE(f->DefaultButton()->isEnabled());
    EXPECT_FALSE(f->ResetAllButton()->isEnabled());
    const QString shown = f->Settings()->GetProgramSymbols()->GetYearly();
    f->Page(11)->findChildren<TSymbolCharEdit *>()[9]->setText(QStringLiteral("J"));
    f->Save();
    TUserSettings *defaults = f->Settings(); // Save ends on the settings it wrote
    ASSERT_NE(defaults, active->GetSettings());
    EXPECT_EQ(defaults->GetUser()->GetID(), -1);
    EXPECT_EQ(defaults->GetProgramSymbols()->GetYearly(), QStringLiteral("J"));
    EXPECT_EQ(defaults->GetDatabasePath(), QStringLiteral("/data/customers"));
    // Loading the defaults again finds the same user instead of adding another one.
    auto again = form();
    again->EnterDefaultMode();
    EXPECT_EQ(again->Settings(), defaults);
    EXPECT_NE(active->GetSettings()->GetProgramSymbols()->GetYearly(), QStringLiteral("J"));
}

TEST_F(UserOptions, LoadingFromAnotherUserAsksFirstAndNeedsAnExistingUser)
{
    TUser *other = TUserList::AddUser(9);
    setMarkers(*other->GetSettings());
    auto f = form();
    f->LoadAll(active->GetSettings());
    QPushButton *load = nullptr;
    for (QPushButton *b : f->Page(13)->findChildren<QPushButton *>())
        if (b->text() == QStringLiteral("Load option settings from user"))
            load = b;
    ASSERT_NE(load, nullptr);

    f->ChooseUser = [] { return 42; };
    load->click();
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Text, QStringLiteral("No valid usersetting-file."));
    EXPECT_EQ(prompt.Shown[0].Caption, QStringLiteral("Load option from other user..."));

    f->ChooseUser = [] { return 9; };
    prompt.Answers = {TModalResult::mrNo, TModalResult::mrYes};
    load->click();
    EXPECT_EQ(f->Settings(), active->GetSettings());
    load->click();
    EXPECT_EQ(prompt.Shown.size(), 3);
    EXPECT_EQ(f->Settings(), other->GetSettings());
    f->Save(); // into the active user's settings
    EXPECT_EQ(markers(*active->GetSettings()), markers(*other->GetSettings()));
}

TEST_F(UserOptions, SaveHandsTheMinSecFormatToTheTimeFormats)
{
    TDMTimeFormats formats;
    struct TCase {
        bool Seconds, ZeroHours;
        const char *Text;
    };
    const TCase cases[] = {{true, true, "_TimeFormat_min/sec"},
                           {true, false, "_TimeFormat_(hh:)mm:ss"},
                           {false, true, "_TimeFormat_min/sec_wo_sec"},
                           {false, false, "_TimeFormat_(hh:)mm"}};
    for (const TCase &c : cases) {
        active->GetSettings()->GetTimeFormat()->SetShowSeconds(c.Seconds);
        active->GetSettings()->GetTimeFormat()->SetShowZeroHours(c.ZeroHours);
        auto f = form();
        f->LoadAll(active->GetSettings());
        f->SaveAll(active->GetSettings());
        EXPECT_EQ(formats.ShowTimeAsRoom.GetMinSecText(), QString::fromLatin1(c.Text)) << c.Text;
    }
    TUserList::GlobalList()->SetActiveUserID(-1); // nobody logged on
    ASSERT_EQ(TUserList::GetActiveUser(), nullptr);
    auto f = form();
    f->LoadAll(active->GetSettings());
    f->SaveAll(active->GetSettings());
    EXPECT_EQ(formats.ShowTimeAsRoom.GetMinSecText(), QStringLiteral("_TimeFormat_min/sec"));
}

TEST_F(UserOptions, TheUserSelectionListsTheOtherUsers)
{
    TUserList::AddUser(9);
    TUserList::AddUser(12);
    TFrUserSelection selection(nullptr, TUserList::GlobalList());
    QTreeWidget *list = selection.List();
    ASSERT_EQ(list->topLevelItemCount(), 2); // the logged-on user 7 left out
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("9"));
    EXPECT_EQ(selection.SelectedID(), 0);
    EXPECT_FALSE(selection.OKButton()->isEnabled());
    list->topLevelItem(1)->setSelected(true);
    EXPECT_TRUE(selection.OKButton()->isEnabled());
    EXPECT_EQ(selection.SelectedID(), 12);
}

} // namespace
} // namespace kv::test
