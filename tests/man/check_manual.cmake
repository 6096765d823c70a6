# cmake -P script: PAGE renders without a single warning, and, when HEADER
# is given, every routine and macro of that header is in the page.
#
#   cmake -DPAGE=<page> [-DHEADER=<llist.h>] -P check_manual.cmake
#
# The page is rendered by `mandoc -T lint` where that exists, else by
# `groff -man -ww -z`; any output on either stream fails the check.
cmake_minimum_required(VERSION 3.25)

find_program(MANDOC mandoc)
find_program(GROFF groff)
if(MANDOC)
  set(render ${MANDOC} -T lint -W warning ${PAGE})
elseif(GROFF)
  set(render ${GROFF} -man -ww -z ${PAGE})
else()
  message(FATAL_ERROR "neither mandoc nor groff is installed (Debian package groff-base)")
endif()
execute_process(COMMAND ${render} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "${PAGE} does not render cleanly (${render}):\n${out}")
endif()

if(NOT DEFINED HEADER)
  return()
endif()
file(READ ${PAGE} page)
# Troff escapes hyphens; the names have none, but read them plain anyway.
string(REPLACE "\\-" "-" page "${page}")
file(STRINGS ${HEADER} declarations
     REGEX "^[A-Za-z].*[ *](LList|LLNode|Stack|Que)_[A-Za-z]+\\(|^#define LL_FOREACH")
set(missing "")
set(count 0)
foreach(line IN LISTS declarations)
  string(REGEX MATCH "(LList|LLNode|Stack|Que)_[A-Za-z]+\\(|LL_FOREACH(_SAFE)?\\(" name "${line}")
  string(REPLACE "(" "" name "${name}")
  math(EXPR count "${count} + 1")
  # Named in the synopsis and described further on: at least twice.
  string(REGEX MATCHALL "(^|[^A-Za-z_])${name}([^A-Za-z_]|$)" uses "${page}")
  list(LENGTH uses times)
  if(times LESS 2)
    list(APPEND missing ${name})
  endif()
endforeach()
if(count LESS 20)
  message(FATAL_ERROR "found only ${count} routines in ${HEADER}: the pattern no longer fits it")
endif()
if(missing)
  message(FATAL_ERROR "${PAGE} lacks (in the synopsis and a description) these of ${HEADER}: ${missing}")
endif()
