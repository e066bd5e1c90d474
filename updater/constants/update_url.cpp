/*
 * Chooses the update folder and the manifest name from the build's environment and, on "uat", the
 * form group.
 */
#include "update_url.h"

#include "orvane_settings.h"

namespace updater {

std::string UpdateEnv() { return settings::updateEnv; }

std::string UpdateBaseURL(const std::string& env, const std::string& itr) {
  if (env == "dev") return settings::updateBaseURLDev;
  if (env == "uat") {
    // Only groups 5, 6 and 7 get their own folder: "6" gives "fullupdate6/2026/", and any other
    // value gives "fullupdate/2026/".
    std::string group = (itr == "5" || itr == "6" || itr == "7") ? itr : "";
    return std::string(settings::updateBaseURLUat) + "fullupdate" + group + "/2026/";
  }
  return std::string(settings::updateBaseURL) + "qvz/foportal/sites/default/files/utility/fullupdate/2026/";
}

std::string ManifestName(const std::string& env) {
  if (env == "dev") return "latest";
  if (env == "uat") return "latest2026.json";
  return "latest2026_mac.json";
}

}  // namespace updater
