# cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DGENERATOR=... -DSEEN=... -DMISSED=... -P CheckLayers.cmake
# SEEN and MISSED list the probes as name|layer|header, separated by commas (CMakeLists.txt).
# Fails naming each layer that finds a header above it or misses one it may use, and each
# include in src/ that is not rooted at src/ (a path relative to the including file would
# get past the include roots).
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" SEEN "${SEEN}")
string(REPLACE "," ";" MISSED "${MISSED}")
set(failures "")

# 1. Every quoted include names a file by its path below src/.
file(GLOB_RECURSE sources ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
foreach(source ${sources})
  file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${includes})
    string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*" "\\1" path "${line}")
    if(path MATCHES "(^|/)\\.\\.?/" OR NOT EXISTS ${SOURCE_DIR}/src/${path})
      file(RELATIVE_PATH where ${SOURCE_DIR} ${source})
      list(APPEND failures "${where}: #include \"${path}\" is not a path below src/")
    endif()
  endforeach()
endforeach()

# Builds one of the two targets of probes (layer_probes_seen, layer_probes_missed), going on
# past failures so that one run reports every probe.
function(build_probes target result output)
  if(GENERATOR MATCHES "Ninja")
    set(keep_going -k 0)
  else()
    set(keep_going -k)
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --parallel 4 --target ${target} -- ${keep_going}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(${result} ${rc} PARENT_SCOPE)
  set(${output} "${out}" PARENT_SCOPE)
endfunction()

# 2. What a layer may include is found (else the probes below could fail for nothing).
build_probes(layer_probes_seen rc out)
if(NOT rc EQUAL 0)
  list(APPEND failures "a header a layer may include was not found:\n${out}")
endif()

# 3. What is above a layer is not: the compiler reports each probe's header missing.
build_probes(layer_probes_missed rc out)
foreach(probe ${MISSED})
  string(REPLACE "|" ";" fields "${probe}")
  list(GET fields 0 name)
  list(GET fields 1 layer)
  list(GET fields 2 header)
  string(REPLACE "." "\\." header_pattern "${header}")
  # GCC: "x.cpp:1:10: fatal error: core/Clicker.h: No such file or directory";
  # clang: "x.cpp:1:10: fatal error: 'core/Clicker.h' file not found".
  if(NOT out MATCHES "${name}\\.cpp:1:[0-9]+: fatal error: '?${header_pattern}'?(: No such file or directory| file not found)")
    list(APPEND failures "${layer} finds ${header}, which is above it (probe ${name})")
  endif()
endforeach()
if(rc EQUAL 0 AND MISSED)
  list(APPEND failures "the probes of headers above their layers all built")
endif()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "includes that do not point down:\n  ${text}")
endif()
list(LENGTH MISSED missed_count)
list(LENGTH SEEN seen_count)
message(STATUS "layers: ${missed_count} includes of higher layers fail to build, ${seen_count} allowed ones build")
