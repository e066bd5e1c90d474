#pragma once
// Code tables of the preview: per form a map from the dotted path of a coded
// field below the form node (without list indices, e.g.
// "PersonalInfo.Address.StateCode") to its codes and their descriptions.
#include <map>
#include <string>

namespace preview {

struct EnumEntry {
  // Code to description. Codes are written as text: in a table whose DataType
  // is "integer" as the integer in decimal ("11"); in a "number" table as the
  // number's shortest decimal form ("2.5"); otherwise the code itself.
  std::map<std::string, std::string> Enum;
  // "string", "integer", "number", "object", "array" or ""; only "integer"
  // changes the lookup.
  std::string DataType;
};

// A form's whole code table, e.g. ITR1Enums: built once at start, read-only afterwards.
using EM = std::map<std::string, EnumEntry>;

}  // namespace preview
