// Schedule ESOP of ITR-2: the shared rules with ITR-2's blocks.
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { declareEsopReads, scheduleEsopRules as sharedEsopRules, type EsopForm } from 'orvane-shared/lib/schedules/heads/schedule-esop-rules';
import { SALARY_TEXTS as T } from './salary-hp.texts';

export { TAX_DEFERRED_THIS_YEAR } from 'orvane-shared/lib/schedules/heads/schedule-esop-rules';

/** Block suffix, its assessment year and the two-digit suffix of its total. */
export const ESOP_BLOCKS: ReadonlyArray<readonly [string, string, string]> = [
  ['2122', '2021-22', '21'], ['2223', '2022-23', '22'], ['2324', '2023-24', '23'], ['2425', '2024-25', '24'], ['2526', '2025-26', '25'],
];

const ITR2_ESOP: EsopForm = {
  form: 'ITR2',
  blocks: ESOP_BLOCKS.map(([suffix, year, total]) => ({
    suffix, year, total, datedSaleRequired: true, ceasingDateShown: 'ceased', ceasingDateRequired: true,
  })),
  sumCheckOn: 'attributed',
  emptyCeasingDate: false,
  saleDateAlwaysShown: false,
  startUpPanText: T.startUpPan,
};

declareEsopReads(ITR2_ESOP);

export function scheduleEsopRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  return sharedEsopRules(ctx, ITR2_ESOP);
}
