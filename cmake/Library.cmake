# dentist_library(<target> [DEPS <targets>...])
# One library per source folder: every .cpp below the folder is compiled in, every header
# is reachable as "<folder path>/<Header>.h" from the repository root. A folder without
# sources yet becomes an interface library so that dependants can already link it.
function(dentist_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    target_compile_options(${target} PRIVATE ${DENTIST_WARNINGS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# dentist_tests(<name> DIR <folder> DEPS <targets>...)
# One test executable per test folder, every .cpp in it, each GoogleTest case a CTest test.
function(dentist_tests name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/LeakSuppressions.cpp)
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} engine_testing GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_options(test_${name} PRIVATE ${DENTIST_WARNINGS})
  target_compile_definitions(test_${name} PRIVATE DENTIST_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "DENTIST_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
