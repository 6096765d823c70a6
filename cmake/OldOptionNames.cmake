# listlib_take_old_option_names(SUFFIX...), after the options are declared:
# the options were named LL_<SUFFIX> before they were LISTLIB_<SUFFIX>; the
# old names are still taken, with a deprecation message, until the next
# major version drops them.
#
# An old name given as a cache entry (-DLL_TESTS=ON) moves into the new
# one, which it overrides, and leaves the cache, so that the project keeps
# no LL_ entry.  One that a parent project sets as a plain variable sets the
# new name as a plain variable in the caller's scope.
function(listlib_take_old_option_names)
  foreach(suffix IN LISTS ARGN)
    set(old LL_${suffix})
    set(new LISTLIB_${suffix})
    if(DEFINED CACHE{${old}})
      message(DEPRECATION "listlib: ${old} is deprecated, use ${new} instead")
      get_property(help CACHE ${new} PROPERTY HELPSTRING)
      set(${new} "$CACHE{${old}}" CACHE BOOL "${help}" FORCE)
      unset(${old} CACHE)
    elseif(DEFINED ${old})
      message(DEPRECATION "listlib: ${old} is deprecated, use ${new} instead")
      set(${new} "${${old}}" PARENT_SCOPE)
    endif()
  endforeach()
endfunction()
