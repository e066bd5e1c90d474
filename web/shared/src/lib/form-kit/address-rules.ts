// One address block's rules, for every form and schedule that holds an
// address: the state follows the PIN (or "Foreign" for a country other than
// India), the states offered narrow to the PIN's, the PIN belongs to Indian
// addresses and the ZIP code to foreign ones, and a copy block (a secondary
// address "same as primary") takes every field of its source and is locked.
import { FORMULA_DELETE } from '../engine/types';
import type { FieldMessagesSpec } from './table-format';
import type { ReadsMap, SectionReads } from './reads';
import { messagesOf } from './check-kit';
import { stored, str, type FormRuleContext, type RuleOverrides } from './rule-kit';

export const INDIA = '91';
export const FOREIGN_STATE = '99';

export const ADDRESS_FIELDS = [
  'ResidenceNo', 'ResidenceName', 'RoadOrStreet', 'LocalityOrArea', 'CityOrTownOrDistrict',
  'StateCode', 'CountryCode', 'PinCode', 'ZipCode',
] as const;
export type AddressField = (typeof ADDRESS_FIELDS)[number];

/** Each schedule's own wording of the India / foreign checks (absent: no such check). */
export interface AddressTexts {
  /** State "Foreign" while the country is India (on change). */
  foreignStateInIndia?: string;
  /** A foreign country with a state other than "Foreign" (on save of the state). */
  stateNotForeign?: string;
  /** Country India while the state is "Foreign" (on save of the country). */
  indiaWithForeignState?: string;
  /** A country other than India while an Indian state is chosen (on save of the country). */
  indianStateAbroad?: string;
  /** Country India while the state is "Foreign", judged on change of the country. */
  indiaWithForeignStateOnChange?: string;
  /** A country other than India while an Indian state is chosen, judged on change of the country. */
  indianStateAbroadOnChange?: string;
}

export interface AddressSpec {
  /** Id prefix of the block, ending in "." ("PartA_GEN1.PersonalInfo.Address."). */
  base: string;
  /** The block's own field names where they differ from the usual ones. */
  names?: Partial<Record<AddressField, string>>;
  /** The table whose rows each hold one such block: a row added whole gets its block computed. */
  table?: string;
  /** Fields the block does not have. */
  without?: readonly AddressField[];
  texts: AddressTexts;
  /**
   * A block that may copy another: while `flag` holds "Y" every field takes
   * the same field of `from` and is locked.
   */
  copyOf?: { from: AddressSpec; flag: string };
  /**
   * Required fields: "always" (a primary address), or those required as soon
   * as any field of the block is filled, beside those always required.
   */
  required: { always: readonly AddressField[]; onceFilled?: readonly AddressField[] };
  /**
   * The country follows the state ("India" for every state but "Foreign"),
   * where the usual block has the state follow a foreign country.
   */
  countryFollowsState?: boolean;
  /**
   * A ZIP code typed where the PIN names no state makes the address foreign
   * (state "99"): the ZIP code is then offered for a foreign country and kept
   * as typed (`tidyAddress` removes it from an Indian address).
   */
  stateFromZip?: boolean;
}

const ids = (spec: AddressSpec) => {
  const has = (f: AddressField) => !(spec.without ?? []).includes(f);
  const id = (f: AddressField) => `${spec.base}${spec.names?.[f] ?? f}`;
  return { has, id };
};

/** The message texts of the block, by field id, for the form's message table. */
export function addressMessages(spec: AddressSpec): Record<string, FieldMessagesSpec> {
  const { id } = ids(spec);
  const t = spec.texts;
  const state = [t.foreignStateInIndia, t.stateNotForeign].filter((x): x is string => !!x);
  const out: Record<string, FieldMessagesSpec> = {};
  if (state.length) out[id('StateCode')] = { v: state };
  const country = [t.indiaWithForeignState, t.indianStateAbroad, t.indiaWithForeignStateOnChange, t.indianStateAbroadOnChange].filter(
    (x): x is string => !!x,
  );
  if (country.length) out[id('CountryCode')] = { v: country };
  return out;
}

/** What the block's formulas and checks read. */
export function addressReads(spec: AddressSpec): SectionReads {
  const { has, id } = ids(spec);
  const formula: Record<string, string[]> = {};
  const checks: Record<string, string[]> = {};
  const add = (m: Record<string, string[]>, f: string, ...r: string[]) => (m[f] = [...new Set([...(m[f] ?? []), ...r])]);
  const country = has('CountryCode') ? [id('CountryCode')] : [];
  // A table's block also follows its row: a row added whole is computed.
  const row = spec.table ? [spec.table] : [];
  const follows = !!spec.countryFollowsState && country.length > 0;
  add(formula, id('StateCode'), ...(follows ? [] : country), ...row, ...(has('PinCode') ? [id('PinCode')] : []));
  if (spec.stateFromZip && has('ZipCode')) add(formula, id('StateCode'), id('ZipCode'));
  if (follows) add(formula, id('CountryCode'), id('StateCode'), ...row);
  // The PIN's availability follows the country only: the state reads the PIN.
  // Where the country follows the state that would close a loop (state, country,
  // PIN), so the PIN is only checked again when the country moves.
  if (has('PinCode') && country.length) add(follows ? checks : formula, id('PinCode'), ...country);
  // A ZIP code that sets the state is kept as typed: it follows neither state nor country (that would close a loop).
  if (has('ZipCode') && !spec.stateFromZip) add(formula, id('ZipCode'), id('StateCode'), ...country, ...row);
  if (has('CountryCode')) {
    add(checks, id('StateCode'), id('CountryCode'));
    add(checks, id('CountryCode'), id('StateCode'));
  }
  if (has('PinCode')) add(checks, id('PinCode'), id('StateCode'), ...country);
  if (has('ZipCode')) add(checks, id('ZipCode'), id('StateCode'), ...country);
  const filledBy = spec.required.onceFilled ?? [];
  for (const f of filledBy) add(checks, id(f), ...ADDRESS_FIELDS.filter((o) => o !== f && has(o)).map(id));
  if (spec.copyOf) {
    const src = ids(spec.copyOf.from);
    for (const f of ADDRESS_FIELDS) {
      if (!has(f) || !src.has(f)) continue;
      add(formula, id(f), spec.copyOf.flag, src.id(f));
      add(checks, id(f), spec.copyOf.flag);
    }
  }
  return { formula: formula as ReadsMap, checks: checks as ReadsMap };
}

/** The rule overrides of the block's fields. */
export function addressRules(ctx: FormRuleContext, spec: AddressSpec): Record<string, RuleOverrides> {
  const { has, id } = ids(spec);
  const m = messagesOf(ctx);
  // The fields of one block are siblings: a block inside a table row is read
  // in the row of the field being checked or computed.
  type At = { id: string };
  const sibling = (e: At, f: AddressField) => `${e.id.slice(0, e.id.lastIndexOf('.') + 1)}${spec.names?.[f] ?? f}`;
  const s = (e: At, f: AddressField) => (has(f) ? str(ctx.getData(sibling(e, f))) : '');
  const country = (e: At) => s(e, 'CountryCode');
  const state = (e: At) => s(e, 'StateCode');
  const foreignCountry = (e: At) => country(e) !== '' && country(e) !== INDIA;
  // Without a country field the state alone tells a foreign address.
  const follows = !!spec.countryFollowsState;
  // Without a country field, or where the country follows the state, the state alone tells a foreign address.
  const abroad = (e: At) => (has('CountryCode') && !follows ? foreignCountry(e) : state(e) === FOREIGN_STATE);
  const copying = () => !!spec.copyOf && str(ctx.getData(spec.copyOf.flag)) === 'Y';
  const src = spec.copyOf ? ids(spec.copyOf.from) : undefined;
  // The source's value, or the removal of the copy's own when the source has none.
  const copied = (e: At, f: AddressField) => {
    if (!src || !src.has(f)) return undefined;
    if (stored(ctx, src.id(f))) return ctx.getData(src.id(f));
    return stored(ctx, sibling(e, f)) ? FORMULA_DELETE : undefined;
  };
  const anyFilled = (e: At, except: AddressField) =>
    ADDRESS_FIELDS.some((o) => o !== except && has(o) && s(e, o) !== '' && !(o === 'PinCode' && Number(s(e, o)) === 0));
  const required = (e: At, f: AddressField) => {
    if (spec.required.always.includes(f)) return true;
    return (spec.required.onceFilled ?? []).includes(f) && anyFilled(e, f);
  };
  const editable = () => !copying();
  const pinStates = (e: At) =>
    has('PinCode') && Number(s(e, 'PinCode')) > 0 ? ctx.pinStates(ctx.getData(sibling(e, 'PinCode'))) : [];

  const out: Record<string, RuleOverrides> = {};
  for (const f of ['ResidenceNo', 'ResidenceName', 'RoadOrStreet', 'LocalityOrArea', 'CityOrTownOrDistrict'] as const) {
    if (!has(f)) continue;
    out[id(f)] = {
      isMandatory: (e) => required(e, f),
      isEditable: editable,
      ...(src ? { Formula: (e: At) => (copying() ? copied(e, f) : undefined) } : {}),
    };
  }
  const t = spec.texts;
  out[id('StateCode')] = {
    isMandatory: (e) => !copying() && required(e, 'StateCode'),
    isEditable: editable,
    Formula: (e) => {
      if (copying()) return copied(e, 'StateCode');
      if (!follows && foreignCountry(e)) return FOREIGN_STATE;
      // A state chosen "Foreign" stays so, whatever PIN was typed before.
      if (follows && state(e) === FOREIGN_STATE) return undefined;
      const states = pinStates(e);
      if (states.length === 1) return states[0];
      return spec.stateFromZip && states.length === 0 && s(e, 'ZipCode') !== '' ? FOREIGN_STATE : undefined;
    },
    EnumCondition: (e) => {
      if (foreignCountry(e)) return [FOREIGN_STATE];
      const states = pinStates(e);
      return states.length > 0 ? states : undefined;
    },
    ...(t.foreignStateInIndia
      ? { checks: (e) => (str(e.value) === FOREIGN_STATE && country(e) === INDIA ? m.error(e.name, t.foreignStateInIndia!) : undefined) }
      : {}),
    ...(t.stateNotForeign
      ? { saveValidation: (e) => (foreignCountry(e) && str(e.value) !== FOREIGN_STATE ? m.saveError(e.name, t.stateNotForeign!) : '') }
      : {}),
  };
  if (has('CountryCode')) {
    out[id('CountryCode')] = {
      isMandatory: (e) => required(e, 'CountryCode'),
      isEditable: editable,
      ...(src ? { Formula: (e: At) => (copying() ? copied(e, 'CountryCode') : undefined) } : {}),
      ...(follows ? { Formula: (e: At) => (copying() ? copied(e, 'CountryCode') : state(e) !== FOREIGN_STATE ? INDIA : undefined) } : {}),
      ...(t.indiaWithForeignStateOnChange || t.indianStateAbroadOnChange
        ? {
            checks: (e) => {
              const c = str(e.value);
              if (t.indiaWithForeignStateOnChange && state(e) === FOREIGN_STATE && c === INDIA) return m.error(e.name, t.indiaWithForeignStateOnChange);
              const indianState = state(e) !== '' && state(e) !== FOREIGN_STATE;
              if (t.indianStateAbroadOnChange && indianState && c !== INDIA) return m.error(e.name, t.indianStateAbroadOnChange);
              return undefined;
            },
          }
        : {}),
      ...(t.indiaWithForeignState || t.indianStateAbroad
        ? {
            saveValidation: (e) => {
              const c = str(e.value);
              if (t.indiaWithForeignState && state(e) === FOREIGN_STATE && c === INDIA) return m.saveError(e.name, t.indiaWithForeignState);
              const indianState = state(e) !== '' && state(e) !== FOREIGN_STATE;
              if (t.indianStateAbroad && indianState && c !== '' && c !== INDIA) return m.saveError(e.name, t.indianStateAbroad);
              return '';
            },
          }
        : {}),
    };
  }
  if (has('PinCode')) {
    out[id('PinCode')] = {
      isMandatory: (e) => !copying() && state(e) !== FOREIGN_STATE && !foreignCountry(e),
      isEditable: (e) => editable() && state(e) !== FOREIGN_STATE,
      // Not shown once the address is foreign: by its country, also where the country follows the state.
      isAvailable: (e) => (follows ? !foreignCountry(e) : !abroad(e)),
      Formula: (e) => (copying() ? copied(e, 'PinCode') : undefined),
    };
  }
  if (has('ZipCode')) {
    // A ZIP code that makes the address foreign is typed before the state follows: offered by the country.
    const zipShown = spec.stateFromZip ? foreignCountry : abroad;
    out[id('ZipCode')] = {
      isMandatory: (e) => !copying() && state(e) === FOREIGN_STATE,
      isAvailable: zipShown,
      isEditable: (e) => editable() && zipShown(e),
      Formula: (e) => {
        if (copying()) return copied(e, 'ZipCode');
        return !spec.stateFromZip && state(e) !== FOREIGN_STATE ? FORMULA_DELETE : undefined;
      },
    };
  }
  return out;
}

/** Removes the code that does not belong: the PIN of a foreign address, the ZIP code of an Indian one. */
export function tidyAddress(ctx: FormRuleContext, spec: AddressSpec): void {
  const { has, id } = ids(spec);
  const country = str(ctx.getData(id('CountryCode')));
  // No country chosen yet is not a foreign address: a PIN typed first stays.
  const foreign = (country !== '' && country !== INDIA) || str(ctx.getData(id('StateCode'))) === FOREIGN_STATE;
  const drop: AddressField = foreign ? 'PinCode' : 'ZipCode';
  // Only a value that is there: deleting a missing one would create its parents.
  if (has(drop) && stored(ctx, id(drop))) ctx.deleteData(id(drop));
}

const PART_A = 'PartA_GEN1.PersonalInfo.';

/** The taxpayer's primary address of the schema-path forms' Part A General. */
export const PART_A_PRIMARY_ADDRESS: AddressSpec = {
  base: `${PART_A}Address.`,
  texts: {
    foreignStateInIndia: 'State cannot be outside India, as you have selected country – India',
    stateNotForeign: "Please select state as 'Foreign' if country is selected other than India.",
    indiaWithForeignState: 'Country cannot be India since state is Foreign',
  },
  required: { always: ['ResidenceNo', 'LocalityOrArea', 'CityOrTownOrDistrict', 'StateCode', 'CountryCode'] },
};

/** The secondary address: a copy of the primary one while "same as primary" is "Y". */
export const PART_A_SECONDARY_ADDRESS: AddressSpec = {
  base: `${PART_A}AlternateAddress.`,
  texts: PART_A_PRIMARY_ADDRESS.texts,
  copyOf: { from: PART_A_PRIMARY_ADDRESS, flag: `${PART_A}SecondaryAdd` },
  required: { always: ['LocalityOrArea', 'CityOrTownOrDistrict', 'StateCode'], onceFilled: ['ResidenceNo', 'CountryCode'] },
};
