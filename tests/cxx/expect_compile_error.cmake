# cmake -P script: compiling SOURCE must fail, and say what it must.
#
#   cmake -DCOMPILER=<c++> -DSOURCE=<file> -DINCLUDE=<dir> -DSTANDARD=<17|14...>
#         -DEXPECT=<regex> [-DDIAGNOSTICS=<n>] [-DFLAGS=<flags>]
#         -P expect_compile_error.cmake
#
# The compiler only checks the syntax, so that the test stays fast; FLAGS,
# separated by blanks, are added to its command.  The output must match
# EXPECT; with DIAGNOSTICS, it must hold exactly that many errors and
# warnings, so that the one wanted is not buried.
cmake_minimum_required(VERSION 3.25)
separate_arguments(flags UNIX_COMMAND "${FLAGS}")
execute_process(
  COMMAND ${COMPILER} -std=c++${STANDARD} -fsyntax-only ${flags} -I${INCLUDE} ${SOURCE}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(status EQUAL 0)
  message(FATAL_ERROR "${SOURCE} compiled at C++${STANDARD}, but must be refused")
endif()
if(NOT out MATCHES "${EXPECT}")
  message(FATAL_ERROR "${SOURCE} was refused, but without \"${EXPECT}\":\n${out}")
endif()
if(DEFINED DIAGNOSTICS)
  string(REGEX MATCHALL "(^|\n)[^\n]*(error|warning):" found "${out}")
  list(LENGTH found count)
  if(NOT count EQUAL DIAGNOSTICS)
    message(FATAL_ERROR "${SOURCE} gave ${count} errors and warnings, not ${DIAGNOSTICS}:\n${out}")
  endif()
endif()
