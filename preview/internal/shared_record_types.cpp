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

}  // namespace preview::shared
