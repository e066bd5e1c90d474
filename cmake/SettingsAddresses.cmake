# The service addresses of the installation settings: the portal, the update
# server and the signing service are reached in plain http only on this
# machine (development settings and test servers); any other host needs https.
include("${CMAKE_CURRENT_LIST_DIR}/SettingsEach.cmake")

# Fails the configuration when value is a plain-http address of another host.
function(orvane_check_service_address name value)
  string(TOLOWER "${value}" _url)
  if(NOT _url MATCHES "^http://")
    return()
  endif()
  string(REGEX REPLACE "^http://" "" _rest "${_url}")
  string(REGEX REPLACE "[/?#].*$" "" _authority "${_rest}")
  string(REGEX REPLACE "^.*@" "" _authority "${_authority}")
  if(_authority MATCHES "^\\[([^]]*)\\]")
    set(_host "${CMAKE_MATCH_1}")
  else()
    string(REGEX REPLACE ":.*$" "" _host "${_authority}")
  endif()
  if(NOT _host STREQUAL "127.0.0.1" AND NOT _host STREQUAL "::1" AND NOT _host STREQUAL "localhost")
    message(FATAL_ERROR "Settings: ${name} is \"${value}\": plain http is allowed only for this machine "
                        "(127.0.0.1, ::1, localhost); use an https address for ${_host}.")
  endif()
endfunction()

# Checks every service address in the settings JSON text.
function(orvane_check_settings_addresses json)
  orvane_setting_paths("${json}" _paths)
  foreach(_path IN LISTS _paths)
    if(_path MATCHES "^(portalBaseURL/.*|updateBaseURL.*|signingServiceURL)$")
      orvane_setting_value("${json}" "${_path}" _v)
      orvane_check_service_address("${_path}" "${_v}")
    endif()
  endforeach()
endfunction()
