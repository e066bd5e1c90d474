// Schedule AMTC over a form's adapter: the credit of earlier years entered by
// year (nothing set off yet against the year just before this one, nothing
// used in the new regime), the balances and lines worked out, and the checks
// of a set-off above the gross, a use above the balance and a total use above
// the tax the credit is available against.
import type { FieldElement } from '../engine/types';
import { mergeAll, messagesOf, readers, rowIndex, type Readers } from '../form-kit/check-kit';
import { declareReads } from '../form-kit/reads';
import { num, type FormRuleContext, type RuleOverrides } from '../form-kit/rule-kit';
import { AMTC_FIELDS, AMTC_LINES, AMTC_ROWS_ID, creditChecks, creditRowsOf, creditSchedule, LAST_CREDIT_YEAR, type CreditRow, type CreditSchedule } from '../schedules/amt';
import { regimeReads, returnRegime, type FormRegimeIds } from '../return-facts/regime';
import { code } from '../schedules/amounts';

export interface AmtcForm {
  form: string;
  /** The cell name of a year's gross credit. */
  grossCell: string;
  /** The form's regime answers: no credit is used in the new regime. */
  regime: FormRegimeIds;
  /** Tax on the deemed total income, tax under the other provisions, reliefs under 90 and 91. */
  sources: { minimumTax: string; normalTax: string; relief90: string; relief91: string };
  texts: { setOffAboveGross: string; utilisedAboveBalance: string; totalAboveAvailable: string };
}

interface Computed {
  id: string;
  reads: readonly string[];
  /** undefined leaves the value as it stands (an entry the user may make). */
  formula: (r: Readers, e: FieldElement) => number | undefined;
}

const ROWS = AMTC_ROWS_ID;
const never = () => false;

export function scheduleAMTC(f: AmtcForm) {
  const REGIME_READS = regimeReads(f.regime);
  const cell = {
    year: `${ROWS}.AssYr`, gross: `${ROWS}.${f.grossCell}`, setOffEarlier: `${ROWS}.AmtCreditSetOfEy`, broughtForward: `${ROWS}.AmtCreditBalBroughtFwd`,
    utilised: `${ROWS}.AmtCreditUtilized`, carriedForward: `${ROWS}.BalAmtCreditCarryFwd`,
  };
  const credit = (r: Readers): CreditSchedule =>
    creditSchedule({
      regime: returnRegime(f.regime, r),
      rows: creditRowsOf(r.rows(ROWS), f.grossCell),
      minimumTax: r.n(f.sources.minimumTax),
      normalTax: r.n(f.sources.normalTax),
      relief90: r.n(f.sources.relief90),
      relief91: r.n(f.sources.relief91),
    });
  const rowOf = (c: CreditSchedule, e: FieldElement) => c.rows[rowIndex(e.name, ROWS)];
  // A row's own cells, read without the tax figures (a row's year decides its set-off alone).
  const yearOf = (r: Readers, e: FieldElement) => code(creditRowsOf(r.rows(ROWS), f.grossCell)[rowIndex(e.name, ROWS)]?.year);
  const CREDIT_READS = [ROWS, cell.year, cell.gross, cell.setOffEarlier, cell.utilised, ...Object.values(f.sources), ...REGIME_READS];

  const COMPUTED: Computed[] = [
    // Typed, but nothing stands against the year just before this one, and nothing is used in the new regime.
    { id: cell.setOffEarlier, reads: [ROWS, cell.year], formula: (r, e) => (yearOf(r, e) === LAST_CREDIT_YEAR ? 0 : undefined) },
    { id: cell.utilised, reads: REGIME_READS, formula: (r) => (returnRegime(f.regime, r) === 'new' ? 0 : undefined) },
    { id: cell.broughtForward, reads: CREDIT_READS, formula: (r, e) => rowOf(credit(r), e)?.broughtForward ?? 0 },
    { id: cell.carriedForward, reads: CREDIT_READS, formula: (r, e) => rowOf(credit(r), e)?.carriedForward ?? 0 },
    ...AMTC_LINES.map(([line, figure]): Computed => ({ id: AMTC_FIELDS[line], reads: CREDIT_READS, formula: (r) => figure(credit(r)) })),
  ];

  const reads = declareReads(f.form, {
    formula: Object.fromEntries(COMPUTED.map((c) => [c.id, c.reads])),
    checks: { [cell.setOffEarlier]: [ROWS, cell.gross, cell.year], [cell.utilised]: CREDIT_READS, [AMTC_FIELDS.totalUtilised]: CREDIT_READS },
  });

  function rules(ctx: FormRuleContext): Record<string, RuleOverrides> {
    const r = readers(ctx);
    const m = messagesOf(ctx);
    const old = () => returnRegime(f.regime, r) === 'old';
    const out: Record<string, RuleOverrides> = {};
    for (const c of COMPUTED) out[c.id] = { Formula: (e: FieldElement) => c.formula(r, e), isEditable: never };
    // The row as it would stand with the value being checked.
    const typed = (e: FieldElement): CreditRow | undefined => {
      const row = rowOf(credit(r), e);
      if (!row) return undefined;
      const field = e.name.endsWith('.AmtCreditSetOfEy') ? 'setOffEarlier' : 'utilised';
      const withValue = { ...row, [field]: num(e.value) };
      return { ...withValue, broughtForward: Math.max(0, withValue.gross - withValue.setOffEarlier) };
    };
    const T = f.texts;
    out[cell.setOffEarlier].isEditable = (e) => yearOf(r, e) !== LAST_CREDIT_YEAR;
    out[cell.utilised].isEditable = old;
    out[cell.year] = { isEditable: never };
    out[cell.gross] = { isEditable: () => true };
    return mergeAll(out, {
      [cell.setOffEarlier]: { checks: (e) => (typed(e) && creditChecks.setOffAboveGross(typed(e)!) ? m.error(e.name, T.setOffAboveGross) : undefined) },
      [cell.utilised]: { checks: (e) => (typed(e) && creditChecks.utilisedAboveBalance(typed(e)!) ? m.error(e.name, T.utilisedAboveBalance) : undefined) },
      [AMTC_FIELDS.totalUtilised]: {
        saveValidation: (e) => (creditChecks.totalUtilisedAboveAvailable(credit(r)) ? m.saveError(e.name, T.totalAboveAvailable) : ''),
      },
    });
  }

  return { cell, credit, reads, rules };
}
