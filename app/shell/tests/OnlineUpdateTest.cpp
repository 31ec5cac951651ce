// The online update against loopback FTP servers that the tests start (one plain, one that offers
// explicit TLS and refuses a log-in before AUTH TLS): release choice, signed release files, the
// updater's digest, abort and unreachable servers.
#include "app/shell/OnlineUpdate.h"

#include "app/shell/StdFunctions.h"
#include "domain/helpers/ProgramSwitches.h"
#include "domain/helpers/TextHelpers.h"
#include "persistence/libraries/CodeInterfaceses.h"
#include "persistence/settings/Version.h"
#include "platform/rtl/SysUtils.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "platform/tests/support/FtpTestServer.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <openssl/evp.h>

#include <optional>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// --- Release choice ----------------------------------------------------------------------------

TEST(ReleaseChoice, RanksSectionNamesPartByPart)
{
    // One row of the table: the section names in file order and the name that must be picked from
    // them.
    struct TCase {
        QStringList Sections;
        QString Chosen;
    };
    // Parts compare as numbers, so "4.10" beats "4.2" because 10 is greater than 2, although as
    // text "4.2" sorts later. "Fileinfo" is passed over while a numbered section is there. An
    // empty list gives an empty name and no error.
    const TCase cases[] = {
        {{"Fileinfo", "4.2", "4.10"}, "4.10"},
        {{"4.100", "5.0"}, "5.0"},
        {{"5.0", "4.100"}, "5.0"},
        {{"4.3"}, "4.3"},          // the one section under its own name
        {{"4.2", "4.02"}, "4.2"},  // equal ranks: the first in the file
        {{}, ""},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(ChooseReleaseSection(c.Sections), c.Chosen) << c.Sections.join(',').toStdString();
    // A name that begins like a version but holds a part that is no number raises an error. It is
    // not passed over the way "Fileinfo" is in the first row above.
    EXPECT_THROW(ChooseReleaseSection({"Fileinfo", "4.x"}), EConvertError);
}

TEST(ReleaseChoice, VersionsCompareByPartsWhereTheirNumbersCollide)
{
    EXPECT_EQ(TStdFunctions::VersionNumber(4, 12, 4, 7), TStdFunctions::VersionNumber(4, 12, 3, 107));
    EXPECT_EQ(CompareVersion(QStringLiteral("4.12.4.7"), QStringLiteral("4.12.3.107")), 1);
    // With a weight of 100, "4.100" and "5.0" would both be 500. Compared by parts, 4 is less than
    // 5 and the result is -1.
    EXPECT_EQ(CompareReleaseNames(QStringLiteral("4.100"), QStringLiteral("5.0")), -1);
}

TEST(ReleaseChoice, ReadsTheOneSectionUnderItsOwnName)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("VersionInfo.INI"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The only section bears a version name and there is no "Fileinfo", so the reader has to find
    // the section by itself. The digest is in capitals here and is expected in small letters
    // below, the form in which QByteArray::toHex writes a computed digest.
    out.write("[4.3]\r\nVersion=4.3.0.1\r\nDiscontinued=1\r\nFilename=Up43.bin\r\nSHA256=ABCD\r\n");
    // Closing writes out the buffered text. ReadReleaseEntry opens the file by name and might
    // otherwise find it empty.
    out.close();
    const TReleaseEntry entry = ReadReleaseEntry(file);
    EXPECT_EQ(entry.Version, QStringLiteral("4.3.0.1"));
    EXPECT_TRUE(entry.Discontinued);
    EXPECT_EQ(entry.Filename, QStringLiteral("Up43.bin"));
    EXPECT_EQ(entry.Sha256, QStringLiteral("abcd"));
}

// --- Signatures ----------------------------------------------------------------------------------

struct TSigningKey {
    // Makes a fresh Ed25519 key pair for each object, so no key has to be stored with the tests.
    // EVP_PKEY_keygen allocates the key itself when the pointer it gets is null, which the
    // initialiser of Key guarantees before this body runs. The context is needed only for the
    // generation and is freed at once, while the key lives until the destructor.
    TSigningKey()
    {
        EVP_PKEY_CTX *ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
        EVP_PKEY_keygen_init(ctx);
        EVP_PKEY_keygen(ctx, &Key);
        EVP_PKEY_CTX_free(ctx);
    }
    ~TSigningKey() { EVP_PKEY_free(Key); }
    // Gives the public half as Base64 of the raw key bytes, without any PEM or DER wrapping. This
    // is the form that VerifyEd25519 takes and that the fixture writes into the program INI.
    QString PublicBase64() const
    {
        unsigned char raw[32];
        // In and out: OpenSSL reads the room in the buffer from it and writes back the bytes used.
        // A raw Ed25519 public key has 32 bytes.
        size_t length = sizeof raw;
        EVP_PKEY_get_raw_public_key(Key, raw, &length);
        return QString::fromLatin1(QByteArray(reinterpret_cast<char *>(raw), int(length)).toBase64());
    }
    // Returns the detached raw signature, 64 bytes for Ed25519. It covers the exact bytes of Data,
    // so a changed line end or an added blank already makes it invalid.
    QByteArray Sign(const QByteArray &Data) const
    {
        unsigned char signature[64];
        size_t length = sizeof signature;
        EVP_MD_CTX *ctx = EVP_MD_CTX_new();
        // The digest argument stays null because Ed25519 does its own hashing, and OpenSSL refuses
        // a separate digest for it. For the same reason the data goes through the one-shot
        // EVP_DigestSign and not through update calls.
        EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, Key);
        EVP_DigestSign(ctx, signature, &length, reinterpret_cast<const unsigned char *>(Data.constData()), size_t(Data.size()));
        EVP_MD_CTX_free(ctx);
        return QByteArray(reinterpret_cast<char *>(signature), int(length));
    }
    // Owned by this object and freed in its destructor. Null until the constructor has generated
    // the key.
    EVP_PKEY *Key = nullptr;
};

TEST(ReleaseSignature, HoldsOnlyForTheSignedDataUnderItsKey)
{
    const TSigningKey key, other;
    const QByteArray data("[Fileinfo]\r\nVersion=9.0.0.0\r\n");
    const QByteArray signature = key.Sign(data);
    EXPECT_TRUE(VerifyEd25519(data, signature, key.PublicBase64()));
    // From here on one input at a time is spoiled: a byte added to the data, the key of another
    // pair, no signature, no key. Each has to give false by itself, so a missing signature or key
    // can never count as a match.
    EXPECT_FALSE(VerifyEd25519(data + ' ', signature, key.PublicBase64()));
    EXPECT_FALSE(VerifyEd25519(data, signature, other.PublicBase64()));
    EXPECT_FALSE(VerifyEd25519(data, QByteArray(), key.PublicBase64()));
    EXPECT_FALSE(VerifyEd25519(data, signature, QString()));
}

TEST(Updater, OnlyTheFileOfThePrivateUpdateFolderStarts)
{
    QTemporaryDir dir;
    // Set before any update path is asked for, so that the per-user data location lies in the
    // temporary directory and not in the home of whoever runs the tests.
    const TEnvironmentGuard data("XDG_DATA_HOME", dir.path().toLocal8Bit());
    QStringList launched;
    // The launcher stays in the shared StdFunctions() object and refers to the local list, so it
    // has to be taken out again before this test returns.
    StdFunctions().SetLauncher([&](const QString &program, const QStringList &) {
        launched << program;
        return true;
    });
    // This file exists when it is offered, so its refusal shows that existence is not enough and
    // that the place decides. The third refusal is the reverse: the right path, but no file there
    // yet.
    const QString elsewhere = dir.filePath(QStringLiteral("ZVRUpdate"));
    QFile(elsewhere).open(QIODevice::WriteOnly);
    EXPECT_FALSE(StdFunctions().RunUpdater(QStringLiteral("/bin/sh")));
    EXPECT_FALSE(StdFunctions().RunUpdater(elsewhere));
    EXPECT_FALSE(StdFunctions().RunUpdater(UpdaterFileName())) << "not downloaded yet";
    // Has to come before the updater file is created, because QFile::open makes no missing
    // folders.
    ASSERT_TRUE(MakePrivateFolder(UpdateDownloadFolder()));
    QFile(UpdaterFileName()).open(QIODevice::WriteOnly);
    EXPECT_TRUE(StdFunctions().RunUpdater(UpdaterFileName()));
    StdFunctions().SetLauncher({});
    // Exactly one entry: the three refused calls never reached the launcher. The path handed over
    // is the canonical one, with symbolic links resolved.
    EXPECT_EQ(launched, QStringList{QFileInfo(UpdaterFileName()).canonicalFilePath()});
}

// --- Against loopback servers -------------------------------------------------------------------

using test::FtpTestServerAvailable;
using test::TFtpTestServer;

// The connection settings that the updater asks for. Host and the proxy log-in are plain fields,
// so a test can change them between two connections. The update folder has to match the directory
// that SetUp creates below the server root.
class TTestInternet : public IInternet {
public:
    QString GetFTPServer() override { return Host; }
    QString GetFTPUserName() override { return QStringLiteral("update"); }
    QString GetFTPPassword() override { return QStringLiteral("s3cret"); }
    QString GetFTPProxyUserName() override { return ProxyUser; }
    QString GetFTPProxyPassword() override { return ProxyPassword; }
    QString GetVersionsFolder() override { return {}; }
    QString GetOnlineUpdateFolder() override { return QStringLiteral("V400x"); }
    QString GetDownloadInfoFileName() override { return {}; }
    QString GetVersionInfoFileName() override { return QStringLiteral("VersionInfo.INI"); }
    QString GetSystemInfoFileName() override { return {}; }
    QString GetLogOnLogFileName() override { return {}; }
    QString GetLogFolder() override { return {}; }
    QString Host, ProxyUser, ProxyPassword;
};

QString newerVersion()
{
    return QStringLiteral("%1.0.0.0").arg(TVersion().GetMajor() + 1);
}

// Builds a server folder, a certificate and a program INI in a temporary directory and hooks the
// shared launcher, prompt port and internet source to its own members. A test then puts release
// files, calls start() and drives a TFrDownload. The parameter picks the server: true offers TLS,
// false is plain.
class OnlineUpdate : public testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        // Stands before any shared hook is set. GTEST_SKIP leaves SetUp at once and the test body
        // does not run.
        if (!FtpTestServerAvailable())
            GTEST_SKIP() << "python3-pyftpdlib is not installed";
        ASSERT_TRUE(dir.isValid());
        root = dir.filePath(QStringLiteral("server"));
        ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/V400x")));
        // The server folder and the data folder are separate branches of the temporary directory,
        // so a file found in the update folder was really transferred and is not the served one.
        data.emplace("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
        cert = dir.filePath(QStringLiteral("cert.pem"));
        certKey = dir.filePath(QStringLiteral("key.pem"));
        ASSERT_TRUE(test::MakeTestCertificate(cert, certKey, QStringLiteral("127.0.0.1")));
        writeProgramIni(cert);
        internet = std::make_shared<TTestInternet>();
        // Returns the shared object and not a copy of its values, so the address that start()
        // writes into Host later is the one the client gets.
        TUpdateFtp::SetInternetSource([this] { return internet; });
        SetPromptPort(&prompt);
        StdFunctions().SetLauncher([this](const QString &program, const QStringList &) {
            launched << program;
            return true;
        });
    }
    // The hooks refer to members of this fixture and outlive it unless they are cleared here.
    // GoogleTest also calls this after a skipped or failed SetUp, so it only resets shared state
    // and relies on nothing that SetUp made. The switch caches go last, once the INI name is
    // reset, so that the next test does not work with values from this one.
    void TearDown() override
    {
        StdFunctions().SetLauncher({});
        SetPromptPort(nullptr);
        TUpdateFtp::SetInternetSource({});
        SetProgramIniFileName(QString());
        ResetProgramSwitchCaches();
    }

    // Writes the whole INI anew, so a test may call it again to change the trusted certificate or
    // the test phase. The public key belongs to the same pair with which putRelease signs, which
    // makes the served files verifiable.
    void writeProgramIni(const QString &CA, bool TestPhase = false)
    {
        const QString ini = dir.filePath(QStringLiteral("program.ini"));
        QFile out(ini);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // All three values go into one arg call, which fills the places in a single pass. A
        // percent sign in the certificate path is therefore not taken for another place.
        out.write(QStringLiteral("[Installation]\r\nUpdatePublicKey=%1\r\nUpdateCACertificates=%2\r\n[General]\r\nTestingPhase=%3\r\n")
                      .arg(key.PublicBase64(), CA, TestPhase ? QStringLiteral("1") : QStringLiteral("0"))
                      .toUtf8());
        out.close();
        SetProgramIniFileName(ini);
        // The switches are cached, so they are dropped after the new file is complete and named.
        // Dropped earlier, they could be filled again from the old content.
        ResetProgramSwitchCaches();
    }

    // Replaces a file in the served folder, also while a server is running on it. It is void
    // because the ASSERT macros return without a value, and they leave only this helper and not
    // the calling test.
    void putFile(const QString &Name, const QByteArray &Content)
    {
        QFile out(root + QStringLiteral("/V400x/") + Name);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(Content);
    }
    // The release file and its signature; Tamper signs other content.
    void putRelease(const QByteArray &Content, bool Tamper = false)
    {
        putFile(QStringLiteral("VersionInfo.INI"), Content);
        // The signature is a file of its own next to the release file and is made over the same
        // bytes that were just written.
        putFile(QStringLiteral("VersionInfo.INI.sig"), key.Sign(Tamper ? Content + "x" : Content));
    }
    // A newer release with an updater; Digest overrides the updater's true SHA-256.
    void putNewerRelease(const QByteArray &Updater, const QString &Digest = {}, bool Discontinued = false)
    {
        putFile(QStringLiteral("Up.bin"), Updater);
        // An empty Digest means that the true one is computed from the content, as lower-case hex.
        const QString sha = Digest.isEmpty()
            ? QString::fromLatin1(QCryptographicHash::hash(Updater, QCryptographicHash::Sha256).toHex())
            : Digest;
        putRelease(QStringLiteral("[4.2]\r\nVersion=1.0.0.0\r\n[%1.0]\r\nVersion=%2\r\nDiscontinued=%3\r\nFilename=Up.bin\r\nSHA256=%4\r\n")
                       .arg(TVersion().GetMajor() + 1)
                       .arg(newerVersion())
                       .arg(Discontinued ? 1 : 0)
                       .arg(sha)
                       .toUtf8());
    }
    // Starts the server of the test's flavour and points the settings at it.
    std::unique_ptr<TFtpTestServer> start()
    {
        test::TFtpTestServerOptions options;
        if (GetParam()) {
            options.Cert = cert;
            options.Key = certKey;
        }
        auto server = std::make_unique<TFtpTestServer>(root, options);
        // The port is known only once the server object exists, so the address is set afterwards.
        // Tests check that the port is above 0 before they connect, and hold the returned pointer
        // for as long as they need the server.
        internet->Host = QStringLiteral("127.0.0.1:%1").arg(server->Port);
        return server;
    }
    // Looks for a whole log line, not for a part of one, so the expected text has to include its
    // ending such as "... OK".
    bool logHas(const TFrDownload &w, const QString &line) { return w.LogLines().contains(line); }
    // Searches every box shown so far by the start of its text. A test that runs several downloads
    // has to empty the list in between.
    bool updateQuestionShown() const
    {
        for (const TPrompt &p : prompt.Shown)
            if (p.Text.startsWith(QStringLiteral("Update has been downloaded.")))
                return true;
        return false;
    }

    // Declared first, so it is destroyed last and the folder outlasts the members that point into
    // it.
    QTemporaryDir dir;
    QString root, cert, certKey;
    // Optional because its value is a path that SetUp forms only after it has checked the
    // temporary directory.
    std::optional<TEnvironmentGuard> data;
    TSigningKey key;
    std::shared_ptr<TTestInternet> internet;
    TScriptedPrompt prompt;
    QStringList launched;
};

TEST_P(OnlineUpdate, AnEqualVersionLeavesDownloadDisabled)
{
    // Serves the running program's own version, so the comparison ends in a tie, which must not
    // count as an update.
    putRelease(QStringLiteral("[Fileinfo]\r\nVersion=%1\r\n").arg(TVersion().GetVersionString()).toUtf8());
    const auto server = start();
    ASSERT_GT(server->Port, 0);
    TFrDownload w;
    w.RunCheck();
    EXPECT_TRUE(logHas(w, QStringLiteral("You have the latest released version of the program installed!"))) << w.LogLines().join('|').toStdString();
    EXPECT_FALSE(w.UpdateAvailable());
    EXPECT_FALSE(w.findChild<QPushButton *>(QStringLiteral("Download"))->isEnabled());
    // The check alone leaves no release file behind in the private update folder.
    EXPECT_FALSE(QFileInfo::exists(QDir(UpdateDownloadFolder()).filePath(QStringLiteral("VersionInfo.INI"))));
}

TEST_P(OnlineUpdate, ASignedNewerReleaseLandsInThePrivateFolderAndStartsAfterYes)
{
    const QByteArray updater(200000, 'u');
    putNewerRelease(updater);
    const auto server = start();
    ASSERT_GT(server->Port, 0);
    TFrDownload w;
    w.RunCheck();
    ASSERT_TRUE(w.UpdateAvailable()) << w.LogLines().join('|').toStdString();
    QString asked;
    w.AskDownload = [&](const QString &version) {
        asked = version;
        return true;
    };
    // The second question, asked after the transfer, goes through the prompt port, so its answer
    // has to be queued before Download is called.
    prompt.Answers = {TModalResult::mrYes};
    w.Download();
    EXPECT_EQ(asked, newerVersion());
    EXPECT_TRUE(logHas(w, QStringLiteral("Downloading file: VersionInfo.INI... OK")));
    // The log names the updater ZVRUpdate.exe although the release entry gives Up.bin as the file
    // on the server.
    EXPECT_TRUE(logHas(w, QStringLiteral("Downloading file: ZVRUpdate.exe... OK")));
    EXPECT_TRUE(logHas(w, QStringLiteral("Download OK"))) << w.LogLines().join('|').toStdString();
    QFile fetched(UpdaterFileName());
    ASSERT_TRUE(fetched.open(QIODevice::ReadOnly));
    EXPECT_EQ(fetched.readAll(), updater);
    // Qt keeps one hex digit of permission bits for each class of user. 0x0070 covers the group
    // and 0x0007 all others, so a result of 0 means that only the owner has access.
    EXPECT_EQ(QFileInfo(UpdateDownloadFolder()).permissions() & 0x0077, 0);
    EXPECT_EQ(launched, QStringList{QFileInfo(UpdaterFileName()).canonicalFilePath()});
}

TEST_P(OnlineUpdate, ABadDigestOrSignatureStartsNothing)
{
    // Each row spoils one link of the chain, and FailedLine tells at which file the download has
    // to stop. A bad digest shows only at the updater, since the release file is then still
    // correctly signed. A bad signature already stops at the release file.
    struct TCase {
        const char *Name;
        bool BadDigest, BadSignature;
        const char *FailedLine;
    };
    const TCase cases[] = {{"digest", true, false, "Downloading file: ZVRUpdate.exe... FAILED !!!"},
                           {"signature", false, true, "Downloading file: VersionInfo.INI... FAILED !!!"}};
    const auto server = start();
    ASSERT_GT(server->Port, 0);
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        // Writes a complete, valid release again for each row, so nothing spoiled in the row
        // before carries over. The replaced digest keeps the 64 hex digits of a SHA-256 and is
        // merely the wrong one.
        putNewerRelease("updater", c.BadDigest ? QString(64, QLatin1Char('0')) : QString());
        if (c.BadSignature)
            putFile(QStringLiteral("VersionInfo.INI.sig"), key.Sign("other"));
        // updateQuestionShown() searches the whole list, so boxes from the row before must be
        // gone.
        prompt.Shown.clear();
        TFrDownload w;
        w.AskDownload = [](const QString &) { return true; };
        w.Download();
        EXPECT_TRUE(logHas(w, QString::fromLatin1(c.FailedLine))) << w.LogLines().join('|').toStdString();
        EXPECT_TRUE(logHas(w, QStringLiteral("Download NOT OK")));
        EXPECT_FALSE(updateQuestionShown());
        EXPECT_FALSE(QFileInfo::exists(UpdaterFileName()));
    }
    // Checked once after the loop and covers both rows, since the list is never emptied in
    // between.
    EXPECT_TRUE(launched.isEmpty());
}

TEST_P(OnlineUpdate, ADiscontinuedReleaseShowsItsBoxAndFetchesNothing)
{
    putNewerRelease("updater", {}, true);
    const auto server = start();
    ASSERT_GT(server->Port, 0);
    TFrDownload w;
    w.RunCheck();
    // A discontinued release still counts as an available update in the check. Only Download stops
    // at the box, before any updater file is written.
    EXPECT_TRUE(w.UpdateAvailable());
    w.Download();
    ASSERT_FALSE(prompt.Shown.isEmpty());
    EXPECT_TRUE(prompt.Shown.first().Text.startsWith(QStringLiteral("The version is discontinued.")));
    EXPECT_TRUE(logHas(w, QStringLiteral("Download NOT OK")));
    EXPECT_FALSE(QFileInfo::exists(UpdaterFileName()));
}

TEST_P(OnlineUpdate, AbortMidTransferFails)
{
    // Eight MiB, so that the transfer is still running when the progress callback asks for the
    // abort.
    putNewerRelease(QByteArray(8 * 1024 * 1024, 'a'));
    const auto server = start();
    ASSERT_GT(server->Port, 0);
    TFrDownload w;
    w.AskDownload = [](const QString &) { return true; };
    // Called during each transfer, the small release file included. The test of the last log line
    // lets that one through; an abort there would fail at VersionInfo.INI and never reach the
    // updater.
    w.OnProgress = [&] {
        if (w.LogLines().last().startsWith(QStringLiteral("Downloading file: ZVRUpdate.exe")))
            w.AbortTransfer();
    };
    w.Download();
    EXPECT_TRUE(logHas(w, QStringLiteral("Downloading file: ZVRUpdate.exe... FAILED !!!"))) << w.LogLines().join('|').toStdString();
    EXPECT_TRUE(logHas(w, QStringLiteral("Download NOT OK")));
    EXPECT_FALSE(updateQuestionShown());
    // The part received before the abort must not stay under the updater's name, where it could be
    // taken for a finished download.
    EXPECT_FALSE(QFileInfo::exists(UpdaterFileName()));
}

TEST_P(OnlineUpdate, TheTestPhaseAnnouncesTheConnectionSteps)
{
    putRelease(QStringLiteral("[Fileinfo]\r\nVersion=%1\r\n").arg(TVersion().GetVersionString()).toUtf8());
    const auto server = start();
    ASSERT_GT(server->Port, 0);
    // Written before the window object is made, so that its first look at the switch finds the
    // test phase on. The helper also drops the value cached since SetUp.
    writeProgramIni(cert, true);
    TFrDownload w;
    w.RunCheck();
    QStringList steps;
    for (const TPrompt &p : prompt.Shown)
        steps << p.Text;
    EXPECT_TRUE(steps.contains(QStringLiteral("function TFrDownload.ConnectToServer: Boolean;"))) << steps.join('|').toStdString();
    EXPECT_TRUE(steps.contains(QStringLiteral("hsConnecting")));
    EXPECT_TRUE(steps.contains(QStringLiteral("Disconnected !!!")));
    // The temporary dialog lives until the end of this full expression, so the button pointer is
    // still valid when it is compared.
    EXPECT_NE(TFrDownloadAsk(QStringLiteral("?")).findChild<QPushButton *>(QStringLiteral("Connect")), nullptr);
    writeProgramIni(cert);
}

TEST_P(OnlineUpdate, TheQuestionSessionLogsInAtTheProxyBeforeTheAccount)
{
    // Set before start(), because a child process gets its environment at the moment it is
    // started.
    const TEnvironmentGuard proxy("FTP_PROXY_ACCOUNT", "proxy:ppw");
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/empty")));
    putFile(QStringLiteral("Up.bin"), "updater");
    const auto server = start();
    ASSERT_GT(server->Port, 0);
    internet->ProxyUser = QStringLiteral("proxy");
    internet->ProxyPassword = QStringLiteral("ppw");
    TUpdateFtp ftp;
    ftp.SetUseProxy(true);
    ASSERT_TRUE(ftp.Connect());
    // Seven is the length of "updater", the content put above.
    EXPECT_EQ(ftp.FileSize(QStringLiteral("Up.bin")), 7); // only the account reaches the update folder
    ftp.Disconnect();
    // Changes the shared settings object after the first connection. The same client has to fail
    // on its next Connect, which shows that the proxy log-in is really made and not skipped.
    internet->ProxyPassword = QStringLiteral("wrong");
    EXPECT_FALSE(ftp.Connect());
    // The wrong proxy password is still set here, so success means that this client did not use
    // it.
    TUpdateFtp direct; // without the proxy switch the account logs in directly
    EXPECT_TRUE(direct.Connect());
}

// testing::Bool runs each test with false and then with true, and the lambda turns these into the
// suffixes Plain and Tls.
INSTANTIATE_TEST_SUITE_P(PlainAndTls, OnlineUpdate, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) { return info.param ? "Tls" : "Plain"; });

// A suite of its own, because here the parameter means something else: true is a server with an
// unfitting certificate, false a port where nobody answers. Placed in OnlineUpdate, the test would
// run under the names Plain and Tls.
class OnlineUpdateUnreachable : public OnlineUpdate {};

TEST_P(OnlineUpdateUnreachable, AFailedCertificateOrAClosedPortDoesNotConnect)
{
    putRelease("[Fileinfo]\r\nVersion=1.0.0.0\r\n");
    // A certificate for another name, trusted: the host-name check must refuse it.
    const QString otherCert = dir.filePath(QStringLiteral("other.pem")), otherKey = dir.filePath(QStringLiteral("otherkey.pem"));
    ASSERT_TRUE(test::MakeTestCertificate(otherCert, otherKey, QStringLiteral("update.example")));
    writeProgramIni(otherCert);
    std::unique_ptr<TFtpTestServer> server;
    if (GetParam()) {
        // Built by hand and not with start(), which would present the matching certificate from
        // SetUp.
        server = std::make_unique<TFtpTestServer>(root, test::TFtpTestServerOptions{.Cert = otherCert, .Key = otherKey});
        ASSERT_GT(server->Port, 0);
        internet->Host = QStringLiteral("127.0.0.1:%1").arg(server->Port);
    } else {
        internet->Host = QStringLiteral("127.0.0.1:1"); // nothing listens there
    }
    TFrDownload w;
    w.RunCheck();
    EXPECT_TRUE(logHas(w, QStringLiteral("Could not connect to web-server..."))) << w.LogLines().join('|').toStdString();
    EXPECT_FALSE(w.UpdateAvailable());
    // The second entry point for the same check. It has to give false as well, and the message box
    // is read only after it has run.
    EXPECT_FALSE(CheckForProgramUpdate());
    ASSERT_FALSE(prompt.Shown.isEmpty());
    EXPECT_TRUE(prompt.Shown.last().Text.startsWith(QStringLiteral("Could not connect to web-server, while attempting")));
}

INSTANTIATE_TEST_SUITE_P(CertificateAndPort, OnlineUpdateUnreachable, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) { return info.param ? "BadCertificate" : "ClosedPort"; });

} // namespace
} // namespace kv::test
