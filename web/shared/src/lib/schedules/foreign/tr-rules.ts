// Rules of Schedule TR. Its rows are built from Schedule FSI by the engine's
// relief summary; these rules give the names, the section per country (the
// treaty look-up's proposal, or the user's choice until the proposal moves),
// the totals by section and the refund question.
import type { FieldElement } from '../../engine/types';
import { readers, rowPrefix } from '../../form-kit/check-kit';
import { countryNameRule } from '../../form-kit/country-name';
import { str, type FormRuleContext, type RuleOverrides } from '../../form-kit/rule-kit';
import { rowNum, rowText } from '../../form-kit/values';
import {
  trProposedSection,
  trRefundDetailsShown,
  trRefundQuestionRequired,
  trSectionFor,
  trSectionRequired,
  trTotals,
  trUserChoice,
  type TrTotals,
} from './tr';
import { readTrMemory, writeTrMemory } from './tr-memory';
import { foreignReliefShown, FSI_ROWS, RESIDENCE, TR, TR_REFUND_DETAILS, TR_REFUND_FLAG, TR_ROW_FIXED, TR_ROWS, TR_SECTION, TR_TOTALS } from './relief-ids';

const never = () => false;

export function scheduleTrRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const shown = () => foreignReliefShown(r.s(RESIDENCE));
  const countryOf = (e: FieldElement) => {
    const row = rowPrefix(e.name, TR_ROWS);
    return row ? r.s(`${row}.CountryCodeExcludingIndia`) : '';
  };
  const proposal = (country: string) => trProposedSection(ctx.treatySection?.(country) === '90');
  const totals = (): TrTotals =>
    trTotals(
      r.rows(TR_ROWS).map((row) => ({
        taxPaid: rowNum(row, 'TaxPaidOutsideIndia'),
        relief: rowNum(row, 'TaxReliefOutsideIndia'),
        section: rowText(row, 'ReliefClaimedUsSection'),
      })),
    );
  const refundShown = () => trRefundDetailsShown(r.s(TR_REFUND_FLAG));

  const out: Record<string, RuleOverrides> = {
    [TR]: { isAvailable: shown, isEditable: shown },
    [`${TR_ROWS}.CountryName`]: countryNameRule(ctx),
    [TR_SECTION]: {
      Formula: (e) => {
        const c = countryOf(e);
        if (c === '') return undefined;
        const { section, memory } = trSectionFor(readTrMemory(ctx.globals, c), proposal(c), str(e.value));
        writeTrMemory(ctx.globals, c, memory);
        return section;
      },
      isMandatory: (e) => {
        const row = rowPrefix(e.name, TR_ROWS);
        return trSectionRequired(row ? r.n(`${row}.TaxReliefOutsideIndia`) : 0);
      },
      // Typing and every validation pass alike come here: a value equal to the
      // standing proposal, with no choice made, is no choice.
      checks: (e) => {
        const c = countryOf(e);
        const memory = readTrMemory(ctx.globals, c);
        if (c !== '' && !(str(e.value) === memory.proposed && !memory.userChose)) writeTrMemory(ctx.globals, c, trUserChoice(memory, str(e.value)));
        return undefined;
      },
    },
    [TR_REFUND_FLAG]: { isMandatory: () => trRefundQuestionRequired(r.rows(FSI_ROWS).map((row) => rowText(row, 'CountryCodeExcludingIndia'))) },
  };
  for (const id of TR_ROW_FIXED) out[id] = { ...out[id], isEditable: never };
  for (const [k, id] of Object.entries(TR_TOTALS)) out[id] = { isEditable: never, Formula: () => totals()[k as keyof TrTotals] };
  for (const id of TR_REFUND_DETAILS) out[id] = { isAvailable: refundShown, isEditable: refundShown, isMandatory: refundShown };
  return out;
}
