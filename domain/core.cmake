# Domain core: persistent objects, links and placeholders, mapper interfaces, lists, the integer
# index and the hash list, the delete walk.
target_sources(ZVRProblemDomain PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BTree.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HashList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Proxies.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseObjects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseLists.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TreeModifyers.cpp)

# In-memory mapper and mapper list plus the mapper contract cases, shared with the persistence tests.
add_kalvora_library(DomainTestSupport STATIC
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/support/MemoryProxies.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tests/support/TestClasses.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tests/support/ProxyContract.cpp
  PUBLIC_LIBS ZVRProblemDomain GTest::gtest)

add_kalvora_test(domain_core_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/core/BTreeTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tests/core/HashListTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tests/core/BaseObjectTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tests/core/ObjectLinksTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tests/core/BaseListTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tests/core/MemoryProxyContractTest.cpp
  LIBS ZVRProblemDomain DomainTestSupport)

add_kalvora_benchmark(domain_core_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/core/IndexBench.cpp
  LIBS ZVRProblemDomain)
