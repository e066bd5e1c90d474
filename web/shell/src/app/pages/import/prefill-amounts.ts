// The amounts of a pre-fill file, checked before it is kept: the forms read
// them as numbers, and one they cannot read ("12abc") or cannot hold (1e20)
// would leave the return without it, and without a word.

/** The largest amount a return holds (fourteen digits). */
export const MAX_AMOUNT = 99_999_999_999_999;

// Members that hold amounts, by name: the salary and its parts, incomes, deductions, taxes and their totals.
const AMOUNT_MEMBER =
  /^(salary|perquisitesValue|profitsInSalary|deductionUs16Ia|entertainmentAlw16Ii|professionalTaxUs16Iii|actlHRARecv|incChrgSal|totalTDSSal|gross|grossAmount|grossRent|grsReceipt|grsTrnOverAnyOthMode|section89|closingBalance|peakBalanceDuringYear)$|[Aa]mount$|[Aa]mt$|^amt|^[Ss]ection80|OwnHands$|^intrstFrm|ClaimedThisYear$/;

// Digits as the forms convert them ("00123", "-5", "12.50").
const AMOUNT_TEXT = /^-?\d+(\.\d+)?$/;

export type PrefillAmountProblem = { kind: 'notAmount' | 'outOfRange'; path: Array<string | number> };

const outOfRange = (n: number) => !Number.isFinite(n) || Math.abs(n) > MAX_AMOUNT;

/** The first amount of the document the forms could not take as written; undefined when all fit. */
export function prefillAmountProblem(doc: unknown): PrefillAmountProblem | undefined {
  const walk = (v: unknown, path: Array<string | number>): PrefillAmountProblem | undefined => {
    if (Array.isArray(v)) {
      for (let i = 0; i < v.length; i++) {
        const bad = walk(v[i], [...path, i]);
        if (bad) return bad;
      }
      return undefined;
    }
    if (v !== null && typeof v === 'object') {
      for (const [k, child] of Object.entries(v)) {
        const bad = walk(child, [...path, k]);
        if (bad) return bad;
      }
      return undefined;
    }
    const name = [...path].reverse().find((s): s is string => typeof s === 'string') ?? '';
    // Account and telephone numbers may be long: only amounts are bounded.
    if (!AMOUNT_MEMBER.test(name)) return undefined;
    if (typeof v === 'number') return outOfRange(v) ? { kind: 'outOfRange', path } : undefined;
    if (typeof v !== 'string' || v.trim() === '') return undefined;
    if (!AMOUNT_TEXT.test(v.trim())) return { kind: 'notAmount', path };
    return outOfRange(Number(v)) ? { kind: 'outOfRange', path } : undefined;
  };
  return walk(doc, []);
}
