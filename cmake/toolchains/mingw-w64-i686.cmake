# Cross-compiles for 32-bit Windows with Debian's MinGW-w64 compiler, POSIX-threads variant
# (packages g++-mingw-w64-i686-posix and gcc-mingw-w64-i686-posix), so that std::thread and
# std::mutex work. The C++ standard library is linked statically; the GCC unwinder and
# winpthread are the compiler's DLLs, which the build copies beside its programs and installs
# beside CorvaneDrawIt.dll. Test programs run under Wine through wine-run.sh beside this file.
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

# The C++ standard library is linked in statically, the GCC unwinder shared: with 32-bit
# MinGW's DWARF-2 unwinding, an exception crosses from one module into another only when both
# use the one unwinder of libgcc_s_dw2-1.dll (which loads libwinpthread-1.dll); each static
# copy of libgcc knows only its own module's frames, and a host's exception thrown through the
# DLL would end the process. Hosts link the same way. --exclude-libs keeps the static archives'
# symbols out of the DLL's export table.
set(_corvane_runtime "-static-libstdc++ -shared-libgcc")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${_corvane_runtime}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${_corvane_runtime} -Wl,--exclude-libs,ALL")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "${_corvane_runtime} -Wl,--exclude-libs,ALL")
unset(_corvane_runtime)

# ctest and add_test run the Windows programs through Wine, headless.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
