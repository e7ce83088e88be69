# One static library per module folder, one test program per test folder.
# Every folder below src/, tests/ and bench/ that has a CMakeLists.txt is added automatically.

add_library(arena_options INTERFACE)
target_compile_options(arena_options INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers
  # Floating point must agree across machines so headless runs replay exactly.
  -ffp-contract=off)
# g++ 12 reports false -Wrestrict overlaps inside std::string at -O3 (GCC bug 105329).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(arena_options INTERFACE -Wno-restrict)
endif()
if(ARENA_SANITIZE)
  target_compile_options(arena_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(arena_options INTERFACE -fsanitize=address,undefined)
endif()
if(ARENA_FUZZ)
  # Coverage for libFuzzer in every library the fuzz targets link; the targets add the fuzzer's own main.
  target_compile_options(arena_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                                                 -fno-sanitize-recover=undefined
                                                 # clang alone warns of typeid on a dereferenced pointer, which is meant.
                                                 -Wno-potentially-evaluated-expression)
  target_link_options(arena_options INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(arena_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(arena_options INTERFACE ARENA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# arena_module(NAME <target> [DEPS <targets...>])
# Builds every .cpp of the calling folder into a static library; the alias is arena::<target>.
function(arena_module)
  cmake_parse_arguments(ARG "" "NAME" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${ARG_NAME} STATIC ${sources})
    target_link_libraries(${ARG_NAME} PUBLIC arena_options ${ARG_DEPS})
  else()
    add_library(${ARG_NAME} INTERFACE)
    target_link_libraries(${ARG_NAME} INTERFACE arena_options ${ARG_DEPS})
  endif()
  add_library(arena::${ARG_NAME} ALIAS ${ARG_NAME})
endfunction()

# arena_test(NAME <target> [DEPS <targets...>])
# Builds every .cpp of the calling folder into one GoogleTest program registered with CTest.
function(arena_test)
  cmake_parse_arguments(ARG "" "NAME" "DEPS" ${ARGN})
  find_package(GTest REQUIRED)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    message(STATUS "${ARG_NAME}: no sources yet, skipped")
    return()
  endif()
  add_executable(${ARG_NAME} ${sources})
  target_link_libraries(${ARG_NAME} PRIVATE arena_options ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  include(GoogleTest)
  # Parameterised tests are named by their name generators; the printed parameter (raw bytes, addresses) stays out
  # of the CTest name so that it is the same on every build and `ctest -R` can select it.
  gtest_discover_tests(${ARG_NAME} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# arena_bench(NAME <target> [DEPS <targets...>])
function(arena_bench)
  cmake_parse_arguments(ARG "" "NAME" "DEPS" ${ARGN})
  find_package(benchmark REQUIRED)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    message(STATUS "${ARG_NAME}: no sources yet, skipped")
    return()
  endif()
  add_executable(${ARG_NAME} ${sources})
  target_link_libraries(${ARG_NAME} PRIVATE arena_options ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# Adds every sub folder of DIR (recursively) that holds a CMakeLists.txt.
function(arena_add_folders dir)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${dir}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(list ${lists})
    get_filename_component(folder ${list} DIRECTORY)
    add_subdirectory(${folder})
  endforeach()
endfunction()
