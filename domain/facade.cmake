# Domain facade, result tables, tree walks, process-wide variables and parameter vocabularies.
target_sources(ZVRProblemDomain PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DataBaseTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProcessVariables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CommandList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PDInterface.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ExportLines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CollectionModifyers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParameterTypes.cpp)
target_link_libraries(ZVRProblemDomain PUBLIC Qt6::Gui) # result tables load pictures

add_kalvora_test(domain_facade_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/facade/DataBaseTableTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tests/facade/PDInterfaceTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tests/facade/CommandListTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tests/facade/ModifyersTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tests/facade/ParameterTypesTest.cpp
  LIBS ZVRProblemDomain DomainTestSupport)
