// Connection strings: items read and written back, and values that would read back as other items.
#include "persistence/data/ConnectionString.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// The cases run on one object, so accepted values add up from case to case, while a refused one
// must leave the text exactly as it was.
TEST(ConnectionString, SetsOnlyWhatReadsBackAsOneItem)
{
    TConnectionString c(QStringLiteral("User ID=u;Data Source=db:5432;Initial Catalog=ZVR"));
    struct Case {
        const char *Name, *Value;
        bool Taken;
    };
    // A semicolon would start a new item: "/tmp/x;Initial Catalog=evil" would read back as a path
    // plus a second catalog. An equals sign in a name would shift where the value begins.
    const Case cases[] = {
        {"Extended Properties", "/srv/changes", true},
        {"Data Source", "other", true},
        {"Extended Properties", "/tmp/x;Initial Catalog=evil", false},
        {"Initial;Catalog", "x", false},
        {"Initial Catalog=ZVR", "x", false},
        {"", "x", false},
    };
    for (const Case &k : cases) {
        const QString before = c.GetText();
        const QString name = QString::fromUtf8(k.Name), value = QString::fromUtf8(k.Value);
        EXPECT_EQ(c.SetAttribute(name, value), k.Taken) << k.Name << " = " << k.Value;
        if (k.Taken)
            EXPECT_EQ(TConnectionString(c.GetText()).GetAttribute(name).toString(), value) << k.Name;
        else
            EXPECT_EQ(c.GetText(), before) << k.Name;
    }
    EXPECT_EQ(c.GetAttribute(QStringLiteral("Initial Catalog")).toString(), QStringLiteral("ZVR"));
    // A null value removes the item; the others keep their order and the added one stays last.
    EXPECT_TRUE(c.SetAttribute(QStringLiteral("Data Source"), QString()));
    EXPECT_EQ(c.GetText(), QStringLiteral("User ID=u;Initial Catalog=ZVR;Extended Properties=/srv/changes;"));
}

// Names match without case, so Password and password are one item. Removing takes both; setting
// puts the new value at the first place and drops the later duplicate.
TEST(ConnectionString, ANameGivenTwiceGoesWhole)
{
    TConnectionString c(QStringLiteral("Password=a;User ID=u;password=b"));
    EXPECT_TRUE(c.SetAttribute(QStringLiteral("Password"), QString()));
    EXPECT_EQ(c.GetText(), QStringLiteral("User ID=u;"));
    c.SetText(QStringLiteral("Password=a;User ID=u;PASSWORD=b"));
    EXPECT_TRUE(c.SetAttribute(QStringLiteral("Password"), QStringLiteral("c")));
    EXPECT_EQ(c.GetText(), QStringLiteral("Password=c;User ID=u;"));
}

} // namespace
} // namespace kv
