# CheckLayers.cmake on a small tree that breaks its rules: it must fail and
# name each file that reaches where it may not, and no file that may.
# Run as cmake -DWORK_DIR=<an empty folder to build the tree in>
# -DCHECK=<CheckLayers.cmake> -P BreakLayers.cmake.
file(REMOVE_RECURSE ${WORK_DIR})
set(private "#include \"editor/window/MapEdit_Private.h\"\n")
set(offenders
  "editor/kept/Reaching.cpp|${private}"
  "editor/window/StatusPeek.h|#include \"MapEdit_Private.h\"\n"
  "editor/window/MapEdit_Sneak.h|${private}"
  "tests/editor/PeekTest.cpp|  #  include <editor/window/MapEdit_Private.h>\n"
  "session/Widgety.cpp|#include <QWidget>\n")
set(allowed
  "editor/window/MapEdit_Fit.cpp|${private}"
  "editor/kept/Public.cpp|#include \"editor/window/MapEdit_.h\"\n// MapEdit_Private.h is not included here\n")
foreach(entry ${offenders} ${allowed})
  string(FIND "${entry}" "|" bar)
  string(SUBSTRING "${entry}" 0 ${bar} file)
  math(EXPR start "${bar} + 1")
  string(SUBSTRING "${entry}" ${start} -1 text)
  file(WRITE ${WORK_DIR}/${file} "${text}")
endforeach()
# A build tree among the sources is not looked at.
file(WRITE ${WORK_DIR}/build-any/CMakeCache.txt "")
file(WRITE ${WORK_DIR}/build-any/moc_Reaching.cpp "${private}")

execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK_DIR} -P ${CHECK}
                RESULT_VARIABLE result ERROR_VARIABLE said OUTPUT_VARIABLE out)
string(APPEND said "${out}")
set(faults "")
if(result EQUAL 0)
  string(APPEND faults "\n  the check passed a tree that breaks its rules")
endif()
foreach(entry ${offenders})
  string(FIND "${entry}" "|" bar)
  string(SUBSTRING "${entry}" 0 ${bar} file)
  string(FIND "${said}" "${file}:" at)
  if(at EQUAL -1)
    string(APPEND faults "\n  ${file} was not named")
  endif()
endforeach()
foreach(entry ${allowed} "build-any/moc_Reaching.cpp|")
  string(FIND "${entry}" "|" bar)
  string(SUBSTRING "${entry}" 0 ${bar} file)
  string(FIND "${said}" "${file}:" at)
  if(NOT at EQUAL -1)
    string(APPEND faults "\n  ${file} was named, though it may include what it does")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "The layers check misjudged its test tree:${faults}\nIt said:\n${said}")
endif()
