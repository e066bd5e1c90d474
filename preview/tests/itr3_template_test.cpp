// The ITR-3 preview rendered from return JSON: the sections and their order,
// the conditions that show or hide rows, code descriptions and values in their
// printed formats.
#include "preview.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace preview {
namespace {

using nlohmann::json;

// Reads a fixture file whole, in binary mode so its bytes reach the parser without newline
// translation. The directory comes from the ORVANE_ITR3_FIXTURES macro, which the build must
// define. If the file cannot be opened, nothing is copied and the result is an empty string, which
// json::parse rejects by throwing, so a missing fixture fails the test at once.
std::string ReadFixture(const std::string& name) {
  // The macro's directory and the file name are joined with a single slash, so the macro must not
  // end with one.
  std::ifstream in(std::string(ORVANE_ITR3_FIXTURES) + "/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Each call parses the file again and returns a new value, so a test can change its copy without
// affecting any other test or a later call in the same test.
json Full() { return json::parse(ReadFixture("itr3-full.json")); }
json Minimal() { return json::parse(ReadFixture("itr3-minimal.json")); }
// Returns a reference to the ITR-3 form inside a parsed return. On a non-const json, operator[]
// creates missing keys as objects, so writing through Form(j) on a return that lacks the path
// builds it rather than failing.
json& Form(json& j) { return j["ITR"]["ITR3"]; }

// Renders return text and checks that Create_HTML reported success, printing its error message
// otherwise. EXPECT is used rather than ASSERT so the test goes on, and whatever html the failed
// result holds is returned for the checks that follow.
std::string Render(const std::string& text) {
  const HtmlResult r = Create_HTML(text);
  EXPECT_TRUE(r.ok()) << r.error;
  return r.html;
}
// Serialises the json to text first, so every test exercises the renderer through the same string
// entry point a real return uses.
std::string Render(const json& j) { return Render(j.dump()); }

// A plain substring test. Callers pass either raw HTML, to check exact markup, or the output of
// Plain, to check visible text.
bool Has(const std::string& html, const std::string& s) { return html.find(s) != std::string::npos; }

// The text of the page without tags and with blanks collapsed.
std::string Plain(const std::string& html) {
  // Tags are replaced by a space rather than removed, so the texts of adjacent cells stay apart.
  // For example, "<td>1</td><td>2</td>" becomes " 1  2 " and, after the last step, " 1 2 ". Only
  // &amp; is unescaped, so an escaped < or > stays escaped in the result.
  std::string t = std::regex_replace(html, std::regex("<[^>]*>"), " ");
  t = std::regex_replace(t, std::regex("&amp;"), "&");
  // Every run of whitespace, newlines included, becomes one space. For this reason the expected
  // rows in the tests are written with single spaces between labels and values.
  return std::regex_replace(t, std::regex("\\s+"), " ");
}

// The HTML of the section whose heading starts with title, up to the next heading.
std::string Section(const std::string& html, const std::string& title) {
  // Searching for ">" followed by the title matches heading text that starts right after a tag
  // closes. The trailing space in titles such as "Schedule S " keeps them from matching "Schedule
  // SI" or "Schedule SPI". Only the first occurrence is used.
  const size_t at = html.find(">" + title);
  if (at == std::string::npos) return "";
  // The search starts at the matched title, which lies past the marker of the heading itself. The
  // first marker found therefore belongs to the next heading.
  const size_t end = html.find("heading ScheduleStart", at);
  // When no later heading exists, the section runs to the end of the page. An absent title gives
  // an empty string, on which every Has check is false.
  return html.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// Headings of the sections, in the order of the printed form.
const std::vector<std::string> kHeadings = {
    "PART A - GENERAL", "Part A-BS", "Part A-Manufacturing Account", "Part A-Trading Account", "Part A-P & L",
    "Part A-OI", "Part A-QD", "Schedule S ", "Schedule HP", "Schedule BP", "Schedule DPM", "Schedule DOA",
    "Schedule DEP", "Schedule DCG", "Schedule ESR", "Schedule CG ", "Schedule 112A", "Schedule VDA",
    "Schedule 115AD(1)(b)(iii) proviso", "Schedule OS", "Schedule CYLA", "Schedule BFLA", "Schedule CFL",
    "Schedule UD", "Schedule ICDS", "Schedule 10AA", "Schedule 80C", "Schedule 80D ", "Schedule 80DD",
    "Schedule 80E ", "Schedule 80EE ", "Schedule 80EEA", "Schedule 80EEB", "Schedule 80U", "Schedule 80G ",
    "Schedule 80GGA", "Schedule 80GGC", "Schedule RA", "Schedule 80-IA", "Schedule 80-IB", "Schedule 80-IC",
    "Schedule VI-A", "Schedule AMT ", "Schedule AMTC", "Schedule SPI", "Schedule SI ", "Schedule IF",
    "Schedule EI", "Schedule PTI", "Schedule TPSA", "Schedule FSI", "Schedule TR ", "Schedule FA", "Schedule 5A",
    "Schedule AL", "Schedule of tax deferred on ESOP", "Schedule GST", "Part B - TI", "Part B - TTI",
    "Details of all Bank Accounts", "Non-residents may select a foreign bank account", "Schedule IT",
    "Schedule TDS1", "Schedule TDS2", "Schedule TDS3", "Schedule TCS", "VERIFICATION",
};

// Checks the page title and banner, then finds each heading of kHeadings in turn. Each search
// resumes where the previous heading was found, so a heading printed out of order is not found and
// fails the ASSERT, which returns from this helper with the missing heading's name in the message.
void ExpectEverySectionInOrder(const std::string& html) {
  EXPECT_TRUE(Has(html, "INDIAN INCOME TAX RETURN"));
  EXPECT_TRUE(Has(html, "<title>Document</title>"));
  size_t at = 0;
  for (const std::string& h : kHeadings) {
    const size_t found = html.find(">" + h, at);
    ASSERT_NE(found, std::string::npos) << h;
    at = found;
  }
}

// Both fixtures must print every section. This covers a minimal return that lacks most blocks as
// well as a full one.
TEST(ITR3Template, FullAndMinimalReturnsPrintEverySectionInOrder) {
  ExpectEverySectionInOrder(Render(Full()));
  ExpectEverySectionInOrder(Render(Minimal()));
}

// The minimal return has no balance sheet data. Every bold integer cell of Part A-BS must still
// print a 0 rather than stay blank.
TEST(ITR3Template, AbsentBalanceSheetPrintsZeroInEveryAmountCell) {
  const std::string bs = Section(Render(Minimal()), "Part A-BS");
  ASSERT_FALSE(bs.empty());
  // Captures the text inside the bold tag of each cell whose class is integer, stopping at the
  // next tag.
  const std::regex cell("class=\"integer\"><b>([^<]*)</b>");
  int cells = 0;
  // The counter is advanced together with the iterator in the loop header, so cells ends as the
  // number of matches.
  for (std::sregex_iterator it(bs.begin(), bs.end(), cell), end; it != end; ++it, ++cells)
    EXPECT_EQ((*it)[1].str(), "0");
  // Requiring more than 40 cells keeps the test from passing vacuously when the section is missing
  // or the cell markup no longer matches the pattern.
  EXPECT_GT(cells, 40);
}

// Each case sets ReturnFileSec and expects exactly one of the two filing boxes to be ticked, along
// with the description printed for that section.
TEST(ITR3Template, FilingCategoryTicksByReturnSection) {
  struct Case {
    // A double, because json numbers are assigned from it and the return stores the section as a
    // number.
    double section;
    bool filed_us;
    std::string description;
  };
  const Case cases[] = {
      {17, true, "139(5)- Revised Return"},
      {11, true, "139(1)- On or Before due date"},
      {13, false, "142(1)"},
      {15, false, ""},  // not a listed section: no description at all
  };
  for (const Case& c : cases) {
    json j = Full();
    Form(j)["PartA_GEN1"]["FilingStatus"]["ReturnFileSec"] = c.section;
    const std::string html = Render(j);
    // The checked box is matched by its exact markup, including the space before the label, so an
    // unchecked box of the same label does not count.
    EXPECT_EQ(Has(html, "<input type=\"checkbox\" checked> Filed u/s"), c.filed_us) << c.section;
    // The notice box must be ticked exactly when the "Filed u/s" box is not, so the two boxes are
    // never both ticked or both blank.
    EXPECT_EQ(Has(html, "<input type=\"checkbox\" checked> Filed in response to notice u/s"), !c.filed_us) << c.section;
    if (!c.description.empty()) EXPECT_TRUE(Has(html, c.description)) << c.section;
    // The escaped "<nil>" text must never appear. This holds for the unlisted section 15 too, so
    // an unmatched code prints no description rather than a placeholder.
    EXPECT_FALSE(Has(html, "&lt;nil&gt;")) << c.section;
  }
}

// The full fixture's nature-of-business rows print as serial number, code and description.
TEST(ITR3Template, NatureOfBusinessRowsNumberedFromOne) {
  const std::string full = Plain(Section(Render(Full()), "PART A - GENERAL"));
  // Each row's code is printed before its description, as the filer chose it.
  EXPECT_TRUE(Has(full, " 1 04050 Manufacture of Bricks"));
  EXPECT_TRUE(Has(full, " 2 16001 Legal profession"));
  EXPECT_TRUE(Has(full, " 3 11008 Freight transport by road"));
  // No " 4 " anywhere in the general section's text means the rows stop at three.
  EXPECT_FALSE(Has(full, " 4 "));

  // With the minimal return, the last TableA in the general section is taken; it must keep its
  // header but print no row.
  const std::string none = Section(Render(Minimal()), "PART A - GENERAL");
  // rfind picks the last such table in the section.
  const size_t table = none.rfind("<table class=\"TableA\">");
  ASSERT_NE(table, std::string::npos);
  // If no closing tag followed, the length would be huge, and substr clamps it to the end of the
  // string.
  const std::string last = none.substr(table, none.find("</table>", table) - table);
  EXPECT_TRUE(Has(last, "<th>Sl. No.</th>"));
  // A bare "<td>1</td>" would be the serial cell of a first row.
  EXPECT_FALSE(Has(last, "<td>1</td>"));
}

// Part B-TTI is numbered and worded as its screen; the audit questions each print once under their own words.
TEST(ITR3Template, PartBTtiNumberedAsTheScreen) {
  // Each expected line joins the item number, the wording and the formula as they print once tags
  // are removed.
  const std::string tti = Plain(Section(Render(Full()), "Part B - TTI"));
  for (const char* line : {"1d Total tax payable on deemed total income (1a + 1b + 1c)", "2i Gross tax liability (2f + 2giv + 2h)",
                           "3 Gross tax payable (higher of 1d and 2i)", "7 Net tax liability (5 - 6d)",
                           "8f Total interest and fee payable (8a + 8b + 8c + 8d + 8da)", "9 Aggregate liability (7 + 8f)",
                           "10e Total taxes paid (10a + 10b + 10c + 10d)", "11 Amount payable (9 - 10e", "12 Refund (10e - 9",
                           "13 Details of bank accounts"})
    EXPECT_TRUE(Has(tti, line)) << line;
  // These older labels and numbers must not appear in the section.
  for (const char* old : {"13f ", "Addtnl", "14 Aggregate liability"}) EXPECT_FALSE(Has(tti, old)) << old;
  const std::string general = Plain(Section(Render(Full()), "PART A - GENERAL"));
  // The question text must print no more than once in the general section.
  const std::string asked = "If (b) is Yes, whether the accounts have been audited by an accountant?";
  // Equal first and last positions mean the question is not printed a second time.
  EXPECT_EQ(general.find(asked), general.rfind(asked));
  // The follow-up question must appear with its own wording.
  EXPECT_TRUE(Has(general, "If Yes is selected at (b), mention by virtue of which of the following conditions;"));
}

// Checks the printed formats against the full fixture.
TEST(ITR3Template, PrintedFormats) {
  const std::string html = Plain(Render(Full()));
  // Dates print as day/month/year.
  EXPECT_TRUE(Has(html, "15/04/1980"));                  // date of birth
  // A PIN code prints as a plain number, not grouped like an amount.
  EXPECT_TRUE(Has(html, "110001"));                      // PIN code as is
  EXPECT_FALSE(Has(html, "1,10,001"));
  // Amounts print in Indian grouping (last three digits, then pairs). The fraction is dropped
  // rather than rounded: 1234567.89 gives 12,34,567, never 12,34,568.
  EXPECT_TRUE(Has(html, "12,34,567"));                   // 1234567.89 in whole rupees
  EXPECT_FALSE(Has(html, "12,34,568"));
  // Share quantities keep four decimal places.
  EXPECT_TRUE(Has(html, "150.0000"));                    // shares to four decimals
  EXPECT_TRUE(Has(html, "2500.5000"));
  // The Aadhaar number shows its first digit and last four, with the rest masked. The unmasked
  // twelve digits must not appear.
  EXPECT_TRUE(Has(html, "2xxx xxxx 0123"));              // masked Aadhaar
  EXPECT_FALSE(Has(html, "234567890123"));
}

// A HUF return (Status "H") without an Aadhaar number must still render every section in order.
TEST(ITR3Template, HufReturnRendersWithTheAadhaarCellEmpty) {
  json j = Full();
  auto& info = Form(j)["PartA_GEN1"]["PersonalInfo"];
  info["Status"] = "H";
  info.erase("AadhaarCardNo");
  const std::string html = Render(j);
  ExpectEverySectionInOrder(html);
  // The Aadhaar cell prints with an empty bold element rather than a placeholder.
  EXPECT_TRUE(Has(html, "A16. Aadhaar Number<br><b></b>"));
  // The HUF variant of the label is used and the individual one is not.
  EXPECT_TRUE(Has(html, "(for HUF)"));
  EXPECT_FALSE(Has(html, "(For Individuals)"));
}

// The deduction block and its undertaking are objects; only the years are rows.
TEST(ITR3Template, SezDeductionPrintsItsYearsAndTotal) {
  // Replaces the whole Schedule10AA block with one assessment year and its total.
  json j = Full();
  // DeductSEZ, DedUs10Detail and Undertaking are objects; only DedFromUndertakingWithAy is an
  // array. Each element of that array becomes one numbered row.
  Form(j)["Schedule10AA"] = json::parse(R"({"DeductSEZ": {"DedUs10Detail": {"TotalDedUs10Sub": 85000,
      "Undertaking": {"DedFromUndertakingWithAy": [{"AssmtYrUnit": "2018-19", "DedUs10Sub": 85000}]}}}})");
  const std::string sez = Plain(Section(Render(j), "Schedule 10AA"));
  // The row prints its serial number, the assessment year and the amount in Indian grouping.
  EXPECT_TRUE(Has(sez, "1 2018-19 85,000")) << sez;
  EXPECT_TRUE(Has(sez, "Total deduction under section 10AA 85,000")) << sez;
}

// The same kind of code prints differently by place: in the primary address with the table's
// labels, in Schedule HP as code, dash and name, and in Schedule 80G as the name alone.
TEST(ITR3Template, CodeDescriptions) {
  const std::string html = Plain(Render(Full()));
  EXPECT_TRUE(Has(html, "State 09-Delhi Country/Region 91-INDIA"));  // primary address: the table's own style
  const std::string hp = Plain(Section(Render(Full()), "Schedule HP"));
  // Schedule HP prints the state as the code, a dash and the bare name.
  EXPECT_TRUE(Has(hp, "09-Delhi"));                                    // property: code, dash and bare name
  EXPECT_TRUE(Has(hp, "Others - Trust of the family"));
  const std::string donee = Plain(Section(Render(Full()), "Schedule 80G "));
  // The donee's state prints as the bare name between spaces, with no code before it.
  EXPECT_TRUE(Has(donee, " Delhi "));
  EXPECT_FALSE(Has(donee, "09-Delhi"));
  // Schedule AL and Schedule EI must print the descriptions of their codes.
  EXPECT_TRUE(Has(Plain(Section(Render(Full()), "Schedule AL")), "OTHERS"));
  EXPECT_TRUE(Has(Plain(Section(Render(Full()), "Schedule EI")), "Income exempt as per QMVX Circular"));
  const std::string tds2 = Plain(Section(Render(Full()), "Schedule TDS2"));
  // The TDS section code prints with its description.
  EXPECT_TRUE(Has(tds2, "194C- Payments to contractors and sub-contractors"));
  // Years print as four-digit tokens bounded by spaces.
  EXPECT_TRUE(Has(tds2, " 2024 "));
  EXPECT_TRUE(Has(Plain(Section(Render(Full()), "Schedule TDS3")), " 2019 "));
  // The leading zero of the DIN is kept, so the value is printed as text rather than as a number.
  EXPECT_TRUE(Has(html, "01234567"));                                  // DIN as entered
  // The IBAN prints unchanged, with no grouping or masking.
  EXPECT_TRUE(Has(html, "DE89370400440532013000"));                    // IBAN as entered
}

// First renders the full fixture, where each conditional row is on. Then it switches them off in
// one copy and checks that they disappear.
TEST(ITR3Template, PartAGeneralConditions) {
  json j = Full();
  const std::string on = Render(j);
  // Checked on raw HTML, where a newline and a space separate the country code from the number.
  EXPECT_TRUE(Has(on, "+91\n 9810054321"));  // secondary mobile with its country code
  EXPECT_TRUE(Has(on, "Assessment Year in which the option was exercised"));  // Form 10-IEA of an earlier year
  // The 44AD box is ticked and the 44ADA box is shown unticked. The markup differs only by
  // "checked".
  EXPECT_TRUE(Has(on, "<input type=\"checkbox\" checked> 44AD"));
  EXPECT_TRUE(Has(on, "<input type=\"checkbox\" > 44ADA"));
  EXPECT_TRUE(Has(Plain(on), "Others - Delhi Shops and Establishments Act"));

  auto& fs = Form(j)["PartA_GEN1"]["FilingStatus"];
  // Setting the earlier-year flag to "N" must hide the row asking for the assessment year of the
  // option.
  fs["Form10IEAEarlierAYOldRegime"] = "N";
  // Removing the secondary mobile must drop the whole row, number included.
  Form(j)["PartA_GEN1"]["PersonalInfo"]["Address"].erase("MobileNoSec");
  auto& audit = Form(j)["PartA_GEN2"]["AuditInfo"];
  audit["Cndnfor44AB"] = "bi";
  audit["AuditReportDetails"][0]["AuditReportAct"] = "4";
  const std::string off = Render(j);
  EXPECT_FALSE(Has(off, "9810054321"));
  EXPECT_FALSE(Has(off, "Assessment Year in which the option was exercised"));
  EXPECT_FALSE(Has(off, "> 44ADA"));
  EXPECT_FALSE(Has(off, "Delhi Shops"));
  EXPECT_TRUE(Has(off, "Central Goods and Services Tax Act, 2017"));
}

// Allowances of 10(5) and 10(13A) and the house rent block are left out only under the new regime.
TEST(ITR3Template, SalaryAllowancesFollowTheRegime) {
  struct Case {
    const char* opt_old;      // OptOldRegimeCurrAY
    const char* cur_new;      // F10IEACurrAYNewRegime
    const char* cur_old;      // F10IEACurrAYOldRegime
    bool new_regime;
  };
  // Cases: the first, "Y/N/Y", stays in the old regime. OptOldRegimeCurrAY "N" alone,
  // F10IEACurrAYNewRegime "Y", and F10IEACurrAYOldRegime "N" alone each select the new regime. All
  // three empty falls back to the old regime.
  const Case cases[] = {
      {"Y", "N", "Y", false},  // continues in the old regime: "N" here chooses the old regime
      {"N", "", "", true},
      {"Y", "Y", "", true},
      {"", "", "N", true},
      {"", "", "", false},
  };
  for (const Case& c : cases) {
    json j = Full();
    auto& fs = Form(j)["PartA_GEN1"]["FilingStatus"];
    fs["OptOldRegimeCurrAY"] = c.opt_old;
    fs["F10IEACurrAYNewRegime"] = c.cur_new;
    fs["F10IEACurrAYOldRegime"] = c.cur_old;
    // The earlier-year flag is fixed to "N" in every case, so only the three current-year flags
    // decide the outcome.
    fs["F10IEAEarlierAYNewRegime"] = "N";
    const std::string s = Section(Render(j), "Schedule S ");
    // The label, for example "Y/N/Y", names the failing case in the message.
    const std::string label = std::string(c.opt_old) + "/" + c.cur_new + "/" + c.cur_old;
    // The three house rent and travel rows print exactly when the regime is old.
    EXPECT_EQ(Has(s, "Leave Travel concession"), !c.new_regime) << label;
    EXPECT_EQ(Has(s, "Allowance to meet expenditure incurred on house rent"), !c.new_regime) << label;
    EXPECT_EQ(Has(s, "Details of house rent allowance"), !c.new_regime) << label;
    EXPECT_TRUE(Has(s, "Prescribed Allowances or benefits")) << label;
  }
}

// Each call of cg starts from a fresh full fixture, sets the residential status and the 115H flag,
// and returns the raw HTML of Schedule CG.
TEST(ITR3Template, CapitalGainsRowsForNonResidents) {
  const auto cg = [](const char* status, const char* us115h) {
    json j = Full();
    auto& fs = Form(j)["PartA_GEN1"]["FilingStatus"];
    fs["ResidentialStatus"] = status;
    fs["BenefitUs115HFlg"] = us115h;
    return Section(Render(j), "Schedule CG ");
  };
  // A resident without a 115H claim prints the 111A row as row 1 with its amount. It shows neither
  // the FII row nor that row's amount anywhere in the section.
  const std::string resident = cg("RES", "N");
  EXPECT_TRUE(Has(resident, "under section 111A [for others]"));
  EXPECT_TRUE(Has(Plain(resident), " 1 111A [for others] 5,00,000"));
  EXPECT_FALSE(Has(resident, "[for Foreign Institutional Investors]</p>"));
  EXPECT_FALSE(Has(resident, "7,00,000"));
  // For NOR/N, RES/Y and NRI/N the FII row prints as the second numbered row with 7,00,000.
  for (const auto& [status, flag] : {std::pair{"NOR", "N"}, std::pair{"RES", "Y"}, std::pair{"NRI", "N"}}) {
    const std::string s = cg(status, flag);
    // Numbered by position: the 115AD row is the list's second element.
    EXPECT_TRUE(Has(Plain(s), " 2 115AD(1)(b)(ii) [for Foreign Institutional Investors] 7,00,000")) << status << flag;
  }
  // Treaty rows for a non-resident or a 115H claim; the 112/115 rows for a non-resident alone.
  const std::string dtaa = "A1e - Short-term Capital Gains on Immovable property";
  const std::string sec112 = "(i) unlisted securities as per; sec. 112(1)(c)";
  // A plain resident sees neither the treaty rows nor the 112 rows. A 115H claim by a resident
  // adds only the treaty rows; NOR without the claim shows no treaty rows; NRI shows both.
  EXPECT_FALSE(Has(resident, dtaa));
  EXPECT_FALSE(Has(resident, sec112));
  EXPECT_TRUE(Has(cg("RES", "Y"), dtaa));
  EXPECT_FALSE(Has(cg("RES", "Y"), sec112));
  EXPECT_FALSE(Has(cg("NOR", "N"), dtaa));
  EXPECT_TRUE(Has(cg("NRI", "N"), dtaa));
  EXPECT_TRUE(Has(cg("NRI", "N"), sec112));
}

// In Schedule 112A, a total of zero prints as an empty cell, not a 0.
TEST(ITR3Template, ZeroTotalsOf112AAnd115ADPrintBlank) {
  const std::string full = Section(Render(Full()), "Schedule 112A");
  // The section must still print a non-zero total from the full fixture.
  EXPECT_TRUE(Has(full, "3,75,075"));
  // Expenditure in connection with transfer totals zero: an empty cell.
  EXPECT_TRUE(Has(full, "Expenditure in connection with transfer</p></td><td colspan=\"4\" class=\"integer\"></td>"));
  json j = Full();
  // A non-zero value of 12.5 then prints with four decimals as 12.5000.
  Form(j)["Schedule112A"]["ExpExclCnctTransfer112A"] = 12.5;
  EXPECT_TRUE(Has(Section(Render(j), "Schedule 112A"), "class=\"integer\">12.5000</td>"));
  const std::string ad = Section(Render(Minimal()), "Schedule 115AD(1)(b)(iii) proviso");
  // The minimal return's 115AD section must print no integer cell holding 0.
  EXPECT_FALSE(Has(ad, "class=\"integer\">0</td>"));
}

// In the full fixture, the deferred tax of a fully sold holding prints and that of an unsold one
// does not; the unsold row reads "Not sold" instead.
TEST(ITR3Template, EsopTaxAttributedOnlyForSecuritiesSold) {
  const std::string s = Section(Render(Full()), "Schedule of tax deferred on ESOP");
  EXPECT_TRUE(Has(s, "22,222"));    // fully sold
  EXPECT_FALSE(Has(s, "11,111"));   // not sold
  EXPECT_TRUE(Has(s, "Not sold"));
}

// Keys in another letter case ("partA_gen1", "personalinfo", "pan") still resolve. Unknown members
// at the form, block and row level are skipped; Render's own check shows they do not fail the
// preview.
TEST(ITR3Template, KeysInOtherLetterCaseUnknownMembersAndEscaping) {
  json j = Minimal();
  // A name containing <, & and > tests HTML escaping.
  Form(j)["partA_gen1"] = {{"personalinfo", {{"pan", "ABCPV1234K"}, {"AssesseeName", {{"FirstName", "A <&> B"}}}}}};
  Form(j)["NotABlock"] = {{"x", 1}};
  Form(j)["PartA_GEN2"] = {{"Unknown", "y"}, {"NatOfBus", {{"NatureOfBusiness", json::array({{{"Code", "16001"}, {"Odd", 1}}})}}}};
  const std::string html = Render(j);
  EXPECT_TRUE(Has(html, "ABCPV1234K"));
  // The name must print escaped, never as raw markup.
  EXPECT_TRUE(Has(html, "A &lt;&amp;&gt; B"));
  EXPECT_FALSE(Has(html, "A <&> B"));
  // The NatureOfBusiness row with an unknown member still prints the description of code 16001.
  EXPECT_TRUE(Has(html, "Legal profession"));
}

// Grid schedules: each value lands in its block's or head's column, and a cell
// the printed form does not give a row stays empty (so a row prints fewer values).
TEST(ITR3Template, GridSchedulesPutEachValueInItsColumn) {
  // Fills each grid schedule in the minimal return with a few cells, renders once, and checks each
  // row's values in column order.
  json j = Minimal();
  json& f = Form(j);
  f["ScheduleDPM"]["PlantMachinery"]["Rate15"]["DepreciationDetail"] = {
      {"WDVFirstDay", 100000}, {"AdditionsGrThan180Days", 20000}, {"WDVLastDay", 107000}};
  f["ScheduleDPM"]["PlantMachinery"]["Rate45"]["DepreciationDetail"] = {{"WDVFirstDay", 4500}};
  f["ScheduleDOA"]["Land"]["DepreciationDetail"] = {{"WDVFirstDay", 500000}, {"WDVLastDay", 500000}};
  f["ScheduleDOA"]["Ships"]["Rate20"]["DepreciationDetail"] = {{"AdditionsGrThan180Days", 7000}};
  f["ScheduleCYLA"]["Salary"]["IncCYLA"] = {
      {"IncOfCurYrUnderThatHead", 1000000}, {"HPlossCurYrSetoff", 200000}, {"IncOfCurYrAfterSetOff", 800000}};
  // TotBusLoss of 1 must land in the second column of the total row (see "3,50,000 1 0").
  f["ScheduleCYLA"]["TotalCurYr"] = {{"TotHPlossCurYr", 350000}, {"TotBusLoss", 1}};
  f["ScheduleCYLA"]["LossRemAftSetOff"]["BalHPlossCurYrAftSetoff"] = 150000;
  f["ScheduleBFLA"]["HP"]["IncBFLA"] = {{"IncOfCurYrUndHeadFromCYLA", 9000}, {"BFlossPrevYrUndSameHeadSetoff", 4000},
                                        {"IncOfCurYrAfterSetOffBFLosses", 5000}};
  f["ScheduleBFLA"]["IncomeOfCurrYrAftCYLABFLA"] = 805000;
  // The DateOfFiling "2010-07-31" prints as 31/07/2010 beside the assessment year of its row.
  f["ScheduleCFL"]["LossCFFromPrev9thYearFromAY"]["CarryFwdLossDetail"] = {
      {"DateOfFiling", "2010-07-31"}, {"LossFrmSpecifiedBusCF", 6000}};
  f["ScheduleCFL"]["LossCFFromPrevYrToAY"]["CarryFwdLossDetail"] = {
      {"DateOfFiling", "2018-08-31"}, {"TotalHPPTILossCF", 3000}, {"TotalLTCGPTILossCF", 8000}};
  f["ScheduleCFL"]["CurrentAYloss"]["LossSummaryDetail"] = {{"TotalHPPTILossCF", 150000}};
  // A negative NetEffect prints with a leading minus in Indian grouping, as -15,000.
  f["ScheduleICDS"]["ConstContractsAmtDetl"] = {{"IncreaseInProfit", 10000}, {"DecreaseInProfit", 25000}, {"NetEffect", -15000}};
  f["ScheduleICDS"]["TotalNetAmtDetl"] = {{"IncreaseInProfit", 10000}, {"DecreaseInProfit", 25000}};
  // "h" in NameOfSpecDisease80DDB prints as its description, and the PRAN list prints as a
  // numbered row.
  f["ScheduleVIA"]["UsrDeductUndChapVIA"] = {{"Section80C", 200000}, {"NameOfSpecDisease80DDB", "h"},
                                            {"PRANDtls", json::array({{{"PRANNum", "110012345678"}}})}};
  f["ScheduleVIA"]["DeductUndChapVIA"] = {{"Section80C", 150000}, {"TotalChapVIADeductions", 150000}};
  // Each DeductAmountSec80 of the array prints as its own numbered row under the section 80-IB(10)
  // heading.
  f["Schedule80_IB"]["DeductHousUs80_IB_10_Und"] = {
      {"Sch80LocOrDescCode", "HOUSING_PROJECT"},
      {"Sch80DeductAmtDtls", json::array({{{"DeductAmountSec80", 70000}}, {{"DeductAmountSec80", 30000}}})}};
  f["Schedule80_IB"]["TotSchedule80_IB"] = 100000;
  // The treaty article string is printed as it stands.
  f["ScheduleOS"]["IncOthThanOwnRaceHorse"] = {
      {"IntrstFrmSavingBank", 12000},
      {"IncChargblSplRateOS", {{"NRIOsDTAA", {{"NRIDTAADtlsSchOS", json::array({{{"DTAAamt", 4000}, {"DTAAarticle", "Art 11"}}})}}}}}};
  // The three periods of the two rows land in separate columns. A key absent for a row prints 0 in
  // its column.
  f["ScheduleOS"]["IncFrmOnGames"]["DateRange"] = {{"Upto15Of6", 100}, {"Upto15Of9", 200}};
  f["ScheduleOS"]["IncFrmLottery"]["DateRange"] = {{"Up16Of6To15Of9", 300}};
  f["ScheduleESR"]["DeductionUs35"]["Section35_2AB"]["DeductUs35"] = {
      {"AmtDebPL", 1000}, {"AmtUs35Allowable", 1500}, {"ExcessAmtOverDebPL", 500}};
  f["ScheduleDEP"]["SummaryFromDeprSch"] = {{"TotalDepreciation", 17250}, {"PlantMachinerySummary", {{"TotPlntMach", 17250}}}};
  f["Schedule5A2014"]["HPHeadIncome"] = {{"IncRecvdUndHead", 100000}, {"AmtApprndOfSpouse", 50000}};
  // The treaty article of the salary row prints after its four amounts; the country total prints
  // no article.
  f["ScheduleFSI"]["ScheduleFSIDtls"] = json::array({{{"CountryCodeExcludingIndia", "2"}, {"TaxIdentificationNo", "US-123"},
      {"IncFromSal", {{"IncFrmOutsideInd", 1000}, {"TaxPaidOutsideInd", 200}, {"TaxPayableinInd", 300}, {"TaxReliefinInd", 200}, {"DTAAReliefUs90or90A", "Art 15"}}},
      {"TotalCountryWise", {{"IncFrmOutsideInd", 1000}}}}});
  // The pass-through row names its section by code; "10(35)" prints as "Under section 10(35)".
  f["SchedulePTI"]["SchedulePTIDtls"] = json::array({{{"BusinessName", "Infra Trust"},
      {"IncFromHP", {{"AmountOfInc", 5000}, {"CurrYrLossShareByInvstFund", 1000}, {"NetIncomeLoss", 4000}, {"TDSAmount", 100}}},
      {"IncOthSrc", {{"AmountOfInc", 700}, {"NetIncomeLoss", 700}, {"TDSAmount", 70}}},
      {"IncClmdPTI", {{"SecBIncExmptDtl", {{"SectionCode", "10(35)"}}}}}}});
  const std::string html = Render(j);
  // Pairs of section title and expected row text. A row's text must be a contiguous substring of
  // the section's plain text, so the values appear in that order and with nothing between them.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Schedule DPM", " 3a Written down value on the first day of previous year 1,00,000 0 0 4,500 "},
      // The 45 % block has no row 4.
      {"Schedule DPM", " 4 Additions for a period of 180 days or more in the previous year 20,000 0 0 5 "},
      {"Schedule DPM", "(enter 0 if result is negative) 1,07,000 0 0 0 "},
      // Land has only rows 3 and 18.
      {"Schedule DOA", " 3 Written down value on the first day of previous year 5,00,000 0 0 0 0 0 0 4 "},
      {"Schedule DOA", " 4 Additions for a period of 180 days or more in the previous year 0 0 0 0 0 7,000 5 "},
      {"Schedule DOA", "(6 + 9 − 12) (enter 0 if result is negative) 5,00,000 0 0 0 0 0 0 "},
      // Salary takes no business loss: four values, the third the other-sources loss.
      {"Schedule CYLA", " ii Salaries 10,00,000 2,00,000 0 8,00,000 iii "},
      {"Schedule CYLA", "(Fill this row only if computed figure is negative) 3,50,000 1 0 ii "},
      {"Schedule CYLA", " xvii Loss remaining after set off (i − xvi) 1,50,000 0 0 "},
      {"Schedule BFLA", " i Salaries 0 0 ii House property 9,000 4,000 0 0 5,000 "},
      {"Schedule BFLA", "+ 5xiii + 5xiv) 8,05,000 "},
      {"Schedule CFL", " i 2010-11 31/07/2010 6,000 ii "},
      {"Schedule CFL", " ix 2018-19 31/08/2018 3,000 0 0 0 0 0 8,000 x "},
      {"Schedule CFL", " xix 2026-27 (Current year losses to be carried forward) 1,50,000 0 0 0 0 0 0 xx "},
      {"Schedule ICDS", " III Construction Contracts 10,000 25,000 -15,000 IV "},
      // The total has no net effect.
      {"Schedule ICDS", "+ IX + X) 10,000 25,000 "},
      {"Schedule VI-A", "certain equity shares or debentures, etc. 2,00,000 1,50,000 b "},
      {"Schedule VI-A", "(1 + 2 + 3) 0 1,50,000 "},
      {"Schedule VI-A", "Parkinsons Disease"},
      {"Schedule VI-A", "PRAN 1 110012345678"},
      {"Schedule 80-IB", "[Section 80-IB(10)] Sl. No. Undertaking: amount of deduction 1 70,000 2 30,000 c "},
      {"Schedule 80-IB", "(Total of a1 to d2) 1,00,000"},
      {"Schedule OS", " i. From Savings Bank 12,000 "},
      {"Schedule OS", "Art 11"},
      // The online-games row keeps its second period under its own key.
      {"Schedule OS", "betting etc. referred to in section 2(24)(ix) 0 300 0 0 0 2 "},
      {"Schedule OS", "online games u/s 115BBJ 100 200 0 0 0 3 "},
      {"Schedule ESR", " vii 35(2AB) 1,000 1,500 500 viii "},
      {"Schedule 5A", " 1 House Property 1,00,000 50,000 0 0 2 "},
      {"Schedule FSI", "US-123"},
      {"Schedule FSI", " i Salary 1,000 200 300 200 Art 15 ii "},
      // The total has no treaty article.
      {"Schedule FSI", " vi Total 1,000 0 0 0 "},
      {"Schedule PTI", "Infra Trust"},
      {"Schedule PTI", " i House property 5,000 1,000 4,000 100 ii "},
      // Other sources carry no share of the fund's loss.
      {"Schedule PTI", " iii Other Sources 700 700 70 a "},
      {"Schedule PTI", " b Under section 10(35) 0 0 0 0 c "},
      {"Schedule DEP", "(1a + 1b + 1c + 1d) 17,250 "},
      {"Schedule DEP", "(1e + 2d + 3 + 4 + 5) 17,250"},
  };
  // The page is rendered once; each case only cuts its section out of it and flattens it.
  for (const auto& [section, row] : cases) EXPECT_TRUE(Has(Plain(Section(html, section)), row)) << section << ":" << row;
}

// Schedule BP: each line's value beside its number, the other-heads blocks read
// as records (115BBH under its own key), the further exempt-income rows and
// the 35AD clauses listed, the set-off rows by kind of income.
TEST(ITR3Template, BusinessScheduleLinesCarryTheirValues) {
  // Fills Schedule BP in the minimal return and checks each line's value beside its number.
  json j = Minimal();
  json& bp = Form(j)["ITR3ScheduleBP"];
  json& a = bp["BusinessIncOthThanSpec"];
  a["ProfBfrTaxPL"] = 1850000;
  a["NetPLFromSpecBus"] = -40000;
  // The key "115BBH" starts with digits, and its value must still print on its own line, both
  // among the incomes credited and the expenses debited.
  a["IncRecCredPLOthHeadDtls"] = {{"HouseProperty", 120000}, {"Dividend", 8000}, {"115BBH", 7000}};
  a["ExpDebToPLOthHeadDtls"] = {{"HouseProperty", 12000}, {"115BBH", 3000}};
  a["ProfitLossInclRefrdSec"] = {{"ProfitLossUs44ADA", 64000}, {"ProfitLossUs44DA", 9100}};
  a["ProfitFrmActCvrd"] = {{"ProfitFrmActCvrdUndrRule7B1A", 5500}};
  // The extra exempt-income rows come from the object and array beneath OtherExmptIncDtl, each
  // printing as name and amount.
  a["IncCredPL"] = {{"FirmShareInc", 25000}, {"TotExempIncPL", 31000},
                    {"OtherExmptIncDtl", {{"OperatingDividendName", "Dividend"}, {"OperatingDividendAmt", 2500},
                                          {"OtherExmptIncDtls", json::array({{{"OperatingRevenueName", "Agricultural rent"},
                                                                              {"OperatingRevenueAmt", 6000}}})}}}};
  a["DepreciationAllowITAct32"] = {{"DepreciationAllowUs32_1_ii", 82500}, {"TotDeprAllowITAct", 82500}};
  a["AmtDebPLDisallowUs43B"] = 12000;
  a["DeemIncUs80HHD"] = 4400;
  a["AnyOthIncNotInclInInterest"] = 5000;
  a["DeemedProfitBusUs"] = {{"Section44BBC", 7700}, {"TotDeemedProfitBusUs", 7700}};
  a["DeemedChrgblIncUndrRule8"] = 3300;
  a["BalIncDeemedFrmAgri"] = 2200;
  bp["SpecBusinessInc"] = {{"NetPLFrmSpecBus", -40000}, {"AdjustedPLFrmSpecuBus", -40000}};
  bp["SpecifiedBusinessInc"] = {{"PLFrmSpecifiedBus", -15000},
                                {"DedUs35ADSubSec5Dtls", json::array({{{"DedUs35ADSubSec5", "ab"}}})}};
  bp["IncChrgUnHdProftGain"] = 1765500;
  // The specified-income set-off prints its three columns; the remaining income is printed as 0.
  bp["BusSetoffCurrYr"] = {{"LossSetOffOnBusLoss", 60000}, {"SpecifiedInc", {{"IncOfCurYrUnderThatHead", 50000}, {"BusLossSetoff", 50000}}},
                           {"TotLossSetOffOnBus", 50000}, {"LossRemainSetOffOnBus", 10000}};
  // Negative amounts keep their sign in Indian grouping, as in "-40,000".
  const std::string bpText = Plain(Section(Render(j), "Schedule BP"));
  const char* rows[] = {
      "Part A-P&L) 18,50,000 2a.",
      "(enter −ve sign in case of loss) -40,000 2b.",
      " b. House property 1,20,000 c. Capital gains 0 ",
      " i. Dividend income 8,000 ",
      "(net of cost of acquisition, if any) 7,000 4a.",
      " ii. 44ADA 64,000 ",
      " ix. 44DA 9,100 4b.",
      "covered under rule 7B(1A) 5,500 ",
      " a. Share of income from firm(s) 25,000 ",
      " i. Nature Dividend Income Amount 2,500 ",
      "Agricultural rent 6,000",
      "(5a + 5b + 5c) 31,000 5A.",
      "g. u/s 115BBH (other than cost of acquisition) 3,000 8a.",
      "(item 6 of Schedule DEP) 82,500 ",
      "(11h of Part A-OI) 12,000 19.",
      " viii. Section 80HHD 4,400 ix.",
      " d. Interest 5,000 e.",
      " vi b. Section 44BBC 7,700 ",
      " viii. Total (35i to 35vii) 7,700 36.",
      "chargeable under rule 8 3,300 f.",
      "37c + 37d + 37e)] 2,200 B.",
      "6xi of Schedule CFL) -40,000 C.",
      "7xi of Schedule CFL) -15,000 ",
      "(ab) building and operating a new hospital with at least one hundred beds for patients;",
      "(A37 + B42 + C48) 17,65,500 E.",
      "only if figure is negative) 60,000 ii.",
      "iii. Specified business income Income of current year (fill this column only if figure is zero or positive) 50,000 "
      "Business loss set off 50,000 Business income remaining after set off 0 iv.",
      "(i − iv) 10,000",
  };
  // Each expected row must appear in the flattened section text.
  for (const char* row : rows) EXPECT_TRUE(Has(bpText, row)) << row;
  // The non-resident rows of the P&L account that line 1 takes in.
  Form(j)["PARTA_PL"]["NonResidentPLDetails"] = json::array({{{"Section", "44BB"}, {"GrossReceipt", 500000}, {"NetProfit", 50000}}});
  EXPECT_TRUE(Has(Plain(Section(Render(j), "Part A-P & L")), " 44BB 5,00,000 50,000 "));
}

// Schedule CG tables E and F: the set-off cells under their gain row and loss
// column, the totals by loss column, the accrual of each bucket by period.
TEST(ITR3Template, CapitalGainsSetOffAndAccrualTables) {
  // Fills tables E and F of Schedule CG in the minimal return.
  json j = Minimal();
  json& cg = Form(j)["ScheduleCGFor23"];
  // InLossSetOff is the loss row, the In... members are gain rows, and TotLossSetOff holds the
  // totals by loss column. Unset cells print 0.
  cg["CurrYrLosses"] = {{"InLossSetOff", {{"StclSetoffAppRate", 40000}, {"LtclSetOff12_5Per", 7000}}},
                        {"InStcg20Per", {{"CurrYearIncome", 90000}, {"StclSetoffAppRate", 40000}, {"CurrYrCapGain", 50000}}},
                        {"InLtcgDTAARate", {{"CurrYearIncome", 8000}, {"LtclSetOff12_5Per", 7000}, {"CurrYrCapGain", 1000}}},
                        {"TotLossSetOff", {{"StclSetoffAppRate", 40000}, {"LtclSetOff12_5Per", 7000}}}};
  // Each DateRange key fills one period column, and unset periods print 0. For example,
  // Up16Of9To15Of12 fills (iii) and Up16Of3To31Of3 fills (v).
  cg["AccruOrRecOfCG"] = {{"LongTermUnder12_5Per", {{"DateRange", {{"Up16Of9To15Of12", 250000}}}}},
                          {"VDATrnsfGainsUnder30Per", {{"DateRange", {{"Up16Of3To31Of3", 3100}}}}}};
  // The trailing space in "Schedule CG " keeps it from matching "Schedule CGFor" or similar text.
  const std::string text = Plain(Section(Render(j), "Schedule CG "));
  const char* rows[] = {
      "(fill this row only if computed figure is negative) Short-term capital loss at 20% set off (2) 0 "
      "Short-term capital loss at 30% set off (3) 0 Short-term capital loss at applicable rates set off (4) 40,000 ",
      "Long-term capital loss at 12.5% set off (6) 7,000 Long-term capital loss covered by DTAA set off (7) 0 ii.",
      "ii. Short-term capital gain at 20% Capital gain of current year (fill this column only if computed figure is positive) (1) "
      "90,000 Short-term capital loss at 30% set off (3) 0 Short-term capital loss at applicable rates set off (4) 40,000 "
      "Short-term capital loss covered by DTAA set off (5) 0 Current year's capital gains remaining after set off 50,000 iii.",
      "vii. Long-term capital gain covered by DTAA Capital gain of current year (fill this column only if computed figure is "
      "positive) (1) 8,000 ",
      "Long-term capital loss at 12.5% set off (6) 7,000 Current year's capital gains remaining after set off 1,000 viii.",
      "16/9 to 15/12 (iii) 2,50,000 16/12 to 15/3 (iv) 0 16/3 to 31/3 (v) 0 6.",
      "item C2, if any) Upto 15/6 (i) 0 16/6 to 15/9 (ii) 0 16/9 to 15/12 (iii) 0 16/12 to 15/3 (iv) 0 16/3 to 31/3 (v) 3,100",
  };
  for (const char* row : rows) EXPECT_TRUE(Has(text, row)) << row;
}

// Schedule CG blocks A, B and D: each item's value beside its label, the rows
// of the properties, buyers, exemptions and deduction claims listed, the
// slump sales and the deemed gain on depreciable assets.
TEST(ITR3Template, CapitalGainsItemsCarryTheirValues) {
  // Fills blocks A, B and D of Schedule CG in the minimal return.
  json j = Minimal();
  json& cg = Form(j)["ScheduleCGFor23"];
  json& st = cg["ShortTermCapGainFor23"];
  // Dates of purchase and sale print as day/month/year. State code "09" prints as "Delhi" with the
  // PIN beside it.
  st["SaleofLandBuild"]["SaleofLandBuildDtls"] = json::array(
      {{{"DateofPurchase", "2024-05-10"}, {"DateofSale", "2025-06-20"}, {"FullConsideration", 4100000}, {"FullConsideration50C", 4100000},
        {"ExemptionOrDednUs54", {{"ExemptionOrDednUs54Dtls", json::array({{{"ExemptionSecCode", "54B"}, {"ExemptionAmount", 210000}}})},
                                 {"ExemptionGrandTotal", 210000}}},
        {"CapgainonAssets", 390000},
        {"TrnsfImmblPrprty", {{"TrnsfImmblPrprtyDtls", json::array({{{"NameOfBuyer", "Meera Iyer"}, {"PercentageShare", 100},
                                                                     {"Amount", 4100000}, {"StateCode", "09"}, {"PinCode", 110001}}})}}}}});
  st["SlumpSaleInStcg"] = {{"FMV11UAEii", 910000}, {"FullConsideration", 910000}, {"NetWorthOfDivision", 500000}, {"CapgainonAssets", 410000}};
  st["NRISecur115AD"] = {{"FullValueConsdRecvUnqshr", 33000}, {"CapgainonAssets", 4400}};
  st["SaleOnOtherAssets"] = {{"DeemedStcgOnAssets", 61000},
                             {"ExemptionOrDednUs54", {{"ExemptionOrDednUs54Dtls", json::array({{{"ExemptionSecCode", "54GA"}, {"ExemptionAmount", 6100}}})}}},
                             {"CapgainonAssets", 54900}};
  st["UnutilizedStcgFlag"] = "Y";
  st["UnutilizedCg"]["UnutilizedCgPrvYrDtls"] = json::array({{{"PrvYrInWhichAsstTrnsfrd", "2023-24"}, {"SectionClmd", "54G"}, {"AmtUnutilized", 7300}}});
  st["PassThrIncNatureSTCG30Per"] = 8800;
  // A negative buy-back loss prints with its sign.
  st["CapitalLossBuyBackShares"] = {{"CapitalLossBuyBackSharesDtls", json::array({{{"Rate", "STL30"}, {"Amount", -2200}}})}, {"TotalCapitalLossBuyBackShares", -2200}};
  st["TotalSTCG"] = 1234500;
  json& lt = cg["LongTermCapGain23"];
  // The improvement cost prints with its year beside it, and the tax figures of the second proviso
  // print on their lines.
  lt["SaleofLandBuild"] = {{"SaleofLandBuildDtls", json::array({{{"DateofPurchase", "2015-06-10"}, {"AquisitCost", 1000000}, {"AquisitCostIndex", 1480315},
                                                               {"CostOfImprovements", {{"CostOfImprovementsDtls", json::array({{{"slno", 1}, {"ImproveCost", 150000}, {"ImproveDate", "2018-19"}}})}}},
                                                               {"TaxSec1121aiiB", 125000}, {"TaxSec1121a", 80000}, {"ExcessAmtSec1121a", 45000}}})},
                           {"TotalExcessTax", 45000}};
  lt["SlumpSaleInLtcgDtls"]["SlumpSaleInLtcg"] = {{"SlumpBalance", 620000},
                                                  {"ExemptionOrDednUs54", {{"ExemptionOrDednUs54Dtls", json::array({{{"ExemptionSecCode", "54EC"}, {"ExemptionAmount", 20000}}})}}},
                                                  {"CapgainonAssets", 600000}};
  // The proviso row's deduction and gain print on their lines of block B.
  lt["Proviso112Applicable"] = json::array({{{"Proviso112SectionCode", "22"}, {"Proviso112Applicabledtls", {{"DeductionUs54F", 1700}, {"CapgainonAssets", 16300}}}}});
  lt["SaleOfEquityShareUs112A"] = {{"BalanceCG", 300000}, {"DeductionUs54F", 350000}};
  lt["NRISaleofForeignAsset"] = {{"DednSpecAssetus115", 70000}};
  lt["SaleofAssetNADtls"]["SaleofAssetNA"] = {{"DeductSec48", {{"ExpOnTrans", 3900}}}, {"CapgainonAssets", 29100}};
  lt["TotalLTCG"] = 2345600;
  cg["TotScheduleCGFor23"] = 3580100;
  json& d = cg["DeducClaimInfo"];
  d["DeducClaimDtlsUs54D"] = json::array({{{"DateofAcquisition", "2019-04-01"}, {"CostofNewLandBuilding", 880000}, {"AmtDeducted", 77000}}});
  // The account number prints as entered.
  d["DeducClaimDtlsUs54GA"] = json::array({{{"DateofTransfer", "2025-07-01"}, {"AccountNo", "CG-4455"}, {"AmtDeducted", 6100}}});
  d["DeducClaimDtlsUs115F"] = json::array({{{"AmtInvested", 70000}, {"AmtDeducted", 70000}}});
  d["TotDeductClaim"] = 153100;
  const std::string text = Plain(Section(Render(j), "Schedule CG "));
  const char* rows[] = {
      "Date of purchase/acquisition 10/05/2024 Date of sale/transfer 20/06/2025 ",
      " 1 Sec 54B 2,10,000",
      "e. Short-term Capital Gains on Immovable property (1c − 1d) 3,90,000",
      "Name of buyer(s) Meera Iyer ",
      "State Delhi PIN code 110001",
      "(higher of ai or aii) 9,10,000 b. Net worth of the under taking or division (6(e) of Form 3CEA) 5,00,000 "
      "c. Short-term capital gains from slump sale (2aiii − 2b) 4,10,000",
      "in respect of unquoted shares 33,000 ",
      "(5c + 5d) 4,400",
      "(6 of Schedule DCG) 61,000",
      " 1 Sec 54GA 6,100 ",
      " 1 2023-24 54G ",
      "chargeable @ 30% 8,800",
      "shares taxable at 30% -2,200 ",
      "+ A(A)) 12,34,500",
      "biia. Cost of acquisition with indexation",
      "second proviso to section 112(1)(a)) 14,80,315",
      " 1 1,50,000 2018-19 ",
      "(1e × 12.5%) 1,25,000 eiB. Tax for the purpose of second proviso to section 112(1)(a) (1ea × 20%) 80,000 ",
      "h. Total excess tax to be ignored (ƩB1eii) 45,000",
      "c. Balance (2aiii − 2b) 6,20,000",
      " 1 Sec 54EC 20,000",
      "e. Long-term capital gains from slump sale (2c − 2d) 6,00,000",
      "(3c − 3d) 16,300",
      "(column 14 of Schedule 112A) 3,00,000 b. Deduction under section 54F (Specify details in item D below) 3,50,000 ",
      "(Specify details in item D below) 70,000",
      "iii. Expenditure wholly and exclusively in connection with transfer 3,900",
      "(9c − 9d) 29,100",
      "+ B(A)] 23,45,600",
      "(C1 + C2) 35,80,100",
      "i. Date of acquisition of original asset 01/04/2019 ",
      "for industrial undertaking 8,80,000 ",
      "iv(b). Account number CG-4455 ",
      "(1a + 1b + 1c + 1d + 1e + 1f + 1g + 1h) 1,53,100",
  };
  // Each expected row must appear in the flattened section text.
  for (const char* row : rows) EXPECT_TRUE(Has(text, row)) << row;
  // The non-resident short-term item prints for a non-resident only.
  st["NRITransacSec48Dtl"] = {{"NRItaxSTTNotPaid", 5100}};
  EXPECT_FALSE(Has(Plain(Section(Render(j), "Schedule CG ")), "is not paid 5,100"));
  // Switching the status to "NRI" makes the same item print.
  Form(j)["PartA_GEN1"]["FilingStatus"]["ResidentialStatus"] = "NRI";
  EXPECT_TRUE(Has(Plain(Section(Render(j), "Schedule CG ")), "is not paid 5,100"));
}

// Part A-OI: the coded answers the return writes as text print their
// descriptions (a return holding them once failed the preview), the items of
// section 43B both years; Part A-QD: one row per item of each list; Part A-BS:
// items by number, the balances of a business without books.
TEST(ITR3Template, PartAAccountsItemByItem) {
  // Fills Parts A-BS, P&L, Trading Account, OI and QD of the minimal return and checks them item
  // by item.
  json j = Minimal();
  json& bs = Form(j)["PARTA_BS"];
  bs["FundSrc"]["LoanFunds"]["SecrLoan"]["RupeeLoan"] = {{"FrmOthrs", 61000}, {"TotRupeeLoan", 61000}};
  // A negative bank balance prints as -2,500.
  bs["FundApply"]["CurrAssetLoanAdv"]["CurrAsset"]["CashOrBankBal"]["BankBal"] = -2500;
  // The balances of a business without books print on their own lines b and d.
  bs["NoBooksOfAccBS"] = {{"TotSundryCrdAmt", 18200}, {"CashBalAmt", 9100}};
  // The P&L blocks the return holds as objects (items 30 to 32, 47, 51, 54 to
  // 60) and the signed other-income amounts once failed the preview.
  json& pl = Form(j)["PARTA_PL"];
  // A negative profit on sale of fixed assets keeps its sign, and each other-income entry prints
  // as a numbered row.
  pl["CreditsToPL"]["OthIncome"] = {{"ProfitOnSaleFixedAsset", -12500},
                                    {"OtherIncDtls", json::array({{{"NatureOfIncome", "Scrap sale"}, {"Amount", 4300}}})}};
  pl["DebitsToPL"]["RoyalityDtls"] = {{"NonResOtherCompany", 31000}, {"Others", 2000}, {"Total", 33000}};
  // PAN rows and rows without a PAN print separately. The state code of a row without a PAN prints
  // as "09-Delhi".
  pl["DebitsToPL"]["BadDebtDtls"] = {{"BadDebtAmtDtls", json::array({{{"PAN", "ABCPD1234E"}, {"Amount", 150000}}})},
                                     {"OthersPANNotAvlblDtl", json::array({{{"Name", "R. Traders"}, {"StateCode", "09"}, {"Amount", 120000}}})},
                                     {"BadDebt", 270000}};
  pl["DebitsToPL"]["InterestExpdrtDtls"] = {{"Others", 6600}, {"InterestExpdr", 6600}};
  pl["TaxProvAppr"] = {{"ProvForCurrTax", 45000}, {"ProprietorAccBalTrf", 355000}};
  // "OWN" prints as "Owned", and the holding period and income print after the registration
  // number.
  pl["GoodsDtlsUs44AE"] = json::array({{{"RegNumberGoodsCarriage", "MH12AB1234"}, {"OwnedLeasedHiredFlag", "OWN"}, {"HoldingPeriod", 12}, {"PresumptiveIncome", 90000}}});
  Form(j)["TradingAccount"]["OtherIncDtls"] = json::array({{{"NatureOfIncome", "Packing"}, {"Amount", 7700}}});
  json& oi = Form(j)["PARTA_OI"];
  // "MERC" prints as "Mercantile". Valuation codes "2" and "1" print as the wordings the OI rows
  // expect.
  oi["MethodOfAcct"] = "MERC";
  oi["ChangeInAcctMethFlg"] = "N";
  oi["MethodOfValClgStk"] = {{"ValRawMaterial", "2"}, {"ValFinishedGoods", "1"}, {"ChngStockValMetFlg", "N"}};
  // The 43B items of the earlier year and of this year print in their own lists.
  oi["AmtDisallUs43BPyNowAll"]["AmtUs43B"] = {{"LeaveEncashPayable", 14100}, {"TotAmtUs43b", 14100}};
  oi["AmtDisall43B"]["AmtUs43B"] = {{"MSEPayable", 23200}, {"TotAmtUs43b", 23200}};
  oi["AmtDisallUs40"] = {{"WTAmt", 3300}, {"AmtDisallUs40PyNowAll", 4400}};
  json& qd = Form(j)["PARTA_QD"];
  // Each list element prints as its own numbered block. Unit code "111" prints as "111-Miligrams",
  // and unset quantities print nothing beside their labels.
  qd["TradingConcern"]["QuantitDet"] = json::array({{{"ItemName", "Cotton yarn"}, {"UnitOfMeasure", "111"}, {"OpeningStock", 120}, {"SaleQty", 95}},
                                                    {{"ItemName", "Dye"}, {"ClgStock", 7}}});
  qd["ManfactrConcern"]["RawMaterial"]["QuantitDet"] = json::array({{{"ItemName", "Raw silk"}, {"yldFinisProd", 640}, {"PercentYld", 80}}});
  qd["ManfactrConcern"]["FinishrByProd"]["QuantitDet"] = json::array({{{"ItemName", "Saree"}, {"PrevyrManfact", 310}}});
  const std::string html = Render(j);
  const std::string oiText = Plain(Section(html, "Part A-OI"));
  for (const char* row : {"1. Method of accounting employed in the previous year Mercantile",
                          "a. Raw Material At cost b. Finished goods Cost or market rate, whichever is less",
                          "f. Any sum payable towards leave encashment 14,100",
                          "section 15 of the MSMED Act, 2006 23,200 i. Total amount disallowable under section 43B (total of 11a to 11h) 23,200",
                          "f. Amount paid as wealth tax [40(a)(iia)] 3,300",
                          "allowable during the previous year 4,400"})
    EXPECT_TRUE(Has(oiText, row)) << row;
  const std::string plText = Plain(Section(html, "Part A-P & L"));
  for (const char* row : {"v. Profit on sale of fixed assets -12,500 ", " 1 Scrap sale 4,300 ",
                          "31. Royalty i. Paid outside India, or paid in India to a non-resident other than a company or a foreign company 31,000 "
                          "ii. To others 2,000 iii. Total (i + ii) 33,000 ",
                          " 1 ABCPD1234E 1,50,000 ", "Name R. Traders ", "State 09-Delhi ", "iv. Total Bad Debt (47i + 47ii + 47iii) 2,70,000 ",
                          "ii. To others 6,600 iii. Total (i + ii) 6,600 52.", "54. Provision for current tax 45,000 ",
                          "(58 − 59) 3,55,000 ", " 1 MH12AB1234 Owned 12 90,000 "})
    EXPECT_TRUE(Has(plText, row)) << row;
  EXPECT_TRUE(Has(Plain(Section(html, "Part A-Trading Account")), " 1 Packing 7,700 "));
  const std::string bsText = Plain(Section(html, "Part A-BS"));
  for (const char* row : {"ii. Rupee Loans A. From Banks 0 B. From others 61,000 C. Total (iiA + iiB) 61,000 ",
                          "B. Balance with banks -2,500 ", "b. Amount of total sundry creditors 18,200 ",
                          "d. Amount of the cash balance 9,100"})
    EXPECT_TRUE(Has(bsText, row)) << row;
  const std::string qdText = Plain(Section(html, "Part A-QD"));
  for (const char* row : {"Sl. No. 1 Item name Cotton yarn Unit of measure 111-Miligrams Opening stock 120 ", " Sales during the previous year 95 ",
                          "Sl. No. 2 Item name Dye ", "Closing stock 7 ", "Sl. No. 1 Item name Raw silk ", "Yield finished products 640 ",
                          "Sl. No. 1 Item name Saree ", "manufactured during the previous year 310 "})
    EXPECT_TRUE(Has(qdText, row)) << row;
}

// Schedule SI: per section the rate, the income, the income after the
// unabsorbed exemption and the tax.
TEST(ITR3Template, SpecialRateIncomeRows) {
  // One special-rate row: section code "1A" must print as the 111A description, with the rate 20
  // as "20.0".
  json j = Minimal();
  Form(j)["ScheduleSI"] = {{"SplCodeRateTax", json::array({{{"SecCode", "1A"}, {"SplRatePercent", 20}, {"SplRateInc", 90000},
                                                            {"ScheduleSI_TE2", 40000}, {"SplRateIncTax", 8000}}})},
                           {"TotSplRateInc", 90000}, {"ScheduleSI_TE3", 40000}, {"TotSplRateIncTax", 8000}};
  const std::string text = Plain(Section(Render(j), "Schedule SI"));
  // After the description the row carries the rate, the income, the income after the unabsorbed
  // exemption and the tax, in that order.
  EXPECT_TRUE(Has(text, " 1 111A - STCG on shares units on which STT paid as applicable. 20.0 90,000 40,000 8,000 "));
  EXPECT_TRUE(Has(text, "Total of the tax 8,000"));
}

// Part B-TI: the capital-gain lines by rate under their groups and the
// Chapter VI-A deductions, an object of the return (once read as a list, which
// failed the preview).
TEST(ITR3Template, TotalIncomeLines) {
  // Part B-TI with capital-gain lines under their short- and long-term groups and the Chapter VI-A
  // deductions as an object.
  json j = Minimal();
  Form(j)["PartB-TI"] = {{"CapGain", {{"ShortTerm", {{"ShortTerm30Per", 33300}, {"ShortTermSplRateDTAA", 4400}}},
                                      {"LongTerm", {{"LongTermSplRateDTAA", 5500}}}}},
                         {"DeductionsUndSchVIADtl", {{"PartBchapterVIA", 150000}, {"TotDeductUndSchVIA", 150000}}},
                         {"TotalIncome", 1765000}};
  // The key "PartB-TI" contains a hyphen; it must still be read.
  const std::string text = Plain(Section(Render(j), "Part B - TI"));
  for (const char* row : {"ii. Short-term chargeable @ 30% (9iii of item E of Schedule CG) 33,300 ",
                          "at special rates in India as per DTAA (9v of item E of Schedule CG) 4,400 ",
                          "at special rates in India as per DTAA (9vii of item E of Schedule CG) 5,500 ",
                          "limited to (10 − 11)] 1,50,000 b.", "14. Total income (10 − 12c − 13) 17,65,000 "})
    EXPECT_TRUE(Has(text, row)) << row;
}

// Schedules whose record ITR-3 shares with ITR-2 print every member, and
// amounts named by a rate or percentage print in Indian grouping.
TEST(ITR3Template, SharedSchedulesAndAmountsNamedByRate) {
  // Fills members of schedules that ITR-3 shares with ITR-2, along with amounts whose member names
  // carry a rate.
  json j = Minimal();
  json& f = Form(j);
  f["Schedule80D"]["Sec80DSelfFamSrCtznHealth"] = {{"HlthInsPremParentsSrCtzn", 50350}, {"EligibleAmountOfDedn", 69070}};
  f["ScheduleFA"]["DetailsFinancialInterest"] = json::array(
      {{{"NameOfEntity", "Acme Holdings"}, {"TotalInvestment", 348870}, {"CountryCodeExcludingIndia", "2"}, {"DateHeld", "2025-09-15"}}});
  f["ScheduleDEP"]["SummaryFromDeprSch"]["PlantMachinerySummary"]["DeprBlockTot15Percent"] = 123456;
  // A rate in a member's name does not stop it being grouped as an amount: 7654321 prints as
  // 76,54,321.
  f["PartB-TI"]["CapGain"]["ShortTerm"]["ShortTerm20Per"] = 7654321;
  const std::string html = Plain(Render(j));
  for (const char* s : {"50,350", "69,070", "Acme Holdings", "3,48,870", "15/09/2025", "1,23,456", "76,54,321"})
    EXPECT_TRUE(Has(html, s)) << s;
}

// A line whose member's name says little is worded as the printed form words it, its amount beside it.
TEST(ITR3Template, LinesWordedAsThePrintedForm) {
  // Sets members whose names say little and checks the printed form's wording beside each amount.
  json j = Minimal();
  json& f = Form(j);
  f["Schedule80EEA"]["PropStmpDtyVal"] = 4100000;
  f["Schedule80GGA"]["TotalDonationAmtCash80GGA"] = 1500;
  f["Schedule80GGC"]["TotalDonationAmtOtherMode80GGC"] = 27000;
  f["Schedule80D"]["Sec80DSelfFamSrCtznHealth"]["PrevHlthChckUpParentsSrCtzn"] = 4900;
  const std::string html = Plain(Render(j));
  for (const char* line : {"Stamp duty value of the residential house property 41,00,000", "Total donation in cash (80GGA) 1,500",
                           "Total contribution in other mode (80GGC) 27,000", "Preventive health check up (senior citizen parents) 4,900"})
    EXPECT_TRUE(Has(html, line)) << line;
  // Labels built from the member names must not appear anywhere on the page.
  for (const char* made : {"Property Stmp Dty Value", "Total Donation Amount Cash", "Previous Health Check Up", "Income Tax Schedule"})
    EXPECT_FALSE(Has(html, made)) << made;
}

// A five-digit Aadhaar number must make Create_HTML report failure. The call is made directly
// because Render would flag the failure as an error.
TEST(ITR3Template, ShortAadhaarFailsThePreview) {
  json j = Full();
  Form(j)["PartA_GEN1"]["PersonalInfo"]["AadhaarCardNo"] = "12345";
  const HtmlResult r = Create_HTML(j.dump());
  EXPECT_FALSE(r.ok());
}

}  // namespace
}  // namespace preview
