// The buyers of a property (Schedule CG's A1 and B1 rows): the shared address
// rules give the state's choices and the India / foreign checks; the state
// follows the PIN only, and the country follows the state, so neither reads
// the other in a circle. A form passes its property table and texts.
import { FORMULA_DELETE, type FieldElement } from '../../engine/types';
import { FOREIGN_STATE, INDIA, type AddressSpec } from '../address-rules';
import { rowPrefix } from '../check-kit';
import { rowAddressRules } from '../row-address-rules';
import { str, type FormRuleContext, type RuleOverrides } from '../rule-kit';

export interface BuyerTexts {
  foreignStateInIndia: string;
  stateNotForeign: string;
  /** The long-term rows' save check of India with a foreign state. */
  indiaWithForeignState?: string;
  /** The short-term rows' change check of India with a foreign state, where the form makes one. */
  indiaWithForeignStateOnChange?: string;
}

export interface BuyerReader {
  n(id: string): number;
  s(id: string): string;
}

export const buyersOf = (property: string) => `${property}.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls`;

const spec = (property: string, texts: BuyerTexts, longTerm: boolean): AddressSpec => ({
  base: `${buyersOf(property)}.`,
  without: ['ResidenceNo', 'ResidenceName', 'RoadOrStreet', 'LocalityOrArea', 'CityOrTownOrDistrict'],
  texts: {
    foreignStateInIndia: texts.foreignStateInIndia,
    stateNotForeign: texts.stateNotForeign,
    ...(longTerm && texts.indiaWithForeignState ? { indiaWithForeignState: texts.indiaWithForeignState } : {}),
    ...(!longTerm && texts.indiaWithForeignStateOnChange ? { indiaWithForeignStateOnChange: texts.indiaWithForeignStateOnChange } : {}),
  },
  required: { always: [] },
});

/**
 * What the buyer formulas read, by field. The PIN reads nothing: the state
 * reads it, and a PIN no longer shown is dropped when the return is prepared.
 */
export function buyerFormulaReads(property: string): Record<string, string[]> {
  const b = buyersOf(property);
  return {
    [`${b}.StateCode`]: [`${b}.PinCode`],
    [`${b}.CountryCode`]: [`${b}.StateCode`],
    [`${b}.ZipCode`]: [`${b}.StateCode`],
  };
}

/** What the buyer checks read, by field: the address cells read each other, B1's PIN its row's consideration too. */
export function buyerCheckReads(property: string, longTerm: boolean): Record<string, string[]> {
  const b = buyersOf(property);
  return {
    [`${b}.PercentageShare`]: [b],
    [`${b}.StateCode`]: [`${b}.CountryCode`],
    [`${b}.CountryCode`]: [`${b}.StateCode`],
    [`${b}.PinCode`]: [`${b}.StateCode`, `${b}.CountryCode`, ...(longTerm ? [`${property}.FullConsideration50C`] : [])],
    [`${b}.ZipCode`]: [`${b}.StateCode`],
  };
}

/** `longTerm`: B1, whose foreign buyer chooses the country and whose PIN is required only with a consideration. */
export function buyerRules(ctx: FormRuleContext, r: BuyerReader, property: string, longTerm: boolean, texts: BuyerTexts): Record<string, RuleOverrides> {
  const b = buyersOf(property);
  const shared = rowAddressRules(ctx, spec(property, texts, longTerm));
  const cell = (e: FieldElement, name: string) => `${e.name.slice(0, e.name.lastIndexOf('.') + 1)}${name}`;
  const state = (e: FieldElement) => r.s(cell(e, 'StateCode'));
  const country = (e: FieldElement) => r.s(cell(e, 'CountryCode'));
  const pinShown = (e: FieldElement) => country(e) === INDIA && state(e) !== FOREIGN_STATE;
  const consideration = (e: FieldElement) => {
    const row = rowPrefix(e.name, property);
    return row === undefined ? 0 : r.n(`${row}.FullConsideration50C`);
  };
  const { Formula: _state, ...stateRules } = shared[`${b}.StateCode`];
  const { Formula: _country, ...countryRules } = shared[`${b}.CountryCode`];
  return {
    [`${b}.StateCode`]: {
      ...stateRules,
      Formula: (e) => {
        const pin = r.s(cell(e, 'PinCode'));
        const states = pin !== '' && Number(pin) > 0 ? ctx.pinStates(pin) : [];
        return states.length === 1 ? states[0] : undefined;
      },
    },
    [`${b}.CountryCode`]: {
      ...countryRules,
      Formula: (e) => {
        if (state(e) !== FOREIGN_STATE) return INDIA;
        // A foreign buyer of a long-term property chooses the country ("Select").
        return longTerm && country(e) === INDIA ? FORMULA_DELETE : undefined;
      },
    },
    [`${b}.PinCode`]: {
      isAvailable: pinShown,
      isEditable: pinShown,
      isMandatory: (e) => pinShown(e) && (!longTerm || consideration(e) > 0),
    },
    [`${b}.ZipCode`]: {
      isAvailable: (e) => state(e) === FOREIGN_STATE,
      isEditable: (e) => state(e) === FOREIGN_STATE,
      isMandatory: (e) => state(e) === FOREIGN_STATE,
      Formula: (e) => (state(e) !== FOREIGN_STATE && str(r.s(e.name)) !== '' ? FORMULA_DELETE : undefined),
    },
  };
}
