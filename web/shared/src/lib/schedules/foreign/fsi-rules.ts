// Rules of Schedule FSI: relief per head, the country totals and the names.
import type { FieldElement } from '../../engine/types';
import { messagesOf, readers, rowPrefix } from '../../form-kit/check-kit';
import { countryNameRule } from '../../form-kit/country-name';
import { num, type FormRuleContext, type RuleOverrides } from '../../form-kit/rule-kit';
import { fsiIncomeNeedsReminder, fsiRelief, fsiTreatyArticleRequired } from './fsi';
import { FSI, FSI_COLUMNS, FSI_ROWS, FSI_TOTAL, fsiCell, foreignReliefShown, RESIDENCE, type ReliefForm } from './relief-ids';

const never = () => false;

export function scheduleFsiRules(ctx: FormRuleContext, rf: ReliefForm): Record<string, RuleOverrides> {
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
  for (const head of rf.heads) {
    out[fsiCell(head, 'TaxReliefinInd')] = { isEditable: never, Formula: (e) => relief(e, head) };
    out[fsiCell(head, 'DTAAReliefUs90or90A')] = { isMandatory: (e) => fsiTreatyArticleRequired(relief(e, head)) };
    out[fsiCell(head, 'IncFrmOutsideInd')] = {
      checks: (e) => (fsiIncomeNeedsReminder(num(e.value)) ? m.warning(e.name, rf.incomeElsewhereText) : undefined),
    };
  }
  for (const col of FSI_COLUMNS) {
    out[`${FSI_TOTAL}.${col}`] = {
      isEditable: never,
      Formula: (e) => rf.heads.reduce((s, h) => s + (col === 'TaxReliefinInd' ? relief(e, h) : cell(e, `${h}.${col}`)), 0),
    };
  }
  return out;
}
