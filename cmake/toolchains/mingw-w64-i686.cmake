# Cross-compiles for 32-bit Windows with Debian's MinGW-w64 compiler, POSIX-threads variant
# (packages g++-mingw-w64-i686-posix and gcc-mingw-w64-i686-posix), so that std::thread and
# std::mutex work. The GCC runtime, the C++ standard library and winpthread are linked
# statically: the DLL and the programs need only Windows' own DLLs. Test programs run under Wine
# through wine-run.sh beside this file.
#
#   cmake -S . -B build-win32 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-i686.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(CORVANE_MINGW_TRIPLET i686-w64-mingw32)
set(CMAKE_C_COMPILER ${CORVANE_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${CORVANE_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${CORVANE_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${CORVANE_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# -static makes the driver take libgcc, libstdc++ and libwinpthread from their archives; the
# system import libraries (kernel32, msvcrt) are archives too and still name their DLLs.
# --exclude-libs keeps those archives' symbols out of the DLL's export table.
set(_corvane_static_runtime "-static -static-libgcc -static-libstdc++")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${_corvane_static_runtime}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${_corvane_static_runtime} -Wl,--exclude-libs,ALL")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "${_corvane_static_runtime} -Wl,--exclude-libs,ALL")
unset(_corvane_static_runtime)

# ctest and add_test run the Windows programs through Wine, headless.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
