// Advance and self-assessment tax of item 10 of Part B-TTI, by the dates of
// the payments (the other paid lines are shared).
import { rowNum, rowText } from 'orvane-shared/lib/form-kit/values';
import { splitTaxPayments } from 'orvane-shared/lib/tax/taxes-paid';
import type { Reader } from '../total-income/taxpayer';
import { PAYMENT_READS, SOURCE, TTI } from './ids';
import type { Line } from './tax';

const payments = (r: Reader) => splitTaxPayments(r.rows(SOURCE.payments).map((x) => ({ date: rowText(x, 'DateDep'), amount: rowNum(x, 'Amt') })));

export const PAID_LINES: readonly Line[] = [
  { id: TTI.advance, reads: PAYMENT_READS, value: (r) => payments(r).advance },
  { id: TTI.selfAssessment, reads: PAYMENT_READS, value: (r) => payments(r).selfAssessment },
];
