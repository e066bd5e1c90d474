// Schedules DPM and DOA, edited on one page (the group ScheduleDPMDOA): each
// block of assets written from the one row list of depreciation-blocks.ts.
import { BLOCKS, SERIAL, type BlockRow, type DepreciationBlock } from './depreciation-blocks';

// Each row's label after its serial number; `{n}` names another row by its number.
const LABELS: Record<BlockRow, string> = {
  WDVFirstDay: 'Written down value on the first day of previous year',
  AdjustmentSec115BAC: 'Adjustment as per second proviso to sub-section (3) of section 115BAC read with rule 5',
  Total: 'Total ({WDVFirstDay} + {AdjustmentSec115BAC})',
  AdditionsGrThan180Days: 'Additions for a period of 180 days or more in the previous year',
  RealizationTotalPeriod: 'Consideration or other realization during the previous year out of {WDVFirstDay} or {AdditionsGrThan180Days}',
  FullRateDeprAmt: 'Amount on which depreciation at full rate to be allowed ({WDVFirstDay} + {AdditionsGrThan180Days} - {RealizationTotalPeriod}) (enter 0, if result is negative)',
  AdditionsLessThan180Days: 'Additions for a period of less than 180 days in the previous year',
  RealizationPeriodLessThan180days: 'Consideration or other realizations during the year out of {AdditionsLessThan180Days}',
  HalfRateDeprAmt: 'Amount on which depreciation at half rate to be allowed ({AdditionsLessThan180Days} - {RealizationPeriodLessThan180days}) (enter 0, if result is negative)',
  DepreciationAtFullRate: 'Depreciation on {FullRateDeprAmt} at full rate',
  DepreciationAtHalfRate: 'Depreciation on {HalfRateDeprAmt} at half rate',
  AddlnDeprOnGT180DayAdditions: 'Additional depreciation, if any, on {AdditionsGrThan180Days}',
  AddlnDeprOnLessThan180DayAdditions: 'Additional depreciation, if any, on {AdditionsLessThan180Days}',
  AddlnDeprOnAssetLessThan180Days: 'Additional depreciation relating to immediately preceding year on asset put to use for less than 180 days',
  TotalDepreciation: 'Total depreciation',
  DepDisAllowUs38_2: 'Depreciation disallowed under section 38(2) of the I.T. Act (out of column {TotalDepreciation})',
  NetAggregateDepreciation: 'Net aggregate depreciation ({TotalDepreciation} - {DepDisAllowUs38_2})',
  ProportionateAggDepreciation: 'Proportionate aggregate depreciation allowable in the event of succession, amalgamation, demerger etc. (out of column {NetAggregateDepreciation})',
  ExpdrOnTrforSaleAsset: 'Expenditure incurred in connection with transfer of asset/ assets',
  CapGainUs50: 'Capital gains/ loss under section 50 (enter negative only if block ceases to exist)',
  WDVLastDay: 'Written down value on the last day of previous year (enter 0 if result is negative)',
};

const OPTIONAL = new Set<BlockRow>(['AdjustmentSec115BAC', 'Total', 'AddlnDeprOnGT180DayAdditions', 'AddlnDeprOnLessThan180DayAdditions', 'AddlnDeprOnAssetLessThan180Days']);

function rowLine(b: DepreciationBlock, row: BlockRow, indent: string): string {
  const serial = SERIAL[b.schedule];
  const label = LABELS[row].replace(/\{(\w+)\}/g, (_, r: BlockRow) => serial[r] ?? r);
  const optional = OPTIONAL.has(row) || (b.kind === 'pm45' && row === 'WDVLastDay');
  const type = optional ? 'i' : 'i!';
  const range = row === 'CapGainUs50' ? 'samt' : 'amt';
  return `${indent}${row} |  | ${type} | ${range} |  |  |  |  | ${serial[row]}. ${label}`;
}

const block = (b: DepreciationBlock, label: string, indent: string) =>
  [`${indent}DepreciationDetail |  | o! |  |  |  |  |  | ${label}`, ...b.rows.map((r) => rowLine(b, r, `${indent}  `))].join('\n');
const byPath = (path: string) => BLOCKS.find((b) => b.path.startsWith(path))!;
const rateObject = (asset: string, rate: number, rateLabel: string, blockLabel: string, indent = '    ') =>
  `${indent}Rate${rate} |  | o |  |  |  |  |  | ${rateLabel}\n${block(byPath(`${asset}.Rate${rate}.`), blockLabel, `${indent}  `)}`;

const PM = 'ScheduleDPM.PlantMachinery';
export const TABLE_ScheduleDPM = `
ScheduleDPM |  | o |  |  |  |  |  | Schedule DPM - Depreciation on Plant and Machinery
  PlantMachinery |  | o! |  |  |  |  |  | Plant and machinery
${rateObject(PM, 15, 'Rate 15%', '(i) 15')}
${rateObject(PM, 30, 'Rate 30%', '(ii) 30')}
${rateObject(PM, 40, 'Rate 40%', '(iii) 40')}
${rateObject(PM, 45, 'Rate 45%', '(iv) 45')}
`;

const DOA = 'ScheduleDOA';
export const TABLE_ScheduleDOA = `
ScheduleDOA |  | o |  |  |  |  |  | Schedule DOA - Depreciation on other assets
  ScheduleDOA.ScheduleDOA_Gr3 | GROUP | o |  |  |  |  |  | Block of assets
  Land |  | o |  |  |  |  |  | Land
${block(byPath(`${DOA}.Land.`), 'Rate nil (i)', '    ')}
  Building |  | o |  |  |  |  |  | Building (not including land)
${rateObject(`${DOA}.Building`, 5, 'Rate 5%', 'Rate5% (ii)')}
${rateObject(`${DOA}.Building`, 10, 'Rate 10%', 'Rate10% (iii)')}
${rateObject(`${DOA}.Building`, 40, 'Rate 40%', 'Rate40% (iv)')}
  FurnitureFittings |  | o |  |  |  |  |  | Furniture and Fittings
${rateObject(`${DOA}.FurnitureFittings`, 10, 'Rate 10%', 'Rate10% (v)')}
  IntangibleAssets |  | o |  |  |  |  |  | Intangible assets
${rateObject(`${DOA}.IntangibleAssets`, 25, 'Rate 25%', 'Rate25% (vi)')}
  Ships |  | o |  |  |  |  |  | Ships
${rateObject(`${DOA}.Ships`, 20, 'Rate 20%', 'Rate20% (vii)')}
`;

export const TABLE_ScheduleDPMDOA = `
ScheduleDPMDOA | GROUP | o |  |  |  |  | scheduledpmdoa | Schedule DPM-DOA
  ScheduleDPMDOA.ScheduleDPMDOA_Gr914 | GROUP | o |  |  |  |  |  | 1. Block of assets
`;
