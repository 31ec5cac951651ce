#pragma once
// The editor of one sync device ("User Defined Sync Device"): name, description, local and external
// folders with their lamps, the active switch, groups, and for a server device host, user name,
// password, port and remote folder. "Test connection" checks an FTP server (its remote folder found
// or made part by part) or an SFTP server (a generated test file uploaded, renamed and removed),
// through the device exchange's transfer module, and writes each SFTP step into a log. The
// password is never written into the log, the lamps, a message or an address.
//
// Ownership: the editor owns its test module; the administration window owns the editor.

#include "app/shell/bases/FormBase.h"
#include "quality/exchange/DataModuleFTPQual.h"

#include <QPixmap>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTreeWidget;

namespace kv {

class TFrEditSyncDevice : public TDialogMainBase {
    Q_OBJECT
public:
    enum TLampState { lsOff = 0, lsFailed = 1, lsWorking = 2, lsGood = 3 };
    enum TLamp { imConnected = 0, imSendRecieve = 1, imValidConnection = 2, imValidFolder = 3, imLocalSyncFolderValid = 4,
                 imExternalSyncFolderValid = 5 };

    explicit TFrEditSyncDevice(QWidget *Owner = nullptr);
    ~TFrEditSyncDevice() override;

    // The lamp's state, and the picture each state shows.
    TLampState LampState(int Lamp) const { return m_lampStates[Lamp]; }
    static QPixmap LampPicture(TLampState State);

    // Stores the folder in its field (when it differs) and sets the folder's lamp: off for an empty
    // path, good when the folder exists, failed when not.
    void SetLocalSyncFolder(const QString &Folder);
    void SetExternalSyncFolder(const QString &Folder);
    // The server address without the password: "ftp://" user "@" host "/" folder.
    QString AccountAddress() const;

    // --- Connection test -------------------------------------------------------------------------
    // True when the server answered as asked; the outcome shows in the lamps, the log and balloons.
    bool RunConnectionTest();
    bool TestFtpConnection();
    bool TestSftpConnection();
    // The module the tests use (its known-hosts file and trusted certificates may be set).
    TDataModuleFTPQual &TestModule() { return *m_module; }
    // The remote folder was missing at the last test.
    bool FolderMissing() const { return m_folderMissing; }
    // Adds a log row: the current time, the text and the error or information picture.
    void AddLogEntry(const QString &Text, bool Error);
    // How a folder is chosen by the "..." buttons (default: the folder dialog); empty: none chosen.
    std::function<QString(const QString &Start)> ChooseFolder;

    QLineEdit *edDisplayName = nullptr, *edDeviceType = nullptr, *edLocalSyncFolder = nullptr, *edDescription = nullptr, *edExternalSyncFolder = nullptr;
    QLineEdit *edFTPServer = nullptr, *edFTPUserName = nullptr, *edFTPPassword = nullptr, *edFTPFolder = nullptr, *edGrouping = nullptr;
    QPushButton *btLocalSyncFolder = nullptr, *btExternalSyncFolder = nullptr, *btTestConnection = nullptr, *btnOK = nullptr, *btnCancel = nullptr;
    QSpinBox *fnumPort = nullptr;
    QCheckBox *cbAutoCreateFolders = nullptr, *cbSFTP = nullptr, *cbFTPPassive = nullptr, *cbDownloadImagesFromFTP = nullptr, *cbDeleteDownloadedFTPImages = nullptr;
    QCheckBox *rxswDisabledDevice = nullptr;
    QAction *miShowHidePassword = nullptr;
    QTreeWidget *lvLog = nullptr;
    QLabel *Lamps[6] = {};
    QLabel *lbValidConnection = nullptr, *lbValidFolder = nullptr, *lbLocalValidFolder = nullptr, *lbExternalValidFolder = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void setLamp(int Lamp, TLampState State);
    void setFolder(QLineEdit *Edit, int Lamp, const QString &Folder);
    void chooseFolder(QLineEdit *Edit, int Lamp);
    void openFolderOf(QLineEdit *Edit) const;
    void showLog(bool Shown);
    void accessAccount();
    bool ftpFolderExists(const QString &Folder);
    bool createFtpFolders(const QString &Folder);
    bool connectSftp();

    std::unique_ptr<TDataModuleFTPQual> m_module;
    TLampState m_lampStates[6] = {};
    bool m_folderMissing = false;
    bool m_logShown = false;
};

// The text of the SFTP test file: what it is, and nothing of the program's own settings.
QByteArray SftpTestFileContent(const QString &Name);

} // namespace kv
