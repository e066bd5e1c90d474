// The field lists of the ITR-2 pre-fill map that are data rather than rules.

/** The loan fields the deduction schedules and house-property loans share (the field table has no total). */
export const LOAN_FIELDS = ['DateofLoan', 'LoanAccNoOfBankOrInstnRefNo', 'LoanTknFrom', 'BankOrInstnName'] as const;

/** The taxpayer's address fields named alike in the document (the second e-mail is not). */
export const PERSONAL_ADDRESS = [
  'CountryCodeMobile', 'CountryCodeMobileNoSec', 'MobileNo', 'MobileNoSec', 'PinCode', 'CityOrTownOrDistrict', 'CountryCode',
  'EmailAddress', 'LocalityOrArea', 'ResidenceName', 'ResidenceNo', 'RoadOrStreet', 'StateCode', 'ZipCode',
] as const;

/** The address of an immovable asset of Schedule AL. */
export const AL_ADDRESS = ['ResidenceNo', 'ResidenceName', 'RoadOrStreet', 'LocalityOrArea', 'CityOrTownOrDistrict', 'StateCode', 'CountryCode', 'PinCode', 'ZipCode'].map(
  (f) => `AddressAL.${f}`,
);

export const MOVABLE_ASSETS = [
  'CashInHand', 'DepositsInBank', 'InsurancePolicies', 'JewelleryBullionEtc', 'LoansAndAdvancesGiven', 'SharesAndSecurities',
  'VehiclYachtsBoatsAircrafts', 'ArchCollDrawPaintSulpArt',
] as const;

/**
 * Last year's foreign assets: what describes each asset and what was put in,
 * not the year's balances, income or where it was offered (the country code
 * comes from the document's `countryCode`).
 */
export const FA_TABLES: Readonly<Record<string, readonly string[]>> = {
  DetailsForiegnBank: ['CountryName', 'Bankname', 'AddressOfBank', 'ZipCode', 'ForeignAccountNumber', 'OwnerStatus', 'AccOpenDate'],
  DtlsForeignCustodialAcc: ['CountryName', 'FinancialInstName', 'FinancialInstAddress', 'ZipCode', 'AccountNumber', 'Status', 'AccOpenDate'],
  DtlsForeignEquityDebtInterest: ['CountryName', 'NameOfEntity', 'AddressOfEntity', 'ZipCode', 'NatureOfEntity', 'InterestAcquiringDate', 'InitialValOfInvstmnt'],
  DtlsForeignCashValueInsurance: ['CountryName', 'FinancialInstName', 'FinancialInstAddress', 'ZipCode', 'ContractDate', 'CashValOrSurrenderVal'],
  DetailsFinancialInterest: ['CountryName', 'ZipCode', 'NatureOfEntity', 'NameOfEntity', 'AddressOfEntity', 'NatureOfInt', 'DateHeld', 'TotalInvestment'],
  DetailsImmovableProperty: ['CountryName', 'ZipCode', 'AddressOfProperty', 'Ownership', 'DateOfAcq', 'TotalInvestment'],
  DetailsOthAssets: ['CountryName', 'ZipCode', 'NatureOfAsset', 'Ownership', 'DateOfAcq', 'TotalInvestment'],
  DetailsOfAccntsHvngSigningAuth: ['CountryName', 'ZipCode', 'NameOfInstitution', 'AddressOfInstitution', 'NameMentionedInAccnt', 'InstitutionAccountNumber'],
  DetailsOfTrustOutIndiaTrustee: [
    'CountryName', 'ZipCode', 'NameOfTrust', 'AddressOfTrust', 'NameOfOtherTrustees', 'AddressOfOtherTrustees', 'NameOfSettlor',
    'AddressOfSettlor', 'NameOfBeneficiaries', 'AddressOfBeneficiaries', 'DateHeld',
  ],
  DetailsOfOthSourcesIncOutsideIndia: ['CountryName', 'ZipCode', 'NameOfPerson', 'AddressOfPerson'],
};

/** The block of Schedule CFL each earlier year's losses go to; the oldest four carry no race-horse loss. */
export const CFL_BLOCKS: Readonly<Record<string, { block: string; raceHorse: boolean }>> = {
  '2025-26': { block: 'LossCFFromPrevYrToAY', raceHorse: true },
  '2024-25': { block: 'LossCFFromPrev2ndYearFromAY', raceHorse: true },
  '2023-24': { block: 'LossCFFromPrev3rdYearFromAY', raceHorse: true },
  '2022-23': { block: 'LossCFFromPrev4thYearFromAY', raceHorse: true },
  '2021-22': { block: 'LossCFFromPrev5thYearFromAY', raceHorse: false },
  '2020-21': { block: 'LossCFFromPrev6thYearFromAY', raceHorse: false },
  '2019-20': { block: 'LossCFFromPrev7thYearFromAY', raceHorse: false },
  '2018-19': { block: 'LossCFFromPrev8thYearFromAY', raceHorse: false },
};
