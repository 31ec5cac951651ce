// The domain's mapper contract, run with real table mappers on a customer database of SQLite.
#include "persistence/data/ParadoxManager.h"
#include "persistence/data/SqliteEngine.h"
#include "persistence/mapping/ProxyList.h"
#include "persistence/mapping/ProxyObject.h"
#include "persistence/mapping/ProxyVariants.h"
#include "persistence/mapping/tests/TestMappers.h"

#include "domain/core/DataBaseTable.h"
#include "domain/tests/support/ProxyContract.h"
#include "domain/tests/support/TestClasses.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// The items table with its owner/user-ID index, as real mappers declare one.
class TIndexedItemMapper : public TItemMapper {
public:
    using TItemMapper::TItemMapper;
    void SetProperties() override
    {
        TItemMapper::SetProperties();
        TIndexItem *index = Attributes().IndexList().Add();
        index->Name = "idxOwnerUserID";
        index->Attributes().Add(Attributes().AttByName("OwnerIDX"));
        index->Attributes().Add(Attributes().AttByName("UserID"));
        SetIndexName(index->Name);
    }
};

class TSqliteEnv : public TProxyContractEnv {
public:
    TSqliteEnv()
    {
        qputenv("KALVORA_DBLOG_DIR", QFile::encodeName(Root.filePath("dblog")));
        Data.SetTodayProvider([] { return 45400.0; });
        TDBInfo info("contract", {}, {});
        Data.CreateDatabase(Root.filePath("User"), TDatabaseType::dtUser, &info);
        Data.CreateDatabase(Root.filePath("Data"), TDatabaseType::dtData, &info);
        Data.SetUserPath(Root.filePath("User"));
        Data.SetDataPath(Root.filePath("Data"));
        auto items = std::make_unique<TIndexedItemMapper>(&List);
        Items = items.get();
        List.Add(std::move(items));
        List.Add(std::make_unique<TRecordMapper>(&List));
        Data.VerifyDatabase(&List, TDatabaseType::dtData, {}, nullptr);
    }
    ~TSqliteEnv() override { List.Reset(true, true); }
    TProxyListBase &ProxyList() override { return List; }
    std::int32_t StoreItemRow(const QString &UserID, const QString &Text, std::int32_t OwnerOID) override
    {
        auto &c = static_cast<TSqliteConnection &>(*Data.GetDatabase());
        c.Execute("INSERT INTO \"Items\" (\"UserID\", \"Text\", \"OwnerIDX\") VALUES (?, ?, ?)", {UserID, Text, OwnerOID});
        return std::int32_t(c.LastInsertRowId());
    }
    bool ItemRowExists(std::int32_t OID) override { return !ItemRowText(OID).isNull(); }
    QString ItemRowText(std::int32_t OID) override
    {
        TSqliteStatement s(static_cast<TSqliteConnection &>(*Data.GetDatabase()),
                           "SELECT COALESCE(\"Text\", '') FROM \"Items\" WHERE \"IDX\" = ?");
        s.Bind(1, OID);
        return s.Step() ? s.ColumnText(0) : QString();
    }

    QTemporaryDir Root;
    TParadoxInterface Data;
    TProxyList List{&Data, false};
    TItemMapper *Items = nullptr;
};

std::unique_ptr<TProxyContractEnv> MakeSqliteEnv() { return std::make_unique<TSqliteEnv>(); }

} // namespace

INSTANTIATE_TEST_SUITE_P(Sqlite, ProxyContractTest, testing::Values(&MakeSqliteEnv), ProxyContractCaseName);

} // namespace kv::test
