// The import dialog and the entry points, driven through the dialog's buttons offscreen, and the
// built KVImport.so called through the program's binding.
#include "import/engine/FrmImportProgress.h"
#include "import/engine/FrmSelectImport.h"
#include "import/engine/ImportEntryPoints.h"
#include "import/tests/ImportFixture.h"

#include "domain/drawings/ExternalDrawings.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "persistence/libraries/DllInterface.h"
#include "persistence/libraries/ImportInterface.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "platform/tests/support/TestPaths.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// Runs the import dialog without a user: the fixture answers the file chooser with a preset path,
// and a timer presses the dialog's buttons while the entry point is still blocked in its modal
// loop. A test therefore queues its steps with whenShown first and calls the entry point second.
// Results come back through the return value, the saved log text, the recorded filters, the
// prompts and the levels in the database. Some tests build a form directly and need no timer.
class ImportDialog : public ImportFixture {
protected:
    ImportDialog()
    {
        // The hook is global and reads chosen when it is called, so a test may set the path after
        // construction. Left empty, it answers like a chooser that was cancelled.
        ImportOpenFileChooser() = [this](QWidget *, const QString &Filter) {
            filters << Filter;
            return chosen;
        };
    }
    ~ImportDialog() override
    {
        // The hook outlives the fixture, so the lambda holding this must be replaced here; a later
        // chooser call would otherwise write to a destroyed filter list.
        ImportOpenFileChooser() = [](QWidget *, const QString &) { return QString(); };
    }
    QString write(const QString &Name, const QByteArray &Content)
    {
        QFile file(dir.filePath(Name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Content);
        return file.fileName();
    }
    // Runs Steps on the dialog once it is shown modally, then closes it by its Close button.
    // Waits for the dialog: loading a file turns the event loop before the dialog is shown.
    void whenShown(std::function<void(TFormImportProgress &)> Steps)
    {
        // Returns at once and must come before the blocking call, whose event loop fires the
        // timer. Steps is captured by copy because the timer outlives this call; what a test
        // captures by reference stays alive, since the test is waiting in the entry point.
        QTimer::singleShot(10, [this, Steps] {
            auto *dialog = qobject_cast<TFormImportProgress *>(QApplication::activeModalWidget());
            // With no modal window yet, or a different one, a fresh 10 ms timer is armed, without
            // a limit on the tries.
            if (!dialog) {
                whenShown(Steps);
                return;
            }
            Steps(*dialog);
            log = dialog->findChild<QTextEdit *>(QStringLiteral("MemoErrors"))->toPlainText();
            click(*dialog, "BitBtnClose");
        });
    }
    static QPushButton *button(QWidget &Dialog, const char *Name) { return Dialog.findChild<QPushButton *>(QString::fromLatin1(Name)); }
    static void click(QWidget &Dialog, const char *Name) { QTest::mouseClick(button(Dialog, Name), Qt::LeftButton); }

    QTemporaryDir dir;
    // Declared after dir because its initializer needs dir's path, and members are built in
    // declaration order.
    TEnvironmentGuard userRoot{"KALVORA_REGISTRY_USER", QFile::encodeName(dir.filePath(QStringLiteral("user.json")))};
    QString chosen;
    QStringList filters;
    QString log;
};

TEST_F(ImportDialog, ResultSaysWhetherStartWasPressed)
{
    SetCurrentImportView(nullptr);
    const QString file = write(QStringLiteral("customers.xcs"), "20\tC1\t\tCustomer one\r\n21\tC1\tB1\tBuilding\r\n");
    // Starts at the opposite of the expected value, so the test fails if the steps never run.
    bool startEnabled = false;
    whenShown([&](TFormImportProgress &Dialog) { startEnabled = button(Dialog, "bitbtnStart")->isEnabled(); });
    // Closed without Start: the result is false and C1 is not written, although the file was
    // loaded and turned Start on.
    EXPECT_FALSE(RunImportData(nullptr, false, file));
    EXPECT_TRUE(startEnabled);
    EXPECT_EQ(domain->GetLevelList()->Find(QStringLiteral("C1")), nullptr);

    bool startAfterRun = true;
    whenShown([&](TFormImportProgress &Dialog) {
        click(Dialog, "bitbtnStart");
        startAfterRun = button(Dialog, "bitbtnStart")->isEnabled();
    });
    EXPECT_TRUE(RunImportData(nullptr, false, file));
    EXPECT_FALSE(startAfterRun);
    // A row holds the imported count and then the refused count, so one customer line gives 000001
    // and 000000.
    EXPECT_TRUE(log.contains(QStringLiteral("Customers\t  000001\t    000000"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Buildings\t  000001\t    000000"))) << log.toStdString();
    ASSERT_NE(domain->GetLevelList()->Find(QStringLiteral("C1")), nullptr);
    EXPECT_EQ(CurrentImportView(), nullptr);
}

TEST_F(ImportDialog, MissingFileIsReportedBeforeTheDialogOpensEmpty)
{
    SetCurrentImportView(nullptr);
    // -1 means the steps did not run; 0 would mean that the dialog opened before any prompt.
    int promptsBeforeShow = -1;
    bool startEnabled = true;
    whenShown([&](TFormImportProgress &Dialog) {
        promptsBeforeShow = int(prompt.Shown.size());
        startEnabled = button(Dialog, "bitbtnStart")->isEnabled();
    });
    EXPECT_FALSE(RunImportData(nullptr, false, dir.filePath(QStringLiteral("gone.xcs"))));
    ASSERT_EQ(promptsBeforeShow, 1);
    EXPECT_EQ(prompt.Shown.front().Caption, QStringLiteral("File missing!"));
    EXPECT_EQ(prompt.Shown.front().Text, QStringLiteral("The file do not exists!"));
    EXPECT_FALSE(startEnabled);
}

TEST_F(ImportDialog, FailedRunShowsOneMessageAndSavesItsLogBesideTheFile)
{
    SetCurrentImportView(nullptr);
    // With two dots in the name, the log is expected as plan.log: everything from the first dot on
    // is replaced.
    const QString file = write(QStringLiteral("plan.2024.imp"), "\"NewObject\"\t\"TNoSuchClass\"\r\nUserID\tX\r\n");
    QTemporaryDir elsewhere;
    const QString cwd = QDir::currentPath();
    // The working directory is moved away from the file's folder, so a log written to a relative
    // path would land in elsewhere and be caught below.
    QDir::setCurrent(elsewhere.path());
    whenShown([&](TFormImportProgress &Dialog) { click(Dialog, "bitbtnStart"); });
    // True although the import failed, since the result reports the press of Start, not success.
    EXPECT_TRUE(RunImportData(nullptr, false, file));
    // Restored before the first ASSERT, whose early return would leave the process in a folder
    // that elsewhere deletes.
    QDir::setCurrent(cwd);
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown.front().Type, TMsgDlgType::mtError);
    EXPECT_TRUE(log.trimmed().endsWith(prompt.Shown.front().Text)) << log.toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("plan.log"))));
    EXPECT_FALSE(QFile::exists(elsewhere.filePath(QStringLiteral("plan.log"))));
}

TEST_F(ImportDialog, KindFollowsTheExtensionAndOtherExtensionsKeepIt)
{
    SetCurrentImportView(nullptr);
    const QString csv = write(QStringLiteral("a.csv"), "20;C1;;One\r\n");
    const QString txt = write(QStringLiteral("b.txt"), "20\tC2\r\n");
    {
        // One dialog loads both files: .csv sets the CSV kind and .txt leaves it. The fresh dialog
        // below starts with the record kind, so the same .txt file is read as records there.
        TFormImportProgress dialog(TImportMode::imFile);
        ASSERT_TRUE(dialog.SelectImportFile(csv));
        ASSERT_TRUE(dialog.SelectImportFile(txt));
        EXPECT_EQ(dialog.ImportList().Kind, TImportKind::ikCSVFile);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Progress  ") + txt);
    }
    TFormImportProgress dialog(TImportMode::imFile);
    ASSERT_TRUE(dialog.SelectImportFile(txt));
    EXPECT_EQ(dialog.ImportList().Kind, TImportKind::ikRecordFile);
    EXPECT_EQ(dialog.ImportList().Lines, QStringList{QStringLiteral("20\tC2")});
}

TEST_F(ImportDialog, GrowsWithItsLogWithinTheScreen)
{
    SetCurrentImportView(nullptr);
    TFormImportProgress dialog(TImportMode::imFile);
    dialog.move(0, 0);
    const int before = dialog.height();
    for (int i = 0; i < 30; ++i)
        dialog.AddLogLine(QStringLiteral("line"));
    // The limit is the screen height below the dialog less 50, but at least 269. With 800
    // available and y at 0 it is 750, so 590 fits; with 600 it is 550 and the height stays as it
    // was.
    const int limit = std::max(269, dialog.screen()->availableGeometry().height() - dialog.y() - 50);
    EXPECT_EQ(dialog.height(), 590 < limit ? 590 : before);
}

TEST_F(ImportDialog, DrawingOnlyAttachesTheChosenFileToALevelButNotToACustomer)
{
    chosen = write(QStringLiteral("plan.dxf"), "0\nEOF\n");
    TLevel *customer = domain->GetLevelList()->Add(TLevelType::ltCustomer);
    TLevel *building = customer->GetLevelList()->Add(TLevelType::ltBuilding);
    EXPECT_TRUE(RunImportData(customer, true, QString()));
    // The customer gets no drawing, yet its call returned true, so the result does not tell
    // whether anything was attached.
    EXPECT_EQ(customer->GetExternalDrawings()->GetCount(), 0);
    EXPECT_TRUE(RunImportData(building, true, QString()));
    ASSERT_EQ(building->GetExternalDrawings()->GetCount(), 1);
    EXPECT_EQ(filters.front(), QStringLiteral("DXF drawing (*.DXF);;All files (*.*)"));
}

TEST_F(ImportDialog, URLModeRunsTheSelectionOnceShownAndFromItsButton)
{
    SetCurrentImportView(nullptr);
    int selections = 0;
    int loaded = 0;
    ImportURLSelection() = [&](TFormImportProgress &Dialog) {
        ++selections;
        if (loaded > 0)
            Dialog.URLInfo()->append(QStringLiteral("Rooms"));
        return loaded;
    };
    QString info;
    bool startEnabled = true;
    whenShown([&](TFormImportProgress &Dialog) {
        // Pending events are handled first, so the selection made on showing has run before its
        // text is read.
        QApplication::processEvents();
        info = Dialog.URLInfo()->toPlainText();
        startEnabled = button(Dialog, "bitbtnStart")->isEnabled();
        // The "..." button runs it again; a loaded document turns Start on.
        loaded = 1;
        Dialog.URLInfo()->clear();
        QTest::mouseClick(Dialog.findChild<QToolButton *>(), Qt::LeftButton);
        info += QLatin1Char('|') + Dialog.URLInfo()->toPlainText();
        // Folds two checks into one flag: it stays false only if Start was off after the empty
        // selection and on after the loaded one.
        startEnabled = startEnabled || !button(Dialog, "bitbtnStart")->isEnabled();
    });
    EXPECT_FALSE(RunImportDataViaURLs(nullptr, false));
    // The hook holds references to this test's locals, so it is removed before they go.
    ImportURLSelection() = nullptr;
    EXPECT_EQ(selections, 2);
    EXPECT_EQ(info, QStringLiteral("Nothing selected|Rooms"));
    EXPECT_FALSE(startEnabled);
}

TEST_F(ImportDialog, ChooserRunsTheDrawingAttachmentOfItsSecondItem)
{
    chosen = write(QStringLiteral("plan.dxf"), "0\nEOF\n");
    TLevel *customer = domain->GetLevelList()->Add(TLevelType::ltCustomer);
    TLevel *building = customer->GetLevelList()->Add(TLevelType::ltBuilding);
    TFormSelectImport select;
    select.Target = building;
    select.show();
    ASSERT_EQ(select.lvSelect->topLevelItemCount(), 2);
    EXPECT_EQ(select.lvSelect->topLevelItem(0)->text(1), QStringLiteral("Import from a intanal format"));
    EXPECT_EQ(select.lvSelect->currentItem(), select.lvSelect->topLevelItem(0));
    // Down moves from the preselected first item to the second, and Return runs it. The form then
    // hides itself and reports mrCancel even though the drawing was attached.
    QTest::keyClick(select.lvSelect, Qt::Key_Down);
    QTest::keyClick(select.lvSelect, Qt::Key_Return);
    EXPECT_FALSE(select.isVisible());
    EXPECT_EQ(select.ActionResult, int(TModalResult::mrCancel));
    EXPECT_EQ(building->GetExternalDrawings()->GetCount(), 1);
}

TEST_F(ImportDialog, BuiltModuleAnswersThroughTheBinding)
{
    SetCurrentImportView(nullptr);
    ASSERT_TRUE(SetLibraryFolder(test::BinFolder()));
    FreeLibraryWrappers();
    whenShown([](TFormImportProgress &) {});
    EXPECT_FALSE(TImportInterface::GetReference().Import(nullptr, false, QString()));
    EXPECT_TRUE(TImportInterface::GetReference().Import(nullptr, true, QString()));
    // Across both calls the chooser opened once, and the recorded filter shows that the module
    // uses the hook set by this fixture. The empty answer still gives true.
    EXPECT_EQ(filters.size(), 1);
    TObjectPointers none;
    TImportInterface::GetReference().Export(none);
    FreeLibraryWrappers();
    SetLibraryFolder({});
}

} // namespace
} // namespace kv::test
