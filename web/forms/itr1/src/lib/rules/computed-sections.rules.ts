// Rules of the computed sections until their own rules are given: the basic
// check, always available, editable unless a display copy, never mandatory.
import type { RuleMap } from '../engine-api';
import { sectionFieldIds, type SectionName } from '../definition/itr1-definition';
import { buildRules, type ITR1RuleContext, type RuleOverrides } from './rule-kit';

export type ComputedSection = Extract<
  SectionName,
  'TaxSummaryDetails' | 'Gross_Total_Income' | 'Total_Deductions' | 'Total_Tax_Liability'
>;

export function buildComputedSectionRules(
  ctx: ITR1RuleContext,
  section: ComputedSection,
  overrides: Record<string, RuleOverrides> = {},
): RuleMap {
  return buildRules(ctx, sectionFieldIds(section), overrides, (id) => {
    const meta = ctx.fields.get(id);
    const display = meta?.JSONTag === 'NA_Dummy' || meta?.JSONTag === 'NA_Extra';
    return display ? { isEditable: () => false } : {};
  });
}
