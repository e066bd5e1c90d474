// What a form's rules need of the engine, and the builder that turns a
// section's rule overrides into complete FieldRuleRecords.
import { checkBasic, getError, getWarning, mandatoryKey } from '../engine/messages';
import { getMapKey } from '../engine/paths';
import type { ChangeMark } from '../engine/record';
import type { FieldElement, FieldRuleRecord, FieldTable, RuleMap, RuleVerdict } from '../engine/types';
import { aadhaarDigitVerdict, holdsAadhaar } from '../schedules/general/aadhaar';

/** The engine's operations the rules use (JSONService in the page). */
export interface FormRuleContext {
  fields: FieldTable;
  /** The value as the user currently sees it, with the type's default. */
  getData(id: string): unknown;
  /** `getData` of several plain cells of one row ("<row id>.<cell>"), read together. */
  getCells?(rowId: string, cells: readonly string[]): unknown[];
  setData(id: string, value: unknown): void;
  deleteData(id: string): void;
  globals: Map<string, unknown>;
  /** Every state code of a PIN code (empty when unknown). */
  pinStates(pin: unknown): string[];
  /** The bank of an IFSC's first four letters ("" when unknown). */
  bankOfIfsc(ifsc: unknown): string;
  /** The country lookup's name of a code (undefined when the lookup does not hold it). */
  countryName?(code: string): string | undefined;
  /** The relief section the treaty lookup proposes for a country: "90" for a treaty country, else "91". */
  treatySection?(code: string): string | undefined;
  /** The issuer of a security by its ISIN ("" when unknown). */
  issuerOfIsin?(isin: unknown): string;
  /** Codes still open for a table cell (other rows' choices removed). */
  uniqueEnum(currID: string): Array<string | number>;
  /** The draft's value at the id (null when absent), whatever an open page holds. */
  storedData?(id: string): unknown;
  /** Whether a value is stored at the id (a missing number reads as 0 through getData). */
  hasValue?(id: string): boolean;
  /** Asks the page to show a notice ("OK" pop-up) with the text of a translation key. */
  notice?(key: string): void;
  /** The point the running pass of formulas has reached; undefined outside one or while a page holds values. */
  changeMark?(): ChangeMark | undefined;
  /** The ids written since `mark` in the same pass (each with what lies under it); undefined where more may have moved. */
  writtenSince?(mark: ChangeMark): readonly string[] | undefined;
}

/** Whether a value is stored at the id, where the context cannot tell: a non-empty reading. */
export function stored(ctx: FormRuleContext, id: string): boolean {
  if (ctx.hasValue) return ctx.hasValue(id);
  const v = str(ctx.getData(id));
  return v !== '' && v !== '0';
}

/** Working value holding the notice keys the rules asked for and the page has not shown yet. */
export const PENDING_NOTICES = 'pendingNotices';

/** Queues a notice in the working values (what `notice` does over an engine). */
export function queueNotice(globals: Map<string, unknown>, key: string): void {
  const list = globals.get(PENDING_NOTICES);
  const keys = Array.isArray(list) ? (list as string[]) : [];
  if (!keys.includes(key)) globals.set(PENDING_NOTICES, [...keys, key]);
}

/** The queued notice keys, emptying the queue. */
export function takeNotices(globals: Map<string, unknown>): string[] {
  const list = globals.get(PENDING_NOTICES);
  globals.delete(PENDING_NOTICES);
  return Array.isArray(list) ? (list as string[]) : [];
}

export type RuleOverrides = Partial<{
  [K in keyof FieldRuleRecord]: FieldRuleRecord[K];
}> & {
  /** Field checks after the basic check passed; the first verdict with an error or warning wins. */
  checks?: (elem: FieldElement) => RuleVerdict | undefined;
  /** Checks run before the basic check, where the field's own message says more than its pattern's. */
  checksFirst?: (elem: FieldElement) => RuleVerdict | undefined;
};

export const PASS: RuleVerdict = ['', '', {}];

export const err = (id: string, k: number): RuleVerdict => [getError(id, k), '', {}];
export const warn = (id: string, k: number): RuleVerdict => ['', getWarning(id, k), {}];
export { getError, getWarning };

/** "A.B.3.C" -> [3]; the row indices of a concrete id. */
export function rowOf(id: string, table: string): string | undefined {
  const m = new RegExp(`^(${table.replace(/\./g, '\\.')}\\.\\d+)(\\.|$)`).exec(id);
  return m ? m[1] : undefined;
}

/** Builds the rule map of a section: every field of `ids` gets all seven rules. */
export function buildRules(
  ctx: FormRuleContext,
  ids: readonly string[],
  overrides: Record<string, RuleOverrides>,
  defaults: (id: string) => RuleOverrides = () => ({}),
): RuleMap {
  for (const k of Object.keys(overrides)) {
    if (!ids.includes(k)) throw new Error(`rules for unknown field ${k}`);
  }
  const map: RuleMap = new Map();
  for (const key of ids) {
    const meta = ctx.fields.get(key);
    if (!meta) throw new Error(`no table entry for ${key}`);
    const o: RuleOverrides = { ...defaults(key), ...overrides[key] };
    const first = o.checksFirst;
    // Whoever's Aadhaar number a field holds, a number no Aadhaar can be is refused as the field's invalid input,
    // after the field's own checks (which name a number of zeros or ones in their own words).
    const own = o.checks;
    const checks: RuleOverrides['checks'] = !holdsAadhaar(key)
      ? own
      : (e) => {
          const v = own?.(e);
          if (v && (v[0] !== '' || v[1] !== '')) return v;
          return aadhaarDigitVerdict(e.name, e.value, meta) ?? v;
        };
    const record: FieldRuleRecord = {
      isMandatory: o.isMandatory ?? (() => meta.Mandatory === true),
      isEditable: o.isEditable ?? (() => true),
      isAvailable: o.isAvailable ?? (() => true),
      Formula: o.Formula ?? (() => undefined),
      changeValidation:
        o.changeValidation ??
        ((elem) => {
          const early = first && String(elem.value ?? '') !== '' ? first(elem) : undefined;
          if (early && (early[0] !== '' || early[1] !== '')) return early;
          const [e, params] = checkBasic(ctx.fields, elem, meta.Pattern, meta.DataType, meta.Min, meta.Max);
          if (e !== '') return [e, '', params];
          if (!checks || String(elem.value ?? '') === '') return PASS;
          return checks(elem) ?? PASS;
        }),
      saveValidation: o.saveValidation ?? (() => ''),
      EnumCondition: o.EnumCondition ?? (() => undefined),
    };
    if (o.mustBeEntered) record.mustBeEntered = true;
    if (o.typed) record.typed = true;
    if (o.exportDefault) record.exportDefault = true;
    if (o.RowsFormula) record.RowsFormula = o.RowsFormula;
    if (o.ColumnFormula) record.ColumnFormula = o.ColumnFormula;
    map.set(key, record);
  }
  return map;
}

/**
 * A value only the filer can give, asked for while `when` holds: never filled in when the return is prepared, and
 * an empty text is refused on save with the field's mandatory message (whatever its length and pattern allow; an
 * empty number is the page's mandatory check's to tell).
 */
export function askedOf(ctx: FormRuleContext) {
  return (when: (e: FieldElement) => boolean): RuleOverrides => ({
    isMandatory: when,
    mustBeEntered: true,
    saveValidation: (e) => {
      const meta = ctx.fields.get(getMapKey(e.name));
      return meta?.DataType === 'string' && str(e.value).trim() === '' && when(e) ? mandatoryKey(e.name, meta) : '';
    },
  });
}

export const num = (v: unknown): number => {
  const n = Number(v);
  return Number.isFinite(n) ? n : 0;
};
export const str = (v: unknown): string => (v === undefined || v === null ? '' : String(v));
