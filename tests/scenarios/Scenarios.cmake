# Player journeys: every tests/scenarios/*.txt is one test, scenario.<file name>, played
# through the real purrflux program by run_scenario.py (the format is described there).
find_package(Python3 COMPONENTS Interpreter)
if(NOT Python3_Interpreter_FOUND)
  message(WARNING "python3 not found: the scenario tests (tests/scenarios/) are left out")
  return()
endif()
file(GLOB PURRFLUX_SCENARIOS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.txt)
foreach(scenario ${PURRFLUX_SCENARIOS})
  get_filename_component(name ${scenario} NAME_WE)
  file(RELATIVE_PATH shown_path ${CMAKE_SOURCE_DIR} ${scenario})
  add_test(NAME scenario.${name}
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/run_scenario.py $<TARGET_FILE:purrflux> ${shown_path}
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set_tests_properties(scenario.${name} PROPERTIES LABELS scenario TIMEOUT 300)
endforeach()
