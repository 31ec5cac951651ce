# Project helpers: keep each module's CMakeLists a handful of lines.

option(KALVORA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(KALVORA_FUZZ "Build the fuzz targets as libFuzzer programs (clang; implies the sanitizers)" OFF)

option(KALVORA_PRECOMPILED_HEADERS "Precompile the common standard, Qt and GoogleTest headers (clang builds)" ON)
set(KALVORA_PCH OFF)
if(KALVORA_PRECOMPILED_HEADERS AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(KALVORA_PCH ON)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND KALVORA_PCH)
  # ccache takes a unit that uses a precompiled header only with these: the header's defines are in the
  # .pch, which it hashes, and the .pch is always newer than the run that made it.
  set(CMAKE_CXX_COMPILER_LAUNCHER env
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE_PROGRAM})
elseif(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

add_compile_options(-Wall -Wextra)

# Debug builds keep line tables only (enough for sanitizer and debugger backtraces) and link with lld:
# full debug information and the default linker took about a third of the CPU time of a clean build.
option(KALVORA_FULL_DEBUG_INFO "Full debug information (local variables, types) in Debug builds" OFF)
if(NOT KALVORA_FULL_DEBUG_INFO)
  set(CMAKE_CXX_FLAGS_DEBUG "-g1")
endif()
find_program(KALVORA_LLD ld.lld)
if(KALVORA_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Optimised builds without sanitizers (the program, the benchmarks): the domain's work crosses seven shared
# libraries, and every call to an exported function went through a PLT stub, even inside the library that
# defines it. No library is meant to replace another's functions, so each calls its own directly; inline
# functions a library kept out of line are its own copies (their static locals stay shared); calls into the
# other libraries load the address from the GOT, bound at start, instead of jumping through a stub.
set(KALVORA_OPTIMISED 0)
if(NOT KALVORA_SANITIZE AND NOT KALVORA_FUZZ)
  set(KALVORA_OPTIMISED $<CONFIG:Release,RelWithDebInfo>)
endif()
add_compile_options("$<${KALVORA_OPTIMISED}:-fno-semantic-interposition;-fvisibility-inlines-hidden;-fno-plt>")
add_link_options("$<${KALVORA_OPTIMISED}:LINKER:-z,now>")
# With clang and lld each shared library is also optimised whole (ThinLTO, see add_kalvora_library), so that
# its many small functions inline across its units.
set(KALVORA_THIN_LTO OFF)
if(KALVORA_LLD AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(KALVORA_THIN_LTO ON)
endif()
if(KALVORA_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "KALVORA_FUZZ needs clang: -DCMAKE_CXX_COMPILER=clang++")
endif()
if(KALVORA_SANITIZE OR KALVORA_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND NOT KALVORA_FUZZ)
    # The sanitizer runtime as a shared library, as with gcc: linking it into each of the hundred
    # programs took about half of every link.
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-runtime-dir
      OUTPUT_VARIABLE KALVORA_SANITIZER_RUNTIME_DIR OUTPUT_STRIP_TRAILING_WHITESPACE)
    add_link_options(-shared-libsan LINKER:-rpath,${KALVORA_SANITIZER_RUNTIME_DIR})
  endif()
endif()
if(KALVORA_FUZZ)
  # Coverage feedback from every library, not only from the fuzz targets' own files.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Every library and program lands in one folder, as the plug-ins are loaded from the program folder.
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_BUILD_RPATH "$ORIGIN")

# The source root, for tests that read data files of the tree (platform/tests/support/TestPaths.h): a path
# compiled into a test would differ between two clones and keep the compiler cache from reusing it.
file(CONFIGURE OUTPUT ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/source-root CONTENT "${PROJECT_SOURCE_DIR}\n")

# moc runs for the targets that declare meta-objects only (Q_OBJECT, Q_GADGET or Q_NAMESPACE in a source
# or in the header beside it, as AUTOMOC looks for them). With AUTOMOC on everywhere every one of the
# hundred programs ran a moc step of its own, never cached, and compiled its empty moc file.
# Runs once all folders are read, so that sources added from other folders count too.
function(kalvora_automoc_where_needed dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
      if(source MATCHES "\\$<")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
      set(candidates ${source})
      if(source MATCHES "\\.cpp$")
        string(REGEX REPLACE "\\.cpp$" ".h" header ${source})
        list(APPEND candidates ${header})
      endif()
      set(found "")
      foreach(file IN LISTS candidates)
        if(EXISTS ${file})
          file(STRINGS ${file} found REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
          if(found)
            break()
          endif()
        endif()
      endforeach()
      if(found)
        set_property(TARGET ${target} PROPERTY AUTOMOC ON)
        break()
      endif()
    endforeach()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    kalvora_automoc_where_needed(${subdir})
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL kalvora_automoc_where_needed ${PROJECT_SOURCE_DIR})
# moc reads the compiler's predefined macros only for #if in the headers it parses, and ours have none
# that test them; asking the compiler was a step of its own in every target, never cached.
set(CMAKE_AUTOMOC_COMPILER_PREDEFINES OFF)

# Precompiled headers: the standard library and Qt headers most units include (and GoogleTest for the
# tests), parsed once per build in two host targets that every library, test, benchmark and fuzz target
# reuses. About half of a unit's compile time went into parsing them again.
# CMake's clang flags name the header and the .pch by absolute paths, which ccache cannot rewrite (after
# -Xclang) or does not (the header): a clone in another folder would miss the cache on every unit. So the
# users get -include-pch (a path ccache makes relative to CCACHE_BASEDIR), the hosts find the header
# through their include path, the .pch carries no timestamps and embeds the headers it was made from
# (a .pch from the cache may have been made in a clone that is gone).
set(KALVORA_PCH_HEADERS
  <algorithm> <array> <cmath> <cstdint> <functional> <limits> <map> <memory> <optional> <string>
  <unordered_map> <utility> <vector>
  <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QObject>
  <QPointer> <QString> <QStringList> <QTemporaryDir> <QTimer> <QVariant>
  <QImage> <QPainter>
  <QApplication> <QLabel> <QLineEdit> <QPushButton>)
if(KALVORA_PCH)
  set(CMAKE_CXX_COMPILE_OPTIONS_CREATE_PCH -Xclang -emit-pch -Xclang -include -Xclang cmake_pch.hxx
    -Xclang -fno-pch-timestamp -Xclang -fmodules-embed-all-files -x c++-header)
  set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -include-pch <PCH_FILE>)
endif()

# The hosts get Qt's include folders but not its defines: a define in the .pch is one in every unit
# (QT_WIDGETS_LIB in a unit that links Qt Core only), while the users' own defines may add to it.
function(kalvora_add_pch_hosts)
  foreach(host kalvora_pch kalvora_test_pch)
    # A host needs a unit of its own to have a precompiled header at all.
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${host}.cpp CONTENT "")
    add_library(${host} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${host}.cpp)
    target_precompile_headers(${host} PRIVATE ${KALVORA_PCH_HEADERS})
    foreach(qt Qt6::Platform Qt6::Core Qt6::Gui Qt6::Widgets)
      get_target_property(dirs ${qt} INTERFACE_INCLUDE_DIRECTORIES)
      target_include_directories(${host} SYSTEM PRIVATE ${dirs})
    endforeach()
    target_include_directories(${host} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${host}.dir)
  endforeach()
  target_precompile_headers(kalvora_test_pch PRIVATE <gtest/gtest.h>)
  target_link_libraries(kalvora_test_pch PRIVATE GTest::gtest)
endfunction()

# Made with the first target that uses them, once Qt and GoogleTest are found.
function(kalvora_use_pch target host)
  if(KALVORA_PCH)
    if(NOT TARGET ${host})
      kalvora_add_pch_hosts()
    endif()
    set_property(TARGET ${target} PROPERTY PRECOMPILE_HEADERS_REUSE_FROM ${host})
  endif()
endfunction()

# add_kalvora_library(<name> SHARED|STATIC SOURCES ... [LIBS ...] [PUBLIC_LIBS ...])
# The version of the system's binaries; a pre-release build marks each of them.
set(KALVORA_VERSION "5.2.0.0" CACHE STRING "Version of the system's binaries (major.minor.release.build)")
option(KALVORA_PRERELEASE "Mark the binaries as a pre-release build" OFF)
if(KALVORA_PRERELEASE)
  set(KALVORA_PRERELEASE_FLAG 1)
else()
  set(KALVORA_PRERELEASE_FLAG 0)
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/VersionRecord.cpp.in ${CMAKE_BINARY_DIR}/generated/VersionRecord.cpp @ONLY)

# kalvora_version_record(<target>): writes the version record into the target's binary.
function(kalvora_version_record target)
  target_sources(${target} PRIVATE ${CMAKE_BINARY_DIR}/generated/VersionRecord.cpp)
endfunction()

function(add_kalvora_library name kind)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PUBLIC_LIBS" ${ARGN})
  add_library(${name} ${kind} ${ARG_SOURCES})
  if(kind STREQUAL "SHARED" OR kind STREQUAL "MODULE")
    kalvora_version_record(${name})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_LIBS})
  kalvora_use_pch(${name} kalvora_pch)
  # The cache lets a relink recompile only the units that changed.
  if(KALVORA_THIN_LTO AND kind STREQUAL "SHARED")
    target_compile_options(${name} PRIVATE $<${KALVORA_OPTIMISED}:-flto=thin>)
    target_link_options(${name} PRIVATE
      "$<${KALVORA_OPTIMISED}:-flto=thin;LINKER:--thinlto-cache-dir=${CMAKE_BINARY_DIR}/thinlto-cache>")
  endif()
endfunction()

# kalvora_program_part(<target> ...): part of what a user runs (the program, a tool it needs, a run-time
# library it loads by file name), so that building the program alone builds it too.
function(kalvora_program_part)
  add_dependencies(kalvora_program ${ARGN})
endfunction()

# add_kalvora_sources(<target> <file> ...): adds sources of one area to a library declared elsewhere.
function(add_kalvora_sources target)
  target_sources(${target} PRIVATE ${ARGN})
endfunction()

# add_kalvora_test(<name> SOURCES ... LIBS ...): a GoogleTest executable registered with ctest, one entry
# per test case. ctest lists the cases when the executable is newer than its last list, not the build
# after each link (one sanitizer start per executable kept out of every build); value-parameterised
# cases are named by their suites' name generators, not by a dump of the parameter.
function(add_kalvora_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT TARGET kalvora_test_scratch_root)
    add_library(kalvora_test_scratch_root OBJECT ${PROJECT_SOURCE_DIR}/platform/tests/support/ScratchRoot.cpp)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} kalvora_test_scratch_root GTest::gtest GTest::gmock GTest::gtest_main)
  kalvora_use_pch(${name} kalvora_test_pch)
  # The optimised builds keep debug information for what they ship, which the test programs run
  # unchanged; the test programs' own units go without it (about a fifth of their compile time on
  # a loaded machine, and they were half of the build's). A failing case is debugged in the sanitizer build.
  target_compile_options(${name} PRIVATE $<${KALVORA_OPTIMISED}:-g0>)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES
    PROPERTIES TIMEOUT 300 ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KALVORA_TEST_BIN=${CMAKE_BINARY_DIR}/bin")
endfunction()

# add_kalvora_benchmark(<name> SOURCES ... LIBS ...): built, never run by ctest. The sanitizer builds
# compile the benchmarks but do not link them (nobody times a program with sanitizers, and they were a
# fifth of the links of every clone's build); the other builds make programs of them.
function(add_kalvora_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(KALVORA_SANITIZE OR KALVORA_FUZZ)
    add_library(${name} OBJECT ${ARG_SOURCES})
  else()
    add_executable(${name} ${ARG_SOURCES})
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  kalvora_use_pch(${name} kalvora_pch)
endfunction()

# add_kalvora_fuzzer(<name> CORPUS <folder> SOURCES ... LIBS ...): a target that defines
# LLVMFuzzerTestOneInput. With KALVORA_FUZZ it is a libFuzzer program; otherwise it is linked with a
# driver that replays every file of the seed corpus. Either way ctest replays the corpus.
function(add_kalvora_fuzzer name)
  cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  kalvora_use_pch(${name} kalvora_pch)
  if(KALVORA_FUZZ)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_test(NAME ${name} COMMAND ${name} -runs=0 ${ARG_CORPUS})
  else()
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tools/fuzz/FuzzReplay.cpp)
    add_test(NAME ${name} COMMAND ${name} ${ARG_CORPUS})
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT 300 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  # tools/fuzz.sh starts each target from the corpus its CMake file names.
  file(WRITE ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name}.corpus "${ARG_CORPUS}")
endfunction()

# kalvora_check_test_sources(): stops the configuration when a C++ file under a tests/ folder is a
# source of no target. A test file that falls out of its CMake list compiles nowhere and its cases
# vanish from ctest while every run stays green; this makes such a slip fail the build at once.
function(kalvora_check_test_sources)
  set(listed "")
  set(dirs ${PROJECT_SOURCE_DIR})
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(sources ${target} SOURCES)
      get_target_property(source_dir ${target} SOURCE_DIR)
      if(NOT sources)
        continue()
      endif()
      foreach(source IN LISTS sources)
        if(source MATCHES "^\\$<")
          continue()
        endif()
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE source)
        list(APPEND listed ${source})
      endforeach()
    endforeach()
  endwhile()
  # The areas' folders only: a build folder inside the source tree holds generated sources.
  get_property(areas DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
  set(patterns "")
  foreach(area IN LISTS areas)
    list(APPEND patterns ${area}/*.cpp ${area}/*.cc ${area}/*.c)
  endforeach()
  file(GLOB_RECURSE sources LIST_DIRECTORIES false ${patterns})
  set(orphans "")
  foreach(source IN LISTS sources)
    if(source MATCHES "/tests/" AND NOT source IN_LIST listed)
      file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${source})
      list(APPEND orphans ${shown})
    endif()
  endforeach()
  if(orphans)
    list(JOIN orphans "\n  " text)
    message(FATAL_ERROR "These test sources are compiled into no program; add them to a test's SOURCES:\n  ${text}")
  endif()
endfunction()
