# Runs lltest with a replay's arguments in a fresh folder and checks what
# it says.
#
#   cmake -DLLTEST=<tool> -DWORK=<dir> -DARGS=<arguments> [-DFROM=<file>]
#         [-DFOLDER=ON] [-DTEXT=<text>] [-DSTATUS=<n>] [-DOUT=<text>]
#         [-DERR=<text>] -P run_replay.cmake
#
# In WORK, emptied first, the name "runs" is a copy of FROM, a folder
# (FOLDER), or a file holding TEXT; without any of them nothing has it.
# lltest runs there with ARGS and empty standard input.  Its exit status
# must be STATUS (0 when not given), its standard output OUT and its
# standard error ERR (each empty when not given), and it must leave WORK
# as it found it: a replay reads its file and writes none.

foreach(var LLTEST WORK ARGS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_replay.cmake: ${var} is not set")
  endif()
endforeach()
foreach(var STATUS OUT ERR)
  if(NOT DEFINED ${var})
    set(${var} "")
  endif()
endforeach()
if(STATUS STREQUAL "")
  set(STATUS 0)
endif()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
if(DEFINED FROM)
  file(COPY_FILE "${FROM}" "${WORK}/runs")
elseif(FOLDER)
  file(MAKE_DIRECTORY "${WORK}/runs")
elseif(DEFINED TEXT)
  file(WRITE "${WORK}/runs" "${TEXT}")
endif()
file(GLOB_RECURSE before LIST_DIRECTORIES true RELATIVE "${WORK}" "${WORK}/*")
set(runs_before "")
if(EXISTS "${WORK}/runs" AND NOT IS_DIRECTORY "${WORK}/runs")
  file(SHA256 "${WORK}/runs" runs_before)
endif()

execute_process(
  COMMAND "${LLTEST}" ${ARGS}
  WORKING_DIRECTORY "${WORK}"
  INPUT_FILE /dev/null
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE status
  TIMEOUT 20)

set(failures "")
if(NOT status STREQUAL STATUS)
  string(APPEND failures "exit status: ${status} (expected ${STATUS})\n")
endif()
if(NOT out STREQUAL OUT)
  string(APPEND failures "standard output:\n${out}\nexpected:\n${OUT}\n")
endif()
if(NOT err STREQUAL ERR)
  string(APPEND failures "standard error:\n${err}\nexpected:\n${ERR}\n")
endif()
file(GLOB_RECURSE after LIST_DIRECTORIES true RELATIVE "${WORK}" "${WORK}/*")
if(NOT before STREQUAL after)
  string(APPEND failures "the folder held ${before} and now holds ${after}\n")
endif()
if(NOT runs_before STREQUAL "")
  file(SHA256 "${WORK}/runs" runs_after)
  if(NOT runs_before STREQUAL runs_after)
    string(APPEND failures "the replayed file was changed\n")
  endif()
endif()

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "${failures}")
endif()
