#pragma once
// The mapper contract cases every mapper implementation must pass, run against any implementation
// through a factory. A test binary instantiates them once per implementation:
//
//   INSTANTIATE_TEST_SUITE_P(Memory, ProxyContractTest, testing::Values(&MakeMemoryContractEnv),
//                            ProxyContractCaseName);
//
// The cases work on kv::test::TTestItem (published UserID, Text, Comment) in TTestItemList and
// kv::test::TTestRecord, owned through the "OwnerIDX" key of the owner's OID.

#include "domain/core/Proxies.h"

#include <gtest/gtest.h>

#include <QString>

#include <cstdint>
#include <memory>
#include <string>

namespace kv::test {

// One mapper implementation under test, with its storage.
class TProxyContractEnv {
public:
    virtual ~TProxyContractEnv() = default;
    // The mapper list serving TTestItem (list class TTestItemList) and TTestRecord.
    virtual TProxyListBase &ProxyList() = 0;
    // Stores an item row directly (bypassing the mapper's write path); returns its OID.
    virtual std::int32_t StoreItemRow(const QString &UserID, const QString &Text, std::int32_t OwnerOID) = 0;
    // True when an item row with OID is stored.
    virtual bool ItemRowExists(std::int32_t OID) = 0;
    // The stored Text of an item row; empty when none.
    virtual QString ItemRowText(std::int32_t OID) = 0;
};

using TProxyContractFactory = std::unique_ptr<TProxyContractEnv> (*)();

class ProxyContractTest : public testing::TestWithParam<TProxyContractFactory> {
protected:
    void SetUp() override;
    void TearDown() override;
    TProxyContractEnv &Env() { return *m_env; }
    TProxyBase &ItemProxy();

private:
    std::unique_ptr<TProxyContractEnv> m_env;
};

// Stable case names ("Impl0", "Impl1", ...) instead of the factory's address.
std::string ProxyContractCaseName(const testing::TestParamInfo<TProxyContractFactory> &Info);

// The in-memory implementation, for the domain's own run of the cases.
std::unique_ptr<TProxyContractEnv> MakeMemoryContractEnv();

} // namespace kv::test
