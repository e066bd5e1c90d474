// Schedule FA: assets and income outside India, ten tables for the
// calendar year. Only a resident (ordinarily resident) discloses them.

/** The ten tables in their record order. */
export const FA_TABLES = [
  'DetailsForiegnBank',
  'DtlsForeignCustodialAcc',
  'DtlsForeignEquityDebtInterest',
  'DtlsForeignCashValueInsurance',
  'DetailsFinancialInterest',
  'DetailsImmovableProperty',
  'DetailsOthAssets',
  'DetailsOfAccntsHvngSigningAuth',
  'DetailsOfTrustOutIndiaTrustee',
  'DetailsOfOthSourcesIncOutsideIndia',
] as const;

export type FaTable = (typeof FA_TABLES)[number];

/**
 * The tables that apply to a residential status: all ten for a resident,
 * none otherwise. `residents` are the statuses a form treats as resident here
 * (ITR-3 also the status not answered yet).
 */
export function faTablesFor(residentialStatus: string, residents: readonly string[] = ['RES']): readonly FaTable[] {
  return residents.includes(residentialStatus) ? FA_TABLES : [];
}

/** The schedule must be filled while Part B-TTI says foreign assets are held. */
export function faMandatory(residentialStatus: string, assetOutIndiaFlag: string, residents: readonly string[] = ['RES']): boolean {
  return residents.includes(residentialStatus) && assetOutIndiaFlag === 'YES';
}

/** Tables E, F and G: the taxable flag and the income block it opens. */
export const FA_OFFERED_INCOME: Readonly<Partial<Record<FaTable, { flag: string; block: readonly string[] }>>> = {
  DetailsOfAccntsHvngSigningAuth: {
    flag: 'IncAccuredTaxFlag',
    block: ['IncAccuredInAcc', 'IncOfferedAmt', 'IncOfferedSch', 'IncOfferedSchNo'],
  },
  DetailsOfTrustOutIndiaTrustee: {
    flag: 'IncDrvTaxFlag',
    block: ['IncDrvFromTrust', 'IncOfferedAmt', 'IncOfferedSch', 'IncOfferedSchNo'],
  },
  DetailsOfOthSourcesIncOutsideIndia: {
    flag: 'IncDrvTaxFlag',
    block: ['IncOfferedAmt', 'IncOfferedSch', 'IncOfferedSchNo'],
  },
};

/** The offered-income block is shown and required only for taxable income. */
export function faOfferedIncomeShown(taxableFlag: string): boolean {
  return taxableFlag === 'Y';
}

/** "Please Fill Schedule FA": flagged YES but every table without a row. */
export function faMissing(assetOutIndiaFlag: string, rowCounts: readonly number[]): boolean {
  return assetOutIndiaFlag === 'YES' && rowCounts.every((n) => n === 0);
}
