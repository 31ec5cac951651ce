/*
 * Checks the database error log on disk, in memory and in what it hides. One test writes through
 * two log objects in a temporary folder and reads the file back piece by piece, one passes a text
 * with secrets to Sanitize alone, and the last logs to a folder that cannot be made.
 */
#include "persistence/data/DBErrorLog.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kv;

TEST(DBErrorLogTest, FirstErrorCreatesFolderAndFileWithOwnPath)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("dblog"));
    {
        TDBErrorLog log(folder);
        EXPECT_TRUE(log.FileName().endsWith(QStringLiteral("DBLog%1.txt").arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")))));
        log.Add(QStringLiteral("first\r\nline"), 5, QStringLiteral("/u"), QStringLiteral("/d"));
    }
    TDBErrorLog again(folder); // a second session of the same day appends
    again.Add(QStringLiteral("second"), 2, QString(), QString());

    QFile file(again.FileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 9);
    EXPECT_EQ(lines[0], again.FileName());
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], QStringLiteral("--"));
    // Inside an entry the separator is \n\r, not \r\n, so the split above leaves its five parts
    // together.
    const QStringList parts = lines[3].split(QStringLiteral("\n\r"));
    ASSERT_EQ(parts.size(), 5);
    EXPECT_TRUE(parts[0].startsWith(QStringLiteral("  Date time   : ")));
    EXPECT_EQ(parts[1], QStringLiteral("  Error nr    : DB 5"));
    // The \r and the \n each became a space, hence two.
    EXPECT_EQ(parts[2], QStringLiteral("  Message     : first  line"));
    EXPECT_EQ(parts[3], QStringLiteral("  UserDB path : /u"));
    EXPECT_EQ(parts[4], QStringLiteral("  DataDB path : /d"));
    EXPECT_EQ(lines[4], QStringLiteral("--"));
    EXPECT_TRUE(lines[7].contains(QStringLiteral("Error nr    : DB 2")));
}

TEST(DBErrorLogTest, SecretsNeverReachTheLog)
{
    const QString text = TDBErrorLog::Sanitize(
        QStringLiteral("Login failed: Provider=SQLOLEDB.1;Password=s3cret;User ID=sa;Data Source=srv and password=abc"));
    EXPECT_FALSE(text.contains(QStringLiteral("s3cret")));
    EXPECT_FALSE(text.contains(QStringLiteral("abc")));
    EXPECT_FALSE(text.contains(QStringLiteral("Provider")));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Login failed: ")));
}

TEST(DBErrorLogTest, UnwritableFolderIsIgnored)
{
    TDBErrorLog log(QStringLiteral("/proc/no-such-place/dblog"));
    log.Add(QStringLiteral("x"), 1, QString(), QString()); // must neither raise nor crash
    // The entry stays in memory although no file could be written.
    EXPECT_EQ(log.Lines().size(), 5);
}
