# lltest --replay on a process heap that runs out.
#
#   cmake -DLLTEST=<tool> -DSHIM=<heap shim> -DFROM=<file> -DWORK=<dir>
#         -P run_replay_heap.cmake
#
# FROM, a file whose one run replays the same, is copied to WORK/runs.
# The replay runs once to count the allocations it asks for, and then once
# with every allocation from the k-th on failing, for every k up to one
# past that count.  Each run must end by itself: with 2 and "cannot read"
# when the file's bytes find no room, with 1 and the report of a run that
# differs when the replayed session runs out, or with 0 and the report of
# a run that is the same.

foreach(var LLTEST SHIM FROM WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_replay_heap.cmake: ${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY_FILE "${FROM}" "${WORK}/runs")

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LD_PRELOAD=${SHIM} LLTEST_HEAP_COUNT=${WORK}/count
    "${LLTEST}" --replay runs
  WORKING_DIRECTORY "${WORK}"
  OUTPUT_QUIET
  RESULT_VARIABLE status
  TIMEOUT 20)
file(READ "${WORK}/count" count)
string(STRIP "${count}" count)
if(NOT status STREQUAL "0" OR count LESS 1)
  message(FATAL_ERROR "the replay with the shim: status ${status}, ${count} allocations")
endif()

set(failures "")
math(EXPR last "${count} + 1")
foreach(k RANGE 1 ${last})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LD_PRELOAD=${SHIM} LLTEST_HEAP_FAIL_FROM=${k}
      "${LLTEST}" --replay runs
    WORKING_DIRECTORY "${WORK}"
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    RESULT_VARIABLE status
    TIMEOUT 20)
  set(expected_ending "")
  set(expected_err "")
  if(status STREQUAL "2")
    set(expected_err "lltest: cannot read runs: Cannot allocate memory\n")
  elseif(status STREQUAL "1")
    set(expected_ending "1 run: 0 same, 1 differs\n")
  elseif(status STREQUAL "0")
    set(expected_ending "1 run: 1 same, 0 differ\n")
  else()
    string(APPEND failures "from allocation ${k} on: ended with ${status}\n")
    continue()
  endif()
  string(LENGTH "${expected_ending}" ending_length)
  string(LENGTH "${out}" out_length)
  set(ending "")
  if(out_length GREATER_EQUAL ending_length)
    math(EXPR from "${out_length} - ${ending_length}")
    string(SUBSTRING "${out}" ${from} -1 ending)
  endif()
  if(NOT err STREQUAL expected_err OR NOT ending STREQUAL expected_ending)
    string(APPEND failures "from allocation ${k} on: status ${status}, output:\n${out}standard error:\n${err}\n")
  endif()
endforeach()

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "${failures}")
endif()
