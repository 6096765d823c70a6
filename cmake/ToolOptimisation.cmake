# The test tool, and every program that links its objects, optimised across
# its files in a release build where the toolchain can: its console and
# replay paths are many small calls from one file to another.  The list
# library itself is built as its users get it, without.  A fuzz build
# instruments what it builds and links its own way, so it is left as it is.
include(CheckIPOSupported)
if(NOT DEFINED CACHE{LISTLIB_TOOL_IPO})
  set(ll_ipo OFF)
  if(NOT LISTLIB_FUZZ)
    check_ipo_supported(RESULT ll_ipo LANGUAGES C CXX)
  endif()
  set(LISTLIB_TOOL_IPO ${ll_ipo} CACHE INTERNAL "The tool is optimised across its files")
endif()

function(ll_tool_optimised)
  if(LISTLIB_TOOL_IPO)
    set_target_properties(${ARGN} PROPERTIES INTERPROCEDURAL_OPTIMIZATION_RELEASE ON)
  endif()
endfunction()
