# The layers point downwards only: each folder, and the includes it must
# never have; and the main window's private part stays the window's. Run as cmake -DSOURCE_DIR=<the sources> -P CheckLayers.cmake;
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
# The main window's private part is the window's own: no file but the
# window's MapEdit_*.cpp includes it, so that a feature goes through its
# setters and hooks. Every source folder counts, tests included; build
# trees (those holding a CMakeCache.txt) and hidden folders do not.
set(private_part "#[ \t]*include[ \t]*[\"<]([^\">]*/)?MapEdit_Private\\.h[\">]")
file(GLOB top_folders LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
foreach(top ${top_folders})
  if(NOT IS_DIRECTORY ${SOURCE_DIR}/${top} OR top MATCHES "^\\." OR EXISTS ${SOURCE_DIR}/${top}/CMakeCache.txt)
    continue()
  endif()
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${top}/*.cpp ${SOURCE_DIR}/${top}/*.h ${SOURCE_DIR}/${top}/*.hpp)
  foreach(source ${sources})
    file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
    if(shown MATCHES "^editor/window/MapEdit_[A-Za-z]*\\.cpp$")
      continue()
    endif()
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${includes})
      if(line MATCHES "${private_part}")
        string(APPEND broken "\n  ${shown}: ${line} (the main window's private part)")
      endif()
    endforeach()
  endforeach()
endforeach()

if(broken)
  message(FATAL_ERROR "Includes against the layers:${broken}")
endif()
