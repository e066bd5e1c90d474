#pragma once
// The keys of a return JSON that its form's preview record does not read: a
// block whose key the record spells differently is silently dropped by the
// decoder (its figures then print as zeros), so the forms' tests list them.
#include "form_registry.h"
#include "internal/record_decoder.h"

#include <nlohmann/json.hpp>

#include <set>
#include <string>

namespace preview::test_support {

namespace detail {
inline void UnreadKeys(const nlohmann::json& j, const RecordType& type, const std::string& path,
                       std::set<std::string>& out) {
  for (const auto& [key, value] : j.items()) {
    const std::string here = path.empty() ? key : path + "." + key;
    const int m = internal::MemberForKey(type, key);
    if (m < 0) {
      out.insert(here);
      continue;
    }
    const Member& member = type.members[static_cast<size_t>(m)];
    if (member.kind == Kind::Record && value.is_object()) UnreadKeys(value, *member.type, here, out);
    if (member.kind == Kind::List && value.is_array())
      for (const auto& row : value)
        if (row.is_object()) UnreadKeys(row, *member.type, here + "[]", out);
  }
}
}  // namespace detail

// The dotted paths (rows as "[]") of the keys of return_json that the record of
// its form lacks, from the form node down ("PartB-TI", "ScheduleS.Extra").
inline std::set<std::string> UnreadKeys(const std::string& return_json, std::string_view form) {
  std::set<std::string> out;
  const FormRegistration* reg = FindForm(BuiltInForms(), form);
  if (!reg) return {"<no form " + std::string(form) + ">"};
  const nlohmann::json j = nlohmann::json::parse(return_json);
  const Member& itr = reg->schema->members.at(0);
  const Member& node = itr.type->members.at(0);
  detail::UnreadKeys(j.at("ITR").at(std::string(form)), *node.type, "", out);
  return out;
}

}  // namespace preview::test_support
