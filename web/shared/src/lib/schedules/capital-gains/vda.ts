// Virtual digital assets: each row's income (a loss counts as nil and sets
// off nothing) and the total of the rows taxed as capital gains.
import { figure } from '../amounts';

export interface VdaInput {
  acquired: string;
  transferred: string;
  cost: number;
  consideration: number;
}

/** "CG" as soon as anything of the row is filled in, else "". */
export function vdaHead(i: VdaInput): string {
  return i.acquired !== '' || i.transferred !== '' || figure(i.cost) !== 0 || figure(i.consideration) !== 0 ? 'CG' : '';
}

export const vdaIncome = (i: VdaInput) => Math.max(0, figure(i.consideration) - figure(i.cost));

export function vdaTotal(rows: readonly VdaInput[]): number {
  return rows.filter((r) => vdaHead(r) === 'CG').reduce((s, r) => s + vdaIncome(r), 0);
}

/** The positive incomes of the rows whose entered head is `head` ("BI", "CG"); a row without a head counts nowhere. */
export function vdaTotalOfHead(rows: ReadonlyArray<VdaInput & { head: string }>, head: string): number {
  return rows.filter((r) => r.head === head).reduce((s, r) => s + vdaIncome(r), 0);
}
