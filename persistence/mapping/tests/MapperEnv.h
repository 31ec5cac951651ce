#pragma once
// The item, record and link mappers over a data interface chosen per test run: the in-memory one, a
// customer database of SQLite in a temporary folder or a pair of databases on the test PostgreSQL
// server, with direct row access to check what was stored.

#include "persistence/mapping/ProxyList.h"
#include "persistence/mapping/ProxyVariants.h"
#include "persistence/mapping/tests/TestMappers.h"

#include "domain/tests/support/ProxyContract.h"

#include <QVariant>

#include <memory>
#include <string>

namespace kv::test {

class TMemoryDataInterface;

class TTestLinkList : public TContainerList {
    KV_CLASS(TTestLinkList)
public:
    using TContainerList::TContainerList;

protected:
    ~TTestLinkList() override = default;
};

// The link table of TTestLinkList: one row per referenced item, keyed by the item.
class TLinkMapper : public TContainerProxy {
public:
    using TContainerProxy::TContainerProxy;
    void SetProperties() override;
    void SetValues(TCustomPersistent *Obj) override;
};

class TMapperEnv : public TProxyContractEnv {
public:
    ~TMapperEnv() override;
    TProxyListBase &ProxyList() override { return List; }
    // The number of rows stored in a table.
    virtual int RowCount(const QString &Table) = 0;
    // A column of the row whose KeyColumn equals Key; an invalid QVariant when there is no such row.
    virtual QVariant RowValue(const QString &Table, const QString &KeyColumn, std::int32_t Key, const QString &Column) = 0;
    // The in-memory interface when this run uses it (for checks of what it recorded), otherwise nullptr.
    virtual TMemoryDataInterface *Memory() { return nullptr; }

    TProxyList List;
    TItemMapper *Items = nullptr;
    TRecordMapper *Records = nullptr;
    TLinkMapper *Links = nullptr;
    TNotedItemMapper *NotedItems = nullptr;

protected:
    explicit TMapperEnv(TDataInterface *Data) : List(Data, false) {}
    // Registers the item mapper given, then the record, link and noted-item mappers.
    void AddMappers(std::unique_ptr<TItemMapper> ItemMapper);
};

using TMapperEnvFactory = std::unique_ptr<TMapperEnv> (*)();

// The data interfaces a mapper test runs on. The PostgreSQL one is nullptr without a test server
// (the test then skips; under CI it fails).
std::unique_ptr<TMapperEnv> MakeMemoryMapperEnv();
std::unique_ptr<TMapperEnv> MakeSqliteMapperEnv();
std::unique_ptr<TMapperEnv> MakePostgresMapperEnv();

// Readable run names: "Memory", "Sqlite" and "Postgres".
std::string MapperEnvName(const testing::TestParamInfo<TMapperEnvFactory> &Info);

// Every data interface, for INSTANTIATE_TEST_SUITE_P.
#define KV_MAPPER_ENVS                                                                                  \
    testing::Values(&::kv::test::MakeMemoryMapperEnv, &::kv::test::MakeSqliteMapperEnv,                 \
                    &::kv::test::MakePostgresMapperEnv)

// A fixture whose mapper list is the process's for the test's duration.
class MapperEnvTest : public testing::TestWithParam<TMapperEnvFactory> {
protected:
    void SetUp() override;
    void TearDown() override;
    TMapperEnv &Env() { return *m_env; }

private:
    std::unique_ptr<TMapperEnv> m_env;
};

} // namespace kv::test
