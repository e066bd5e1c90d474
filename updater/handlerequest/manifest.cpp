/*
 * Decodes the update manifest JSON into a Response and renders it back for the page and for
 * diagnostics. ParseResponse walks the top-level object in document order and hands each key it
 * recognises, matched without regard to case, to a small decoder. Each decoder assigns only
 * non-null values of the right type and throws otherwise. That throw is caught once and turned
 * into the prefixed error.
 */
#include "manifest.h"

#include "json_text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <limits>
#include <stdexcept>

namespace updater::handlerequest {
namespace {

using Json = nlohmann::ordered_json;

bool SameIgnoringCase(const std::string& a, const char* b) {
  std::string lb(b);
  // The sizes are compared first, so std::equal never reads past the shorter string.
  return a.size() == lb.size() && std::equal(a.begin(), a.end(), lb.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

void Text(const std::string& key, const Json& v, std::string& out) {
  // A null value leaves the field as it was, so it neither clears an earlier key of the same name
  // nor stops a later one from setting it.
  if (v.is_null()) return;
  if (!v.is_string()) throw std::runtime_error("json: cannot unmarshal " + std::string(v.type_name()) +
                                               " into field " + key + " of type string");
  out = v.get<std::string>();
}

void Size(const Json& v, int64_t& out) {
  if (v.is_null()) return;
  // The parser stores a non-negative integer as unsigned, so 7 takes the second branch and -5 the
  // first. A fraction such as 7.5, or a value above the int64 range, throws.
  if (v.is_number_integer() && !v.is_number_unsigned()) {
    out = v.get<int64_t>();
    return;
  }
  if (v.is_number_unsigned() && v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
    out = static_cast<int64_t>(v.get<uint64_t>());
    return;
  }
  throw std::runtime_error("json: cannot unmarshal " + std::string(v.type_name()) +
                           " into field size of type int64");
}

File DecodeFile(const Json& v) {
  File f;
  // A null entry in the list becomes an empty File rather than an error.
  if (v.is_null()) return f;
  if (!v.is_object()) throw std::runtime_error("json: cannot unmarshal " + std::string(v.type_name()) + " into File");
  for (const auto& [key, value] : v.items()) {
    if (SameIgnoringCase(key, "url")) Text(key, value, f.URL);
    else if (SameIgnoringCase(key, "sha512")) Text(key, value, f.SHA512);
    else if (SameIgnoringCase(key, "size")) Size(value, f.Size);
  }
  return f;
}

void DecodeFiles(const Json& v, std::optional<std::vector<File>>& out) {
  // A null list resets Files, so the manifest reports no list rather than an empty one.
  if (v.is_null()) {
    out.reset();
    return;
  }
  if (!v.is_array()) throw std::runtime_error("json: cannot unmarshal " + std::string(v.type_name()) +
                                              " into field files of type []File");
  std::vector<File> files;
  for (const auto& e : v) files.push_back(DecodeFile(e));
  out = std::move(files);
}

}  // namespace

ParseResult ParseResponse(const std::string& body) {
  const std::string prefix = "error parsing JSON response: ";
  // Checked before parsing, so a leading byte-order mark gets the same message shape as any other
  // invalid leading character.
  if (body.size() >= 3 && body.compare(0, 3, "\xEF\xBB\xBF") == 0)
    return {std::nullopt, prefix + "invalid character 'ï' looking for beginning of value"};
  try {
    // Throws on empty text or on anything after the value, and the catch below turns that into the
    // error.
    Json doc = Json::parse(body);
    Response r;
    if (doc.is_null()) return {r, ""};
    if (!doc.is_object())
      return {std::nullopt, prefix + "json: cannot unmarshal " + std::string(doc.type_name()) + " into Response"};
    // The ordered document yields keys in text order, so for {"version":"1","Version":"2"} the
    // result has version 2.
    for (const auto& [key, value] : doc.items()) {
      if (SameIgnoringCase(key, "version")) Text(key, value, r.Version);
      else if (SameIgnoringCase(key, "files")) DecodeFiles(value, r.Files);
      else if (SameIgnoringCase(key, "path")) Text(key, value, r.Path);
      else if (SameIgnoringCase(key, "sha512")) Text(key, value, r.SHA512);
      else if (SameIgnoringCase(key, "releaseDate")) Text(key, value, r.ReleaseDate);
    }
    return {r, ""};
  } catch (const std::exception& e) {
    return {std::nullopt, prefix + e.what()};
  }
}

std::string ResponseJSON(const Response& m) {
  // An absent list prints null and an empty one prints [], so the page can tell them apart.
  std::string files = "null";
  if (m.Files) {
    files = "[";
    for (size_t i = 0; i < m.Files->size(); ++i) {
      const File& f = (*m.Files)[i];
      if (i) files += ",";
      files += ::constants::CompactObject()
                   .Text("url", f.URL)
                   .Text("sha512", f.SHA512)
                   .Raw("size", std::to_string(f.Size))
                   .Str();
    }
    files += "]";
  }
  return ::constants::CompactObject()
      .Text("version", m.Version)
      .Raw("files", files)
      .Text("path", m.Path)
      .Text("sha512", m.SHA512)
      .Text("releaseDate", m.ReleaseDate)
      .Str();
}

std::string ResponseText(const Response& m) {
  std::string files = "[";
  if (m.Files)
    for (size_t i = 0; i < m.Files->size(); ++i) {
      const File& f = (*m.Files)[i];
      if (i) files += " ";
      files += "{" + f.URL + " " + f.SHA512 + " " + std::to_string(f.Size) + "}";
    }
  files += "]";
  // Empty strings keep their separating spaces, so a manifest with only version 1.1 and one file
  // prints {1.1 [{u s 7}]   }. An absent list and an empty one both print [].
  return "{" + m.Version + " " + files + " " + m.Path + " " + m.SHA512 + " " + m.ReleaseDate + "}";
}

}  // namespace updater::handlerequest
