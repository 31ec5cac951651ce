// Test support: one workstation of the two-process exchange test, driven line by line over stdin.
//   SyncPeer setup <root>        creates the user and customer databases with one level, then ends
//   SyncPeer session <root> <user>
//     logs on, loads the level, watches TLevel and prints "READY"; then per line:
//     "rename <text>"  renames the level and stores it      -> "DONE"
//     "delete"         deletes the level's row              -> "DONE"
//     "refresh"        one synchronisation run, to its end  -> "DONE"
//     "quit"           logs off and ends
//   Every observed change prints "OBSERVED <kind> <text>".
#include "domain/core/DataBaseTable.h"
#include "domain/core/PDInterface.h"
#include "domain/core/Proxies.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/users/Users.h"
#include "persistence/collector/Collector.h"
#include "persistence/collector/CollectorRegistry.h"
#include "persistence/collector/ObserverBases.h"
#include "persistence/data/ParadoxManager.h"
#include "persistence/mappers/TableMappers.h"
#include "persistence/settings/DBInfoSettings.h"
#include "persistence/sync/ChangeManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>

#include <cstdio>
#include <iostream>
#include <string>

using namespace kv;

namespace {

const QString kLevelID = QStringLiteral("L1");

void say(const QString &Line)
{
    std::cout << Line.toStdString() << std::endl;
}

class TPrintingObserver : public TObserverBase {
public:
    TPrintingObserver() { SetPDObjectType(QStringLiteral("TLevel")); }
    TObject *GetOwner() override { return nullptr; }
    bool CanPaste(TObject *, TProxyObject *, bool) override { return false; }
    const TClassInfo *GetClass() override { return &TLevel::StaticClassInfo(); }
    void GetSelected(std::vector<TObject *> &) override {}
    void SetSelected(std::vector<TObject *> &) override {}
    bool Copy(TObject *) override { return false; }
    bool Cut(TObject *) override { return false; }
    bool Delete(TObject *) override { return false; }
    bool AfterPaste(TObject *) override { return false; }
    bool Undo(TObject *, bool) override { return false; }
    void Update(TBaseObject *Obj, TUpdateType Kind) override
    {
        const char *kinds[] = {"none", "update", "insert", "delete"};
        const auto *level = dynamic_cast<TLevel *>(Obj);
        say(QStringLiteral("OBSERVED %1 %2")
                .arg(QLatin1String(kinds[int(Kind)]),
                     level && Kind != TUpdateType::utDelete ? level->GetText() : QStringLiteral("-")));
    }
};

TLevel *findLevel()
{
    auto *levels = static_cast<TLevelList *>(TPDList::GetInstance()->GetList(TGlobalListKind::glLevel));
    for (int i = 0; i < levels->GetCount(); ++i)
        if (auto *level = static_cast<TLevel *>(levels->GetItem(i)); level->GetUserID() == kLevelID)
            return level;
    return nullptr;
}

// Logs on to the user database and opens the customer database; NewUsers first stores users 1 and 2.
void logOn(const QString &Root, int User, bool NewUsers = false)
{
    TCollectorRegistry::WriteString(regkeys::Base, QStringLiteral("UserDirectory"), Root + QStringLiteral("/User"));
    TCollectorRegistry::WriteInteger(regkeys::Base, MaxConcurrentUsersValue, 5, true);
    ICollector &collector = *TCollectorFactory::GetCollector();
    collector.LogOn(User);
    if (NewUsers) {
        for (int id : {1, 2}) {
            TUser *user = TUserList::AddUser(id);
            user->SetInits(QStringLiteral("U%1").arg(id));
            user->Update();
        }
        collector.FlushUpdates();
    }
    if (!collector.OpenDataDatabase(Root + QStringLiteral("/Data")))
        throw Exception(QStringLiteral("the customer database did not open"));
}

int setup(const QString &Root)
{
    {
        TParadoxInterface db;
        TDBInfo userInfo(QStringLiteral("Users"), {}, {});
        TDBInfo dataInfo(QStringLiteral("Customers"), {}, {});
        db.CreateDatabase(Root + QStringLiteral("/User"), TDatabaseType::dtUser, &userInfo);
        db.CreateDatabase(Root + QStringLiteral("/Data"), TDatabaseType::dtData, &dataInfo);
    }
    // A database in use has its identity; the change file recognises the database by it.
    TDBIniFile(DBInfoFileName(Root + QStringLiteral("/Data"), false)).SetDatabaseID(4711);
    logOn(Root, 1, true);
    auto *levels = static_cast<TLevelList *>(TPDList::GetInstance()->GetList(TGlobalListKind::glLevel));
    TLevel *level = levels->Add(TLevelType::ltBranch);
    level->SetUserID(kLevelID);
    level->SetText(QStringLiteral("Original"));
    level->Update();
    TCollectorFactory::GetCollector()->FlushUpdates();
    TCollectorFactory::GetCollector()->LogOff();
    TCollectorFactory::FreeCollector();
    return 0;
}

int session(const QString &Root, int User)
{
    logOn(Root, User);
    ICollector &collector = *TCollectorFactory::GetCollector();
    TLevel *level = findLevel();
    if (!level)
        throw Exception(QStringLiteral("the level is missing"));
    level->GetText(); // loaded
    TPrintingObserver observer;
    collector.RegisterObserver(&observer);
    auto *manager = dynamic_cast<TChangeManager *>(collector.ResumeSynchronization(false));
    if (!manager)
        throw Exception(QStringLiteral("no change manager"));
    // Only the test's refreshes start runs.
    manager->SetInterval(3600 * 1000);
    say(QStringLiteral("READY"));
    std::string line;
    while (std::getline(std::cin, line)) {
        const QString command = QString::fromStdString(line).trimmed();
        if (command.startsWith(QLatin1String("rename "))) {
            level->SetText(command.mid(7));
            level->Update();
            collector.FlushUpdates();
        } else if (command == QLatin1String("delete")) {
            // Only the level's row: a whole-level delete also visits the sum tables, which have no
            // mappers in this program.
            level->GetProxyBase().DeleteInstance(level);
            collector.FlushUpdates();
        } else if (command == QLatin1String("refresh")) {
            collector.RefreshSynchronization();
            while (manager->Running()) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                QThread::msleep(2);
            }
            QCoreApplication::processEvents();
        } else if (command == QLatin1String("quit")) {
            break;
        }
        say(QStringLiteral("DONE"));
    }
    collector.UnregisterObserver(&observer);
    collector.LogOff();
    TCollectorFactory::FreeCollector();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    try {
        RegisterTableMappers();
        RegisterUserList();
        if (args.size() >= 3 && args[1] == QLatin1String("setup"))
            return setup(args[2]);
        if (args.size() >= 4 && args[1] == QLatin1String("session"))
            return session(args[2], args[3].toInt());
    } catch (const std::exception &e) {
        say(QStringLiteral("ERROR ") + QString::fromUtf8(e.what()));
        return 2;
    }
    say(QStringLiteral("ERROR usage"));
    return 1;
}
