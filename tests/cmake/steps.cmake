# What the tests' cmake -P scripts that build other projects share:
# include() this file, then run each step with run().

# Nothing from the calling build's environment may reach the fresh builds.
foreach(variable CFLAGS CXXFLAGS CPPFLAGS LDFLAGS CMAKE_PREFIX_PATH PKG_CONFIG_PATH
                 PKG_CONFIG_LIBDIR LD_LIBRARY_PATH MAKEFLAGS)
  unset(ENV{${variable}})
endforeach()

# run(WHAT COMMAND...): announce the step, so that a test that times out
# shows where, and run the command; stop with its output if it fails,
# else leave the output in RUN_OUTPUT.
function(run what)
  message(STATUS "${what}")
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${output}")
  endif()
  set(RUN_OUTPUT "${output}" PARENT_SCOPE)
endfunction()
