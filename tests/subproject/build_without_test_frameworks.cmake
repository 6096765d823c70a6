# cmake -P script: what `make` and `make run` do (the release preset),
# configured in WORK_DIR as on a machine that has neither GoogleTest nor
# Google Benchmark; the tool must build and answer --version, and an
# install must put it in place with its manual page.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/steps.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
run("configuring the release preset without the test frameworks"
  ${CMAKE_COMMAND} -S ${SOURCE_DIR} --preset release -B ${WORK_DIR}
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)
run("building the tool" ${CMAKE_COMMAND} --build ${WORK_DIR} --target lltest --parallel 4)
run("asking the tool for its version" ${WORK_DIR}/lltest --version)
run("installing the library and the tool" ${CMAKE_COMMAND} --install ${WORK_DIR} --prefix ${WORK_DIR}/prefix)
foreach(wanted bin/lltest share/man/man1/lltest.1 share/man/man3/llist.3 include/listlib/llist.h)
  if(NOT EXISTS ${WORK_DIR}/prefix/${wanted})
    message(FATAL_ERROR "the install did not put ${wanted} in place")
  endif()
endforeach()
