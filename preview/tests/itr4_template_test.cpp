// The ITR-4 preview rendered from return JSON: the parts and their order, the
// conditions that show or hide items, and values in their printed formats.
#include "internal/itr4_enums.h"
#include "preview.h"
#include "render_support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace preview {
namespace {

using nlohmann::json;

using test_support::Has;
using test_support::Render;

std::string ReadFixture(const std::string& name) { return test_support::ReadFile(ORVANE_ITR4_FIXTURES, name); }

json Full() { return json::parse(ReadFixture("itr4-full.json")); }
json& Form(json& j) { return j["ITR"]["ITR4"]; }

std::string Render(const json& j) { return Render(j.dump()); }

// Headings of the parts, in the order of the printed form.
const std::vector<std::string> kTitles = {
    ">SUGAM<",
    "INDIAN INCOME TAX RETURN",
    "PART A GENERAL INFORMATION",
    "PART B GROSS TOTAL INCOME",
    "B3 Income from House Property",
    "B4 Income from Other Sources",
    "Part C - Deductions and Taxable Total Income",
    "PART D - TAX COMPUTATIONS AND TAX STATUS",
    "D20 Exempt income",
    "D21 Details of all bank accounts",
    "SCHEDULE BP - DETAILS OF INCOME FROM BUSINESS OR PROFESSION",
    "UNDER SECTION 44AD<",
    "UNDER SECTION 44ADA<",
    "UNDER SECTION 44AE<",
    "REPORTED FOR GST",
    "FINANCIAL PARTICULARS OF THE BUSINESS",
    "Schedule IT - Details of advance tax",
    "Schedule TCS - Details of tax collected",
    "Schedule TDS1 - Details of tax deducted at source from salary",
    "Schedule TDS2(i)",
    "Schedule TDS2(ii)",
    "Schedule 80E, 80EE, 80EEA and 80EEB",
    "Schedule 80U",
    "Schedule 10(13A)",
    "Schedule 80C -",
    "Schedule 80CCC",
    "Schedule 80CCD(1) and 80CCD(1B)",
    "Schedule 80D -",
    "Schedule 80DD",
    "Schedule 80G -",
    "A Donations entitled for 100% deduction without qualifying limit",
    "B Donations entitled for 50% deduction without qualifying limit",
    "C Donations entitled for 100% deduction subject to qualifying limit",
    "D Donations entitled for 50% deduction subject to qualifying limit",
    "Schedule 80GGC",
    ">VERIFICATION<",
};

void ExpectInOrder(const std::string& html) {
  size_t at = 0;
  for (const std::string& t : kTitles) {
    const size_t found = html.find(t, at);
    ASSERT_NE(found, std::string::npos) << "missing or out of order: " << t;
    at = found + t.size();
  }
}

TEST(ITR4Template, FullReturnPrintsEveryPartInOrder) {
  const std::string html = Render(Full());
  ExpectInOrder(html);
  // Part B flows from page to page: no forced break leaves a page mostly blank.
  EXPECT_FALSE(Has(html, "PageBreakAfter"));
}

TEST(ITR4Template, MinimalReturnPrintsCaptionsEmptyTextsAndZeros) {
  const std::string html = Render(ReadFixture("itr4-minimal.json"));
  ExpectInOrder(html);
  EXPECT_TRUE(Has(html, "Gross Salary (ia + ib + ic)</p></td><td colspan=\"4\" class=\"integer\"><b>0</b>"));
  EXPECT_TRUE(Has(html, "(A4) PAN<br><b></b>"));
  EXPECT_FALSE(Has(html, "<tr><td>1</td><td colspan=\"7\""));  // no list rows
  EXPECT_TRUE(Has(html, "<tr><td>1</td><td colspan=\"4\" class=\"TableDropDown\"></td>"));  // 80U's one row, empty
  EXPECT_FALSE(Has(html, "(a)(i)"));
  EXPECT_FALSE(Has(html, "(B) Have you filed"));
}

struct Shown {
  const char* what;
  std::vector<const char*> present, absent;
};

// Part A's regime questions by status and answers.
TEST(ITR4Template, RegimeQuestionsByStatusAndAnswers) {
  struct Case {
    const char* status;
    const char* earlier_old;     // Form10IEAEarlierAYOldRegime
    const char* earlier_new;     // F10IEAEarlierAYNewRegime
    const char* current_new;     // F10IEACurrAYNewRegime
    const char* current_old;     // F10IEACurrAYOldRegime
    Shown shown;
  };
  const Case cases[] = {
      {"F", "", "", "", "", {"firm", {"115BAC(1A)"}, {"(A23)", "(a)(i)", "(B) Have you"}}},
      {"I", "N", "", "", "Y", {"individual, B yes", {"(A23)", "(B) Have you", "16/07/2026", "445566778899001"}, {"(a)(i)", "(b) Have you"}}},
      {"I", "N", "", "", "N", {"individual, B no", {"(B) Have you", "file this return under the new tax regime"}, {"16/07/2026"}}},
      {"I", "Y", "N", "Y", "", {"earlier old, b yes", {"(a)(i)", "(a)(ii)", "(b) Have you", "15/07/2026"}, {"(B) Have you"}}},
      {"I", "Y", "N", "N", "", {"earlier old, b no", {"(b) Have you", "file this return under the old tax regime"}, {"15/07/2026"}}},
      {"H", "Y", "Y", "", "", {"earlier old, re-entered", {"(A23)", "Assessment year in which you opted in", "2025-26"}, {"(b) Have you"}}},
  };
  for (const Case& c : cases) {
    json j = Full();
    json& fs = Form(j)["FilingStatus"];
    Form(j)["PersonalInfo"]["Status"] = c.status;
    fs["Form10IEAEarlierAYOldRegime"] = c.earlier_old;
    fs["F10IEAEarlierAYNewRegime"] = c.earlier_new;
    fs["F10IEACurrAYNewRegime"] = c.current_new;
    fs["F10IEACurrAYOldRegime"] = c.current_old;
    fs["AssYrF10IEANewTaxReg"] = "2025-26";
    fs["F10IEADateCurrAYOldTax"] = "2026-07-16";
    fs["F10IEAAckNoCurrAYOldTax"] = 445566778899001;
    const std::string html = Render(j);
    for (const char* s : c.shown.present) EXPECT_TRUE(Has(html, s)) << c.shown.what << ": " << s;
    for (const char* s : c.shown.absent) EXPECT_FALSE(Has(html, s)) << c.shown.what << ": " << s;
  }
}

// The other conditions: representative's contact, C8 and C14 extras, PRAN table.
TEST(ITR4Template, ItemConditions) {
  struct Case {
    const char* what;
    void (*change)(json&);
    std::vector<const char*> present, absent;
  };
  const Case cases[] = {
      {"as exported", [](json&) {},
       {"+91\n 9988776655", "Parkinsons Disease", " Self or dependent - Senior Citizen", "556677889900112", "110012345678</td>",
        "The aggregate of tax deducted at source"},
       {}},
      {"representative without a mobile number",
       [](json& j) { Form(j)["FilingStatus"]["AssesseeRep"]["RepMobileNo"] = 0; }, {"anil.kulkarni@example.in"}, {"+91\n"}},
      {"no 80DDB type", [](json& j) { Form(j)["IncomeDeductions"]["UsrDeductUndChapVIA"]["Section80DDBUsrType"] = ""; },
       {"C8 80DDB - Medical treatment of specified disease</p></td><td colspan=\"4\""}, {"Parkinsons Disease"}},
      {"no 80GG claim", [](json& j) { Form(j)["IncomeDeductions"]["UsrDeductUndChapVIA"]["Section80GG"] = 0; }, {},
       {"556677889900112"}},
      {"no pension contributions",
       [](json& j) {
         Form(j)["IncomeDeductions"]["UsrDeductUndChapVIA"]["Section80CCDEmployeeOrSE"] = 0;
         Form(j)["IncomeDeductions"]["UsrDeductUndChapVIA"]["Section80CCD1B"] = 0;
       },
       {}, {"PRANDtls"}},
  };
  for (const Case& c : cases) {
    json j = Full();
    c.change(j);
    const std::string html = Render(j);
    for (const char* s : c.present) EXPECT_TRUE(Has(html, s)) << c.what << ": " << s;
    for (const char* s : c.absent) EXPECT_FALSE(Has(html, s)) << c.what << ": " << s;
  }
}

TEST(ITR4Template, ValuesInPrintedFormats) {
  json j = Full();
  auto& id = Form(j)["IncomeDeductions"];
  id["GrossSalary"] = 1234567.9;
  id["TotalIncomeChargeableUnHP"] = -200000;  // the largest house-property loss
  Form(j)["PersonalInfo"]["Address"]["PinCode"] = 110001;
  Form(j)["PersonalInfo"]["Address"]["ZipCode"] = "";
  const std::string html = Render(j);
  const char* expected[] = {
      "2026-27",                  // assessment year
      "17/05/1980",               // date of birth
      "ABCPK1234M",               // PAN
      "2xxx xxxx 0123",           // masked Aadhaar
      "12,34,567",                // fraction cut, Indian grouping
      "-2,00,000",                // house-property loss
      "-69,500",
      "(A13a) PIN Code / ZIP Code<br><b>110001\n</b>",  // no " / " without a ZIP
      "09-Delhi",                 // home state through getEnumWithVal
      "91- INDIA",                // the home-address country keeps its blank
      "19-Maharashtra",           // secondary address
      "36 - Telangana",           // property state: raw code, " - ", description
      " 139(5)-Revised Return",   // section of filing
      "14007-Cyber caf\u00e9",    // 44AD code
      "16013-Business and management consultancy activities",
      "11008-Freight transport by road",
      "Owned",
      "Other than Bank",          // house-property lender
      "Institution",              // 80E lender
      "02-Andhra Pradesh",        // donee state
      "Prime Minister&#39;s Relief &lt;b&gt;Fund&lt;/b&gt;",  // donee name printed as text
      "194A- Interest other than &#39;Interest on securities&#39;",
      ">2019-20</td>",            // TDS year, as a financial year
      "Income from Other Source<", "Income from House Property<",
  };
  for (const char* e : expected) EXPECT_TRUE(Has(html, e)) << e;
  EXPECT_FALSE(Has(html, "<b>Fund</b>"));
  EXPECT_FALSE(Has(html, ">2019</td>"));
  // The owner "OT" prints the other owner's description.
  EXPECT_TRUE(Has(html, "Mother-in-law"));
  // The refund account is ticked.
  EXPECT_TRUE(Has(html, "<input type=\"checkbox\" checked>"));
}

TEST(ITR4Template, PinAndZipJoinedOnlyWhenBothPrint) {
  json j = Full();
  auto& a = Form(j)["PersonalInfo"]["Address"];
  a["ZipCode"] = "ZP9";
  EXPECT_TRUE(Has(Render(j), "110024\n / ZP9"));
  a["PinCode"] = 0;
  const std::string html = Render(j);
  EXPECT_TRUE(Has(html, "(A13a) PIN Code / ZIP Code<br><b>ZP9</b>"));
}

// The break-up printed is the last "DIV" row's, whatever rows follow it.
TEST(ITR4Template, DividendBreakUpFromTheLastDividendRow) {
  json j = Full();
  const std::string html = Render(j);
  EXPECT_TRUE(Has(html, "Up to 15-Jun-2025</p></td><td colspan=\"4\" class=\"integer\">1,111</td>"));
  EXPECT_TRUE(Has(html, "From 16-Mar-2026 to 31-Mar-2026</p></td><td colspan=\"4\" class=\"integer\">3,890</td>"));
  auto& rows = Form(j)["IncomeDeductions"]["OthersInc"]["OthersIncDtlsOthSrc"];
  rows[2]["OthSrcNatureDesc"] = "OTH";
  EXPECT_TRUE(Has(Render(j), "Up to 15-Jun-2025</p></td><td colspan=\"4\" class=\"integer\">1,000</td>"));
  rows[0]["OthSrcNatureDesc"] = "SAV";
  EXPECT_TRUE(Has(Render(j), "Up to 15-Jun-2025</p></td><td colspan=\"4\" class=\"integer\">0</td>"));
}

TEST(ITR4Template, HousePropertyItemsCarryTheirNumber) {
  const std::string html = Render(Full());
  for (const char* label : {"2a Gross rent", "2b Amount of rent", "2e Annual value", "2h Interest payable", "2i Total",
                            "2j Arrears", "2k Income chargeable", "1a Gross rent", "1k Income chargeable"})
    EXPECT_TRUE(Has(html, label)) << label;
}

// A misspelt table name would print the bare code: every name the template
// asks for is a table, but for the six that print the value itself.
TEST(ITR4Template, AsksForTheUsedTablesAndSixValues) {
  const std::string tpl = test_support::ReadFile(ORVANE_ITR4_TEMPLATES, "template_ITR4.html");
  const std::regex call(R"re(getEnum(WithVal)? "([^"]+)")re");
  std::set<std::string> tables, values;
  for (auto it = std::sregex_iterator(tpl.begin(), tpl.end(), call); it != std::sregex_iterator(); ++it)
  {
    const std::string name = (*it)[2].str();
    (ITR4Enums.contains(name) ? tables : values).insert(name);
  }
  EXPECT_EQ(tables.size(), 43u);
  EXPECT_EQ(values, (std::set<std::string>{"FilingStatus.AssesseeRep.RepEmailID",
                                           "IncomeDeductions.PropertyDetails.PropertyOwner",
                                           "IncomeDeductions.PropertyDetails.PropCoOwnedFlg",
                                           "IncomeDeductions.PropertyDetails.IfLetOut",
                                           "Schedule80D.Sec80DSelfFamSrCtznHealth.SeniorCitizenFlag",
                                           "Schedule80D.Sec80DSelfFamSrCtznHealth.ParentsSeniorCitizenFlag"}));
}

TEST(ITR4Template, TextWhereTheRecordHasANumberFails) {
  json j = Full();
  Form(j)["IncomeDeductions"]["GrossSalary"] = "1234567";
  const HtmlResult r = Create_HTML(j.dump());
  EXPECT_FALSE(r.ok());
  EXPECT_FALSE(r.error.empty());
  EXPECT_TRUE(r.html.empty());
}

// The full return through the real converter: the PDF's text shows the
// taxpayer, the PAN, an amount in Indian grouping, the year and the form.
TEST(ITR4Pdf, FullReturnConvertsWithTheInstalledConverter) {
  if (!test_support::HasConverter()) GTEST_SKIP() << "wkhtmltopdf or pdftotext missing";
  const HtmlResult r = Create_HTML(ReadFixture("itr4-full.json"));
  ASSERT_TRUE(r.ok()) << r.error;
  const std::string text = test_support::PdfText(ORVANE_ITR4_TEMPLATES, r.html, "ITR4-Preview.pdf");
  for (const char* s : {"Meera", "ABCPK1234M", "12,34,567", "2026-27", "SUGAM"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
}

// Every page but the last is filled: at least a third of a full page's lines
// of text (a full page holds 55 to 75).
TEST(ITR4Pdf, NoPageBeforeTheLastIsMostlyBlank) {
  if (!test_support::HasConverter()) GTEST_SKIP() << "wkhtmltopdf or pdftotext missing";
  const HtmlResult r = Create_HTML(ReadFixture("itr4-full.json"));
  ASSERT_TRUE(r.ok()) << r.error;
  const std::string text = test_support::PdfText(ORVANE_ITR4_TEMPLATES, r.html, "ITR4-Preview.pdf");
  std::vector<int> lines{0};  // pdftotext ends every page with a form feed
  bool blank = true;
  for (char c : text) {
    if (c == '\f') lines.push_back(0), blank = true;
    else if (c == '\n') blank = true;
    else if (c != ' ' && blank) ++lines.back(), blank = false;
  }
  while (!lines.empty() && lines.back() == 0) lines.pop_back();
  ASSERT_GT(lines.size(), 2u);
  for (size_t page = 0; page + 1 < lines.size(); ++page) EXPECT_GE(lines[page], 25) << "page " << page + 1;
}

}  // namespace
}  // namespace preview
