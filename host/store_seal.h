#pragma once
// The authentication code of the draft store: an HMAC-SHA256 of info.data's
// bytes, kept beside it in info.data.mac, so damage anywhere in the file (the
// cipher alone lets a flipped byte through as a changed character) is found
// at start. The file keeps its format; the code file holds no secret. Its key
// is derived from the installation's cipher key, as the cipher's own is.
#include <optional>
#include <string>
#include <vector>

namespace host {

// The code of the bytes, as 64 lower-case hex digits.
std::string StoreCode(const std::string& bytes);

// What the code file says: the codes that vouch for info.data (the current
// one and the one before it, so a save cut off between the two writes still
// loads). Nothing when the file is not a code file.
std::optional<std::vector<std::string>> ParseCodeFile(const std::string& text);
std::string CodeFileText(const std::string& current, const std::string& previous);

}  // namespace host
