/*
 * Follows settings along three paths: the objects the factory hands out, the component stream in a
 * file, and the ini form of the database info record. The two local classes list their properties
 * in the KV_IMPLEMENT_CLASS tables, and the stream tests go through these with SaveToFile on one
 * object and LoadFromFile on another. The factory keeps its state in static functions, so its
 * fixture clears it before and after each test. The other tests need only a temporary folder.
 */
#include "persistence/settings/DBInfoSettings.h"
#include "persistence/settings/ProxySettings.h"

#include "platform/ini/IniFiles.h"
#include "platform/typinfo/ComponentStream.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

using namespace kv;

namespace {

class TTestSettings : public TSettings {
    KV_CLASS(TTestSettings)
public:
    // Load runs the DoLoad of this class, since virtual calls in a constructor do not reach a
    // derived class; a class derived from this one would not have its own DoLoad called here.
    TTestSettings() : Info(this) { Load(); }
    int Loads = 0;
    QString Title = QStringLiteral("default");
    int Count = 1;
    TDBInfoSettings Info;
    QString GetTitle() const { return Title; }
    void SetTitle(const QString &v) { Title = v; }
    int GetCount() const { return Count; }
    void SetCount(int v) { Count = v; }
    // The pointer is not const because loading fills the nested object through it. The property is
    // published read-only: the object can't be exchanged, but its own properties are still
    // restored.
    TDBInfoSettings *GetInfo() const { return const_cast<TDBInfoSettings *>(&Info); }

protected:
    // The count shows how often an object was loaded; the constructor accounts for one.
    void DoLoad() override { ++Loads; }
    void DoSave() override {}
};

enum class TTestMode { tmOff, tmOn, tmAuto };
using TTestModes = TSet<TTestMode>;

// One published property of every kind.
class TAllKindsSettings : public TSettings {
    KV_CLASS(TAllKindsSettings)
public:
    // Unlike TTestSettings it does not load itself, so a new object holds just the initial values
    // below.
    TAllKindsSettings() : Info(this) {}
    int Integer = 0;
    qint64 Int64 = 0;
    double Float = 0;
    double Moment = 0;
    Currency Money;
    QString Text;
    bool Flag = false;
    TTestMode Mode = TTestMode::tmOff;
    TTestModes Modes;
    TDBInfoSettings Info;
    int GetInteger() const { return Integer; }
    void SetInteger(int v) { Integer = v; }
    qint64 GetInt64() const { return Int64; }
    void SetInt64(qint64 v) { Int64 = v; }
    double GetFloat() const { return Float; }
    void SetFloat(double v) { Float = v; }
    double GetMoment() const { return Moment; }
    void SetMoment(double v) { Moment = v; }
    Currency GetMoney() const { return Money; }
    void SetMoney(Currency v) { Money = v; }
    QString GetText() const { return Text; }
    void SetText(const QString &v) { Text = v; }
    bool GetFlag() const { return Flag; }
    void SetFlag(bool v) { Flag = v; }
    TTestMode GetMode() const { return Mode; }
    void SetMode(TTestMode v) { Mode = v; }
    TTestModes GetModes() const { return Modes; }
    void SetModes(TTestModes v) { Modes = v; }
    TDBInfoSettings *GetInfo() const { return const_cast<TDBInfoSettings *>(&Info); }

protected:
    void DoLoad() override {}
    void DoSave() override {}
};

} // namespace

// Moment is a double like Float, so its kind has to be named; the other entries pass none. Text
// and the entries after it follow Money, so a money value that took too many or too few bytes
// would spoil them.
KV_IMPLEMENT_CLASS(TAllKindsSettings, TSettings, nullptr,
                   kv::Published("Integer", &TAllKindsSettings::GetInteger, &TAllKindsSettings::SetInteger),
                   kv::Published("Int64", &TAllKindsSettings::GetInt64, &TAllKindsSettings::SetInt64),
                   kv::Published("Float", &TAllKindsSettings::GetFloat, &TAllKindsSettings::SetFloat),
                   kv::Published("Moment", &TAllKindsSettings::GetMoment, &TAllKindsSettings::SetMoment, TTypeKind::tkDateTime),
                   kv::Published("Money", &TAllKindsSettings::GetMoney, &TAllKindsSettings::SetMoney),
                   kv::Published("Text", &TAllKindsSettings::GetText, &TAllKindsSettings::SetText),
                   kv::Published("Flag", &TAllKindsSettings::GetFlag, &TAllKindsSettings::SetFlag),
                   kv::Published("Mode", &TAllKindsSettings::GetMode, &TAllKindsSettings::SetMode),
                   kv::Published("Modes", &TAllKindsSettings::GetModes, &TAllKindsSettings::SetModes),
                   kv::PublishedReadOnly("Info", &TAllKindsSettings::GetInfo))

KV_IMPLEMENT_CLASS(TTestSettings, TSettings, nullptr, kv::Published("Title", &TTestSettings::GetTitle, &TTestSettings::SetTitle),
                   kv::Published("Count", &TTestSettings::GetCount, &TTestSettings::SetCount),
                   kv::PublishedReadOnly("Info", &TTestSettings::GetInfo))

class SettingsFactoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TSettingsFactory::Clear();
        // The provider reads the member at each call, so a test can change the connection type
        // after this.
        TSettingsFactory::SetConnectionTypeProvider([this] { return type; });
        TSettingsFactory::RegisterGroup(TSettingsGroup::sgSystem,
                                        [](TConnectionType) { return std::make_unique<TTestSettings>(); });
    }
    // The provider holds a pointer to this fixture object, which is destroyed after the test, so
    // it must not stay installed.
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
    // The second call must give the same object without another load, hence the count of one
    // below.
    EXPECT_EQ(first, TSettingsFactory::GetSystem());
    EXPECT_EQ(first->Loads, 1);
    // Changed in memory only. After Clear the default title proves that a new object was made;
    // comparing addresses would not, since freed memory may be used again. The first pointer is
    // not used after Clear.
    first->Title = QStringLiteral("unsaved");
    TSettingsFactory::Clear();
    auto *second = static_cast<TTestSettings *>(TSettingsFactory::GetSystem());
    EXPECT_EQ(second->Title, QStringLiteral("default"));
}

TEST(SettingsStreamTest, SaveToFileThenLoadFromFileRestoresEveryProperty)
{
    QTemporaryDir dir;
    TTestSettings a;
    // A line break, an equals sign and a backslash are characters that a line-based text form
    // would have to escape.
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
    // The byte 5 is the length in front of the property name. The literals are split because C is
    // a hex digit and would be read as part of the escape. The wrong name is just as long, so the
    // rest of the stream stays in place and only the name is unknown.
    bad.write(good.readAll().replace("\x05" "Count", "\x05" "Cxunt"));
    // Closing writes out buffered bytes before the file is opened again by name.
    bad.close();
    TTestSettings c;
    EXPECT_THROW(c.LoadFromFile(bad.fileName()), EReadError);
    EXPECT_EQ(c.Title, QStringLiteral("default")); // read before the damage, yet not kept
    EXPECT_ANY_THROW(c.LoadFromFile(dir.filePath(QStringLiteral("missing.txt"))));
}

// Every kind of published property reads back what it wrote, the extremes of each kind included;
// a property after the money one is read too.
TEST(SettingsStreamTest, EveryPropertyKindReadsBackItsOwnValue)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("kinds.txt"));
    auto fill = [](TAllKindsSettings &s, bool extremes) {
        s.Integer = extremes ? std::numeric_limits<int>::min() : 42;
        // The largest value needs 63 bits, more than the 53 a double holds exactly, so a detour
        // through a double would show.
        s.Int64 = extremes ? std::numeric_limits<qint64>::max() : -7;
        // 0.1 has no exact binary form, so writing it with too few digits would change it; the
        // comparison below allows no tolerance.
        s.Float = extremes ? -1.7976931348623157e308 : 0.1;
        s.Moment = extremes ? 2958465.99999999 : 45400.75;
        s.Money = extremes ? Currency::FromRaw(std::numeric_limits<std::int64_t>::max()) : Currency::FromRaw(-123456789);
        // A backslash followed by n stands next to a real line break, and both must come back as
        // they were. The outer blanks must not be trimmed.
        s.Text = extremes ? QStringLiteral(" a=b\\n\r\n ") : QStringLiteral("plain");
        s.Flag = !extremes;
        s.Mode = extremes ? TTestMode::tmAuto : TTestMode::tmOn;
        // The first and last member without the middle one, and the empty set.
        s.Modes = extremes ? TTestModes{TTestMode::tmOff, TTestMode::tmAuto} : TTestModes{};
        s.Info.Name = extremes ? QString() : QStringLiteral("Main");
    };
    // Both rounds use one file name, so the second save has to replace what the first one wrote.
    for (const bool extremes : {false, true}) {
        TAllKindsSettings a;
        fill(a, extremes);
        a.SaveToFile(file);
        TAllKindsSettings b;
        // In the extremes round the saved flag is false, which is also the initial value; without
        // this line a load that skipped the property would go unnoticed.
        b.Flag = extremes; // differs from what was saved
        b.LoadFromFile(file);
        EXPECT_EQ(b.Integer, a.Integer);
        EXPECT_EQ(b.Int64, a.Int64);
        EXPECT_EQ(b.Float, a.Float);
        EXPECT_EQ(b.Moment, a.Moment);
        EXPECT_EQ(b.Money, a.Money) << b.Money.Raw();
        EXPECT_EQ(b.Text, a.Text);
        EXPECT_EQ(b.Flag, a.Flag);
        EXPECT_EQ(b.Mode, a.Mode);
        EXPECT_EQ(b.Modes, a.Modes);
        EXPECT_EQ(b.Info.Name, a.Info.Name);
    }
}

TEST(DBInfoFileTest, RecordRoundTripAndDefaults)
{
    QTemporaryDir dir;
    // A folder with or without its closing slash names the same file.
    EXPECT_EQ(DBInfoFileName(dir.path(), true), DBInfoFileName(dir.path() + QLatin1Char('/'), true));
    // The file does not exist; reading gives the defaults and does not fail.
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
    // Neither the 9 saved above nor this 5 may survive: with true the load sets the number to 0
    // and does not leave the old one.
    back.UserDBID = 5;
    back.LoadFromIni(user, true);
    EXPECT_EQ(back.Name, QStringLiteral("Users"));
    EXPECT_EQ(back.UserDBID, 0);
    EXPECT_TRUE(back.DatabaseVersion.isEmpty()); // written empty; the user file has no "0" default
}
