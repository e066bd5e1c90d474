// Rules of Schedules AMT and AMTC: every line computed; in the old regime the
// credit of earlier years is entered by year, each year in one row only.
import type { FieldElement } from 'orvane-shared/lib/engine/types';
import { mergeAll, messagesOf, readers, rowIndex } from 'orvane-shared/lib/form-kit/check-kit';
import { uniqueChoices } from 'orvane-shared/lib/form-kit/unique-choices';
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { num } from 'orvane-shared/lib/form-kit/rule-kit';
import { creditChecks, LAST_CREDIT_YEAR, type CreditRow } from 'orvane-shared/lib/schedules/amt';
import { AMTC_TEXTS as T } from '../../definition/messages-amt';
import { taxpayerClass } from '../part-b-ti/computations';
import { AMT_COMPUTED, AMTC_COMPUTED, credit, type Reader } from './computations';
import { AMT, AMTC, AMTC_CELLS, AMTC_ROWS } from './ids';

const never = () => false;
const computedRules = (r: Reader, list: typeof AMT_COMPUTED) =>
  Object.fromEntries(list.map((c) => [c.id, { Formula: (e: FieldElement) => c.formula(r, e), isEditable: never } as RuleOverrides]));

export function scheduleAMTRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const old = () => taxpayerClass(r).regime === 'old';
  return { ...computedRules(r, AMT_COMPUTED), [AMT.schedule]: { isAvailable: old, isEditable: old } };
}

export function scheduleAMTCRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const m = messagesOf(ctx);
  const old = () => taxpayerClass(r).regime === 'old';
  const rowOf = (e: FieldElement) => credit(r).rows[rowIndex(e.name, AMTC_ROWS)];
  // The row as it would stand with the value being checked.
  const typed = (e: FieldElement): CreditRow | undefined => {
    const row = rowOf(e);
    if (!row) return undefined;
    const field = e.name.endsWith('.AmtCreditSetOfEy') ? 'setOffEarlier' : 'utilised';
    const withValue = { ...row, [field]: num(e.value) };
    return { ...withValue, broughtForward: Math.max(0, withValue.gross - withValue.setOffEarlier) };
  };
  const years = [...(ctx.fields.get(AMTC_CELLS.year)?.Enum.keys() ?? [])].map(String);
  const out = computedRules(r, AMTC_COMPUTED);
  out[AMTC_CELLS.setOffEarlier].isEditable = (e) => rowOf(e)?.year !== LAST_CREDIT_YEAR;
  out[AMTC_CELLS.utilised].isEditable = old;
  return mergeAll(out, {
    [AMTC_CELLS.year]: { isEditable: never, EnumCondition: (e) => uniqueChoices(ctx, e.name, years) },
    [AMTC_CELLS.setOffEarlier]: {
      checks: (e) => (typed(e) && creditChecks.setOffAboveGross(typed(e)!) ? m.error(e.name, T.setOffAboveGross) : undefined),
    },
    [AMTC_CELLS.utilised]: {
      checks: (e) => (typed(e) && creditChecks.utilisedAboveBalance(typed(e)!) ? m.error(e.name, T.utilisedAboveBalance) : undefined),
    },
    [AMTC.totalUtilised]: {
      saveValidation: (e) => (creditChecks.totalUtilisedAboveAvailable(credit(r)) ? m.saveError(e.name, T.totalAboveAvailable) : ''),
    },
  });
}
