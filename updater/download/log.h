#pragma once
// One diagnostic line as a JSON object on standard output:
// {"time":..,"level":"-","prefix":"-","file":..,"line":..,"message":..}.
#include <string>

namespace updater::download {

std::string LogLine(const std::string& file, int line, const std::string& message);
void Log(const char* file, int line, const std::string& message);

#define UPDATER_LOG(message) ::updater::download::Log(__FILE__, __LINE__, (message))

}  // namespace updater::download
