// ITR-1 code table. Descriptions are kept exactly as the return schema writes
// them (leading blanks, doubled blanks and spellings included): the preview
// prints them as they are.
#include "itr1_enums.h"

#include "shared_code_lists.h"

#include <span>
#include <string_view>

namespace preview {
namespace {

using internal::Amended;
using internal::BankAccountTypeList;
using internal::DependentDisabilityList;
using internal::DependentTypeList;
using internal::EducationLoanLenderList;
using internal::ExemptAllowanceList;
using internal::ExemptIncomeSubCategoryList;
using internal::HouseLoanLenderList;
using internal::OtherSourceNatureList;
using internal::PensionIdentifierList;
using internal::PlaceOfWorkList;
using internal::RefundFlagList;
using internal::SelfDisabilityList;
using internal::SpecifiedDiseaseList;
using internal::YesNoList;
using internal::Code;
using internal::CodeEntry;
using internal::CountryList;
using internal::StateList;
using internal::TdsSectionList;
using internal::WithCodePrefix;
using internal::FinancialYears;

// One code table given as a list: the dotted path of its field below the form node, the DataType
// handed to CodeEntry, and a view of constant codes. The span only views its array, which is why
// the arrays of this file are file-scope constexpr objects with static storage.
struct ListedTable {
  std::string_view name;
  std::string_view data_type;
  std::span<const Code> codes;
};

// Codes "1" and "2" are text here because the table is listed as "string", so a numeric 1 in the
// return finds nothing, since LookupCode matches a number only in a "number" or "integer" table.
constexpr Code kClauseiv7provisio139iNature1[] = {
    {"1", "the aggregate of tax deducted at source and tax collected at source during the previous year, in the case of the person, is twenty-five thousand rupees or more(fifty thousand for resident senior citizen)"},
    {"2", "the deposit in one or more savings bank account of the person, in aggregate, is fifty lakh rupees or more, in the previous year"},
};

// Listed as an "integer" table, so LookupCode takes only a floating-point value, cuts it toward
// zero and looks up its decimal text. Both 11.0 and 11.9 find "11", a text "11" is an error, and
// codes absent from this list such as 15, 16 or 19 are NotFound.
constexpr Code kReturnFileSec2[] = {
    {"11", "139(1)-On or before due date"},
    {"12", " 139(4)-After due date"},
    {"13", " 142(1)"},
    {"14", " 148"},
    {"17", " 139(5)-Revised Return"},
    {"18", " 139(9)"},
    {"20", " 119(2)(b)-After condonation of delay"},
    {"21", " 139(8A)-Updated Return"},
};

// Matching is a std::map find on the exact text, so case counts: "agri" is NotFound. "AGRI" and
// "OTH" also appear in kNatureDesc5 without clashing, because each table is keyed by its own path.
constexpr Code kCategory4[] = {
    {"AGRI", "Agricultural & related incomes"},
    {"GOVC", "Compensation/other sums received by government or other approved entities"},
    {"ISI", "Income from specified Investments"},
    {"OTH", "Other Incomes"},
    {"SRPC", "Sums received from policies/contributions such as LIC/NPS/PF/Sukanya Samriddhi Yojana"},
    {"SRSC", "Sums received by Senior Citizens/Minors"},
    {"SRST", "Sums received by specified Category of Taxpayers"},
    {"SSRA", "Specified sums received by armed forces personnel"},
};

// Keys mix section references such as "10(10D)" with letter codes; a text value must match them
// byte for byte, parentheses included.
constexpr Code kNatureDesc5[] = {
    {"10(10BC)", "Sec 10(10BC)-Any amount from the Central/State Govt./local authority by way of compensation on account of any disaster"},
    {"10(10D)", "2. Sec 10(10D)- Any sum received under a life insurance policy, including the sum allocated by way of bonus on such policy except sum as mentioned in sub-clause (a) to (d) of Sec.10(10D)."},
    {"10(11)", "Sec 10(11)-Statutory Provident Fund received"},
    {"10(12)", "Sec 10(12)-Recognised Provident Fund received"},
    {"10(12C)", "Sec 10(12C)-Any payment from the Agniveer Corpus Fund to a person enrolled under the Agnipath Scheme, or to his nominee."},
    {"10(13)", "Sec 10(13)-Approved superannuation fund received"},
    {"10(16)", "Sec 10(16)-Scholarships granted to meet the cost of education"},
    {"10(17)", "Sec 10(17)-Allowance MP/MLA/MLC"},
    {"10(17A)", "Sec 10(17A)-Award instituted by Government"},
    {"10(18)", "Sec 10(18)-Pension received by winner of \"Param Vir Chakra\" or \"Maha Vir Chakra\" or \"Vir Chakra\" or such other gallantry award"},
    {"10(19)", "Sec 10(19)-Armed Forces Family pension in case of death during operational duty"},
    {"10(26)", "Sec 10(26)-Any income as referred to in section 10(26)"},
    {"10(26AAA)", "Sec 10(26AAA)-Any income as referred to in section 10(26AAA)"},
    {"AGRI", "Agriculture Income (≤ Rs.5000)"},
    {"DMDP", "Defence medical disability pension"},
    {"LTCG", "LTCG u/s 112A not exceeding  Rs. 1 Lakh"},
    {"OTH", "Any Other"},
};

// Single-letter codes for the IfLetOut member of each PropertyDetails element.
constexpr Code kIfLetOut8[] = {
    {"D", "Deemed let out"},
    {"L", "Let Out"},
    {"S", "Self Occupied"},
};

// This field has its own upper-case YES/NO table instead of YesNoList, so only "YES" and "NO"
// match here.
constexpr Code kPropCoOwnedFlg9[] = {
    {"NO", "NO"},
    {"YES", "YES"},
};

// Two-letter owner codes for PropertyOwner; PropertyOwnerOther has no row in kListed.
constexpr Code kPropertyOwner10[] = {
    {"MI", "Minor"},
    {"OT", "Others"},
    {"SE", "Self"},
    {"SP", "Spouse"},
};

// Text codes "1" and "2" in a "string" table, so a numeric value does not match them.
constexpr Code kSection80DDBUsrType14[] = {
    {"1", "Self or dependent"},
    {"2", "Self or Dependent - Senior Citizen"},
};

// Codes for PersonalInfo.EmployerCategory, matched as text.
constexpr Code kEmployerCategory21[] = {
    {"CGOV", "Central Government"},
    {"NA", "Not Applicable"},
    {"OTH", "Others"},
    {"PE", "Pensioners - Central Government"},
    {"PEO", "Pensioners - Others"},
    {"PEPS", "Pensioners - Public sector undertaking"},
    {"PESG", "Pensioners - State Government"},
    {"PSU", "Public Sector Unit"},
    {"SGOV", "State Government"},
};

// Shares "N" and "Y" with kSeniorCitizenFlag26 but has "P" as its third code where that table has
// "S", so the two flags cannot share one array.
constexpr Code kParentsSeniorCitizenFlag25[] = {
    {"N", "No"},
    {"P", "No claiming for Parents"},
    {"Y", "Yes"},
};

constexpr Code kSeniorCitizenFlag26[] = {
    {"N", "No"},
    {"S", "No claiming for Self/Family"},
    {"Y", "Yes"},
};

// Used by Schedule80DD.TypeOfDisability.
constexpr Code kTypeOfDisability29[] = {
    {"1", "autism, cerebral palsy, or multiple disabilities"},
    {"2", "others"},
};

// Keys differ only in their suffix ("80GGA2a" and "80GGA2aa"), and an exact match keeps them
// apart.
constexpr Code kRelevantClauseUndrDedClaimed34[] = {
    {"80GGA2a", "80GGA(2)(a) Sum paid to Research Association or University, college or other institution for Scientific Research"},
    {"80GGA2aa", "80GGA(2)(aa) Sum paid to Research Association or University, college or other institution for Social science or Statistical Research"},
    {"80GGA2b", "80GGA(2)(b) Sum paid to an association or institution for Rural Development"},
    {"80GGA2bb", "80GGA(2)(bb) - Sum paid to PSU or Local Authority or an association or institution approved by the National Committee for carrying out any eligible project"},
    {"80GGA2c", "80GGA(2)(c) Sum paid to an association or institution for Conservation of Natural Resources or for afforestation"},
    {"80GGA2cc", " 80GGA(2)(cc) Sum paid for Afforestation, to the funds, which are notified by Central Govt"},
    {"80GGA2d", "80GGA(2)(d) - Sum paid for Rural Development to the funds, which are notified by Central Govt"},
    {"80GGA2e", "80GGA(2)(e) - Sum paid to National Urban Poverty Eradication Fund as setup and notified by Central Govt"},
};

// Same codes and descriptions as kTypeOfDisability29, but a separate array used by
// Schedule80U.TypeOfDisability, so editing one leaves the other as it is.
constexpr Code kTypeOfDisability36[] = {
    {"1", "autism, cerebral palsy, or multiple disabilities"},
    {"2", "others"},
};

// Codes for Verification.Capacity.
constexpr Code kCapacity38[] = {
    {"R", "Representative"},
    {"S", "Self"},
};

// Each row becomes one ITR1Enums entry keyed by its path, and paths name list members without
// indices (PropertyDetails is a list in the schema). Several rows share one list: the four
// Schedule80E-family loan fields all take EducationLoanLenderList. Schedule80U.NatureOfDisability
// is the one row here listed as "object"; LookupCode treats that like "string" for a text value.
const ListedTable kListed[] = {
    {"FilingStatus.AsseseeRepFlg", "string", YesNoList()},
    {"FilingStatus.Clauseiv7provisio139iDtls.Clauseiv7provisio139iNature", "string", kClauseiv7provisio139iNature1},
    {"FilingStatus.ReturnFileSec", "integer", kReturnFileSec2},
    {"ITR1_IncomeDeductions.AllwncExemptUs10.AllwncExemptUs10Dtls.SalNatureDesc", "string", ExemptAllowanceList()},
    {"ITR1_IncomeDeductions.ExemptIncAgriOthUs10.ExemptIncAgriOthUs10Dtls.Category", "string", kCategory4},
    {"ITR1_IncomeDeductions.ExemptIncAgriOthUs10.ExemptIncAgriOthUs10Dtls.NatureDesc", "string", kNatureDesc5},
    {"ITR1_IncomeDeductions.ExemptIncAgriOthUs10.ExemptIncAgriOthUs10Dtls.SubCategory", "string", ExemptIncomeSubCategoryList()},
    {"ITR1_IncomeDeductions.OthersInc.OthersIncDtlsOthSrc.OthSrcNatureDesc", "string", OtherSourceNatureList()},
    {"ITR1_IncomeDeductions.PropertyDetails.IfLetOut", "string", kIfLetOut8},
    {"ITR1_IncomeDeductions.PropertyDetails.PropCoOwnedFlg", "string", kPropCoOwnedFlg9},
    {"ITR1_IncomeDeductions.PropertyDetails.PropertyOwner", "string", kPropertyOwner10},
    {"ITR1_IncomeDeductions.PropertyDetails.Rentdetails.Section24B.Section24BDtls.LoanTknFrom", "string", HouseLoanLenderList()},
    {"ITR1_IncomeDeductions.UsrDeductUndChapVIA.NameOfSpecDisease80DDB", "string", SpecifiedDiseaseList()},
    {"ITR1_IncomeDeductions.UsrDeductUndChapVIA.PensionContribution80CCC.TypeofIdentifier", "string", PensionIdentifierList()},
    {"ITR1_IncomeDeductions.UsrDeductUndChapVIA.Section80DDBUsrType", "string", kSection80DDBUsrType14},
    {"PersonalInfo.EmployerCategory", "string", kEmployerCategory21},
    {"PersonalInfo.SecondaryAdd", "string", YesNoList()},
    {"Refund.BankAccountDtls.AddtnlBankDetails.AccountType", "string", BankAccountTypeList()},
    {"Refund.BankAccountDtls.AddtnlBankDetails.UseForRefund", "string", RefundFlagList()},
    {"Schedule80D.Sec80DSelfFamSrCtznHealth.ParentsSeniorCitizenFlag", "string", kParentsSeniorCitizenFlag25},
    {"Schedule80D.Sec80DSelfFamSrCtznHealth.SeniorCitizenFlag", "string", kSeniorCitizenFlag26},
    {"Schedule80DD.DependentType", "string", DependentTypeList()},
    {"Schedule80DD.NatureOfDisability", "string", DependentDisabilityList()},
    {"Schedule80DD.TypeOfDisability", "string", kTypeOfDisability29},
    {"Schedule80E.Schedule80EDtls.LoanTknFrom", "string", EducationLoanLenderList()},
    {"Schedule80EE.Schedule80EEDtls.LoanTknFrom", "string", EducationLoanLenderList()},
    {"Schedule80EEA.Schedule80EEADtls.LoanTknFrom", "string", EducationLoanLenderList()},
    {"Schedule80EEB.Schedule80EEBDtls.LoanTknFrom", "string", EducationLoanLenderList()},
    {"Schedule80GGA.DonationDtlsSciRsrchRuralDev.RelevantClauseUndrDedClaimed", "string", kRelevantClauseUndrDedClaimed34},
    {"Schedule80U.NatureOfDisability", "object", SelfDisabilityList()},
    {"Schedule80U.TypeOfDisability", "string", kTypeOfDisability36},
    {"ScheduleEA10_13A.Placeofwork", "string", PlaceOfWorkList()},
    {"Verification.Capacity", "string", kCapacity38},
};

// The taxpayer's two address tables write East Timor with a no-break space
// after "TIMOR-LESTE"; the property address table does not, and lacks Malawi.
EnumEntry TaxpayerCountries() {
  // Builds a fresh entry on each call, so each of the two taxpayer address paths gets its own
  // copy.
  return Amended(CodeEntry(CountryList()), {{"670", "TIMOR-LESTE\u00a0(EAST TIMOR)"}});
}

// The empty braces change no description; the one code in the third argument is the entry the
// property table lacks.
EnumEntry PropertyCountries() { return Amended(CodeEntry(CountryList()), {}, {"265"}); }

// Form 16C sections: two descriptions differ from the other TDS table.
EnumEntry Tds3Sections() {
  // The two codes are keyed "94A" and "94N-F", while their descriptions begin "194A" and "194N"; a
  // value must use the short form to match.
  return Amended(CodeEntry(TdsSectionList()),
                 {{"94A", "194A- Interest other than 'Interest on securities"},
                  {"94N-F", "194N -First Proviso Payment of certain amounts in cash to non-filers except in case of "
                            "co-operativesocieties"}});
}

// Fills the table in a fixed order: states, countries, TDS sections, years, the listed tables,
// then what AddUpdatedReturnTables adds for "ITR1". std::map::emplace leaves an existing key
// untouched, so if one of these calls adds a path already present, the first table stays and the
// later one is silently dropped.
EM Build() {
  EM em;
  // The taxpayer's two addresses and the property address take StateList unchanged.
  for (const char* t : {"PersonalInfo.Address.StateCode", "PersonalInfo.AlternateAddress.StateCode",
                        "ITR1_IncomeDeductions.PropertyDetails.AddressDetailWithZipCode.StateCode"})
    em.emplace(t, CodeEntry(StateList()));
  // These five donee and 80GGA address paths take StateList through WithCodePrefix rather than
  // unchanged, so a new path must join the group whose codes it uses.
  for (const char* t : {"Schedule80G.Don100Percent.DoneeWithPan.AddressDetail.StateCode",
                        "Schedule80G.Don50PercentNoApprReqd.DoneeWithPan.AddressDetail.StateCode",
                        "Schedule80G.Don100PercentApprReqd.DoneeWithPan.AddressDetail.StateCode",
                        "Schedule80G.Don50PercentApprReqd.DoneeWithPan.AddressDetail.StateCode",
                        "Schedule80GGA.DonationDtlsSciRsrchRuralDev.AddressDetail.StateCode"})
    em.emplace(t, WithCodePrefix(CodeEntry(StateList())));
  em.emplace("PersonalInfo.Address.CountryCode", TaxpayerCountries());
  em.emplace("PersonalInfo.AlternateAddress.CountryCode", TaxpayerCountries());
  em.emplace("ITR1_IncomeDeductions.PropertyDetails.AddressDetailWithZipCode.CountryCode", PropertyCountries());
  // TDS on other income uses the plain section list; ScheduleTDS3Dtls gets the amended one, so the
  // same code can print differently in the two schedules.
  em.emplace("TDSonOthThanSals.TDSonOthThanSal.TDSSection", CodeEntry(TdsSectionList()));
  em.emplace("ScheduleTDS3Dtls.TDS3Details.TDSSection", Tds3Sections());
  // Years of deduction and collection print as the financial year they start ("2025" as "2025-26").
  em.emplace("TDSonOthThanSals.TDSonOthThanSal.DeductedYr", FinancialYears(2008, 2025));
  em.emplace("ScheduleTCS.TCS.CollectedYr", FinancialYears(2008, 2025));
  // Tenant TDS years start at 2017, later than the other two year tables.
  em.emplace("ScheduleTDS3Dtls.TDS3Details.DeductedYr", FinancialYears(2017, 2025));
  // The only CodeEntry call in Build that passes a DataType, taken from each row.
  for (const ListedTable& t : kListed) em.emplace(std::string(t.name), CodeEntry(t.codes, t.data_type));
  // Receives the finished map and the form name.
  internal::AddUpdatedReturnTables(em, "ITR1");
  return em;
}

}  // namespace

// Initialized dynamically at start-up; within this file that happens after kListed and the code
// arrays above, which Build reads. BuiltInForms takes only this object's address.
const EM ITR1Enums = Build();

}  // namespace preview
