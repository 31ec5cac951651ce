// The recent-folder list in a temporary registry: order, limit, saving and display names.
#include "app/shell/mainwindow/DirPersistent.h"

#include "platform/registry/Registry.h"
#include "platform/tests/support/EnvironmentGuard.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace kv::test {
namespace {

// Each test adds, removes and reloads folder names in a TDirPersistent and reads them back by
// index, newest at 0. The fixture points the registry at a JSON file in a temporary directory, so
// lists made one after another with this key share their stored entries within a test. Its change
// counter is shared too, by every list that make() returns.
const QString Key = QStringLiteral("\\SOFTWARE\\Brinlow\\Kalvora\\Dirs");

class RecentFolders : public testing::Test {
protected:
    // The handler captures the fixture, and assigning it already fires it once, so the counter is
    // zeroed last and tests start from 0.
    std::unique_ptr<TDirPersistent> make(int Count = 8)
    {
        auto dirs = std::make_unique<TDirPersistent>();
        dirs->SetPersistentCount(Count);
        dirs->SetOnChange([this] { ++changes; });
        dirs->SetRegistryKey(Key);
        changes = 0;
        return dirs;
    }
    QStringList entries(const TDirPersistent &Dirs)
    {
        QStringList list;
        for (int i = 0; i < Dirs.GetCount(); ++i)
            list << Dirs.GetDirectory(i);
        return list;
    }

    int changes = 0;
    QTemporaryDir dir;
    // Must stay below dir: members initialise in declaration order, and this one needs the
    // directory's path.
    TEnvironmentGuard user{"KALVORA_REGISTRY_USER", QFile::encodeName(dir.filePath(QStringLiteral("user.json")))};
};

TEST_F(RecentFolders, AddingMovesToTheTopWithOneChangeAndTheListHoldsCountPlusOne)
{
    auto dirs = make();
    dirs->AddDirectory(QStringLiteral("/a"));
    dirs->AddDirectory(QStringLiteral("/b"));
    changes = 0;
    dirs->AddDirectory(QStringLiteral("/a"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(entries(*dirs), (QStringList{QStringLiteral("/a"), QStringLiteral("/b")}));
    dirs->AddDirectory(QString());
    EXPECT_EQ(changes, 1);
    dirs->AddDirectory(QStringLiteral("/A")); // case matters
    EXPECT_EQ(dirs->GetCount(), 3);

    auto ten = make(8);
    for (int i = 0; i < 10; ++i)
        ten->AddDirectory(QStringLiteral("/f%1").arg(i));
    // A persistent count of 8 keeps 9 entries: of /f0 to /f9, the oldest, /f0, drops out.
    EXPECT_EQ(ten->GetCount(), 9);
    EXPECT_EQ(ten->GetDirectory(0), QStringLiteral("/f9"));
    EXPECT_EQ(ten->GetDirectory(8), QStringLiteral("/f1"));
}

TEST_F(RecentFolders, AssigningTheHandlerFiresItAndRemovingFiresOnlyForAnEntry)
{
    TDirPersistent dirs;
    int fired = 0;
    dirs.SetOnChange([&] { ++fired; });
    EXPECT_EQ(fired, 1);
    dirs.AddDirectory(QStringLiteral("/x"));
    dirs.RemoveDirectory(QStringLiteral("/y"));
    // One call from the assignment plus one from adding /x; removing the absent /y adds none.
    EXPECT_EQ(fired, 2);
    dirs.RemoveDirectory(QStringLiteral("/x"));
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(dirs.GetCount(), 0);
}

TEST_F(RecentFolders, ARemovedFolderStaysRemovedAfterSaveAndReload)
{
    {
        auto dirs = make();
        for (const char *f : {"/one", "/two", "/three"})
            dirs->AddDirectory(QString::fromLatin1(f));
    }
    {
        // The first list is destroyed before this one loads, and no test line saves explicitly.
        auto dirs = make();
        EXPECT_EQ(entries(*dirs), (QStringList{QStringLiteral("/three"), QStringLiteral("/two"), QStringLiteral("/one")}));
        dirs->RemoveDirectory(QStringLiteral("/one"));
    }
    auto dirs = make();
    EXPECT_EQ(entries(*dirs), (QStringList{QStringLiteral("/three"), QStringLiteral("/two")}));
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(Key, false));
    // Three values were stored before, so saving the shorter list must also get rid of the name
    // "2".
    EXPECT_EQ(registry.GetKeyNames(), (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
}

TEST_F(RecentFolders, DisplayNamesKeepTheDriveAndTheLastFolder)
{
    struct Case {
        QString Entry;
        int Limit;
        QString Shown;
    };
    const QString longPosix = QStringLiteral("/srv/") + QString(130, QLatin1Char('x')) + QStringLiteral("/North");
    const QString longLast = QStringLiteral("C:\\a\\") + QString(130, QLatin1Char('y'));
    // The limit decides whether to shorten and does not cap the result: 23 characters exceed 10
    // and become the 12 of C:\...\North. Limit 0 turns shortening off. In the last case 135
    // characters would become 137, so the entry stays whole.
    const Case cases[] = {
        {QStringLiteral("C:\\Data\\Customers\\North"), 10, QStringLiteral("C:\\...\\North")},
        {QStringLiteral("C:\\Data\\Customers\\North"), 0, QStringLiteral("C:\\Data\\Customers\\North")},
        {QStringLiteral("C:\\Data\\Customers\\North\\"), 10, QStringLiteral("C:\\...\\North")},
        {QStringLiteral("\\\\server\\share\\Customers\\North"), 10, QStringLiteral("\\\\server\\share\\...\\North")},
        {longPosix, 120, QStringLiteral("/.../North")},
        {longLast, 120, longLast}, // the short form would not be shorter
    };
    for (const Case &c : cases) {
        TDirPersistent dirs;
        dirs.SetPersistentCount(8);
        dirs.SetStringMaxLenght(c.Limit);
        dirs.AddDirectory(c.Entry);
        EXPECT_EQ(dirs.GetDisplayName(0), c.Shown) << c.Entry.toStdString();
    }
}

} // namespace
} // namespace kv::test
