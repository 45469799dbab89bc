# Cross build for 64-bit Windows with MinGW-w64 (Debian: g++-mingw-w64-x86-64).
#   cmake --preset mingw     (or -DCMAKE_TOOLCHAIN_FILE=<this file>)
# Every program is linked statically, C++ runtime included, so a .exe runs
# on its own: on Windows, or here under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(vxk_mingw x86_64-w64-mingw32)
# The posix threading flavour: GCC 12's win32 one has no std::mutex, which
# GoogleTest needs. Its thread library (winpthreads) is linked in statically
# like the rest, so the programs still need only the system's own DLLs.
find_program(CMAKE_C_COMPILER NAMES ${vxk_mingw}-gcc-posix ${vxk_mingw}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${vxk_mingw}-g++-posix ${vxk_mingw}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${vxk_mingw}-windres)

list(APPEND CMAKE_FIND_ROOT_PATH /usr/${vxk_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
