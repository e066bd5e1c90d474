// The ITR-1 preview rendered from return JSON: parts, their order, the
// conditions that show or hide parts, and values in their printed formats.
#include "preview.h"
#include "render_support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace preview {
namespace {

using nlohmann::json;

using test_support::Has;
using test_support::Render;

std::string ReadFixture(const std::string& name) { return test_support::ReadFile(ORVANE_ITR1_FIXTURES, name); }

json Full() { return json::parse(ReadFixture("itr1-full.json")); }

std::string Render(const json& j) { return Render(j.dump()); }

// Titles of the parts, in the order of the printed form.
const std::vector<std::string> kTitles = {
    "INDIAN INCOME TAX RETURN",
    "PART A GENERAL INFORMATION",
    "PART B GROSS TOTAL INCOME",
    "Part C - Deductions and Taxable Total Income",
    "(C3) Exempt income: for reporting Purpose and Income on which no tax is payable",
    "C3(a) Long Term capital gains u/s 112A not chargeable to Income-tax",
    "PART D - COMPUTATION OF TAX PAYABLE",
    "PART E - OTHER INFORMATION Details of all Bank Accounts held in India at any time during the previous year "
    "(excluding dormant accounts)",
    "Section 80E - Interest on loan taken for higher education",
    "Section 80EE - Interest on loan taken for residential house property",
    "Section 80EEA - Deduction in respect of interest on loan taken for certain house property",
    "Schedule 80EEB - Deduction in respect of interest Paid on purchase of electric vehicle",
    "Schedule-10(13A) House rent allowance(HRA)",
    "Section 80C - Deduction in respect of life insurance premia, deferred annuity, contributions to provident fund "
    "etc. under section 80C",
    "80CCC - Payment in respect of Pension Fund",
    "80CCD(1) - CONTRIBUTION TO PENSION SCHEME OF CENTRAL GOVERNMENT",
    "80CCD(1B) - Contribution to pension scheme of Central Government",
    ">Schedule 80D<",
    "Section 80U - Details of deduction in case of a person with disability",
    "Section 80DD - Details of deduction in respect of maintenance including medical treatment of a dependent who is "
    "a person with disability",
    "Schedule 80G Details of donations entitled for deduction under section 80G",
    "Schedule 80GGA Details of donations for scientific research or rural development",
    "Schedule 80GGC Details of contribution made to political parties",
    "SCHEDULE IT - DETAILS OF ADVANCE TAX AND SELF ASSESSMENT TAX PAYMENTS",
    "Schedule TDS1 - Details of Tax Deducted at Source from Salary [As per form 16 issued by Employer(s)]",
    "Schedule TDS2 - Details of Tax Deducted at Source from Income Other than Salary [As per form 16A issued by "
    "Deductor(s)]",
    "Schedule TDS3 - Details of Tax Deducted at Source (As per Form 16C furnished by Payer(s))",
    "Sch TCS Details of Tax Collected at Source [As per Form 27D issued by the Collector(s)]",
    ">VERIFICATION<",
};
const std::string kLoan80E = kTitles[8], kLoan80EE = kTitles[9], kLoan80EEA = kTitles[10], kLoan80EEB = kTitles[11];
const std::string kHra = kTitles[12], kSch80C = kTitles[13];
const std::string kPranTable = "PRANDtls";

TEST(ITR1Template, FullReturnPrintsEveryPartInOrder) {
  const std::string html = Render(Full());
  size_t at = 0;
  for (const std::string& t : kTitles) {
    const size_t found = html.find(t, at);
    ASSERT_NE(found, std::string::npos) << "missing or out of order: " << t;
    at = found + t.size();
  }
  EXPECT_TRUE(Has(html, kPranTable));
}

TEST(ITR1Template, MinimalReturnShowsWhatNoRegimeAllows) {
  const std::string html = Render(ReadFixture("itr1-minimal.json"));
  for (const std::string& t : kTitles) {
    const bool hidden = t == kLoan80E || t == kLoan80EE || t == kLoan80EEA || t == kLoan80EEB || t == kSch80C;
    EXPECT_EQ(Has(html, t), !hidden) << t;
  }
  EXPECT_FALSE(Has(html, kPranTable));
  EXPECT_TRUE(Has(html, "-27<"));  // empty assessment year, fixed suffix
  // Without a dividend the quarterly table prints 0 in every row.
  EXPECT_TRUE(Has(html, "From 16-Mar-2026 to 31-Mar-2026</p></td><td colspan=\"4\" class=\"integer\">0</td>"));
}

// Regime and employer category decide the loan schedules, HRA and 80C.
TEST(ITR1Template, RegimeAndEmployerConditions) {
  struct Case {
    const char* regime;
    const char* employer;
    bool old_regime_parts, hra;
  };
  const Case cases[] = {
      {"Y", "OTH", true, true}, {"Y", "NA", true, true},  {"N", "NA", false, false},
      {"N", "OTH", false, true}, {"", "NA", false, true},
  };
  for (const Case& c : cases) {
    json j = Full();
    j["ITR"]["ITR1"]["FilingStatus"]["OptOutNewTaxRegime"] = c.regime;
    j["ITR"]["ITR1"]["PersonalInfo"]["EmployerCategory"] = c.employer;
    const std::string html = Render(j);
    SCOPED_TRACE(std::string(c.regime) + "/" + c.employer);
    for (const std::string& t : {kLoan80E, kLoan80EE, kLoan80EEA, kLoan80EEB, kSch80C})
      EXPECT_EQ(Has(html, t), c.old_regime_parts) << t;
    EXPECT_EQ(Has(html, kHra), c.hra);
  }
}

TEST(ITR1Template, ListAndItemConditions) {
  json j = Full();
  auto& f = j["ITR"]["ITR1"];
  const std::string nature = "the deposit in one or more savings bank account of the person";
  EXPECT_TRUE(Has(Render(j), nature));
  f["FilingStatus"]["clauseiv7provisio139i"] = "N";
  EXPECT_FALSE(Has(Render(j), nature));

  // PRAN table: either 80CCD(1) or 80CCD(1B) claimed.
  auto& usr = f["ITR1_IncomeDeductions"]["UsrDeductUndChapVIA"];
  usr["Section80CCDEmployeeOrSE"] = 0;
  EXPECT_TRUE(Has(Render(j), kPranTable));
  usr["Section80CCD1B"] = 0;
  EXPECT_FALSE(Has(Render(j), kPranTable));

  // 80DDB: user type and disease only when a user type is chosen.
  EXPECT_TRUE(Has(Render(j), "Parkinsons Disease"));
  usr["Section80DDBUsrType"] = "";
  EXPECT_FALSE(Has(Render(j), "Parkinsons Disease"));

  // 80GG: the Form 10BA acknowledgement only with an amount.
  EXPECT_TRUE(Has(Render(j), "10BA998877"));
  usr["Section80GG"] = 0;
  EXPECT_FALSE(Has(Render(j), "10BA998877"));

  // Mobile numbers need both the country code and the number.
  EXPECT_TRUE(Has(Render(j), "9123456780"));
  f["PersonalInfo"]["Address"]["CountryCodeMobileNoSec"] = 0;
  EXPECT_FALSE(Has(Render(j), "9123456780"));
  EXPECT_TRUE(Has(Render(j), "9000000001"));
  f["FilingStatus"]["AssesseeRep"].erase("CountryCodeRepMobileNo");
  EXPECT_FALSE(Has(Render(j), "9000000001"));
}

TEST(ITR1Template, AddressSeparators) {
  json j = Full();
  auto& a = j["ITR"]["ITR1"]["PersonalInfo"]["Address"];
  EXPECT_TRUE(Has(Render(j), "MG Road, Indiranagar"));
  a["ZipCode"] = "ZP9";
  EXPECT_TRUE(Has(Render(j), "302001\n/ZP9"));
  a["LocalityOrArea"] = "";
  const std::string html = Render(j);
  EXPECT_FALSE(Has(html, "MG Road,"));
  EXPECT_TRUE(Has(html, "MG Road</b>"));
}

TEST(ITR1Template, ValuesInPrintedFormats) {
  const std::string html = Render(Full());
  const char* expected[] = {
      "ABCPV1234K",                              // PAN
      "Asha",                                    // first name
      "Verma &lt;&amp;&gt; Sons",                // escaped name
      "15/04/1980",                              // date of birth
      "1xxx xxxx 9012",                          // masked Aadhaar
      "2026-27",                                 // assessment year
      "18,50,000",                               // gross salary
      "12,34,567",                               // fraction cut, Indian grouping
      "27-Rajasthan",                            // state through getEnumWithVal
      "91-INDIA",                                // country through getEnumWithVal
      "265-MALAWI",                              // only the taxpayer's address list has 265
      "139(1)-On or before due date",            // return section
      "Held in trust",                           // owner "OT": the other owner's text
      "Sec 10(13A)-Allowance to meet expenditure incurred on house rent",
      "Member of the HUF (in case of HUF)",
      "32-West Bengal",                          // donee state
      "194A- Interest other than 'Interest on securities'",  // TDS2 section (escaped below)
      "Self",                                    // verification capacity
      "Jaipur",
      "01/06/2019",                              // loan date
  };
  for (const char* e : expected) {
    std::string want = e;
    // Printed values are escaped: the apostrophe becomes &#39;.
    for (size_t p; (p = want.find('\'')) != std::string::npos;) want.replace(p, 1, "&#39;");
    EXPECT_TRUE(Has(html, want)) << e;
  }
  EXPECT_TRUE(Has(html, "Owner of the property 1<br><b>Held in trust</b>"));
  // Quarterly dividend rows come from the dividend income.
  EXPECT_TRUE(Has(html, "Up to 15-Jun-2025</p></td><td colspan=\"4\" class=\"integer\">11,000</td>"));
  EXPECT_TRUE(Has(html, "From 16-Sep-2025 to 15-Dec-2025</p></td><td colspan=\"4\" class=\"integer\">33,000</td>"));
  // Refund ticks only the account chosen for it.
  EXPECT_TRUE(Has(html, "<input type=\"checkbox\" checked>"));
}

// Part A asks every seventh-proviso question in order, (i) included; TDS2 prints its year as the financial
// year under headings that wrap; the title names as many house properties as the return has.
TEST(ITR1Template, SeventhProvisoYearsAndPropertyCount) {
  json j = Full();
  std::string html = Render(j);
  const size_t a14 = html.find("(A14) Are you filing return of income under Seventh proviso");
  const size_t i = html.find("(i) Have you deposited amount or aggregate of amounts exceeding Rs. 1 Crore in one or more current account");
  const size_t ii = html.find("(ii) Have you incurred expenditure of an amount or aggregate of amount exceeding Rs. 2 lakhs");
  ASSERT_NE(i, std::string::npos);
  EXPECT_LT(a14, i);
  EXPECT_LT(i, ii);
  const size_t tds2 = html.find("Schedule TDS2 - Details of Tax Deducted at Source from Income Other than Salary");
  const size_t tds3 = html.find("Schedule TDS3 - Details of Tax Deducted at Source");
  const std::string tds2Part = html.substr(tds2, tds3 - tds2);
  EXPECT_TRUE(Has(tds2Part, "<table class=\"TableA WrapHeads\">"));
  EXPECT_TRUE(Has(tds2Part, ">2025-26</td>"));
  EXPECT_FALSE(Has(tds2Part, ">2025</td>"));
  EXPECT_TRUE(Has(html, "having Income from Salaries, one house property, other sources"));
  auto& properties = j["ITR"]["ITR1"]["ITR1_IncomeDeductions"]["PropertyDetails"];
  properties.push_back(properties[0]);
  properties[1]["HPSNo"] = 2;
  EXPECT_TRUE(Has(Render(j), "having Income from Salaries, two house properties, other sources"));
}

TEST(ITR1Template, PropertyCountryMissingFromItsListPrintsNoName) {
  json j = Full();
  j["ITR"]["ITR1"]["ITR1_IncomeDeductions"]["PropertyDetails"][0]["AddressDetailWithZipCode"]["CountryCode"] = "265";
  const std::string html = Render(j);
  EXPECT_TRUE(Has(html, "265-</b>"));
}

TEST(ITR1Template, KeysMatchInAnyCaseAndUnknownMembersAreIgnored) {
  const std::string html = Render(std::string(
      R"({"itr":{"itr1":{"Form_ITR1":{"assessmentyear":"2026"},"personalinfo":{"pan":"ZZZPZ9999Z",)"
      R"("ASSESSEENAME":{"firstname":"Mixed"}},"NotAMember":{"x":[1,"a",null]},"Verification":{"Place":null}}}})"));
  EXPECT_TRUE(Has(html, "ZZZPZ9999Z"));
  EXPECT_TRUE(Has(html, "Mixed"));
  EXPECT_TRUE(Has(html, "2026-27"));
}

TEST(ITR1Template, WrongValueTypeFails) {
  json j = Full();
  j["ITR"]["ITR1"]["PersonalInfo"]["Address"]["PinCode"] = "302001";
  const HtmlResult r = Create_HTML(j.dump());
  EXPECT_FALSE(r.ok());
  EXPECT_TRUE(r.html.empty());
}

}  // namespace
}  // namespace preview

namespace preview {
namespace {

using test_support::Shell;

// The full return through the real converter: the PDF's text shows the
// taxpayer, the PAN, an amount in Indian grouping and the assessment year.
TEST(ITR1Pdf, FullReturnConvertsWithTheInstalledConverter) {
  const std::string converter = Shell("command -v wkhtmltopdf");
  if (converter.empty() || Shell("command -v pdftotext").empty()) GTEST_SKIP() << "wkhtmltopdf or pdftotext missing";
  char dir_template[] = "/tmp/orvane-itr1-pdf-XXXXXX";
  const std::string dir = mkdtemp(dir_template);
  Shell("ln -s '" + converter.substr(0, converter.find('\n')) + "' '" + dir + "/wkhtmltopdf'");
  Shell("cp '" ORVANE_ITR1_TEMPLATES "/mac_os.css' '" + dir + "/mac_os.css'");

  const HtmlResult r = Create_HTML(ReadFixture("itr1-full.json"));
  ASSERT_TRUE(r.ok()) << r.error;
  const std::string pdf = dir + "/ITR1-Preview.pdf";
  const auto error = ConvertHTMLToPDF(dir, r.html, pdf);
  ASSERT_FALSE(error.has_value()) << *error;
  const std::string text = Shell("pdftotext -layout '" + pdf + "' -");
  EXPECT_NE(text.find("Asha"), std::string::npos);
  EXPECT_NE(text.find("ABCPV1234K"), std::string::npos);
  EXPECT_NE(text.find("18,50,000"), std::string::npos);
  EXPECT_NE(text.find("2026-27"), std::string::npos);
  Shell("rm -rf '" + dir + "'");
}

}  // namespace
}  // namespace preview
