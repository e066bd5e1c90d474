# cmake -DSETTINGS=<settings.json> -P check-settings-addresses.cmake
# The configuration's check of the service addresses, on one settings file.
include("${CMAKE_CURRENT_LIST_DIR}/SettingsAddresses.cmake")
file(READ "${SETTINGS}" _json)
orvane_check_settings_addresses("${_json}")
message(STATUS "service addresses accepted")
