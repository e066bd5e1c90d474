// Items 10 to 12 of Part B-TTI: taxes paid by kind and the amount payable or
// the refund, each to tens.
import { rowNum, rowText } from 'orvane-shared/lib/form-kit/values';
import { refundOrBalance, splitTaxPayments } from 'orvane-shared/lib/tax/taxes-paid';
import type { Reader } from '../total-income/taxpayer';
import { PAYMENT_READS, SOURCE, TTI } from './ids';
import type { Line } from './tax';

const payments = (r: Reader) => splitTaxPayments(r.rows(SOURCE.payments).map((x) => ({ date: rowText(x, 'DateDep'), amount: rowNum(x, 'Amt') })));
const PAID_PARTS = [TTI.advance, TTI.tds, TTI.tcs, TTI.selfAssessment];
const settled = (r: Reader) => refundOrBalance(r.n(TTI.paid), r.n(TTI.aggregate));

export const PAID_LINES: readonly Line[] = [
  { id: TTI.advance, reads: PAYMENT_READS, value: (r) => payments(r).advance },
  { id: TTI.tds, reads: SOURCE.tds, value: (r) => SOURCE.tds.reduce((s, id) => s + r.n(id), 0) },
  { id: TTI.tcs, reads: [SOURCE.tcs], value: (r) => r.n(SOURCE.tcs) },
  { id: TTI.selfAssessment, reads: PAYMENT_READS, value: (r) => payments(r).selfAssessment },
  { id: TTI.paid, reads: PAID_PARTS, value: (r) => PAID_PARTS.reduce((s, id) => s + r.n(id), 0) },
  { id: TTI.payable, reads: [TTI.aggregate, TTI.paid], value: (r) => settled(r).balance },
  { id: TTI.refund, reads: [TTI.aggregate, TTI.paid], value: (r) => settled(r).refund },
];
