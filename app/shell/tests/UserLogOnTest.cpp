// The log-on loop with scripted answers: tries, "[NP]", users on line, automatic log-in and the
// first user of an empty user database. Users live in memory; the dialog's modal run is scripted.
#include "app/shell/UserLogOn.h"
#include "app/shell/tests/LogOnTestSupport.h"

#include "app/shell/StdFunctions.h"
#include "app/shell/SupportCodes.h"
#include "domain/core/PDInterface.h"
#include "domain/tests/support/MemoryProxies.h"
#include "domain/tests/support/ProcessState.h"
#include "domain/users/Users.h"
#include "persistence/collector/Collector.h"
#include "persistence/settings/PasswordDigest.h"
#include "persistence/settings/Version.h"
#include "platform/registry/Registry.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

class TTestHost : public TStubLogOnHost {
public:
    bool GetFirstTimeStart() override { return FirstTime; }
    void ClearFirstTimeStart() override { FirstTime = false; }
    void FindLazyUsers() override { ++LazyUserSearches; }
    bool EnterNewPassword(QString &Password, QString &Verification) override
    {
        if (NewPasswords.isEmpty())
            return false;
        Password = NewPasswords.takeFirst();
        Verification = NewPasswords.takeFirst();
        return true;
    }
    bool FirstTime = false;
    int LazyUserSearches = 0;
    QStringList NewPasswords; // pairs of password and verification
};

struct TEntry {
    QString ID;
    QString Password;
    int KeyBeforeOK = 0; // a key pressed in the ID field before OK
};

class LogOn : public testing::Test {
protected:
    void SetUp() override
    {
        usersInMemory.Install(prompt);
        TRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(registry.OpenKey(QStringLiteral("\\SOFTWARE\\Brinlow\\Kalvora"), true));
        registry.WriteString(QStringLiteral("Stored Secret Key"), QStringLiteral("8260"));
    }
    void TearDown() override { usersInMemory.Remove(); }
    TUser *addUser(int ID, const QString &Password, bool Online = false)
    {
        TUser *user = TUserList::AddUser(ID);
        user->SetPassword(Password == QLatin1String("[NP]") ? Password : TPasswordDigest::Encode(Password, 1));
        user->SetOnline(Online);
        return user;
    }
    // Runs the log-on; each modal run takes the next entry (Cancel when none is left).
    bool run(bool FirstTime = true)
    {
        TUserIDAndPasswordForm form(host);
        form.InputQuery = [this](const QString &, const QString &, QString &Value) {
            if (codes.isEmpty())
                return false;
            Value = codes.takeFirst();
            return true;
        };
        form.ModalRunner = [this](TUserIDAndPasswordForm &Form) {
            ++dialogs;
            if (entries.isEmpty())
                return TModalResult::mrCancel;
            const TEntry entry = entries.takeFirst();
            Form.UserIDEdit()->setText(entry.ID);
            Form.PasswordEdit()->setText(entry.Password);
            if (entry.KeyBeforeOK)
                QTest::keyClick(Form.UserIDEdit(), Qt::Key(entry.KeyBeforeOK));
            return TModalResult::mrOk;
        };
        return form.LogOn(FirstTime);
    }
    int wrongPasswordBoxes() const
    {
        int count = 0;
        for (const TPrompt &p : prompt.Shown)
            count += p.Text.contains(QStringLiteral("assword")) && p.Type == TMsgDlgType::mtError ? 1 : 0;
        return count;
    }

    TUsersInMemory usersInMemory;
    QTemporaryDir &dir = usersInMemory.Dir;
    TScriptedPrompt prompt;
    TTestHost host;
    QList<TEntry> entries;
    QStringList codes;
    int dialogs = 0;
};

TEST_F(LogOn, ThreeWrongPasswordsEndWithNoActiveUser)
{
    addUser(12, QStringLiteral("secret"));
    entries = {{"12", "a"}, {"12", "b"}, {"12", "SECRET"}, {"12", "secret"}};
    EXPECT_FALSE(run());
    EXPECT_EQ(dialogs, 3);
    EXPECT_EQ(TUserList::GetActiveUser(), nullptr);
}

TEST_F(LogOn, NoPasswordMatchesOnlyTheEmptyText)
{
    addUser(5, QStringLiteral("[NP]"));
    TUserIDAndPasswordForm form(host);
    EXPECT_TRUE(form.CheckPassword(QString(), 5));
    EXPECT_FALSE(form.CheckPassword(QStringLiteral("[NP]"), 5));
    EXPECT_FALSE(form.CheckPassword(QStringLiteral("x"), 5));
    EXPECT_FALSE(form.CheckPassword(QString(), 6));
}

TEST_F(LogOn, AnOnlineUserIsAskedWithoutATryAndF1ClearsTheMark)
{
    TUser *user = addUser(12, QStringLiteral("pw"), true);
    prompt.Answers = {TModalResult::mrNo};
    // On line: not a try; then F1 clears the mark, but the password is wrong three times.
    entries = {{"12", "pw"}, {"12", "x", Qt::Key_F1}, {"12", "y"}, {"12", "z"}};
    EXPECT_FALSE(run());
    EXPECT_EQ(dialogs, 4);
    EXPECT_FALSE(user->GetOnline());
    EXPECT_EQ(host.LazyUserSearches, 0);
    EXPECT_EQ(wrongPasswordBoxes(), 3);
}

TEST_F(LogOn, AutomaticLogInWithAWrongPasswordNeverShowsTheDialog)
{
    addUser(12, QStringLiteral("pw"));
    ICollector &collector = *TCollectorFactory::GetCollector();
    collector.SetAutomaticLogIn(true);
    collector.SetAutomaticLogInUserID(12);
    collector.SetAutomaticLogInPassword(QStringLiteral("wrong"));
    EXPECT_FALSE(run());
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(wrongPasswordBoxes(), 3);
}

TEST_F(LogOn, AutomaticLogInOfAnOnlineUserShowsTheDialogNext)
{
    addUser(12, QStringLiteral("pw"), true);
    ICollector &collector = *TCollectorFactory::GetCollector();
    collector.SetAutomaticLogIn(true);
    collector.SetAutomaticLogInUserID(12);
    collector.SetAutomaticLogInPassword(QStringLiteral("pw"));
    prompt.Answers = {TModalResult::mrNo};
    EXPECT_FALSE(run()); // the dialog is cancelled
    EXPECT_EQ(dialogs, 1);
}

TEST_F(LogOn, AnEmptyUserDatabaseAsksTodaysCodeOnlyAtTheFirstStart)
{
    // Without a secret no code matches.
    codes = {QStringLiteral("123456")};
    EXPECT_FALSE(run(true));
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(TUserList::GlobalList()->GetCount(), 0);
    EXPECT_TRUE(prompt.Shown.back().Text.contains(QStringLiteral("The code of the day was incorrect")));

    // "Log on as other user": the default user is made silently.
    EXPECT_FALSE(run(false));
    ASSERT_NE(TUserList::GlobalList()->Find(9999), nullptr);
    EXPECT_FALSE(TUserList::GlobalList()->Find(9999)->GetPassword().isEmpty());
}

TEST_F(LogOn, SuccessMarksTheUserOnlineAndClearsTheFirstTimeMark)
{
    TUser *user = addUser(12, QStringLiteral("pw"));
    host.FirstTime = true;
    entries = {{"12", "pw"}};
    EXPECT_TRUE(run());
    EXPECT_EQ(TUserList::GetActiveUser(), user);
    EXPECT_TRUE(user->GetOnline());
    EXPECT_FALSE(host.FirstTime);
}

TEST_F(LogOn, TheMasterCodeLeadsToANewStoredPasswordAndIsLogged)
{
    TRegistry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(registry.OpenKey(TSupportCodes::SecretKey(), true));
    registry.WriteString(TSupportCodes::SecretValue(), QStringLiteral("8899aabbccddeeff00112233445566778899aabb"));
    TUser *user = addUser(12, QStringLiteral("forgotten"));
    const int master = *TSupportCodes::Code(TSupportCodePurpose::scMasterCode, QDate::currentDate(), 12);
    // Too short first, then a mismatch, then a good one.
    host.NewPasswords = {"ab", "ab", "abcd", "abce", "fresh", "fresh"};
    entries = {{"12", QString::number(master)}};
    EXPECT_TRUE(run());
    EXPECT_TRUE(TPasswordDigest::Check(QStringLiteral("fresh"), user->GetPassword()));
    EXPECT_TRUE(host.NewPasswords.isEmpty());
    QFile log(QDir(dir.filePath(QStringLiteral("data"))).filePath(QStringLiteral("Kalvora/SupportCodes.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString line = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(line.contains(QStringLiteral("master-code used for user 12")));
    EXPECT_FALSE(line.contains(QString::number(master)));
}

TEST_F(LogOn, ThePolicyEditorItemStartsTheBuiltEditorFromTheProgramFolder)
{
    QStringList started;
    StdFunctions().SetLauncher([&](const QString &Program, const QStringList &Arguments) {
        started << Program + Arguments.join(u' ');
        return true;
    });
    TUserIDAndPasswordForm form(host);
    form.Action(QStringLiteral("heKalvoraPolicyEditor2"))->trigger();
    StdFunctions().SetLauncher({});
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0], QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("KVPolicyEditor")));
    // The editor is built there and carries the build's version record.
    TFileVersionInfo info;
    info.SetFilename(started[0]);
    ASSERT_TRUE(info.GetFileExists());
    EXPECT_EQ(info.Results().FileVersion, TFileVersionInfo::ProgramVersionText());
}

TEST_F(LogOn, TheFifthF12RevealsResetPassword)
{
    TUserIDAndPasswordForm form(host);
    QAction *reset = form.Action(QStringLiteral("miResetPassword"));
    ASSERT_NE(reset, nullptr);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(form.PasswordEdit(), Qt::Key_F12);
    EXPECT_FALSE(reset->isVisible());
    QTest::keyClick(form.UserIDEdit(), Qt::Key_F12);
    EXPECT_TRUE(reset->isVisible());
    form.ShowResetPasswordItem(false);
    EXPECT_EQ(form.GetResetRevealCount(), 0);
    // Windows that come later stay disabled.
    EXPECT_FALSE(form.Action(QStringLiteral("miSystemInformation"))->isEnabled());
}

} // namespace
} // namespace kv::test
