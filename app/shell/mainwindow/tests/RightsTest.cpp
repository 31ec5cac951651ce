// The active user's rights on pages, menus and the key-figure displays, the guests' missing
// administration, and the language switch.
#include "app/shell/mainwindow/DMNewMain.h"
#include "app/shell/mainwindow/tests/ProgramFixture.h"

#include "app/shell/DMTimeFormats.h"
#include "domain/core/ProcessVariables.h"
#include "persistence/settings/AccessLevelsSettings.h"
#include "persistence/settings/ProxySettings.h"
#include "platform/ini/IniFiles.h"

#include <QAction>
#include <QTabWidget>

namespace kv::test {
namespace {

using Rights = TProgramFixture;

// One start carries the whole case: the access thresholds change in memory, and ApplyAccessRights
// runs again after each group of changes, before the window is asked. Without that call the pages
// and menu items would still show the rights applied earlier.
TEST_F(Rights, LevelDataReadKeyFiguresNoneAndAGuestsAdministration)
{
    // The boxes a start on empty folders shows are answered with OK.
    prompt.DefaultResult = TModalResult::mrOk;
    ASSERT_EQ(start([&](TMainForm &Form) {
                  // A failed ASSERT inside this lambda leaves only the lambda; start still closes
                  // the window and runs its own checks.
                  auto *access = dynamic_cast<TAccessLevels *>(TSettingsFactory::GetAccess());
                  ASSERT_NE(access, nullptr);
                  // The administrator (level 9) reads level data only and sees no key figures.
                  access->GetLevelData()->SetReadWrite(10);
                  // For a user of level 9 the two bounds work like this: write access starts at
                  // 10, which is above 9, and access is denied at 1, which is below 9, so reading
                  // is what remains. For the key figures below, the denial is set at 9 itself, and
                  // the bound includes its own level.
                  access->GetLevelData()->SetNoAccess(1);
                  access->GetKeyFigures()->SetReadWrite(10);
                  access->GetKeyFigures()->SetNoAccess(9);
                  Form.ApplyAccessRights();
                  EXPECT_TRUE(Form.UserCanRead());
                  EXPECT_FALSE(Form.UserCanWrite());
                  // The thresholds of the model data are still as the start left them, so that
                  // right stays while the other two are withdrawn.
                  EXPECT_FALSE(Form.UserCanWriteKeyFigures());
                  EXPECT_TRUE(Form.UserCanWriteModelData());
                  QTabWidget *pages = Form.PageControl_Properties();
                  for (const char *name : {"TabSheet_KeyInfo", "TabSheet_SecondaryInfo", "TabSheet_Notes", "TabSheet_Contacts"})
                      EXPECT_FALSE(pages->isTabEnabled(pages->indexOf(Form.Page(QString::fromLatin1(name))))) << name;
                  // Read-only level data leaves this page and the departments command usable.
                  EXPECT_TRUE(pages->isTabEnabled(pages->indexOf(Form.Page(QStringLiteral("TabSheet_TimeCost")))));
                  EXPECT_TRUE(Form.MenuAction(QStringLiteral("miDepartments"))->isEnabled());
                  // Pages lose access in two ways: the four above stay in place but disabled,
                  // while this one is not shown and its menu item is disabled with it.
                  EXPECT_FALSE(Form.PageShown(QStringLiteral("TabSheet_Objects")));
                  EXPECT_FALSE(Form.MenuAction(QStringLiteral("miObjects"))->isEnabled());
                  // The page stays although the figures are hidden, because the user can still
                  // write model data. It goes further down, once both rights are missing.
                  EXPECT_TRUE(Form.PageShown(QStringLiteral("TabSheet_KeyFigures")));
                  // Hiding the figures also reaches the shared time formats, so the hidden text
                  // replaces the figures there. Only the start of the hint is compared.
                  const components::TZVRShowTimeAs &shown = DMTimeFormats()->ShowTimeAsRoom;
                  EXPECT_TRUE(shown.GetHidden());
                  EXPECT_EQ(shown.GetHiddenText(), QStringLiteral("[Hidden]"));
                  EXPECT_TRUE(shown.GetHintWhyHidden().startsWith(QStringLiteral("The current user have DO NOT have access to key figures.")));

                  // Without model data too, the key-figure page goes.
                  access->GetModelData()->SetReadWrite(10);
                  // Same bounds as for the key figures: with level 9, writing at 10 is out of
                  // reach and the denial at 9 applies.
                  access->GetModelData()->SetNoAccess(9);
                  Form.ApplyAccessRights();
                  EXPECT_FALSE(Form.UserCanWriteModelData());
                  EXPECT_FALSE(Form.PageShown(QStringLiteral("TabSheet_KeyFigures")));

                  // A guest with every system right still reaches no administration.
                  access->GetGuest2()->SetSystemSettings(TAccessType::atReadWrite);
                  // The level is changed on the logged-on user, so the window sees the guest as
                  // soon as the rights are applied again.
                  TUserList::GetActiveUser()->SetAccessLevel(-2);
                  Form.ApplyAccessRights();
                  EXPECT_TRUE(Form.GetIsGuest());
                  // This command follows the right just granted; the two administration commands
                  // below stay disabled because the user is a guest.
                  EXPECT_TRUE(Form.MenuAction(QStringLiteral("miOptionsDatabaseAndSystem"))->isEnabled());
                  EXPECT_FALSE(Form.MenuAction(QStringLiteral("acUserAdministration"))->isEnabled());
                  EXPECT_FALSE(Form.MenuAction(QStringLiteral("acAccessLevelDefinition"))->isEnabled());
                  // Back to level 9, which shows that being a guest is worked out anew on each
                  // application and leaves nothing locked.
                  TUserList::GetActiveUser()->SetAccessLevel(9);
                  Form.ApplyAccessRights();
                  EXPECT_FALSE(Form.GetIsGuest());
                  EXPECT_TRUE(Form.MenuAction(QStringLiteral("acUserAdministration"))->isEnabled());
              }),
              0);
}

// Needs no start of the program: the module works on the INI file and the scripted prompt that
// SetUp prepares.
TEST_F(Rights, ALanguageWritesTheLocaleAndAsksForTheRestartOnlyOnOk)
{
    TDMNewMain module;
    QAction *german = module.Action(QStringLiteral("acLanguageGerman"));
    ASSERT_NE(german, nullptr);
    // The number carried by the action is the one that ends up as text in the INI file, here 7 and
    // then "7".
    EXPECT_EQ(german->data().toInt(), 7);
    // Opens the INI file anew on each call, so the value read is what the action wrote to the file
    // and not something kept in memory.
    const auto locale = [] {
        return TMemIniFile(ProgramIniFileName()).ReadString(QStringLiteral("Multilizer"), QStringLiteral("Locale"), QString());
    };
    // A process-wide flag, set to a known value before the first trigger and put back at the end.
    RestartAfterShutDown = false;
    // Cancel must leave both the file and the flag alone, so it is tried before OK, while the INI
    // file still has no locale.
    prompt.Answers = {TModalResult::mrCancel};
    german->trigger();
    EXPECT_TRUE(locale().isEmpty());
    EXPECT_FALSE(RestartAfterShutDown);
    prompt.Answers = {TModalResult::mrOk};
    german->trigger();
    EXPECT_EQ(locale(), QStringLiteral("7"));
    EXPECT_TRUE(RestartAfterShutDown);
    // One box for each trigger; the size is asserted first because the next line reads the second
    // entry.
    ASSERT_EQ(prompt.Shown.size(), 2);
    EXPECT_EQ(prompt.Shown[1].Text, QStringLiteral("The program have to be shut down for language change."));
    RestartAfterShutDown = false;
    EXPECT_EQ(TDMNewMain::AddCaption(TLevelType::ltRoom), QStringLiteral("Add space"));
    // A level type without a caption of its own gives an empty text.
    EXPECT_TRUE(TDMNewMain::AddCaption(TLevelType::ltChanges).isEmpty());
}

} // namespace
} // namespace kv::test
