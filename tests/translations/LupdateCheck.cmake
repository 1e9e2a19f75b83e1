# Runs lupdate over the editor's sources into a copy of each .ts file: the
# copy must come out as the file in the repository, so that no text of the
# code lacks its entry (or its translation) and no entry outlives its text.
#   cmake -DLUPDATE=... -DOPTIONS=a|b -DSOURCES=list-file -DWORK=dir -DTS_FILES=a|b -P LupdateCheck.cmake
string(REPLACE "|" ";" options "${OPTIONS}")
string(REPLACE "|" ";" ts_files "${TS_FILES}")
set(failed FALSE)
foreach(ts ${ts_files})
  get_filename_component(name ${ts} NAME)
  set(copy ${WORK}/${name})
  file(REMOVE ${copy})
  configure_file(${ts} ${copy} COPYONLY)
  execute_process(COMMAND ${LUPDATE} ${options} @${SOURCES} -ts ${copy}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(SEND_ERROR "lupdate failed on ${name}:\n${output}")
    set(failed TRUE)
    continue()
  endif()
  file(READ ${ts} committed)
  file(READ ${copy} refreshed)
  if(NOT committed STREQUAL refreshed)
    string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"unfinished\"" unfinished
           "${refreshed}")
    string(REGEX REPLACE "</source>[^;]*" "" unfinished "${unfinished}")
    string(REPLACE ";" "" unfinished "${unfinished}")
    string(REPLACE "<source>" "\n  " unfinished "${unfinished}")
    message(SEND_ERROR "${name} is not up to date with the code. Run "
            "'cmake --build build --target update_translations' and translate what it marks "
            "unfinished:${unfinished}")
    set(failed TRUE)
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "translations out of date")
endif()
