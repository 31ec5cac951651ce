// The user administration: the level box, the rights on rows (also through direct calls), the
// online and reset rules, the template user and new users; once more on the program's SQLite
// user database with "AccessLevel.INI" beside it.
#include "app/planning/AccessLevelModel.h"
#include "app/planning/FrmUserAdministration.h"
#include "app/planning/UserAdministration.h"

#include "app/planning/FrmPasswordEnterAndVerify.h"
#include "app/planning/tests/UsersFixture.h"
#include "app/shell/mainwindow/tests/ProgramFixture.h"
#include "domain/users/UserSettings.h"
#include "persistence/settings/ProxySettings.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

namespace kv::test {
namespace {

using TUA = TUserAdministration;

// Users 4, 5 and 6 have a level equal to their ID. User 5 is active and user 4 is online, which
// gives the tests one row below, one at and one above the active level.
class UserAdministration : public UsersFixture {
protected:
    void SetUp() override
    {
        // The base goes first: it installs the user list that addUser fills and the directory the
        // ini file is written to.
        UsersFixture::SetUp();
        QFile ini(dir.filePath(QStringLiteral("ZVR.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Installation]\nDefaultPassword=Default-Pw-1\n");
        ini.close();
        SetProgramIniFileName(ini.fileName());
        addUser(5, 5);
        addUser(6, 6);
        addUser(4, 4, QStringLiteral("secret"), true);
        TUserList::SetActiveUser(5);
        // Guest 1 reads key figures only; guest 2 would edit the system settings, which level 5 only reads.
        access.GetSystemSettings()->SetReadWrite(7);
        access.GetSystemSettings()->SetNoAccess(2);
        // Clearing all nine areas leaves each of these two guests with just the one right set
        // below. Guest 3 is not touched and keeps its defaults.
        for (int a = 0; a < 9; ++a) {
            access.GetGuest1()->SetArea(a, TAccessType::atNo);
            access.GetGuest2()->SetArea(a, TAccessType::atNo);
        }
        // Level 5 lies above this limit and may read key figures, so guest 1 has nothing the
        // active user lacks and can be given by him.
        access.GetKeyFigures()->SetNoAccess(4);
        access.GetGuest1()->SetKeyFigures(TAccessType::atRead);
        access.GetGuest2()->SetSystemSettings(TAccessType::atReadWrite);
    }
    void TearDown() override
    {
        // The runners are global and can hold lambdas that capture locals of a test body by
        // reference, so they are cleared before the next test could call them.
        SetUserDialogRunner(nullptr);
        SetPasswordDialogRunner(nullptr);
        SetProgramIniFileName(QString());
        UsersFixture::TearDown();
    }
    // An empty Level means that the level is to stay as it is. The name follows the ID, "New 6"
    // for 6, so an accepted change would show against the "User 6" set by addUser.
    static TUA::TUserData data(int ID, std::optional<int> Level)
    {
        TUA::TUserData d;
        d.ID = ID;
        d.Name = QStringLiteral("New %1").arg(ID);
        d.Inits = QStringLiteral("nu");
        d.Level = Level;
        return d;
    }
};

TEST_F(UserAdministration, ALevelFiveUserGivesFiveToOneAndTheGuestsHeMay)
{
    TUA admin(users(), access);
    std::vector<int> values;
    for (const auto &item : admin.LevelItems())
        values.push_back(item.Value);
    // Own level first, then down to 1, then the guests. -2 is missing because guest 2 writes the
    // system settings while level 5 reads them.
    EXPECT_EQ(values, (std::vector<int>{5, 4, 3, 2, 1, -1, -3}));
    EXPECT_EQ(admin.LevelItems().front().Text, QStringLiteral("5:  ") + access.GetAccessLevelName(5));
    EXPECT_EQ(admin.LevelItems().back().Text, QStringLiteral("G3:  Guest Type 3"));
    TUserCreationModificationForm form(admin, TUserCreationModificationForm::umNew);
    EXPECT_EQ(form.LevelBox()->count(), 7);
    // A new user starts with the first entry of the box, which is the editor's own level.
    EXPECT_EQ(form.LevelBox()->currentData().toInt(), 5);
    // Level 5 reads the system settings (row 8 marks "Read").
    EXPECT_EQ(form.AccessMark(7), 1);
    EXPECT_FALSE(form.OKButton()->isEnabled());
    // ID 6 exists already, so a filled name is not enough to enable OK. Changing the ID to the
    // free 77 is enough, with the name left as it is.
    form.IDEdit()->setValue(6);
    form.NameEdit()->setText(QStringLiteral("Taken"));
    EXPECT_FALSE(form.OKButton()->isEnabled());
    form.IDEdit()->setValue(77);
    EXPECT_TRUE(form.OKButton()->isEnabled());
}

TEST_F(UserAdministration, AHigherLevelIsRefusedAlsoThroughDirectCalls)
{
    TUA admin(users(), access);
    TUser *six = admin.Find(6);
    // The encoded password is kept from before the calls, so the comparison below would notice a
    // reset that was carried out although it was reported as refused.
    const QString password = six->GetPassword();
    EXPECT_FALSE(admin.CanEdit(6));
    EXPECT_FALSE(admin.CanDelete(6));
    EXPECT_EQ(admin.ModifyUser(data(6, 6)), TUserAdmResult::uaNotAllowed);
    EXPECT_EQ(admin.DeleteUser(6), TUserAdmResult::uaNotAllowed);
    EXPECT_EQ(admin.ResetPassword(6), TUserAdmResult::uaNotAllowed);
    EXPECT_EQ(six->GetText(), QStringLiteral("User 6"));
    EXPECT_EQ(six->GetPassword(), password);
    EXPECT_NE(admin.Find(6), nullptr);
    // Nor may he raise anyone above himself, give a guest type he lacks, or change his own level.
    EXPECT_EQ(admin.ModifyUser(data(4, 6)), TUserAdmResult::uaNotAllowed);
    EXPECT_EQ(admin.ModifyUser(data(4, -2)), TUserAdmResult::uaNotAllowed);
    // Level 3 is lower than his own 5 and he may give it to others, so this refusal comes from the
    // row being his own.
    EXPECT_EQ(admin.ModifyUser(data(5, 3)), TUserAdmResult::uaNotAllowed);
    EXPECT_EQ(admin.Find(4)->GetAccessLevel(), 4);
    // The same row accepts a permitted level, which shows that the two refusals for user 4 were
    // due to the levels asked for and not to the user.
    EXPECT_EQ(admin.ModifyUser(data(4, 3)), TUserAdmResult::uaDone);
    EXPECT_EQ(admin.Find(4)->GetAccessLevel(), 3);

    TUserAdministrationForm window(admin);
    ASSERT_TRUE(window.SelectUser(6));
    EXPECT_FALSE(window.Button(QStringLiteral("btnEdit"))->isEnabled());
    EXPECT_FALSE(window.Button(QStringLiteral("btnPassword"))->isEnabled());
    EXPECT_FALSE(window.Button(QStringLiteral("btnDelete"))->isEnabled());
    // Called directly, past the disabled button: the window must check the right again and answer
    // with the message box instead of opening the dialog.
    window.EditUser();
    EXPECT_TRUE(shown(QStringLiteral("User is NOT ALLOWED to make changes to data")));
}

TEST_F(UserAdministration, OnlineUsersStayAndOnlyLevelNineResets)
{
    // The pointer is kept because the level of this active user is lowered to 8 further down, in
    // the middle of the test.
    TUser *nine = addUser(9, 9);
    TUserList::SetActiveUser(9);
    TUA admin(users(), access);
    TUserAdministrationForm window(admin);
    ASSERT_TRUE(window.SelectUser(4));
    // Being online does not prevent editing. It blocks deletion and the password reset, even for
    // level 9.
    EXPECT_TRUE(window.Button(QStringLiteral("btnEdit"))->isEnabled());
    EXPECT_FALSE(window.Button(QStringLiteral("btnDelete"))->isEnabled());
    EXPECT_FALSE(window.MenuItem(QStringLiteral("miResetPassword"))->isEnabled());
    EXPECT_EQ(admin.DeleteUser(4), TUserAdmResult::uaNotAllowed);
    ASSERT_TRUE(window.SelectUser(6));
    EXPECT_TRUE(window.MenuItem(QStringLiteral("miResetPassword"))->isEnabled());
    // Each question takes one scripted answer, so a new Yes is set before the reset and again
    // before the deletion.
    prompt.Answers = {TModalResult::mrYes};
    window.ResetPassword();
    EXPECT_TRUE(prompt.Shown.back().Text.endsWith(QStringLiteral("The password will be Default-Pw-1")));
    EXPECT_TRUE(TPasswordDigest::Check(QStringLiteral("Default-Pw-1"), admin.Find(6)->GetPassword()));
    // Deleting asks with No preselected.
    prompt.Answers = {TModalResult::mrYes};
    window.DeleteUser();
    EXPECT_EQ(prompt.Shown.back().DefaultButton, TMsgDlgBtn::mbNo);
    EXPECT_EQ(admin.Find(6), nullptr);

    // Below level 9 there is no reset, and editing oneself leaves the level box disabled.
    nine->SetAccessLevel(8);
    // The grid is filled again after the level has changed, so that the rows and menu items
    // checked next belong to level 8.
    window.FillGrid(false);
    ASSERT_TRUE(window.SelectUser(5));
    EXPECT_FALSE(window.MenuItem(QStringLiteral("miResetPassword"))->isEnabled());
    EXPECT_EQ(admin.ResetPassword(5), TUserAdmResult::uaNotAllowed);
    // Starts as true, so the false expected after the first dialog can only have been written by
    // the runner.
    bool levelEnabled = true;
    SetUserDialogRunner([&](TUserCreationModificationForm &Form) {
        levelEnabled = Form.LevelBox()->isEnabled();
        // Cancel ends the dialog without a change; the runner is there just to look at the level
        // box.
        return TModalResult::mrCancel;
    });
    // Row 9 is the active user himself, so the box is off. Row 5 is another user below level 8, so
    // there it is on.
    ASSERT_TRUE(window.SelectUser(9));
    window.EditUser();
    EXPECT_FALSE(levelEnabled);
    ASSERT_TRUE(window.SelectUser(5));
    window.EditUser();
    EXPECT_TRUE(levelEnabled);
}

TEST_F(UserAdministration, TheTemplateIsNeverListedAndNewUsersTakeItsSettings)
{
    // The template is an ordinary entry of the user list under a reserved ID. Its two settings get
    // distinctive values, so that they can be recognised in the new user.
    TUser *templ = TUserList::AddUser(TUA::SettingsTemplateID);
    templ->GetSettings()->SetAutoCreate(true);
    templ->GetSettings()->SetNoteDateMask(QStringLiteral("yyyy"));
    // The path is set outside the template, yet the new user must have it too: his settings are
    // put together from the template and from this user.
    users().GetUser()->GetSettings()->SetDatabasePath(QStringLiteral("/data/customers"));
    TUA admin(users(), access);
    TUserAdministrationForm window(admin);
    for (int r = 0; r < window.Grid()->rowCount(); ++r)
        EXPECT_NE(window.Grid()->item(r, 0)->text(), QStringLiteral("-1"));
    // Three rows stand for users 4, 5 and 6, while the list itself holds four entries with the
    // template.
    EXPECT_EQ(window.Grid()->rowCount(), 3);

    // Level 3 would be allowed in the first three calls, so their IDs are what is invalid. The
    // fourth has a usable ID, but level 6 is above the active 5.
    EXPECT_EQ(admin.AddUser(data(-1, 3)), TUserAdmResult::uaInvalid);
    EXPECT_EQ(admin.AddUser(data(6, 3)), TUserAdmResult::uaInvalid);
    EXPECT_EQ(admin.AddUser(data(10000, 3)), TUserAdmResult::uaInvalid);
    EXPECT_EQ(admin.AddUser(data(40, 6)), TUserAdmResult::uaNotAllowed);
    // The count is the same as before the four calls, so a refused call leaves no half-made entry
    // behind.
    EXPECT_EQ(users().GetCount(), 4);

    // Through the window: the dialog, the box with the default password, then the new password.
    SetUserDialogRunner([](TUserCreationModificationForm &Form) {
        Form.IDEdit()->setValue(40);
        Form.NameEdit()->setText(QStringLiteral("Nora New"));
        Form.InitEdit()->setText(QStringLiteral("nn"));
        // findData searches for the level value and not for a position: with 5 at the top of the
        // box, level 3 sits at index 2.
        Form.LevelBox()->setCurrentIndex(Form.LevelBox()->findData(3));
        // The runner answers OK only when the button would let a user do so, so input the form
        // rejects cannot slip through as accepted.
        return Form.OKButton()->isEnabled() ? TModalResult::mrOk : TModalResult::mrCancel;
    });
    // Cancelling the password dialog must not undo the new user. He stays in the list with the
    // default password, as checked below.
    SetPasswordDialogRunner([](TPasswordEnterAndVerifyForm &) { return TModalResult::mrCancel; });
    window.AddUser();
    TUser *added = admin.Find(40);
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(shown(QStringLiteral("New user information")));
    EXPECT_EQ(added->GetAccessLevel(), 3);
    EXPECT_EQ(added->GetInits(), QStringLiteral("NN"));
    EXPECT_FALSE(added->GetOnline());
    EXPECT_EQ(added->GetCreationDateTime(), added->GetUpdateDateTime());
    EXPECT_TRUE(TPasswordDigest::Check(QStringLiteral("Default-Pw-1"), added->GetPassword()));
    EXPECT_FALSE(added->GetPassword().contains(QStringLiteral("Default-Pw-1")));
    EXPECT_TRUE(added->GetSettings()->GetAutoCreate());
    EXPECT_EQ(added->GetSettings()->GetNoteDateMask(), QStringLiteral("yyyy"));
    EXPECT_EQ(added->GetSettings()->GetDatabasePath(), QStringLiteral("/data/customers"));
    // The copied settings have to count as changed, although nobody edited them for this user.
    EXPECT_TRUE(added->GetSettings()->GetChanged());
}

TEST_F(UserAdministration, ALevelTheEditorMayNotGiveIsKeptUnlessAnotherIsChosen)
{
    TUser *guest = addUser(30, -2);
    TUA admin(users(), access);
    TUserCreationModificationForm form(admin, TUserCreationModificationForm::umModify);
    form.LoadUser(*guest);
    // The box has no entry for -2, so the form reports no level instead of a wrong one, and
    // ModifyUser then leaves the guest level alone.
    EXPECT_FALSE(form.Data().Level.has_value());
    EXPECT_EQ(admin.ModifyUser(form.Data()), TUserAdmResult::uaDone);
    EXPECT_EQ(guest->GetAccessLevel(), -2);
    form.LevelBox()->setCurrentIndex(form.LevelBox()->findData(2));
    EXPECT_EQ(admin.ModifyUser(form.Data()), TUserAdmResult::uaDone);
    EXPECT_EQ(guest->GetAccessLevel(), 2);
    // Nobody logged on: nothing is allowed.
    TUserList::SetActiveUser(-1);
    // Level 0 lies below the lowest normal level 1, so even adding a user of level 1 is refused.
    EXPECT_EQ(admin.ActiveLevel(), 0);
    EXPECT_EQ(admin.AddUser(data(41, 1)), TUserAdmResult::uaNotAllowed);
    EXPECT_FALSE(admin.CanEdit(4));
}

// The program's own SQLite user database, with the access levels in "AccessLevel.INI".
using UserAdministrationOnSqlite = TProgramFixture;

// The main window's door, recording what reaches it.
class TRecordingDoor : public IUserAdministration {
public:
    bool Present() const override { return true; }
    void ShowUserAdministration() override { Calls << QStringLiteral("users"); }
    void ShowAccessLevelDefinition() override { Calls << QStringLiteral("levels"); }
    void ChangeUserPassword(std::int32_t ID, bool Administrator) override
    {
        // The bool is formatted as a number, so a change without administrator rights for user
        // 9999 is recorded as "password 9999 0".
        Calls << QStringLiteral("password %1 %2").arg(ID).arg(Administrator);
    }
    void FindLazyUsers() override { Calls << QStringLiteral("lazy"); }
    QStringList Calls;
};

TEST_F(UserAdministrationOnSqlite, RightsAndNewUsersOnTheStoredUserDatabase)
{
    prompt.DefaultResult = TModalResult::mrOk;
    // The checks run inside the started program, in a lambda that gets the main window; start must
    // then return 0. A failing ASSERT inside leaves the lambda, not the whole test.
    ASSERT_EQ(start([&](TMainForm &Form) {
                  // Without the windows the log-in's password item stays off; with them the menu opens them.
                  EXPECT_FALSE(Form.CanShowWindow(QStringLiteral("miChangePassword")));
                  auto door = std::make_unique<TRecordingDoor>();
                  // The reference is taken before the move. Moving the unique_ptr hands over
                  // ownership but leaves the object where it is, so the calls can still be read
                  // here.
                  TRecordingDoor &calls = *door;
                  Form.Doors().Users = std::move(door);
                  EXPECT_TRUE(Form.CanShowWindow(QStringLiteral("miChangePassword")));
                  Form.MenuAction(QStringLiteral("acUserAdministration"))->trigger();
                  Form.MenuAction(QStringLiteral("acAccessLevelDefinition"))->trigger();
                  Form.ChangeUserPassword(9999);
                  Form.FindLazyUsers();
                  EXPECT_EQ(calls.Calls, (QStringList{QStringLiteral("users"), QStringLiteral("levels"),
                                                      QStringLiteral("password 9999 0"), QStringLiteral("lazy")}));

                  auto *access = dynamic_cast<TParadoxAccessLevelsSettings *>(TSettingsFactory::GetAccess());
                  ASSERT_NE(access, nullptr);
                  TUserList &list = *TUserList::GlobalList();
                  TUA admin(list, *access);
                  TUser *self = TUserList::GetActiveUser();
                  // The logged-on user is lowered to level 5, so that user 66 at level 6 is above
                  // him and the deletion is refused.
                  self->SetAccessLevel(5);
                  TUser *six = TUserList::AddUser(66);
                  six->SetText(QStringLiteral("Six"));
                  six->SetAccessLevel(6);
                  EXPECT_EQ(admin.DeleteUser(66), TUserAdmResult::uaNotAllowed);
                  EXPECT_EQ(admin.AddUser([] {
                      TUA::TUserData d;
                      d.ID = 55;
                      d.Name = QStringLiteral("Stored");
                      d.Level = 2;
                      return d;
                  }()),
                            TUserAdmResult::uaDone);
                  // Read back from the database.
                  TUser *stored = admin.Find(55);
                  ASSERT_NE(stored, nullptr);
                  // Drops the values left in memory by AddUser, so the name and digest checked
                  // next are those in the database.
                  stored->ForceReload();
                  EXPECT_EQ(stored->GetText(), QStringLiteral("Stored"));
                  EXPECT_TRUE(TPasswordDigest::Check(kPassword, stored->GetPassword()));
                  for (TUser *u : admin.ListedUsers(true))
                      EXPECT_NE(u->GetID(), TUA::SettingsTemplateID);
                  // The level names are saved beside the user database.
                  self->SetAccessLevel(9);
                  // Level 9 is needed to save all nine names. A level 5 user would leave level 7,
                  // which is checked below, at its old name.
                  TAccessLevelModel model(*access, 9);
                  std::array<QString, 9> names;
                  for (int l = 1; l <= 9; ++l)
                      names[size_t(l - 1)] = QStringLiteral("Stufe %1").arg(l);
                  ASSERT_TRUE(model.SaveNames(names));
                  EXPECT_TRUE(QFile::exists(TParadoxAccessLevelsSettings::FileName()));
                  // Loading again replaces the names in memory with those from the file, so the
                  // check does not merely see what SaveNames left behind.
                  access->Load();
                  EXPECT_EQ(access->GetAccessLevelName(7), QStringLiteral("Stufe 7"));
              }),
              0);
}

} // namespace
} // namespace kv::test
