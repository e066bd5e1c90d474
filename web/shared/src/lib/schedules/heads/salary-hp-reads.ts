// Shared readers of the salary and house-property rules: the regime, the
// employers' natures and list rows as the rules see them.
import { regimeOrDefault, regimeReads, taxedRegime, type RegimeIds } from '../../return-facts/regime';
import type { Regime } from '../../tax/age';
import { num, str, type FormRuleContext } from '../../form-kit/rule-kit';
import { rowNum, rowText, type Row } from '../../form-kit/values';
import { isHuf as isHufTaxpayer } from '../../return-facts/taxpayer';

export const TAXPAYER_STATUS = 'PartA_GEN1.PersonalInfo.Status';
export const DATE_OF_BIRTH = 'PartA_GEN1.PersonalInfo.DOB';

/**
 * What the salary and house-property rules need of the form that uses them:
 * its name (for the recorded reads) and the ids of its regime answers.
 */
export interface SalaryHpForm {
  form: string;
  /** The form's regime answers: the rules take the regime in force, the new one while the answers choose none. */
  regime: RegimeIds;
  /**
   * Whether, while the answers choose no regime, the rules take neither regime's own treatment: the new
   * regime's standard deduction, 0s, locks and lists wait for its answer, and what only the old regime
   * computes (the HRA, the self-occupied interest) keeps what it holds.
   */
  neitherUntilAnswered?: boolean;
  /** Whether the compensation allowance codes stay offered in every row while no employer is a government or pensioner one; else one per table. */
  repeatsCompensationCodes?: boolean;
  /** Whether each 17(1), 17(2) and 17(3) code is chosen at most once per employer ("OTH" any number of times). */
  oneBreakUpCodePerEmployer?: boolean;
  /** Whether any relief u/s 89A is warned to need its form (the form's messages word the warning). */
  warnsReliefForm?: boolean;
  /** Whether a co-owner needs a PAN or an Aadhaar number, and a loan row an amount and interest above 0. */
  checksHpRows?: boolean;
}

/** The regime the answers choose for these rules: undefined while they choose none, on a form that waits for them. */
export const regimeChosen = (sf: SalaryHpForm, ctx: FormRuleContext): Regime | undefined => {
  const answer = (id: string) => str(ctx.getData(id));
  return sf.neitherUntilAnswered ? taxedRegime(sf.regime, answer) : regimeOrDefault(sf.regime, answer);
};
/** The regime whose amounts, locks and lists the rules take: the new one only once it applies, else the old one's. */
export const regimeIn = (sf: SalaryHpForm, ctx: FormRuleContext): Regime => (regimeChosen(sf, ctx) === 'new' ? 'new' : 'old');
/** Whether the old regime is the one chosen: what only it computes (the HRA, the place of work). */
export const oldRegimeChosen = (sf: SalaryHpForm, ctx: FormRuleContext): boolean => regimeChosen(sf, ctx) === 'old';
/** The answers that regime reads. */
export const regimeReadsOf = (sf: SalaryHpForm): readonly string[] => regimeReads(sf.regime);

export const isHuf = (ctx: FormRuleContext): boolean => isHufTaxpayer({ status: TAXPAYER_STATUS, dob: DATE_OF_BIRTH }, (id) => str(ctx.getData(id)));

export function rowsOf(ctx: FormRuleContext, listId: string): Row[] {
  const v = ctx.getData(listId);
  return Array.isArray(v) ? (v as Row[]) : [];
}

export const cellNum = (row: Row | undefined, rel: string): number => (row ? rowNum(row, rel) : 0);
export const cellText = (row: Row | undefined, rel: string): string => (row ? rowText(row, rel) : '');

/** The row id ("A.B.2") of a concrete id in `table`, and the row's index. */
export function rowAt(id: string, table: string): { prefix: string; index: number } | undefined {
  const m = new RegExp(`^${table.replace(/\./g, '\\.')}\\.(\\d+)(\\.|$)`).exec(id);
  return m ? { prefix: `${table}.${m[1]}`, index: Number(m[1]) } : undefined;
}

export const amount = (ctx: FormRuleContext, id: string): number => num(ctx.getData(id));
