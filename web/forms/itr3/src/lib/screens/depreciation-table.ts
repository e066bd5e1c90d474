// Schedules DPM and DOA as the form prints them: a row per serial number, a
// column per block of assets, the block's asset class and rate heading its
// column; a cell stays empty where the block has no such row.
import type { FigureTable, HeadingPanel } from 'orvane-shared/lib/screens/ui/tree-edit-screen';
import { BLOCKS, DOA_ROWS, DPM_ROWS, type BlockRow, type DepreciationBlock } from '../definition/sections/depreciation-blocks';

const DPM = BLOCKS.filter((b) => b.schedule === 'DPM');
const DOA = BLOCKS.filter((b) => b.schedule === 'DOA');

/** The asset-class object a block lies in ("ScheduleDOA.Building"). */
const assetClass = (b: DepreciationBlock) => b.path.split('.').slice(0, 2).join('.');

function blockTable(blocks: readonly DepreciationBlock[], rows: readonly BlockRow[], head: string, cornerText?: string): FigureTable {
  // Each row is named by the label of a block that has every row.
  const full = blocks.find((b) => rows.every((r) => b.rows.includes(r)))!;
  return {
    heads: [{ label: head, cells: blocks.map(assetClass) }],
    cornerText,
    columns: blocks.map((b) => b.path),
    labelledColumns: true,
    rows: rows.map((r) => ({ label: `${full.path}.${r}`, cells: blocks.map((b) => (b.rows.includes(r) ? `${b.path}.${r}` : '')) })),
    fields: true,
    notes: blocks.map((b) => b.path.slice(0, b.path.lastIndexOf('.'))),
  };
}

export const DEPRECIATION_FIGURE_TABLES: Readonly<Record<string, FigureTable>> = {
  ScheduleDPM: blockTable(DPM, DPM_ROWS, 'ScheduleDPMDOA.ScheduleDPMDOA_Gr914', 'dpm_rate'),
  ScheduleDOA: blockTable(DOA, DOA_ROWS, 'ScheduleDOA.ScheduleDOA_Gr3'),
};

/** The two schedules open and close on their page (Expand All, Collapse All). */
export const DEPRECIATION_PANELS: Readonly<Record<string, HeadingPanel>> = { ScheduleDPM: {}, ScheduleDOA: {} };
