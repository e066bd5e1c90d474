// The ids of head B4, income from other sources.
const OS = 'Gross_Total_Income.Income_From_OS.';
const ROWS = OS + 'OthersIncDtlsOthSrc';

export const B4 = {
  rows: ROWS,
  nature: ROWS + '.Grp3.OthSrcNatureDesc',
  description: ROWS + '.Grp3.OthSrcOthNatOfInc',
  amount: ROWS + '.Grp3.OthSrcOthAmount',
  rowDeduction: ROWS + '.DeductionUs57iia_Dummy1',
  pensionAfter: ROWS + '.FAPTotal_Dummy1',
  dividend: ROWS + '.DividendInc',
  dividendPeriods: ROWS + '.DividendInc.DateRange',
  firstPeriod: ROWS + '.DividendInc.DateRange.Upto15Of6',
  deduction: OS + 'DeductionUs57iia',
  income: OS + 'IncomeOthSrc',
} as const;

/** The dividend periods after the first, as row keys under `DateRange`. */
export const LATER_PERIODS = ['Upto15Of9', 'Up16Of9To15Of12', 'Up16Of12To15Of3', 'Up16Of3To31Of3'] as const;
export const laterPeriod = (k: string) => `${B4.dividendPeriods}.${k}`;

/** The natures a family or firm may report. */
export const NATURES_HUF_FIRM = ['SAV', 'IFD', 'TAX', 'DIV', 'OTH'];
