// Rules of Schedules 112A, 115AD and VDA: thin adapters from their field ids
// to the shared scrip and virtual-asset arithmetic.
import type { FieldElement } from '../../../../../../shared/src/lib/engine/types';
import { mergeAll, messagesOf, readers, rowPrefix } from '../../../../../../shared/src/lib/form-kit/check-kit';
import { str, type FormRuleContext, type RuleOverrides } from '../../../../../../shared/src/lib/form-kit/rule-kit';
import { scripEligible } from '../../../../../../shared/src/lib/schedules/capital-gains';
import { SCRIP_TEXTS as T } from '../../definition/messages-cg';
import { availability, COMPUTED, USER_FIELDS } from './computations';
import { categorised, GEN, S112A, S115AD, SCRIP_CELLS, VDA, type Reader, type ScripSchedule } from './ids';

const never = () => false;
const YEAR_END = '2026-03-31';
const DEDUCTIONS_LIMIT = 99999999999999;

function scheduleRules(ctx: FormRuleContext, r: Reader, s: ScripSchedule, other: ScripSchedule): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  const eligible = () => {
    const e = scripEligible(r.s(GEN.fiiFpi), r.s(GEN.residence), r.s(GEN.benefit115H));
    return s === S112A ? e.s112A : e.s115AD;
  };
  // While both schedules hold rows with a category (an imported return) both stay
  // shown with their rows, so nothing is dropped unseen; their saves are refused.
  const shown = () => eligible() && (!categorised(r, other) || availability(r).conflict);
  const category = (e: FieldElement) => {
    const row = rowPrefix(e.name, s.rows);
    return row === undefined ? '' : r.s(`${row}.ShareOnOrBefore`);
  };
  const out: Record<string, RuleOverrides> = {};
  for (const key of ctx.fields.keys()) if (key === s.part || key.startsWith(`${s.part}.`)) out[key] = { isAvailable: shown, isEditable: shown };
  out[s.rows] = {
    isAvailable: shown,
    isEditable: shown,
    saveValidation: (e) => (availability(r).conflict ? m.saveError(e.name, s === S112A ? T.bothSchedules112A : T.bothSchedules115AD) : ''),
  };
  const after = (e: FieldElement) => category(e) === 'AE';
  const rules: Record<string, RuleOverrides> = {
    [`${s.rows}.ISINCode`]: { isEditable: (e) => !after(e) },
    [`${s.rows}.ShareUnitName`]: { isEditable: (e) => !after(e) },
    [`${s.rows}.NumSharesUnits`]: { isEditable: (e) => !after(e) },
    [`${s.rows}.SalePricePerShareUnit`]: { isEditable: (e) => !after(e) },
    [`${s.rows}.FairMktValuePerShareunit`]: { isEditable: (e) => !after(e) },
    [`${s.rows}.TotSaleValue`]: { isEditable: (e) => category(e) !== 'BE' },
  };
  for (const c of SCRIP_CELLS) {
    const id = `${s.rows}.${c}`;
    const rule = s.mandatory[c];
    rules[id] = { ...rules[id], isMandatory: rule ? (e) => rule(category(e)) : () => true };
  }
  if (s === S112A) {
    rules[`${s.rows}.TotalDeductions`].saveValidation = (e) => {
      const total = r.rows(s.rows).reduce((sum, _, i) => sum + r.n(`${s.rows}.${i}.TotalDeductions`), 0);
      return total > DEDUCTIONS_LIMIT ? m.saveError(e.name, T.deductionsLimit) : '';
    };
  }
  return mergeAll(out, rules);
}

function vdaRules(ctx: FormRuleContext, r: Reader): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  const sibling = (e: FieldElement, name: string) => `${e.name.slice(0, e.name.lastIndexOf('.') + 1)}${name}`;
  return {
    [`${VDA}.DateofAcquisition`]: {
      checks: (e) => (str(e.value) > YEAR_END ? m.error(e.name, T.vdaAcquiredAfterYear) : undefined),
    },
    [`${VDA}.DateofTransfer`]: {
      checks: (e) => {
        const d = str(e.value);
        if (d > YEAR_END) return m.error(e.name, T.vdaTransferAfterYear);
        const acquired = r.s(sibling(e, 'DateofAcquisition'));
        return acquired !== '' && d < acquired ? m.error(e.name, T.vdaTransferBeforeAcquisition) : undefined;
      },
    },
  };
}

/** Every rule of the three schedules; each part takes its own. */
function allScripRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const issuer = (isin: string) => (isin === '' ? '' : (ctx.issuerOfIsin?.(isin) ?? ''));
  const computed: Record<string, RuleOverrides> = {};
  for (const c of COMPUTED) {
    computed[c.id] = { Formula: (e: FieldElement) => c.formula(r, e, issuer) };
    if (!USER_FIELDS.has(c.id)) computed[c.id].isEditable = never;
  }
  return mergeAll(computed, scheduleRules(ctx, r, S112A, S115AD), scheduleRules(ctx, r, S115AD, S112A), vdaRules(ctx, r));
}

const partOf = (part: string) => (ctx: FormRuleContext) =>
  Object.fromEntries(Object.entries(allScripRules(ctx)).filter(([id]) => id === part || id.startsWith(`${part}.`)));

export const schedule112ARules = partOf('Schedule112A');
export const schedule115ADRules = partOf('Schedule115AD');
export const scheduleVDARules = partOf('ScheduleVDA');
