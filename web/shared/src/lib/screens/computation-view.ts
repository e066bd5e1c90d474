// What the tax-liability page of a form shows beyond its fields: the slab
// rows of the last computation and the interest workings, and the portal
// pages its links open.

/** The 234C windows' label keys below a form's screen texts ("itr1.screens"). */
export const quarterLabels = (screenTexts: string) => [1, 2, 3, 4, 5].map((q) => `${screenTexts}.quarter_${q}`);

// Portal pages behind the links, below the portal's front-office address (a setting).
export const TAX_CALCULATOR_PATH = '/iec/foservices/#/TaxCalc/calculator';
export const PORTAL_LOGIN_PATH = '/iec/foservices/#/login';

export interface SlabLine {
  slab: string;
  value: number;
}
export interface Walk234BLine {
  BalTaxPayable: number;
  NumberOfMonths: number;
  InterestPayablePerMonth: number;
  InterestPayable: number;
}
export interface Quarter234C {
  AmountPayable: number;
  AmtPaid: number;
  Shortfall: number;
  RateOfInterest: number;
  Interest: number;
}

const list = <T>(v: unknown): T[] => (Array.isArray(v) ? (v as T[]) : []);

/** The working values of the computation, as the tax-liability page lists them. */
export function computationOf(globals: Map<string, unknown>, quarters: string[]) {
  const a = globals.get('234ACalc') as { delay?: number; value?: number } | undefined;
  const c = globals.get('234CCalc') as Record<string, Quarter234C> | undefined;
  return {
    slabs: list<SlabLine>(globals.get('TaxCalc')),
    int234A: a ? { months: Number(a.delay) || 0, amount: Number(a.value) || 0 } : undefined,
    int234B: globals.has('234BCalc') ? list<Walk234BLine>(globals.get('234BCalc')) : undefined,
    int234C: c ? quarters.map((label, i) => ({ label, row: c[`234C_Q${i + 1}`] })).filter((q) => !!q.row) : undefined,
  };
}
