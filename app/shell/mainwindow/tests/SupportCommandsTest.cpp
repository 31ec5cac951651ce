// The main window's help, system and developer commands on a customer database: the manual behind
// F1, the synchronisation item on the file flavour, the remote-support client, the windows the
// commands open, the sum reset and the object deletion with their rights, questions and locks, and
// the developer menu's number-text check.
#include "app/shell/mainwindow/tests/ProgramFixture.h"

#include "app/shell/FrmFindFile.h"
#include "app/shell/FrmTestCloud.h"
#include "app/shell/InformationForm.h"
#include "app/shell/OnlineUpdate.h"
#include "app/shell/StdFunctions.h"
#include "app/shell/SyncroSettings.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/mainwindow/DeveloperTools.h"
#include "domain/core/ProcessVariables.h"
#include "domain/helpers/ShellHelpers.h"
#include "domain/levels/Levels.h"
#include "domain/planning/TimeCosts.h"
#include "persistence/mapping/ProxyList.h"
#include "persistence/settings/AccessLevelsSettings.h"
#include "persistence/settings/ProxySettings.h"

#include <QMenu>
#include <QMenuBar>
#include <QUrl>

namespace kv::test {
namespace {

// Each sample takes the two steps in order: NormaliseNumberText cleans the text, then
// NumberFromNormalisedText reads that result, so the reader is not tried on raw text here.
TEST(NumberTextCheck, NormalisesAndReadsTheSamples)
{
    // Blanks, apostrophes and backticks are dropped, and so is a separator that only groups
    // digits. In "1.235,1234" the last separator is the decimal one, giving "1235,1234", while the
    // repeated dots in "123.456.789" are all grouping and none stays. A minus counts only in
    // front, so "  -5,5-" becomes "-5,5".
    const struct {
        const char *text, *normalised;
        double value;
    } cases[] = {
        {"3 456 789,22", "3456789,22", 3456789.22}, {"123.456.789", "123456789", 123456789},
        {"1.235,1234", "1235,1234", 1235.1234},     {"123,456,789.12", "123456789.12", 123456789.12},
        {"  -5,5-", "-5,5", -5.5},                   {"13'4`56,789.22", "13456789.22", 13456789.22},
    };
    for (const auto &c : cases) {
        const QString normalised = NormaliseNumberText(QString::fromLatin1(c.text));
        EXPECT_EQ(normalised, QString::fromLatin1(c.normalised)) << c.text;
        // The normalised text keeps its own decimal sign, so the reader must take a comma as well
        // as a dot: "3456789,22" and "123456789.12" both keep their decimals.
        EXPECT_DOUBLE_EQ(NumberFromNormalisedText(normalised), c.value) << c.text;
    }
    // Text without any digit reads as 0.
    EXPECT_EQ(NumberFromNormalisedText(QStringLiteral("--")), 0);
    // The report parts its lines with a bare carriage return. Empty parts are skipped, so the
    // count and the index below refer to filled lines only.
    const QStringList lines = NumberTextCheckReport().split(QLatin1Char('\r'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 16);
    // The columns are the sample, the decimal code of each of its characters, the normalised text
    // and the value, with two tabs between them. The codes show which characters really stand in
    // the text: "3" is 51, a blank 32 and the comma 44. The value is printed with a dot although
    // the sample has a comma.
    EXPECT_EQ(lines[5], QStringLiteral("3 456 789,22\t\t51|32|52|53|54|32|55|56|57|44|50|50|\t\t3456789,22\t\t3456789.22"));
    // Only the fixed beginning is compared, because the memory figures after it change from run to
    // run.
    EXPECT_TRUE(MemoryUsageText().startsWith(QStringLiteral("'MemoryStatus' record size: 32\r\nMemory in use: ")));
}

TLevel *addLevel(TLevelList *List, TLevelType Type, const QString &ID)
{
    TLevel *l = List->Add(Type);
    l->SetUserID(ID);
    l->SetText(ID);
    return l;
}

// Reads the same floor, cleaning, period and plan keys that giveSum writes. The two must change
// together, or the reset checks would look at an entry that was never filled.
double sumOf(TLevel *Level)
{
    return Level->GetSumList()->GetTime(TObjectType::otFloor, TWorkType::wtCleaning, TPeriodType::ptPeriod1, TPlanType::ptPlanType0);
}

void giveSum(TLevel *Level)
{
    Level->GetSumList()->GetOrAddSum(TObjectType::otFloor, TWorkType::wtCleaning, TPeriodType::ptPeriod1, TPlanType::ptPlanType0)->SetTime(500);
}

// Looks only at the menu bar's top entries and compares the object name of the action, not that of
// the menu. It returns null when no entry matches, and the callers use the result directly, so the
// name must exist.
QMenu *menuOf(TMainForm &Form, const char *Name)
{
    for (QAction *a : Form.menuBar()->actions())
        if (a->menu() && a->objectName() == QLatin1String(Name))
            return a->menu();
    return nullptr;
}

class SupportCommands : public TProgramFixture {
protected:
    // The link opener and the launcher are set outside the window and capture this fixture. They
    // are emptied before the base class tears down, so that no later test calls into a destroyed
    // object.
    void TearDown() override
    {
        SetLinkOpener({});
        StdFunctions().SetLauncher({});
        TProgramFixture::TearDown();
    }
    // Records the class of every dialog a command runs; Answer decides how it ends.
    void scriptDialogs(TMainForm &Form, std::function<int(QDialog &)> Answer = {})
    {
        // Answer is captured by value because the runner is called long after this function has
        // returned. Without an Answer each dialog counts as cancelled. A second call replaces the
        // runner but keeps the names recorded so far.
        Form.ModalRunner = [this, Answer](QDialog &Dialog) {
            dialogs << QString::fromLatin1(Dialog.metaObject()->className());
            return Answer ? Answer(Dialog) : int(QDialog::Rejected);
        };
    }
    QStringList dialogs;
    QList<QUrl> opened;
    // Holds program paths only; the launcher ignores the arguments.
    QStringList launched;
};

TEST_F(SupportCommands, HelpSystemAndRemoteSupport)
{
    const QString manual = dir.filePath(QStringLiteral("manual.pdf"));
    // Opening for writing creates the file, and the temporary object closes it at the end of the
    // statement, leaving an empty manual on disk.
    ASSERT_TRUE(QFile(manual).open(QIODevice::WriteOnly));
    ASSERT_EQ(start([&](TMainForm &Form) {
                  // The setting's name ends in the number of the active language, so the test
                  // holds whichever language the program starts in.
                  ASSERT_TRUE(SetInstallationSetting(QStringLiteral("Manual") + QString::number(int(ActiveLanguageID())), manual));
                  SetLinkOpener([this](const QUrl &Url) {
                      opened << Url;
                      return true;
                  });
                  StdFunctions().SetLauncher([this](const QString &Program, const QStringList &) {
                      launched << Program;
                      return true;
                  });
                  scriptDialogs(Form);

                  // F1: the box, then the manual only after OK.
                  prompt.Answers = {TModalResult::mrCancel, TModalResult::mrOk};
                  QAction *index = Form.MenuAction(QStringLiteral("acHelpIndex"));
                  ASSERT_NE(index, nullptr);
                  EXPECT_EQ(index->shortcut(), QKeySequence(Qt::Key_F1));
                  // The scripted answers are used up in order: this trigger gets Cancel and opens
                  // nothing, the next one gets OK and opens the manual.
                  index->trigger();
                  EXPECT_TRUE(shown(QStringLiteral("Not implemented!")));
                  EXPECT_TRUE(opened.isEmpty());
                  index->trigger();
                  ASSERT_EQ(opened.size(), 1);
                  EXPECT_EQ(opened[0].toLocalFile(), manual);

                  // The file flavour synchronises nothing; a cancelled settings dialog restarts nothing.
                  QMenu *system = menuOf(Form, "miSystem");
                  // No menu is really opened, so the signal that refreshes its items is sent by
                  // hand.
                  emit system->aboutToShow();
                  EXPECT_FALSE(Form.MenuAction(QStringLiteral("acSettingSyncProps"))->isVisible());
                  // Hiding the item does not stop a direct trigger: its dialog runs, is cancelled
                  // by the default runner and becomes the first name in the list compared below.
                  Form.MenuAction(QStringLiteral("acSettingSyncProps"))->trigger();
                  EXPECT_FALSE(RestartAfterShutDown);
                  EXPECT_TRUE(Form.isVisible());

                  // The windows the commands open.
                  for (const char *action : {"acSystemInformation", "miDownload", "miTestZVRCloud"})
                      Form.MenuAction(QString::fromLatin1(action))->trigger();
                  EXPECT_EQ(dialogs, (QStringList{QStringLiteral("kv::TFormSyncroSettings"), QStringLiteral("kv::TInformationForm"),
                                                  QStringLiteral("kv::TFrDownload"), QStringLiteral("kv::TTestCloudForm")}));

                  // Remote guest: nothing configured and the search cancelled starts nothing.
                  dialogs.clear();
                  emit menuOf(Form, "miDeveloper")->aboutToShow();
                  QAction *guest = Form.MenuAction(QStringLiteral("miRemoteGuest"));
                  EXPECT_EQ(guest->text(), QStringLiteral("Remote Guest ???"));
                  guest->trigger();
                  EXPECT_EQ(dialogs, QStringList{QStringLiteral("kv::TFrFindFile")});
                  EXPECT_TRUE(launched.isEmpty());

                  // A client that others may change is refused; the owner's own is confirmed, kept and started.
                  const QString folder = dir.filePath(QStringLiteral("client"));
                  QDir().mkpath(folder);
                  // The folder is closed to everyone but the owner, so the file's own permissions
                  // are all that differs between the two attempts below.
                  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
                  QFile client(QDir(folder).filePath(QStringLiteral("NGSTW32.exe")));
                  ASSERT_TRUE(client.open(QIODevice::WriteOnly));
                  client.close();
                  client.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::WriteOther);
                  // The cast is unchecked, so from here on the commands may run no dialog other
                  // than the file search. It is given the folder, while the file in it is what
                  // gets started.
                  scriptDialogs(Form, [folder](QDialog &Dialog) {
                      static_cast<TFrFindFile &>(Dialog).SetLocation(folder);
                      return int(QDialog::Accepted);
                  });
                  // OK closes the refusal of the first attempt, and Yes is left for the
                  // confirmation of the second.
                  prompt.Answers = {TModalResult::mrOk, TModalResult::mrYes};
                  guest->trigger();
                  EXPECT_TRUE(launched.isEmpty());
                  // The refused client is not remembered either, so the next trigger has to search
                  // again.
                  EXPECT_TRUE(InstallationSetting(QStringLiteral("RemoteGuestClient")).isEmpty());
                  client.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
                  guest->trigger();
                  EXPECT_EQ(launched, QStringList{client.fileName()});
                  EXPECT_EQ(InstallationSetting(QStringLiteral("RemoteGuestClient")), client.fileName());
                  // The item's text changes only when the menu is about to show, hence the second
                  // signal before the check.
                  emit menuOf(Form, "miDeveloper")->aboutToShow();
                  EXPECT_EQ(guest->text(), QStringLiteral("Remote Guest"));
              }),
              0);
}

TEST_F(SupportCommands, ResetTimeAndDeleteAllObjectsAskNeedTheRightAndSkipLocks)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  // The tree is CU with the buildings B1, holding room R1, and B2, holding room
                  // R2. Only B1 is locked.
                  TLevel *customer = addLevel(Form.PD().GetLevelList(), TLevelType::ltCustomer, QStringLiteral("CU"));
                  TLevel *locked = addLevel(customer->GetLevelList(), TLevelType::ltBuilding, QStringLiteral("B1"));
                  TLevel *below = addLevel(locked->GetLevelList(), TLevelType::ltRoom, QStringLiteral("R1"));
                  TLevel *open = addLevel(customer->GetLevelList(), TLevelType::ltBuilding, QStringLiteral("B2"));
                  TLevel *room = addLevel(open->GetLevelList(), TLevelType::ltRoom, QStringLiteral("R2"));
                  locked->SetLockState(true);
                  // Writes the new levels to the database before the tree is rebuilt.
                  static_cast<TProxyList *>(TPDList::GetInstance()->GetProxyList())->Update(nullptr);
                  Form.RebuildLevelTree();
                  // Every level gets its own 500, so each can be checked by itself; the customer's
                  // 500 is not a total of the levels below.
                  for (TLevel *level : {customer, locked, below, open, room})
                      giveSum(level);
                  // From a level below the customer: the tree holds nodes down to the buildings at start.
                  Form.SelectLevelNode(open);
                  ASSERT_NE(Form.FindTreeNode(open), nullptr);
                  QAction *reset = Form.MenuAction(QStringLiteral("miResetTimeOnSelectedCustomer"));

                  // No is no.
                  prompt.Answers = {TModalResult::mrNo};
                  reset->trigger();
                  EXPECT_EQ(sumOf(customer), 500);
                  // Yes clears the room's whole customer, but not the locked building nor what lies below it.
                  prompt.Answers = {TModalResult::mrYes};
                  // Started from B2, the reset climbs to CU and works downwards: CU, B2 and R2
                  // drop to 0. R1 has no lock of its own and keeps its 500 only because B1 above
                  // it is locked.
                  reset->trigger();
                  for (TLevel *level : {customer, open, room})
                      EXPECT_EQ(sumOf(level), 0) << level->GetUserID().toStdString();
                  EXPECT_EQ(sumOf(locked), 500);
                  EXPECT_EQ(sumOf(below), 500);

                  // Deleting every object: nothing while editing; refused without the level-data write right.
                  const qsizetype boxes = prompt.Shown.size();
                  QAction *deleteAll = Form.MenuAction(QStringLiteral("SletAlleObjekterPMarkeredeLokaler1"));
                  Form.SetEditState(1);
                  deleteAll->trigger();
                  EXPECT_EQ(prompt.Shown.size(), boxes);
                  // Editing must be ended again, or the next trigger would stay silent too and
                  // never reach the check of rights.
                  Form.SetEditState(0);
                  auto *access = dynamic_cast<TAccessLevels *>(TSettingsFactory::GetAccess());
                  ASSERT_NE(access, nullptr);
                  access->GetLevelData()->SetReadWrite(10);
                  prompt.Answers = {TModalResult::mrOk};
                  deleteAll->trigger();
                  // Exactly one box more means that the refusal comes in place of the question,
                  // not after it.
                  ASSERT_EQ(prompt.Shown.size(), boxes + 1);
                  EXPECT_TRUE(prompt.Shown.last().Text.contains(QStringLiteral("no access rights")));
              }),
              0);
}

} // namespace
} // namespace kv::test
