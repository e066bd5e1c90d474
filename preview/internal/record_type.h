#pragma once
// A form's preview record described as data: each record type lists its
// members with their kind and JSON key, so one generic decoder and the template
// engine serve every form.
//
// A form defines its types as constants, children before or declared ahead of
// their parents, e.g.
//
//   extern const RecordType kAddress;
//   const RecordType kPersonalInfo{"PersonalInfo", {
//       {"PAN", Kind::Text},
//       {"Address", Kind::Record, &kAddress},
//       {"IfLetOut", Kind::Text, nullptr, "ifLetOut"},
//   }};
//
// Only addresses of other types are taken, so the order in which the
// constants are initialised does not matter.
#include <string_view>
#include <vector>

namespace preview {

enum class Kind : unsigned char {
  Number,  // 64-bit floating point; absent = 0
  Text,    // UTF-8 text; absent = ""
  Record,  // a nested record of `type`; absent = a record with every member absent
  List,    // a list of records of `type`; absent = empty
};

struct RecordType;

struct Member {
  std::string_view name;             // the name templates use (.Name), matched exactly
  Kind kind = Kind::Text;
  const RecordType* type = nullptr;  // Record and List: the (element) record type
  std::string_view json_key{};       // JSON key when it differs from name; keys match ignoring case
};

struct RecordType {
  std::string_view name;  // for messages only
  std::vector<Member> members;
};

// The JSON key of a member: its json_key, or else its name.
inline std::string_view JsonKeyOf(const Member& m) { return m.json_key.empty() ? m.name : m.json_key; }

}  // namespace preview
