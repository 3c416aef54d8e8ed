# The factor as the configuring of the tests takes it (-DMORV_TEST_TIME_SCALE=<factor>), rounded up, on standard
# output: for the reader's own test.
include(${CMAKE_CURRENT_LIST_DIR}/TimeFactor.cmake)
morv_configured_time_factor("${MORV_TEST_TIME_SCALE}" whole)
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${whole}")
