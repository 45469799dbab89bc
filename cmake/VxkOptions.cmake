# Common settings for every Vexkit target: language level and warnings.
function(vxk_set_options target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(VXK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# vxk_library(name alias deps...): a library made of every .cpp in the
# calling folder (not its tests), headers included from the project root and
# the public ones from include/.
function(vxk_library name alias)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  add_library(${alias} ALIAS ${name})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/include)
  target_link_libraries(${name} PUBLIC ${ARGN})
  vxk_set_options(${name})
endfunction()

# vxk_test_suite(name folder [RUNS_DEMO] deps...): one GoogleTest binary from
# the .cpp files of tests/<folder>, registered case by case with ctest. The
# suites that RUNS_DEMO drive the real program, found through VXK_DEMO_BINARY;
# only they wait for it to be built.
function(vxk_test_suite name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "RUNS_DEMO" "" "")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${arg_UNPARSED_ARGUMENTS} GTest::gtest GTest::gtest_main
                                        GTest::gmock)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  vxk_set_options(${name})
  if(arg_RUNS_DEMO)
    add_dependencies(${name} vxk-demo)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT_MODIFICATION "VXK_DEMO_BINARY=set:$<TARGET_FILE:vxk-demo>")
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
