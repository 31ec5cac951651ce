// Short date formats, registry and INI routines, program switches and the stopwatch.
#include "domain/helpers/PlatformUpgrUtils.h"
#include "domain/helpers/ProgramSwitches.h"
#include "domain/helpers/RegistryHelpers.h"
#include "domain/helpers/SimpleUtils.h"
#include "domain/helpers/StopWatch.h"
#include "platform/ini/IniFiles.h"
#include "platform/registry/RegistryIniFile.h"
#include "platform/rtl/SysUtils.h"
#include "platform/tests/support/EnvironmentGuard.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace kv {
namespace {

TEST(ShortDateFormats, PatternsFormatAndChange)
{
    const QString date = TPlatformUpgrUtils::ShortDateFmt();
    const QString time = TPlatformUpgrUtils::ShortTimeFmt();
    EXPECT_FALSE(date.isEmpty());
    EXPECT_FALSE(time.contains(QLatin1Char('m'))); // minutes are "n" in the platform's letters
    const TDateTime moment = EncodeDateTime(2024, 3, 3, 14, 5, 0, 0);
    TPlatformUpgrUtils::SetShortDateFmt(QStringLiteral("dd-mm-yyyy"));
    FormatSettings().ShortTimeFormat = QStringLiteral("hh:nn");
    EXPECT_EQ(TSimpleUtils::FormatShortDateAndTime(moment), QStringLiteral("03-03-2024 - 14:05"));
    TPlatformUpgrUtils::SetShortDateFmt(QStringLiteral("yyyy/mm/dd"));
    EXPECT_EQ(TSimpleUtils::FormatShortDate(moment), QStringLiteral("2024/03/03"));
    EXPECT_EQ(TPlatformUpgrUtils::ShortDateFmt(), QStringLiteral("yyyy/mm/dd"));
    FormatSettings().ShortDateFormat = date;
    FormatSettings().ShortTimeFormat = time;

    EXPECT_EQ(TPlatformUpgrUtils::FromLocalePattern(QStringLiteral("dd.MM.yyyy HH:mm")), QStringLiteral("dd.mm.yyyy hh:nn"));
    EXPECT_EQ(TPlatformUpgrUtils::FromLocalePattern(QStringLiteral("h:mm AP")), QStringLiteral("h:nn ampm"));
    EXPECT_EQ(TPlatformUpgrUtils::FromLocalePattern(QStringLiteral("d 'de' MMMM")), QStringLiteral("d \"de\" mmmm"));
}

class TempRoots : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_user.emplace("KALVORA_REGISTRY_USER", QFile::encodeName(m_dir.filePath("user.json")));
        m_machine.emplace("KALVORA_REGISTRY_MACHINE", QFile::encodeName(m_dir.filePath("machine.json")));
        SetProgramIniFileName(m_dir.filePath("Kalvora.ini"));
        ResetProgramSwitchCaches();
    }
    void TearDown() override
    {
        m_machine.reset();
        m_user.reset();
        SetProgramIniFileName(QString());
        ResetProgramSwitchCaches();
    }
    void writeIni(const QString &section, const QString &key, const QString &value)
    {
        TMemIniFile ini(ProgramIniFileName());
        ini.WriteString(section, key, value);
        ini.UpdateFile();
    }
    QTemporaryDir m_dir;
    std::optional<test::TEnvironmentGuard> m_user, m_machine;
};

TEST_F(TempRoots, MultiStringValues)
{
    const TRootKey root = RegRootKeyCurrentUser();
    const QString key = QStringLiteral("\\SOFTWARE\\Test");
    EXPECT_FALSE(WriteREG_MULTI_SZ(root, key, QStringLiteral("V"), QStringList{"a", "b", "c"}));
    EXPECT_EQ(ReadREG_MULTI_SZ(root, key, QStringLiteral("V")), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(ReadREG_MULTI_SZStr(root, key, QStringLiteral("V")), QStringLiteral("abc"));
    WriteREG_MULTI_SZ(root, key, QStringLiteral("D"), QStringLiteral("x") + QChar(u'\0') + QStringLiteral("y") + QChar(u'\0'));
    EXPECT_EQ(ReadREG_MULTI_SZ(root, key, QStringLiteral("D")), (QStringList{"x", "y"}));
    WriteREG_MULTI_SZ(root, key, QStringLiteral("E"), QStringList{});
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(key));
    EXPECT_EQ(reg.GetDataType(QStringLiteral("E")), TRegDataType::rdMultiString);
    EXPECT_TRUE(ReadREG_MULTI_SZ(root, key, QStringLiteral("E")).isEmpty());
    EXPECT_TRUE(ReadREG_MULTI_SZ(root, QStringLiteral("\\No\\Such"), QStringLiteral("V")).isEmpty());
    reg.CloseKey();
    ASSERT_TRUE(reg.OpenKey(key, false));
    reg.WriteString(QStringLiteral("S"), QStringLiteral("text"));
    EXPECT_TRUE(ReadREG_MULTI_SZ(root, key, QStringLiteral("S")).isEmpty()); // another type
    try {
        RaiseWin32Error(2);
        FAIL();
    } catch (const EOSError &e) {
        EXPECT_EQ(e.ErrorCode, 2);
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("System Error.  Code: 2.\r\n")));
    }
}

TEST_F(TempRoots, IniCopiedToTheRegistryAndBack)
{
    const QString source = m_dir.filePath("source.ini");
    {
        TMemIniFile ini(source);
        ini.WriteString("One", "A", "1");
        ini.WriteString("One", "B", "2");
        ini.WriteString("Two", "C", "3");
        ini.WriteString("Two", "D", "4");
        ini.UpdateFile();
    }
    CopyIniToRegistry(source, QStringLiteral("\\SOFTWARE\\Copy"));
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(QStringLiteral("\\SOFTWARE\\Copy")));
    EXPECT_EQ(reg.GetKeyNames().size(), 2);
    ASSERT_TRUE(reg.OpenKeyReadOnly(QStringLiteral("\\SOFTWARE\\Copy\\Two")));
    EXPECT_EQ(reg.GetValueNames().size(), 2);
    EXPECT_EQ(reg.ReadString(QStringLiteral("D")), QStringLiteral("4"));

    const QString target = m_dir.filePath("target.ini");
    CopyRegistryToIni(target, QStringLiteral("\\SOFTWARE\\Copy"));
    TMemIniFile back(target);
    EXPECT_EQ(back.ReadSections().size(), 2);
    EXPECT_EQ(back.ReadString("One", "B", QString()), QStringLiteral("2"));
    EXPECT_EQ(back.ReadString("Two", "C", QString()), QStringLiteral("3"));
}

TEST_F(TempRoots, SwitchesReadOnceOrEveryTime)
{
    EXPECT_FALSE(TestingPhase());
    EXPECT_FALSE(AcceptMultipleApplicationRun());
    writeIni("General", "TestingPhase", "1");
    writeIni("General", "AcceptMultipleRuns", "1");
    writeIni("General", "Special Feature 08", "1");
    EXPECT_FALSE(TestingPhase()); // cached until the program restarts
    EXPECT_TRUE(AcceptMultipleApplicationRun());
    EXPECT_TRUE(SpecialFeature08());
    EXPECT_FALSE(SpecialFeature09());
    writeIni("General", "TestingPhaseNewSpecialFeatureID", "-1");
    EXPECT_EQ(TestingPhaseNewSpecialFeatureID(), -1);
    writeIni("General", "TestingPhaseNewSpecialFeatureID", "7");
    EXPECT_EQ(TestingPhaseNewSpecialFeatureID(), 7); // a stored -1 is read again
    writeIni("General", "TestingPhaseNewSpecialFeatureID", "8");
    EXPECT_EQ(TestingPhaseNewSpecialFeatureID(), 7);

    EXPECT_EQ(FirstTimeAfterUpdate_UpdateSystemReports(), -1);
    writeIni("After Update", "System Reports", "3");
    EXPECT_EQ(FirstTimeAfterUpdate_UpdateSystemReports(), 3);
    FirstTimeAfterUpdate_UpdateSystemReports_Eliminate();
    EXPECT_EQ(FirstTimeAfterUpdate_UpdateSystemReports(), -1);

    SetProgramIniFileName(QString());
    const QFileInfo ini(ProgramIniFileName());
    EXPECT_EQ(ini.suffix(), QStringLiteral("ini"));
}

TEST_F(TempRoots, DatabaseNamesAndFormSettings)
{
    EXPECT_EQ(FullSQLDatabaseName("ZVR_Data"), QStringLiteral("ZVR_Data"));
    EXPECT_EQ(FullSQLDatabaseName("Data"), QStringLiteral("ZVR_Data"));
    EXPECT_EQ(FullSQLDatabaseName("zvr_Data"), QStringLiteral("ZVR_zvr_Data"));
    EXPECT_EQ(AlternateSQLUserDBName(), QString());
    TRegistry machine;
    machine.SetRootKey(RegRootKeyLocalMachine());
    ASSERT_TRUE(machine.OpenKeyReadOnly(QStringLiteral("\\SOFTWARE\\Brinlow\\Kalvora")));
    EXPECT_TRUE(machine.ValueExists(QStringLiteral("Alternate SQL User-DB Name"))); // created empty
    SetAlternateSQLUserDBName(QStringLiteral("Users2"));
    EXPECT_EQ(ActiveSQLUserDBName(), QStringLiteral("ZVR_Users2"));
    SetAlternateSQLUserDBName(QStringLiteral("Other"));
    EXPECT_EQ(ActiveSQLUserDBName(), QStringLiteral("ZVR_Users2")); // fixed for the process
    EXPECT_EQ(ActiveSQLUserDBNameQuoted(), QStringLiteral("[ZVR_Users2]"));
    EXPECT_EQ(QuotedSQLServerName(QStringLiteral("ZVR_x]; DROP DATABASE y; --")),
              QStringLiteral("[ZVR_x]]; DROP DATABASE y; --]"));

    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\SOFTWARE\\Brinlow\\Kalvora\\FormSettings\\MainForm"), true));
    reg.CloseKey();
    EXPECT_TRUE(DeleteMainFormSettingsInRegDB());
    EXPECT_FALSE(DeleteMainFormSettingsInRegDB());
    EXPECT_TRUE(DeleteAllFormSettingsInRegDB());
    EXPECT_FALSE(DeleteAllFormSettingsInRegDB());
}

TEST(StopWatch, LapsOnInjectedTicksAndTheLogFile)
{
    std::int64_t now = 0;
    TStopWatch w(false, TTickSource{[&] { return now; }, 1000000});
    EXPECT_TRUE(w.GetHighResolution());
    for (int lap = 0; lap < 2; ++lap) {
        w.Start();
        now += 100000;
        w.Stop();
    }
    EXPECT_EQ(w.GetSumOfMSec(), 200);
    EXPECT_EQ(w.GetLapCount(), 2);
    EXPECT_EQ(w.GetElapsedMSec(), 100);
    EXPECT_EQ(w.GetElapsed(), QStringLiteral("0 days, 00:00:00.100"));
    w.Reset();
    EXPECT_EQ(w.GetSumOfMSec(), 0);
    EXPECT_EQ(w.GetLapCount(), 0);

    QTemporaryDir dir;
    const QString log = dir.filePath("time.log");
    w.WriteToLog(QStringLiteral("nothing")); // no file yet
    EXPECT_FALSE(QFile::exists(log));
    w.SetLogFile(log);
    w.WriteToLog(QStringLiteral("step"));
    w.SetLogFile(log); // same name: untouched
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains("Kalvora"));
    // "yy/mm/dd - hh:nn:ss:zzz: step": the time once, not the long time pattern again
    EXPECT_EQ(lines[1].trimmed().size(), qsizetype(QByteArray("24/03/03 - 14:05:00:000: step").size()));
    EXPECT_TRUE(lines[1].trimmed().endsWith(": step"));

    EXPECT_GT(UVA_MemoryInfoWorkingSetSize(), 1024 * 1024);
    DebugStop(QStringLiteral("here"));
    DebugStop(QString());
    EXPECT_EQ(DebugDummyStr, QStringLiteral("here"));
}

} // namespace
} // namespace kv
