/*
 * Picks a Content-Type from a path's extension, matched case-insensitively against a fixed table,
 * and falls back to application/octet-stream.
 */
#include "mime.h"

#include <algorithm>
#include <map>

namespace platform {

std::string MimeTypeFor(const std::string& path) {
  static const std::map<std::string, std::string> kTypes = {
      {"html", "text/html"},       {"js", "text/javascript"},   {"mjs", "text/javascript"},
      {"css", "text/css"},         {"json", "application/json"}, {"svg", "image/svg+xml"},
      {"png", "image/png"},        {"jpg", "image/jpeg"},        {"jpeg", "image/jpeg"},
      {"gif", "image/gif"},        {"ico", "image/x-icon"},      {"woff", "font/woff"},
      {"woff2", "font/woff2"},     {"ttf", "font/ttf"},          {"otf", "font/otf"},
      {"eot", "application/vnd.ms-fontobject"}, {"pdf", "application/pdf"}, {"txt", "text/plain"},
      {"csv", "text/csv"},         {"map", "application/json"},  {"xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
  };
  auto slash = path.find_last_of('/');
  auto dot = path.find_last_of('.');
  // A dot counts only after the last slash: "/a.b/c" has no extension and gets octet-stream, while
  // "/x/app.JS" yields "JS".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "application/octet-stream";
  std::string ext = path.substr(dot + 1);
  // Lowercased so that "JS" finds "js" and maps to text/javascript; a trailing dot leaves an empty
  // extension, which is not in the table.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  auto it = kTypes.find(ext);
  return it == kTypes.end() ? "application/octet-stream" : it->second;
}

}  // namespace platform
