# The kinds of target in this project. Each takes the .cpp files of its folder and the folders below.

# What the programs read at run time. The folders that produce it add their targets with add_dependencies().
add_custom_target(content ALL)
set(PIXTARN_ASSET_DIR ${PROJECT_BINARY_DIR}/assets)
set(PIXTARN_SERVICE_FILE_DIR ${PROJECT_BINARY_DIR}/service-files)

# pixtarn_library(<name> [PUBLIC <libraries>] [PRIVATE <libraries>]) makes pixtarn_<name>, leaving out any main.cpp.
function(pixtarn_library name)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(pixtarn_${name} STATIC ${sources})
  target_include_directories(pixtarn_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(pixtarn_${name} PUBLIC fmt::fmt Threads::Threads ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# pixtarn_test(<name> <libraries>) makes <name>_test. CTest knows its cases as <name>.<Suite>.<Case>, labelled <name>.
function(pixtarn_test name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  add_executable(${name}_test ${sources})
  target_include_directories(${name}_test PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name}_test PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name}_test TEST_PREFIX ${name}. NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS ${name} TIMEOUT 300)
endfunction()

# pixtarn_benchmark(<name> <source> <libraries>) makes <name>_bench, built by the target "benchmarks".
function(pixtarn_benchmark name source)
  add_executable(${name}_bench EXCLUDE_FROM_ALL ${source})
  target_include_directories(${name}_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name}_bench PRIVATE ${ARGN} benchmark::benchmark_main)
  add_dependencies(benchmarks ${name}_bench)
endfunction()

if(PIXTARN_DEVELOPER)
  find_package(GTest REQUIRED)
  find_package(benchmark REQUIRED)
  include(GoogleTest)
  add_custom_target(benchmarks)
endif()
