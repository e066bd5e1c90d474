#pragma once
// Reading the host's own records the lenient way: members in document order
// with duplicates kept, and fields matched by exact name or else ignoring case,
// the last matching member winning.
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace constants {

using Members = std::vector<std::pair<std::string, nlohmann::json>>;

// The top-level members of a JSON object text, or nothing when the text is not
// one well-formed object.
std::optional<Members> TopLevelMembers(const std::string& text);

struct FieldBinding {
  std::string name;
  // Takes the value; false when its type does not fit (the field is left as it was).
  std::function<bool(const nlohmann::json&)> assign;
};

// Assigns each member to the field it names; unknown members are ignored.
void AssignMembers(const Members& members, const std::vector<FieldBinding>& fields);

// Setters for the two field kinds the records hold. A JSON null leaves the field unchanged.
std::function<bool(const nlohmann::json&)> TextField(std::string& target);
std::function<bool(const nlohmann::json&)> BoolField(bool& target);

}  // namespace constants
