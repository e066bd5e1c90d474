// The blocks of assets of Schedules DPM and DOA: one family of objects
// `DepreciationDetail` with the same rows, differing in the rate, the rows
// present and what the regime changes. The tables and the rules read this list.

/** The rows of a block, in the order the schedules number them. */
export const DPM_ROWS = [
  'WDVFirstDay', 'AdjustmentSec115BAC', 'Total', 'AdditionsGrThan180Days', 'RealizationTotalPeriod', 'FullRateDeprAmt',
  'AdditionsLessThan180Days', 'RealizationPeriodLessThan180days', 'HalfRateDeprAmt', 'DepreciationAtFullRate', 'DepreciationAtHalfRate',
  'AddlnDeprOnGT180DayAdditions', 'AddlnDeprOnLessThan180DayAdditions', 'AddlnDeprOnAssetLessThan180Days', 'TotalDepreciation',
  'DepDisAllowUs38_2', 'NetAggregateDepreciation', 'ProportionateAggDepreciation', 'ExpdrOnTrforSaleAsset', 'CapGainUs50', 'WDVLastDay',
] as const;
export type BlockRow = (typeof DPM_ROWS)[number];

/** Rows only plant and machinery has: the rule 5 adjustment and the additional depreciation. */
export const PM_ONLY: readonly BlockRow[] = [
  'AdjustmentSec115BAC', 'Total', 'AddlnDeprOnGT180DayAdditions', 'AddlnDeprOnLessThan180DayAdditions', 'AddlnDeprOnAssetLessThan180Days',
];
/** Rows the 45 % block lacks (no additions and no half rate). */
const NOT_45: readonly BlockRow[] = [
  'AdditionsGrThan180Days', 'AdditionsLessThan180Days', 'RealizationPeriodLessThan180days', 'HalfRateDeprAmt', 'DepreciationAtHalfRate',
  'AddlnDeprOnGT180DayAdditions', 'AddlnDeprOnLessThan180DayAdditions', 'AddlnDeprOnAssetLessThan180Days',
];
export const DOA_ROWS: readonly BlockRow[] = DPM_ROWS.filter((r) => !PM_ONLY.includes(r));

export type BlockKind = 'pm' | 'pm45' | 'land' | 'doa';

export interface DepreciationBlock {
  /** The block's object: the prefix of its fields' ids. */
  path: string;
  kind: BlockKind;
  rate: number;
  halfRate: number;
  rows: readonly BlockRow[];
  /** The schedule's serial numbers of the rows, as labels show them. */
  schedule: 'DPM' | 'DOA';
  /** The block's name in the "ceases to exist" warning. */
  ceases: string;
  /** Its row of Schedules DEP and DCG ("" for land): the path below the summary object, `*` for the summary group. */
  summary: string;
}

const DD = 'DepreciationDetail';
const pm = (rate: number, ceases: string): DepreciationBlock => ({
  path: `ScheduleDPM.PlantMachinery.Rate${rate}.${DD}`, kind: rate === 45 ? 'pm45' : 'pm', rate: rate / 100,
  halfRate: rate === 45 ? 0 : rate / 200, rows: rate === 45 ? DPM_ROWS.filter((r) => !NOT_45.includes(r)) : DPM_ROWS, schedule: 'DPM',
  ceases: `Block Depreciation - Plant and Machinery @ '${ceases}' ceases to exist.`, summary: `*PlantMachinery.DeprBlockTot${rate}Percent`,
});
const doa = (asset: string, rate: number, ceases: string, summary: string): DepreciationBlock => ({
  path: `ScheduleDOA.${asset}.Rate${rate}.${DD}`, kind: 'doa', rate: rate / 100, halfRate: rate / 200, rows: DOA_ROWS, schedule: 'DOA',
  ceases: `Block Depreciation - Other Assets @'${ceases}' ceases to exist`, summary,
});

export const BLOCKS: readonly DepreciationBlock[] = [
  pm(15, '15(i)'),
  pm(30, '30(i)'),
  pm(40, '40(iii)'),
  pm(45, '45(iv)'),
  { path: `ScheduleDOA.Land.${DD}`, kind: 'land', rate: 0, halfRate: 0, rows: ['WDVFirstDay', 'WDVLastDay'], schedule: 'DOA', ceases: '', summary: '' },
  doa('Building', 5, 'Building Rate 5%', '*Building.DeprBlockTot5Percent'),
  doa('Building', 10, 'Building Rate 10%', '*Building.DeprBlockTot10Percent'),
  doa('Building', 40, 'Building Rate 40%', '*Building.DeprBlockTot40Percent'),
  doa('FurnitureFittings', 10, 'Furniture Fittings Rate 10%', 'FurnitureSummary'),
  doa('IntangibleAssets', 25, 'Intangible Assets Rate 25%', 'IntangibleAssetSummary'),
  doa('Ships', 20, 'Ships Rate 20%', 'ShipsSummary'),
];

/** Serial numbers of the rows in each schedule. */
export const SERIAL: Record<'DPM' | 'DOA', Partial<Record<BlockRow, string>>> = {
  DPM: Object.fromEntries(DPM_ROWS.map((r, i) => [r, ['3a', '3b', '3', '4', '5', '6', '7', '8', '9', '10', '11', '12', '13', '14', '15', '16', '17', '18', '19', '20', '21'][i]])),
  DOA: Object.fromEntries(DOA_ROWS.map((r, i) => [r, String(i + 3)])),
};
