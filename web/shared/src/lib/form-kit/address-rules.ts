// One address block's rules, for every form and schedule that holds an
// address: the state follows the PIN (or "Foreign" for a country other than
// India), the states offered narrow to the PIN's, the PIN belongs to Indian
// addresses and the ZIP code to foreign ones, and a copy block (a secondary
// address "same as primary") takes every field of its source and is locked.
import { FORMULA_DELETE, type FieldElement } from '../engine/types';
import type { FieldMessagesSpec } from './table-format';
import type { ReadsMap, SectionReads } from './reads';
import { messagesOf, rowPrefix } from './check-kit';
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
  /** The same, judged on change of the country. */
  indiaWithForeignStateOnChange?: string;
  /** A country other than India with an Indian state (on save of the country). */
  indianStateAbroad?: string;
}

export interface AddressSpec {
  /** Id prefix of the block, ending in "." ("PartA_GEN1.PersonalInfo.Address."). */
  base: string;
  /**
   * The table whose rows each hold one block ("ScheduleAL.ImmovableDetails",
   * with `base` the table's cell ids, "ScheduleAL.ImmovableDetails.AddressAL."):
   * every rule reads the fields of its own row.
   */
  table?: string;
  /** The block's own field names where they differ from the usual ones. */
  names?: Partial<Record<AddressField, string>>;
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
  const country = [t.indiaWithForeignState, t.indiaWithForeignStateOnChange, t.indianStateAbroad].filter((x): x is string => !!x);
  if (country.length) out[id('CountryCode')] = { v: country };
  return out;
}

/** What the block's formulas and checks read. */
export function addressReads(spec: AddressSpec): SectionReads {
  const { has, id } = ids(spec);
  const formula: Record<string, string[]> = {};
  const checks: Record<string, string[]> = {};
  const add = (m: Record<string, string[]>, f: string, ...r: string[]) => (m[f] = [...new Set([...(m[f] ?? []), ...r])]);
  add(formula, id('StateCode'), id('CountryCode'), ...(has('PinCode') ? [id('PinCode')] : []));
  // The PIN's availability follows the country only: the state reads the PIN.
  if (has('PinCode')) add(formula, id('PinCode'), id('CountryCode'));
  if (has('ZipCode')) add(formula, id('ZipCode'), id('StateCode'), id('CountryCode'));
  add(checks, id('StateCode'), id('CountryCode'));
  add(checks, id('CountryCode'), id('StateCode'));
  if (has('PinCode')) add(checks, id('PinCode'), id('StateCode'), id('CountryCode'));
  if (has('ZipCode')) add(checks, id('ZipCode'), id('StateCode'), id('CountryCode'));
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
  const { has, id: key } = ids(spec);
  const m = messagesOf(ctx);
  // The concrete id of a field of the block the element belongs to (its row's, in a table).
  const idIn = (e: FieldElement) => {
    const row = spec.table ? rowPrefix(e.name, spec.table) : undefined;
    return (f: AddressField) => (row ? `${row}${key(f).slice(spec.table!.length)}` : key(f));
  };
  const at = (e: FieldElement) => {
    const id = idIn(e);
    const s = (f: AddressField) => str(ctx.getData(id(f)));
    const country = () => s('CountryCode');
    const foreignCountry = () => country() !== '' && country() !== INDIA;
    return { id, s, country, state: () => s('StateCode'), foreignCountry };
  };
  const copying = () => !!spec.copyOf && str(ctx.getData(spec.copyOf.flag)) === 'Y';
  const src = spec.copyOf ? ids(spec.copyOf.from) : undefined;
  // The source's value, or the removal of the copy's own when the source has none.
  const copied = (e: FieldElement, f: AddressField) => {
    if (!src || !src.has(f)) return undefined;
    if (stored(ctx, src.id(f))) return ctx.getData(src.id(f));
    return stored(ctx, at(e).id(f)) ? FORMULA_DELETE : undefined;
  };
  const anyFilled = (e: FieldElement, except: AddressField) => {
    const { s } = at(e);
    return ADDRESS_FIELDS.some((o) => o !== except && has(o) && s(o) !== '' && !(o === 'PinCode' && Number(s(o)) === 0));
  };
  const required = (e: FieldElement, f: AddressField) => {
    if (spec.required.always.includes(f)) return true;
    return (spec.required.onceFilled ?? []).includes(f) && anyFilled(e, f);
  };
  const editable = () => !copying();
  const pinStates = (e: FieldElement) => {
    const { id, s } = at(e);
    return has('PinCode') && Number(s('PinCode')) > 0 ? ctx.pinStates(ctx.getData(id('PinCode'))) : [];
  };

  const out: Record<string, RuleOverrides> = {};
  for (const f of ['ResidenceNo', 'ResidenceName', 'RoadOrStreet', 'LocalityOrArea', 'CityOrTownOrDistrict'] as const) {
    if (!has(f)) continue;
    out[key(f)] = {
      isMandatory: (e) => required(e, f),
      isEditable: editable,
      ...(src ? { Formula: (e: FieldElement) => (copying() ? copied(e, f) : undefined) } : {}),
    };
  }
  const t = spec.texts;
  out[key('StateCode')] = {
    isMandatory: (e) => !copying() && required(e, 'StateCode'),
    isEditable: editable,
    Formula: (e) => {
      if (copying()) return copied(e, 'StateCode');
      if (at(e).foreignCountry()) return FOREIGN_STATE;
      const states = pinStates(e);
      return states.length === 1 ? states[0] : undefined;
    },
    EnumCondition: (e) => {
      if (at(e).foreignCountry()) return [FOREIGN_STATE];
      const states = pinStates(e);
      return states.length > 0 ? states : undefined;
    },
    ...(t.foreignStateInIndia
      ? { checks: (e) => (str(e.value) === FOREIGN_STATE && at(e).country() === INDIA ? m.error(e.name, t.foreignStateInIndia!) : undefined) }
      : {}),
    ...(t.stateNotForeign
      ? { saveValidation: (e) => (at(e).foreignCountry() && str(e.value) !== FOREIGN_STATE ? m.saveError(e.name, t.stateNotForeign!) : '') }
      : {}),
  };
  out[key('CountryCode')] = {
    isMandatory: (e) => required(e, 'CountryCode'),
    isEditable: editable,
    ...(src ? { Formula: (e: FieldElement) => (copying() ? copied(e, 'CountryCode') : undefined) } : {}),
    ...(t.indiaWithForeignStateOnChange
      ? { checks: (e) => (at(e).state() === FOREIGN_STATE && str(e.value) === INDIA ? m.error(e.name, t.indiaWithForeignStateOnChange!) : undefined) }
      : {}),
    ...(t.indiaWithForeignState || t.indianStateAbroad
      ? {
          saveValidation: (e) => {
            const [state, c] = [at(e).state(), str(e.value)];
            if (t.indiaWithForeignState && state === FOREIGN_STATE && c === INDIA) return m.saveError(e.name, t.indiaWithForeignState);
            if (t.indianStateAbroad && c !== '' && c !== INDIA && state !== '' && state !== FOREIGN_STATE) return m.saveError(e.name, t.indianStateAbroad);
            return '';
          },
        }
      : {}),
  };
  if (has('PinCode')) {
    out[key('PinCode')] = {
      isMandatory: (e) => !copying() && at(e).state() !== FOREIGN_STATE && !at(e).foreignCountry(),
      isEditable: (e) => editable() && at(e).state() !== FOREIGN_STATE,
      // Not shown, so removed, once a foreign country is chosen.
      isAvailable: (e) => !at(e).foreignCountry(),
      Formula: (e) => (copying() ? copied(e, 'PinCode') : undefined),
    };
  }
  if (has('ZipCode')) {
    out[key('ZipCode')] = {
      isMandatory: (e) => !copying() && at(e).state() === FOREIGN_STATE,
      isAvailable: (e) => at(e).foreignCountry(),
      isEditable: (e) => editable() && at(e).foreignCountry(),
      Formula: (e) => {
        if (copying()) return copied(e, 'ZipCode');
        return at(e).state() !== FOREIGN_STATE ? FORMULA_DELETE : undefined;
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
