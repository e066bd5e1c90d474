// The credit columns of the two TDS schedules beyond salary, kept apart from
// their rules so that the reads can name them without loading the rules
// (the rules load the definition, which loads the reads).
import { PAID } from './tax-liability.ids';

/** The cells of the credit columns of one TDS schedule, relative to its row. */
export interface CreditColumns {
  table: string;
  year: string;
  broughtForward: string;
  deducted: string;
  claimed: string;
  gross: string;
  head: string;
}

export const TDS2_COLUMNS: CreditColumns = {
  table: PAID.tds2Rows, year: 'Grp5.DeductedYr', broughtForward: 'Grp5.BroughtFwdTDSAmt', deducted: 'Grp6.TDSDeducted',
  claimed: 'Grp7.TDSClaimed', gross: 'Grp8.GrossAmount', head: 'Grp8.HeadOfIncome',
};
export const TDS3_COLUMNS: CreditColumns = {
  table: PAID.tds3Rows, year: 'Grp9.DeductedYr', broughtForward: 'Grp9.BroughtFwdTDSAmt', deducted: 'Grp10.TDSDeducted',
  claimed: 'Grp11.TDSClaimed', gross: 'Grp12.GrossAmount', head: 'Grp12.HeadOfIncome',
};
