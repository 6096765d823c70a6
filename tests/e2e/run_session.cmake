# Runs one scripted lltest session and compares its output byte for byte.
#
#   cmake -DLLTEST=<tool> -DSESSIONS=<dir> -DNAME=<session> -DWORK=<dir>
#         [-DTOLMARK_DIR=ON | -DTOLMARK_FULL=ON] -P run_session.cmake
#
# The tool runs in WORK, emptied first, with standard input from NAME.in and
# standard output to a file.  NAME.before, when present, is the transcript
# an earlier run left; with TOLMARK_DIR the transcript's name is taken by a
# directory, so the file cannot be opened; with TOLMARK_FULL it is a link to
# /dev/full, so the file opens and every write to it fails.  Afterwards the
# console output must equal NAME.console and TOLMARK must equal
# NAME.transcript; without a NAME.transcript no TOLMARK file may be
# written.  Standard error must equal NAME.stderr (empty when absent), and
# the exit status NAME.status (0 when absent).  The tool must make no other
# file.

foreach(var LLTEST SESSIONS NAME WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_session.cmake: ${var} is not set")
  endif()
endforeach()

set(base "${SESSIONS}/${NAME}")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
if(EXISTS "${base}.before")
  file(COPY_FILE "${base}.before" "${WORK}/TOLMARK")
endif()
if(TOLMARK_DIR)
  file(MAKE_DIRECTORY "${WORK}/TOLMARK")
endif()
if(TOLMARK_FULL)
  file(CREATE_LINK /dev/full "${WORK}/TOLMARK" SYMBOLIC)
endif()

execute_process(
  COMMAND "${LLTEST}"
  WORKING_DIRECTORY "${WORK}"
  INPUT_FILE "${base}.in"
  OUTPUT_FILE "${WORK}/console.out"
  ERROR_FILE "${WORK}/stderr.out"
  RESULT_VARIABLE status
  TIMEOUT 20)

set(failures "")

set(want_status 0)
if(EXISTS "${base}.status")
  file(STRINGS "${base}.status" want_status)
endif()
if(NOT status STREQUAL want_status)
  string(APPEND failures "exit status: ${status} (expected ${want_status})\n")
endif()
set(want_err "")
if(EXISTS "${base}.stderr")
  file(READ "${base}.stderr" want_err)
endif()
file(READ "${WORK}/stderr.out" err)
if(NOT err STREQUAL want_err)
  string(APPEND failures "standard error:\n${err}\nexpected:\n${want_err}\n")
endif()

find_program(DIFF diff)
find_program(CMP cmp)
find_program(ICONV iconv)

# Compares two files byte for byte; on a difference appends to failures
# the first differing byte (cmp) and a unified diff of the two.  A
# transcript (code page 437) is diffed after conversion to UTF-8, so that
# the diff is readable on the console.
function(compare what expected actual cp437)
  file(READ "${expected}" want HEX)
  file(READ "${actual}" got HEX)
  if(want STREQUAL got)
    return()
  endif()
  set(report "${what} differs from ${expected}\n")
  if(CMP)
    execute_process(COMMAND "${CMP}" "${expected}" "${actual}"
      OUTPUT_VARIABLE out ERROR_VARIABLE out)
    string(APPEND report "${out}")
  endif()
  set(left "${expected}")
  set(right "${actual}")
  if(cp437 AND ICONV)
    set(left "${actual}.expected.utf8")
    set(right "${actual}.utf8")
    execute_process(COMMAND "${ICONV}" -f CP437 -t UTF-8 "${expected}"
      OUTPUT_FILE "${left}")
    execute_process(COMMAND "${ICONV}" -f CP437 -t UTF-8 "${actual}"
      OUTPUT_FILE "${right}")
  endif()
  if(DIFF)
    execute_process(COMMAND "${DIFF}" -u --text
      --label expected --label actual "${left}" "${right}"
      OUTPUT_VARIABLE out)
    string(LENGTH "${out}" len)
    if(len GREATER 12000)
      string(SUBSTRING "${out}" 0 12000 out)
      string(APPEND out "\n[diff cut at 12000 characters]\n")
    endif()
    string(APPEND report "${out}")
  endif()
  set(failures "${failures}${report}\n" PARENT_SCOPE)
endfunction()

compare("console output" "${base}.console" "${WORK}/console.out" OFF)

if(EXISTS "${base}.transcript")
  if(IS_DIRECTORY "${WORK}/TOLMARK" OR NOT EXISTS "${WORK}/TOLMARK")
    string(APPEND failures "TOLMARK was not written\n")
  else()
    compare("TOLMARK" "${base}.transcript" "${WORK}/TOLMARK" ON)
  endif()
elseif(TOLMARK_FULL)
  if(NOT IS_SYMLINK "${WORK}/TOLMARK")
    string(APPEND failures "the link TOLMARK was replaced\n")
  endif()
elseif(TOLMARK_DIR)
  file(GLOB inside "${WORK}/TOLMARK/*")
  if(NOT IS_DIRECTORY "${WORK}/TOLMARK" OR inside)
    string(APPEND failures "the directory TOLMARK was changed\n")
  endif()
elseif(EXISTS "${WORK}/TOLMARK")
  string(APPEND failures "TOLMARK was written, but no transcript may be\n")
endif()

# The console and the transcript are the tool's only outputs.
file(GLOB made RELATIVE "${WORK}" "${WORK}/*")
list(REMOVE_ITEM made TOLMARK console.out stderr.out)
if(made)
  string(APPEND failures "files the tool should not have made: ${made}\n")
endif()

if(NOT failures STREQUAL "")
  message(NOTICE "${failures}")
  message(FATAL_ERROR "session ${NAME} failed; its files are kept in ${WORK}")
endif()
