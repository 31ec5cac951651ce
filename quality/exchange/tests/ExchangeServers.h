#pragma once
// Loopback servers for the device-exchange tests and benchmark: plain FTP, FTP with explicit TLS,
// and SFTP, each serving a temporary folder with one writable account.

#include "platform/tests/support/FtpTestServer.h"
#include "quality/exchange/DataModuleFTPQual.h"

#include <QTemporaryDir>

#include <memory>

namespace kv::test {

enum class TServerKind { Ftp, FtpTls, Sftp };

const char *ServerKindName(TServerKind Kind);

class TExchangeServer {
public:
    explicit TExchangeServer(TServerKind Kind);
    ~TExchangeServer();
    // Empty when the server runs; else why it could not start.
    QString Missing() const { return m_missing; }
    TServerKind Kind() const { return m_kind; }
    int Port() const { return m_port; }
    // The server's folder on disk, and the folder the account logs in to (SFTP: its home).
    QString Root() const { return m_root; }
    // What the account's log-in folder is called on the server ("/" for FTP).
    QString LoginFolder() const;
    QString Cert() const { return m_cert; }
    QString KnownHosts() const { return m_dir.filePath(QStringLiteral("known_hosts")); }
    // Sets the module up for this server: its certificate trusted, its host key known unless not TrustKey.
    void Apply(TDataModuleFTPQual &Module, const QString &Password = QStringLiteral("s3cret"), bool TrustKey = true) const;
    // Writes the server's host key into KnownHosts (SFTP); false on failure.
    bool TrustHostKey() const;
    QString HostKeyLine() const { return m_hostKeyLine; }
    static QString User() { return QStringLiteral("insp"); }

private:
    TServerKind m_kind;
    QTemporaryDir m_dir;
    QString m_root, m_cert, m_missing, m_hostKeyLine;
    int m_port = 0;
    std::unique_ptr<TFtpTestServer> m_ftp;
    std::unique_ptr<QProcess> m_sftp;
};

// Writes Data into Path (folders made), its modification time AgeSeconds back when not 0.
void WriteTestFile(const QString &Path, const QByteArray &Data, qint64 AgeSeconds = 0);
// The content of Path; "<missing>" when it cannot be read.
QByteArray ReadTestFile(const QString &Path);

} // namespace kv::test

// Skips a test whose server cannot run here, and fails it under CI.
#define KV_REQUIRE_SERVER(Server)                                                                  \
    do {                                                                                           \
        if (!(Server).Missing().isEmpty()) {                                                       \
            if (qEnvironmentVariableIsSet("CI"))                                                   \
                FAIL() << (Server).Missing().toStdString();                                        \
            GTEST_SKIP() << (Server).Missing().toStdString();                                      \
        }                                                                                          \
    } while (false)
