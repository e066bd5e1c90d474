// What the taxes-paid and summary rules read.
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { ID } from './personal-information.ids';
import { B2 } from './salary.ids';
import { B4 } from './other-sources.ids';
import { EI } from './exempt-income.ids';
import { PAID, SUMMARY } from './tax-liability.ids';
import { SUMMARY_COPIES } from './tax-summary.copies';
import { TDS2_COLUMNS, TDS3_COLUMNS } from './tax-paid.columns';

const S1 = PAID.tds1Rows;
const formula: Record<string, string[]> = {
  [`${S1}.EmployerOrDeductorOrCollectDetl.TAN`]: [ID.status],
  [`${S1}.EmployerOrDeductorOrCollectDetl.EmployerOrDeductorOrCollecterName`]: [ID.status],
  [`${S1}.IncChrgSal`]: [ID.status],
  [`${S1}.TotalTDSSal`]: [ID.status],
  [PAID.tds1Total]: [S1, `${S1}.TotalTDSSal`, ID.status],
  [PAID.tds2Total]: [PAID.tds2Rows, `${PAID.tds2Rows}.${TDS2_COLUMNS.claimed}`],
  [PAID.tds3Total]: [PAID.tds3Rows, `${PAID.tds3Rows}.${TDS3_COLUMNS.claimed}`],
  [PAID.tcsTotal]: [PAID.tcsRows, `${PAID.tcsRows}.AmtTCSClaimedThisYear`],
  [PAID.paymentsTotal]: [PAID.payments, PAID.paymentAmount],
  [PAID.total]: [PAID.paymentsTotal, PAID.tcsTotal, PAID.tds3Total, PAID.tds2Total, PAID.tds1Total],
  [SUMMARY.tds]: [SUMMARY.tds1, SUMMARY.tds2, SUMMARY.tds3],
  [SUMMARY.advanceTax]: [PAID.payments, PAID.paymentDate, PAID.paymentAmount],
  [SUMMARY.selfAssessmentTax]: [PAID.payments, PAID.paymentDate, PAID.paymentAmount],
  [SUMMARY.refund]: [SUMMARY.paid, SUMMARY.liability],
  [SUMMARY.balance]: [SUMMARY.paid, SUMMARY.liability],
};
for (const c of [TDS2_COLUMNS, TDS3_COLUMNS]) {
  formula[`${c.table}.TDSCreditCarriedFwd`] = [c.table, ...[c.broughtForward, c.deducted, c.claimed].map((r) => `${c.table}.${r}`)];
}
for (const [copy, source] of SUMMARY_COPIES) formula[copy] = [source];

const checks: Record<string, string[]> = {
  [`${S1}.TotalTDSSal`]: [`${S1}.IncChrgSal`, ID.status],
  [`${S1}.IncChrgSal`]: [B2.gross, EI.rows, EI.subCategory, EI.amount, B4.rows, B4.pensionAfter],
  [`${PAID.tcsRows}.AmtTCSClaimedThisYear`]: [`${PAID.tcsRows}.TotalTCS`],
  [PAID.paymentDate]: [ID.returnFileSec],
};
for (const c of [TDS2_COLUMNS, TDS3_COLUMNS]) {
  const cell = (r: string) => `${c.table}.${r}`;
  checks[cell(c.broughtForward)] = [cell(c.deducted)];
  checks[cell(c.deducted)] = [cell(c.broughtForward)];
  checks[cell(c.claimed)] = [cell(c.broughtForward), cell(c.deducted)];
}

declareReads('ITR4', { formula, checks });
