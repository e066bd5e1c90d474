// The Form 10-IEA questions, for the forms with business income: whether an
// old-regime form was filed for an earlier year (A23), then either a later
// re-entry into the new regime ((A)(ii), and (b) for this year) or this year's
// old-regime form (B). A question or value is asked only on its answer's
// branch, and a stored one goes once its branch is left. The form adds its
// own checks of the dates and acknowledgements.
import { FORMULA_DELETE, type FieldElement } from '../../engine/types';
import type { ReadsMap } from '../../form-kit/reads';
import { stored, str, type FormRuleContext, type RuleOverrides } from '../../form-kit/rule-kit';

/** The tree's fields, as both forms name them. */
export const FORM_10IEA = {
  earlierOld: 'Form10IEAEarlierAYOldRegime',
  earlierOldYear: 'Form10IEAAssYear',
  earlierOldAck: 'Form10IEAEarlierAYAckOldRegime',
  earlierNew: 'F10IEAEarlierAYNewRegime',
  earlierNewYear: 'AssYrF10IEANewTaxReg',
  earlierNewAck: 'Form10IEAEarlierAYAckNewRegime',
  currentNew: 'F10IEACurrAYNewRegime',
  currentNewDate: 'F10IEADateCurrAYNewTax',
  currentNewAck: 'F10IEAAckNoCurrAYNewTax',
  currentOld: 'F10IEACurrAYOldRegime',
  currentOldDate: 'F10IEADateCurrAYOldTax',
  currentOldAck: 'F10IEAAckNoCurrAYOldTax',
} as const;
type Node = keyof typeof FORM_10IEA;

/** Each question below A23 and each value: the question it hangs on and the answer that asks it. */
const TREE: ReadonlyArray<readonly [Node, Node, 'Y' | 'N']> = [
  ['earlierOldYear', 'earlierOld', 'Y'],
  ['earlierOldAck', 'earlierOld', 'Y'],
  ['earlierNew', 'earlierOld', 'Y'],
  ['earlierNewYear', 'earlierNew', 'Y'],
  ['earlierNewAck', 'earlierNew', 'Y'],
  ['currentNew', 'earlierNew', 'N'],
  ['currentNewDate', 'currentNew', 'Y'],
  ['currentNewAck', 'currentNew', 'Y'],
  ['currentOld', 'earlierOld', 'N'],
  ['currentOldDate', 'currentOld', 'Y'],
  ['currentOldAck', 'currentOld', 'Y'],
];
const QUESTIONS: ReadonlySet<Node> = new Set(['earlierOld', 'earlierNew', 'currentNew', 'currentOld']);
const PARENT: ReadonlyMap<Node, readonly [Node, 'Y' | 'N']> = new Map(TREE.map(([n, p, a]) => [n, [p, a] as const]));
/** The questions above a field, nearest last. */
const above = (n: Node): Node[] => {
  const up = PARENT.get(n);
  return up ? [...above(up[0]), up[0]] : [];
};

export interface Form10IeaSpec {
  /** Prefix of the tree's fields. */
  base: string;
  /** Whether the return asks A23 at all. */
  asked: () => boolean;
  /** A23 and its two values stay on the page while not asked (answered "NA" there). */
  alwaysShown?: boolean;
  /** A question or value below A23 is locked while its branch is not taken. */
  lockedOffBranch?: boolean;
}

export function form10IeaRules(ctx: FormRuleContext, spec: Form10IeaSpec): Record<string, RuleOverrides> {
  const id = (n: Node) => `${spec.base}${FORM_10IEA[n]}`;
  const answer = (n: Node) => str(ctx.getData(id(n)));
  // Asked: A23 while the return asks it, the rest while their question is asked and answered their way.
  const taken = (n: Node): boolean => {
    const up = PARENT.get(n);
    return up ? taken(up[0]) && answer(up[0]) === up[1] : spec.asked();
  };
  // Shown: a question while its own question is shown and answered its way; a value beside its question.
  const shown = (n: Node): boolean => {
    const up = PARENT.get(n);
    if (!up) return spec.alwaysShown || spec.asked();
    return QUESTIONS.has(n) ? shown(up[0]) && answer(up[0]) === up[1] : shown(up[0]);
  };
  const rule = (n: Node): RuleOverrides => {
    const out: RuleOverrides = {
      isMandatory: () => taken(n),
      Formula: (e: FieldElement) => (!taken(n) && stored(ctx, e.name) ? FORMULA_DELETE : undefined),
    };
    const top = n === 'earlierOld' || (PARENT.get(n)?.[0] === 'earlierOld' && !QUESTIONS.has(n));
    if (!(spec.alwaysShown && top)) out.isAvailable = () => shown(n);
    if (n === 'earlierOld' || spec.lockedOffBranch) out.isEditable = () => taken(n);
    return out;
  };
  return Object.fromEntries((Object.keys(FORM_10IEA) as Node[]).map((n) => [id(n), rule(n)]));
}

/** What each field's formula reads: what asks the tree, and the questions above the field. */
export function form10IeaReads(base: string, askedBy: readonly string[]): ReadsMap {
  return Object.fromEntries((Object.keys(FORM_10IEA) as Node[]).map((n) => [`${base}${FORM_10IEA[n]}`, [...askedBy, ...above(n).map((q) => `${base}${FORM_10IEA[q]}`)]]));
}
