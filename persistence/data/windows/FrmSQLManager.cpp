#include "persistence/data/windows/FrmSQLManager.h"

#include "persistence/collector/Collector.h"
#include "persistence/data/windows/FrmConnectionProperties.h"
#include "persistence/data/windows/FrmParadoxManager.h"
#include "persistence/data/DataSelection.h"
#include "persistence/data/SQLSelector.h"
#include "persistence/data/SQLServerSelection.h"
#include "persistence/data/SQLServerManager.h"
#include "persistence/data/windows/AboutBox.h"
#include "persistence/data/windows/FrmSQLProgress.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kv {

namespace {

constexpr int kInUseRole = Qt::UserRole + 25;

QString messageOf(const std::exception &e)
{
    const auto *own = dynamic_cast<const Exception *>(&e);
    return own ? own->Message() : QString::fromUtf8(e.what());
}

void errorBox(const QString &text) { MessageDlgCaption(ResourceString("Error"), text, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}); }
void warningBox(const QString &text) { MessageDlgCaption(ResourceString("Error"), text, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}); }

} // namespace

TSQLManagerServices ServicesOf(TSQLServerInterface &server, ICollector &collector)
{
    TSQLManagerServices s;
    s.GetServers = [] { return TSQLSelector::GetServers(TCollector::TextQuery()); };
    s.GetDatabases = [&server](const QString &, bool withCreated) { return TSQLSelector::GetDatabases(server, withCreated); };
    s.GetCustomers = [&server](const QString &compound) { return TSQLSelector::GetCustomers(server, compound); };
    s.VerifyDatabase = [&server](const QString &compound, const std::function<void()> &onProgress) {
        TSQLSelector::VerifyDatabase(server, compound, [onProgress](TDataInterface *) { onProgress(); });
    };
    s.ConnectionProperties = [](const QString &name) {
        TSQLSelector::ConnectionPorerties(name, [](const QString &s, TConnectionString &connection) {
            return EditConnectionProperties(s, connection, QApplication::activeWindow());
        });
    };
    s.NewDatabase = [&server](const QString &compound) { TSQLSelector::NewDatabase(server, TSQLSelector::ExtractDatabase(compound)); };
    s.Rename = [&server](const QString &, const QString &oldName, const QString &newName) { TSQLSelector::Rename(server, oldName, newName); };
    s.DeleteDatabase = [&server](const QString &compound) { TSQLSelector::DeleteDatabase(server, TSQLSelector::ExtractDatabase(compound)); };
    s.Copy = [&server](const QString &source, const QString &dest, TJobFinish onFinish) {
        TSQLSelector::Copy(server, source, dest, std::move(onFinish));
    };
    s.Export = [&server](const QString &source, const QString &file, TJobFinish onFinish) {
        TSQLSelector::Export(server, source, file, std::move(onFinish));
    };
    s.Import = [&server](const QString &file, const QString &dest, TJobFinish onFinish) {
        TSQLSelector::Import(server, file, dest, std::move(onFinish));
    };
    s.ImportParadox = [&server](const QString &folder, const QString &dest, const TNotifyParadoxImport &onNotify) {
        return TSQLSelector::ImportParadox(server, folder, dest, onNotify);
    };
    s.ImportParadoxReports = [&server, &collector] { TSQLSelector::ImportParadoxReports(server, collector.GetUserTemplateFolder()); };
    s.UserServer = [&collector] { return collector.GetUserPath(); };
    s.DataPath = [&collector] { return collector.GetDataPath(); };
    s.ConnectionType = [&collector] { return collector.GetConnectionType(); };
    s.NoBlendInAndOut = [&collector] { return collector.GetNoBlendInAndOut(); };
    const QString filter = ResourceString("SQL Database exchange (*.sde);;All files(*.*) (*)");
    s.SaveExchangeFile = [filter](const QString &proposed, QString &fileName) {
        fileName = QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), proposed, filter);
        return !fileName.isEmpty();
    };
    s.OpenExchangeFile = [filter](QString &fileName) {
        fileName = QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), QString(), filter);
        return !fileName.isEmpty();
    };
    s.SelectFolder = [](const QString &caption, QString &folder) {
        const QString chosen = QFileDialog::getExistingDirectory(QApplication::activeWindow(), caption, folder);
        if (!chosen.isEmpty())
            folder = chosen;
        return !chosen.isEmpty();
    };
    s.InputQuery = [](const QString &caption, const QString &prompt, QString &value) {
        bool ok = false;
        const QString answer = QInputDialog::getText(QApplication::activeWindow(), caption, prompt, QLineEdit::Normal, value, &ok);
        if (ok)
            value = answer;
        return ok;
    };
    s.ClipboardText = [] { return QGuiApplication::clipboard()->text(); };
    s.SetClipboardText = [](const QString &text) { QGuiApplication::clipboard()->setText(text); };
    return s;
}

// ---- customer search ----

void TSearch::SetServerList(const QStringList &servers)
{
    m_servers.clear();
    for (const QString &s : servers)
        m_servers.push_back({s, false, {}});
    Clear();
}

void TSearch::Clear()
{
    m_serverIndex = 0;
    m_databaseIndex = 0;
    m_customerIndex = -1;
}

bool TSearch::matches(const QString &value, const QString &criterion) const
{
    if (criterion.isEmpty())
        return true;
    const Qt::CaseSensitivity cs = Options.CaseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    return Options.PartialKey ? value.contains(criterion, cs) : value.compare(criterion, cs) == 0;
}

bool TSearch::FindNext(const QString &userIndex, const QString &name)
{
    for (; m_serverIndex < int(m_servers.size()); ++m_serverIndex, m_databaseIndex = 0) {
        TServerEntry &server = m_servers[size_t(m_serverIndex)];
        if (!server.Loaded) {
            server.Loaded = true;
            try {
                for (const QString &d : m_services.GetDatabases(server.Name, false))
                    server.Databases.push_back({d, false, {}});
            } catch (const std::exception &) {
            }
        }
        for (; m_databaseIndex < int(server.Databases.size()); ++m_databaseIndex, m_customerIndex = -1) {
            TDatabaseEntry &database = server.Databases[size_t(m_databaseIndex)];
            if (!database.Loaded) {
                database.Loaded = true;
                try {
                    database.Customers = m_services.GetCustomers(server.Name + QLatin1Char('/') + database.Name);
                } catch (const std::exception &) {
                }
            }
            for (int c = m_customerIndex + 1; c < database.Customers.size(); ++c) {
                const QString &entry = database.Customers[c];
                const qsizetype semicolon = entry.indexOf(QLatin1Char(';'));
                const QString index = semicolon < 0 ? entry : entry.left(semicolon);
                const QString customer = semicolon < 0 ? QString() : entry.mid(semicolon + 1);
                if (matches(index, userIndex) && matches(customer, name)) {
                    m_customerIndex = c;
                    return true;
                }
            }
        }
    }
    Clear();
    return false;
}

QString TSearch::GetSelServer() const
{
    return m_serverIndex < int(m_servers.size()) ? m_servers[size_t(m_serverIndex)].Name : QString();
}

QString TSearch::GetSelDatabase() const
{
    if (m_serverIndex >= int(m_servers.size()))
        return {};
    const auto &dbs = m_servers[size_t(m_serverIndex)].Databases;
    return m_databaseIndex < int(dbs.size()) ? dbs[size_t(m_databaseIndex)].Name : QString();
}

QString TSearch::GetSelCustomerID() const
{
    if (m_serverIndex >= int(m_servers.size()))
        return {};
    const auto &dbs = m_servers[size_t(m_serverIndex)].Databases;
    if (m_databaseIndex >= int(dbs.size()) || m_customerIndex < 0 || m_customerIndex >= dbs[size_t(m_databaseIndex)].Customers.size())
        return {};
    return dbs[size_t(m_databaseIndex)].Customers[m_customerIndex].section(QLatin1Char(';'), 0, 0);
}

// ---- window ----

TFormSQLManager::TFormSQLManager(TSQLManagerServices services, QWidget *parent)
    : QDialog(parent), m_services(std::move(services)), m_search(m_services)
{
    m_busy = true;
    m_selectedServer = m_services.UserServer ? m_services.UserServer() : QString();
    setWindowTitle(ResourceString("Data connection"));
    resize(640, 520);

    const auto action = [this](const QString &caption, const QKeySequence &shortcut, void (TFormSQLManager::*handler)()) {
        auto *a = new QAction(caption, this);
        a->setShortcut(shortcut);
        if (handler)
            connect(a, &QAction::triggered, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
        addAction(a);
        return a;
    };
    acNew = action(ResourceString("New"), {}, &TFormSQLManager::acNewExecute);
    acSelect = action(ResourceString("Select"), {}, &TFormSQLManager::acSelectExecute);
    acSelect->setToolTip(ResourceString("Select database connection"));
    acProperties = action(ResourceString("Properties..."), {}, &TFormSQLManager::acPropertiesExecute);
    acImport = action(ResourceString("Import..."), {}, &TFormSQLManager::acImportExecute);
    acExport = action(ResourceString("Export..."), {}, &TFormSQLManager::acExportExecute);
    acClose = action(ResourceString("Close"), {}, nullptr);
    connect(acClose, &QAction::triggered, this, &QDialog::reject);
    acEditCopy = action(ResourceString("Copy"), QKeySequence(QStringLiteral("Ctrl+C")), &TFormSQLManager::acEditCopyExecute);
    acEditPaste = action(ResourceString("Paste"), QKeySequence(QStringLiteral("Ctrl+V")), &TFormSQLManager::acEditPasteExecute);
    acEditDelete = action(ResourceString("Delete"), QKeySequence(Qt::Key_Delete), &TFormSQLManager::acEditDeleteExecute);
    acFindCustomer = action(ResourceString("Find Customer..."), QKeySequence(QStringLiteral("Ctrl+F")), &TFormSQLManager::acFindCustomerExecute);
    acCustomize = action(ResourceString("Customize"), {}, nullptr);
    acImportReports = action(ResourceString("Import Paradox Reports"), {}, &TFormSQLManager::acImportReportsExecute);
    acImportParadox = action(ResourceString("Import Paradox data..."), {}, &TFormSQLManager::acImportParadoxExecute);
    acUpdateDatabase = action(ResourceString("Upddate database"), {}, &TFormSQLManager::acUpdateDatabaseExecute);
    acHelpContents = action(ResourceString("Contents"), {}, nullptr);
    acHelpContents->setEnabled(false);
    acAbout = action(ResourceString("About"), {}, &TFormSQLManager::acAboutExecute);

    auto *menu = new QMenuBar(this);
    QMenu *file = menu->addMenu(ResourceString("File"));
    file->addActions({acNew, acSelect, acProperties, acImport, acExport});
    file->addSeparator();
    file->addAction(acClose);
    menu->addMenu(ResourceString("Edit"))->addActions({acEditCopy, acEditPaste, acEditDelete, acFindCustomer});
    menu->addMenu(ResourceString("Tools"))->addActions({acCustomize, acImportReports, acImportParadox, acUpdateDatabase});
    menu->addMenu(ResourceString("Help"))->addActions({acHelpContents, acAbout});
    auto *tools = new QToolBar(this);
    tools->addActions({acNew, acSelect, acFindCustomer});

    tvServers = new QTreeWidget(this);
    tvServers->setHeaderHidden(true);
    tvServers->setContextMenuPolicy(Qt::ActionsContextMenu);
    tvServers->addActions({acProperties, acFindCustomer});
    m_root = new QTreeWidgetItem(tvServers, QStringList{ResourceString("Servers")});
    lvDatabase = new QTreeWidget(this);
    lvDatabase->setHeaderLabels({ResourceString("Navn"), ResourceString("Oprettet")});
    lvDatabase->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvDatabase->setRootIsDecorated(false);
    lvDatabase->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvDatabase->header()->setStretchLastSection(false);
    lvDatabase->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lvDatabase->setColumnWidth(1, 75);
    lvDatabase->setContextMenuPolicy(Qt::ActionsContextMenu);
    lvDatabase->addActions({acSelect, acEditCopy, acEditPaste, acEditDelete, acUpdateDatabase});
    lvCustomers = new QTreeWidget(this);
    lvCustomers->setHeaderLabels({ResourceString("User index"), ResourceString("Name")});
    lvCustomers->setColumnWidth(0, 100);
    lvCustomers->setRootIsDecorated(false);
    StatusBar = new QStatusBar(this);
    tiStart = new QTimer(this);
    tiStart->setSingleShot(true);
    tiStart->setInterval(100);
    connect(tiStart, &QTimer::timeout, this, [this] { guarded([this] { InitServers(); }); });

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addWidget(tools);
    auto *top = new QHBoxLayout;
    top->addWidget(tvServers, 1);
    top->addWidget(lvDatabase, 2);
    layout->addLayout(top, 2);
    layout->addWidget(new QLabel(ResourceString("Customers"), this));
    layout->addWidget(lvCustomers, 1);
    layout->addWidget(StatusBar);

    connect(tvServers, &QTreeWidget::currentItemChanged, this, [this] { guarded([this] { tvServersChange(); }); });
    connect(lvDatabase, &QTreeWidget::currentItemChanged, this, [this] { lvDatabaseChange(); });
    connect(lvDatabase, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *row) {
        lvDatabaseEditing(row);
        lvDatabase->editItem(row, 0);
    });
    connect(lvDatabase, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *row, int column) {
        if (column == 0 && m_editingRow) {
            m_editingRow = false;
            guarded([&] { lvDatabaseEdited(row, row->text(0)); });
        }
    });
    for (QAction *a : actions())
        connect(a, &QAction::hovered, this, [this, a] { StatusBar->showMessage(a->toolTip()); });
    connect(tvServers, &QTreeWidget::itemSelectionChanged, this, &TFormSQLManager::acSelectUpdate);
    connect(lvDatabase, &QTreeWidget::itemSelectionChanged, this, &TFormSQLManager::acSelectUpdate);
    acSelectUpdate();
}

TFormSQLManager::~TFormSQLManager() { TFormSQLProgress::Stop(); }

void TFormSQLManager::guarded(const std::function<void()> &work)
{
    try {
        work();
    } catch (const std::exception &e) {
        TFormSQLProgress::Stop();
        m_busy = false;
        ShowErrorBox(messageOf(e));
    }
}

void TFormSQLManager::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        m_root->setText(0, ResourceString("Servers"));
        tiStart->start();
    }
}

bool TFormSQLManager::InUse(const QTreeWidgetItem *item) { return item && item->data(0, kInUseRole).toBool(); }

void TFormSQLManager::setInUse(QTreeWidgetItem *item, bool inUse)
{
    item->setData(0, kInUseRole, inUse);
    item->setIcon(0, inUse ? style()->standardIcon(QStyle::SP_DialogApplyButton) : QIcon());
}

void TFormSQLManager::SetSQLSelectMode(TSQLSelectMode mode)
{
    m_mode = mode;
    const bool server = mode == TSQLSelectMode::sqlsmServer;
    setWindowTitle(server ? ResourceString("Data connection - Select a server...") : ResourceString("Data connection - Select a customer database..."));
    tvServers->setBackgroundRole(server ? QPalette::Base : QPalette::Button);
    lvDatabase->setBackgroundRole(server ? QPalette::Button : QPalette::Base);
    lvCustomers->setBackgroundRole(QPalette::Button);
}

void TFormSQLManager::InitServers()
{
    tiStart->stop();
    m_busy = true;
    qDeleteAll(m_root->takeChildren());
    const QStringList servers = m_services.GetServers ? m_services.GetServers() : QStringList();
    bool found = false;
    QStringList names;
    for (const QString &server : servers) {
        auto *node = new QTreeWidgetItem(m_root, QStringList{server});
        setInUse(node, server == m_selectedServer);
        found = found || server == m_selectedServer;
        names << server;
    }
    if (!found && !m_selectedServer.isEmpty()) {
        setInUse(new QTreeWidgetItem(m_root, QStringList{m_selectedServer}), true);
        names << m_selectedServer;
    }
    m_root->setExpanded(true);
    m_search.SetServerList(names);
    m_busy = false;
    SelectFirst();
}

void TFormSQLManager::SelectFirst()
{
    for (int i = 0; i < m_root->childCount(); ++i)
        if (InUse(m_root->child(i))) {
            tvServers->setCurrentItem(m_root->child(i));
            return;
        }
}

QTreeWidgetItem *TFormSQLManager::selectedServerNode() const
{
    QTreeWidgetItem *node = tvServers->currentItem();
    return node && node != m_root ? node : nullptr;
}

QTreeWidgetItem *TFormSQLManager::selectedRow() const { return lvDatabase->currentItem(); }

QString TFormSQLManager::selectedCompound(const QString &database) const
{
    QTreeWidgetItem *node = selectedServerNode();
    return (node ? node->text(0) : QString()) + QLatin1Char('/') + database;
}

void TFormSQLManager::tvServersChange()
{
    if (m_busy)
        return;
    m_busy = true;
    TBusyCursor busy;
    lvCustomers->clear();
    m_editingRow = false;
    lvDatabase->clear();
    QTreeWidgetItem *node = tvServers->currentItem();
    if (node && node != m_root) {
        try {
            for (const QString &entry : m_services.GetDatabases(node->text(0), true)) {
                const QString name = entry.section(QLatin1Char(';'), 0, 0);
                const QDateTime created = QDateTime::fromString(entry.section(QLatin1Char(';'), 1), Qt::ISODate);
                auto *row = new QTreeWidgetItem(lvDatabase, QStringList{name, created.isValid() ? created.date().toString(Qt::ISODate) : QString()});
                row->setFlags(row->flags() | Qt::ItemIsEditable);
                row->setTextAlignment(1, Qt::AlignCenter);
                setInUse(row, node->text(0) == m_selectedServer && name == m_selectedDatabase);
            }
        } catch (const std::exception &) {
            m_busy = false;
            throw Exception(QStringLiteral("Unable to retrieve information from the server,\n\rtry to select another server,\n\ror change the "
                                           "connections properties."));
        }
    } else if (node == m_root) {
        m_root->setExpanded(true);
    }
    m_busy = false;
    acSelectUpdate();
}

void TFormSQLManager::lvDatabaseChange()
{
    if (m_busy)
        return;
    QTreeWidgetItem *row = selectedRow();
    if (!row || row->text(0).isEmpty())
        return;
    TBusyCursor busy;
    lvCustomers->clear();
    try {
        for (const QString &entry : m_services.GetCustomers(selectedCompound(row->text(0))))
            new QTreeWidgetItem(lvCustomers, QStringList{entry.section(QLatin1Char(';'), 0, 0), entry.section(QLatin1Char(';'), 1)});
    } catch (const std::exception &) {
        lvCustomers->clear();
    }
}

void TFormSQLManager::lvDatabaseEditing(QTreeWidgetItem *row)
{
    if (tiStart->isActive())
        return;
    m_oldCaption = row->text(0);
    m_editingRow = true;
}

void TFormSQLManager::EditCaption(QTreeWidgetItem *row, const QString &name)
{
    lvDatabase->setCurrentItem(row);
    QTimer::singleShot(100, this, [this, row, name] {
        if (lvDatabase->indexOfTopLevelItem(row) < 0)
            return;
        m_editingRow = false;
        row->setText(0, name);
        lvDatabaseEditing(row);
        lvDatabase->editItem(row, 0);
    });
}

bool TFormSQLManager::lvDatabaseEdited(QTreeWidgetItem *row, const QString &name)
{
    m_editingRow = false;
    const QString before = m_oldCaption;
    const auto refuse = [&](const QString &text) {
        errorBox(text);
        EditCaption(row, before);
        return false;
    };
    if (name.isEmpty() || name.startsWith(QLatin1Char(' ')))
        return refuse(ResourceString("Invalid name for a database, try another name."));
    for (int i = 0; i < lvDatabase->topLevelItemCount(); ++i)
        if (lvDatabase->topLevelItem(i) != row && lvDatabase->topLevelItem(i)->text(0) == name)
            return refuse(ResourceString("A database with the same name already exists, try another name."));
    if (m_newRow) {
        m_newRow = false;
        TBusyCursor busy;
        {
            // The row of a database that could not be made goes again.
            const auto drop = OnScopeFailure([row] { delete row; });
            m_services.NewDatabase(selectedCompound(name));
        }
        lvDatabase->setCurrentItem(row);
        return true;
    }
    if (before == name)
        return true;
    if (before != m_selectedDatabase) {
        if (before != (m_services.DataPath ? m_services.DataPath() : QString())) {
            QTreeWidgetItem *node = selectedServerNode();
            m_services.Rename(node ? node->text(0) : QString(), before, name);
            return true;
        }
        errorBox(QStringLiteral("The current database can not be renamed!\n\rSelect another database, close the window, open it again and "
                                "then rename the database."));
    } else {
        errorBox(ResourceString("The selected database can not be renamed!\n\rSelect another database and try again."));
    }
    row->setText(0, before);
    return false;
}

bool TFormSQLManager::DBSelected() const { return selectedRow() != nullptr && selectedRow()->isSelected(); }

bool TFormSQLManager::ServerSelected() const { return selectedServerNode() != nullptr; }

void TFormSQLManager::acSelectUpdate()
{
    const bool server = ServerSelected();
    const bool database = DBSelected();
    acNew->setEnabled(server);
    acSelect->setEnabled(tvServers->currentItem() != nullptr);
    acProperties->setEnabled(server);
    acImport->setEnabled(server);
    acExport->setEnabled(database);
    acEditCopy->setEnabled(database);
    acEditPaste->setEnabled(server);
    acEditDelete->setEnabled(database);
    acImportParadox->setEnabled(server);
    acUpdateDatabase->setEnabled(database);
}

void TFormSQLManager::acSelectExecute()
{
    QTreeWidgetItem *node = tvServers->currentItem();
    if (m_mode == TSQLSelectMode::sqlsmServer) {
        if (!node)
            return;
        m_selectedServer = node->text(0);
        for (int i = 0; i < m_root->childCount(); ++i)
            setInUse(m_root->child(i), m_root->child(i) == node);
        accept();
        return;
    }
    if (InUse(selectedServerNode())) {
        if (QTreeWidgetItem *row = selectedRow()) {
            m_selectedDatabase = row->text(0);
            for (int i = 0; i < lvDatabase->topLevelItemCount(); ++i)
                setInUse(lvDatabase->topLevelItem(i), lvDatabase->topLevelItem(i) == row);
        }
        accept();
        return;
    }
    warningBox(ResourceString("The server cannot be changed when logged on.\n\rLog off and click on the change button to chage the server"));
}

void TFormSQLManager::acNewExecute()
{
    auto *row = new QTreeWidgetItem(lvDatabase, QStringList{QString()});
    row->setFlags(row->flags() | Qt::ItemIsEditable);
    m_newRow = true;
    lvDatabase->setCurrentItem(row);
    lvDatabaseEditing(row);
    lvDatabase->editItem(row, 0);
}

bool TFormSQLManager::DatabaseExists(const QString &name) const { return FindByCaption(lvDatabase, name) != nullptr; }

QTreeWidgetItem *TFormSQLManager::FindByCaption(QTreeWidget *list, const QString &text) const
{
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(0) == text)
            return list->topLevelItem(i);
    return nullptr;
}

QString TFormSQLManager::GetUniqName(const QString &name) const
{
    const QString database = TSQLSelector::ExtractDatabase(name);
    for (int n = 0;; ++n) {
        const QString candidate = QStringLiteral("Copy_of_%1_%2").arg(database).arg(n);
        if (!DatabaseExists(candidate))
            return candidate;
    }
}

bool TFormSQLManager::ValidateCopyText(const QString &text) const
{
    const QString server = TSQLSelector::ExtractServer(text);
    if (server.isEmpty())
        return false;
    for (int i = 0; i < m_root->childCount(); ++i)
        if (m_root->child(i)->text(0).compare(server, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void TFormSQLManager::selectRow(const QString &name)
{
    if (QTreeWidgetItem *row = FindByCaption(lvDatabase, name))
        lvDatabase->setCurrentItem(row);
}

void TFormSQLManager::acEditCopyExecute()
{
    if (QTreeWidgetItem *row = selectedRow())
        m_services.SetClipboardText(selectedCompound(row->text(0)));
}

void TFormSQLManager::acEditPasteExecute()
{
    const QString text = m_services.ClipboardText ? m_services.ClipboardText() : QString();
    if (!ValidateCopyText(text)) {
        errorBox(ResourceString("The source server could not be found.\n\rTry to copy a new database"));
        return;
    }
    TFormSQLProgress::Start(ResourceString("Copying database, this may take several minutes."), TFormSQLProgress::aviCopyFiles, false);
    const QString name = GetUniqName(text);
    m_services.Copy(text, selectedCompound(name), [this](const Exception *) { NotifyCopyFinish(); });
    tvServersChange();
    selectRow(name);
}

void TFormSQLManager::NotifyCopyFinish()
{
    TFormSQLProgress::Stop();
    guarded([this] { tvServersChange(); });
}

void TFormSQLManager::acEditDeleteExecute()
{
    if (!InUse(selectedServerNode())) {
        warningBox(ResourceString("Databases on other servers can't be deleted."));
        return;
    }
    const QList<QTreeWidgetItem *> rows = lvDatabase->selectedItems();
    for (QTreeWidgetItem *row : rows)
        if (InUse(row)) {
            warningBox(QStringLiteral("You can't delete the active database.\n\rSolution: Create a new database and select it. Then delete the "
                                      "\"old one\"."));
            return;
        }
    for (const QString &question :
         {ResourceString("All data will be lost, are you sure you want to delete?"),
          ResourceString("I'll ask you again for safety reasons. All data will be lost, are you sure you want to delete?"),
          ResourceString("And one more time. All data will be lost, are you sure you want to delete?")})
        if (MessageDlgCaption(ResourceString("Delete database(es)"), question, TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo})
            != TModalResult::mrYes)
            return;
    QStringList names;
    for (QTreeWidgetItem *row : rows)
        names << row->text(0);
    try {
        for (const QString &name : names)
            m_services.DeleteDatabase(selectedCompound(name));
    } catch (...) {
        tvServersChange();
        throw;
    }
    tvServersChange();
}

void TFormSQLManager::acExportExecute()
{
    QTreeWidgetItem *row = selectedRow();
    QString file;
    if (row && m_services.SaveExchangeFile(row->text(0) + QStringLiteral(".sde"), file))
        Export(file);
}

void TFormSQLManager::Export(const QString &fileName)
{
    TFormSQLProgress::Start(ResourceString("Copying database, this may take several minutes."), TFormSQLProgress::aviCopyFiles, false);
    m_services.Export(selectedCompound(selectedRow()->text(0)), fileName, [this](const Exception *) { NotifyCopyFinish(); });
}

void TFormSQLManager::acImportExecute()
{
    QString file;
    if (m_services.OpenExchangeFile(file))
        Import(file);
}

void TFormSQLManager::Import(const QString &fileName)
{
    TFormSQLProgress::Start(ResourceString("Copying database, this may take several minutes."), TFormSQLProgress::aviCopyFiles, false);
    QString name = QFileInfo(fileName).completeBaseName();
    if (DatabaseExists(name))
        name = GetUniqName(name);
    m_services.Import(fileName, selectedCompound(name), [this](const Exception *) { NotifyCopyFinish(); });
}

void TFormSQLManager::acImportParadoxExecute()
{
    QString folder = m_lastParadoxFolder;
    if (!m_services.SelectFolder(ResourceString("Select a Paradox Database"), folder))
        return;
    m_lastParadoxFolder = folder;
    QString name = QFileInfo(folder).fileName();
    if (m_services.InputQuery(ResourceString("Problems with the current selected database path."), ResourceString("Please select a valid database path."),
                              name)
        && !name.isEmpty())
        ImportParadox(folder, name);
}

void TFormSQLManager::ImportParadox(const QString &folder, const QString &name)
{
    activateWindow();
    TFormSQLProgress::Start(ResourceString("Copying database, this may take several minutes."), TFormSQLProgress::aviCopyFiles, true);
    const QString unique = DatabaseExists(name) ? GetUniqName(name) : name;
    LastSkipped = m_services.ImportParadox(folder, selectedCompound(unique),
                                           [this](TParadoxImport &sender, const QString &table, bool &goOn) { NotifyImportParadox(sender, table, goOn); });
    if (TFormSQLProgress::Canceled()) {
        m_services.DeleteDatabase(selectedCompound(unique));
        TFormSQLProgress::Stop();
        tvServersChange();
    }
}

void TFormSQLManager::NotifyImportParadox(TParadoxImport &sender, const QString &tableName, bool &goOn)
{
    goOn = !TFormSQLProgress::Canceled();
    if (!goOn) {
        TFormSQLProgress::SetText(ResourceString("The process has been cancelled!"));
        return;
    }
    if (tableName == QLatin1String("Finish")) {
        TFormSQLProgress::Stop();
        guarded([this] { tvServersChange(); });
        // What the server could not take is named, not dropped in silence.
        if (!sender.Skipped().isEmpty())
            MessageDlgCaption(ResourceString("Information"),
                              ResourceString("These tables were not imported completely:\n\r%1").arg(sender.Skipped().join(QStringLiteral("\n\r"))),
                              TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
    } else {
        TFormSQLProgress::SetText(ResourceString("Importing rows from %1").arg(tableName));
    }
    QCoreApplication::processEvents();
}

void TFormSQLManager::acUpdateDatabaseExecute()
{
    QTreeWidgetItem *row = selectedRow();
    if (!row)
        return;
    TFormSQLProgress::Start(ResourceString("Add changes to the database."), TFormSQLProgress::aviFindFolder, false);
    {
        const auto stop = OnScopeExit([] { TFormSQLProgress::Stop(); });
        if (m_services.VerifyDatabase)
            m_services.VerifyDatabase(selectedCompound(row->text(0)), [] { QCoreApplication::processEvents(); });
    }
    MessageDlgCaption(ResourceString("Search information"), ResourceString("You have to restart the program to get effect of the update."),
                      TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
}

void TFormSQLManager::acPropertiesExecute()
{
    if (QTreeWidgetItem *node = selectedServerNode(); node && m_services.ConnectionProperties)
        m_services.ConnectionProperties(node->text(0));
    tvServersChange();
}

void TFormSQLManager::acImportReportsExecute()
{
    if (m_services.ImportParadoxReports)
        m_services.ImportParadoxReports();
}

void TFormSQLManager::acAboutExecute()
{
    TAboutBox::Execute(m_services.ConnectionType ? m_services.ConnectionType() : TConnectionType::ctSQLServer,
                       m_services.NoBlendInAndOut && m_services.NoBlendInAndOut());
}

void TFormSQLManager::acFindCustomerExecute()
{
    m_search.Clear();
    TFormCustomerSearch::Execute(
        [this](QObject *sender, const QString &userIndex, TLocateOptions options, const QString &name) {
            guarded([&] { Find(sender, userIndex, options, name); });
        },
        this);
}

void TFormSQLManager::Find(QObject *, const QString &userIndex, TLocateOptions options, const QString &name)
{
    TBusyCursor busy;
    m_search.Options = options;
    if (!m_search.FindNext(userIndex, name)) {
        MessageDlgCaption(ResourceString("Search information"),
                          ResourceString("The search ended with no result; try to narrow the search criteria.\n\rOne way is to leave one of the "
                                         "criteria empty."),
                          TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
        return;
    }
    for (int i = 0; i < m_root->childCount(); ++i)
        if (m_root->child(i)->text(0).compare(m_search.GetSelServer(), Qt::CaseInsensitive) == 0)
            tvServers->setCurrentItem(m_root->child(i));
    if (QTreeWidgetItem *row = FindByCaption(lvDatabase, m_search.GetSelDatabase())) {
        lvDatabase->setCurrentItem(row);
        lvDatabaseChange();
    }
    if (QTreeWidgetItem *customer = FindByCaption(lvCustomers, m_search.GetSelCustomerID())) {
        lvCustomers->setCurrentItem(customer);
        lvCustomers->scrollToItem(customer);
        lvCustomers->setFocus();
    }
}

QString ShowDataConnection(const TSQLManagerServices &services, TSQLSelectMode mode, const QString &server, const QString &current)
{
    TFormSQLManager window(services, QApplication::activeWindow());
    window.SetSQLSelectMode(mode);
    if (mode == TSQLSelectMode::sqlsmDatabase) {
        window.SetSelectedServer(server);
        window.SetSelectedDatabase(current);
    }
    if (window.exec() != QDialog::Accepted)
        return current;
    return mode == TSQLSelectMode::sqlsmServer ? window.SelectedServer() : window.SelectedDatabase();
}

void InstallDataSelections(TCollector &collector)
{
    RegisterParadoxSelection(collector);
    TDataSelectionFactory::RegisterSelection(TConnectionType::ctSQLServer, [&collector] {
        const TServerExplorer explorer = [&collector](bool selectServer, const QString &userServer, const QString &current) {
            auto *server = dynamic_cast<TSQLServerInterface *>(collector.GetDataInterface());
            if (!server)
                return current;
            return ShowDataConnection(ServicesOf(*server, collector),
                                      selectServer ? TSQLSelectMode::sqlsmServer : TSQLSelectMode::sqlsmDatabase, userServer, current);
        };
        return std::make_unique<TSQLSelection>(collector, TCollector::TextQuery(), explorer);
    });
}

} // namespace kv
