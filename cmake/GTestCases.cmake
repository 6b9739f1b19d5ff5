# One CTest test per Google Test case, named exactly as the test binary names it:
# "Cases/BadCommandLineTest.IsRefusedClearly/seed_minus1",
# "SaveStorageTest/FileSaveTextStore.FirstRunFindsNothingAndSaysNothing". CMake's own
# gtest_discover_tests folds the "# GetParam() = ..." and "# TypeParam = ..." notes of
# --gtest_list_tests into the names, and mangles the names of typed suites that are not
# numbered, so `ctest -N` would not show the names the tests chose.
#
# Included from a CMakeLists.txt it defines purrflux_add_gtest_cases(target); run as a script
# (cmake -P) after each build of the target it lists the cases into a file CTest reads.

if(NOT CMAKE_SCRIPT_MODE_FILE)
  set(PURRFLUX_GTEST_CASES_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

  function(purrflux_add_gtest_cases target)
    set(cases "${CMAKE_CURRENT_BINARY_DIR}/${target}_cases.cmake")
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -D "TEST_EXECUTABLE=$<TARGET_FILE:${target}>" -D "CASES_FILE=${cases}"
              -D "WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR}" -P ${PURRFLUX_GTEST_CASES_SCRIPT}
      BYPRODUCTS ${cases}
      VERBATIM)
    # Before the first build there is nothing to list: one failing test says so.
    set(reader "${CMAKE_CURRENT_BINARY_DIR}/${target}_read_cases.cmake")
    file(WRITE ${reader}
      "if(EXISTS [==[${cases}]==])\n"
      "  include([==[${cases}]==])\n"
      "else()\n"
      "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
      "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${reader})
  endfunction()
  return()
endif()

execute_process(COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
                WORKING_DIRECTORY "${WORKING_DIR}"
                OUTPUT_VARIABLE listing
                RESULT_VARIABLE status
                TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${status}):\n${listing}")
endif()

# The listing: a suite line ("Suite/Instance.  # TypeParam = ..."), then its cases indented
# by two spaces ("  Test/case  # GetParam() = ..."); the notes after '#' are not names.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suite "")
set(script "")
foreach(line IN LISTS lines)
  if(line MATCHES "^  ([^ ]+)")
    set(name "${suite}${CMAKE_MATCH_1}")
    string(APPEND script
      "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${name}]==])\n"
      "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIR}]==]"
      " SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]]==])\n")
  elseif(line MATCHES "^([^ #]+\\.)( |$)")
    set(suite "${CMAKE_MATCH_1}")
  endif()
endforeach()
file(WRITE "${CASES_FILE}" "${script}")
