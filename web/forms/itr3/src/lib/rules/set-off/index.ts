// ITR-3's Schedules CYLA, BFLA and CFL: thin adapters from their field ids to
// the shared set-off arithmetic, and what each formula and check reads.
import type { FieldElement } from 'orvane-shared/lib/engine/types';
import { mergeAll, readers } from 'orvane-shared/lib/form-kit/check-kit';
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { REGIME_READS, REGIME } from '../regime';
import { setOffChecks } from './checks';
import { BFLA_READS, COMPUTED_READS, computedCells, CYLA_READS } from './computations';
import {
  BFLA, BFLA_TYPED, CFL, CFL_BUS_ADJUSTED, CFL_YEARS, cflSummary, cflYearId, CYLA, CYLA_HOUSE, CYLA_TYPED, KINDS, SOURCES,
} from './ids';
import { bflaEditing, currentLossTyped, cylaEditing } from './view';
import { isTaxedInNew, isTaxedInOld } from 'orvane-shared/lib/return-facts/regime';

const never = () => false;

function setOffRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const out: Record<string, RuleOverrides> = {};
  for (const c of computedCells((flag) => ctx.globals.set(flag, true))) out[c.id] = { Formula: (e: FieldElement) => c.formula(r, e), isEditable: never };
  // Edit mode opens the set-off cells; the house-property ones only under the old regime.
  for (const id of CYLA_TYPED) out[id].isEditable = id.endsWith(CYLA_HOUSE) ? () => cylaEditing(r) && isTaxedInOld(REGIME, r) : () => cylaEditing(r);
  for (const id of BFLA_TYPED) out[id].isEditable = () => bflaEditing(r);
  for (const k of KINDS) out[cflSummary('CurrentAYloss', k)].isEditable = () => currentLossTyped(r);
  for (const y of CFL_YEARS) if (y.kinds.includes('bus')) out[cflYearId(y.row, CFL_BUS_ADJUSTED)].isEditable = () => isTaxedInNew(REGIME, r);
  return mergeAll(out, setOffChecks(r, () => str(ctx.globals.get('systemDate'))));
}

const only = (key: string) => (ctx: FormRuleContext) => Object.fromEntries(Object.entries(setOffRules(ctx)).filter(([id]) => id.startsWith(`${key}.`)));

export const scheduleCYLARules = only(CYLA);
export const scheduleBFLARules = only(BFLA);
export const scheduleCFLRules = only(CFL);

// The checks read what the formulas of their schedule read, and Schedule UD's rows.
const CHECK_READS = [...BFLA_READS, SOURCES.udRows, ...REGIME_READS];
declareReads('ITR3', {
  formula: Object.fromEntries(COMPUTED_READS.map((c) => [c.id, c.reads])),
  checks: {
    ...Object.fromEntries(
      Object.keys(setOffRules({ getData: () => undefined, globals: new Map() } as unknown as FormRuleContext))
        .map((id) => [id, id.startsWith(`${CYLA}.`) ? CYLA_READS : id.startsWith(`${CFL}.`) ? [...CHECK_READS, ...CFL_YEARS.flatMap((y) => y.cells)] : CHECK_READS]),
    ),
  },
});
