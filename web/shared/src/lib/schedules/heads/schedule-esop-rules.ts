// Schedule ESOP: per earlier year's block the tax deferred on start-up stock
// options that falls due this year and the balance carried forward. The forms
// differ in a few flags per block, which they pass in.
import { messagesOf, readers } from '../../form-kit/check-kit';
import { declareReads } from '../../form-kit/reads';
import { err, num, str, type FormRuleContext, type RuleOverrides } from '../../form-kit/rule-kit';
import { rowNum, rowText } from '../../form-kit/values';
import { overriddenAmount, overrideKeys, recordTypedAmount } from '../../tax/override';
import {
  esopAttributedTyped, esopAttributedWithinDeferral, esopBalanceCarriedForward, esopDateVerdict, esopTaxPayable, type EsopBlock,
} from './esop';
import { isHuf, rowsOf } from './salary-hp-reads';

const E = 'ScheduleESOP';
const CURRENT_BLOCK = `${E}.ScheduleESOP2627_Type`;
/** This year's deferral, computed with the tax liability; 0 until that computation is there. */
export const TAX_DEFERRED_THIS_YEAR = 'PartB_TTI.ComputationOfTaxLiability.GrossTaxPay.TaxDeferred17';

export interface EsopBlockSpec {
  /** Block suffix ("2122"), its assessment year and the suffix of its total field. */
  suffix: string;
  year: string;
  total: string;
  /** The deferral of the block has run out: all of it falls due. */
  lapsed?: boolean;
  /** Whether a sale needs a dated row ("Tax Deferred details are required"). */
  datedSaleRequired: boolean;
  /** The date of ceasing: shown only on ceasing, or always (then editable only on ceasing); required on ceasing or never. */
  ceasingDateShown: 'ceased' | 'always';
  ceasingDateRequired: boolean;
  /** When a sale row's attributed tax is required: on any sale, on a partial sale while employed, or never. */
  attributedRequired?: 'sold' | 'partial';
  yearRequired?: boolean;
  balanceRequired?: boolean;
  /** The balance may be typed over; the typing stands until the computed balance moves. */
  balanceTyped?: boolean;
  totalEditable?: boolean;
}

export interface EsopForm {
  form: string;
  blocks: readonly EsopBlockSpec[];
  /** The field whose save check holds the attributed tax within the deferral. */
  sumCheckOn: 'attributed' | 'broughtForward';
  /** Whether emptying the date of ceasing once the employee has not ceased (a form keeping no hidden values needs none). */
  emptyCeasingDate: boolean;
  /** Whether a sale row's date is shown always (and required and editable only on a sale). */
  saleDateAlwaysShown: boolean;
  /** The PAN message when the pattern fails, for forms without it in the field's basic texts. */
  startUpPanText?: string;
}

const ids = (b: string) => {
  const block = `${E}.ScheduleESOP${b}_Type`;
  const ev = `${block}.ScheduleESOPEventDtls`;
  return { block, ev, rows: `${ev}.ScheduleESOPEventDtlsType`, bf: `${block}.TaxDeferredBFEarlierAY`, type: `${ev}.SecurityType`, ceased: `${ev}.CeasedEmployee` };
};

export function declareEsopReads(f: EsopForm): void {
  declareReads(f.form, {
    formula: Object.fromEntries(
      f.blocks.flatMap(({ suffix: b, total }) => {
        const i = ids(b);
        const inputs = [i.bf, i.type, i.ceased, i.rows, `${i.rows}.TaxAttributedAmt`];
        const rowInputs = [i.rows, i.bf, i.type, i.ceased];
        return [
          [`${i.block}.AssessmentYear`, [`${E}.PanofStartUp`, `${E}.DPIITRegNo`]],
          [`${i.rows}.TaxAttributedAmt`, rowInputs],
          [`${i.block}.TaxPayableCurrentAY`, inputs],
          [`${i.block}.BalanceTaxCF`, inputs],
          [`${i.block}.TotalTaxAttributedAmt${total}`, [i.rows, `${i.rows}.TaxAttributedAmt`]],
          [`${i.ev}.DateOfCeasing`, [i.ceased]],
        ];
      }).concat([
        [`${CURRENT_BLOCK}.AssessmentYear`, [`${E}.PanofStartUp`, `${E}.DPIITRegNo`]],
        [`${CURRENT_BLOCK}.BalanceTaxCF`, [TAX_DEFERRED_THIS_YEAR]],
      ]),
    ),
    // The start-up is named once any block reports a deferral or an event.
    checks: {
      ...Object.fromEntries(
        [`${E}.PanofStartUp`, `${E}.DPIITRegNo`].map((id) => [id, f.blocks.flatMap(({ suffix: b }) => [ids(b).bf, ids(b).type, ids(b).ceased])]),
      ),
      ...(f.sumCheckOn === 'broughtForward'
        ? Object.fromEntries(f.blocks.map(({ suffix: b }) => [ids(b).bf, [ids(b).rows, `${ids(b).rows}.TaxAttributedAmt`]]))
        : {}),
    },
  });
}

const PAN = /^[A-Z]{5}[0-9]{4}[A-Z]$/;

export function scheduleEsopRules(ctx: FormRuleContext, f: EsopForm): Record<string, RuleOverrides> {
  const out: Record<string, RuleOverrides> = {};
  const { n, s } = readers(ctx);
  const m = messagesOf(ctx);
  const startUpNamed = () => s(`${E}.PanofStartUp`) !== '' && s(`${E}.DPIITRegNo`) !== '';
  const anyBlockFilled = () =>
    f.blocks.some(({ suffix: b }) => n(ids(b).bf) > 0 || s(ids(b).type) !== '' || s(ids(b).ceased) !== '');
  out[E] = { isAvailable: () => !isHuf(ctx), isEditable: () => !isHuf(ctx) };
  // The start-up is named once any block is filled; an empty schedule asks for nothing.
  out[`${E}.PanofStartUp`] = {
    isMandatory: anyBlockFilled,
    ...(f.startUpPanText ? { checks: (e) => (PAN.test(str(e.value)) ? undefined : m.error(e.name, f.startUpPanText!)) } : {}),
  };
  out[`${E}.DPIITRegNo`] = { isMandatory: anyBlockFilled };
  out[`${E}.TotalTaxAttributedAmt`] = { isEditable: () => false, Formula: () => 0 };
  out[`${CURRENT_BLOCK}.AssessmentYear`] = { isEditable: () => false, Formula: () => (startUpNamed() ? '2026-27' : undefined) };
  out[`${CURRENT_BLOCK}.BalanceTaxCF`] = { isEditable: () => false, Formula: () => n(TAX_DEFERRED_THIS_YEAR) };

  for (const spec of f.blocks) {
    const { suffix: b, year: ay, total } = spec;
    const i = ids(b);
    const block = (): EsopBlock => ({
      broughtForward: n(i.bf),
      securityType: s(i.type),
      ceased: s(i.ceased),
      attributed: rowsOf(ctx, i.rows).map((r) => rowNum(r, 'TaxAttributedAmt')),
      lapsed: spec.lapsed,
    });
    const answered = () => s(i.type) !== '' || s(i.ceased) !== '';
    const sold = () => s(i.type) === 'FS' || s(i.type) === 'PS';
    const ceased = () => s(i.ceased) === 'Y';
    const today = () => str(ctx.globals.get('systemDate')) || new Date().toISOString().slice(0, 10);
    const dateCheck = (key: string) => (e: { value: unknown }) => {
      const v = esopDateVerdict(str(e.value), ay, today());
      return v === 'early' ? err(key, 1) : v === 'future' ? err(key, 2) : undefined;
    };
    const withinDeferral = () => esopAttributedWithinDeferral(block());
    const sumMessage = (id: string) => (withinDeferral() ? '' : err(id, 1)[0]);
    out[`${i.block}.AssessmentYear`] = {
      isEditable: () => false,
      Formula: () => (startUpNamed() ? ay : undefined),
      ...(spec.yearRequired ? { isMandatory: anyBlockFilled } : {}),
    };
    out[i.bf] = {
      isMandatory: answered,
      ...(f.sumCheckOn === 'broughtForward' ? { saveValidation: () => sumMessage(i.bf) } : {}),
    };
    out[i.type] = { isMandatory: () => n(i.bf) > 0 || s(i.ceased) !== '' };
    out[i.ceased] = { isMandatory: () => s(i.type) !== '' || n(i.bf) > 0 };
    out[`${i.ev}.DateOfCeasing`] = {
      ...(spec.ceasingDateShown === 'ceased' ? { isAvailable: ceased } : { isEditable: ceased }),
      isMandatory: () => spec.ceasingDateRequired && ceased(),
      ...(spec.ceasingDateShown === 'always' || f.emptyCeasingDate ? { isEditable: ceased } : {}),
      ...(f.emptyCeasingDate ? { Formula: () => (ceased() ? undefined : '') } : {}),
      checks: dateCheck(`${i.ev}.DateOfCeasing`),
    };
    out[i.rows] = {
      isAvailable: sold,
      isMandatory: sold,
      isEditable: sold,
      saveValidation: () =>
        spec.datedSaleRequired && sold() && !rowsOf(ctx, i.rows).some((r) => rowText(r, 'Date') !== '') ? err(i.rows, 1)[0] : '',
    };
    out[`${i.rows}.Date`] = {
      ...(f.saleDateAlwaysShown ? { isMandatory: sold, isEditable: sold } : {}),
      checks: dateCheck(`${i.rows}.Date`),
    };
    const partial = () => esopAttributedTyped(block());
    out[`${i.rows}.TaxAttributedAmt`] = {
      isEditable: partial,
      ...(spec.attributedRequired ? { isMandatory: spec.attributedRequired === 'sold' ? sold : partial } : {}),
      // A full sale or leaving brings the whole deferral; only a partial sale is typed.
      Formula: () => (s(i.type) === 'FS' || (s(i.type) === 'PS' && s(i.ceased) === 'Y') ? n(i.bf) : undefined),
      ...(f.sumCheckOn === 'attributed' ? { saveValidation: () => sumMessage(`${i.rows}.TaxAttributedAmt`) } : {}),
    };
    out[`${i.block}.TaxPayableCurrentAY`] = { isEditable: () => false, Formula: () => esopTaxPayable(block()) };
    const balanceKeys = overrideKeys(`esopBalance${b}`);
    out[`${i.block}.BalanceTaxCF`] = spec.balanceTyped
      ? {
          isEditable: () => true,
          Formula: () => overriddenAmount(ctx.globals, balanceKeys, 'untilComputedChanges', esopBalanceCarriedForward(block())),
          checks: (e) => {
            recordTypedAmount(ctx.globals, balanceKeys, str(e.value) === '' ? undefined : num(e.value), esopBalanceCarriedForward(block()));
            return undefined;
          },
        }
      : { isEditable: () => false, Formula: () => esopBalanceCarriedForward(block()) };
    if (spec.balanceRequired) out[`${i.block}.BalanceTaxCF`].isMandatory = () => true;
    out[`${i.block}.TotalTaxAttributedAmt${total}`] = {
      isEditable: () => !!spec.totalEditable,
      Formula: () => rowsOf(ctx, i.rows).reduce((x, r) => x + rowNum(r, 'TaxAttributedAmt'), 0),
    };
  }
  return out;
}
