// The program information window: the pages before and after log-on, the file-versions box built
// from the version records of the binaries, and the "No Net Request" policy on "Update".
#include "app/shell/InformationForm.h"

#include "persistence/collector/Collector.h"
#include "persistence/collector/CollectorRegistry.h"
#include "persistence/settings/Version.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

void writeBinary(const QString &Path, const QByteArray &Record)
{
    QFile out(Path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray(5000, '\x7f') + Record + QByteArray(100, '\0'));
}

QByteArray record(const char *Version, char Flag)
{
    return QByteArray("\x01") + "KVREC" + '\x01' + Version + '\x01' + Flag + '\x02';
}

TEST(FileVersions, ShowTheRecordsOfTheBinariesWithBetaAndQuestionMarks)
{
    QTemporaryDir dir;
    // A look-alike of the record's start before the real record is passed over.
    writeBinary(dir.filePath(QStringLiteral("libZVRDatabase.so")), QByteArray("\x01") + "KVREC" + '\x01' + "junk" + record("4.3.2.1", '1'));
    writeBinary(dir.filePath(QStringLiteral("KVCalendar.so")), record("4.3.2.10", '0'));
    writeBinary(dir.filePath(QStringLiteral("KVImport.so")), QByteArray("no record here"));
    const QStringList lines = FileVersionsText(dir.path()).split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 14);
    EXPECT_EQ(lines[0], QStringLiteral("Kalvora\t?")); // the test program itself is not in that folder
    EXPECT_EQ(lines[2], QStringLiteral("Programfiles:"));
    EXPECT_EQ(lines[3], QStringLiteral("libZVRDatabase.so\t4.3.2.1 Beta"));
    EXPECT_EQ(lines[4], QStringLiteral("libZVRProblemDomain.so\t?"));
    EXPECT_EQ(lines[5], QStringLiteral("KVCalendar.so\t\t4.3.2.10"));
    EXPECT_EQ(lines[6], QStringLiteral("KVImport.so\t\t?"));
    EXPECT_EQ(lines[10], QString());
    EXPECT_EQ(lines[11], QStringLiteral("Other programs:"));
    EXPECT_EQ(lines[12], QStringLiteral("KvDBRepair\t\t?"));
    EXPECT_EQ(lines.last(), QStringLiteral("KVPolicyEditor\t?"));
}

TEST(FileVersions, TheBuildWritesTheRecordIntoTheLibraries)
{
    TFileVersionInfo info;
    info.SetFilename(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libZVRDatabase.so")));
    ASSERT_TRUE(info.GetFileExists());
    EXPECT_EQ(info.Results().FileVersion, TFileVersionInfo::ProgramVersionText());
}

TEST(InformationWindow, BeforeLogOnShowsTheProgramPageWithoutUpdateOrUser)
{
    TInformationForm before(nullptr, 2, true);
    EXPECT_TRUE(before.findChild<QPushButton *>(QStringLiteral("Update"))->isHidden());
    EXPECT_TRUE(before.findChild<QPushButton *>(QStringLiteral("User"))->isHidden());
    EXPECT_FALSE(before.UserPageInFront());

    TInformationForm after(nullptr, 2, false);
    EXPECT_FALSE(after.findChild<QPushButton *>(QStringLiteral("Update"))->isHidden());
    EXPECT_TRUE(after.UserPageInFront());
    EXPECT_FALSE(TInformationForm(nullptr, 0, false).UserPageInFront());
}

TEST(InformationWindow, NoNetRequestMakesUpdateDoNothing)
{
    int checks = 0;
    TInformationForm::SetUpdateCheck([&] { ++checks; });
    TInformationForm form(nullptr, 0, false);
    TCollectorRegistry::WriteBool(regkeys::Policy, QStringLiteral("No Net Request"), true);
    form.UpdateClicked();
    EXPECT_EQ(checks, 0);
    TCollectorRegistry::WriteBool(regkeys::Policy, QStringLiteral("No Net Request"), false);
    form.UpdateClicked();
    EXPECT_EQ(checks, 1);
    TInformationForm::SetUpdateCheck({});
    TCollectorFactory::FreeCollector();
}

} // namespace
} // namespace kv::test
