# GoogleTest for a cross build: compiled from the sources that Debian's
# googletest package ships, with this build's compiler. Provides the usual
# targets GTest::gtest, GTest::gtest_main, GTest::gmock, GTest::gmock_main.
set(VELDRA_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources")

if(NOT TARGET GTest::gtest_main)
  if(NOT EXISTS ${VELDRA_GTEST_SOURCE_DIR}/CMakeLists.txt)
    set(GTest_FOUND FALSE)
    set(GTest_NOT_FOUND_MESSAGE "no GoogleTest sources in ${VELDRA_GTEST_SOURCE_DIR} (Debian package googletest)")
    return()
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
  add_subdirectory(${VELDRA_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # Warnings in GoogleTest's own sources are not ours to mend: they never stop the build.
  foreach(target gtest gtest_main gmock gmock_main)
    if(TARGET ${target})
      target_compile_options(${target} PRIVATE -Wno-error)
    endif()
  endforeach()
endif()
set(GTest_FOUND TRUE)
