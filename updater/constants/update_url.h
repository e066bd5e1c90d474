#pragma once
// Where the update manifest and the release archives live: the folder is
// picked by the build's updateEnv and, on the acceptance-test server, by the
// installed form group.
#include <string>

namespace updater {

// The build's environment ("prod" unless the settings say otherwise).
std::string UpdateEnv();

// The update folder (ends in "/") for an environment and form group.
std::string UpdateBaseURL(const std::string& env, const std::string& itr);

// The manifest's file name in that environment.
std::string ManifestName(const std::string& env);

}  // namespace updater
