// One block of assets by the written-down-value method: what each row of the
// block holds, from the amounts entered in it. Pure arithmetic, no engine.
import { roundToRupee } from 'orvane-shared/lib/tax/rounding';
import type { BlockRow, DepreciationBlock } from '../../definition/sections/depreciation-blocks';

/** A row's value: a number the formula writes, or undefined where the entered amount stands. */
export type BlockFigures = Partial<Record<BlockRow, number | undefined>>;

/**
 * The rows of a block. `entered` reads a row as stored (0 when empty).
 * A non-zero section 50 gain or loss marks the block as ceasing: its
 * depreciation, disallowance, proportionate share and closing value are 0.
 * Under the new regime the additional depreciation is 0, and so is the
 * whole 45 % block.
 */
export function blockFigures(b: DepreciationBlock, entered: (row: BlockRow) => number, newRegime: boolean): BlockFigures {
  if (b.kind === 'land') return { WDVLastDay: entered('WDVFirstDay') };
  const out: BlockFigures = zeroedRows(b, entered, newRegime);
  const has = (r: BlockRow) => b.rows.includes(r);
  const v = (r: BlockRow) => (has(r) ? entered(r) : 0);
  const effective = (r: BlockRow) => (r in out ? out[r] ?? v(r) : v(r));
  const opening = effective('WDVFirstDay');
  const ceased = effective('CapGainUs50') !== 0;
  if (has('Total')) out.Total = opening + v('AdjustmentSec115BAC');
  const base = opening + v('AdditionsGrThan180Days') - effective('RealizationTotalPeriod');
  const halfBase = v('AdditionsLessThan180Days') - v('RealizationPeriodLessThan180days') + Math.min(0, base);
  out.FullRateDeprAmt = Math.max(0, base);
  if (has('HalfRateDeprAmt')) out.HalfRateDeprAmt = Math.max(0, halfBase);
  out.DepreciationAtFullRate = ceased ? 0 : roundToRupee(b.rate * out.FullRateDeprAmt);
  if (has('DepreciationAtHalfRate')) out.DepreciationAtHalfRate = ceased ? 0 : roundToRupee(b.halfRate * (out.HalfRateDeprAmt ?? 0));
  out.TotalDepreciation = (['DepreciationAtFullRate', 'DepreciationAtHalfRate', 'AddlnDeprOnGT180DayAdditions', 'AddlnDeprOnLessThan180DayAdditions',
    'AddlnDeprOnAssetLessThan180Days'] as const).reduce((s, r) => s + (has(r) ? effective(r) : 0), 0);
  out.NetAggregateDepreciation = Math.max(0, out.TotalDepreciation - effective('DepDisAllowUs38_2'));
  out.WDVLastDay = ceased ? 0 : Math.max(0, out.FullRateDeprAmt + (out.HalfRateDeprAmt ?? 0) - out.TotalDepreciation + Math.min(0, halfBase));
  return out;
}

/** Entered rows the formulas zero: additional depreciation under the new regime, the closed 45 % block, and a ceasing block's rows. */
export const ZEROED_ROWS: readonly BlockRow[] = ['AddlnDeprOnGT180DayAdditions', 'AddlnDeprOnLessThan180DayAdditions', 'AddlnDeprOnAssetLessThan180Days',
  'DepDisAllowUs38_2', 'ProportionateAggDepreciation'];
export const CLOSED_45_ROWS: readonly BlockRow[] = ['WDVFirstDay', 'RealizationTotalPeriod', 'ExpdrOnTrforSaleAsset', 'CapGainUs50'];

/**
 * The entered rows a formula writes (0), from the regime and the section 50
 * row alone; undefined leaves the entry.
 */
export function zeroedRows(b: DepreciationBlock, entered: (row: BlockRow) => number, newRegime: boolean): BlockFigures {
  const out: BlockFigures = {};
  if (b.kind === 'land') return out;
  const closed45 = b.kind === 'pm45' && newRegime;
  const ceased = !closed45 && entered('CapGainUs50') !== 0;
  if (b.kind === 'pm45') for (const r of CLOSED_45_ROWS) out[r] = closed45 ? 0 : undefined;
  for (const r of ZEROED_ROWS) {
    if (!b.rows.includes(r)) continue;
    const zero = r.startsWith('AddlnDepr') ? newRegime || ceased : closed45 || ceased;
    out[r] = zero ? 0 : undefined;
  }
  return out;
}

/**
 * The section 50 gain or loss the block's own figures give (K): realisation
 * less the opening value, the additions and the transfer costs. An entry below
 * it is replaced by it.
 */
export function capitalGainFloor(b: DepreciationBlock, entered: (row: BlockRow) => number): number {
  const v = (r: BlockRow) => (b.rows.includes(r) ? entered(r) : 0);
  return v('RealizationTotalPeriod') + v('RealizationPeriodLessThan180days') - v('WDVFirstDay') - v('AdditionsGrThan180Days')
    - v('AdditionsLessThan180Days') - v('ExpdrOnTrforSaleAsset');
}

/** The block's depreciation for Schedule DEP: the proportionate share when there is one, else the net depreciation. */
export const allowable = (proportionate: number, net: number) => (proportionate > 0 ? proportionate : net);
