# Windows: the console host stands in for the terminal, and a cross build
# from Linux runs its programs and tests under Wine.
if(NOT WIN32)
  return()
endif()

if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  # A Wine prefix of the build's own, so that runs do not depend on (or
  # disturb) the user's ~/.wine; made at the first run, which takes a few
  # seconds.
  find_program(VXK_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_DEFAULT_PATH)
  find_program(VXK_WINE NAMES wine64 wine)
  if(VXK_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR
        env WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix WINEDEBUG=-all ${VXK_WINE})
  else()
    message(WARNING "No Wine here: the Windows programs build, but their tests cannot run.")
  endif()
  # Test cases are listed when ctest runs, one program after another, rather
  # than while building: the first run under Wine sets its prefix up, and two
  # at once would race for it.
  set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
endif()

# GoogleTest for the target system, built from the sources Debian ships with
# libgtest-dev (nothing is downloaded), which name their targets GTest::gtest
# and so on, as find_package does.
function(vxk_googletest_from_source)
  set(source /usr/src/googletest)
  if(NOT EXISTS ${source}/CMakeLists.txt)
    message(FATAL_ERROR "No GoogleTest sources in ${source} (install libgtest-dev)")
  endif()
  set(INSTALL_GTEST OFF)
  set(gtest_disable_pthreads ON)
  add_subdirectory(${source} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endfunction()
