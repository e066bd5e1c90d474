// The income pages' notices that a figure was pre-filled ("from Form-16/ AIS",
// "from your last year return") stand only on a head the pre-fill wrote into.
import type { RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import type { FormRuleContext } from 'orvane-shared/lib/form-kit/rule-kit';
import { wasPrefilled } from 'orvane-shared/lib/form-kit/prefilled-parts';

const GTI = 'Gross_Total_Income.';
export const SALARY_HEAD = GTI + 'Income_From_Salary';

/** Each notice and the head whose pre-filled figures it speaks of. */
export const PREFILL_NOTICES: Readonly<Record<string, string>> = {
  [GTI + 'Income_From_BP.WarningDummy1']: GTI + 'Income_From_BP',
  [SALARY_HEAD + '.Dummy1_warning']: SALARY_HEAD,
  [GTI + 'Income_From_HP.Dummy1_warning']: GTI + 'Income_From_HP',
  [GTI + 'Income_From_OS.OthersIncDtlsOthSrc.Grp3.Dummy1_warning']: GTI + 'Income_From_OS',
};

export function prefillNoticeOverrides(ctx: FormRuleContext): Record<string, RuleOverrides> {
  return Object.fromEntries(Object.entries(PREFILL_NOTICES).map(([notice, head]) => [notice, { isAvailable: () => wasPrefilled(ctx.globals, head) }]));
}
