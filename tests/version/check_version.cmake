# cmake -P script: the version written in the header is the one that the
# build, the pkg-config file, the CMake package, the manual pages and the
# tool give.
#
#   cmake -DHEADER=<llist.h> -DPROJECT_VERSION=<x.y.z> -DPC=<listlib.pc>
#         -DPACKAGE_VERSION_FILE=<listlibConfigVersion.cmake>
#         -DPAGES=<page;...> [-DLLTEST=<lltest>] -P check_version.cmake
cmake_minimum_required(VERSION 3.25)

set(failures "")
file(READ ${HEADER} header)
foreach(part MAJOR MINOR PATCH)
  if(NOT header MATCHES "#define LISTLIB_VERSION_${part} ([0-9]+)\n")
    message(FATAL_ERROR "${HEADER} defines no LISTLIB_VERSION_${part}")
  endif()
  list(APPEND parts ${CMAKE_MATCH_1})
endforeach()
list(JOIN parts "." version)
if(NOT header MATCHES "#define LISTLIB_VERSION \"([^\"]*)\"\n")
  message(FATAL_ERROR "${HEADER} defines no LISTLIB_VERSION string")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL version)
  string(APPEND failures "LISTLIB_VERSION is \"${CMAKE_MATCH_1}\", its parts say ${version}\n")
endif()

if(NOT PROJECT_VERSION STREQUAL version)
  string(APPEND failures "the project's version is ${PROJECT_VERSION}\n")
endif()

file(STRINGS ${PC} pc_version REGEX "^Version: ")
if(NOT pc_version STREQUAL "Version: ${version}")
  string(APPEND failures "listlib.pc says \"${pc_version}\"\n")
endif()

include(${PACKAGE_VERSION_FILE})
if(NOT PACKAGE_VERSION STREQUAL version)
  string(APPEND failures "the CMake package's version is ${PACKAGE_VERSION}\n")
endif()

foreach(page IN LISTS PAGES)
  file(STRINGS ${page} title REGEX "^\\.TH ")
  if(NOT title MATCHES "\"listlib ${version}\"")
    string(APPEND failures "${page} has the title line ${title}\n")
  endif()
endforeach()

if(DEFINED LLTEST)
  execute_process(COMMAND ${LLTEST} --version RESULT_VARIABLE status OUTPUT_VARIABLE said
                  ERROR_VARIABLE said)
  if(NOT status EQUAL 0 OR NOT said MATCHES "(^| )${version}\n$")
    string(APPEND failures "lltest --version ended with ${status} and said: ${said}\n")
  endif()
endif()

if(failures)
  message(FATAL_ERROR "the version in ${HEADER} is ${version}, but\n${failures}")
endif()
