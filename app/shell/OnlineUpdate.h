#pragma once
// The online update: the download window checks the maker's FTP server for a newer release,
// fetches the updater into a per-user private folder and starts it once its signature and digest
// hold. The release file is signed (Ed25519, "<release file>.sig" beside it) with the key of the
// installation setting "UpdatePublicKey" (base64 of the 32 key bytes); its section names the
// updater's SHA-256 ("SHA256"). Server, account and names come from the update settings only.

#include "app/shell/bases/FormBase.h"
#include "platform/ui/Ports.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace kv {

class IInternet;

// --- Release file ---------------------------------------------------------------------------

struct TReleaseEntry {
    QString Version;
    bool Discontinued = false;
    QString Filename;
    QString Sha256; // hex digest of the updater
};

// Section names rank part by part as numbers ("4.10" above "4.2", "4.100" below "5.0"); a name
// without "." ranks as 0. Raises EConvertError for a part that is no whole number.
int CompareReleaseNames(const QString &A, const QString &B);
// The section to read: none without sections; the one section under its own name; else, without
// "Fileinfo", the highest ranked (the first of equal ranks). Raises as CompareReleaseNames.
QString ChooseReleaseSection(const QStringList &Sections);
// Reads the chosen section of the release file (empty entry for a missing file).
TReleaseEntry ReadReleaseEntry(const QString &FileName);

// True when Signature is a valid Ed25519 signature of Data under the base64 public key.
bool VerifyEd25519(const QByteArray &Data, const QByteArray &Signature, const QString &PublicKeyBase64);
// The lower-case hex SHA-256 of the file; empty when it cannot be read.
QString FileSha256(const QString &FileName);

// The per-user 0700 folder that receives the release file and the updater.
QString UpdateDownloadFolder();
// The updater's local file in that folder.
QString UpdaterFileName();

// --- FTP client -----------------------------------------------------------------------------

// One FTP session on libcurl: passive, port 21 unless the host names one ("host:port"), explicit
// TLS with verified certificate and host name whenever the server offers it.
class TUpdateFtp {
public:
    TUpdateFtp();
    ~TUpdateFtp();
    TUpdateFtp(const TUpdateFtp &) = delete;
    TUpdateFtp &operator=(const TUpdateFtp &) = delete;

    // Logs in at the transparent proxy first (UseProxy and the settings hold a proxy account).
    void SetUseProxy(bool Value) { m_useProxy = Value; }
    // Reads the update settings, logs in and changes to the start folder; false on any failure.
    bool Connect();
    bool Connected() const { return m_handle != nullptr; }
    void Disconnect();
    // The remote file's size below the update folder; -1 when missing or on failure.
    qint64 FileSize(const QString &Name);
    // Fetches the remote file below the update folder into Local (overwritten, owner only);
    // at most MaxSize bytes. False on failure or abort (the partial file is removed).
    bool Fetch(const QString &Name, const QString &Local, qint64 MaxSize);
    // Ends the running transfer at its next callback.
    void Abort() { m_aborted = true; }
    bool Aborted() const { return m_aborted; }
    QString ReleaseFileName() const { return m_releaseFile; }

    // Called with the bytes received so far after each received block.
    std::function<void(qint64 Received)> OnWork;

    // The settings source (tests); empty restores the update-settings library.
    static void SetInternetSource(std::function<std::shared_ptr<IInternet>()> Source);

private:
    QByteArray url(const QString &Folder, const QString &Name) const;
    void prepare(void *Handle) const;
    static size_t write(char *Data, size_t Size, size_t Count, void *Self);
    static int progress(void *Self, qint64, qint64, qint64, qint64);

    void *m_handle = nullptr;
    void *m_quote = nullptr; // the account's log-in after the proxy's
    bool m_useProxy = false;
    bool m_aborted = false;
    QString m_host;
    int m_port = 21;
    QByteArray m_user, m_password, m_proxyUser, m_proxyPassword;
    QString m_startFolder, m_updateFolder, m_releaseFile;
    // transfer state
    void *m_file = nullptr;
    qint64 m_received = 0, m_limit = 0;
};

// --- Windows -------------------------------------------------------------------------------

class TFrDownload : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TFrDownload(QWidget *Owner = nullptr);
    ~TFrDownload() override;

    // Connection test: connect, then disconnect in every case.
    bool CanConnect();
    // The check at the window's first activation (log, release check, LastAutoDate).
    void RunCheck();
    // The "Download" button.
    void Download();
    // The "Abort" button.
    void AbortTransfer();
    // Connects, fetches and reads the release file without asking, disconnects and records the
    // check's date; true when a newer release may be downloaded.
    bool CheckOnServer();
    // Reads the release file fetched last; Ask asks the user.
    bool CheckRelease(bool Ask);
    bool DownloadReleaseInfo();

    // Escape and the close button wait for the running transfer (Abort ends it).
    void reject() override;

    bool UpdateAvailable() const { return m_updateAvailable; }
    QStringList LogLines() const;

    // Asks whether Version is to be downloaded (the question dialog unless replaced).
    std::function<bool(const QString &Version)> AskDownload;
    // Called after each received block (tests abort here).
    std::function<void()> OnProgress;

protected:
    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;

private:
    bool connectToServer();
    bool fetch(const QString &Name, const QString &Local, qint64 MaxSize);
    void log(const QString &Line);
    void appendToLastLine(const QString &Text);
    void resetProgress();
    void setBusy(bool Busy);
    void work(qint64 Received);

    TUpdateFtp m_ftp;
    bool m_firstActivation = true;
    bool m_running = false;
    bool m_updateAvailable = false;
    bool m_timed = false;
    QString m_timingCaption;
    QElapsedTimer m_started;
    TReleaseEntry m_release;
    QListWidget *m_log;
    QProgressBar *m_progress;
    QLabel *m_line1, *m_line2, *m_animation, *m_connected, *m_send, *m_receive;
    QPushButton *m_download, *m_abort, *m_close, *m_help;
};

// The question whether a found release is to be downloaded; repeats the check on its own session.
class TFrDownloadAsk : public TDialogMainBase {
    Q_OBJECT
public:
    TFrDownloadAsk(const QString &Question, QWidget *Owner = nullptr);

protected:
    void showEvent(QShowEvent *Event) override;

private:
    bool m_firstActivation = true;
};

// Checks without showing the window; asks to show it when a newer release was found.
bool CheckForProgramUpdate(QWidget *Owner = nullptr);
bool CanConnectToUpdateServer();

} // namespace kv
