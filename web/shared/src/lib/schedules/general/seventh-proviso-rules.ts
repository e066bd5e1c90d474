// The seventh-proviso block's rules, for every form: the question, the
// clauses (i) to (iii) with the amount each asks for, and clause (iv) with its
// table of conditions. The form gives its ids, its codes and how it words each fault.
import type { FieldElement } from '../../engine/types';
import { rowPrefix } from '../../form-kit/check-kit';
import { num, str, type FormRuleContext, type RuleOverrides } from '../../form-kit/rule-kit';
import type { Say } from './say';
import { clauseIvShort, SEVENTH_PROVISO_EXCEEDS, type ClauseIvCondition } from './seventh-proviso';

/** Clauses (i) to (iii), by what each counts. */
export type ExceedClause = keyof typeof SEVENTH_PROVISO_EXCEEDS;
/** A clause's amount not above its limit, clause (iv) answered with no condition, or a condition's amount short. */
export type SeventhProvisoFault = ExceedClause | 'clauseIvRows' | ClauseIvCondition;

export interface SeventhProvisoSpec {
  /** "Are you filing under the seventh proviso?" */
  question: string;
  /** The return's filing-section code. */
  section: () => number;
  /** The clauses the form asks: each flag and its amount. */
  clauses: ReadonlyArray<{ clause: ExceedClause; flag: string; amount: string }>;
  /** Clause (iv): its flag, its table (columns Clauseiv7provisio139iNature and ...Amount) and the form's codes. */
  clauseIv: { flag: string; table: string; conditions: Readonly<Record<string, ClauseIvCondition>> };
  /** Whether the return's person counts as a senior citizen for the TDS/TCS condition. */
  senior: () => boolean;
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
  const s = (id: string) => str(ctx.getData(id));
  const { say } = spec;
  const notUpdated = () => spec.section() !== UPDATED;
  const asked = () => s(spec.question) === 'Y';
  const iv = spec.clauseIv;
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
    [spec.question]: {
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
        return condition && clauseIvShort(condition, e.value, spec.senior()) ? say.error(e.name, condition) : undefined;
      },
    },
  };
  for (const { clause, flag: flagId, amount } of spec.clauses) {
    const flagY = () => s(flagId) === 'Y';
    const shown = spec.amountsNeedQuestion ? () => asked() && flagY() : flagY;
    const limit = SEVENTH_PROVISO_EXCEEDS[clause];
    out[flagId] = flag;
    out[amount] = {
      isAvailable: shown,
      isMandatory: shown,
      ...(spec.amountsZeroOnNo ? { Formula: () => (s(spec.question) === 'N' ? 0 : undefined) } : {}),
      ...(spec.exceeds
        ? { checks: (e: FieldElement) => ((spec.exceeds === 'always' || asked()) && num(e.value) <= limit ? say.error(e.name, clause) : undefined) }
        : {}),
    };
  }
  return out;
}
