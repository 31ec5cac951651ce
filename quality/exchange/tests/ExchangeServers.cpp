#include "quality/exchange/tests/ExchangeServers.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>

namespace kv::test {

const char *ServerKindName(TServerKind Kind)
{
    switch (Kind) {
    case TServerKind::Ftp: return "Ftp";
    case TServerKind::FtpTls: return "FtpTls";
    case TServerKind::Sftp: return "Sftp";
    }
    return "";
}

TExchangeServer::TExchangeServer(TServerKind Kind) : m_kind(Kind)
{
    m_root = m_dir.filePath(QStringLiteral("server"));
    QDir().mkpath(m_root);
    if (Kind == TServerKind::Sftp) {
        const QString script = SourcePath(QStringLiteral("platform/tests/support/sftp_test_server.py"));
        if (QProcess::execute(TestPython(), {QStringLiteral("-c"), QStringLiteral("import paramiko")}) != 0) {
            m_missing = QStringLiteral("python3-paramiko is not installed");
            return;
        }
        m_sftp = std::make_unique<QProcess>();
        m_sftp->start(TestPython(), {script, m_root, User(), QStringLiteral("s3cret"), m_dir.filePath(QStringLiteral("host_key"))});
        // Two lines: the port, then the host key.
        if (m_sftp->waitForStarted(10000)) {
            QList<QByteArray> lines;
            // Output can arrive in pieces, so the outer loop waits only while no whole line is
            // buffered and the inner one takes the lines that are there. A timeout or an ended
            // script leaves fewer than two lines and the port at 0.
            while (lines.size() < 2 && (m_sftp->canReadLine() || m_sftp->waitForReadyRead(20000)))
                while (lines.size() < 2 && m_sftp->canReadLine())
                    lines << m_sftp->readLine().trimmed();
            if (lines.size() == 2) {
                m_port = lines[0].toInt();
                m_hostKeyLine = QString::fromLatin1(lines[1]);
            }
        }
    } else {
        if (!FtpTestServerAvailable()) {
            m_missing = QStringLiteral("python3-pyftpdlib is not installed");
            return;
        }
        TFtpTestServerOptions options;
        options.User = User();
        options.Writable = true;
        if (Kind == TServerKind::FtpTls) {
            m_cert = m_dir.filePath(QStringLiteral("cert.pem"));
            options.Cert = m_cert;
            options.Key = m_dir.filePath(QStringLiteral("key.pem"));
            if (!MakeTestCertificate(options.Cert, options.Key, QStringLiteral("127.0.0.1"))) {
                m_missing = QStringLiteral("no test certificate");
                return;
            }
        }
        m_ftp = std::make_unique<TFtpTestServer>(m_root, options);
        m_port = m_ftp->Port;
    }
    if (m_port <= 0)
        m_missing = QStringLiteral("the server did not start");
}

TExchangeServer::~TExchangeServer()
{
    // The script gets the end of its input and five seconds before it is killed. Members go in
    // reverse order afterwards, so both server objects are gone before m_dir removes the folder
    // they serve.
    if (m_sftp) {
        m_sftp->closeWriteChannel();
        if (!m_sftp->waitForFinished(5000)) {
            m_sftp->kill();
            m_sftp->waitForFinished(5000);
        }
    }
}

QString TExchangeServer::LoginFolder() const { return m_kind == TServerKind::Sftp ? m_root : QStringLiteral("/"); }

void TExchangeServer::Apply(TDataModuleFTPQual &Module, const QString &Password, bool TrustKey) const
{
    if (m_kind == TServerKind::Sftp && TrustKey)
        TrustHostKey();
    // FtpTls also ends up as ckFTP; what sets it apart here is m_cert, which stays empty for the
    // other two kinds.
    Module.SetConnectionKind(m_kind == TServerKind::Sftp ? TDataModuleFTPQual::ckSFTP : TDataModuleFTPQual::ckFTP);
    Module.SetHost(QStringLiteral("127.0.0.1"));
    Module.SetPort(m_port);
    Module.SetUserName(User());
    Module.SetPassword(Password);
    Module.SetCACertificates(m_cert);
    Module.SetKnownHostsFile(KnownHosts());
}

bool TExchangeServer::TrustHostKey() const
{
    QFile file(KnownHosts());
    // FTP kinds have no key line and leave here before the file is opened, so an existing one is
    // not truncated.
    if (m_hostKeyLine.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(QStringLiteral("[127.0.0.1]:%1 %2\n").arg(m_port).arg(m_hostKeyLine).toLatin1());
    return true;
}

void WriteTestFile(const QString &Path, const QByteArray &Data, qint64 AgeSeconds)
{
    QDir().mkpath(QFileInfo(Path).absolutePath());
    QFile file(Path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(Data);
    file.flush(); // a later flush would stamp the file again
    if (AgeSeconds)
        file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-AgeSeconds), QFileDevice::FileModificationTime);
}

QByteArray ReadTestFile(const QString &Path)
{
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace kv::test
