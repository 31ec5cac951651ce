// The policy editor's window offscreen with a registry and program INI file of the test's own:
// driven by input events, the stored values read back through the collector and from the files.

#include "tools/policy-editor/UMainScreen.h"

#include "app/shell/Startup.h"
#include "app/shell/bases/MessageDialog.h"
#include "domain/helpers/ProgramSwitches.h"
#include "persistence/collector/Collector.h"
#include "platform/ini/IniFiles.h"
#include "platform/registry/Registry.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "platform/ui/Ports.h"
#include "utilities/EditAlign.h"
#include "utilities/FnpNumericEdit.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace kv;
using namespace kv::policy;
using kv::test::TEnvironmentGuard;

namespace {

// The collector's values, with the names of the stores made through the window.
class TRecordingValues : public TCollectorPolicyValues {
public:
    QStringList Stores;
    void SetAutomaticLogIn(bool V) override { record("SetAutomaticLogIn"), TCollectorPolicyValues::SetAutomaticLogIn(V); }
    void SetAutomaticLogInUserID(int V) override
    {
        record("SetAutomaticLogInUserID"), TCollectorPolicyValues::SetAutomaticLogInUserID(V);
    }
    void SetAutomaticLogInPassword(const QString &V) override
    {
        record("SetAutomaticLogInPassword"), TCollectorPolicyValues::SetAutomaticLogInPassword(V);
    }
    void SetSystemSettingsFilePath(const QString &V) override
    {
        record("SetSystemSettingsFilePath"), TCollectorPolicyValues::SetSystemSettingsFilePath(V);
    }
    void SetBackupSetsUsed(int V) override { record("SetBackupSetsUsed"), TCollectorPolicyValues::SetBackupSetsUsed(V); }
    void SetUserDirectory(const QString &V) override { record("SetUserDirectory"), TCollectorPolicyValues::SetUserDirectory(V); }
    void SetWindowCleaningFirstPriority(bool V) override
    {
        record("SetWindowCleaningFirstPriority"), TCollectorPolicyValues::SetWindowCleaningFirstPriority(V);
    }
    void SetNoAutomaticRecalculation(bool V) override
    {
        record("SetNoAutomaticRecalculation"), TCollectorPolicyValues::SetNoAutomaticRecalculation(V);
    }
    void SetNoBlendInAndOut(bool V) override { record("SetNoBlendInAndOut"), TCollectorPolicyValues::SetNoBlendInAndOut(V); }

private:
    void record(const char *Name) { Stores << QString::fromLatin1(Name); }
};

class MainScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetProgramIniFileName(root.filePath(QStringLiteral("KVPolicyEditor.ini")));
        SetPromptPort(&prompts);
        SetInputQueryPort(&queries);
    }
    void TearDown() override
    {
        SetInputQueryPort(nullptr);
        SetPromptPort(nullptr);
        SetProgramIniFileName(QString());
        TCollectorFactory::FreeCollector();
    }
    std::unique_ptr<TFrmMainScreen> Open()
    {
        auto form = std::make_unique<TFrmMainScreen>(&values, root.filePath(QStringLiteral("catalogues")));
        form->show();
        return form;
    }
    static void Click(QWidget *W) { QTest::mouseClick(W, Qt::LeftButton); }
    QByteArray Files() const
    {
        QByteArray all;
        for (const char *name : {"user.json", "machine.json", "KVPolicyEditor.ini"}) {
            QFile f(root.filePath(QString::fromLatin1(name)));
            all += name + QByteArray(":") + (f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>")) + '\n';
        }
        return all;
    }
    int Confirmations() const
    {
        return int(std::count_if(prompts.Shown.begin(), prompts.Shown.end(), [](const TPrompt &p) {
            return p.Text == QStringLiteral("Confirm to save the changes to the properties?");
        }));
    }

    QTemporaryDir root;
    TEnvironmentGuard userRoot{"KALVORA_REGISTRY_USER", QFile::encodeName(root.filePath(QStringLiteral("user.json")))};
    TEnvironmentGuard machineRoot{"KALVORA_REGISTRY_MACHINE", QFile::encodeName(root.filePath(QStringLiteral("machine.json")))};
    TScriptedPrompt prompts;
    TScriptedInputQuery queries;
    TRecordingValues values;
};

TEST_F(MainScreenTest, OnlyTheChangedOptionIsStoredAfterYes)
{
    ICollector &c = *TCollectorFactory::GetCollector();
    c.SetNoAutomaticRecalculation(true);
    auto form = Open();
    EXPECT_TRUE(form->Panel1->isVisible());
    EXPECT_TRUE(form->frNoAutoRecalc->CheckBox1->isChecked());
    Click(form->sbPage2);
    ASSERT_TRUE(form->frNoBlend->isVisible());
    Click(form->frNoBlend->CheckBox1);
    prompts.Answers = {TModalResult::mrYes};
    Click(form->btOK);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(values.Stores, QStringList{QStringLiteral("SetNoBlendInAndOut")});
    EXPECT_TRUE(c.GetNoBlendInAndOut());
    EXPECT_TRUE(c.GetNoAutomaticRecalculation());
    EXPECT_FALSE(c.GetWindowCleaningFirstPriority());
}

TEST_F(MainScreenTest, BackupAmountFromThreeToFive)
{
    auto form = Open();
    Click(form->sbPage2);
    EXPECT_EQ(form->frBackupAmount->stAmount->text(), QStringLiteral("3"));
    for (int i = 0; i < 3; ++i)
        Click(form->frBackupAmount->sbUp);
    EXPECT_EQ(form->frBackupAmount->stAmount->text(), QStringLiteral("5"));
    prompts.Answers = {TModalResult::mrYes};
    Click(form->btOK);
    EXPECT_EQ(values.Stores, QStringList{QStringLiteral("SetBackupSetsUsed")});
    EXPECT_EQ(TCollectorFactory::GetCollector()->GetBackupSetsUsed(), 5);
}

TEST_F(MainScreenTest, NothingChangedClosesAtOnceAndWritesNothing)
{
    // The collector's first reads put the missing defaults in place; a session after that writes nothing.
    TCollectorFactory::GetCollector()->SetBackupSetsUsed(4);
    Open()->close();
    const QByteArray before = Files();
    auto form = Open();
    // A change reverted by hand counts as none.
    Click(form->sbPage2);
    Click(form->frBackupAmount->sbUp);
    Click(form->frBackupAmount->sbDown);
    Click(form->frNoBlend->lbCheckHeader);
    Click(form->frNoBlend->lbCheckHeader);
    Click(form->btOK);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Confirmations(), 0);
    EXPECT_TRUE(values.Stores.isEmpty());
    EXPECT_EQ(Files().toStdString(), before.toStdString());
}

TEST_F(MainScreenTest, CancelInTheQuestionKeepsTheWindowAndTheCloseBoxAsksAgain)
{
    auto form = Open();
    Click(form->frWindowsCleaningPriority->CheckBox1);
    prompts.Answers = {TModalResult::mrCancel, TModalResult::mrNo};
    Click(form->btOK);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->frWindowsCleaningPriority->CheckBox1->isChecked());
    form->close();
    EXPECT_EQ(Confirmations(), 2);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(values.Stores.isEmpty());

    // The Cancel button asks nothing.
    auto second = Open();
    Click(second->frWindowsCleaningPriority->CheckBox1);
    Click(second->btCancel);
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(Confirmations(), 2);
}

TEST_F(MainScreenTest, AnEmptiedUserIDShowsTheConversionErrorAndSavesNothing)
{
    auto form = Open();
    Click(form->sbPage2);
    Click(form->frNoBlend->CheckBox1);
    // The numeric edit keeps a number under the keyboard; an empty field comes from elsewhere.
    form->frAutoLogIn->FnpNumericEdit2->setText(QString());
    Click(form->btOK);
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(prompts.Shown.size(), 1);
    EXPECT_EQ(prompts.Shown[0].Type, TMsgDlgType::mtError);
    EXPECT_TRUE(prompts.Shown[0].Text.contains(QStringLiteral("is not a valid")));
    form->close();
    EXPECT_FALSE(form->isVisible()) << "the failed test left no save pending";
    EXPECT_TRUE(values.Stores.isEmpty());
}

TEST_F(MainScreenTest, AutomaticLogInStoresItsThreeValuesInOrderAndShowsThePasswordMasked)
{
    // The installation's key, without which no password is stored.
    TRegistry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(registry.OpenKey(QStringLiteral("\\SOFTWARE\\Brinlow\\Kalvora"), true));
    registry.WriteString(QStringLiteral("Stored Secret Key"), QStringLiteral("8260"));
    auto form = Open();
    Click(form->sbPage2);
    TFrameOptionPasswordAccess *f = form->frAutoLogIn;
    EXPECT_FALSE(f->IsActivated());
    EXPECT_EQ(f->EditAlign1->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(f->imInfo->isHidden());
    Click(f->lbActivated);
    f->FnpNumericEdit2->setFocus();
    f->FnpNumericEdit2->selectAll();
    QTest::keyClicks(f->FnpNumericEdit2, QStringLiteral("9999"));
    QTest::keyClicks(f->EditAlign1, QStringLiteral("pw"));
    prompts.Answers = {TModalResult::mrYes};
    Click(form->btOK);
    EXPECT_EQ(values.Stores, (QStringList{QStringLiteral("SetAutomaticLogIn"), QStringLiteral("SetAutomaticLogInUserID"),
                                          QStringLiteral("SetAutomaticLogInPassword")}));
    ICollector &c = *TCollectorFactory::GetCollector();
    EXPECT_TRUE(c.GetAutomaticLogIn());
    EXPECT_EQ(c.GetAutomaticLogInUserID(), 9999);
    EXPECT_EQ(c.GetAutomaticLogInPassword(), QStringLiteral("pw"));
    EXPECT_FALSE(Files().contains("\"pw\"")) << "the password is not stored in the clear";
}

TEST_F(MainScreenTest, LanguagesWithoutACatalogueAreDisabledAndTheChoiceIsWrittenAsLocale)
{
    QDir(root.path()).mkdir(QStringLiteral("catalogues"));
    auto form = Open();
    QStringList enabled;
    for (QAction *a : form->LanguageActions)
        if (a->isEnabled())
            enabled << a->text();
    EXPECT_EQ(enabled, QStringList{QStringLiteral("&English")});
    // No locale yet: English is current and shows the mark.
    EXPECT_EQ(form->LanguageImageIndex(5), 5);
    EXPECT_EQ(form->LanguageImageIndex(7), 4);
    form->SelectLanguage(7);
    EXPECT_EQ(TMemIniFile(ProgramIniFileName()).ReadString(QStringLiteral("Multilizer"), QStringLiteral("Locale"), QString()),
              QStringLiteral("7"));
    EXPECT_EQ(form->LanguageImageIndex(7), 5);
    EXPECT_EQ(form->LanguageImageIndex(5), 3);
    EXPECT_EQ(form->LanguageImageIndex(10), 7);
    InstallTranslation(0);
}

TEST_F(MainScreenTest, AlternateNameBoxIsMaskedAndCancelKeepsTheName)
{
    TDialogInputQueryPort dialogs;
    SetInputQueryPort(&dialogs);
    SetAlternateSQLUserDBName(QStringLiteral("Stored"));
    auto form = Open();
    // Answers the box once it runs: the text typed and OK (true) or Cancel.
    const auto answer = [](const QString &Typed, bool Ok, QString *Shown, bool *Masked) {
        QTimer::singleShot(0, [=] {
            auto *box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            auto *edit = box->findChild<QLineEdit *>();
            *Shown = edit->text();
            *Masked = edit->echoMode() == QLineEdit::Password;
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClicks(edit, Typed);
            Ok ? box->accept() : box->reject();
        });
    };
    QString shown;
    bool masked = false;
    answer(QStringLiteral("Other"), false, &shown, &masked);
    form->acSetAlternateSQLUserDBName->trigger();
    EXPECT_TRUE(masked);
    EXPECT_EQ(shown, QStringLiteral("Stored"));
    EXPECT_EQ(AlternateSQLUserDBName(), QStringLiteral("Stored"));
    answer(QStringLiteral("Other"), true, &shown, &masked);
    form->acSetAlternateSQLUserDBName->trigger();
    EXPECT_EQ(AlternateSQLUserDBName(), QStringLiteral("Other"));
    answer(QString(), true, &shown, &masked);
    form->acSetAlternateSQLUserDBName->trigger();
    EXPECT_EQ(AlternateSQLUserDBName(), QString());
    form->close();
}

} // namespace
