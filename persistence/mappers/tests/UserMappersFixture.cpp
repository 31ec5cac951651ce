/*
 * Gives each test a fresh user database in its own temporary folder and makes the fixture's three
 * mappers the process-wide mapper list. Objects a test changes reach the tables through Flush.
 * RowValue then reads a stored cell with plain SQL, past the mappers, and Reload drops what is in
 * memory so that the next access has to load it again.
 */
#include "persistence/mappers/tests/UserMappersFixture.h"

#include "domain/core/PDInterface.h"
#include "domain/core/ProcessVariables.h"
#include "domain/core/Proxies.h"
#include "domain/tests/support/ProcessState.h"
#include "domain/users/Users.h"
#include "persistence/mappers/SyncFolders.h"
#include "persistence/mappers/SyncFoldersProxy.h"
#include "persistence/mappers/UserProxy.h"

namespace kv::test {

void UserMappersFixture::SetUp()
{
    ResetProcessState();
    RegisterUserList();
    RegisterSyncFolderList();
    CurrConnectionType = m_connectionType;
    Data.SetTodayProvider([] { return 45400.0; });
    TDBInfo info(QStringLiteral("users"), {}, {});
    Data.CreateDatabase(UserPath(), TDatabaseType::dtUser, &info);
    Data.SetUserPath(UserPath());
    List.Add(std::make_unique<TUserProxy>(&List));
    List.Add(std::make_unique<TSyncFolderProxy>(&List));
    List.Add(std::make_unique<TUserNotifyProxy>(&List));
    Data.VerifyDatabase(&List, TDatabaseType::dtUser, {}, nullptr);
    SetProcessProxyList(&List);
}

void UserMappersFixture::Reload()
{
    // Pending changes are written first, since the resets below drop the loaded objects.
    Flush();
    TPDList::GetInstance()->ResetLists(true);
    List.Reset(true, true);
}

void UserMappersFixture::TearDown()
{
    List.Reset(true, true);
    ResetProcessState();
}

QVariant UserMappersFixture::RowValue(const QString &Table, const QString &KeyColumn, int Key, const QString &Column)
{
    TSqliteStatement s(UserDB(), QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"%3\" = ?").arg(Column, Table, KeyColumn));
    s.Bind(1, Key);
    if (!s.Step())
        return {};
    // A stored NULL gives a null string variant that is still valid, so callers can tell it from
    // the missing row above.
    return s.ColumnIsNull(0) ? QVariant(QMetaType::fromType<QString>()) : QVariant(s.ColumnText(0));
}

} // namespace kv::test
