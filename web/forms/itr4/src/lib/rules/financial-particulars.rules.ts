// Financial particulars E11 to E25 (the two totals, the lines a business with
// bank, cash, 44ADA or 44AE figures must give) and the GST turnover rows.
import type { FieldElement } from '../engine-api';
import { err, getError, num, str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { readers, rowPrefix } from 'orvane-shared/lib/form-kit/check-kit';
import { B1 } from './business-income.ids';
import { FP_ASSETS, FP_LIABILITIES, FP_REQUIRED, FPG, GST_TURNOVER_LIMIT } from './financial-particulars.ids';

export function financialParticularsOverrides(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const { n } = readers(ctx);
  const sum = (ids: readonly string[]) => ids.reduce((t, id) => t + n(id), 0);
  const e3 = () => n(B1.e3);
  const asked = () => n(B1.e1a) > 0 || n(B1.e1b) > 0 || e3() > 0 || n(B1.e7) > 0;
  const rows = () => {
    const v = ctx.getData(FPG.gstRows);
    return Array.isArray(v) ? (v as Array<Record<string, unknown>>) : [];
  };
  const gstinOf = (e: FieldElement) => {
    const row = rowPrefix(e.name, FPG.gstRows);
    return row ? str(ctx.getData(`${row}.GSTINNo`)) : '';
  };
  const overLimit = (v: unknown) => num(v) > GST_TURNOVER_LIMIT;
  return {
    // The section and the group are kept while they are asked, so that the whole-return validation reaches
    // them; being figures only the filer knows, a missing one is reported rather than filled with 0.
    // The GST total is a line the return's layout always requires: written as 0 without GST rows.
    [FPG.section]: { isMandatory: asked, exportDefault: true },
    [FPG.gstGroup]: { exportDefault: true },
    [FPG.group]: { isMandatory: asked },
    ...Object.fromEntries(FP_REQUIRED.map((id) => [id, { isMandatory: asked, mustBeEntered: true }])),
    [FPG.totalLiabilities]: { isEditable: () => false, Formula: () => sum(FP_LIABILITIES) },
    [FPG.totalAssets]: { isEditable: () => false, Formula: () => sum(FP_ASSETS) },
    [FPG.gstAmount]: {
      isMandatory: (e) => gstinOf(e) !== '',
      checks: (e) => (overLimit(e.value) ? err(e.name, 1) : undefined),
    },
    [FPG.gstTotal]: {
      exportDefault: true,
      isEditable: () => false,
      Formula: () => rows().reduce((t, r) => t + num(r['AmtTurnGrossRcptGSTIN']), 0),
      // Only the total of several rows can break the limit, and the section page does not validate it: the whole return does.
      saveValidation: (e) => (overLimit(e.value) ? getError(e.name, 1) : ''),
    },
  };
}
