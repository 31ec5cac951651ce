// The main window's database, import, print and key commands on the program with its SQLite
// customer database, a second customer database in a folder with a blank, and recording doors for
// the import library, the report generator and the drawing.
#include "app/shell/mainwindow/tests/TreeFixture.h"

#include "app/shell/StdFunctions.h"
#include "app/shell/bases/ListOfCustomers.h"
#include "app/shell/mainwindow/DMNewMain.h"
#include "app/shell/mainwindow/DirPersistent.h"
#include "domain/core/ProcessVariables.h"
#include "domain/users/UserSettings.h"
#include "domain/users/UserSettingsParts.h"
#include "persistence/collector/CollectorRegistry.h"
#include "persistence/data/DataSelection.h"
#include "persistence/data/ParadoxManager.h"
#include "persistence/settings/AccessLevelsSettings.h"
#include "persistence/settings/ProxySettings.h"

#include <QDialog>
#include <QDropEvent>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>

namespace kv::test {
namespace {

// Both import routes record their call and return the common Result. With the default false the
// form sees an import that brought nothing, and a test sets it to true when the tree is to be
// reloaded.
struct TFakeImport : IImportExport {
    bool Import(TObject *Obj, bool, const QString &File) override
    {
        Imports.push_back({Obj, File});
        return Result;
    }
    bool ImportViaURLs(TObject *Obj, bool) override
    {
        // The marker takes the place of a file name, so an import by this route can be told from
        // one with a file in the same list.
        Imports.push_back({Obj, QStringLiteral("<urls>")});
        return Result;
    }
    // As the library's: a modal dialog, closed by the user.
    void ExportToExcel(std::vector<TObject *> &Objects) override
    {
        // The objects are copied before the dialog opens, since the parameter is a reference to
        // the caller's vector.
        Exports.push_back(Objects);
        QDialog dialog(QApplication::activeWindow());
        // The timer has to be set before exec(), which does not return until the dialog closes. It
        // fires once the dialog's own event loop runs and accepts the dialog there.
        QTimer::singleShot(0, &dialog, &QDialog::accept);
        dialog.exec();
    }
    std::vector<std::pair<TObject *, QString>> Imports;
    std::vector<std::vector<TObject *>> Exports;
    bool Result = false;
};

// Records just the kind of report, which is what tells Ctrl+P (0) from Ctrl+Shift+P (1). The
// object and the flag are ignored.
struct TFakeReports : IReportGenerator {
    bool Print(int Kind, TObject *, bool) override
    {
        Prints.push_back(Kind);
        return true;
    }
    std::vector<int> Prints;
};

struct TFakeDrawingTools : IDrawingTools {
    void Print() override { ++Prints; }
    // The drawing always claims to be printable, so whether Print() is called depends on the
    // form's choice alone.
    bool CanPrint() override { return true; }
    int Prints = 0;
};

// Keeps the state and pan values that the form sets and hands the state back on request, so the
// form can read what it wrote. No drawing is involved.
struct TFakeDrawing : IDrawingEngine {
    void ZoomIn() override { Zooms << QStringLiteral("in"); }
    void ZoomOut() override { Zooms << QStringLiteral("out"); }
    TCAD_GeneralStates GeneralState() override { return State; }
    void SetGeneralState(TCAD_GeneralStates Value) override { State = Value; }
    // A fixed position that is unlike any default, so a pan start of (12.5, 7) can only have been
    // taken from here.
    QPointF MouseInDrawing() override { return {12.5, 7}; }
    void SetPanStart(QPointF At) override { PanStart = At; }
    void SetPanActive(bool On) override { PanActive = On; }
    QStringList Zooms;
    TCAD_GeneralStates State = TCAD_GeneralStates::gsSelect;
    QPointF PanStart;
    bool PanActive = false;
};

// The two vectors grow with each call, while the counts and the current customer hold the last
// call only. Settings comes by reference and is left unchanged, as if the user had altered nothing
// in the window.
struct TFakeBatchForms : IBatchForms {
    void ShowBatchForm(TBatchForm Form, QWidget *, const TListOfCustomers &Customers, TCustomer *Current,
                       const std::vector<TLevel *> &Levels, std::array<int, 3> &Settings) override
    {
        Forms.push_back(Form);
        // Only the first of the three settings is kept. For the copy the maintenance test expects
        // 0x07FFFFFF, a number with its 27 low bits set, and 0 for the other four windows.
        FirstSettings.push_back(Settings[0]);
        LevelCount = int(Levels.size());
        CustomerCount = Customers.GetCount();
        CurrentCustomer = Current;
    }
    std::vector<TBatchForm> Forms;
    std::vector<int> FirstSettings;
    int LevelCount = 0, CustomerCount = 0;
    TCustomer *CurrentCustomer = nullptr;
};

// The customer-database dialog, cancelled.
struct TCancelledSelection : IDataSelection {
    // The counter belongs to the fixture and is held by reference. A new selection object is made
    // whenever the factory is used, so a count kept in the object itself would be lost.
    explicit TCancelledSelection(int &Count) : m_count(Count) {}
    QString SelectData(const QString &) override
    {
        ++m_count;
        // The empty string is the answer of a dialog that was cancelled.
        return {};
    }
    QString SelectUser(const QString &) override { return {}; }
    int &m_count;
};

// The doors belong to the form, and the fixture keeps plain pointers to look at what they
// recorded. Those pointers are null until installDoors has run with a form, so the tests use them
// inside the callback of start(). The launched programs are kept in the fixture itself and can
// also be read afterwards.
class DatabaseCommands : public TTreeFixture {
protected:
    void SetUp() override
    {
        TTreeFixture::SetUp();
        // The doors are not made here but when this function is called with the form, because it
        // is the form that owns them.
        installDoors = [this](TMainForm &Form) {
            Form.Doors().ImportExport = std::make_unique<TFakeImport>();
            // The pointer is read back from the door just stored. The cast is right because the
            // object was created as that type one line earlier.
            imports = static_cast<TFakeImport *>(Form.Doors().ImportExport.get());
            Form.Doors().Reports = std::make_unique<TFakeReports>();
            reports = static_cast<TFakeReports *>(Form.Doors().Reports.get());
            Form.Doors().DrawingTools = std::make_unique<TFakeDrawingTools>();
            tools = static_cast<TFakeDrawingTools *>(Form.Doors().DrawingTools.get());
            Form.Doors().Drawing = std::make_unique<TFakeDrawing>();
            drawing = static_cast<TFakeDrawing *>(Form.Doors().Drawing.get());
            Form.Doors().BatchForms = std::make_unique<TFakeBatchForms>();
            batchForms = static_cast<TFakeBatchForms *>(Form.Doors().BatchForms.get());
        };
        // Programs are recorded and not started. Returning true tells the caller that the start
        // succeeded.
        StdFunctions().SetLauncher([this](const QString &Program, const QStringList &Arguments) {
            launched.push_back({Program, Arguments});
            return true;
        });
    }
    // The launcher and the registered selection both capture this fixture and outlive it in shared
    // places. They are cleared before the base fixture is taken down, as a later call would
    // otherwise use a destroyed object.
    void TearDown() override
    {
        StdFunctions().SetLauncher({});
        // This is done after each test, including those that never registered a selection.
        TDataSelectionFactory::RegisterSelection(TConnectionType::ctParadox, {});
        TTreeFixture::TearDown();
    }
    // A second customer database, in a folder whose name has a blank.
    QString secondDatabase()
    {
        // The blank would show a path that was split on its way, for example in the arguments of
        // the repair program.
        const QString folder = dir.filePath(QStringLiteral("second db"));
        TParadoxInterface store;
        TDBInfo info(QStringLiteral("second"), {}, {});
        // The database is created but not opened, so the form stays on its first one until a test
        // switches.
        store.CreateDatabase(folder, TDatabaseType::dtData, &info);
        return folder;
    }
    // mkpath() also succeeds when the folder is already there, so a name may be used again. The
    // folder starts without a database.
    QString folder(const QString &Name) const
    {
        QDir().mkpath(dir.filePath(Name));
        return dir.filePath(Name);
    }
    // Makes an empty file and returns its path. The file is closed when the QFile goes out of
    // scope, so it can be opened by others afterwards.
    QString file(const QString &Name) const
    {
        QFile f(dir.filePath(Name));
        // The method returns a value, so the non-fatal EXPECT is used here. An ASSERT would need a
        // void function.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return f.fileName();
    }
    // The root of the tree shows the folder of the open database, so the tests use this caption to
    // tell which database the form is on.
    QString rootCaption() const
    {
        const QModelIndex root = form->TreeModel()->IndexOf(form->TreeModel()->Root());
        return form->TreeModel()->data(root, Qt::DisplayRole).toString();
    }
    // Sends the same two events that a drag from a file manager causes, with local file URLs in
    // the given order.
    void drop(const QStringList &Names)
    {
        // The events keep a bare pointer to this object, so it has to live until both have been
        // delivered.
        auto mime = std::make_unique<QMimeData>();
        QList<QUrl> urls;
        for (const QString &name : Names)
            urls << QUrl::fromLocalFile(name);
        mime->setUrls(urls);
        // The form takes dropped files only while the tree has the focus, so the focus is set
        // first.
        form->MainTree()->setFocus();
        // As a drag from outside: it enters the tree, then drops.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        // Drag events of a scroll area arrive at its viewport and not at the tree widget itself.
        // sendEvent() delivers them before it returns.
        QCoreApplication::sendEvent(form->MainTree()->viewport(), &enter);
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form->MainTree()->viewport(), &event);
    }
    QAction *item(const char *Name) const { return form->MenuAction(QString::fromLatin1(Name)); }
    // What the recent-folder items show: the folders of the visible items, in order.
    QStringList recentItems() const
    {
        // The actions are numbered from 1 to 8. All eight have to exist, as their visibility is
        // asked without a null check.
        QStringList folders;
        for (int i = 1; i <= 8; ++i)
            if (QAction *a = form->MenuAction(QStringLiteral("miDir%1").arg(i)); a->isVisible())
                folders << a->data().toString();
        return folders;
    }
    // From here on the form's question for a customer database is answered with a cancel, and the
    // number of questions is counted in selections. TearDown() removes the registration.
    void selectCancelled()
    {
        TDataSelectionFactory::RegisterSelection(TConnectionType::ctParadox,
                                                 [this] { return std::make_unique<TCancelledSelection>(selections); });
    }
    // Takes the place of the modal run of the next dialogs: it checks that an input dialog with
    // the expected title came, types the text and accepts. The runner stays set until it is
    // replaced.
    void typeFolder(TMainForm &Form, const QString &Text)
    {
        // The text is captured by value because the runner is called later, when the argument of
        // typeFolder() may be gone.
        Form.ModalRunner = [Text](QDialog &Dialog) {
            auto *input = qobject_cast<QInputDialog *>(&Dialog);
            EXPECT_NE(input, nullptr);
            // A failed EXPECT does not stop the function, so the wrong kind of dialog is rejected
            // here before the pointer is used.
            if (!input)
                return int(QDialog::Rejected);
            EXPECT_EQ(input->windowTitle(), QStringLiteral("Select Database"));
            input->setTextValue(Text);
            return int(QDialog::Accepted);
        };
    }

    TFakeImport *imports = nullptr;
    TFakeReports *reports = nullptr;
    TFakeDrawingTools *tools = nullptr;
    TFakeDrawing *drawing = nullptr;
    TFakeBatchForms *batchForms = nullptr;
    // Program and arguments of each start, in order. The repair tests read it after the program
    // has ended.
    std::vector<std::pair<QString, QStringList>> launched;
    int selections = 0;
};

// The blocks build on each other: the first drops must leave the database and tree alone, one
// successful import reloads the tree, and the last drop switches the database. The database open
// at the beginning is remembered to compare with throughout.
TEST_F(DatabaseCommands, DroppedFoldersOpenDatabasesAndDroppedFilesImport)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  const QString first = rootCaption();
                  // Confirms that the caption is a real database folder, recognised by the
                  // KVDB.ini in it. Without this the comparisons below would say little.
                  ASSERT_TRUE(QFileInfo::exists(QDir(first).filePath(QStringLiteral("KVDB.ini"))));
                  const QString second = secondDatabase();

                  drop({folder(QStringLiteral("no database"))});
                  EXPECT_EQ(rootCaption(), first) << "a folder without KVDB.ini";

                  // Two import files: only the first, under the focused level; nothing imported leaves the tree.
                  select({floor1});
                  // The node's address is kept. Finding the same node after the import shows that
                  // the tree was not rebuilt.
                  TLevelTreeModel::TNode *floorNode = Form.FindTreeNode(floor1);
                  drop({file(QStringLiteral("x.xcs")), file(QStringLiteral("y.imp"))});
                  ASSERT_EQ(imports->Imports.size(), 1u);
                  EXPECT_EQ(imports->Imports[0].first, floor1);
                  EXPECT_EQ(imports->Imports[0].second, dir.filePath(QStringLiteral("x.xcs")));
                  EXPECT_EQ(Form.FindTreeNode(floor1), floorNode);
                  // A failed import must also give back what was switched off during the work: the
                  // tree's painting and the busy reason 0.
                  EXPECT_TRUE(Form.MainTree()->updatesEnabled());
                  EXPECT_FALSE(Form.IsBusy(0));

                  drop({file(QStringLiteral("notes.txt"))});
                  // filePath() only joins the names, so this file does not exist, in contrast to
                  // those made by file().
                  drop({dir.filePath(QStringLiteral("missing.CSV"))});
                  EXPECT_EQ(imports->Imports.size(), 1u) << "a text file and a file that is not there";

                  // A successful import reloads the tree from the database.
                  imports->Result = true;
                  // The extension is written in capitals, and the file has to be accepted all the
                  // same.
                  drop({file(QStringLiteral("upper.VCT"))});
                  ASSERT_EQ(imports->Imports.size(), 2u);
                  // The root is fetched anew because the reload replaces the nodes. floorNode from
                  // above must not be used from here on.
                  ASSERT_NE(Form.TreeModel()->Root(), nullptr);
                  EXPECT_EQ(Form.TreeModel()->Root()->Children.size(), 1u);
                  EXPECT_FALSE(Form.IsBusy(0));

                  // Not while another control has the focus.
                  Form.imgSearch1Click();
                  Form.findChild<QLineEdit *>(QStringLiteral("edSearch"))->setFocus();
                  // The handler is called directly, because drop() would first move the focus back
                  // to the tree. The folder is a valid database, so only the focus can be the
                  // reason for refusing it.
                  Form.MainTreeDropFiles({second});
                  EXPECT_EQ(rootCaption(), first);

                  // The same folder now goes through drop(), which focuses the tree, and is
                  // opened.
                  drop({second});
                  EXPECT_EQ(rootCaption(), second);
                  // The list holds the database just left and not the one now open.
                  EXPECT_EQ(recentItems(), QStringList{first});
                  EXPECT_TRUE(item("N44")->isVisible());
                  EXPECT_EQ(Form.findChild<QLineEdit *>(QStringLiteral("DatabaseInfo_CurrLocationMain"))->text(), second);
                  EXPECT_EQ(item("miCurrentDB")->text(), QStringLiteral("Current DB: ") + second);
              }),
              0);
}

// The list behind the menu is changed directly and the menu has to follow. Then the newest folder
// is deleted from disk, so choosing it leads through the message and the cancelled dialog back to
// the database that was open.
TEST_F(DatabaseCommands, RecentFoldersFollowTheListAndAMissingOneIsReported)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  const QString first = rootCaption();
                  // The object is looked up by its type alone, since the form holds it as a child.
                  auto *recent = Form.findChild<TDirPersistent *>();
                  ASSERT_NE(recent, nullptr);
                  const QString a = folder(QStringLiteral("a")), b = folder(QStringLiteral("b")), c = folder(QStringLiteral("c"));
                  for (const QString &f : {a, b, c})
                      recent->AddDirectory(f);
                  // The folder added last comes first: a, b, c are added and c, b, a are shown.
                  EXPECT_EQ(recentItems(), (QStringList{c, b, a}));
                  EXPECT_TRUE(item("miDir3")->isVisible());
                  EXPECT_FALSE(item("miDir4")->isVisible());
                  // The list counts from 0 and the menu items from 1. The caption is the display
                  // name, while the full folder sits in the item's data, which recentItems()
                  // reads.
                  EXPECT_EQ(item("miDir1")->text(), recent->GetDisplayName(0));

                  // Deleted meanwhile: removed, reported with its path, then the dialog.
                  QDir(c).removeRecursively();
                  // The cancelling selection must be registered before the trigger, as the form
                  // asks for another database within that same call.
                  selectCancelled();
                  // Boxes from earlier steps are dropped, so that Shown[0] is the first one of
                  // this command.
                  prompt.Shown.clear();
                  item("miDir1")->trigger();
                  ASSERT_FALSE(prompt.Shown.isEmpty());
                  EXPECT_EQ(prompt.Shown[0].Text,
                            QStringLiteral("The Customer Database Do NOT exist\r\nPlease Select Another\r\n\r\nDatabase: ") + c);
                  EXPECT_EQ(selections, 1);
                  // With c gone the others move up by one, and the third item is hidden again.
                  EXPECT_EQ(recentItems(), (QStringList{b, a}));
                  EXPECT_FALSE(item("miDir3")->isVisible());
                  // Cancelling the selection keeps the database that was open before.
                  EXPECT_EQ(rootCaption(), first);

                  // A folder without KVDB.ini keeps the creation and change times shown.
                  auto *created = Form.findChild<QLabel *>(QStringLiteral("lblDBCreate"));
                  auto *changed = Form.findChild<QLabel *>(QStringLiteral("Label32"));
                  ASSERT_TRUE(created->text().startsWith(QStringLiteral("Created: "))) << created->text().toStdString();
                  ASSERT_TRUE(changed->text().startsWith(QStringLiteral("Last changed: ")));
                  // The texts are copied, because the labels may be rewritten by the call that
                  // follows.
                  const QString createdText = created->text();
                  const QString changedText = changed->text();
                  // Folder a exists but has no KVDB.ini. The location shown changes to it, while
                  // both times stay those of the earlier database.
                  Form.ShowDatabaseInfo(a);
                  EXPECT_EQ(created->text(), createdText);
                  EXPECT_EQ(changed->text(), changedText);
                  EXPECT_EQ(Form.findChild<QLineEdit *>(QStringLiteral("DatabaseInfo_CurrLocationMain"))->text(), a);
              }),
              0);
}

// Switches to the second database by typing its folder, then asks for its repair, first refused
// and then confirmed. The repair is only requested while the window is open, and its program start
// is checked after start() has returned.
TEST_F(DatabaseCommands, ManualSelectionAndRepairRequests)
{
    // Declared outside the callback because the path is needed once more for the check after the
    // program has ended.
    QString second;
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  second = secondDatabase();
                  const QString first = rootCaption();
                  prompt.Shown.clear();

                  // A folder without a database is refused silently: the open database stays and
                  // no box appears.
                  typeFolder(Form, folder(QStringLiteral("empty")));
                  item("ManuallySelectingCustomerdatabase1")->trigger();
                  EXPECT_EQ(rootCaption(), first);
                  EXPECT_TRUE(prompt.Shown.isEmpty()) << boxes().toStdString();

                  // The folder must be accepted just as it was typed, without a separator added by
                  // the user.
                  typeFolder(Form, second); // no trailing separator
                  item("ManuallySelectingCustomerdatabase1")->trigger();
                  EXPECT_EQ(rootCaption(), second);

                  prompt.Answers = {TModalResult::mrNo};
                  item("acRepairCustomerDB")->trigger();
                  // The list was cleared at the beginning and neither typed folder raised a box,
                  // so this question is the first and only entry.
                  ASSERT_EQ(prompt.Shown.size(), 1);
                  EXPECT_EQ(prompt.Shown[0].Caption, QStringLiteral("Repair customer-database?"));
                  // "No" is the default button, so simply pressing Enter does not start a repair.
                  EXPECT_EQ(prompt.Shown[0].DefaultButton, TMsgDlgBtn::mbNo);
                  EXPECT_TRUE(Form.isVisible());
                  // Refusing leaves the request flag unset and the window open.
                  EXPECT_FALSE(RepairDBAfterShutDown);

                  prompt.Answers = {TModalResult::mrYes};
                  item("acRepairCustomerDB")->trigger();
                  // Confirming sets the flag and closes the main window.
                  EXPECT_TRUE(RepairDBAfterShutDown);
                  EXPECT_FALSE(Form.isVisible());
              }),
              0);
    // One entry, though the command was given twice: the refused request started nothing.
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(QFileInfo(launched[0].first).fileName(), QStringLiteral("KvDBRepair"));
    // The path with its blank is a single argument directly behind "/D:", without added quotes. It
    // is the second database, so the repair follows the one open at the end.
    EXPECT_EQ(launched[0].second, QStringList{QStringLiteral("/D:") + second});
}

// Same way as for the customer database, with one difference that matters: the folder handed over
// has to be the collector's user path.
TEST_F(DatabaseCommands, TheUserDatabaseRepairTakesTheUserPath)
{
    QString userPath;
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  // The path is read while the form exists, as it is reached through the form's
                  // problem domain.
                  userPath = Form.PD().GetCollector()->GetUserPath();
                  prompt.Answers = {TModalResult::mrYes};
                  item("acRepairUserDB")->trigger();
                  EXPECT_EQ(prompt.Shown.back().Text, QStringLiteral("Are you sure that you want to repair the user-database?"));
              }),
              0);
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0].second, QStringList{QStringLiteral("/D:") + userPath});
}

// Three subjects share one form: when the import commands are offered, what a cancelled import
// leaves behind, and which door the print shortcut reaches on which page.
TEST_F(DatabaseCommands, ImportRightsPrintingAndTheExternalSource)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  select({building});
                  auto *access = dynamic_cast<TAccessLevels *>(TSettingsFactory::GetAccess());
                  Form.UpdateFileCommands();
                  EXPECT_TRUE(item("acImport")->isEnabled());
                  // The initial visibility depends on the settings found at the start, so it is
                  // noted and not assumed.
                  const bool viaURLs = item("acImportViaURLs")->isVisible();

                  // A cancelled import leaves the tree as it was.
                  TLevelTreeModel::TNode *node = Form.FindTreeNode(building);
                  // Result of the import door is still false here, which makes this the cancelled
                  // case.
                  item("acImport")->trigger();
                  ASSERT_EQ(imports->Imports.size(), 1u);
                  EXPECT_EQ(imports->Imports[0].first, building);
                  // The same node address and the same current level mean that neither the tree
                  // nor the selection was rebuilt.
                  EXPECT_EQ(Form.FindTreeNode(building), node);
                  EXPECT_EQ(Form.GetCurrentLevel(), building);

                  // The right is changed on the shared access object, so its old value is kept and
                  // put back after the check.
                  const std::int8_t keyFigures = access->GetKeyFigures()->GetReadWrite();
                  access->GetKeyFigures()->SetReadWrite(10);
                  // The new right takes effect on the command when the file commands are updated,
                  // so the update has to come before the check.
                  Form.UpdateFileCommands();
                  EXPECT_FALSE(item("acImport")->isEnabled());
                  access->GetKeyFigures()->SetReadWrite(keyFigures);

                  // The setting changed later does not bring the command.
                  TRegistry registry;
                  ASSERT_TRUE(registry.OpenKey(regkeys::ExternalImport, true));
                  // The opposite of the present state is written, so a command that did follow the
                  // setting would change its visibility whichever way it started.
                  registry.WriteBool(QStringLiteral("ImportViaURLs"), !viaURLs);
                  Form.UpdateFileCommands();
                  EXPECT_EQ(item("acImportViaURLs")->isVisible(), viaURLs);

                  // Ctrl+P: the drawing on its page, else the report.
                  Form.PageControl_Data()->setCurrentWidget(Form.Page(QStringLiteral("TabSheet_CAD")));
                  Form.MainTree()->setFocus();
                  // The key goes to the window and not to a widget, so focus and shortcuts decide
                  // who receives it, as with a real keyboard.
                  QTest::keyClick(Form.windowHandle(), Qt::Key_P, Qt::ControlModifier);
                  EXPECT_EQ(tools->Prints, 1);
                  EXPECT_TRUE(reports->Prints.empty());
                  Form.PageControl_Data()->setCurrentWidget(Form.Page(QStringLiteral("TabSheet_Properties")));
                  Form.MainTree()->setFocus();
                  QTest::keyClick(Form.windowHandle(), Qt::Key_P, Qt::ControlModifier);
                  QTest::keyClick(Form.windowHandle(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
                  // Without Shift the report kind is 0, with Shift it is 1. The drawing's count
                  // stays at 1, so neither key reached it from this page.
                  EXPECT_EQ(reports->Prints, (std::vector<int>{0, 1}));
                  EXPECT_EQ(tools->Prints, 1);
              }),
              0);
}

// The export is given twice on one selection. The second time another window is active, so the
// command has to take the objects from the tree's selection and not from whatever has the focus.
TEST_F(DatabaseCommands, TheExcelExportTakesTheTreesSelectionAgainAfterItsDialog)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  select({building});
                  // The import door's dialog opens and closes within this call, so the main window
                  // may have lost its activation when it returns.
                  item("acExportToExcel")->trigger();
                  // After the dialog the window may wait for its activation: another window
                  // holds the focus when the command comes again.
                  QWidget other;
                  other.show();
                  other.activateWindow();
                  // Activation comes asynchronously, so the test waits until the other window
                  // really is the active one.
                  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
                  item("acExportToExcel")->trigger();
                  // Both exports must have happened, and the loop then finds the building alone in
                  // each of them.
                  ASSERT_EQ(imports->Exports.size(), 2u);
                  for (const std::vector<TObject *> &objects : imports->Exports)
                      EXPECT_EQ(objects, std::vector<TObject *>{building});
              }),
              0);
}

// Covers input that reaches the form from outside its controls: the wheel over the drawing, keys
// held down and a shortcut owned by the data module. Each depends on the page shown or on the
// active window, so the test sets these before each step.
TEST_F(DatabaseCommands, WheelKeysAndTheDataModulesShortcuts)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  QWidget *panel = Form.Page(QStringLiteral("TabSheet_CAD"));
                  // Sends a wheel step to the drawing panel at a given point in its own
                  // coordinates. The event is delivered directly, even when the panel is not
                  // shown, so refusing it is up to the form.
                  const auto wheel = [&](int Delta, QPoint At) {
                      QWheelEvent event(At, panel->mapToGlobal(At), QPoint(), QPoint(0, Delta), Qt::NoButton, Qt::NoModifier,
                                        Qt::NoScrollPhase, false);
                      QCoreApplication::sendEvent(panel, &event);
                  };
                  wheel(120, {10, 10});
                  EXPECT_TRUE(drawing->Zooms.isEmpty()) << "the drawing page is not shown";

                  Form.PageControl_Data()->setCurrentWidget(panel);
                  wheel(120, {10, 10});
                  // A delta of 0 counts as zooming out, as only a positive delta zooms in. The
                  // point (width, height) lies just past the last pixel and is still taken as
                  // inside.
                  wheel(0, {panel->width(), panel->height()});
                  wheel(-120, {0, 0});
                  EXPECT_EQ(drawing->Zooms, (QStringList{"in", "out", "out"}));
                  // One unit further right the point is outside, and the step is ignored.
                  wheel(120, {panel->width() + 1, 10});
                  EXPECT_EQ(drawing->Zooms.size(), 3) << "beside the drawing";
                  {
                      // The other window lives in this block only and is destroyed at its end,
                      // before the form is activated again.
                      QWidget other;
                      other.show();
                      other.activateWindow();
                      ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
                      wheel(120, {10, 10});
                      EXPECT_EQ(drawing->Zooms.size(), 3) << "another window is active";
                  }
                  // The keys below need the form as the active window, so the test waits for its
                  // activation.
                  Form.activateWindow();
                  ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));

                  // Alt pans for as long as it is held, from the mouse's drawing position.
                  Form.MainTree()->setFocus();
                  // Press and release are sent separately, so that the state can be read while the
                  // key is down.
                  QTest::keyPress(Form.windowHandle(), Qt::Key_Alt, Qt::AltModifier);
                  EXPECT_EQ(drawing->State, TCAD_GeneralStates::gsPan);
                  EXPECT_TRUE(drawing->PanActive);
                  EXPECT_EQ(drawing->PanStart, QPointF(12.5, 7));
                  // Releasing the key has to undo both parts, the general state and the active
                  // panning.
                  QTest::keyRelease(Form.windowHandle(), Qt::Key_Alt, Qt::NoModifier);
                  EXPECT_EQ(drawing->State, TCAD_GeneralStates::gsSelect);
                  EXPECT_FALSE(drawing->PanActive);

                  // The flag is kept in the active user's drawing settings, and it has to be true
                  // exactly while Shift is down.
                  TCADSettings *cad = TUserList::GetActiveUser()->GetSettings()->GetCAD();
                  QTest::keyPress(Form.windowHandle(), Qt::Key_Shift, Qt::ShiftModifier);
                  EXPECT_TRUE(cad->GetTemporaryHoldingDownShift());
                  QTest::keyRelease(Form.windowHandle(), Qt::Key_Shift, Qt::NoModifier);
                  EXPECT_FALSE(cad->GetTemporaryHoldingDownShift());

                  // The data module's shortcut is dead on the property pages only.
                  QAction *basisSets = DMNewMain()->Action(QStringLiteral("actBasisSets"));
                  // The spy counts from here on and is not reset, so the counts below are totals:
                  // 0 on the property page, then 1.
                  QSignalSpy triggered(basisSets, &QAction::triggered);
                  Form.PageControl_Data()->setCurrentWidget(Form.Page(QStringLiteral("TabSheet_Properties")));
                  Form.MainTree()->setFocus();
                  QTest::keyClick(Form.windowHandle(), Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
                  EXPECT_EQ(triggered.count(), 0);
                  // Page and focus are set anew, but the key is the same, so the page is what
                  // makes the difference.
                  Form.PageControl_Data()->setCurrentWidget(panel);
                  Form.MainTree()->setFocus();
                  QTest::keyClick(Form.windowHandle(), Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
                  EXPECT_EQ(triggered.count(), 1);
                  Form.PageControl_Data()->setCurrentWidget(Form.Page(QStringLiteral("TabSheet_Properties")));
              }),
              0);
}

// Goes through the menu as a user would: the marked rooms are set, the menu is about to show, and
// its commands are triggered. What the windows would receive is read from the recording door.
TEST_F(DatabaseCommands, TheMaintenanceMenuOpensTheBatchWindowsOnTheMarkedLevels)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  // Two rooms on one floor are marked, so the windows get two levels but a single
                  // customer.
                  select({room(floor1, "R1"), room(floor1, "R2")});
                  ASSERT_NE(item("miMaintenance"), nullptr);
                  QMenu *maintenance = item("miMaintenance")->menu();
                  ASSERT_NE(maintenance, nullptr);
                  // The signal is emitted by hand to make the form update the commands, without
                  // opening a popup that would wait for the user.
                  Q_EMIT maintenance->aboutToShow();
                  // The five batch commands are the menu's first block.
                  const QList<QAction *> actions = maintenance->actions();
                  // The size is checked first because the loop below reads the first five entries
                  // by index.
                  ASSERT_GE(actions.size(), 5);
                  QStringList first;
                  for (int a = 0; a < 5; ++a)
                      first << actions[a]->objectName();
                  EXPECT_EQ(first, (QStringList{"acCopyPlanTypes", "acRecallBasisModelInfo", "acRecallServiceProfileInfo",
                                                "acRecallFloorTypeInfo", "acChangeConnectionInfo"}));
                  ASSERT_TRUE(item("acCopyPlanTypes")->isEnabled());
                  // The actions are triggered in menu order, so the recorded windows must come in
                  // that same order.
                  for (QAction *action : actions.mid(0, 5))
                      action->trigger();
                  using B = TBatchForm;
                  EXPECT_EQ(batchForms->Forms, (std::vector<B>{B::CopyPlanTypes, B::RecallBasisModelInfo, B::RecallServiceProfileInfo,
                                                                B::RecallFloorTypeInfo, B::ChangeConnectionInfo}));
                  // The copy starts with all its groups, the others with none.
                  EXPECT_EQ(batchForms->FirstSettings, (std::vector<int>{0x07FFFFFF, 0, 0, 0, 0}));
                  // These values are from the last of the five calls, as the door overwrites them
                  // each time.
                  EXPECT_EQ(batchForms->LevelCount, 2);
                  EXPECT_EQ(batchForms->CustomerCount, 1);
                  EXPECT_EQ(batchForms->CurrentCustomer, customer);

                  // Above customers the commands are off.
                  select({customer});
                  // The root is made current through the selection model, with ClearAndSelect
                  // removing the customer from the selection, so that no level remains marked.
                  Form.MainTree()->selectionModel()->setCurrentIndex(Form.TreeModel()->IndexOf(Form.TreeModel()->Root()),
                                                                     QItemSelectionModel::ClearAndSelect);
                  // The commands are updated when the menu is about to show, so the signal has to
                  // come again before the state is read.
                  Q_EMIT maintenance->aboutToShow();
                  EXPECT_FALSE(item("acCopyPlanTypes")->isEnabled());
              }),
              0);
}

} // namespace
} // namespace kv::test
