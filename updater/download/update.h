#pragma once
// Downloading a release archive into memory, counting its bytes in the
// progress meter, checking its digest and unpacking it beside the updater.
#include "progress_writer.h"

#include <cstdint>
#include <string>

namespace updater::download {

struct UpdateResult {
  std::string name;   // the stored name of the last file the archive held
  std::string error;  // "" on success
};

// max_size: the archive's length as the manifest gives it; a body past it is
// refused (a value of 0 or less refuses any download). Plain http is used only
// on this machine, and no redirect leaves https (ca_file as for ConfigureClient).
UpdateResult Update(const std::string& url, ProgressWriter& pw, const std::string& dest,
                    const std::string& expected_digest, int64_t max_size, const std::string& ca_file = "");

}  // namespace updater::download
