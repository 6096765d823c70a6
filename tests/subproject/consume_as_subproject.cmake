# cmake -P script: build consumer/ with the list library taken in through
# HOW (add_subdirectory or FetchContent) from SOURCE_DIR, as a machine
# without GoogleTest or Google Benchmark would, in WORK_DIR.  Then check
# that only the library was built, that the consumer's tests are its own
# alone, and that the consumer runs.  Any failure ends the script with
# FATAL_ERROR, which fails the test.
cmake_minimum_required(VERSION 3.25)

foreach(variable CFLAGS CXXFLAGS CPPFLAGS LDFLAGS CMAKE_PREFIX_PATH MAKEFLAGS)
  unset(ENV{${variable}})
endforeach()

# run(WHAT OUTPUT_VARIABLE COMMAND...): run the command; stop with its
# output if it fails, else leave the output in OUTPUT_VARIABLE.
function(run what out)
  message(STATUS "${what}")
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${output}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
run("configuring the consumer (${HOW})" configured
  ${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${WORK_DIR} -G ${GENERATOR}
  -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
  -DLISTLIB_SOURCE=${SOURCE_DIR} -DLISTLIB_HOW=${HOW}
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)

run("listing the consumer's targets" targets ${CMAKE_COMMAND} --build ${WORK_DIR} --target help)
foreach(unwanted lltest lltool llconsole listlib_tests list_fuzz ll_bench)
  if(targets MATCHES "\\.\\.\\. ${unwanted}\n")
    message(FATAL_ERROR "the subproject added the target ${unwanted}:\n${targets}")
  endif()
endforeach()

run("building the consumer" built ${CMAKE_COMMAND} --build ${WORK_DIR})

run("listing the consumer's tests" tests ${CMAKE_CTEST_COMMAND} --test-dir ${WORK_DIR} -N)
if(NOT tests MATCHES "Test +#1: consumer\n" OR NOT tests MATCHES "Total Tests: 1\n")
  message(FATAL_ERROR "the consumer's tests are not its own alone:\n${tests}")
endif()

run("running the consumer" ran ${WORK_DIR}/consumer)
