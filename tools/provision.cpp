// Writes an installation's config.data from the build's settings. Options
// override single fields: --env development, --version 1.2.3, --update true ...
#include "configuration.h"
#include "orvane_settings.h"

#include <cstdio>
#include <cstring>
#include <string>

// Starts from the build's settings, so data and update keep the Configuration defaults unless
// given, then applies each --FIELD VALUE pair in order, so a repeated option keeps its last value.
// Exit codes are 2 for usage or an unknown option, 1 when writing fails and 0 otherwise.
int main(int argc, char** argv) {
  constants::Configuration c;
  c.version = settings::version;
  c.itr = settings::itr;
  c.mainApp = settings::mainApp;
  c.updaterApp = settings::updaterApp;
  c.env = settings::env;
  c.assessmentYear = settings::assessmentYear;
  std::string out = "config.data";
  bool plain = false;
  for (int i = 1; i < argc; ++i) {
    std::string opt = argv[i];
    if (opt == "--plain") {
      plain = true;
      continue;
    }
    if (i + 1 >= argc) {
      std::fprintf(stderr, "usage: orvane-provision [--out FILE] [--plain] [--FIELD VALUE]...\n");
      return 2;
    }
    // Consumes the value; for --update any value other than exactly "true" sets the flag to false.
    std::string v = argv[++i];
    if (opt == "--out") out = v;
    else if (opt == "--version") c.version = v;
    else if (opt == "--itr") c.itr = v;
    else if (opt == "--data") c.data = v;
    else if (opt == "--mainApp") c.mainApp = v;
    else if (opt == "--updaterApp") c.updaterApp = v;
    else if (opt == "--update") c.update = v == "true";
    else if (opt == "--env") c.env = v;
    else if (opt == "--assessmentYear") c.assessmentYear = v;
    else {
      std::fprintf(stderr, "unknown option %s\n", opt.c_str());
      return 2;
    }
  }
  // --plain prints the JSON on standard output and ignores --out, writing no file.
  if (plain) {
    std::printf("%s\n", constants::ConfigurationJSON(c).c_str());
    return 0;
  }
  if (auto err = constants::WriteConfigurationFile(out, c)) {
    std::fprintf(stderr, "cannot write %s: %s\n", out.c_str(), err->c_str());
    return 1;
  }
  return 0;
}
