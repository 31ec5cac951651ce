#pragma once
// A collector on a temporary registry and two SQLite databases in a temporary folder: the user
// database holds user 7 through a small users mapper, the customer database buildings with their
// rooms. Boxes are answered by a script, database choices by a scripted selection, and the change
// manager records what the collector asks of it.

#include "persistence/collector/Collector.h"
#include "persistence/collector/ObserverBases.h"
#include "persistence/data/DataSelection.h"
#include "persistence/data/ParadoxManager.h"
#include "persistence/mapping/ProxyList.h"
#include "persistence/mapping/ProxyVariants.h"

#include "domain/core/BaseLists.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "platform/ui/Ports.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace kv::test {

class TTestRoom : public TBaseObject {
    KV_CLASS(TTestRoom)
public:
    using TBaseObject::TBaseObject;

protected:
    ~TTestRoom() override = default;
};

class TTestRoomList : public TBaseList {
    KV_CLASS(TTestRoomList)
public:
    using TBaseList::TBaseList;

protected:
    ~TTestRoomList() override = default;
};

// A building publishes its rooms as an object property, as the domain's owners publish their lists.
class TTestBuilding : public TBaseObject {
    KV_CLASS(TTestBuilding)
public:
    using TBaseObject::TBaseObject;
    TTestRoomList *GetRooms() const;

protected:
    ~TTestBuilding() override = default;

private:
    mutable TOwned<TTestRoomList> m_rooms;
};

// An observer that records its updates and answers the requests with fixed values.
class TRecordingObserver : public TObserverBase {
public:
    explicit TRecordingObserver(const QString &ClassName = {}, QObject *Control = nullptr)
    {
        if (!ClassName.isEmpty())
            SetPDObjectType(ClassName);
        if (Control)
            SetAssociate(Control);
    }
    TObject *GetOwner() override { return Owner; }
    bool CanPaste(TObject *, TProxyObject *, bool) override { return false; }
    const TClassInfo *GetClass() override { return &TTestRoom::StaticClassInfo(); }
    void GetSelected(std::vector<TObject *> &List) override { List.push_back(Owner); }
    void SetSelected(std::vector<TObject *> &) override {}
    bool Copy(TObject *) override { return true; }
    bool Cut(TObject *) override { return true; }
    bool Delete(TObject *) override { return true; }
    bool AfterPaste(TObject *) override { return true; }
    bool Undo(TObject *, bool) override { return true; }
    void Update(TBaseObject *Obj, TUpdateType Kind) override
    {
        Updates.push_back({Obj, Kind});
        if (OnUpdate)
            OnUpdate();
    }

    std::vector<std::pair<TBaseObject *, TUpdateType>> Updates;
    std::function<void()> OnUpdate;
    TObject *Owner = nullptr;
};

// What the collector asks of the change manager.
struct TChangeRecord {
    QList<int> Intervals;
    int Pauses = 0;
    QList<bool> Resumes;
    QStringList Notified;
    bool Paused = false;
};

class TRecordingChangeManager : public IChangeManager {
public:
    explicit TRecordingChangeManager(TChangeRecord &record) : m_record(record) {}
    void LogIn(int, int, const QString &) override {}
    void LogOut() override {}
    void Notify(int, const QString &className, TUpdateType) override { m_record.Notified << className; }
    void SetInterval(int interval) override { m_record.Intervals << interval; }
    bool GetPaused() const override { return m_record.Paused; }
    void Pause() override
    {
        ++m_record.Pauses;
        m_record.Paused = true;
    }
    void Resume(bool clearQueue) override
    {
        m_record.Resumes << clearQueue;
        m_record.Paused = false;
    }

private:
    TChangeRecord &m_record;
};

// Answers the database choices from two scripts; an empty script answers "nothing chosen".
struct TSelectionScript {
    QStringList Users;
    QStringList Data;
};

class CollectorFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    ICollector &Collector() { return *TCollectorFactory::GetCollector(); }
    TCollector &Hub() { return *static_cast<TCollector *>(TCollectorFactory::GetCollector()); }
    // Writes a value to the current user's or the machine's registry.
    void SetRegistryString(const QString &Key, const QString &Name, const QString &Value, bool Machine = false);
    void SetRegistryInteger(const QString &Key, const QString &Name, int Value, bool Machine = false);
    // Inserts a building / a room row directly, as another user's session would; returns its key.
    int InsertRow(const QString &Table, const QString &UserID, int BuildingIDX = -1);
    // LogOn(7) and OpenDataDatabase(DataPath), both asserted.
    void Connect();
    // The mappers every mapper list of the collector gets: users, buildings and their rooms.
    static void AddMappers(TProxyList &List);

    QTemporaryDir Root;
    TEnvironmentGuard UserHive{"KALVORA_REGISTRY_USER", QFile::encodeName(Root.filePath(QStringLiteral("user.json")))};
    TEnvironmentGuard MachineHive{"KALVORA_REGISTRY_MACHINE",
                                  QFile::encodeName(Root.filePath(QStringLiteral("machine.json")))};
    TEnvironmentGuard LogDir{"KALVORA_DBLOG_DIR", QFile::encodeName(Root.filePath(QStringLiteral("dblog")))};
    QString UserPath;
    QString DataPath;
    TScriptedPrompt Prompt;
    TChangeRecord Changes;
    TSelectionScript Selection;
    // The back end the collector gets; nullptr makes a Paradox one.
    std::function<std::unique_ptr<TDataInterface>()> MakeBackEnd;
};

} // namespace kv::test
