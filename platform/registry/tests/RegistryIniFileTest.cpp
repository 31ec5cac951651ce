/*
 * Checks TRegistryIniFile by copying an INI file into a temporary user registry, then reading the
 * result both through the INI interface and through a plain TRegistry, which shows the stored
 * types. Later steps change the same copied keys, so their order matters.
 */
#include "platform/registry/RegistryIniFile.h"
#include "platform/tests/support/EnvironmentGuard.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace kv {
namespace {

class RegistryIniFile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QTemporaryDir m_dir;
    // Declared after m_dir because its initializer takes the file path from there.
    test::TEnvironmentGuard m_user{"KALVORA_REGISTRY_USER", QFile::encodeName(m_dir.filePath("user.json"))};
};

TEST_F(RegistryIniFile, CopiesAnIniFileIntoKeysAndBack)
{
    const QString iniPath = m_dir.filePath("a.ini");
    {
        QFile f(iniPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The single byte A3 is not valid UTF-8 on its own; it is expected back as the pound sign.
        f.write("[One]\r\na=1\r\nb=x\r\n[Two]\r\nc=3\r\nd=\xA3\r\n");
    }
    TMemIniFile ini(iniPath);
    TRegistryIniFile reg("SOFTWARE\\Brinlow\\Kalvora\\Copy");
    for (const QString &section : ini.ReadSections())
        for (const QString &ident : ini.ReadSection(section))
            reg.WriteString(section, ident, ini.ReadString(section, ident, QString()));

    EXPECT_EQ(reg.ReadSections(), QStringList({"One", "Two"}));
    EXPECT_EQ(reg.ReadSectionValues("two"), QStringList({"c=3", "d=\u00A3"}));
    EXPECT_EQ(reg.ReadInteger("One", "a", 0), 1);
    TRegistry raw;
    ASSERT_TRUE(raw.OpenKeyReadOnly("\\SOFTWARE\\Brinlow\\Kalvora\\Copy\\One"));
    // Copying goes through WriteString, so "1" stays a string even though ReadInteger just
    // returned it as a number.
    EXPECT_EQ(raw.GetDataType("a"), TRegDataType::rdString);

    reg.WriteInteger("Three", "n", 5); // a new value is a true integer
    ASSERT_TRUE(raw.OpenKeyReadOnly("\\SOFTWARE\\Brinlow\\Kalvora\\Copy\\Three"));
    EXPECT_EQ(raw.ReadInteger("n"), 5);
    EXPECT_EQ(reg.ReadString("Three", "n", ""), QStringLiteral("5"));

    reg.DeleteKey("One", "b");
    EXPECT_FALSE(reg.ValueExists("One", "b"));
    reg.EraseSection("Two");
    EXPECT_FALSE(reg.SectionExists("Two"));
    EXPECT_EQ(reg.ReadString("Two", "c", "gone"), QStringLiteral("gone"));
    EXPECT_TRUE(reg.SectionExists("one"));
}

} // namespace
} // namespace kv
