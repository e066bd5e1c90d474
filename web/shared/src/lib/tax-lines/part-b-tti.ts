// Items 3 to 12 of Part B-TTI the forms with Schedule SI share: the gross
// tax payable with the start-up stock-option deferral, the 115JD credit,
// reliefs, the net and aggregate liability, taxes paid and the amount payable
// or the refund. A form gives the ids of its tax lines up to the gross
// liability, of its deemed-income lines and of the total-income lines read.
import type { Readers } from '../form-kit/check-kit';
import { rowNum, rowText } from '../form-kit/values';
import { foreignReliefShown } from '../schedules/foreign/relief-ids';
import { deferredPerquisites, esopDeferredTax } from '../tax/esop-deferral';
import { pos } from '../tax/rounding';
import { refundOrBalance } from '../tax/taxes-paid';
import type { TiLine } from './part-b-ti';

const CTL = 'PartB_TTI.ComputationOfTaxLiability';
const PAID = 'PartB_TTI.TaxPaid.TaxesPaid';
const INTEREST = `${CTL}.IntrstPay`;

export const TTI_LINE = {
  grossPayable: `${CTL}.GrossTaxPayable`,
  payableNow: `${CTL}.GrossTaxPay.TaxInc17`,
  deferred: `${CTL}.GrossTaxPay.TaxDeferred17`,
  deferredDue: `${CTL}.GrossTaxPay.TaxDeferredPayableCY`,
  credit: `${CTL}.CreditUS115JD`,
  afterCredit: `${CTL}.TaxPayAfterCreditUs115JD`,
  relief89: `${CTL}.TaxRelief.Section89`,
  relief90: `${CTL}.TaxRelief.Section90`,
  relief91: `${CTL}.TaxRelief.Section91`,
  reliefTotal: `${CTL}.TaxRelief.TotTaxRelief`,
  net: `${CTL}.NetTaxLiability`,
  int234A: `${INTEREST}.IntrstPayUs234A`,
  int234B: `${INTEREST}.IntrstPayUs234B`,
  int234C: `${INTEREST}.IntrstPayUs234C`,
  fee234F: `${INTEREST}.LateFilingFee234F`,
  fee234I: `${INTEREST}.FeeFurnish234I`,
  interestTotal: `${INTEREST}.TotalIntrstPay`,
  aggregate: `${CTL}.AggregateTaxInterestLiability`,
  advance: `${PAID}.AdvanceTax`,
  tds: `${PAID}.TDS`,
  tcs: `${PAID}.TCS`,
  selfAssessment: `${PAID}.SelfAssessmentTax`,
  paid: `${PAID}.TotalTaxesPaid`,
  payable: 'PartB_TTI.TaxPaid.BalTaxPayable',
  refund: 'PartB_TTI.Refund.RefundDue',
} as const;

export const TTI_SOURCE = {
  amtcCredit: 'ScheduleAMTC.TaxSection115JD',
  reliefTreaty: 'ScheduleTR1.TaxReliefOutsideIndiaDTAA',
  reliefNoTreaty: 'ScheduleTR1.TaxReliefOutsideIndiaNotDTAA',
  salaryAfterSetOff: 'ScheduleBFLA.Salary.IncBFLA.IncOfCurYrAfterSetOffBFLosses',
  employers: 'ScheduleS.Salaries',
  esopDue: ['2122', '2223', '2324', '2425', '2526'].map((y) => `ScheduleESOP.ScheduleESOP${y}_Type.TaxPayableCurrentAY`),
  tds: ['ScheduleTDS1.TotalTDSonSalaries', 'ScheduleTDS2.TotalTDSonOthThanSals', 'ScheduleTDS3.TotalTDS3OnOthThanSal'],
  tcs: 'ScheduleTCS.TotalSchTCS',
} as const;

/** Relative to an employer row: the perquisites under section 17(2). */
export const PERQUISITES = 'Salarys.NatureOfPerquisites.OthersIncDtls';
const E = TTI_SOURCE.employers;
export const PERQUISITE_READS = [E, `${E}.${PERQUISITES}`, `${E}.${PERQUISITES}.NatureDesc`, `${E}.${PERQUISITES}.OthAmount`];
/** The perquisite nature of stock options from an eligible start-up, whose tax may be deferred. */
export const START_UP_OPTIONS = '16';

const SI_ROWS = 'ScheduleSI.SplCodeRateTax';
export const SI_TAX_READS = [SI_ROWS, `${SI_ROWS}.SecCode`, `${SI_ROWS}.SplRateIncTax`];
/** The tax of the Schedule SI rows of `codes`. */
export const siTaxOf = (r: Readers, codes: readonly string[]) =>
  r.rows(SI_ROWS).filter((x) => codes.includes(rowText(x, 'SecCode'))).reduce((s, x) => s + pos(rowNum(x, 'SplRateIncTax')), 0);
/** Income under sections 68 to 69D: its tax bears a surcharge of its own. */
export const UNEXPLAINED_CODES = ['5BBE'];

export interface TtiForm {
  /** The tax lines up to the gross liability. */
  tax: { normal: string; special: string; agriRebate: string; surchargeAfterRelief: string; gross: string };
  /** Tax, surcharge and total on the deemed total income (115JC). */
  deemed: { deemedTax: string; deemedSurcharge: string; deemedTotal: string };
  /** Aggregate income and deemed total income of Part B-TI. */
  ti: { aggregate: string; deemed: string };
  taxpayer: { status: string; residence: string };
}

const sum = (r: Readers, ids: readonly string[]) => ids.reduce((s, id) => s + r.n(id), 0);

/** Stock options of an eligible start-up among the perquisites of every employer, not the first one's only. */
function startUpOptions(r: Readers): number {
  const rows = r.rows(E).flatMap((_, i) => r.rows(`${E}.${i}.${PERQUISITES}`).map((x) => ({ nature: rowText(x, 'NatureDesc'), amount: rowNum(x, 'OthAmount') })));
  return deferredPerquisites(rows, START_UP_OPTIONS);
}

export function liabilityLines(f: TtiForm): TiLine[] {
  const L = TTI_LINE;
  const S = TTI_SOURCE;
  const T = f.tax;
  const D = { tax: f.deemed.deemedTax, surcharge: f.deemed.deemedSurcharge, total: f.deemed.deemedTotal };
  const P = f.taxpayer;
  const deferredTax = (r: Readers) =>
    esopDeferredTax({
      perquisites: startUpOptions(r),
      salaryAfterSetOff: r.n(S.salaryAfterSetOff),
      aggregateIncome: r.n(f.ti.aggregate),
      normalTax: r.n(T.normal),
      surcharge: r.n(T.surchargeAfterRelief),
      otherSurchargeBase: r.n(T.special) + siTaxOf(r, UNEXPLAINED_CODES),
      agriculturalRebate: r.n(T.agriRebate),
      grossLiability: r.n(T.gross),
      deemedLiability: r.n(D.total),
      deemed: { tax: r.n(D.tax), surcharge: r.n(D.surcharge), totalIncome: r.n(f.ti.deemed) },
    });
  const withinGross = (r: Readers, v: number) => Math.min(pos(v), pos(r.n(T.gross)));
  /** Schedule TR's relief, where the schedule is shown (a non-resident has none). */
  const foreignRelief = (r: Readers, id: string) => (foreignReliefShown(r.s(P.residence)) ? withinGross(r, r.n(id)) : 0);
  const PAID_PARTS = [L.advance, L.tds, L.tcs, L.selfAssessment];
  const settled = (r: Readers) => refundOrBalance(r.n(L.paid), r.n(L.aggregate));
  return [
    { id: L.grossPayable, reads: [D.total, T.gross], value: (r) => Math.max(r.n(D.total), r.n(T.gross)) },
    {
      id: L.deferred,
      reads: [...PERQUISITE_READS, S.salaryAfterSetOff, f.ti.aggregate, f.ti.deemed, T.normal, T.special, T.agriRebate, T.gross, T.surchargeAfterRelief,
        D.total, D.tax, D.surcharge, ...SI_TAX_READS],
      value: deferredTax,
    },
    { id: L.payableNow, reads: [L.grossPayable, L.deferred], value: (r) => pos(r.n(L.grossPayable) - r.n(L.deferred)) },
    { id: L.deferredDue, reads: S.esopDue, value: (r) => sum(r, S.esopDue) },
    { id: L.credit, reads: [S.amtcCredit, T.gross, D.total], value: (r) => (r.n(T.gross) > r.n(D.total) ? r.n(S.amtcCredit) : 0) },
    { id: L.afterCredit, reads: [L.payableNow, L.deferredDue, L.credit], value: (r) => pos(r.n(L.payableNow) + r.n(L.deferredDue) - r.n(L.credit)) },
    // Typed by an individual; an HUF has no such relief, whatever an imported return held.
    { id: L.relief89, reads: [P.status], value: (r) => (r.s(P.status) === 'H' ? 0 : pos(r.n(L.relief89))) },
    { id: L.relief90, reads: [S.reliefTreaty, T.gross, P.residence], value: (r) => foreignRelief(r, S.reliefTreaty) },
    { id: L.relief91, reads: [S.reliefNoTreaty, T.gross, P.residence], value: (r) => foreignRelief(r, S.reliefNoTreaty) },
    { id: L.reliefTotal, reads: [L.relief89, L.relief90, L.relief91, T.gross], value: (r) => withinGross(r, sum(r, [L.relief89, L.relief90, L.relief91])) },
    { id: L.net, reads: [L.afterCredit, L.reliefTotal], value: (r) => pos(r.n(L.afterCredit) - r.n(L.reliefTotal)) },
    { id: L.aggregate, reads: [L.net, L.interestTotal], value: (r) => r.n(L.net) + r.n(L.interestTotal) },
    { id: L.tds, reads: S.tds, value: (r) => sum(r, S.tds) },
    { id: L.tcs, reads: [S.tcs], value: (r) => r.n(S.tcs) },
    { id: L.paid, reads: PAID_PARTS, value: (r) => sum(r, PAID_PARTS) },
    { id: L.payable, reads: [L.aggregate, L.paid], value: (r) => settled(r).balance },
    { id: L.refund, reads: [L.aggregate, L.paid], value: (r) => settled(r).refund },
  ];
}
