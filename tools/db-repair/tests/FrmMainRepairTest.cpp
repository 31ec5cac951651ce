// The repair window offscreen, driven by input events on its controls and read from the screen.

#include "tools/db-repair/FrmMainRepair.h"
#include "tools/db-repair/tests/RepairFixture.h"

#include "app/shell/Startup.h"
#include "domain/helpers/ProgramSwitches.h"
#include "platform/ini/IniFiles.h"
#include "platform/tests/support/TestPaths.h"
#include "platform/ui/Ports.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace kv;
using namespace kv::dbrepair;
using namespace kv::test;

namespace {

// The selection window's stand-in: answers with the folders queued, then Cancel.
class TFakeChooser : public IDatabaseChooser {
public:
    // The mode is recorded before the queue is looked at, so a request that ends in Cancel counts
    // too, and an empty Modes proves that the window never asked for a folder.
    std::optional<QString> Choose(bool UserMode, const QString &, const QString &) override
    {
        Modes << UserMode;
        if (Answers.isEmpty())
            return std::nullopt;
        return Answers.takeFirst();
    }
    QStringList Answers;
    QList<bool> Modes;
};

// The form holds a plain pointer to the chooser and the prompt port one to the prompts. Both
// therefore live in the fixture, which outlasts the form, a local of each test body that is gone
// before TearDown runs.
class FrmMainRepairTest : public RepairFixture {
protected:
    void SetUp() override { SetPromptPort(&prompts); }
    void TearDown() override
    {
        // The port is program-wide while the prompts die with this fixture object, so the pointer
        // is withdrawn before anything else is torn down.
        SetPromptPort(nullptr);
        RepairFixture::TearDown();
    }

    // A folder given with /D: is already taken up when this returns. The switches /A and /V are
    // put to work by the tests themselves, through RunCommandLine.
    std::unique_ptr<TMainForm> Open(const QStringList &Arguments)
    {
        auto form = std::make_unique<TMainForm>(Arguments, &chooser);
        // The delay and the runtime folder are set between construction and show(), so nothing
        // that showing the window sets off sees their defaults.
        form->CheckDelayMs = 0;
        form->Tool().RuntimeFolder = Runtime();
        form->show();
        return form;
    }
    // The press and release are delivered directly, so the button's handler has finished on
    // return. A click on Repair comes back after the whole run, and the log can be read at once.
    static void Click(QWidget *Button) { QTest::mouseClick(Button, Qt::LeftButton); }
    // The log as the tree shows it: headers, lines indented by a TAB.
    static QStringList Shown(const QTreeWidget *Tree)
    {
        QStringList rows;
        for (int i = 0; i < Tree->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *top = Tree->topLevelItem(i);
            rows << top->text(0);
            for (int j = 0; j < top->childCount(); ++j)
                rows << QLatin1Char('\t') + top->child(j)->text(0);
        }
        return rows;
    }
    // Only error boxes are joined, so an empty string means that no error was reported, even if
    // other boxes, such as the closing one of a run, were shown.
    QString Errors() const
    {
        QStringList texts;
        for (const TPrompt &p : prompts.Shown)
            if (p.Type == TMsgDlgType::mtError)
                texts << p.Text;
        return texts.join(u'\n');
    }

    TScriptedPrompt prompts;
    TFakeChooser chooser;
};

// The full road of a run by hand: folder from the command line, options left at their defaults,
// one click on Repair, then the log, the step and the prompts are checked.
TEST_F(FrmMainRepairTest, RepairOfTheCustomerFixtureShowsTheRepairsInTheLog)
{
    const QString folder = CustomerFixture(QStringLiteral("Capital Letters DB"));
    // The switch is in lower case here and in upper case in the other tests, so both spellings
    // have to be accepted.
    auto form = Open({QStringLiteral("/d:") + folder});
    EXPECT_EQ(form->edDatabase->text(), QDir::toNativeSeparators(folder));
    EXPECT_TRUE(form->btnCustomerDB->isChecked());
    EXPECT_FALSE(form->cbUnique->isChecked());
    EXPECT_FALSE(form->cbRepairBasisModelFloor->isChecked());
    Click(form->btnRepair);
    const QStringList shown = Shown(form->tvLog);
    EXPECT_TRUE(shown.contains(QStringLiteral("\tRepaired AutoInc index [10->12]")));
    EXPECT_TRUE(shown.contains(QStringLiteral("\tMissing Autoincrement Index (Repaired)")));
    EXPECT_TRUE(shown.contains(QStringLiteral("\tThe repair is finish and there were no errors!")));
    // Step 4 is reached by a run that went to its end; the test that presses Stop expects any
    // other step.
    EXPECT_EQ(form->Step(), 4);
    EXPECT_TRUE(form->btnRepair->isEnabled());
    // The closing box of a run by hand.
    ASSERT_FALSE(prompts.Shown.isEmpty());
    // The closing box has to be the last one shown. The assertion before this line matters because
    // last() may not be called on an empty list.
    EXPECT_EQ(prompts.Shown.last().Caption, QStringLiteral("Finish"));
    EXPECT_EQ(Errors(), QString());
}

TEST_F(FrmMainRepairTest, UniqueIndexPassRenumbersCollidingSiblingsAndOffersPrint)
{
    const QString folder = CustomerFixture();
    // Every existing level gets an ID of its own, for example U12 for IDX 12, so that only the
    // rows inserted next can collide.
    Execute(folder, QStringLiteral("UPDATE \"Levels\" SET \"UserIndex\" = 'U' || \"IDX\""));
    // Rows 30 and 31 share parent 12 and the ID A, so both must be renumbered. Row 32 has the same
    // ID under parent 5 and collides with nothing. Row 31 already carries the "(Check ID)" mark in
    // its name, to show that it is not added twice.
    Execute(folder, QStringLiteral("INSERT INTO \"Levels\" (\"IDX\", \"Previous\", \"LevelType\", \"UserIndex\", \"Name\") VALUES "
                                   "(30, 12, 4, 'A', 'Hall'), (31, 12, 4, 'A', 'Office (Check ID)'), (32, 5, 4, 'A', 'Other')"));
    // Department 4 is its own parent, which is the one correction the log reports below.
    Execute(folder, QStringLiteral("INSERT INTO \"Departments\" (\"IDX\", \"Previous\") VALUES (4, 4)"));
    auto form = Open({QStringLiteral("/D:") + folder});
    // A fixed clock makes the new IDs predictable: 45000.25 gives #450002501 and #450002502, which
    // share the digits 4500025 and differ in the last one.
    form->Tool().Clock = [] { return 45000.25; };
    // Beside the option being worked on the busy mark shows, and only there.
    QList<int> marked;
    // The form has already put its own hook here. It is kept and called first in the replacement,
    // so the labels have been updated by the time they are looked at.
    const auto showMark = form->Tool().Hooks.WorkingOn;
    form->Tool().Hooks.WorkingOn = [&](int Option) {
        showMark(Option);
        // All six labels are looked at on each call, so a mark left on from the previous option
        // would add an extra entry and break the expected list.
        for (int i = 0; i < 6; ++i)
            if (form->lbWorking[i]->isVisible())
                marked << i;
    };
    EXPECT_FALSE(form->btnPrint->isVisible());
    // The option is off by default, so it has to be ticked before the run; without it the
    // colliding IDs would not be treated.
    Click(form->cbUnique);
    ASSERT_TRUE(form->cbUnique->isChecked());
    Click(form->btnRepair);
    const QStringList shown = Shown(form->tvLog);
    EXPECT_TRUE(shown.contains(QStringLiteral("\t1 department(s) corrected")));
    EXPECT_TRUE(shown.contains(QStringLiteral("\tID:A changed to #450002501 (Write down, search, check & correct)")));
    EXPECT_TRUE(shown.contains(QStringLiteral("\tID:A changed to #450002502 (Write down, search, check & correct)")));
    EXPECT_TRUE(shown.contains(QStringLiteral("\tUse Kalvora's search routine to find changed ID's, by searching for '(Check ID)*' at name.")));
    EXPECT_TRUE(form->btnPrint->isVisible());
    // Packing, the corrupt-level and work-plan passes beside "Remove corrupt work plans", then the options ticked.
    EXPECT_EQ(marked, (QList<int>{0, 1, 1, 3, 2, 5}));
    for (QLabel *mark : form->lbWorking)
        EXPECT_FALSE(mark->isVisible());
    // The tool lets go of the database before the queries below, which open it by its folder and
    // must find the finished changes there.
    form->Tool().CloseDatabase();
    // The comparison is made in SQL, so a single 1 confirms both the new name and the new ID of
    // the row.
    EXPECT_EQ(Number(folder, QStringLiteral("SELECT \"Name\" = 'Hall (Check ID)' AND \"UserIndex\" = '#450002501' FROM \"Levels\" WHERE \"IDX\" = 30")), 1);
    EXPECT_EQ(Number(folder, QStringLiteral("SELECT \"Name\" = 'Office (Check ID)' AND \"UserIndex\" = '#450002502' FROM \"Levels\" WHERE \"IDX\" = 31")), 1);
    // Alone under its parent, the third "A" stays.
    EXPECT_EQ(Number(folder, QStringLiteral("SELECT \"UserIndex\" = 'A' FROM \"Levels\" WHERE \"IDX\" = 32")), 1);
}

TEST_F(FrmMainRepairTest, AutomaticRunIsRefusedWhileTheMainProgramRuns)
{
    const QString folder = CustomerFixture();
    // The lock is held before the form exists, so the run is refused from its very start.
    HoldMainProgramLock();
    auto form = Open({QStringLiteral("/D:") + folder, QStringLiteral("/A")});
    EXPECT_NE(form->RunCommandLine(), 0);
    // A run leaves this log in the database folder, so its absence shows that the refusal came
    // before any work on the database.
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("#Backup Log.INI"))));
}

TEST_F(FrmMainRepairTest, ChoosingADatabaseWhileTheMainProgramRunsNeedsTheBypass)
{
    HoldMainProgramLock();
    const QString folder = CustomerFixture();
    // One answer is enough for both clicks: the first is refused before the chooser is asked, so
    // the folder is still queued for the second.
    chooser.Answers << folder;
    auto form = Open({});
    Click(form->btnCustomerDB);
    EXPECT_EQ(Errors(), QStringLiteral("Close the Kalvora"));
    EXPECT_TRUE(chooser.Modes.isEmpty());
    EXPECT_FALSE(form->btnCustomerDB->isChecked());
    form->acBypass->trigger();
    // Without clearing, the error from the refused click would still be found by Errors() after
    // the second one.
    prompts.Shown.clear();
    Click(form->btnCustomerDB);
    EXPECT_EQ(Errors(), QString());
    EXPECT_EQ(form->Tool().Kind(), TDatabaseKind::Customer);
    EXPECT_EQ(form->Step(), 1);
}

TEST_F(FrmMainRepairTest, AutomaticWithoutAFolderWaitsForAChoice)
{
    auto form = Open({QStringLiteral("/A")});
    EXPECT_EQ(form->RunCommandLine(), -1);
    EXPECT_EQ(form->tvLog->topLevelItemCount(), 0);
    EXPECT_FALSE(form->btnRepair->isEnabled());
    EXPECT_EQ(form->edDatabase->text(), QString());
}

TEST_F(FrmMainRepairTest, FolderOfNeitherKindOffersPackingAlone)
{
    const QString folder = root.filePath(QStringLiteral("Plain"));
    // The folder exists but is empty, so it is neither a customer nor a user database.
    QDir().mkpath(folder);
    chooser.Answers << folder;
    auto form = Open({});
    Click(form->btnCustomerDB);
    EXPECT_EQ(form->Tool().Kind(), TDatabaseKind::None);
    EXPECT_FALSE(form->btnCustomerDB->isChecked());
    EXPECT_FALSE(form->btnUserDB->isChecked());
    EXPECT_TRUE(form->cbRepare->isEnabled());
    for (QCheckBox *b : {form->cbWorkPlans, form->cbUnique, form->cbRepairFloor, form->cbRepairBasisModelFloor, form->cbRepairObjectObjectSet})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    Click(form->btnRepair);
    const QStringList shown = Shown(form->tvLog);
    // Reading with value(0) gives an empty string for an empty log, so the test fails here instead
    // of reading past the end.
    EXPECT_EQ(shown.value(0), QStringLiteral("Packing tables and updating indexes"));
    EXPECT_TRUE(shown.contains(QStringLiteral("\tThe repair is finish and there were no errors!")));
}

TEST_F(FrmMainRepairTest, StopDuringPackingEndsBeforeTheNextTable)
{
    const QString folder = CustomerFixture();
    auto form = Open({QStringLiteral("/D:") + folder});
    // The count is raised before the click on Stop, so a nested call made while that click is
    // handled would not press the button again.
    int calls = 0;
    // The first table's messages are processed while the run works: Stop is pressed then.
    form->Tool().Hooks.ProcessEvents = [&] {
        if (++calls == 1)
            Click(form->btnStop);
        // The replacement must still process events as it goes, since it stands in for the tool's
        // own hook.
        QCoreApplication::processEvents();
    };
    Click(form->btnRepair);
    const QStringList shown = Shown(form->tvLog);
    // Rows without a TAB are headers, so the stop message is expected as a header of its own and
    // the line after it as an indented entry.
    EXPECT_TRUE(shown.contains(QStringLiteral("USER STOPPED THE REPAIR IN PROGRESS....")));
    EXPECT_TRUE(shown.contains(QStringLiteral("\tNot all commands were succesfully accomplised.")));
    EXPECT_FALSE(shown.contains(QStringLiteral("Repair complete")));
    // The table being worked on when Stop came was finished; none after it was started.
    EXPECT_EQ(shown.filter(QStringLiteral("\tRebuild was successful.")).size(), 1);
    TMemIniFile log(QDir(folder).filePath(QStringLiteral("#Backup Log.INI")));
    EXPECT_EQ(log.ReadString(QStringLiteral("Backup Set 1"), QStringLiteral("End Message"), {}),
              QStringLiteral("USER STOPPED THE REPAIR IN PROGRESS...."));
    // A stopped run must not look like a finished one, which ends at step 4.
    EXPECT_NE(form->Step(), 4);
}

TEST_F(FrmMainRepairTest, UserDatabaseRunWritesNoOptionKeys)
{
    const QString user = Copy(QStringLiteral("User"), QStringLiteral("User"));
    chooser.Answers << user;
    auto form = Open({});
    // This action asks for a user database directly, so the chooser must have been called once,
    // with the user mode set.
    form->acManualUser->trigger();
    ASSERT_EQ(chooser.Modes, QList<bool>{true});
    EXPECT_TRUE(form->btnUserDB->isChecked());
    EXPECT_EQ(form->Step(), 2);
    Click(form->btnRepair);
    EXPECT_EQ(Errors(), QString());
    TMemIniFile log(QDir(user).filePath(QStringLiteral("#Backup Log.INI")));
    const QStringList keys = log.ReadSection(QStringLiteral("Backup Set 1"));
    // The whole list is compared, order included, so a single option key written for a user
    // database would make this fail.
    EXPECT_EQ(keys, (QStringList{QStringLiteral("Repair Program Version"), QStringLiteral("Backup Started"), QStringLiteral("Backup Ended"),
                                 QStringLiteral("End Message"), QStringLiteral("Owner Name"), QStringLiteral("Organization")}));
}

TEST_F(FrmMainRepairTest, SavedLogLoadsBackWithTheSameHeadersAndLines)
{
    const QString folder = CustomerFixture();
    auto form = Open({QStringLiteral("/D:") + folder});
    Click(form->btnRepair);
    const QStringList before = Shown(form->tvLog);
    const QString file = root.filePath(QStringLiteral("run log.txt"));
    // One fixed path replaces the file dialog for both saving and loading, whichever of the two
    // the flag asks for.
    form->AskLogFile = [&](bool) { return file; };
    form->acSave->trigger();
    // The tree is emptied in between, so the rows compared below can only come from the file.
    form->tvLog->clear();
    form->acLoad->trigger();
    EXPECT_EQ(Shown(form->tvLog), before);
    EXPECT_EQ(Errors(), QString());
}

TEST_F(FrmMainRepairTest, VerifyOnlyFromTheCommandLineCountsTheErrors)
{
    const QString folder = CustomerFixture();
    auto form = Open({QStringLiteral("/D:") + folder, QStringLiteral("/V")});
    // The same -1 comes back when /A has no folder to work on, so the value alone does not tell
    // that a verification took place; the log rows below do.
    EXPECT_EQ(form->RunCommandLine(), -1);
    const QStringList shown = Shown(form->tvLog);
    EXPECT_TRUE(shown.contains(QStringLiteral("Levels")));
    EXPECT_EQ(shown.filter(QStringLiteral("Verification unsuccessful.")).size(), 0);
    EXPECT_EQ(form->Tool().Counters().Errors, 0);
}

} // namespace

// Options > Language offers the tools' six languages, each enabled where its catalogue lies in the
// program folder; choosing one writes the locale and installs the program's own catalogue, so the
// next window speaks it.
TEST_F(FrmMainRepairTest, LanguageMenuOffersTheSixToolLanguagesAndInstallsTheChosenCatalogue)
{
    // The settings file lies in the test's temporary folder and has no locale yet, which is why
    // English is expected to be checked.
    const QString ini = root.filePath(QStringLiteral("KvDBRepair.ini"));
    SetProgramIniFileName(ini);
    auto form = Open({});
    QMenu *languages = nullptr;
    // The language menu is found by its title, ampersand included, so a changed caption ends the
    // test at the assertion below.
    for (QMenu *menu : form->mnFunctions->findChildren<QMenu *>())
        if (menu->title() == QStringLiteral("Lan&guage"))
            languages = menu;
    ASSERT_NE(languages, nullptr);
    const QList<QAction *> items = languages->actions();
    QStringList captions;
    for (QAction *a : items)
        captions << a->text();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("&Danish"), QStringLiteral("&Swedish"), QStringLiteral("&Norwegian"),
                                     QStringLiteral("&English"), QStringLiteral("&German"), QStringLiteral("&Portuguese")}));
    // The size is asserted before items 3 and 4 are taken by index.
    ASSERT_EQ(items.size(), 6);
    // The numbers run parallel to the captions above: index 3 is English, and index 4 is German
    // with locale 7.
    const int locales[] = {6, 29, 20, EnglishLocale, 7, 22};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(items[i]->isEnabled(), TranslationAvailable(locales[i])) << captions.value(i).toStdString();
    EXPECT_TRUE(items[3]->isChecked()) << "without a locale English is the current language";
    // The switch to German is tried only where its catalogue is present; elsewhere the menu item
    // is disabled and cannot be triggered.
    if (TranslationAvailable(7)) {
        items[4]->trigger();
        // A new reader is opened on the file, so the locale must really have been written to disk.
        EXPECT_EQ(TMemIniFile(ini).ReadString(QStringLiteral("Multilizer"), QStringLiteral("Locale"), QString()),
                  QStringLiteral("7"));
        // The language is checked on a second window, created after the catalogue was installed.
        auto german = Open({});
        EXPECT_EQ(german->sbFunctions->text(), QStringLiteral("Optionen"));
        EXPECT_EQ(german->ExitBtn->text(), QStringLiteral("Schließen"));
    }
    // The translation and the settings file name apply to the whole program, so both are reset for
    // the tests that follow.
    InstallTranslation(0);
    SetProgramIniFileName(QString());
}
