# Common settings for every Vexkit target: language level and warnings.
function(vxk_set_options target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /permissive- /utf-8 $<$<BOOL:${VXK_WERROR}>:/WX>)
    return()
  endif()
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(VXK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# The layering is kept by the compiler: each library exposes an include root
# of its own that holds only its headers (as links into the source tree), so
# a header of a library one does not link is simply not found. Where the file
# system cannot make links (Windows without developer mode) the source
# folders themselves are the roots: everything builds, nothing is checked.
set(VXK_HEADER_ROOTS ${CMAKE_BINARY_DIR}/header-roots)
file(MAKE_DIRECTORY ${VXK_HEADER_ROOTS})
file(CREATE_LINK ${CMAKE_CURRENT_LIST_FILE} ${VXK_HEADER_ROOTS}/probe RESULT vxk_link_result SYMBOLIC)
file(REMOVE ${VXK_HEADER_ROOTS}/probe)
if(vxk_link_result EQUAL 0)
  set(VXK_LAYERING_CHECKED ON)
else()
  set(VXK_LAYERING_CHECKED OFF)
  message(WARNING "No symbolic links here: the layering of the libraries is not checked.")
endif()

# vxk_header_root(target prefix [public headers...]): exposes the .h files of
# the calling folder as "<prefix>/<file>.h" and the named public headers of
# include/vxk/ as "vxk/<file>.h" to the target and whatever links it.
# `prefix` is the folder's path below its group (src/ or devtools/).
function(vxk_header_root target prefix)
  if(NOT VXK_LAYERING_CHECKED)
    string(REGEX REPLACE "/${prefix}$" "" group ${CMAKE_CURRENT_SOURCE_DIR})
    target_include_directories(${target} PUBLIC ${group} ${PROJECT_SOURCE_DIR}/include)
    return()
  endif()
  set(root ${VXK_HEADER_ROOTS}/${target})
  file(REMOVE_RECURSE ${root})
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(header IN LISTS headers)
    get_filename_component(file ${header} NAME)
    file(MAKE_DIRECTORY ${root}/${prefix})
    file(CREATE_LINK ${header} ${root}/${prefix}/${file} SYMBOLIC)
  endforeach()
  foreach(file IN LISTS ARGN)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/include/vxk/${file})
      message(FATAL_ERROR "${target}: no public header include/vxk/${file}")
    endif()
    file(MAKE_DIRECTORY ${root}/vxk)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/include/vxk/${file} ${root}/vxk/${file} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>)
endfunction()

# vxk_library(name alias [PUBLIC_HEADERS h...] [PUBLIC deps...] [PRIVATE deps...]):
# a library made of every .cpp in the calling folder but main.cpp, its own
# headers included as "<folder below src/ or devtools/>/<file>.h" and the
# public headers it implements as "vxk/<file>.h". Link PUBLIC what the
# library's headers include, PRIVATE what only its sources do.
function(vxk_library name alias)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "PUBLIC_HEADERS;PUBLIC;PRIVATE")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  add_library(${alias} ALIAS ${name})
  string(REGEX REPLACE "^${PROJECT_SOURCE_DIR}/(src|devtools)/" "" prefix
                       ${CMAKE_CURRENT_SOURCE_DIR})
  vxk_header_root(${name} ${prefix} ${arg_PUBLIC_HEADERS})
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  vxk_set_options(${name})
endfunction()

# vxk_test_suite(name folder [RUNS_DEMO] [HELPERS files...] [LINK deps...]): one
# GoogleTest binary from the .cpp files of tests/<folder>, registered case by
# case with ctest. A test on a pseudo-terminal (*_on_pty_test.cpp) is built
# only where there are pseudo-terminals, a test of a Win32 edge (win32_*.cpp)
# only on Windows. HELPERS are files of the folder that a library of test
# helpers already holds. The suites that RUNS_DEMO drive the real program,
# found through VXK_DEMO_BINARY; only they wait for it to be built.
function(vxk_test_suite name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "RUNS_DEMO" "" "HELPERS;LINK")
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(WIN32)
    list(FILTER sources EXCLUDE REGEX "_on_pty_test\\.cpp$")
  else()
    list(FILTER sources EXCLUDE REGEX "/win32_[^/]*\\.cpp$")
  endif()
  foreach(helper IN LISTS arg_HELPERS)
    list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/tests/${folder}/${helper})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${arg_LINK} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  vxk_set_options(${name})
  if(arg_RUNS_DEMO)
    add_dependencies(${name} vxk-demo)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT_MODIFICATION "VXK_DEMO_BINARY=set:$<TARGET_FILE:vxk-demo>")
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# vxk_drop_sources(target regex): takes the sources whose path matches
# `regex` out of a target that globbed its folder, for the files that only
# one system builds (the POSIX terminal's edge, the Windows console's).
function(vxk_drop_sources target regex)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources EXCLUDE REGEX "${regex}")
  set_target_properties(${target} PROPERTIES SOURCES "${sources}")
endfunction()
