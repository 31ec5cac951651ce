// The device list: the click, Ctrl and Shift rules driven by mouse presses on the tiles, sorted
// adding, and removing an entry with its target and stored sync folder.
#include "quality/exchange/FrameSyncDevice.h"
#include "quality/exchange/SyncDevices.h"

#include "domain/core/PDInterface.h"
#include "persistence/mappers/SyncFolders.h"
#include "persistence/mappers/tests/UserMappersFixture.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace kv {
namespace {

std::vector<std::unique_ptr<TWinCEData>> targetsNamed(const QStringList &Names)
{
    std::vector<std::unique_ptr<TWinCEData>> made;
    for (const QString &name : Names) {
        TSyncTargetSettings s;
        s.Name = name;
        s.Kind = TSyncPathType::sptSyncFolderDB;
        made.push_back(std::make_unique<TWinCEData>(s));
    }
    return made;
}

QStringList entryNames(TSyncDeviceList &List)
{
    QStringList names;
    for (int i = 0; i < List.Count(); ++i)
        names << List.Items(i)->WinCEData()->GetName();
    return names;
}

// The tiles of A … F in one window, pressed with the mouse as a user would.
class DeviceSelection : public testing::Test {
protected:
    DeviceSelection() : manager(targetsNamed({"A", "B", "C", "D", "E", "F"}))
    {
        auto *layout = new QVBoxLayout(&view);
        for (int i = 0; i < manager.Targets().Count(); ++i)
            layout->addWidget(manager.AddDevice(manager.Targets().Items(i), false)->GetFrame());
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    TFraSyncDevice *tile(QChar Name) { return manager.DeviceList().Items(Name.unicode() - 'A')->GetFrame(); }
    void press(QChar Name, Qt::KeyboardModifiers Keys) { QTest::mouseClick(tile(Name)->lbName, Qt::LeftButton, Keys); }
    // The names of the tiles that show the selected look.
    QString shownSelected()
    {
        QString out;
        for (QChar c : QStringLiteral("ABCDEF"))
            if (tile(c)->IsSelected())
                out += c;
        return out;
    }

    QWidget view;
    TSyncDeviceManager manager;
};

TEST_F(DeviceSelection, ClicksCtrlAndShiftSelectLikeAFolderView)
{
    const Qt::KeyboardModifiers plain = Qt::NoModifier, ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
    const struct {
        const char *Presses; // name and key of each press: ' ' plain, '^' Ctrl, '+' Shift
        const char *Selected;
        char Focused;
    } cases[] = {
        {"B E+", "BCDE", 'B'},      // a run from the focused tile
        {"B E+C^", "BDE", 'B'},     // Ctrl takes one out of the run
        {"B C^D^E+", "BE", 'B'},    // the run's selected tiles are Ctrl-clicked out again
        {"E+", "E", 'E'},           // Shift with nothing focused starts there
        {"E B+", "BCDE", 'E'},      // a run backwards
        {"B C+", "BC", 'B'},        // the tile after the focused one
        {"B D ", "D", 'D'},         // a plain click starts afresh
        {"B B^", "", 'B'},          // Ctrl on a selected tile deselects it
        {"A C^F^", "ACF", 'A'},     // Ctrl adds without moving the focus
    };
    for (const auto &c : cases) {
        manager.DeviceList().DeselectAll();
        manager.DeviceList().SetFocused(nullptr);
        const QString presses = QString::fromLatin1(c.Presses);
        for (int i = 0; i + 1 < presses.size(); i += 2)
            press(presses[i], presses[i + 1] == '^' ? ctrl : presses[i + 1] == '+' ? shift : plain);
        EXPECT_EQ(shownSelected(), QString::fromLatin1(c.Selected)) << c.Presses;
        EXPECT_EQ(manager.DeviceList().SelectedCount(), int(qstrlen(c.Selected))) << c.Presses;
        ASSERT_NE(manager.DeviceList().Focused(), nullptr) << c.Presses;
        EXPECT_EQ(manager.DeviceList().Focused()->WinCEData()->GetName(), QString(QLatin1Char(c.Focused))) << c.Presses;
    }
}

TEST(DeviceList, SortedAddsOrderByCharacterCodeAndEachEntryHasItsOwnName)
{
    TSyncDeviceManager manager(targetsNamed({"b", "a", "c", "B", "a"}));
    TSyncTargetList &targets = manager.Targets();
    EXPECT_EQ((QStringList{targets.Names(0), targets.Names(1), targets.Names(2)}), (QStringList{"b", "a", "c"}))
        << "the device list keeps the folders' order";
    for (int i = 0; i < 3; ++i)
        manager.AddDevice(targets.Items(i), true);
    EXPECT_EQ(entryNames(manager.DeviceList()), (QStringList{"a", "b", "c"}));
    manager.AddDevice(targets.Items(3), true);
    manager.AddDevice(targets.Items(4), true);
    EXPECT_EQ(entryNames(manager.DeviceList()), (QStringList{"B", "a", "a", "b", "c"}));
    manager.AddDevice(targets.Items(0), false);
    EXPECT_EQ(entryNames(manager.DeviceList()).last(), QStringLiteral("b")) << "unsorted adds go to the end";

    QSet<QString> names;
    for (int i = 0; i < manager.DeviceList().Count(); ++i) {
        const QString name = manager.DeviceList().Items(i)->objectName();
        EXPECT_TRUE(name.startsWith(QStringLiteral("SyncDevice"))) << name.toStdString();
        EXPECT_EQ(manager.DeviceList().Items(i)->Index(), i);
        names << name;
    }
    EXPECT_EQ(names.size(), manager.DeviceList().Count());

    // An entry's added flag is its own until the tile exists, then always true.
    TSyncDevice *first = manager.DeviceList().Items(0);
    EXPECT_FALSE(first->GetAdded());
    first->SetAdded(true);
    EXPECT_TRUE(first->GetAdded());
    first->SetAdded(false);
    first->GetFrame();
    first->SetAdded(false);
    EXPECT_TRUE(first->GetAdded());
}

class StoredDevices : public test::UserMappersFixture {
protected:
    int store(const char *Name, const QString &Folder)
    {
        UserDB().Execute(QStringLiteral("INSERT INTO \"SyncFolders\" (\"Name\", \"Filepath\", \"UniqueID\", \"SyncPathType\") "
                                        "VALUES (?, ?, ?, 2)"),
                         {QLatin1String(Name), Folder, QStringLiteral("9%1").arg(++m_ids, 18, 10, QLatin1Char('0'))});
        return int(UserDB().LastInsertRowId());
    }
    int m_ids = 0;
};

TEST_F(StoredDevices, RemovingAnEntryDeletesItsSyncFolderAndMovesTheFocus)
{
    const int north = store("North", QStringLiteral("/srv/north"));
    const int east = store("East", QStringLiteral("/srv/east"));
    const int west = store("West", QStringLiteral("/srv/west"));
    TSyncDeviceManager manager;
    ASSERT_EQ(manager.Targets().Count(), 3);
    EXPECT_EQ(manager.GetFolderOfReference(QStringLiteral("East")), QStringLiteral("/srv/east/"));
    EXPECT_EQ(manager.GetFolderOfReference(QStringLiteral("east")), QString());
    for (int i = 0; i < manager.Targets().Count(); ++i)
        manager.AddDevice(manager.Targets().Items(i), true);
    TSyncDeviceList &list = manager.DeviceList();
    ASSERT_EQ(entryNames(list), (QStringList{"East", "North", "West"}));

    list.Items(0)->Click(Qt::NoModifier, Qt::LeftButton);
    list.Items(1)->Click(Qt::ControlModifier, Qt::LeftButton);
    ASSERT_EQ(list.Focused(), list.Items(0));
    list.Items(0)->Remove();
    Flush();
    EXPECT_FALSE(RowValue("SyncFolders", "IDX", east, "Name").isValid());
    EXPECT_TRUE(RowValue("SyncFolders", "IDX", north, "Name").isValid());
    EXPECT_EQ(entryNames(list), (QStringList{"North", "West"}));
    EXPECT_EQ(manager.Targets().Count(), 2);
    EXPECT_EQ(manager.Targets().Find(QStringLiteral("East")), nullptr);
    EXPECT_EQ(list.Focused(), list.Items(0)) << "the last selected entry takes the focus";
    EXPECT_EQ(list.SelectedCount(), 1);

    // Removing from the view only leaves the folder stored; a foreign entry changes nothing.
    TSyncDeviceManager other(targetsNamed({"X"}));
    manager.RemoveDevice(other.AddDevice(other.Targets().Items(0), false));
    EXPECT_EQ(list.Count(), 2);
    manager.RemoveDevice(list.Items(1));
    Flush();
    EXPECT_EQ(entryNames(list), (QStringList{"North"}));
    EXPECT_TRUE(RowValue("SyncFolders", "IDX", west, "Name").isValid());

    list.Items(0)->Remove();
    Flush();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Focused(), nullptr);
    EXPECT_EQ(list.SelectedCount(), 0);
    EXPECT_FALSE(RowValue("SyncFolders", "IDX", north, "Name").isValid());
}

} // namespace
} // namespace kv
