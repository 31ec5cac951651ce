#include "tools/db-repair/FrmSelectCustomerDB.h"

#include "persistence/data/SearchThread.h"
#include "persistence/data/windows/FrmParadoxManager.h"
#include "platform/ini/IniFiles.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QCursor>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace kv::dbrepair {

QStringList DatabaseSuggestions(const QString &UserFolder)
{
    QStringList folders;
    if (UserFolder.isEmpty())
        return folders;
    const QDir dir(UserFolder);
    for (const QString &name : dir.entryList({QStringLiteral("User*.ini")}, QDir::Files, QDir::Name)) {
        const QString path = TMemIniFile(dir.filePath(name)).ReadString(QStringLiteral("SPECIALS"), QStringLiteral("Database Path"), {});
        if (!path.isEmpty() && QFileInfo(path).isDir() && !folders.contains(path))
            folders << path;
    }
    return folders;
}

TFolderCheck CheckDatabaseFolder(const QString &Folder, bool UserMode)
{
    TFolderCheck check;
    if (Folder.isEmpty())
        return check;
    const QString target = QDir(Folder).filePath(UserMode ? QStringLiteral("KVUSER.ini") : QStringLiteral("KVDB.ini"));
    if (QFileInfo(target).isFile()) {
        const TMemIniFile ini(target);
        check.Holds = true;
        const QString name = ini.ReadString(QStringLiteral("Create Info"), QStringLiteral("Name"), {});
        check.Description = (name.isEmpty() ? QString() : name + QStringLiteral("  ")) + QLatin1Char('(')
                            + ini.ReadString(QStringLiteral("Database"), QStringLiteral("Version"), QStringLiteral("0")) + QLatin1Char(')');
        return check;
    }
    const bool levels = FolderHoldsTable(Folder, QStringLiteral("Levels"));
    const bool users = FolderHoldsTable(Folder, QStringLiteral("Users"));
    if (UserMode) {
        if (users)
            check.Description = ResourceString("User database information file does not exist!");
        else if (levels)
            check.Description = ResourceString("This is NOT a User database, but a customer db.  Please locate a User database instead.");
    } else {
        if (levels)
            check.Description = ResourceString("Customer database information file does not exist!");
        else if (users)
            check.Description = ResourceString("This is NOT a Customer database, but a user db.  Please locate a Customer database instead.");
    }
    return check;
}

bool DeleteFoundFile(const QString &Root, const QString &Folder, const QString &FileName)
{
    const QString file = QDir(Folder).filePath(FileName);
    const QFileInfo info(file);
    if (!info.exists())
        return true;
    const QString root = QFileInfo(Root).canonicalFilePath();
    // A link, or a path through a linked folder, could lead outside the searched tree.
    if (root.isEmpty() || info.isSymLink() || !info.isFile() || info.canonicalFilePath() != QDir::cleanPath(info.absoluteFilePath())
        || !info.canonicalFilePath().startsWith(root + QLatin1Char('/')))
        return false;
    QFile::remove(file);
    return !QFileInfo::exists(file);
}

TFormSelectCustomerDB::TFormSelectCustomerDB(QWidget *Owner) : TDialogMainBase(QStringLiteral("TFormSelectCustomerDB"), Owner)
{
    setWindowTitle(ResourceString("Select customer database"));
    resize(760, 560);
    auto *layout = new QVBoxLayout(this);
    lbHeader = new QLabel(ResourceString("Select customer database location"), this);
    QFont font = lbHeader->font();
    font.setBold(true);
    lbHeader->setFont(font);
    layout->addWidget(lbHeader);

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(ResourceString("Recently selected customer databases"), this), 0, 0);
    lvFolders = new QListWidget(this);
    grid->addWidget(lvFolders, 1, 0);
    m_model = new QFileSystemModel(this);
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden);
    m_model->setRootPath(QDir::rootPath());
    stwPath = new QTreeView(this);
    stwPath->setModel(m_model);
    for (int c = 1; c < m_model->columnCount(); ++c)
        stwPath->hideColumn(c);
    stwPath->setHeaderHidden(true);
    grid->addWidget(stwPath, 0, 1, 4, 1);
    grid->addWidget(new QLabel(ResourceString("Search result"), this), 2, 0);
    lbSearchResults = new QListWidget(this);
    lbSearchResults->setSortingEnabled(true);
    grid->addWidget(lbSearchResults, 3, 0);
    lbResultCount = new QLabel(ResourceString("Result:") + QStringLiteral(" 0"), this);
    grid->addWidget(lbResultCount, 4, 0);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid, 1);

    auto *description = new QHBoxLayout;
    description->addWidget(new QLabel(ResourceString("Description"), this));
    edDescriptions = new QLineEdit(this);
    edDescriptions->setReadOnly(true);
    description->addWidget(edDescriptions, 1);
    layout->addLayout(description);

    auto *buttons = new QHBoxLayout;
    btnFind = new QToolButton(this);
    btnFind->setText(ResourceString("Find"));
    mnFind = new QMenu(this);
    acSearchNet = mnFind->addAction(ResourceString("Search for PDOXUSRS.NET files"));
    acSearchLck = mnFind->addAction(ResourceString("Search for PDOXUSRS.LCK files"));
    btnFind->setMenu(mnFind);
    btnFind->setPopupMode(QToolButton::MenuButtonPopup);
    btnClear = new QPushButton(ResourceString("Clear"), this);
    btnDirectPath = new QPushButton(ResourceString("Input a direct path for a database"), this);
    btnOpen = new QPushButton(ResourceString("Open selected database"), this);
    btnOpen->setEnabled(false);
    btnOpen->setDefault(true);
    btnCancel = new QPushButton(ResourceString("Cancel"), this);
    btnHelp = new QPushButton(ResourceString("Help"), this);
    buttons->addWidget(btnFind);
    for (QPushButton *b : {btnClear, btnDirectPath})
        buttons->addWidget(b);
    buttons->addStretch();
    for (QPushButton *b : {btnOpen, btnCancel, btnHelp})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    auto *status = new QStatusBar(this);
    lbAnimation = new QLabel(status);
    lbSearchStatus = new QLabel(status);
    status->addWidget(lbAnimation);
    status->addWidget(lbSearchStatus, 1);
    status->setSizeGripEnabled(false);
    layout->addWidget(status);

    mnClear = new QMenu(this);
    acDeleteSelected = mnClear->addAction(QString());
    acDeleteAll = mnClear->addAction(QString());
    acClearResults = mnClear->addAction(ResourceString("Clear search results"));

    m_animationTimer = new QTimer(this);
    m_animationTimer->setInterval(1000);
    connect(m_animationTimer, &QTimer::timeout, this, [this] {
        if (lbSearchStatus->text().isEmpty()) {
            lbAnimation->clear();
            m_animationTimer->stop();
        }
    });
    m_countTimer = new QTimer(this);
    m_countTimer->setInterval(500);
    connect(m_countTimer, &QTimer::timeout, this,
            [this] { lbResultCount->setText(ResourceString("Result:") + QLatin1Char(' ') + QString::number(lbSearchResults->count())); });
    m_countTimer->start();

    // The tree reads folders in the background: the selected one is scrolled to again as its
    // parents arrive.
    connect(m_model, &QFileSystemModel::directoryLoaded, this, [this] {
        if (stwPath->currentIndex().isValid())
            stwPath->scrollTo(stwPath->currentIndex());
    });
    connect(stwPath->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (!m_creating)
            checkFolder();
    });
    connect(lvFolders, &QListWidget::itemClicked, this, [this](QListWidgetItem *Item) {
        selectFolder(Item->text());
        stwPath->setFocus();
    });
    connect(lbSearchResults, &QListWidget::itemClicked, this, [this](QListWidgetItem *Item) { selectFolder(Item->text()); });
    const auto openWhenEnabled = [this] {
        if (btnOpen->isEnabled())
            btnOpen->click();
    };
    connect(lvFolders, &QListWidget::itemDoubleClicked, this, openWhenEnabled);
    connect(lbSearchResults, &QListWidget::itemDoubleClicked, this, openWhenEnabled);
    connect(stwPath, &QTreeView::doubleClicked, this, openWhenEnabled);
    connect(btnOpen, &QPushButton::clicked, this, [this] {
        m_chosen = SelectedFolder();
        if (m_chosen.isEmpty())
            reject();
        else
            accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        m_chosen.clear();
        reject();
    });
    connect(btnDirectPath, &QPushButton::clicked, this, [this] {
        QString path;
        const QString caption = ResourceString("Input path"), prompt = ResourceString("Please input the direct path for a database:");
        bool answered = false;
        if (InputQuery) {
            answered = InputQuery(caption, prompt, path);
        } else {
            path = QInputDialog::getText(this, caption, prompt, QLineEdit::Normal, QString(), &answered);
        }
        if (answered && !path.isEmpty() && QFileInfo(QDir(path).filePath(m_target)).isFile()) {
            selectFolder(path);
            stwPath->setFocus();
        }
    });
    connect(btnFind, &QToolButton::clicked, this, [this] { startSearch(0); });
    connect(acSearchNet, &QAction::triggered, this, [this] { startSearch(1); });
    connect(acSearchLck, &QAction::triggered, this, [this] { startSearch(2); });
    connect(btnClear, &QPushButton::clicked, this, &TFormSelectCustomerDB::clearClicked);
    connect(acDeleteSelected, &QAction::triggered, this, [this] { deleteResults(false); });
    connect(acDeleteAll, &QAction::triggered, this, [this] { deleteResults(true); });
    connect(acClearResults, &QAction::triggered, this, [this] {
        lbSearchResults->clear();
        m_searchMode = 0;
    });
    m_creating = false;
}

TFormSelectCustomerDB::~TFormSelectCustomerDB()
{
    // The search hands its results to this window: it ends first.
    if (TSearchThread::Running())
        TSearchThread::TerminateThread();
}

void TFormSelectCustomerDB::SetUserMode()
{
    m_target = QStringLiteral("KVUSER.ini");
    m_customerMode = false;
    lbHeader->setText(ResourceString("Select user database location"));
    setWindowTitle(ResourceString("Select user database"));
}

void TFormSelectCustomerDB::SetUserFolder(const QString &Folder)
{
    m_userFolder = Folder;
    if (Folder.isEmpty())
        return;
    for (const QString &folder : DatabaseSuggestions(Folder))
        if (lvFolders->findItems(folder, Qt::MatchExactly).isEmpty())
            lvFolders->addItem(folder);
}

void TFormSelectCustomerDB::SetStartFolder(const QString &Folder)
{
    m_startFolder = Folder;
    if (!Folder.isEmpty())
        selectFolder(Folder);
}

QString TFormSelectCustomerDB::SelectedFolder() const
{
    const QModelIndex current = stwPath->currentIndex();
    return current.isValid() ? m_model->filePath(current) : QString();
}

void TFormSelectCustomerDB::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    if (!m_startFolder.isEmpty())
        selectFolder(m_startFolder);
}

void TFormSelectCustomerDB::selectFolder(const QString &Folder)
{
    const QModelIndex index = m_model->index(QDir::cleanPath(QFileInfo(Folder).absoluteFilePath()));
    if (!index.isValid())
        return;
    if (stwPath->currentIndex() == index)
        checkFolder();
    stwPath->setCurrentIndex(index);
    stwPath->scrollTo(index);
}

void TFormSelectCustomerDB::checkFolder()
{
    lbAnimation->setText(ResourceString("Loading..."));
    m_animationTimer->start();
    const TFolderCheck check = CheckDatabaseFolder(SelectedFolder(), !m_customerMode);
    btnOpen->setEnabled(check.Holds);
    edDescriptions->setText(check.Description);
}

QString TFormSelectCustomerDB::searchFileName() const
{
    switch (m_searchMode) {
    case 1: return QStringLiteral("PDOXUSRS.NET");
    case 2: return QStringLiteral("PDOXUSRS.LCK");
    default: return m_target;
    }
}

void TFormSelectCustomerDB::startSearch(int Mode)
{
    if (Mode != 0 || m_searchMode != 0)
        lbSearchResults->clear();
    m_searchMode = Mode;
    m_searchRoot = SelectedFolder();
    if (m_searchRoot.isEmpty())
        return;
    lbAnimation->setText(ResourceString("Loading..."));
    m_animationTimer->start();
    TSearchThread::StartThread(true, m_searchRoot, searchFileName(), [this](TSearchThread &Thread) {
        connect(&Thread, &TSearchThread::Found, this, [this](const QString &Folder) {
            if (lbSearchResults->findItems(Folder, Qt::MatchExactly).isEmpty())
                lbSearchResults->addItem(Folder);
        });
        connect(&Thread, &TSearchThread::StatusText, lbSearchStatus, &QLabel::setText);
    });
}

void TFormSelectCustomerDB::clearClicked()
{
    if (m_searchMode == 0) {
        lbSearchResults->clear();
        return;
    }
    const QString name = searchFileName();
    acDeleteSelected->setText(ResourceString("Delete selected file") + QStringLiteral(" ( ") + name + QLatin1Char(')'));
    acDeleteAll->setText(ResourceString("Delete ALL found files") + QStringLiteral(" (") + name + QLatin1Char(')'));
    acDeleteSelected->setEnabled(lbSearchResults->currentItem() != nullptr);
    acDeleteAll->setEnabled(lbSearchResults->count() > 0);
    mnClear->popup(QCursor::pos());
}

void TFormSelectCustomerDB::deleteResults(bool All)
{
    const QString name = searchFileName();
    QList<QListWidgetItem *> items;
    if (All) {
        for (int i = lbSearchResults->count() - 1; i >= 0; --i)
            items << lbSearchResults->item(i);
    } else if (lbSearchResults->currentItem()) {
        items << lbSearchResults->currentItem();
    }
    if (items.isEmpty())
        return;
    // Other users' lock files are only deleted on purpose.
    if (MessageDlg(ResourceString("Delete %1 in %2 folder(s)?").arg(name).arg(items.size()), TMsgDlgType::mtConfirmation,
                   TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) != TModalResult::mrYes)
        return;
    for (QListWidgetItem *item : items)
        if (DeleteFoundFile(m_searchRoot, item->text(), name))
            delete item;
}

TSelectionWindowChooser::~TSelectionWindowChooser() = default;

std::optional<QString> TSelectionWindowChooser::Choose(bool UserMode, const QString &Suggestions, const QString &Start)
{
    std::unique_ptr<TFormSelectCustomerDB> userWindow;
    TFormSelectCustomerDB *window = nullptr;
    if (UserMode) {
        userWindow = std::make_unique<TFormSelectCustomerDB>(m_owner);
        userWindow->SetUserMode();
        window = userWindow.get();
    } else {
        if (!m_customer)
            m_customer = std::make_unique<TFormSelectCustomerDB>(m_owner);
        window = m_customer.get();
    }
    window->SetUserFolder(Suggestions);
    if (!Start.isEmpty())
        window->SetStartFolder(Start);
    if (OnShow)
        OnShow(*window);
    if (window->exec() != QDialog::Accepted || window->ChosenFolder().isEmpty())
        return std::nullopt;
    return window->ChosenFolder();
}

} // namespace kv::dbrepair
