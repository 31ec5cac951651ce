# Enumerations of the domain vocabulary, their texts and conversions, column groups and lookup tables.
target_sources(ZVRProblemDomain PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DomainEnums.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StateEnums.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InspectionEnums.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ColumnGroups.cpp)

add_kalvora_test(domain_enums_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/enums/DomainEnumsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tests/enums/StateEnumsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tests/enums/InspectionEnumsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tests/enums/ColumnGroupsTest.cpp
  LIBS ZVRProblemDomain)
