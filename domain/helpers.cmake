# Helpers: unique identifiers, text/number/version helpers, conversions and relative date ranges.
target_sources(ZVRProblemDomain PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/UniqueIDs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextHelpers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NumberConversions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DateRanges.cpp)

# The date-range tests set TZ=Europe/Copenhagen themselves, before any time call.
add_kalvora_test(domain_helpers_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/tests/helpers/UniqueIDsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/helpers/TextHelpersTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/helpers/NumberConversionsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/helpers/DateRangesTest.cpp
  LIBS ZVRProblemDomain)
