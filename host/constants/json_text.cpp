/*
 * Writes JSON text for the host's records with a fixed escape set, and checks UTF-8.
 * Utf8SequenceLength is the single rule for well-formed sequences, shared by IsValidUTF8 and
 * AppendJSONString, so both agree on which bytes are invalid. CompactObject builds an object
 * member by member into a buffer that starts with '{'. It adds a comma before each member after
 * the first and appends the closing brace only in the copy Str returns, so Str may be called
 * repeatedly.
 */
#include "json_text.h"

namespace constants {
namespace {

// Length of the valid UTF-8 sequence at s[i], or 0 when the bytes there are not one.
size_t Utf8SequenceLength(const std::string& s, size_t i) {
  auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = b(i);
  // The count of bytes left from i; each longer form checks it before reading continuation bytes.
  size_t n = s.size() - i;
  auto cont = [&](size_t k) { return k < s.size() && (b(k) & 0xC0) == 0x80; };
  if (c < 0x80) return 1;
  // Lead bytes C0 and C1 are excluded, since they could only begin overlong two-byte forms.
  if (c >= 0xC2 && c <= 0xDF) return n >= 2 && cont(i + 1) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    if (n < 3 || !cont(i + 1) || !cont(i + 2)) return 0;
    // Example: E0 80 80 would spell U+0000 in three bytes, so E0 needs a second byte of A0 or
    // above.
    if (c == 0xE0 && b(i + 1) < 0xA0) return 0;   // overlong
    if (c == 0xED && b(i + 1) >= 0xA0) return 0;  // surrogate
    return 3;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    if (n < 4 || !cont(i + 1) || !cont(i + 2) || !cont(i + 3)) return 0;
    // After F0 the second byte must be at least 90 to avoid overlong forms. After F4 it must stay
    // below 90, keeping code points at or under U+10FFFF.
    if (c == 0xF0 && b(i + 1) < 0x90) return 0;
    if (c == 0xF4 && b(i + 1) >= 0x90) return 0;
    return 4;
  }
  // Continuation bytes 80 to BF and lead bytes F5 to FF cannot start a sequence.
  return 0;
}

}  // namespace

bool IsValidUTF8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    size_t n = Utf8SequenceLength(s, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

void AppendJSONString(std::string& out, const std::string& s) {
  static const char* kHex = "0123456789abcdef";
  out.push_back('"');
  for (size_t i = 0; i < s.size();) {
    // Runs of printable ASCII that need no escape are copied in one go.
    size_t run = i;
    while (run < s.size()) {
      unsigned char r = static_cast<unsigned char>(s[run]);
      // The run stops at any byte that needs an escape or a UTF-8 check.
      if (r < 0x20 || r >= 0x80 || r == '"' || r == '\\' || r == '<' || r == '>' || r == '&') break;
      ++run;
    }
    if (run > i) {
      out.append(s, i, run - i);
      i = run;
      continue;
    }
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '<': out += "\\u003c"; break;
        case '>': out += "\\u003e"; break;
        case '&': out += "\\u0026"; break;
        default:
          if (c < 0x20) {
            out += "\\u00";
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xF]);
          } else {
            out.push_back(static_cast<char>(c));
          }
      }
      ++i;
      continue;
    }
    // A non-ASCII byte is checked as the start of a whole sequence. "\xC3\xA9" is copied as it is,
    // while a lone "\xC3" becomes U+FFFD and the next byte is examined afresh.
    size_t len = Utf8SequenceLength(s, i);
    if (len == 0) {
      out += "\xEF\xBF\xBD";  // U+FFFD for each invalid byte
      ++i;
      continue;
    }
    // The bytes E2 80 A8 and E2 80 A9 are U+2028 and U+2029, which are written as escapes rather
    // than raw.
    if (len == 3 && c == 0xE2 && static_cast<unsigned char>(s[i + 1]) == 0x80 &&
        (static_cast<unsigned char>(s[i + 2]) == 0xA8 || static_cast<unsigned char>(s[i + 2]) == 0xA9)) {
      out += static_cast<unsigned char>(s[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
    } else {
      out.append(s, i, len);
    }
    i += len;
  }
  out.push_back('"');
}

void CompactObject::Key(const std::string& key) {
  // A comma goes before every member but the first.
  if (!first_) body_.push_back(',');
  first_ = false;
  AppendJSONString(body_, key);
  body_.push_back(':');
}

CompactObject& CompactObject::Text(const std::string& key, const std::string& value) {
  Key(key);
  AppendJSONString(body_, value);
  return *this;
}

CompactObject& CompactObject::Bool(const std::string& key, bool value) {
  Key(key);
  body_ += value ? "true" : "false";
  return *this;
}

// The value is appended unchecked, so the caller must pass valid JSON text.
CompactObject& CompactObject::Raw(const std::string& key, const std::string& json_value) {
  Key(key);
  body_ += json_value;
  return *this;
}

}  // namespace constants
