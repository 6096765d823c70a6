# cmake -P script: configure SOURCE_DIR afresh with the library alone,
# install it into WORK_DIR/prefix, check what was installed, then build and
# run the consumers of CONSUMERS_DIR against that prefix.  CXX_DEFAULT_STANDARD
# is the C++ compiler's own default standard (17 for C++17).  Any failure ends
# the script with FATAL_ERROR, which fails the test.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/steps.cmake)

set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
set(compilers -G ${GENERATOR} -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER})

# The install prefix is given only at install time, so the installed files
# must not depend on the one configured.  No build type is given either:
# an install is then an optimised build.
run("configuring the library"
  ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/build ${compilers}
  -DLISTLIB_TESTS=OFF -DLISTLIB_TOOL=OFF -DLISTLIB_BENCH=OFF -DLISTLIB_FUZZ=OFF -DLISTLIB_SANITIZE=OFF
  -DBUILD_SHARED_LIBS=${SHARED})
file(STRINGS ${WORK_DIR}/build/CMakeCache.txt build_type REGEX "^CMAKE_BUILD_TYPE:")
if(NOT build_type MATCHES "=Release$")
  message(FATAL_ERROR "a configure without a build type gave ${build_type}, not Release")
endif()
run("building the library"
  ${CMAKE_COMMAND} --build ${WORK_DIR}/build --target listlib --parallel 4)
run("installing the library" ${CMAKE_COMMAND} --install ${WORK_DIR}/build --prefix ${prefix})

# ---- What was installed: headers, library, descriptions, manual page ----

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${prefix} ${prefix}/*)
foreach(file IN LISTS installed)
  if(NOT file MATCHES "^include/listlib/llist\\.h(pp)?$|^lib[^/]*(/[^/]+)?/(liblistlib\\.(a|so[.0-9]*)|cmake/listlib/[^/]+\\.cmake|pkgconfig/listlib\\.pc)$|^share/man/man3/llist\\.3$")
    message(FATAL_ERROR "installed but not part of the library: ${file}")
  endif()
endforeach()
foreach(wanted "include/listlib/llist.h" "include/listlib/llist.hpp" "share/man/man3/llist.3"
               "/listlib.pc" "/listlibConfig.cmake" "/listlibConfigVersion.cmake"
               "/liblistlib.(a|so)")
  if(NOT installed MATCHES "${wanted}")
    message(FATAL_ERROR "not installed: ${wanted}\ninstalled: ${installed}")
  endif()
endforeach()

list(FILTER installed INCLUDE REGEX "/listlib\\.pc$")
get_filename_component(pc_dir ${prefix}/${installed} DIRECTORY)
get_filename_component(lib_dir ${pc_dir} DIRECTORY)

# The installed library defines as global exactly the functions and objects
# that its installed header declares, and nothing else: no internal name of
# the library can clash with a program's own.  The names come from the
# header as a compiler reads it, not from the version script that the build
# reads, so a fault in how the build reads that script shows here.
execute_process(
  COMMAND ${C_COMPILER} -E -std=c11 -x c ${prefix}/include/listlib/llist.h
  COMMAND ${PYTHON} ${CONSUMERS_DIR}/declared_names.py /listlib/llist.h
  RESULT_VARIABLE status OUTPUT_VARIABLE declared ERROR_VARIABLE problem)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed header's names cannot be read:\n${problem}")
endif()
string(REGEX MATCHALL "[^\n]+" declared "${declared}")
if(SHARED)
  set(library ${lib_dir}/liblistlib.so)
  set(global_options -D --defined-only)
else()
  set(library ${lib_dir}/liblistlib.a)
  set(global_options -g --defined-only)
endif()
# nm_names(OPTIONS OUT_GLOBAL OUT_LOCAL): the names nm lists with OPTIONS,
# as "<value> <kind> <name>", split by kind; the archive's member headers
# end in a colon and are passed over.
function(nm_names options out_global out_local)
  run("listing the installed library's names (nm ${options})" ${NM} ${options} ${library})
  string(REGEX MATCHALL "[^\n]+" lines "${RUN_OUTPUT}")
  set(global "")
  set(local "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[0-9a-fA-F]* *([A-Za-z]) ([^ ]+)$")
      set(kind ${CMAKE_MATCH_1})
      set(name ${CMAKE_MATCH_2})
      if(kind MATCHES "[A-Z]")
        list(APPEND global ${name})
      else()
        list(APPEND local ${name})
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES global)
  list(SORT global)
  set(${out_global} "${global}" PARENT_SCOPE)
  set(${out_local} "${local}" PARENT_SCOPE)
endfunction()
nm_names("${global_options}" defined unused)
if(NOT defined STREQUAL declared)
  message(FATAL_ERROR "the installed library's global names are not its header's:\n"
                      "global: ${defined}\ndeclared: ${declared}")
endif()
# And the check above sees internal names at all: one of them is in the
# library, local.
nm_names("--defined-only" unused local)
if(NOT local MATCHES "LLDelete_Node")
  message(FATAL_ERROR "the internal LLDelete_Node is not a local name of the installed library")
endif()

# ---- C and C++ through pkg-config, with nothing but the installed .pc to go by ----

find_program(PKG_CONFIG NAMES pkg-config pkgconf REQUIRED)
set(ENV{PKG_CONFIG_LIBDIR} ${pc_dir})
execute_process(COMMAND ${PKG_CONFIG} --cflags --libs listlib RESULT_VARIABLE status
                OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_VARIABLE flags)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pkg-config does not know listlib:\n${flags}")
endif()
separate_arguments(flags UNIX_COMMAND "${flags}")
run("building the C consumer"
  ${C_COMPILER} -std=c11 -Wall -Wextra -Wpedantic -Werror ${CONSUMERS_DIR}/c_consumer.c
  ${flags} -o ${WORK_DIR}/c_consumer)
run("running the C consumer" ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${lib_dir}
  ${WORK_DIR}/c_consumer)

# The C++ consumer as a user builds it by hand: no standard named, so the
# compiler's default, which must do unless it is older than C++17.
set(cxx_standard "")
if(CXX_DEFAULT_STANDARD LESS 17)
  set(cxx_standard -std=c++17)
endif()
run("building the C++ consumer through pkg-config"
  ${CXX_COMPILER} ${cxx_standard} -Wall -Wextra -Wpedantic -Werror
  ${CONSUMERS_DIR}/cxx_consumer/main.cpp ${flags} -o ${WORK_DIR}/cxx_consumer_by_hand)
run("running the C++ consumer built by hand" ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${lib_dir}
  ${WORK_DIR}/cxx_consumer_by_hand)
unset(ENV{PKG_CONFIG_LIBDIR})

# ---- C through find_package, in a project with C++ enabled elsewhere ------

run("configuring the C consumer project"
  ${CMAKE_COMMAND} -S ${CONSUMERS_DIR}/c_consumer_project -B ${WORK_DIR}/c ${compilers}
  -DCMAKE_PREFIX_PATH=${prefix} -DLISTLIB_VERSION=${VERSION})
run("building the C consumer project" ${CMAKE_COMMAND} --build ${WORK_DIR}/c)
run("running the C consumer project's program" ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${lib_dir}
  ${WORK_DIR}/c/c_consumer)

# ---- C++ through find_package ---------------------------------------------

run("configuring the C++ consumer"
  ${CMAKE_COMMAND} -S ${CONSUMERS_DIR}/cxx_consumer -B ${WORK_DIR}/cxx ${compilers} -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_PREFIX_PATH=${prefix} -DLISTLIB_VERSION=${VERSION} -DLISTLIB_PREFIX=${prefix})
run("building the C++ consumer" ${CMAKE_COMMAND} --build ${WORK_DIR}/cxx)
run("running the C++ consumer" ${WORK_DIR}/cxx/cxx_consumer)
