# Run after a test program is built: lists its tests and writes one ctest test
# per test suite (the suite runs in one process, each of its tests still in its
# own temporary folder). A process per single test costs more in start-up under
# the sanitizers than most tests take to run.
#
# Inputs: TEST_EXECUTABLE, OUTPUT, PREFIX, ENVIRONMENT ("|"-separated), TIMEOUT.

execute_process(
  COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Listing the tests of ${TEST_EXECUTABLE} failed (${result}):\n${errors}")
endif()

string(REPLACE "|" ";" environment "${ENVIRONMENT}")
string(REPLACE "\n" ";" lines "${listing}")
set(content "")
foreach(line IN LISTS lines)
  # Suite lines start in the first column: "Suite." or "Typed/0.  # TypeParam = ...".
  if(line MATCHES "^DISABLED_")
    continue()
  endif()
  if(line MATCHES "^([^ .]+)\\.")
    set(suite "${CMAKE_MATCH_1}")
    set(name "${PREFIX}${suite}")
    string(APPEND content
      "add_test([=[${name}]=] [=[${TEST_EXECUTABLE}]=] [=[--gtest_filter=${suite}.*]=])\n"
      "set_tests_properties([=[${name}]=] PROPERTIES ENVIRONMENT [=[${environment}]=] TIMEOUT ${TIMEOUT})\n")
  endif()
endforeach()
file(WRITE "${OUTPUT}" "${content}")
