/*
 * Streams a JSON text through nlohmann's SAX interface straight into a RecordData tree, without
 * building a json value first. DecodeRecord runs a Decoder over the text. The Decoder keeps a
 * stack with one frame per open JSON container: an Object frame writes into a record's slots, an
 * Array frame appends records to a list slot, and a Skip frame counts the containers nested under
 * an unknown key until they close. key() records which member the next value belongs to, and each
 * value handler consumes that choice. The first failure is kept in error and stops the parse.
 */
#include "record_decoder.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace preview::internal {
namespace {

// Folds only ASCII letters; every other byte, including each byte of a UTF-8 sequence, must match
// exactly, so "Pan" equals "PAN" but "É" and "é" differ.
bool EqualFold(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

const char* KindName(Kind k) {
  switch (k) {
    case Kind::Number: return "number";
    case Kind::Text: return "text";
    case Kind::Record: return "record";
    case Kind::List: return "list";
  }
  return "?";
}

using json = nlohmann::json;

class Decoder : public nlohmann::json_sax<json> {
 public:
  explicit Decoder(RecordData& root) : root_(root) {}

  // Holds only the first failure, because Fail and parse_error keep an earlier message, so the
  // text names the value that stopped the parse.
  std::string error;

  bool null() override { return Scalar("null"); }
  bool boolean(bool) override { return Scalar("boolean"); }
  // Every JSON number becomes a double, so an integer beyond 2^53 is rounded, e.g.
  // 9007199254740993 is stored as 9007199254740992.
  bool number_integer(number_integer_t v) override { return Number(static_cast<double>(v)); }
  bool number_unsigned(number_unsigned_t v) override { return Number(static_cast<double>(v)); }
  bool number_float(number_float_t v, const string_t&) override { return Number(v); }
  bool string(string_t& v) override {
    if (Slot* s = Target(Kind::Text, "text")) s->text = std::move(v);
    return error.empty();
  }
  bool binary(binary_t&) override { return Scalar("binary"); }

  bool start_object(std::size_t) override {
    if (stack_.empty()) {
      // A second top-level value after the first has closed, e.g. the text {}{}, is reported here.
      // A top-level scalar also sets started_, so it counts as the first value.
      if (started_) return Fail("json: more than one value");
      started_ = true;
      stack_.push_back({Frame::Object, &root_, nullptr, -1, 0});
      return true;
    }
    Frame& top = stack_.back();
    if (top.kind == Frame::Skip) {
      ++top.depth;
      return true;
    }
    if (top.kind == Frame::Array) {
      top.list->emplace_back(top.element);
      stack_.push_back({Frame::Object, &top.list->back(), nullptr, -1, 0});
      return true;
    }
    int m = top.pending;
    top.pending = -1;
    // An unknown key leaves pending at -1 and opens a Skip frame with depth 1, so everything
    // inside the value is discarded until the matching close.
    if (m < 0) {
      stack_.push_back({Frame::Skip, nullptr, nullptr, -1, 1});
      return true;
    }
    const Member& mem = top.record->type->members[m];
    if (mem.kind != Kind::Record) return Mismatch(*top.record->type, mem, "object");
    Slot& slot = top.record->slots[m];
    // A repeated key for a record member reuses the existing record, so {"A":{"x":1},"A":{"y":2}}
    // keeps both x and y, whereas lists are cleared.
    if (!slot.record) slot.record = std::make_unique<RecordData>(mem.type);
    stack_.push_back({Frame::Object, slot.record.get(), nullptr, -1, 0});
    return true;
  }

  bool key(string_t& k) override {
    Frame& top = stack_.back();
    if (top.kind == Frame::Object) top.pending = MemberForKey(*top.record->type, k);
    return true;
  }

  bool end_object() override { return Pop(); }

  bool start_array(std::size_t) override {
    if (stack_.empty()) return Fail("json: cannot read an array into the record " + std::string(root_.type->name));
    Frame& top = stack_.back();
    if (top.kind == Frame::Skip) {
      ++top.depth;
      return true;
    }
    if (top.kind == Frame::Array) return Fail("json: cannot read an array into an element of a list of records");
    int m = top.pending;
    top.pending = -1;
    if (m < 0) {
      stack_.push_back({Frame::Skip, nullptr, nullptr, -1, 1});
      return true;
    }
    const Member& mem = top.record->type->members[m];
    if (mem.kind != Kind::List) return Mismatch(*top.record->type, mem, "array");
    Slot& slot = top.record->slots[m];
    slot.list.clear();  // a repeated key replaces the list
    Frame f{Frame::Array, nullptr, &slot.list, -1, 0};
    f.element = mem.type;
    stack_.push_back(f);
    return true;
  }

  bool end_array() override { return Pop(); }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
    if (error.empty()) error = "json: not a valid JSON text near byte " + std::to_string(position) + ": " + ex.what();
    return false;
  }

 private:
  struct Frame {
    enum K { Object, Array, Skip } kind;
    RecordData* record;
    std::vector<RecordData>* list;
    int pending;  // member for the next value, -1 for none (skipped)
    int depth;    // Skip: open containers
    const RecordType* element = nullptr;
  };

  bool Fail(std::string msg) {
    if (error.empty()) error = std::move(msg);
    return false;
  }

  bool Mismatch(const RecordType& type, const Member& mem, const char* json_kind) {
    return Fail("json: cannot read a JSON " + std::string(json_kind) + " into the " + KindName(mem.kind) + " " +
                std::string(type.name) + "." + std::string(mem.name));
  }

  // The slot a scalar goes to, or null when it is skipped (or failed).
  Slot* Target(Kind want, const char* json_kind) {
    if (stack_.empty()) {
      started_ = true;
      if (std::string_view(json_kind) != "null")
        Fail("json: cannot read a JSON " + std::string(json_kind) + " into the record " + std::string(root_.type->name));
      return nullptr;
    }
    Frame& top = stack_.back();
    if (top.kind == Frame::Skip) return nullptr;
    // Inside a list of records a null still takes a place in the list, and any other scalar fails
    // the decoding.
    if (top.kind == Frame::Array) {
      if (std::string_view(json_kind) == "null") {
        top.list->emplace_back(top.element);  // a null element is an empty record
        return nullptr;
      }
      Fail("json: cannot read a JSON " + std::string(json_kind) + " into an element of a list of records");
      return nullptr;
    }
    int m = top.pending;
    top.pending = -1;
    // Null consumes the pending key but writes nothing, so an earlier value for the same member
    // stays, e.g. {"A":1,"A":null} leaves A at 1.
    if (m < 0 || std::string_view(json_kind) == "null") return nullptr;
    const Member& mem = top.record->type->members[m];
    // Scalar passes a kind that no member has, so a boolean or binary value fails for every known
    // member and is accepted only under unknown keys.
    if (mem.kind != want) {
      Mismatch(*top.record->type, mem, json_kind);
      return nullptr;
    }
    return &top.record->slots[m];
  }

  bool Scalar(const char* json_kind) {
    // No member takes these; null leaves the member as it was.
    Target(static_cast<Kind>(255), json_kind);
    return error.empty();
  }

  bool Number(double v) {
    if (Slot* s = Target(Kind::Number, "number")) s->number = v;
    return error.empty();
  }

  bool Pop() {
    Frame& top = stack_.back();
    // A Skip frame pops only when depth falls back to zero. For example, {"u":[{},{}]} with u
    // unknown opens Skip at 1, each inner object raises it to 2 and back, and the final ] brings
    // it to 0.
    if (top.kind == Frame::Skip && --top.depth > 0) return true;
    stack_.pop_back();
    return true;
  }

  RecordData& root_;
  std::vector<Frame> stack_;
  bool started_ = false;
};

}  // namespace

// An exact match anywhere in the list wins; otherwise the result is the first member whose key
// matches ignoring ASCII case. Key "pan" gives 1 for members "PAN","pan", and 0 for members
// "PAN","Pan".
int MemberForKey(const RecordType& type, std::string_view key) {
  int folded = -1;
  for (size_t i = 0; i < type.members.size(); ++i) {
    std::string_view k = JsonKeyOf(type.members[i]);
    if (k == key) return static_cast<int>(i);
    if (folded < 0 && EqualFold(k, key)) folded = static_cast<int>(i);
  }
  return folded;
}

// On failure root keeps whatever was written before the parse stopped; the fallback text covers a
// stop that left no message.
std::string DecodeRecord(std::string_view json_text, RecordData& root) {
  Decoder d(root);
  bool ok = nlohmann::json::sax_parse(json_text.begin(), json_text.end(), &d);
  if (!ok && d.error.empty()) return "json: could not be read";
  return d.error;
}

}  // namespace preview::internal
