#include "app/shell/FrmTestCloud.h"
#include "platform/tests/support/FtpTestServer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>

#include <memory>

namespace kv {
namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");
const QString kServer = QStringLiteral(KALVORA_CLOUD_HTTPS_SERVER);
const QString kToken = QStringLiteral("tok-5ecret-a1b2c3d4e5");

// The stand-in service: started with the test certificate, every request read back as one record.
class TCloudServer {
public:
    TCloudServer(const QString &Cert, const QString &Key, const QString &Redirect = {})
    {
        QStringList args{kServer, Cert, Key};
        if (!Redirect.isEmpty())
            args << QStringLiteral("--redirect") << Redirect;
        m_process.start(kPython, args);
        if (m_process.waitForStarted(10000) && m_process.waitForReadyRead(10000))
            Port = m_process.readLine().trimmed().toInt();
    }
    ~TCloudServer()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    QString Base() const { return QStringLiteral("https://127.0.0.1:%1").arg(Port); }
    // The next request the server saw; an empty object when none came within Wait.
    QJsonObject NextRecord(int Wait = 5000)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < Wait) {
            while (m_process.canReadLine()) {
                const QByteArray line = m_process.readLine().trimmed();
                if (!line.isEmpty())
                    return QJsonDocument::fromJson(line).object();
            }
            m_process.waitForReadyRead(int(std::max<qint64>(1, Wait - waited.elapsed())));
        }
        return {};
    }
    int Port = 0;

private:
    QProcess m_process;
};

class TestCloud : public testing::Test {
protected:
    void SetUp() override
    {
        if (QProcess::execute(kPython, {QStringLiteral("-c"), QStringLiteral("import cryptography")}) != 0)
            GTEST_SKIP() << "python3-cryptography is not installed";
        const QString cert = dir.filePath(QStringLiteral("cert.pem"));
        const QString key = dir.filePath(QStringLiteral("key.pem"));
        ASSERT_TRUE(test::MakeTestCertificate(cert, key, QStringLiteral("127.0.0.1")));
        // The test authority is trusted; the checks themselves stay on.
        saved = QSslConfiguration::defaultConfiguration();
        QSslConfiguration trusted = saved;
        trusted.addCaCertificates(QSslCertificate::fromPath(cert));
        QSslConfiguration::setDefaultConfiguration(trusted);
        other = std::make_unique<TCloudServer>(cert, key);
        ASSERT_GT(other->Port, 0);
        server = std::make_unique<TCloudServer>(cert, key, QStringLiteral("https://localhost:%1").arg(other->Port));
        ASSERT_GT(server->Port, 0);
        form = std::make_unique<TTestCloudForm>(nullptr, TCloudServiceSettings{server->Base(), QStringLiteral("client-id"),
                                                                               QStringLiteral("client-s3cret")});
        form->show();
    }
    void TearDown() override
    {
        form.reset();
        QSslConfiguration::setDefaultConfiguration(saved);
    }
    QLineEdit *Edit(const char *Name) { return form->findChild<QLineEdit *>(QString::fromLatin1(Name)); }
    QString Memo() { return form->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->toPlainText(); }
    QStringList LogLines()
    {
        QStringList lines;
        auto *log = form->findChild<QListWidget *>(QStringLiteral("ListBox1"));
        for (int i = 0; i < log->count(); ++i)
            lines << log->item(i)->text();
        return lines;
    }
    void LogIn()
    {
        Edit("edPassword")->setText(QStringLiteral("p&ss=w+rd x"));
        form->LoginToZVRCloud();
        ASSERT_EQ(server->NextRecord().value(QStringLiteral("path")).toString(), QStringLiteral("/token"));
    }

    QTemporaryDir dir;
    QSslConfiguration saved;
    std::unique_ptr<TCloudServer> other;
    std::unique_ptr<TCloudServer> server;
    std::unique_ptr<TTestCloudForm> form;
};

TEST_F(TestCloud, LogInSendsTheFieldsInOrderAndShowsNoSecret)
{
    Edit("edPassword")->setText(QStringLiteral("p&ss=w+rd x"));
    form->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->setPlainText(QStringLiteral("earlier dump"));
    form->LoginToZVRCloud();
    const QJsonObject request = server->NextRecord();
    EXPECT_EQ(request.value(QStringLiteral("method")).toString(), QStringLiteral("POST"));
    EXPECT_EQ(request.value(QStringLiteral("path")).toString(), QStringLiteral("/token"));
    const QJsonArray expected{QJsonArray{QStringLiteral("grant_type"), QStringLiteral("password")},
                              QJsonArray{QStringLiteral("ZVR.OrganizationCode"), QStringLiteral("zvr")},
                              QJsonArray{QStringLiteral("username"), QStringLiteral("admin")},
                              QJsonArray{QStringLiteral("password"), QStringLiteral("p&ss=w+rd x")}};
    EXPECT_EQ(request.value(QStringLiteral("form")).toArray(), expected);
    const QJsonObject headers = request.value(QStringLiteral("headers")).toObject();
    EXPECT_EQ(headers.value(QStringLiteral("Authorization")).toString(),
              QStringLiteral("Basic ") + QString::fromLatin1(QByteArray("client-id:client-s3cret").toBase64()));
    EXPECT_EQ(headers.value(QStringLiteral("Content-Type")).toString(), QStringLiteral("application/x-www-form-urlencoded"));
    EXPECT_EQ(form->AccessToken(), kToken);
    EXPECT_EQ(form->OrganizationID(), QStringLiteral("org-9"));

    const QString memo = Memo();
    EXPECT_TRUE(memo.startsWith(QStringLiteral(">>>>>  Access Token : ********  <<<<<"))) << memo.toStdString();
    EXPECT_TRUE(memo.contains(QStringLiteral("Indy Version: ") + QString::fromLatin1(qVersion())));
    EXPECT_TRUE(memo.contains(QStringLiteral("password=********")));
    EXPECT_TRUE(memo.endsWith(QStringLiteral("earlier dump")));
    for (const QString &secret : {kToken, QStringLiteral("p&ss=w+rd x"), QStringLiteral("client-s3cret"),
                                  QString::fromLatin1(QByteArray("client-id:client-s3cret").toBase64())})
        EXPECT_FALSE(memo.contains(secret)) << secret.toStdString();

    const QStringList log = LogLines();
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log.last().endsWith(QStringLiteral(" >> Logging in ... [zvr; admin]"))) << log.last().toStdString();
    EXPECT_TRUE(log.first().endsWith(QStringLiteral(" >> End local parse ... "))) << "the log grows at the top";
    for (const QString &line : log)
        EXPECT_FALSE(line.contains(QStringLiteral("p&ss")));
}

TEST_F(TestCloud, LevelFiltersArriveAsTypedAndOnlyWhenGiven)
{
    LogIn();
    Edit("edLevelType")->clear();
    form->GetlevelsFromZVRCloud();
    QJsonObject request = server->NextRecord();
    EXPECT_EQ(request.value(QStringLiteral("path")).toString(), QStringLiteral("/api/Levels"));
    const QJsonObject plain{{QStringLiteral("filters.organizationID"), QJsonArray{QStringLiteral("org-9")}},
                            {QStringLiteral("filters.includeCoordinates"), QJsonArray{QStringLiteral("true")}}};
    EXPECT_EQ(request.value(QStringLiteral("query")).toObject(), plain);
    EXPECT_EQ(request.value(QStringLiteral("headers")).toObject().value(QStringLiteral("Authorization")).toString(),
              QStringLiteral("bearer ") + kToken);
    EXPECT_TRUE(Memo().contains(QStringLiteral("name : Building"))) << Memo().toStdString();
    EXPECT_FALSE(Memo().contains(kToken));

    Edit("edLevelType")->setText(QStringLiteral("1&x=2"));
    Edit("edParentID")->setText(QStringLiteral("7 8"));
    form->GetlevelsFromZVRCloud();
    const QJsonObject query = server->NextRecord().value(QStringLiteral("query")).toObject();
    EXPECT_EQ(query.value(QStringLiteral("filters.levelType")).toArray(), QJsonArray{QStringLiteral("1&x=2")});
    EXPECT_EQ(query.value(QStringLiteral("filters.parentsIds")).toArray(), QJsonArray{QStringLiteral("7 8")});
    EXPECT_FALSE(query.contains(QStringLiteral("x")));
}

TEST_F(TestCloud, ArrayAnswersRedirectsAndPlainAddressesFail)
{
    LogIn();
    Edit("edLevelType")->setText(QStringLiteral("array"));
    form->GetlevelsFromZVRCloud();
    server->NextRecord();
    EXPECT_TRUE(Memo().contains(QStringLiteral("<TJsonObject>\"\" parse error: [1, 2]"))) << Memo().toStdString();

    // A redirect to another origin is not followed, so the token never reaches it.
    Edit("edLevelType")->setText(QStringLiteral("redirect"));
    form->GetlevelsFromZVRCloud();
    EXPECT_EQ(server->NextRecord().value(QStringLiteral("path")).toString(), QStringLiteral("/api/Levels"));
    EXPECT_TRUE(other->NextRecord(500).isEmpty());
    EXPECT_FALSE(Memo().contains(QStringLiteral("Building")));

    TTestCloudForm plain(nullptr, TCloudServiceSettings{QStringLiteral("http://127.0.0.1:%1").arg(server->Port), {}, {}});
    plain.LoginToZVRCloud();
    EXPECT_TRUE(plain.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->toPlainText().contains(QStringLiteral("https")));
    EXPECT_TRUE(server->NextRecord(500).isEmpty());
}

TEST(TestCloudRendering, ShowsNestingByIndentation)
{
    TJsonObject document;
    document.Parse(QStringLiteral(R"({"a":1,"o":{"b":null},"l":[{"c":"x"},[2]],"n":null})"));
    TTestCloudForm form(nullptr, TCloudServiceSettings{});
    const QString text = form.ParseJSONToDisplayStr(document);
    EXPECT_EQ(text, QStringLiteral("  {\r\n    a : 1\r\n    o\r\n      {\r\n        b : null\r\n      }\r\n"
                                   "    l :  [ List no: 2\r\n        {\r\n          c : x\r\n        }\r\n [ List no: 1]\r\n]\r\n"
                                   "    n : null\r\n  }\r\n"))
        << text.toStdString();
    EXPECT_EQ(TTestCloudForm::CombinedURLStr(QStringLiteral("u"), {}), QStringLiteral("u"));
    EXPECT_EQ(TTestCloudForm::CombinedURLStr(QStringLiteral("u"), {QStringLiteral("a=1"), QStringLiteral("b=2")}),
              QStringLiteral("u?a=1&b=2"));
}

} // namespace
} // namespace kv
