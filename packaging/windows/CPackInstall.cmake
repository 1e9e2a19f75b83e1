# Run by cpack for each Windows package in place of installing the project:
# the program folder that the build staged (stripped once, Stage.cmake) copied
# in, so that the ZIP and the installer hold the same bytes.
set(stamp ${CPACK_VELDRA_STAGE}/stamp)
if(NOT EXISTS ${stamp})
  message(FATAL_ERROR "no staged program folder in ${CPACK_VELDRA_STAGE}: build the project first")
endif()
file(COPY ${CPACK_VELDRA_STAGE}/Veldra/ DESTINATION ${CMAKE_INSTALL_PREFIX})
if(CPACK_GENERATOR MATCHES "NSIS")
  # Installed, the editor always works in the user's own folder
  # (%LOCALAPPDATA%\Veldra\Temp), whichever of the two installs it is: it
  # takes Temp beside itself only where that exists and can be written.
  file(REMOVE_RECURSE ${CMAKE_INSTALL_PREFIX}/Temp)
endif()
# The folders made by the copy too get the commit's time: the ZIP lists them.
execute_process(COMMAND find ${CMAKE_INSTALL_PREFIX} -exec touch -h -d @${CPACK_VELDRA_EPOCH} {} +)
