# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (posix threads
# variant, so std::thread and std::mutex work) and runs the results under Wine.
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         [-DVELDRA_WINDOWS_QT="$(scripts/windows-qt)"]
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VELDRA_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VELDRA_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VELDRA_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VELDRA_MINGW_TRIPLE}-windres)

# Qt for Windows (scripts/windows-qt prints its folder) joins the target's
# root; its tools (moc, rcc, uic, lrelease) are the build machine's, of the
# same version. Build-machine data files (fonts, Qt's .qm translations) are
# looked up with NO_CMAKE_FIND_ROOT_PATH, never through a wider root.
set(VELDRA_WINDOWS_QT "" CACHE PATH "Qt for Windows, as scripts/windows-qt installs it")
set(CMAKE_FIND_ROOT_PATH /usr/${VELDRA_MINGW_TRIPLE} ${VELDRA_WINDOWS_QT})
set(QT_HOST_PATH /usr CACHE PATH "The build machine's Qt, whose tools serve the cross build")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Everything static, so that the programs run without any mingw DLL beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# The host's GoogleTest is built for Linux; find_package(GTest) finds instead
# a package that builds GoogleTest from Debian's sources for this target.
set(GTest_DIR ${CMAKE_CURRENT_LIST_DIR}/gtest-mingw CACHE PATH "GoogleTest built for the target")

# Test programs (and their discovery) run under Wine in the build folder's
# own prefix. Discovery waits for ctest, so that building needs no Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run ${CMAKE_BINARY_DIR}/wineprefix)
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
