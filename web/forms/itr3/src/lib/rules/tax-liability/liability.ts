// Item 1 of Part B-TTI, tax on deemed total income, and items 3 to 12 over
// the shared lines. Surcharges and interest are read as their own rules
// leave them.
import { liabilityLines } from 'orvane-shared/lib/tax-lines/part-b-tti';
import { healthEducationCess } from 'orvane-shared/lib/tax/cess';
import { pos } from 'orvane-shared/lib/tax/rounding';
import { LINE as TI, TAXPAYER } from '../total-income/ids';
import type { Reader } from '../total-income/taxpayer';
import { SOURCE, TTI } from './ids';
import type { Line } from './tax';

const sum = (r: Reader, ids: readonly string[]) => ids.reduce((s, id) => s + r.n(id), 0);

export const LIABILITY_LINES: readonly Line[] = [
  { id: TTI.deemedTax, reads: [SOURCE.amtTax], value: (r) => pos(r.n(SOURCE.amtTax)) },
  { id: TTI.deemedCess, reads: [TTI.deemedTax, TTI.deemedSurcharge], value: (r) => healthEducationCess(r.n(TTI.deemedTax) + r.n(TTI.deemedSurcharge)) },
  { id: TTI.deemedTotal, reads: [TTI.deemedTax, TTI.deemedSurcharge, TTI.deemedCess], value: (r) => sum(r, [TTI.deemedTax, TTI.deemedSurcharge, TTI.deemedCess]) },
  ...liabilityLines({ tax: TTI, deemed: TTI, ti: TI, taxpayer: TAXPAYER }),
];
