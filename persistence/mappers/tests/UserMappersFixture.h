#pragma once
// The user database of the SQLite back end in a temporary folder with the users and sync-folder
// mappers as the process's mapper list, and direct row access to check what was stored.
#include "persistence/data/ParadoxManager.h"
#include "persistence/data/SqliteEngine.h"
#include "persistence/mapping/ProxyList.h"
#include "platform/tests/support/EnvironmentGuard.h"

#include "domain/vocabulary/StateEnums.h"

#include <QFile>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

namespace kv::test {

class UserMappersFixture : public ::testing::Test {
protected:
    // ConnectionType decides where user settings go (file database: INI files).
    explicit UserMappersFixture(TConnectionType ConnectionType = TConnectionType::ctParadox)
        : m_connectionType(ConnectionType)
    {
    }
    void SetUp() override;
    void TearDown() override;

    QString UserPath() const { return Root.filePath(QStringLiteral("User")); }
    QString UserFile(const QString &Name) const { return UserPath() + QLatin1Char('/') + Name; }
    TSqliteConnection &UserDB() { return static_cast<TSqliteConnection &>(*Data.GetUserDatabase()); }
    // A column of the row whose KeyColumn equals Key; invalid when there is none.
    QVariant RowValue(const QString &Table, const QString &KeyColumn, int Key, const QString &Column);
    // Writes every pending object.
    void Flush() { List.Update(nullptr); }
    // Frees the facade's lists and every loaded object, so the next use reads the tables again.
    void Reload();

    QTemporaryDir Root;
    TEnvironmentGuard LogDir{"KALVORA_DBLOG_DIR", QFile::encodeName(Root.filePath(QStringLiteral("dblog")))};
    TParadoxInterface Data;
    TProxyList List{&Data, false};

private:
    TConnectionType m_connectionType;
};

} // namespace kv::test
