#pragma once
// Looking a coded value up in a form's code table.
#include "em.h"
#include "template_value.h"

#include <string>
#include <string_view>

namespace preview::internal {

enum class CodeLookup { NoTable, Found, NotFound };

struct CodeResult {
  CodeLookup status = CodeLookup::NoTable;
  std::string description;  // Found
  std::string code;         // Found: the code as it is written in the table
  bool integer_table = false;
  std::string error;        // set when the value cannot be looked up in its table
};

// An "integer" table takes only a floating-point number, cut toward zero;
// other tables take the value as it is (a number never matches a text code;
// a "number" table matches numbers by their shortest form).
CodeResult LookupCode(const EM& table, std::string_view name, const Value& v);

}  // namespace preview::internal
