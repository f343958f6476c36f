# Cross-building the Windows edition with Debian's MinGW-w64 (GCC with POSIX
# threads, for std::thread and friends):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ZALT_MINGW x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${ZALT_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZALT_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${ZALT_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ZALT_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# The C++ runtime and winpthreads linked in: the program needs only the DLLs
# every Windows has.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
