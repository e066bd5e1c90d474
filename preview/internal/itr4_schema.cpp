// The ITR-4 return as the preview decodes it: ITR > ITR4 > the 29 blocks,
// mirroring the return JSON. Members stand in the order the form writes them;
// records of the same shape (the donee address, the insurance lists, the
// deductor) share one type. Two members only the record has:
// IncomeDeductions.TotalIncomeOfHP and UsrDeductUndChapVIA.PRANNum.
#include "itr4_schema.h"

namespace preview {
namespace {

// Identifies the form and its versions. All five members are declared Text, including the
// assessment year.
const RecordType kITR4_Form_ITR4{"Form_ITR4", {
    {"SchemaVer", Kind::Text},
    {"FormVer", Kind::Text},
    {"FormName", Kind::Text},
    {"Description", Kind::Text},
    {"AssessmentYear", Kind::Text},
}};

// Describes the software and creation of the JSON file itself; all six members are Text.
const RecordType kITR4_CreationInfo{"CreationInfo", {
    {"IntermediaryCity", Kind::Text},
    {"Digest", Kind::Text},
    {"SWVersionNo", Kind::Text},
    {"SWCreatedBy", Kind::Text},
    {"JSONCreatedBy", Kind::Text},
    {"JSONCreationDate", Kind::Text},
}};

// Name parts of the assessee. PersonalInfo holds this as a single Record, not a List.
const RecordType kITR4_PersonalInfo_AssesseeName{"AssesseeName", {
    {"FirstName", Kind::Text},
    {"MiddleName", Kind::Text},
    {"SurNameOrOrgName", Kind::Text},
}};

// Landline of the home address: the area code is declared Number while the phone number stays
// Text.
const RecordType kITR4_PersonalInfo_Address_Phone{"Phone", {
    {"STDcode", Kind::Number},
    {"PhoneNo", Kind::Text},
}};

// Home address with its contact members. StateCode and CountryCode are Text codes with their own
// code table keys, PersonalInfo.Address.StateCode and PersonalInfo.Address.CountryCode. The
// country entry prints names with a leading blank.
const RecordType kITR4_PersonalInfo_Address{"Address", {
    {"Phone", Kind::Record, &kITR4_PersonalInfo_Address_Phone},
    {"EmailAddress", Kind::Text},
    {"CountryCodeMobile", Kind::Number},
    {"MobileNo", Kind::Number},
    {"EmailAddressSec", Kind::Text},
    {"CountryCodeMobileNoSec", Kind::Number},
    {"MobileNoSec", Kind::Number},
    {"ResidenceNo", Kind::Text},
    {"ResidenceName", Kind::Text},
    {"RoadOrStreet", Kind::Text},
    {"LocalityOrArea", Kind::Text},
    {"CityOrTownOrDistrict", Kind::Text},
    {"StateCode", Kind::Text},
    {"CountryCode", Kind::Text},
    {"PinCode", Kind::Number},
    {"ZipCode", Kind::Text},
}};

// The address members of Address without phone, e-mail and mobiles. Its StateCode and CountryCode
// keys use the plain state and country lists, so this cannot share Address's type.
const RecordType kITR4_PersonalInfo_AlternateAddress{"AlternateAddress", {
    {"ResidenceNo", Kind::Text},
    {"ResidenceName", Kind::Text},
    {"RoadOrStreet", Kind::Text},
    {"LocalityOrArea", Kind::Text},
    {"CityOrTownOrDistrict", Kind::Text},
    {"StateCode", Kind::Text},
    {"CountryCode", Kind::Text},
    {"PinCode", Kind::Number},
    {"ZipCode", Kind::Text},
}};

// Status, SecondaryAdd and EmployerCategory are coded Text members, each with its own code table
// key. The two addresses point to distinct types because their members differ.
const RecordType kITR4_PersonalInfo{"PersonalInfo", {
    {"Status", Kind::Text},
    {"AssesseeName", Kind::Record, &kITR4_PersonalInfo_AssesseeName},
    {"PAN", Kind::Text},
    {"DOB", Kind::Text},
    {"AadhaarCardNo", Kind::Text},
    {"Address", Kind::Record, &kITR4_PersonalInfo_Address},
    {"SecondaryAdd", Kind::Text},
    {"AlternateAddress", Kind::Record, &kITR4_PersonalInfo_AlternateAddress},
    {"EmployerCategory", Kind::Text},
}};

// One row of the clause (iv) list. The fourth value of each member spells its name with a
// lowercase first letter, differing from the member name only there. The Nature member holds the
// codes "1" to "4" of the seventh-proviso conditions.
const RecordType kITR4_FilingStatus_Clauseiv7provisio139iDtls{"Clauseiv7provisio139iDtls", {
    {"Clauseiv7provisio139iNature", Kind::Text, nullptr, "clauseiv7provisio139iNature"},
    {"Clauseiv7provisio139iAmount", Kind::Number, nullptr, "clauseiv7provisio139iAmount"},
}};

// Representative's name and contact. The country code and mobile number are Number, the e-mail
// Text.
const RecordType kITR4_FilingStatus_AssesseeRep{"AssesseeRep", {
    {"RepName", Kind::Text},
    {"RepEmailID", Kind::Text},
    {"CountryCodeRepMobileNo", Kind::Number},
    {"RepMobileNo", Kind::Number},
}};

// Filing section, original return and notice details, the Form 10-IEA regime choices, then the
// seventh-proviso flags each followed by its amount. The clause (iv) flag and its detail list
// carry lowercase-initial fourth values like their row members. AsseseeRepFlg precedes the
// AssesseeRep record it governs in the form.
const RecordType kITR4_FilingStatus{"FilingStatus", {
    {"ItrFilingDueDate", Kind::Text},
    {"ReturnFileSec", Kind::Number},
    {"ReceiptNo", Kind::Text},
    {"OrigRetFiledDate", Kind::Text},
    {"NoticeNo", Kind::Text},
    {"NoticeDateUnderSec", Kind::Text},
    {"Form10IEAEarlierAYOldRegime", Kind::Text},
    {"Form10IEAAssYear", Kind::Text},
    {"Form10IEAEarlierAYAckOldRegime", Kind::Number},
    {"F10IEAEarlierAYNewRegime", Kind::Text},
    {"AssYrF10IEANewTaxReg", Kind::Text},
    {"Form10IEAEarlierAYAckNewRegime", Kind::Number},
    {"F10IEACurrAYNewRegime", Kind::Text},
    {"F10IEADateCurrAYNewTax", Kind::Text},
    {"F10IEAAckNoCurrAYNewTax", Kind::Number},
    {"F10IEACurrAYOldRegime", Kind::Text},
    {"F10IEADateCurrAYOldTax", Kind::Text},
    {"F10IEAAckNoCurrAYOldTax", Kind::Number},
    {"SeventhProvisio139", Kind::Text},
    {"IncrExpAggAmt2LkTrvFrgnCntryFlg", Kind::Text},
    {"AmtSeventhProvisio139ii", Kind::Number},
    {"IncrExpAggAmt1LkElctrctyPrYrFlg", Kind::Text},
    {"AmtSeventhProvisio139iii", Kind::Number},
    {"DepAmtAggAmtExcd1CrPrYrFlg", Kind::Text},
    {"AmtSeventhProvisio139i", Kind::Number},
    {"Clauseiv7provisio139i", Kind::Text, nullptr, "clauseiv7provisio139i"},
    {"Clauseiv7provisio139iDtls", Kind::List, &kITR4_FilingStatus_Clauseiv7provisio139iDtls, "clauseiv7provisio139iDtls"},
    {"AsseseeRepFlg", Kind::Text},
    {"AssesseeRep", Kind::Record, &kITR4_FilingStatus_AssesseeRep},
}};

// One bank account row. AccountType and UseForRefund are coded through shared lists under the
// Refund.BankAccountDtls.AddtnlBankDetails paths.
const RecordType kITR4_Refund_BankAccountDtls_AddtnlBankDetails{"AddtnlBankDetails", {
    {"IFSCCode", Kind::Text},
    {"BankName", Kind::Text},
    {"BankAccountNo", Kind::Text},
    {"AccountType", Kind::Text},
    {"UseForRefund", Kind::Text},
}};

// Holds only the account list, so the path to an account row passes through this record, as the
// code table keys spell it.
const RecordType kITR4_Refund_BankAccountDtls{"BankAccountDtls", {
    {"AddtnlBankDetails", Kind::List, &kITR4_Refund_BankAccountDtls_AddtnlBankDetails},
}};

// The bank account record and the refund due amount, which is a Number.
const RecordType kITR4_Refund{"Refund", {
    {"BankAccountDtls", Kind::Record, &kITR4_Refund_BankAccountDtls},
    {"RefundDue", Kind::Number},
}};

// Nature of business under 44AD. The 44ADA and 44AE records have the same three-member shape, but
// their code members are named CodeADA and CodeAE. Each therefore needs its own type and code
// table key.
const RecordType kITR4_ScheduleBP_NatOfBus44AD{"NatOfBus44AD", {
    {"NameOfBusiness", Kind::Text},
    {"CodeAD", Kind::Text},
    {"Description", Kind::Text},
}};

// 44AD turnover, its split by mode of receipt, and the presumptive income at two rates with their
// total, all Number.
const RecordType kITR4_ScheduleBP_PersumptiveInc44AD{"PersumptiveInc44AD", {
    {"GrsTotalTrnOver", Kind::Number},
    {"GrsTrnOverBank", Kind::Number},
    {"GrsTotalTrnOverInCash", Kind::Number},
    {"GrsTrnOverAnyOthMode", Kind::Number},
    {"PersumptiveInc44AD6Per", Kind::Number},
    {"PersumptiveInc44AD8Per", Kind::Number},
    {"TotPersumptiveInc44AD", Kind::Number},
}};

// Nature of profession rows under 44ADA; CodeADA decodes through the profession code list.
const RecordType kITR4_ScheduleBP_NatOfBus44ADA{"NatOfBus44ADA", {
    {"NameOfBusiness", Kind::Text},
    {"CodeADA", Kind::Text},
    {"Description", Kind::Text},
}};

// The 44ADA counterpart of the turnover record: gross receipts split by mode, and a single total
// income with no split by rate.
const RecordType kITR4_ScheduleBP_PersumptiveInc44ADA{"PersumptiveInc44ADA", {
    {"GrsReceipt", Kind::Number},
    {"GrsTrnOverBank44ADA", Kind::Number},
    {"GrsTotalTrnOverInCash44ADA", Kind::Number},
    {"GrsTrnOverAnyOthMode44ADA", Kind::Number},
    {"TotPersumptiveInc44ADA", Kind::Number},
}};

// Nature of business rows under 44AE; CodeAE decodes through the goods-carriage code list.
const RecordType kITR4_ScheduleBP_NatOfBus44AE{"NatOfBus44AE", {
    {"NameOfBusiness", Kind::Text},
    {"CodeAE", Kind::Text},
    {"Description", Kind::Text},
}};

// One goods carriage under 44AE with its registration, tonnage, months held and income.
// OwnedLeasedHiredFlag takes OWN, LEASE or HIRED.
const RecordType kITR4_ScheduleBP_GoodsDtlsUs44AE{"GoodsDtlsUs44AE", {
    {"RegNumberGoodsCarriage", Kind::Text},
    {"OwnedLeasedHiredFlag", Kind::Text},
    {"TonnageCapacity", Kind::Number},
    {"HoldingPeriod", Kind::Number},
    {"PresumptiveIncome", Kind::Number},
}};

// Totals of the business schedule: the 44AE income, salary and interest from a firm, the overall
// presumptive income and the income chargeable under business.
const RecordType kITR4_ScheduleBP_PersumptiveInc44AE{"PersumptiveInc44AE", {
    {"TotPersumInc44AE", Kind::Number},
    {"SalInterestByFirm", Kind::Number},
    {"TotalPersumptiveInc", Kind::Number},
    {"IncChargeableUnderBus", Kind::Number},
}};

// Balance sheet summary of the business: capital and liabilities with their total, then the assets
// with theirs, all Number.
const RecordType kITR4_ScheduleBP_FinanclPartclrOfBusiness{"FinanclPartclrOfBusiness", {
    {"PartnerMemberOwnCapital", Kind::Number},
    {"SecuredLoans", Kind::Number},
    {"UnSecuredLoans", Kind::Number},
    {"Advances", Kind::Number},
    {"SundryCreditors", Kind::Number},
    {"OthrCurrLiab", Kind::Number},
    {"TotCapLiabilities", Kind::Number},
    {"FixedAssets", Kind::Number},
    {"Investments", Kind::Number},
    {"Inventories", Kind::Number},
    {"SundryDebtors", Kind::Number},
    {"BalWithBanks", Kind::Number},
    {"CashInHand", Kind::Number},
    {"LoansAndAdvances", Kind::Number},
    {"OtherAssets", Kind::Number},
    {"TotalAssets", Kind::Number},
}};

// One GSTIN with its turnover. ScheduleBP keeps the total of these rows beside the list.
const RecordType kITR4_ScheduleBP_TurnoverGrsRcptForGSTIN{"TurnoverGrsRcptForGSTIN", {
    {"GSTINNo", Kind::Text},
    {"AmtTurnGrossRcptGSTIN", Kind::Number},
}};

// Each nature-of-business member is a List of rows, while each presumptive-income member is a
// single Record. The goods carriage List sits before the 44AE totals, and the GSTIN rows close the
// schedule.
const RecordType kITR4_ScheduleBP{"ScheduleBP", {
    {"NatOfBus44AD", Kind::List, &kITR4_ScheduleBP_NatOfBus44AD},
    {"PersumptiveInc44AD", Kind::Record, &kITR4_ScheduleBP_PersumptiveInc44AD},
    {"NatOfBus44ADA", Kind::List, &kITR4_ScheduleBP_NatOfBus44ADA},
    {"PersumptiveInc44ADA", Kind::Record, &kITR4_ScheduleBP_PersumptiveInc44ADA},
    {"NatOfBus44AE", Kind::List, &kITR4_ScheduleBP_NatOfBus44AE},
    {"GoodsDtlsUs44AE", Kind::List, &kITR4_ScheduleBP_GoodsDtlsUs44AE},
    {"PersumptiveInc44AE", Kind::Record, &kITR4_ScheduleBP_PersumptiveInc44AE},
    {"FinanclPartclrOfBusiness", Kind::Record, &kITR4_ScheduleBP_FinanclPartclrOfBusiness},
    {"TurnoverGrsRcptForGSTIN", Kind::List, &kITR4_ScheduleBP_TurnoverGrsRcptForGSTIN},
    {"TotalTurnoverGrsRcptGSTIN", Kind::Number},
}};

// One allowance row. SalNatureDesc decodes through the shared exempt allowance list with its own
// text for 10(17).
const RecordType kITR4_IncomeDeductions_AllwncExemptUs10_AllwncExemptUs10Dtls{"AllwncExemptUs10Dtls", {
    {"SalNatureDesc", Kind::Text},
    {"SalOthAmount", Kind::Number},
}};

// The total comes before the rows, in the order the form writes them.
const RecordType kITR4_IncomeDeductions_AllwncExemptUs10{"AllwncExemptUs10", {
    {"TotalAllwncExemptUs10", Kind::Number},
    {"AllwncExemptUs10Dtls", Kind::List, &kITR4_IncomeDeductions_AllwncExemptUs10_AllwncExemptUs10Dtls},
}};

// Property address. Unlike the donee address it has CountryCode and ZipCode, and its country key
// uses the shared list amended with code "265".
const RecordType kITR4_IncomeDeductions_PropertyDetails_AddressDetailWithZipCode{"AddressDetailWithZipCode", {
    {"AddrDetail", Kind::Text},
    {"CityOrTownOrDistrict", Kind::Text},
    {"StateCode", Kind::Text},
    {"CountryCode", Kind::Text},
    {"PinCode", Kind::Number},
    {"ZipCode", Kind::Text},
}};

// One co-owner of a property, numbered by CoOwnersSNo, with the percentage share held.
const RecordType kITR4_IncomeDeductions_PropertyDetails_CoOwners{"CoOwners", {
    {"CoOwnersSNo", Kind::Number},
    {"NameCoOwner", Kind::Text},
    {"PAN_CoOwner", Kind::Text},
    {"Aadhaar_CoOwner", Kind::Text},
    {"PercentShareProperty", Kind::Number},
}};

// One tenant, numbered by TenantSNo, identified by PAN, Aadhaar or PAN/TAN.
const RecordType kITR4_IncomeDeductions_PropertyDetails_TenantDetails{"TenantDetails", {
    {"TenantSNo", Kind::Number},
    {"NameofTenant", Kind::Text},
    {"PANofTenant", Kind::Text},
    {"AadhaarofTenant", Kind::Text},
    {"PANTANofTenant", Kind::Text},
}};

// One housing loan behind the 24(b) interest. LoanTknFrom decodes through the house-loan lender
// list, while the 80E to 80EEB loan rows use the education-loan list.
const RecordType kITR4_IncomeDeductions_PropertyDetails_Rentdetails_Section24B_Section24BDtls{"Section24BDtls", {
    {"LoanTknFrom", Kind::Text},
    {"BankOrInstnName", Kind::Text},
    {"LoanAccNoOfBankOrInstnRefNo", Kind::Text},
    {"DateofLoan", Kind::Text},
    {"TotalLoanAmt", Kind::Number},
    {"LoanOutstndngAmt", Kind::Number},
    {"InterestUs24B", Kind::Number},
}};

// The loan rows followed by their interest total.
const RecordType kITR4_IncomeDeductions_PropertyDetails_Rentdetails_Section24B{"Section24B", {
    {"Section24BDtls", Kind::List, &kITR4_IncomeDeductions_PropertyDetails_Rentdetails_Section24B_Section24BDtls},
    {"TotalInterestUs24B", Kind::Number},
}};

// The rent computation amounts in the form's order, all Number except the nested Section24B
// record, which holds the loan rows behind the interest.
const RecordType kITR4_IncomeDeductions_PropertyDetails_Rentdetails{"Rentdetails", {
    {"AnnualLetableValue", Kind::Number},
    {"RentNotRealized", Kind::Number},
    {"LocalTaxes", Kind::Number},
    {"TotalUnrealizedAndTax", Kind::Number},
    {"BalanceALV", Kind::Number},
    {"AnnualOfPropOwned", Kind::Number},
    {"ThirtyPercentOfBalance", Kind::Number},
    {"Section24B", Kind::Record, &kITR4_IncomeDeductions_PropertyDetails_Rentdetails_Section24B},
    {"IntOnBorwCap", Kind::Number},
    {"TotalDeduct", Kind::Number},
    {"ArrearsUnrealizedRentRcvd", Kind::Number},
    {"IncomeOfHP", Kind::Number},
}};

// One property; IncomeDeductions holds these as a List. IfLetOut carries a lowercase-initial
// spelling as its fourth value. Co-owners and tenants are Lists of their own row types.
const RecordType kITR4_IncomeDeductions_PropertyDetails{"PropertyDetails", {
    {"HPSNo", Kind::Number},
    {"AddressDetailWithZipCode", Kind::Record, &kITR4_IncomeDeductions_PropertyDetails_AddressDetailWithZipCode},
    {"PropertyOwner", Kind::Text},
    {"PropertyOwnerOther", Kind::Text},
    {"PropCoOwnedFlg", Kind::Text},
    {"AsseseeShareProperty", Kind::Number},
    {"CoOwners", Kind::List, &kITR4_IncomeDeductions_PropertyDetails_CoOwners},
    {"IfLetOut", Kind::Text, nullptr, "ifLetOut"},
    {"TenantDetails", Kind::List, &kITR4_IncomeDeductions_PropertyDetails_TenantDetails},
    {"Rentdetails", Kind::Record, &kITR4_IncomeDeductions_PropertyDetails_Rentdetails},
}};

// Dividend amounts split into five date ranges, all Number.
const RecordType kITR4_IncomeDeductions_OthersInc_OthersIncDtlsOthSrc_DividendInc_DateRange{"DateRange", {
    {"Upto15Of6", Kind::Number},
    {"Upto15Of9", Kind::Number},
    {"Up16Of9To15Of12", Kind::Number},
    {"Up16Of12To15Of3", Kind::Number},
    {"Up16Of3To31Of3", Kind::Number},
}};

// Wraps only the date range record, so its path reads DividendInc.DateRange.
const RecordType kITR4_IncomeDeductions_OthersInc_OthersIncDtlsOthSrc_DividendInc{"DividendInc", {
    {"DateRange", Kind::Record, &kITR4_IncomeDeductions_OthersInc_OthersIncDtlsOthSrc_DividendInc_DateRange},
}};

// One other-source income row: a coded nature, a free-text nature, the amount, and the dividend
// split.
const RecordType kITR4_IncomeDeductions_OthersInc_OthersIncDtlsOthSrc{"OthersIncDtlsOthSrc", {
    {"OthSrcNatureDesc", Kind::Text},
    {"OthSrcOthNatOfInc", Kind::Text},
    {"OthSrcOthAmount", Kind::Number},
    {"DividendInc", Kind::Record, &kITR4_IncomeDeductions_OthersInc_OthersIncDtlsOthSrc_DividendInc},
}};

// Holds only the other-source rows. This is a different type from the TaxExmpIntIncDtls OthersInc
// of the same name.
const RecordType kITR4_IncomeDeductions_OthersInc{"OthersInc", {
    {"OthersIncDtlsOthSrc", Kind::List, &kITR4_IncomeDeductions_OthersInc_OthersIncDtlsOthSrc},
}};

// One 80CCC contribution row. TypeofIdentifier decodes through the pension identifier list.
const RecordType kITR4_IncomeDeductions_UsrDeductUndChapVIA_PensionContribution80CCC{"PensionContribution80CCC", {
    {"TypeofIdentifier", Kind::Text},
    {"NameofIdentifier", Kind::Text},
    {"Amount", Kind::Number},
}};

// Row type of the PRAN list: a single Text member per row.
const RecordType kITR4_IncomeDeductions_UsrDeductUndChapVIA_PRANDtls{"PRANDtls", {
    {"PRANNum", Kind::Text},
}};

// Deductions the assessee claims: an amount per section, with the detail members behind some of
// them placed next to their sections. These are the 80CCC rows, the PRAN list, the 80DDB type and
// disease codes, and the Form 10BA acknowledgement.
const RecordType kITR4_IncomeDeductions_UsrDeductUndChapVIA{"UsrDeductUndChapVIA", {
    {"Section80C", Kind::Number},
    {"PensionContribution80CCC", Kind::List, &kITR4_IncomeDeductions_UsrDeductUndChapVIA_PensionContribution80CCC},
    {"Section80CCC", Kind::Number},
    {"Section80CCDEmployeeOrSE", Kind::Number},
    {"Section80CCD1B", Kind::Number},
    {"PRANDtls", Kind::List, &kITR4_IncomeDeductions_UsrDeductUndChapVIA_PRANDtls},
    {"Section80CCDEmployer", Kind::Number},
    {"Section80D", Kind::Number},
    {"Section80DD", Kind::Number},
    {"Section80DDBUsrType", Kind::Text},
    {"NameOfSpecDisease80DDB", Kind::Text},
    {"Section80DDB", Kind::Number},
    {"Section80E", Kind::Number},
    {"Section80EE", Kind::Number},
    {"Section80EEA", Kind::Number},
    {"Section80EEB", Kind::Number},
    {"Section80G", Kind::Number},
    {"Section80GG", Kind::Number},
    {"Form10BAAckNum", Kind::Text},
    {"Section80GGC", Kind::Number},
    {"Section80TTA", Kind::Number},
    {"Section80TTB", Kind::Number},
    {"Section80U", Kind::Number},
    {"AnyOthSec80CCH", Kind::Number},
    {"TotalChapVIADeductions", Kind::Number},
    {"PRANNum", Kind::Text},
}};

// Holds the same section amounts and total as UsrDeductUndChapVIA in the same order, without its
// detail members. Since the shape and name differ, it is a separate type.
const RecordType kITR4_IncomeDeductions_DeductUndChapVIA{"DeductUndChapVIA", {
    {"Section80C", Kind::Number},
    {"Section80CCC", Kind::Number},
    {"Section80CCDEmployeeOrSE", Kind::Number},
    {"Section80CCD1B", Kind::Number},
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
    {"Section80GGC", Kind::Number},
    {"Section80TTA", Kind::Number},
    {"Section80TTB", Kind::Number},
    {"Section80U", Kind::Number},
    {"AnyOthSec80CCH", Kind::Number},
    {"TotalChapVIADeductions", Kind::Number},
}};

// The main income block: salary and its deductions, the property List, other sources, gross
// totals, the two Chapter VI-A records, and total income. TotalIncomeOfHP stands last, after
// IncomeFromBusinessProf.
const RecordType kITR4_IncomeDeductions{"IncomeDeductions", {
    {"GrossSalary", Kind::Number},
    {"Salary", Kind::Number},
    {"PerquisitesValue", Kind::Number},
    {"ProfitsInSalary", Kind::Number},
    {"AllwncExemptUs10", Kind::Record, &kITR4_IncomeDeductions_AllwncExemptUs10},
    {"NetSalary", Kind::Number},
    {"DeductionUs16", Kind::Number},
    {"DeductionUs16ia", Kind::Number},
    {"EntertainmntalwncUs16ii", Kind::Number},
    {"ProfessionalTaxUs16iii", Kind::Number},
    {"IncomeFromSal", Kind::Number},
    {"PropertyDetails", Kind::List, &kITR4_IncomeDeductions_PropertyDetails},
    {"TotalIncomeChargeableUnHP", Kind::Number},
    {"OthersInc", Kind::Record, &kITR4_IncomeDeductions_OthersInc},
    {"DeductionUs57iia", Kind::Number},
    {"IncomeOthSrc", Kind::Number},
    {"GrossTotIncome", Kind::Number},
    {"GrossTotIncomeIncLTCG112A", Kind::Number},
    {"UsrDeductUndChapVIA", Kind::Record, &kITR4_IncomeDeductions_UsrDeductUndChapVIA},
    {"DeductUndChapVIA", Kind::Record, &kITR4_IncomeDeductions_DeductUndChapVIA},
    {"TotalIncome", Kind::Number},
    {"IncomeFromBusinessProf", Kind::Number},
    {"TotalIncomeOfHP", Kind::Number},
}};

// House rent allowance figures under 10(13A). Placeofwork is coded through its own code table key.
const RecordType kITR4_ScheduleEA10_13A{"ScheduleEA10_13A", {
    {"Placeofwork", Kind::Text},
    {"ActlHRARecv", Kind::Number},
    {"ActlRentPaid", Kind::Number},
    {"DtlsSalUsSec171", Kind::Number},
    {"BasicSalary", Kind::Number},
    {"DearnessAllwnc", Kind::Number},
    {"ActlRentPaid10Per", Kind::Number},
    {"Sal40Or50Per", Kind::Number},
    {"EligbleExmpAllwncUs13A", Kind::Number},
}};

// One exempt income row. Category uses the local category array, and SubCategory the shared list
// amended for code DMD.
const RecordType kITR4_TaxExmpIntIncDtls_OthersInc_OthersIncDtls{"OthersIncDtls", {
    {"Category", Kind::Text},
    {"SubCategory", Kind::Text},
    {"OthAmount", Kind::Number},
    {"Description", Kind::Text},
}};

// The exempt income rows and their total. This type shares the name OthersInc with the
// IncomeDeductions record but not its members.
const RecordType kITR4_TaxExmpIntIncDtls_OthersInc{"OthersInc", {
    {"OthersIncDtls", Kind::List, &kITR4_TaxExmpIntIncDtls_OthersInc_OthersIncDtls},
    {"OthersTotalTaxExe", Kind::Number},
}};

// Holds only the OthersInc record, so exempt rows sit at
// TaxExmpIntIncDtls.OthersInc.OthersIncDtls.
const RecordType kITR4_TaxExmpIntIncDtls{"TaxExmpIntIncDtls", {
    {"OthersInc", Kind::Record, &kITR4_TaxExmpIntIncDtls_OthersInc},
}};

// Sale consideration, cost of acquisition and the long-term gain under 112A, all Number.
const RecordType kITR4_LTCG112A{"LTCG112A", {
    {"TotSaleCnsdrn", Kind::Number},
    {"TotCstAcqisn", Kind::Number},
    {"LongCap112A", Kind::Number},
}};

// One 80C investment row: the amount and an identification number kept as Text.
const RecordType kITR4_Schedule80C_Schedule80CDtls{"Schedule80CDtls", {
    {"Amount", Kind::Number},
    {"IdentificationNo", Kind::Text},
}};

// The 80C rows followed by their total.
const RecordType kITR4_Schedule80C{"Schedule80C", {
    {"Schedule80CDtls", Kind::List, &kITR4_Schedule80C_Schedule80CDtls},
    {"TotalAmt", Kind::Number},
}};

// One health insurance policy. The four 80D detail records below all point to this one type, so a
// member added here appears in each.
const RecordType kITR4_Schedule80D_Sec80DSelfFamSrCtznHealth_Sec80DSelfFamHIDtls_Sch80DInsDtls{"Sch80DInsDtls", {
    {"InsurerName", Kind::Text},
    {"PolicyNo", Kind::Text},
    {"HealthInsAmt", Kind::Number},
}};

// The four 80D detail records have the same members and element type and differ only in their name
// strings. Each is a Record holding the policy List and its total.
const RecordType kITR4_Schedule80D_Sec80DSelfFamSrCtznHealth_Sec80DSelfFamHIDtls{"Sec80DSelfFamHIDtls", {
    {"Sch80DInsDtls", Kind::List, &kITR4_Schedule80D_Sec80DSelfFamSrCtznHealth_Sec80DSelfFamHIDtls_Sch80DInsDtls},
    {"TotalPayments", Kind::Number},
}};

const RecordType kITR4_Schedule80D_Sec80DSelfFamSrCtznHealth_Sec80DSelfFamSrCtznHIDtls{"Sec80DSelfFamSrCtznHIDtls", {
    {"Sch80DInsDtls", Kind::List, &kITR4_Schedule80D_Sec80DSelfFamSrCtznHealth_Sec80DSelfFamHIDtls_Sch80DInsDtls},
    {"TotalPayments", Kind::Number},
}};

const RecordType kITR4_Schedule80D_Sec80DSelfFamSrCtznHealth_Sec80DParentsHIDtls{"Sec80DParentsHIDtls", {
    {"Sch80DInsDtls", Kind::List, &kITR4_Schedule80D_Sec80DSelfFamSrCtznHealth_Sec80DSelfFamHIDtls_Sch80DInsDtls},
    {"TotalPayments", Kind::Number},
}};

const RecordType kITR4_Schedule80D_Sec80DSelfFamSrCtznHealth_Sec80DParentsSrCtznHIDtls{"Sec80DParentsSrCtznHIDtls", {
    {"Sch80DInsDtls", Kind::List, &kITR4_Schedule80D_Sec80DSelfFamSrCtznHealth_Sec80DSelfFamHIDtls_Sch80DInsDtls},
    {"TotalPayments", Kind::Number},
}};

// Self-and-family, then parents, each in an ordinary and a senior-citizen case. Every case has an
// amount, a premium, a policy detail record and a check-up figure, and the senior cases add
// medical expenditure. The two flags precede their parts, and the eligible deduction closes the
// record.
const RecordType kITR4_Schedule80D_Sec80DSelfFamSrCtznHealth{"Sec80DSelfFamSrCtznHealth", {
    {"SeniorCitizenFlag", Kind::Text},
    {"SelfAndFamily", Kind::Number},
    {"HealthInsPremSlfFam", Kind::Number},
    {"Sec80DSelfFamHIDtls", Kind::Record, &kITR4_Schedule80D_Sec80DSelfFamSrCtznHealth_Sec80DSelfFamHIDtls},
    {"PrevHlthChckUpSlfFam", Kind::Number},
    {"SelfAndFamilySeniorCitizen", Kind::Number},
    {"HlthInsPremSlfFamSrCtzn", Kind::Number},
    {"Sec80DSelfFamSrCtznHIDtls", Kind::Record, &kITR4_Schedule80D_Sec80DSelfFamSrCtznHealth_Sec80DSelfFamSrCtznHIDtls},
    {"PrevHlthChckUpSlfFamSrCtzn", Kind::Number},
    {"MedicalExpSlfFamSrCtzn", Kind::Number},
    {"ParentsSeniorCitizenFlag", Kind::Text},
    {"Parents", Kind::Number},
    {"HlthInsPremParents", Kind::Number},
    {"Sec80DParentsHIDtls", Kind::Record, &kITR4_Schedule80D_Sec80DSelfFamSrCtznHealth_Sec80DParentsHIDtls},
    {"PrevHlthChckUpParents", Kind::Number},
    {"ParentsSeniorCitizen", Kind::Number},
    {"HlthInsPremParentsSrCtzn", Kind::Number},
    {"Sec80DParentsSrCtznHIDtls", Kind::Record, &kITR4_Schedule80D_Sec80DSelfFamSrCtznHealth_Sec80DParentsSrCtznHIDtls},
    {"PrevHlthChckUpParentsSrCtzn", Kind::Number},
    {"MedicalExpParentsSrCtzn", Kind::Number},
    {"EligibleAmountOfDedn", Kind::Number},
}};

// Holds only the 80D record above, as a single Record.
const RecordType kITR4_Schedule80D{"Schedule80D", {
    {"Sec80DSelfFamSrCtznHealth", Kind::Record, &kITR4_Schedule80D_Sec80DSelfFamSrCtznHealth},
}};

// 80DD deduction for a dependent. Nature, type and dependent type are coded, and the type array
// differs from 80U's by blanks in one text.
const RecordType kITR4_Schedule80DD{"Schedule80DD", {
    {"NatureOfDisability", Kind::Text},
    {"TypeOfDisability", Kind::Text},
    {"DeductionAmount", Kind::Number},
    {"DependentType", Kind::Text},
    {"DependentPan", Kind::Text},
    {"DependentAadhaar", Kind::Text},
    {"Form10IAAckNum", Kind::Text},
    {"UDIDNum", Kind::Text},
}};

// Education loan row for 80E. The 80EE, 80EEA and 80EEB rows repeat its first six members and
// differ in the name of their interest member, and 80EEB also adds VehicleRegNo, so each has its
// own type.
const RecordType kITR4_Schedule80E_Schedule80EDtls{"Schedule80EDtls", {
    {"LoanTknFrom", Kind::Text},
    {"BankOrInstnName", Kind::Text},
    {"LoanAccNoOfBankOrInstnRefNo", Kind::Text},
    {"DateofLoan", Kind::Text},
    {"TotalLoanAmt", Kind::Number},
    {"LoanOutstndngAmt", Kind::Number},
    {"Interest80E", Kind::Number},
}};

const RecordType kITR4_Schedule80E{"Schedule80E", {
    {"Schedule80EDtls", Kind::List, &kITR4_Schedule80E_Schedule80EDtls},
    {"TotalInterest80E", Kind::Number},
}};

// 80EE loan row; its interest member is Interest80EE.
const RecordType kITR4_Schedule80EE_Schedule80EEDtls{"Schedule80EEDtls", {
    {"LoanTknFrom", Kind::Text},
    {"BankOrInstnName", Kind::Text},
    {"LoanAccNoOfBankOrInstnRefNo", Kind::Text},
    {"DateofLoan", Kind::Text},
    {"TotalLoanAmt", Kind::Number},
    {"LoanOutstndngAmt", Kind::Number},
    {"Interest80EE", Kind::Number},
}};

// The 80EE rows followed by their interest total.
const RecordType kITR4_Schedule80EE{"Schedule80EE", {
    {"Schedule80EEDtls", Kind::List, &kITR4_Schedule80EE_Schedule80EEDtls},
    {"TotalInterest80EE", Kind::Number},
}};

const RecordType kITR4_Schedule80EEA_Schedule80EEADtls{"Schedule80EEADtls", {
    {"LoanTknFrom", Kind::Text},
    {"BankOrInstnName", Kind::Text},
    {"LoanAccNoOfBankOrInstnRefNo", Kind::Text},
    {"DateofLoan", Kind::Text},
    {"TotalLoanAmt", Kind::Number},
    {"LoanOutstndngAmt", Kind::Number},
    {"Interest80EEA", Kind::Number},
}};

// 80EEA alone carries a property stamp duty value before its rows.
const RecordType kITR4_Schedule80EEA{"Schedule80EEA", {
    {"PropStmpDtyVal", Kind::Number},
    {"Schedule80EEADtls", Kind::List, &kITR4_Schedule80EEA_Schedule80EEADtls},
    {"TotalInterest80EEA", Kind::Number},
}};

const RecordType kITR4_Schedule80EEB_Schedule80EEBDtls{"Schedule80EEBDtls", {
    {"LoanTknFrom", Kind::Text},
    {"BankOrInstnName", Kind::Text},
    {"LoanAccNoOfBankOrInstnRefNo", Kind::Text},
    {"DateofLoan", Kind::Text},
    {"TotalLoanAmt", Kind::Number},
    {"LoanOutstndngAmt", Kind::Number},
    {"VehicleRegNo", Kind::Text},
    {"Interest80EEB", Kind::Number},
}};

// The 80EEB rows, each with a vehicle number, followed by their interest total.
const RecordType kITR4_Schedule80EEB{"Schedule80EEB", {
    {"Schedule80EEBDtls", Kind::List, &kITR4_Schedule80EEB_Schedule80EEBDtls},
    {"TotalInterest80EEB", Kind::Number},
}};

// Donee address with no country or zip code. Its StateCode is coded through the prefixed state
// list under each of the four donation-kind paths.
const RecordType kITR4_Schedule80G_Don100Percent_DoneeWithPan_AddressDetail{"AddressDetail", {
    {"AddrDetail", Kind::Text},
    {"CityOrTownOrDistrict", Kind::Text},
    {"PinCode", Kind::Number},
    {"StateCode", Kind::Text},
}};

// One donee with cash and other-mode amounts, payment reference, eligible amount and address. It
// is the shared row type of all four donation kinds.
const RecordType kITR4_Schedule80G_Don100Percent_DoneeWithPan{"DoneeWithPan", {
    {"DoneePAN", Kind::Text},
    {"DoneeWithPanName", Kind::Text},
    {"DonationAmtCash", Kind::Number},
    {"DonationAmtOtherMode", Kind::Number},
    {"TransactionRefNum", Kind::Text},
    {"IFSCCode", Kind::Text},
    {"DonationAmt", Kind::Number},
    {"EligibleDonationAmt", Kind::Number},
    {"ArnNbr", Kind::Text},
    {"AddressDetail", Kind::Record, &kITR4_Schedule80G_Don100Percent_DoneeWithPan_AddressDetail},
}};

// The four donation-kind records hold the same donee List and differ only in the names of their
// four totals.
const RecordType kITR4_Schedule80G_Don100Percent{"Don100Percent", {
    {"DoneeWithPan", Kind::List, &kITR4_Schedule80G_Don100Percent_DoneeWithPan},
    {"TotDon100PercentCash", Kind::Number},
    {"TotDon100PercentOtherMode", Kind::Number},
    {"TotDon100Percent", Kind::Number},
    {"TotEligibleDon100Percent", Kind::Number},
}};

const RecordType kITR4_Schedule80G_Don50PercentNoApprReqd{"Don50PercentNoApprReqd", {
    {"DoneeWithPan", Kind::List, &kITR4_Schedule80G_Don100Percent_DoneeWithPan},
    {"TotDon50PercentNoApprReqdCash", Kind::Number},
    {"TotDon50PercentNoApprReqdOtherMode", Kind::Number},
    {"TotDon50PercentNoApprReqd", Kind::Number},
    {"TotEligibleDon50Percent", Kind::Number},
}};

const RecordType kITR4_Schedule80G_Don100PercentApprReqd{"Don100PercentApprReqd", {
    {"DoneeWithPan", Kind::List, &kITR4_Schedule80G_Don100Percent_DoneeWithPan},
    {"TotDon100PercentApprReqdCash", Kind::Number},
    {"TotDon100PercentApprReqdOtherMode", Kind::Number},
    {"TotDon100PercentApprReqd", Kind::Number},
    {"TotEligibleDon100PercentApprReqd", Kind::Number},
}};

const RecordType kITR4_Schedule80G_Don50PercentApprReqd{"Don50PercentApprReqd", {
    {"DoneeWithPan", Kind::List, &kITR4_Schedule80G_Don100Percent_DoneeWithPan},
    {"TotDon50PercentApprReqdCash", Kind::Number},
    {"TotDon50PercentApprReqdOtherMode", Kind::Number},
    {"TotDon50PercentApprReqd", Kind::Number},
    {"TotEligibleDon50PercentApprReqd", Kind::Number},
}};

// The four donation kinds stand in the order 100, 50 without approval, 100 with approval, 50 with
// approval, followed by the overall totals.
const RecordType kITR4_Schedule80G{"Schedule80G", {
    {"Don100Percent", Kind::Record, &kITR4_Schedule80G_Don100Percent},
    {"Don50PercentNoApprReqd", Kind::Record, &kITR4_Schedule80G_Don50PercentNoApprReqd},
    {"Don100PercentApprReqd", Kind::Record, &kITR4_Schedule80G_Don100PercentApprReqd},
    {"Don50PercentApprReqd", Kind::Record, &kITR4_Schedule80G_Don50PercentApprReqd},
    {"TotalDonationsUs80GCash", Kind::Number},
    {"TotalDonationsUs80GOtherMode", Kind::Number},
    {"TotalDonationsUs80G", Kind::Number},
    {"TotalEligibleDonationsUs80G", Kind::Number},
}};

// One 80GGC contribution to a political party, split into cash and other mode, with date and
// payment reference.
const RecordType kITR4_Schedule80GGC_Schedule80GGCDetails{"Schedule80GGCDetails", {
    {"DonationDate", Kind::Text},
    {"DonationAmtCash", Kind::Number},
    {"DonationAmtOtherMode", Kind::Number},
    {"DonationAmt", Kind::Number},
    {"EligibleDonationAmt", Kind::Number},
    {"PoliticalPartyName", Kind::Text},
    {"PoliticalPartyPAN", Kind::Text},
    {"TransactionRefNum", Kind::Text},
    {"IFSCCode", Kind::Text},
}};

// The contribution rows followed by four totals matching the row amounts.
const RecordType kITR4_Schedule80GGC{"Schedule80GGC", {
    {"Schedule80GGCDetails", Kind::List, &kITR4_Schedule80GGC_Schedule80GGCDetails},
    {"TotalDonationAmtCash80GGC", Kind::Number},
    {"TotalDonationAmtOtherMode80GGC", Kind::Number},
    {"TotalDonationsUs80GGC", Kind::Number},
    {"TotalEligibleDonationAmt80GGC", Kind::Number},
}};

// 80U deduction for the assessee's own disability. It has the 80DD members without the dependent's
// details, and its type array has its own text for code 1.
const RecordType kITR4_Schedule80U{"Schedule80U", {
    {"NatureOfDisability", Kind::Text},
    {"TypeOfDisability", Kind::Text},
    {"DeductionAmount", Kind::Number},
    {"Form10IAAckNum", Kind::Text},
    {"UDIDNum", Kind::Text},
}};

// Deductor or collector TAN and name, shared by salary TDS rows and TCS rows.
const RecordType kITR4_TDSonSalaries_TDSonSalary_EmployerOrDeductorOrCollectDetl{"EmployerOrDeductorOrCollectDetl", {
    {"TAN", Kind::Text},
    {"EmployerOrDeductorOrCollecterName", Kind::Text},
}};

// One employer's salary and the TDS on it.
const RecordType kITR4_TDSonSalaries_TDSonSalary{"TDSonSalary", {
    {"EmployerOrDeductorOrCollectDetl", Kind::Record, &kITR4_TDSonSalaries_TDSonSalary_EmployerOrDeductorOrCollectDetl},
    {"IncChrgSal", Kind::Number},
    {"TotalTDSSal", Kind::Number},
}};

// The salary TDS rows and their total.
const RecordType kITR4_TDSonSalaries{"TDSonSalaries", {
    {"TDSonSalary", Kind::List, &kITR4_TDSonSalaries_TDSonSalary},
    {"TotalTDSonSalaries", Kind::Number},
}};

// TDS row other than salary. TDSSection, DeductedYr and HeadOfIncome each have a code table key,
// and DeductedYr accepts years starting from 2008.
const RecordType kITR4_TDSonOthThanSals_TDSonOthThanSalDtls{"TDSonOthThanSalDtls", {
    {"TANOfDeductor", Kind::Text},
    {"TDSSection", Kind::Text},
    {"DeductedYr", Kind::Text},
    {"BroughtFwdTDSAmt", Kind::Number},
    {"TDSDeducted", Kind::Number},
    {"TDSClaimed", Kind::Number},
    {"GrossAmount", Kind::Number},
    {"HeadOfIncome", Kind::Text},
    {"TDSCreditCarriedFwd", Kind::Number},
}};

// The TDS rows other than salary and their total.
const RecordType kITR4_TDSonOthThanSals{"TDSonOthThanSals", {
    {"TDSonOthThanSalDtls", Kind::List, &kITR4_TDSonOthThanSals_TDSonOthThanSalDtls},
    {"TotalTDSonOthThanSals", Kind::Number},
}};

// TDS row for rent deducted by a tenant: the tenant's PAN and Aadhaar replace the deductor TAN.
// HeadOfIncome takes the four-code list without NA, and DeductedYr starts from 2017.
const RecordType kITR4_ScheduleTDS3Dtls_TDS3Details{"TDS3Details", {
    {"PANofTenant", Kind::Text},
    {"AadhaarofTenant", Kind::Text},
    {"TDSSection", Kind::Text},
    {"DeductedYr", Kind::Text},
    {"BroughtFwdTDSAmt", Kind::Number},
    {"TDSDeducted", Kind::Number},
    {"TDSClaimed", Kind::Number},
    {"GrossAmount", Kind::Number},
    {"HeadOfIncome", Kind::Text},
    {"TDSCreditCarriedFwd", Kind::Number},
}};

// The tenant TDS rows and their total.
const RecordType kITR4_ScheduleTDS3Dtls{"ScheduleTDS3Dtls", {
    {"TDS3Details", Kind::List, &kITR4_ScheduleTDS3Dtls_TDS3Details},
    {"TotalTDS3Details", Kind::Number},
}};

// One TCS row, reusing the deductor record for the collector, with the 26AS amount, total and the
// part claimed this year.
const RecordType kITR4_ScheduleTCS_TCS{"TCS", {
    {"EmployerOrDeductorOrCollectDetl", Kind::Record, &kITR4_TDSonSalaries_TDSonSalary_EmployerOrDeductorOrCollectDetl},
    {"Amtfrom26AS", Kind::Number},
    {"TotalTCS", Kind::Number},
    {"AmtTCSClaimedThisYear", Kind::Number},
}};

// The TCS rows and their total.
const RecordType kITR4_ScheduleTCS{"ScheduleTCS", {
    {"TCS", Kind::List, &kITR4_ScheduleTCS_TCS},
    {"TotalSchTCS", Kind::Number},
}};

// One tax challan: BSR code, deposit date, serial number and amount. These names differ from
// ITR-3's DtlsTaxesPaid, so the two cannot share a type.
const RecordType kITR4_ScheduleIT_TaxPayment{"TaxPayment", {
    {"BSRCode", Kind::Text},
    {"DateDep", Kind::Text},
    {"SrlNoOfChaln", Kind::Number},
    {"Amt", Kind::Number},
}};

// The challan rows and their total.
const RecordType kITR4_ScheduleIT{"ScheduleIT", {
    {"TaxPayment", Kind::List, &kITR4_ScheduleIT_TaxPayment},
    {"TotalTaxPayments", Kind::Number},
}};

// Taxes paid by kind. The total comes first, before TCS, advance tax, self-assessment tax and TDS.
const RecordType kITR4_TaxPaid_TaxesPaid{"TaxesPaid", {
    {"TotalTaxesPaid", Kind::Number},
    {"TCS", Kind::Number},
    {"AdvanceTax", Kind::Number},
    {"SelfAssessmentTax", Kind::Number},
    {"TDS", Kind::Number},
}};

// The taxes paid record and the balance payable.
const RecordType kITR4_TaxPaid{"TaxPaid", {
    {"TaxesPaid", Kind::Record, &kITR4_TaxPaid_TaxesPaid},
    {"BalTaxPayable", Kind::Number},
}};

// Interest under 234A, 234B and 234C, and the fees under 234F and 234I, all Number.
const RecordType kITR4_TaxComputation_IntrstPay{"IntrstPay", {
    {"IntrstPayUs234A", Kind::Number},
    {"IntrstPayUs234B", Kind::Number},
    {"IntrstPayUs234C", Kind::Number},
    {"LateFilingFee234F", Kind::Number},
    {"FeeFurnish234I", Kind::Number},
}};

// Tax computation amounts in the form's order, with the interest and fee record before the final
// sum.
const RecordType kITR4_TaxComputation{"TaxComputation", {
    {"TotalTaxPayable", Kind::Number},
    {"Rebate87A", Kind::Number},
    {"TaxPayableOnRebate", Kind::Number},
    {"EducationCess", Kind::Number},
    {"GrossTaxLiability", Kind::Number},
    {"Section89", Kind::Number},
    {"NetTaxLiability", Kind::Number},
    {"IntrstPay", Kind::Record, &kITR4_TaxComputation_IntrstPay},
    {"TotTaxPlusIntrstPay", Kind::Number},
}};

// Verifier's name, father's name and PAN, all Text.
const RecordType kITR4_Verification_Declaration{"Declaration", {
    {"AssesseeVerName", Kind::Text},
    {"FatherName", Kind::Text},
    {"AssesseeVerPAN", Kind::Text},
}};

// Capacity takes S, R, K or P from the code table; Place is free text.
const RecordType kITR4_Verification{"Verification", {
    {"Declaration", Kind::Record, &kITR4_Verification_Declaration},
    {"Capacity", Kind::Text},
    {"Place", Kind::Text},
}};

// Return preparer's identification and name, with the reimbursement amount as a Number.
const RecordType kITR4_TaxReturnPreparer{"TaxReturnPreparer", {
    {"IdentificationNoOfTRP", Kind::Text},
    {"NameOfTRP", Kind::Text},
    {"ReImbFrmGov", Kind::Number},
}};

// The return body, holding all blocks as single Records. Its member names are the first segment of
// the code table keys, such as PersonalInfo in "PersonalInfo.Status".
const RecordType kITR4_Form{"ITR4", {
    {"Form_ITR4", Kind::Record, &kITR4_Form_ITR4},
    {"CreationInfo", Kind::Record, &kITR4_CreationInfo},
    {"PersonalInfo", Kind::Record, &kITR4_PersonalInfo},
    {"FilingStatus", Kind::Record, &kITR4_FilingStatus},
    {"Refund", Kind::Record, &kITR4_Refund},
    {"ScheduleBP", Kind::Record, &kITR4_ScheduleBP},
    {"IncomeDeductions", Kind::Record, &kITR4_IncomeDeductions},
    {"ScheduleEA10_13A", Kind::Record, &kITR4_ScheduleEA10_13A},
    {"TaxExmpIntIncDtls", Kind::Record, &kITR4_TaxExmpIntIncDtls},
    {"LTCG112A", Kind::Record, &kITR4_LTCG112A},
    {"Schedule80C", Kind::Record, &kITR4_Schedule80C},
    {"Schedule80D", Kind::Record, &kITR4_Schedule80D},
    {"Schedule80DD", Kind::Record, &kITR4_Schedule80DD},
    {"Schedule80E", Kind::Record, &kITR4_Schedule80E},
    {"Schedule80EE", Kind::Record, &kITR4_Schedule80EE},
    {"Schedule80EEA", Kind::Record, &kITR4_Schedule80EEA},
    {"Schedule80EEB", Kind::Record, &kITR4_Schedule80EEB},
    {"Schedule80G", Kind::Record, &kITR4_Schedule80G},
    {"Schedule80GGC", Kind::Record, &kITR4_Schedule80GGC},
    {"Schedule80U", Kind::Record, &kITR4_Schedule80U},
    {"TDSonSalaries", Kind::Record, &kITR4_TDSonSalaries},
    {"TDSonOthThanSals", Kind::Record, &kITR4_TDSonOthThanSals},
    {"ScheduleTDS3Dtls", Kind::Record, &kITR4_ScheduleTDS3Dtls},
    {"ScheduleTCS", Kind::Record, &kITR4_ScheduleTCS},
    {"ScheduleIT", Kind::Record, &kITR4_ScheduleIT},
    {"TaxPaid", Kind::Record, &kITR4_TaxPaid},
    {"TaxComputation", Kind::Record, &kITR4_TaxComputation},
    {"Verification", Kind::Record, &kITR4_Verification},
    {"TaxReturnPreparer", Kind::Record, &kITR4_TaxReturnPreparer},
}};

// Holds only the ITR4 member, matching the return JSON's top level.
const RecordType kITR{"ITR", {
    {"ITR4", Kind::Record, &kITR4_Form},
}};

}  // namespace

// Exported root, whose one member ITR leads down to every record above. The code table keys start
// below ITR.ITR4, not at this root.
const RecordType ITR4Schema{"ITR4Schema", {
    {"ITR", Kind::Record, &kITR},
}};

}  // namespace preview
