// The main window's database commands: changing the customer database (by the selection dialog, a
// recently used folder or a typed folder), changing the user database, opening the program and
// database folders, the database information panel and the requests to repair a database after
// shut-down.
#include "app/shell/mainwindow/MainForm.h"

#include "app/shell/mainwindow/MenuItems.h"

#include "app/shell/Messages.h"
#include "app/shell/StdFunctions.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/mainwindow/DirPersistent.h"
#include "domain/core/ProcessVariables.h"
#include "persistence/collector/ICollector.h"
#include "persistence/settings/DBInfoSettings.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeView>

namespace kv {

namespace {

using menus::SubMenu;

// One constant sets how many hidden menu items are built, how many folders the persistent list is
// told to keep and how far DirPersistentChange walks, so the three cannot drift apart.
constexpr int kRecentFolders = 8;

// DirPersistentChange finds the menu items again by this name, so building and lookup must both go
// through here. Numbers start at 1 while the list starts at 0: "miDir1" shows entry 0.
QString recentItemName(int Number) { return QStringLiteral("miDir") + QString::number(Number); }

// A time of the information file in the system's date-time format.
QString localTimeText(const QDateTime &Time)
{
    return QLocale::system().toString(Time.toLocalTime(), QLocale::ShortFormat);
}

} // namespace

// Needs the Files menu with its Exit item, the tool bar, the information panel with its layout and
// the folder list to exist already. The list's handler is set last because it runs
// DirPersistentChange at once, and that looks up the items created above.
void TMainForm::buildDatabaseCommands()
{
    QMenu *files = SubMenu(menuBar(), "miFiles");
    // Insertion before the action that now heads the menu makes the new commands appear in the
    // order of the calls below. With an empty menu this is null, and insertAction then appends.
    QAction *first = files->actions().value(0);
    const auto on = [this](QAction *Action, std::function<void()> Run) { connect(Action, &QAction::triggered, this, std::move(Run)); };
    const auto insert = [files](QAction *Before, const QString &Name, const QString &Caption, const QKeySequence &Keys = {}) {
        auto *a = new QAction(Caption, files);
        a->setObjectName(Name);
        a->setShortcut(Keys);
        files->insertAction(Before, a);
        return a;
    };

    QAction *changeDB = insert(first, QStringLiteral("acChangeDB"), ResourceString("&Change Customerdatabase ..."),
                               QKeySequence(Qt::CTRL | Qt::Key_O));
    changeDB->setStatusTip(ResourceString("Change or Create a New Customerdatabase"));
    on(changeDB, [this] { ChangeCustomerDatabase(QString()); });
    QAction *changeButton = m_toolBar->addAction(ResourceString("Change Customerdatabase"));
    changeButton->setObjectName(QStringLiteral("sbChangeDB"));
    changeButton->setToolTip(changeDB->statusTip());
    connect(changeButton, &QAction::triggered, changeDB, &QAction::trigger);
    // The tool button forwards its click to the menu action and copies only its enabled state. The
    // button is the context object, so the connection ends when the button is destroyed.
    connect(changeDB, &QAction::changed, changeButton, [changeDB, changeButton] { changeButton->setEnabled(changeDB->isEnabled()); });
    on(insert(first, QStringLiteral("acChangeUserDir"), ResourceString("Change User&database ...")), [this] {
        ICollector *collector = m_pd->GetCollector();
        if (!collector)
            return;
        TBusyCursor busy;
        // The views go before the selection, which frees the lists they show.
        ClearViews();
        // The views are empty by now, so even an abandoned selection must reload the tree; only
        // the log-on is left out.
        if (!collector->SelectUserDatabase()) {
            ReloadLevelTree();
            return;
        }
        LogOnAndLoad(false);
        ShowUserDatabasePath();
    });
    on(insert(first, QStringLiteral("ManuallySelectingCustomerdatabase1"), ResourceString("Manually Selecting Customerdatabase...")),
       [this] { ManuallySelectCustomerDatabase(); });
    files->insertSeparator(first);
    // A disabled item used as a label: ShowDatabaseInfo finds it by its name and puts the current
    // path into its text.
    QAction *current = insert(first, QStringLiteral("miCurrentDB"), ResourceString("Current DB:"));
    current->setEnabled(false);
    files->insertSeparator(first);
    on(insert(first, QStringLiteral("acDirProgram"), ResourceString("&Program Folder ...")),
       [] { StdFunctions().OpenFolder(QCoreApplication::applicationDirPath()); });
    on(insert(first, QStringLiteral("acDirData"), ResourceString("&Customerdatabase Folder ...")), [this] {
        // The collector is asked at each click and not when the menu is built, so the folder
        // opened is that of the database in use at that moment.
        if (ICollector *collector = m_pd->GetCollector())
            StdFunctions().OpenFolder(collector->GetDataPath());
    });
    on(insert(first, QStringLiteral("acDirUser"), ResourceString("&Userdatabase Folder ...")), [this] {
        if (ICollector *collector = m_pd->GetCollector())
            StdFunctions().OpenFolder(collector->GetUserPath());
    });
    files->insertSeparator(first);

    // The recently used folders stand before Exit, hidden until the list shows them.
    QAction *exit = MenuAction(QStringLiteral("miExit"));
    QAction *separator = files->insertSeparator(exit);
    // The name lets DirPersistentChange show this separator together with the first folder;
    // without folders it stays hidden, so no double line stands above Exit.
    separator->setObjectName(QStringLiteral("N44"));
    separator->setVisible(false);
    for (int i = 1; i <= kRecentFolders; ++i) {
        QAction *item = insert(exit, recentItemName(i), QString());
        item->setVisible(false);
        // The folder is read from the item's data when it is clicked, because DirPersistentChange
        // gives the same item another folder whenever the list moves.
        on(item, [this, item] { ChangeCustomerDatabase(item->data().toString(), true); });
    }
    files->insertSeparator(exit);

    // The repair requests: System > Administration Tools > Repair Database.
    if (QAction *repair = MenuAction(QStringLiteral("miRepairDatabase"))) {
        // Removing the action from the menu does not delete it: the same object, with its name and
        // caption, becomes the title of the new submenu.
        files->removeAction(repair);
        QMenu *system = SubMenu(menuBar(), "miSystem");
        QMenu *tools = new QMenu(ResourceString("Administration Tools"), system);
        tools->menuAction()->setObjectName(QStringLiteral("miAdministrationTools"));
        system->addMenu(tools);
        auto *repairs = new QMenu(repair->text(), tools);
        repair->setMenu(repairs);
        tools->addAction(repair);
        QAction *user = repairs->addAction(ResourceString("Repair User Database (Current)"));
        user->setObjectName(QStringLiteral("acRepairUserDB"));
        on(user, [this] { RequestRepair(false); });
        QAction *customer = repairs->addAction(ResourceString("Repair Customer Database (Current)"));
        customer->setObjectName(QStringLiteral("acRepairCustomerDB"));
        on(customer, [this] { RequestRepair(true); });
    }

    // The database information on the key-info page.
    m_dataPathEdit = new QLineEdit(m_dbInfo);
    m_dataPathEdit->setObjectName(QStringLiteral("DatabaseInfo_CurrLocationMain"));
    m_dataPathEdit->setReadOnly(true);
    m_dbCreated = new QLabel(m_dbInfo);
    m_dbCreated->setObjectName(QStringLiteral("lblDBCreate"));
    m_dbChanged = new QLabel(m_dbInfo);
    m_dbChanged->setObjectName(QStringLiteral("Label32"));
    for (QWidget *w : std::initializer_list<QWidget *>{m_dataPathEdit, m_dbCreated, m_dbChanged})
        m_dbInfo->layout()->addWidget(w);
    // The panel covers the whole page: the lines keep together at its top.
    if (auto *lines = qobject_cast<QBoxLayout *>(m_dbInfo->layout()))
        lines->addStretch();

    m_dirPersistent->SetPersistentCount(kRecentFolders);
    m_dirPersistent->SetStringMaxLenght(120);
    // Assigning the handler shows the list loaded with the window.
    m_dirPersistent->SetOnChange([this] { DirPersistentChange(); });
}

// Puts the window on fixed pages and on the root node before another database is opened, so that
// no page or node of the old one stays current. Both ways of changing the customer database call
// it first.
void TMainForm::ResetForDatabaseChange()
{
    m_pageProperties->setCurrentWidget(Page(QStringLiteral("TabSheet_KeyInfo")));
    m_pageBasisModels->setCurrentWidget(Page(QStringLiteral("tsBasisModels")));
    m_pageData->setCurrentWidget(Page(QStringLiteral("TabSheet_Properties")));
    // An empty tree has no root; the pages are still reset, but the selection is left alone.
    if (TNode *root = m_model->Root()) {
        m_tree->scrollToTop();
        const QModelIndex index = m_model->IndexOf(root);
        m_tree->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        // One root: collapsing the whole tree collapses it with all its descendants.
        m_tree->collapseAll();
    }
    m_doors.DrawingTools->Reset();
}

// The menu command passes an empty path, a recent item its folder with FromRecent set. Only the
// second case frees the list view frame beforehand and stops the load animation afterwards.
void TMainForm::ChangeCustomerDatabase(const QString &Path, bool FromRecent)
{
    ResetForDatabaseChange();
    if (FromRecent)
        FreeListViewFrame();
    // Declared before the busy cursor and therefore destroyed after it: the animation stops last,
    // also when opening the database throws. The message object is looked up only then, and it may
    // be null.
    const auto done = OnScopeExit([FromRecent] {
        if (TMessages *messages = StdFunctions().Messages(); FromRecent && messages)
            messages->StopLoadAnimation();
    });
    TBusyCursor busy;
    OpenCustomerDatabase(Path);
}

void TMainForm::ShowDatabaseInfo(const QString &Path)
{
    if (QAction *current = MenuAction(QStringLiteral("miCurrentDB")))
        current->setText(ResourceString("Current DB: %1").arg(Path));
    // RequestRepair takes the path for the customer repair from this field, so it must hold the
    // bare path without any caption.
    m_dataPathEdit->setText(Path);
    m_dataPathEdit->setToolTip(ResourceString("Customer database:\n%1").arg(Path));
    // The times shown are those of the information file inside the folder, not of the folder
    // itself.
    const QFileInfo info(QDir(Path).filePath(kDataInfoFileName));
    if (Path.isEmpty() || !info.exists())
        return;
    // Where the file system keeps no birth time, the status-change time stands in.
    QDateTime created = info.birthTime();
    if (!created.isValid())
        created = info.metadataChangeTime();
    m_dbCreated->setText(ResourceString("Created: %1").arg(localTimeText(created)));
    m_dbChanged->setText(ResourceString("Last changed: %1").arg(localTimeText(info.lastModified())));
}

void TMainForm::DirPersistentChange()
{
    ICollector *collector = m_pd->GetCollector();
    // A server connection has no folders to offer, so the menu items keep their present state.
    if (!collector || collector->GetConnectionType() == TConnectionType::ctSQLServer)
        return;
    const int count = m_dirPersistent->GetCount();
    if (QAction *separator = MenuAction(QStringLiteral("N44")))
        separator->setVisible(count > 0);
    // With three folders, items 1 to 3 are shown and filled from entries 0 to 2, item 4 is hidden
    // and the loop ends there.
    for (int i = 1; i <= kRecentFolders; ++i) {
        QAction *item = MenuAction(recentItemName(i));
        if (!item)
            break;
        item->setVisible(count >= i);
        // The list grows or shrinks by one folder at a time: the items after the first hidden one are hidden already.
        if (count < i)
            break;
        item->setData(m_dirPersistent->GetDirectory(i - 1));
        item->setText(m_dirPersistent->GetDisplayName(i - 1));
    }
}

void TMainForm::ManuallySelectCustomerDatabase()
{
    QInputDialog input(this);
    input.setWindowTitle(ResourceString("Select Database"));
    input.setLabelText(ResourceString("Folder path"));
    input.setTextValue(QString());
    if (RunModal(input) != QDialog::Accepted)
        return;
    QString folder = input.textValue();
    if (!folder.endsWith(QDir::separator()) && !folder.endsWith(QLatin1Char('/')))
        folder += QDir::separator();
    // Empty input has become a single separator, so the length test refuses it before the file
    // system root is searched. A folder without the information file is refused as well, and the
    // window is still unchanged at this point.
    if (folder.size() <= 1 || !QFileInfo::exists(folder + kDataInfoFileName))
        return;
    TBusyCursor busy;
    ResetForDatabaseChange();
    // cleanPath takes the added separator off again: on Windows "D:\Data" became "D:\Data\" above
    // and is opened as "D:/Data".
    OpenCustomerDatabase(QDir::cleanPath(folder));
}

// Repairs nothing itself: it leaves the path and a flag in variables that outlive the window, then
// closes the window.
void TMainForm::RequestRepair(bool CustomerDatabase)
{
    const QString caption = CustomerDatabase ? ResourceString("Repair customer-database?") : ResourceString("Repair user-database?");
    const QString text = CustomerDatabase ? ResourceString("Are you sure that you want to repair the customer-database?")
                                          : ResourceString("Are you sure that you want to repair the user-database?");
    const TPrompt question{caption, text, TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo};
    // Any answer but Yes ends the request, including a box closed without a choice.
    if (PromptPort().Show(question) != TModalResult::mrYes)
        return;
    ICollector *collector = m_pd->GetCollector();
    // The repair tool gets the path as one argument: blanks need no short form.
    RepairDBPath = CustomerDatabase ? m_dataPathEdit->text() : (collector ? collector->GetUserPath() : QString());
    // Path and flag must both be set before close(), which runs the window's close handling at
    // once.
    RepairDBAfterShutDown = true;
    close();
}

} // namespace kv
