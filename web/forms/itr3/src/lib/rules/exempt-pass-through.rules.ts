// Schedules EI and PTI on ITR-3: the shared exempt-income and pass-through
// rules with ITR-3's regime test, sub-categories and wording. Item 2iv takes
// line 38 of Schedule BP; the exempt parts b and c of a PTI row carry a loss
// share that is always 0.
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { scheduleEIRules, type ExemptIncomeForm } from 'orvane-shared/lib/schedules/exempt-income/schedule-ei';
import { declareExemptIncomeReads } from 'orvane-shared/lib/schedules/exempt-income/schedule-ei/reads';
import { PTI_SECTION_CODED_PARTS } from 'orvane-shared/lib/schedules/pass-through/pti';
import {
  declarePassThroughReads,
  schedulePTIRules,
  type PassThroughForm,
} from 'orvane-shared/lib/schedules/pass-through/schedule-pti-rules';
import { ITR3_EI_TEXTS } from './exempt-pass-through.texts';
import { REGIME } from './regime';

/** Line 38 of Schedule BP: the agricultural portion under rules 7, 7A, 7B and 8. */
export const BP_LINE_38 = 'ITR3ScheduleBP.BusinessIncOthThanSpec.BalIncDeemedFrmAgri';

// The sub-categories of item 3 by category; 10(32) is taken out in the new regime.
const SUB_CATEGORIES: Record<string, readonly string[]> = {
  AGRI: ['10(37)', '10(30)', '10(31)'],
  GOVC: ['10(10BB)', '10(10BC)', '10(17A)'],
  ISI: ['10(12AB)', '10(15)', '10(23FBB)', '10(23FD)', '10(35)', '10(35A)', '10(23FBC)', '10(33)', '10(4B)', '10(4C)', '10(4E)', '10(36)', '10(37A)'],
  SSRA: ['10(12C)', '10(18)', '10(19)', '10(23AA)', 'DMD'],
  SRSC: ['10(32)', '10(43)'],
  SRST: ['10(19A)', '10(26)', '10(26AAA)'],
  SRPC: ['10(10D)', '10(11)', '10(11A)', '10(12)', '10(12A)', '10(12AA)', '10(12B)', '10(12BA)', '10(13)'],
  OTH: ['10(2)', '10(16)', '10(4)(ii)', '10(2A)', '10(8)', '10(8A)', '10(8B)', '10(9)', 'Receiptnotincme', 'Incmexmptnotification', 'Incmexmptcircular'],
  OTHN: ['10(4)(i)', '10(4F)', '10(4G)', '10(6B)', '10(6D)', '10(4H)', '10(6BB)', '10(23FF)'],
};

export const ITR3_EXEMPT_INCOME: ExemptIncomeForm = {
  form: 'ITR3',
  regime: REGIME,
  treatyTotal: 'IncChrgblAsPerDTAA',
  agriculturalRules7And8: { field: 'AgriIncRule7and8', source: BP_LINE_38 },
  subCategories: SUB_CATEGORIES,
  nonResidentCategory: 'OTHN',
  texts: ITR3_EI_TEXTS,
};

export const ITR3_PASS_THROUGH: PassThroughForm = { form: 'ITR3', zeroLossShareParts: PTI_SECTION_CODED_PARTS };

declareExemptIncomeReads(ITR3_EXEMPT_INCOME);
declarePassThroughReads(ITR3_PASS_THROUGH);

export const exemptIncomeRules = (ctx: FormRuleContext): Record<string, RuleOverrides> => scheduleEIRules(ctx, ITR3_EXEMPT_INCOME);
export const passThroughRules = (ctx: FormRuleContext): Record<string, RuleOverrides> => schedulePTIRules(ctx, ITR3_PASS_THROUGH);
