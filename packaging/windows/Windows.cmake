# The Windows program folder, the one a user unpacks or installs:
#   Veldra.exe, veldra-cli.exe (+ its picture module), Exe\Kv2Tga.exe, Temp\,
#   the Qt DLLs, platforms\qwindows.dll (and qoffscreen.dll, on which
#   veldra-cli draws), styles\qwindowsvistastyle.dll, the
#   mingw runtime DLLs the Qt DLLs link, and the fonts' licence.
# The build's bin\ is that folder too (with the tests' Qt6Test.dll), so that it
# runs where it was built.

# Each program's icon and version information.
set(VELDRA_RC_ICON ${CMAKE_CURRENT_SOURCE_DIR}/icons/org.example.Veldra.ico)
foreach(program veldra veldra-cli kv2tga)
  if(NOT TARGET ${program})
    continue()
  endif()
  if(program STREQUAL "veldra")
    set(VELDRA_RC_DESCRIPTION "Veldra, the deployment zone editor for Kv3 battles")
  elseif(program STREQUAL "veldra-cli")
    set(VELDRA_RC_DESCRIPTION "Veldra's deployments on the command line")
  else()
    set(VELDRA_RC_DESCRIPTION "Kv2Tga, the converter of Kv3 map overviews to TGA")
  endif()
  get_target_property(output ${program} OUTPUT_NAME)
  if(NOT output)
    set(output ${program})
  endif()
  set(VELDRA_RC_NAME ${output})
  set(VELDRA_RC_FILE ${output}.exe)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/windows/${program}.rc)
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/windows/Program.rc.in ${rc} @ONLY)
  target_sources(${program} PRIVATE ${rc})
endforeach()

# The shipped folder, stripped once for both packages (Stage.cmake; cpack
# copies it, CPackInstall.cmake): remade whenever a program or DLL changes.
macro(veldra_windows_stage)
  set(stage ${CMAKE_BINARY_DIR}/windows-stage)
  set(stage_depends kv2tga)
  foreach(target veldra veldra-cli veldra-cli-render)
    if(TARGET ${target})
      list(APPEND stage_depends ${target})
    endif()
  endforeach()
  add_custom_command(OUTPUT ${stage}/stamp
    COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DSTAGE=${stage} -DOBJCOPY=${CMAKE_OBJCOPY}
            -DOBJDUMP=${CMAKE_OBJDUMP} -DEPOCH=${VELDRA_SOURCE_DATE_EPOCH}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/windows/Stage.cmake
    DEPENDS ${stage_depends} ${ARGN} ${CMAKE_CURRENT_SOURCE_DIR}/windows/Stage.cmake
    COMMENT "The shipped program folder, stripped, into ${stage}"
    VERBATIM)
  add_custom_target(veldra_windows_stage ALL DEPENDS ${stage}/stamp)
endmacro()

if(NOT TARGET veldra)
  veldra_windows_stage()
  return()  # the core and the converter alone: nothing of Qt to put beside them
endif()

include(${CMAKE_SOURCE_DIR}/cmake/WindowsRuntime.cmake)
veldra_windows_runtime(veldra_run_folder ${VELDRA_BIN_DIR})
add_dependencies(veldra veldra_run_folder)

# The same files installed: the portable folder, the ZIP and the installer.
set(installed_dlls ${VELDRA_MINGW_DLLS})
foreach(target ${VELDRA_QT_DLLS})
  list(APPEND installed_dlls $<TARGET_FILE:${target}>)
endforeach()
install(FILES ${installed_dlls} DESTINATION . COMPONENT portable)
# veldra-cli draws its pictures on the offscreen platform.
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> $<TARGET_FILE:Qt6::QOffscreenIntegrationPlugin>
        DESTINATION platforms COMPONENT portable)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles COMPONENT portable)

veldra_windows_stage(${installed_dlls} $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>
                     $<TARGET_FILE:Qt6::QOffscreenIntegrationPlugin> $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>)
