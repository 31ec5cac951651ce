/*
 * Runs the window in which the user chooses, creates, upgrades or searches for a database folder.
 * A change of selection in the tree leads to CheckDB, which looks for the information file,
 * compares versions and sets the buttons to match. Work on the databases goes through the
 * functions in TDBLocateServices, which are tested before each call because they may be unset.
 * TDataDialog opens the window, and on acceptance done() hands the chosen folder back to it.
 * TParadoxSelection returns that folder, or an empty string after Cancel.
 */
#include "persistence/data/windows/FrmParadoxManager.h"

#include "domain/core/DataBaseTable.h"
#include "domain/helpers/ShellHelpers.h"
#include "domain/helpers/TextHelpers.h"
#include "persistence/collector/ICollector.h"
#include "persistence/data/DataManagerBase.h"
#include "persistence/data/SearchThread.h"
#include "persistence/data/SqliteEngine.h"
#include "platform/ini/IniFiles.h"
#include "platform/rtl/DateUtils.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <sqlite3.h>

namespace kv {

namespace {

// The first day of the newer structure version (31 December 2023).
constexpr double kVersionDay = 45291;

// An empty folder stays empty, so that no selection doesn't turn into the root folder "/".
// "C:/Data" becomes "C:/Data/", and "C:/Data/" is returned unchanged.
QString withSlash(const QString &folder)
{
    return folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// The program's own Exception carries its text as a QString; for other exceptions what() is read
// as UTF-8.
QString messageOf(const std::exception &e)
{
    const auto *own = dynamic_cast<const Exception *>(&e);
    return own ? own->Message() : QString::fromUtf8(e.what());
}

} // namespace

// The functions hold a reference to the collector, so it must outlive the returned services and
// each window that gets a copy of them.
TDBLocateServices ServicesOf(ICollector &collector)
{
    TDBLocateServices s;
    s.DBVersionNo = [&collector] { return collector.GetDBVersionNo(TConnectionType::ctParadox); };
    s.CreateDatabase = [&collector](const QString &name, TDatabaseType type, TDBInfo *info) { collector.CreateDatabase(name, type, info); };
    s.VersionVerify = [&collector](TDatabaseType type) { return collector.VersionVerify(type); };
    s.RepairDB = [&collector](TDatabaseType type) { collector.RepairDB(type); };
    s.CopyFilesFromSource = [&collector](const QString &source, const QString &dest) { return collector.CopyFilesFromSource(source, dest); };
    s.GetShowHiddenDirectories = [&collector] { return collector.GetShowHiddenDirectories(); };
    s.SetShowHiddenDirectories = [&collector](bool value) { collector.SetShowHiddenDirectories(value); };
    s.GetDataPath = [&collector] { return collector.GetDataPath(); };
    s.GetUserPath = [&collector] { return collector.GetUserPath(); };
    s.Today = [] { return double(DateOf(Now())); };
    s.InputQuery = [](const QString &caption, const QString &prompt, QString &value) {
        bool ok = false;
        const QString answer = QInputDialog::getText(QApplication::activeWindow(), caption, prompt, QLineEdit::Normal, value, &ok);
        if (ok)
            value = answer;
        return ok;
    };
    return s;
}

// Looks the table up in the schema of the folder's SQLite file. A missing file, a failed open and
// a failed query all give false, so false doesn't prove that the table is absent.
bool FolderHoldsTable(const QString &folder, const QString &table)
{
    const QString file = QDir(folder).filePath(TSqliteConnection::TablesFileName());
    if (folder.isEmpty() || !QFileInfo(file).isFile())
        return false;
    sqlite3 *db = nullptr;
    bool holds = false;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *stmt = nullptr;
        // NOCASE makes "users" match "Users"; SQLite folds only ASCII letters this way.
        if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE", -1, &stmt, nullptr)
            == SQLITE_OK) {
            const QByteArray name = table.toUtf8();
            sqlite3_bind_text(stmt, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            holds = sqlite3_step(stmt) == SQLITE_ROW;
        }
        // The statement is finalized before the connection is closed, because sqlite3_close
        // refuses while a statement is open. Both calls accept null, and a failed open can still
        // leave a handle that has to be closed.
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return holds;
}

// ---- window ----

TDBLocateForm::TDBLocateForm(QWidget *owner, const QString &folder, TDatabaseType databaseType, TDBLocateServices services)
    : QDialog(owner), m_services(std::move(services))
{
    // While m_busy is set, the selection handler connected below skips CheckDB. Selecting the
    // start folder therefore triggers no check before the database type is known; SetDatabaseType
    // runs it at the end of the constructor.
    m_busy = true;
    setObjectName(QStringLiteral("DBLocateForm"));
    setWindowTitle(ResourceString("Database management"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    resize(589, 617);

    lbHeader = new QLabel(ResourceString("Change customer database location"), this);
    m_model = new QFileSystemModel(this);
    m_model->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    m_model->setReadOnly(true);
    m_model->setRootPath(QDir::rootPath());
    tvFolders = new QTreeView(this);
    tvFolders->setModel(m_model);
    // Column 0, the name, is the one left visible.
    for (int c = 1; c < m_model->columnCount(); ++c)
        tvFolders->hideColumn(c);
    tvFolders->header()->hide();
    tvFolders->setContextMenuPolicy(Qt::NoContextMenu);
    btnOpen = new QPushButton(ResourceString("Open"), this);
    btnOpen->setEnabled(false);
    btnOpen->setToolTip(ResourceString("Open selected database"));
    btnOpen->setDefault(true);
    btnCreate = new QPushButton(ResourceString("Create"), this);
    btnCreate->setToolTip(ResourceString("Create a new database"));
    btnCancel = new QPushButton(ResourceString("Cancel"), this);
    btnHelp = new QPushButton(ResourceString("Help"), this);
    btnHelp->setToolTip(ResourceString("Help (F1)"));
    btnNew = new QPushButton(ResourceString("New"), this);
    btnNew->setToolTip(ResourceString("Creating a new folder"));
    btnFolderLink = new QPushButton(QStringLiteral("..."), this);
    btnFolderLink->setToolTip(ResourceString("Go to a folder"));
    meStatus = new QPlainTextEdit(this);
    meStatus->setReadOnly(true);
    meStatus->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    btnUpgrade = new QPushButton(ResourceString("Upgrade"), this);
    btnUpgrade->setEnabled(false);
    btnUpgrade->setToolTip(ResourceString("Upgrade the marked database - including a backup of the original data in a sub-directory."));
    btnPack = new QPushButton(ResourceString("Pack"), this);
    btnPack->setEnabled(false);
    btnPack->setToolTip(ResourceString("Pack the marked database"));
    lbResults = new QListWidget(this);
    lbResults->setSortingEnabled(true);
    btnFind = new QPushButton(ResourceString("Find"), this);
    btnClear = new QPushButton(ResourceString("Clear"), this);
    btnClear->setToolTip(ResourceString("Clear search results"));
    auto *status = new QStatusBar(this);
    lbAnimation = new QLabel(this);
    lbSearchText = new QLabel(this);
    status->addWidget(lbAnimation);
    status->addWidget(lbSearchText, 1);
    m_timer = new QTimer(this);
    m_timer->setInterval(1000);

    auto *grid = new QGridLayout(this);
    grid->addWidget(lbHeader, 0, 0, 1, 3);
    grid->addWidget(new QLabel(ResourceString("Location"), this), 1, 0);
    grid->addWidget(tvFolders, 1, 1);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {btnOpen, btnCreate, btnCancel, btnHelp, btnNew})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(btnFolderLink);
    grid->addLayout(buttons, 1, 2);
    grid->addWidget(new QLabel(ResourceString("Status"), this), 2, 0);
    grid->addWidget(meStatus, 2, 1);
    auto *statusButtons = new QVBoxLayout;
    statusButtons->addWidget(btnUpgrade);
    statusButtons->addWidget(btnPack);
    statusButtons->addStretch();
    grid->addLayout(statusButtons, 2, 2);
    grid->addWidget(new QLabel(ResourceString("Search result"), this), 3, 0);
    grid->addWidget(lbResults, 3, 1);
    auto *searchButtons = new QVBoxLayout;
    searchButtons->addWidget(btnFind);
    searchButtons->addWidget(btnClear);
    searchButtons->addStretch();
    grid->addLayout(searchButtons, 3, 2);
    grid->addWidget(status, 4, 0, 1, 3);

    connect(tvFolders->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (!m_busy)
            CheckDB();
    });
    // A double click counts as Open only when CheckDB has enabled the button, so it can't get
    // round the version check.
    connect(tvFolders, &QTreeView::doubleClicked, this, [this] {
        if (btnOpen->isEnabled())
            OpenExecute();
    });
    connect(btnOpen, &QPushButton::clicked, this, [this] { OpenExecute(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Create, New and Upgrade run through guarded() because they may throw, and an exception must
    // not travel through Qt's signal delivery.
    connect(btnCreate, &QPushButton::clicked, this, [this] { guarded([this] { CreateExecute(); }); });
    connect(btnNew, &QPushButton::clicked, this, [this] { guarded([this] { NewFolderExecute(); }); });
    connect(btnUpgrade, &QPushButton::clicked, this, [this] { guarded([this] { UpgradeExecute(); }); });
    connect(btnPack, &QPushButton::clicked, this, [this] { PackExecute(); });
    connect(btnFind, &QPushButton::clicked, this, [this] { FindExecute(); });
    connect(btnClear, &QPushButton::clicked, lbResults, &QListWidget::clear);
    connect(btnFolderLink, &QPushButton::clicked, this, [this] { FolderLinkExecute(); });
    const auto showResult = [this](QListWidgetItem *item) {
        SetDirectory(item->text());
        tvFolders->setFocus();
    };
    connect(lbResults, &QListWidget::itemClicked, this, showResult);
    connect(lbResults, &QListWidget::itemDoubleClicked, this, showResult);
    // CheckDB starts the animation but doesn't stop it. This tick does so after about a second,
    // unless the search label still shows text.
    connect(m_timer, &QTimer::timeout, this, [this] {
        if (lbSearchText->text().isEmpty())
            stopAnimation();
    });

    m_startFolder = folder;
    if (!folder.isEmpty())
        SetDirectory(folder);
    m_busy = false;
    m_pack = false;
    SetDatabaseType(databaseType);
}

// The form can be destroyed without passing through done(), so the search is ended here too.
TDBLocateForm::~TDBLocateForm() { TSearchThread::TerminateThread(); }

void TDBLocateForm::guarded(const std::function<void()> &work)
{
    try {
        work();
    } catch (const std::exception &e) {
        ShowErrorBox(messageOf(e));
    }
}

void TDBLocateForm::startAnimation()
{
    lbAnimation->setText(ResourceString("Loading..."));
    m_timer->start();
}

void TDBLocateForm::stopAnimation()
{
    lbAnimation->clear();
    m_timer->stop();
}

// Sets the information file name that marks this kind of database, then checks the selected folder
// again. CheckDB comes last because it reads both m_databaseType and m_infoFileName.
void TDBLocateForm::SetDatabaseType(TDatabaseType databaseType)
{
    m_databaseType = databaseType;
    const bool user = databaseType == TDatabaseType::dtUser;
    m_infoFileName = user ? QStringLiteral("KVUSER.ini") : QStringLiteral("KVDB.ini");
    lbHeader->setText(user ? ResourceString("Change user database location") : ResourceString("Change customer database location"));
    if (user)
        setWindowTitle(ResourceString("User database management"));
    const QString picture = QDir(m_startFolder).filePath(user ? QStringLiteral("UserFolder.ico") : QStringLiteral("CustomerFolder.ico"));
    if (!m_startFolder.isEmpty() && QFileInfo::exists(picture)) {
        const QIcon icon(picture);
        // A pixmap replaces a QLabel's text, so the heading set above stays in words unless the
        // picture can be loaded.
        if (!icon.isNull())
            lbHeader->setPixmap(icon.pixmap(32, 32));
    }
    CheckDB();
}

// The information file alone decides the answer. The tables are examined just to explain a false
// one: a folder with Users but no KVDB.ini, checked as a customer database, is reported as a user
// database. The status text is cleared on each call, so messages have to be set afterwards.
bool TDBLocateForm::CheckDir()
{
    const QString folder = withSlash(GetDirectory());
    meStatus->clear();
    if (!folder.isEmpty() && QFileInfo::exists(folder + m_infoFileName))
        return true;
    const bool users = FolderHoldsTable(folder, QStringLiteral("Users"));
    const bool levels = FolderHoldsTable(folder, QStringLiteral("Levels"));
    // The table of the wanted kind is tested first. A folder holding both tables is thus reported
    // as lacking its information file, not as the wrong kind; one with neither gets no message.
    if (m_databaseType == TDatabaseType::dtUser) {
        if (users)
            SetErrorMessage(ResourceString("User database information file does not exist!"));
        else if (levels)
            SetErrorMessage(ResourceString("This is NOT a User database, but a customer db.  Please locate a User database instead."));
    } else {
        if (levels)
            SetErrorMessage(ResourceString("Customer database information file does not exist!"));
        else if (users)
            SetErrorMessage(ResourceString("This is NOT a Customer database, but a user db.  Please locate a Customer database instead."));
    }
    return false;
}

// Open needs an information file and an equal version, and Upgrade needs an older one. A newer
// database (vcDBToHigh) gets neither. New is offered just where no database was found.
void TDBLocateForm::CheckDB()
{
    startAnimation();
    const bool exists = CheckDir();
    const TVersionComp comparison = exists ? UpgradeCheck() : TVersionComp::vcDBEqual;
    btnOpen->setEnabled(exists && comparison == TVersionComp::vcDBEqual);
    btnNew->setEnabled(!exists);
    btnCreate->setEnabled(true);
    btnUpgrade->setEnabled(exists && comparison == TVersionComp::vcDBToLow);
    btnPack->setEnabled(exists);
    if (exists && comparison == TVersionComp::vcDBToLow)
        SetErrorMessage(QStringLiteral("The selected directory, has an older version of the database.\n\rTo upgrade this, please press the "
                                       "\"Upgrade\" button and follow the instructions."));
}

// Compares the version in the information file with the program's. If either is missing the answer
// is vcDBEqual, which lets the folder be opened.
TVersionComp TDBLocateForm::UpgradeCheck()
{
    const QString program = m_services.DBVersionNo ? m_services.DBVersionNo() : QString();
    const QString marked = GetMarkedDBVersion(withSlash(GetDirectory()) + m_infoFileName);
    if (program.isEmpty() || marked.isEmpty())
        return TVersionComp::vcDBEqual;
    const int c = CompareVersion(marked, program);
    const double today = m_services.Today ? m_services.Today() : double(DateOf(Now()));
    // Before the version day a difference doesn't count: on day 45290 the answer is vcDBEqual for
    // any pair of versions, and from day 45291 the comparison decides.
    if (today < kVersionDay)
        return TVersionComp::vcDBEqual;
    return c == -1 ? TVersionComp::vcDBToLow : c == 1 ? TVersionComp::vcDBToHigh : TVersionComp::vcDBEqual;
}

// The name "Shop" with version "3.1" gives "Shop  (DB ver.: 3.1)" where tr() finds no translation.
// Without a name the leading spaces go too, and a missing version reads "0".
QString TDBLocateForm::GetMarkedDBDescriptions(const QString &fileName)
{
    const TIniFile ini(fileName);
    const QString name = ini.ReadString(QStringLiteral("Create Info"), QStringLiteral("Name"), QString());
    return name + (name.isEmpty() ? QString() : QStringLiteral("  ")) + QLatin1Char('(') + tr("DB ver.") + QStringLiteral(": ")
        + ini.ReadString(QStringLiteral("Database"), QStringLiteral("Version"), QStringLiteral("0")) + QLatin1Char(')');
}

// Returns an empty string for a missing file as well as for a missing entry; UpgradeCheck treats
// both alike.
QString TDBLocateForm::GetMarkedDBVersion(const QString &fileName)
{
    if (!QFileInfo(fileName).isFile())
        return {};
    return TIniFile(fileName).ReadString(QStringLiteral("Database"), QStringLiteral("Version"), QString());
}

void TDBLocateForm::SetMarkedDBVersion(const QString &fileName)
{
    TIniFile(fileName).WriteString(QStringLiteral("Database"), QStringLiteral("Version"), m_services.DBVersionNo ? m_services.DBVersionNo() : QString());
}

bool TDBLocateForm::CreateNewDB(const QString &name, const QString &folder)
{
    startAnimation();
    TDBInfo info(name, QString(), QString());
    // The info starts with just the name; the dialog's OnExtractDBInfo handler, if set, can fill
    // in more before the database is created.
    if (m_dialog)
        m_dialog->DoExtractDBInfo(info);
    // The guard ends the animation even when CreateDatabase throws.
    const auto stop = OnScopeExit([this] { stopAnimation(); });
    if (m_services.CreateDatabase)
        m_services.CreateDatabase(QDir(folder).filePath(name), m_databaseType, &info);
    return true;
}

void TDBLocateForm::CreateExecute()
{
    const bool exists = CheckDir();
    QString name;
    if (!m_services.InputQuery || !m_services.InputQuery(ResourceString("New Database"), ResourceString("Name"), name))
        return;
    TBusyCursor busy;
    // A new database is made beside a selected database, never inside it.
    const QString selected = GetDirectory();
    // With a database in "C:/Data/Shop", the name "New" leads to "C:/Data/New". If that folder
    // holds none, it leads to "C:/Data/Shop/New".
    const QString base = exists ? QFileInfo(selected).dir().absolutePath() : selected;
    const QString target = QDir(base).filePath(name);
    // An empty name and an existing target are both refused before anything is made on disk.
    if (name.isEmpty() || QFileInfo::exists(target))
        throw Exception(ResourceString("Directory or database exists!"));
    if (!QDir(base).mkdir(name))
        throw Exception(ResourceString("Error creating directory!"));
    CreateNewDB(name, base);
    SetDirectory(target);
    // This has to follow SetDirectory, whose change of selection runs CheckDB and sets the button
    // itself.
    btnOpen->setEnabled(true);
}

void TDBLocateForm::NewFolderExecute()
{
    // Selecting the new folder must not run CheckDB, so the buttons keep their state. That state
    // still fits: New is enabled just where no database was found, and the new folder has none
    // either. The guard clears m_busy on the throwing path too.
    m_busy = true;
    const auto clear = OnScopeExit([this] { m_busy = false; });
    QString name;
    if (m_services.InputQuery && m_services.InputQuery(ResourceString("Create folder"), ResourceString("Folder name"), name)
        && !name.isEmpty()) {
        const QString selected = GetDirectory();
        // mkdir also fails when the folder already exists, so a duplicate name ends in this error.
        if (!QDir(selected).mkdir(name))
            throw Exception(QStringLiteral("An Error occurred while trying to create a folder.\n\rTry on more time, or close the "
                                           "program and try to\n\ruse windows explore to create the folder"));
        tvFolders->setFocus();
        SetDirectory(QDir(selected).filePath(name));
    }
}

void TDBLocateForm::UpgradeExecute()
{
    TryRecoverDB();
    // Reads the information file again, so that Open and Upgrade reflect the version after the
    // attempt.
    CheckDB();
}

void TDBLocateForm::TryRecoverDB()
{
    try {
        if (m_services.VersionVerify)
            m_services.VersionVerify(m_databaseType);
    } catch (const EVersionToLow &) {
        // An EVersionToLow from VersionVerify is what starts the backup and upgrade. The program's
        // version is written to the information file just when RecoverDB succeeds; otherwise this
        // code leaves the old number, and CheckDB can offer the upgrade again.
        if (RecoverDB())
            SetMarkedDBVersion(withSlash(GetDirectory()) + m_infoFileName);
    } catch (const Exception &) {
    }
    if (m_services.RepairDB)
        m_services.RepairDB(m_databaseType);
}

// Asks the user, creates the backup folder, copies the files and then repairs, each step depending
// on the one before. The answer is true once the copy and the repair are done; a refusal, a failed
// step or an exception gives false.
bool TDBLocateForm::RecoverDB()
{
    startAnimation();
    bool result = false;
    try {
        const QString folder = GetDirectory();
        // The backup goes into a subfolder of the database folder, with a name such as "Backup
        // 2024-03-05 14·07·09". Middle dots separate the time because Windows doesn't allow colons
        // in file names. The seconds keep backups made at different times apart.
        const QString backup = QDir(folder).filePath(QStringLiteral("Backup ")
                                                     + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH\u00B7mm\u00B7ss")));
        if (UpdateDatabaseQuestion(folder, backup) && QDir().mkpath(backup)) {
            // The folder names are filled in after the lookup, so the text handed to
            // ResourceString stays constant.
            SetErrorMessage(ResourceString("Making a copy of the files in #s# to #d# and updating the selected database...")
                                .replace(QLatin1String("#s#"), folder)
                                .replace(QLatin1String("#d#"), backup));
            // RepairDB in this method waits for the copy to report success, since it works on the
            // database the backup was taken from.
            if (m_services.CopyFilesFromSource && m_services.CopyFilesFromSource(folder, backup)) {
                if (m_services.RepairDB)
                    m_services.RepairDB(m_databaseType);
                result = true;
                SetErrorMessage(ResourceString("The directory #s# containing the database have been copied and can be selected now.")
                                    .replace(QLatin1String("#s#"), folder));
            } else {
                SetErrorMessage(ResourceString("The update/backup of #s# have failed!").replace(QLatin1String("#s#"), folder));
            }
        }
    } catch (...) {
        result = false;
    }
    stopAnimation();
    return result;
}

void TDBLocateForm::PackExecute()
{
    if (MessageDlgCaption(ResourceString("Question"), ResourceString("This will close the program, continue?"), TMsgDlgType::mtConfirmation,
                          {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo})
        == TModalResult::mrYes) {
        // The flag is set before reject(), so that Pack() is already true when the modal call
        // returns. The result is Rejected, so done() doesn't pass a folder to the dialog.
        m_pack = true;
        reject();
    }
}

// The callback connects the thread's signals to the form. With the form or its label as receiver,
// signals raised in the worker thread are queued to the window's thread, where widgets may be
// changed.
void TDBLocateForm::FindExecute()
{
    startAnimation();
    TSearchThread::StartThread(true, GetDirectory(), m_infoFileName, [this](TSearchThread &thread) {
        connect(&thread, &TSearchThread::Found, this, [this](const QString &folder) {
            // Results of earlier searches stay in the list until Clear, so a folder found again
            // must not be added twice.
            if (lbResults->findItems(folder, Qt::MatchExactly).isEmpty())
                lbResults->addItem(folder);
        });
        connect(&thread, &TSearchThread::StatusText, lbSearchText, &QLabel::setText);
        // Qt keeps override cursors on a stack, so each busy signal needs its matching idle signal
        // to bring the normal cursor back.
        connect(&thread, &TSearchThread::BusyChanged, this, [](bool busy) {
            if (busy)
                QGuiApplication::setOverrideCursor(Qt::BusyCursor);
            else
                QGuiApplication::restoreOverrideCursor();
        });
        connect(&thread, &QThread::finished, this, [this] { stopAnimation(); });
    });
}

void TDBLocateForm::FolderLinkExecute()
{
    QString folder;
    // A text that doesn't name an existing folder is ignored without a message, and the selection
    // stays.
    if (m_services.InputQuery && m_services.InputQuery(ResourceString("Input a destination"), ResourceString("Folder name"), folder)
        && QFileInfo(folder).isDir())
        SetDirectory(folder);
}

void TDBLocateForm::OpenExecute() { accept(); }

QString TDBLocateForm::GetDirectory() const
{
    const QModelIndex index = tvFolders->currentIndex();
    return index.isValid() ? m_model->filePath(index) : QString();
}

// A folder the model can't find leaves the selection as it is. Otherwise a change of current
// folder triggers CheckDB through the selection handler, unless m_busy is set.
void TDBLocateForm::SetDirectory(const QString &folder)
{
    const QModelIndex index = m_model->index(QDir::cleanPath(folder));
    if (!index.isValid())
        return;
    tvFolders->setCurrentIndex(index);
    tvFolders->scrollTo(index);
}

QString TDBLocateForm::GetErrorMessage() const { return meStatus->toPlainText(); }

void TDBLocateForm::SetErrorMessage(const QString &text) { meStatus->setPlainText(text); }

void TDBLocateForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for example on restoring a minimized window.
    // Handling them would throw the user's selection back to the start folder.
    if (event->spontaneous())
        return;
    if (m_startFolder.isEmpty())
        m_startFolder = QDir::currentPath();
    SetDirectory(m_startFolder);
    const bool found = m_model->index(QDir::cleanPath(m_startFolder)).isValid();
    // A start folder that exists on disk but is missing from the model is taken to be hidden by
    // the filter. Hidden folders are then shown, the selection is tried again, and the setting is
    // stored through the service.
    if ((m_services.GetShowHiddenDirectories && m_services.GetShowHiddenDirectories()) || (QFileInfo(m_startFolder).isDir() && !found)) {
        m_model->setFilter(m_model->filter() | QDir::Hidden);
        SetDirectory(m_startFolder);
        if (m_services.SetShowHiddenDirectories)
            m_services.SetShowHiddenDirectories(true);
    }
    tvFolders->scrollTo(tvFolders->currentIndex());
}

// Both accept() and reject() end here, so a running search is stopped however the user closes the
// window.
void TDBLocateForm::done(int result)
{
    TSearchThread::TerminateThread();
    if (result == QDialog::Accepted && m_dialog) {
        try {
            m_dialog->SetFolder(GetDirectory());
        } catch (const std::exception &e) {
            SetErrorMessage(messageOf(e));
            // Returning without QDialog::done keeps the window open with the error in its status,
            // so another folder can be chosen.
            return;
        }
    }
    QDialog::done(result);
}

// ---- dialogs ----

void TDataDialog::DoExtractDBInfo(TDBInfo &dbInfo)
{
    if (OnExtractDBInfo)
        OnExtractDBInfo(*this, dbInfo);
}

bool TDataDialog::Execute()
{
    try {
        return OpenDialog();
    } catch (const Exception &e) {
        m_message = e.Message();
        // This second attempt is outside the try block, so an exception from it goes to the
        // caller.
        return OpenDialog();
    }
}

bool TDataDialog::OpenDialog()
{
    // Without a folder of its own the dialog starts at the path its derived class supplies. After
    // acceptance done() has replaced m_folder with the user's choice.
    if (m_folder.isEmpty())
        m_folder = GetCurrentFolder();
    TDBLocateForm form(QApplication::activeWindow(), m_folder, GetDatabaseType(), m_services);
    form.SetDialog(this);
    form.SetDatabaseType(GetDatabaseType());
    // The message is set after SetDatabaseType, because the CheckDB run there clears the status
    // text.
    form.SetErrorMessage(m_message);
    return ShowModal(form) == QDialog::Accepted;
}

QString TParadoxSelection::SelectData(const QString &Current)
{
    TCustomerDataDialog dialog(m_services);
    dialog.SetFolder(Current);
    // The empty string stands for Cancel, so callers must test for it before using the folder.
    return dialog.Execute() ? dialog.Folder() : QString();
}

QString TParadoxSelection::SelectUser(const QString &Current)
{
    TUserDataDialog dialog(m_services);
    dialog.SetFolder(Current);
    return dialog.Execute() ? dialog.Folder() : QString();
}

void RegisterParadoxSelection(ICollector &collector)
{
    // The services are built anew for each selection object, but the collector is captured by
    // reference and must live as long as the factory can call this function.
    TDataSelectionFactory::RegisterSelection(TConnectionType::ctParadox,
                                             [&collector] { return std::make_unique<TParadoxSelection>(ServicesOf(collector)); });
}

} // namespace kv
