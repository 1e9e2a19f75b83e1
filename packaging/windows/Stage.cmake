# The Windows program folder as it is shipped, made once by the build so that
# the ZIP and the installer hold the same bytes:
#   STAGE/Veldra/   the portable component installed, every program and DLL
#                   stripped, with a link (.gnu_debuglink) to its debugging file
#   STAGE/debug/    those debugging files, in the same folders (Veldra.exe.debug
#                   beside Veldra.exe: unpacked into the program folder, a
#                   debugger finds them)
# Every file's time is the commit's (SOURCE_DATE_EPOCH), and strip takes its PE
# time stamp from it too: two builds of one commit give the same folder.
#   cmake -DBUILD=DIR -DSTAGE=DIR -DOBJCOPY=... -DOBJDUMP=... -DEPOCH=N -P Stage.cmake
foreach(variable BUILD STAGE OBJCOPY OBJDUMP EPOCH)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "Stage.cmake needs -D${variable}=")
  endif()
endforeach()

set(ENV{SOURCE_DATE_EPOCH} ${EPOCH})
set(folder ${STAGE}/Veldra)
set(debug ${STAGE}/debug)
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --component portable --prefix ${folder}
                OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "installing the portable folder into ${folder} failed")
endif()

file(GLOB_RECURSE binaries RELATIVE ${folder} ${folder}/*.exe ${folder}/*.dll)
list(SORT binaries)
foreach(binary ${binaries})
  get_filename_component(subfolder ${binary} DIRECTORY)
  get_filename_component(name ${binary} NAME)
  file(MAKE_DIRECTORY ${debug}/${subfolder})
  set(debug_file ${debug}/${binary}.debug)
  execute_process(COMMAND ${OBJDUMP} -h ${folder}/${binary} OUTPUT_VARIABLE sections)
  if(NOT sections MATCHES "\\.debug_")
    # Nothing to keep apart: the symbol table only goes.
    execute_process(COMMAND ${OBJCOPY} --strip-all ${folder}/${binary} RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "objcopy --strip-all ${binary} failed")
    endif()
    continue()
  endif()
  execute_process(COMMAND ${OBJCOPY} --only-keep-debug ${folder}/${binary} ${debug_file}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "objcopy --only-keep-debug ${binary} failed")
  endif()
  # The link names the file and holds its checksum; objcopy looks for it in
  # its working folder.
  execute_process(COMMAND ${OBJCOPY} --strip-all --add-gnu-debuglink=${name}.debug ${folder}/${binary}
                  WORKING_DIRECTORY ${debug}/${subfolder} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "objcopy --strip-all ${binary} failed")
  endif()
endforeach()

# Fixed times, so that the archives are the same from build to build.
execute_process(COMMAND find ${STAGE} -exec touch -h -d @${EPOCH} {} +)
file(WRITE ${STAGE}/stamp "${EPOCH}\n")
