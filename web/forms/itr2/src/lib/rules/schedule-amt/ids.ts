// Field ids of Schedules AMT and AMTC.
import { AMTC_FIELDS, AMTC_ROWS_ID } from 'orvane-shared/lib/schedules/amt/credit-ids';

export const AMT = {
  schedule: 'ScheduleAMT',
  totalIncome: 'ScheduleAMT.TotalIncItemPartBTI',
  headingC: 'ScheduleAMT.DeductionClaimUndrAnySec',
  adjusted: 'ScheduleAMT.AdjustedUnderSec115JC',
  tax: 'ScheduleAMT.TaxPayableUnderSec115JC',
};

export const AMTC_ROWS = AMTC_ROWS_ID;
export const AMTC_CELLS = {
  year: `${AMTC_ROWS}.AssYr`,
  gross: `${AMTC_ROWS}.Gross`,
  setOffEarlier: `${AMTC_ROWS}.AmtCreditSetOfEy`,
  broughtForward: `${AMTC_ROWS}.AmtCreditBalBroughtFwd`,
  utilised: `${AMTC_ROWS}.AmtCreditUtilized`,
  carriedForward: `${AMTC_ROWS}.BalAmtCreditCarryFwd`,
};
export const AMTC = AMTC_FIELDS;

const VIA = 'ScheduleVIA.DeductUndChapVIA';
export const VIA_HEADING_C = { total: `${VIA}.TotalChapVIADeductions`, s80QQB: `${VIA}.Section80QQB`, s80RRB: `${VIA}.Section80RRB` };
