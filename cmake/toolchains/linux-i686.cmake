# Builds for 32-bit x86 Linux with the host's GCC in -m32 mode (packages g++-multilib and
# googletest), to run the test suite natively with 32-bit pointers. GoogleTest is built from
# Debian's sources, as the installed one is 64-bit.
#
#   cmake -S . -B build-linux32 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/linux-i686.cmake
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_FLAGS_INIT -m32)
set(CMAKE_CXX_FLAGS_INIT -m32)
set(CMAKE_EXE_LINKER_FLAGS_INIT -m32)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -m32)
set(CMAKE_MODULE_LINKER_FLAGS_INIT -m32)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
set(FIND_LIBRARY_USE_LIB64_PATHS OFF)
set(CORVANE_DRAWIT_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH
    "GoogleTest source folder to build the tests against")
