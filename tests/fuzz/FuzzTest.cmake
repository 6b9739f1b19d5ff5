# A test of the default run: builds the save fuzzer with clang in build/fuzz (preset "fuzz")
# and fuzzes the save loader for a minute, failing on any finding.
add_test(NAME save_fuzzer_minute
         COMMAND ${CMAKE_COMMAND}
                 -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
                 -DFUZZ_SECONDS=60
                 -P ${CMAKE_SOURCE_DIR}/tests/fuzz/RunFuzz.cmake)
# Building the instrumented library takes most of the time on a small machine.
set_tests_properties(save_fuzzer_minute PROPERTIES TIMEOUT 1200)
