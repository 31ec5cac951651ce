// The synchronisation method dialog, offscreen, on a temporary machine registry.
#include "app/shell/SyncroSettings.h"

#include "persistence/data/SQLSelector.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

const QString UserDb = QStringLiteral("ZVR_Users");

class SyncMethod : public testing::Test {
protected:
    QTemporaryDir dir;
    TEnvironmentGuard machine{"KALVORA_REGISTRY_MACHINE", QFile::encodeName(dir.filePath(QStringLiteral("machine.json")))};
    TEnvironmentGuard user{"KALVORA_REGISTRY_USER", QFile::encodeName(dir.filePath(QStringLiteral("user.json")))};
};

TEST_F(SyncMethod, TheStoredValueChoosesTheItem)
{
    {
        TFormSyncroSettings form(UserDb);
        form.show();
        EXPECT_EQ(form.SelectedItem(), 2); // no value: the change service
    }
    const QString folder = dir.filePath(QStringLiteral("changes"));
    QDir().mkpath(folder);
    TSQLSelector::SetChangePath(UserDb, folder);
    {
        TFormSyncroSettings form(UserDb);
        form.show();
        EXPECT_EQ(form.SelectedItem(), 0); // no Changes.xml there
    }
    QFile xml(QDir(folder).filePath(QStringLiteral("Changes.xml")));
    ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
    xml.close();
    TFormSyncroSettings form(UserDb);
    form.show();
    EXPECT_EQ(form.SelectedItem(), 1);
    EXPECT_EQ(form.SelectedFolder(), QDir::cleanPath(folder));
}

TEST_F(SyncMethod, OKStoresTheChoiceAndCancelWritesNothing)
{
    const QString folder = QDir::cleanPath(dir.filePath(QStringLiteral("shared")));
    QDir().mkpath(folder);
    {
        TFormSyncroSettings form(UserDb);
        form.show();
        form.SelectFolder(folder);
        form.SetSelectedItem(1);
        form.CancelButton()->click();
    }
    EXPECT_EQ(TSQLSelector::GetChangePath(UserDb), QStringLiteral("Scripts"));
    EXPECT_TRUE(TSQLSelector::GetChangesXMLPath(UserDb).isEmpty());
    {
        TFormSyncroSettings form(UserDb);
        form.show();
        form.SelectFolder(folder);
        form.SetSelectedItem(1);
        form.OKButton()->click();
        EXPECT_TRUE(form.MethodChanged());
    }
    EXPECT_EQ(TSQLSelector::GetChangePath(UserDb), folder);
    EXPECT_EQ(TSQLSelector::GetChangesXMLPath(UserDb), folder);
    TFormSyncroSettings form(UserDb);
    form.show();
    form.SetSelectedItem(0);
    form.OKButton()->click();
    EXPECT_TRUE(TSQLSelector::GetChangePath(UserDb).isEmpty());
}

} // namespace
} // namespace kv::test
