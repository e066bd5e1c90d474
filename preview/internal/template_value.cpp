/*
 * Gives a Value its type name for messages, its truth in conditions and its printed text; each
 * function switches on Value::Type and reaches its fallback ("?", false, "") only for a type
 * outside the enum.
 */
#include "template_value.h"

#include "formats.h"

namespace preview::internal {

std::string TypeName(const Value& v) {
  switch (v.type) {
    case Value::Type::None: return "<nil>";
    case Value::Type::Bool: return "bool";
    case Value::Type::Int: return "int";
    case Value::Type::Float: return "float64";
    case Value::Type::Text: return "string";
    // A record is named by its RecordType, or "record" when it has none; a list prefixes "[]" to
    // its element type's name.
    case Value::Type::Record: return v.rtype ? std::string(v.rtype->name) : "record";
    case Value::Type::List: return "[]" + (v.rtype ? std::string(v.rtype->name) : std::string("record"));
  }
  return "?";
}

bool IsTrue(const Value& v) {
  switch (v.type) {
    case Value::Type::None: return false;
    case Value::Type::Bool: return v.b;
    case Value::Type::Int: return v.i != 0;
    case Value::Type::Float: return v.f != 0;
    case Value::Type::Text: return !v.s.empty();
    case Value::Type::Record: return true;
    // A null list pointer counts as empty, so it is false.
    case Value::Type::List: return v.list_size() > 0;
  }
  return false;
}

std::string PrintText(const Value& v) {
  switch (v.type) {
    case Value::Type::None: return "";
    case Value::Type::Bool: return v.b ? "true" : "false";
    case Value::Type::Int: return std::to_string(v.i);
    case Value::Type::Float: return FormatFloat(v.f);
    case Value::Type::Text: return v.s;
    case Value::Type::Record:
    case Value::Type::List: return "";  // no template prints a whole record
  }
  return "";
}

}  // namespace preview::internal
