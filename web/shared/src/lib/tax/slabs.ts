import { AgeClass, Regime } from './age';

/** One band: `rate` applies to the part of income above `from` up to the next band's `from`. */
export interface SlabBand {
  from: number;
  rate: number;
  /** Name of the row in the slab breakdown the screens show. */
  slab: string;
}

export type SlabSchedule = readonly SlabBand[];

export interface SlabRow {
  slab: string;
  /** Unrounded tax of the band. */
  value: number;
}

export interface SlabResult {
  /** Unrounded. */
  tax: number;
  /** The bands the income reaches, lowest first. */
  rows: SlabRow[];
}

export const NEW_REGIME_SLABS: SlabSchedule = [
  { from: 400000, rate: 0.05, slab: '4_Y' },
  { from: 800000, rate: 0.1, slab: '8_Y' },
  { from: 1200000, rate: 0.15, slab: '12_Y_1' },
  { from: 1600000, rate: 0.2, slab: '16_Y' },
  { from: 2000000, rate: 0.25, slab: '20_Y' },
  { from: 2400000, rate: 0.3, slab: '24_Y' },
];

export const OLD_REGIME_SLABS: Readonly<Record<AgeClass, SlabSchedule>> = {
  below60: [
    { from: 250000, rate: 0.05, slab: '2.5' },
    { from: 500000, rate: 0.2, slab: '5' },
    { from: 1000000, rate: 0.3, slab: '10' },
  ],
  senior: [
    { from: 300000, rate: 0.05, slab: '3' },
    { from: 500000, rate: 0.2, slab: '5' },
    { from: 1000000, rate: 0.3, slab: '10' },
  ],
  superSenior: [
    { from: 500000, rate: 0.2, slab: '5' },
    { from: 1000000, rate: 0.3, slab: '10' },
  ],
};

/**
 * The schedule of a regime and age class. Callers pass 'below60' for
 * taxpayers whose age does not count (non-residents, HUFs).
 */
export function slabScheduleFor(regime: Regime, age: AgeClass): SlabSchedule {
  return regime === 'new' ? NEW_REGIME_SLABS : OLD_REGIME_SLABS[age];
}

/** The income below which no slab tax is due. */
export function basicExemption(regime: Regime, age: AgeClass): number {
  return slabScheduleFor(regime, age)[0].from;
}

/** Slab tax of `income` and the rows of the bands it reaches. */
export function slabTax(income: number, schedule: SlabSchedule): SlabResult {
  const rows: SlabRow[] = [];
  let tax = 0;
  for (let i = 0; i < schedule.length; i++) {
    const band = schedule[i];
    if (!(income > band.from)) break;
    const top = i + 1 < schedule.length ? Math.min(income, schedule[i + 1].from) : income;
    const value = band.rate * (top - band.from);
    rows.push({ slab: band.slab, value });
    tax += value;
  }
  return { tax, rows };
}

/** A flat rate on the whole income with its one breakdown row (a firm's 30 %). */
export interface FlatRate {
  rate: number;
  slab: string;
}

export const FIRM_FLAT_RATE: FlatRate = { rate: 0.3, slab: '30_Firm' };

/** Tax at a flat rate on the greater of 0 and `income`; the one row is shown even at 0. */
export function flatRateTax(income: number, flat: FlatRate = FIRM_FLAT_RATE): SlabResult {
  const value = flat.rate * Math.max(0, income);
  return { tax: value, rows: [{ slab: flat.slab, value }] };
}
