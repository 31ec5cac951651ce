#pragma once
// One file-transfer interface over FTP and SFTP for the device exchange, on libcurl. One easy handle
// lives from Connect to Disconnect, so that successive calls reuse its connection. The module deals
// in remote folders and file names; it knows nothing of inspections.
//
// FTP takes explicit TLS whenever the server offers it (certificate and host name checked; a failed
// check fails the connection); a server without TLS is spoken to in plain FTP. SFTP accepts only
// host keys stored in the known-hosts file (KnownHostsFile), per host and port; an unknown or a
// changed key fails the connection, and only TrustOfferedHostKey adds one. The password goes to the
// client by option, never inside an address, and is never logged.

#include "platform/rtl/Exception.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace kv {

KV_DECLARE_EXCEPTION(EFtpQualError, Exception)

class TDataModuleFTPQual {
public:
    static constexpr std::uint8_t ckFTP = 1;
    static constexpr std::uint8_t ckSFTP = 2;

    TDataModuleFTPQual();
    ~TDataModuleFTPQual();
    TDataModuleFTPQual(const TDataModuleFTPQual &) = delete;
    TDataModuleFTPQual &operator=(const TDataModuleFTPQual &) = delete;

    QString GetHost() const { return m_host; }
    void SetHost(const QString &Value) { m_host = Value; }
    int GetPort() const { return m_port; }
    void SetPort(int Value) { m_port = Value; }
    QString GetUserName() const { return m_user; }
    void SetUserName(const QString &Value) { m_user = Value; }
    QString GetPassword() const { return m_password; }
    void SetPassword(const QString &Value) { m_password = Value; }
    // Always true: every transfer is passive (the client side never listens).
    bool GetPassive() const { return true; }
    void SetPassive(bool) {}
    std::uint8_t GetConnectionKind() const { return m_kind; }
    void SetConnectionKind(std::uint8_t Value) { m_kind = Value; }
    // The emulated remote folder: for SFTP the log-in folder after Connect, for FTP from the root.
    QString CurrentFolder() const { return m_folder; }
    // Makes the log-in folder current again (a kept connection starts each target from there).
    void ReturnToLoginFolder() { m_folder = m_loginFolder; }

    // CA certificates (PEM file) that FTP over TLS trusts besides the system's; empty: the system's.
    void SetCACertificates(const QString &File) { m_caFile = File; }
    // The known-hosts file of SFTP host keys; default <config>/Kalvora/known_hosts.
    void SetKnownHostsFile(const QString &File) { m_knownHosts = File; }
    QString KnownHostsFile() const;
    static QString DefaultKnownHostsFile();
    // After an SFTP connect refused for its host key: the key the server offered ("type base64"),
    // else empty.
    QString OfferedHostKey() const { return m_offeredKey; }
    // The offered key differs from the one stored for the server (not merely unknown).
    bool OfferedHostKeyChanged() const { return m_offeredKeyChanged; }
    // Stores the key last offered by this host and port in the known-hosts file; false when none
    // was offered or the file cannot be written.
    bool TrustOfferedHostKey();

    // Kept for the callers' order of calls; libcurl needs no preparation.
    void PrepareFtpClient() {}
    void PrepareSftpClient() {}

    // FTP: connects and logs on unless connected; raises EFtpQualError on failure. SFTP: connects
    // and records the log-in folder; a failure leaves the module unconnected and raises nothing.
    void Connect();
    void Disconnect();
    bool IsConnected() const;

    bool FolderExists(const QString &Path, bool Normalize);
    bool ChangeFolder(const QString &Path, bool Normalize);
    // Makes and removes a folder; raise EFtpQualError on failure.
    void MakeFolder(const QString &Path, bool Normalize);
    void RemoveFolder(const QString &Path, bool Normalize);
    // The names of the current folder ("." and ".." left out); SFTP keeps only names that match
    // Mask, FTP sends no mask. A failed listing sets *Ok false and gives no names.
    QStringList ListNames(const QString &Mask, bool *Ok = nullptr);
    // The number of names ListNames gives; -1 when the listing failed.
    int CountNames(const QString &Mask);

    // Sends LocalFile under Name (FTP STOR / SFTP write), replacing a file of that name; false on failure.
    bool Upload(const QString &LocalFile, const QString &Name);
    // Fetches Name into LocalFile, overwriting it; true when LocalFile exists afterwards.
    bool Download(const QString &Name, const QString &LocalFile);
    // The size of Name; -1 when the server has no such file; raises EFtpQualError on other failures.
    std::int64_t FileSize(const QString &Name);
    // The modification time of Name in UTC seconds since 1970; 0 when the server gives none (or
    // has no such file, FTP); raises EFtpQualError on other failures.
    std::int64_t FileDate(const QString &Name);
    // Deletes Name; failures are ignored.
    void DeleteFile(const QString &Name);
    // Renames Name to NewName in the current folder; false on failure.
    bool RenameFile(const QString &Name, const QString &NewName);
    // After a successful FTP Connect: the connection runs over TLS.
    bool UsesTls() const { return m_tls; }
    // Why the last Connect failed (the transfer library's text); empty after a success.
    QString LastError() const { return m_lastError; }

    static QString NormalizePath(const QString &Path);
    QString JoinPath(const QString &Name) const;
    // Names travel as UTF-8 on both protocols.
    static QByteArray EncodeName(const QString &Text) { return Text.toUtf8(); }
    static QString DecodeName(const QByteArray &Text) { return QString::fromUtf8(Text); }

private:
    struct TRequest;
    bool sftp() const { return m_kind != ckFTP; }
    // The address of Path (absolute from the server's root) with an optional file name.
    QByteArray url(const QString &Path, const QString &Name = {}) const;
    QString resolve(const QString &Path) const;
    void begin(TRequest &Request);
    int perform(TRequest &Request);
    int quote(const QByteArray &Command, const QString &Folder);
    bool folderOpens(const QString &Folder);
    // The size (Date false) or UTC stamp of Name; -1 when missing or not given.
    std::int64_t fileInfo(const QString &Name, bool Date);

    void *m_handle = nullptr;
    std::uint8_t m_kind = ckFTP;
    QString m_host;
    int m_port = 21;
    QString m_user, m_password;
    QString m_folder, m_loginFolder;
    QString m_caFile, m_knownHosts;
    QString m_offeredKey;
    int m_offeredKeyType = 0;
    bool m_offeredKeyChanged = false;
    QString m_lastError;
    bool m_connected = false;
    bool m_tls = false;

    friend struct TFtpQualCallbacks;
};

// The names of a name listing (one per line, CR LF or LF): empty lines, "." and ".." left out,
// each name decoded from UTF-8.
QStringList ParseNameListing(const QByteArray &Listing);

} // namespace kv
