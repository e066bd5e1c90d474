// The ITR-2 preview rendered from return JSON: the parts and their order, the
// conditions that show or hide parts, rows and values, and values in their
// printed formats.
#include "preview.h"
#include "render_support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace preview {
namespace {

using nlohmann::json;

using test_support::Has;
using test_support::Render;

// Renders the ITR-2 preview HTML from the full and minimal fixtures, edited per case as
// nlohmann::json, and checks by substring search which parts, rows and values appear, in which
// order and format; the ITR2Pdf tests also turn the HTML into a PDF with wkhtmltopdf and read its
// text back with pdftotext. Each case starts from a fresh copy from Full(), so nothing carries
// between tests, but within one test later edits stack on earlier ones. Render(json) serialises
// the document for the shared test_support::Render, and Create_HTML is called directly where ok()
// or the error matters.
std::string ReadFixture(const std::string& name) { return test_support::ReadFile(ORVANE_ITR2_FIXTURES, name); }

json Full() { return json::parse(ReadFixture("itr2-full.json")); }

// A std::string argument matches the test_support overload exactly, so this forwards to it rather
// than converting back to json and calling itself.
std::string Render(const json& j) { return Render(j.dump()); }

// Counts non-overlapping matches, each search resuming just past the previous one: "aa" in "aaaa"
// counts 2.
size_t Count(const std::string& html, const std::string& s) {
  size_t n = 0;
  for (size_t at = html.find(s); at != std::string::npos; at = html.find(s, at + s.size())) ++n;
  return n;
}

// Titles of the 49 parts, in the order of the printed form.
const std::vector<std::string> kTitles = {
    "INDIAN INCOME TAX RETURN",
    "Part A-GENERAL",
    "(i) Please specify the jurisdiction(s) of residence during the previous year -",
    "Schedule Salary - Details of Income from Salary",
    "Section 10(13A) House rent allowance(HRA)",
    "Schedule HP - Details of Income from House Property (Please Refer Instructions)",
    "Schedule CG Capital Gains",
    "Schedule VDA - Income from transfer of Virtual Digital Assets",
    "Schedule 112A From sale of equity share in a company or unit of equity oriented fund or unit of a business trust "
    "on which STT is paid under section 112A",
    "Schedule 115AD(1)(iii) proviso - For NON-RESIDENTS",
    "Schedule OS Income from Other Sources",
    "Income from retirement benefit account maintained in a notified country u/s 89A",
    "Schedule CYLA Details of Income after Set off of Current Year Losses",
    "Schedule BFLA Details of Income after Set off of Brought Forward Losses of earlier years",
    "Schedule CFL Details of Losses to be carried forward to future years",
    "Schedule VI-A Deductions under Chapter VI-A",
    "Schedule 80G Details of donation entitled for deduction under section 80G",
    "Schedule 80GGA Details of donations for scientific research or rural development",
    "Schedule 80GGC Details of contribution made to political parties",
    "Schedule AMT - Computation of Alternate Minimum Tax payable under section 115JD",
    "Schedule AMTC - Computation of tax credit under section 115JC",
    "Schedule SPI - Income of specified persons (spouse, minor child etc.) included in income of the assessee as per "
    "section 64",
    "Schedule SI - INCOME CHARGEABLE TO TAX AT SPECIAL RATES (PLEASE SEE INSTRUCTIONS NO. 9 FOR RATE OF TAX)",
    "Schedule EI - Details of Exempt Income (Income not to be included in Total Income or not chargeable to tax)",
    "Schedule PTI - Pass Through Income details from business trust or investment fund as per section 115U, 115UA, "
    "115UB",
    "Schedule FSI - Details of income from outside india and tax relief (Available in case of resident)",
    "Schedule TR - SUMMARY OF TAX RELIEF CLAIMED FOR TAXES PAID OUTSIDE INDIA (AVAILABLE ONLY IN CASE OF RESIDENT)",
    "Schedule FA - Details of Foreign Assets and Income from any source outside India",
    "Schedule 5A - Information regarding apportionment of income between spouses governed by Portuguese Civil Code",
    "Schedule AL Assets and Liabilities at the end of the year (other than those included in Part A- BS)",
    "Schedule : Tax deferred on ESOP",
    "Part B – TI Computation of total income",
    "PartB-TTI - Computation of tax liability on total income",
    "TAX PAYMENTS",
    "SCHEDULE TDS1 - 20B Details of Tax Deducted at Source from SALARY [As per FORM 16 issued by Employer(s)]",
    "Schedule TDS2 - 20C(1) Details of Tax Deducted at Source (TDS) on Income",
    "Schedule TDS3 - 16C(2) Details of Tax Deducted at Source (TDS) on Income",
    "Schedule TCS - Details of Tax Collected at Source [As per form 27D issued by the Collector(s)]",
    "Section 80C - Deduction in respect of life insurance premia, deferred annuity, contributions to provident fund "
    "etc. under section 80C",
    "80CCC - Payment in respect of Pension Fund",
    "80CCD(1) - CONTRIBUTION TO PENSION SCHEME OF CENTRAL GOVERNMENT",
    "Schedule 80D<",
    "Section 80E - Interest on loan taken for higher education",
    "Section 80EE - Interest on loan taken for residential house property",
    "Section 80EEA - Deduction in respect of interest on loan taken for certain house property",
    "Schedule 80EEB - Deduction in respect of interest Paid on purchase of electric vehicle",
    "Schedule 80U - Details of deduction in case of a person with disability",
    "Section 80DD - Details of deduction in respect of maintenance including medical treatment of a dependent who is a "
    "person with disability",
    ">VERIFICATION<",
};
// The HRA section is the fifth title; it is the one part the minimal return omits and the one the
// tax regime decides.
const std::string kHra = kTitles[4];
const std::string kItem19 = "19 Do you at any time during the previous year";
const std::string kPranTable = "Permanent Retirement Account Number (PRAN)";

// Each title is searched from just past the previous match, so a title that appears only before
// its predecessor counts as missing.
TEST(ITR2Template, FullReturnPrintsEveryPartInOrder) {
  // Guards the list itself: a title added or dropped without updating the count fails before any
  // rendering.
  ASSERT_EQ(kTitles.size(), 49u);
  const std::string html = Render(Full());
  size_t at = 0;
  for (const std::string& t : kTitles) {
    const size_t found = html.find(t, at);
    ASSERT_NE(found, std::string::npos) << "missing or out of order: " << t;
    at = found + t.size();
  }
}

// Every part prints even with no data except the HRA section, and neither the Schedule 112A scrip
// nor item 19 prints.
TEST(ITR2Template, MinimalReturnRendersEmptyTables) {
  const std::string html = Render(ReadFixture("itr2-minimal.json"));
  for (const std::string& t : kTitles) EXPECT_EQ(Has(html, t), t != kHra) << t;
  EXPECT_TRUE(Has(html, "-27<"));  // empty assessment year, fixed suffix
  EXPECT_FALSE(Has(html, "SARAVAN INDUSTRIES LTD"));
  EXPECT_FALSE(Has(html, kItem19));
}

// The allowances a new-regime return cannot claim are left out and not counted.
TEST(ITR2Template, AllowancesAndHraFollowTheRegime) {
  struct Case {
    const char* regime;
    std::vector<std::string> listed;  // descriptions in printed order
    bool hra;
  };
  const std::string travel = "Sec 10(5)-Travel concession/assistance received";
  const std::string rent = "Sec 10(13A)-Allowance to meet expenditure incurred on house rent";
  const std::string prescribed = "Sec 10(14)-Prescribed Allowances or benefits (not in a nature of perquisite)";
  const Case cases[] = {
      {"N", {prescribed}, false},
      {"Y", {travel, rent, prescribed}, true},
      {"", {travel, rent, prescribed}, true},
  };
  for (const Case& c : cases) {
    json j = Full();
    auto& f = j["ITR"]["ITR2"];
    f["PartA_GEN1"]["FilingStatus"]["OptOutNewTaxRegime"] = c.regime;
    auto& rows = f["ScheduleS"]["AllwncExemptUs10"]["AllwncExemptUs10Dtls"];
    // The fixture's own rows are replaced, so only these three codes, each 1000, are listed.
    rows = json::array();
    for (const char* code : {"10(5)", "10(13A)", "10(14)(i)"})
      rows.push_back({{"SalNatureDesc", code}, {"SalOthAmount", 1000}});
    const std::string html = Render(j);
    SCOPED_TRACE(c.regime);
    EXPECT_EQ(Has(html, kHra), c.hra);
    EXPECT_EQ(Has(html, travel), c.listed.size() == 3);
    // The trailing "<" makes this match only where the description ends at a tag.
    EXPECT_EQ(Has(html, rent + "<"), c.listed.size() == 3);
    size_t at = 0;
    for (size_t i = 0; i < c.listed.size(); ++i) {
      // Row numbers are part of the match, so a dropped allowance must also renumber the rows
      // after it.
      const std::string numbered = "<tr><td>" + std::to_string(i + 1) + "</td><td class=\"TableText\">" + c.listed[i];
      const size_t found = html.find(numbered, at);
      ASSERT_NE(found, std::string::npos) << numbered;
      // Starting the next search at the match itself still keeps rows in order, since a later
      // row's numbered text cannot begin at the same place.
      at = found;
    }
  }
}

// ReturnFileSec 11, 17 and 20 tick the normal-filing box; 13, 148 and an absent key tick the
// notice box, and every case ticks exactly one of the two.
TEST(ITR2Template, SectionOfFilingTicksNormalOrNotice) {
  const std::string normal = "<input type=\"checkbox\" checked> (a1i) Filed u/s";
  const std::string notice = "<input type=\"checkbox\" checked> (a1ii) Filed in response to notice u/s";
  struct Case {
    json section;
    bool normal;
  };
  const Case cases[] = {{17, true}, {11, true}, {20, true}, {13, false}, {148, false}, {nullptr, false}};
  for (const Case& c : cases) {
    json j = Full();
    auto& fs = j["ITR"]["ITR2"]["PartA_GEN1"]["FilingStatus"];
    // A null case stands for removing the key, which is not the same as setting it to JSON null.
    if (c.section.is_null()) fs.erase("ReturnFileSec");
    else fs["ReturnFileSec"] = c.section;
    const std::string html = Render(j);
    SCOPED_TRACE(c.section.dump());
    EXPECT_EQ(Has(html, normal), c.normal);
    EXPECT_EQ(Has(html, notice), !c.normal);
  }
  json j = Full();
  j["ITR"]["ITR2"]["PartA_GEN1"]["FilingStatus"]["ReturnFileSec"] = 17;
  // Code 17 also prints its description from the ITR-2 code table, matching what LookupCode
  // returns for it.
  EXPECT_TRUE(Has(Render(j), "139(5)-Revised Return"));
}

TEST(ITR2Template, RatesResidenceAndItemConditions) {
  json j = Full();
  auto& f = j["ITR"]["ITR2"];
  // The treaty rate prints with two decimals while the special rate 30 prints as 30.0 followed by
  // a newline, so the two fields use different formats.
  f["ScheduleCGFor23"]["ShortTermCapGainFor23"]["NRICgDTAA"]["NRIDTAADtls"][0]["RateAsPerTreaty"] = 12.5;
  f["ScheduleSI"]["SplCodeRateTax"][0]["SplRatePercent"] = 30;
  std::string html = Render(j);
  EXPECT_TRUE(Has(html, ">12.50<"));
  EXPECT_TRUE(Has(html, ">30.0\n<"));
  EXPECT_TRUE(Has(html, kItem19));

  // j is edited in place from here on, so this NRI status and each later edit carry into every
  // following render, while html still holds the render from before them.
  f["PartA_GEN1"]["FilingStatus"]["ResidentialStatus"] = "NRI";
  EXPECT_FALSE(Has(Render(j), kItem19));

  // Mobile numbers need both the country code and the number.
  EXPECT_TRUE(Has(html, "+91\n 9123456780\n"));
  // A country code of 0 hides the mobile number, and for the representative removing the country
  // code does the same.
  f["PartA_GEN1"]["PersonalInfo"]["Address"]["CountryCodeMobileNoSec"] = 0;
  EXPECT_FALSE(Has(Render(j), "9123456780"));
  EXPECT_TRUE(Has(html, "9988776655"));
  f["PartA_GEN1"]["FilingStatus"]["AssesseeRep"].erase("CountryCodeRepMobileNo");
  EXPECT_FALSE(Has(Render(j), "9988776655"));

  // 80DDB: user type and disease only when a user type is chosen.
  auto& usr = f["ScheduleVIA"]["UsrDeductUndChapVIA"];
  EXPECT_TRUE(Has(Render(j), "Malignant Cancers"));
  // An empty user type hides the disease, though the disease field itself is left as it was.
  usr["Section80DDBUsrType"] = "";
  EXPECT_FALSE(Has(Render(j), "Malignant Cancers"));

  // 80GG, 80QQB, 80RRB: the form's acknowledgement only with an amount.
  for (const auto& [section, ack] : {std::pair{"Section80GG", "Form10BAAckNum"}, {"Section80QQB", "Form10CCDAckNum"},
                                     {"Section80RRB", "Form10CCEAckNum"}}) {
    usr[ack] = std::string("ACK-") + section;
    EXPECT_TRUE(Has(Render(j), std::string("ACK-") + section)) << section;
    usr[section] = 0;
    EXPECT_FALSE(Has(Render(j), std::string("ACK-") + section)) << section;
  }

  // PRAN table: either 80CCD(1) or 80CCD(1B) claimed.
  EXPECT_TRUE(Has(Render(j), kPranTable));
  // With 80CCD(1) at 0 the table stays because 80CCD(1B) is still claimed; it goes only once both
  // are 0.
  usr["Section80CCDEmployeeOrSE"] = 0;
  EXPECT_TRUE(Has(Render(j), kPranTable));
  usr["Section80CCD1B"] = 0;
  EXPECT_FALSE(Has(Render(j), kPranTable));

  // An owner "Others" is named in place of the owner's description.
  html = Render(j);
  EXPECT_TRUE(Has(html, "Owner of the property 2<br><b>Sunita Rao"));
  EXPECT_TRUE(Has(html, "Owner of the property 1<br><b>Self"));
}

TEST(ITR2Template, ValuesInPrintedFormats) {
  json j = Full();
  // The surname carries <, & and >, which must come out as HTML entities.
  j["ITR"]["ITR2"]["PartA_GEN1"]["PersonalInfo"]["AssesseeName"]["SurNameOrOrgName"] = "Verma <&> Sons";
  const std::string html = Render(j);
  const char* expected[] = {
      "ABCPV1234K",                // PAN
      "Verma &lt;&amp;&gt; Sons",  // escaped name
      "12/04/1980",                // date of birth
      "1xxx xxxx 9012",            // masked Aadhaar
      "2026-27",                   // assessment year
      "18,50,000",                 // gross total income
      "12,34,567",                 // fraction cut, Indian grouping
      "19-Maharashtra",            // code-and-name state list
      "91-India",                  // taxpayer's country
      "91-INDIA",                  // secondary address: code, "-" and the plain name
      "139(1)-On or before due date",
      "SARAVAN INDUSTRIES LTD",   // a Schedule 112A row
      "After 31st January 2018",
      "United States",             // section 89A country
      "2008-09",                   // TDS year with its integer code
  };
  for (const char* e : expected) EXPECT_TRUE(Has(html, e)) << e;
  // Exactly two, so the scrip's name must not appear anywhere else on the page.
  EXPECT_EQ(Count(html, "SARAVAN INDUSTRIES LTD"), 2u);  // one per row of Schedule 112A
  // Refund ticks the accounts chosen for it.
  EXPECT_TRUE(Has(html, "<input type=\"checkbox\" checked>"));
}

// Keys at every level, including the root and the form node, are given in lower or upper case and
// still bind; a bare 2026 still prints as 2026-27.
TEST(ITR2Template, KeysMatchInAnyCase) {
  const std::string html = Render(std::string(
      R"({"itr":{"itr2":{"Form_ITR2":{"assessmentyear":"2026"},"parta_gen1":{"personalinfo":{"pan":"ZZZPZ9999Z",)"
      R"("ASSESSEENAME":{"firstname":"Mixed"}},"FILINGSTATUS":{"CLAUSEIV7PROVISIO139I":"Y"}}}}})"));
  EXPECT_TRUE(Has(html, "ZZZPZ9999Z"));
  EXPECT_TRUE(Has(html, "Mixed"));
  EXPECT_TRUE(Has(html, "2026-27"));
}

// A quoted number where the record expects a number fails the whole render: ok() is false and no
// partial HTML is returned.
TEST(ITR2Template, TextWhereTheRecordHasANumberFails) {
  json j = Full();
  j["ITR"]["ITR2"]["PartB-TI"]["GrossTotalIncome"] = "1850000";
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
// taxpayer, the PAN, the assessment year, an amount in Indian grouping and a
// Schedule 112A row.
TEST(ITR2Pdf, FullReturnConvertsWithTheInstalledConverter) {
  // Shell returns the command's output, so an empty string means command -v found no such program.
  const std::string converter = Shell("command -v wkhtmltopdf");
  if (converter.empty() || Shell("command -v pdftotext").empty()) GTEST_SKIP() << "wkhtmltopdf or pdftotext missing";
  // mkdtemp rewrites the XXXXXX in place, so the template must be a writable array.
  char dir_template[] = "/tmp/orvane-itr2-pdf-XXXXXX";
  const std::string dir = mkdtemp(dir_template);
  // Only the first line of command -v's output is kept, dropping its trailing newline; the link
  // and the stylesheet copy put both in the directory handed to ConvertHTMLToPDF.
  Shell("ln -s '" + converter.substr(0, converter.find('\n')) + "' '" + dir + "/wkhtmltopdf'");
  Shell("cp '" ORVANE_ITR2_TEMPLATES "/mac_os.css' '" + dir + "/mac_os.css'");

  const HtmlResult r = Create_HTML(ReadFixture("itr2-full.json"));
  ASSERT_TRUE(r.ok()) << r.error;
  const std::string pdf = dir + "/ITR2-Preview.pdf";
  // An empty optional means success; the error is dereferenced only in the failure message.
  const auto error = ConvertHTMLToPDF(dir, r.html, pdf);
  ASSERT_FALSE(error.has_value()) << *error;
  // -layout keeps table columns on their lines, and "-" sends the text to standard output for
  // Shell to capture.
  const std::string text = Shell("pdftotext -layout '" + pdf + "' -");
  for (const char* want : {"Asha", "ABCPV1234K", "2026-27", "18,50,000", "SARAVAN", "INE999Z01"})
    EXPECT_NE(text.find(want), std::string::npos) << want;
  Shell("rm -rf '" + dir + "'");
}


// Schedule 112A's fifteen columns fit the page's width: every heading word,
// the ISIN, the scrip's name and the last column's amounts print whole (a
// squeezed column breaks its words across lines, or is cut off at the edge).
TEST(ITR2Pdf, Schedule112ATableFitsThePageWithoutBreakingWords) {
  if (!test_support::HasConverter()) GTEST_SKIP() << "wkhtmltopdf or pdftotext missing";
  const HtmlResult r = Create_HTML(ReadFixture("itr2-full.json"));
  ASSERT_TRUE(r.ok()) << r.error;
  const std::string text = test_support::PdfText(ORVANE_ITR2_TEMPLATES, r.html, "ITR2-Preview.pdf");
  // The slice runs from the schedule's heading as the PDF text shows it to its totals row, so
  // words elsewhere on the page do not count.
  const size_t from = text.find("SCHEDULE 112A FROM SALE");
  ASSERT_NE(from, std::string::npos);
  const size_t to = text.find("Total: Cost of acquisition", from);
  ASSERT_NE(to, std::string::npos);
  std::set<std::string> words;
  // Splitting on whitespace turns a word broken across lines into fragments, so only words printed
  // whole are found; the set makes count 1 however often a word occurs.
  std::istringstream in(text.substr(from, to - from));
  for (std::string w; in >> w;) words.insert(w);
  for (const char* whole : {"Share/Unit", "Consideration", "indexation", "acquisition", "Expenditure", "exclusively",
                            "connection", "deductions", "Balance", "INE999Z01011", "SARAVAN", "INDUSTRIES", "3,41,110",
                            "2,31,220"})
    EXPECT_EQ(words.count(whole), 1u) << whole;
}

}  // namespace
}  // namespace preview
