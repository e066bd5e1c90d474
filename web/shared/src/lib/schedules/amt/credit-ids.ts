// Field ids of the credit schedule (AMTC) the individual returns share; the
// forms name the gross credit of a year's row differently.
import type { GridSpec } from '../../form-kit/screen-table';
import { rowValue } from '../../form-kit/values';
import type { CreditRowInput, CreditSchedule } from './credit';

const C = 'ScheduleAMTC';
export const AMTC_ROWS_ID = `${C}.ScheduleAMTCDtls`;
export const AMTC_FIELDS = {
  minimumTax: `${C}.TaxSection115JC`,
  normalTax: `${C}.TaxOthProvisions`,
  availableAgainst: `${C}.AmtTaxCreditAvailable`,
  currentYear: `${C}.CurrYrAmtCreditFwd`,
  currentYearCopy: `${C}.CurrYrCreditCarryFwd`,
  totalGross: `${C}.TotAMTGross`,
  totalSetOff: `${C}.TotSetOffEys`,
  totalBroughtForward: `${C}.TotBalBF`,
  totalUtilised: `${C}.TotAmtCreditUtilisedCY`,
  totalCarriedForward: `${C}.TotBalAMTCreditCF`,
  used: `${C}.TaxSection115JD`,
  laterYears: `${C}.AmtLiabilityAvailable`,
};

/** The credit rows as the schedule holds them, `grossCell` naming the year's gross credit. */
export function creditRowsOf(rows: ReadonlyArray<Record<string, unknown>>, grossCell: string): CreditRowInput[] {
  return rows.map((x) => ({
    year: rowValue(x, 'AssYr'), gross: rowValue(x, grossCell), setOffEarlier: rowValue(x, 'AmtCreditSetOfEy'), utilised: rowValue(x, 'AmtCreditUtilized'),
  }));
}

/** The schedule's lines and totals, each with the figure of the credit schedule it shows. */
export const AMTC_LINES: ReadonlyArray<readonly [keyof typeof AMTC_FIELDS, (c: CreditSchedule) => number]> = [
  ['minimumTax', (c) => c.minimumTax],
  ['normalTax', (c) => c.normalTax],
  ['availableAgainst', (c) => c.creditAvailableAgainst],
  ['currentYear', (c) => c.currentYearCredit],
  ['currentYearCopy', (c) => c.currentYearCredit],
  ['totalGross', (c) => c.totalGross],
  ['totalSetOff', (c) => c.totalSetOffEarlier],
  ['totalBroughtForward', (c) => c.totalBroughtForward],
  ['totalUtilised', (c) => c.totalUtilised],
  ['totalCarriedForward', (c) => c.totalCarriedForward],
  ['used', (c) => c.totalUtilised],
  ['laterYears', (c) => c.totalCarriedForward],
];

/**
 * The year-wise table of item 4 as the form prints it: a line per earlier year
 * (its year read-only, the rows being the computation's), then the current
 * year's line (its year, gross and balance) and the totals under the columns.
 */
export function amtcGrid(grossCell: string): GridSpec {
  const F = AMTC_FIELDS;
  return {
    table: AMTC_ROWS_ID,
    ddColumns: ['AssYr'],
    fixedRows: true,
    printed: {
      after: [
        { label: `${C}.CurrAssYr`, cells: { AssYr: `${C}.CurrAssYr`, [grossCell]: F.currentYear, BalAmtCreditCarryFwd: F.currentYearCopy } },
        {
          cells: {
            [grossCell]: F.totalGross, AmtCreditSetOfEy: F.totalSetOff, AmtCreditBalBroughtFwd: F.totalBroughtForward,
            AmtCreditUtilized: F.totalUtilised, BalAmtCreditCarryFwd: F.totalCarriedForward,
          },
        },
      ],
    },
  };
}
