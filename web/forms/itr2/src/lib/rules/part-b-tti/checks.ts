// Which tax lines of Part B-TTI a user may type, and their checks. Texts are
// those of definition/messages-tti.ts; a check never changes a computed value.
import { checkBasic } from 'orvane-shared/lib/engine/messages';
import type { FieldElement, RuleVerdict } from 'orvane-shared/lib/engine/types';
import { messagesOf } from 'orvane-shared/lib/form-kit/check-kit';
import { num, PASS, str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { rowNum, rowText } from 'orvane-shared/lib/form-kit/values';
import { TREATY_RATE_CODES } from 'orvane-shared/lib/schedules/special-income';
import { recordTypedAmount } from 'orvane-shared/lib/tax/override';
import { TTI_TEXTS as T } from '../../definition/messages-tti';
import { TAXPAYER } from '../part-b-ti/ids';
import { REBATE_KEYS, rebate87A, TTI, type Reader } from './computations';
import { LIABILITY as L } from './liability';
import { regimeOrDefault } from 'orvane-shared/lib/return-facts/regime';
import { REGIME } from '../regime';
import { isNonResident } from 'orvane-shared/lib/return-facts/taxpayer';

/** Codes whose positive tax lets the user type the cess: tax the schedule does not work out at a rate. */
const CESS_TYPED_CODES = ['1', ...TREATY_RATE_CODES];
export const cessTyped = (r: Reader) =>
  r.rows('ScheduleSI.SplCodeRateTax').some((x) => CESS_TYPED_CODES.includes(rowText(x, 'SecCode')) && rowNum(x, 'SplRateIncTax') > 0);

export const rebateTyped = (r: Reader) => regimeOrDefault(REGIME, r) === 'new' && !isNonResident(TAXPAYER, r);

/** The computed lines a user may type over, and when. */
export const typedLines = (r: Reader): Record<string, () => boolean> => ({
  [TTI.rebate]: () => rebateTyped(r),
  // Recomputed all the same: the computed cess replaces an entry at the next recomputation.
  [TTI.cess]: () => cessTyped(r),
  [L.relief89]: () => true,
  // Shown open, but the surcharge after relief is recomputed on every change.
  [TTI.surchargeAfterRelief]: () => true,
});

export function taxLineChecks(ctx: FormRuleContext, r: Reader): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  const above = (e: FieldElement, line: string) => num(e.value) > r.n(line);
  const rebateVerdict = (e: FieldElement): RuleVerdict | undefined => {
    if (above(e, TTI.onTotal)) return m.error(e.name, T.rebateAboveTax);
    return regimeOrDefault(REGIME, r) === 'new' && num(e.value) > 0 ? m.warning(e.name, T.rebateNormalOnly) : undefined;
  };
  const reliefCheck = (e: FieldElement) => (num(e.value) < 0 || above(e, TTI.gross) ? m.error(e.name, T.reliefAbove) : undefined);
  return {
    [TTI.rebate]: {
      // Runs for typing and for every validation pass alike: the override rule
      // counts a value only where it differs from the rebate computed now.
      changeValidation: (e) => {
        const meta = ctx.fields.get(TTI.rebate)!;
        const basic = checkBasic(ctx.fields, e, meta.Pattern, meta.DataType, meta.Min, meta.Max);
        if (basic[0] !== '') return [basic[0], '', basic[1]];
        if (rebateTyped(r)) recordTypedAmount(ctx.globals, REBATE_KEYS, str(e.value) === '' ? undefined : num(e.value), rebate87A(r));
        return rebateVerdict(e) ?? PASS;
      },
      saveValidation: (e) => (above(e, TTI.onTotal) ? m.saveError(e.name, T.rebateAboveTax) : ''),
    },
    [L.relief89]: {
      checks: (e) => (above(e, TTI.gross) ? m.error(e.name, T.relief89Above) : num(e.value) > 0 ? m.warning(e.name, T.form10E) : undefined),
      saveValidation: (e) => (above(e, TTI.gross) ? m.saveError(e.name, T.relief89Above) : ''),
    },
    [L.relief90]: { checks: reliefCheck },
    [L.relief91]: { checks: reliefCheck },
    [L.payable]: { checks: () => (r.n(L.aggregate) > 0 ? m.warning(L.payable, T.payBeforeFiling) : undefined) },
  };
}
