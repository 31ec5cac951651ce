#pragma once
// The "Database management" window of the file store: a folder tree in which the user picks a
// customer or user database folder, sees whether it holds a database of the right kind and version,
// creates folders and databases, upgrades an older database after a backup, asks for packing, and
// searches folders for databases (TSearchThread). TDataDialog runs the window for one kind of
// database; TParadoxSelection answers the data selection with it.

#include "domain/vocabulary/StateEnums.h"
#include "persistence/data/DataSelection.h"

#include <QDialog>

#include <functional>

class QFileSystemModel;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QTreeView;

namespace kv {

class ICollector;
class TDBInfo;
class TDataDialog;

enum class TVersionComp { vcDBEqual = 0, vcDBToLow = 1, vcDBToHigh = 2 };

// What the window needs of the collector, one function each (ServicesOf binds them to it).
struct TDBLocateServices {
    std::function<QString()> DBVersionNo; // the program's structure version of the file store
    std::function<void(const QString &name, TDatabaseType type, TDBInfo *info)> CreateDatabase;
    std::function<bool(TDatabaseType type)> VersionVerify;
    std::function<void(TDatabaseType type)> RepairDB;
    std::function<bool(const QString &source, const QString &dest)> CopyFilesFromSource;
    std::function<bool()> GetShowHiddenDirectories;
    std::function<void(bool value)> SetShowHiddenDirectories;
    std::function<QString()> GetDataPath;
    std::function<QString()> GetUserPath;
    // Today as a day number of the platform's date serial.
    std::function<double()> Today;
    // Asks for one text (value: default in, answer out); false for Cancel.
    std::function<bool(const QString &caption, const QString &prompt, QString &value)> InputQuery;
};
TDBLocateServices ServicesOf(ICollector &collector);

// Whether the database folder's tables file has the table (opened read-only: nothing is made).
bool FolderHoldsTable(const QString &folder, const QString &table);

class TDBLocateForm : public QDialog {
    Q_OBJECT
public:
    TDBLocateForm(QWidget *owner, const QString &folder, TDatabaseType databaseType, TDBLocateServices services);
    ~TDBLocateForm() override;

    void SetDialog(TDataDialog *dialog) { m_dialog = dialog; }
    void SetDatabaseType(TDatabaseType databaseType);
    TDatabaseType DatabaseType() const { return m_databaseType; }
    QString InfoFileName() const { return m_infoFileName; }
    bool CheckDir();
    void CheckDB();
    TVersionComp UpgradeCheck();
    static QString GetMarkedDBDescriptions(const QString &fileName);
    static QString GetMarkedDBVersion(const QString &fileName);
    void SetMarkedDBVersion(const QString &fileName);
    // Creates a database named name in folder; false when it could not be made.
    bool CreateNewDB(const QString &name, const QString &folder);
    bool RecoverDB();
    void TryRecoverDB();
    // The selected folder; empty when none.
    QString GetDirectory() const;
    // Selects folder in the tree and makes it visible.
    void SetDirectory(const QString &folder);
    QString GetErrorMessage() const;
    void SetErrorMessage(const QString &text);
    bool Pack() const { return m_pack; }
    void SetPack(bool value) { m_pack = value; }

    // The buttons' work; errors raise (the button handlers show them in the error box).
    void CreateExecute();
    void NewFolderExecute();
    void UpgradeExecute();
    void PackExecute();
    void FindExecute();
    void FolderLinkExecute();
    void OpenExecute();

    QTreeView *tvFolders = nullptr;
    QLabel *lbHeader = nullptr;
    QPushButton *btnOpen = nullptr;
    QPushButton *btnCreate = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *btnHelp = nullptr;
    QPushButton *btnNew = nullptr;
    QPushButton *btnFolderLink = nullptr;
    QPlainTextEdit *meStatus = nullptr;
    QPushButton *btnUpgrade = nullptr;
    QPushButton *btnPack = nullptr;
    QListWidget *lbResults = nullptr;
    QPushButton *btnFind = nullptr;
    QPushButton *btnClear = nullptr;
    QLabel *lbAnimation = nullptr;
    QLabel *lbSearchText = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    // Runs a button's work; its error is shown in the error box and the window stays open.
    void guarded(const std::function<void()> &work);
    void startAnimation();
    void stopAnimation();

    TDBLocateServices m_services;
    QFileSystemModel *m_model = nullptr;
    QTimer *m_timer = nullptr;
    QString m_infoFileName = QStringLiteral("KVDB.ini");
    TDatabaseType m_databaseType = TDatabaseType::dtData;
    QString m_startFolder;
    TDataDialog *m_dialog = nullptr;
    bool m_pack = false;
    bool m_busy = false;
};

class TDataDialog {
public:
    explicit TDataDialog(TDBLocateServices services) : m_services(std::move(services)) {}
    virtual ~TDataDialog() = default;
    void SetFolder(const QString &folder) { m_folder = folder; }
    QString Folder() const { return m_folder; }
    void SetMessage(const QString &message) { m_message = message; }
    QString Message() const { return m_message; }
    std::function<void(TDataDialog &sender, TDBInfo &dbInfo)> OnExtractDBInfo;
    void DoExtractDBInfo(TDBInfo &dbInfo);
    // Shows the window; a platform error while opening it is shown in a second window's status.
    bool Execute();
    bool OpenDialog();
    virtual TDatabaseType GetDatabaseType() const = 0;
    virtual QString GetCurrentFolder() const = 0;
    // Shows the window modally and answers its result (tests replace it).
    std::function<int(TDBLocateForm &form)> ShowModal = [](TDBLocateForm &form) { return form.exec(); };

protected:
    TDBLocateServices m_services;

private:
    QString m_folder;
    QString m_message;
};

class TCustomerDataDialog : public TDataDialog {
public:
    using TDataDialog::TDataDialog;
    TDatabaseType GetDatabaseType() const override { return TDatabaseType::dtData; }
    QString GetCurrentFolder() const override { return m_services.GetDataPath ? m_services.GetDataPath() : QString(); }
};

class TUserDataDialog : public TDataDialog {
public:
    using TDataDialog::TDataDialog;
    TDatabaseType GetDatabaseType() const override { return TDatabaseType::dtUser; }
    QString GetCurrentFolder() const override { return m_services.GetUserPath ? m_services.GetUserPath() : QString(); }
};

class TParadoxSelection : public IDataSelection {
public:
    explicit TParadoxSelection(TDBLocateServices services) : m_services(std::move(services)) {}
    QString SelectData(const QString &Current) override;
    QString SelectUser(const QString &Current) override;

private:
    TDBLocateServices m_services;
};

// Makes the data selection of the file store answer with the database management window.
void RegisterParadoxSelection(ICollector &collector);

} // namespace kv
