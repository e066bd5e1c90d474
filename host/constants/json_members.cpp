/*
 * Reads a JSON object's top-level members in document order, keeping duplicates, and assigns them
 * to named fields. MemberCollector receives nlohmann's SAX events. Each key at depth one starts a
 * new member, and deeper values are placed into that member's value through a stack of pointers to
 * the containers being built. AssignMembers then walks the members in order, binding each to a
 * field by exact name or else ignoring case. A later member that assigns successfully therefore
 * overwrites an earlier one's field.
 */
#include "json_members.h"

#include <algorithm>
#include <cctype>

namespace constants {
namespace {

// SAX handler that keeps the top-level members in order, building each member's
// value with an inner DOM parser fed by the same events.
class MemberCollector : public nlohmann::json_sax<nlohmann::json> {
 public:
  Members members;
  bool top_is_object = false;

  bool null() override { return Scalar(nullptr); }
  bool boolean(bool v) override { return Scalar(v); }
  bool number_integer(number_integer_t v) override { return Scalar(v); }
  bool number_unsigned(number_unsigned_t v) override { return Scalar(v); }
  bool number_float(number_float_t v, const string_t&) override { return Scalar(v); }
  bool string(string_t& v) override { return Scalar(v); }
  // JSON text cannot produce binary values; any that arrive are stored as null.
  bool binary(binary_t&) override { return Scalar(nullptr); }

  bool start_object(std::size_t) override {
    // The outermost object itself is not stored; its members are collected one by one instead.
    if (depth_ == 0) top_is_object = true;
    else Open(nlohmann::json::object());
    ++depth_;
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override {
    // Returning false stops sax_parse, which then reports failure.
    if (depth_ == 0) return false;  // the record must be an object
    Open(nlohmann::json::array());
    ++depth_;
    return true;
  }
  bool end_array() override { return Close(); }
  bool key(string_t& k) override {
    // A top-level key appends a member whose null value is replaced by the value's first event. A
    // repeated key therefore gets its own entry.
    if (depth_ == 1) members.emplace_back(k, nullptr);
    else pending_key_ = k;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  int depth_ = 0;
  // The pointers stay valid because a container only grows after its open children have been
  // closed and popped, and a new member is added only while the stack is empty.
  std::vector<nlohmann::json*> stack_;
  std::string pending_key_;

  // Example: for {"a":[1,{"b":2}]}, key "a" adds a member, and '[' becomes its value and is
  // pushed. Then 1 is appended to the array, '{' is appended and pushed, "b" waits in
  // pending_key_, and 2 lands at that object's "b".
  nlohmann::json* Place(nlohmann::json v) {
    if (stack_.empty()) {
      members.back().second = std::move(v);
      return &members.back().second;
    }
    nlohmann::json* parent = stack_.back();
    if (parent->is_array()) {
      parent->push_back(std::move(v));
      return &parent->back();
    }
    (*parent)[pending_key_] = std::move(v);
    return &(*parent)[pending_key_];
  }
  bool Scalar(nlohmann::json v) {
    // A scalar outside any object is not a record, so the parse fails.
    if (depth_ == 0) return false;
    Place(std::move(v));
    return true;
  }
  void Open(nlohmann::json v) { stack_.push_back(Place(std::move(v))); }
  bool Close() {
    --depth_;
    // Closing the outermost object brings depth to 0 with nothing to pop; every nested close pops
    // its own container.
    if (depth_ >= 1 && !stack_.empty()) stack_.pop_back();
    return true;
  }
};

// Compares byte by byte after tolower, once the lengths are equal. Only single-byte letters fold.
bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::optional<Members> TopLevelMembers(const std::string& text) {
  MemberCollector collector;
  if (!nlohmann::json::sax_parse(text, &collector) || !collector.top_is_object) return std::nullopt;
  return std::move(collector.members);
}

void AssignMembers(const Members& members, const std::vector<FieldBinding>& fields) {
  for (const auto& [key, value] : members) {
    const FieldBinding* target = nullptr;
    // No break here, so among fields with the same exact name the last listed wins.
    for (const auto& f : fields)
      if (f.name == key) target = &f;
    // The case-insensitive pass runs only without an exact match. Example: member "ENV" finds no
    // field named "ENV", so it goes to "env".
    if (!target)
      for (const auto& f : fields)
        if (EqualsIgnoringCase(f.name, key)) {
          target = &f;
          break;
        }
    // The assign result is ignored: an ill-typed value simply leaves the field as it was.
    if (target) target->assign(value);
  }
}

std::function<bool(const nlohmann::json&)> TextField(std::string& target) {
  return [&target](const nlohmann::json& v) {
    // Null is accepted but changes nothing.
    if (v.is_null()) return true;
    if (!v.is_string()) return false;
    target = v.get<std::string>();
    return true;
  };
}

std::function<bool(const nlohmann::json&)> BoolField(bool& target) {
  return [&target](const nlohmann::json& v) {
    if (v.is_null()) return true;
    if (!v.is_boolean()) return false;
    target = v.get<bool>();
    return true;
  };
}

}  // namespace constants
