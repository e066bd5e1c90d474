// The ITR-2 tables filled from CSV files: each table's columns in file order.
// A column's header text is its field's name in the field table.
import type { CsvColumnTable } from 'orvane-shared/lib/screens/csv-import';

/** Schedule 112A's scrip table. */
export const csvMapITR2$2: CsvColumnTable = {
  'Schedule112A.Schedule112ADtls': ['ShareOnOrBefore', 'ISINCode', 'ShareUnitName', 'NumSharesUnits', 'SalePricePerShareUnit', 'TotSaleValue', 'CostAcqWithoutIndx', 'AcquisitionCost', 'LTCGBeforelowerB1B2', 'FairMktValuePerShareunit', 'TotFairMktValueCapAst', 'ExpExclCnctTransfer', 'TotalDeductions', 'Balance'],
};

/** Schedule 115AD's scrip table. */
export const csvMapITR2$1: CsvColumnTable = {
  'Schedule115AD.Schedule115ADDtls': ['ShareOnOrBefore', 'ISINCode', 'ShareUnitName', 'NumSharesUnits', 'SalePricePerShareUnit', 'TotSaleValue', 'CostAcqWithoutIndx', 'AcquisitionCost', 'LTCGBeforelowerB1B2', 'FairMktValuePerShareunit', 'TotFairMktValueCapAst', 'ExpExclCnctTransfer', 'TotalDeductions', 'Balance'],
};

/** The ten tables of Schedule FA. */
export const csvMapITR2: CsvColumnTable = {
  'ScheduleFA.DetailsForiegnBank': ['CountryName', 'CountryCodeExcludingIndia', 'Bankname', 'AddressOfBank', 'ZipCode', 'ForeignAccountNumber', 'OwnerStatus', 'AccOpenDate', 'PeakBalanceDuringYear', 'ClosingBalance', 'IntrstAccured'],
  'ScheduleFA.DtlsForeignCustodialAcc': ['CountryName', 'CountryCodeExcludingIndia', 'FinancialInstName', 'FinancialInstAddress', 'ZipCode', 'AccountNumber', 'Status', 'AccOpenDate', 'PeakBalanceDuringPeriod', 'ClosingBalance', 'NatureOfAmount', 'GrossAmtPaidCredited'],
  'ScheduleFA.DtlsForeignEquityDebtInterest': ['CountryName', 'CountryCodeExcludingIndia', 'NameOfEntity', 'AddressOfEntity', 'ZipCode', 'NatureOfEntity', 'InterestAcquiringDate', 'InitialValOfInvstmnt', 'PeakBalanceDuringPeriod', 'ClosingBalance', 'TotGrossAmtPaidCredited', 'TotGrossProceeds'],
  'ScheduleFA.DtlsForeignCashValueInsurance': ['CountryName', 'CountryCodeExcludingIndia', 'FinancialInstName', 'FinancialInstAddress', 'ZipCode', 'ContractDate', 'CashValOrSurrenderVal', 'TotGrossAmtPaidCredited'],
  'ScheduleFA.DetailsFinancialInterest': ['CountryName', 'CountryCodeExcludingIndia', 'ZipCode', 'NatureOfEntity', 'NameOfEntity', 'AddressOfEntity', 'NatureOfInt', 'DateHeld', 'TotalInvestment', 'IncFromInt', 'NatureOfInc', 'IncTaxAmt', 'IncTaxSch', 'IncTaxSchNo'],
  'ScheduleFA.DetailsImmovableProperty': ['CountryName', 'CountryCodeExcludingIndia', 'ZipCode', 'AddressOfProperty', 'Ownership', 'DateOfAcq', 'TotalInvestment', 'IncDrvProperty', 'NatureOfInc', 'IncTaxAmt', 'IncTaxSch', 'IncTaxSchNo'],
  'ScheduleFA.DetailsOthAssets': ['CountryName', 'CountryCodeExcludingIndia', 'ZipCode', 'NatureOfAsset', 'Ownership', 'DateOfAcq', 'TotalInvestment', 'IncDrvAsset', 'NatureOfInc', 'IncTaxAmt', 'IncTaxSch', 'IncTaxSchNo'],
  'ScheduleFA.DetailsOfAccntsHvngSigningAuth': ['CountryName', 'NameOfInstitution', 'AddressOfInstitution', 'CountryCodeExcludingIndia', 'ZipCode', 'NameMentionedInAccnt', 'InstitutionAccountNumber', 'PeakBalanceOrInvestment', 'IncAccuredTaxFlag', 'IncAccuredInAcc', 'IncOfferedAmt', 'IncOfferedSch', 'IncOfferedSchNo'],
  'ScheduleFA.DetailsOfTrustOutIndiaTrustee': ['CountryName', 'CountryCodeExcludingIndia', 'ZipCode', 'NameOfTrust', 'AddressOfTrust', 'NameOfOtherTrustees', 'AddressOfOtherTrustees', 'NameOfSettlor', 'AddressOfSettlor', 'NameOfBeneficiaries', 'AddressOfBeneficiaries', 'DateHeld', 'IncDrvTaxFlag', 'IncDrvFromTrust', 'IncOfferedAmt', 'IncOfferedSch', 'IncOfferedSchNo'],
  'ScheduleFA.DetailsOfOthSourcesIncOutsideIndia': ['CountryName', 'CountryCodeExcludingIndia', 'ZipCode', 'NameOfPerson', 'AddressOfPerson', 'IncDerived', 'NatureOfInc', 'IncDrvTaxFlag', 'IncOfferedAmt', 'IncOfferedSch', 'IncOfferedSchNo'],
};

/** The column map a part's screen uses, by the part's field id. */
export const CSV_MAPS: Record<string, CsvColumnTable> = { Schedule112A: csvMapITR2$2, Schedule115AD: csvMapITR2$1, ScheduleFA: csvMapITR2 };
