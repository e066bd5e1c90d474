// The rate classes of the capital-gains schedule: each class's gross amount
// less its treaty part, split into income and loss.
import { figure } from '../amounts';
import { treatyRowCounts } from '../heads/other-sources';

export interface ClassTreatyRow {
  amount: number;
  trc: string;
  /** The item the row's income is included in. */
  item: string;
}

/** The treaty part of a class: the counted rows whose item is one of the class's items. */
export function classTreatyPart(rows: readonly ClassTreatyRow[], items: readonly string[], residentialStatus: string): number {
  return rows.reduce((s, r) => (items.includes(r.item) && treatyRowCounts(residentialStatus, r.trc) ? s + figure(r.amount) : s), 0);
}

/** A class's income (`CurrYearIncome`) and loss (`InLossSetOff`) from its gross amount and treaty part. */
export function classIncomeAndLoss(gross: number, treatyPart: number): { income: number; loss: number } {
  const net = (Number.isFinite(gross) ? gross : 0) - figure(treatyPart);
  return { income: Math.max(0, net), loss: Math.max(0, -net) };
}
