// The buyers of a property (A1 and B1 rows): the shared address rules give
// the state's choices and the India / foreign checks; the state follows the
// PIN only, and the country follows the state, so neither reads the other
// in a circle.
import { FORMULA_DELETE, type FieldElement } from '../../../../../../shared/src/lib/engine/types';
import { FOREIGN_STATE, INDIA, type AddressSpec } from '../../../../../../shared/src/lib/form-kit/address-rules';
import { rowPrefix } from '../../../../../../shared/src/lib/form-kit/check-kit';
import { rowAddressRules } from '../../../../../../shared/src/lib/form-kit/row-address-rules';
import { str, type FormRuleContext, type RuleOverrides } from '../../../../../../shared/src/lib/form-kit/rule-kit';
import { CG_TEXTS as T } from '../../definition/messages-cg';
import { A1, B1, buyersOf, type Reader } from './ids';

const spec = (property: string): AddressSpec => ({
  base: `${buyersOf(property)}.`,
  without: ['ResidenceNo', 'ResidenceName', 'RoadOrStreet', 'LocalityOrArea', 'CityOrTownOrDistrict'],
  texts: {
    foreignStateInIndia: T.foreignStateInIndia,
    stateNotForeign: T.stateNotForeign,
    ...(property === B1 ? { indiaWithForeignState: T.indiaWithForeignState } : {}),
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

export function buyerRules(ctx: FormRuleContext, r: Reader, property: typeof A1 | typeof B1): Record<string, RuleOverrides> {
  const b = buyersOf(property);
  const shared = rowAddressRules(ctx, spec(property));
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
        return property === B1 && country(e) === INDIA ? FORMULA_DELETE : undefined;
      },
    },
    [`${b}.PinCode`]: {
      isAvailable: pinShown,
      isEditable: pinShown,
      isMandatory: (e) => pinShown(e) && (property === A1 || consideration(e) > 0),
    },
    [`${b}.ZipCode`]: {
      isAvailable: (e) => state(e) === FOREIGN_STATE,
      isEditable: (e) => state(e) === FOREIGN_STATE,
      isMandatory: (e) => state(e) === FOREIGN_STATE,
      Formula: (e) => (state(e) !== FOREIGN_STATE && str(r.s(e.name)) !== '' ? FORMULA_DELETE : undefined),
    },
  };
}
