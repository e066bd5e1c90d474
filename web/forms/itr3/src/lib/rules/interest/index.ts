// Rules of item 8 of Part B-TTI. 8a, 8b, 8c and 8da may be typed over and
// stand until their computed amount changes; 8d is open to original,
// belated and modified returns, recomputed every time except that an entry
// above its limit stays, with its message, until the user corrects it.
import { checkBasic } from 'orvane-shared/lib/engine/messages';
import type { FieldElement } from 'orvane-shared/lib/engine/types';
import { readers, type Readers } from 'orvane-shared/lib/form-kit/check-kit';
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { num, PASS, str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import type { Globals } from 'orvane-shared/lib/form-kit/values';
import { LATE_FEE_LIMIT } from 'orvane-shared/lib/tax/fees';
import { overriddenAmount, overrideKeys, recordTypedAmount, type OverrideLife } from 'orvane-shared/lib/tax/override';
import { INTEREST as I } from '../tax-line-ids';
import { FILING } from './common';
import { computed234F, computed234I, FEE_READS, REVISED_FEE_READS } from './fees';
import { computed234C, INSTALMENT_READS } from './instalments';
import { computed234A, computed234B, WALK_READS } from './walk';

/** Typed interest stands until new inputs change the computed amount. */
export const INTEREST_LIFE: OverrideLife = 'untilComputedChanges';
const TYPED: Record<string, { keys: ReturnType<typeof overrideKeys>; computed: (r: Readers, g: Globals) => number }> = {
  [I.i234A]: { keys: overrideKeys('234A'), computed: computed234A },
  [I.i234B]: { keys: overrideKeys('234B'), computed: computed234B },
  [I.i234C]: { keys: overrideKeys('234C'), computed: (r) => computed234C(r) },
  [I.f234I]: { keys: overrideKeys('234I'), computed: computed234I },
};
const FEE_OPEN_SECTIONS = ['11', '12', '19'];
const PARTS = [I.i234A, I.i234B, I.i234C, I.f234F, I.f234I];

interface Line {
  id: string;
  reads: readonly string[];
  formula: (r: Readers, g: Globals) => number | undefined;
}

const typedOver = (id: string) => (r: Readers, g: Globals) => overriddenAmount(g, TYPED[id].keys, INTEREST_LIFE, TYPED[id].computed(r, g));

// In the order they read each other: 8a and 8b walk over 8c, 8d and 8da.
export const INTEREST_LINES: Line[] = [
  { id: I.i234C, reads: INSTALMENT_READS, formula: typedOver(I.i234C) },
  { id: I.f234F, reads: FEE_READS, formula: (r, g) => (r.n(I.f234F) > LATE_FEE_LIMIT ? undefined : computed234F(r, g)) },
  { id: I.f234I, reads: REVISED_FEE_READS, formula: typedOver(I.f234I) },
  { id: I.i234B, reads: WALK_READS, formula: typedOver(I.i234B) },
  { id: I.i234A, reads: WALK_READS, formula: typedOver(I.i234A) },
  { id: I.total, reads: PARTS, formula: (r) => PARTS.reduce((s, id) => s + r.n(id), 0) },
];

export function interestRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const out: Record<string, RuleOverrides> = Object.fromEntries(
    INTEREST_LINES.map((c) => [c.id, { Formula: () => c.formula(r, ctx.globals), isEditable: () => false }]),
  );
  for (const [id, typed] of Object.entries(TYPED)) {
    out[id].isEditable = () => true;
    out[id].changeValidation = (e: FieldElement) => {
      const meta = ctx.fields.get(id)!;
      const basic = checkBasic(ctx.fields, e, meta.Pattern, meta.DataType, meta.Min, meta.Max);
      if (basic[0] !== '') return [basic[0], '', basic[1]];
      recordTypedAmount(ctx.globals, typed.keys, str(e.value) === '' ? undefined : num(e.value), typed.computed(r, ctx.globals));
      return PASS;
    };
  }
  out[I.f234F].isEditable = () => FEE_OPEN_SECTIONS.includes(r.s(FILING.section));
  return out;
}

declareReads('ITR3', { formula: Object.fromEntries(INTEREST_LINES.map((c) => [c.id, c.reads])), checks: {} });
