// Two workstations in two processes on one shared folder (user and customer databases and the change
// file): a rename in one is reloaded and observed in the other, a delete is observed. Runs start only
// when a process is told to refresh; the test waits for answers with a generous time-out.
#include "platform/tests/support/TestPaths.h"
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &Text, std::ostream *Out) { *Out << Text.toStdString(); }
QT_END_NAMESPACE

namespace {

constexpr int kWaitMs = 120000;

QString peerProgram() { return kv::test::BinPath(QStringLiteral(KV_SYNC_PEER)); }

// One peer process with its own registry files in the shared root.
class TPeer {
public:
    TPeer(const QString &Root, const QStringList &Arguments, const QString &Name)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KALVORA_REGISTRY_USER"), Root + QStringLiteral("/registry-user-") + Name + QStringLiteral(".json"));
        env.insert(QStringLiteral("KALVORA_REGISTRY_MACHINE"), Root + QStringLiteral("/registry-machine-") + Name + QStringLiteral(".json"));
        env.insert(QStringLiteral("KALVORA_DBLOG_DIR"), Root + QStringLiteral("/dblog"));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(peerProgram(), Arguments);
        EXPECT_TRUE(m_process.waitForStarted(kWaitMs)) << m_process.errorString().toStdString();
    }
    ~TPeer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.closeWriteChannel();
            if (!m_process.waitForFinished(kWaitMs))
                m_process.kill();
        }
    }

    void Send(const QByteArray &Command) { m_process.write(Command + '\n'); }
    // The lines printed up to and including the first that starts with Until; empty on time-out.
    QStringList ReadUntil(const QString &Until)
    {
        QStringList lines;
        for (;;) {
            while (!m_process.canReadLine())
                if (!m_process.waitForReadyRead(kWaitMs))
                    return {};
            const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
            lines << line;
            if (line.startsWith(Until) || line.startsWith(QLatin1String("ERROR")))
                return lines;
        }
    }
    int Finish()
    {
        m_process.closeWriteChannel();
        m_process.waitForFinished(kWaitMs);
        return m_process.exitCode();
    }

private:
    QProcess m_process;
};

TEST(TwoProcessSyncTest, ARenameIsReloadedAndADeleteObservedInTheOtherProcess)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    {
        TPeer setup(root, {QStringLiteral("setup"), root}, QStringLiteral("1"));
        ASSERT_EQ(setup.Finish(), 0);
    }
    TPeer one(root, {QStringLiteral("session"), root, QStringLiteral("1")}, QStringLiteral("1"));
    TPeer two(root, {QStringLiteral("session"), root, QStringLiteral("2")}, QStringLiteral("2"));
    ASSERT_EQ(one.ReadUntil(QStringLiteral("READY")).value(0), QStringLiteral("READY"));
    ASSERT_EQ(two.ReadUntil(QStringLiteral("READY")).value(0), QStringLiteral("READY"));

    one.Send("rename Renamed");
    ASSERT_EQ(one.ReadUntil(QStringLiteral("DONE")).last(), QStringLiteral("DONE"));
    one.Send("refresh");
    ASSERT_EQ(one.ReadUntil(QStringLiteral("DONE")).last(), QStringLiteral("DONE"));
    two.Send("refresh");
    EXPECT_EQ(two.ReadUntil(QStringLiteral("DONE")),
              (QStringList{QStringLiteral("OBSERVED update Renamed"), QStringLiteral("DONE")}));

    one.Send("delete");
    ASSERT_EQ(one.ReadUntil(QStringLiteral("DONE")).last(), QStringLiteral("DONE"));
    one.Send("refresh");
    ASSERT_EQ(one.ReadUntil(QStringLiteral("DONE")).last(), QStringLiteral("DONE"));
    two.Send("refresh");
    EXPECT_EQ(two.ReadUntil(QStringLiteral("DONE")),
              (QStringList{QStringLiteral("OBSERVED delete -"), QStringLiteral("DONE")}));

    one.Send("quit");
    two.Send("quit");
    EXPECT_EQ(one.Finish(), 0);
    EXPECT_EQ(two.Finish(), 0);
}

} // namespace
