# The layers point downwards only: each folder, and the includes it must
# never have. Run as cmake -DSOURCE_DIR=<the sources> -P CheckLayers.cmake;
# it names every include that breaks a rule and fails.
set(up_from_core "[\"<](session|view|editor|cli|catalog)/")
set(toolkit "<Q[A-Za-z]")
set(widgets "<(QtWidgets|QWidget|QApplication|QMainWindow|QDialog|QLabel|QMenu|QToolBar|QToolButton|QStyle|QMessageBox)[>/]")
set(rules
  "platform|${up_from_core}|${toolkit}|[\"<](deploy|mappicture)/"
  "deploy|${up_from_core}|${toolkit}|[\"<]mappicture/"
  "mappicture|${up_from_core}|${toolkit}"
  "session|[\"<](view|editor|cli|catalog)/|${toolkit}"
  "catalog|[\"<](view|editor|cli)/|${toolkit}"
  "view|[\"<](editor|cli|catalog)/|${widgets}"
  "editor|[\"<]cli/"
  "cli|[\"<]editor/"
  "converter|[\"<](platform|deploy|mappicture|session|view|editor|cli|catalog)/|${toolkit}")

set(broken "")
foreach(rule ${rules})
  string(FIND "${rule}" "|" bar)
  string(SUBSTRING "${rule}" 0 ${bar} folder)
  math(EXPR start "${bar} + 1")
  string(SUBSTRING "${rule}" ${start} -1 forbidden)
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
  foreach(source ${sources})
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${includes})
      if(line MATCHES "#[ \t]*include[ \t]*(${forbidden})")
        file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
        string(APPEND broken "\n  ${shown}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(broken)
  message(FATAL_ERROR "Includes against the layers:${broken}")
endif()
