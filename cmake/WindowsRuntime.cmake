# What a program linked with Qt needs beside it on Windows: the Qt DLLs, the
# platform and style plugins in their folders, and the mingw runtime DLLs that
# the Qt DLLs link (the project's own programs link that runtime statically).
# Windows finds a program's DLLs in its own folder first, and Qt its plugins
# below the program's folder, so every folder holding such a program gets
# its own copy:
#   veldra_windows_runtime(NAME FOLDER)   a target that copies them there

set(VELDRA_QT_DLLS Qt6::Core Qt6::Gui Qt6::Widgets)
# Start-up and painting need no more; the offscreen one serves the tests.
set(VELDRA_QT_PLATFORMS Qt6::QWindowsIntegrationPlugin Qt6::QOffscreenIntegrationPlugin)
set(VELDRA_QT_STYLES Qt6::QWindowsVistaStylePlugin)

# The compiler's own copies, of the version that built everything here.
set(VELDRA_MINGW_DLLS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
    message(FATAL_ERROR "${dll} not found beside ${CMAKE_CXX_COMPILER}")
  endif()
  list(APPEND VELDRA_MINGW_DLLS ${found})
endforeach()

function(veldra_windows_runtime name folder)
  set(dlls)
  foreach(target ${VELDRA_QT_DLLS})
    list(APPEND dlls $<TARGET_FILE:${target}>)
  endforeach()
  if(TARGET Qt6::Test)
    list(APPEND dlls $<TARGET_FILE:Qt6::Test>)
  endif()
  set(platforms)
  foreach(target ${VELDRA_QT_PLATFORMS})
    list(APPEND platforms $<TARGET_FILE:${target}>)
  endforeach()
  set(styles)
  foreach(target ${VELDRA_QT_STYLES})
    list(APPEND styles $<TARGET_FILE:${target}>)
  endforeach()
  add_custom_target(${name} ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}/platforms ${folder}/styles
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${dlls} ${VELDRA_MINGW_DLLS} ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${platforms} ${folder}/platforms
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${styles} ${folder}/styles
    COMMENT "Qt and mingw runtime into ${folder}"
    VERBATIM)
endfunction()
