// Each form's full return as the page hands it to "Download Preview", printed
// to a PDF through the installed converter: the PDF's text shows the figures
// the form's screens show (total income, tax, interest and fee, the amount
// payable or the refund) in Indian grouping beside their items, and the
// preview record reads every block of the return (a block whose key the
// record spells differently would decode as absent and print as zeros).
#include "preview.h"
#include "render_support.h"
#include "return_keys.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace preview {
namespace {

struct Figure {
  const char* item;     // the printed item's wording as it begins (or the row's key)
  const char* path;     // the figure in the return, from the form node
  const char* printed;  // as the screen shows it
};

struct PageReturn {
  const char* form;
  const char* fixture;  // written by web/tools/write-preview-page-returns.ts (ITR-3: its own tool)
  std::vector<Figure> figures;
};

const PageReturn kReturns[] = {
    {"ITR1", "itr1-page-return.json",
     {{"C2 Total Income", "ITR1_IncomeDeductions.TotalIncome", "12,82,600"},
      {"D5 Total Tax and Cess", "ITR1_TaxComputation.GrossTaxLiability", "1,89,571"},
      {"D8 Total interest", "ITR1_TaxComputation.TotalIntrstPay", "5,000"},
      {"D9 Total Tax, Fee and Interest", "ITR1_TaxComputation.TotTaxPlusIntrstPay", "1,94,571"},
      {"D13 Refund", "Refund.RefundDue", "21,930"}}},
    {"ITR2", "itr2-page-return.json",
     {{"9 Gross Total income", "PartB-TI.GrossTotalIncome", "1,68,56,545"},
      {"12 Total income (9 - 11)", "PartB-TI.TotalIncome", "1,54,83,900"},
      {"17 Deemed income under section 115JC", "PartB-TI.DeemedIncomeUs115JC", "1,57,90,910"},
      {"3 Adjusted Total Income under section 115JC(1)", "ScheduleAMT.AdjustedUnderSec115JC", "1,57,90,910"},
      {"4 Tax payable under section 115JC", "ScheduleAMT.TaxPayableUnderSec115JC", "29,21,318"},
      {"12 Net tax liability", "PartB_TTI.ComputationOfTaxLiability.NetTaxLiability", "55,26,220"},
      {"13e Total Interest and Fee Payable", "PartB_TTI.ComputationOfTaxLiability.IntrstPay.TotalIntrstPay",
       "1,53,435"},
      {"16 Amount payable", "PartB_TTI.TaxPaid.BalTaxPayable", "11,68,080"}}},
    {"ITR3", "itr3-page-return.json",
     {{"14. Total income", "PartB-TI.TotalIncome", "12,48,000"},
      {"2i Gross tax liability", "PartB_TTI.ComputationOfTaxLiability.TaxPayableOnTI.GrossTaxLiability", "1,94,376"},
      {"7 Net tax liability", "PartB_TTI.ComputationOfTaxLiability.NetTaxLiability", "1,94,376"},
      {"8f Total interest and fee payable", "PartB_TTI.ComputationOfTaxLiability.IntrstPay.TotalIntrstPay", "4,709"},
      {"12 Refund", "PartB_TTI.Refund.RefundDue", "1,700"},
      {"27ABCDE1234F1Z5", "ScheduleGST.TurnoverGrsRcptForGSTIN.0.AmtTurnGrossRcptGSTIN", "9,03,000"}}},
    {"ITR4", "itr4-page-return.json",
     {{"C20 Taxable Total Income", "IncomeDeductions.TotalIncome", "18,71,570"},
      {"D5 Total tax and cess", "TaxComputation.GrossTaxLiability", "1,70,887"},
      {"D11 Fee u/s 234F", "TaxComputation.IntrstPay.LateFilingFee234F", "5,000"},
      {"D12 Total tax, fee and interest", "TaxComputation.TotTaxPlusIntrstPay", "1,64,887"},
      {"D19 Refund", "Refund.RefundDue", "6,110"}}},
};

std::string Fixture(const PageReturn& r) { return test_support::ReadFile(ORVANE_PREVIEW_FIXTURES, r.fixture); }

void PrintTo(const PageReturn& r, std::ostream* os) { *os << r.form; }

// The number at a dotted path below the form node (a row by its index).
double At(const nlohmann::json& form_node, const std::string& path) {
  const nlohmann::json* v = &form_node;
  std::stringstream parts(path);
  for (std::string key; std::getline(parts, key, '.');) v = v->is_array() ? &v->at(std::stoul(key)) : &v->at(key);
  return v->get<double>();
}

long long Digits(const std::string& printed) {
  std::string d;
  for (char c : printed)
    if (c != ',') d += c;
  return std::stoll(d);
}

// Whether the item's wording is followed, on its line or one of the next two
// (a grid prints its values under the headings), by the figure as a word.
bool PrintedBeside(const std::string& text, const Figure& f) {
  for (size_t at = text.find(f.item); at != std::string::npos; at = text.find(f.item, at + 1)) {
    size_t end = at;
    for (int line = 0; line < 3 && end != std::string::npos; ++line) end = text.find('\n', end + 1);
    std::istringstream words(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
    for (std::string w; words >> w;)
      if (w == f.printed) return true;
  }
  return false;
}

class PageReturnPreview : public ::testing::TestWithParam<PageReturn> {};

TEST_P(PageReturnPreview, RecordReadsEveryBlockOfTheReturn) {
  EXPECT_EQ(test_support::UnreadKeys(Fixture(GetParam()), GetParam().form), std::set<std::string>{});
}

TEST_P(PageReturnPreview, FixtureHoldsTheFigures) {
  const nlohmann::json node = nlohmann::json::parse(Fixture(GetParam())).at("ITR").at(GetParam().form);
  for (const Figure& f : GetParam().figures) EXPECT_EQ(At(node, f.path), Digits(f.printed)) << f.path;
}

TEST_P(PageReturnPreview, PdfPrintsTheScreensFigures) {
  if (!test_support::HasConverter()) GTEST_SKIP() << "wkhtmltopdf or pdftotext missing";
  const HtmlResult r = Create_HTML(Fixture(GetParam()));
  ASSERT_TRUE(r.ok()) << r.error;
  const std::string text =
      test_support::PdfText(ORVANE_PREVIEW_TEMPLATES, r.html, std::string(GetParam().form) + "-Preview.pdf");
  for (const Figure& f : GetParam().figures) EXPECT_TRUE(PrintedBeside(text, f)) << f.item << ": " << f.printed;
}

INSTANTIATE_TEST_SUITE_P(EveryForm, PageReturnPreview, ::testing::ValuesIn(kReturns),
                         [](const auto& info) { return std::string(info.param.form); });

}  // namespace
}  // namespace preview
