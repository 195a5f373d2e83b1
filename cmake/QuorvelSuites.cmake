# Run after a test program is built: lists its tests and writes ctest tests of
# whole suites (each suite runs in one process, each of its tests still in its
# own temporary folder). A process per single test costs more in start-up under
# the sanitizers than most tests take to run; a suite of more than CHUNK tests
# is run as several ctest tests of at most CHUNK tests each, so that no one of
# them holds a core for long while the others wait. CHUNK 1 makes a ctest test
# of every test (the end-to-end runs, which take seconds each); those start
# before the rest (COST).
#
# Inputs: TEST_EXECUTABLE, OUTPUT, PREFIX, ENVIRONMENT ("|"-separated), TIMEOUT,
# CHUNK, COST.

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

# Suites in their order, and each suite's tests: suite lines start in the first
# column ("Suite." or "Typed/0.  # TypeParam = ..."), test lines are indented
# ("  Name" or "  Name/0  # GetParam() = ...").
set(suites "")
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ .]+)\\.")
    set(suite "${CMAKE_MATCH_1}")
    if(suite MATCHES "^DISABLED_")
      set(suite "")
      continue()
    endif()
    string(MAKE_C_IDENTIFIER "${suite}" key)
    list(APPEND suites "${suite}")
    set(tests_${key} "")
  elseif(suite AND line MATCHES "^  ([^ ]+)")
    set(test "${CMAKE_MATCH_1}")
    if(NOT test MATCHES "^DISABLED_")
      list(APPEND tests_${key} "${test}")
    endif()
  endif()
endforeach()

set(content "")
macro(add_run name filter)
  string(APPEND content
    "add_test([=[${PREFIX}${name}]=] [=[${TEST_EXECUTABLE}]=] [=[--gtest_filter=${filter}]=])\n"
    "set_tests_properties([=[${PREFIX}${name}]=] PROPERTIES ENVIRONMENT [=[${environment}]=] TIMEOUT ${TIMEOUT} COST ${COST})\n")
endmacro()
foreach(suite IN LISTS suites)
  string(MAKE_C_IDENTIFIER "${suite}" key)
  list(LENGTH tests_${key} count)
  if(CHUNK EQUAL 1)
    foreach(test IN LISTS tests_${key})
      add_run("${suite}.${test}" "${suite}.${test}")
    endforeach()
    continue()
  endif()
  if(count LESS_EQUAL CHUNK)
    add_run("${suite}" "${suite}.*")
    continue()
  endif()
  # Parts of even size: 9 tests at 8 a part run as 5 and 4.
  math(EXPR parts "(${count} + ${CHUNK} - 1) / ${CHUNK}")
  math(EXPR size "(${count} + ${parts} - 1) / ${parts}")
  set(part 0)
  set(names "")
  foreach(test IN LISTS tests_${key})
    list(APPEND names "${suite}.${test}")
    list(LENGTH names in_part)
    if(in_part EQUAL size)
      math(EXPR part "${part} + 1")
      list(JOIN names ":" filter)
      add_run("${suite}.part${part}" "${filter}")
      set(names "")
    endif()
  endforeach()
  if(names)
    math(EXPR part "${part} + 1")
    list(JOIN names ":" filter)
    add_run("${suite}.part${part}" "${filter}")
  endif()
endforeach()
file(WRITE "${OUTPUT}" "${content}")
