// The program's start as a new user meets it: the real program on a new home folder waits at the
// first-start prompt; in the test process the first start, answered as the README says (today's
// code from kalvora_support_codes, the user ID and password the program shows), reaches the main
// window, and a second start on the same folders logs on at once. No start writes to the
// database log.
#include "app/shell/mainwindow/tests/ProgramFixture.h"

#include "platform/tests/support/TestPaths.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

namespace kv::test {

namespace {

// The entries of every database log in Folder, one text (a log's first line is its own file name).
std::string DBLogEntries(const QString &Folder)
{
    QStringList entries;
    for (QDirIterator it(Folder, {QStringLiteral("*.txt")}, QDir::Files); it.hasNext();) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        if (!lines.isEmpty())
            lines.removeFirst();
        entries += lines;
    }
    return entries.join(QLatin1Char('\n')).toStdString();
}

// The processor ticks a process has used so far; -1 once it has gone.
long long CpuTicks(qint64 Pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(Pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // The fields after the name in parentheses: state is the first, utime and stime the 12th and 13th.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13 || fields[0] == "Z")
        return -1;
    return fields[11].toLongLong() + fields[12].toLongLong();
}

// One line of a program's output, by its label ("Today's code: 123456" -> "123456").
QString OutputValue(const QString &Output, const QString &Label)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(Label) + QStringLiteral(": *(\\S+)\\s*$"),
                           QRegularExpression::MultilineOption)
            .match(Output);
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace

TEST(ProgramStartAsNewUser, TheProgramComesUpAndWaitsAtTheFirstStartPrompt)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {QStringLiteral("XDG_DATA_HOME"), QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("XDG_CACHE_HOME"),
                                QStringLiteral("XDG_STATE_HOME"), QStringLiteral("KALVORA_REGISTRY_USER"),
                                QStringLiteral("KALVORA_DBLOG_DIR")})
        env.remove(name);
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A new user's own runtime and temporary folders, so no other running program holds the lock;
    // the machine settings of the test, so that a run as root leaves the machine's alone.
    const QString runtime = home.filePath(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("TMPDIR"), home.path());
    env.insert(QStringLiteral("KALVORA_REGISTRY_MACHINE"), home.filePath(QStringLiteral("machine.json")));

    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(home.path());
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(BinPath(QStringLiteral("ZVR")), {});
    ASSERT_TRUE(program.waitForStarted(10000)) << program.errorString().toStdString();
    const auto output = [&program] { return program.readAll().toStdString(); };

    // The first start makes the user database, then asks for today's code: a modal box waiting for
    // the user, where the program uses no processor time.
    const QString data = QDir(home.path()).filePath(QStringLiteral(".local/share/Kalvora"));
    const QString userDB = QDir(data).filePath(QStringLiteral("UserDB/KVUSER.ini"));
    QElapsedTimer waited;
    waited.start();
    int idleSeconds = 0;
    long long ticks = CpuTicks(program.processId());
    while (idleSeconds < 3 && ticks >= 0 && waited.elapsed() < 120000) {
        QThread::msleep(1000);
        const long long now = CpuTicks(program.processId());
        idleSeconds = now == ticks && QFileInfo::exists(userDB) ? idleSeconds + 1 : 0;
        ticks = now;
    }
    ASSERT_EQ(program.state(), QProcess::Running) << "exit code " << program.exitCode() << "\n" << output();
    EXPECT_TRUE(QFileInfo::exists(userDB)) << output();
    EXPECT_EQ(idleSeconds, 3) << "still busy after two minutes\n" << output();
    program.terminate();
    if (!program.waitForFinished(10000)) {
        program.kill();
        program.waitForFinished(10000);
    }
    EXPECT_EQ(DBLogEntries(QDir(data).filePath(QStringLiteral("dblog"))), "") << output();
}

using ProgramStart = TProgramFixture;

TEST_F(ProgramStart, TheFirstStartAnsweredAsTheReadmeSaysReachesTheMainWindowALaterStartAsksNothing)
{
    QProcess codes;
    codes.start(BinPath(QStringLiteral("kalvora_support_codes")), {});
    ASSERT_TRUE(codes.waitForFinished(60000));
    const QString code = OutputValue(QString::fromUtf8(codes.readAllStandardOutput()), QStringLiteral("Today's code"));
    ASSERT_EQ(code.size(), 6) << codes.readAllStandardError().toStdString();
    todaysCode = [&code] { return code; };
    // The user types the password the program showed, and keeps it.
    QString password;
    typedPassword = [this, &password] {
        for (const TPrompt &p : prompt.Shown)
            if (password.isEmpty() && p.Caption == QStringLiteral("New User-db"))
                password = OutputValue(QString(p.Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), QStringLiteral("Password"));
        return password;
    };
    exitByMenu = true;
    prompt.DefaultResult = TModalResult::mrOk;
    const QString dblog = QDir(dataFolder()).filePath(QStringLiteral("dblog"));
    const QString customerDB = QDir(dataFolder()).filePath(QStringLiteral("Data"));
    const auto atMainWindow = [&](TMainForm &Form) {
        EXPECT_EQ(Form.TreeModel()->Root()->Text, customerDB);
        ASSERT_NE(TUserList::GetActiveUser(), nullptr);
        EXPECT_EQ(TUserList::GetActiveUser()->GetID(), 9999);
    };

    EXPECT_EQ(start(atMainWindow), 0);
    EXPECT_EQ(codeQuestions, 1);
    EXPECT_EQ(logOnDialogs, 1);
    EXPECT_TRUE(shown(QStringLiteral("The user database has no users."))) << boxes().toStdString();
    EXPECT_TRUE(shown(QStringLiteral("User-ID: 9999"))) << boxes().toStdString();
    EXPECT_EQ(password, kPassword);
    EXPECT_EQ(DBLogEntries(dblog), "");

    prompt.Shown.clear();
    codeQuestions = logOnDialogs = 0;
    EXPECT_EQ(start(atMainWindow), 0);
    EXPECT_EQ(codeQuestions, 0);
    EXPECT_EQ(logOnDialogs, 1);
    EXPECT_TRUE(prompt.Shown.isEmpty()) << boxes().toStdString();
    EXPECT_EQ(DBLogEntries(dblog), "");
}

} // namespace kv::test
