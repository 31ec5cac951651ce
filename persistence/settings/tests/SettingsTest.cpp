#include "persistence/settings/DBInfoSettings.h"
#include "persistence/settings/ProxySettings.h"

#include "platform/ini/IniFiles.h"
#include "platform/typinfo/ComponentStream.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kv;

namespace {

class TTestSettings : public TSettings {
    KV_CLASS(TTestSettings)
public:
    TTestSettings() : Info(this) { Load(); }
    int Loads = 0;
    QString Title = QStringLiteral("default");
    int Count = 1;
    TDBInfoSettings Info;
    QString GetTitle() const { return Title; }
    void SetTitle(const QString &v) { Title = v; }
    int GetCount() const { return Count; }
    void SetCount(int v) { Count = v; }
    TDBInfoSettings *GetInfo() const { return const_cast<TDBInfoSettings *>(&Info); }

protected:
    void DoLoad() override { ++Loads; }
    void DoSave() override {}
};

} // namespace

KV_IMPLEMENT_CLASS(TTestSettings, TSettings, nullptr, kv::Published("Title", &TTestSettings::GetTitle, &TTestSettings::SetTitle),
                   kv::Published("Count", &TTestSettings::GetCount, &TTestSettings::SetCount),
                   kv::PublishedReadOnly("Info", &TTestSettings::GetInfo))

class SettingsFactoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TSettingsFactory::Clear();
        TSettingsFactory::SetConnectionTypeProvider([this] { return type; });
        TSettingsFactory::RegisterGroup(TSettingsGroup::sgSystem,
                                        [](TConnectionType) { return std::make_unique<TTestSettings>(); });
    }
    void TearDown() override
    {
        TSettingsFactory::Clear();
        TSettingsFactory::SetConnectionTypeProvider({});
    }
    TConnectionType type = TConnectionType::ctNotSet;
};

TEST_F(SettingsFactoryTest, OneLoadedObjectPerGroupUntilClear)
{
    EXPECT_EQ(TSettingsFactory::GetSystem(), nullptr); // no connection type yet: nothing is left behind
    type = TConnectionType::ctParadox;
    auto *first = static_cast<TTestSettings *>(TSettingsFactory::GetSystem());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, TSettingsFactory::GetSystem());
    EXPECT_EQ(first->Loads, 1);
    first->Title = QStringLiteral("unsaved");
    TSettingsFactory::Clear();
    auto *second = static_cast<TTestSettings *>(TSettingsFactory::GetSystem());
    EXPECT_EQ(second->Title, QStringLiteral("default"));
    EXPECT_EQ(TSettingsFactory::GetAccess(), nullptr); // not registered
}

TEST(SettingsStreamTest, SaveToFileThenLoadFromFileRestoresEveryProperty)
{
    QTemporaryDir dir;
    TTestSettings a;
    a.Title = QStringLiteral("line one\nline two = \\ end");
    a.Count = 42;
    a.Info.Name = QStringLiteral("Main");
    a.Info.DatabaseID = 77;
    const QString file = dir.filePath(QStringLiteral("s.txt"));
    a.SaveToFile(file);
    TTestSettings b;
    b.LoadFromFile(file);
    EXPECT_EQ(b.Title, a.Title);
    EXPECT_EQ(b.Count, 42);
    EXPECT_EQ(b.Info.Name, QStringLiteral("Main"));
    EXPECT_EQ(b.Info.DatabaseID, 77);

    QFile bad(dir.filePath(QStringLiteral("bad.txt")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    QFile good(file);
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    bad.write(good.readAll().replace("\x05" "Count", "\x05" "Cxunt"));
    bad.close();
    TTestSettings c;
    EXPECT_THROW(c.LoadFromFile(bad.fileName()), EReadError);
    EXPECT_EQ(c.Title, QStringLiteral("default")); // read before the damage, yet not kept
    EXPECT_ANY_THROW(c.LoadFromFile(dir.filePath(QStringLiteral("missing.txt"))));
}

TEST(DBInfoFileTest, RecordRoundTripAndDefaults)
{
    QTemporaryDir dir;
    EXPECT_EQ(DBInfoFileName(dir.path(), true), DBInfoFileName(dir.path() + QLatin1Char('/'), true));
    TDBIniFile missing(DBInfoFileName(dir.path(), false));
    EXPECT_EQ(missing.GetDatabaseVersion(), QStringLiteral("0"));
    EXPECT_EQ(missing.GetDatabaseID(), 0);
    missing.SetDatabaseVersion(QStringLiteral("5.2.0.0"));
    EXPECT_EQ(missing.GetDatabaseVersion(), QStringLiteral("5.2.0.0"));

    TDBInfoSettings info;
    info.Name = QStringLiteral("Users");
    info.UserDBID = 9;
    TMemIniFile user(DBInfoFileName(dir.path(), true));
    info.SaveToIni(user, true);
    EXPECT_FALSE(user.SectionExists(QStringLiteral("LogOn Info")));
    TDBInfoSettings back;
    back.UserDBID = 5;
    back.LoadFromIni(user, true);
    EXPECT_EQ(back.Name, QStringLiteral("Users"));
    EXPECT_EQ(back.UserDBID, 0);
    EXPECT_TRUE(back.DatabaseVersion.isEmpty()); // written empty; the user file has no "0" default
}
