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

# Reproducible programs: two builds of one commit, in any two folders, give the
# same bytes. The PE time stamp is the commit's time (SOURCE_DATE_EPOCH, which
# the linker and strip honour; given from outside it wins), and no build path
# stays in the programs (__FILE__, the debugging information's folders).
if(NOT DEFINED VELDRA_SOURCE_DATE_EPOCH)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(VELDRA_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
  else()
    execute_process(COMMAND git -C ${CMAKE_SOURCE_DIR} log -1 --format=%ct
                    OUTPUT_VARIABLE VELDRA_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                    ERROR_QUIET RESULT_VARIABLE git_failed)
    if(git_failed OR NOT VELDRA_SOURCE_DATE_EPOCH)
      set(VELDRA_SOURCE_DATE_EPOCH 0)  # no history (a source archive): the stamp is 0
    endif()
    # A new commit configures again, so that the stamp is never an older one's.
    if(EXISTS ${CMAKE_SOURCE_DIR}/.git/logs/HEAD)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/.git/logs/HEAD)
    endif()
  endif()
endif()
set(CMAKE_C_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${VELDRA_SOURCE_DATE_EPOCH})
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_C_LINKER_LAUNCHER})
# Every generated file too: Qt's rcc stamps each resource it packs with a
# time, the file's (a translation made seconds ago) unless this one is given.
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${VELDRA_SOURCE_DATE_EPOCH}")
# The build folder's map last: it lies inside the source folder, and the last
# matching map is the one taken.
set(CMAKE_C_FLAGS_INIT "-ffile-prefix-map=${CMAKE_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=build")
set(CMAKE_CXX_FLAGS_INIT "${CMAKE_C_FLAGS_INIT}")
