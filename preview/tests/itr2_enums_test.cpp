// The ITR-2 code table: its size, the lists it shares with ITR-1 and where
// they differ, and lookups through the table's data types.
#include "internal/code_table.h"
#include "internal/itr1_enums.h"
#include "internal/itr2_enums.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace preview {
namespace {

using internal::CodeLookup;
using internal::LookupCode;
using internal::Value;

// Checks ITR2Enums, the ITR-2 code table: its totals of tables, codes and data types, the exact
// description stored under chosen codes, what LookupCode returns for a Value against each table's
// data type, and the sizes of the country and section lists it shares with ITR-1. Text reads a
// description straight from the map, while Printed goes through LookupCode, so storage and lookup
// are tested apart.
const std::string& Text(const std::string& table, const std::string& code) {
  // The function returns a reference into the map, so a missing table or code has nothing to refer
  // to and throws; gtest then fails the test with the key named in the message.
  const auto t = ITR2Enums.find(table);
  if (t == ITR2Enums.end()) throw std::runtime_error("no table " + table);
  const auto c = t->second.Enum.find(code);
  if (c == t->second.Enum.end()) throw std::runtime_error("no code " + code + " in " + table);
  return c->second;
}

// What getEnum prints for the value: the description, or nothing.
std::string Printed(const std::string& table, const Value& v) {
  // LookupCode reports a rejected value through error and a miss through status, and only Found
  // carries a description, so an unknown code and a missing table both print as the empty string.
  const internal::CodeResult r = LookupCode(ITR2Enums, table, v);
  // A non-empty error fails the check but does not stop the function, so the caller still compares
  // the printed text.
  EXPECT_TRUE(r.error.empty()) << r.error;
  return r.status == CodeLookup::Found ? r.description : "";
}

// A list used by several tables is counted once per table name, so the 7353 codes are entries
// summed over all 169 tables, not distinct lists.
TEST(ITR2Enums, HoldsEveryTableAndCode) {
  size_t codes = 0, empty = 0;
  std::map<std::string, int> types;
  for (const auto& [name, entry] : ITR2Enums) {
    codes += entry.Enum.size();
    // The bool from empty() adds 0 or 1, counting the tables that hold no codes.
    empty += entry.Enum.empty();
    ++types[entry.DataType];
  }
  EXPECT_EQ(ITR2Enums.size(), 169u);
  EXPECT_EQ(codes, 7353u);
  EXPECT_EQ(empty, 4u);
  // The six counts sum to the table total checked above, 129 + 31 + 6 + 1 + 1 + 1 = 169, so a
  // retyped table breaks this check even when the table count holds.
  const std::map<std::string, int> expected = {{"string", 129}, {"", 31}, {"integer", 6},
                                               {"number", 1},   {"object", 1}, {"array", 1}};
  EXPECT_EQ(types, expected);
}

TEST(ITR2Enums, LookupsFollowTheTablesDataTypes) {
  struct Case {
    const char* table;
    Value value;
    std::string printed;
  };
  // An integer table cuts the fraction: 2021.7 looks up 2021 and prints "2021-22", not a 2022 row.
  // The number table SplRatePercent finds 12.5 and 30 given as floats, 30 printing without a
  // decimal point, but given the text "12.5" it finds nothing and reports no error, since Printed
  // requires an empty error. The jurisdiction list misses 91 but hits "2", while the section 89A
  // list is keyed by letters and misses "2".
  const Case cases[] = {
      {"ScheduleTDS2.TDSOthThanSalaryDtls.DeductedYr", Value::Float(2021), "2021-22"},
      {"ScheduleTDS2.TDSOthThanSalaryDtls.DeductedYr", Value::Float(2021.7), "2021-22"},
      {"ScheduleTCS.TCS.DeductedYr", Value::Float(2024), "2024"},
      {"PartA_GEN1.FilingStatus.ReturnFileSec", Value::Float(17), "139(5)-Revised Return"},
      {"PartA_GEN1.PersonalInfo.Address.CountryCode", Value::Text("9998"),
       "9998-Not Applicable (Not Resident in any Country)"},
      {"PartA_GEN1.FilingStatus.JurisdictionResPrevYr.JurisdictionResPrevYrDtls.JurisdictionResidence",
       Value::Text("91"), ""},
      {"PartA_GEN1.FilingStatus.JurisdictionResPrevYr.JurisdictionResPrevYrDtls.JurisdictionResidence",
       Value::Text("2"), "2-UNITED STATES OF AMERICA"},
      {"ScheduleS.Salaries.Salarys.IncomeNotified89AType.NOT89ACountrycode", Value::Text("US"), "United States"},
      {"ScheduleS.Salaries.Salarys.IncomeNotified89AType.NOT89ACountrycode", Value::Text("2"), ""},
      {"ScheduleSI.SplCodeRateTax.SplRatePercent", Value::Float(12.5), "12.5"},
      {"ScheduleSI.SplCodeRateTax.SplRatePercent", Value::Float(30), "30"},
      {"ScheduleSI.SplCodeRateTax.SplRatePercent", Value::Text("12.5"), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Printed(c.table, c.value), c.printed) << c.table;
  // An integer table takes only a number.
  EXPECT_FALSE(LookupCode(ITR2Enums, "ScheduleTDS2.TDSOthThanSalaryDtls.DeductedYr", Value::Text("2021")).error.empty());
}

// Descriptions are compared character for character, so a leading space (" Non Resident Account"),
// a trailing space after "received", a space after a hyphen ("226- BURKINA FASO") and the
// different texts one code carries in different lists must all stay as stored.
TEST(ITR2Enums, EntriesKeptVerbatim) {
  struct Case {
    const char* table;
    const char* code;
    std::string text;
  };
  // State 27 is "Rajasthan" for the alternate address but "27-Rajasthan" for the main one, and
  // country 91 is "91-India", "INDIA" or "91-INDIA" by table. Section keys are not the printed
  // section: key "94O" holds the text for 194O and "96DA" that for 196D(1A).
  const Case cases[] = {
      {"PartA_GEN1.PersonalInfo.AlternateAddress.StateCode", "27", "Rajasthan"},
      {"PartA_GEN1.PersonalInfo.Address.StateCode", "27", "27-Rajasthan"},
      {"ScheduleAL.ImmovableDetails.AddressAL.StateCode", "15", "15-Kartnataka"},
      {"ScheduleHP.PropertyDetails.AddressDetailWithZipCode.StateCode", "15", "15-Karnataka"},
      {"PartA_GEN1.PersonalInfo.Address.CountryCode", "91", "91-India"},
      {"PartA_GEN1.PersonalInfo.Address.CountryCode", "226", "226- BURKINA FASO"},
      {"PartA_GEN1.PersonalInfo.Address.CountryCode", "886", "886-TAIWAN"},
      {"PartA_GEN1.PersonalInfo.Address.CountryCode", "1002", "1002-BONAIRE, SINT EUSTATIUS AND SABA"},
      {"PartA_GEN1.PersonalInfo.AlternateAddress.CountryCode", "91", "INDIA"},
      {"PartA_GEN1.PersonalInfo.AlternateAddress.CountryCode", "670", "TIMOR-LESTE (EAST TIMOR)"},
      {"ScheduleFSI.ScheduleFSIDtls.CountryCodeExcludingIndia", "91", "91-INDIA"},
      {"ScheduleFSI.ScheduleFSIDtls.CountryCodeExcludingIndia", "1002", "1002-BONAIRE SINT EUSTATIUS AND SABA"},
      {"ScheduleFSI.ScheduleFSIDtls.CountryCodeExcludingIndia", "886", "886-TAIWAN, PROVINCE OF CHINA[A]"},
      {"ScheduleTDS3.TDS3onOthThanSalDtls.TDSSection", "94O",
       "194O- Payment of certain sums by e-commerce operator to e-commerce participant"},
      {"ScheduleTDS2.TDSOthThanSalaryDtls.TDSSection", "94A", "194A- Interest other than 'Interest on securities'"},
      {"ScheduleTDS2.TDSOthThanSalaryDtls.TDSSection", "96DA", "196D(1A)/6DA- Income of specified fund from securities"},
      {"PartB_TTI.Refund.BankAccountDtls.AddtnlBankDetails.AccountType", "NRO", " Non Resident Account"},
      {"ScheduleS.Salaries.Salarys.NatureOfProfitInLieuOfSalary.OthersIncDtls.NatureDesc", "OTH", " Any other"},
      {"ScheduleS.AllwncExemptUs10.AllwncExemptUs10Dtls.SalNatureDesc", "10(10)",
       "Sec 10(10)-Death-cum-retirement gratuity received "},
      {"ScheduleAMTC.ScheduleAMTCDtls.AssYr", "2013-14", "2013-14"},
  };
  // Text throws on a missing key and gtest ends the whole test there, so cases after a missing key
  // go unchecked.
  for (const Case& c : cases) EXPECT_EQ(Text(c.table, c.code), c.text) << c.table << " " << c.code;
}

// The country lists differ by count: 251 codes for the main address, 250 for the treaty relief and
// alternate address lists, 249 for Schedule AL.
TEST(ITR2Enums, SharedListsDifferWhereTheyShould) {
  const auto size = [](const char* t) { return ITR2Enums.at(t).Enum.size(); };
  EXPECT_EQ(size("PartA_GEN1.PersonalInfo.Address.CountryCode"), 251u);
  EXPECT_EQ(size("ScheduleTR1.ScheduleTR.CountryCodeExcludingIndia"), 250u);
  EXPECT_EQ(size("PartA_GEN1.PersonalInfo.AlternateAddress.CountryCode"), 250u);
  EXPECT_EQ(size("ScheduleAL.ImmovableDetails.AddressAL.CountryCode"), 249u);
  // Absence is checked with count because Text would throw; Schedule AL's list is the one without
  // code 265.
  EXPECT_EQ(ITR2Enums.at("ScheduleAL.ImmovableDetails.AddressAL.CountryCode").Enum.count("265"), 0u);
  // ITR-2's TDS2 section list has 59 codes, one fewer than the same table in ITR-3.
  EXPECT_EQ(size("ScheduleTDS2.TDSOthThanSalaryDtls.TDSSection"), 59u);
  // ITR-1's shared lists are unchanged by the ITR-2 variants built from them.
  EXPECT_EQ(ITR1Enums.at("PersonalInfo.Address.CountryCode").Enum.size(), 250u);
  EXPECT_EQ(ITR1Enums.at("PersonalInfo.Address.CountryCode").Enum.at("91"), "INDIA");
}

}  // namespace
}  // namespace preview
