# Walks the installation settings: a flat JSON object, one level of nested
# objects allowed ("comment" is no setting).

# Every setting's path into out: "key" or, for a member of a nested object, "key/sub".
function(orvane_setting_paths json out)
  set(_paths "")
  string(JSON _count LENGTH "${json}")
  math(EXPR _last "${_count} - 1")
  foreach(_i RANGE ${_last})
    string(JSON _key MEMBER "${json}" ${_i})
    if(_key STREQUAL "comment")
      continue()
    endif()
    string(JSON _type TYPE "${json}" "${_key}")
    if(_type STREQUAL "OBJECT")
      string(JSON _n LENGTH "${json}" "${_key}")
      math(EXPR _sublast "${_n} - 1")
      foreach(_j RANGE ${_sublast})
        string(JSON _k MEMBER "${json}" "${_key}" ${_j})
        list(APPEND _paths "${_key}/${_k}")
      endforeach()
    else()
      list(APPEND _paths "${_key}")
    endif()
  endforeach()
  set(${out} "${_paths}" PARENT_SCOPE)
endfunction()

# The text value at a path from orvane_setting_paths.
function(orvane_setting_value json path out)
  string(REPLACE "/" ";" _parts "${path}")
  string(JSON _v GET "${json}" ${_parts})
  set(${out} "${_v}" PARENT_SCOPE)
endfunction()
