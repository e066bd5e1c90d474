// Rules of Schedules DPM, DOA, DEP and DCG: each block's rows from the one
// block function, the section 50 check, and the two summaries.
import { FORMULA_DELETE, type FieldElement } from 'orvane-shared/lib/engine/types';
import { messagesOf, readers } from 'orvane-shared/lib/form-kit/check-kit';
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { num, stored, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { BLOCKS, type BlockRow, type DepreciationBlock } from '../../definition/sections/depreciation-blocks';
import { isTaxedInNew, isTaxedInOld } from 'orvane-shared/lib/return-facts/regime';
import { REGIME, REGIME_READS } from '../regime';
import { allowable, blockFigures, capitalGainFloor, CLOSED_45_ROWS, ZEROED_ROWS, zeroedRows } from './block';
import { depreciationTexts } from './texts';

/** Rows the user enters; the block function may still zero some of them. */
const ENTERED = new Set<BlockRow>([
  'WDVFirstDay', 'AdjustmentSec115BAC', 'AdditionsGrThan180Days', 'RealizationTotalPeriod', 'AdditionsLessThan180Days',
  'RealizationPeriodLessThan180days', 'AddlnDeprOnGT180DayAdditions', 'AddlnDeprOnLessThan180DayAdditions', 'AddlnDeprOnAssetLessThan180Days',
  'DepDisAllowUs38_2', 'ProportionateAggDepreciation', 'ExpdrOnTrforSaleAsset', 'CapGainUs50',
]);
const enteredRows = (b: DepreciationBlock) => b.rows.filter((r) => ENTERED.has(r));
const blockReads = (b: DepreciationBlock) => [...enteredRows(b).map((r) => `${b.path}.${r}`), ...REGIME_READS];
const zeroable = (b: DepreciationBlock, row: BlockRow) => ZEROED_ROWS.includes(row) || (b.kind === 'pm45' && CLOSED_45_ROWS.includes(row));
const hasFormula = (b: DepreciationBlock, row: BlockRow) => (b.kind === 'land' ? row === 'WDVLastDay' : !ENTERED.has(row) || zeroable(b, row));
// A zeroed row reads only the regime and the section 50 row, so the rows computed from the entries read no cycle.
const formulaReads = (b: DepreciationBlock, row: BlockRow) =>
  zeroable(b, row) ? [...(row === 'CapGainUs50' ? [] : [`${b.path}.CapGainUs50`]), ...REGIME_READS] : blockReads(b);

/** Where a block's row sits in Schedule DEP or DCG. */
export function summaryId(b: DepreciationBlock, gains: boolean): string {
  const [key, object, suffix] = gains ? ['ScheduleDCG', 'SummaryFromDeprSchCG', 'CG'] : ['ScheduleDEP', 'SummaryFromDeprSch', ''];
  const row = b.summary.startsWith('*') ? b.summary.slice(1).replace('.', `Summary${suffix}.`) : b.summary;
  return `${key}.${object}.${row}`;
}
const RATED = BLOCKS.filter((b) => b.kind !== 'land');

function summaryIds(gains: boolean) {
  const [key, object, suffix] = gains ? ['ScheduleDCG', 'SummaryFromDeprSchCG', 'CG'] : ['ScheduleDEP', 'SummaryFromDeprSch', ''];
  const base = `${key}.${object}`;
  const pm = `${base}.PlantMachinerySummary${suffix}`;
  const building = `${base}.BuildingSummary${suffix}`;
  const rowsOf = (group: string) => RATED.map((b) => summaryId(b, gains)).filter((id) => id.startsWith(`${group}.`));
  const plantTotal = `${pm}.TotPlntMach`;
  const buildingTotal = `${building}.TotBuildng`;
  const others = ['FurnitureSummary', 'IntangibleAssetSummary', 'ShipsSummary'].map((r) => `${base}.${r}`);
  return {
    sums: [
      [plantTotal, rowsOf(pm)],
      [buildingTotal, rowsOf(building)],
      [`${base}.TotalDepreciation`, [plantTotal, buildingTotal, ...others]],
    ] as Array<[string, string[]]>,
  };
}

declareReads('ITR3', {
  formula: Object.fromEntries([
    ...BLOCKS.flatMap((b) => b.rows.filter((r) => hasFormula(b, r)).map((r) => [`${b.path}.${r}`, formulaReads(b, r)])),
    ...RATED.flatMap((b) => [[summaryId(b, false), blockReads(b)], [summaryId(b, true), blockReads(b)]]),
    ...[false, true].flatMap((g) => summaryIds(g).sums),
  ]),
  checks: Object.fromEntries(RATED.flatMap((b) => [
    [`${b.path}.CapGainUs50`, blockReads(b)],
    [`${b.path}.DepDisAllowUs38_2`, blockReads(b)],
    [`${b.path}.ProportionateAggDepreciation`, blockReads(b)],
  ])),
});

const never = () => false;

function blockRules(ctx: FormRuleContext, b: DepreciationBlock): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const m = messagesOf(ctx);
  const answer = (id: string) => r.s(id);
  const entered = (row: BlockRow) => r.n(`${b.path}.${row}`);
  const figures = () => blockFigures(b, entered, isTaxedInNew(REGIME, answer));
  const t = depreciationTexts(b);
  const out: Record<string, RuleOverrides> = {};
  const notNew = () => !isTaxedInNew(REGIME, answer);
  // The rows of a block are asked for (and written as 0 when empty) once any of them is entered.
  const inUse = () => enteredRows(b).some((row) => stored(ctx, `${b.path}.${row}`));
  const mandatory = (row: BlockRow) => ctx.fields.get(`${b.path}.${row}`)?.Mandatory === true;
  out[b.path] = { isMandatory: inUse };
  for (const row of b.rows) {
    const id = `${b.path}.${row}`;
    // An empty entry stays empty; a block nobody entered holds no computed rows either.
    const formula = zeroable(b, row)
      ? () => (stored(ctx, id) ? zeroedRows(b, entered, isTaxedInNew(REGIME, answer))[row] : undefined)
      : () => (inUse() ? figures()[row] : FORMULA_DELETE);
    const o: RuleOverrides = hasFormula(b, row) ? { Formula: formula } : {};
    if (!ENTERED.has(row)) o.isEditable = never;
    // Additional depreciation is not allowed under the new regime; the 45 % block closes under it.
    if (row.startsWith('AddlnDepr')) o.isEditable = notNew;
    if (b.kind === 'pm45' && (ENTERED.has(row) || row === 'WDVLastDay')) o.isEditable = notNew;
    if (row === 'AdjustmentSec115BAC') o.isEditable = () => !isTaxedInOld(REGIME, answer);
    if (mandatory(row)) o.isMandatory = inUse;
    out[id] = o;
  }
  if (b.kind === 'pm45') out[b.path] = { ...out[b.path], isEditable: notNew };
  if (b.kind === 'land') return out;
  const cg = `${b.path}.CapGainUs50`;
  out[cg] = {
    ...out[cg],
    // An entry below the block's own figure is replaced by it; any non-zero amount ends the block.
    checks: (e: FieldElement) => {
      const k = capitalGainFloor(b, entered);
      let error = '';
      let value = num(e.value);
      if (value < k) {
        ctx.setData(e.name, k);
        error = m.error(e.name, t.floor)[0];
        value = k;
      }
      const warning = value !== 0 ? m.warning(e.name, t.ceases)[1] : '';
      return [error, warning, { dynamicKey: k }];
    },
  };
  const dis = `${b.path}.DepDisAllowUs38_2`;
  out[dis] = { ...out[dis], checks: (e) => (num(e.value) > (figures().TotalDepreciation ?? 0) ? m.error(e.name, t.disallowed) : undefined) };
  const prop = `${b.path}.ProportionateAggDepreciation`;
  out[prop] = { ...out[prop], checks: (e) => (num(e.value) > (figures().NetAggregateDepreciation ?? 0) ? m.error(e.name, t.proportionate) : undefined) };
  return out;
}

function summaryRules(ctx: FormRuleContext, gains: boolean): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const answer = (id: string) => r.s(id);
  const out: Record<string, RuleOverrides> = {};
  for (const b of RATED) {
    const entered = (row: BlockRow) => r.n(`${b.path}.${row}`);
    out[summaryId(b, gains)] = {
      isEditable: never,
      Formula: () => {
        const f = blockFigures(b, entered, isTaxedInNew(REGIME, answer));
        if (gains) return f.CapGainUs50 ?? entered('CapGainUs50');
        return allowable(f.ProportionateAggDepreciation ?? entered('ProportionateAggDepreciation'), f.NetAggregateDepreciation ?? 0);
      },
    };
  }
  for (const [id, parts] of summaryIds(gains).sums) out[id] = { isEditable: never, Formula: () => parts.reduce((s, p) => s + r.n(p), 0) };
  return out;
}

export const depreciationRules = (ctx: FormRuleContext): Record<string, RuleOverrides> =>
  Object.assign({}, ...BLOCKS.map((b) => blockRules(ctx, b)), summaryRules(ctx, false), summaryRules(ctx, true));
