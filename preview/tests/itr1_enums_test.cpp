// The ITR-1 code table: its size and the entries whose spelling is easy to lose.
#include "internal/itr1_enums.h"

#include <gtest/gtest.h>

#include <string>

namespace preview {
namespace {

// Looks up one code's text in one table and throws a runtime_error naming the missing table or
// code, so a failed lookup inside the loop reports what was absent instead of dereferencing end().
const std::string& Text(const std::string& table, const std::string& code) {
  const auto t = ITR1Enums.find(table);
  if (t == ITR1Enums.end()) throw std::runtime_error("no table " + table);
  const auto c = t->second.Enum.find(code);
  if (c == t->second.Enum.end()) throw std::runtime_error("no code " + code + " in " + table);
  return c->second;
}

// Totals are taken across every table, so adding or dropping any table or any single code changes
// a count and fails.
TEST(ITR1Enums, HoldsEveryTableAndCode) {
  size_t codes = 0;
  for (const auto& [name, entry] : ITR1Enums) codes += entry.Enum.size();
  EXPECT_EQ(ITR1Enums.size(), 55u);
  EXPECT_EQ(codes, 1432u);
}

// DataType is counted per table: 53 of the 55 tables are "string", and the other two are checked
// by name below.
TEST(ITR1Enums, DataTypes) {
  size_t strings = 0;
  for (const auto& [name, entry] : ITR1Enums) strings += entry.DataType == "string";
  EXPECT_EQ(strings, 53u);
  EXPECT_EQ(ITR1Enums.at("FilingStatus.ReturnFileSec").DataType, "integer");
  EXPECT_EQ(ITR1Enums.at("Schedule80U.NatureOfDisability").DataType, "object");
}

TEST(ITR1Enums, EntriesKeptVerbatim) {
  struct Case {
    const char* table;
    const char* code;
    std::string text;
  };
  const Case cases[] = {
      {"FilingStatus.ReturnFileSec", "11", "139(1)-On or before due date"},
      {"FilingStatus.ReturnFileSec", "12", " 139(4)-After due date"},
      {"FilingStatus.ReturnFileSec", "21", " 139(8A)-Updated Return"},
      {"PersonalInfo.Address.CountryCode", "91", "INDIA"},
      {"PersonalInfo.Address.CountryCode", "265", "MALAWI"},
      {"PersonalInfo.Address.CountryCode", "670", "TIMOR-LESTE\u00a0(EAST TIMOR)"},
      {"PersonalInfo.AlternateAddress.CountryCode", "670", "TIMOR-LESTE\u00a0(EAST TIMOR)"},
      {"ITR1_IncomeDeductions.PropertyDetails.AddressDetailWithZipCode.CountryCode", "670", "TIMOR-LESTE (EAST TIMOR)"},
      {"PersonalInfo.Address.CountryCode", "225", "C\u00d4TE D'IVOIRE"},
      {"PersonalInfo.Address.StateCode", "21", "meghalaya"},
      {"PersonalInfo.Address.StateCode", "27", "Rajasthan"},
      {"Schedule80G.Don50PercentApprReqd.DoneeWithPan.AddressDetail.StateCode", "27", "27-Rajasthan"},
      {"Schedule80GGA.DonationDtlsSciRsrchRuralDev.AddressDetail.StateCode", "99", "99-Foreign"},
      {"TDSonOthThanSals.TDSonOthThanSal.TDSSection", "94A", "194A- Interest other than 'Interest on securities'"},
      {"ScheduleTDS3Dtls.TDS3Details.TDSSection", "94A", "194A- Interest other than 'Interest on securities"},
      {"TDSonOthThanSals.TDSonOthThanSal.TDSSection", "94N-F",
       "-194N -First Proviso Payment of certain amounts in cash to non-filers except in case of co-operativesocieties"},
      {"ScheduleTDS3Dtls.TDS3Details.TDSSection", "94N-F",
       "194N -First Proviso Payment of certain amounts in cash to non-filers except in case of co-operativesocieties"},
      {"ScheduleTDS3Dtls.TDS3Details.TDSSection", "94J-B", "194J(b)- Fees for professional  services or royalty etc"},
      {"ITR1_IncomeDeductions.ExemptIncAgriOthUs10.ExemptIncAgriOthUs10Dtls.NatureDesc", "LTCG",
       "LTCG u/s 112A not exceeding  Rs. 1 Lakh"},
      {"ITR1_IncomeDeductions.ExemptIncAgriOthUs10.ExemptIncAgriOthUs10Dtls.NatureDesc", "10(18)",
       "Sec 10(18)-Pension received by winner of \"Param Vir Chakra\" or \"Maha Vir Chakra\" or \"Vir Chakra\" or such "
       "other gallantry award"},
      {"ITR1_IncomeDeductions.ExemptIncAgriOthUs10.ExemptIncAgriOthUs10Dtls.NatureDesc", "AGRI",
       "Agriculture Income (\u2264 Rs.5000)"},
      {"Schedule80GGA.DonationDtlsSciRsrchRuralDev.RelevantClauseUndrDedClaimed", "80GGA2cc",
       " 80GGA(2)(cc) Sum paid for Afforestation, to the funds, which are notified by Central Govt"},
      {"Schedule80DD.DependentType", "8", "Member of the HUF (in case of HUF)"},
      {"ScheduleTCS.TCS.CollectedYr", "2008", "2008-09"},
      {"TDSonOthThanSals.TDSonOthThanSal.DeductedYr", "2025", "2025-26"},
      {"ScheduleTDS3Dtls.TDS3Details.DeductedYr", "2017", "2017-18"},
      {"Refund.BankAccountDtls.AddtnlBankDetails.UseForRefund", "true", "true"},
  };
  // A missing table or code throws from Text, which fails this test and names the failed lookup.
  for (const Case& c : cases) EXPECT_EQ(Text(c.table, c.code), c.text) << c.table << " " << c.code;
}

// Tables that look like copies differ in content: the property address country list has one code
// fewer than the taxpayer's list and lacks "265", and the TDS3 DeductedYr table is half the size
// of the TDS2 one and lacks "2016".
TEST(ITR1Enums, SharedListsDifferWhereTheyShould) {
  EXPECT_EQ(ITR1Enums.at("PersonalInfo.Address.CountryCode").Enum.size(), 250u);
  const auto& property = ITR1Enums.at("ITR1_IncomeDeductions.PropertyDetails.AddressDetailWithZipCode.CountryCode").Enum;
  EXPECT_EQ(property.size(), 249u);
  EXPECT_EQ(property.count("265"), 0u);
  EXPECT_EQ(ITR1Enums.at("ScheduleTDS3Dtls.TDS3Details.DeductedYr").Enum.size(), 9u);
  EXPECT_EQ(ITR1Enums.at("ScheduleTDS3Dtls.TDS3Details.DeductedYr").Enum.count("2016"), 0u);
  EXPECT_EQ(ITR1Enums.at("TDSonOthThanSals.TDSonOthThanSal.DeductedYr").Enum.size(), 18u);
}

}  // namespace
}  // namespace preview
