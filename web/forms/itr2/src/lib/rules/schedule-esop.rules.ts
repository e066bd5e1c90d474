// Schedule ESOP: per earlier year's block the tax deferred on start-up stock
// options that falls due this year and the balance carried forward.
import { messagesOf } from '../../../../../shared/src/lib/form-kit/check-kit';
import { declareReads } from '../../../../../shared/src/lib/form-kit/reads';
import { err, num, str, type FormRuleContext, type RuleOverrides } from '../../../../../shared/src/lib/form-kit/rule-kit';
import { rowNum, rowText } from '../../../../../shared/src/lib/form-kit/values';
import {
  esopAttributedTyped, esopAttributedWithinDeferral, esopBalanceCarriedForward, esopDateVerdict, esopTaxPayable, type EsopBlock,
} from '../../../../../shared/src/lib/schedules/heads/esop';
import { isHuf, rowsOf } from './salary-hp-reads';
import { SALARY_TEXTS as T } from './salary-hp.texts';

const E = 'ScheduleESOP';
/** Block suffix, its assessment year and the two-digit suffix of its total. */
export const ESOP_BLOCKS: ReadonlyArray<readonly [string, string, string]> = [
  ['2122', '2021-22', '21'], ['2223', '2022-23', '22'], ['2324', '2023-24', '23'], ['2425', '2024-25', '24'], ['2526', '2025-26', '25'],
];
const CURRENT_BLOCK = `${E}.ScheduleESOP2627_Type`;
/** This year's deferral, computed with the tax liability; 0 until that computation is there. */
export const TAX_DEFERRED_THIS_YEAR = 'PartB_TTI.ComputationOfTaxLiability.GrossTaxPay.TaxDeferred17';

const ids = (b: string) => {
  const block = `${E}.ScheduleESOP${b}_Type`;
  const ev = `${block}.ScheduleESOPEventDtls`;
  return { block, ev, rows: `${ev}.ScheduleESOPEventDtlsType`, bf: `${block}.TaxDeferredBFEarlierAY`, type: `${ev}.SecurityType`, ceased: `${ev}.CeasedEmployee` };
};

declareReads('ITR2', {
  formula: Object.fromEntries(
    ESOP_BLOCKS.flatMap(([b, , yy]) => {
      const i = ids(b);
      const inputs = [i.bf, i.type, i.ceased, i.rows, `${i.rows}.TaxAttributedAmt`];
      const rowInputs = [i.rows, i.bf, i.type, i.ceased];
      return [
        [`${i.block}.AssessmentYear`, [`${E}.PanofStartUp`, `${E}.DPIITRegNo`]],
        [`${i.rows}.TaxAttributedAmt`, rowInputs],
        [`${i.block}.TaxPayableCurrentAY`, inputs],
        [`${i.block}.BalanceTaxCF`, inputs],
        [`${i.block}.TotalTaxAttributedAmt${yy}`, [i.rows, `${i.rows}.TaxAttributedAmt`]],
        [`${i.ev}.DateOfCeasing`, [i.ceased]],
      ];
    }).concat([[`${CURRENT_BLOCK}.AssessmentYear`, [`${E}.PanofStartUp`, `${E}.DPIITRegNo`]]]),
  ),
  // The start-up is named once any block reports a deferral or an event.
  checks: Object.fromEntries(
    [`${E}.PanofStartUp`, `${E}.DPIITRegNo`].map((f) => [f, ESOP_BLOCKS.flatMap(([b]) => [ids(b).bf, ids(b).type, ids(b).ceased])]),
  ),
});

const PAN = /^[A-Z]{5}[0-9]{4}[A-Z]$/;

export function scheduleEsopRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const out: Record<string, RuleOverrides> = {};
  const s = (id: string) => str(ctx.getData(id));
  const m = messagesOf(ctx);
  const startUpNamed = () => s(`${E}.PanofStartUp`) !== '' && s(`${E}.DPIITRegNo`) !== '';
  const anyBlockFilled = () =>
    ESOP_BLOCKS.some(([b]) => num(ctx.getData(ids(b).bf)) > 0 || s(ids(b).type) !== '' || s(ids(b).ceased) !== '');
  out[E] = { isAvailable: () => !isHuf(ctx) };
  out[`${E}.PanofStartUp`] = {
    isMandatory: anyBlockFilled,
    checks: (e) => (PAN.test(str(e.value)) ? undefined : m.error(e.name, T.startUpPan)),
  };
  out[`${E}.DPIITRegNo`] = { isMandatory: anyBlockFilled };
  out[`${E}.TotalTaxAttributedAmt`] = { isEditable: () => false, Formula: () => 0 };
  out[`${CURRENT_BLOCK}.AssessmentYear`] = { isEditable: () => false, Formula: () => (startUpNamed() ? '2026-27' : undefined) };
  out[`${CURRENT_BLOCK}.BalanceTaxCF`] = { isEditable: () => false, Formula: () => num(ctx.getData(TAX_DEFERRED_THIS_YEAR)) };

  for (const [b, ay, yy] of ESOP_BLOCKS) {
    const i = ids(b);
    const block = (): EsopBlock => ({
      broughtForward: num(ctx.getData(i.bf)),
      securityType: s(i.type),
      ceased: s(i.ceased),
      attributed: rowsOf(ctx, i.rows).map((r) => rowNum(r, 'TaxAttributedAmt')),
    });
    const answered = () => s(i.type) !== '' || s(i.ceased) !== '';
    const sold = () => s(i.type) === 'FS' || s(i.type) === 'PS';
    const today = () => str(ctx.globals.get('systemDate')) || new Date().toISOString().slice(0, 10);
    const dateCheck = (key: string) => (e: { value: unknown }) => {
      const v = esopDateVerdict(str(e.value), ay, today());
      return v === 'early' ? err(key, 1) : v === 'future' ? err(key, 2) : undefined;
    };
    out[`${i.block}.AssessmentYear`] = { isEditable: () => false, Formula: () => (startUpNamed() ? ay : undefined) };
    out[i.bf] = { isMandatory: answered };
    out[i.type] = { isMandatory: () => num(ctx.getData(i.bf)) > 0 || s(i.ceased) !== '' };
    out[i.ceased] = { isMandatory: () => s(i.type) !== '' || num(ctx.getData(i.bf)) > 0 };
    out[`${i.ev}.DateOfCeasing`] = {
      isAvailable: () => s(i.ceased) === 'Y',
      isMandatory: () => s(i.ceased) === 'Y',
      checks: dateCheck(`${i.ev}.DateOfCeasing`),
    };
    out[i.rows] = {
      isAvailable: sold,
      isMandatory: sold,
      isEditable: sold,
      saveValidation: () => (sold() && !rowsOf(ctx, i.rows).some((r) => rowText(r, 'Date') !== '') ? err(i.rows, 1)[0] : ''),
    };
    out[`${i.rows}.Date`] = { checks: dateCheck(`${i.rows}.Date`) };
    out[`${i.rows}.TaxAttributedAmt`] = {
      isEditable: () => esopAttributedTyped(block()),
      // A full sale or leaving brings the whole deferral; only a partial sale is typed.
      Formula: () => (s(i.type) === 'FS' || (s(i.type) === 'PS' && s(i.ceased) === 'Y') ? num(ctx.getData(i.bf)) : undefined),
      saveValidation: () => (esopAttributedWithinDeferral(block()) ? '' : err(`${i.rows}.TaxAttributedAmt`, 1)[0]),
    };
    out[`${i.block}.TaxPayableCurrentAY`] = { isEditable: () => false, Formula: () => esopTaxPayable(block()) };
    out[`${i.block}.BalanceTaxCF`] = { isEditable: () => false, Formula: () => esopBalanceCarriedForward(block()) };
    out[`${i.block}.TotalTaxAttributedAmt${yy}`] = { isEditable: () => false, Formula: () => block().attributed.reduce((x, y) => x + y, 0) };
  }
  return out;
}
