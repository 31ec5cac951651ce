# Project helpers: keep each module's CMakeLists a handful of lines.

option(KALVORA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # ccache caches compilations that use a precompiled header only with these sloppiness settings; the
  # header's own flags are checked by the compiler, which falls back to the text when they differ.
  set(CMAKE_CXX_COMPILER_LAUNCHER
    ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    ${CCACHE_PROGRAM})
endif()

add_compile_options(-Wall -Wextra -Winvalid-pch)
if(KALVORA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Every library and program lands in one folder, as the plug-ins are loaded from the program folder.
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_BUILD_RPATH "$ORIGIN")

# add_kalvora_library(<name> SHARED|STATIC SOURCES ... [LIBS ...] [PUBLIC_LIBS ...])
function(add_kalvora_library name kind)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PUBLIC_LIBS" ${ARGN})
  add_library(${name} ${kind} ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_LIBS})
  set_property(GLOBAL APPEND PROPERTY KALVORA_PCH_TARGETS library:${name})
endfunction()

# add_kalvora_sources(<target> <file> ...): adds sources of one area to a library declared elsewhere.
function(add_kalvora_sources target)
  target_sources(${target} PRIVATE ${ARGN})
endfunction()

# add_kalvora_test(<name> SOURCES ... LIBS ...): a GoogleTest executable registered with ctest, one entry
# per test case. The cases are listed once after linking, not before every test run; value-parameterised
# cases are named by their suites' name generators, not by a dump of the parameter.
function(add_kalvora_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name}
    DISCOVERY_MODE POST_BUILD
    DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES
    PROPERTIES TIMEOUT 300 ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KALVORA_TEST_BIN=${CMAKE_BINARY_DIR}/bin")
  set_property(GLOBAL APPEND PROPERTY KALVORA_PCH_TARGETS test:${name})
endfunction()

# add_kalvora_benchmark(<name> SOURCES ... LIBS ...): built, never run by ctest.
function(add_kalvora_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# Precompiled headers for the heavy headers nearly every file includes. GCC takes a precompiled header
# only when -fPIC/-fPIE and the sanitizer flags are those it was made with, so there is one per group
# of alike targets (libraries or test executables, with or without Qt Widgets), made by a small target
# of its own and reused by every library and test of its group. Runs when the top-level CMakeLists is
# done, so that every target and its links are known.
set(KALVORA_PCH_HEADERS <algorithm> <cstdint> <functional> <map> <memory> <optional> <string> <vector>
  <QByteArray> <QDateTime> <QDir> <QFile> <QHash> <QList> <QObject> <QString> <QStringList> <QVariant>)
set(KALVORA_PCH_WIDGETS_HEADERS <QApplication> <QEvent> <QKeyEvent> <QLineEdit> <QWidget>)
set(KALVORA_PCH_TEST_HEADERS <gtest/gtest.h>)

# Sets <out> to TRUE when <target> links Qt Widgets, directly or through other targets.
function(_kalvora_links_widgets target out)
  set(pending ${target})
  set(seen "")
  while(pending)
    list(POP_FRONT pending item)
    string(REGEX REPLACE "^\\$<(LINK_ONLY|LINK_LIBRARY:[A-Z_]+,)(.*)>$" "\\2" item "${item}")
    if(item IN_LIST seen OR NOT TARGET "${item}")
      continue()
    endif()
    list(APPEND seen ${item})
    if(item STREQUAL "Qt6::Widgets")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    get_target_property(type ${item} TYPE)
    get_target_property(links ${item} INTERFACE_LINK_LIBRARIES)
    if(links)
      list(APPEND pending ${links})
    endif()
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${item} LINK_LIBRARIES)
      if(links)
        list(APPEND pending ${links})
      endif()
    endif()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

function(_kalvora_precompile_headers)
  get_property(entries GLOBAL PROPERTY KALVORA_PCH_TARGETS)
  foreach(entry IN LISTS entries)
    string(REPLACE ":" ";" entry "${entry}")
    list(GET entry 0 role)
    list(GET entry 1 target)
    _kalvora_links_widgets(${target} widgets)
    set(donor kalvora_pch_${role})
    set(headers ${KALVORA_PCH_HEADERS})
    set(libs Qt6::Core)
    if(widgets)
      string(APPEND donor _widgets)
      list(APPEND headers ${KALVORA_PCH_WIDGETS_HEADERS})
      list(APPEND libs Qt6::Widgets)
    endif()
    if(role STREQUAL "test")
      list(APPEND headers ${KALVORA_PCH_TEST_HEADERS})
      list(APPEND libs GTest::gtest)
    endif()
    if(NOT TARGET ${donor})
      # CMake builds a precompiled header only for a target with a source of its own.
      file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${donor}.cpp CONTENT "")
      add_library(${donor} OBJECT ${CMAKE_BINARY_DIR}/${donor}.cpp)
      target_link_libraries(${donor} PRIVATE ${libs})
      target_precompile_headers(${donor} PRIVATE ${headers})
      set_target_properties(${donor} PROPERTIES AUTOMOC OFF)
      if(role STREQUAL "test")
        # Compiled as the executables are.
        set_target_properties(${donor} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
        target_compile_options(${donor} PRIVATE -fPIE)
      endif()
    endif()
    target_precompile_headers(${target} REUSE_FROM ${donor})
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _kalvora_precompile_headers)
