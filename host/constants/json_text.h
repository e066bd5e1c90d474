#pragma once
// The JSON text writer of the host's own records. Escaping is fixed byte for
// byte: quote and backslash escaped, \b \f \n \r \t, other controls as \u00xx,
// < > & as \u003c \u003e \u0026, U+2028/U+2029 escaped, invalid UTF-8 as U+FFFD,
// all else (non-ASCII included) as it is.
#include <string>

namespace constants {

// Whether s is valid UTF-8 throughout.
bool IsValidUTF8(const std::string& s);

// Appends s as a quoted JSON string.
void AppendJSONString(std::string& out, const std::string& s);

// A compact object writer that keeps the order members are added in.
class CompactObject {
 public:
  CompactObject& Text(const std::string& key, const std::string& value);
  CompactObject& Bool(const std::string& key, bool value);
  // value must already be JSON text.
  CompactObject& Raw(const std::string& key, const std::string& json_value);
  std::string Str() const { return body_ + "}"; }

 private:
  void Key(const std::string& key);
  std::string body_ = "{";
  bool first_ = true;
};

}  // namespace constants
