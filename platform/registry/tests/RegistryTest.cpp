/*
 * Exercises TRegistry and TRegistryWriteBatch against real JSON files in a temporary folder, which
 * the environment variables point to. The tests cover value types, key paths, read-only access,
 * the two roots, changes made to the file from outside, damaged and unwritable files, and batched
 * saves. Several of them go around the registry and read or replace the file directly, to tell
 * what is on disk from what the process holds in memory.
 */
#include "platform/registry/Registry.h"
#include "platform/tests/support/EnvironmentGuard.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cmath>

namespace kv {
namespace {

// Each test gets its own root files, named uniquely because the process keeps one store per file.
class Registry : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QTemporaryDir m_dir;
    // Both guards build their paths from m_dir, so it has to be declared before them.
    test::TEnvironmentGuard m_user{"KALVORA_REGISTRY_USER", QFile::encodeName(m_dir.filePath("user.json"))};
    test::TEnvironmentGuard m_machine{"KALVORA_REGISTRY_MACHINE", QFile::encodeName(m_dir.filePath("machine.json"))};
};

const QString kSettings = QStringLiteral("\\SOFTWARE\\Brinlow\\Kalvora\\Settings");

TEST_F(Registry, EveryValueKindRoundTripsAcrossInstances)
{
    // The length is given because the data starts with a zero byte; taken as a C string it would
    // be empty.
    const QByteArray binary("\x00\x01\xFF", 3);
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kSettings, true));
        reg.WriteString("Name", QStringLiteral("Åse \u20AC"));
        reg.WriteExpandString("Path", "%HOME%/x");
        reg.WriteInteger("Language", -5);
        reg.WriteBool("Flag", true);
        reg.WriteBinaryData("Blob", binary);
        reg.WriteMultiString("List", {"a", "", "c"});
        reg.WriteMultiString("Empty", {});
        reg.WriteFloat("Ratio", 0.1);
        // JSON has no number for NaN, so this value survives only because floats are stored as
        // their 8 bytes.
        reg.WriteFloat("NaN", std::nan(""));
        reg.WriteCurrency("Money", Currency::FromRaw(123456789));
    }
    TRegistry reg;
    // A second instance opens the key in another letter case, which covers both the
    // case-insensitive lookup and the stored state.
    ASSERT_TRUE(reg.OpenKeyReadOnly("\\software\\BRINLOW\\kalvora\\settings"));
    EXPECT_EQ(reg.ReadString("name"), QStringLiteral("Åse \u20AC"));
    EXPECT_EQ(reg.ReadString("Path"), QStringLiteral("%HOME%/x"));
    EXPECT_EQ(reg.ReadInteger("Language"), -5);
    EXPECT_TRUE(reg.ReadBool("Flag"));
    EXPECT_EQ(reg.ReadInteger("Flag"), 1);
    EXPECT_EQ(reg.ReadBinaryData("Blob"), binary);
    EXPECT_EQ(reg.ReadMultiString("List"), QStringList({"a", "", "c"}));
    EXPECT_EQ(reg.ReadMultiString("Empty"), QStringList());
    EXPECT_EQ(reg.ReadFloat("Ratio"), 0.1);
    // NaN compares unequal to itself, so EXPECT_EQ could not pass here.
    EXPECT_TRUE(std::isnan(reg.ReadFloat("NaN")));
    EXPECT_EQ(reg.ReadBinaryData("Ratio").size(), 8);
    EXPECT_EQ(reg.ReadCurrency("Money"), Currency::FromRaw(123456789));

    const std::pair<const char *, TRegDataType> types[] = {
        {"Name", TRegDataType::rdString}, {"Path", TRegDataType::rdExpandString}, {"Language", TRegDataType::rdInteger},
        {"Flag", TRegDataType::rdInteger}, {"Blob", TRegDataType::rdBinary}, {"Ratio", TRegDataType::rdBinary},
        {"Empty", TRegDataType::rdMultiString}, {"Missing", TRegDataType::rdUnknown}};
    for (const auto &[name, type] : types)
        EXPECT_EQ(reg.GetDataType(name), type) << name;
    // The order is that of creation, not alphabetical, and the empty list counts as a value like
    // the others.
    EXPECT_EQ(reg.GetValueNames(),
              QStringList({"Name", "Path", "Language", "Flag", "Blob", "List", "Empty", "Ratio", "NaN", "Money"}));
}

TEST_F(Registry, MissingAndMistypedValues)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kSettings, true));
    reg.WriteString("Text", "12");
    // Strings and binary data read as empty when missing; the readers below have no such neutral
    // result and raise.
    EXPECT_EQ(reg.ReadString("Missing"), QString());
    EXPECT_TRUE(reg.ReadBinaryData("Missing").isEmpty());
    EXPECT_THROW(reg.ReadInteger("Missing"), ERegistryException);
    EXPECT_THROW(reg.ReadBool("Missing"), ERegistryException);
    EXPECT_THROW(reg.ReadFloat("Missing"), ERegistryException);
    EXPECT_THROW(reg.ReadMultiString("Missing"), ERegistryException);
    // Text is not converted: "12" raises here, whereas TRegistryIniFile would parse it.
    EXPECT_THROW(reg.ReadInteger("Text"), ERegistryException);
    reg.WriteInteger("Number", 3);
    EXPECT_THROW(reg.ReadString("Number"), ERegistryException);
    reg.WriteBinaryData("Short", "abc");
    // The stored data has 3 bytes, and a double needs exactly 8.
    EXPECT_THROW(reg.ReadFloat("Short"), ERegistryException);
    try {
        reg.ReadInteger("Missing");
    } catch (const ERegistryException &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Invalid data type for 'Missing'"));
    }
    // A value changes type when written again, and keeps the spelling of its first creation.
    reg.WriteInteger("TEXT", 7);
    EXPECT_EQ(reg.ReadInteger("text"), 7);
    // Writing "TEXT" replaced the value in place: it is still spelled "Text" and still comes
    // first.
    EXPECT_EQ(reg.GetValueNames(), QStringList({"Text", "Number", "Short"}));
    EXPECT_TRUE(reg.DeleteValue("text"));
    EXPECT_FALSE(reg.DeleteValue("text"));
    EXPECT_FALSE(reg.ValueExists("Text"));
}

TEST_F(Registry, KeysOpenRelativeEnumerateAndDeleteRecursively)
{
    TRegistry reg;
    // With canCreate false the missing key is reported by the result, not by an exception.
    EXPECT_FALSE(reg.OpenKey("\\SOFTWARE\\Brinlow", false));
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Brinlow\\Kalvora", true));
    ASSERT_TRUE(reg.OpenKey("FormSettings\\TFormMain", true)); // relative to the open key
    EXPECT_EQ(reg.CurrentPath(), QStringLiteral("SOFTWARE\\Brinlow\\Kalvora\\FormSettings\\TFormMain"));
    reg.WriteInteger("Left", 10);
    EXPECT_TRUE(reg.CreateKey("\\SOFTWARE\\Brinlow\\Kalvora\\Settings\\Policy"));
    EXPECT_TRUE(reg.CreateKey("\\software\\brinlow\\kalvora\\settings")); // exists already: spelling kept

    // Moves back up to the parent, since the relative names below are resolved against the open
    // key.
    ASSERT_TRUE(reg.OpenKey("\\Software\\Brinlow\\Kalvora", false));
    EXPECT_EQ(reg.GetKeyNames(), QStringList({"FormSettings", "Settings"}));
    EXPECT_TRUE(reg.HasSubKeys());
    EXPECT_TRUE(reg.KeyExists("formsettings\\TFORMMAIN"));
    EXPECT_TRUE(reg.DeleteKey("FormSettings"));
    // The subkey went with its parent, although only "FormSettings" was named.
    EXPECT_FALSE(reg.KeyExists("FormSettings\\TFormMain"));
    EXPECT_FALSE(reg.DeleteKey("FormSettings"));
    EXPECT_EQ(reg.GetKeyNames(), QStringList({"Settings"}));

    reg.CloseKey();
    EXPECT_TRUE(reg.KeyExists("\\SOFTWARE\\Brinlow\\Kalvora\\Settings\\Policy"));
    EXPECT_TRUE(reg.KeyExists("SOFTWARE")); // relative to the root once closed
}

TEST_F(Registry, ReadOnlyKeysRefuseWrites)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kSettings, true));
    reg.WriteString("A", "1");
    // Reopening replaces the writable access this same object had a moment ago.
    ASSERT_TRUE(reg.OpenKeyReadOnly(kSettings));
    EXPECT_THROW(reg.WriteString("A", "2"), ERegistryException);
    EXPECT_EQ(reg.ReadString("A"), QStringLiteral("1"));
}

TEST_F(Registry, RootsAreSeparateAndWritesOfOthersAreSeen)
{
    TRegistry user;
    ASSERT_TRUE(user.OpenKey(kSettings, true));
    user.WriteInteger("Language", 1);
    TRegistry machine;
    machine.SetRootKey(HKEY_LOCAL_MACHINE);
    // The key just created under the user root must not show up under the machine root.
    EXPECT_FALSE(machine.KeyExists(kSettings));
    ASSERT_TRUE(machine.OpenKey(kSettings, true));
    machine.WriteInteger("Language", 2);
    EXPECT_EQ(user.ReadInteger("Language"), 1);

    // Another process replaces the file: this one rereads it.
    QByteArray json;
    {
        QFile f(m_dir.filePath("user.json"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        json = f.readAll();
    }
    // Depends on how the store formats its JSON. Language is the only value in the file, so one
    // number changes from 1 to 9; if the text did not match, the read at the end would still give
    // 1.
    json.replace("\"data\": 1", "\"data\": 9");
    // QSaveFile writes to a temporary file and renames it over the target on commit, so the
    // registry sees a whole new file.
    QSaveFile out(m_dir.filePath("user.json"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(json);
    ASSERT_TRUE(out.commit());
    // The key was not reopened: the read itself has to notice the change.
    EXPECT_EQ(user.ReadInteger("Language"), 9);
}

TEST_F(Registry, DamagedFileReadsEmptyAndIsKept)
{
    {
        QFile f(m_dir.filePath("user.json"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{ not json");
    }
    TRegistry reg;
    EXPECT_FALSE(reg.KeyExists(kSettings));
    // The unreadable content is set aside under another name, so the writes below start a new file
    // without destroying it.
    EXPECT_TRUE(QFile::exists(m_dir.filePath("user.json.damaged")));
    ASSERT_TRUE(reg.OpenKey(kSettings, true));
    reg.WriteString("A", "1");
    EXPECT_EQ(reg.ReadString("A"), QStringLiteral("1"));
}

TEST_F(Registry, UnwritableFileRaisesAndLeavesNoHalfWrite)
{
    // A folder that cannot exist, as a file of that name is in the way (tests may run as root).
    QFile blocker(m_dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const test::TEnvironmentGuard blocked("KALVORA_REGISTRY_USER", QFile::encodeName(m_dir.filePath("blocker/user.json")));
    TRegistry reg;
    // Creating the key needs a save, which fails; OpenKey reports that as false, whereas the write
    // below raises.
    EXPECT_FALSE(reg.OpenKey(kSettings, true));
    EXPECT_THROW(reg.WriteString("A", "1"), ERegistryException);
    // The refused value must not linger in memory either, or the process would read something the
    // file never held.
    EXPECT_EQ(reg.ReadString("A"), QString());
}

TEST_F(Registry, AWriteBatchSavesOnceWhenItEndsAndAFailedSaveLosesOnlyItsWrites)
{
    // Reads the bytes on disk without the registry, to show when a save really happens. An
    // unopenable file gives an empty array, which fails the contains checks.
    const auto file = [&] {
        QFile f(m_dir.filePath("user.json"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kSettings, true));
    reg.WriteInteger("Kept", 1);
    const QByteArray before = file();
    {
        TRegistryWriteBatch batch;
        reg.WriteInteger("Width", 640);
        {
            // Nested in the outer batch on the same root, so its end must not save. Its writes
            // reach the file together with Width.
            TRegistryWriteBatch inner;
            TRegistry other;
            ASSERT_TRUE(other.OpenKey(kSettings + "\\Form", true));
            other.WriteString("Name", "main");
        }
        TRegistry reader;
        ASSERT_TRUE(reader.OpenKey(kSettings, false));
        EXPECT_EQ(reader.ReadInteger("Width"), 640) << "seen before the save";
        // Width and Name are both written by now, yet the file is byte for byte what it was before
        // the batch.
        EXPECT_EQ(file(), before) << "the inner batch saved";
        // Saves while the batch object is still alive; its destructor then has nothing left to
        // end.
        batch.Commit();
        EXPECT_TRUE(file().contains("640") && file().contains("main"));
    }
    {
        TRegistryWriteBatch uncommitted;
        reg.WriteInteger("Height", 480);
    }
    EXPECT_TRUE(file().contains("480")) << "a batch ended without Commit saves too";

    QFile blocker(m_dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const test::TEnvironmentGuard blocked("KALVORA_REGISTRY_USER", QFile::encodeName(m_dir.filePath("blocker/user.json")));
    // Created after the guard, so that it works on the path that cannot be written.
    TRegistryWriteBatch failing;
    TRegistry lost;
    // Succeeds here, unlike in the test without a batch, because nothing is saved until Commit.
    ASSERT_TRUE(lost.OpenKey(kSettings, true));
    lost.WriteString("A", "1");
    EXPECT_EQ(lost.ReadString("A"), QStringLiteral("1"));
    EXPECT_THROW(failing.Commit(), ERegistryException);
    // The failed Commit dropped the batch's writes, including the key that this object still had
    // open, so the value reads as missing.
    EXPECT_EQ(lost.ReadString("A"), QString());
    EXPECT_FALSE(lost.KeyExists(kSettings));
}

} // namespace
} // namespace kv
