// Part B-TTI below the gross liability: the start-up stock-option deferral,
// the 115JD credit, reliefs, the interest total, taxes paid and the balance
// payable or refundable. The interest and fee lines and the deemed-income
// side are read as they stand (their own rules fill them).
import { rowNum, rowText } from 'orvane-shared/lib/form-kit/values';
import { deferredPerquisites, esopDeferredTax } from 'orvane-shared/lib/tax/esop-deferral';
import { pos, roundToTens } from 'orvane-shared/lib/tax/rounding';
import { LINES as TI } from '../part-b-ti/computations';
import { TAXPAYER } from '../part-b-ti/ids';
import { bflaAfter } from '../schedule-cg-tables/ids';
import { foreignReliefShown } from '../schedule-foreign/ids';
import { SI_TAX_READS, siTaxOf, TTI, type Computed, type Reader } from './computations';

const CTL = 'PartB_TTI.ComputationOfTaxLiability';
const PAID = 'PartB_TTI.TaxPaid.TaxesPaid';
export const LIABILITY = {
  deemedTax: 'PartB_TTI.TaxPayDeemedTotIncUs115JC',
  deemedSurcharge: 'PartB_TTI.Surcharge',
  deemedTotal: 'PartB_TTI.TotalTaxPayablDeemedTotInc',
    grossPayable: `${CTL}.GrossTaxPayable`,
  deferred: `${CTL}.GrossTaxPay.TaxDeferred17`,
  payableNow: `${CTL}.GrossTaxPay.TaxInc17`,
  deferredDue: `${CTL}.GrossTaxPay.TaxDeferredPayableCY`,
  credit: `${CTL}.CreditUS115JD`,
  afterCredit: `${CTL}.TaxPayAfterCreditUs115JD`,
  relief89: `${CTL}.TaxRelief.Section89`,
  relief90: `${CTL}.TaxRelief.Section90`,
  relief91: `${CTL}.TaxRelief.Section91`,
  reliefTotal: `${CTL}.TaxRelief.TotTaxRelief`,
  net: `${CTL}.NetTaxLiability`,
  interestTotal: `${CTL}.IntrstPay.TotalIntrstPay`,
  aggregate: `${CTL}.AggregateTaxInterestLiability`,
  advance: `${PAID}.AdvanceTax`,
  tds: `${PAID}.TDS`,
  tcs: `${PAID}.TCS`,
  selfAssessment: `${PAID}.SelfAssessmentTax`,
  paid: `${PAID}.TotalTaxesPaid`,
  payable: 'PartB_TTI.TaxPaid.BalTaxPayable',
  refund: 'PartB_TTI.Refund.RefundDue',
};
const L = LIABILITY;

const INTEREST = ['IntrstPayUs234A', 'IntrstPayUs234B', 'IntrstPayUs234C', 'LateFilingFee234F', 'FeeFurnish234I'].map((f) => `${CTL}.IntrstPay.${f}`);
const TDS = ['ScheduleTDS1.TotalTDSonSalaries', 'ScheduleTDS2.TotalTDSonOthThanSals', 'ScheduleTDS3.TotalTDS3OnOthThanSal'];
const TCS = 'ScheduleTCS.TotalSchTCS';
const ESOP_DUE = ['2122', '2223', '2324', '2425', '2526'].map((y) => `ScheduleESOP.ScheduleESOP${y}_Type.TaxPayableCurrentAY`);
const CREDIT_115JD = 'ScheduleAMTC.TaxSection115JD';
const TR = { treaty: 'ScheduleTR1.TaxReliefOutsideIndiaDTAA', noTreaty: 'ScheduleTR1.TaxReliefOutsideIndiaNotDTAA' };
const SALARY_AFTER_SET_OFF = bflaAfter('Salary');

/** Stock-option perquisites of every employer (each employer's own list of perquisites). */
const EMPLOYERS = 'ScheduleS.Salaries';
const PERQUISITES = 'Salarys.NatureOfPerquisites.OthersIncDtls';
export const PERQUISITE_READS = [EMPLOYERS, `${EMPLOYERS}.${PERQUISITES}`, `${EMPLOYERS}.${PERQUISITES}.NatureDesc`, `${EMPLOYERS}.${PERQUISITES}.OthAmount`];
function stockOptionPerquisites(r: Reader): number {
  const rows = r.rows(EMPLOYERS).flatMap((_, i) =>
    r.rows(`${EMPLOYERS}.${i}.${PERQUISITES}`).map((x) => ({ nature: rowText(x, 'NatureDesc'), amount: rowNum(x, 'OthAmount') })));
  return deferredPerquisites(rows, '16');
}


function deferredTax(r: Reader): number {
  return esopDeferredTax({
    perquisites: stockOptionPerquisites(r),
    salaryAfterSetOff: r.n(SALARY_AFTER_SET_OFF),
    aggregateIncome: r.n(TI.l15),
    normalTax: r.n(TTI.normal),
    surcharge: r.n(TTI.surchargeAfterRelief),
    otherSurchargeBase: r.n(TTI.special) + siTaxOf(r, ['5BBE']),
    agriculturalRebate: r.n(TTI.agriRebate),
    grossLiability: r.n(TTI.gross),
    deemedLiability: r.n(L.deemedTotal),
    deemed: { tax: r.n(L.deemedTax), surcharge: r.n(L.deemedSurcharge), totalIncome: r.n(TI.l17) },
  });
}

const sum = (r: Reader, ids: readonly string[]) => ids.reduce((s, id) => s + r.n(id), 0);
const capAtGross = (r: Reader, v: number) => Math.min(pos(v), pos(r.n(TTI.gross)));
/** Schedule TR's relief, where the schedule is shown (a non-resident has none). */
const foreignRelief = (r: Reader, id: string) => (foreignReliefShown(r.s(TAXPAYER.residence)) ? capAtGross(r, r.n(id)) : 0);

export const LIABILITY_COMPUTED: Computed[] = [
  { id: L.grossPayable, reads: [L.deemedTotal, TTI.gross], formula: (r) => Math.max(r.n(L.deemedTotal), r.n(TTI.gross)) },
  {
    id: L.deferred,
    reads: [...PERQUISITE_READS, SALARY_AFTER_SET_OFF, TI.l15, TI.l17, TTI.normal, TTI.special, TTI.agriRebate, TTI.gross, TTI.surchargeAfterRelief,
      L.deemedTotal, L.deemedTax, L.deemedSurcharge, ...SI_TAX_READS],
    formula: deferredTax,
  },
  { id: L.payableNow, reads: [L.deemedTotal, TTI.gross, L.deferred], formula: (r) => pos(Math.max(r.n(L.deemedTotal), r.n(TTI.gross)) - r.n(L.deferred)) },
  { id: L.deferredDue, reads: ESOP_DUE, formula: (r) => sum(r, ESOP_DUE) },
  { id: L.credit, reads: [CREDIT_115JD, TTI.gross, L.deemedTotal], formula: (r) => (r.n(TTI.gross) > r.n(L.deemedTotal) ? r.n(CREDIT_115JD) : 0) },
  { id: L.afterCredit, reads: [L.payableNow, L.deferredDue, L.credit], formula: (r) => pos(r.n(L.payableNow) + r.n(L.deferredDue) - r.n(L.credit)) },
  // Typed: a positive entry stands, anything else reads 0.
  { id: L.relief89, reads: [], formula: (r) => pos(r.n(L.relief89)) },
  { id: L.relief90, reads: [TR.treaty, TTI.gross, TAXPAYER.residence], formula: (r) => foreignRelief(r, TR.treaty) },
  { id: L.relief91, reads: [TR.noTreaty, TTI.gross, TAXPAYER.residence], formula: (r) => foreignRelief(r, TR.noTreaty) },
  { id: L.reliefTotal, reads: [L.relief89, L.relief90, L.relief91, TTI.gross], formula: (r) => capAtGross(r, sum(r, [L.relief89, L.relief90, L.relief91])) },
  { id: L.net, reads: [L.afterCredit, L.reliefTotal], formula: (r) => pos(r.n(L.afterCredit) - r.n(L.reliefTotal)) },
  { id: L.interestTotal, reads: INTEREST, formula: (r) => sum(r, INTEREST) },
  { id: L.aggregate, reads: [L.net, L.interestTotal], formula: (r) => r.n(L.net) + r.n(L.interestTotal) },
  { id: L.tds, reads: TDS, formula: (r) => sum(r, TDS) },
  { id: L.tcs, reads: [TCS], formula: (r) => r.n(TCS) },
  { id: L.paid, reads: [L.advance, L.tds, L.tcs, L.selfAssessment], formula: (r) => sum(r, [L.advance, L.tds, L.tcs, L.selfAssessment]) },
  { id: L.payable, reads: [L.aggregate, L.paid], formula: (r) => roundToTens(pos(r.n(L.aggregate) - r.n(L.paid))) },
  { id: L.refund, reads: [L.aggregate, L.paid], formula: (r) => roundToTens(pos(r.n(L.paid) - r.n(L.aggregate))) },
];
