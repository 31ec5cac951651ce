// The password operation with scripted entries: three wrong current passwords, Cancel, the rule
// of length and verification, the stored form, the log-in's item and no password in any log.
#include "app/planning/FrmPasswordEnterAndVerify.h"

#include "app/planning/tests/UsersFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace kv::test {
namespace {

// The log-in's host as the main window is: the password item goes to the operation.
class TPasswordHost : public TStubLogOnHost {
public:
    bool EnterNewPassword(QString &Password, QString &Verification) override
    {
        return kv::EnterNewPassword(Password, Verification);
    }
    // Grants a window to the password item alone, the one the log-in test triggers.
    bool CanShowWindow(const QString &Item) override { return Item == QLatin1String("miChangePassword"); }
    // False makes the operation ask for the current password first. The result is kept so that a
    // test can see how the triggered item ended.
    void ChangeUserPassword(std::int32_t UserID) override { Changed = kv::ChangeUserPassword(UserID, false); }
    bool Changed = false;
};

// Every message of the run, to look for passwords in.
QStringList &capturedLog()
{
    // A list outside the fixture, because Qt takes the message handler as a plain function
    // pointer: its lambda can't capture the fixture.
    static QStringList log;
    return log;
}

// Answers the password dialogs from a script and collects what the run logs. A test fills entries
// with one item per dialog, in the order in which they open. The runner takes them from the front
// and notes each dialog's header and whether it showed the verification field.
class Passwords : public UsersFixture {
protected:
    void SetUp() override
    {
        UsersFixture::SetUp();
        // The list outlives a single test, so lines left by the test before have to go first.
        capturedLog().clear();
        previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &Text) {
            capturedLog().append(Text);
        });
        SetPasswordDialogRunner([this](TPasswordEnterAndVerifyForm &Form) {
            ++dialogs;
            headers.append(Form.Header()->text());
            // isVisibleTo tells whether the field would show together with its form; isVisible
            // would be false as long as the form itself is hidden.
            verifying.append(Form.VerifyEdit()->isVisibleTo(&Form));
            // A script that has run out cancels, so an operation that asks more often than
            // expected ends instead of asking for ever.
            if (entries.isEmpty())
                return TModalResult::mrCancel;
            const QStringList entry = entries.takeFirst();
            if (entry.isEmpty())
                return TModalResult::mrCancel;
            // value() gives an empty text for a missing part: {"guess1"} fills the password and
            // leaves the verification empty.
            Form.PasswordEdit()->setText(entry.value(0));
            Form.VerifyEdit()->setText(entry.value(1));
            return TModalResult::mrOk;
        });
    }
    void TearDown() override
    {
        // The runner holds a pointer to this fixture and the message handler serves the whole
        // process, so both have to be taken back before the next test.
        SetPasswordDialogRunner(nullptr);
        qInstallMessageHandler(previous);
        UsersFixture::TearDown();
    }
    // No typed or stored password in any message, box or log line of the run.
    void expectNoPasswordShown(const QStringList &Passwords)
    {
        // Searches a copy, so the captured log stays as it was when the prompts' captions and
        // texts are added.
        QStringList all = capturedLog();
        for (const TPrompt &p : prompt.Shown)
            all << p.Caption << p.Text;
        for (const QString &line : all)
            for (const QString &password : Passwords)
                EXPECT_FALSE(line.contains(password)) << line.toStdString();
    }

    QtMessageHandler previous = nullptr;
    QList<QStringList> entries; // password and verification; an empty entry cancels
    QStringList headers;
    QList<bool> verifying;
    int dialogs = 0;
};

TEST_F(Passwords, ThreeWrongCurrentPasswordsEndTheOperation)
{
    TUser *user = addUser(12, 5, QStringLiteral("Current-1"));
    const QString stored = user->GetPassword();
    // The fourth entry would be an acceptable new password. It must stay unused, since the third
    // wrong guess ends the operation; the dialog count of 3 shows this.
    entries = {{QStringLiteral("guess1")}, {QStringLiteral("guess2")}, {QStringLiteral("guess3")},
               {QStringLiteral("abc"), QStringLiteral("abc")}};
    EXPECT_FALSE(ChangeUserPassword(12, false));
    EXPECT_EQ(dialogs, 3);
    EXPECT_EQ(headers.value(0), QStringLiteral("Please Enter Current Password"));
    EXPECT_FALSE(verifying.value(0));
    int wrong = 0;
    for (const TPrompt &p : prompt.Shown)
        wrong += p.Text == QStringLiteral("This entered password is not correct.  Please try again.")
            && p.Caption == QStringLiteral("Password Error !");
    EXPECT_EQ(wrong, 3);
    EXPECT_EQ(user->GetPassword(), stored);
    // The search is for substrings, so "guess" covers guess1 to guess3.
    expectNoPasswordShown({QStringLiteral("guess"), QStringLiteral("Current-1"), stored});
}

TEST_F(Passwords, CancelAtEitherStepLeavesTheStoredText)
{
    TUser *user = addUser(12, 5, QStringLiteral("Current-1"));
    const QByteArray stored = user->GetPassword().toUtf8();
    entries = {{}};
    EXPECT_FALSE(ChangeUserPassword(12, false));
    // The right current password leads on to the second dialog, and the empty entry cancels there.
    // With true, as in the run below, the operation starts at the new password, so one entry is
    // enough.
    entries = {{QStringLiteral("Current-1")}, {}};
    EXPECT_FALSE(ChangeUserPassword(12, false));
    entries = {{}};
    EXPECT_FALSE(ChangeUserPassword(12, true));
    EXPECT_EQ(user->GetPassword().toUtf8(), stored);
    EXPECT_FALSE(ChangeUserPassword(404, true));
}

TEST_F(Passwords, TheRuleIsAskedUntilAGoodPasswordIsTypedTwice)
{
    TUser *user = addUser(12, 5, QStringLiteral("Current-1"));
    // Four dialogs and two prompts: the current password passes, "ab" has 2 characters where 3 are
    // needed, "abc" and "abd" are long enough but differ, and the last pair is stored.
    entries = {{QStringLiteral("Current-1")},
               {QStringLiteral("ab"), QStringLiteral("ab")},
               {QStringLiteral("abc"), QStringLiteral("abd")},
               {QStringLiteral("abc"), QStringLiteral("abc")}};
    ASSERT_TRUE(ChangeUserPassword(12, false));
    EXPECT_EQ(headers.value(1), QStringLiteral("Please Enter And Verify Password"));
    EXPECT_TRUE(verifying.value(1));
    ASSERT_EQ(prompt.Shown.size(), 2);
    EXPECT_EQ(prompt.Shown[0].Caption, QStringLiteral("Length Error !"));
    EXPECT_EQ(prompt.Shown[0].Text, QStringLiteral("Password should have a minimum length of 3 characters.  Please try again."));
    EXPECT_EQ(prompt.Shown[1].Caption, QStringLiteral("Inconsistency Error !"));
    EXPECT_EQ(prompt.Shown[1].Text, QStringLiteral("Inconsistency between Password and Verification.  Please try again."));
    TPasswordHost host;
    TUserIDAndPasswordForm logOn(host);
    // The log-in form checks against the stored text, so it has to take the new password and
    // refuse the old one.
    EXPECT_TRUE(logOn.CheckPassword(QStringLiteral("abc"), 12));
    EXPECT_FALSE(logOn.CheckPassword(QStringLiteral("Current-1"), 12));
    EXPECT_FALSE(user->GetPassword().contains(QStringLiteral("abc")));
    expectNoPasswordShown({QStringLiteral("abc"), QStringLiteral("abd"), QStringLiteral("Current-1")});
}

TEST_F(Passwords, OnePasswordOfTwoUsersIsStoredDifferently)
{
    TUser *first = addUser(21, 5);
    TUser *second = addUser(22, 5);
    entries = {{QStringLiteral("Same-Pass"), QStringLiteral("Same-Pass")}, {QStringLiteral("Same-Pass"), QStringLiteral("Same-Pass")}};
    ASSERT_TRUE(ChangeUserPassword(21, true));
    ASSERT_TRUE(ChangeUserPassword(22, true));
    // Equal passwords must not show as equal stored texts, yet the digest check has to recognise
    // the password in both.
    EXPECT_NE(first->GetPassword(), second->GetPassword());
    for (TUser *u : {first, second}) {
        EXPECT_FALSE(u->GetPassword().contains(QStringLiteral("Same-Pass")));
        EXPECT_TRUE(TPasswordDigest::Check(QStringLiteral("Same-Pass"), u->GetPassword()));
    }
}

TEST_F(Passwords, TheLogInsItemRunsTheOperationForAnExistingTypedUser)
{
    addUser(12, 5, QStringLiteral("Current-1"));
    TPasswordHost host;
    TUserIDAndPasswordForm logOn(host);
    QAction *item = logOn.Action(QStringLiteral("miChangePassword"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Change Pass&word"));
    logOn.UserIDEdit()->setText(QStringLiteral("77"));
    // The item's state is worked out here from the typed ID, so the call is repeated after each
    // change of the field. No user 77 was added, while 12 was.
    logOn.PrepareFunctionsMenu();
    EXPECT_FALSE(item->isEnabled());
    logOn.UserIDEdit()->setText(QStringLiteral("12"));
    logOn.PrepareFunctionsMenu();
    ASSERT_TRUE(item->isEnabled());
    entries = {{QStringLiteral("Current-1")}, {QStringLiteral("New-Pw-7"), QStringLiteral("New-Pw-7")}};
    // The trigger goes from the form to the host's ChangeUserPassword and returns after both
    // scripted dialogs, so the result can be read at once.
    item->trigger();
    EXPECT_TRUE(host.Changed);
    EXPECT_TRUE(logOn.CheckPassword(QStringLiteral("New-Pw-7"), 12));
    // The master code's new password goes through the same dialog and rule.
    entries = {{QStringLiteral("xy"), QStringLiteral("xy")}, {QStringLiteral("Other-9"), QStringLiteral("Other-9")}};
    QString password, verification;
    ASSERT_TRUE(host.EnterNewPassword(password, verification));
    // EnterNewPassword only collects the texts: "xy" comes back although it is too short, and
    // AcceptNewPassword is what applies the rule.
    EXPECT_EQ(password, QStringLiteral("xy"));
    EXPECT_FALSE(AcceptNewPassword(password, verification));
    expectNoPasswordShown({QStringLiteral("Current-1"), QStringLiteral("New-Pw-7")});
}

} // namespace
} // namespace kv::test
