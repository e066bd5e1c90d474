// Rules of Schedules 112A, 115AD and VDA: thin adapters from their field ids
// to the shared scrip rules and virtual-asset arithmetic.
import type { FieldElement } from '../../../../../../shared/src/lib/engine/types';
import { mergeAll, messagesOf, readers } from '../../../../../../shared/src/lib/form-kit/check-kit';
import { scripRules } from '../../../../../../shared/src/lib/form-kit/capital-gains/scrip-rules';
import { str, type FormRuleContext, type RuleOverrides } from '../../../../../../shared/src/lib/form-kit/rule-kit';
import { SCRIP_TEXTS as T } from '../../definition/messages-cg';
import { COMPUTED } from './computations';
import { SCRIP_FORM, VDA, type Reader } from './ids';

const never = () => false;
const YEAR_END = '2026-03-31';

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
  const computed: Record<string, RuleOverrides> = {};
  for (const c of COMPUTED) computed[c.id] = { Formula: (e: FieldElement) => c.formula(r, e), isEditable: never };
  return mergeAll(scripRules(ctx, r, SCRIP_FORM), computed, vdaRules(ctx, r));
}

const partOf = (part: string) => (ctx: FormRuleContext) =>
  Object.fromEntries(Object.entries(allScripRules(ctx)).filter(([id]) => id === part || id.startsWith(`${part}.`)));

export const schedule112ARules = partOf('Schedule112A');
export const schedule115ADRules = partOf('Schedule115AD');
export const scheduleVDARules = partOf('ScheduleVDA');
