#pragma once
// The loopback FTP server of the tests (ftp_test_server.py beside this header), started and ended
// by the test that needs it. It runs on Debian's python3 with python3-pyftpdlib.
#include "platform/tests/support/TestPaths.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace kv::test {

inline const QString &TestPython()
{
    static const QString python = QStringLiteral("/usr/bin/python3");
    return python;
}

inline QString FtpTestServerScript() { return SourcePath(QStringLiteral("platform/tests/support/ftp_test_server.py")); }

// True when the server's modules are installed.
inline bool FtpTestServerAvailable()
{
    return QProcess::execute(TestPython(), {QStringLiteral("-c"), QStringLiteral("import pyftpdlib, cryptography")}) == 0;
}

// Writes a self-signed certificate for Name (an IP or a host) and its key; false on failure.
inline bool MakeTestCertificate(const QString &Cert, const QString &Key, const QString &Name)
{
    return QProcess::execute(TestPython(), {FtpTestServerScript(), QStringLiteral("--make-cert"), Cert, Key, Name}) == 0;
}

struct TFtpTestServerOptions {
    QString User = QStringLiteral("update");
    QString Password = QStringLiteral("s3cret");
    bool Writable = false;
    // Empty: plain FTP; else explicit TLS with this certificate and key.
    QString Cert, Key;
};

class TFtpTestServer {
public:
    // Serves Root on 127.0.0.1; Port stays 0 when the server did not start.
    explicit TFtpTestServer(const QString &Root, const TFtpTestServerOptions &Options = {})
    {
        QStringList args{FtpTestServerScript(), Root, Options.User, Options.Password};
        if (Options.Writable)
            args << QStringLiteral("--writable");
        if (!Options.Cert.isEmpty())
            args << QStringLiteral("--tls") << Options.Cert << Options.Key;
        m_process.start(TestPython(), args);
        if (m_process.waitForStarted(10000) && m_process.waitForReadyRead(10000))
            Port = m_process.readLine().trimmed().toInt();
    }
    TFtpTestServer(const TFtpTestServer &) = delete;
    TFtpTestServer &operator=(const TFtpTestServer &) = delete;
    ~TFtpTestServer()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    int Port = 0;

private:
    QProcess m_process;
};

} // namespace kv::test
