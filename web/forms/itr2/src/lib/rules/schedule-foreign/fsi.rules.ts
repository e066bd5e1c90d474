// Rules of Schedule FSI: relief per head, the country totals and the names.
import type { FieldElement } from '../../../../../../shared/src/lib/engine/types';
import { messagesOf, readers, rowPrefix } from '../../../../../../shared/src/lib/form-kit/check-kit';
import { countryNameRule } from '../../../../../../shared/src/lib/form-kit/country-name';
import { num, type FormRuleContext, type RuleOverrides } from '../../../../../../shared/src/lib/form-kit/rule-kit';
import { fsiIncomeNeedsReminder, fsiRelief, fsiTreatyArticleRequired } from '../../../../../../shared/src/lib/schedules/foreign';
import { FOREIGN_TEXTS } from '../../definition/messages-foreign';
import { FSI, FSI_COLUMNS, FSI_HEADS, FSI_ROWS, FSI_TOTAL, fsiCell, foreignReliefShown, RESIDENCE } from './ids';

const never = () => false;

export function scheduleFSIRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const m = messagesOf(ctx);
  const shown = () => foreignReliefShown(r.s(RESIDENCE));
  // A cell of the element's own row ("<row>.IncFromSal.TaxPaidOutsideInd").
  const cell = (e: FieldElement, rel: string) => {
    const row = rowPrefix(e.name, FSI_ROWS);
    return row ? r.n(`${row}.${rel}`) : 0;
  };
  const relief = (e: FieldElement, head: string) => fsiRelief(cell(e, `${head}.TaxPaidOutsideInd`), cell(e, `${head}.TaxPayableinInd`));

  const out: Record<string, RuleOverrides> = {
    [FSI]: { isAvailable: shown, isEditable: shown },
    [FSI_ROWS]: { isAvailable: shown, isEditable: shown },
    [`${FSI_ROWS}.CountryName`]: countryNameRule(ctx),
  };
  for (const head of FSI_HEADS) {
    out[fsiCell(head, 'TaxReliefinInd')] = { isEditable: never, Formula: (e) => relief(e, head) };
    out[fsiCell(head, 'DTAAReliefUs90or90A')] = { isMandatory: (e) => fsiTreatyArticleRequired(relief(e, head)) };
    out[fsiCell(head, 'IncFrmOutsideInd')] = {
      checks: (e) => (fsiIncomeNeedsReminder(num(e.value)) ? m.warning(e.name, FOREIGN_TEXTS.fsiIncomeElsewhere) : undefined),
    };
  }
  for (const col of FSI_COLUMNS) {
    out[`${FSI_TOTAL}.${col}`] = {
      isEditable: never,
      Formula: (e) => FSI_HEADS.reduce((s, h) => s + (col === 'TaxReliefinInd' ? relief(e, h) : cell(e, `${h}.${col}`)), 0),
    };
  }
  return out;
}
