// System settings: currency rates in any workstation's format, digitizer profiles and the user's
// active profile, the built-in standard profiles of the server flavour.
#include "persistence/settings/ProxySettings.h"
#include "persistence/settings/SystemSettings.h"
#include "persistence/settings/tests/SettingsFixture.h"

#include "platform/ini/IniFiles.h"

using namespace kv;

namespace {

class SystemSettingsTest : public test::SettingsFixture {
protected:
    void SetUp() override
    {
        // The path is copied into the provider, which then does not depend on the fixture object.
        // This first folder is where the tests put System.INI.
        const QString path = Root.path();
        TSettingsFactory::SetFolders({[path] { return path; }, {}, {}});
    }
    // The folders are set for the whole process, so they are taken back before the temporary
    // folder goes.
    void TearDown() override
    {
        TSettingsFactory::SetFolders({});
    }
    // Must be called before a settings object is made, since its constructor loads the file; the
    // bytes are written out when f goes out of scope.
    void WriteSystemIni(const QByteArray &Bytes)
    {
        QFile f(PathOf(QStringLiteral("System.INI")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Bytes);
    }
    // Returns -100 when there is no value, which keeps that case apart from the -1 a save stores
    // for no active profile. The key is opened without creating it.
    static int UserActiveNumber()
    {
        TRegistry reg;
        return reg.OpenKey(QStringLiteral("\\SOFTWARE\\Brinlow\\Kalvora"), false) && reg.ValueExists(QStringLiteral("Digitizer Profile"))
                   ? reg.ReadInteger(QStringLiteral("Digitizer Profile"))
                   : -100;
    }
};

TEST_F(SystemSettingsTest, ProfilesStopAtTheFirstGapAndSavingKeepsWhatLiesBeyond)
{
    // Number 02 is missing, so loading ends after 00 and 01 and the list has two entries.
    WriteSystemIni("[Digitizer Profile 00]\r\nName=A\r\nHeight=200\r\n[Digitizer Profile 01]\r\nName=B\r\n"
                   "[Digitizer Profile 03]\r\nName=D\r\n");
    TParadoxSysSettings s;
    ASSERT_EQ(s.GetDigitizerProfiles()->Count(), 2);
    EXPECT_EQ(s.GetDigitizerProfiles()->GetItem(0)->GetHeight(), 200);
    EXPECT_EQ(s.GetDigitizerProfiles()->GetItem(1)->GetWidth(), 457);
    EXPECT_EQ(s.GetDigitizerProfiles()->GetItem(1)->GetBaudRate(), TBaudRate::br110); // the file's load default
    EXPECT_EQ(s.GetDigitizerProfiles()->GetActiveProfile(), nullptr);
    // The choice belongs to the user: Save puts the index 1 in the user hive.
    s.GetDigitizerProfiles()->SetActiveProfile(s.GetDigitizerProfiles()->GetItem(1));
    s.Save();
    const TMemIniFile ini(PathOf(QStringLiteral("System.INI")));
    // This section was not loaded, yet it must still be there: saving may not clear profile
    // sections outside the list.
    EXPECT_EQ(ini.ReadString(QStringLiteral("Digitizer Profile 03"), QStringLiteral("Name"), QString()), QStringLiteral("D"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Digitizer Profile 01"), QStringLiteral("Name"), QString()), QStringLiteral("B"));
    EXPECT_EQ(UserActiveNumber(), 1);
    // Asking for an index outside the list gives null and does not make the list longer.
    EXPECT_EQ(s.GetDigitizerProfile(100), nullptr);
    EXPECT_EQ(s.GetDigitizerProfile(-1), nullptr);
    EXPECT_EQ(s.GetDigitizerProfiles()->Count(), 2);
}

TEST_F(SystemSettingsTest, AnActiveNumberBeyondTheListAddsProfilesAndTheMachineValueMovesToTheUser)
{
    WriteSystemIni("[Digitizer Profile 00]\r\nName=A\r\n[Digitizer Profile 01]\r\nName=B\r\n");
    SetMachineValue(QStringLiteral("Dummy"), QString());
    {
        TRegistry machine;
        machine.SetRootKey(TRootKey::HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(machine.OpenKey(QStringLiteral("\\SOFTWARE\\Brinlow\\Kalvora"), true));
        // The user hive has no number yet, so this one counts. Index 4 needs five profiles, so
        // three are added to the two in the file.
        machine.WriteInteger(QStringLiteral("Digitizer Profile"), 4);
    }
    TParadoxSysSettings s;
    TDigitizerProfileList &list = *s.GetDigitizerProfiles();
    ASSERT_EQ(list.Count(), 5);
    EXPECT_EQ(list.GetActiveProfile(), list.GetItem(4));
    // An added profile starts at 9600 baud, unlike one read from a file without a rate, which gets
    // 110.
    EXPECT_EQ(list.GetItem(3)->GetBaudRate(), TBaudRate::br9600);
    // The number has moved already on loading, before any Save.
    EXPECT_EQ(UserActiveNumber(), 4);
    TRegistry machine;
    machine.SetRootKey(TRootKey::HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(machine.OpenKey(QStringLiteral("\\SOFTWARE\\Brinlow\\Kalvora"), false));
    EXPECT_FALSE(machine.ValueExists(QStringLiteral("Digitizer Profile")));

    // Removing the active profile leaves none active, so the next save stores -1.
    list.DeleteProfile(4);
    EXPECT_EQ(list.GetActiveProfile(), nullptr);
    s.Save();
    EXPECT_EQ(UserActiveNumber(), -1);
}

TEST_F(SystemSettingsTest, RatesReadTheSameWithCommaOrPointAndAreWrittenWithAPoint)
{
    WriteSystemIni("[Rates]\r\nEUR=7,45\r\nUSD=7.45\r\nStandard rate=5\r\nYear=2024\r\nMonth=2\r\nDay=29\r\nGBP=x\r\n");
    TParadoxSysSettings s;
    // Comma and point both count as the decimal sign. DKK is missing from the file and gives 1,
    // while the unreadable GBP gives 0 and does not stop the load.
    EXPECT_DOUBLE_EQ(s.GetCurrency()->GetEUR(), 7.45);
    EXPECT_DOUBLE_EQ(s.GetCurrency()->GetUSD(), 7.45);
    EXPECT_DOUBLE_EQ(s.GetCurrency()->GetDKK(), 1.0);
    EXPECT_DOUBLE_EQ(s.GetCurrency()->GetGBP(), 0.0);
    EXPECT_EQ(s.GetCurrency()->GetStandardRate(), 5);
    EXPECT_EQ(s.GetCurrency()->GetValidationDate(), EncodeDate(2024, 2, 29));
    EXPECT_TRUE(s.GetFirstTimeStart());
    EXPECT_EQ(s.GetCalendarProfile(), 3);
    // 0.625 is 5/8 and exact in binary, so its written text is short and certain.
    s.GetCurrency()->SetSEK(0.625);
    s.Save();
    const TMemIniFile ini(PathOf(QStringLiteral("System.INI")));
    // Read as 7,45 and written back with a point, though the rate itself was not changed.
    EXPECT_EQ(ini.ReadString(QStringLiteral("Rates"), QStringLiteral("EUR"), QString()), QStringLiteral("7.45"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Rates"), QStringLiteral("SEK"), QString()), QStringLiteral("0.625"));
    EXPECT_TRUE(QFile::exists(PathOf(QStringLiteral("KVUSER.ini"))));
}

TEST_F(SystemSettingsTest, AnInvalidValidationDateFailsTheLoad)
{
    // February 30 does not exist, and the exception leaves the constructor because that is where
    // loading happens; the leap day in the test above is accepted.
    WriteSystemIni("[Rates]\r\nYear=2023\r\nMonth=2\r\nDay=30\r\n");
    EXPECT_THROW(TParadoxSysSettings(), Exception);
}

TEST_F(SystemSettingsTest, TheServerFlavourComesWithThirtyStandardProfilesAndKeepsAnEditedList)
{
    // Declared first so that it outlives both settings objects; the second one reads what the
    // first one saved here.
    test::TMemorySettingsRows rows;
    {
        // No row has been saved yet, so the standard profiles are the built-in ones.
        TSQLSysSettings s;
        TDigitizerProfileList &standard = *s.GetDefaulProfiles();
        ASSERT_EQ(standard.Count(), 30);
        EXPECT_EQ(standard.GetItem(0)->GetPort(), TComPort::cpTabCon);
        EXPECT_EQ(standard.GetItem(8)->GetBaudRate(), TBaudRate::br19200);
        EXPECT_EQ(standard.GetItem(8)->GetControlRts(), TRtsControl::rtsHandshake);
        EXPECT_EQ(standard.GetItem(20)->GetResolution(), 9);
        // CHR$(13) is plain text in the profile, not a carriage return.
        EXPECT_EQ(standard.GetItem(24)->GetInitStr(), QStringLiteral("\u00A3\u00A3%JM10,0CHR$(13)"));
        EXPECT_EQ(standard.GetItem(29)->GetName(), QStringLiteral("Wacom SD-210"));
        // 30 less one must read back as 29: a saved list is not filled up again from the built-in
        // profiles.
        standard.DeleteProfile(0);
        s.GetDigitizerProfiles()->AddProfile()->SetName(QStringLiteral("Mine"));
        s.Save();
    }
    TSQLSysSettings back;
    EXPECT_EQ(back.GetDefaulProfiles()->Count(), 29);
    ASSERT_EQ(back.GetDigitizerProfiles()->Count(), 1);
    EXPECT_EQ(back.GetDigitizerProfiles()->GetItem(0)->GetName(), QStringLiteral("Mine"));
}

} // namespace
