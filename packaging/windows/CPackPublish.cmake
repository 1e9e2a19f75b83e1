# Run by cpack after each Windows package, while the package is still in
# cpack's own folder (CPACK_PACKAGE_FILES): into the packages' folder go the
# archive of the programs' debugging information (for reading a crash
# address later; named so that nobody takes it for the download) and the
# SHA-256 sums of everything published there, rewritten as each package comes.
set(packages ${CPACK_PACKAGE_DIRECTORY})
set(base ${CPACK_PACKAGE_FILE_NAME})
set(symbols ${packages}/${base}-debug-symbols.zip)
set(debug ${CPACK_VELDRA_STAGE}/debug)

if(NOT EXISTS ${symbols} OR ${CPACK_VELDRA_STAGE}/stamp IS_NEWER_THAN ${symbols})
  # Listed in order (the files have the commit's time, Stage.cmake), so that
  # the archive is the same from build to build.
  file(GLOB_RECURSE files RELATIVE ${debug} LIST_DIRECTORIES false ${debug}/*)
  list(SORT files)
  file(MAKE_DIRECTORY ${packages})
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${symbols} --format=zip -- ${files}
                  WORKING_DIRECTORY ${debug} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "making ${symbols} failed")
  endif()
endif()

# The package just made is still in cpack's folder; the others are published.
set(sums "")
foreach(name ${base}.zip ${base}.exe ${base}-debug-symbols.zip)
  set(file "")
  foreach(made ${CPACK_PACKAGE_FILES})
    get_filename_component(made_name ${made} NAME)
    if(made_name STREQUAL name)
      set(file ${made})
    endif()
  endforeach()
  if(NOT file AND EXISTS ${packages}/${name})
    set(file ${packages}/${name})
  endif()
  if(file)
    file(SHA256 ${file} sum)
    string(APPEND sums "${sum}  ${name}\n")
  endif()
endforeach()
# sha256sum -c reads it; so does a Windows user in Notepad.
file(WRITE ${packages}/${base}-SHA256SUMS.txt "${sums}")
