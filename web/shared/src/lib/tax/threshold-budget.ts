// Filling a budget of income with slices taken in a fixed order: the
// recomputation of tax at a surcharge threshold asks which incomes would
// still fit under the threshold, cheapest rates first.

/** Normal income, uncapped special-rate income, or income whose surcharge is capped. */
export type BudgetPartKind = 'normal' | 'special' | 'capped';

export interface BudgetPart {
  kind: BudgetPartKind;
  amount: number;
  /** Tax rate of the part (0.05 for 5 %); 0 for a part that only uses up budget. */
  rate: number;
  /** Names a part a caller reads back on its own. */
  key?: string;
}

export interface BudgetSlice {
  /** In the order they are taken: a part the budget does not cover is cut and the rest get nothing. */
  parts: readonly BudgetPart[];
  /** The slice's special income counts as within the budget only when all of it fitted. */
  specialWhole?: boolean;
}

export interface TakenPart extends BudgetPart {
  taken: number;
}

export interface BudgetFill {
  slices: TakenPart[][];
  /** Budget left after the last slice. */
  left: number;
}

export function fillBudget(budget: number, slices: readonly BudgetSlice[]): BudgetFill {
  let left = Math.max(0, budget);
  const taken = slices.map((s) =>
    s.parts.map((p) => {
      const t = Math.min(Math.max(0, p.amount), left);
      left -= t;
      return { ...p, taken: t };
    }),
  );
  return { slices: taken, left };
}

/** Special-rate income (capped or not) that fitted into the budget. */
export function specialIncomeTaken(fill: BudgetFill, slices: readonly BudgetSlice[]): number {
  let sum = 0;
  fill.slices.forEach((parts, i) => {
    for (const p of parts) {
      if (p.kind === 'normal') continue;
      if (p.kind === 'special' && slices[i].specialWhole) sum += p.amount > 0 && p.taken >= p.amount ? p.amount : 0;
      else sum += p.taken;
    }
  });
  return sum;
}

/** The taken amount of the part named `key`, 0 when there is none. */
export function takenOf(fill: BudgetFill, key: string): number {
  let sum = 0;
  for (const parts of fill.slices) for (const p of parts) if (p.key === key) sum += p.taken;
  return sum;
}
