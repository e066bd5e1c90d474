// Field ids of Schedules AMT and AMTC.
export const AMT = {
  schedule: 'ScheduleAMT',
  totalIncome: 'ScheduleAMT.TotalIncItemPartBTI',
  headingC: 'ScheduleAMT.DeductionClaimUndrAnySec',
  adjusted: 'ScheduleAMT.AdjustedUnderSec115JC',
  tax: 'ScheduleAMT.TaxPayableUnderSec115JC',
};

const C = 'ScheduleAMTC';
export const AMTC_ROWS = `${C}.ScheduleAMTCDtls`;
export const AMTC_CELLS = {
  year: `${AMTC_ROWS}.AssYr`,
  gross: `${AMTC_ROWS}.Gross`,
  setOffEarlier: `${AMTC_ROWS}.AmtCreditSetOfEy`,
  broughtForward: `${AMTC_ROWS}.AmtCreditBalBroughtFwd`,
  utilised: `${AMTC_ROWS}.AmtCreditUtilized`,
  carriedForward: `${AMTC_ROWS}.BalAmtCreditCarryFwd`,
};
export const AMTC = {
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

const VIA = 'ScheduleVIA.DeductUndChapVIA';
export const VIA_HEADING_C = { total: `${VIA}.TotalChapVIADeductions`, s80QQB: `${VIA}.Section80QQB`, s80RRB: `${VIA}.Section80RRB` };
