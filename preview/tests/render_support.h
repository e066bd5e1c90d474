#pragma once
// Helpers of the forms' template tests: reading a fixture, rendering that is
// expected to succeed, and looking for text in the HTML.
#include "preview.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace preview::test_support {

inline std::string ReadFile(const std::string& dir, const std::string& name) {
  std::ifstream in(dir + "/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline std::string Render(const std::string& text) {
  const HtmlResult r = Create_HTML(text);
  EXPECT_TRUE(r.ok()) << r.error;
  return r.html;
}

inline bool Has(const std::string& html, const std::string& s) { return html.find(s) != std::string::npos; }

// The standard output of a shell command.
inline std::string Shell(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    pclose(p);
  }
  return out;
}

}  // namespace preview::test_support
