#pragma once
// Helpers of the forms' template tests: reading a fixture, rendering that is
// expected to succeed, and looking for text in the HTML.
#include "preview.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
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

// The text of the PDF the installed converter makes of html (pdftotext
// -layout), converted in a scratch folder holding the converter and the style
// sheet from styles_dir; "" with a failure added when it cannot be made.
// Skips are the caller's: check HasConverter() first.
inline bool HasConverter() { return !Shell("command -v wkhtmltopdf").empty() && !Shell("command -v pdftotext").empty(); }

inline std::string PdfText(const std::string& styles_dir, const std::string& html, const std::string& pdf_name) {
  const std::string converter = Shell("command -v wkhtmltopdf");
  char dir_template[] = "/tmp/orvane-preview-pdf-XXXXXX";
  const std::string dir = mkdtemp(dir_template);
  Shell("ln -s '" + converter.substr(0, converter.find('\n')) + "' '" + dir + "/wkhtmltopdf'");
  Shell("cp '" + styles_dir + "/mac_os.css' '" + dir + "/mac_os.css'");
  const std::string pdf = dir + "/" + pdf_name;
  const auto error = ConvertHTMLToPDF(dir, html, pdf);
  EXPECT_FALSE(error.has_value()) << *error;
  const std::string text = error ? "" : Shell("pdftotext -layout '" + pdf + "' -");
  Shell("rm -rf '" + dir + "'");
  return text;
}

}  // namespace preview::test_support
