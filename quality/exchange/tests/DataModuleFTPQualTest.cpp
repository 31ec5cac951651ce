// The transfer module against the loopback servers: the same cases on FTP, FTP with TLS and SFTP.
#include "quality/exchange/DataModuleFTPQual.h"
#include "quality/exchange/tests/ExchangeServers.h"

#include <QDateTime>
#include <QTimeZone>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv {
namespace {

using test::TExchangeServer;
using test::TServerKind;

TEST(DataModuleFTPQualPaths, NormalizePathAndListing)
{
    const struct {
        const char *In, *Out;
    } cases[] = {{"", "/"}, {"a\\b\\", "/a/b"}, {"/", "/"}, {"insp", "/insp"}, {"/x/y/", "/x/y"}};
    for (const auto &c : cases)
        EXPECT_EQ(TDataModuleFTPQual::NormalizePath(QString::fromUtf8(c.In)), QString::fromUtf8(c.Out)) << c.In;
    EXPECT_EQ(ParseNameListing("a.jpg\r\n.\r\n..\r\n\r\nb c.dat\nGr\xc3\xbc\xc3\x9f.txt"),
              (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b c.dat"), QString::fromUtf8("Grüß.txt")}));
}

TEST(DataModuleFTPQualPaths, AClosedPortRaisesNothingForSftpAndFailsFtp)
{
    TDataModuleFTPQual m;
    m.SetHost(QStringLiteral("127.0.0.1"));
    m.SetPort(1); // nothing listens there
    m.SetUserName(QStringLiteral("u"));
    m.SetPassword(QStringLiteral("p"));
    m.SetConnectionKind(TDataModuleFTPQual::ckSFTP);
    EXPECT_NO_THROW(m.Connect());
    EXPECT_FALSE(m.IsConnected());
    EXPECT_FALSE(m.ChangeFolder(QStringLiteral("/insp"), true));
    m.SetConnectionKind(TDataModuleFTPQual::ckFTP);
    EXPECT_THROW(m.Connect(), EFtpQualError);
    EXPECT_FALSE(m.IsConnected());
    m.SetConnectionKind(3);
    EXPECT_FALSE(m.IsConnected());
}

class DataModuleFTPQual : public testing::TestWithParam<TServerKind> {
protected:
    void SetUp() override
    {
        server = std::make_unique<TExchangeServer>(GetParam());
        KV_REQUIRE_SERVER(*server);
        server->Apply(m);
    }
    QString onServer(const QString &Relative) const { return QDir(server->Root()).filePath(Relative); }

    std::unique_ptr<TExchangeServer> server;
    TDataModuleFTPQual m;
    QTemporaryDir local;
};

TEST_P(DataModuleFTPQual, FilesAndFoldersRoundTrip)
{
    test::WriteTestFile(onServer(QStringLiteral("insp/old.dat")), "old");
    test::WriteTestFile(onServer(QStringLiteral("insp/photo.txt")), "t");
    {
        QFile old(onServer(QStringLiteral("insp/old.dat")));
        ASSERT_TRUE(old.open(QIODevice::ReadWrite));
        old.setFileTime(QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC), QFileDevice::FileModificationTime);
    }
    ASSERT_NO_THROW(m.Connect());
    ASSERT_TRUE(m.IsConnected());
    EXPECT_EQ(m.CurrentFolder(), server->LoginFolder());
    EXPECT_TRUE(m.FolderExists(QStringLiteral("insp"), true));
    EXPECT_FALSE(m.FolderExists(QStringLiteral("nowhere"), true));
    EXPECT_FALSE(m.ChangeFolder(QStringLiteral("nowhere"), true));
    EXPECT_EQ(m.CurrentFolder(), server->LoginFolder()) << "a failed change keeps the folder";
    ASSERT_TRUE(m.ChangeFolder(QStringLiteral("insp"), true));

    // The mask is not the filter: callers keep the kind of file they want.
    bool ok = false;
    QStringList names = m.ListNames(QStringLiteral("*.dat"), &ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(names.contains(QStringLiteral("old.dat")));
    EXPECT_EQ(m.FileSize(QStringLiteral("old.dat")), 3);
    EXPECT_EQ(m.FileDate(QStringLiteral("old.dat")), 1700000000);
    EXPECT_EQ(m.FileSize(QStringLiteral("missing.dat")), -1);

    const QString upload = local.filePath(QStringLiteral("up.dat"));
    test::WriteTestFile(upload, QByteArray(5000, 'x'));
    ASSERT_TRUE(m.Upload(upload, QStringLiteral("Insp 17#X.dat")));
    EXPECT_EQ(m.FileSize(QStringLiteral("Insp 17#X.dat")), 5000);
    EXPECT_NEAR(double(m.FileDate(QStringLiteral("Insp 17#X.dat"))), double(QDateTime::currentSecsSinceEpoch()), 120.0);
    // An upload over an existing file replaces it.
    test::WriteTestFile(upload, "short");
    ASSERT_TRUE(m.Upload(upload, QStringLiteral("Insp 17#X.dat")));
    EXPECT_EQ(m.FileSize(QStringLiteral("Insp 17#X.dat")), 5);
    EXPECT_EQ(test::ReadTestFile(onServer(QStringLiteral("insp/Insp 17#X.dat"))), "short");

    const QString down = local.filePath(QStringLiteral("down.dat"));
    test::WriteTestFile(down, "to be overwritten, longer than the file");
    ASSERT_TRUE(m.Download(QStringLiteral("Insp 17#X.dat"), down));
    EXPECT_EQ(test::ReadTestFile(down), "short");
    EXPECT_FALSE(m.Download(QStringLiteral("missing.dat"), local.filePath(QStringLiteral("none.dat"))));
    EXPECT_FALSE(QFileInfo::exists(local.filePath(QStringLiteral("none.dat")))) << "no half file is left";

    m.DeleteFile(QStringLiteral("Insp 17#X.dat"));
    EXPECT_EQ(m.FileSize(QStringLiteral("Insp 17#X.dat")), -1);
    EXPECT_NO_THROW(m.DeleteFile(QStringLiteral("missing.dat")));

    ASSERT_NO_THROW(m.MakeFolder(QStringLiteral("sub"), false));
    EXPECT_TRUE(m.FolderExists(QStringLiteral("sub"), false));
    ASSERT_TRUE(m.ChangeFolder(QStringLiteral("sub"), false));
    EXPECT_EQ(m.CountNames(QStringLiteral("*")), 0);
    ASSERT_TRUE(m.ChangeFolder(QStringLiteral(".."), false));
    EXPECT_NO_THROW(m.RemoveFolder(QStringLiteral("sub"), false));
    EXPECT_FALSE(QFileInfo::exists(onServer(QStringLiteral("insp/sub"))));
    EXPECT_THROW(m.RemoveFolder(QStringLiteral("sub"), false), EFtpQualError);

    // A name that would end the command line is never sent.
    EXPECT_FALSE(m.Upload(upload, QStringLiteral("a\r\nDELE old.dat")));
    EXPECT_EQ(m.FileSize(QStringLiteral("old.dat")), 3);
    m.Disconnect();
    EXPECT_FALSE(m.IsConnected());
}

TEST_P(DataModuleFTPQual, AFailedListingGivesNoNames)
{
    test::WriteTestFile(onServer(QStringLiteral("a/one.jpg")), "1");
    test::WriteTestFile(onServer(QStringLiteral("b/two.jpg")), "2");
    ASSERT_NO_THROW(m.Connect());
    ASSERT_TRUE(m.ChangeFolder(QStringLiteral("a"), true));
    bool ok = false;
    EXPECT_EQ(m.ListNames(QStringLiteral("*"), &ok), QStringList{QStringLiteral("one.jpg")});
    ASSERT_TRUE(m.ChangeFolder(QStringLiteral(".."), false));
    ASSERT_TRUE(m.ChangeFolder(QStringLiteral("b"), false));
    // The folder goes away between entering and listing it.
    ASSERT_TRUE(QDir(onServer(QStringLiteral("b"))).removeRecursively());
    EXPECT_TRUE(m.ListNames(QStringLiteral("*"), &ok).isEmpty());
    EXPECT_FALSE(ok);
    EXPECT_EQ(m.CountNames(QStringLiteral("*")), -1);
}

TEST_P(DataModuleFTPQual, AWrongPasswordDoesNotConnect)
{
    server->Apply(m, QStringLiteral("wrong"));
    if (GetParam() == TServerKind::Sftp) {
        EXPECT_NO_THROW(m.Connect());
    } else {
        EXPECT_THROW(m.Connect(), EFtpQualError);
    }
    EXPECT_FALSE(m.IsConnected());
}

INSTANTIATE_TEST_SUITE_P(Servers, DataModuleFTPQual, testing::Values(TServerKind::Ftp, TServerKind::FtpTls, TServerKind::Sftp),
                         [](const testing::TestParamInfo<TServerKind> &info) { return test::ServerKindName(info.param); });

// --- Protocol-specific checks ----------------------------------------------------------------------

TEST(DataModuleFTPQualTls, TheLogInRunsOverTlsAndAForeignCertificateRefuses)
{
    TExchangeServer server(TServerKind::FtpTls);
    KV_REQUIRE_SERVER(server);
    TDataModuleFTPQual m;
    server.Apply(m);
    // The server refuses any log-in before AUTH TLS, so a log-in that works ran over TLS.
    ASSERT_NO_THROW(m.Connect());
    m.Disconnect();
    // Without the certificate trusted the check fails, and there is no fall-back to plain FTP.
    m.SetCACertificates({});
    EXPECT_THROW(m.Connect(), EFtpQualError);

    QTemporaryDir dir;
    const QString cert = dir.filePath(QStringLiteral("c.pem")), key = dir.filePath(QStringLiteral("k.pem"));
    ASSERT_TRUE(test::MakeTestCertificate(cert, key, QStringLiteral("other.example")));
    test::TFtpTestServerOptions options{.User = TExchangeServer::User(), .Writable = true, .Cert = cert, .Key = key};
    test::TFtpTestServer other(dir.path(), options);
    ASSERT_GT(other.Port, 0);
    m.SetPort(other.Port);
    m.SetCACertificates(cert);
    EXPECT_THROW(m.Connect(), EFtpQualError) << "a certificate made for another name refuses";
}

TEST(DataModuleFTPQualSftp, HostKeysAndTheLogInFolder)
{
    TExchangeServer server(TServerKind::Sftp);
    KV_REQUIRE_SERVER(server);
    QDir().mkpath(QDir(server.Root()).filePath(QStringLiteral("insp")));
    TDataModuleFTPQual m;
    server.Apply(m, QStringLiteral("s3cret"), false);
    // Unknown key: refused, and offered for the trust prompt.
    m.Connect();
    EXPECT_FALSE(m.IsConnected());
    EXPECT_EQ(m.OfferedHostKey(), server.HostKeyLine());
    ASSERT_TRUE(m.TrustOfferedHostKey());
    m.Connect();
    ASSERT_TRUE(m.IsConnected());
    EXPECT_EQ(m.CurrentFolder(), server.Root());
    ASSERT_TRUE(m.ChangeFolder(QStringLiteral("insp"), false));
    ASSERT_TRUE(m.ChangeFolder(QStringLiteral(".."), false));
    EXPECT_EQ(m.CurrentFolder(), server.Root() + QLatin1Char('/'));
    // The remote-folder setting is appended to the log-in folder.
    ASSERT_TRUE(m.ChangeFolder(QStringLiteral("/insp"), true));
    EXPECT_EQ(m.CurrentFolder(), server.Root() + QStringLiteral("//insp"));
    m.Disconnect();

    // A changed key refuses again.
    QFile file(server.KnownHosts());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QStringLiteral("[127.0.0.1]:%1 ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIOMqqnkVzrm0SdG6UOoqKLsabgH5C9okWi0dh2l9GKJl\n")
                   .arg(server.Port())
                   .toLatin1());
    file.close();
    m.Connect();
    EXPECT_FALSE(m.IsConnected());
}

} // namespace
} // namespace kv
