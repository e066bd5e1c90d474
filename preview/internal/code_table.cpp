/*
 * Resolves one field value against its entry in a form's code table, giving the code as the table
 * writes it and its description, or the reason the value cannot be looked up.
 */
#include "code_table.h"

#include "formats.h"

#include <cmath>
#include <string>

namespace preview::internal {

CodeResult LookupCode(const EM& table, std::string_view name, const Value& v) {
  CodeResult r;
  auto it = table.find(std::string(name));
  if (it == table.end()) return r;
  const EnumEntry& entry = it->second;
  r.integer_table = entry.DataType == "integer";
  std::string key;
  bool can_match = true;
  if (r.integer_table) {
    // On this error, and on the range error below, status stays NoTable, so callers must check
    // error to tell a rejected value from a field with no table.
    if (v.type != Value::Type::Float) {
      r.error = "the code table " + std::string(name) + " takes a number, not " + TypeName(v);
      return r;
    }
    double t = std::trunc(v.f);
    // The bound keeps the cast to long long defined; 12.9 cuts to 12, and the key becomes "12".
    if (!std::isfinite(t) || std::fabs(t) > 9.2e18) {
      r.error = "the code " + FormatFloat(v.f) + " is out of range for " + std::string(name);
      return r;
    }
    key = std::to_string(static_cast<long long>(t));
  } else if (v.type == Value::Type::Text) {
    key = v.s;
    // Text never matches a "number" table, so "2.5" given as text is NotFound there.
    can_match = entry.DataType != "number";
  } else if (entry.DataType == "number" && v.is_number()) {
    // A float takes its shortest form, so 1e6 becomes "1e+06" and misses a code written "1000000".
    key = v.type == Value::Type::Int ? std::to_string(v.i) : FormatFloat(v.f);
  } else {
    can_match = false;
  }
  auto code = can_match ? entry.Enum.find(key) : entry.Enum.end();
  if (code == entry.Enum.end()) {
    r.status = CodeLookup::NotFound;
    return r;
  }
  r.status = CodeLookup::Found;
  r.code = code->first;
  r.description = code->second;
  return r;
}

}  // namespace preview::internal
