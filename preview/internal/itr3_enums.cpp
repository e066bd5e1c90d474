// ITR-3 code table: every coded field of the return with the descriptions the
// preview prints. Descriptions are kept exactly as the return schema writes
// them (leading and doubled blanks, spellings included). The state, country
// and TDS-section lists come from the lists the forms share; the lists below
// are ITR-3's own. Built once at start-up and only read afterwards.
#include "itr3_enums.h"

#include "shared_code_lists.h"

#include <span>
#include <string>
#include <string_view>

namespace preview {
namespace {

using internal::Amended;
using internal::BusinessCodes44ADList;
using internal::Code;
using internal::CodeEntry;
using internal::DependentDisabilityList;
using internal::DependentTypeList;
using internal::EducationLoanLenderList;
using internal::ExemptAllowanceList;
using internal::GoodsCarriageCodes44AEList;
using internal::HouseLoanLenderList;
using internal::NatureOfBusinessList;
using internal::PlaceOfWorkList;
using internal::ProfessionCodes44ADAList;
using internal::SelfDisabilityList;
using internal::SpecifiedDiseaseList;
using internal::WithCodePrefix;
using internal::YesNoList;

// ---- short tables (one list per distinct content) ----

constexpr Code kAssessmentYear[] = {
    {"2026", "2026"},
};

// Read only for Form_ITR3.FormName through kListed, so the preview can print a text for the one
// form code this return carries.
constexpr Code kFormName[] = {
    {"ITR-3", "ITR-3"},
};

// Shared by two paths in kListed: the business schedule's OperatingDividendName and Schedule EI's
// NatureofDescDivName. Both print "Dividend Income" for the code "Dividend".
constexpr Code kOperatingDividendName[] = {
    {"Dividend", "Dividend Income"},
};

// Shared by ITR3ScheduleUD.CurrAssYr and ScheduleAMTC.CurrAssYr. The code and its text are the
// same hyphenated year, unlike kAssessmentYear, whose code is the single year "2026".
constexpr Code kCurrAssYr[] = {
    {"2026-27", "2026-27"},
};

// Backs the one Form 10-IEA year field under FilingStatus. Unlike kForm10IEAAssYear, it carries a
// single year.
constexpr Code kAssYrF10IEANewTaxReg[] = {
    {"2025-26", "2025-26"},
};

// Backs Clauseiv7provisio139iNature. The codes "1" to "4" stand for the clauses (i) to (iv) that
// each text begins with.
constexpr Code kClauseiv7provisio139iNature[] = {
    {"1", "(i) if his total sales, turnover or gross receipts, as the case may be, in the business exceeds sixty lakh rupees during the previous year; or"},
    {"2", "(ii) if his total gross receipts in profession exceeds ten lakh rupees during the previous year; or"},
    {"3", "(iii) if the aggregate of tax deducted at source and tax collected at source during the previous year, in the case of the person, is twenty-five thousand rupees (fifty-thousand for resident senior citizen) or more; or"},
    {"4", "(iv) The deposits in one or more savings bank account of the person, in aggregate, is rupees fifty lakh or more, during the previous year."},
};

// Shared by two CompanyType fields: one for directorships and one for unlisted equity shares held.
// Both use the same codes, D and F.
constexpr Code kCompanyType[] = {
    {"D", "Domestic"},
    {"F", "Foreign"},
};

// Backs SharesTypes only under CompDirectorPrvYrDtls. The unlisted-share details have no such
// field in kListed.
constexpr Code kSharesTypes[] = {
    {"L", "Listed"},
    {"U", "Unlisted"},
};

// Backs ConditionsResStatus. Codes "1" to "9" are matched as strings, so "10" would need its own
// row; "1" is never treated as a number.
constexpr Code kConditionsResStatus[] = {
    {"1", "You were in India for 182 days or more during the previous year [section 6(1)(a)]"},
    {"2", "You were in India for 60 days or more during the previous year, and have been in India for 365 days or more within the 4 preceding years [section (6)(1)(c)] [where Explanation 1 is not applicable]"},
    {"3", "You have been a non-resident in India in 9 out of 10 preceding years [section 6(6)(a)]"},
    {"4", "You have been in India for 729 days or less during the 7 preceding years [section 6(6)(a)]"},
    {"5", "You were a non-resident during the previous year"},
    {"6", "You are a citizen of India or person of Indian origin, who comes on a visit to India, having total income, other than the income from foreign sources, exceeding Rs. 15 lakh and have been in India for 120 days or more but less than 182 days during the previous year [section 6(6)(c)]"},
    {"7", "You are a citizen of India having total income, other than the income from foreign sources, exceeding Rs. 15 lakh during the previous year and not liable to tax in any other country or territory by reason of your domicile or residence or any other criteria of similar nature [section 6(6)(d) rws 6(1A)]"},
    {"8", "You are a citizen of India, who left India, for the purpose of employment, as a member of the crew of an Indian ship and were in India for 182 days or more during the previous year and 365 days or more within the preceding 4 years [Explanation 1(a) of section (6)(1)(c)]"},
    {"9", "You are a citizen of India or a person of Indian origin and have come on a visit to India during the previous year and were in India for a) 182 days or more during the previous year and 365 days or more within the preceding 4 years"},
};

// Codes are single letters and texts are upper-case words. kListed uses it for
// ForeignExchangeFlag, the two Schedule5A2014 book flags and CeasedEmployee in all five ESOP year
// types. Other yes/no fields use the shared YesNoList or kYesNoWords instead, so each field keeps
// the wording its own schema list gives.
constexpr Code kYesNoCapitals[] = {
    {"N", "NO"},
    {"Y", "YES"},
};

// Two years for Form10IEAAssYear, where kAssYrF10IEANewTaxReg offers only the later one. These are
// separate fields, each with its own list.
constexpr Code kForm10IEAAssYear[] = {
    {"2024-25", "2024-25"},
    {"2025-26", "2025-26"},
};

// The code is an ISO date string and the text is the wording the preview prints. A lookup
// therefore needs the exact date form, such as "2026-10-31", not a reformatted date.
constexpr Code kItrFilingDueDate[] = {
    {"2026-08-31", "31st August or extended"},
    {"2026-10-31", "31st October or extended"},
    {"2026-11-30", " 30th November"},
};

// Backs NriSEPinIndia, which adds an "NA" code. The neighbouring NriPEinIndia field uses the
// two-valued YesNoList.
constexpr Code kNriSEPinIndia[] = {
    {"N", "No"},
    {"Y", "Yes"},
    {"NA", "Not Applicable"},
};

// Three-letter codes for ResidentialStatus. Texts are looked up by these codes, so "RES" prints
// "Resident".
constexpr Code kResidentialStatus[] = {
    {"NOR", "Resident but not Ordinarily Resident"},
    {"NRI", "Non Resident"},
    {"RES", "Resident"},
};

// ReturnFileSec is listed with the data type "integer", but its codes are kept as strings such as
// "11". A value is found only if it is rendered in that same decimal form.
constexpr Code kReturnFileSec[] = {
    {"11", "139(1)- On or Before due date"},
    {"12", "139(4)- After due date"},
    {"13", "142(1)"},
    {"14", "148"},
    {"16", "153C"},
    {"17", "139(5)- Revised Return"},
    {"18", "139(9)"},
    {"19", "92CD-Modified return"},
    {"20", "119(2)(b)- After condonation of delay"},
};

// Backs PersonalInfo.Status with the two codes, H and I.
constexpr Code kStatus[] = {
    {"H", "HUF"},
    {"I", "Individual"},
};

// One table serves both AgrOFAllAmtsRcvd and AgrOFAllPayMade, so both fields print the same two
// texts.
constexpr Code kAgrOFAllAmtsRcvd[] = {
    {"Upto5Per", "Upto5Per - Up to 5%"},
    {"MoreThan5Per", "MoreThan5Per -  More than 5%"},
};

// Codes and texts are both N or Y. This differs from the sibling OthAuditDtls flag, which kListed
// points at YesNoList.
constexpr Code kOthAuditDtlsOthThanITAct[] = {
    {"N", "N"},
    {"Y", "Y"},
};

// Backs BiiDetails. Each code is printed as its own text.
constexpr Code kBiiDetails[] = {
    {"44AD", "44AD"},
    {"44AE", "44AE"},
    {"44BB", "44BB"},
    {"44ADA", "44ADA"},
};

// Backs Cndnfor44AB. The codes bi, bii and biii select the three conditions, and "biii" prints
// "Others".
constexpr Code kCndnfor44AB[] = {
    {"bi", "Sales, turnover or gross receipts exceeds the specified limits"},
    {"bii", "Assessee falling u/s 44AD/44ADA/44AE/44BB but not opting for offering income on presumptive basis"},
    {"biii", "Others"},
};

// Backs TotalSalesExcOneCr. Codes are mnemonic strings rather than numbers, so "Upto10CR" prints
// the middle band.
constexpr Code kTotalSalesExcOneCr[] = {
    {"Upto1CR", "Up to Rs. 1 crore"},
    {"Upto10CR", "More than Rs. 1 crore and up to Rs. 10 crores"},
    {"MoreThan10CR", "More than Rs. 10 crores"},
};

// Backs MethodOfAcct with the codes CASH and MERC.
constexpr Code kMethodOfAcct[] = {
    {"CASH", "Cash"},
    {"MERC", "Mercantile"},
};

// Used for both ValFinishedGoods and ValRawMaterial. The two closing-stock fields share the three
// valuation texts.
constexpr Code kValFinishedGoods[] = {
    {"1", "Cost or market rate, whichever is less"},
    {"2", "At cost"},
    {"3", "At market rate"},
};

// Backs the 44AE OwnedLeasedHiredFlag. The codes are full upper-case words.
constexpr Code kOwnedLeasedHiredFlag[] = {
    {"OWN", "Owned"},
    {"HIRED", "Hired"},
    {"LEASE", "Leased"},
};

// Backs NonResidentPLDetails.Section. Each code is printed as its own text.
constexpr Code kSection[] = {
    {"44B", "44B"},
    {"44BB", "44BB"},
    {"44BBA", "44BBA"},
    {"44BBC", "44BBC"},
    {"44BBD", "44BBD"},
};

// The codes themselves are the words NO and YES, unlike kYesNoCapitals, which keys on N and Y.
// kListed uses it for AssetOutIndiaFlag, PropCoOwnedFlg and TaxPaidOutsideIndFlg.
constexpr Code kYesNoWords[] = {
    {"NO", "NO"},
    {"YES", "YES"},
};

// Backs AddtnlBankDetails.AccountType. For example, a value of "SB" prints "Savings Account".
constexpr Code kAccountType[] = {
    {"CA", "Current Account"},
    {"CC", "Cash Credit Account"},
    {"OD", "Over draft account"},
    {"SB", "Savings Account"},
    {"NRO", "Non Resident Account"},
    {"OTH", "Other"},
    {"CGAS", "Capital Gains Accounts Scheme"},
};

// The booleans of UseForRefund are kept as the strings "true" and "false". A lookup must use those
// lower-case spellings.
constexpr Code kUseForRefund[] = {
    {"true", "true"},
    {"false", "false"},
};

// Shared by Schedule112A and Schedule115AD for ShareOnOrBefore. The codes AE and BE select the two
// date texts.
constexpr Code kShareOnOrBefore[] = {
    {"AE", "After 31st January 2018"},
    {"BE", "On or Before 31st January 2018"},
};

// Differs from kSeniorCitizenFlag only in the code of the middle row: P here and S there, with the
// same text. The parents' flag and the self/family flag therefore accept different letters.
constexpr Code kParentsSeniorCitizenFlag[] = {
    {"N", "No"},
    {"P", "Not claiming for Self/ Family"},
    {"Y", "Yes"},
};

// The self/family counterpart of kParentsSeniorCitizenFlag. Here "S" is the code for "Not claiming
// for Self/ Family".
constexpr Code kSeniorCitizenFlag[] = {
    {"N", "No"},
    {"S", "Not claiming for Self/ Family"},
    {"Y", "Yes"},
};

// Shared by TypeOfDisability in Schedule80DD and Schedule80U.
constexpr Code kTypeOfDisability[] = {
    {"1", "autism, cerebral palsy, or multiple disabilities"},
    {"2", "others"},
};

// Backs RelevantClauseUndrDedClaimed in Schedule80GGA. Codes join the section and clause, so
// "80GGA2aa" is the clause (aa) row.
constexpr Code kRelevantClauseUndrDedClaimed[] = {
    {"80GGA2a", "80GGA(2)(a) Sum paid to Research Association or University, college or other institution for Scientific Research"},
    {"80GGA2b", "80GGA(2)(b) Sum paid to an association or institution for Rural Development"},
    {"80GGA2c", "80GGA(2)(c) Sum paid to an association or institution for Conservation of Natural Resources or for afforestation"},
    {"80GGA2d", "80GGA(2)(d) Sum paid for Rural Development to the funds, which are notified by Central Govt."},
    {"80GGA2e", "80GGA(2)(e) Sum paid to National Urban Poverty Eradication Fund as setup and notified by Central Govt."},
    {"80GGA2aa", "80GGA(2)(aa) Sum paid to Research Association or University, college or other institution for Social science or Statistical Research"},
    {"80GGA2bb", "80GGA(2)(bb) Sum paid to PSU or Local Authority or an association or institution approved by the National Committee for carrying out any eligible project"},
    {"80GGA2cc", "80GGA(2)(cc) Sum paid for Afforestation, to the funds, which are; notified by Central Govt."},
};

// Backs ScheduleAL.InterstAOPFlag. The texts are printed exactly as stored.
constexpr Code kInterstAOPFlag[] = {
    {"N", "N0"},
    {"Y", "Yes"},
};

// Its codes are also keys of kSpecialRateSections, but its texts are the short item labels of this
// capital-gains table. The two lists are kept apart so that each field prints its own wording.
constexpr Code kSectionCode[] = {
    {"5AC1c", "(ii) bonds or GDR as referred in sec. 115AC"},
    {"21ciii", "(i) unlisted securities as per; sec. 112(1)(c)"},
    {"5ADiii", "(iii) securities by FII as referred to in sec. 115AD"},
};

// Codes "22" and "5ACA1b" also appear in kSpecialRateSections. Here they carry the shorter
// Proviso112 labels.
constexpr Code kProviso112SectionCode[] = {
    {"22", "(i) listed securities (other than a unit) or zero coupon bond as per Section 112(1)"},
    {"5ACA1b", "(ii) GDR of an Indian company referred in sec. 115ACA (applicable only for resident individuals)"},
};

// Exemption sections for both SaleofAssetNA and SaleofAssetNA_BE under long-term gains. It is
// narrower than the land-and-building list in kExemptionSecCode2.
constexpr Code kExemptionSecCode[] = {
    {"54D", "Sec 54D"},
    {"54F", "Sec 54F"},
    {"54G", "Sec 54G"},
    {"54GA", "Sec 54GA"},
};

// The widest exemption list. kListed gives it only to long-term gains on sale of land or building.
constexpr Code kExemptionSecCode2[] = {
    {"54", "Sec 54"},
    {"54B", "Sec 54B"},
    {"54D", "Sec 54D"},
    {"54F", "Sec 54F"},
    {"54G", "Sec 54G"},
    {"54EC", "Sec 54EC"},
    {"54GA", "Sec 54GA"},
};

// Only 54F and 54EC, for the long-term slump-sale exemption.
constexpr Code kExemptionSecCode3[] = {
    {"54F", "Sec 54F"},
    {"54EC", "Sec 54EC"},
};

// Shared by the long-term and short-term UnutilizedCg tables for the year the asset was
// transferred.
constexpr Code kPrvYrInWhichAsstTrnsfrd[] = {
    {"2022-23", "2022-23"},
    {"2023-24", "2023-24"},
    {"2024-25", "2024-25"},
};

// Long-term UnutilizedCg SectionClmd. The copy of this table stored in the map later gains "54GB"
// in AddOfferedCodes; the array itself is left unchanged.
constexpr Code kSectionClmd[] = {
    {"54", "54"},
    {"54B", "54B"},
    {"54D", "54D"},
    {"54F", "54F"},
    {"54G", "54G"},
    {"54GA", "54GA"},
};

// The code is a single year and the text is the financial year it starts, so "2024" prints
// "2024-25". Both kListed rows that use it give an empty data type.
constexpr Code kYrInWhichAssetAcq[] = {
    {"2023", "2023-24"},
    {"2024", "2024-25"},
    {"2025", "2025-26"},
};

// Shared by UnutilizedLtcgFlag and UnutilizedStcgFlag. "X" is the code for "Not Applicable".
constexpr Code kUnutilizedLtcgFlag[] = {
    {"N", "No"},
    {"X", "Not Applicable"},
    {"Y", "Yes"},
};

// Backs the Rate of short-term capital loss on buy-back. The texts are printed exactly as stored.
constexpr Code kRate[] = {
    {"STL20", "Loss from buy back of 'shares taxable at 20%"},
    {"STL30", "Loss from buy back of 'shares taxable at 30%"},
    {"STLAR", "Loss from buy back of 'shares taxable at applicable rate"},
};

// Backs EquityMFonSTT.MFSectionCode. Both codes are also special-rate section keys, with shorter
// texts here.
constexpr Code kMFSectionCode[] = {
    {"1A", "111A [for others]"},
    {"5AD1biip", "115AD(1)(b)(ii) [for Foreign Institutional Investors]"},
};

// Short-term sale of other assets allows only 54G and 54GA.
constexpr Code kExemptionSecCode4[] = {
    {"54G", "Sec 54G"},
    {"54GA", "Sec 54GA"},
};

// Short-term sale of land or building adds 54B to the sections of kExemptionSecCode4.
constexpr Code kExemptionSecCode5[] = {
    {"54B", "Sec 54B"},
    {"54G", "Sec 54G"},
    {"54GA", "Sec 54GA"},
};

// The short-term UnutilizedCg counterpart of kSectionClmd. Unlike the long-term list, it gets no
// 54GB added later.
constexpr Code kSectionClmd2[] = {
    {"54B", "54B"},
    {"54G", "54G"},
    {"54GA", "54GA"},
};

// Backs AgriLandIrrigatedFlag. RF and IRG are the only codes.
constexpr Code kAgriLandIrrigatedFlag[] = {
    {"RF", "Rain-fed"},
    {"IRG", "Irrigated"},
};

// Backs AgriLandOwnedFlag, where H is held on lease and O is owned.
constexpr Code kAgriLandOwnedFlag[] = {
    {"H", "Held on lease"},
    {"O", "Owned"},
};

// Heads of income for Schedule EI's DTAA rows. It uses two-letter codes distinct from the TDS
// heads in kHeadOfIncome2 and kHeadOfIncome3, for example SA here against no salary row there.
constexpr Code kHeadOfIncome[] = {
    {"CG", "Capital Gain"},
    {"HP", "House Property"},
    {"OS", "Income from Other sources"},
    {"PG", "Profits & Gains from Business & Profession"},
    {"SA", "Salary"},
};

// Backs OthersIncDtls.Category. The SubCategory of the same row is filled from kSection10Clauses
// in AddLongLists.
constexpr Code kCategory[] = {
    {"ISI", "Income from specified Investments"},
    {"OTH", "Other Incomes"},
    {"AGRI", "Agricultural  & related incomes"},
    {"GOVC", "Compensation/other sums received by government or other approved entities"},
    {"OTHN", "Other Exempt Income for Non Residents"},
    {"SRPC", "Sums received from policies/contributions such as LIC/NPS/PF/Sukanya Samriddhi Yojana"},
    {"SRSC", "Sums received by Senior Citizens/Minors"},
    {"SRST", "Sums received by specified Category of Taxpayers"},
    {"SSRA", "Specified sums received by armed forces personnel"},
};

// Shared by SecurityType in the five ESOP year types.
constexpr Code kSecurityType[] = {
    {"FS", "Fully Sold"},
    {"NS", "Not sold"},
    {"PS", "Partly Sold"},
};

// Used by five Schedule FA paths: three IncTaxSch fields and two IncOfferedSch fields. The trustee
// table's IncOfferedSch uses kIncOfferedSch instead.
constexpr Code kIncTaxSch[] = {
    {"BU", "Business"},
    {"CG", "Capital Gains"},
    {"EI", "Exempt Income"},
    {"HP", "House Property"},
    {"NI", "No Income during the year"},
    {"OS", "Other Sources"},
    {"SA", "Salary"},
};

// Shared by DetailsFinancialInterest.NatureOfInt and the Ownership fields of immovable property
// and other assets. Codes and texts are the same strings.
constexpr Code kNatureOfInt[] = {
    {"DIRECT", "DIRECT"},
    {"BENIFICIARY", "BENIFICIARY"},
    {"BENEFICIAL_OWNER", "BENEFICIAL_OWNER"},
};

// For the foreign bank OwnerStatus and the custodial account Status. It matches kNatureOfInt
// except that its first code is OWNER instead of DIRECT.
constexpr Code kOwnerStatus[] = {
    {"OWNER", "OWNER"},
    {"BENIFICIARY", "BENIFICIARY"},
    {"BENEFICIAL_OWNER", "BENEFICIAL_OWNER"},
};

// Same codes as kIncTaxSch, but every text except Salary starts with a blank. It serves only
// DetailsOfTrustOutIndiaTrustee.IncOfferedSch.
constexpr Code kIncOfferedSch[] = {
    {"BU", " Business"},
    {"CG", " Capital Gains"},
    {"EI", " Exempt Income"},
    {"HP", " House Property"},
    {"NI", " No Income during the year"},
    {"OS", " Other Sources"},
    {"SA", "Salary"},
};

// Backs DtlsForeignCustodialAcc.NatureOfAmount. "N" is the code for no amount paid.
constexpr Code kNatureOfAmount[] = {
    {"D", "Dividend"},
    {"I", "Interest"},
    {"N", "No Amount paid/credited"},
    {"O", "Other income"},
    {"S", "Proceeds from sale or redemption of financial assets"},
};

// Backs ScheduleHP.PropertyDetails.IfLetOut, with D, L and S.
constexpr Code kIfLetOut[] = {
    {"D", "Deemed let out"},
    {"L", "Let Out"},
    {"S", "Self Occupied"},
};

// Backs ScheduleHP.PropertyDetails.PropertyOwner.
constexpr Code kPropertyOwner[] = {
    {"MI", "Minor"},
    {"OT", "Others"},
    {"SE", "Self"},
    {"SP", "Spouse"},
};

// Item codes of the Schedule OS DTAA NatureOfIncome field. Each code is printed as itself.
constexpr Code kNatureOfIncome[] = {
    {"1b", "1b"},
    {"1c", "1c"},
    {"1d", "1d"},
    {"2d", "2d"},
    {"2e", "2e"},
    {"1ai", "1ai"},
    {"2ai", "2ai"},
    {"2aii", "2aii"},
    {"1aiii", "1aiii"},
};

// Shared by the NOT89ACountrycode fields of Schedule OS and of salary. Only these three two-letter
// codes are accepted there, independent of the numeric country list.
constexpr Code kNOT89ACountrycode[] = {
    {"CA", "Canada"},
    {"UK", "United Kingdom of Great Britain and Northern Ireland"},
    {"US", "United States of America"},
};

// Backs InvstmntCvrdUs115UA115UB in Schedule PTI. For example, A prints "Section 115UA".
constexpr Code kInvstmntCvrdUs115UA115UB[] = {
    {"A", "Section 115UA"},
    {"B", "Section 115UB"},
    {"C", "Section 115U"},
};

// Backs ScheduleS.Salaries.NatureOfEmployment.
constexpr Code kNatureOfEmployment[] = {
    {"PE", "Pensioners - Central Government"},
    {"OTH", "Others"},
    {"PEO", "Pensioners - Others"},
    {"PSU", "Public Sector Unit"},
    {"CGOV", "Central Government"},
    {"PEPS", "Pensioners - Public sector undertaking"},
    {"PESG", "Pensioners - State Government"},
    {"SGOV", "State Government"},
};

// Describes NatureDesc for profits in lieu of salary. The perquisite and salary NatureDesc fields
// get their own tables in AddLongLists.
constexpr Code kNatureDesc[] = {
    {"1", "Any compensation due or received by an assessee from an employer or former employer in connection with the termination of his employment or modification thereto"},
    {"2", " Any payment due or received by an assessee from an employer or former employer, or from a provident or other fund, sum received under Keyman Insurance Policy, including bonus on such policy"},
    {"3", " Any amount due or received by an assessee from any person before joining any employment with that person, or after cessation of his employment with that person"},
    {"OTH", "Any other"},
};

// Backs ScheduleSPI HeadIncIncluded. Business here is BP, as in the TDS heads, not BU as in
// Schedule FA.
constexpr Code kHeadIncIncluded[] = {
    {"BP", "Business/Profession"},
    {"CG", "Capital Gain"},
    {"EI", "Exempt Income"},
    {"HP", "House Property"},
    {"OS", "Other sources"},
    {"SA", "Salary"},
};

// Backs ScheduleTCS TCSCreditOwner, with the codes "1" and "2".
constexpr Code kTCSCreditOwner[] = {
    {"1", "Self"},
    {"2", "Spouse or Other Person"},
};

// TDS2 heads of income. These are the same rows as kHeadOfIncome3 plus "NA"; TDS3 does not accept
// "NA".
constexpr Code kHeadOfIncome2[] = {
    {"BP", "Income from Business and Profession"},
    {"CG", "Income from Capital Gains"},
    {"EI", "Exempt Income"},
    {"HP", "Income from House Property"},
    {"NA", "Not applicable ( only in case TDS is deducted u/s 194N)"},
    {"OS", "Income from Other Sources"},
};

// Shared by TDSCreditName in TDS2 and TDS3.
constexpr Code kTDSCreditName[] = {
    {"O", "Other Person"},
    {"S", "Self"},
};

// TDS3 heads of income. Compared with kHeadOfIncome2, it has no "NA" row.
constexpr Code kHeadOfIncome3[] = {
    {"BP", "Income from Business and Profession"},
    {"CG", "Income from Capital Gains"},
    {"EI", "Exempt Income"},
    {"HP", "Income from House Property"},
    {"OS", "Income from Other Sources"},
};

// Backs ReliefClaimedUsSection in Schedule TR1.
constexpr Code kReliefClaimedUsSection[] = {
    {"90", "90"},
    {"91", "91"},
    {"90A", "90A"},
};

// Backs ScheduleVDA HeadUndIncTaxed, with BI and CG.
constexpr Code kHeadUndIncTaxed[] = {
    {"BI", "Business Income"},
    {"CG", "Capital Gain"},
};

// Backs TypeofIdentifier for 80CCC pension contributions.
constexpr Code kTypeofIdentifier[] = {
    {"PRAN", "PRAN"},
    {"OTHPRAN", "Other than PRAN"},
};

// Backs Section80DDBUsrType, with the codes "1" and "2".
constexpr Code kSection80DDBUsrType[] = {
    {"1", "Self or dependent"},
    {"2", "Senior Citizen - Self or dependent"},
};

// Backs Verification.Capacity. For example, K prints "Karta".
constexpr Code kCapacity[] = {
    {"A", "Authorised Signatory"},
    {"K", "Karta"},
    {"R", "Representative"},
    {"S", "Self"},
};

// ---- long lists of ITR-3 ----


// Sections of income at special rates (Schedule SI); Schedule OS and the DTAA rows use the same texts.
constexpr Code kSpecialRateSections[] = {
    {"1", "111 - Tax on accumulated balance of recognised PF."},
    {"1A", "111A - STCG on shares units on which STT paid as applicable."},
    {"21", "112 - LTCG on others."},
    {"21ciii", "112(1)(c)(iii) - LTCG on unlisted securities in the case of non-residents."},
    {"22", "112 proviso - LTCG on listed securities/ units without indexation."},
    {"2A", "112A - LTCG on sale of shares or units on which STT is paid."},
    {"5A1aA", "115A(1)(a)(A) - Dividends received by non-residents from units of mutual funds specified in 10(23D) purchased in foreign currency."},
    {"5A1ai", "115A(1)(a)(i) - Dividends in the case of non-residents."},
    {"5A1aii", "115A(1)(a)(ii) - Interest received in the case of non-residents."},
    {"5A1aiia", "115A(1)(a)(iia) - Interest received by non-resident from Infrastructure Debt Fund."},
    {"5A1aiiaa", "115A(1)(a)(iiaa) - Income received by non-resident as referred in section 194LC."},
    {"5A1aiiaa2P", "115A(1)(a)(iiaa) second proviso - Income received by non-resident as referred in section 194LC(2)(ia)."},
    {"5A1aiiaaP", "115A(1)(a)(iiaa) proviso - Income received by non-resident as referred in section 194LC(1) on bonds listed on a recognised stock exchange in an IFSC."},
    {"5A1aiiab", "115A(1)(a)(iiab) - Income received by non-resident as referred in section 194LD."},
    {"5A1aiiac", "115A(1)(a)(iiac) - Income received by non-resident as referred in section 194LBA."},
    {"5A1aiii", "115A(1)(a)(iii) - Income received in respect of units purchased in foreign currency in the case of non-residents."},
    {"5A1bA", "115A(1)(b)(A) & 115A(1)(b)(B) - Income from royalty or fees for technical services received from Government or Indian concern in the case of non-residents."},
    {"5AC1ab", "115AC(1)(a & b) - Income from bonds or GDR purchased in foreign currency in the case of non-residents."},
    {"5AC1abD", "115AC(1)(a & b) - Dividend on GDR purchased in foreign currency in the case of non-residents."},
    {"5AC1c", "115AC(1)(c) - LTCG arising from the transfer of bonds or GDR purchased in foreign currency in the case of non-residents."},
    {"5ACA1a", "115ACA(1)(a) - Income from GDR purchased in foreign currency in the case of a resident employee."},
    {"5ACA1b", "115ACA(1)(b) - LTCG arising from the transfer of GDR purchased in foreign currency in the case of a resident employee."},
    {"5AD1biip", "115AD(1)(b)(ii) - STCG referred to in section 111A in the case of Foreign Institutional Investors."},
    {"5AD1i", "115AD(1)(i) - Income received by an FII in respect of securities (other than units referred to in section 115AB)."},
    {"5AD1iDiv", "115AD(1)(i) - Dividend received by an FII in respect of securities (other than units referred to in section 115AB)."},
    {"5AD1iP", "115AD(1)(i) proviso - Income received by an FII in respect of bonds or government securities referred to in section 194LD."},
    {"5ADii", "115AD(1)(ii) - STCG (other than on equity share or equity oriented mutual fund referred to in section 111A) in the case of Foreign Institutional Investors."},
    {"5ADiii", "115AD(1)(iii) - LTCG in the case of Foreign Institutional Investors."},
    {"5ADiiiP", "115AD(1)(iii) proviso - LTCG on sale of shares or units on which STT is paid in the case of Foreign Institutional Investors."},
    {"5BB", "115BB - Winnings from lotteries, crossword puzzles, races including horse races, card games etc.."},
    {"5BBA", "115BBA - Tax on non-residents sportsmen or sports associations."},
    {"5BBE", "115BBE - Tax on income under section 68, 69, 69A, 69B, 69C or 69D."},
    {"5BBF", "115BBF - Tax on income from patent."},
    {"5BBF_BP", "115BBF - Tax on income from patent (business income)."},
    {"5BBG", "115BBG - Tax on transfer of carbon credits."},
    {"5BBG_BP", "115BBG - Tax on transfer of carbon credits (business income)."},
    {"5BBH", "115BBH - Tax on income from transfer of virtual digital assets."},
    {"5BBH_BP", "115BBH - Tax on income from transfer of virtual digital assets (business income)."},
    {"5BBJ", "115BBJ - Winnings from online games."},
    {"5Ea", "115E(a) - Investment income of a non-resident Indian."},
    {"5Eb", "115E(b) - LTCG on transfer of specified asset in the case of a non-resident Indian."},
    {"DTAALTCG", "DTAA - LTCG chargeable at special rates in India as per DTAA."},
    {"DTAAOS", "DTAA - Other income chargeable at special rates in India as per DTAA."},
    {"DTAASTCG", "DTAA - STCG chargeable at special rates in India as per DTAA."},
    {"PTI_5A1aA", "PTI-115A(1)(a)(A) - Dividends received by non-residents from units of mutual funds specified in 10(23D) purchased in foreign currency (pass through income)."},
    {"PTI_5A1ai", "PTI-115A(1)(a)(i) - Dividends in the case of non-residents (pass through income)."},
    {"PTI_5A1aii", "PTI-115A(1)(a)(ii) - Interest received in the case of non-residents (pass through income)."},
    {"PTI_5A1aiia", "PTI-115A(1)(a)(iia) - Interest received by non-resident from Infrastructure Debt Fund (pass through income)."},
    {"PTI_5A1aiiaa", "PTI-115A(1)(a)(iiaa) - Income received by non-resident as referred in section 194LC (pass through income)."},
    {"PTI_5A1aiiaa2P", "PTI-115A(1)(a)(iiaa) second proviso - Income received by non-resident as referred in section 194LC(2)(ia) (pass through income)."},
    {"PTI_5A1aiiaaP", "PTI-115A(1)(a)(iiaa) proviso - Income received by non-resident as referred in section 194LC(1) on bonds listed on a recognised stock exchange in an IFSC (pass through income)."},
    {"PTI_5A1aiiab", "PTI-115A(1)(a)(iiab) - Income received by non-resident as referred in section 194LD (pass through income)."},
    {"PTI_5A1aiiac", "PTI-115A(1)(a)(iiac) - Income received by non-resident as referred in section 194LBA (pass through income)."},
    {"PTI_5A1aiii", "PTI-115A(1)(a)(iii) - Income received in respect of units purchased in foreign currency in the case of non-residents (pass through income)."},
    {"PTI_5A1bA", "PTI-115A(1)(b)(A) & 115A(1)(b)(B) - Income from royalty or fees for technical services received from Government or Indian concern in the case of non-residents (pass through income)."},
    {"PTI_5AC1ab", "PTI-115AC(1)(a & b) - Income from bonds or GDR purchased in foreign currency in the case of non-residents (pass through income)."},
    {"PTI_5AC1abD", "PTI-115AC(1)(a & b) - Dividend on GDR purchased in foreign currency in the case of non-residents (pass through income)."},
    {"PTI_5ACA1a", "PTI-115ACA(1)(a) - Income from GDR purchased in foreign currency in the case of a resident employee (pass through income)."},
    {"PTI_5AD1i", "PTI-115AD(1)(i) - Income received by an FII in respect of securities (other than units referred to in section 115AB) (pass through income)."},
    {"PTI_5AD1iDiv", "PTI-115AD(1)(i) - Dividend received by an FII in respect of securities (other than units referred to in section 115AB) (pass through income)."},
    {"PTI_5AD1iP", "PTI-115AD(1)(i) proviso - Income received by an FII in respect of bonds or government securities referred to in section 194LD (pass through income)."},
    {"PTI_5BBA", "PTI-115BBA - Tax on non-residents sportsmen or sports associations (pass through income)."},
    {"PTI_5BBF", "PTI-115BBF - Tax on income from patent (pass through income)."},
    {"PTI_5BBG", "PTI-115BBG - Tax on transfer of carbon credits (pass through income)."},
    {"PTI_5Ea", "PTI-115E(a) - Investment income of a non-resident Indian (pass through income)."},
    {"PTI_LTCG12_5P", "PTI - LTCG chargeable at 12.5% (pass through income)."},
    {"PTI_LTCG12_5P112A", "PTI-112A - LTCG on sale of shares or units on which STT is paid chargeable at 12.5% (pass through income)."},
    {"PTI_STCG20P", "PTI-111A - STCG on shares units on which STT paid chargeable at 20% (pass through income)."},
    {"PTI_STCG30P", "PTI - STCG chargeable at 30% (pass through income)."},
};

// Items of Schedule OS for which treaty relief is claimed, besides the special-rate sections.
constexpr Code kOsOwnDtaaItems[] = {
    {"56", "56 - Income from other sources"},
    {"562iii", "56(2)(iii) - Income from letting of machinery, plant or furniture"},
    {"562x", "56(2)(x) - Income under section 56(2)(x)"},
    {"56i", "56(2)(i) - Dividend income"},
    {"56i_f", "56(2)(i) - Dividend income from foreign companies"},
};

// Becomes the short-term NRICgDTAA ItemNoincl entry through CodeEntry in AddLongLists. Its codes
// are item numbers of the capital-gains schedule, not section codes.
constexpr Code kCgShortTermDtaaItems[] = {
    {"A1e", "A1e - Short-term Capital Gains on Immovable property"},
    {"A2c", "A2c - Short-term Capital Gains from slump sale"},
    {"A3ie", "A3ie - Short-term Capital Gains on equity share or unit of equity oriented fund on which STT is paid u/s 111A"},
    {"A3iie", "A3iie - Short-term Capital Gains on equity share or unit of equity oriented fund on which STT is paid u/s 115AD(1)(b)(ii)"},
    {"A4a", "A4a - Short-term Capital Gains for non-residents on sale of shares or debentures of an Indian company"},
    {"A4b", "A4b - Short-term Capital Gains for non-residents on sale of securities by FII"},
    {"A5e", "A5e - Short-term Capital Gains on sale of assets other than at A1 to A4"},
    {"A6g", "A6g - Short-term Capital Gains on sale of unlisted securities and other assets"},
    {"A7", "A7 - Amount deemed to be short-term capital gains"},
    {"A8a", "A8a - Pass Through Income in the nature of Short Term Capital Gain chargeable at 15% or 20%"},
    {"A8b", "A8b - Pass Through Income in the nature of Short Term Capital Gain chargeable at 30%"},
    {"A8c", "A8c - Pass Through Income in the nature of Short Term Capital Gain chargeable at applicable rates"},
};

// The long-term counterpart of kCgShortTermDtaaItems. Some codes embed parentheses and section
// numbers, so a lookup must match the full string, such as "B6ie_112(1)(c)".
constexpr Code kCgLongTermDtaaItems[] = {
    {"B10", "B10 - Amount deemed to be long-term capital gains"},
    {"B11a1", "B11a1 - Pass Through Income in the nature of Long Term Capital Gain chargeable at 10% u/s 112A"},
    {"B11a2", "B11a2 - Pass Through Income in the nature of Long Term Capital Gain chargeable at 10% or 12.5% under sections other than 112A"},
    {"B1g", "B1g - Total LTCG on all Immovable properties"},
    {"B2e", "B2e - Long-term Capital Gains from slump sale"},
    {"B3ie", "B3ie - Long-term Capital Gains on bonds or debentures"},
    {"B3iie_115ACA", "B3iie_115ACA - Long-term Capital Gains on GDR of an Indian company u/s 115ACA"},
    {"B4c_112A", "B4c_112A - Long-term Capital Gains on equity share or unit of equity oriented fund on which STT is paid u/s 112A"},
    {"B5c", "B5c - Long-term Capital Gains for non-residents on sale of shares or debentures of an Indian company"},
    {"B6ie_112(1)(c)", "B6ie_112(1)(c) - Long-term Capital Gains for non-residents on unlisted securities u/s 112(1)(c)"},
    {"B6iie_115AC", "B6iie_115AC - Long-term Capital Gains for non-residents on bonds or GDR u/s 115AC"},
    {"B6iiie_115AD", "B6iiie_115AD - Long-term Capital Gains for FII on securities u/s 115AD"},
    {"B7c_115AD(1)(iii)_proviso", "B7c_115AD(1)(iii)_proviso - Long-term Capital Gains for FII on equity share or unit of equity oriented fund on which STT is paid u/s 115AD(1)(iii) proviso"},
    {"B8c", "B8c - Long-term Capital Gains on sale of assets other than at B1 to B7"},
    {"B9e", "B9e - Long-term Capital Gains on sale of unlisted securities and other assets"},
};

// Exempt income other than agricultural income.
constexpr Code kSection10Clauses[] = {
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
    {"10(23FBC)", "10(23FBC)-Any income accruing or arising to, or received by, a unit holder from a specified fund"},
    {"10(23FD)", "10(23FD)-Unit holder income from Business Trust (certain parts)"},
    {"10(23FF)", "10(23FF)-Income of a resultant fund from capital gains on relocation of an original fund"},
    {"10(25)", "10(25)-Sum received by trustees on behalf of approved superannuation, gratuity, or pension funds"},
    {"10(26)", "10(26)-Any income as referred to in section 10(26)"},
    {"10(26AAA)", "10(26AAA)-Any income as referred to in section 10(26AAA)"},
    {"10(2A)", "10(2A)-Share of profit from firm"},
    {"10(30)", "10(30)-subsidy received from or through the Tea Board"},
    {"10(31)", "10(31)-Rubber/Coffee/Tea development accounts/funds"},
    {"10(32)", "10(32)-Minor child's income—small exemption"},
    {"10(33)", "10(33)-Capital gains on transfer of units of the Unit Scheme, 1964"},
    {"10(35)", "10(35)-Income from specified Mutual Funds"},
    {"10(35A)", "10(35A)-distributed income referred to in section 115TA received from a securitisation trust"},
    {"10(36)", "10(36)-Long-term capital gains on transfer of eligible equity shares"},
    {"10(37)", "10(37)-Capital gains on compulsory acquisition of urban agricultural land"},
    {"10(37A)", "10(37A)-Capital gains on transfer of land under the land pooling scheme of Andhra Pradesh"},
    {"10(4)(i)", "10(4)(i)-Interest on bonds or securities notified in the case of non-residents"},
    {"10(4)(ii)", "10(4)(ii)-Interest on Non-resident (External) Account"},
    {"10(43)", "10(43)-Reverse mortgage—payments to senior citizens"},
    {"10(44)", "10(44)-Income received by any person for, or on behalf of, the New Pension System Trust"},
    {"10(4B)", "10(4B)-Interest on notified savings certificates issued before 1-6-2002 in the case of non-residents"},
    {"10(4C)", "10(4C)-Interest on rupee-denominated bonds of an Indian company or a Government security"},
    {"10(4E)", "10(4E)-Income from transfer of non-deliverable forward contracts or offshore derivative instruments"},
    {"10(4F)", "10(4F)-Royalty or interest on lease of an aircraft or ship paid by a unit of an International Financial Services Centre"},
    {"10(4G)", "10(4G)-Income from portfolio of securities or financial products managed by a portfolio manager in an International Financial Services Centre"},
    {"10(4H)", "10(4H)-Income from business of leasing of an aircraft"},
    {"10(6B)", "10(6B)-Tax paid by Government or Indian concern on income of foreign company or non-resident"},
    {"10(6BB)", "10(6BB)-Tax paid by Indian company on lease rent of an aircraft"},
    {"10(6D)", "10(6D)-Royalty or fees for technical services received by a non-resident from the National Technical Research Organisation"},
    {"10(8)", "10(8)-Remuneration received by individuals working in India under co-operative technical assistance programmes"},
    {"10(8A)", "10(8A)-Remuneration received by a consultant under technical assistance programmes"},
    {"10(8B)", "10(8B)-Remuneration received by an employee of a consultant under technical assistance programmes"},
    {"10(9)", "10(9)-Income of family members of persons working under co-operative technical assistance programmes"},
    {"Anyother1", "Any Other (1)"},
    {"Anyother2", "Any Other (2)"},
    {"DMD", "Defense Medical Disability Pension"},
    {"Incmexmptcircular", "Income exempt as per QMVX Circular"},
    {"Incmexmptnotification", "Income exempt as per QMVX Notification"},
    {"Receiptnotincme", "Receipts not in the nature of income"},
};

// Salary NatureDesc list. Codes "1" to "17" and "OTH" are strings, so "10" and "1" are distinct
// keys.
constexpr Code kNatureOfSalary[] = {
    {"1", "Basic Salary"},
    {"2", "Dearness Allowance"},
    {"3", "Conveyance Allowance"},
    {"4", "House Rent Allowance"},
    {"5", "Leave Travel Allowance"},
    {"6", "Children Education Allowance"},
    {"7", "Other Allowance"},
    {"8", "The contribution made by the Employer towards pension scheme as referred u/s 80CCD"},
    {"9", "Amount deemed to be income under rule 11 of Fourth Schedule"},
    {"10", "Amount deemed to be income under rule 6 of Fourth Schedule"},
    {"11", "Annuity or pension"},
    {"12", "Commuted Pension"},
    {"13", "Gratuity"},
    {"14", "Fees/ commission"},
    {"15", "Advance of salary"},
    {"16", "Leave Encashment"},
    {"17", "Contribution made by the Central Government towards Agniveer Corpus Fund as referred u/s 80CCH(2)"},
    {"OTH", "Others"},
};

// Perquisite NatureDesc list. Each key is the code exactly as stored; no numbering is derived.
constexpr Code kNatureOfPerquisites[] = {
    {"1", "Accommodation"},
    {"2", "Cars / Other Automotive"},
    {"3", "Sweeper, gardener, watchman or personal attendant"},
    {"4", "Gas, electricity, water"},
    {"5", "Interest free or concessional loans"},
    {"6", "Holiday expenses"},
    {"7", "Free or concessional travel"},
    {"8", "Free meals"},
    {"9", "Free education"},
    {"10", "Gifts, vouchers, etc."},
    {"11", "Credit card expenses"},
    {"12", "Club expenses"},
    {"13", "Use of movable assets by employees"},
    {"14", "Transfer of assets to employee"},
    {"15", "Value of any other benefit/amenity/service/privilege"},
    {"16", "Stock options allotted or transferred by employer being an eligible start-up referred to in section 80-IAC-Tax to be deferred"},
    {"17", "Stock options (non-qualified options) other than ESOP in col 16 above"},
    {"18", "Contribution by employer to fund and scheme taxable under section 17(2)(vii)"},
    {"19", "Annual accretion by way of interest, dividend etc. to the balance at the credit of fund and scheme referred to in section 17(2)(vii) and taxable under section 17(2)(viia)"},
    {"21", "Stock options allotted or transferred by employer being an eligible start-up referred to in section 80-IAC-Tax not to be deferred"},
    {"OTH", "Other benefits or amenities"},
};

// Specified businesses of section 35AD(5).
constexpr Code kDed35ADSubSec5[] = {
    {"a", "(a) laying and operating a cross-country natural gas or crude or petroleum oil pipeline network for distribution, including storage facilities being an integral part of such network;"},
    {"aa", "(aa) building and operating, anywhere in India, a hotel of two-star or above category as classified by the Central Government;"},
    {"ab", "(ab) building and operating a new hospital with at least one hundred beds for patients;"},
    {"ac", "(ac) developing and building a housing project under a scheme for slum redevelopment or rehabilitation framed by the Central Government or a State Government;"},
    {"ad", "(ad) developing and building a housing project under a scheme for affordable housing framed by the Central Government or a State Government;"},
    {"ae", "(ae) production of fertilizer in India;"},
    {"af", "(af) setting up and operating an inland container depot or a container freight station notified or approved under the Customs Act, 1962;"},
    {"ag", "(ag) bee-keeping and production of honey and beeswax;"},
    {"ah", "(ah) setting up and operating a warehousing facility for storage of sugar;"},
    {"ai", "(ai) laying and operating a slurry pipeline for the transportation of iron ore;"},
    {"aj", "(aj) setting up and operating a semi-conductor wafer fabrication manufacturing unit notified by the Board;"},
    {"ak", "(ak) developing or maintaining and operating or developing, maintaining and operating a new infrastructure facility;"},
    {"b", "(b) setting up and operating a cold chain facility or a warehousing facility for storage of agricultural produce;"},
};

// Becomes AuditReportAct through CodeEntry. The codes "1" to "19" index the Acts, and "19" prints
// "Others".
constexpr Code kAuditReportActs[] = {
    {"1", "Banking Regulation Act, 1949"},
    {"2", "Charitable and Religious Trusts Act, 1920"},
    {"3", "Companies Act, 2013"},
    {"4", "Central Goods and Services Tax Act, 2017"},
    {"5", "Co-operative Societies Act of the State"},
    {"6", "Customs Act, 1962"},
    {"7", "Electricity Act, 2003"},
    {"8", "Employees' Provident Funds and Miscellaneous Provisions Act, 1952"},
    {"9", "Employees' State Insurance Act, 1948"},
    {"10", "Foreign Exchange Management Act, 1999"},
    {"11", "Insurance Act, 1938"},
    {"12", "Integrated Goods and Services Tax Act, 2017"},
    {"13", "Limited Liability Partnership Act, 2008"},
    {"14", "Multi-State Co-operative Societies Act, 2002"},
    {"15", "Securities and Exchange Board of India Act, 1992"},
    {"16", "Societies Registration Act, 1860"},
    {"17", "State Goods and Services Tax Act, 2017"},
    {"18", "Union Territory Goods and Services Tax Act, 2017"},
    {"19", "Others"},
};

// Becomes AuditedSection through CodeEntry. Each code is printed as itself.
constexpr Code kAuditedSections[] = {
    {"10A", "10A"},
    {"10AA", "10AA"},
    {"115JC", "115JC"},
    {"44DA", "44DA"},
    {"50B", "50B"},
    {"80-IA", "80-IA"},
    {"80-IAB", "80-IAB"},
    {"80-IAC", "80-IAC"},
    {"80-IB", "80-IB"},
    {"80-IC", "80-IC"},
    {"80-ID", "80-ID"},
    {"80-IE", "80-IE"},
    {"80JJAA", "80JJAA"},
    {"80LA", "80LA"},
};

// Used for the three PARTA_QD UnitOfMeasure paths. Texts repeat the code before a hyphen, so "103"
// prints "103-Litre".
constexpr Code kUnitsOfMeasure[] = {
    {"101", "101-Gms"},
    {"102", "102-Kilograms"},
    {"103", "103-Litre"},
    {"104", "104-Kilolitre"},
    {"105", "105-Metre"},
    {"106", "106-Kilometre"},
    {"107", "107-Numbers"},
    {"108", "108-Quintal"},
    {"109", "109-Ton"},
    {"110", "110-Pound"},
    {"111", "111-Miligrams"},
    {"112", "112-Carat"},
    {"113", "113-Numbers (1000s)"},
    {"114", "114-Kwatt"},
    {"115", "115-Mwatt"},
    {"116", "116-Inch"},
    {"117", "117-Feet"},
    {"118", "118-Sqft"},
    {"119", "119-Acre"},
    {"120", "120-Cubicft"},
    {"121", "121-Sqmetre"},
    {"122", "122-Cubicmetre"},
    {"999", "999-Residual"},
};

// Ties a schema path to its code table and the data type the schema gives. BuildITR3Enums turns
// each row into one map entry.
struct ListedTable {
  // The dotted path of the field, used unchanged as the map key.
  std::string_view name;
  // Copied into the entry's data type by CodeEntry. Some rows pass an empty string.
  std::string_view data_type;
  // A view of the codes. It holds no copy, so the table it points at must outlive kListed. The
  // constexpr arrays do, since they have static storage.
  std::span<const Code> codes;
};

// This is const rather than constexpr because several rows call the shared list functions, such as
// YesNoList(). It is therefore initialized at start-up, before ITR3Enums, which is defined later
// in the same translation unit. A path listed twice would give the map two emplace calls for one
// key.
const ListedTable kListed[] = {
    {"Form_ITR3.AssessmentYear", "string", kAssessmentYear},
    {"Form_ITR3.FormName", "string", kFormName},
    {"ITR3ScheduleBP.BusinessIncOthThanSpec.IncCredPL.OtherExmptIncDtl.OperatingDividendName", "string", kOperatingDividendName},
    {"ScheduleEI.OthersInc.NatureofDescDivName", "string", kOperatingDividendName},
    {"ITR3ScheduleUD.CurrAssYr", "string", kCurrAssYr},
    {"ScheduleAMTC.CurrAssYr", "string", kCurrAssYr},
    {"PartA_GEN1.FilingStatus.AssYrF10IEANewTaxReg", "string", kAssYrF10IEANewTaxReg},
    {"PartA_GEN1.FilingStatus.AsseseeRepFlg", "string", YesNoList()},
    {"PartA_GEN1.FilingStatus.BenefitUs115HFlg", "string", YesNoList()},
    {"PartA_GEN1.FilingStatus.CompDirectorPrvYrFlg", "string", YesNoList()},
    {"PartA_GEN1.FilingStatus.F10IEACurrAYNewRegime", "string", YesNoList()},
    {"PartA_GEN1.FilingStatus.F10IEACurrAYOldRegime", "string", YesNoList()},
    {"PartA_GEN1.FilingStatus.F10IEAEarlierAYNewRegime", "string", YesNoList()},
    {"PartA_GEN1.FilingStatus.FiiFpiFlag", "string", YesNoList()},
    {"PartA_GEN1.FilingStatus.Form10IEAEarlierAYOldRegime", "string", YesNoList()},
    {"PartA_GEN1.FilingStatus.HeldUnlistedEqShrPrYrFlg", "string", YesNoList()},
    {"PartA_GEN1.FilingStatus.IncFrmBusOrProf", "", YesNoList()},
    {"PartA_GEN1.FilingStatus.NriPEinIndia", "string", YesNoList()},
    {"PartA_GEN1.FilingStatus.OptOldRegimeCurrAY", "string", YesNoList()},
    {"PartA_GEN1.FilingStatus.PartnerInFirmFlg", "string", YesNoList()},
    {"PartA_GEN1.FilingStatus.PortugeseCC5A", "string", YesNoList()},
    {"PartA_GEN1.PersonalInfo.SecondaryAdd", "string", YesNoList()},
    {"PartA_GEN2.AuditInfo.AccountAuditFlag", "string", YesNoList()},
    {"PartA_GEN2.AuditInfo.AuditDetails.AuditFlag", "string", YesNoList()},
    {"PartA_GEN2.AuditInfo.AuditDetails.OthAuditDtls", "string", YesNoList()},
    {"PartA_GEN2.AuditInfo.AuditReportDetails.OtherITActFlag", "string", YesNoList()},
    {"PartA_GEN2.AuditInfo.LiableSec92Eflg", "string", YesNoList()},
    {"PARTA_OI.ChangeInAcctMethFlg", "string", YesNoList()},
    {"PARTA_OI.MethodOfValClgStk.ChngStockValMetFlg", "string", YesNoList()},
    {"PartB_TTI.Refund.BankAccountDtls.BankDtlsFlag", "string", YesNoList()},
    {"ScheduleBFLA.EditAutopoulatedDetail", "string", YesNoList()},
    {"ScheduleCGFor23.EditAutopoulatedDetail", "string", YesNoList()},
    {"ScheduleCGFor23.LongTermCapGain23.NRICgDTAA.NRIDTAADtls.TaxRescertifiedFlag", "", YesNoList()},
    {"ScheduleCGFor23.ShortTermCapGainFor23.NRICgDTAA.NRIDTAADtls.TaxRescertifiedFlag", "", YesNoList()},
    {"ScheduleCYLA.EditAutopoulatedDetail", "string", YesNoList()},
    {"ScheduleEI.IncNotChrgblAsPerDTAA.IncNotChrgblAsPerDTAADtls.TRCFlag", "string", YesNoList()},
    {"ScheduleFA.DetailsOfAccntsHvngSigningAuth.IncAccuredTaxFlag", "string", YesNoList()},
    {"ScheduleFA.DetailsOfOthSourcesIncOutsideIndia.IncDrvTaxFlag", "string", YesNoList()},
    {"ScheduleFA.DetailsOfTrustOutIndiaTrustee.IncDrvTaxFlag", "string", YesNoList()},
    {"ScheduleOS.IncOthThanOwnRaceHorse.IncChargblSplRateOS.NRIOsDTAA.NRIDTAADtlsSchOS.TaxRescertifiedFlag", "", YesNoList()},
    {"ScheduleSI.EditAutopoulatedDetail", "string", YesNoList()},
    {"PartA_GEN1.FilingStatus.Clauseiv7provisio139iDtls.Clauseiv7provisio139iNature", "string", kClauseiv7provisio139iNature},
    {"PartA_GEN1.FilingStatus.CompDirectorPrvYr.CompDirectorPrvYrDtls.CompanyType", "string", kCompanyType},
    {"PartA_GEN1.FilingStatus.HeldUnlistedEqShrPrYr.HeldUnlistedEqShrPrYrDtls.CompanyType", "string", kCompanyType},
    {"PartA_GEN1.FilingStatus.CompDirectorPrvYr.CompDirectorPrvYrDtls.SharesTypes", "string", kSharesTypes},
    {"PartA_GEN1.FilingStatus.ConditionsResStatus", "string", kConditionsResStatus},
    {"PartA_GEN1.FilingStatus.ForeignExchangeFlag", "string", kYesNoCapitals},
    {"Schedule5A2014.BooksSpouse44ABFlg", "string", kYesNoCapitals},
    {"Schedule5A2014.BooksSpouse92EFlg", "string", kYesNoCapitals},
    {"ScheduleESOP.ScheduleESOP2122_Type.ScheduleESOPEventDtls.CeasedEmployee", "string", kYesNoCapitals},
    {"ScheduleESOP.ScheduleESOP2223_Type.ScheduleESOPEventDtls.CeasedEmployee", "string", kYesNoCapitals},
    {"ScheduleESOP.ScheduleESOP2324_Type.ScheduleESOPEventDtls.CeasedEmployee", "string", kYesNoCapitals},
    {"ScheduleESOP.ScheduleESOP2425_Type.ScheduleESOPEventDtls.CeasedEmployee", "string", kYesNoCapitals},
    {"ScheduleESOP.ScheduleESOP2526_Type.ScheduleESOPEventDtls.CeasedEmployee", "string", kYesNoCapitals},
    {"PartA_GEN1.FilingStatus.Form10IEAAssYear", "string", kForm10IEAAssYear},
    {"PartA_GEN1.FilingStatus.ItrFilingDueDate", "string", kItrFilingDueDate},
    {"PartA_GEN1.FilingStatus.NriSEPinIndia", "string", kNriSEPinIndia},
    {"PartA_GEN1.FilingStatus.ResidentialStatus", "string", kResidentialStatus},
    {"PartA_GEN1.FilingStatus.ReturnFileSec", "integer", kReturnFileSec},
    {"PartA_GEN1.PersonalInfo.Status", "string", kStatus},
    {"PartA_GEN2.AuditInfo.AgrOFAllAmtsRcvd", "string", kAgrOFAllAmtsRcvd},
    {"PartA_GEN2.AuditInfo.AgrOFAllPayMade", "string", kAgrOFAllAmtsRcvd},
    {"PartA_GEN2.AuditInfo.AuditReportDetails.OthAuditDtlsOthThanITAct", "string", kOthAuditDtlsOthThanITAct},
    {"PartA_GEN2.AuditInfo.BiiDetails", "string", kBiiDetails},
    {"PartA_GEN2.AuditInfo.Cndnfor44AB", "string", kCndnfor44AB},
    {"PartA_GEN2.AuditInfo.TotalSalesExcOneCr", "string", kTotalSalesExcOneCr},
    {"PARTA_OI.MethodOfAcct", "string", kMethodOfAcct},
    {"PARTA_OI.MethodOfValClgStk.ValFinishedGoods", "string", kValFinishedGoods},
    {"PARTA_OI.MethodOfValClgStk.ValRawMaterial", "string", kValFinishedGoods},
    {"PARTA_PL.GoodsDtlsUs44AE.OwnedLeasedHiredFlag", "string", kOwnedLeasedHiredFlag},
    {"PARTA_PL.NatOfBus44AE.CodeAE", "string", GoodsCarriageCodes44AEList()},
    {"PARTA_PL.NonResidentPLDetails.Section", "string", kSection},
    {"PartB_TTI.AssetOutIndiaFlag", "string", kYesNoWords},
    {"ScheduleHP.PropertyDetails.PropCoOwnedFlg", "string", kYesNoWords},
    {"ScheduleTR1.TaxPaidOutsideIndFlg", "string", kYesNoWords},
    {"PartB_TTI.Refund.BankAccountDtls.AddtnlBankDetails.AccountType", "string", kAccountType},
    {"PartB_TTI.Refund.BankAccountDtls.AddtnlBankDetails.UseForRefund", "string", kUseForRefund},
    {"Schedule112A.Schedule112ADtls.ShareOnOrBefore", "string", kShareOnOrBefore},
    {"Schedule115AD.Schedule115ADDtls.ShareOnOrBefore", "string", kShareOnOrBefore},
    {"Schedule80D.Sec80DSelfFamSrCtznHealth.ParentsSeniorCitizenFlag", "string", kParentsSeniorCitizenFlag},
    {"Schedule80D.Sec80DSelfFamSrCtznHealth.SeniorCitizenFlag", "string", kSeniorCitizenFlag},
    {"Schedule80DD.DependentType", "string", DependentTypeList()},
    {"Schedule80DD.NatureOfDisability", "string", DependentDisabilityList()},
    {"Schedule80DD.TypeOfDisability", "string", kTypeOfDisability},
    {"Schedule80U.TypeOfDisability", "string", kTypeOfDisability},
    {"Schedule80E.Schedule80EDtls.LoanTknFrom", "string", EducationLoanLenderList()},
    {"Schedule80EE.Schedule80EEDtls.LoanTknFrom", "string", EducationLoanLenderList()},
    {"Schedule80EEA.Schedule80EEADtls.LoanTknFrom", "string", EducationLoanLenderList()},
    {"Schedule80EEB.Schedule80EEBDtls.LoanTknFrom", "string", EducationLoanLenderList()},
    {"Schedule80GGA.DonationDtlsSciRsrchRuralDev.RelevantClauseUndrDedClaimed", "string", kRelevantClauseUndrDedClaimed},
    {"Schedule80U.NatureOfDisability", "string", SelfDisabilityList()},
    {"ScheduleAL.InterstAOPFlag", "string", kInterstAOPFlag},
    {"ScheduleCGFor23.LongTermCapGain23.NRIOnSec112and115.NRIOnSec112and115Dtls.SectionCode", "string", kSectionCode},
    {"ScheduleCGFor23.LongTermCapGain23.Proviso112Applicable.Proviso112SectionCode", "string", kProviso112SectionCode},
    {"ScheduleCGFor23.LongTermCapGain23.SaleofAssetNADtls.SaleofAssetNA.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls.ExemptionSecCode", "string", kExemptionSecCode},
    {"ScheduleCGFor23.LongTermCapGain23.SaleofAssetNADtls.SaleofAssetNA_BE.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls.ExemptionSecCode", "string", kExemptionSecCode},
    {"ScheduleCGFor23.LongTermCapGain23.SaleofLandBuild.SaleofLandBuildDtls.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls.ExemptionSecCode", "string", kExemptionSecCode2},
    {"ScheduleCGFor23.LongTermCapGain23.SlumpSaleInLtcgDtls.SlumpSaleInLtcg.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls.ExemptionSecCode", "string", kExemptionSecCode3},
    {"ScheduleCGFor23.LongTermCapGain23.UnutilizedCg.UnutilizedCgPrvYrDtls.PrvYrInWhichAsstTrnsfrd", "string", kPrvYrInWhichAsstTrnsfrd},
    {"ScheduleCGFor23.ShortTermCapGainFor23.UnutilizedCg.UnutilizedCgPrvYrDtls.PrvYrInWhichAsstTrnsfrd", "string", kPrvYrInWhichAsstTrnsfrd},
    {"ScheduleCGFor23.LongTermCapGain23.UnutilizedCg.UnutilizedCgPrvYrDtls.SectionClmd", "string", kSectionClmd},
    {"ScheduleCGFor23.LongTermCapGain23.UnutilizedCg.UnutilizedCgPrvYrDtls.YrInWhichAssetAcq", "", kYrInWhichAssetAcq},
    {"ScheduleCGFor23.ShortTermCapGainFor23.UnutilizedCg.UnutilizedCgPrvYrDtls.YrInWhichAssetAcq", "", kYrInWhichAssetAcq},
    {"ScheduleCGFor23.LongTermCapGain23.UnutilizedLtcgFlag", "string", kUnutilizedLtcgFlag},
    {"ScheduleCGFor23.ShortTermCapGainFor23.UnutilizedStcgFlag", "string", kUnutilizedLtcgFlag},
    {"ScheduleCGFor23.ShortTermCapGainFor23.CapitalLossBuyBackShares.CapitalLossBuyBackSharesDtls.Rate", "string", kRate},
    {"ScheduleCGFor23.ShortTermCapGainFor23.EquityMFonSTT.MFSectionCode", "string", kMFSectionCode},
    {"ScheduleCGFor23.ShortTermCapGainFor23.SaleOnOtherAssets.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls.ExemptionSecCode", "string", kExemptionSecCode4},
    {"ScheduleCGFor23.ShortTermCapGainFor23.SaleofLandBuild.SaleofLandBuildDtls.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls.ExemptionSecCode", "string", kExemptionSecCode5},
    {"ScheduleCGFor23.ShortTermCapGainFor23.UnutilizedCg.UnutilizedCgPrvYrDtls.SectionClmd", "string", kSectionClmd2},
    {"ScheduleEI.ExcNetAgriInc.ExcNetAgriIncDtls.AgriLandIrrigatedFlag", "string", kAgriLandIrrigatedFlag},
    {"ScheduleEI.ExcNetAgriInc.ExcNetAgriIncDtls.AgriLandOwnedFlag", "string", kAgriLandOwnedFlag},
    {"ScheduleEI.IncNotChrgblAsPerDTAA.IncNotChrgblAsPerDTAADtls.HeadOfIncome", "string", kHeadOfIncome},
    {"ScheduleEI.OthersInc.OthersIncDtls.Category", "string", kCategory},
    {"ScheduleESOP.ScheduleESOP2122_Type.ScheduleESOPEventDtls.SecurityType", "string", kSecurityType},
    {"ScheduleESOP.ScheduleESOP2223_Type.ScheduleESOPEventDtls.SecurityType", "string", kSecurityType},
    {"ScheduleESOP.ScheduleESOP2324_Type.ScheduleESOPEventDtls.SecurityType", "string", kSecurityType},
    {"ScheduleESOP.ScheduleESOP2425_Type.ScheduleESOPEventDtls.SecurityType", "string", kSecurityType},
    {"ScheduleESOP.ScheduleESOP2526_Type.ScheduleESOPEventDtls.SecurityType", "string", kSecurityType},
    {"ScheduleFA.DetailsFinancialInterest.IncTaxSch", "string", kIncTaxSch},
    {"ScheduleFA.DetailsImmovableProperty.IncTaxSch", "string", kIncTaxSch},
    {"ScheduleFA.DetailsOfAccntsHvngSigningAuth.IncOfferedSch", "string", kIncTaxSch},
    {"ScheduleFA.DetailsOfOthSourcesIncOutsideIndia.IncOfferedSch", "string", kIncTaxSch},
    {"ScheduleFA.DetailsOthAssets.IncTaxSch", "string", kIncTaxSch},
    {"ScheduleFA.DetailsFinancialInterest.NatureOfInt", "string", kNatureOfInt},
    {"ScheduleFA.DetailsImmovableProperty.Ownership", "string", kNatureOfInt},
    {"ScheduleFA.DetailsOthAssets.Ownership", "string", kNatureOfInt},
    {"ScheduleFA.DetailsForiegnBank.OwnerStatus", "string", kOwnerStatus},
    {"ScheduleFA.DtlsForeignCustodialAcc.Status", "string", kOwnerStatus},
    {"ScheduleFA.DetailsOfTrustOutIndiaTrustee.IncOfferedSch", "string", kIncOfferedSch},
    {"ScheduleFA.DtlsForeignCustodialAcc.NatureOfAmount", "string", kNatureOfAmount},
    {"ScheduleHP.PropertyDetails.IfLetOut", "string", kIfLetOut},
    {"ScheduleHP.PropertyDetails.PropertyOwner", "string", kPropertyOwner},
    {"ScheduleHP.PropertyDetails.Rentdetails.Section24B.Section24BDtls.LoanTknFrom", "string", HouseLoanLenderList()},
    {"ScheduleOS.IncOthThanOwnRaceHorse.IncChargblSplRateOS.NRIOsDTAA.NRIDTAADtlsSchOS.NatureOfIncome", "string", kNatureOfIncome},
    {"ScheduleOS.IncOthThanOwnRaceHorse.IncomeNotified89ATypeOS.NOT89ACountrycode", "string", kNOT89ACountrycode},
    {"ScheduleS.Salaries.Salarys.IncomeNotified89AType.NOT89ACountrycode", "string", kNOT89ACountrycode},
    {"SchedulePTI.SchedulePTIDtls.InvstmntCvrdUs115UA115UB", "string", kInvstmntCvrdUs115UA115UB},
    {"ScheduleS.Salaries.NatureOfEmployment", "string", kNatureOfEmployment},
    {"ScheduleS.Salaries.Salarys.NatureOfProfitInLieuOfSalary.OthersIncDtls.NatureDesc", "string", kNatureDesc},
    {"ScheduleS.Section10_13A.Placeofwork", "string", PlaceOfWorkList()},
    {"ScheduleSPI.SpecifiedPerson.HeadIncIncluded", "string", kHeadIncIncluded},
    {"ScheduleTCS.TCS.TCSCreditOwner", "string", kTCSCreditOwner},
    {"ScheduleTDS2.TDSOthThanSalaryDtls.HeadOfIncome", "string", kHeadOfIncome2},
    {"ScheduleTDS2.TDSOthThanSalaryDtls.TDSCreditName", "string", kTDSCreditName},
    {"ScheduleTDS3.TDS3onOthThanSalDtls.TDSCreditName", "string", kTDSCreditName},
    {"ScheduleTDS3.TDS3onOthThanSalDtls.HeadOfIncome", "string", kHeadOfIncome3},
    {"ScheduleTR1.ScheduleTR.ReliefClaimedUsSection", "string", kReliefClaimedUsSection},
    {"ScheduleVDA.ScheduleVDADtls.HeadUndIncTaxed", "string", kHeadUndIncTaxed},
    {"ScheduleVIA.UsrDeductUndChapVIA.PensionContribution80CCC.TypeofIdentifier", "string", kTypeofIdentifier},
    {"ScheduleVIA.UsrDeductUndChapVIA.Section80DDBUsrType", "string", kSection80DDBUsrType},
    {"Verification.Capacity", "string", kCapacity},
};

// The tables built from longer lists below, with the DataType the return
// schema gives each.
struct LongTable {
  // Must match exactly a key that one of the Add functions emplaces. BuildITR3Enums looks it up
  // with at(), not emplace.
  std::string_view name;
  // Replaces whatever data type the entry was built with. An empty string leaves the entry's
  // DataType empty.
  std::string_view data_type;
};

// Carries only names and types. The codes for these paths come from AddStates, AddCountries,
// AddTdsSections and AddLongLists. It is applied after all four, so the entries exist by the time
// their types are set.
constexpr LongTable kLongTables[] = {
    {"ITR3ScheduleBP.SpecifiedBusinessInc.DedUs35ADSubSec5Dtls.DedUs35ADSubSec5", "string"},
    {"PartA_GEN1.FilingStatus.JurisdictionResPrevYr.JurisdictionResPrevYrDtls.JurisdictionResidence", "string"},
    {"PartA_GEN1.PersonalInfo.Address.CountryCode", "string"},
    {"PartA_GEN1.PersonalInfo.Address.StateCode", ""},
    {"PartA_GEN1.PersonalInfo.AlternateAddress.CountryCode", "string"},
    {"PartA_GEN1.PersonalInfo.AlternateAddress.StateCode", "string"},
    {"PartA_GEN2.AuditInfo.AuditDetails.AuditedSection", "string"},
    {"PartA_GEN2.AuditInfo.AuditReportDetails.AuditReportAct", "string"},
    {"PartA_GEN2.NatOfBus.NatureOfBusiness.Code", "string"},
    {"PARTA_PL.DebitsToPL.BadDebtDtls.OthersPANNotAvlblDtl.CountryCode", ""},
    {"PARTA_PL.DebitsToPL.BadDebtDtls.OthersPANNotAvlblDtl.StateCode", ""},
    {"PARTA_PL.NatOfBus44AD.CodeAD", "string"},
    {"PARTA_PL.NatOfBus44ADA.CodeADA", "string"},
    {"PARTA_QD.ManfactrConcern.FinishrByProd.QuantitDet.UnitOfMeasure", "string"},
    {"PARTA_QD.ManfactrConcern.RawMaterial.QuantitDet.UnitOfMeasure", "string"},
    {"PARTA_QD.TradingConcern.QuantitDet.UnitOfMeasure", "string"},
    {"PartB_TTI.Refund.BankAccountDtls.ForeignBankDetails.CountryCode", ""},
    {"Schedule10AA.DeductSEZ.DedUs10Detail.Undertaking.DedFromUndertakingWithAy.AssmtYrUnit", "string"},
    {"Schedule80G.Don100Percent.DoneeWithPan.AddressDetail.StateCode", "string"},
    {"Schedule80G.Don100PercentApprReqd.DoneeWithPan.AddressDetail.StateCode", "string"},
    {"Schedule80G.Don50PercentApprReqd.DoneeWithPan.AddressDetail.StateCode", "string"},
    {"Schedule80G.Don50PercentNoApprReqd.DoneeWithPan.AddressDetail.StateCode", "string"},
    {"Schedule80GGA.DonationDtlsSciRsrchRuralDev.AddressDetail.StateCode", "string"},
    {"Schedule80RA.DonationDtlsRsrchAssctn.AddressDetail.StateCode", "string"},
    {"ScheduleAL.ImmovableDetails.AddressAL.CountryCode", ""},
    {"ScheduleAL.ImmovableDetails.AddressAL.StateCode", ""},
    {"ScheduleAL.InterestHeldInaAsset.AddressAL.CountryCode", ""},
    {"ScheduleAL.InterestHeldInaAsset.AddressAL.StateCode", ""},
    {"ScheduleAMTC.ScheduleAMTCDtls.AssYr", "string"},
    {"ScheduleCGFor23.LongTermCapGain23.NRICgDTAA.NRIDTAADtls.CountryCodeExcludingIndia", ""},
    {"ScheduleCGFor23.LongTermCapGain23.NRICgDTAA.NRIDTAADtls.ItemNoincl", "string"},
    {"ScheduleCGFor23.LongTermCapGain23.SaleofLandBuild.SaleofLandBuildDtls.CostOfImprovements.CostOfImprovementsDtls.ImproveDate", "string"},
    {"ScheduleCGFor23.LongTermCapGain23.SaleofLandBuild.SaleofLandBuildDtls.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.CountryCode", ""},
    {"ScheduleCGFor23.LongTermCapGain23.SaleofLandBuild.SaleofLandBuildDtls.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.StateCode", "string"},
    {"ScheduleCGFor23.ShortTermCapGainFor23.NRICgDTAA.NRIDTAADtls.CountryCodeExcludingIndia", ""},
    {"ScheduleCGFor23.ShortTermCapGainFor23.NRICgDTAA.NRIDTAADtls.ItemNoincl", "string"},
    {"ScheduleCGFor23.ShortTermCapGainFor23.SaleofLandBuild.SaleofLandBuildDtls.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.CountryCode", ""},
    {"ScheduleCGFor23.ShortTermCapGainFor23.SaleofLandBuild.SaleofLandBuildDtls.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.StateCode", "string"},
    {"ScheduleEI.IncNotChrgblAsPerDTAA.IncNotChrgblAsPerDTAADtls.CountryCodeExcludingIndia", ""},
    {"ScheduleEI.OthersInc.OthersIncDtls.SubCategory", "string"},
    {"ScheduleFA.DetailsFinancialInterest.CountryCodeExcludingIndia", ""},
    {"ScheduleFA.DetailsForiegnBank.CountryCodeExcludingIndia", ""},
    {"ScheduleFA.DetailsImmovableProperty.CountryCodeExcludingIndia", ""},
    {"ScheduleFA.DetailsOfAccntsHvngSigningAuth.CountryCodeExcludingIndia", ""},
    {"ScheduleFA.DetailsOfOthSourcesIncOutsideIndia.CountryCodeExcludingIndia", ""},
    {"ScheduleFA.DetailsOfTrustOutIndiaTrustee.CountryCodeExcludingIndia", ""},
    {"ScheduleFA.DetailsOthAssets.CountryCodeExcludingIndia", ""},
    {"ScheduleFA.DtlsForeignCashValueInsurance.CountryCodeExcludingIndia", ""},
    {"ScheduleFA.DtlsForeignCustodialAcc.CountryCodeExcludingIndia", ""},
    {"ScheduleFA.DtlsForeignEquityDebtInterest.CountryCodeExcludingIndia", ""},
    {"ScheduleFSI.ScheduleFSIDtls.CountryCodeExcludingIndia", ""},
    {"ScheduleHP.PropertyDetails.AddressDetailWithZipCode.CountryCode", ""},
    {"ScheduleHP.PropertyDetails.AddressDetailWithZipCode.StateCode", ""},
    {"ScheduleOS.IncOthThanOwnRaceHorse.IncChargblSplRateOS.NRIOsDTAA.NRIDTAADtlsSchOS.CountryCodeExcludingIndia", ""},
    {"ScheduleOS.IncOthThanOwnRaceHorse.IncChargblSplRateOS.NRIOsDTAA.NRIDTAADtlsSchOS.ItemNoincl", "string"},
    {"ScheduleOS.IncOthThanOwnRaceHorse.OthersGrossDtls.SourceDescription", "string"},
    {"ScheduleOS.IncOthThanOwnRaceHorse.PTIOthersGrossDtls.SourceDescription", "string"},
    {"ScheduleOS.IncOthThanOwnRaceHorse.TaxAccumulatedBalRecPF.TaxAccmltdBalRecPFDtls.AssessmentYear", "string"},
    {"ScheduleS.AllwncExemptUs10.AllwncExemptUs10Dtls.SalNatureDesc", "string"},
    {"ScheduleS.Salaries.AddressDetail.StateCode", ""},
    {"ScheduleS.Salaries.Salarys.NatureOfPerquisites.OthersIncDtls.NatureDesc", "string"},
    {"ScheduleS.Salaries.Salarys.NatureOfSalary.OthersIncDtls.NatureDesc", "string"},
    {"ScheduleSI.SplCodeRateTax.SecCode", "string"},
    {"ScheduleSI.SplCodeRateTax.SplRatePercent", "number"},
    {"ScheduleTCS.TCS.DeductedYr", "integer"},
    {"ScheduleTDS2.TDSOthThanSalaryDtls.DeductedYr", "integer"},
    {"ScheduleTDS2.TDSOthThanSalaryDtls.TDSSection", "string"},
    {"ScheduleTDS3.TDS3onOthThanSalDtls.DeductedYr", "integer"},
    {"ScheduleTDS3.TDS3onOthThanSalDtls.TDSSection", "string"},
    {"ScheduleTR1.ScheduleTR.CountryCodeExcludingIndia", ""},
    {"ScheduleVIA.UsrDeductUndChapVIA.NameOfSpecDisease80DDB", "string"},
};

// ---- the shared lists in ITR-3's variants ----

EnumEntry States() { return CodeEntry(internal::StateList()); }
// Each call returns a fresh EnumEntry, so each path's amended or prefixed variant is built from
// its own copy of the country list.
EnumEntry Countries() { return CodeEntry(internal::CountryList()); }

// Codes described by themselves ("2019" = "2019", "12.5" = "12.5").
EnumEntry SelfDescribed(std::initializer_list<std::string_view> codes, std::string_view data_type) {
  // Starts from an empty entry. Both the type and the codes come only from the arguments.
  EnumEntry e;
  // Sets the type given by the caller. For example, SplRatePercent passes "number".
  e.DataType = std::string(data_type);
  // Each code becomes its own text. For example, "12.5" maps to "12.5".
  for (std::string_view c : codes) e.Enum.emplace(std::string(c), std::string(c));
  // Returned by value. Callers either emplace it straight away or amend it first.
  return e;
}

// The special-rate sections of the given codes, in that order.
EnumEntry SpecialRateSections(std::initializer_list<std::string_view> codes) {
  // Picks rows out of kSpecialRateSections by code. The outer loop runs over the requested codes
  // and the inner loop scans the whole table. A code not in the table adds nothing; it raises no
  // error.
  EnumEntry e;
  // Fixed to "string". kLongTables later sets the type of each path these entries are stored
  // under.
  e.DataType = "string";
  for (std::string_view code : codes)
    for (const Code& c : kSpecialRateSections)
      if (c.code == code) e.Enum.emplace(std::string(c.code), std::string(c.text));
  // For example, passing {"5BB"} yields one entry: "5BB" with the text "115BB - Winnings from
  // lotteries, ...".
  return e;
}

// A country row not in the shared list, with its own code and text. It is added to the Part A
// address lists and to the jurisdiction list.
constexpr Code kForeignNotApplicable{"9998", "Not Applicable (Not Resident in any Country)"};

// Stores one state entry per StateCode path. Amended's second argument supplies code/text pairs
// and its third names codes to leave out. All paths here are also in kLongTables, which then sets
// their types.
void AddStates(EM& em) {
  // Part A General and the bad-debt table write the code in front.
  for (const char* t : {"PartA_GEN1.PersonalInfo.Address.StateCode", "PartA_GEN1.PersonalInfo.AlternateAddress.StateCode"})
    em.emplace(t, WithCodePrefix(States()));
  // The bad-debt state list is prefixed, like Part A, and gives code "21" the text Meghalaya.
  em.emplace("PARTA_PL.DebitsToPL.BadDebtDtls.OthersPANNotAvlblDtl.StateCode",
             WithCodePrefix(Amended(States(), {{"21", "Meghalaya"}})));
  // Like the bad-debt list, but also drops "99". AddOfferedCodes adds it back as "99-Foreign", in
  // the prefixed style.
  em.emplace("Schedule80GGA.DonationDtlsSciRsrchRuralDev.AddressDetail.StateCode",
             WithCodePrefix(Amended(States(), {{"21", "Meghalaya"}}, {"99"})));
  // These four address tables use the shared state list unchanged, without code prefixes.
  for (const char* t : {"ScheduleS.Salaries.AddressDetail.StateCode",
                        "ScheduleHP.PropertyDetails.AddressDetailWithZipCode.StateCode",
                        "ScheduleAL.ImmovableDetails.AddressAL.StateCode",
                        "ScheduleAL.InterestHeldInaAsset.AddressAL.StateCode"})
    em.emplace(t, States());
  // Both capital-gains property tables give "99" the text "State outside India", since the
  // property may be abroad.
  for (const char* t : {"ScheduleCGFor23.ShortTermCapGainFor23.SaleofLandBuild.SaleofLandBuildDtls.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.StateCode",
                        "ScheduleCGFor23.LongTermCapGain23.SaleofLandBuild.SaleofLandBuildDtls.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.StateCode"})
    em.emplace(t, Amended(States(), {{"99", "State outside India"}}));
  // Donees are in India: no "99".
  for (const char* t : {"Schedule80G.Don100Percent.DoneeWithPan.AddressDetail.StateCode",
                        "Schedule80G.Don100PercentApprReqd.DoneeWithPan.AddressDetail.StateCode",
                        "Schedule80G.Don50PercentApprReqd.DoneeWithPan.AddressDetail.StateCode",
                        "Schedule80G.Don50PercentNoApprReqd.DoneeWithPan.AddressDetail.StateCode",
                        "Schedule80RA.DonationDtlsRsrchAssctn.AddressDetail.StateCode"})
    em.emplace(t, Amended(States(), {}, {"99"}));
}

// Builds every CountryCode and CountryCodeExcludingIndia entry, each as a variant of the shared
// country list. Entries without "265" here may gain it in AddOfferedCodes.
void AddCountries(EM& em) {
  // Built once and used for two paths: the Part A address and the bad-debt table. Both get the
  // extra 9998 row and code prefixes.
  const EnumEntry with_na = Amended(Countries(), {kForeignNotApplicable});
  // Each emplace stores its own EnumEntry, so later changes to one path's entry do not reach the
  // other.
  em.emplace("PartA_GEN1.PersonalInfo.Address.CountryCode", WithCodePrefix(with_na));
  // Shares the Part A address variant.
  em.emplace("PARTA_PL.DebitsToPL.BadDebtDtls.OthersPANNotAvlblDtl.CountryCode", WithCodePrefix(with_na));
  // The alternate address is prefixed but has no 9998 row, so it differs from the main address
  // list.
  em.emplace("PartA_GEN1.PersonalInfo.AlternateAddress.CountryCode", WithCodePrefix(Countries()));
  // Lists of a property or an account abroad lack Malawi; those that exclude India lack it too.
  for (const char* t : {"PartB_TTI.Refund.BankAccountDtls.ForeignBankDetails.CountryCode",
                        "ScheduleAL.ImmovableDetails.AddressAL.CountryCode",
                        "ScheduleAL.InterestHeldInaAsset.AddressAL.CountryCode",
                        "ScheduleHP.PropertyDetails.AddressDetailWithZipCode.CountryCode",
                        "ScheduleCGFor23.ShortTermCapGainFor23.SaleofLandBuild.SaleofLandBuildDtls.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.CountryCode",
                        "ScheduleCGFor23.LongTermCapGain23.SaleofLandBuild.SaleofLandBuildDtls.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.CountryCode"})
    em.emplace(t, Amended(Countries(), {}, {"265"}));
  // Drops codes "91" and "265". It is shared by the fifteen CountryCodeExcludingIndia paths that
  // follow, and by Schedule FSI in prefixed form.
  const EnumEntry abroad = Amended(Countries(), {}, {"91", "265"});
  // Each prefix here gets ".CountryCodeExcludingIndia" appended to form the key. The resulting key
  // must equal a kLongTables name, or the type lookup in BuildITR3Enums will not find it.
  for (const char* t : {"ScheduleFA.DetailsForiegnBank", "ScheduleFA.DtlsForeignCustodialAcc",
                        "ScheduleFA.DtlsForeignEquityDebtInterest", "ScheduleFA.DtlsForeignCashValueInsurance",
                        "ScheduleFA.DetailsFinancialInterest", "ScheduleFA.DetailsImmovableProperty",
                        "ScheduleFA.DetailsOthAssets", "ScheduleFA.DetailsOfAccntsHvngSigningAuth",
                        "ScheduleFA.DetailsOfTrustOutIndiaTrustee", "ScheduleFA.DetailsOfOthSourcesIncOutsideIndia",
                        "ScheduleTR1.ScheduleTR", "ScheduleEI.IncNotChrgblAsPerDTAA.IncNotChrgblAsPerDTAADtls",
                        "ScheduleCGFor23.ShortTermCapGainFor23.NRICgDTAA.NRIDTAADtls",
                        "ScheduleCGFor23.LongTermCapGain23.NRICgDTAA.NRIDTAADtls",
                        "ScheduleOS.IncOthThanOwnRaceHorse.IncChargblSplRateOS.NRIOsDTAA.NRIDTAADtlsSchOS"})
    em.emplace(std::string(t) + ".CountryCodeExcludingIndia", abroad);
  // Schedule FSI is the only CountryCodeExcludingIndia list with code prefixes. This decides which
  // spelling AddOfferedCodes chooses for its Malawi row.
  em.emplace("ScheduleFSI.ScheduleFSIDtls.CountryCodeExcludingIndia", WithCodePrefix(abroad));
  // Jurisdictions of residence: the code is its own description.
  EnumEntry jurisdictions;
  // This type is set here, then set again from kLongTables, which also gives "string".
  jurisdictions.DataType = "string";
  // Keeps only the codes of the amended list, including the added 9998, and drops the country
  // texts. The four removed codes return, self-described, only when AddOfferedCodes runs.
  for (const auto& [code, text] : Amended(Countries(), {kForeignNotApplicable}, {"8", "15", "91", "270"}).Enum)
    jurisdictions.Enum.emplace(code, code);
  // Moved into the map, since the local entry is not used afterwards.
  em.emplace("PartA_GEN1.FilingStatus.JurisdictionResPrevYr.JurisdictionResPrevYrDtls.JurisdictionResidence",
             std::move(jurisdictions));
}

// One TDS-section entry, the shared list with code "94T" given the 194T text. It is copied into
// both TDS schedules.
void AddTdsSections(EM& em) {
  const EnumEntry sections =
      Amended(CodeEntry(internal::TdsSectionList()), {{"94T", "194T- Payments to partners of firms"}});
  // TDS2 and TDS3 hold separate copies. A later change to one does not affect the other.
  em.emplace("ScheduleTDS2.TDSOthThanSalaryDtls.TDSSection", sections);
  em.emplace("ScheduleTDS3.TDS3onOthThanSalDtls.TDSSection", sections);
}

// Stores the year ranges, the rate list, the long code tables of this file, and the shared
// business, disease and allowance lists. Each key also appears in kLongTables, which then sets its
// type.
void AddLongLists(EM& em) {
  using internal::AssessmentYears;
  using internal::Years;
  // One year range, built separately for each of the two TDS schedules and TCS, with "integer" as
  // the type. That matches what kLongTables gives these paths.
  for (const char* t : {"ScheduleTDS2.TDSOthThanSalaryDtls.DeductedYr", "ScheduleTDS3.TDS3onOthThanSalDtls.DeductedYr",
                        "ScheduleTCS.TCS.DeductedYr"})
    em.emplace(t, Years(2008, 2024, "integer"));
  // Rates are self-described strings. A value is found only if written exactly as stored, such as
  // "12.5", not "12.50".
  em.emplace("ScheduleSI.SplCodeRateTax.SplRatePercent",
             SelfDescribed({"1", "4", "5", "9", "10", "12.5", "15", "20", "25", "30", "50", "60"}, "number"));
  // The improvement-date field is described with assessment years, using the range bounds exactly
  // as passed.
  em.emplace("ScheduleCGFor23.LongTermCapGain23.SaleofLandBuild.SaleofLandBuildDtls.CostOfImprovements.CostOfImprovementsDtls.ImproveDate",
             AssessmentYears(2001, 2025));
  // Assessment years for the 10AA unit table, ending earlier than the other ranges in this
  // function.
  em.emplace("Schedule10AA.DeductSEZ.DedUs10Detail.Undertaking.DedFromUndertakingWithAy.AssmtYrUnit", AssessmentYears(2001, 2022));
  // Assessment years for the Schedule OS PF accumulated-balance rows.
  em.emplace("ScheduleOS.IncOthThanOwnRaceHorse.TaxAccumulatedBalRecPF.TaxAccmltdBalRecPFDtls.AssessmentYear", AssessmentYears(2000, 2025));
  // Assessment years for the AMTC rows. The current year sits in a separate kListed entry,
  // CurrAssYr.
  em.emplace("ScheduleAMTC.ScheduleAMTCDtls.AssYr", AssessmentYears(2013, 2025));
  // All three quantity tables share the same units list.
  for (const char* t : {"PARTA_QD.TradingConcern.QuantitDet.UnitOfMeasure", "PARTA_QD.ManfactrConcern.RawMaterial.QuantitDet.UnitOfMeasure",
                        "PARTA_QD.ManfactrConcern.FinishrByProd.QuantitDet.UnitOfMeasure"})
    em.emplace(t, CodeEntry(kUnitsOfMeasure));
  // The general nature-of-business codes come from the shared list through CodeEntry, with no
  // changes.
  em.emplace("PartA_GEN2.NatOfBus.NatureOfBusiness.Code", CodeEntry(NatureOfBusinessList()));
  // The 44AD and 44ADA codes use their own shared lists. The 44AE codes are wired in kListed
  // instead.
  em.emplace("PARTA_PL.NatOfBus44AD.CodeAD", CodeEntry(BusinessCodes44ADList()));
  em.emplace("PARTA_PL.NatOfBus44ADA.CodeADA", CodeEntry(ProfessionCodes44ADAList()));
  // Schedule SI takes every special-rate section. Other paths take a subset through
  // SpecialRateSections.
  em.emplace("ScheduleSI.SplCodeRateTax.SecCode", CodeEntry(kSpecialRateSections));
  // Other sources at special rates: the sections of those incomes, and 115AC(1)(a & b) before the notified date.
  em.emplace("ScheduleOS.IncOthThanOwnRaceHorse.OthersGrossDtls.SourceDescription",
             Amended(SpecialRateSections({
                 "5A1aA", "5A1ai", "5A1aii", "5A1aiia", "5A1aiiaa", "5A1aiiaa2P", "5A1aiiaaP", "5A1aiiab",
                 "5A1aiiac", "5A1aiii", "5A1bA", "5AC1ab", "5AC1abD", "5ACA1a", "5AD1i", "5AD1iDiv", "5AD1iP",
                 "5BBA", "5BBF", "5BBG", "5Ea"}),
                     {{"5AC1ab_BE", "115AC(1)(a & b) - Income from bonds or GDR purchased in foreign currency in the case of "
                                    "non-residents (on or before the date notified)."}}));
  // The pass-through counterpart of the list above. Its codes are the same sections with a "PTI_"
  // prefix, and it has no "_BE" row.
  em.emplace("ScheduleOS.IncOthThanOwnRaceHorse.PTIOthersGrossDtls.SourceDescription", SpecialRateSections({
      "PTI_5A1aA", "PTI_5A1ai", "PTI_5A1aii", "PTI_5A1aiia", "PTI_5A1aiiaa", "PTI_5A1aiiaa2P", "PTI_5A1aiiaaP",
      "PTI_5A1aiiab", "PTI_5A1aiiac", "PTI_5A1aiii", "PTI_5A1bA", "PTI_5AC1ab", "PTI_5AC1abD", "PTI_5ACA1a",
      "PTI_5AD1i", "PTI_5AD1iDiv", "PTI_5AD1iP", "PTI_5BBA", "PTI_5BBF", "PTI_5BBG", "PTI_5Ea"}));
  // The DTAA item list of Schedule OS combines the plain and PTI sections above, together with
  // "5BB" and "5BBJ".
  EnumEntry os_dtaa = SpecialRateSections({
      "5A1aA", "5A1ai", "5A1aii", "5A1aiia", "5A1aiiaa", "5A1aiiaa2P", "5A1aiiaaP", "5A1aiiab", "5A1aiiac",
      "5A1aiii", "5A1bA", "5AC1ab", "5AC1abD", "5ACA1a", "5AD1i", "5AD1iDiv", "5AD1iP", "5BBA", "5BBF", "5BBG",
      "5Ea", "5BB", "5BBJ", "PTI_5A1aA", "PTI_5A1ai", "PTI_5A1aii", "PTI_5A1aiia", "PTI_5A1aiiaa", "PTI_5A1aiiaa2P",
      "PTI_5A1aiiaaP", "PTI_5A1aiiab", "PTI_5A1aiiac", "PTI_5A1aiii", "PTI_5A1bA", "PTI_5AC1ab", "PTI_5AC1abD",
      "PTI_5ACA1a", "PTI_5AD1i", "PTI_5AD1iDiv", "PTI_5AD1iP", "PTI_5BBA", "PTI_5BBF", "PTI_5BBG", "PTI_5Ea"});
  // Adds Schedule OS's own items, which are not special-rate sections. For example, "56i" prints
  // "56(2)(i) - Dividend income".
  for (const Code& c : kOsOwnDtaaItems) os_dtaa.Enum.emplace(std::string(c.code), std::string(c.text));
  // Moved into the map. AddOfferedCodes can still add "5BBC" to this entry later, by its key.
  em.emplace("ScheduleOS.IncOthThanOwnRaceHorse.IncChargblSplRateOS.NRIOsDTAA.NRIDTAADtlsSchOS.ItemNoincl", std::move(os_dtaa));
  // The short-term DTAA items use their own table, not the special-rate sections.
  em.emplace("ScheduleCGFor23.ShortTermCapGainFor23.NRICgDTAA.NRIDTAADtls.ItemNoincl", CodeEntry(kCgShortTermDtaaItems));
  em.emplace("ScheduleCGFor23.LongTermCapGain23.NRICgDTAA.NRIDTAADtls.ItemNoincl", CodeEntry(kCgLongTermDtaaItems));
  // The Schedule EI SubCategory uses kSection10Clauses. Its Category is set separately from
  // kCategory in kListed.
  em.emplace("ScheduleEI.OthersInc.OthersIncDtls.SubCategory", CodeEntry(kSection10Clauses));
  em.emplace("ScheduleS.Salaries.Salarys.NatureOfSalary.OthersIncDtls.NatureDesc", CodeEntry(kNatureOfSalary));
  em.emplace("ScheduleS.Salaries.Salarys.NatureOfPerquisites.OthersIncDtls.NatureDesc", CodeEntry(kNatureOfPerquisites));
  // The shared exemption-allowance list, plus the pair "OTH" and "Any Other".
  em.emplace("ScheduleS.AllwncExemptUs10.AllwncExemptUs10Dtls.SalNatureDesc",
             Amended(CodeEntry(ExemptAllowanceList()), {{"OTH", "Any Other"}}));
  // The 35AD(5) businesses are keyed by clause letters. For example, "ab" is the hospital row.
  em.emplace("ITR3ScheduleBP.SpecifiedBusinessInc.DedUs35ADSubSec5Dtls.DedUs35ADSubSec5", CodeEntry(kDed35ADSubSec5));
  em.emplace("ScheduleVIA.UsrDeductUndChapVIA.NameOfSpecDisease80DDB", CodeEntry(SpecifiedDiseaseList()));
  em.emplace("PartA_GEN2.AuditInfo.AuditDetails.AuditedSection", CodeEntry(kAuditedSections));
  em.emplace("PartA_GEN2.AuditInfo.AuditReportDetails.AuditReportAct", CodeEntry(kAuditReportActs));
}

// Codes the form offers that the return schema's lists lack: described in the
// style of each list so that they do not print "<nil>".
void AddOfferedCodes(EM& em) {
  // Only the entries are changed here, never the map's keys, so iterating over em while editing is
  // sound.
  for (auto& [name, entry] : em) {
    // Matches every CountryCodeExcludingIndia list. It also matches CountryCode lists that lack
    // "265" and are not under PartA_GEN1 or PARTA_PL. The starts_with checks leave the Part A and
    // bad-debt address lists out, whatever they hold.
    if (name.ends_with(".CountryCodeExcludingIndia") ||
        (name.ends_with(".CountryCode") && !entry.Enum.contains("265") && !name.starts_with("PartA_GEN1") &&
         !name.starts_with("PARTA_PL"))) {
      // Reads the text of code "93" to tell whether the list writes codes in front, so every list
      // reaching this line must contain "93". For example, the Schedule FSI list built with
      // WithCodePrefix is expected to start its text with "93-".
      const bool prefixed = entry.Enum.at("93").starts_with("93-");
      // Matches the spelling of the other rows: "265-MALAWI" in prefixed lists and "MALAWI" in the
      // others.
      entry.Enum.emplace("265", prefixed ? "265-MALAWI" : "MALAWI");
    }
  }
  // The donee state lists had "99" left out in AddStates. Here it comes back with the plain text
  // "Foreign", because these lists carry no code prefix.
  for (const char* t : {"Schedule80G.Don100Percent.DoneeWithPan.AddressDetail.StateCode",
                        "Schedule80G.Don100PercentApprReqd.DoneeWithPan.AddressDetail.StateCode",
                        "Schedule80G.Don50PercentApprReqd.DoneeWithPan.AddressDetail.StateCode",
                        "Schedule80G.Don50PercentNoApprReqd.DoneeWithPan.AddressDetail.StateCode",
                        "Schedule80RA.DonationDtlsRsrchAssctn.AddressDetail.StateCode"})
    em.at(t).Enum.emplace("99", "Foreign");
  // The 80GGA list is prefixed, so its "99" row is written as "99-Foreign".
  em.at("Schedule80GGA.DonationDtlsSciRsrchRuralDev.AddressDetail.StateCode").Enum.emplace("99", "99-Foreign");
  // Only the long-term SectionClmd gets "54GB". The short-term SectionClmd, built from
  // kSectionClmd2, does not.
  em.at("ScheduleCGFor23.LongTermCapGain23.UnutilizedCg.UnutilizedCgPrvYrDtls.SectionClmd").Enum.emplace("54GB", "54GB");
  // Adds 115BBC to the Schedule OS DTAA items, in the "section - text." style of
  // kSpecialRateSections.
  em.at("ScheduleOS.IncOthThanOwnRaceHorse.IncChargblSplRateOS.NRIOsDTAA.NRIDTAADtlsSchOS.ItemNoincl")
      .Enum.emplace("5BBC", "115BBC - Anonymous donations.");
  // Holds a reference to the jurisdiction codes so that the four codes removed in AddCountries can
  // be put back.
  auto& jurisdictions =
      em.at("PartA_GEN1.FilingStatus.JurisdictionResPrevYr.JurisdictionResPrevYrDtls.JurisdictionResidence").Enum;
  // Each code returns as its own text, like the other jurisdiction rows. With with_offered_codes
  // false, these four codes stay absent.
  for (const char* c : {"8", "15", "91", "270"}) jurisdictions.emplace(c, c);
}

}  // namespace

// Builds the map in a fixed order. The kListed rows come first, then the Add functions. The
// kLongTables types are set only after those entries exist. The offered codes come last, because
// AddOfferedCodes reads entries built earlier, through at("93") and the state and item keys.
EM BuildITR3Enums(bool with_offered_codes) {
  EM em;
  // Each kListed row becomes one entry, keyed by its path and typed with its data_type.
  for (const ListedTable& t : kListed) em.emplace(std::string(t.name), CodeEntry(t.codes, t.data_type));
  AddStates(em);
  AddCountries(em);
  AddTdsSections(em);
  AddLongLists(em);
  // Looks each name up with at(), so a kLongTables name that no Add function emplaced would fail
  // here rather than be added.
  for (const LongTable& t : kLongTables) em.at(std::string(t.name)).DataType = std::string(t.data_type);
  // Passing false yields only the codes that the return schema's lists give.
  if (with_offered_codes) AddOfferedCodes(em);
  return em;
}

// Built once during dynamic initialization and only read afterwards. kListed, defined earlier in
// this translation unit, is initialized before it.
const EM ITR3Enums = BuildITR3Enums(true);

}  // namespace preview
