#pragma once
// The "Data connection" window of the server flavour: the servers, the program's databases on the
// selected server with their creation dates, and the customers of the selected database. From it the
// user creates, renames, deletes, copies, exports, imports and updates databases, makes one from a
// folder of the file store, edits a server's connection properties, finds a customer on all servers
// and imports the file store's system reports. The server work goes through TSQLManagerServices.

#include "domain/vocabulary/StateEnums.h"
#include "persistence/data/DTSTasks.h"
#include "persistence/data/ParadoxImport.h"
#include "persistence/data/windows/FrmCustomerSearch.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <vector>

class QAction;
class QLabel;
class QStatusBar;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace kv {

class ICollector;
class TCollector;
class TSQLServerInterface;

enum class TSQLSelectMode { sqlsmServer = 0, sqlsmDatabase = 1 };

// The server work of the window, one function each (ServicesOf binds them to the selector).
struct TSQLManagerServices {
    std::function<QStringList()> GetServers;
    std::function<QStringList(const QString &server, bool withCreated)> GetDatabases; // name, or name;created
    std::function<QStringList(const QString &compound)> GetCustomers;                 // "UserIndex;Name"
    std::function<void(const QString &compound)> NewDatabase;
    std::function<void(const QString &server, const QString &oldName, const QString &newName)> Rename;
    std::function<void(const QString &compound)> DeleteDatabase;
    std::function<void(const QString &source, const QString &dest, TJobFinish onFinish)> Copy;
    std::function<void(const QString &source, const QString &fileName, TJobFinish onFinish)> Export;
    std::function<void(const QString &fileName, const QString &dest, TJobFinish onFinish)> Import;
    std::function<QStringList(const QString &folder, const QString &dest, const TNotifyParadoxImport &onNotify)> ImportParadox;
    std::function<void(const QString &compound, const std::function<void()> &onProgress)> VerifyDatabase;
    std::function<void(const QString &server)> ConnectionProperties;
    std::function<void()> ImportParadoxReports;
    std::function<QString()> UserServer;   // the server of the user database
    std::function<QString()> DataPath;     // the customer database in use
    std::function<TConnectionType()> ConnectionType;
    std::function<bool()> NoBlendInAndOut;
    // The file dialogs and the folder choice; false for Cancel.
    std::function<bool(const QString &proposed, QString &fileName)> SaveExchangeFile;
    std::function<bool(QString &fileName)> OpenExchangeFile;
    std::function<bool(const QString &caption, QString &folder)> SelectFolder;
    std::function<bool(const QString &caption, const QString &prompt, QString &value)> InputQuery;
    // The text the clipboard holds / is to hold.
    std::function<QString()> ClipboardText;
    std::function<void(const QString &)> SetClipboardText;
};
TSQLManagerServices ServicesOf(TSQLServerInterface &server, ICollector &collector);

// The customer search over every server's databases and customers, loaded on first visit.
class TSearch {
public:
    explicit TSearch(const TSQLManagerServices &services) : m_services(services) {}
    void SetServerList(const QStringList &servers);
    void Clear();
    // Goes on from the last hit; false (and the search starts again) when no further customer matches.
    bool FindNext(const QString &userIndex, const QString &name);
    QString GetSelServer() const;
    QString GetSelDatabase() const;
    QString GetSelCustomerID() const;
    void EndSearch() {}
    TLocateOptions Options{true, true};

private:
    struct TDatabaseEntry {
        QString Name;
        bool Loaded = false;
        QStringList Customers;
    };
    struct TServerEntry {
        QString Name;
        bool Loaded = false;
        std::vector<TDatabaseEntry> Databases;
    };
    bool matches(const QString &value, const QString &criterion) const;

    const TSQLManagerServices &m_services;
    std::vector<TServerEntry> m_servers;
    int m_serverIndex = 0;
    int m_databaseIndex = 0;
    int m_customerIndex = -1;
};

class TFormSQLManager : public QDialog {
    Q_OBJECT
public:
    explicit TFormSQLManager(TSQLManagerServices services, QWidget *parent = nullptr);
    ~TFormSQLManager() override;

    void SetSQLSelectMode(TSQLSelectMode mode);
    void SetSelectedServer(const QString &name) { m_selectedServer = name; }
    void SetSelectedDatabase(const QString &name) { m_selectedDatabase = name; }
    QString SelectedServer() const { return m_selectedServer; }
    QString SelectedDatabase() const { return m_selectedDatabase; }

    void InitServers();
    void SelectFirst();
    void tvServersChange();
    void lvDatabaseChange();
    // A row's name was edited; false when the name was refused (the row gets its former name back).
    bool lvDatabaseEdited(QTreeWidgetItem *row, const QString &name);
    void lvDatabaseEditing(QTreeWidgetItem *row);
    void acSelectUpdate();
    bool DBSelected() const;
    bool ServerSelected() const;
    void acSelectExecute();
    void acNewExecute();
    void acEditCopyExecute();
    void acEditPasteExecute();
    void acEditDeleteExecute();
    void acExportExecute();
    void acImportExecute();
    void acImportParadoxExecute();
    void acPropertiesExecute();
    void acFindCustomerExecute();
    void acUpdateDatabaseExecute();
    void acImportReportsExecute();
    void acAboutExecute();
    bool DatabaseExists(const QString &name) const;
    QTreeWidgetItem *FindByCaption(QTreeWidget *list, const QString &text) const;
    QString GetUniqName(const QString &name) const;
    bool ValidateCopyText(const QString &text) const;
    void Export(const QString &fileName);
    void Import(const QString &fileName);
    void ImportParadox(const QString &folder, const QString &name);
    void Find(QObject *sender, const QString &userIndex, TLocateOptions options, const QString &name);
    // Whether the item carries the mark of the server or database in use.
    static bool InUse(const QTreeWidgetItem *item);

    QTreeWidget *tvServers = nullptr;
    QTreeWidget *lvDatabase = nullptr;
    QTreeWidget *lvCustomers = nullptr;
    QStatusBar *StatusBar = nullptr;
    QTimer *tiStart = nullptr;
    QAction *acNew = nullptr, *acSelect = nullptr, *acProperties = nullptr, *acImport = nullptr, *acExport = nullptr,
            *acClose = nullptr, *acEditCopy = nullptr, *acEditPaste = nullptr, *acEditDelete = nullptr, *acFindCustomer = nullptr,
            *acCustomize = nullptr, *acImportReports = nullptr, *acImportParadox = nullptr, *acUpdateDatabase = nullptr,
            *acHelpContents = nullptr, *acAbout = nullptr;
    // The skipped tables of the last import from a folder.
    QStringList LastSkipped;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Runs a handler; an error stops the progress window and goes to the error box.
    void guarded(const std::function<void()> &work);
    QString selectedCompound(const QString &database) const;
    QTreeWidgetItem *selectedServerNode() const;
    QTreeWidgetItem *selectedRow() const;
    void setInUse(QTreeWidgetItem *item, bool inUse);
    void NotifyCopyFinish();
    void NotifyImportParadox(TParadoxImport &sender, const QString &tableName, bool &goOn);
    void EditCaption(QTreeWidgetItem *row, const QString &name);
    void selectRow(const QString &name);

    TSQLManagerServices m_services;
    TSearch m_search;
    TSQLSelectMode m_mode = TSQLSelectMode::sqlsmDatabase;
    QString m_selectedServer;
    QString m_selectedDatabase;
    bool m_busy = false;
    bool m_newRow = false;
    bool m_editingRow = false;
    QString m_oldCaption;
    QString m_lastParadoxFolder;
    QTreeWidgetItem *m_root = nullptr;
};

// Shows the window modally in the mode, on server with current as the selected database (server
// mode: current is the server); answers the choice it ends with, or current when it was cancelled.
QString ShowDataConnection(const TSQLManagerServices &services, TSQLSelectMode mode, const QString &server, const QString &current);

// Makes the collector's data selections the windows': the database management window for the file
// store, and for the server the data connection window where browsing servers is allowed.
void InstallDataSelections(TCollector &collector);

} // namespace kv
