// What a property row of Schedule CG (A1, B1) must hold before the return can
// leave, in both individual returns: once the sale has a figure, both dates and
// both values; the costs as entered amounts (blank is 0); each buyer's name,
// share, amount, address and place. Dates, values and the buyers' cells are
// the filer's alone: a missing one is asked for, never written as 0 or "".
import type { FieldElement } from '../../engine/types';
import { rowPrefix } from '../check-kit';
import { askedOf, type FormRuleContext, type RuleOverrides } from '../rule-kit';
import { buyersOf } from './buyer-rules';

interface Reader {
  n(id: string): number;
}

/** The buyers' cells every buyer row gives (PIN and ZIP code follow the state, in the buyer rules). */
export const BUYER_REQUIRED = ['NameOfBuyer', 'PercentageShare', 'Amount', 'AddressOfProperty', 'StateCode', 'CountryCode'] as const;

/** `longTerm`: B1, whose improvements are rows of their own. */
export function propertyMandatoryRules(ctx: FormRuleContext, r: Reader, property: string, longTerm: boolean): Record<string, RuleOverrides> {
  const cell = (e: FieldElement, name: string) => {
    const row = rowPrefix(e.name, property);
    return row === undefined ? 0 : r.n(`${row}.${name}`);
  };
  const sold = (e: FieldElement) => ['FullConsideration', 'PropertyValuation', 'FullConsideration50C'].some((c) => cell(e, c) > 0);
  // A cell of a row (its id ends "<i>.<cell>"), whatever table the row sits in.
  const inRow = (e: FieldElement) => /\.\d+\.[^.]+$/.test(e.name);
  const asked = askedOf(ctx);
  const buyers = buyersOf(property);
  const improvements = `${property}.CostOfImprovements.CostOfImprovementsDtls`;
  // A consideration asks for buyers: the block is kept, so that its check that names none is reached.
  const buyersAsked = (e: FieldElement) => cell(e, 'FullConsideration50C') > 0;
  const out: Record<string, RuleOverrides> = {
    [`${property}.DateofPurchase`]: asked(sold),
    [`${property}.DateofSale`]: asked(sold),
    [`${property}.FullConsideration`]: asked((e) => cell(e, 'PropertyValuation') > 0),
    [`${property}.PropertyValuation`]: asked((e) => cell(e, 'FullConsideration') > 0),
    [`${property}.AquisitCost`]: { isMandatory: inRow },
    [`${property}.ExpOnTrans`]: { isMandatory: inRow },
    [`${property}.TrnsfImmblPrprty`]: { isMandatory: buyersAsked },
    [buyers]: { isMandatory: buyersAsked },
    [`${buyers}.PinCode`]: { mustBeEntered: true },
    [`${buyers}.ZipCode`]: { mustBeEntered: true },
  };
  for (const c of BUYER_REQUIRED) out[`${buyers}.${c}`] = asked(inRow);
  if (longTerm) {
    out[`${improvements}.ImproveCost`] = { isMandatory: inRow };
    out[`${improvements}.ImproveDate`] = asked(inRow);
  } else out[`${property}.ImproveCost`] = { isMandatory: inRow };
  return out;
}
