# Reads the installation settings (a flat JSON object; one level of nested
# objects is flattened to name_sub) and writes them as C++ constants into
# ${CMAKE_BINARY_DIR}/generated/orvane_settings.h.
set(ORVANE_SETTINGS "$ENV{ORVANE_SETTINGS}" CACHE FILEPATH "Installation settings file")
if(NOT ORVANE_SETTINGS)
  set(ORVANE_SETTINGS "${CMAKE_SOURCE_DIR}/settings.json")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${ORVANE_SETTINGS}")
file(READ "${ORVANE_SETTINGS}" _settings_json)
include("${CMAKE_CURRENT_LIST_DIR}/SettingsAddresses.cmake")
orvane_check_settings_addresses("${_settings_json}")

function(_orvane_cxx_literal out value)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  set(${out} "\"${value}\"" PARENT_SCOPE)
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/SettingsEach.cmake")
set(_lines "")
orvane_setting_paths("${_settings_json}" _paths)
foreach(_path IN LISTS _paths)
  orvane_setting_value("${_settings_json}" "${_path}" _v)
  string(REPLACE "/" "_" _name "${_path}")
  _orvane_cxx_literal(_lit "${_v}")
  string(APPEND _lines "inline constexpr const char* ${_name} = ${_lit};\n")
endforeach()

# Settings added after installations were made: an installation's file without them takes these.
foreach(_default IN ITEMS "relayReplyLimitBytes=16777216")
  string(REPLACE "=" ";" _pair "${_default}")
  list(GET _pair 0 _name)
  list(GET _pair 1 _v)
  if(NOT _lines MATCHES " ${_name} = ")
    string(APPEND _lines "inline constexpr const char* ${_name} = \"${_v}\";\n")
  endif()
endforeach()

set(_header "// Generated from the installation settings at configure time.\n#pragma once\nnamespace settings {\n${_lines}}  // namespace settings\n")
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/generated")
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/generated/orvane_settings.h" CONTENT "${_header}")
