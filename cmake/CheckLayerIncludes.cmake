# Run by the layer tests (cmake -P). With one layer's include directories, preprocesses a file
# that includes a header of each layer in turn, and fails when the layer finds a header of a
# layer it does not stand on or misses one of a layer it does. A layer's own files may not
# climb out of its folder with "../" either, which the include directories cannot stop.
#
# Given: COMPILER, SOURCE_DIR, PROBE_DIR, LAYER, and LAYERS, SEES and INCLUDES as lists joined
# with "|" (a ";" does not survive a test's command line); PROBE_NAME names the scratch folder
# when it is not the layer's.
string(REPLACE "|" ";" layers "${LAYERS}")
string(REPLACE "|" ";" sees "${SEES}")
string(REPLACE "|" ";" includes "${INCLUDES}")
set(flags "")
foreach(dir ${includes})
  list(APPEND flags "-I${dir}")
endforeach()
if(NOT PROBE_NAME)
  set(PROBE_NAME ${LAYER})
endif()
set(scratch ${PROBE_DIR}/${PROBE_NAME})
file(MAKE_DIRECTORY ${scratch})

set(faults "")
foreach(other ${layers})
  file(GLOB_RECURSE headers RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/${other}/*.h)
  if(NOT headers)
    continue()
  endif()
  list(SORT headers)
  list(GET headers 0 header)
  set(probe ${scratch}/${other}.cc)
  file(WRITE ${probe} "#include \"${header}\"\n")
  execute_process(COMMAND ${COMPILER} -std=c++20 -E -o /dev/null ${flags} ${probe}
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
  list(FIND sees ${other} seen)
  if(seen EQUAL -1)
    if(status EQUAL 0)
      string(APPEND faults "The ${LAYER} layer sees ${header}, a header of the ${other} layer, "
                         "which it does not stand on\n")
    elseif(NOT errors MATCHES "${header}.*(No such file|not found)")
      # Refused, but not because the header is out of sight: the probe proves nothing.
      string(APPEND faults "Including ${header} from the ${LAYER} layer failed otherwise:\n${errors}\n")
    endif()
  elseif(NOT status EQUAL 0)
    string(APPEND faults "The ${LAYER} layer stands on the ${other} layer but cannot include "
                       "${header}:\n${errors}\n")
  endif()
endforeach()

file(GLOB_RECURSE own ${SOURCE_DIR}/src/${LAYER}/*.h ${SOURCE_DIR}/src/${LAYER}/*.cc)
foreach(file ${own})
  file(STRINGS ${file} climbs REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\./")
  if(climbs)
    string(APPEND faults "${file} includes by a path out of its layer's folder: ${climbs}\n")
  endif()
endforeach()

if(faults)
  message(FATAL_ERROR "${faults}")
endif()
string(REPLACE ";" " " sees "${sees}")
message(STATUS "The ${LAYER} layer sees ${sees} and no other layer")
