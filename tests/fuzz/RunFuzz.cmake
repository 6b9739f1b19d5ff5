# cmake -DSOURCE_DIR=... -DFUZZ_SECONDS=60 -P RunFuzz.cmake
# Configures and builds the "fuzz" preset's save_fuzzer, then runs it on a copy of the seed
# corpus. Any crash, leak, sanitizer report or timeout fails; the input is kept in
# build/fuzz/artifacts.
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()
if(NOT FUZZ_SECONDS)
  set(FUZZ_SECONDS 60)
endif()
set(build ${SOURCE_DIR}/build/fuzz)
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
if(cores GREATER 8)
  set(cores 8)
endif()

function(run what)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${SOURCE_DIR}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}")
  endif()
endfunction()

run("configuring the fuzz preset" ${CMAKE_COMMAND} --preset fuzz)
run("building save_fuzzer" ${CMAKE_COMMAND} --build --preset fuzz --target save_fuzzer -j ${cores})

# libFuzzer adds what it finds to the first corpus directory: a scratch copy, so the seeds
# in the source tree stay as authored.
set(work ${build}/corpus)
set(artifacts ${build}/artifacts)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work} ${artifacts})
set(log ${build}/save_fuzzer.log)
execute_process(
  COMMAND ${build}/tests/fuzz/save_fuzzer
          -max_total_time=${FUZZ_SECONDS} -timeout=10 -rss_limit_mb=2048 -max_len=8192
          -dict=${SOURCE_DIR}/tests/fuzz/save.dict
          -artifact_prefix=${artifacts}/ -print_final_stats=1
          ${work} ${SOURCE_DIR}/tests/fuzz/corpus
  WORKING_DIRECTORY ${build}
  RESULT_VARIABLE rc OUTPUT_FILE ${log} ERROR_FILE ${log})
file(READ ${log} text)
string(LENGTH "${text}" length)
if(length GREATER 6000)
  math(EXPR from "${length} - 6000")
  string(SUBSTRING "${text}" ${from} -1 text)
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "save_fuzzer found a fault (exit ${rc}); inputs in ${artifacts}, log ${log}:\n${text}")
endif()
message(STATUS "save_fuzzer ran ${FUZZ_SECONDS} s without a finding; log ${log}\n${text}")
