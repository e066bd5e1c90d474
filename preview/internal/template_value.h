#pragma once
// The values a template works with: what the record holds (numbers, texts,
// records, lists of records) and what its functions make (integers, truth
// values, texts), or no value.
#include "record_value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace preview::internal {

struct Value {
  enum class Type : unsigned char { None, Bool, Int, Float, Text, Record, List };
  Type type = Type::None;
  bool literal = false;  // a numeric constant written in the template
  bool b = false;
  std::int64_t i = 0;
  double f = 0;
  std::string s;
  const RecordType* rtype = nullptr;               // Record, List (element type)
  const RecordData* rec = nullptr;                 // Record; null: every member absent
  const std::vector<RecordData>* list = nullptr;   // List; null: empty

  static Value Bool(bool v) { Value x; x.type = Type::Bool; x.b = v; return x; }
  static Value Int(std::int64_t v) { Value x; x.type = Type::Int; x.i = v; return x; }
  static Value Float(double v) { Value x; x.type = Type::Float; x.f = v; return x; }
  static Value Text(std::string v) { Value x; x.type = Type::Text; x.s = std::move(v); return x; }
  static Value Record(const RecordType* t, const RecordData* r) {
    Value x; x.type = Type::Record; x.rtype = t; x.rec = r; return x;
  }
  static Value List(const RecordType* t, const std::vector<RecordData>* l) {
    Value x; x.type = Type::List; x.rtype = t; x.list = l; return x;
  }

  bool is_number() const { return type == Type::Int || type == Type::Float; }
  size_t list_size() const { return list ? list->size() : 0; }
};

// The type's name as messages show it ("float64", "int", "string", ...).
std::string TypeName(const Value& v);
// Truth in conditions: false, 0, no value, "" and an empty list are false.
bool IsTrue(const Value& v);
// The value as an action prints it, before escaping.
std::string PrintText(const Value& v);

}  // namespace preview::internal
