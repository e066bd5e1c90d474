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
using internal::Code;
using internal::CodeEntry;
using internal::CountryList;
using internal::StateList;
using internal::TdsSectionList;
using internal::WithCodePrefix;
using internal::Years;

struct ListedTable {
  std::string_view name;
  std::string_view data_type;
  std::span<const Code> codes;
};

constexpr Code kAsseseeRepFlg0[] = {
    {"N", "No"},
    {"Y", "Yes"},
};

constexpr Code kClauseiv7provisio139iNature1[] = {
    {"1", "the aggregate of tax deducted at source and tax collected at source during the previous year, in the case of the person, is twenty-five thousand rupees or more(fifty thousand for resident senior citizen)"},
    {"2", "the deposit in one or more savings bank account of the person, in aggregate, is fifty lakh rupees or more, in the previous year"},
};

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

constexpr Code kSalNatureDesc3[] = {
    {"10(10)", "Sec 10(10)-Death-cum-retirement gratuity received"},
    {"10(10A)", "Sec 10(10A)-Commuted value of pension received"},
    {"10(10AA)", "Sec 10(10AA)-Earned leave encashment on Retirement"},
    {"10(10B)(i)", "Sec 10(10B)-First proviso - Compensation limit notified by CG in the Official Gazette"},
    {"10(10B)(ii)", "Sec 10(10B)-Second proviso - Compensation under scheme approved by the Central Government"},
    {"10(10C)", "Sec 10(10C)- Amount received/receivable on voluntary retirement or termination of service"},
    {"10(10CC)", "Sec 10(10CC)-Tax paid by employer on non-monetary perquisite"},
    {"10(13A)", "Sec 10(13A)-Allowance to meet expenditure incurred on house rent"},
    {"10(14)(i)", "Sec 10(14)(i)- Prescribed Allowances or benefits (not in a nature of perquisite) specifically granted to meet expenses wholly, necessarily and exclusively and to the extent actually incurred, in performance of duties of office or employment"},
    {"10(14)(i)(115BAC)", "Sec 10(14)(i)-Allowances referred in sub-clauses (a) to (c) of sub-rule (1) in Rule 2BB"},
    {"10(14)(ii)", "Sec 10(14)(ii) -Prescribed Allowances or benefits granted to meet personal expenses in performance of duties of office or employment or to compensate him for increased cost of living."},
    {"10(14)(ii)(115BAC)", "Sec 10(14)(ii) -Transport allowance granted to certain physically handicapped assessee"},
    {"10(17)", "Sec 10(17)-Allowance MP/MLA/MLC"},
    {"10(5)", "Sec 10(5)-Leave Travel concession/assistance"},
    {"10(6)", "Sec 10(6)-Remuneration received as an official, by whatever name called, of an embassy, high commission etc."},
    {"10(7)", "Sec 10(7)-Allowances or perquisites paid or allowed as such outside India by the Government to a citizen of India for rendering service outside India"},
    {"EIC", "Exempt income received by a judge covered under the payment of salaries to Supreme Court/High Court judges Act /Rules"},
};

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

constexpr Code kSubCategory6[] = {
    {"10(1)", "10(1)-Agricultural income(Less than or equal to 5000)"},
    {"10(10BB)", "10(10BB)-payments made under the Bhopal Gas Leak Disaster"},
    {"10(10BC)", "10(10BC)-Any amount from the Central/State Govt./local authority by way of compensation on account of any disaster"},
    {"10(10D)", "10(10D)-Any sum received under a life insurance policy, including the sum allocated by way of bonus on such policy except sum as mentioned in sub-clause (a) to (d) of Sec.10(10D)"},
    {"10(11)", "10(11)-Statutory Provident Fund received"},
    {"10(11A)", "10(11A)-Sum received from an account opened under the Sukanya Samriddhi Yojana"},
    {"10(12)", "10(12)-Recognized Provident Fund received"},
    {"10(12A)", "10(12A)-Any payment from the National Pension System Trust to an assessee"},
    {"10(12AA)", "10(12AA)-any payment from the National Pension System Trust"},
    {"10(12AB)", "10(12AB)-any sum received as lump sum amount as per clause (vi) of paragraph 2 of the notification number FX-1/3/2024-PR"},
    {"10(12B)", "10(12B)-Any payment from the National Pension System Trust to an Central Govt. Employee"},
    {"10(12BA)", "10(12BA)-partial withdrawal made from the National Pension System"},
    {"10(12C)", "10(12C)-Agniveer Corpus Fund income"},
    {"10(13)", "10(13)-Approved superannuation fund received"},
    {"10(15)", "10(15)-Interest on specified securities/investments"},
    {"10(16)", "10(16)-Scholarships for education"},
    {"10(17A)", "10(17A)-Award instituted by Government"},
    {"10(18)", "10(18)-Pension received by winner of  'Param Vir Chakra' or 'Maha Vir Chakra' or 'Vir Chakra' or such other gallantry award"},
    {"10(19)", "10(19)-Armed Forces Family pension in case of death during operational duty"},
    {"10(19A)", "10(19A)-Annual value of one palace in occupation of ex-ruler"},
    {"10(2)", "10(2)-Member's share from HUF"},
    {"10(23AA)", "10(23AA)-Sum received by any person on behalf of any Fund established by the armed forces"},
    {"10(23FBB)", "10(23FBB)-income referred to in section 115UB, accruing or arising to, or received by, a unit holder of an investment fund"},
    {"10(23FD)", "10(23FD)Unit holder income from Business Trust (certain parts)"},
    {"10(25)", "10(25)-Sum received by trustees on behalf of approved superannuation, gratuity, or pension funds"},
    {"10(26)", "10(26)-Any income as referred to in section 10(26)"},
    {"10(26AAA)", "10(26AAA)-Any income as referred to in section 10(26AAA)"},
    {"10(30)", "10(30)-subsidy received from or through the Tea Board"},
    {"10(31)", "10(31)-Rubber/Coffee/Tea development accounts/funds"},
    {"10(32)", "10(32)-Minor child's income—small exemption"},
    {"10(35)", "10(35)-Income from specified Mutual Funds"},
    {"10(35A)", "10(35A)-distributed income referred to in section 115TA received from a securitisation trust"},
    {"10(43)", "10(43)-Reverse mortgage—payments to senior citizens"},
    {"10(44)", "10(44)-Income received by any person for, or on behalf of, the New Pension System Trust"},
    {"DMD", "Defense Medical Disability Pension"},
    {"Incmexmptcircular", "Income exempt as per QMVX Circular"},
    {"Incmexmptnotification", "Income exempt as per QMVX Notification"},
    {"Receiptnotincme", "Receipts not in the nature of income"},
};

constexpr Code kOthSrcNatureDesc7[] = {
    {"10(11)(iP)", "Interest accrued on contributions to provident fund to the extent taxable as per first proviso to section 10(11)"},
    {"10(11)(iiP)", "Interest accrued on contributions to provident fund to the extent taxable as per second proviso to section 10(11)"},
    {"10(12)(iP)", "Interest accrued on contributions to provident fund to the extent taxable as per first proviso to section 10(12)"},
    {"10(12)(iiP)", "Interest accrued on contributions to provident fund to the extent taxable as per second proviso to section 10(12)"},
    {"DIV", "Dividend"},
    {"FAP", "Family pension"},
    {"IFD", "Interest from Deposit(Bank/Post Office/Cooperative Society)"},
    {"OTH", "Any Other"},
    {"SAV", "Interest from Saving Account"},
    {"TAX", "Interest from Income Tax Refund"},
};

constexpr Code kIfLetOut8[] = {
    {"D", "Deemed let out"},
    {"L", "Let Out"},
    {"S", "Self Occupied"},
};

constexpr Code kPropCoOwnedFlg9[] = {
    {"NO", "NO"},
    {"YES", "YES"},
};

constexpr Code kPropertyOwner10[] = {
    {"MI", "Minor"},
    {"OT", "Others"},
    {"SE", "Self"},
    {"SP", "Spouse"},
};

constexpr Code kLoanTknFrom11[] = {
    {"B", "Bank"},
    {"I", "Other than Bank"},
};

constexpr Code kNameOfSpecDisease80DDB12[] = {
    {"a", "Dementia"},
    {"b", "Dystonia Musculorum Deformans"},
    {"c", "Motor Neuron Disease"},
    {"d", "Ataxia"},
    {"e", "Chorea"},
    {"f", "Hemiballismus"},
    {"g", "Aphasia"},
    {"h", "Parkinsons Disease"},
    {"i", "Malignant Cancers"},
    {"j", "Full Blown Acquired Immuno-Deficiency Syndrome (AIDS)"},
    {"k", "Chronic Renal failure"},
    {"l", "Hematological disorders"},
    {"m", "Hemophilia"},
    {"n", "Thalassaemia"},
};

constexpr Code kTypeofIdentifier13[] = {
    {"OTHPRAN", "Other than PRAN"},
    {"PRAN", "PRAN"},
};

constexpr Code kSection80DDBUsrType14[] = {
    {"1", "Self or dependent"},
    {"2", "Self or Dependent - Senior Citizen"},
};

constexpr Code kITRForm15[] = {
    {"ITR1", "ITR1"},
    {"ITR2", "ITR2"},
    {"ITR3", "ITR3"},
    {"ITR4", "ITR4"},
    {"ITR5", "ITR5"},
    {"ITR6", "ITR6"},
    {"ITR7", "ITR7"},
};

constexpr Code kITRFormUpdatingInc16[] = {
    {"ITR1", "ITR1"},
};

constexpr Code kPreviouslyFiledForThisAY1398A17[] = {
    {"1", "139(1)"},
    {"2", "Other"},
};

constexpr Code kUnabsorbedDepreciationYear18[] = {
    {"2026", "2026-27"},
    {"2027", "2027-28"},
};

constexpr Code kUpdatedReturnDuringPeriod19[] = {
    {"1", "Up to 12 months from the end of Relevant Assessment Year"},
    {"2", "Between 12 to 24 Months from the end of Relevant Assessment Year"},
    {"3", "Between 24 to 36 Months from the end of Relevant Assessment Year"},
    {"4", "Between 36 to 48 Months from the end of Relevant Assessment Year"},
};

constexpr Code kReasonsForUpdatingIncome20[] = {
    {"1", "Return previously not filed"},
    {"2", "Income not reported correctly"},
    {"3", "Wrong heads of income chosen"},
    {"4", "Reduction of carried forward loss"},
    {"5", "Reduction of unabsorbed depreciation"},
    {"6", "Reduction of tax credit u/s 115JB/115JC"},
    {"7", "Wrong rate of tax"},
    {"OTH", "Others"},
};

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

constexpr Code kSecondaryAdd22[] = {
    {"N", "No"},
    {"Y", "Yes"},
};

constexpr Code kAccountType23[] = {
    {"CA", "Current Account"},
    {"CC", "Cash Credit Account"},
    {"NRO", "Non Resident Account"},
    {"OD", "Over draft account"},
    {"OTH", "Other"},
    {"SB", "Savings Account"},
};

constexpr Code kUseForRefund24[] = {
    {"false", "false"},
    {"true", "true"},
};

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

constexpr Code kDependentType27[] = {
    {"1", "Spouse"},
    {"2", "Son"},
    {"3", "Daughter"},
    {"4", "Father"},
    {"5", "Mother"},
    {"6", "Brother"},
    {"7", "Sister"},
    {"8", "Member of the HUF (in case of HUF)"},
};

constexpr Code kNatureOfDisability28[] = {
    {"1", "Dependent person with disability"},
    {"2", "Dependent person with severe disability"},
};

constexpr Code kTypeOfDisability29[] = {
    {"1", "autism, cerebral palsy, or multiple disabilities"},
    {"2", "others"},
};

constexpr Code kLoanTknFrom30[] = {
    {"B", "Bank"},
    {"I", "Institution"},
};

constexpr Code kLoanTknFrom31[] = {
    {"B", "Bank"},
    {"I", "Institution"},
};

constexpr Code kLoanTknFrom32[] = {
    {"B", "Bank"},
    {"I", "Institution"},
};

constexpr Code kLoanTknFrom33[] = {
    {"B", "Bank"},
    {"I", "Institution"},
};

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

constexpr Code kNatureOfDisability35[] = {
    {"1", "Self with disability"},
    {"2", "Self with severe disability"},
};

constexpr Code kTypeOfDisability36[] = {
    {"1", "autism, cerebral palsy, or multiple disabilities"},
    {"2", "others"},
};

constexpr Code kPlaceofwork37[] = {
    {"1", "Metro"},
    {"2", "Non-Metro"},
};

constexpr Code kCapacity38[] = {
    {"R", "Representative"},
    {"S", "Self"},
};

constexpr ListedTable kListed[] = {
    {"FilingStatus.AsseseeRepFlg", "string", kAsseseeRepFlg0},
    {"FilingStatus.Clauseiv7provisio139iDtls.Clauseiv7provisio139iNature", "string", kClauseiv7provisio139iNature1},
    {"FilingStatus.ReturnFileSec", "integer", kReturnFileSec2},
    {"ITR1_IncomeDeductions.AllwncExemptUs10.AllwncExemptUs10Dtls.SalNatureDesc", "string", kSalNatureDesc3},
    {"ITR1_IncomeDeductions.ExemptIncAgriOthUs10.ExemptIncAgriOthUs10Dtls.Category", "string", kCategory4},
    {"ITR1_IncomeDeductions.ExemptIncAgriOthUs10.ExemptIncAgriOthUs10Dtls.NatureDesc", "string", kNatureDesc5},
    {"ITR1_IncomeDeductions.ExemptIncAgriOthUs10.ExemptIncAgriOthUs10Dtls.SubCategory", "string", kSubCategory6},
    {"ITR1_IncomeDeductions.OthersInc.OthersIncDtlsOthSrc.OthSrcNatureDesc", "string", kOthSrcNatureDesc7},
    {"ITR1_IncomeDeductions.PropertyDetails.IfLetOut", "string", kIfLetOut8},
    {"ITR1_IncomeDeductions.PropertyDetails.PropCoOwnedFlg", "string", kPropCoOwnedFlg9},
    {"ITR1_IncomeDeductions.PropertyDetails.PropertyOwner", "string", kPropertyOwner10},
    {"ITR1_IncomeDeductions.PropertyDetails.Rentdetails.Section24B.Section24BDtls.LoanTknFrom", "string", kLoanTknFrom11},
    {"ITR1_IncomeDeductions.UsrDeductUndChapVIA.NameOfSpecDisease80DDB", "string", kNameOfSpecDisease80DDB12},
    {"ITR1_IncomeDeductions.UsrDeductUndChapVIA.PensionContribution80CCC.TypeofIdentifier", "string", kTypeofIdentifier13},
    {"ITR1_IncomeDeductions.UsrDeductUndChapVIA.Section80DDBUsrType", "string", kSection80DDBUsrType14},
    {"PartA_139_8A.Applicable_139_8A.ITRForm", "string", kITRForm15},
    {"PartA_139_8A.ITRFormUpdatingInc", "string", kITRFormUpdatingInc16},
    {"PartA_139_8A.PreviouslyFiledForThisAY_139_8A", "string", kPreviouslyFiledForThisAY1398A17},
    {"PartA_139_8A.RetrntoRedCarriedFL.UDYear.UnabsorbedDepreciationYearDtls.UnabsorbedDepreciationYear", "string", kUnabsorbedDepreciationYear18},
    {"PartA_139_8A.UpdatedReturnDuringPeriod", "string", kUpdatedReturnDuringPeriod19},
    {"PartA_139_8A.UpdatingInc.ReasonsForUpdatingIncDtls.ReasonsForUpdatingIncome", "string", kReasonsForUpdatingIncome20},
    {"PersonalInfo.EmployerCategory", "string", kEmployerCategory21},
    {"PersonalInfo.SecondaryAdd", "string", kSecondaryAdd22},
    {"Refund.BankAccountDtls.AddtnlBankDetails.AccountType", "string", kAccountType23},
    {"Refund.BankAccountDtls.AddtnlBankDetails.UseForRefund", "string", kUseForRefund24},
    {"Schedule80D.Sec80DSelfFamSrCtznHealth.ParentsSeniorCitizenFlag", "string", kParentsSeniorCitizenFlag25},
    {"Schedule80D.Sec80DSelfFamSrCtznHealth.SeniorCitizenFlag", "string", kSeniorCitizenFlag26},
    {"Schedule80DD.DependentType", "string", kDependentType27},
    {"Schedule80DD.NatureOfDisability", "string", kNatureOfDisability28},
    {"Schedule80DD.TypeOfDisability", "string", kTypeOfDisability29},
    {"Schedule80E.Schedule80EDtls.LoanTknFrom", "string", kLoanTknFrom30},
    {"Schedule80EE.Schedule80EEDtls.LoanTknFrom", "string", kLoanTknFrom31},
    {"Schedule80EEA.Schedule80EEADtls.LoanTknFrom", "string", kLoanTknFrom32},
    {"Schedule80EEB.Schedule80EEBDtls.LoanTknFrom", "string", kLoanTknFrom33},
    {"Schedule80GGA.DonationDtlsSciRsrchRuralDev.RelevantClauseUndrDedClaimed", "string", kRelevantClauseUndrDedClaimed34},
    {"Schedule80U.NatureOfDisability", "object", kNatureOfDisability35},
    {"Schedule80U.TypeOfDisability", "string", kTypeOfDisability36},
    {"ScheduleEA10_13A.Placeofwork", "string", kPlaceofwork37},
    {"Verification.Capacity", "string", kCapacity38},
};

// The taxpayer's two address tables write East Timor with a no-break space
// after "TIMOR-LESTE"; the property address table does not, and lacks Malawi.
EnumEntry TaxpayerCountries() {
  return Amended(CodeEntry(CountryList()), {{"670", "TIMOR-LESTE\u00a0(EAST TIMOR)"}});
}

EnumEntry PropertyCountries() { return Amended(CodeEntry(CountryList()), {}, {"265"}); }

// Form 16C sections: two descriptions differ from the other TDS table.
EnumEntry Tds3Sections() {
  return Amended(CodeEntry(TdsSectionList()),
                 {{"94A", "194A- Interest other than 'Interest on securities"},
                  {"94N-F", "194N -First Proviso Payment of certain amounts in cash to non-filers except in case of "
                            "co-operativesocieties"}});
}

EM Build() {
  EM em;
  for (const char* t : {"PersonalInfo.Address.StateCode", "PersonalInfo.AlternateAddress.StateCode",
                        "ITR1_IncomeDeductions.PropertyDetails.AddressDetailWithZipCode.StateCode"})
    em.emplace(t, CodeEntry(StateList()));
  for (const char* t : {"Schedule80G.Don100Percent.DoneeWithPan.AddressDetail.StateCode",
                        "Schedule80G.Don50PercentNoApprReqd.DoneeWithPan.AddressDetail.StateCode",
                        "Schedule80G.Don100PercentApprReqd.DoneeWithPan.AddressDetail.StateCode",
                        "Schedule80G.Don50PercentApprReqd.DoneeWithPan.AddressDetail.StateCode",
                        "Schedule80GGA.DonationDtlsSciRsrchRuralDev.AddressDetail.StateCode"})
    em.emplace(t, WithCodePrefix(CodeEntry(StateList())));
  em.emplace("PersonalInfo.Address.CountryCode", TaxpayerCountries());
  em.emplace("PersonalInfo.AlternateAddress.CountryCode", TaxpayerCountries());
  em.emplace("ITR1_IncomeDeductions.PropertyDetails.AddressDetailWithZipCode.CountryCode", PropertyCountries());
  em.emplace("TDSonOthThanSals.TDSonOthThanSal.TDSSection", CodeEntry(TdsSectionList()));
  em.emplace("ScheduleTDS3Dtls.TDS3Details.TDSSection", Tds3Sections());
  em.emplace("TDSonOthThanSals.TDSonOthThanSal.DeductedYr", Years(2008, 2025));
  em.emplace("ScheduleTCS.TCS.CollectedYr", Years(2008, 2025));
  em.emplace("ScheduleTDS3Dtls.TDS3Details.DeductedYr", Years(2017, 2025));
  for (const ListedTable& t : kListed) em.emplace(std::string(t.name), CodeEntry(t.codes, t.data_type));
  return em;
}

}  // namespace

const EM ITR1Enums = Build();

}  // namespace preview
