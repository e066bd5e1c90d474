// The preview's template functions, through templates on the fixture form.
#include "fixture_form.h"
#include "internal/code_table.h"

#include <gtest/gtest.h>

namespace {

// One template body, the form-node members it renders on, and the expected result.
struct Case {
  std::string body;
  std::string json;  // members of the form node
  std::string want;  // exact output, or "ERROR:" and part of the message
};

// Wraps the members in the ITR/ITR1 envelope; an empty string gives an empty form node, whose
// fields read as zero values.
std::string Doc(const std::string& members) { return R"({"ITR":{"ITR1":{)" + members + "}}}"; }

// Notable rules: exist is false for "", empty or missing lists and nil, and errors on a number.
// getEnum with an unknown table echoes the value escaped, and a non-string table name gives "". An
// integer table takes only a number read from the return, so a literal 11 or "11" fails.
// printNumber rounds half to even (12.5→12, 13.5→14, -2.5→-2), prints nothing for zero, reformats
// valid dates and passes other text through. printAmount prints 0 for zero.
const Case kCases[] = {
    // incr
    {"{{incr 0}} {{incr (incr 1)}}", "", "1 3"},
    // exist
    {R"({{exist ""}} {{exist "a"}} {{exist .Rows}} {{exist nil}})", "", "false true false false"},
    {"{{exist .Rows}}", R"("Rows":[{}])", "true"},
    {"{{exist .GrossSalary}}", "", "ERROR:exist"},
    // getEnum
    {"{{getEnum \"PersonalInfo.StateCode\" .PersonalInfo.StateCode}}", R"("PersonalInfo":{"StateCode":"08"})", "Rajasthan"},
    {"{{getEnum \"PersonalInfo.StateCode\" .PersonalInfo.StateCode}}", R"("PersonalInfo":{"StateCode":"99"})", ""},
    {"{{getEnum \"PersonalInfo.StateCode\" \"A&B\"}}", "", "&lt;Both&gt;"},
    {"{{getEnum \"No.Such.Table\" \"CODE<1>\"}}", "", "CODE&lt;1&gt;"},
    {"{{getEnum \"No.Such.Table\" .GrossSalary}}", R"("GrossSalary":2500000)", "2.5e+06"},
    {"{{getEnum \"No.Such.Table\" nil}}", "", ""},
    {"{{getEnum 5 \"08\"}}", "", ""},
    {"{{getEnum \"ReturnFileSec\" .ReturnFileSec}}", R"("ReturnFileSec":11)", "139(1)-On or before due date"},
    {"{{getEnum \"ReturnFileSec\" .ReturnFileSec}}", R"("ReturnFileSec":12.9)", "139(4)-After due date"},
    {"{{getEnum \"ReturnFileSec\" .ReturnFileSec}}", "", ""},
    {"{{getEnum \"ReturnFileSec\" \"11\"}}", "", "ERROR:takes a number"},
    {"{{getEnum \"ReturnFileSec\" 11}}", "", "ERROR:takes a number"},
    {"{{getEnum \"ReturnFileSec\" nil}}", "", "ERROR:takes a number"},
    {"{{getEnum \"PersonalInfo.StateCode\" .GrossSalary}}", R"("GrossSalary":8)", ""},
    {"{{getEnum \"Rate\" .Rate}}", R"("Rate":2.5)", "two and a half"},
    {"{{getEnum \"Rate\" .Rate}}", R"("Rate":3)", "three"},
    // getEnumWithVal
    {"{{getEnumWithVal \"ReturnFileSec\" .ReturnFileSec}}", R"("ReturnFileSec":11)", "11-139(1)-On or before due date"},
    {"{{getEnumWithVal \"PersonalInfo.StateCode\" \"27\"}}", "", "27-Maharashtra"},
    {"{{getEnumWithVal \"PersonalInfo.StateCode\" \"28\"}}", "", ""},
    {"{{getEnumWithVal \"Nope\" \"28\"}}", "", "28"},
    {"{{getEnumWithVal 1 \"28\"}}", "", ""},
    {"{{getEnumWithVal \"ReturnFileSec\" \"11\"}}", "", "ERROR:takes a number"},
    // comp
    {"{{comp .Flag \"Y\"}}", R"("Flag":"Y")", "checked"},
    {"{{comp .Flag \"Y\"}}", R"("Flag":"y")", ""},
    {"{{comp .GrossSalary \"0\"}}", "", ""},
    {"{{comp nil \"\"}}", "", ""},
    // printDecimal
    {"{{printDecimal .Rate}}", R"("Rate":12.25)", "12.2\n"},
    {"{{printDecimal .Rate}}", R"("Rate":7)", "7.0\n"},
    {"{{printDecimal .Rate}}", "", ""},
    {"{{printDecimal .Rate}}", R"("Rate":-0.05)", "-0.1\n"},
    {"{{printDecimal .Flag}}", "", "ERROR:printDecimal"},
    // printNumber
    {"{{printNumber .GrossSalary}}", "", ""},
    {"{{printNumber .GrossSalary}}", R"("GrossSalary":12.5)", "12\n"},
    {"{{printNumber .GrossSalary}}", R"("GrossSalary":13.5)", "14\n"},
    {"{{printNumber .GrossSalary}}", R"("GrossSalary":-2.5)", "-2\n"},
    {"{{printNumber .GrossSalary}}", R"("GrossSalary":-0.4)", "0\n"},
    {"{{printNumber .GrossSalary}}", R"("GrossSalary":1234567)", "1234567\n"},
    {"{{printNumber 0}} {{printNumber 5}}", "", " 5\n"},
    {"{{printNumber nil}}", "", ""},
    {"{{printNumber .PersonalInfo.DOB}}", R"("PersonalInfo":{"DOB":"2024-03-31"})", "31/03/2024"},
    {"{{printNumber .PersonalInfo.DOB}}", R"("PersonalInfo":{"DOB":"2024-02-30"})", "2024-02-30"},
    {"{{printNumber .PersonalInfo.PAN}}", R"("PersonalInfo":{"PAN":"ABCDE1234F"})", "ABCDE1234F"},
    {"{{printNumber .Other}}", "", "ERROR:printNumber"},
    {"{{printNumber .Rows}}", "", "ERROR:printNumber"},
    {"{{printNumber true}}", "", "ERROR:printNumber"},
    // printAmount
    {"{{printAmount .GrossSalary}}", "", "0"},
    {"{{printAmount .GrossSalary}}", R"("GrossSalary":-0.5)", "0"},
    {"{{printAmount .GrossSalary}}", R"("GrossSalary":100000)", "1,00,000"},
    {"{{printAmount .GrossSalary}}", R"("GrossSalary":1234567.89)", "12,34,567"},
    {"{{printAmount .GrossSalary}}", R"("GrossSalary":-98765432.1)", "-9,87,65,432"},
    {"{{printAmount 1234}}", "", "1,234"},
    {"{{printAmount .PersonalInfo.DOB}}", R"("PersonalInfo":{"DOB":"2025-07-31"})", "31/07/2025"},
    {"{{printAmount nil}}|{{printAmount .Other}}|{{printAmount true}}", "", "||"},
    // printMaskedAadharNo
    {"{{printMaskedAadharNo .PersonalInfo.AadhaarCardNo}}", R"("PersonalInfo":{"AadhaarCardNo":"123456789012"})", "1xxx xxxx 9012"},
    {"{{printMaskedAadharNo .PersonalInfo.AadhaarCardNo}}", R"("PersonalInfo":{"AadhaarCardNo":"1234567890123"})", "1xxx xxxx 9012"},
    {"{{printMaskedAadharNo .PersonalInfo.AadhaarCardNo}}", "", ""},
    {"{{printMaskedAadharNo .GrossSalary}}", "", ""},
    {"{{printMaskedAadharNo .PersonalInfo.AadhaarCardNo}}", R"("PersonalInfo":{"AadhaarCardNo":"12345678901"})", "ERROR:shorter than 12"},
    // printDateOfFiling
    {"[{{printDateOfFiling .Flag}}]", R"("Flag":"2025-01-01")", "[]"},
    // emptiness test used by the templates
    {R"({{if ne (printNumber .GrossSalary) ""}}y{{else}}n{{end}})", R"("GrossSalary":0)", "n"},
    {R"({{if ne (printNumber .Flag) ""}}y{{else}}n{{end}})", R"("Flag":"x")", "y"},
};

// Parameterised over kCases so that each entry runs and reports as its own test.
class FunctionCases : public ::testing::TestWithParam<Case> {};

// Exact matches include the trailing newline that printNumber and printDecimal put after a number,
// while an empty result has none: "{{printNumber 0}} {{printNumber 5}}" gives " 5\n".
TEST_P(FunctionCases, Output) {
  const Case& c = GetParam();
  // Every case renders on the fixture form, so the enum paths above refer to fixture tables.
  std::string got = fixture::Render(c.body, Doc(c.json));
  // An expected value that starts with "ERROR:" asks for a failed render rather than an exact
  // match.
  if (c.want.rfind("ERROR:", 0) == 0) {
    // ASSERT ends the case here, so a successful output is never searched for the message
    // fragment.
    ASSERT_EQ(got.rfind("ERROR: ", 0), 0u) << c.body << " gave " << got;
    // substr(6) drops the "ERROR:" marker and leaves only the fragment. Render's own prefix adds a
    // space after the colon, which is why the expectations omit it.
    EXPECT_NE(got.find(c.want.substr(6)), std::string::npos) << c.body << ": " << got;
  } else {
    // Any other expectation must equal the whole output, byte for byte.
    EXPECT_EQ(got, c.want) << c.body;
  }
}

// Names the tests by index ("case0", "case1", …), since the bodies contain characters that test
// names cannot hold.
INSTANTIATE_TEST_SUITE_P(Functions, FunctionCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return "case" + std::to_string(info.index); });

}  // namespace
