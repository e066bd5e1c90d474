// The ITR-4 code table: its size and types, the spellings that are easy to
// lose, and what getEnum and getEnumWithVal print from it.
#include "internal/itr1_enums.h"
#include "internal/itr4_enums.h"
#include "internal/template_functions.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace preview {
namespace {

using internal::Value;

// Looks up the text of one code in one table and throws std::runtime_error naming the table or the
// code when either is absent, so a missing entry fails the test with that message; the returned
// reference points into ITR4Enums' own entry.
const std::string& Text(const std::string& table, const std::string& code) {
  const auto t = ITR4Enums.find(table);
  if (t == ITR4Enums.end()) throw std::runtime_error("no table " + table);
  const auto c = t->second.Enum.find(code);
  if (c == t->second.Enum.end()) throw std::runtime_error("no code " + code + " in " + table);
  return c->second;
}

// What the template function prints for (table, value).
std::string Call(const char* function, const std::string& table, const Value& v) {
  // Static, so the function map is built from ITR4Enums once, on the first call, and every later
  // case reuses it.
  static const internal::FunctionMap functions = internal::PreviewFunctions(ITR4Enums);
  // The template functions take the table name as text first and the value to look up second.
  std::vector<Value> args = {Value::Text(table), v};
  Value out;
  // at throws std::out_of_range for a function name the map lacks; call reports failure through
  // its returned string, which is empty on success.
  const std::string error = functions.at(function).call(args, out);
  // A non-empty error is recorded against the table, but the case still goes on and returns
  // whatever the call left in out.
  EXPECT_EQ(error, "") << table;
  return out.s;
}

// Counts the tables, the codes across all of them, and how many tables carry each DataType; the
// three type counts 63 + 2 + 1 add up to the 66 tables.
TEST(ITR4Enums, HoldsEveryTableAndCode) {
  size_t codes = 0;
  std::map<std::string, int> types;
  for (const auto& [name, entry] : ITR4Enums) {
    codes += entry.Enum.size();
    ++types[entry.DataType];
  }
  EXPECT_EQ(ITR4Enums.size(), 66u);
  EXPECT_EQ(codes, 1745u);
  EXPECT_EQ(types, (std::map<std::string, int>{{"string", 63}, {"", 2}, {"integer", 1}}));
  // The two tables with an empty DataType are both under PersonalInfo.Address, and
  // FilingStatus.ReturnFileSec is the only integer table.
  EXPECT_EQ(ITR4Enums.at("PersonalInfo.Address.StateCode").DataType, "");
  EXPECT_EQ(ITR4Enums.at("PersonalInfo.Address.CountryCode").DataType, "");
  EXPECT_EQ(ITR4Enums.at("FilingStatus.ReturnFileSec").DataType, "integer");
}

TEST(ITR4Enums, ListSizes) {
  // Expected code counts for the longest lists and for look-alike tables whose counts differ, such
  // as the two DeductedYr lists at 17 and 8.
  const std::map<std::string, size_t> sizes = {
      {"ScheduleBP.NatOfBus44AD.CodeAD", 315},
      {"ScheduleBP.NatOfBus44ADA.CodeADA", 38},
      {"ScheduleBP.NatOfBus44AE.CodeAE", 7},
      {"PersonalInfo.Address.CountryCode", 250},
      {"PersonalInfo.AlternateAddress.CountryCode", 250},
      {"IncomeDeductions.PropertyDetails.AddressDetailWithZipCode.CountryCode", 249},
      {"Schedule80G.Don50PercentApprReqd.DoneeWithPan.AddressDetail.StateCode", 38},
      {"TDSonOthThanSals.TDSonOthThanSalDtls.TDSSection", 59},
      {"ScheduleTDS3Dtls.TDS3Details.TDSSection", 59},
      {"TDSonOthThanSals.TDSonOthThanSalDtls.DeductedYr", 17},
      {"ScheduleTDS3Dtls.TDS3Details.DeductedYr", 8},
      {"IncomeDeductions.AllwncExemptUs10.AllwncExemptUs10Dtls.SalNatureDesc", 17},
      {"TaxExmpIntIncDtls.OthersInc.OthersIncDtls.SubCategory", 38},
      {"FilingStatus.ReturnFileSec", 9},
  };
  // at throws for an absent table, so a renamed table fails here instead of being compared as an
  // empty list.
  for (const auto& [table, n] : sizes) EXPECT_EQ(ITR4Enums.at(table).Enum.size(), n) << table;
  // The property-address country list holds 249 codes against the personal addresses' 250, and
  // code "265" is not among them.
  EXPECT_FALSE(ITR4Enums.at("IncomeDeductions.PropertyDetails.AddressDetailWithZipCode.CountryCode").Enum.contains("265"));
}

// Texts are compared byte for byte, so leading and trailing blanks, doubled spaces and commas all
// count: code "91" is " INDIA" in the home-address list but "INDIA" in the alternate one.
TEST(ITR4Enums, EntriesKeptVerbatim) {
  struct Case {
    const char* table;
    const char* code;
    std::string text;
  };
  const Case cases[] = {
      {"PersonalInfo.Address.StateCode", "21", "meghalaya"},
      {"Schedule80G.Don100Percent.DoneeWithPan.AddressDetail.StateCode", "10", "10-Goa"},
      {"PersonalInfo.Address.CountryCode", "91", " INDIA"},
      {"PersonalInfo.Address.CountryCode", "1002", " BONAIRE SINT EUSTATIUS AND SABA"},
      {"PersonalInfo.AlternateAddress.CountryCode", "1002", "BONAIRE, SINT EUSTATIUS AND SABA"},
      {"PersonalInfo.AlternateAddress.CountryCode", "91", "INDIA"},
      {"TaxExmpIntIncDtls.OthersInc.OthersIncDtls.Category", "AGRI", "Agricultural  & related incomes"},
      {"Schedule80DD.TypeOfDisability", "1", "autism, cerebral palsy, or multiple disabilities "},
      {"Schedule80U.TypeOfDisability", "1", " autism, cerebral palsy, or multiple disabilities "},
      {"IncomeDeductions.UsrDeductUndChapVIA.Section80DDBUsrType", "2", " Self or dependent - Senior Citizen"},
      {"TDSonOthThanSals.TDSonOthThanSalDtls.TDSSection", "94A", "194A- Interest other than 'Interest on securities'"},
      {"ScheduleTDS3Dtls.TDS3Details.TDSSection", "94N-F",
       "194N -First Proviso Payment of certain amounts in cash to non-filers except in case of co-operativesocieties"},
      {"TDSonOthThanSals.TDSonOthThanSalDtls.TDSSection", "96DA", "196D(1A)- Income of specified fund from securities"},
      {"ScheduleTDS3Dtls.TDS3Details.TDSSection", "4EE", "194EE- Payments in respect 7of deposits under National Savings"},
      {"TaxExmpIntIncDtls.OthersInc.OthersIncDtls.SubCategory", "10(18)",
       "10(18)-Pension received by winner of  'Param Vir Chakra' or 'Maha Vir Chakra' or 'Vir Chakra' or such other "
       "gallantry award"},
      {"TaxExmpIntIncDtls.OthersInc.OthersIncDtls.SubCategory", "10(12B)",
       "10(12B)-Any payment from the National Pension System Trust to an Central Govt. Employee"},
      {"IncomeDeductions.AllwncExemptUs10.AllwncExemptUs10Dtls.SalNatureDesc", "10(17)",
       "Sec 10(17)-Allowance MPs/MLA/MLC"},
      {"ScheduleBP.NatOfBus44ADA.CodeADA", "16019_1", "Medical Profession"},
      {"ScheduleBP.NatOfBus44ADA.CodeADA", "16021", "Social Media Influencers"},
      {"ScheduleBP.NatOfBus44AD.CodeAD", "21008_1", "Event Management"},
      {"ScheduleBP.NatOfBus44AD.CodeAD", "10001", "Hotels \u2013 Star rated"},
      {"PersonalInfo.EmployerCategory", "PSU", "Public Sector Undertaking"},
      {"PartA_139_8A.ITRFormUpdatingInc", "ITR4", "ITR4"},
  };
  // Text throws for a missing table or code, which Google Test reports as a failure of the whole
  // test, so the cases after it go unchecked.
  for (const Case& c : cases) EXPECT_EQ(Text(c.table, c.code), c.text) << c.table << " " << c.code;
}

// Lists ITR-1 writes alike are one list; ITR-4's variants are its own.
TEST(ITR4Enums, SharesItr1ListsOnlyWhereTheyAgree) {
  // Compares the full code-to-text maps, so two lists agree only when they have the same codes
  // with exactly the same texts.
  const auto same = [](const char* itr1, const char* itr4) {
    return ITR1Enums.at(itr1).Enum == ITR4Enums.at(itr4).Enum;
  };
  EXPECT_TRUE(same("ITR1_IncomeDeductions.OthersInc.OthersIncDtlsOthSrc.OthSrcNatureDesc",
                   "IncomeDeductions.OthersInc.OthersIncDtlsOthSrc.OthSrcNatureDesc"));
  EXPECT_TRUE(same("ITR1_IncomeDeductions.UsrDeductUndChapVIA.NameOfSpecDisease80DDB",
                   "IncomeDeductions.UsrDeductUndChapVIA.NameOfSpecDisease80DDB"));
  EXPECT_TRUE(same("Schedule80DD.DependentType", "Schedule80DD.DependentType"));
  EXPECT_TRUE(same("Refund.BankAccountDtls.AddtnlBankDetails.AccountType",
                   "Refund.BankAccountDtls.AddtnlBankDetails.AccountType"));
  // These pairs carry the same names in both forms but differ in their codes or their texts, so
  // each form keeps its own list.
  EXPECT_FALSE(same("ITR1_IncomeDeductions.AllwncExemptUs10.AllwncExemptUs10Dtls.SalNatureDesc",
                    "IncomeDeductions.AllwncExemptUs10.AllwncExemptUs10Dtls.SalNatureDesc"));
  EXPECT_FALSE(same("FilingStatus.ReturnFileSec", "FilingStatus.ReturnFileSec"));
  EXPECT_FALSE(same("Verification.Capacity", "Verification.Capacity"));
}

// getEnum prints a code's text and getEnumWithVal prints the code, a hyphen and the text; an empty
// value or an unknown code prints nothing, and a name that is not a table prints the value as
// given.
TEST(ITR4Enums, WhatTheTemplateFunctionsPrint) {
  struct Case {
    const char* function;
    const char* table;
    Value value;
    std::string printed;
  };
  // The number 17 finds its entry in the integer-typed ReturnFileSec table, while 15 has none and
  // prints an empty string; under getEnum, code 02 prints "02-Andhra Pradesh" from the Schedule80G
  // state list because that list's text carries the code, but only "Andhra Pradesh" from the
  // property-address list.
  const Case cases[] = {
      {"getEnum", "FilingStatus.ReturnFileSec", Value::Float(17), " 139(5)-Revised Return"},
      {"getEnum", "FilingStatus.ReturnFileSec", Value::Float(21), "139(8A)-Updated Return"},
      {"getEnum", "FilingStatus.ReturnFileSec", Value::Float(15), ""},
      {"getEnumWithVal", "ScheduleBP.NatOfBus44AD.CodeAD", Value::Text("14007"), "14007-Cyber caf\u00e9"},
      {"getEnumWithVal", "PersonalInfo.Address.StateCode", Value::Text("02"), "02-Andhra Pradesh"},
      {"getEnum", "IncomeDeductions.PropertyDetails.AddressDetailWithZipCode.StateCode", Value::Text("02"),
       "Andhra Pradesh"},
      {"getEnum", "Schedule80G.Don50PercentNoApprReqd.DoneeWithPan.AddressDetail.StateCode", Value::Text("02"),
       "02-Andhra Pradesh"},
      {"getEnumWithVal", "PersonalInfo.Address.CountryCode", Value::Text("91"), "91- INDIA"},
      {"getEnum", "IncomeDeductions.PropertyDetails.Rentdetails.Section24B.Section24BDtls.LoanTknFrom",
       Value::Text("I"), "Other than Bank"},
      {"getEnum", "Schedule80E.Schedule80EDtls.LoanTknFrom", Value::Text("I"), "Institution"},
      {"getEnum", "TDSonOthThanSals.TDSonOthThanSalDtls.DeductedYr", Value::Text("2019"), "2019-20"},
      {"getEnum", "ScheduleTDS3Dtls.TDS3Details.DeductedYr", Value::Text("2019"), "2019-20"},
      {"getEnum", "TDSonOthThanSals.TDSonOthThanSalDtls.DeductedYr", Value::Text("2024"), "2024-25"},
      {"getEnum", "PersonalInfo.Status", Value::Text(""), ""},
      {"getEnumWithVal", "PersonalInfo.Status", Value::Text("X"), ""},
      // Names the template asks for that are not tables print the value.
      {"getEnum", "FilingStatus.AssesseeRep.RepEmailID", Value::Text("rep@example.in"), "rep@example.in"},
      {"getEnum", "IncomeDeductions.PropertyDetails.PropertyOwner", Value::Text("SE"), "SE"},
      {"getEnum", "IncomeDeductions.PropertyDetails.PropCoOwnedFlg", Value::Text("YES"), "YES"},
      {"getEnum", "IncomeDeductions.PropertyDetails.IfLetOut", Value::Text("L"), "L"},
      {"getEnum", "Schedule80D.Sec80DSelfFamSrCtznHealth.SeniorCitizenFlag", Value::Text("Y"), "Y"},
      {"getEnum", "Schedule80D.Sec80DSelfFamSrCtznHealth.ParentsSeniorCitizenFlag", Value::Text("N"), "N"},
      {"getEnum", "IncomeDeductions.PropertyDetails.PropertyOwner", Value::Text(""), ""},
  };
  // Each case is run through Call, and any failure message names the table.
  for (const Case& c : cases) EXPECT_EQ(Call(c.function, c.table, c.value), c.printed) << c.table;
}

}  // namespace
}  // namespace preview
