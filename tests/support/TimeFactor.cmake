# The one reader of the factor of the tests' deadlines (time_factor.py beside this file), as CMake asks it: the
# configuring of the tests (tests/CMakeLists.txt), ctest's limits (tests/limits) and the tools the tests start (tools/)
# take it from here, and so does the reader's own test (tests/scripts/time-factor-readers.py, through
# time-factor-configured.cmake).
#   MORV_PYTHON                    the interpreter that runs it: the system's own, which a tool the tests start as
#                                  another user can run (one of the developer's own may lie in a home folder others
#                                  cannot enter) and which starts without a shim's detour
#   MORV_TIME_FACTOR_READER        the reader
#   MORV_TIME_FACTOR_DEFINITIONS   how a C++ source finds both (tests/support/TimeScale.h)
#   morv_configured_time_factor(<factor> <out>)   the configured factor rounded up to a whole number, or a stop with
#                                                 the reader's line
find_program(MORV_PYTHON python3 PATHS /usr/bin /bin NO_DEFAULT_PATH)
if(NOT MORV_PYTHON)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(MORV_PYTHON ${Python3_EXECUTABLE})
endif()
set(MORV_TIME_FACTOR_READER ${CMAKE_CURRENT_LIST_DIR}/time_factor.py)
set(MORV_TIME_FACTOR_DEFINITIONS MORV_PYTHON="${MORV_PYTHON}" MORV_TIME_FACTOR_READER="${MORV_TIME_FACTOR_READER}")

function(morv_configured_time_factor factor out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=MORV_TEST_TIME_SCALE_CONFIGURED
                          "MORV_TEST_TIME_SCALE=${factor}" ${MORV_PYTHON} ${MORV_TIME_FACTOR_READER} --whole
                  RESULT_VARIABLE status OUTPUT_VARIABLE whole OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${whole}")
  endif()
  set(${out} ${whole} PARENT_SCOPE)
endfunction()
