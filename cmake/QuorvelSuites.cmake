# Run after a test program is built: lists its tests and writes ctest tests of
# whole suites (each ctest test runs in one process, each of its tests still in
# its own temporary folder). A process costs more in start-up and leak checking
# under the sanitizers than most tests take to run, so suites of at most CHUNK
# tests in a row share a ctest test of at most PACK tests (named "First..Last");
# a suite of more than CHUNK tests, where the heavy sweeps are, is run as
# several ctest tests of at most CHUNK tests each, so that no one of them holds
# a core for long while the others wait. CHUNK 1 makes a ctest test of every
# test (the end-to-end runs, which take seconds each); those start before the
# rest (COST).
#
# Inputs: TEST_EXECUTABLE, OUTPUT, PREFIX, ENVIRONMENT ("|"-separated), TIMEOUT,
# CHUNK, PACK, COST.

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
# Small suites share a run: consecutive suites gather until the next would take
# the run past PACK tests.
set(pending "")
set(pending_count 0)
set(pending_first "")
set(pending_last "")
macro(flush_pending)
  if(pending)
    list(JOIN pending ":" filter)
    if(pending_first STREQUAL pending_last)
      add_run("${pending_first}" "${filter}")
    else()
      add_run("${pending_first}..${pending_last}" "${filter}")
    endif()
  endif()
  set(pending "")
  set(pending_count 0)
  set(pending_first "")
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
    math(EXPR together "${pending_count} + ${count}")
    if(together GREATER PACK)
      flush_pending()
    endif()
    list(APPEND pending "${suite}.*")
    math(EXPR pending_count "${pending_count} + ${count}")
    if(NOT pending_first)
      set(pending_first "${suite}")
    endif()
    set(pending_last "${suite}")
    continue()
  endif()
  flush_pending()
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
flush_pending()
file(WRITE "${OUTPUT}" "${content}")
