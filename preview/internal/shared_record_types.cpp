// Record types shared by the forms' preview records; see the header.
#include "shared_record_types.h"

namespace preview::shared {

// Tax deductor or collector: name and TAN.
const RecordType kTDSDeductorDetail{"EmployerOrDeductorOrCollectDetl", {
    {"EmployerOrDeductorOrCollecterName", Kind::Text},
    {"TAN", Kind::Text},
}};

// A row of tax deducted on salary.
const RecordType kTDSonSalary{"TDSonSalary", {
    {"IncChrgSal", Kind::Number},
    {"TotalTDSSal", Kind::Number},
    {"EmployerOrDeductorOrCollectDetl", Kind::Record, &kTDSDeductorDetail},
}};

// Tax deducted and the part claimed this year.
const RecordType kTaxDeductCreditDtls{"TaxDeductCreditDtls", {
    {"TaxClaimedIncome", Kind::Number},
    {"TaxClaimedOwnHands", Kind::Number},
    {"TaxClaimedTDS", Kind::Number},
    {"TaxDeductedIncome", Kind::Number},
    {"TaxDeductedOwnHands", Kind::Number},
    {"TaxDeductedTDS", Kind::Number},
    {"SpouseOthPrsnAadhaar", Kind::Text},
    {"TaxClaimedSpouseOthPrsnPAN", Kind::Text},
}};

// A row of tax deducted other than on salary (Form 16A).
const RecordType kTDSOthThanSalaryDtls{"TDSOthThanSalaryDtls", {
    {"AmtCarriedFwd", Kind::Number},
    {"BroughtFwdTDSAmt", Kind::Number},
    {"DeductedYr", Kind::Number},
    {"GrossAmount", Kind::Number},
    {"AadhaarOfOtherPerson", Kind::Text},
    {"HeadOfIncome", Kind::Text},
    {"PANofOtherPerson", Kind::Text},
    {"TANOfDeductor", Kind::Text},
    {"TDSCreditName", Kind::Text},
    {"TDSSection", Kind::Text},
    {"TaxDeductCreditDtls", Kind::Record, &kTaxDeductCreditDtls},
}};

// A row of tax deducted under section 194-IA, 194-IB, 194M or 194S (Form 16B/16C/16D/16E).
const RecordType kTDS3onOthThanSalDtls{"TDS3onOthThanSalDtls", {
    {"AmtCarriedFwd", Kind::Number},
    {"BroughtFwdTDSAmt", Kind::Number},
    {"DeductedYr", Kind::Number},
    {"GrossAmount", Kind::Number},
    {"AadhaarOfBuyerTenant", Kind::Text},
    {"AadhaarOfOtherPerson", Kind::Text},
    {"HeadOfIncome", Kind::Text},
    {"PANOfBuyerTenant", Kind::Text},
    {"PANofOtherPerson", Kind::Text},
    {"TDSCreditName", Kind::Text},
    {"TDSSection", Kind::Text},
    {"TaxDeductCreditDtls", Kind::Record, &kTaxDeductCreditDtls},
}};

// A bank account in India.
const RecordType kAddtnlBankDetails{"AddtnlBankDetails", {
    {"AccountType", Kind::Text},
    {"BankAccountNo", Kind::Text},
    {"BankName", Kind::Text},
    {"IFSCCode", Kind::Text},
    {"UseForRefund", Kind::Text},
}};

// A bank account outside India (non-residents).
const RecordType kForeignBankDetails{"ForeignBankDetails", {
    {"BankName", Kind::Text},
    {"CountryCode", Kind::Text},
    {"IBAN", Kind::Text},
    {"SWIFTCode", Kind::Text},
}};

// The bank accounts of the refund part.
const RecordType kBankAccountDtls{"BankAccountDtls", {
    {"BankDtlsFlag", Kind::Text},
    {"AddtnlBankDetails", Kind::List, &kAddtnlBankDetails},
    {"ForeignBankDetails", Kind::List, &kForeignBankDetails},
}};

// A challan of advance or self-assessment tax.
const RecordType kTaxPayment{"TaxPayment", {
    {"Amt", Kind::Number},
    {"SrlNoOfChaln", Kind::Number},
    {"BSRCode", Kind::Text},
    {"DateDep", Kind::Text},
}};

// The taxes paid: advance, self-assessment, TDS and TCS.
const RecordType kTaxesPaid{"TaxesPaid", {
    {"AdvanceTax", Kind::Number},
    {"SelfAssessmentTax", Kind::Number},
    {"TCS", Kind::Number},
    {"TDS", Kind::Number},
    {"TotalTaxesPaid", Kind::Number},
}};

// An address in India or abroad (house property, assets).
const RecordType kAddressWithZipCode{"AddressDetailWithZipCode", {
    {"PinCode", Kind::Number},
    {"AddrDetail", Kind::Text},
    {"CityOrTownOrDistrict", Kind::Text},
    {"CountryCode", Kind::Text},
    {"StateCode", Kind::Text},
    {"ZipCode", Kind::Text},
}};

// The secondary address of Part A General.
const RecordType kAlternateAddress{"AlternateAddress", {
    {"PinCode", Kind::Number},
    {"CityOrTownOrDistrict", Kind::Text},
    {"CountryCode", Kind::Text},
    {"LocalityOrArea", Kind::Text},
    {"ResidenceName", Kind::Text},
    {"ResidenceNo", Kind::Text},
    {"RoadOrStreet", Kind::Text},
    {"StateCode", Kind::Text},
    {"ZipCode", Kind::Text},
}};

// A donee's address.
const RecordType kDoneeAddress{"AddressDetail", {
    {"PinCode", Kind::Number},
    {"AddrDetail", Kind::Text},
    {"CityOrTownOrDistrict", Kind::Text},
    {"StateCode", Kind::Text},
}};

// A co-owner of a house property and the share owned.
const RecordType kCoOwners{"CoOwners", {
    {"CoOwnersSNo", Kind::Number},
    {"PercentShareProperty", Kind::Number},
    {"Aadhaar_CoOwner", Kind::Text},
    {"NameCoOwner", Kind::Text},
    {"PAN_CoOwner", Kind::Text},
}};

// A tenant of a house property.
const RecordType kTenantDetails{"TenantDetails", {
    {"TenantSNo", Kind::Number},
    {"AadhaarofTenant", Kind::Text},
    {"NameofTenant", Kind::Text},
    {"PANTANofTenant", Kind::Text},
    {"PANofTenant", Kind::Text},
}};

// A loan on a house property and its interest.
const RecordType kSection24BDtls{"Section24BDtls", {
    {"InterestUs24B", Kind::Number},
    {"LoanOutstndngAmt", Kind::Number},
    {"TotalLoanAmt", Kind::Number},
    {"BankOrInstnName", Kind::Text},
    {"DateofLoan", Kind::Text},
    {"LoanAccNoOfBankOrInstnRefNo", Kind::Text},
    {"LoanTknFrom", Kind::Text},
}};

// The loans of section 24(b).
const RecordType kSection24B{"Section24B", {
    {"TotalInterestUs24B", Kind::Number},
    {"Section24BDtls", Kind::List, &kSection24BDtls},
}};

// The rent and deductions of a house property.
const RecordType kRentdetails{"Rentdetails", {
    {"AnnualLetableValue", Kind::Number},
    {"AnnualOfPropOwned", Kind::Number},
    {"ArrearsUnrealizedRentRcvd", Kind::Number},
    {"BalanceALV", Kind::Number},
    {"IncomeOfHP", Kind::Number},
    {"IntOnBorwCap", Kind::Number},
    {"LocalTaxes", Kind::Number},
    {"RentNotRealized", Kind::Number},
    {"ThirtyPercentOfBalance", Kind::Number},
    {"TotalDeduct", Kind::Number},
    {"TotalUnrealizedAndTax", Kind::Number},
    {"Section24B", Kind::Record, &kSection24B},
}};

// The deduction schedules 80D to 80U and the foreign-asset and tax-relief
// schedules, alike in the ITR-2 and ITR-3 returns (ITR-1 shares its deduction
// schedules where their shape is the same).
const RecordType kSchedule80D_Sec80DSelfFamSrCtznHealth_Sec80DParentsHIDtls_Sch80DInsDtls{"Sch80DInsDtls", {
    {"HealthInsAmt", Kind::Number},
    {"InsurerName", Kind::Text},
    {"PolicyNo", Kind::Text},
}};

// Wraps the insurer rows of one 80D group and their total. All four HIDtls fields of the record
// below point to this one type, so a change to its fields or to its schema name
// "Sec80DParentsHIDtls" reaches self and family, parents and both senior-citizen groups at once.
// The nested pointer refers to a namespace-scope constant, so it stays valid for the whole run.
const RecordType kSchedule80D_Sec80DSelfFamSrCtznHealth_Sec80DParentsHIDtls{"Sec80DParentsHIDtls", {
    {"TotalPayments", Kind::Number},
    {"Sch80DInsDtls", Kind::List, &kSchedule80D_Sec80DSelfFamSrCtznHealth_Sec80DParentsHIDtls_Sch80DInsDtls},
}};

// The 80D health block: fifteen amounts, the two senior-citizen flags as text, then the four
// insurer groups. Each group field keeps its own name while sharing one nested type, so the field
// name, not the nested type's name, tells the groups apart. As elsewhere in this file, the fields
// come grouped as numbers, then text, then nested records, each group in ASCII order:
// "HealthInsPremSlfFam" precedes "HlthInsPremParents" because 'e' sorts below 'l'.
const RecordType kSchedule80D_Sec80DSelfFamSrCtznHealth{"Sec80DSelfFamSrCtznHealth", {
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
    {"Sec80DParentsHIDtls", Kind::Record, &kSchedule80D_Sec80DSelfFamSrCtznHealth_Sec80DParentsHIDtls},
    {"Sec80DParentsSrCtznHIDtls", Kind::Record, &kSchedule80D_Sec80DSelfFamSrCtznHealth_Sec80DParentsHIDtls},
    {"Sec80DSelfFamHIDtls", Kind::Record, &kSchedule80D_Sec80DSelfFamSrCtznHealth_Sec80DParentsHIDtls},
    {"Sec80DSelfFamSrCtznHIDtls", Kind::Record, &kSchedule80D_Sec80DSelfFamSrCtznHealth_Sec80DParentsHIDtls},
}};

// Schedule 80D holds only the health block. Its amounts sit one level down, under the
// Sec80DSelfFamSrCtznHealth field.
const RecordType kSchedule80D{"Schedule80D", {
    {"Sec80DSelfFamSrCtznHealth", Kind::Record, &kSchedule80D_Sec80DSelfFamSrCtznHealth},
}};

// 80DD for a dependant. DeductionAmount is the only number. The Aadhaar, PAN, filing date,
// acknowledgement numbers and UDID are all kept as Text kind, not Number.
const RecordType kSchedule80DD{"Schedule80DD", {
    {"DeductionAmount", Kind::Number},
    {"DependentAadhaar", Kind::Text},
    {"DependentPan", Kind::Text},
    {"DependentType", Kind::Text},
    {"Form10IAAckNum", Kind::Text},
    {"Form10IAFilingDate", Kind::Text},
    {"FormAckNum11A", Kind::Text},
    {"NatureOfDisability", Kind::Text},
    {"TypeOfDisability", Kind::Text},
    {"UDIDNum", Kind::Text},
}};

// A row of 80E loans. It has the same seven fields as the loans of section 24(b) and the 80EE,
// 80EEA and 80EEB rows, apart from the interest field's name. The types stay separate because that
// name differs for each schedule.
const RecordType kSchedule80E_Schedule80EDtls{"Schedule80EDtls", {
    {"Interest80E", Kind::Number},
    {"LoanOutstndngAmt", Kind::Number},
    {"TotalLoanAmt", Kind::Number},
    {"BankOrInstnName", Kind::Text},
    {"DateofLoan", Kind::Text},
    {"LoanAccNoOfBankOrInstnRefNo", Kind::Text},
    {"LoanTknFrom", Kind::Text},
}};

// 80E as a whole: the total interest as a field of its own beside the list of loan rows. Nothing
// in this file sums the rows into it.
const RecordType kSchedule80E{"Schedule80E", {
    {"TotalInterest80E", Kind::Number},
    {"Schedule80EDtls", Kind::List, &kSchedule80E_Schedule80EDtls},
}};

// An 80EE loan row. Its fields match the 80E row except that the interest field is Interest80EE.
const RecordType kSchedule80EE_Schedule80EEDtls{"Schedule80EEDtls", {
    {"Interest80EE", Kind::Number},
    {"LoanOutstndngAmt", Kind::Number},
    {"TotalLoanAmt", Kind::Number},
    {"BankOrInstnName", Kind::Text},
    {"DateofLoan", Kind::Text},
    {"LoanAccNoOfBankOrInstnRefNo", Kind::Text},
    {"LoanTknFrom", Kind::Text},
}};

// 80EE as a whole: the total interest and the loan rows, laid out like 80E.
const RecordType kSchedule80EE{"Schedule80EE", {
    {"TotalInterest80EE", Kind::Number},
    {"Schedule80EEDtls", Kind::List, &kSchedule80EE_Schedule80EEDtls},
}};

// An 80EEA loan row. It has the shared loan fields, with the interest field named Interest80EEA.
const RecordType kSchedule80EEA_Schedule80EEADtls{"Schedule80EEADtls", {
    {"Interest80EEA", Kind::Number},
    {"LoanOutstndngAmt", Kind::Number},
    {"TotalLoanAmt", Kind::Number},
    {"BankOrInstnName", Kind::Text},
    {"DateofLoan", Kind::Text},
    {"LoanAccNoOfBankOrInstnRefNo", Kind::Text},
    {"LoanTknFrom", Kind::Text},
}};

// 80EEA adds the property's stamp-duty value as a number. In ASCII order it sorts ahead of the
// total ('P' < 'T'), the order the numeric fields follow throughout this file.
const RecordType kSchedule80EEA{"Schedule80EEA", {
    {"PropStmpDtyVal", Kind::Number},
    {"TotalInterest80EEA", Kind::Number},
    {"Schedule80EEADtls", Kind::List, &kSchedule80EEA_Schedule80EEADtls},
}};

// An 80EEB loan row: the shared loan fields plus VehicleRegNo. Text fields are kept in ASCII
// order, so VehicleRegNo comes last, after LoanTknFrom.
const RecordType kSchedule80EEB_Schedule80EEBDtls{"Schedule80EEBDtls", {
    {"Interest80EEB", Kind::Number},
    {"LoanOutstndngAmt", Kind::Number},
    {"TotalLoanAmt", Kind::Number},
    {"BankOrInstnName", Kind::Text},
    {"DateofLoan", Kind::Text},
    {"LoanAccNoOfBankOrInstnRefNo", Kind::Text},
    {"LoanTknFrom", Kind::Text},
    {"VehicleRegNo", Kind::Text},
}};

// 80EEB as a whole: the total interest and the loan rows.
const RecordType kSchedule80EEB{"Schedule80EEB", {
    {"TotalInterest80EEB", Kind::Number},
    {"Schedule80EEBDtls", Kind::List, &kSchedule80EEB_Schedule80EEBDtls},
}};

// One donee row under 80G. This single type serves all four donation categories below, so changing
// it changes every category. Its address reuses kDoneeAddress, which the 80GGA row also points to.
const RecordType kSchedule80G_Don100Percent_DoneeWithPan{"DoneeWithPan", {
    {"DonationAmt", Kind::Number},
    {"DonationAmtCash", Kind::Number},
    {"DonationAmtOtherMode", Kind::Number},
    {"EligibleDonationAmt", Kind::Number},
    {"ArnNbr", Kind::Text},
    {"DoneePAN", Kind::Text},
    {"DoneeWithPanName", Kind::Text},
    {"IFSCCode", Kind::Text},
    {"TransactionRefNum", Kind::Text},
    {"AddressDetail", Kind::Record, &kDoneeAddress},
}};

// The first 80G category: four totals (all modes, cash, other modes, eligible) and its donee rows.
// The next three categories repeat this layout under their own total names.
const RecordType kSchedule80G_Don100Percent{"Don100Percent", {
    {"TotDon100Percent", Kind::Number},
    {"TotDon100PercentCash", Kind::Number},
    {"TotDon100PercentOtherMode", Kind::Number},
    {"TotEligibleDon100Percent", Kind::Number},
    {"DoneeWithPan", Kind::List, &kSchedule80G_Don100Percent_DoneeWithPan},
}};

// Same layout as Don100Percent. Each total carries the ApprReqd suffix, and the rows are again
// DoneeWithPan.
const RecordType kSchedule80G_Don100PercentApprReqd{"Don100PercentApprReqd", {
    {"TotDon100PercentApprReqd", Kind::Number},
    {"TotDon100PercentApprReqdCash", Kind::Number},
    {"TotDon100PercentApprReqdOtherMode", Kind::Number},
    {"TotEligibleDon100PercentApprReqd", Kind::Number},
    {"DoneeWithPan", Kind::List, &kSchedule80G_Don100Percent_DoneeWithPan},
}};

// Same layout again, with totals named for the 50 percent category that needs approval.
const RecordType kSchedule80G_Don50PercentApprReqd{"Don50PercentApprReqd", {
    {"TotDon50PercentApprReqd", Kind::Number},
    {"TotDon50PercentApprReqdCash", Kind::Number},
    {"TotDon50PercentApprReqdOtherMode", Kind::Number},
    {"TotEligibleDon50PercentApprReqd", Kind::Number},
    {"DoneeWithPan", Kind::List, &kSchedule80G_Don100Percent_DoneeWithPan},
}};

// Same layout. Its eligible total is named TotEligibleDon50Percent, without the NoApprReqd suffix
// that its other three totals carry. The field name must be used exactly as written.
const RecordType kSchedule80G_Don50PercentNoApprReqd{"Don50PercentNoApprReqd", {
    {"TotDon50PercentNoApprReqd", Kind::Number},
    {"TotDon50PercentNoApprReqdCash", Kind::Number},
    {"TotDon50PercentNoApprReqdOtherMode", Kind::Number},
    {"TotEligibleDon50Percent", Kind::Number},
    {"DoneeWithPan", Kind::List, &kSchedule80G_Don100Percent_DoneeWithPan},
}};

// 80G as a whole: four grand totals, then each category as a nested record. The grand totals are
// stored fields; nothing here adds them up from the category totals.
const RecordType kSchedule80G{"Schedule80G", {
    {"TotalDonationsUs80G", Kind::Number},
    {"TotalDonationsUs80GCash", Kind::Number},
    {"TotalDonationsUs80GOtherMode", Kind::Number},
    {"TotalEligibleDonationsUs80G", Kind::Number},
    {"Don100Percent", Kind::Record, &kSchedule80G_Don100Percent},
    {"Don100PercentApprReqd", Kind::Record, &kSchedule80G_Don100PercentApprReqd},
    {"Don50PercentApprReqd", Kind::Record, &kSchedule80G_Don50PercentApprReqd},
    {"Don50PercentNoApprReqd", Kind::Record, &kSchedule80G_Don50PercentNoApprReqd},
}};

// One donation row under 80GGA: the amounts, the donee's PAN and name, and the clause claimed. The
// donee's address is shared with 80G donees through kDoneeAddress.
const RecordType kSchedule80GGA_DonationDtlsSciRsrchRuralDev{"DonationDtlsSciRsrchRuralDev", {
    {"DonationAmt", Kind::Number},
    {"DonationAmtCash", Kind::Number},
    {"DonationAmtOtherMode", Kind::Number},
    {"EligibleDonationAmt", Kind::Number},
    {"DoneePAN", Kind::Text},
    {"NameOfDonee", Kind::Text},
    {"RelevantClauseUndrDedClaimed", Kind::Text},
    {"AddressDetail", Kind::Record, &kDoneeAddress},
}};

// 80GGA as a whole. Its totals carry the 80GGA suffix at the end (TotalDonationAmtCash80GGA),
// unlike the 80G names. The rows follow as a list.
const RecordType kSchedule80GGA{"Schedule80GGA", {
    {"TotalDonationAmtCash80GGA", Kind::Number},
    {"TotalDonationAmtOtherMode80GGA", Kind::Number},
    {"TotalDonationsUs80GGA", Kind::Number},
    {"TotalEligibleDonationAmt80GGA", Kind::Number},
    {"DonationDtlsSciRsrchRuralDev", Kind::List, &kSchedule80GGA_DonationDtlsSciRsrchRuralDev},
}};

// A donation to a political party under 80GGC. Unlike the 80G donee row, it has a DonationDate and
// no address record.
const RecordType kSchedule80GGC_Schedule80GGCDetails{"Schedule80GGCDetails", {
    {"DonationAmt", Kind::Number},
    {"DonationAmtCash", Kind::Number},
    {"DonationAmtOtherMode", Kind::Number},
    {"EligibleDonationAmt", Kind::Number},
    {"DonationDate", Kind::Text},
    {"IFSCCode", Kind::Text},
    {"PoliticalPartyName", Kind::Text},
    {"PoliticalPartyPAN", Kind::Text},
    {"TransactionRefNum", Kind::Text},
}};

// 80GGC as a whole: four totals and the detail rows.
const RecordType kSchedule80GGC{"Schedule80GGC", {
    {"TotalDonationAmtCash80GGC", Kind::Number},
    {"TotalDonationAmtOtherMode80GGC", Kind::Number},
    {"TotalDonationsUs80GGC", Kind::Number},
    {"TotalEligibleDonationAmt80GGC", Kind::Number},
    {"Schedule80GGCDetails", Kind::List, &kSchedule80GGC_Schedule80GGCDetails},
}};

// 80U for one's own disability. It has the 80DD fields, in the same order, minus the dependant's
// Aadhaar, PAN and type.
const RecordType kSchedule80U{"Schedule80U", {
    {"DeductionAmount", Kind::Number},
    {"Form10IAAckNum", Kind::Text},
    {"Form10IAFilingDate", Kind::Text},
    {"FormAckNum11A", Kind::Text},
    {"NatureOfDisability", Kind::Text},
    {"TypeOfDisability", Kind::Text},
    {"UDIDNum", Kind::Text},
}};

// The first of the ten Schedule FA row types listed by kScheduleFA. Each of the ten has
// CountryCodeExcludingIndia, CountryName and ZipCode as text. This one, a financial interest,
// shares IncTaxAmt, IncTaxSch and IncTaxSchNo with the immovable-property and other-asset rows.
const RecordType kScheduleFA_DetailsFinancialInterest{"DetailsFinancialInterest", {
    {"IncFromInt", Kind::Number},
    {"IncTaxAmt", Kind::Number},
    {"TotalInvestment", Kind::Number},
    {"AddressOfEntity", Kind::Text},
    {"CountryCodeExcludingIndia", Kind::Text},
    {"CountryName", Kind::Text},
    {"DateHeld", Kind::Text},
    {"IncTaxSch", Kind::Text},
    {"IncTaxSchNo", Kind::Text},
    {"NameOfEntity", Kind::Text},
    {"NatureOfEntity", Kind::Text},
    {"NatureOfInc", Kind::Text},
    {"NatureOfInt", Kind::Text},
    {"ZipCode", Kind::Text},
}};

// A foreign bank account row, with closing, peak and accrued-interest amounts. Its schema name
// DetailsForiegnBank is matched exactly by the field name in kScheduleFA, so the two change
// together.
const RecordType kScheduleFA_DetailsForiegnBank{"DetailsForiegnBank", {
    {"ClosingBalance", Kind::Number},
    {"IntrstAccured", Kind::Number},
    {"PeakBalanceDuringYear", Kind::Number},
    {"AccOpenDate", Kind::Text},
    {"AddressOfBank", Kind::Text},
    {"Bankname", Kind::Text},
    {"CountryCodeExcludingIndia", Kind::Text},
    {"CountryName", Kind::Text},
    {"ForeignAccountNumber", Kind::Text},
    {"OwnerStatus", Kind::Text},
    {"ZipCode", Kind::Text},
}};

// A foreign immovable property row: investment, income derived and tax amount, the IncTaxSch
// fields, ownership and the property's address as text.
const RecordType kScheduleFA_DetailsImmovableProperty{"DetailsImmovableProperty", {
    {"IncDrvProperty", Kind::Number},
    {"IncTaxAmt", Kind::Number},
    {"TotalInvestment", Kind::Number},
    {"AddressOfProperty", Kind::Text},
    {"CountryCodeExcludingIndia", Kind::Text},
    {"CountryName", Kind::Text},
    {"DateOfAcq", Kind::Text},
    {"IncTaxSch", Kind::Text},
    {"IncTaxSchNo", Kind::Text},
    {"NatureOfInc", Kind::Text},
    {"Ownership", Kind::Text},
    {"ZipCode", Kind::Text},
}};

// An account with signing authority. It uses the IncOffered fields (IncOfferedAmt, IncOfferedSch,
// IncOfferedSchNo) with the IncAccuredTaxFlag, where the other-sources and trust rows use
// IncDrvTaxFlag.
const RecordType kScheduleFA_DetailsOfAccntsHvngSigningAuth{"DetailsOfAccntsHvngSigningAuth", {
    {"IncAccuredInAcc", Kind::Number},
    {"IncOfferedAmt", Kind::Number},
    {"PeakBalanceOrInvestment", Kind::Number},
    {"AddressOfInstitution", Kind::Text},
    {"CountryCodeExcludingIndia", Kind::Text},
    {"CountryName", Kind::Text},
    {"IncAccuredTaxFlag", Kind::Text},
    {"IncOfferedSch", Kind::Text},
    {"IncOfferedSchNo", Kind::Text},
    {"InstitutionAccountNumber", Kind::Text},
    {"NameMentionedInAccnt", Kind::Text},
    {"NameOfInstitution", Kind::Text},
    {"ZipCode", Kind::Text},
}};

// Other-source income outside India: the person's name and address, the nature of the income, the
// amount derived and the IncOffered fields.
const RecordType kScheduleFA_DetailsOfOthSourcesIncOutsideIndia{"DetailsOfOthSourcesIncOutsideIndia", {
    {"IncDerived", Kind::Number},
    {"IncOfferedAmt", Kind::Number},
    {"AddressOfPerson", Kind::Text},
    {"CountryCodeExcludingIndia", Kind::Text},
    {"CountryName", Kind::Text},
    {"IncDrvTaxFlag", Kind::Text},
    {"IncOfferedSch", Kind::Text},
    {"IncOfferedSchNo", Kind::Text},
    {"NameOfPerson", Kind::Text},
    {"NatureOfInc", Kind::Text},
    {"ZipCode", Kind::Text},
}};

// A trust row. The names and addresses of the trust, the settlor, the other trustees and the
// beneficiaries are each a single Text field, so several persons can appear only inside one
// string.
const RecordType kScheduleFA_DetailsOfTrustOutIndiaTrustee{"DetailsOfTrustOutIndiaTrustee", {
    {"IncDrvFromTrust", Kind::Number},
    {"IncOfferedAmt", Kind::Number},
    {"AddressOfBeneficiaries", Kind::Text},
    {"AddressOfOtherTrustees", Kind::Text},
    {"AddressOfSettlor", Kind::Text},
    {"AddressOfTrust", Kind::Text},
    {"CountryCodeExcludingIndia", Kind::Text},
    {"CountryName", Kind::Text},
    {"DateHeld", Kind::Text},
    {"IncDrvTaxFlag", Kind::Text},
    {"IncOfferedSch", Kind::Text},
    {"IncOfferedSchNo", Kind::Text},
    {"NameOfBeneficiaries", Kind::Text},
    {"NameOfOtherTrustees", Kind::Text},
    {"NameOfSettlor", Kind::Text},
    {"NameOfTrust", Kind::Text},
    {"ZipCode", Kind::Text},
}};

// Other foreign assets. It mirrors the immovable-property row, with NatureOfAsset in place of
// AddressOfProperty and IncDrvAsset in place of IncDrvProperty.
const RecordType kScheduleFA_DetailsOthAssets{"DetailsOthAssets", {
    {"IncDrvAsset", Kind::Number},
    {"IncTaxAmt", Kind::Number},
    {"TotalInvestment", Kind::Number},
    {"CountryCodeExcludingIndia", Kind::Text},
    {"CountryName", Kind::Text},
    {"DateOfAcq", Kind::Text},
    {"IncTaxSch", Kind::Text},
    {"IncTaxSchNo", Kind::Text},
    {"NatureOfAsset", Kind::Text},
    {"NatureOfInc", Kind::Text},
    {"Ownership", Kind::Text},
    {"ZipCode", Kind::Text},
}};

// A cash-value insurance contract: the cash or surrender value, the gross amount paid or credited,
// the contract date and the institution's name and address.
const RecordType kScheduleFA_DtlsForeignCashValueInsurance{"DtlsForeignCashValueInsurance", {
    {"CashValOrSurrenderVal", Kind::Number},
    {"TotGrossAmtPaidCredited", Kind::Number},
    {"ContractDate", Kind::Text},
    {"CountryCodeExcludingIndia", Kind::Text},
    {"CountryName", Kind::Text},
    {"FinancialInstAddress", Kind::Text},
    {"FinancialInstName", Kind::Text},
    {"ZipCode", Kind::Text},
}};

// A custodial account: closing, gross paid or credited, and peak amounts, with the account number,
// status and nature of the amount as text.
const RecordType kScheduleFA_DtlsForeignCustodialAcc{"DtlsForeignCustodialAcc", {
    {"ClosingBalance", Kind::Number},
    {"GrossAmtPaidCredited", Kind::Number},
    {"PeakBalanceDuringPeriod", Kind::Number},
    {"AccOpenDate", Kind::Text},
    {"AccountNumber", Kind::Text},
    {"CountryCodeExcludingIndia", Kind::Text},
    {"CountryName", Kind::Text},
    {"FinancialInstAddress", Kind::Text},
    {"FinancialInstName", Kind::Text},
    {"NatureOfAmount", Kind::Text},
    {"Status", Kind::Text},
    {"ZipCode", Kind::Text},
}};

// An equity or debt interest: five amounts from the initial value to the gross proceeds, the
// entity's name, nature and address, and the date acquired.
const RecordType kScheduleFA_DtlsForeignEquityDebtInterest{"DtlsForeignEquityDebtInterest", {
    {"ClosingBalance", Kind::Number},
    {"InitialValOfInvstmnt", Kind::Number},
    {"PeakBalanceDuringPeriod", Kind::Number},
    {"TotGrossAmtPaidCredited", Kind::Number},
    {"TotGrossProceeds", Kind::Number},
    {"AddressOfEntity", Kind::Text},
    {"CountryCodeExcludingIndia", Kind::Text},
    {"CountryName", Kind::Text},
    {"InterestAcquiringDate", Kind::Text},
    {"NameOfEntity", Kind::Text},
    {"NatureOfEntity", Kind::Text},
    {"ZipCode", Kind::Text},
}};

// Schedule FA gathers ten lists, one for each row type above, and has no totals of its own. Each
// field name equals the schema name of the row type it points to.
const RecordType kScheduleFA{"ScheduleFA", {
    {"DetailsFinancialInterest", Kind::List, &kScheduleFA_DetailsFinancialInterest},
    {"DetailsForiegnBank", Kind::List, &kScheduleFA_DetailsForiegnBank},
    {"DetailsImmovableProperty", Kind::List, &kScheduleFA_DetailsImmovableProperty},
    {"DetailsOfAccntsHvngSigningAuth", Kind::List, &kScheduleFA_DetailsOfAccntsHvngSigningAuth},
    {"DetailsOfOthSourcesIncOutsideIndia", Kind::List, &kScheduleFA_DetailsOfOthSourcesIncOutsideIndia},
    {"DetailsOfTrustOutIndiaTrustee", Kind::List, &kScheduleFA_DetailsOfTrustOutIndiaTrustee},
    {"DetailsOthAssets", Kind::List, &kScheduleFA_DetailsOthAssets},
    {"DtlsForeignCashValueInsurance", Kind::List, &kScheduleFA_DtlsForeignCashValueInsurance},
    {"DtlsForeignCustodialAcc", Kind::List, &kScheduleFA_DtlsForeignCustodialAcc},
    {"DtlsForeignEquityDebtInterest", Kind::List, &kScheduleFA_DtlsForeignEquityDebtInterest},
}};

// One country's tax relief: tax paid and relief outside India, the section under which relief is
// claimed, and the tax identification number.
const RecordType kScheduleTR1_ScheduleTR{"ScheduleTR", {
    {"TaxPaidOutsideIndia", Kind::Number},
    {"TaxReliefOutsideIndia", Kind::Number},
    {"CountryCodeExcludingIndia", Kind::Text},
    {"CountryName", Kind::Text},
    {"ReliefClaimedUsSection", Kind::Text},
    {"TaxIdentificationNo", Kind::Text},
}};

// Schedule TR1: totals with treaty and non-treaty relief split apart, the amount refunded, the
// assessment year of relief and a flag, then the country rows.
const RecordType kScheduleTR1{"ScheduleTR1", {
    {"AmtTaxRefunded", Kind::Number},
    {"TaxReliefOutsideIndiaDTAA", Kind::Number},
    {"TaxReliefOutsideIndiaNotDTAA", Kind::Number},
    {"TotalTaxPaidOutsideIndia", Kind::Number},
    {"TotalTaxReliefOutsideIndia", Kind::Number},
    {"AssmtYrTaxRelief", Kind::Text},
    {"TaxPaidOutsideIndFlg", Kind::Text},
    {"ScheduleTR", Kind::List, &kScheduleTR1_ScheduleTR},
}};

// Five instalment periods as amount fields, in ASCII order rather than date order.
// "Up16Of12To15Of3" comes before "Up16Of3To31Of3" because '1' sorts below '3', and both precede
// "Upto15Of6" because '1' sorts below 't'.
const RecordType kAccrualPeriods{"DateRange", {
    {"Up16Of12To15Of3", Kind::Number},
    {"Up16Of3To31Of3", Kind::Number},
    {"Up16Of9To15Of12", Kind::Number},
    {"Upto15Of6", Kind::Number},
    {"Upto15Of9", Kind::Number},
}};

// Wraps the periods in a DateRange record. Its schema name is LongTermUnder12_5Per, yet
// kCapitalGainsAccrual points all seven buckets here, so only the parent's field name tells one
// bucket from another.
const RecordType kAccrualByPeriod{"LongTermUnder12_5Per", {
    {"DateRange", Kind::Record, &kAccrualPeriods},
}};

// Table F of Schedule CG: per rate bucket the gain accrued in each instalment period.
const RecordType kCapitalGainsAccrual{"AccruOrRecOfCG", {
    {"LongTermUnder12_5Per", Kind::Record, &kAccrualByPeriod},
    {"LongTermUnderDTAARate", Kind::Record, &kAccrualByPeriod},
    {"ShortTermUnder20Per", Kind::Record, &kAccrualByPeriod},
    {"ShortTermUnder30Per", Kind::Record, &kAccrualByPeriod},
    {"ShortTermUnderAppRate", Kind::Record, &kAccrualByPeriod},
    {"ShortTermUnderDTAARate", Kind::Record, &kAccrualByPeriod},
    {"VDATrnsfGainsUnder30Per", Kind::Record, &kAccrualByPeriod},
}};

// The six loss columns, one for each rate bucket. kCapitalGainsSetOff uses this type for
// InLossSetOff, LossRemainSetOff and TotLossSetOff, so all three rows always carry the same
// columns.
const RecordType kCgSetOffInLossSetOff{"InLossSetOff", {
    {"LtclSetOff12_5Per", Kind::Number},
    {"LtclSetOffDTAARate", Kind::Number},
    {"StclSetoff20Per", Kind::Number},
    {"StclSetoff30Per", Kind::Number},
    {"StclSetoffAppRate", Kind::Number},
    {"StclSetoffDTAARate", Kind::Number},
}};

// Long-term gains at 12.5 percent and the losses set off against them, beside CurrYrCapGain and
// CurrYearIncome. It has every loss column except its own bucket's, LtclSetOff12_5Per.
const RecordType kCgSetOffInLtcg12_5Per{"InLtcg12_5Per", {
    {"CurrYearIncome", Kind::Number},
    {"CurrYrCapGain", Kind::Number},
    {"LtclSetOffDTAARate", Kind::Number},
    {"StclSetoff20Per", Kind::Number},
    {"StclSetoff30Per", Kind::Number},
    {"StclSetoffAppRate", Kind::Number},
    {"StclSetoffDTAARate", Kind::Number},
}};

// Long-term DTAA-rate gains. Like the row above, but LtclSetOff12_5Per appears and its own
// LtclSetOffDTAARate is left out.
const RecordType kCgSetOffInLtcgDTAARate{"InLtcgDTAARate", {
    {"CurrYearIncome", Kind::Number},
    {"CurrYrCapGain", Kind::Number},
    {"LtclSetOff12_5Per", Kind::Number},
    {"StclSetoff20Per", Kind::Number},
    {"StclSetoff30Per", Kind::Number},
    {"StclSetoffAppRate", Kind::Number},
    {"StclSetoffDTAARate", Kind::Number},
}};

// Short-term 20 percent gains. It has no long-term loss columns, and among the short-term ones it
// has every bucket but its own, StclSetoff20Per.
const RecordType kCgSetOffInStcg20Per{"InStcg20Per", {
    {"CurrYearIncome", Kind::Number},
    {"CurrYrCapGain", Kind::Number},
    {"StclSetoff30Per", Kind::Number},
    {"StclSetoffAppRate", Kind::Number},
    {"StclSetoffDTAARate", Kind::Number},
}};

// Short-term 30 percent gains. It leaves out its own StclSetoff30Per and keeps the 20Per, AppRate
// and DTAARate columns.
const RecordType kCgSetOffInStcg30Per{"InStcg30Per", {
    {"CurrYearIncome", Kind::Number},
    {"CurrYrCapGain", Kind::Number},
    {"StclSetoff20Per", Kind::Number},
    {"StclSetoffAppRate", Kind::Number},
    {"StclSetoffDTAARate", Kind::Number},
}};

// Short-term applicable-rate gains. It leaves out its own StclSetoffAppRate.
const RecordType kCgSetOffInStcgAppRate{"InStcgAppRate", {
    {"CurrYearIncome", Kind::Number},
    {"CurrYrCapGain", Kind::Number},
    {"StclSetoff20Per", Kind::Number},
    {"StclSetoff30Per", Kind::Number},
    {"StclSetoffDTAARate", Kind::Number},
}};

// Short-term DTAA-rate gains. It leaves out StclSetoffDTAARate, so each of the four InStcg rows
// lists three of the four short-term loss columns.
const RecordType kCgSetOffInStcgDTAARate{"InStcgDTAARate", {
    {"CurrYearIncome", Kind::Number},
    {"CurrYrCapGain", Kind::Number},
    {"StclSetoff20Per", Kind::Number},
    {"StclSetoff30Per", Kind::Number},
    {"StclSetoffAppRate", Kind::Number},
}};

// Table E of Schedule CG: per rate bucket the gain, the losses of the other
// buckets set off against it and what remains; the loss rows by bucket.
const RecordType kCapitalGainsSetOff{"CurrYrLosses", {
    {"InLossSetOff", Kind::Record, &kCgSetOffInLossSetOff},
    {"InLtcg12_5Per", Kind::Record, &kCgSetOffInLtcg12_5Per},
    {"InLtcgDTAARate", Kind::Record, &kCgSetOffInLtcgDTAARate},
    {"InStcg20Per", Kind::Record, &kCgSetOffInStcg20Per},
    {"InStcg30Per", Kind::Record, &kCgSetOffInStcg30Per},
    {"InStcgAppRate", Kind::Record, &kCgSetOffInStcgAppRate},
    {"InStcgDTAARate", Kind::Record, &kCgSetOffInStcgDTAARate},
    {"LossRemainSetOff", Kind::Record, &kCgSetOffInLossSetOff},
    {"TotLossSetOff", Kind::Record, &kCgSetOffInLossSetOff},
}};

// ---- Schedule CG items of ITR-2 and ITR-3 ----

// A deduction claimed for an amount invested (54EC, 115F).
const RecordType kCgInvestmentClaim{"DeducClaimDtlsUs115F", {
    {"AmtDeducted", Kind::Number},
    {"AmtInvested", Kind::Number},
    {"DateofInvestment", Kind::Text},
    {"DateofTransfer", Kind::Text},
}};

// A deduction claimed for a new residential house (54, 54F), with the deposit in the accounts scheme.
const RecordType kCgHouseClaim{"DeducClaimDtlsUs54", {
    {"AmtDeducted", Kind::Number},
    {"AmtDeposited", Kind::Number},
    {"CostofNewResHouse", Kind::Number},
    {"AccountNo", Kind::Text},
    {"DateofPurchase", Kind::Text},
    {"DateofTransfer", Kind::Text},
    {"DepositDate", Kind::Text},
    {"IFSC", Kind::Text},
}};

// A deduction claimed for new agricultural land (54B), with the deposit in the accounts scheme.
const RecordType kCgAgriLandClaim{"DeducClaimDtlsUs54B", {
    {"AmtDeducted", Kind::Number},
    {"AmtDeposited", Kind::Number},
    {"CostofNewAgriLand", Kind::Number},
    {"AccountNo", Kind::Text},
    {"DateofPurchase", Kind::Text},
    {"DateofTransfer", Kind::Text},
    {"DepositDate", Kind::Text},
    {"IFSC", Kind::Text},
}};

// Loss on the buy-back of shares, long term: a total only.
const RecordType kCgLongTermBuyBackLoss{"CapitalLossBuyBackShares", {
    {"TotalCapitalLossBuyBackShares", Kind::Number},
}};

// A gain claimed under a tax treaty: amount, item, country, article, rates.
const RecordType kCgTreatyRow{"NRIDTAADtls", {
    {"ApplicableRate", Kind::Number},
    {"DTAAamt", Kind::Number},
    {"RateAsPerITAct", Kind::Number},
    {"RateAsPerTreaty", Kind::Number},
    {"CountryCodeExcludingIndia", Kind::Text},
    {"CountryName", Kind::Text},
    {"DTAAarticle", Kind::Text},
    {"ItemNoincl", Kind::Text},
    {"SecITAct", Kind::Text},
    {"TaxRescertifiedFlag", Kind::Text},
}};

// Holds the treaty rows as a list, its only field.
const RecordType kCgTreatyRows{"NRICgDTAA", {
    {"NRIDTAADtls", Kind::List, &kCgTreatyRow},
}};

// Deductions under section 48: cost of acquisition and improvement, transfer expenses, total.
const RecordType kCgDeductSec48{"DeductSec48", {
    {"AquisitCost", Kind::Number},
    {"ExpOnTrans", Kind::Number},
    {"ImproveCost", Kind::Number},
    {"TotalDedn", Kind::Number},
}};

// A non-resident's sale of securities under section 112(1)(c), 115AC or 115AD.
const RecordType kCgNriSecuritiesSale{"NRIOnSec112and115Dtls", {
    {"BalanceCG", Kind::Number},
    {"CapgainonAssets", Kind::Number},
    {"DeductionUs54F", Kind::Number},
    {"FairMrktValueUnqshr", Kind::Number},
    {"FullConsideration", Kind::Number},
    {"FullValueConsdOthUnqshr", Kind::Number},
    {"FullValueConsdRecvUnqshr", Kind::Number},
    {"FullValueConsdSec50CA", Kind::Number},
    {"SectionCode", Kind::Text},
    {"DeductSec48", Kind::Record, &kCgDeductSec48},
}};

// Holds the non-resident securities sales as a list, its only field.
const RecordType kCgNriSecuritiesSales{"NRIOnSec112and115", {
    {"NRIOnSec112and115Dtls", Kind::List, &kCgNriSecuritiesSale},
}};

// Gain computed under the first proviso to section 48, less 54F.
const RecordType kCgNriProviso48Gain{"NRIProvisoSec48", {
    {"BalanceCG", Kind::Number},
    {"DeductionUs54F", Kind::Number},
    {"LTCGWithoutBenefit", Kind::Number},
}};

// A balance brought from the scrip-wise schedules, less 54F.
const RecordType kCg112AGain{"NRISaleOfEquityShareUs112A", {
    {"BalanceCG", Kind::Number},
    {"CapgainonAssets", Kind::Number},
    {"DeductionUs54F", Kind::Number},
}};

// A non-resident Indian's foreign exchange asset under section 115F.
const RecordType kCgForeignExchangeAsset{"NRISaleofForeignAsset", {
    {"BalonSpeciAsset", Kind::Number},
    {"DednSpecAssetus115", Kind::Number},
    {"SaleonSpecAsset", Kind::Number},
}};

// The amounts of one Proviso112Applicable sale: consideration, section 48 deductions, gain, 54F
// deduction and balance. kCgProviso112Row pairs it with its section code.
const RecordType kCgProviso112Sale{"Proviso112Applicabledtls", {
    {"BalanceCG", Kind::Number},
    {"CapgainonAssets", Kind::Number},
    {"DeductionUs54F", Kind::Number},
    {"FullConsideration", Kind::Number},
    {"DeductSec48", Kind::Record, &kCgDeductSec48},
}};

// A sale of listed securities or GDRs under section 112(1) or 115ACA.
const RecordType kCgProviso112Row{"Proviso112Applicable", {
    {"Proviso112SectionCode", Kind::Text},
    {"Proviso112Applicabledtls", Kind::Record, &kCgProviso112Sale},
}};

// One improvement: its cost, indexed cost and date. Slno is the only field in this file given a
// fourth argument, "slno", which must be carried along if the field is copied.
const RecordType kCgImprovementRow{"CostOfImprovementsDtls", {
    {"CostOfImpIndex", Kind::Number},
    {"ImproveCost", Kind::Number},
    {"Slno", Kind::Number, nullptr, "slno"},
    {"ImproveDate", Kind::Text},
}};

// Costs of improvement of a property, with and without indexation.
const RecordType kCgImprovements{"CostOfImprovements", {
    {"TotalImprovecost", Kind::Number},
    {"TotalindexImprovecost", Kind::Number},
    {"CostOfImprovementsDtls", Kind::List, &kCgImprovementRow},
}};

// One exemption claimed: the section code as text and the amount as a number.
const RecordType kCgExemptionRow{"ExemptionOrDednUs54Dtls", {
    {"ExemptionAmount", Kind::Number},
    {"ExemptionSecCode", Kind::Text},
}};

// Exemptions under sections 54 to 54GA claimed against one gain, with their total.
const RecordType kCgExemptions{"ExemptionOrDednUs54", {
    {"ExemptionGrandTotal", Kind::Number},
    {"ExemptionOrDednUs54Dtls", Kind::List, &kCgExemptionRow},
}};

// One buyer of a sold property. PinCode is a number while ZipCode stays text, as in the address
// types above.
const RecordType kCgBuyerRow{"TrnsfImmblPrprtyDtls", {
    {"Amount", Kind::Number},
    {"PercentageShare", Kind::Number},
    {"PinCode", Kind::Number},
    {"AaadhaarOfBuyer", Kind::Text},
    {"AddressOfProperty", Kind::Text},
    {"CountryCode", Kind::Text},
    {"NameOfBuyer", Kind::Text},
    {"PANofBuyer", Kind::Text},
    {"StateCode", Kind::Text},
    {"ZipCode", Kind::Text},
}};

// Buyers of a property sold: name, PAN, Aadhaar, share, amount and address.
const RecordType kCgBuyers{"TrnsfImmblPrprty", {
    {"TrnsfImmblPrprtyDtls", Kind::List, &kCgBuyerRow},
}};

// One earlier year's unused amount. The year of transfer, the section claimed and the year of
// acquisition are text; the amounts utilized and unutilized are numbers.
const RecordType kCgUnutilizedRow{"UnutilizedCgPrvYrDtls", {
    {"AmtUnutilized", Kind::Number},
    {"AmtUtilized", Kind::Number},
    {"PrvYrInWhichAsstTrnsfrd", Kind::Text},
    {"SectionClmd", Kind::Text},
    {"YrInWhichAssetAcq", Kind::Text},
}};

// Amounts of earlier years left unused in the Capital Gains Accounts Scheme.
const RecordType kCgUnutilizedGains{"UnutilizedCg", {
    {"UnutilizedCgPrvYrDtls", Kind::List, &kCgUnutilizedRow},
}};

// One short-term buy-back loss row; Rate is Text kind, not Number. kCgShortTermBuyBackLoss shares
// the schema name CapitalLossBuyBackShares with kCgLongTermBuyBackLoss, and only the short-term
// type has these rows, so choose the type by term, not by name.
const RecordType kCgBuyBackLossRow{"CapitalLossBuyBackSharesDtls", {
    {"Amount", Kind::Number},
    {"Rate", Kind::Text},
}};

// Loss on the buy-back of shares, short term: one row per rate and the total.
const RecordType kCgShortTermBuyBackLoss{"CapitalLossBuyBackShares", {
    {"TotalCapitalLossBuyBackShares", Kind::Number},
    {"CapitalLossBuyBackSharesDtls", Kind::List, &kCgBuyBackLossRow},
}};

// The amounts of one STT-paid sale, including the loss under section 94(7) or 94(8);
// kCgEquitySttRow pairs it with MFSectionCode. kCgDeductSec48 is nested here and in three other
// sale types (kCgNriSecuritiesSale, kCgProviso112Sale, kCgSecuritiesSale), so a change to it
// reaches all four.
const RecordType kCgEquitySttSale{"EquityMFonSTTDtls", {
    {"BalanceCG", Kind::Number},
    {"CapgainonAssets", Kind::Number},
    {"FullConsideration", Kind::Number},
    {"LossSec94of7Or94of8", Kind::Number},
    {"DeductSec48", Kind::Record, &kCgDeductSec48},
}};

// A sale of equity shares or fund units on which STT was paid, by section.
const RecordType kCgEquitySttRow{"EquityMFonSTT", {
    {"MFSectionCode", Kind::Text},
    {"EquityMFonSTTDtls", Kind::Record, &kCgEquitySttSale},
}};

// A sale of securities with the unquoted-share consideration (section 50CA), section 48 deductions and the loss under 94(7)/94(8).
const RecordType kCgSecuritiesSale{"NRISecur115AD", {
    {"BalanceCG", Kind::Number},
    {"CapgainonAssets", Kind::Number},
    {"FairMrktValueUnqshr", Kind::Number},
    {"FullConsideration", Kind::Number},
    {"FullValueConsdOthUnqshr", Kind::Number},
    {"FullValueConsdRecvUnqshr", Kind::Number},
    {"FullValueConsdSec50CA", Kind::Number},
    {"LossSec94of7Or94of8", Kind::Number},
    {"DeductSec48", Kind::Record, &kCgDeductSec48},
}};

// A non-resident's short-term gains on shares and debentures, with and without STT.
const RecordType kCgNriShortTermGains{"NRITransacSec48Dtl", {
    {"NRItaxSTTNotPaid", Kind::Number},
    {"NRItaxSTTPaid", Kind::Number},
}};

}  // namespace preview::shared
