// ITR-2 code table. Descriptions are kept exactly as the return schema writes
// them (leading blanks, doubled blanks and spellings included): the preview
// prints them as they are. The state, country and TDS-section tables are built
// from the lists every form shares; the others are listed here in full.
#include "itr2_enums.h"

#include "shared_code_lists.h"

#include <initializer_list>
#include <span>
#include <string_view>

namespace preview {
namespace {

using internal::Amended;
using internal::Code;
using internal::CodeEntry;
using internal::CountryList;
using internal::DependentDisabilityList;
using internal::DependentTypeList;
using internal::EducationLoanLenderList;
using internal::HouseLoanLenderList;
using internal::PensionIdentifierList;
using internal::PlaceOfWorkList;
using internal::RefundFlagList;
using internal::SelfDisabilityList;
using internal::SpecifiedDiseaseList;
using internal::StateList;
using internal::TdsSectionList;
using internal::WithCodePrefix;
using internal::YesNoList;

using Names = std::initializer_list<const char*>;

// Tables that hold the same codes share one list.
struct ListedTables {
  // Full dotted paths that each get an entry built from this row. Several paths share one row when
  // they take the same codes and the same data type. kListed is a namespace-scope aggregate, so
  // the array behind each braced path list lives as long as kListed does, and it still exists when
  // Build walks it.
  Names names;
  // Data type handed to CodeEntry along with the codes. The rows below use "string", "integer",
  // "number", "object" or "array", or an empty string for the TaxRescertifiedFlag and
  // YrInWhichAssetAcq rows. Every value is a string literal, so the view always points at static
  // text.
  std::string_view data_type;
  // View over either a constexpr table in this file or what a shared list function returns. Three
  // buy-back schedule rows pass {}: one for the object node, one for the array and one for the two
  // integer amounts. Those rows carry a data type but no codes.
  std::span<const Code> codes;
};

// Used by one path only, the nature of the clause iv condition under FilingStatus. Its two codes
// are the digits "1" and "2".
constexpr Code kClauseiv7provisio139iNature1[] = {
    {"1", "The aggregate of tax deducted at source and tax collected at source during the previous year, in the case of the person, is twenty-five thousand rupees (fifty-thousand for resident senior citizen) or more"},
    {"2", "The deposit in one or more savings bank account of the person, in aggregate, is fifty lakh rupees or more, in the previous year"},
};

// Shared by two paths: CompanyType under both the directorship details and the unlisted-shares
// details of FilingStatus.
constexpr Code kCompanyType2[] = {
    {"D", "Domestic"},
    {"F", "Foreign"},
};

// Shares-type codes for the directorship details only. The unlisted-shares details have no
// SharesTypes row in kListed.
constexpr Code kSharesTypes3[] = {
    {"L", "Listed"},
    {"U", "Unlisted"},
};

// Nine numbered residence conditions, given to the single ConditionsResStatus path. The
// description text cites the statute; the code itself is just a digit from "1" to "9".
constexpr Code kConditionsResStatus4[] = {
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

// Residential-status codes are three-letter abbreviations, not digits. Their order follows the
// code text, so "NOR" comes before "RES".
constexpr Code kResidentialStatus5[] = {
    {"NOR", "Resident but not Ordinarily resident"},
    {"NRI", "Non Resident"},
    {"RES", "Resident"},
};

// Its row in kListed declares data type "integer", but the codes are held as digit strings like
// every other table. There are eight codes between "11" and "20"; "15" and "19" are not among
// them.
constexpr Code kReturnFileSec6[] = {
    {"11", "139(1)-On or before due date"},
    {"12", "139(4)-After due date"},
    {"13", "142(1)"},
    {"14", "148"},
    {"16", "153C"},
    {"17", "139(5)-Revised Return"},
    {"18", "139(9)"},
    {"20", "119(2)(b)-after condonation of delay"},
};

// Two one-letter status codes for PersonalInfo.Status.
constexpr Code kStatus7[] = {
    {"H", "HUF"},
    {"I", "Individual"},
};

// A YES/NO table kept apart from YesNoList(). Three paths use it: AssetOutIndiaFlag,
// PropCoOwnedFlg and TaxPaidOutsideIndFlg. Each of its codes is the same word as its description.
// The eighteen flag paths in the first kListed row use the shared list instead.
constexpr Code kAssetOutIndiaFlag8[] = {
    {"NO", "NO"},
    {"YES", "YES"},
};

// Seven account types, ordered by code text, so "CGAS" sits between "CC" and "NRO". Used only for
// the additional bank accounts in the refund part.
constexpr Code kAccountType9[] = {
    {"CA", "Current Account"},
    {"CC", "Cash Credit Account"},
    {"CGAS", "Capital Gain Account Scheme"},
    {"NRO", " Non Resident Account"},
    {"OD", "Over draft account"},
    {"OTH", "Other"},
    {"SB", "Savings Account"},
};

// Two-letter codes for the two dated cut-off choices. Shared by the 112A and 115AD share
// schedules.
constexpr Code kShareOnOrBefore11[] = {
    {"AE", "After 31st January 2018"},
    {"BE", "On or Before 31st January 2018"},
};

// The parents flag adds "P" as its middle choice, whereas kSeniorCitizenFlag13 uses "S" there. The
// two tables are therefore kept apart even though they share "N" and "Y".
constexpr Code kParentsSeniorCitizenFlag12[] = {
    {"N", "NO"},
    {"P", "Not claiming for Parents"},
    {"Y", "Yes"},
};

// Self and family flag of Schedule 80D. Like kParentsSeniorCitizenFlag12 it has three codes, but
// its opt-out code is "S".
constexpr Code kSeniorCitizenFlag13[] = {
    {"N", "NO"},
    {"S", "Not claiming for Self/ Family"},
    {"Y", "Yes"},
};

// One table shared by TypeOfDisability in both 80DD and 80U. NatureOfDisability in those schedules
// draws on two different shared lists instead, DependentDisabilityList() and SelfDisabilityList().
constexpr Code kTypeOfDisability16[] = {
    {"1", "autism, cerebral palsy, or multiple disabilities"},
    {"2", "others"},
};

// Eight clause codes. Some differ only by a doubled final letter, such as "80GGA2a" and
// "80GGA2aa", and each is a separate entry with its own description.
constexpr Code kRelevantClauseUndrDedClaimed18[] = {
    {"80GGA2a", "Sum paid to Research Association or University, college or other institution for Scientific Research"},
    {"80GGA2aa", "Sum paid to Research Association or University, college or other institution for Social science or Statistical Research"},
    {"80GGA2b", "Sum paid to an association or institution for Rural Development"},
    {"80GGA2bb", "Sum paid to PSU or Local Authority or an association or institution approved by the National Committee for carrying out any eligible project"},
    {"80GGA2c", "Sum paid to an association or institution for Conservation of Natural Resources or for afforestation"},
    {"80GGA2cc", "Sum paid for Afforestation, to the funds, which are notified by Central Govt."},
    {"80GGA2d", "Sum paid for Rural Development to the funds, which are notified by Central Govt"},
    {"80GGA2e", "Sum paid to National Urban Poverty Eradication Fund as setup and notified by Central Govt."},
};

// A single-entry table. Its code is also its description. kAssYr21 ends exactly one year earlier,
// so the current year and the earlier credit years never share a code.
constexpr Code kCurrAssYr20[] = {
    {"2026-27", "2026-27"},
};

// Thirteen consecutive assessment years for the AMTC detail rows. Each code is also its own
// description.
constexpr Code kAssYr21[] = {
    {"2013-14", "2013-14"},
    {"2014-15", "2014-15"},
    {"2015-16", "2015-16"},
    {"2016-17", "2016-17"},
    {"2017-18", "2017-18"},
    {"2018-19", "2018-19"},
    {"2019-20", "2019-20"},
    {"2020-21", "2020-21"},
    {"2021-22", "2021-22"},
    {"2022-23", "2022-23"},
    {"2023-24", "2023-24"},
    {"2024-25", "2024-25"},
    {"2025-26", "2025-26"},
};

// Fourteen long-term item codes, each starting with "B". Each description repeats its code before
// the text, so the preview shows the code even where only the description is printed.
// kItemNoincl37 is the short-term counterpart, with codes starting with "A".
constexpr Code kItemNoincl22[] = {
    {"B10a1", "B10a1 - Pass Through Income/ Loss in the nature of LTCG, chargeable @ 12.5% u/s 112A"},
    {"B10a2", "B10a2 - Pass Through Income/ Loss in the nature of LTCG, chargeable @ 12.5% other than u/s 112A"},
    {"B1g", "B1g - Total LTCG on all Immovable properties"},
    {"B2e_112(1)", "B2e_112(1) - LTCG u/s 112(1) from listed securities (other than a unit) or zero coupon bonds"},
    {"B2e_115ACA", "B2e_115ACA - LTCG u/s 115ACA from GDR of an Indian company"},
    {"B3c_112A", "B3c-112A-LTCG from sale of equity share in a company or unit of equity oriented fund or unit of a business trust on which STT is paid"},
    {"B4ciii", "B4ciii - LTCG on unlisted shares or listed debentures"},
    {"B5e_112(1)(c)", "B5e_112(1)(c) - LTCG u/s 112(1)(c) from unlisted securities"},
    {"B5e_115AC", "B5e_115AC - LTCG u/s 115AC from bonds or GDR"},
    {"B5e_115AD", "B5e_115AD - LTCG u/s 115AD from securities by FII"},
    {"B6c_115AD(1)(iii)_proviso", "B6c_115AD(1)(iii)_proviso - LTCG under section 112A read with section 115AD"},
    {"B7c", "B7c - LTCG from sale of foreign exchange asset by NRI"},
    {"B8e", "B8e - LTCG from sale of assets where B1 to B7 are not applicable"},
    {"B9", "B9 - Amount deemed to be long-term capital gains"},
};

// The three codes "21ciii", "5AC1c" and "5ADiii" also appear in kSecCode66, with longer wording
// there. Entries are keyed by full path, so the same code prints differently under
// NRIOnSec112and115 and under ScheduleSI.
constexpr Code kSectionCode24[] = {
    {"21ciii", "(i) unlisted securities as per sec. 112(1)(c)"},
    {"5AC1c", "(ii) bonds or GDR as referred in sec. 115AC"},
    {"5ADiii", "(iii) securities by FII as referred to in sec. 115AD"},
};

// Its only code, "22", also appears in kSecCode66 with different wording. The
// Proviso112SectionCode path gets this text.
constexpr Code kProviso112SectionCode25[] = {
    {"22", "(i) listed securities (other than a unit) or zero coupon bonds where proviso to section 112(1) is applicable"},
};

// Twenty-five consecutive years, each code equal to its description. This table gives the
// cost-of-improvement dates in the long-term land and building sale a wider range than kAssYr21.
constexpr Code kImproveDate26[] = {
    {"2001-02", "2001-02"},
    {"2002-03", "2002-03"},
    {"2003-04", "2003-04"},
    {"2004-05", "2004-05"},
    {"2005-06", "2005-06"},
    {"2006-07", "2006-07"},
    {"2007-08", "2007-08"},
    {"2008-09", "2008-09"},
    {"2009-10", "2009-10"},
    {"2010-11", "2010-11"},
    {"2011-12", "2011-12"},
    {"2012-13", "2012-13"},
    {"2013-14", "2013-14"},
    {"2014-15", "2014-15"},
    {"2015-16", "2015-16"},
    {"2016-17", "2016-17"},
    {"2017-18", "2017-18"},
    {"2018-19", "2018-19"},
    {"2019-20", "2019-20"},
    {"2020-21", "2020-21"},
    {"2021-22", "2021-22"},
    {"2022-23", "2022-23"},
    {"2023-24", "2023-24"},
    {"2024-25", "2024-25"},
    {"2025-26", "2025-26"},
};

// Four exemption sections, each description prefixed with "Deduction under section". The
// unutilized-gain tables kSectionClmd29 and kSectionClmd39 reuse some of these codes with the bare
// code as description.
constexpr Code kExemptionSecCode27[] = {
    {"54", "Deduction under section 54"},
    {"54B", "Deduction under section 54B"},
    {"54EC", "Deduction under section 54EC"},
    {"54F", "Deduction under section 54F"},
};

// Three consecutive years for the long-term unutilized-gain rows. kPrvYrInWhichAsstTrnsfrd38, the
// short-term counterpart, holds only the last two of these.
constexpr Code kPrvYrInWhichAsstTrnsfrd28[] = {
    {"2022-23", "2022-23"},
    {"2023-24", "2023-24"},
    {"2024-25", "2024-25"},
};

// Long-term sections claimed: the codes of kExemptionSecCode27 without "54EC", each described by
// its code alone.
constexpr Code kSectionClmd29[] = {
    {"54", "54"},
    {"54B", "54B"},
    {"54F", "54F"},
};

// Each code is the first four digits of its description. For example, the first entry's
// description adds a hyphen and the next two digits to its code. Its kListed row gives an empty
// data type and serves both the long-term and the short-term YrInWhichAssetAcq paths.
constexpr Code kYrInWhichAssetAcq30[] = {
    {"2023", "2023-24"},
    {"2024", "2024-25"},
    {"2025", "2025-26"},
};

// One three-way flag table, with "X" for not applicable. Shared by UnutilizedLtcgFlag and
// UnutilizedStcgFlag.
constexpr Code kUnutilizedLtcgFlag31[] = {
    {"N", "No"},
    {"X", "Not Applicable"},
    {"Y", "Yes"},
};

// Rate codes for the rows of the buy-back loss detail. The object, array and amount nodes around
// it get rows in kListed with empty code spans, so only the Rate leaf has codes.
constexpr Code kRate35[] = {
    {"STL20", "Loss from buy back of 'shares taxable at 20%"},
    {"STL30", "Loss from buy back of 'shares taxable at 30%"},
    {"STLAR", "Loss from buy back of 'shares taxable at applicable rate"},
};

// The codes "1A" and "5AD1biip" also appear in kSecCode66. The wording here is shorter, and the
// EquityMFonSTT path uses this wording.
constexpr Code kMFSectionCode36[] = {
    {"1A", "111A [for others]"},
    {"5AD1biip", "115AD(1)(b)(ii) [for Foreign Institutional Investors]"},
};

// Eleven short-term item codes, each starting with "A". As in kItemNoincl22, each description
// starts with its code. "A2e_111A" and "A2e_115AD" share the "A2e" prefix but are distinct codes.
constexpr Code kItemNoincl37[] = {
    {"A1e", "A1e - STCG on Immovable property"},
    {"A2e_111A", "A2e - 111A -STCG u/s 111A on equity share or equity oriented MF (STT paid)"},
    {"A2e_115AD", "A2e - 115AD-STCG u/s 115AD on equity share or equity oriented MF (STT paid)"},
    {"A3a", "A3a - STCG on transactions covered u/s 111A for Non Residents"},
    {"A3b", "A3b - STCG from sale of shares not covered in sl. no 3a or sale of debentures for Non Residents"},
    {"A4e", "A4e - STCG on sale of securities by an FII as per section 115AD"},
    {"A5e", "A5e - STCG on assets other than at A1 or A2 or A3 or A4"},
    {"A6", "A6 - Amount deemed to be short term capital gains"},
    {"A7a_20%", "A7a_20% - Pass Through Income/ Loss in the nature of Short-Term Capital Gain, chargeable @ 20%"},
    {"A7b", "A7b - Pass Through Income/ Loss in the nature of Short-Term Capital Gain, chargeable @ 30%"},
    {"A7c", "A7c - Pass Through Income/ Loss in the nature of Short-Term Capital Gain, chargeable at applicable rates"},
};

// The short-term list of transfer years: the last two of the three years in
// kPrvYrInWhichAsstTrnsfrd28.
constexpr Code kPrvYrInWhichAsstTrnsfrd38[] = {
    {"2023-24", "2023-24"},
    {"2024-25", "2024-25"},
};

// Only "54B" can be claimed for short-term unutilized gains, so this single-entry table replaces
// kSectionClmd29 on the short-term path.
constexpr Code kSectionClmd39[] = {
    {"54B", "54B"},
};

// Irrigation flag for the agricultural income detail rows of Schedule EI.
constexpr Code kAgriLandIrrigatedFlag40[] = {
    {"IRG", "Irrigated"},
    {"RF", "Rain-fed"},
};

// Ownership flag for the same agricultural rows as kAgriLandIrrigatedFlag40.
constexpr Code kAgriLandOwnedFlag41[] = {
    {"H", "Held on lease"},
    {"O", "Owned"},
};

// Four heads of income for the DTAA-exempt rows of Schedule EI. kHeadOfIncome72 and
// kHeadOfIncome74 use the same codes with different wording and different sets. Each path
// therefore gets its own table.
constexpr Code kHeadOfIncome42[] = {
    {"CG", "Capital Gain"},
    {"HP", "House Property"},
    {"OS", "Other sources"},
    {"SA", "Salary"},
};

// Category codes for the other exempt income rows. Nothing in this file ties a subcategory in
// kSubCategory44 to one of these categories; each path receives its full table on its own.
constexpr Code kCategory43[] = {
    {"AGRI", "Agricultural  & related incomes"},
    {"GOVC", "Compensation/other sums received by government or other approved entities"},
    {"ISI", "Income from specified Investments"},
    {"OTH", "Other Incomes"},
    {"OTHN", "Other Exempt Income for Non Residents"},
    {"SRPC", "Sums received from policies/contributions such as LIC/NPS/PF/Sukanya Samriddhi Yojana"},
    {"SRSC", "Sums received by Senior Citizens/Minors"},
    {"SRST", "Sums received by specified Category of Taxpayers"},
    {"SSRA", "Specified sums received by armed forces personnel"},
};

// Codes are ordered by character, not by number. For example, "10(2)" follows "10(19A)" because
// '1' sorts before '2', and "10(4)(i)" follows "10(37A)". The last four codes are words rather
// than section numbers.
constexpr Code kSubCategory44[] = {
    {"10(10BB)", "10(10BB)-payments made under the Bhopal Gas Leak Disaster"},
    {"10(10BC)", "10(10BC)-amount from the Central/State Govt./local authority by way of compensation on account of any disaster"},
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
    {"10(23FBB)", "10(23FBB)-income referred to in section 115UB, accruing or arising to, or received by, a unit holder of an investment fund"},
    {"10(23FBC)", "10(23FBC) Any income from a unit holder from a specified fund or on transfer of units in a specified fund"},
    {"10(23FD)", "10(23FD)Unit holder income from Business Trust (certain parts)"},
    {"10(26)", "10(26)- Any income as referred to in section 10(26)"},
    {"10(26AAA)", "10(26AAA)-Any income as referred to in section 10(26AAA)"},
    {"10(30)", "10(30)-subsidy received from or through the Tea Board"},
    {"10(31)", "10(31)-Subsidy received for Rubber/Coffee/Tea replantation, replacement, rejuvenation etc."},
    {"10(32)", "10(32)-Minor child's income—small exemption"},
    {"10(33)", "10(33) Income from transfer of capital asset being a unit of the Unit Scheme, 1964"},
    {"10(35)", "10(35)-Income from specified Mutual Funds"},
    {"10(35A)", "10(35A)-distributed income referred to in section 115TA received from a securitisation trust"},
    {"10(36)", "10(36)-LTCG on certain listed shares (public issue)"},
    {"10(37)", "10(37)-Capital gains on compulsory acquisition of urban agricultural land"},
    {"10(37A)", "10(37A)-any income chargeable under the head 'Capital gains' in respect of transfer of a specified capital asset"},
    {"10(4)(i)", "10(4)(i)-Interest on specified bonds"},
    {"10(4)(ii)", "10(4)(ii)-NRE account interest"},
    {"10(43)", "10(43)-Reverse mortgage—payments to senior citizens"},
    {"10(4B)", "10(4B)-Interest on specified savings certificates"},
    {"10(4C)", "10(4C)-Interest on Rupee denominated bonds (specific window)"},
    {"10(4E)", "10(4E)-Non-deliverable forwards/ODI/OTC with IFSC OBU"},
    {"10(4F)", "10(4F)-Royalty/interest on lease of aircraft/ship by IFSC unit"},
    {"10(4G)", "10(4G)-Portfolio income managed in IFSC OBU accruing outside India"},
    {"10(6B)", "10(6B)-Tax paid under Govt/international agreements (non-salary)"},
    {"10(6D)", "10(6D)-Royalty/FTS to non-resident for services to NTRO"},
    {"10(8)", "10(8)- Income of individuals on cooperative technical assistance programmes"},
    {"10(8A)", "10(8A)- Remuneration or any other income of Consultant"},
    {"10(8B)", "10(8B)- Income from tech assistance programme in accordance with an agreement entered into by the Central Government and the agency"},
    {"10(9)", "10(9)- Income of any family member of any individual accompanying him to India, which accrues or arises outside India"},
    {"DMD", "Defence Medical Disability Pension"},
    {"Incmexmptcircular", "Income exempt as per QMVX Circular"},
    {"Incmexmptnotification", "Income exempt as per QMVX Notification"},
    {"Receiptnotincme", "Receipts not in the nature of income"},
};

// Two-letter-free flag with codes "N" and "Y". Shared by the CeasedEmployee field of all five
// yearly ESOP types, from 2122 to 2526.
constexpr Code kCeasedEmployee45[] = {
    {"N", "NO"},
    {"Y", "YES"},
};

// Sale state of the ESOP security. Shared by the same five yearly ESOP types as kCeasedEmployee45.
constexpr Code kSecurityType46[] = {
    {"FS", "Fully Sold"},
    {"NS", "Not sold"},
    {"PS", "Partly Sold"},
};

// Six schedule codes, including "NI" for no income. Shared by six ScheduleFA paths, three named
// IncTaxSch and three named IncOfferedSch.
constexpr Code kIncTaxSch47[] = {
    {"CG", "Capital Gains"},
    {"EI", "Exempt Income"},
    {"HP", "House Property"},
    {"NI", "No Income during the year"},
    {"OS", "Other Sources"},
    {"SA", "Salary"},
};

// Differs from kOwnerStatus49 only in its third code, "DIRECT" instead of "OWNER". Used for
// financial interest and for the ownership of immovable property and other assets.
constexpr Code kNatureOfInt48[] = {
    {"BENEFICIAL_OWNER", "BENEFICIAL_OWNER"},
    {"BENIFICIARY", "BENIFICIARY"},
    {"DIRECT", "DIRECT"},
};

// Used for the foreign bank owner status and for the custodial account status. Each code is the
// same word as its description.
constexpr Code kOwnerStatus49[] = {
    {"BENEFICIAL_OWNER", "BENEFICIAL_OWNER"},
    {"BENIFICIARY", "BENIFICIARY"},
    {"OWNER", "OWNER"},
};

// Five amount kinds for the foreign custodial account rows, including "N" for no amount.
constexpr Code kNatureOfAmount50[] = {
    {"D", "Dividend"},
    {"I", "Interest"},
    {"N", "No Amount paid/credited"},
    {"O", "Other income"},
    {"S", "Proceeds from sale or redemption of financial assets"},
};

// Three letting states for each house property.
constexpr Code kIfLetOut51[] = {
    {"D", "Deemed let out"},
    {"L", "Let Out"},
    {"S", "Self Occupied"},
};

// Owner codes for house property, each two letters.
constexpr Code kPropertyOwner52[] = {
    {"MI", "Minor"},
    {"OT", "Others"},
    {"SE", "Self"},
    {"SP", "Spouse"},
};

// Mixes the plain section codes with their "PTI_" pass-through forms. Those two groups are split
// between kSourceDescription56 and kSourceDescription57. One code can read differently from table
// to table: "5Ea" has one wording here, another in kSourceDescription56 and a longer one in
// kSecCode66.
constexpr Code kItemNoincl54[] = {
    {"56", "56(2)-Interest"},
    {"562iii", "56(2)(iii)-Rental income from machinery, plants, buildings etc."},
    {"562x", "56(2)(x) - Income under section 56(2)(x)"},
    {"56i", "56(2)(i)- Dividends"},
    {"56i_f", "56(2)(i)- Dividends u/s 2(22)(f)"},
    {"5A1aA", "115A(1)(a)(A)- Dividend in the case of non-resident received from a unit in an International Financial Services Centre"},
    {"5A1ai", "115A(1)(a)(i)- Dividends interest and income from units purchase in foreign currency"},
    {"5A1aii", "115A(1)(a)(ii)- Interest received from govt/Indian Concerns received in Foreign Currency"},
    {"5A1aiia", "115A(1) (a)(iia) -Interest from Infrastructure Debt Fund"},
    {"5A1aiiaa", "115A(1) (a)(iiaa) -Interest as per Sec. 194LC"},
    {"5A1aiiaa2P", "115A(1) (a)(iiaa)-Income received by non-resident as referred in second proviso to section 194LC(1)"},
    {"5A1aiiaaP", "115A(1) (a)(iiaa) -Interest as referred in proviso to section 194LC(1)"},
    {"5A1aiiab", "115A(1) (a)(iiab) -Interest as per Sec. 194LD"},
    {"5A1aiiac", "115A(1) (a)(iiac) -Interest as per Sec. 194LBA"},
    {"5A1aiii", "115A(1) (a)(iii) -Income received in respect of units of UTI purchased in foreign currency"},
    {"5A1bA", "115A(1)(b)(A)- Income from royalty or fees for technical services received from Government or Indian concern"},
    {"5AC1ab", "115AC(1)(a) - Income by way of interest on bonds purchased in foreign currency - non-resident"},
    {"5AC1abD", "115AC(1)(b) - Income by way of Dividend on GDRs purchased in foreign currency - non-resident"},
    {"5ACA1a", "115ACA(1)(a) - Income from GDR purchased in foreign currency -resident"},
    {"5AD1i", "115AD(1)(i) -Income (other than Dividend) received by an FII in respect of securities (other than units as per Sec 115AB)"},
    {"5AD1iDiv", "115AD(1)(i) - Income (being dividend) received by an FII in respect of securities (other than units referred to in section 115AB)"},
    {"5AD1iP", "115AD(1)(i) -Income received by an FII in respect of bonds or government securities as per Sec 194LD"},
    {"5BB", "115BB-Winnings from lotteries, crossword puzzles, races, card games etc."},
    {"5BBA", "115BBA - Tax on non-residents sportsmen or sports associations"},
    {"5BBF", "115BBF - Tax on income from transfer of carbon credits."},
    {"5BBG", "115BBG - Tax on income from transfer of carbon credits."},
    {"5BBJ", "115BBJ - Winnings from online games"},
    {"5Ea", "115E(a) -Investment income"},
    {"PTI_5A1aA", "PTI-Proviso to sec 115A(1)(a)(A)-Dividend received by non-resident (not being company) or foreign company from a unit in an International Financial Services Centre, as referred to in sub-section (1A) of section 80LA"},
    {"PTI_5A1ai", "PTI - Dividends in the case of non-residents"},
    {"PTI_5A1aii", "PTI - Interest received in the case of non-residents"},
    {"PTI_5A1aiia", "PTI - Interest received by non-resident from infrastructure debt fund"},
    {"PTI_5A1aiiaa", "PTI - Income received by non-resident as referred in section 194LC"},
    {"PTI_5A1aiiaa2P", "PTI-115A(1) (a)(iiaa) -Income received by non-resident as referred in second proviso to section 194LC(1)"},
    {"PTI_5A1aiiaaP", "PTI-115A(1) (a)(iiaa) - Interest as referred in proviso to section 194LC(1)"},
    {"PTI_5A1aiiab", "PTI - Income received by non-resident as referred in section 194LD"},
    {"PTI_5A1aiiac", "PTI - Income received by non-resident as referred in section 194LBA"},
    {"PTI_5A1aiii", "PTI - Income from units purchased in foreign currency in the case of non-residents"},
    {"PTI_5A1bA", "PTI - Income from royalty or fees for technical services received from Government or Indian concern"},
    {"PTI_5AC1ab", "PTI-115AC(1)(a) -Income by way of interest on bonds purchased in foreign currency - non-resident"},
    {"PTI_5AC1abD", "PTI-115AC(1)(b) - Income by way of Dividend on GDRs purchased in foreign currency - non-resident"},
    {"PTI_5ACA1a", "PTI-Income from GDR purchased in foreign currency in case of a resident employee of an Indian company, engaged in knowledge based industry or service"},
    {"PTI_5AD1i", "PTI - Income received by an FII in respect of securities (other than units referred to in section115AB)"},
    {"PTI_5AD1iDiv", "PTI-115AD(1)(i) - Income (being dividend) received by an FII in respect of securities (other than units referred to in section 115AB)"},
    {"PTI_5AD1iP", "PTI - Income received by an FII in respect of bonds or government securities referred to in section 194LD"},
    {"PTI_5BBA", "PTI - Tax on non-resident sportsmen or sports associations or entertainer"},
    {"PTI_5BBF", "PTI-Tax on income from patent"},
    {"PTI_5BBG", "PTI - Tax on income from transfer of carbon credits"},
    {"PTI_5Ea", "PTI - Investment income of a non-resident Indian"},
};

// Item codes of the DTAA income rows in Schedule OS. The descriptions write the subitem with
// brackets, so code "2ai" is shown as "2a(i)".
constexpr Code kNatureOfIncome55[] = {
    {"1ai", "1ai - Dividend income other than u/s 2(22)(f) and u/s 2(22)(e)"},
    {"1aiii", "1aiii - Dividend income u/s 2(22)(f)"},
    {"1b", "1b - Interest"},
    {"1c", "1c - Rental income from machinery, plants, buildings, etc."},
    {"1d", "1d - Income of the nature referred to in section 56(2)(x)"},
    {"2ai", "2a(i) - Winnings from lotteries, crossword puzzles, races, card games etc"},
    {"2aii", "2a(ii) - Income by way of winnings from online games"},
    {"2d", "2d - Any other income chargeable at special rate"},
    {"2e", "2e - Pass through income"},
};

// Twenty-one plain section codes for OthersGrossDtls. Each code in kSourceDescription57 is one of
// these with "PTI_" in front.
constexpr Code kSourceDescription56[] = {
    {"5A1aA", "115A(1)(a)(A)- Dividend in the case of non-residents received from a unit in an International Financial  Services Centre"},
    {"5A1ai", "115A(1)(a)(i)- Dividends interest and income from units purchase in foreign currency"},
    {"5A1aii", "115A(1)(a)(ii)- Interest received from govt/Indian Concerns received in Foreign Currency"},
    {"5A1aiia", "115A(1) (a)(iia) -Interest from Infrastructure Debt Fund"},
    {"5A1aiiaa", "115A(1) (a)(iiaa) -Interest as per Sec. 194LC(1)"},
    {"5A1aiiaa2P", "115A(1) (a)(iiaa)-Income received by non-resident as referred in second proviso to section 194LC(1)"},
    {"5A1aiiaaP", "115A(1) (a)(iiaa) -Interest as referred in proviso to section 194LC(1)"},
    {"5A1aiiab", "115A(1) (a)(iiab) -Interest as per Sec. 194LD"},
    {"5A1aiiac", "115A(1) (a)(iiac) -Interest as per Sec. 194LBA"},
    {"5A1aiii", "115A(1) (a)(iii) -Income received in respect of units of UTI purchased in foreign currency"},
    {"5A1bA", "115A(1)(b)(A) & 115A(1)(b)(B)- Income from royalty & technical services"},
    {"5AC1ab", "115AC(1)(a) - Income by way of interest on bonds purchased in foreign currency - non-resident"},
    {"5AC1abD", "115AC(1)(b) - Income by way of Dividend on GDRs purchased in foreign currency - non-resident"},
    {"5ACA1a", "115ACA(1)(a) - Income from GDR purchased in foreign currency -resident"},
    {"5AD1i", "115AD(1)(i) -Income (other than Dividend) received by an FII in respect of securities (other than units as per Sec 115AB)"},
    {"5AD1iDiv", "115AD(1)(i) - Income (being dividend) received by an FII in respect of securities (other than units referred to in section 115AB)"},
    {"5AD1iP", "115AD(1)(i) -Income received by an FII in respect of bonds or government securities as per Sec 194LD"},
    {"5BBA", "115BBA - Tax on non-residents sportsmen or sports associations"},
    {"5BBF", "115BBF - Tax on income from patent"},
    {"5BBG", "115BBG - Tax on income from transfer of carbon credits"},
    {"5Ea", "115E(a) - Investment income"},
};

// The pass-through twin of kSourceDescription56. It holds the same twenty-one codes with "PTI_"
// prefixed and descriptions starting "PTI-", and is used by PTIOthersGrossDtls.
constexpr Code kSourceDescription57[] = {
    {"PTI_5A1aA", "PTI-115A(1)(a)(A)- PTI-Dividends in the case of non-residents received from a unit in an International Financial  Services Centre"},
    {"PTI_5A1ai", "PTI-115A(1)(a)(i)- Dividends interest and income from units purchase in foreign currency"},
    {"PTI_5A1aii", "PTI-115A(1)(a)(ii)- Interest received from govt/Indian Concerns received in Foreign Currency"},
    {"PTI_5A1aiia", "PTI-115A(1) (a)(iia) -Interest from Infrastructure Debt Fund"},
    {"PTI_5A1aiiaa", "PTI-115A(1) (a)(iiaa) -Interest as per Sec. 194LC(1)"},
    {"PTI_5A1aiiaa2P", "PTI-115A(1) (a)(iiaa) - Income received by non-resident as referred in second proviso to section 194LC(1)"},
    {"PTI_5A1aiiaaP", "PTI-115A(1) (a)(iiaa) - Interest as referred in proviso to section 194LC(1)"},
    {"PTI_5A1aiiab", "PTI-115A(1) (a)(iiab) -Interest as per Sec. 194LD"},
    {"PTI_5A1aiiac", "PTI-115A(1) (a)(iiac) -Interest as per Sec. 194LBA"},
    {"PTI_5A1aiii", "PTI-115A(1) (a)(iii) -Income received in respect of units of UTI purchased in foreign currency"},
    {"PTI_5A1bA", "PTI-115A(1)(b)(A) & PTI-115A(1)(b)(B)- Income from royalty & technical services"},
    {"PTI_5AC1ab", "PTI-115AC(1)(a) - Income by way of interest on bonds purchased in foreign currency - non-resident"},
    {"PTI_5AC1abD", "PTI-115AC(1)(b) - Income by way of Dividend on GDRs purchased in foreign currency - non-resident"},
    {"PTI_5ACA1a", "PTI-115ACA(1)(a) - Income from GDR purchased in foreign currency - resident"},
    {"PTI_5AD1i", "PTI-115AD(1)(i) -Income (other than dividend) received by an FII in respect of securities (other than units as per Sec 115AB)"},
    {"PTI_5AD1iDiv", "PTI-115AD(1)(i) - Income (being dividend) received by an FII in respect of securities (other than units referred to in section 115AB)"},
    {"PTI_5AD1iP", "PTI-115AD(1)(i) -Income received by an FII in respect of bonds or government securities as per Sec 194LD"},
    {"PTI_5BBA", "PTI-115BBA - Tax on non-residents sportsmen or sports associations"},
    {"PTI_5BBF", "PTI-115BBF - Tax on income from patent"},
    {"PTI_5BBG", "PTI-115BBG - Tax on income from transfer of carbon credits"},
    {"PTI_5Ea", "PTI-115E(a) - Investment income"},
};

// Twenty-six consecutive assessment years, the widest of the year tables here. Used only for the
// tax on the accumulated provident fund balance.
constexpr Code kAssessmentYear58[] = {
    {"2000-01", "2000-01"},
    {"2001-02", "2001-02"},
    {"2002-03", "2002-03"},
    {"2003-04", "2003-04"},
    {"2004-05", "2004-05"},
    {"2005-06", "2005-06"},
    {"2006-07", "2006-07"},
    {"2007-08", "2007-08"},
    {"2008-09", "2008-09"},
    {"2009-10", "2009-10"},
    {"2010-11", "2010-11"},
    {"2011-12", "2011-12"},
    {"2012-13", "2012-13"},
    {"2013-14", "2013-14"},
    {"2014-15", "2014-15"},
    {"2015-16", "2015-16"},
    {"2016-17", "2016-17"},
    {"2017-18", "2017-18"},
    {"2018-19", "2018-19"},
    {"2019-20", "2019-20"},
    {"2020-21", "2020-21"},
    {"2021-22", "2021-22"},
    {"2022-23", "2022-23"},
    {"2023-24", "2023-24"},
    {"2024-25", "2024-25"},
    {"2025-26", "2025-26"},
};

// Three letters for the pass-through sections. "C" follows "B" in code order even though its
// section number is the shortest.
constexpr Code kInvstmntCvrdUs115UA115UB59[] = {
    {"A", "Section 115UA"},
    {"B", "Section 115UB"},
    {"C", "Section 115U"},
};

// Exempt allowance codes for Schedule S. Some codes extend others, such as "10(14)(i)" and
// "10(14)(i)(115BAC)"; they are separate entries.
constexpr Code kSalNatureDesc60[] = {
    {"10(10)", "Sec 10(10)-Death-cum-retirement gratuity received "},
    {"10(10A)", "Sec 10(10A)-Commuted value of pension received"},
    {"10(10AA)", "Sec 10(10AA)-Earned leave encashment"},
    {"10(10B)(i)", "Sec 10(10B)-First proviso - Compensation limit notified by CG in the Official Gazette"},
    {"10(10B)(ii)", "Sec 10(10B)-Second proviso - Compensation under scheme approved by the Central Government"},
    {"10(10C)", "Sec 10(10C)-Amount received on voluntary retirement or termination of service"},
    {"10(10CC)", "Sec 10(10CC)-Tax paid by employer on non-monetary perquisite"},
    {"10(13A)", "Sec 10(13A)-Allowance to meet expenditure incurred on house rent"},
    {"10(14)(i)", "Sec 10(14)-Prescribed Allowances or benefits (not in a nature of perquisite) specifically granted to meet expenses wholly, necessarily and exclusively and to the extent actually incurred, in performance of duties of office or employment"},
    {"10(14)(i)(115BAC)", "Sec 10(14)(i) -Allowances referred in sub-clauses (a) to (c) of sub-rule (1) in Rule 2BB"},
    {"10(14)(ii)", "Sec 10(14)-Prescribed Allowances or benefits granted to meet personal expenses in performance of duties of office or employment or to compensate him for increased cost of living"},
    {"10(14)(ii)(115BAC)", "Sec 10(14)(ii) -Transport allowance granted to certain physically handicapped assessee"},
    {"10(17)", "Sec 10(17)-Allowance MP/MLA/MLC"},
    {"10(5)", "Sec 10(5)-Travel concession/assistance received"},
    {"10(6)", "Sec 10(6)-Remuneration received as an official, by whatever name called, of an Embassy, High Commission etc."},
    {"10(7)", "Sec 10(7)-Allowances or perquisites paid or allowed as such outside India by the Government to a citizen of India for rendering services outside India"},
    {"EIC", "Exempt income received by a judge covered under the payment of salaries to Supreme Court/High Court judges Act /Rules"},
};

// Employment nature codes. These include four pensioner codes starting with "PE", ordered by code
// text.
constexpr Code kNatureOfEmployment61[] = {
    {"CGOV", "Central Government"},
    {"OTH", "Others"},
    {"PE", "Pensioners - Central Government"},
    {"PEO", "Pensioners - Others"},
    {"PEPS", "Pensioners - Public sector undertaking"},
    {"PESG", "Pensioners - State Government"},
    {"PSU", "Public Sector Unit"},
    {"SGOV", "State Government"},
};

// Perquisite codes: "1" to "19", then "21", then "OTH", for twenty-one entries with no "20". This
// table and kNatureDesc63 and kNatureDesc64 all serve fields named NatureDesc, but under different
// parents. Because entries are keyed by full path, code "1" means a different thing in each.
constexpr Code kNatureDesc62[] = {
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
    {"17", "Stock options (non-qualified options) other than ESOP in col 16 above."},
    {"18", "Contribution by employer to fund and scheme taxable under section 17(2)(vii)"},
    {"19", "Annual accretion by way of interest, dividend etc. to the balance at the credit of fund and scheme referred to in section 17(2)(vii) and taxable under section 17(2)(viia)"},
    {"21", "Stock options allotted or transferred by employer being an eligible start-up referred to in section 80-IAC-Tax not to be deferred"},
    {"OTH", "Other benefits or amenities"},
};

// Profit-in-lieu-of-salary codes: three digits and "OTH". Shared with kNatureDesc62 and
// kNatureDesc64 are only the code shapes; the meanings differ.
constexpr Code kNatureDesc63[] = {
    {"1", " Any compensation due or received by an assessee from an employer or former employer in connection with the termination of his employment or modification thereto."},
    {"2", "Any payment due or received by an assessee from an employer or former employer, or from a provident or other fund, sum received under Keyman Insurance Policy, including bonus on such policy."},
    {"3", "Any amount due or received by an assessee from any person before joining any employment with that person, or after cessation of his employment with that person."},
    {"OTH", " Any other"},
};

// Salary component codes "1" to "17" plus "OTH", eighteen in all, for the NatureOfSalary detail
// rows.
constexpr Code kNatureDesc64[] = {
    {"1", "Basic Salary"},
    {"2", "Dearness Allowance (DA)"},
    {"3", "Conveyance Allowance"},
    {"4", "House Rent Allowance (HRA)"},
    {"5", "Leave Travel Allowance (LTA)"},
    {"6", "Children Education Allowance (CEA)"},
    {"7", "Other Allowance"},
    {"8", "The Contribution made by the employer towards pension scheme as referred under section 80CCD"},
    {"9", "Amount deemed to be income under rule 6 of Part-A of Fourth Schedule"},
    {"10", "Amount deemed to be income under rule 11(4) of Part-A of Fourth Schedule"},
    {"11", "Annuity or pension"},
    {"12", "Commuted Pension"},
    {"13", "Gratuity"},
    {"14", "Fees/ commission"},
    {"15", "Advance of salary"},
    {"16", "Leave Encashment"},
    {"17", "Contribution made by the central government towards Agnipath scheme as referred under section 80CCH"},
    {"OTH", "Others"},
};

// Special-rate section codes for Schedule SI. They are not in code order: "1" and "21" come before
// "1A". Several codes also appear in kSectionCode24, kProviso112SectionCode25 and
// kMFSectionCode36, but under their own wording here.
constexpr Code kSecCode66[] = {
    {"1", "111- Tax on accumulated balance of recognized provident fund"},
    {"21", "112 - LTCG on Others and tax thereon after taking into account Sl. no. B1h of Schedule CG, if any."},
    {"22", "112(1) (LTCG on listed securities/ units)"},
    {"1A", "111A - STCG on shares units on which STT paid"},
    {"21ciii", "112(1)(c)(iii)- Long term capital gains on transfer of unlisted securities in the case of non-residents"},
    {"2A", "112A - LTCG on sale of shares /units of equity oriented fund/units of business trust on which STT is paid"},
    {"5A1aA", "115A(1)(a)(A) - Dividend received by non-resident (not being company) or foreign company from a unit in an International Financial Services Centre, as referred to in sub-section (1A) of section 80LA"},
    {"5A1ai", "115A(1)(a)(i)- Dividends from units purchased in foreign currency for non-residents"},
    {"5A1aii", "115A(1)(a)(ii) - Interest received from govt/Indian Concerns received in Foreign Currency by non-residents"},
    {"5A1aiia", "115A(1)(a)(iia) - Interest received by non-resident from infrastructure debt fund"},
    {"5A1aiiaa", "115A(1)(a)(iiaa) - Income received by non-resident as referred in section 194LC(1)"},
    {"5A1aiiaa2P", "115A(1) (a)(iiaa)-Income received by non-resident as referred in second proviso to section 194LC(1)"},
    {"5A1aiiaaP", "115A(1)(a)(iiaa) -Proviso- Income received by non-resident as referred in proviso to section 194LC(1)"},
    {"5A1aiiab", "115A(1)(a)(iiab) - Income received by non-resident as referred in section 194LD"},
    {"5A1aiiac", "115A(1)(a)(iiac) - Income received by non-resident as referred in section 194LBA"},
    {"5A1aiii", "115A(1)(a)(iii) - Income from units purchased in foreign currency in case of non-residents"},
    {"5A1bA", "115A(1)(b)- Income from royalty or fees for technical services received from Government or Indian concern"},
    {"5AC1ab", "115AC(1)(a) - Income by way of interest on bonds purchased in foreign currency - non-resident"},
    {"5AC1abD", "115AC(1)(b) - Income by way of Dividend on GDR purchased in foreign currency - non-resident"},
    {"5AC1c", "115AC(1)(c) - Long term capital gains arising from their transfer of bonds or GDR purchased in foreign currency in case of a non-resident"},
    {"5ACA1a", "115ACA(1)(a) - Income by way of Dividends from GDR purchased in foreign currency in case of a resident employee of an Indian company, engaged in knowledge based industry or service"},
    {"5ACA1b", "115ACA(1)(b) - Long term capital gains arising from the transfer of GDR purchased in foreign currency -resident"},
    {"5AD1biip", "115AD(1)(b)(ii) - Proviso - Short term capital gains referred to in section 111A rws. 115AD by FII, as applicable u/s 115AD(1)(b)(ii)"},
    {"5AD1i", "115AD(1)(i) -Income (other than Dividend) received by an FII in respect of securities (other than units as per Sec 115AB)"},
    {"5AD1iDiv", " 115AD(1)(i) - Income (being dividend) received by an FII in respect of securities (other than units referred to in section 115AB)"},
    {"5AD1iP", "115AD(1)(i) - Income by way of Interest received by an FII in respect of bonds or government securities referred to in section 194LD"},
    {"5ADii", "115AD(1)(ii) - Short term capital gains (other than on equity share or equity oriented mutual fund referred to in section 111A) by an FII"},
    {"5ADiii", "115AD(1)(b)(iii) - Long term capital gains (other than on equity share or equity oriented mutual fund referred to in section 112A) by an FII"},
    {"5ADiiiP", "115AD(1)(b)(iii) Proviso- For NON-RESIDENTS from sale of equity share in a company or unit of equity oriented fund or unit of a business trust on which STT is paid under section 112A"},
    {"5BB", "115BB - Winnings from lotteries, crosswords puzzles, races including horse races, card games and other games of any sort or gambling or betting of any form or nature whatsoever"},
    {"5BBA", "115BBA - Income received by non-resident sportsmen or sports associations or entertainer"},
    {"5BBE", "115BBE - Tax on income under section 68, 69, 69A, 69B, 69C or 69D."},
    {"5BBF", "115BBF -Tax on income from patent"},
    {"5BBG", "115BBG -Tax on income from transfer of carbon credits"},
    {"5BBH", "115BBH - Income from transfer of Virtual Digital Assets"},
    {"5BBJ", "115BBJ - Winnings from online games"},
    {"5Ea", "115E(a) - Investment income of a non-resident Indian"},
    {"5Eb", "115E(b) - Long term capital gains of a non-resident Indian on any foreign exchange asset"},
    {"DTAALTCG", "LTCG Chargeable at special rates in India as per DTAA"},
    {"DTAAOS", "Other source income chargeable under DTAA rates"},
    {"DTAASTCG", "STCG Chargeable at special rates in India as per DTAA"},
    {"PTI_5A1aA", "PTI-115A(1)(a)(A)-proviso - Dividend received by non-resident (not being company) or foreign company from a unit in an International Financial Services Centre, as referred to in sub-section (1A) of section 80LA."},
    {"PTI_5A1ai", " PTI-115A(1)(a)(i)- Dividends  from units purchase in foreign currency by non-residents"},
    {"PTI_5A1aii", " PTI - 115A(1)(a)(ii)- Interest received from Govt./Indian Concerns in Forgeign currency by non-residents"},
    {"PTI_5A1aiia", " PTI-115A(1)(a)(iia) - Interest received by non-resident from infrastructure debt fund"},
    {"PTI_5A1aiiaa", " PTI -115A(1)(a)(iiaa)- Income received by non-resident as referred in section 194LC(1) @ 5%"},
    {"PTI_5A1aiiaa2P", " PTI-115A(1)(a)(iiaa)-Income received by non-resident as referred in second proviso to section 194LC(1)"},
    {"PTI_5A1aiiaaP", " PTI -115A(1)(a)(iiaa)- Income received by non-resident as referred in proviso to section 194LC(1) @ 4%"},
    {"PTI_5A1aiiab", " PTI -115A(1)(a)(iiab)- Income received by non-resident as referred in section 194LD"},
    {"PTI_5A1aiiac", " PTI -115A(1)(a)(iiac)- Income received by non-resident as referred in section 194LBA"},
    {"PTI_5A1aiii", " PTI -115A(1)(a)(iii)- Income from units of UTI purchased in foreign currency in the case of non-residents"},
    {"PTI_5A1bA", " PTI -115A(1)(b)-Income from royalty or fees for technical services received from Government or Indian concern."},
    {"PTI_5AC1ab", "PTI -115AC(1)(a)- Income by way of interest on bonds purchased in foreign currency - Non-residents"},
    {"PTI_5AC1abD", "PTI -115AC(1)(b) - Income by way of dividend on GDR purchased in foreign currency"},
    {"PTI_5ACA1a", "PTI -115ACA(1)(a)- Income from GDR purchased in foreign currency - resident."},
    {"PTI_5AD1i", " PTI -115AD(1)(i)- Income (other than dividend) received by an FII in respect of securities (other than units referred to in section115AB)"},
    {"PTI_5AD1iDiv", " PTI -115AD(1)(i)- Income being dividend received by an FII in respect of securities (other than units referred to in section115AB)"},
    {"PTI_5AD1iP", " PTI -115AD(1)(i)- Income by way of Interest received by an FII in respect of bonds or government securities referred to in section 194LD "},
    {"PTI_5BBA", " PTI -115BBA- Income received by non-resident sportsmen or sports associations or entertainer"},
    {"PTI_5BBF", "PTI-115BBF - Tax on income from patent"},
    {"PTI_5BBG", " PTI - 115BBG- Tax on income from transfer of carbon credits"},
    {"PTI_5Ea", "PTI -115E(a)- Investment income of a non-resident Indian"},
    {"PTI_LTCG12_5P", "Pass Through Income in the nature of Long Term Capital Gain chargeable @ 12.5% other than u/s 112A"},
    {"PTI_LTCG12_5P112A", "Pass Through Income in the nature of Long Term Capital Gain chargeable @ 12.5% u/s 112A"},
    {"PTI_STCG20P", "Pass Through Income in the nature of Short Term Capital Gain chargeable @ 20%"},
    {"PTI_STCG30P", " Pass Through Income in the nature of Short Term Capital Gain chargeable @ 30%"},
};

// Rates held as text. The row declares data type "number" rather than "integer", which suits the
// fractional code "12.5". Each code equals its description.
constexpr Code kSplRatePercent67[] = {
    {"1", "1"},
    {"4", "4"},
    {"5", "5"},
    {"9", "9"},
    {"10", "10"},
    {"12.5", "12.5"},
    {"15", "15"},
    {"20", "20"},
    {"25", "25"},
    {"30", "30"},
    {"50", "50"},
    {"60", "60"},
};

// Five heads for the specified person schedule. Unlike kHeadOfIncome42 it includes "EI".
constexpr Code kHeadIncIncluded68[] = {
    {"CG", "Capital Gain"},
    {"EI", "Exempt Income"},
    {"HP", "House Property"},
    {"OS", "Other sources"},
    {"SA", "Salary"},
};

// Seventeen calendar-year codes for TCS, each equal to its description. The row declares data type
// "integer".
constexpr Code kDeductedYr69[] = {
    {"2008", "2008"},
    {"2009", "2009"},
    {"2010", "2010"},
    {"2011", "2011"},
    {"2012", "2012"},
    {"2013", "2013"},
    {"2014", "2014"},
    {"2015", "2015"},
    {"2016", "2016"},
    {"2017", "2017"},
    {"2018", "2018"},
    {"2019", "2019"},
    {"2020", "2020"},
    {"2021", "2021"},
    {"2022", "2022"},
    {"2023", "2023"},
    {"2024", "2024"},
};

// Digit codes for who owns the TCS credit. The TDS counterpart, kTDSCreditName73, uses letters
// instead.
constexpr Code kTCSCreditOwner70[] = {
    {"1", "Self"},
    {"2", "Spouse or Other Person"},
};

// The same seventeen codes as kDeductedYr69, but each description adds a hyphen and the last two
// digits of the next year. Shared by the TDS2 and TDS3 DeductedYr paths, both declared "integer".
constexpr Code kDeductedYr71[] = {
    {"2008", "2008-09"},
    {"2009", "2009-10"},
    {"2010", "2010-11"},
    {"2011", "2011-12"},
    {"2012", "2012-13"},
    {"2013", "2013-14"},
    {"2014", "2014-15"},
    {"2015", "2015-16"},
    {"2016", "2016-17"},
    {"2017", "2017-18"},
    {"2018", "2018-19"},
    {"2019", "2019-20"},
    {"2020", "2020-21"},
    {"2021", "2021-22"},
    {"2022", "2022-23"},
    {"2023", "2023-24"},
    {"2024", "2024-25"},
};

// TDS2 heads of income, including "NA". kHeadOfIncome74 for TDS3 is this table without "NA".
constexpr Code kHeadOfIncome72[] = {
    {"CG", "Income from Capital Gains"},
    {"EI", "Exempt Income"},
    {"HP", "Income from House Property"},
    {"NA", "Not Applicable"},
    {"OS", "Income from Other Sources"},
};

// Letter codes for the TDS credit owner. Shared by TDS2 and TDS3.
constexpr Code kTDSCreditName73[] = {
    {"O", "Other Person"},
    {"S", "Self"},
};

// TDS3 heads of income: the four codes of kHeadOfIncome72 other than "NA", with the same wording.
constexpr Code kHeadOfIncome74[] = {
    {"CG", "Income from Capital Gains"},
    {"EI", "Exempt Income"},
    {"HP", "Income from House Property"},
    {"OS", "Income from Other Sources"},
};

// Relief sections in the order listed, so "90A" comes after "91". Each code is also its
// description.
constexpr Code kReliefClaimedUsSection75[] = {
    {"90", "90"},
    {"91", "91"},
    {"90A", "90A"},
};

// A single head, "CG", for the virtual digital asset rows.
constexpr Code kHeadUndIncTaxed76[] = {
    {"CG", "Capital Gain"},
};

// User type for the 80DDB deduction. The specified disease name beside it comes from
// SpecifiedDiseaseList().
constexpr Code kSection80DDBUsrType79[] = {
    {"1", "Self or dependent"},
    {"2", "Self or Dependent (Senior Citizen)"},
};

// Capacity of the signer in the verification part, as one letter.
constexpr Code kCapacity80[] = {
    {"A", "Authorised Signatory"},
    {"K", "Karta"},
    {"R", "Representative"},
    {"S", "Self"},
};

const ListedTables kListed[] = {
    {{"PartA_GEN1.FilingStatus.AsseseeRepFlg",
      "PartA_GEN1.FilingStatus.BenefitUs115HFlg",
      "PartA_GEN1.FilingStatus.CompDirectorPrvYrFlg",
      "PartA_GEN1.FilingStatus.FiiFpiFlag",
      "PartA_GEN1.FilingStatus.HeldUnlistedEqShrPrYrFlg",
      "PartA_GEN1.FilingStatus.PortugeseCC5A",
      "PartA_GEN1.PersonalInfo.SecondaryAdd",
      "PartB_TTI.Refund.BankAccountDtls.BankDtlsFlag",
      "ScheduleBFLA.EditAutopoulatedDetail",
      "ScheduleCGFor23.EditAutopoulatedDetail",
      "ScheduleCGFor23.LongTermCapGain23.SaleofLandBuild.SaleofLandBuildDtls.ChargeableUS455A",
      "ScheduleCGFor23.ShortTermCapGainFor23.SaleofLandBuild.SaleofLandBuildDtls.ChargeableUS455A",
      "ScheduleCYLA.EditAutopoulatedDetail",
      "ScheduleEI.IncNotChrgblAsPerDTAA.IncNotChrgblAsPerDTAADtls.TRCFlag",
      "ScheduleFA.DetailsOfAccntsHvngSigningAuth.IncAccuredTaxFlag",
      "ScheduleFA.DetailsOfOthSourcesIncOutsideIndia.IncDrvTaxFlag",
      "ScheduleFA.DetailsOfTrustOutIndiaTrustee.IncDrvTaxFlag",
      "ScheduleSI.EditAutopoulatedDetail"},
     "string", YesNoList()},
    {{"PartA_GEN1.FilingStatus.Clauseiv7provisio139iDtls.Clauseiv7provisio139iNature"},
     "string", kClauseiv7provisio139iNature1},
    {{"PartA_GEN1.FilingStatus.CompDirectorPrvYr.CompDirectorPrvYrDtls.CompanyType",
      "PartA_GEN1.FilingStatus.HeldUnlistedEqShrPrYr.HeldUnlistedEqShrPrYrDtls.CompanyType"},
     "string", kCompanyType2},
    {{"PartA_GEN1.FilingStatus.CompDirectorPrvYr.CompDirectorPrvYrDtls.SharesTypes"},
     "string", kSharesTypes3},
    {{"PartA_GEN1.FilingStatus.ConditionsResStatus"},
     "string", kConditionsResStatus4},
    {{"PartA_GEN1.FilingStatus.ResidentialStatus"},
     "string", kResidentialStatus5},
    {{"PartA_GEN1.FilingStatus.ReturnFileSec"},
     "integer", kReturnFileSec6},
    {{"PartA_GEN1.PersonalInfo.Status"},
     "string", kStatus7},
    {{"PartB_TTI.AssetOutIndiaFlag",
      "ScheduleHP.PropertyDetails.PropCoOwnedFlg",
      "ScheduleTR1.TaxPaidOutsideIndFlg"},
     "string", kAssetOutIndiaFlag8},
    {{"PartB_TTI.Refund.BankAccountDtls.AddtnlBankDetails.AccountType"},
     "string", kAccountType9},
    {{"PartB_TTI.Refund.BankAccountDtls.AddtnlBankDetails.UseForRefund"},
     "string", RefundFlagList()},
    {{"Schedule112A.Schedule112ADtls.ShareOnOrBefore",
      "Schedule115AD.Schedule115ADDtls.ShareOnOrBefore"},
     "string", kShareOnOrBefore11},
    {{"Schedule80D.Sec80DSelfFamSrCtznHealth.ParentsSeniorCitizenFlag"},
     "string", kParentsSeniorCitizenFlag12},
    {{"Schedule80D.Sec80DSelfFamSrCtznHealth.SeniorCitizenFlag"},
     "string", kSeniorCitizenFlag13},
    {{"Schedule80DD.DependentType"},
     "string", DependentTypeList()},
    {{"Schedule80DD.NatureOfDisability"},
     "string", DependentDisabilityList()},
    {{"Schedule80DD.TypeOfDisability",
      "Schedule80U.TypeOfDisability"},
     "string", kTypeOfDisability16},
    {{"Schedule80E.Schedule80EDtls.LoanTknFrom",
      "Schedule80EE.Schedule80EEDtls.LoanTknFrom",
      "Schedule80EEA.Schedule80EEADtls.LoanTknFrom",
      "Schedule80EEB.Schedule80EEBDtls.LoanTknFrom"},
     "string", EducationLoanLenderList()},
    {{"Schedule80GGA.DonationDtlsSciRsrchRuralDev.RelevantClauseUndrDedClaimed"},
     "string", kRelevantClauseUndrDedClaimed18},
    {{"Schedule80U.NatureOfDisability"},
     "string", SelfDisabilityList()},
    {{"ScheduleAMTC.CurrAssYr"},
     "string", kCurrAssYr20},
    {{"ScheduleAMTC.ScheduleAMTCDtls.AssYr"},
     "string", kAssYr21},
    {{"ScheduleCGFor23.LongTermCapGain23.NRICgDTAA.NRIDTAADtls.ItemNoincl"},
     "string", kItemNoincl22},
    {{"ScheduleCGFor23.LongTermCapGain23.NRICgDTAA.NRIDTAADtls.TaxRescertifiedFlag",
      "ScheduleCGFor23.ShortTermCapGainFor23.NRICgDTAA.NRIDTAADtls.TaxRescertifiedFlag",
      "ScheduleOS.IncOthThanOwnRaceHorse.IncChargblSplRateOS.NRIOsDTAA.NRIDTAADtlsSchOS.TaxRescertifiedFlag"},
     "", YesNoList()},
    {{"ScheduleCGFor23.LongTermCapGain23.NRIOnSec112and115.NRIOnSec112and115Dtls.SectionCode"},
     "string", kSectionCode24},
    {{"ScheduleCGFor23.LongTermCapGain23.Proviso112Applicable.Proviso112SectionCode"},
     "string", kProviso112SectionCode25},
    {{"ScheduleCGFor23.LongTermCapGain23.SaleofLandBuild.SaleofLandBuildDtls.CostOfImprovements.CostOfImprovementsDtls.ImproveDate"},
     "string", kImproveDate26},
    {{"ScheduleCGFor23.LongTermCapGain23.SaleofLandBuild.SaleofLandBuildDtls.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls.ExemptionSecCode"},
     "string", kExemptionSecCode27},
    {{"ScheduleCGFor23.LongTermCapGain23.UnutilizedCg.UnutilizedCgPrvYrDtls.PrvYrInWhichAsstTrnsfrd"},
     "string", kPrvYrInWhichAsstTrnsfrd28},
    {{"ScheduleCGFor23.LongTermCapGain23.UnutilizedCg.UnutilizedCgPrvYrDtls.SectionClmd"},
     "string", kSectionClmd29},
    {{"ScheduleCGFor23.LongTermCapGain23.UnutilizedCg.UnutilizedCgPrvYrDtls.YrInWhichAssetAcq",
      "ScheduleCGFor23.ShortTermCapGainFor23.UnutilizedCg.UnutilizedCgPrvYrDtls.YrInWhichAssetAcq"},
     "", kYrInWhichAssetAcq30},
    {{"ScheduleCGFor23.LongTermCapGain23.UnutilizedLtcgFlag",
      "ScheduleCGFor23.ShortTermCapGainFor23.UnutilizedStcgFlag"},
     "string", kUnutilizedLtcgFlag31},
    {{"ScheduleCGFor23.ShortTermCapGainFor23.CapitalLossBuyBackShares"},
     "object", {}},
    {{"ScheduleCGFor23.ShortTermCapGainFor23.CapitalLossBuyBackShares.CapitalLossBuyBackSharesDtls"},
     "array", {}},
    {{"ScheduleCGFor23.ShortTermCapGainFor23.CapitalLossBuyBackShares.CapitalLossBuyBackSharesDtls.Amount",
      "ScheduleCGFor23.ShortTermCapGainFor23.CapitalLossBuyBackShares.TotalCapitalLossBuyBackShares"},
     "integer", {}},
    {{"ScheduleCGFor23.ShortTermCapGainFor23.CapitalLossBuyBackShares.CapitalLossBuyBackSharesDtls.Rate"},
     "string", kRate35},
    {{"ScheduleCGFor23.ShortTermCapGainFor23.EquityMFonSTT.MFSectionCode"},
     "string", kMFSectionCode36},
    {{"ScheduleCGFor23.ShortTermCapGainFor23.NRICgDTAA.NRIDTAADtls.ItemNoincl"},
     "string", kItemNoincl37},
    {{"ScheduleCGFor23.ShortTermCapGainFor23.UnutilizedCg.UnutilizedCgPrvYrDtls.PrvYrInWhichAsstTrnsfrd"},
     "string", kPrvYrInWhichAsstTrnsfrd38},
    {{"ScheduleCGFor23.ShortTermCapGainFor23.UnutilizedCg.UnutilizedCgPrvYrDtls.SectionClmd"},
     "string", kSectionClmd39},
    {{"ScheduleEI.ExcNetAgriInc.ExcNetAgriIncDtls.AgriLandIrrigatedFlag"},
     "string", kAgriLandIrrigatedFlag40},
    {{"ScheduleEI.ExcNetAgriInc.ExcNetAgriIncDtls.AgriLandOwnedFlag"},
     "string", kAgriLandOwnedFlag41},
    {{"ScheduleEI.IncNotChrgblAsPerDTAA.IncNotChrgblAsPerDTAADtls.HeadOfIncome"},
     "string", kHeadOfIncome42},
    {{"ScheduleEI.OthersInc.OthersIncDtls.Category"},
     "string", kCategory43},
    {{"ScheduleEI.OthersInc.OthersIncDtls.SubCategory"},
     "string", kSubCategory44},
    {{"ScheduleESOP.ScheduleESOP2122_Type.ScheduleESOPEventDtls.CeasedEmployee",
      "ScheduleESOP.ScheduleESOP2223_Type.ScheduleESOPEventDtls.CeasedEmployee",
      "ScheduleESOP.ScheduleESOP2324_Type.ScheduleESOPEventDtls.CeasedEmployee",
      "ScheduleESOP.ScheduleESOP2425_Type.ScheduleESOPEventDtls.CeasedEmployee",
      "ScheduleESOP.ScheduleESOP2526_Type.ScheduleESOPEventDtls.CeasedEmployee"},
     "string", kCeasedEmployee45},
    {{"ScheduleESOP.ScheduleESOP2122_Type.ScheduleESOPEventDtls.SecurityType",
      "ScheduleESOP.ScheduleESOP2223_Type.ScheduleESOPEventDtls.SecurityType",
      "ScheduleESOP.ScheduleESOP2324_Type.ScheduleESOPEventDtls.SecurityType",
      "ScheduleESOP.ScheduleESOP2425_Type.ScheduleESOPEventDtls.SecurityType",
      "ScheduleESOP.ScheduleESOP2526_Type.ScheduleESOPEventDtls.SecurityType"},
     "string", kSecurityType46},
    {{"ScheduleFA.DetailsFinancialInterest.IncTaxSch",
      "ScheduleFA.DetailsImmovableProperty.IncTaxSch",
      "ScheduleFA.DetailsOfAccntsHvngSigningAuth.IncOfferedSch",
      "ScheduleFA.DetailsOfOthSourcesIncOutsideIndia.IncOfferedSch",
      "ScheduleFA.DetailsOfTrustOutIndiaTrustee.IncOfferedSch",
      "ScheduleFA.DetailsOthAssets.IncTaxSch"},
     "string", kIncTaxSch47},
    {{"ScheduleFA.DetailsFinancialInterest.NatureOfInt",
      "ScheduleFA.DetailsImmovableProperty.Ownership",
      "ScheduleFA.DetailsOthAssets.Ownership"},
     "string", kNatureOfInt48},
    {{"ScheduleFA.DetailsForiegnBank.OwnerStatus",
      "ScheduleFA.DtlsForeignCustodialAcc.Status"},
     "string", kOwnerStatus49},
    {{"ScheduleFA.DtlsForeignCustodialAcc.NatureOfAmount"},
     "string", kNatureOfAmount50},
    {{"ScheduleHP.PropertyDetails.IfLetOut"},
     "string", kIfLetOut51},
    {{"ScheduleHP.PropertyDetails.PropertyOwner"},
     "string", kPropertyOwner52},
    {{"ScheduleHP.PropertyDetails.Rentdetails.Section24B.Section24BDtls.LoanTknFrom"},
     "string", HouseLoanLenderList()},
    {{"ScheduleOS.IncOthThanOwnRaceHorse.IncChargblSplRateOS.NRIOsDTAA.NRIDTAADtlsSchOS.ItemNoincl"},
     "string", kItemNoincl54},
    {{"ScheduleOS.IncOthThanOwnRaceHorse.IncChargblSplRateOS.NRIOsDTAA.NRIDTAADtlsSchOS.NatureOfIncome"},
     "string", kNatureOfIncome55},
    {{"ScheduleOS.IncOthThanOwnRaceHorse.OthersGrossDtls.SourceDescription"},
     "string", kSourceDescription56},
    {{"ScheduleOS.IncOthThanOwnRaceHorse.PTIOthersGrossDtls.SourceDescription"},
     "string", kSourceDescription57},
    {{"ScheduleOS.IncOthThanOwnRaceHorse.TaxAccumulatedBalRecPF.TaxAccmltdBalRecPFDtls.AssessmentYear"},
     "string", kAssessmentYear58},
    {{"SchedulePTI.SchedulePTIDtls.InvstmntCvrdUs115UA115UB"},
     "string", kInvstmntCvrdUs115UA115UB59},
    {{"ScheduleS.AllwncExemptUs10.AllwncExemptUs10Dtls.SalNatureDesc"},
     "string", kSalNatureDesc60},
    {{"ScheduleS.Salaries.NatureOfEmployment"},
     "string", kNatureOfEmployment61},
    {{"ScheduleS.Salaries.Salarys.NatureOfPerquisites.OthersIncDtls.NatureDesc"},
     "string", kNatureDesc62},
    {{"ScheduleS.Salaries.Salarys.NatureOfProfitInLieuOfSalary.OthersIncDtls.NatureDesc"},
     "string", kNatureDesc63},
    {{"ScheduleS.Salaries.Salarys.NatureOfSalary.OthersIncDtls.NatureDesc"},
     "string", kNatureDesc64},
    {{"ScheduleS.Section10_13A.Placeofwork"},
     "string", PlaceOfWorkList()},
    {{"ScheduleSI.SplCodeRateTax.SecCode"},
     "string", kSecCode66},
    {{"ScheduleSI.SplCodeRateTax.SplRatePercent"},
     "number", kSplRatePercent67},
    {{"ScheduleSPI.SpecifiedPerson.HeadIncIncluded"},
     "string", kHeadIncIncluded68},
    {{"ScheduleTCS.TCS.DeductedYr"},
     "integer", kDeductedYr69},
    {{"ScheduleTCS.TCS.TCSCreditOwner"},
     "string", kTCSCreditOwner70},
    {{"ScheduleTDS2.TDSOthThanSalaryDtls.DeductedYr",
      "ScheduleTDS3.TDS3onOthThanSalDtls.DeductedYr"},
     "integer", kDeductedYr71},
    {{"ScheduleTDS2.TDSOthThanSalaryDtls.HeadOfIncome"},
     "string", kHeadOfIncome72},
    {{"ScheduleTDS2.TDSOthThanSalaryDtls.TDSCreditName",
      "ScheduleTDS3.TDS3onOthThanSalDtls.TDSCreditName"},
     "string", kTDSCreditName73},
    {{"ScheduleTDS3.TDS3onOthThanSalDtls.HeadOfIncome"},
     "string", kHeadOfIncome74},
    {{"ScheduleTR1.ScheduleTR.ReliefClaimedUsSection"},
     "string", kReliefClaimedUsSection75},
    {{"ScheduleVDA.ScheduleVDADtls.HeadUndIncTaxed"},
     "string", kHeadUndIncTaxed76},
    {{"ScheduleVIA.UsrDeductUndChapVIA.NameOfSpecDisease80DDB"},
     "string", SpecifiedDiseaseList()},
    {{"ScheduleVIA.UsrDeductUndChapVIA.PensionContribution80CCC.TypeofIdentifier"},
     "string", PensionIdentifierList()},
    {{"ScheduleVIA.UsrDeductUndChapVIA.Section80DDBUsrType"},
     "string", kSection80DDBUsrType79},
    {{"Verification.Capacity"},
     "string", kCapacity80},
};

// Countries with the code before the name ("1-CANADA"), and "9998" for a
// taxpayer resident in no country.
EnumEntry CodedCountries() {
  // The override pairs are applied after WithCodePrefix has already put codes in front of the
  // names. Each replacement text is therefore written with its code in front, exactly as it should
  // print. The empty second argument to CodeEntry gives these entries an empty data type.
  return Amended(WithCodePrefix(CodeEntry(CountryList(), "")),
                 {{"91", "91-India"},
                  {"226", "226- BURKINA FASO"},
                  {"290", "290- SAINT HELENA, ASCENSION AND TRISTAN DA CUNHA"},
                  {"670", "670-TIMOR-LESTE (EAST TIMOR)"},
                  {"886", "886-TAIWAN"},
                  {"1001", "1001-ALAND ISLANDS"},
                  {"9998", "9998-Not Applicable (Not Resident in any Country)"}});
}

// Countries of residence abroad: the coded list without India.
EnumEntry CodedCountriesOutsideIndia() { return Amended(CodedCountries(), {}, {"91"}); }

// Asset, property-transfer and foreign-income countries: no Malawi and no
// "9998", and some names spelled otherwise than in the coded list.
EnumEntry AssetCountries() {
  // Built again from the raw country list instead of from CodedCountries. This way it inherits
  // none of that function's replacements or its added code, and it repeats the three overrides it
  // shares. The trailing list names a code to drop, as the third argument does in
  // CodedCountriesOutsideIndia.
  return Amended(WithCodePrefix(CodeEntry(CountryList(), "")),
                 {{"91", "91-INDIA"},
                  {"670", "670-TIMOR-LESTE (EAST TIMOR)"},
                  {"886", "886-TAIWAN, PROVINCE OF CHINA[A]"},
                  {"1001", "1001-ALAND ISLANDS"},
                  {"1002", "1002-BONAIRE SINT EUSTATIUS AND SABA"}},
                 {"265"});
}

// Countries whose notified retirement accounts fall under section 89A.
EnumEntry Section89ACountries() {
  // Three two-letter codes, unlike the numeric country codes. Declaring the array static constexpr
  // gives it static storage like the file-scope tables, rather than a stack array rebuilt on each
  // call.
  static constexpr Code kCodes[] = {{"CA", "Canada"}, {"UK", "United Kingdom"}, {"US", "United States"}};
  // An empty data type, as for the other country entries.
  return CodeEntry(kCodes, "");
}

// The TDS sections, with the schedule's own spelling of six of them.
EnumEntry TdsSections() {
  // CodeEntry is called with one argument, so the shared section list takes CodeEntry's default
  // data type. No code prefix is applied here. Each of the six replacement texts is the full
  // printed description and starts with its own section number.
  return Amended(CodeEntry(TdsSectionList()),
                 {{"94BA-P", "194BA(2)/BAP-Sub-section (2) of section 194BA Net Winnings from online games where the net winnings are made in kind or cash is not sufficient to meet the tax liability and tax has been paid before such net winnings are released"},
                  {"94N-F", "194N/4NF -First Proviso Payment of certain amounts in cash to non-filers except in case of co-operativesocieties"},
                  {"94N-FT", "194N/NFT- First Proviso read with Third Proviso Payment of certain amount in cash to non-filers being co-operative societies"},
                  {"94N-C", "194N/4NC- Third Proviso Payment of certain amounts in cash to co-operative societies not covered by first proviso"},
                  {"94O", "194O- Payment of certain sums by e-commerce operator to e-commerce participant"},
                  {"96DA", "196D(1A)/6DA- Income of specified fund from securities"}});
}

// Fills the map in a fixed order: state paths, then country paths, then the 89A and TDS paths, and
// finally every row of kListed. The one overwrite, for the asset schedule state, must come after
// the loop that first places that path.
EM Build() {
  // Entries are added by path with emplace. The only later change uses operator[] assignment.
  EM em;
  // A one-path loop written in the same form as the groups below. The alternate address keeps
  // state names without code prefixes; its CountryCode at the later line is plain in the same way.
  for (const char* t : Names{
           "PartA_GEN1.PersonalInfo.AlternateAddress.StateCode",
       })
    em.emplace(t, CodeEntry(StateList()));
  // The coded state entry is built once and passed to every path in the next loop. The country
  // loops differ: they call their builder again for each path.
  const EnumEntry coded_states = WithCodePrefix(CodeEntry(StateList()));
  // Eleven paths that take state names with the code in front. One of them, the asset schedule
  // address, is replaced right after the loop.
  for (const char* t : Names{
           "PartA_GEN1.PersonalInfo.Address.StateCode",
           "Schedule80G.Don100Percent.DoneeWithPan.AddressDetail.StateCode",
           "Schedule80G.Don100PercentApprReqd.DoneeWithPan.AddressDetail.StateCode",
           "Schedule80G.Don50PercentApprReqd.DoneeWithPan.AddressDetail.StateCode",
           "Schedule80G.Don50PercentNoApprReqd.DoneeWithPan.AddressDetail.StateCode",
           "Schedule80GGA.DonationDtlsSciRsrchRuralDev.AddressDetail.StateCode",
           "ScheduleAL.ImmovableDetails.AddressAL.StateCode",
           "ScheduleCGFor23.LongTermCapGain23.SaleofLandBuild.SaleofLandBuildDtls.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.StateCode",
           "ScheduleCGFor23.ShortTermCapGainFor23.SaleofLandBuild.SaleofLandBuildDtls.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.StateCode",
           "ScheduleHP.PropertyDetails.AddressDetailWithZipCode.StateCode",
           "ScheduleS.Salaries.AddressDetail.StateCode",
       })
    em.emplace(t, coded_states);
  // The asset schedule misspells one state.
  em["ScheduleAL.ImmovableDetails.AddressAL.StateCode"] = Amended(coded_states, {{"15", "15-Kartnataka"}});
  // CodedCountries() is evaluated inside the loop body, so the amended list is built anew for each
  // of these seventeen paths.
  for (const char* t : Names{
           "PartA_GEN1.PersonalInfo.Address.CountryCode",
           "PartB_TTI.Refund.BankAccountDtls.ForeignBankDetails.CountryCode",
           "ScheduleCGFor23.LongTermCapGain23.SaleofLandBuild.SaleofLandBuildDtls.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.CountryCode",
           "ScheduleCGFor23.ShortTermCapGainFor23.NRICgDTAA.NRIDTAADtls.CountryCodeExcludingIndia",
           "ScheduleEI.IncNotChrgblAsPerDTAA.IncNotChrgblAsPerDTAADtls.CountryCodeExcludingIndia",
           "ScheduleFA.DetailsFinancialInterest.CountryCodeExcludingIndia",
           "ScheduleFA.DetailsForiegnBank.CountryCodeExcludingIndia",
           "ScheduleFA.DetailsImmovableProperty.CountryCodeExcludingIndia",
           "ScheduleFA.DetailsOfAccntsHvngSigningAuth.CountryCodeExcludingIndia",
           "ScheduleFA.DetailsOfOthSourcesIncOutsideIndia.CountryCodeExcludingIndia",
           "ScheduleFA.DetailsOfTrustOutIndiaTrustee.CountryCodeExcludingIndia",
           "ScheduleFA.DetailsOthAssets.CountryCodeExcludingIndia",
           "ScheduleFA.DtlsForeignCashValueInsurance.CountryCodeExcludingIndia",
           "ScheduleFA.DtlsForeignCustodialAcc.CountryCodeExcludingIndia",
           "ScheduleFA.DtlsForeignEquityDebtInterest.CountryCodeExcludingIndia",
           "ScheduleHP.PropertyDetails.AddressDetailWithZipCode.CountryCode",
           "ScheduleOS.IncOthThanOwnRaceHorse.IncChargblSplRateOS.NRIOsDTAA.NRIDTAADtlsSchOS.CountryCodeExcludingIndia",
       })
    em.emplace(t, CodedCountries());
  // Two paths get the coded list with "91" removed: the previous-year jurisdiction of residence
  // and the tax-relief country.
  for (const char* t : Names{
           "PartA_GEN1.FilingStatus.JurisdictionResPrevYr.JurisdictionResPrevYrDtls.JurisdictionResidence",
           "ScheduleTR1.ScheduleTR.CountryCodeExcludingIndia",
       })
    em.emplace(t, CodedCountriesOutsideIndia());
  // Like the alternate address state at the start of Build, its country list keeps the names
  // without a code prefix. It also has an empty data type and no amendments.
  em.emplace("PartA_GEN1.PersonalInfo.AlternateAddress.CountryCode", CodeEntry(CountryList(), ""));
  // Four paths that take the asset country list: the asset address, the long-term NRI DTAA rows,
  // the short-term land transfer and the foreign-source income schedule.
  for (const char* t : Names{
           "ScheduleAL.ImmovableDetails.AddressAL.CountryCode",
           "ScheduleCGFor23.LongTermCapGain23.NRICgDTAA.NRIDTAADtls.CountryCodeExcludingIndia",
           "ScheduleCGFor23.ShortTermCapGainFor23.SaleofLandBuild.SaleofLandBuildDtls.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.CountryCode",
           "ScheduleFSI.ScheduleFSIDtls.CountryCodeExcludingIndia",
       })
    em.emplace(t, AssetCountries());
  // Both 89A country paths, under Schedule OS and Schedule S, take the three-code list.
  for (const char* t : Names{
           "ScheduleOS.IncOthThanOwnRaceHorse.IncomeNotified89ATypeOS.NOT89ACountrycode",
           "ScheduleS.Salaries.Salarys.IncomeNotified89AType.NOT89ACountrycode",
       })
    em.emplace(t, Section89ACountries());
  // Both TDS schedules get the amended TDS section list. TdsSections() is called once for each
  // path.
  for (const char* t : Names{
           "ScheduleTDS2.TDSOthThanSalaryDtls.TDSSection",
           "ScheduleTDS3.TDS3onOthThanSalDtls.TDSSection",
       })
    em.emplace(t, TdsSections());
  // Each row yields one CodeEntry per path, all built from the same code span and data type. A row
  // with {} codes yields entries that carry only a data type.
  for (const ListedTables& l : kListed)
    for (const char* t : l.names) em.emplace(t, CodeEntry(l.codes, l.data_type));
  // The filled map is returned by value and becomes ITR2Enums.
  return em;
}

}  // namespace

// Built once by Build when this file's namespace-scope objects are dynamically initialized. A
// static initializer in another translation unit that reads ITR2Enums would depend on an
// initialization order the language leaves unspecified.
const EM ITR2Enums = Build();

}  // namespace preview
