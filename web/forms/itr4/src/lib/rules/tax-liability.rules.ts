// Rules of Total_Tax_Liability: every computed line is a Formula over the
// shared arithmetic; D6 is typed (closed for a family or firm); D8, D9 and
// D11 may be typed over on the sections that allow it.
import type { RuleMap } from '../engine-api';
import { fieldIdsOf } from '../definition/itr4-definition';
import { checkBasic } from 'orvane-shared/lib/engine/messages';
import { buildRules, getError, num, PASS, stored, str, warn, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { readers } from 'orvane-shared/lib/form-kit/check-kit';
import { ID } from './personal-information.ids';
import { GTI } from './gross-total.ids';
import { VIA_IDS } from './deductions.ids';
import { INTEREST_COPIES, TAX } from './tax-liability.ids';
import { aboveFormLimit, cess, grossTax, netTax, rebate87A, taxAfterRebate, taxOnIncome, totalIncome } from './tax-computation';
import type { OverrideStore } from 'orvane-shared/lib/tax';
import { fee234F, fee234I, interest234A, interest234B, interest234C, refuseTyped, typeOver, type TypedOverAmount } from './interest';

const never = () => false;

/** Sections on which each typed-over amount may be entered. */
export const TYPED_OVER: ReadonlyArray<readonly [string, TypedOverAmount, readonly number[]]> = [
  [TAX.int234A, '234A', [11, 12]],
  [TAX.int234B, '234B', [11, 12, 21]],
  [TAX.fee234F, '234F', [11, 12]],
];

export function buildTotalTaxLiabilityRules(ctx: FormRuleContext): RuleMap {
  const r = readers(ctx);
  // The working values are replaced at registration: always reach them through the context.
  const g: OverrideStore = { get: (k) => ctx.globals.get(k), set: (k, v) => void ctx.globals.set(k, v) };
  const computed = (f: () => number): RuleOverrides => ({ isEditable: never, Formula: f });

  const rules: Record<string, RuleOverrides> = {
    [TAX.gtiCopy]: computed(() => r.n(GTI.totalWith112A)),
    [TAX.deductionsCopy]: computed(() => r.n(VIA_IDS.eligibleTotal)),
    [TAX.totalIncome]: {
      ...computed(() => totalIncome(r)),
      saveValidation: (e) => (aboveFormLimit(r) ? getError(e.name, 1) : ''),
    },
    [TAX.slabTax]: computed(() => {
      const slab = taxOnIncome(r);
      // Emptied on every computation, so no earlier branch's rows outlive it.
      g.set('TaxCalc', slab.rows);
      return slab.tax;
    }),
    [TAX.rebate]: computed(() => rebate87A(r)),
    [TAX.afterRebate]: computed(() => taxAfterRebate(r)),
    [TAX.cess]: computed(() => cess(r)),
    [TAX.grossTax]: computed(() => grossTax(r)),
    [TAX.relief89]: {
      isEditable: () => !['F', 'H'].includes(r.s(ID.status)),
      // Mandatory: an empty relief is 0.
      Formula: () => (stored(ctx, TAX.relief89) ? undefined : 0),
      checks: (e) => (num(e.value) > 0 ? warn(e.name, 1) : undefined),
    },
    [TAX.netTax]: computed(() => netTax(r)),
    [TAX.int234A]: { Formula: () => interest234A(r, g) },
    [TAX.int234B]: { Formula: () => interest234B(r, g) },
    [TAX.int234C]: computed(() => interest234C(r, g)),
    [TAX.fee234F]: { Formula: () => fee234F(r, g) },
    [TAX.fee234I]: computed(() => fee234I(r, g)),
    [TAX.totalInterest]: computed(() => INTEREST_COPIES.reduce((t, [, copy]) => t + r.n(copy), 0)),
    [TAX.netTaxCopy]: computed(() => r.n(TAX.netTax)),
    [TAX.totalInterestCopy]: computed(() => r.n(TAX.totalInterest)),
    [TAX.liability]: computed(() => r.n(TAX.netTax) + r.n(TAX.totalInterest)),
  };
  for (const [field, copy] of INTEREST_COPIES) rules[copy] = computed(() => r.n(field));

  // The change check runs for typing and for every confirm and whole-return
  // check alike; the shared override counts a figure only where it differs
  // from the amount computed now, so confirming computed figures arms nothing.
  for (const [id, key, sections] of TYPED_OVER) {
    rules[id] = {
      ...rules[id],
      isEditable: () => sections.includes(r.n(ID.returnFileSec)),
      changeValidation: (e) => {
        const meta = ctx.fields.get(id)!;
        const [error, params] = checkBasic(ctx.fields, e, meta.Pattern, meta.DataType, meta.Min, meta.Max);
        if (error !== '') {
          // Out of range: the typed amount stays with its message until corrected.
          refuseTyped(g, key);
          return [error, '', params];
        }
        typeOver(r, g, key, str(e.value) === '' ? undefined : num(e.value));
        return PASS;
      },
    };
  }
  return buildRules(ctx, fieldIdsOf('Total_Tax_Liability'), rules);
}
