// Head B4: the nature rows (offered codes, repeats, the description, the
// family-pension deduction, the dividend periods) and the head's income, over
// the shared other-sources arithmetic.
import type { FieldElement } from '../engine-api';
import { err, getError, num, str, warn, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { readers, rowPrefix } from 'orvane-shared/lib/form-kit/check-kit';
import { deductionUs57iiaLimit, followFirstBucket, table10Balanced } from 'orvane-shared/lib/schedules/heads/other-sources';
import { isTaxedInNew, isTaxedInOld } from 'orvane-shared/lib/return-facts/regime';
import { REGIME } from './regime';
import { ID } from './personal-information.ids';
import { B4, LATER_PERIODS, NATURES_HUF_FIRM } from './other-sources.ids';

type Row = Record<string, unknown>;
const nature = (r: Row) => str((r['Grp3'] as Row | undefined)?.['OthSrcNatureDesc']);
const amount = (r: Row) => num((r['Grp3'] as Row | undefined)?.['OthSrcOthAmount']);

export function otherSourcesOverrides(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const rows = () => r.rows(B4.rows);
  /** A cell of the row the element stands in. */
  const cell = (e: FieldElement, rel: string) => {
    const row = rowPrefix(e.name, B4.rows);
    return row ? ctx.getData(`${row}.${rel}`) : undefined;
  };
  const natureOf = (e: FieldElement) => str(cell(e, 'Grp3.OthSrcNatureDesc'));
  const of = (code: string) => (e: FieldElement) => natureOf(e) === code;
  const familyOrFirm = () => ['H', 'F'].includes(r.s(ID.status));
  const rowIndexOf = (e: FieldElement) => Number(new RegExp(`^${B4.rows.replace(/\./g, '\\.')}\\.(\\d+)\\.`).exec(e.name)?.[1] ?? -1);
  const deduction = () => rows().filter((r) => nature(r) === 'FAP').reduce((s, r) => s + num(r['DeductionUs57iia_Dummy1']), 0);
  const laterSum = (e: FieldElement) => LATER_PERIODS.reduce((s, k) => s + num(cell(e, `DividendInc.DateRange.${k}`)), 0);

  return {
    [B4.nature]: {
      // Each nature once, "OTH" as often as needed; a family or firm reports five of them.
      EnumCondition: (e) => {
        const open = ctx.uniqueEnum(e.name);
        const offered = open.includes('OTH') ? open : [...open, 'OTH'];
        return familyOrFirm() ? offered.filter((c) => NATURES_HUF_FIRM.includes(String(c))) : offered;
      },
      checks: (e) => {
        const v = str(e.value);
        const i = rowIndexOf(e);
        return v !== 'OTH' && rows().some((r, j) => j !== i && nature(r) === v) ? err(e.name, 2) : undefined;
      },
    },
    [B4.description]: { isAvailable: of('OTH'), isMandatory: of('OTH') },
    [B4.amount]: { checks: (e) => (natureOf(e) === 'DIV' && num(e.value) > 0 ? warn(e.name, 1) : undefined) },
    [B4.rowDeduction]: {
      isAvailable: of('FAP'),
      isMandatory: of('FAP'),
      checks: (e) => {
        const pension = num(cell(e, 'Grp3.OthSrcOthAmount'));
        const claim = num(e.value);
        let k = 0;
        if (isTaxedInOld(REGIME, r) && claim > deductionUs57iiaLimit(pension, true)) k = 1;
        if (isTaxedInNew(REGIME, r) && claim > deductionUs57iiaLimit(pension, false)) k = 2;
        return k ? err(e.name, k) : undefined;
      },
    },
    [B4.pensionAfter]: {
      isAvailable: of('FAP'),
      isMandatory: of('FAP'),
      Formula: (e) => num(cell(e, 'Grp3.OthSrcOthAmount')) - num(cell(e, 'DeductionUs57iia_Dummy1')),
    },
    [B4.dividend]: {
      isAvailable: of('DIV'),
      isMandatory: of('DIV'),
      saveValidation: (e) => {
        const periods = [num(cell(e, 'DividendInc.DateRange.Upto15Of6')), ...LATER_PERIODS.map((k) => num(cell(e, `DividendInc.DateRange.${k}`)))];
        return table10Balanced(num(cell(e, 'Grp3.OthSrcOthAmount')), periods) ? '' : getError(e.name, 1);
      },
    },
    [B4.firstPeriod]: {
      // A dividend not spread over the periods counts as received by 15 June; what a later period takes leaves it.
      Formula: (e) => {
        const whole = num(cell(e, 'Grp3.OthSrcOthAmount'));
        const later = LATER_PERIODS.map((k) => num(cell(e, `DividendInc.DateRange.${k}`)));
        return natureOf(e) === 'DIV' && whole > 0 ? followFirstBucket(ctx.globals, e.name, whole, later, num(ctx.getData(e.name))) : undefined;
      },
      checks: (e) => (num(e.value) > 0 ? warn(e.name, 1) : undefined),
    },
    [B4.deduction]: { isEditable: () => false, Formula: () => deduction() },
    [B4.income]: { isEditable: () => false, Formula: () => Math.max(0, rows().reduce((s, r) => s + amount(r), 0) - deduction()) },
  };
}

/** The dividend periods are shown only in a dividend row. */
export function otherSourcesDefaults(ctx: FormRuleContext) {
  return (id: string): RuleOverrides => {
    if (!id.startsWith(B4.dividend + '.')) return {};
    return {
      isAvailable: (e) => {
        const row = rowPrefix(e.name, B4.rows);
        return !!row && str(ctx.getData(`${row}.Grp3.OthSrcNatureDesc`)) === 'DIV';
      },
    };
  };
}
