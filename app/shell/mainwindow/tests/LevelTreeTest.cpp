// The level tree: the look of a node by the level's states and the view flags, and a customer
// database with a customer, a building, a floor and three rooms loaded one tier ahead of every
// expansion, with a picture of the window.
#include "app/shell/LockKeys.h"
#include "app/shell/mainwindow/LevelTreeDelegate.h"
#include "app/shell/mainwindow/NodeLook.h"
#include "app/shell/mainwindow/tests/ProgramFixture.h"

#include "app/shell/bases/ProblemDomain.h"
#include "domain/levels/Adresses.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/users/UserSettings.h"
#include "persistence/data/ParadoxManager.h"
#include "persistence/mapping/ProxyList.h"
#include "platform/rtl/ScopeGuard.h"

#include <QItemSelectionModel>
#include <QPixmap>

#include <sqlite3.h>

namespace kv::test {
namespace {

struct TLookCase {
    const char *Name;
    TNodeStates States;
    TNodeViewFlags Flags;
    int State;
    int Overlay;
};

TNodeStates customer(bool NeedsRecalc, bool Correction, bool SettingsOK, int Own = 0)
{
    TNodeStates s;
    s.IsCustomer = true;
    s.NeedsRecalc = NeedsRecalc;
    s.EndCalcCorrection = Correction;
    s.ConnectionSettingsOK = SettingsOK;
    s.StateIconType = Own;
    return s;
}

TNodeStates level(int Own, bool Locked, int WorkState)
{
    TNodeStates s;
    s.StateIconType = Own;
    s.LockedSelfOrParent = Locked;
    s.WorkState = WorkState;
    return s;
}

TEST(NodeLook, StateIconsAndOverlaysFollowTheLevelsStatesAndTheViewFlags)
{
    const TNodeViewFlags on{true, true, false};
    const TNodeViewFlags overrule{true, true, true};
    const TNodeViewFlags infoOff{false, true, false};
    TNodeStates inactiveFloor;
    inactiveFloor.InactiveSelf = true;
    TNodeStates roomBelow;
    roomBelow.InactiveThroughParent = true;
    TNodeStates lockedCustomer = customer(false, false, false);
    lockedCustomer.LockedSelfOrParent = true;
    const TLookCase cases[] = {
        {"recalculation need with a correction", customer(true, true, true), on, 36, -1},
        {"recalculation need alone", customer(true, false, true), on, 8, -1},
        {"a correction alone: own state + 9", customer(false, true, true, 2), on, 11, -1},
        {"incomplete settings", customer(false, false, false, 2), on, 17, -1},
        {"incomplete settings with info icons off", customer(false, false, false), infoOff, 17, -1},
        {"incomplete settings are never overruled", [] { auto s = customer(true, false, false); s.WorkState = 3; return s; }(), overrule, 17, -1},
        {"a locked customer with incomplete settings", lockedCustomer, on, 20, -1},
        {"locked", level(0, true, 0), on, 20, -1},
        {"locked with info icons off", level(0, true, 0), infoOff, 20, -1},
        {"locked room, work state 3", level(0, true, 3), on, 20, -1},
        {"locked room, work state 3, work state overrules", level(0, true, 3), overrule, 33, -1},
        {"work state 15", level(0, false, 15), on, 21, -1},
        {"work state 24", level(0, false, 24), on, 30, -1},
        {"work state 25", level(0, false, 25), on, -1, -1},
        {"work state with info icons off", level(3, false, 2), infoOff, 32, -1},
        {"own state with info icons off", level(3, false, 0), infoOff, -1, -1},
        {"own state 255 is none", level(255, false, 0), on, -1, -1},
        {"inactive through the floor", roomBelow, on, -1, 63},
        {"the inactive floor itself", inactiveFloor, on, -1, 62},
    };
    for (const TLookCase &c : cases) {
        const TNodeLook look = ComputeNodeLook(c.States, c.Flags);
        EXPECT_EQ(look.StateIndex, c.State) << c.Name;
        EXPECT_EQ(look.Overlay, c.Overlay) << c.Name;
        EXPECT_EQ(look.StrikeOut, c.Overlay >= 0) << c.Name;
        EXPECT_EQ(look.Italic, c.States.LockedSelfOrParent) << c.Name;
    }
    TNodeStates deleted;
    deleted.Deleted = true;
    const TNodeLook look = ComputeNodeLook(deleted, on);
    EXPECT_TRUE(look.StrikeOut && look.Underline && look.Italic);
}

// The property-page door, counting its refreshes.
struct TCountingPages : IPropertyPages {
    std::vector<bool> Refreshes;
    void RefreshLevelProperties(bool Flag) override { Refreshes.push_back(Flag); }
};

// Counts the statements that read the level table of the customer database.
class TLevelReads {
public:
    explicit TLevelReads(sqlite3 *Db) : m_db(Db) { sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &TLevelReads::trace, this); }
    ~TLevelReads() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    int Reads = 0;

private:
    static int trace(unsigned, void *Self, void *Statement, void *)
    {
        const QByteArray sql = QByteArray(sqlite3_sql(static_cast<sqlite3_stmt *>(Statement))).trimmed().toUpper();
        if (sql.startsWith("SELECT") && sql.contains("LEVELS"))
            ++static_cast<TLevelReads *>(Self)->Reads;
        return 0;
    }
    sqlite3 *m_db;
};

using LevelTree = TProgramFixture;

TEST_F(LevelTree, ExpandingLoadsOneTierAheadAndThePictureIsSaved)
{
    prompt.DefaultResult = TModalResult::mrOk;
    std::int32_t customerOID = 0, buildingOID = 0, floorOID = 0;
    std::vector<std::int32_t> roomOIDs;
    // The first start makes the databases; the fixture's levels are stored then.
    ASSERT_EQ(start([&](TMainForm &Form) {
                  TLevelList *top = Form.PD().GetLevelList();
                  ASSERT_NE(top, nullptr);
                  const auto add = [](TLevelList *List, TLevelType Type, const QString &ID) {
                      TLevel *l = List->Add(Type);
                      l->SetUserID(ID);
                      l->SetText(ID + QStringLiteral(" text"));
                      return l;
                  };
                  TLevel *cu = add(top, TLevelType::ltCustomer, QStringLiteral("CU"));
                  TLevel *bu = add(cu->GetLevelList(), TLevelType::ltBuilding, QStringLiteral("BU"));
                  TLevel *fl = add(bu->GetLevelList(), TLevelType::ltFloor, QStringLiteral("FL"));
                  std::vector<TLevel *> rooms;
                  for (int i = 1; i <= 3; ++i)
                      rooms.push_back(add(fl->GetLevelList(), TLevelType::ltRoom, QStringLiteral("R%1").arg(i)));
                  static_cast<TProxyList *>(TPDList::GetInstance()->GetProxyList())->Update(nullptr);
                  customerOID = cu->GetOID();
                  buildingOID = bu->GetOID();
                  floorOID = fl->GetOID();
                  for (TLevel *r : rooms)
                      roomOIDs.push_back(r->GetOID());
              }),
              0);
    ASSERT_GT(customerOID, 0);
    ASSERT_EQ(roomOIDs.size(), 3u);

    ASSERT_EQ(start([&](TMainForm &Form) {
                  auto *collector = dynamic_cast<TCollector *>(TCollectorFactory::Existing());
                  ASSERT_NE(collector, nullptr);
                  auto *data = static_cast<TSqliteConnection *>(collector->GetDataInterface()->GetDatabase());
                  TLevelTreeModel &model = *Form.TreeModel();
                  // At start: the root, the customer and, one tier ahead, the building.
                  TLevelTreeModel::TNode *cu = model.FindByOID(customerOID);
                  ASSERT_NE(cu, nullptr);
                  EXPECT_NE(model.FindByOID(buildingOID), nullptr);
                  EXPECT_EQ(model.FindByOID(floorOID), nullptr);
                  EXPECT_EQ(Form.FindTreeNode(cu->Data.Level), cu);
                  // The fixture's customer has no basis set and no period profile.
                  EXPECT_EQ(cu->Look.StateIndex, nodeicons::SettingsMissing);
                  EXPECT_EQ(Form.GetNodeStateHint(cu), QStringLiteral("Some settings needed for calulating customer are missing."));

                  // An address of the customer stored elsewhere: its observer recomputes the node's look.
                  cu->Look.StateIndex = 99;
                  {
                      TOwned<TBaseObject> address = MakeObjectOf(&TAdress::StaticClassInfo());
                      address->SetPersistent(false);
                      address->SetOwner(cu->Data.Level);
                      collector->NotifyObservers(address.get(), TUpdateType::utUpdate);
                  }
                  EXPECT_EQ(cu->Look.StateIndex, nodeicons::SettingsMissing);
                  // ... and asks for the property pages' refresh, which runs once the requests stop.
                  EXPECT_TRUE(Form.LoadNodeDataTimer()->isActive());
                  EXPECT_TRUE(QTest::qWaitFor([&] { return !Form.LoadNodeDataTimer()->isActive(); }, 10000));

                  // Stored object relations refresh the property pages once, after the series of
                  // requests, with the flag of its first request; inserted ones ask nothing.
                  auto pages = std::make_unique<TCountingPages>();
                  TCountingPages &counted = *pages;
                  Form.Doors().PropertyPages = std::move(pages);
                  {
                      TOwned<TBaseObject> relation = MakeObjectOf(&TFloorRelation::StaticClassInfo());
                      relation->SetPersistent(false);
                      collector->NotifyObservers(relation.get(), TUpdateType::utInsert);
                      EXPECT_FALSE(Form.LoadNodeDataTimer()->isActive());
                      collector->NotifyObservers(relation.get(), TUpdateType::utUpdate);
                      collector->NotifyObservers(relation.get(), TUpdateType::utUpdate);
                  }
                  Form.RequestPropertyRefresh(false);
                  EXPECT_TRUE(counted.Refreshes.empty());
                  EXPECT_TRUE(QTest::qWaitFor([&] { return !Form.LoadNodeDataTimer()->isActive(); }, 10000));
                  EXPECT_EQ(counted.Refreshes, std::vector<bool>{true});
                  EXPECT_EQ(Form.FindTreeNode(nullptr), nullptr);
                  TLevelReads reads(data->Handle());
                  Form.MainTree()->expand(model.IndexOf(cu));
                  EXPECT_NE(model.FindByOID(floorOID), nullptr);
                  for (std::int32_t room : roomOIDs)
                      EXPECT_EQ(model.FindByOID(room), nullptr) << "no room before the building is expanded";
                  const int afterCustomer = reads.Reads;
                  EXPECT_FALSE(Form.IsBusy(9));
                  Form.MainTree()->expand(model.IndexOf(model.FindByOID(buildingOID)));
                  EXPECT_GT(reads.Reads, afterCustomer) << "the rooms are read at the building's expansion";
                  for (std::int32_t room : roomOIDs)
                      EXPECT_NE(model.FindByOID(room), nullptr);
                  Form.MainTree()->expand(model.IndexOf(model.FindByOID(floorOID)));

                  // The option buttons blink: the customer's once it is newly selected with its
                  // settings incomplete and warnings answered "1", the database's every tick.
                  TUserList::GetActiveUser()->GetSettings()->SetWarningsCustomerConnections(0);
                  Form.StatusbarTimer()->stop(); // the ticks come from here
                  Form.activateWindow();
                  ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
                  Form.MainTree()->selectionModel()->setCurrentIndex(model.IndexOf(cu), QItemSelectionModel::ClearAndSelect);
                  Form.SetBusyFlag(3);
                  Form.Timer_StatusbarTimer();
                  EXPECT_EQ(Form.CustomerOptionsImage(), 47) << "nothing blinks while controls are being filled";
                  Form.ClearBusyFlag(3);
                  std::vector<std::pair<int, int>> images;
                  for (int tick = 0; tick < 3; ++tick) {
                      Form.Timer_StatusbarTimer();
                      images.emplace_back(Form.CustomerOptionsImage(), Form.DatabaseOptionsImage());
                  }
                  EXPECT_EQ(images, (std::vector<std::pair<int, int>>{{48, 49}, {47, 45}, {47, 49}}));
                  // Asked, the warning response goes to the message window for the user-settings
                  // window and reads 0.
                  EXPECT_EQ(Form.GetWarningResponse(), 1);
                  TRecordingStatusSink posts;
                  SetStatusSink(&posts);
                  EXPECT_EQ(Form.GetWarningResponse(true), 0);
                  SetStatusSink(nullptr);
                  ASSERT_EQ(posts.Posts.size(), 1);
                  EXPECT_EQ(posts.Posts[0].Kind, WM_IMPOSSIBLE);
                  EXPECT_EQ(posts.Posts[0].Text, QStringLiteral("UserSettings.ResponseToWarning"));

                  // Panel 1 follows the lock keys' toggles; a lock key held down leaves it as it was.
                  struct TFakeLockKeys : ILockKeysPort {
                      TLockKeyState Now;
                      TLockKeyState State() override { return Now; }
                  } keys;
                  SetLockKeysPort(&keys);
                  const auto restoreKeys = OnScopeExit([] { SetLockKeysPort(nullptr); });
                  const std::pair<TLockKeyState, const char *> panels[] = {
                      {{}, "Num/Caps: OFF"},
                      {{true, false, false, false}, "Caps lock: ON"},
                      {{false, true, true, false}, "Num lock: ON"},
                      {{true, false, true, false}, "Num/Caps: ON"},
                      {{false, false, false, true}, "Num/Caps: ON"}};
                  for (const auto &[state, text] : panels) {
                      keys.Now = state;
                      Form.Timer_StatusbarTimer();
                      EXPECT_EQ(Form.StatusPanelText(1), QLatin1String(text));
                  }
                  Form.resize(900, 600);
                  QTest::qWait(50);
                  const QString file = QDir::current().filePath(QStringLiteral("MainWindowLevelTree.png"));
                  EXPECT_TRUE(Form.grab().save(file));
                  EXPECT_GT(QFileInfo(file).size(), 0);
              }),
              0);
}

TEST(LevelTreeModel, NodesAreFoundByTheirLevelsOidAndRemovedWithTheTree)
{
    TLevelTreeModel model;
    TLevelTreeModel::TNode *root = model.AddRoot({true, 0, 0, nullptr}, QStringLiteral("db"));
    auto *fake = reinterpret_cast<TLevel *>(std::uintptr_t(0x1000));
    TLevelTreeModel::TNode *a = model.AddChild(root, {false, 0, 5, fake}, QStringLiteral("a"));
    model.AddChild(a, {false, 5, 6, fake}, QStringLiteral("b"));
    EXPECT_EQ(model.FindByOID(5), a);
    EXPECT_EQ(model.FindByOID(6)->Parent, a);
    EXPECT_EQ(model.NodeCount(), 3);
    EXPECT_EQ(model.rowCount(model.IndexOf(a)), 1);
    model.Clear();
    EXPECT_EQ(model.FindByOID(5), nullptr);
    EXPECT_EQ(model.rowCount(), 0);
}

} // namespace
} // namespace kv::test
