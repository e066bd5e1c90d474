// The ITR-1 return as the preview decodes it: ITR > ITR1 > sections, mirroring
// the statutory JSON. Members are listed alphabetically within each record;
// records of the same shape (the four donee lists, the insurance lists, ...)
// share one type.
#include "itr1_schema.h"
#include "shared_record_types.h"

namespace preview {
namespace {

// Every member is a Kind::Text leaf; leaf members name no nested type.
const RecordType kITR1_CreationInfo{"CreationInfo", {
    {"Digest", Kind::Text},
    {"IntermediaryCity", Kind::Text},
    {"JSONCreatedBy", Kind::Text},
    {"JSONCreationDate", Kind::Text},
    {"SWCreatedBy", Kind::Text},
    {"SWVersionNo", Kind::Text},
}};

// Mobile numbers are Number members, and the email and name are Text; FilingStatus holds this
// once, as a Record under AssesseeRep.
const RecordType kITR1_FilingStatus_AssesseeRep{"AssesseeRep", {
    {"CountryCodeRepMobileNo", Kind::Number},
    {"RepMobileNo", Kind::Number},
    {"RepEmailID", Kind::Text},
    {"RepName", Kind::Text},
}};

// A list element whose two members each carry a fourth string, their own name with a lower-case
// first letter. The code-table path for the nature member uses the capitalised names and no list
// index.
const RecordType kITR1_FilingStatus_Clauseiv7provisio139iDtls{"Clauseiv7provisio139iDtls", {
    {"Clauseiv7provisio139iAmount", Kind::Number, nullptr, "clauseiv7provisio139iAmount"},
    {"Clauseiv7provisio139iNature", Kind::Text, nullptr, "clauseiv7provisio139iNature"},
}};

// Members run numbers first, then text, then nested records and lists, each group in name order,
// as the other records here do. ReturnFileSec is a Number whose code table is "integer", so it
// matches only when its value is a floating-point one. AsseseeRepFlg keeps the spelling its table
// path uses.
const RecordType kITR1_FilingStatus{"FilingStatus", {
    {"AmtSeventhProvisio139ii", Kind::Number},
    {"AmtSeventhProvisio139iii", Kind::Number},
    {"ReturnFileSec", Kind::Number},
    {"AsseseeRepFlg", Kind::Text},
    {"Clauseiv7provisio139i", Kind::Text, nullptr, "clauseiv7provisio139i"},
    {"IncrExpAggAmt1LkElctrctyPrYrFlg", Kind::Text},
    {"IncrExpAggAmt2LkTrvFrgnCntryFlg", Kind::Text},
    {"ItrFilingDueDate", Kind::Text},
    {"NoticeDateUnderSec", Kind::Text},
    {"NoticeNo", Kind::Text},
    {"OptOutNewTaxRegime", Kind::Text},
    {"OrigRetFiledDate", Kind::Text},
    {"ReceiptNo", Kind::Text},
    {"SeventhProvisio139", Kind::Text},
    {"AssesseeRep", Kind::Record, &kITR1_FilingStatus_AssesseeRep},
    {"Clauseiv7provisio139iDtls", Kind::List, &kITR1_FilingStatus_Clauseiv7provisio139iDtls, "clauseiv7provisio139iDtls"},
}};

// Form identification, all text.
const RecordType kITR1_Form_ITR1{"Form_ITR1", {
    {"AssessmentYear", Kind::Text},
    {"Description", Kind::Text},
    {"FormName", Kind::Text},
    {"FormVer", Kind::Text},
    {"SchemaVer", Kind::Text},
}};

// An element of the AllwncExemptUs10Dtls list; SalNatureDesc is looked up in ExemptAllowanceList
// under the path through this list, written without an index.
const RecordType kITR1_ITR1_IncomeDeductions_AllwncExemptUs10_AllwncExemptUs10Dtls{"AllwncExemptUs10Dtls", {
    {"SalOthAmount", Kind::Number},
    {"SalNatureDesc", Kind::Text},
}};

// The total sits beside its list as a plain Number.
const RecordType kITR1_ITR1_IncomeDeductions_AllwncExemptUs10{"AllwncExemptUs10", {
    {"TotalAllwncExemptUs10", Kind::Number},
    {"AllwncExemptUs10Dtls", Kind::List, &kITR1_ITR1_IncomeDeductions_AllwncExemptUs10_AllwncExemptUs10Dtls},
}};

// The same 21 numeric members as UsrDeductUndChapVIA below, in the same order, but without that
// record's text members and lists, so the two remain separate types.
const RecordType kITR1_ITR1_IncomeDeductions_DeductUndChapVIA{"DeductUndChapVIA", {
    {"AnyOthSec80CCH", Kind::Number},
    {"Section80C", Kind::Number},
    {"Section80CCC", Kind::Number},
    {"Section80CCD1B", Kind::Number},
    {"Section80CCDEmployeeOrSE", Kind::Number},
    {"Section80CCDEmployer", Kind::Number},
    {"Section80D", Kind::Number},
    {"Section80DD", Kind::Number},
    {"Section80DDB", Kind::Number},
    {"Section80E", Kind::Number},
    {"Section80EE", Kind::Number},
    {"Section80EEA", Kind::Number},
    {"Section80EEB", Kind::Number},
    {"Section80G", Kind::Number},
    {"Section80GG", Kind::Number},
    {"Section80GGA", Kind::Number},
    {"Section80GGC", Kind::Number},
    {"Section80TTA", Kind::Number},
    {"Section80TTB", Kind::Number},
    {"Section80U", Kind::Number},
    {"TotalChapVIADeductions", Kind::Number},
}};

// Category and SubCategory are coded fields, matched as text against kCategory4 and
// ExemptIncomeSubCategoryList.
const RecordType kITR1_ITR1_IncomeDeductions_ExemptIncAgriOthUs10_ExemptIncAgriOthUs10Dtls{"ExemptIncAgriOthUs10Dtls", {
    {"OthAmount", Kind::Number},
    {"Category", Kind::Text},
    {"Description", Kind::Text},
    {"SubCategory", Kind::Text},
}};

const RecordType kITR1_ITR1_IncomeDeductions_ExemptIncAgriOthUs10{"ExemptIncAgriOthUs10", {
    {"ExemptIncAgriOthUs10Total", Kind::Number},
    {"ExemptIncAgriOthUs10Dtls", Kind::List, &kITR1_ITR1_IncomeDeductions_ExemptIncAgriOthUs10_ExemptIncAgriOthUs10Dtls},
}};

// Five Number buckets named by date spans; DividendInc holds them as a Record, so there is one set
// per DividendInc rather than a list.
const RecordType kITR1_ITR1_IncomeDeductions_OthersInc_OthersIncDtlsOthSrc_DividendInc_DateRange{"DateRange", {
    {"Up16Of12To15Of3", Kind::Number},
    {"Up16Of3To31Of3", Kind::Number},
    {"Up16Of9To15Of12", Kind::Number},
    {"Upto15Of6", Kind::Number},
    {"Upto15Of9", Kind::Number},
}};

const RecordType kITR1_ITR1_IncomeDeductions_OthersInc_OthersIncDtlsOthSrc_DividendInc{"DividendInc", {
    {"DateRange", Kind::Record, &kITR1_ITR1_IncomeDeductions_OthersInc_OthersIncDtlsOthSrc_DividendInc_DateRange},
}};

// One element of the other-sources list; OthSrcNatureDesc is coded by OtherSourceNatureList, and
// DividendInc nests one more Record.
const RecordType kITR1_ITR1_IncomeDeductions_OthersInc_OthersIncDtlsOthSrc{"OthersIncDtlsOthSrc", {
    {"OthSrcOthAmount", Kind::Number},
    {"OthSrcNatureDesc", Kind::Text},
    {"OthSrcOthNatOfInc", Kind::Text},
    {"DividendInc", Kind::Record, &kITR1_ITR1_IncomeDeductions_OthersInc_OthersIncDtlsOthSrc_DividendInc},
}};

// Holds only the list, so paths to its elements run through OthersInc.OthersIncDtlsOthSrc with no
// index.
const RecordType kITR1_ITR1_IncomeDeductions_OthersInc{"OthersInc", {
    {"OthersIncDtlsOthSrc", Kind::List, &kITR1_ITR1_IncomeDeductions_OthersInc_OthersIncDtlsOthSrc},
}};

// An element of the PropertyDetails list. IfLetOut carries the fourth string "ifLetOut", and
// IfLetOut, PropCoOwnedFlg and PropertyOwner are coded text. The address, co-owner, rent and
// tenant types are shared, and Build gives the address's StateCode and CountryCode the plain
// StateList and PropertyCountries.
const RecordType kITR1_ITR1_IncomeDeductions_PropertyDetails{"PropertyDetails", {
    {"AsseseeShareProperty", Kind::Number},
    {"HPSNo", Kind::Number},
    {"IfLetOut", Kind::Text, nullptr, "ifLetOut"},
    {"PropCoOwnedFlg", Kind::Text},
    {"PropertyOwner", Kind::Text},
    {"PropertyOwnerOther", Kind::Text},
    {"AddressDetailWithZipCode", Kind::Record, &shared::kAddressWithZipCode},
    {"CoOwners", Kind::List, &shared::kCoOwners},
    {"Rentdetails", Kind::Record, &shared::kRentdetails},
    {"TenantDetails", Kind::List, &shared::kTenantDetails},
}};

// A list of single-member records, one PRANNum each.
const RecordType kITR1_ITR1_IncomeDeductions_UsrDeductUndChapVIA_PRANDtls{"PRANDtls", {
    {"PRANNum", Kind::Text},
}};

// A list element; TypeofIdentifier is coded by PensionIdentifierList.
const RecordType kITR1_ITR1_IncomeDeductions_UsrDeductUndChapVIA_PensionContribution80CCC{"PensionContribution80CCC", {
    {"Amount", Kind::Number},
    {"NameofIdentifier", Kind::Text},
    {"TypeofIdentifier", Kind::Text},
}};

// Adds three text members and two lists to the 21 numbers of DeductUndChapVIA;
// NameOfSpecDisease80DDB and Section80DDBUsrType are coded. PRANDtls sorts before
// PensionContribution80CCC because upper-case R comes before lower-case e in byte order.
const RecordType kITR1_ITR1_IncomeDeductions_UsrDeductUndChapVIA{"UsrDeductUndChapVIA", {
    {"AnyOthSec80CCH", Kind::Number},
    {"Section80C", Kind::Number},
    {"Section80CCC", Kind::Number},
    {"Section80CCD1B", Kind::Number},
    {"Section80CCDEmployeeOrSE", Kind::Number},
    {"Section80CCDEmployer", Kind::Number},
    {"Section80D", Kind::Number},
    {"Section80DD", Kind::Number},
    {"Section80DDB", Kind::Number},
    {"Section80E", Kind::Number},
    {"Section80EE", Kind::Number},
    {"Section80EEA", Kind::Number},
    {"Section80EEB", Kind::Number},
    {"Section80G", Kind::Number},
    {"Section80GG", Kind::Number},
    {"Section80GGA", Kind::Number},
    {"Section80GGC", Kind::Number},
    {"Section80TTA", Kind::Number},
    {"Section80TTB", Kind::Number},
    {"Section80U", Kind::Number},
    {"TotalChapVIADeductions", Kind::Number},
    {"Form10BAAckNum", Kind::Text},
    {"NameOfSpecDisease80DDB", Kind::Text},
    {"Section80DDBUsrType", Kind::Text},
    {"PRANDtls", Kind::List, &kITR1_ITR1_IncomeDeductions_UsrDeductUndChapVIA_PRANDtls},
    {"PensionContribution80CCC", Kind::List, &kITR1_ITR1_IncomeDeductions_UsrDeductUndChapVIA_PensionContribution80CCC},
}};

// Of its six nested members only PropertyDetails is a List; the other five are single Records.
const RecordType kITR1_ITR1_IncomeDeductions{"ITR1_IncomeDeductions", {
    {"DeductionUs16", Kind::Number},
    {"DeductionUs16ia", Kind::Number},
    {"DeductionUs57iia", Kind::Number},
    {"EntertainmentAlw16ii", Kind::Number},
    {"GrossSalary", Kind::Number},
    {"GrossTotIncome", Kind::Number},
    {"GrossTotIncomeIncLTCG112A", Kind::Number},
    {"IncomeFromSal", Kind::Number},
    {"IncomeOthSrc", Kind::Number},
    {"NetSalary", Kind::Number},
    {"PerquisitesValue", Kind::Number},
    {"ProfessionalTaxUs16iii", Kind::Number},
    {"ProfitsInSalary", Kind::Number},
    {"Salary", Kind::Number},
    {"TotalIncome", Kind::Number},
    {"TotalIncomeChargeableUnHP", Kind::Number},
    {"AllwncExemptUs10", Kind::Record, &kITR1_ITR1_IncomeDeductions_AllwncExemptUs10},
    {"DeductUndChapVIA", Kind::Record, &kITR1_ITR1_IncomeDeductions_DeductUndChapVIA},
    {"ExemptIncAgriOthUs10", Kind::Record, &kITR1_ITR1_IncomeDeductions_ExemptIncAgriOthUs10},
    {"OthersInc", Kind::Record, &kITR1_ITR1_IncomeDeductions_OthersInc},
    {"PropertyDetails", Kind::List, &kITR1_ITR1_IncomeDeductions_PropertyDetails},
    {"UsrDeductUndChapVIA", Kind::Record, &kITR1_ITR1_IncomeDeductions_UsrDeductUndChapVIA},
}};

// Interest and fees, all Number, held once under ITR1_TaxComputation.
const RecordType kITR1_ITR1_TaxComputation_IntrstPay{"IntrstPay", {
    {"FeeFurnish234I", Kind::Number},
    {"IntrstPayUs234A", Kind::Number},
    {"IntrstPayUs234B", Kind::Number},
    {"IntrstPayUs234C", Kind::Number},
    {"LateFilingFee234F", Kind::Number},
}};

// Nine Number members and the nested IntrstPay record.
const RecordType kITR1_ITR1_TaxComputation{"ITR1_TaxComputation", {
    {"EducationCess", Kind::Number},
    {"GrossTaxLiability", Kind::Number},
    {"NetTaxLiability", Kind::Number},
    {"Rebate87A", Kind::Number},
    {"Section89", Kind::Number},
    {"TaxPayableOnRebate", Kind::Number},
    {"TotTaxPlusIntrstPay", Kind::Number},
    {"TotalIntrstPay", Kind::Number},
    {"TotalTaxPayable", Kind::Number},
    {"IntrstPay", Kind::Record, &kITR1_ITR1_TaxComputation_IntrstPay},
}};

// Three Number totals and no nested members.
const RecordType kITR1_LTCG112A{"LTCG112A", {
    {"LongCap112A", Kind::Number},
    {"TotCstAcqisn", Kind::Number},
    {"TotSaleCnsdrn", Kind::Number},
}};

// PinCode is a Number while ZipCode is Text. StateCode and CountryCode are Text, looked up in
// StateList and TaxpayerCountries; the alternate address is a shared type with its own two entries
// in Build.
const RecordType kITR1_PersonalInfo_Address{"Address", {
    {"CountryCodeMobile", Kind::Number},
    {"CountryCodeMobileNoSec", Kind::Number},
    {"MobileNo", Kind::Number},
    {"MobileNoSec", Kind::Number},
    {"PinCode", Kind::Number},
    {"CityOrTownOrDistrict", Kind::Text},
    {"CountryCode", Kind::Text},
    {"EmailAddress", Kind::Text},
    {"EmailAddressSec", Kind::Text},
    {"LocalityOrArea", Kind::Text},
    {"ResidenceName", Kind::Text},
    {"ResidenceNo", Kind::Text},
    {"RoadOrStreet", Kind::Text},
    {"StateCode", Kind::Text},
    {"ZipCode", Kind::Text},
}};

// Name parts as three Text leaves.
const RecordType kITR1_PersonalInfo_AssesseeName{"AssesseeName", {
    {"FirstName", Kind::Text},
    {"MiddleName", Kind::Text},
    {"SurNameOrOrgName", Kind::Text},
}};

// EmployerCategory and SecondaryAdd are coded text; PAN, DOB and the Aadhaar number are plain text
// leaves.
const RecordType kITR1_PersonalInfo{"PersonalInfo", {
    {"AadhaarCardNo", Kind::Text},
    {"DOB", Kind::Text},
    {"EmployerCategory", Kind::Text},
    {"PAN", Kind::Text},
    {"SecondaryAdd", Kind::Text},
    {"Address", Kind::Record, &kITR1_PersonalInfo_Address},
    {"AlternateAddress", Kind::Record, &shared::kAlternateAddress},
    {"AssesseeName", Kind::Record, &kITR1_PersonalInfo_AssesseeName},
}};

// Holds only the shared bank-details list; the account-type and refund-use table paths run through
// Refund.BankAccountDtls.AddtnlBankDetails.
const RecordType kITR1_Refund_BankAccountDtls{"BankAccountDtls", {
    {"AddtnlBankDetails", Kind::List, &shared::kAddtnlBankDetails},
}};

// RefundDue beside the nested bank details.
const RecordType kITR1_Refund{"Refund", {
    {"RefundDue", Kind::Number},
    {"BankAccountDtls", Kind::Record, &kITR1_Refund_BankAccountDtls},
}};

// One 80C line: a Number amount and a Text identifier.
const RecordType kITR1_Schedule80C_Schedule80CDtls{"Schedule80CDtls", {
    {"Amount", Kind::Number},
    {"IdentificationNo", Kind::Text},
}};

// The total beside the list of 80C lines.
const RecordType kITR1_Schedule80C{"Schedule80C", {
    {"TotalAmt", Kind::Number},
    {"Schedule80CDtls", Kind::List, &kITR1_Schedule80C_Schedule80CDtls},
}};

// One insurance line: the amount is a Number, and the insurer, policy and receipt are Text.
const RecordType kITR1_Schedule80D_Sec80DSelfFamSrCtznHealth_Sec80DParentsHIDtls_Sch80DInsDtls{"Sch80DInsDtls", {
    {"HealthInsAmt", Kind::Number},
    {"InsurerName", Kind::Text},
    {"PolicyNo", Kind::Text},
    {"ReceiptNo", Kind::Text},
}};

// Despite its name, this type serves all four health-insurance members of
// Sec80DSelfFamSrCtznHealth, so a change here changes each of them.
const RecordType kITR1_Schedule80D_Sec80DSelfFamSrCtznHealth_Sec80DParentsHIDtls{"Sec80DParentsHIDtls", {
    {"TotalPayments", Kind::Number},
    {"Sch80DInsDtls", Kind::List, &kITR1_Schedule80D_Sec80DSelfFamSrCtznHealth_Sec80DParentsHIDtls_Sch80DInsDtls},
}};

// Two coded flags matched against kParentsSeniorCitizenFlag25 and kSeniorCitizenFlag26; its four
// ...HIDtls members all point to one record type.
const RecordType kITR1_Schedule80D_Sec80DSelfFamSrCtznHealth{"Sec80DSelfFamSrCtznHealth", {
    {"EligibleAmountOfDedn", Kind::Number},
    {"HealthInsPremSlfFam", Kind::Number},
    {"HlthInsPremParents", Kind::Number},
    {"HlthInsPremParentsSrCtzn", Kind::Number},
    {"HlthInsPremSlfFamSrCtzn", Kind::Number},
    {"MedicalExpParentsSrCtzn", Kind::Number},
    {"MedicalExpSlfFamSrCtzn", Kind::Number},
    {"Parents", Kind::Number},
    {"ParentsSeniorCitizen", Kind::Number},
    {"PrevHlthChckUpParents", Kind::Number},
    {"PrevHlthChckUpParentsSrCtzn", Kind::Number},
    {"PrevHlthChckUpSlfFam", Kind::Number},
    {"PrevHlthChckUpSlfFamSrCtzn", Kind::Number},
    {"SelfAndFamily", Kind::Number},
    {"SelfAndFamilySeniorCitizen", Kind::Number},
    {"ParentsSeniorCitizenFlag", Kind::Text},
    {"SeniorCitizenFlag", Kind::Text},
    {"Sec80DParentsHIDtls", Kind::Record, &kITR1_Schedule80D_Sec80DSelfFamSrCtznHealth_Sec80DParentsHIDtls},
    {"Sec80DParentsSrCtznHIDtls", Kind::Record, &kITR1_Schedule80D_Sec80DSelfFamSrCtznHealth_Sec80DParentsHIDtls},
    {"Sec80DSelfFamHIDtls", Kind::Record, &kITR1_Schedule80D_Sec80DSelfFamSrCtznHealth_Sec80DParentsHIDtls},
    {"Sec80DSelfFamSrCtznHIDtls", Kind::Record, &kITR1_Schedule80D_Sec80DSelfFamSrCtznHealth_Sec80DParentsHIDtls},
}};

// A wrapper only, so coded paths begin Schedule80D.Sec80DSelfFamSrCtznHealth.
const RecordType kITR1_Schedule80D{"Schedule80D", {
    {"Sec80DSelfFamSrCtznHealth", Kind::Record, &kITR1_Schedule80D_Sec80DSelfFamSrCtznHealth},
}};

// DependentType, NatureOfDisability and TypeOfDisability are coded text, and the last is matched
// against kTypeOfDisability29.
const RecordType kITR1_Schedule80DD{"Schedule80DD", {
    {"DeductionAmount", Kind::Number},
    {"DependentAadhaar", Kind::Text},
    {"DependentPan", Kind::Text},
    {"DependentType", Kind::Text},
    {"Form10IAAckNum", Kind::Text},
    {"NatureOfDisability", Kind::Text},
    {"TypeOfDisability", Kind::Text},
    {"UDIDNum", Kind::Text},
}};

// NatureOfDisability is Text while its table's DataType is "object"; LookupCode treats a text
// value there as it would in a string table, so the match is exact.
const RecordType kITR1_Schedule80U{"Schedule80U", {
    {"DeductionAmount", Kind::Number},
    {"Form10IAAckNum", Kind::Text},
    {"NatureOfDisability", Kind::Text},
    {"TypeOfDisability", Kind::Text},
    {"UDIDNum", Kind::Text},
}};

// Eight Number amounts and the coded Placeofwork.
const RecordType kITR1_ScheduleEA10_13A{"ScheduleEA10_13A", {
    {"ActlHRARecv", Kind::Number},
    {"ActlRentPaid", Kind::Number},
    {"ActlRentPaid10Per", Kind::Number},
    {"BasicSalary", Kind::Number},
    {"DearnessAllwnc", Kind::Number},
    {"DtlsSalUsSec171", Kind::Number},
    {"EligbleExmpAllwncUs13A", Kind::Number},
    {"Sal40Or50Per", Kind::Number},
    {"Placeofwork", Kind::Text},
}};

// CollectedYr is Text and is looked up in the financial-year table that starts at 2008; the
// deductor detail is a shared Record.
const RecordType kITR1_ScheduleTCS_TCS{"TCS", {
    {"AmtTCSClaimedThisYear", Kind::Number},
    {"AmtTaxCollected", Kind::Number},
    {"TotalTCS", Kind::Number},
    {"CollectedYr", Kind::Text},
    {"EmployerOrDeductorOrCollectDetl", Kind::Record, &shared::kTDSDeductorDetail},
}};

// The total beside the TCS list.
const RecordType kITR1_ScheduleTCS{"ScheduleTCS", {
    {"TotalSchTCS", Kind::Number},
    {"TCS", Kind::List, &kITR1_ScheduleTCS_TCS},
}};

// DeductedYr takes years from 2017, and TDSSection takes the amended section table; both tables
// are keyed to this list element's path.
const RecordType kITR1_ScheduleTDS3Dtls_TDS3Details{"TDS3Details", {
    {"GrsRcptToTaxDeduct", Kind::Number},
    {"TDSClaimed", Kind::Number},
    {"TDSDeducted", Kind::Number},
    {"AadhaarofTenant", Kind::Text},
    {"DeductedYr", Kind::Text},
    {"NameOfTenant", Kind::Text},
    {"PANofTenant", Kind::Text},
    {"TDSSection", Kind::Text},
}};

// The total beside the tenant TDS list.
const RecordType kITR1_ScheduleTDS3Dtls{"ScheduleTDS3Dtls", {
    {"TotalTDS3Details", Kind::Number},
    {"TDS3Details", Kind::List, &kITR1_ScheduleTDS3Dtls_TDS3Details},
}};

// Uses the plain TDS section list and years from 2008; the deductor detail is the same shared type
// as in TCS.
const RecordType kITR1_TDSonOthThanSals_TDSonOthThanSal{"TDSonOthThanSal", {
    {"AmtForTaxDeduct", Kind::Number},
    {"ClaimOutOfTotTDSOnAmtPaid", Kind::Number},
    {"TotTDSOnAmtPaid", Kind::Number},
    {"DeductedYr", Kind::Text},
    {"TDSSection", Kind::Text},
    {"EmployerOrDeductorOrCollectDetl", Kind::Record, &shared::kTDSDeductorDetail},
}};

// The total beside the list of non-salary TDS entries.
const RecordType kITR1_TDSonOthThanSals{"TDSonOthThanSals", {
    {"TotalTDSonOthThanSals", Kind::Number},
    {"TDSonOthThanSal", Kind::List, &kITR1_TDSonOthThanSals_TDSonOthThanSal},
}};

// The salary list element is entirely a shared type.
const RecordType kITR1_TDSonSalaries{"TDSonSalaries", {
    {"TotalTDSonSalaries", Kind::Number},
    {"TDSonSalary", Kind::List, &shared::kTDSonSalary},
}};

// BalTaxPayable beside the shared taxes-paid record.
const RecordType kITR1_TaxPaid{"TaxPaid", {
    {"BalTaxPayable", Kind::Number},
    {"TaxesPaid", Kind::Record, &shared::kTaxesPaid},
}};

// The total beside the shared list of tax payments.
const RecordType kITR1_TaxPayments{"TaxPayments", {
    {"TotalTaxPayments", Kind::Number},
    {"TaxPayment", Kind::List, &shared::kTaxPayment},
}};

// ReImbFrmGov is the only Number; the preparer's identity is text.
const RecordType kITR1_TaxReturnPreparer{"TaxReturnPreparer", {
    {"ReImbFrmGov", Kind::Number},
    {"IdentificationNoOfTRP", Kind::Text},
    {"NameOfTRP", Kind::Text},
}};

// The verifier's name, PAN and father's name as Text.
const RecordType kITR1_Verification_Declaration{"Declaration", {
    {"AssesseeVerName", Kind::Text},
    {"AssesseeVerPAN", Kind::Text},
    {"FatherName", Kind::Text},
}};

// Capacity is coded by kCapacity38; Place is plain text.
const RecordType kITR1_Verification{"Verification", {
    {"Capacity", Kind::Text},
    {"Place", Kind::Text},
    {"Declaration", Kind::Record, &kITR1_Verification_Declaration},
}};

// The form node: each of its 28 members is a single Record, and every path Build adds to ITR1Enums
// begins with one of their names. Nested types are defined above the records that point to them,
// because each is referenced by address without an earlier declaration.
const RecordType kITR1{"ITR1", {
    {"CreationInfo", Kind::Record, &kITR1_CreationInfo},
    {"FilingStatus", Kind::Record, &kITR1_FilingStatus},
    {"Form_ITR1", Kind::Record, &kITR1_Form_ITR1},
    {"ITR1_IncomeDeductions", Kind::Record, &kITR1_ITR1_IncomeDeductions},
    {"ITR1_TaxComputation", Kind::Record, &kITR1_ITR1_TaxComputation},
    {"LTCG112A", Kind::Record, &kITR1_LTCG112A},
    {"PersonalInfo", Kind::Record, &kITR1_PersonalInfo},
    {"Refund", Kind::Record, &kITR1_Refund},
    {"Schedule80C", Kind::Record, &kITR1_Schedule80C},
    {"Schedule80D", Kind::Record, &kITR1_Schedule80D},
    {"Schedule80DD", Kind::Record, &kITR1_Schedule80DD},
    {"Schedule80E", Kind::Record, &shared::kSchedule80E},
    {"Schedule80EE", Kind::Record, &shared::kSchedule80EE},
    {"Schedule80EEA", Kind::Record, &shared::kSchedule80EEA},
    {"Schedule80EEB", Kind::Record, &shared::kSchedule80EEB},
    {"Schedule80G", Kind::Record, &shared::kSchedule80G},
    {"Schedule80GGA", Kind::Record, &shared::kSchedule80GGA},
    {"Schedule80GGC", Kind::Record, &shared::kSchedule80GGC},
    {"Schedule80U", Kind::Record, &kITR1_Schedule80U},
    {"ScheduleEA10_13A", Kind::Record, &kITR1_ScheduleEA10_13A},
    {"ScheduleTCS", Kind::Record, &kITR1_ScheduleTCS},
    {"ScheduleTDS3Dtls", Kind::Record, &kITR1_ScheduleTDS3Dtls},
    {"TDSonOthThanSals", Kind::Record, &kITR1_TDSonOthThanSals},
    {"TDSonSalaries", Kind::Record, &kITR1_TDSonSalaries},
    {"TaxPaid", Kind::Record, &kITR1_TaxPaid},
    {"TaxPayments", Kind::Record, &kITR1_TaxPayments},
    {"TaxReturnPreparer", Kind::Record, &kITR1_TaxReturnPreparer},
    {"Verification", Kind::Record, &kITR1_Verification},
}};

// Holds the form under its own name, giving the layout FormRegistration describes: member ITR
// holding member ITR1.
const RecordType kITR{"ITR", {
    {"ITR1", Kind::Record, &kITR1},
}};

}  // namespace

// The only name this file exports; BuiltInForms stores its address, and FindForm checks that
// pointer before returning the form.
const RecordType ITR1Schema{"ITR1Schema", {
    {"ITR", Kind::Record, &kITR},
}};

}  // namespace preview
