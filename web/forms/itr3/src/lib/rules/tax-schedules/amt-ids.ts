// Field ids of Schedules AMT and AMTC and of what they read.
import { AMTC_FIELDS, AMTC_ROWS_ID } from 'orvane-shared/lib/schedules/amt/credit-ids';

const AMT_KEY = 'ScheduleAMT';
const ADJ = `${AMT_KEY}.AdjustmentSec115JC`;
export const AMT = {
  schedule: AMT_KEY,
  totalIncome: `${AMT_KEY}.TotalIncItem11`,
  headingC: `${ADJ}.DeductClaimSec6A`,
  sez: `${ADJ}.DeductClaimSec10AA`,
  specified: `${ADJ}.DeductClaimSec35AD`,
  addBack: `${ADJ}.Total`,
  adjusted: `${AMT_KEY}.AdjustedUnderSec115JC`,
  ifsc: `${AMT_KEY}.AdjustedUnderSec115JCIFSC`,
  other: `${AMT_KEY}.AdjustedUnderSec115JCOther`,
  tax: `${AMT_KEY}.TaxPayableUnderSec115JC`,
};

const C = 'ScheduleAMTC';
export const AMTC_ROWS = AMTC_ROWS_ID;
export const AMTC_CELL = {
  year: 'AssYr', gross: 'AmtCreditFwd', setOffEarlier: 'AmtCreditSetOfEy', broughtForward: 'AmtCreditBalBroughtFwd',
  utilised: 'AmtCreditUtilized', carriedForward: 'BalAmtCreditCarryFwd',
} as const;
export const amtcCell = (name: keyof typeof AMTC_CELL) => `${AMTC_ROWS}.${AMTC_CELL[name]}`;
export const AMTC = { schedule: C, currentYearLabel: `${C}.CurrAssYr`, ...AMTC_FIELDS };

const TI = 'PartB_TI';
const BP = 'ITR3ScheduleBP';
const VIA = 'ScheduleVIA.DeductUndChapVIA';
const TTI = 'PartB_TTI.ComputationOfTaxLiability';
export const AMT_SOURCES = {
  totalIncome: `${TI}.TotalIncome`,
  headTotal: `${TI}.TotalTI`,
  currentYearLoss: `${TI}.CurrentYearLoss`,
  broughtForwardSetOff: `${TI}.BroughtFwdLossesSetoff`,
  grossTotalIncome: `${TI}.GrossTotalIncome`,
  specifiedInProfit: `${BP}.BusinessIncOthThanSpec.NetPLFromSpecifiedBus`,
  profitBeforeTax: `${BP}.BusinessIncOthThanSpec.ProfBfrTaxPL`,
  specifiedIncome: `${BP}.SpecifiedBusinessInc.PLFrmSpecifiedBus`,
  deduction35AD: `${BP}.SpecifiedBusinessInc.DeductionUs35AD`,
  specifiedBeforeDeduction: `${BP}.SpecifiedBusinessInc.ProfitLossSpecifiedBusiness`,
  deduction10AA: 'Schedule10AA.DeductSEZ.DedUs10Detail.TotalDedUs10Sub',
  viaPartB: `${VIA}.TotPartBchapterVIA`,
  viaPartCAandD: `${VIA}.TotPartCAandDchapterVIA`,
  viaPartC: `${VIA}.TotPartCchapterVIA`,
  businessAfterSetOff: 'ScheduleBFLA.BusProfExclSpecProf.IncBFLA.IncOfCurYrAfterSetOffBFLosses',
  ifscUnit: 'PartA_GEN1.FilingStatus.ForeignExchangeFlag',
};
export const CREDIT_SOURCES = {
  minimumTax: `${TTI}.TaxPayableOnDeemedTI.TotalTax`,
  normalTax: `${TTI}.TaxPayableOnTI.GrossTaxLiability`,
  relief90: `${TTI}.TaxRelief.Section90`,
  relief91: `${TTI}.TaxRelief.Section91`,
};
