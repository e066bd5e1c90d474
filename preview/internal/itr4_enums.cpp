// ITR-4 code table. Descriptions are kept exactly as the return schema writes
// them (leading and trailing blanks, spellings included): the preview prints
// them as they are. Lists that ITR-1 writes alike come from the shared lists.
#include "itr4_enums.h"

#include "shared_code_lists.h"

#include <span>
#include <string>
#include <string_view>

namespace preview {
namespace {

using internal::Amended;
using internal::Code;
using internal::CodeEntry;

// Pairs a dotted member path with its codes so that Build can add every plain entry through one
// loop instead of one emplace each. Because codes is a span, both the arrays below and the lists
// from shared_code_lists.h fit it.
struct ListedTable {
  std::string_view name;
  std::span<const Code> codes;
};

// Read at PersonalInfo.Status. Each code is the one-letter value the return stores, and the text
// is what the preview prints for it.
constexpr Code kStatus[] = {
    {"I", "Individual"},
    {"H", "HUF"},
    {"F", "Firm (other than LLP)"},
};

// Read at PersonalInfo.EmployerCategory. The entries keep the schema's order, which is not
// alphabetical, so a new code goes where the schema puts it.
constexpr Code kEmployerCategory[] = {
    {"SGOV", "State Government"},
    {"PE", "Pensioners - Central Government"},
    {"PESG", "Pensioners - State Government"},
    {"PEPS", "Pensioners - Public sector undertaking"},
    {"PEO", "Pensioners - Others"},
    {"OTH", "Others"},
    {"CGOV", "Central Government"},
    {"NA", "Not Applicable"},
    {"PSU", "Public Sector Undertaking"},
};

// Section of filing: the one table keyed by integers.
constexpr Code kReturnFileSec[] = {
    {"11", "139(1)-On or before due date"},
    {"12", "139(4)-After due date"},
    {"13", "142(1)"},
    {"14", "148"},
    {"16", "153C"},
    {"17", " 139(5)-Revised Return"},
    {"18", "139(9)"},
    {"20", "119(2)(b) - After condonation of delay"},
    {"21", "139(8A)-Updated Return"},
};

// Keyed "1" to "4" as text and read at
// FilingStatus.Clauseiv7provisio139iDtls.Clauseiv7provisio139iNature. That is a row of a list
// whose schema members carry lowercase-initial spellings.
constexpr Code kSeventhProvisoConditions[] = {
    {"1", "The total sales, turnover or gross receipts, as the case may be, of the person in the business exceeds sixty lakh rupees during the previous year"},
    {"2", "The total gross receipts of the person in profession exceeds ten lakh rupees during the previous year"},
    {"3", "The aggregate of tax deducted at source and tax collected at source during the previous year, in the case of the person, is twenty-five thousand rupees or more(fifty thousand for resident senior citizen)"},
    {"4", "The deposit in one or more savings bank account of the person, in aggregate, is fifty lakh rupees or more, in the previous year"},
};

// Read at FilingStatus.AssesseeRep.RepCapacity, the record filled only when a representative
// files.
constexpr Code kRepCapacity[] = {
    {"M", "Manager"},
    {"G", "Guardian"},
    {"O", "Other"},
    {"L", "Legal Heir"},
};

// Adds NA beside yes and no. Only the two Form 10-IEA flags Form10IEAEarlierAYOldRegime and
// OptOutNewTaxRegime_Form10IEA_AY24_25 use it; the other FilingStatus flags take the shared
// YesNoList.
constexpr Code kYesNoNotApplicable[] = {
    {"Y", "Yes"},
    {"N", "No"},
    {"NA", "Not applicable"},
};

// Codes equal their texts, so the printed year is the stored one. This list allows two years,
// while kAssYrF10IEANewTaxReg allows only the later.
constexpr Code kForm10IEAAssYear[] = {
    {"2024-25", "2024-25"},
    {"2025-26", "2025-26"},
};

constexpr Code kAssYrF10IEANewTaxReg[] = {
    {"2025-26", "2025-26"},
};

// Read at Verification.Capacity: the one-letter capacity in which the return is verified.
constexpr Code kCapacity[] = {
    {"S", "Self"},
    {"R", "Representative"},
    {"K", "Karta"},
    {"P", "Partner"},
};




// Read at ScheduleBP.GoodsDtlsUs44AE.OwnedLeasedHiredFlag, one value per goods carriage row.
constexpr Code kOwnedLeasedHired[] = {
    {"OWN", "Owned"},
    {"LEASE", "Leased"},
    {"HIRED", "Hired"},
};

// The key IncomeDeductions.TypeOfHP gets these three one-letter codes through the listed table.
constexpr Code kTypeOfHP[] = {
    {"S", "Self Occupied"},
    {"L", "Let Out"},
    {"D", "Deemed let Out"},
};

// Keyed by two-letter country codes, separate from the numeric codes of the shared country list.
constexpr Code kNotified89ACountries[] = {
    {"US", "United States of America"},
    {"UK", "United Kingdom of Great Britain and Northern Ireland"},
    {"CA", "Canada"},
};

// Read at TaxExmpIntIncDtls.OthersInc.OthersIncDtls.Category. The SubCategory beside it uses an
// amended shared list instead of a local array.
constexpr Code kExemptIncomeCategories[] = {
    {"AGRI", "Agricultural  & related incomes"},
    {"GOVC", "Compensation/other sums received by government or other approved entities"},
    {"ISI", "Income from specified Investments"},
    {"SSRA", "Specified sums received by armed forces personnel"},
    {"SRSC", "Sums received by Senior Citizens/Minors"},
    {"SRST", "Sums received by specified Category of Taxpayers"},
    {"SRPC", "Sums received from policies/contributions such as LIC/NPS/PF/Sukanya Samriddhi Yojana"},
    {"OTH", "Other Incomes"},
};

// Differs from kSelfDisabilityTypes only in the blanks around code 1's text. That is why the 80DD
// and 80U type members need separate arrays.
constexpr Code kDependentDisabilityTypes[] = {
    {"1", "autism, cerebral palsy, or multiple disabilities "},
    {"2", "others"},
};

constexpr Code kSelfDisabilityTypes[] = {
    {"1", " autism, cerebral palsy, or multiple disabilities "},
    {"2", "others"},
};

// Read at IncomeDeductions.UsrDeductUndChapVIA.Section80DDBUsrType. Code 2's text begins with a
// blank.
constexpr Code kSection80DDBUsrType[] = {
    {"1", "Self or dependent"},
    {"2", " Self or dependent - Senior Citizen"},
};

// Heads of income for TDS other than salary: five codes including NA. The BP and OS texts are
// spelt differently from kHeadsOfIncomeTds3.
constexpr Code kHeadsOfIncomeTds2[] = {
    {"BP", "Income from business and Profession"},
    {"HP", "Income from House Property"},
    {"OS", "Income from Other Source"},
    {"EI", "Exempt Income"},
    {"NA", "Not Applicable"},
};

// Heads of income for the tenant TDS rows: four codes in a different order and without NA.
constexpr Code kHeadsOfIncomeTds3[] = {
    {"HP", "Income from House Property"},
    {"BP", "Income from Business & Profession"},
    {"OS", "Income from Other Sources"},
    {"EI", "Exempt Income"},
};

// The home address writes every country with a leading blank, and Bonaire
// without its comma; the secondary address writes the plain names.
EnumEntry HomeAddressCountries() {
  // Starts from the shared country list with the same explicit empty second argument that Build
  // passes for the home StateCode. The alternate address takes CodeEntry's default instead.
  EnumEntry e = CodeEntry(internal::CountryList(), "");
  // Edits each description in place through the structured binding, so a text "X" becomes " X".
  // The codes stay unchanged.
  for (auto& [code, text] : e.Enum) text = " " + text;
  // Runs after the prefix loop, so the text given for code 1002 carries its own leading blank.
  // Amending before the loop would give that entry two blanks.
  return Amended(std::move(e), {{"1002", " BONAIRE SINT EUSTATIUS AND SABA"}});
}

EnumEntry TdsSections() {
  // Built once per call and used for both TDSSection paths, so the two TDS schedules print the
  // same section texts. The two listed codes take the texts written here.
  return Amended(CodeEntry(internal::TdsSectionList()),
                 {{"94N-F", "194N -First Proviso Payment of certain amounts in cash to non-filers except in case of "
                            "co-operativesocieties"},
                  {"4EE", "194EE- Payments in respect 7of deposits under National Savings"}});
}

// Fills the code table keyed by dotted member paths of the ITR-4 schema:
// "PersonalInfo.Address.StateCode" names PersonalInfo > Address > StateCode. Entries with amended,
// prefixed or computed lists come first, then the plain pairs from the listed array, then the
// updated-return tables.
EM Build() {
  using namespace internal;
  EM em;
  // The home and alternate addresses read the same state list. They differ only in the second
  // CodeEntry argument, which the home address gives explicitly.
  em.emplace("PersonalInfo.Address.StateCode", CodeEntry(StateList(), ""));
  em.emplace("PersonalInfo.Address.CountryCode", HomeAddressCountries());
  em.emplace("PersonalInfo.AlternateAddress.StateCode", CodeEntry(StateList()));
  em.emplace("PersonalInfo.AlternateAddress.CountryCode", CodeEntry(CountryList()));
  em.emplace("IncomeDeductions.PropertyDetails.AddressDetailWithZipCode.StateCode", CodeEntry(StateList()));
  // Passes no replaced texts and the single code "265" as Amended's third argument. The property
  // address country list therefore departs from the alternate address's plain one only through
  // that code.
  em.emplace("IncomeDeductions.PropertyDetails.AddressDetailWithZipCode.CountryCode",
             Amended(CodeEntry(CountryList()), {}, {"265"}));
  // The schema shares one donee type among the four donation kinds, but keys are per path, so the
  // loop adds four keys. For example,
  // "Schedule80G.Don100Percent.DoneeWithPan.AddressDetail.StateCode" gets its own copy of the
  // prefixed state list.
  for (const char* kind : {"Don100Percent", "Don100PercentApprReqd", "Don50PercentNoApprReqd", "Don50PercentApprReqd"})
    em.emplace(std::string("Schedule80G.") + kind + ".DoneeWithPan.AddressDetail.StateCode",
               WithCodePrefix(CodeEntry(StateList())));
  // Each TDSSection key calls TdsSections separately, so each entry holds its own built list.
  em.emplace("TDSonOthThanSals.TDSonOthThanSalDtls.TDSSection", TdsSections());
  em.emplace("ScheduleTDS3Dtls.TDS3Details.TDSSection", TdsSections());
  // Years of deduction print as the financial year they start ("2019" as "2019-20"), as the pages show them.
  em.emplace("TDSonOthThanSals.TDSonOthThanSalDtls.DeductedYr", internal::FinancialYears(2008, 2024));
  em.emplace("ScheduleTDS3Dtls.TDS3Details.DeductedYr", internal::FinancialYears(2017, 2024));
  // The schema declares ReturnFileSec as Number while the codes here are text such as "11". This
  // is the one entry built with the "integer" argument.
  em.emplace("FilingStatus.ReturnFileSec", CodeEntry(kReturnFileSec, "integer"));
  // The exempt allowance list takes its own text for code 10(17); every other code keeps the
  // shared text.
  em.emplace("IncomeDeductions.AllwncExemptUs10.AllwncExemptUs10Dtls.SalNatureDesc",
             Amended(CodeEntry(ExemptAllowanceList()), {{"10(17)", "Sec 10(17)-Allowance MPs/MLA/MLC"}}));
  // The exempt income sub-category list is amended for code DMD only.
  em.emplace("TaxExmpIntIncDtls.OthersInc.OthersIncDtls.SubCategory",
             Amended(CodeEntry(ExemptIncomeSubCategoryList()), {{"DMD", "Defence Medical Disability Pension"}}));

  // Path and codes pairs that need no amendment. Several keys point to the same shared list, for
  // example the four education-loan LoanTknFrom members.
  const ListedTable listed[] = {
      {"PersonalInfo.Status", kStatus},
      {"PersonalInfo.EmployerCategory", kEmployerCategory},
      {"PersonalInfo.SecondaryAdd", YesNoList()},
      {"FilingStatus.Clauseiv7provisio139iDtls.Clauseiv7provisio139iNature", kSeventhProvisoConditions},
      {"FilingStatus.AsseseeRepFlg", YesNoList()},
      {"FilingStatus.AssesseeRep.RepCapacity", kRepCapacity},
      {"FilingStatus.F10IEACurrAYNewRegime", YesNoList()},
      {"FilingStatus.F10IEACurrAYOldRegime", YesNoList()},
      {"FilingStatus.F10IEAEarlierAYNewRegime", YesNoList()},
      {"FilingStatus.NA_OptOutNewTaxReg", YesNoList()},
      {"FilingStatus.No_OptOutNewTaxReg", YesNoList()},
      {"FilingStatus.Yes_ContOptOutNewTaxReg", YesNoList()},
      {"FilingStatus.Form10IEAEarlierAYOldRegime", kYesNoNotApplicable},
      {"FilingStatus.OptOutNewTaxRegime_Form10IEA_AY24_25", kYesNoNotApplicable},
      {"FilingStatus.Form10IEAAssYear", kForm10IEAAssYear},
      {"FilingStatus.AssYrF10IEANewTaxReg", kAssYrF10IEANewTaxReg},
      {"Refund.BankAccountDtls.AddtnlBankDetails.AccountType", BankAccountTypeList()},
      {"Refund.BankAccountDtls.AddtnlBankDetails.UseForRefund", RefundFlagList()},
      {"Verification.Capacity", kCapacity},
      {"ScheduleBP.NatOfBus44AD.CodeAD", BusinessCodes44ADList()},
      {"ScheduleBP.NatOfBus44ADA.CodeADA", ProfessionCodes44ADAList()},
      {"ScheduleBP.NatOfBus44AE.CodeAE", GoodsCarriageCodes44AEList()},
      {"ScheduleBP.GoodsDtlsUs44AE.OwnedLeasedHiredFlag", kOwnedLeasedHired},
      {"ScheduleEA10_13A.Placeofwork", PlaceOfWorkList()},
      {"IncomeDeductions.TypeOfHP", kTypeOfHP},
      {"IncomeDeductions.PropertyDetails.Rentdetails.Section24B.Section24BDtls.LoanTknFrom", HouseLoanLenderList()},
      {"IncomeDeductions.OthersInc.OthersIncDtlsOthSrc.OthSrcNatureDesc", OtherSourceNatureList()},
      {"IncomeDeductions.IncomeNotified89AType.NOT89ACountrycode", kNotified89ACountries},
      {"TaxExmpIntIncDtls.OthersInc.OthersIncDtls.Category", kExemptIncomeCategories},
      {"IncomeDeductions.UsrDeductUndChapVIA.PensionContribution80CCC.TypeofIdentifier", PensionIdentifierList()},
      {"Schedule80DD.NatureOfDisability", DependentDisabilityList()},
      {"Schedule80DD.TypeOfDisability", kDependentDisabilityTypes},
      {"Schedule80DD.DependentType", DependentTypeList()},
      {"IncomeDeductions.UsrDeductUndChapVIA.Section80DDBUsrType", kSection80DDBUsrType},
      {"IncomeDeductions.UsrDeductUndChapVIA.NameOfSpecDisease80DDB", SpecifiedDiseaseList()},
      {"Schedule80E.Schedule80EDtls.LoanTknFrom", EducationLoanLenderList()},
      {"Schedule80EE.Schedule80EEDtls.LoanTknFrom", EducationLoanLenderList()},
      {"Schedule80EEA.Schedule80EEADtls.LoanTknFrom", EducationLoanLenderList()},
      {"Schedule80EEB.Schedule80EEBDtls.LoanTknFrom", EducationLoanLenderList()},
      {"Schedule80U.NatureOfDisability", SelfDisabilityList()},
      {"Schedule80U.TypeOfDisability", kSelfDisabilityTypes},
      {"TDSonOthThanSals.TDSonOthThanSalDtls.HeadOfIncome", kHeadsOfIncomeTds2},
      {"ScheduleTDS3Dtls.TDS3Details.HeadOfIncome", kHeadsOfIncomeTds3},
  };
  // Converts each string_view name to an owned std::string key. Each entry is built from the span
  // through CodeEntry with its default second argument.
  for (const ListedTable& t : listed) em.emplace(std::string(t.name), CodeEntry(t.codes));
  // Never looked up by the template (the return has no updated-return part),
  // carried so that the table is complete.
  AddUpdatedReturnTables(em, "ITR4");
  // Returns the filled table.
  return em;
}

}  // namespace

// Built once by Build during namespace-scope initialization of this file and const afterwards, so
// the preview only reads it.
const EM ITR4Enums = Build();

}  // namespace preview
