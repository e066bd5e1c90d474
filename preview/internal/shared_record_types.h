#pragma once
// Record types of one shape in several forms' returns (addresses, tax
// deducted and paid, bank accounts, house-property rows): declared once and
// placed by each form's record type.
#include "record_type.h"

namespace preview::shared {

extern const RecordType kTDSDeductorDetail;
extern const RecordType kTDSonSalary;
extern const RecordType kTaxDeductCreditDtls;
extern const RecordType kTDSOthThanSalaryDtls;
extern const RecordType kTDS3onOthThanSalDtls;
extern const RecordType kAddtnlBankDetails;
extern const RecordType kForeignBankDetails;
extern const RecordType kBankAccountDtls;
extern const RecordType kTaxPayment;
extern const RecordType kTaxesPaid;
extern const RecordType kAddressWithZipCode;
extern const RecordType kAlternateAddress;
extern const RecordType kDoneeAddress;
extern const RecordType kCoOwners;
extern const RecordType kTenantDetails;
extern const RecordType kSection24BDtls;
extern const RecordType kSection24B;
extern const RecordType kRentdetails;

extern const RecordType kSchedule80D;
extern const RecordType kSchedule80DD;
extern const RecordType kSchedule80E;
extern const RecordType kSchedule80EE;
extern const RecordType kSchedule80EEA;
extern const RecordType kSchedule80EEB;
extern const RecordType kSchedule80G;
extern const RecordType kSchedule80GGA;
extern const RecordType kSchedule80GGC;
extern const RecordType kSchedule80U;
extern const RecordType kScheduleFA;
extern const RecordType kScheduleTR1;

// Schedule CG of ITR-2 and ITR-3: the set-off of current-year losses (table E)
// and the accrual of gains by instalment period (table F).
extern const RecordType kCapitalGainsSetOff;
extern const RecordType kCapitalGainsAccrual;
// One row of an accrual table: the amount of each instalment period (DateRange).
extern const RecordType kAccrualByPeriod;

// Items of Schedule CG of ITR-2 and ITR-3 (land and shares sold, section 48
// deductions, exemptions, treaty rows, unused deposits, deduction claims).
extern const RecordType kCgDeductSec48;
extern const RecordType kCgExemptions;
extern const RecordType kCgBuyers;
extern const RecordType kCgImprovements;
extern const RecordType kCgEquitySttRow;
extern const RecordType kCgNriShortTermGains;
extern const RecordType kCgSecuritiesSale;
extern const RecordType kCgUnutilizedGains;
extern const RecordType kCgTreatyRows;
extern const RecordType kCgShortTermBuyBackLoss;
extern const RecordType kCgLongTermBuyBackLoss;
extern const RecordType kCgProviso112Row;
extern const RecordType kCg112AGain;
extern const RecordType kCgNriProviso48Gain;
extern const RecordType kCgNriSecuritiesSales;
extern const RecordType kCgForeignExchangeAsset;
extern const RecordType kCgHouseClaim;
extern const RecordType kCgAgriLandClaim;
extern const RecordType kCgInvestmentClaim;

}  // namespace preview::shared
