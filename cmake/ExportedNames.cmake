# listlib_exported_patterns(MAP OUT): the patterns of the names that the
# version script MAP makes global (its "global:" part), one list entry
# each, such as "LList_*".  The shared library exports what MAP says; the
# static archive keeps the same names global.  The install test holds both
# to the names the installed header declares, read without this function.
function(listlib_exported_patterns map out)
  file(STRINGS ${map} lines)
  set(patterns "")
  set(global FALSE)
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "global:")
      set(global TRUE)
    elseif(line MATCHES "^[a-z]+:$")
      set(global FALSE)
    elseif(global AND line MATCHES "^([A-Za-z0-9_*?]+);$")
      list(APPEND patterns "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(NOT patterns)
    message(FATAL_ERROR "${map} names no global symbol")
  endif()
  set(${out} "${patterns}" PARENT_SCOPE)
endfunction()
