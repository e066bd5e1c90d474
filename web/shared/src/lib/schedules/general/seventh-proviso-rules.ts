// The seventh-proviso block's rules, for every form: the question, the
// clauses (i) to (iii) with the amount each asks for, and clause (iv) with its
// table of conditions. The form gives its ids, its codes and how it words each fault.
import type { FieldElement } from '../../engine/types';
import { readers, rowPrefix } from '../../form-kit/check-kit';
import { num, str, type FormRuleContext, type RuleOverrides } from '../../form-kit/rule-kit';
import type { Say } from './say';
import { bornSenior, clauseIvShort, SEVENTH_PROVISO_EXCEEDS, type ClauseIvCondition } from './seventh-proviso';

/** Clauses (i) to (iii), by what each counts. */
export type ExceedClause = keyof typeof SEVENTH_PROVISO_EXCEEDS;
/** A clause's amount not above its limit, clause (iv) answered with no condition, or a condition's amount short. */
export type SeventhProvisoFault = ExceedClause | 'clauseIvRows' | ClauseIvCondition;

/** Each clause's flag and amount, as the forms name them. */
export const CLAUSE_FIELDS: Readonly<Record<ExceedClause, { flag: string; amount: string }>> = {
  deposits: { flag: 'DepAmtAggAmtExcd1CrPrYrFlg', amount: 'AmtSeventhProvisio139i' },
  foreignTravel: { flag: 'IncrExpAggAmt2LkTrvFrgnCntryFlg', amount: 'AmtSeventhProvisio139ii' },
  electricity: { flag: 'IncrExpAggAmt1LkElctrctyPrYrFlg', amount: 'AmtSeventhProvisio139iii' },
};

export interface SeventhProvisoSpec {
  /** Prefix of the block's fields (the question, the clauses' flags and amounts, clause (iv) and its table). */
  base: string;
  /** The return's filing-section code. */
  section: () => number;
  /** The clauses (i) to (iii) the form asks (all three unless named). */
  clauses?: readonly ExceedClause[];
  /** A clause's amount where the form names it otherwise. */
  amountOf?: Partial<Record<ExceedClause, string>>;
  /** Clause (iv)'s conditions by the form's codes. */
  conditions: Readonly<Record<string, ClauseIvCondition>>;
  /** The person's date of birth: a senior citizen has the higher TDS/TCS amount. */
  dob: string;
  /** Senior when born before this day, where the form counts otherwise than the year's senior-citizen date. */
  seniorBornBefore?: string;
  say: Say<SeventhProvisoFault>;
  /** An updated return (139(8A)): the question is hidden, answered "N" by itself, or both. */
  updated: { hidden?: boolean; answeredNo?: boolean };
  /** The question is required even where it is hidden (so an updated return stores its "N"). */
  alwaysRequired?: boolean;
  /** The flags come from the questionnaire and the pre-fill, not from the form's pages. */
  flagsLocked?: boolean;
  /** A clause's amount is asked while its flag is "Y" only once the question is "Y" too. */
  amountsNeedQuestion?: boolean;
  /** A clause's amount must exceed the clause's limit: while the question is "Y", or always. */
  exceeds?: 'whileAsked' | 'always';
  /** A clause's amount is 0 once the question is answered "N". */
  amountsZeroOnNo?: boolean;
  /** Clause (iv) answered "Y" without a condition is told on the flag or on the table. */
  rowsToldOn?: 'flag' | 'table' | 'tableWhileYes';
  /** Clause (iv)'s flag is shown whatever the question's answer (required only under "Y"). */
  clauseIvAlwaysShown?: boolean;
  /** A row's nature and amount: required always, the amount once the nature is given, or as the field table says. */
  rowRequired?: 'always' | 'amountWithNature';
}

const NATURE = 'Clauseiv7provisio139iNature';
const AMOUNT = 'Clauseiv7provisio139iAmount';
const UPDATED = 21;

export function seventhProvisoRules(ctx: FormRuleContext, spec: SeventhProvisoSpec): Record<string, RuleOverrides> {
  const { s } = readers(ctx);
  const { say } = spec;
  const question = `${spec.base}SeventhProvisio139`;
  const notUpdated = () => spec.section() !== UPDATED;
  const asked = () => s(question) === 'Y';
  const iv = { flag: `${spec.base}Clauseiv7provisio139i`, table: `${spec.base}Clauseiv7provisio139iDtls`, conditions: spec.conditions };
  const ivY = () => s(iv.flag) === 'Y';
  const natureOf = (e: FieldElement) => {
    const row = rowPrefix(e.name, iv.table);
    return row ? s(`${row}.${NATURE}`) : '';
  };
  const hasCondition = () => {
    const rows = ctx.getData(iv.table);
    return Array.isArray(rows) && rows.some((r) => str((r as Record<string, unknown>)?.[NATURE]) !== '');
  };
  const flag: RuleOverrides = { isAvailable: asked, isMandatory: asked, ...(spec.flagsLocked ? { isEditable: () => false } : {}) };

  const out: Record<string, RuleOverrides> = {
    [question]: {
      isMandatory: spec.alwaysRequired ? () => true : notUpdated,
      isEditable: notUpdated,
      ...(spec.updated.hidden ? { isAvailable: notUpdated } : {}),
      ...(spec.updated.answeredNo ? { Formula: () => (notUpdated() ? undefined : 'N') } : {}),
    },
    [iv.flag]: {
      ...flag,
      ...(spec.clauseIvAlwaysShown ? { isAvailable: undefined } : {}),
      ...(spec.rowsToldOn === 'flag'
        ? { saveValidation: (e: FieldElement) => (str(e.value) === 'Y' && !hasCondition() ? say.saveError(e.name, 'clauseIvRows') : '') }
        : {}),
    },
    [iv.table]: {
      isAvailable: ivY,
      isMandatory: ivY,
      ...(spec.rowsToldOn === 'table' || spec.rowsToldOn === 'tableWhileYes'
        ? { saveValidation: (e: FieldElement) => ((spec.rowsToldOn === 'table' || ivY()) && !hasCondition() ? say.saveError(e.name, 'clauseIvRows') : '') }
        : {}),
    },
    [`${iv.table}.${NATURE}`]: {
      ...(spec.rowRequired === 'always' ? { isMandatory: () => true } : {}),
      EnumCondition: (e) => ctx.uniqueEnum(e.name),
    },
    [`${iv.table}.${AMOUNT}`]: {
      ...(spec.rowRequired === 'always' ? { isMandatory: () => true } : {}),
      ...(spec.rowRequired === 'amountWithNature' ? { isMandatory: (e: FieldElement) => natureOf(e) !== '' } : {}),
      checks: (e) => {
        const condition = iv.conditions[natureOf(e)];
        return condition && clauseIvShort(condition, e.value, senior()) ? say.error(e.name, condition) : undefined;
      },
    },
  };
  const senior = () => {
    const dob = s(spec.dob);
    return spec.seniorBornBefore ? dob !== '' && dob < spec.seniorBornBefore : bornSenior(dob);
  };
  for (const clause of spec.clauses ?? (Object.keys(CLAUSE_FIELDS) as ExceedClause[])) {
    const flagId = `${spec.base}${CLAUSE_FIELDS[clause].flag}`;
    const amount = `${spec.base}${spec.amountOf?.[clause] ?? CLAUSE_FIELDS[clause].amount}`;
    const flagY = () => s(flagId) === 'Y';
    const shown = spec.amountsNeedQuestion ? () => asked() && flagY() : flagY;
    const limit = SEVENTH_PROVISO_EXCEEDS[clause];
    out[flagId] = flag;
    out[amount] = {
      isAvailable: shown,
      isMandatory: shown,
      ...(spec.amountsZeroOnNo ? { Formula: () => (s(question) === 'N' ? 0 : undefined) } : {}),
      ...(spec.exceeds
        ? { checks: (e: FieldElement) => ((spec.exceeds === 'always' || asked()) && num(e.value) <= limit ? say.error(e.name, clause) : undefined) }
        : {}),
    };
  }
  return out;
}
