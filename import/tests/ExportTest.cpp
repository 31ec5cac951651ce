// The export dialogs driven through their buttons offscreen: exchange files written from one
// SQLite database and read into an empty one, and levels as spreadsheet text.
#include "import/engine/FrmExportCustomer.h"
#include "import/engine/FrmExportLevel.h"
#include "import/engine/FrmImportProgress.h"
#include "import/engine/ImportEntryPoints.h"
#include "import/engine/LevelExportRows.h"
#include "import/tests/ImportFixture.h"

#include "app/properties/columns/LevelPropManagers.h"
#include "domain/core/ProcessVariables.h"
#include "domain/helpers/ShellHelpers.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/timestandards/BasisSet.h"
#include "persistence/collector/ICollector.h"
#include "platform/codepage/CodePages.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "platform/tests/support/TestPaths.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// Builds small level trees in the domain, lets an export dialog write them to a temporary
// directory and compares the resulting bytes, lines or re-imported objects. The Export fixture
// replaces the shared file chooser with one that returns its own path, so a test names the file
// and then clicks Start. SpreadsheetExport adds column choice, option boxes and a smaller tree.
// Modal dialogs block their caller, so the tests that meet one arm a timer first and let it do the
// clicking. Shared settings changed on the way are put back by the fixture's destructor or by the
// test itself.
QByteArray ReadAll(const QString &Name)
{
    QFile file(Name);
    // A file that cannot be opened reads as empty, so callers cannot tell it from an empty one;
    // tests that care check that it exists.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Lines(const QString &Name)
{
    // Export files are in code page 1252, so the bytes are decoded before any text is compared.
    QString text = DecodeCodePage(ReadAll(Name), 1252);
    // Without dropping the final line end, split would add an empty last entry and the line counts
    // would be one too high. Empty text still gives one empty line, so front() is valid.
    if (text.endsWith(QStringLiteral("\r\n")))
        text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

class Export : public ImportFixture {
protected:
    Export()
    {
        // The chooser is shared by all dialogs and this one captures the fixture, so it may not
        // outlive it. It notes the filter offered and answers with the path in chosen.
        ExportSaveFileChooser() = [this](QWidget *, const QString &Filter, bool) {
            filters << Filter;
            return chosen;
        };
    }
    ~Export() override
    {
        // Swaps in a chooser without captures that returns an empty path, so nothing can call into
        // the destroyed fixture.
        ExportSaveFileChooser() = [](QWidget *, const QString &, bool) { return QString(); };
        WinListSeparator = separator;
    }
    // findChild matches object name and type and gives nullptr for anything else, so the names
    // here must be those set in the dialogs.
    static QPushButton *button(QWidget &Dialog, const char *Name) { return Dialog.findChild<QPushButton *>(QString::fromLatin1(Name)); }
    static void click(QWidget &Dialog, const char *Name) { QTest::mouseClick(button(Dialog, Name), Qt::LeftButton); }
    static QCheckBox *box(QWidget &Dialog, const char *Name) { return Dialog.findChild<QCheckBox *>(QString::fromLatin1(Name)); }
    // Clicks Start on Dialog to export into Name.
    void start(TFormExport &Dialog, const QString &Name)
    {
        // The click asks the chooser for the path, so it must be set first. The click is delivered
        // directly: when start returns, the export has ended or been stopped.
        chosen = dir.filePath(Name);
        Dialog.show();
        click(Dialog, "bitbtnStart");
    }

    TLevel *level(TLevel *Owner, TLevelType Type, const QString &UserID, const QString &Text = QString())
    {
        // Without an owner the level goes to the top of the domain, which is where customers
        // belong.
        TLevel *made = Owner ? Owner->GetLevelList()->Add(Type) : domain->GetLevelList()->Add(Type);
        made->SetUserID(UserID);
        // An omitted text becomes the ID plus " text", as in "B1 text", so each level still has
        // something to compare.
        made->SetText(Text.isEmpty() ? UserID + QStringLiteral(" text") : Text);
        return made;
    }
    // A customer with two buildings of one floor and ten rooms each, and a basis set.
    TCustomer *fixtureCustomer(const QString &UserID, TBasisSet *Set)
    {
        auto *customer = static_cast<TCustomer *>(level(nullptr, TLevelType::ltCustomer, UserID, QStringLiteral("Kunde ") + UserID));
        customer->SetBasisSet(Set);
        for (int b = 1; b <= 2; ++b) {
            TLevel *building = level(customer, TLevelType::ltBuilding, QStringLiteral("B%1").arg(b));
            // The comma here and the quotes in the room texts put the quoting of the file format
            // to the test.
            TLevel *floor = level(building, TLevelType::ltFloor, QStringLiteral("F%1").arg(b), QStringLiteral("Main, north"));
            for (int r = 1; r <= 10; ++r) {
                TLevel *room = level(floor, TLevelType::ltRoom, QStringLiteral("R%1.%2").arg(b).arg(r), QStringLiteral("Room \"%1\"").arg(r));
                // The areas differ throughout the tree, from 11.5 for R1.1 to 107 for R2.10, so a
                // mixed-up room shows in the comparison.
                room->SetAreaNetto(10.5 * r + b);
            }
        }
        return customer;
    }
    TBasisSet *basisSet(const QString &UserID)
    {
        auto *set = static_cast<TBasisSet *>(domain->GetBasisSetList()->Add());
        set->SetUserID(UserID);
        set->SetText(QStringLiteral("Basis ") + UserID);
        return set;
    }
    // UserID, text and netto area of every level below Level, in tree order.
    static QStringList describe(TLevel *Level)
    {
        // The level itself comes first and its children follow recursively, so comparing two lists
        // also compares nesting order. The result is plain text and stays valid after the levels
        // are gone.
        QStringList lines{Level->GetUserID() + QLatin1Char('|') + Level->GetText() + QLatin1Char('|') +
                          QString::number(Level->GetAreaNetto())};
        for (int i = 0; i < Level->GetLevelList()->GetCount(); ++i)
            lines += describe(Level->GetLevelList()->GetItems(i));
        return lines;
    }

    // Must stay above userRoot: members are initialised in the order of declaration, and userRoot
    // takes its path from this directory.
    QTemporaryDir dir;
    TEnvironmentGuard userRoot{"KALVORA_REGISTRY_USER", QFile::encodeName(dir.filePath(QStringLiteral("user.json")))};
    QString chosen;
    QStringList filters;
    // Remembers the separator before the test body can change it; the destructor writes it back.
    QChar separator = WinListSeparator;
};

// --- Exchange files ------------------------------------------------------------------------------

TEST_F(Export, CustomerRoundTripsThroughAnEmptyDatabase)
{
    TBasisSet *set = basisSet(QStringLiteral("BS1"));
    TCustomer *customer = fixtureCustomer(QStringLiteral("C1"), set);
    preload.Db.List->Update(nullptr);
    // Taken now because the database is closed further down, and the customer pointer must not be
    // used after that.
    const QStringList before = describe(customer);
    {
        // The inner scope destroys the dialog, which holds the customer, before the database is
        // closed.
        TFormExportCustomer dialog;
        dialog.SetList({customer});
        start(dialog, QStringLiteral("c1.imp"));
    }
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown.front().Caption, QStringLiteral("Saved"));
    EXPECT_EQ(prompt.Shown.front().Text, QStringLiteral("File has been saved!"));
    EXPECT_EQ(filters.front(), TFormExport::kExchangeFilter);
    const QByteArray bytes = ReadAll(chosen);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Two line feeds in a row would mean a line end without its carriage return.
    EXPECT_FALSE(bytes.contains("\n\n"));
    const QStringList lines = Lines(chosen);
    // The version in the middle of the header changes between builds, so only the start and the
    // end of the line are fixed.
    EXPECT_TRUE(lines.front().startsWith(QStringLiteral("\"NewObject\"   ####  Kalvora Export File - for version ")))
        << lines.front().toStdString();
    EXPECT_TRUE(lines.front().endsWith(QStringLiteral("  ####")));
    // The export writes under this suffix, and the name must be gone once the file is complete.
    EXPECT_FALSE(QFile::exists(chosen + QStringLiteral(".partial")));

    preload.Db.Close();
    preload.Db.Open();
    // The reopened database starts without C1, so the customer found later can only come from the
    // file.
    ASSERT_EQ(domain->GetLevelList()->Find(QStringLiteral("C1")), nullptr);
    prompt.Shown.clear();
    // Loading the file turns the event loop before the dialog shows.
    std::function<void()> whenShown = [&] {
        // Polls until the progress dialog is the active modal window, since the time it needs to
        // appear is not known. The function re-arms itself by reference, which holds because
        // RunImportData returns before it leaves scope.
        auto *dialog = qobject_cast<TFormImportProgress *>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(10, whenShown);
            return;
        }
        // The import runs inside the first click; the second closes the dialog, which lets the
        // blocked RunImportData return.
        QTest::mouseClick(button(*dialog, "bitbtnStart"), Qt::LeftButton);
        QTest::mouseClick(button(*dialog, "BitBtnClose"), Qt::LeftButton);
    };
    // Armed before RunImportData, which does not return until the dialog is closed.
    QTimer::singleShot(10, whenShown);
    SetCurrentImportView(nullptr);
    EXPECT_TRUE(RunImportData(nullptr, false, chosen));
    preload.Db.List->Update(nullptr);
    auto *imported = dynamic_cast<TCustomer *>(domain->GetLevelList()->Find(QStringLiteral("C1")));
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(describe(imported), before);
    // Only the customer was handed to the export dialog, so a basis set here proves that it
    // travelled along.
    ASSERT_NE(imported->GetBasisSet(), nullptr);
    EXPECT_EQ(imported->GetBasisSet()->GetUserID(), QStringLiteral("BS1"));
    EXPECT_EQ(imported->GetBasisSet()->GetText(), QStringLiteral("Basis BS1"));
}

TEST_F(Export, SharedBasisSetIsWrittenOnceBeforeBothCustomersAndPlainTextHasNoHeader)
{
    TBasisSet *set = basisSet(QStringLiteral("BS1"));
    TCustomer *c1 = fixtureCustomer(QStringLiteral("C1"), set);
    TCustomer *c2 = fixtureCustomer(QStringLiteral("C2"), set);
    preload.Db.List->Update(nullptr);
    TFormExportCustomer dialog;
    dialog.SetList({c1, c2});
    const std::vector<TObject *> work = dialog.WorkList();
    // Both customers refer to the same set, yet it may appear only once in the work.
    EXPECT_EQ(std::count(work.begin(), work.end(), set), 1);
    // Gives the position in the work list; an object that is not in it gets the length of the
    // list, behind all others.
    const auto at = [&](TObject *Object) { return std::find(work.begin(), work.end(), Object) - work.begin(); };
    // The set goes first so that a reader already has it when a customer refers to it.
    EXPECT_LT(at(set), at(c1));
    EXPECT_LT(at(c1), at(c2));

    // The extension picks the format: with .txt the first line is the bare "NewObject", while .imp
    // adds the banner with the version.
    start(dialog, QStringLiteral("plan.txt"));
    const QStringList lines = Lines(chosen);
    EXPECT_EQ(lines.front(), QStringLiteral("\"NewObject\""));
    EXPECT_EQ(lines.filter(QStringLiteral("Basis BS1")).size(), 1);
    // QStringList::indexOf matches a pattern against the whole line, hence the .* on both sides.
    // No match gives -1.
    const auto lineOf = [&](const QString &Text) { return lines.indexOf(QRegularExpression(QStringLiteral(".*") + Text + QStringLiteral(".*"))); };
    EXPECT_LT(lineOf(QStringLiteral("Basis BS1")), lineOf(QStringLiteral("Kunde C1")));
    EXPECT_LT(lineOf(QStringLiteral("Kunde C1")), lineOf(QStringLiteral("Kunde C2")));
}

TEST_F(Export, StoppedExportLeavesOnlyThePartialFile)
{
    TCustomer *customer = fixtureCustomer(QStringLiteral("C1"), basisSet(QStringLiteral("BS1")));
    preload.Db.List->Update(nullptr);
    TFormExportCustomer dialog;
    dialog.SetList({customer});
    // Stop is pressed as soon as the export runs; the dialog serves events after every object.
    std::function<void()> stopWhenRunning = [&] {
        // The button is enabled only while an export runs, so it doubles as the sign that there is
        // something to stop.
        if (button(dialog, "bitbtnCancel")->isEnabled())
            click(dialog, "bitbtnCancel");
        else
            QTimer::singleShot(0, stopWhenRunning);
    };
    // Posted before start, because start does not return until the export has ended; the zero
    // timer then fires from within it.
    QTimer::singleShot(0, stopWhenRunning);
    start(dialog, QStringLiteral("stopped.imp"));
    // Data goes to the .partial file and takes the chosen name only on completion, so a stopped
    // run never looks like a finished one.
    EXPECT_FALSE(QFile::exists(chosen));
    const QString partial = chosen + QStringLiteral(".partial");
    ASSERT_TRUE(QFile::exists(partial));
    // The tree has 25 levels, so fewer than 20 lines means that the export really broke off.
    EXPECT_LT(Lines(partial).size(), 20);
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown.front().Caption, QStringLiteral("Stopped"));
    EXPECT_EQ(prompt.Shown.front().Text, QStringLiteral("Export was NOT completed!"));
    EXPECT_EQ(prompt.Shown.front().Type, TMsgDlgType::mtError);
    // The options are back and a second run completes under the chosen name.
    EXPECT_TRUE(button(dialog, "bitbtnStart")->isEnabled());
    // Cleared so that front() below is the message of the second run.
    prompt.Shown.clear();
    // The chooser still answers with the same path, so a bare click is enough to repeat the
    // export.
    click(dialog, "bitbtnStart");
    EXPECT_TRUE(QFile::exists(chosen));
    EXPECT_FALSE(QFile::exists(partial));
    EXPECT_EQ(prompt.Shown.front().Caption, QStringLiteral("Saved"));
}

TEST_F(Export, BoxesDecideWhatGoesWithTheCustomer)
{
    TBasisSet *set = basisSet(QStringLiteral("BS1"));
    TCustomer *customer = fixtureCustomer(QStringLiteral("C1"), set);
    preload.Db.List->Update(nullptr);
    TFormExportCustomer dialog;
    dialog.SetList({customer});
    dialog.show();
    // Clicks near the left edge, on the box itself; the centre of a wide check box can lie beyond
    // its text, where a click does nothing.
    QTest::mouseClick(box(dialog, "cbWorkPlans"), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_FALSE(box(dialog, "cbWorkPlans")->isChecked());
    // Assigned work depends on the work plans, so its box is disabled as soon as they are left
    // out; the basis set and the object set are tied in the same way.
    EXPECT_FALSE(box(dialog, "cbAssignedWork")->isEnabled());
    QTest::mouseClick(box(dialog, "cbBasisSet"), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_FALSE(box(dialog, "cbObjectSet")->isEnabled());
    const std::vector<TObject *> work = dialog.WorkList();
    // The customer still refers to the set, but unticking the box keeps it out of the work.
    EXPECT_EQ(std::count(work.begin(), work.end(), set), 0);
    QTest::mouseClick(box(dialog, "cbLevels"), Qt::LeftButton, {}, QPoint(4, 4));
    start(dialog, QStringLiteral("rooms-only.imp"));
    const QStringList lines = Lines(chosen);
    EXPECT_TRUE(lines.filter(QStringLiteral("TLevelSum")).isEmpty());
    EXPECT_TRUE(lines.filter(QStringLiteral("Basis BS1")).isEmpty());
    // Buildings and floors stay out, the customer and the rooms go.
    EXPECT_FALSE(lines.filter(QStringLiteral("Kunde C1")).isEmpty());
    EXPECT_TRUE(lines.filter(QStringLiteral("Main, north")).isEmpty());
}

TEST_F(Export, ExportDataPicksTheDialogByTheFirstObject)
{
    TCustomer *customer = fixtureCustomer(QStringLiteral("C1"), basisSet(QStringLiteral("BS1")));
    TLevel *building = customer->GetLevelList()->GetItems(0);
    QString shown;
    // Arms a one-shot timer that notes the class of the open dialog, or "none", and then closes
    // it. Without the close, the call under test would not return.
    const auto record = [&] {
        QTimer::singleShot(10, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            shown = modal ? QString::fromLatin1(modal->metaObject()->className()) : QStringLiteral("none");
            if (modal)
                click(*modal, "BitBtnClose");
        });
    };
    // An empty Dialog means that none may open, as for an empty list or a basis set sent to the
    // spreadsheet export. A customer gets the level dialog there and the customer dialog
    // otherwise.
    const struct {
        std::vector<TObject *> Objects;
        bool Excel;
        const char *Dialog;
    } cases[] = {
        {{building}, false, "kv::TFormExportLevel"},
        {{customer}, false, "kv::TFormExportCustomer"},
        {{customer->GetBasisSet()}, false, "kv::TFormExportBasisSet"},
        {{customer}, true, "kv::TFormExportLevel"},
        {{}, false, ""},
        {{customer->GetBasisSet()}, true, ""},
    };
    for (const auto &c : cases) {
        shown.clear();
        // Must come before the Run call, which blocks while a dialog is open.
        record();
        // The entry points take a pointer to a modifiable vector and the table is const, so a copy
        // is passed.
        auto objects = c.Objects;
        if (c.Excel)
            RunExportDataExcel(&objects);
        else
            RunExportData(&objects);
        // The timer that looks for the dialog may fire late on a busy machine; wait for its answer.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }, 5000)) << c.Dialog;
        EXPECT_EQ(shown, QString::fromLatin1(*c.Dialog ? c.Dialog : "none")) << c.Dialog;
    }
}

TEST_F(Export, SavedFileIsShownInItsFolderWhenTheSettingSaysSo)
{
    TCustomer *customer = fixtureCustomer(QStringLiteral("C1"), basisSet(QStringLiteral("BS1")));
    preload.Db.List->Update(nullptr);
    QList<QUrl> opened;
    // Records the address and reports success, so no file manager opens during the test. It refers
    // to a local list and is therefore removed before the test ends.
    SetLinkOpener([&](const QUrl &Url) {
        opened << Url;
        return true;
    });
    ICollector *collector = domain->GetCollector();
    const bool setting = collector->GetShowExportFileLocation();
    // Both runs write the same file, so a single opened address must come from the run with the
    // setting on.
    for (bool show : {false, true}) {
        collector->SetShowExportFileLocation(show);
        TFormExportCustomer dialog;
        dialog.SetList({customer});
        start(dialog, QStringLiteral("shown.imp"));
    }
    collector->SetShowExportFileLocation(setting);
    SetLinkOpener(nullptr);
    ASSERT_EQ(opened.size(), 1);
    // The folder is opened, not the file. Canonical paths are compared because a temporary
    // directory may be reached through a symbolic link.
    EXPECT_EQ(QFileInfo(opened.front().toLocalFile()).canonicalFilePath(), QFileInfo(dir.path()).canonicalFilePath());
}

// --- Spreadsheet text ----------------------------------------------------------------------------

class SpreadsheetExport : public Export {
protected:
    // The identifier, name and netto-area columns, in that order.
    void chooseColumns(TFormExportLevel &Dialog)
    {
        // Profiles address columns by caption, so the caption of the area column is first looked
        // up by its property name.
        props::TLevelPropManager &manager = Dialog.Manager();
        QString area;
        for (int i = 0; i < manager.Columns().Count(); ++i)
            if (manager.Columns().Items(i)->GetPropName() == QLatin1String("Area"))
                area = manager.Columns().Items(i)->GetCaption();
        Dialog.ApplyProfile(QString());
        // Hides everything first so that the profile applied next, with entries of the form
        // caption:position:True, leaves just these three columns.
        manager.HideAll();
        Dialog.ApplyProfile(props::TPropManager::IDCaption() + QStringLiteral(":1:True;") + props::TPropManager::NameCaption() +
                            QStringLiteral(":2:True;") + area + QStringLiteral(":3:True;"));
    }
    void tick(TFormExportLevel &Dialog, const char *Name, bool On)
    {
        // Clicks only when the state differs, so the result does not depend on how the dialog
        // starts out.
        if (box(Dialog, Name)->isChecked() != On)
            QTest::mouseClick(box(Dialog, Name), Qt::LeftButton, {}, QPoint(4, 4));
    }
    // Returns the building, not the customer above it: seven levels to export, made of the
    // building, two floors and four rooms.
    TLevel *building()
    {
        TLevel *customer = level(nullptr, TLevelType::ltCustomer, QStringLiteral("C1"));
        TLevel *b = level(customer, TLevelType::ltBuilding, QStringLiteral("B1"), QStringLiteral("Head office"));
        for (int f = 1; f <= 2; ++f) {
            TLevel *floor = level(b, TLevelType::ltFloor, QStringLiteral("F%1").arg(f), f == 1 ? QStringLiteral("Main, north") : QStringLiteral("Upper"));
            // Room IDs join floor and room number, R11 to R22. The quote inside the text has to be
            // doubled in the file.
            for (int r = 1; r <= 2; ++r)
                level(floor, TLevelType::ltRoom, QStringLiteral("R%1%2").arg(f).arg(r), QStringLiteral("Room %1\"%2").arg(f).arg(r))
                    ->SetAreaNetto(12.25 * r);
        }
        return b;
    }
};

TEST_F(SpreadsheetExport, BuildingMatchesTheGoldenFileAndReadsBackAsCSV)
{
    // Fixed here so that the file does not depend on the settings of the machine; the destructor
    // restores it.
    WinListSeparator = QLatin1Char(';');
    TLevel *b = building();
    preload.Db.List->Update(nullptr);
    TFormExportLevel dialog;
    dialog.SetList({b});
    dialog.show();
    chooseColumns(dialog);
    for (const char *name : {"cbLineNumber", "cbAutoUniqIndex", "cbColumnHeader"})
        tick(dialog, name, true);
    tick(dialog, "cbInactive", false);
    start(dialog, QStringLiteral("building.csv"));
    EXPECT_EQ(filters.front(), TFormExportLevel::kSpreadsheetFilter);
    const QString golden = test::SourcePath(QStringLiteral("import/tests/data/building-export.csv"));
    // With this variable set to 1 the stored file is renewed from the current output. It is
    // removed first because QFile::copy does not overwrite.
    if (qEnvironmentVariableIntValue("KALVORA_WRITE_GOLDEN") == 1) {
        QFile::remove(golden);
        QFile::copy(chosen, golden);
    }
    EXPECT_EQ(ReadAll(chosen), ReadAll(golden));

    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // The byte comparison has already run by now, so only the second opinion from another CSV
    // reader is skipped.
    if (python.isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    QProcess reader;
    reader.start(python, {QStringLiteral("-c"), QStringLiteral("import csv,sys\n"
                                                               "rows=list(csv.reader(open(sys.argv[1],newline='',encoding='cp1252'),delimiter=';'))\n"
                                                               "print(len(rows), set(len(r) for r in rows), rows[2][4])"),
                          chosen});
    ASSERT_TRUE(reader.waitForFinished(10000));
    // Eight rows are the header and seven levels, all six fields wide: line number, two owners,
    // identifier, name and area. Row 2 is the first floor, and its field 4 is the name, where the
    // comma must not have split the text.
    EXPECT_EQ(QString::fromUtf8(reader.readAllStandardOutput()).trimmed(), QStringLiteral("8 {6} Main, north"));
}

TEST_F(SpreadsheetExport, LevelsOfDifferentDepthsShareTheOwnerColumns)
{
    TLevel *b = building();
    TLevel *floor = b->GetLevelList()->GetItems(1);
    preload.Db.List->Update(nullptr);
    // The rows are built here without a dialog, so the column manager is created directly.
    auto manager = props::TPropManager::Create<props::TLevelPropManager>(QStringLiteral("ExportTest"), true);
    manager->HideAll();
    manager->FindColumn(props::TPropManager::IDCaption())->SetPosition(1);
    // Setting a position does not reorder the columns by itself; the sort does.
    manager->Columns().Sort();
    TLevelExportOptions options;
    options.AutoUniqIndex = options.ColumnHeader = true;
    // The floor (depth 1) after the building (depth 2): the header and every row have two owners.
    const QStringList rows = TLevelExportRows(manager->Columns(), options).Build({b, floor});
    // One header, seven rows for the building and three for the floor with its two rooms. The
    // floor appears in both parts because it was also asked for on its own.
    ASSERT_EQ(rows.size(), 1 + 7 + 3);
    EXPECT_EQ(rows.front(), QStringLiteral("\"Owner 1\",\"Owner 2\",") + props::TPropManager::IDCaption());
    for (const QString &row : rows)
        EXPECT_EQ(row.count(QLatin1Char(',')), 2) << row.toStdString();
    // The customer above the building is not part of the export, so the building has no owners to
    // show.
    EXPECT_EQ(rows.at(1), QStringLiteral(",,B1"));
    EXPECT_EQ(rows.at(3), QStringLiteral("B1,F1,R11"));
    EXPECT_EQ(rows.at(8), QStringLiteral(",,F2"));
    // The same room is R21 under B1 and F2 in the first part, but here F2 is the root: owners fill
    // from the left and the unused column stays empty.
    EXPECT_EQ(rows.at(9), QStringLiteral("F2,,R21"));
    // A room alone gets one empty owner field.
    TLevel *room = floor->GetLevelList()->GetItems(0);
    EXPECT_EQ(TLevelExportRows(manager->Columns(), options).Build({room}), (QStringList{QStringLiteral("\"Owner 1\",") + props::TPropManager::IDCaption(), QStringLiteral(",R21")}));
}

TEST_F(SpreadsheetExport, InactiveFloorIsLeftOutWithItsRoomsUnlessAsked)
{
    TLevel *b = building();
    // Only the floor is marked; its rooms stay active themselves and must drop out through their
    // owner.
    b->GetLevelList()->GetItems(0)->SetInActive(true);
    preload.Db.List->Update(nullptr);
    TFormExportLevel dialog;
    dialog.SetList({b});
    dialog.show();
    chooseColumns(dialog);
    for (const char *name : {"cbLineNumber", "cbAutoUniqIndex", "cbColumnHeader"})
        tick(dialog, name, false);
    tick(dialog, "cbInactive", false);
    start(dialog, QStringLiteral("active.csv"));
    QStringList lines = Lines(chosen);
    // With the header off, what remains is B1, F2, R21 and R22.
    EXPECT_EQ(lines.size(), 4) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(lines.filter(QStringLiteral("R11")).isEmpty());
    // Saving closed the dialog; it opens again for the second file.
    dialog.show();
    tick(dialog, "cbInactive", true);
    start(dialog, QStringLiteral("all.csv"));
    // With inactive levels included, all seven levels are back, F1 and its two rooms among them.
    EXPECT_EQ(Lines(chosen).size(), 7);
}

TEST_F(SpreadsheetExport, ProfileThreeSavedAndLoadedRestoresColumnsAndOrder)
{
    TFormExportLevel dialog;
    dialog.show();
    chooseColumns(dialog);
    // The identifier column is always exported.
    const QStringList idOnly{props::TPropManager::IDCaption()};
    // The list shows the columns in export order, so moving a row changes the order in the manager
    // as well.
    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("lvLevelAttri"));
    // The name column moves above the identifier.
    list->setCurrentRow(1);
    QTest::mouseClick(dialog.findChild<QToolButton *>(QStringLiteral("spUp")), Qt::LeftButton);
    const QStringList chosenOrder = dialog.Manager().Columns().GetShownCaptions();
    ASSERT_EQ(chosenOrder.size(), 3);
    EXPECT_EQ(chosenOrder.front(), props::TPropManager::NameCaption());
    EXPECT_EQ(list->item(0)->text(), props::TPropManager::NameCaption());
    dialog.SaveProfile(3);
    // Clears the choice after saving, so that what LoadProfile brings back must come from the
    // stored profile and not from the current state.
    click(dialog, "btnSelectNone");
    EXPECT_EQ(dialog.Manager().Columns().GetShownCaptions(), idOnly);
    EXPECT_EQ(list->item(1)->checkState(), Qt::Unchecked);
    dialog.LoadProfile(3);
    EXPECT_EQ(dialog.Manager().Columns().GetShownCaptions(), chosenOrder);
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
    // An empty profile leaves every column unticked.
    dialog.LoadProfile(5);
    EXPECT_EQ(dialog.Manager().Columns().GetShownCaptions(), idOnly);
    // Select all: every column, the identifier first, the others in caption order.
    click(dialog, "btnSelectAll");
    const QStringList all = dialog.Manager().Columns().GetShownCaptions();
    EXPECT_EQ(all.size(), dialog.Manager().Columns().Count());
    EXPECT_EQ(all.front(), idOnly.front());
    // The identifier is kept in front and is left out of the order check, hence begin() + 1.
    EXPECT_TRUE(std::is_sorted(all.begin() + 1, all.end()));
}

TEST_F(SpreadsheetExport, LastChoiceComesBackInTheNextDialog)
{
    QStringList shown;
    {
        // This dialog is neither shown nor used for an export before it is destroyed, so the
        // choice alone must be enough to be remembered.
        TFormExportLevel dialog;
        chooseColumns(dialog);
        shown = dialog.Manager().Columns().GetShownCaptions();
    }
    TFormExportLevel again;
    EXPECT_EQ(again.Manager().Columns().GetShownCaptions(), shown);
}

TEST(CommaText, QuotesWhatASpreadsheetWouldSplit)
{
    // A single empty field is written as a quoted empty text, while an empty field between others
    // stays bare: a,,b. A field with a comma is quoted even when the separator is a semicolon, and
    // quotes inside a field are doubled.
    const struct {
        QStringList Fields;
        QChar Separator;
        const char *Text;
    } cases[] = {
        {{QString()}, QLatin1Char(','), "\"\""},
        {{QStringLiteral("a"), QString(), QStringLiteral("b")}, QLatin1Char(','), "a,,b"},
        {{QStringLiteral("Main, north"), QStringLiteral("x")}, QLatin1Char(';'), "\"Main, north\";x"},
        {{QStringLiteral("say \"hi\"")}, QLatin1Char(','), "\"say \"\"hi\"\"\""},
        {{QStringLiteral("a;b"), QStringLiteral("c")}, QLatin1Char(';'), "\"a;b\";c"},
        {{QStringLiteral("tab\there")}, QLatin1Char(','), "\"tab\there\""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TLevelExportRows::CommaText(c.Fields, c.Separator), QString::fromUtf8(c.Text));
}

} // namespace
} // namespace kv::test
