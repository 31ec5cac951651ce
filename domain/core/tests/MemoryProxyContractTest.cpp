/*
 * Runs the shared proxy contract suite against the in-memory environment.
 */
#include "domain/tests/support/ProxyContract.h"

using namespace kv::test;

INSTANTIATE_TEST_SUITE_P(Memory, ProxyContractTest, testing::Values(&MakeMemoryContractEnv),
                         ProxyContractCaseName);
