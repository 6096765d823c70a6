# cmake -P script: build consumer/ with the list library taken in through
# HOW (add_subdirectory or FetchContent) from SOURCE_DIR, as a machine
# without GoogleTest or Google Benchmark would, in WORK_DIR, with
# BUILD_SHARED_LIBS set to SHARED and, with OLD_NAMES, the install rules
# asked for by the option's old name.  Then check that only the library was
# built, and only the kind asked for, that the parent's cache holds no
# generic LL_ name, that the consumer's tests are its own alone, and that
# the consumer runs; with OLD_NAMES, that the old name was warned of and
# still worked.  Any failure ends the script with FATAL_ERROR, which fails
# the test.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/steps.cmake)

set(old_names "")
if(OLD_NAMES)
  set(old_names -DLL_INSTALL=ON)
endif()
file(REMOVE_RECURSE ${WORK_DIR})
run("configuring the consumer (${HOW})"
  ${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${WORK_DIR} -G ${GENERATOR}
  -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
  -DLISTLIB_SOURCE=${SOURCE_DIR} -DLISTLIB_HOW=${HOW} -DBUILD_SHARED_LIBS=${SHARED}
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
  ${old_names})
set(configured "${RUN_OUTPUT}")
if(OLD_NAMES AND NOT configured MATCHES "LL_INSTALL is deprecated, use LISTLIB_INSTALL")
  message(FATAL_ERROR "the old option name was taken without a warning:\n${configured}")
endif()

file(STRINGS ${WORK_DIR}/CMakeCache.txt generic REGEX "^LL_")
if(generic)
  message(FATAL_ERROR "the parent's cache holds generic names: ${generic}")
endif()

run("listing the consumer's targets" ${CMAKE_COMMAND} --build ${WORK_DIR} --target help)
set(targets "${RUN_OUTPUT}")
foreach(unwanted lltest lltool llconsole listlib_seamed listlib_tests list_fuzz ll_bench)
  if(targets MATCHES "\\.\\.\\. ${unwanted}\n")
    message(FATAL_ERROR "the subproject added the target ${unwanted}:\n${targets}")
  endif()
endforeach()

run("building the consumer" ${CMAKE_COMMAND} --build ${WORK_DIR})

# The parent gets the kind of library it asked for, and no other beside it.
file(GLOB_RECURSE built LIST_DIRECTORIES false RELATIVE ${WORK_DIR} ${WORK_DIR}/liblistlib*)
if(SHARED)
  set(wanted "liblistlib\\.so")
  set(unwanted "liblistlib\\.a")
else()
  set(wanted "liblistlib\\.a")
  set(unwanted "liblistlib\\.so")
endif()
if(NOT built MATCHES "${wanted}" OR built MATCHES "${unwanted}")
  message(FATAL_ERROR "with BUILD_SHARED_LIBS=${SHARED} the build made: ${built}")
endif()

run("listing the consumer's tests" ${CMAKE_CTEST_COMMAND} --test-dir ${WORK_DIR} -N)
set(tests "${RUN_OUTPUT}")
if(NOT tests MATCHES "Test +#1: consumer\n" OR NOT tests MATCHES "Total Tests: 1\n")
  message(FATAL_ERROR "the consumer's tests are not its own alone:\n${tests}")
endif()

run("running the consumer" ${WORK_DIR}/consumer)

if(OLD_NAMES)
  run("installing what the old name asked for" ${CMAKE_COMMAND} --install ${WORK_DIR}
    --prefix ${WORK_DIR}/prefix)
  if(NOT EXISTS ${WORK_DIR}/prefix/include/listlib/llist.h)
    message(FATAL_ERROR "LL_INSTALL=ON added no install rules")
  endif()
endif()
