// The full ITR-3 return as the page hands it over: the computation benchmark's
// return (accounts, depreciation, salary, two let-out properties, 300 scrips
// under section 112A, losses brought forward, 40 tax payments), written by
// web/forms/itr3/tools/write-preview-fixture.ts as "Download JSON" seals it.
// It prints sealed and as "Download Preview" sends it (the same record, no
// digest); the PDF shows its figures.
#include "preview.h"
#include "render_support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <regex>
#include <string>

namespace preview {
namespace {

std::string Exported() { return test_support::ReadFile(ORVANE_ITR3_FIXTURES, "itr3-page-return.json"); }

// The record as the preview page hands it to the host: not sealed.
std::string PreviewDocument() {
  nlohmann::json j = nlohmann::json::parse(Exported());
  j["ITR"]["ITR3"]["CreationInfo"]["Digest"] = "-";
  return j.dump();
}

// The text of the page without tags and with blanks collapsed.
std::string Plain(const std::string& html) {
  std::string t = std::regex_replace(html, std::regex("<[^>]*>"), " ");
  return std::regex_replace(t, std::regex("\\s+"), " ");
}

// Name, PAN, total income 12,48,000, gross tax liability 1,94,376, interest
// under 234B 2,823, the first and the last two of the 300 scrips.
const char* const kFigures[] = {"ASHA", "ABCPR1234K", "12,48,000", "1,94,376", "2,823", "INE000000000", "INE000000298", "Scrip 299"};

class ITR3PageReturn : public ::testing::TestWithParam<bool> {};

TEST_P(ITR3PageReturn, PrintsEverySchedule) {
  const std::string text = GetParam() ? Exported() : PreviewDocument();
  ASSERT_NE(text.find("\"CreationInfo\""), std::string::npos);
  EXPECT_EQ(GetITRName(text), "ITR3");
  const HtmlResult r = Create_HTML(text);
  ASSERT_TRUE(r.ok()) << r.error;
  const std::string plain = Plain(r.html);
  for (const char* s : kFigures) EXPECT_NE(plain.find(s), std::string::npos) << s;
  for (const char* s : {"Schedule 112A", "Schedule DPM", "Part B - TTI", "Schedule IT"})
    EXPECT_NE(r.html.find(">" + std::string(s)), std::string::npos) << s;
}

INSTANTIATE_TEST_SUITE_P(SealedAndNot, ITR3PageReturn, ::testing::Bool());

// Through the installed converter, as the host's DownloadPDF runs it.
TEST(ITR3PageReturnPdf, ConvertsWithItsFigures) {
  if (!test_support::HasConverter()) GTEST_SKIP() << "wkhtmltopdf or pdftotext missing";
  const HtmlResult r = Create_HTML(PreviewDocument());
  ASSERT_TRUE(r.ok()) << r.error;
  const std::string text = test_support::PdfText(ORVANE_ITR3_TEMPLATES, r.html, "ITR3-Preview.pdf");
  for (const char* s : kFigures) EXPECT_NE(text.find(s), std::string::npos) << s;
}

}  // namespace
}  // namespace preview
