// The address rules of a block that sits in table rows (the buyers of a
// property, one block a row): the block's ids are resolved in the row of the
// field the engine asks about, so each row's state, country, PIN and ZIP code
// follow each other and not another row's.
import type { FieldElement } from '../engine/types';
import { addressRules, type AddressSpec } from './address-rules';
import type { FormRuleContext, RuleOverrides } from './rule-kit';

/** `spec.base` is the block's key path ending in "." (no row indices). */
export function rowAddressRules(ctx: FormRuleContext, spec: AddressSpec): Record<string, RuleOverrides> {
  let row = '';
  const resolve = (id: string) => (row !== '' && id.startsWith(spec.base) ? row + id.slice(spec.base.length) : id);
  const rowCtx: FormRuleContext = {
    get fields() {
      return ctx.fields;
    },
    get globals() {
      return ctx.globals;
    },
    getData: (id) => ctx.getData(resolve(id)),
    setData: (id, v) => ctx.setData(resolve(id), v),
    deleteData: (id) => ctx.deleteData(resolve(id)),
    pinStates: (pin) => ctx.pinStates(pin),
    bankOfIfsc: (ifsc) => ctx.bankOfIfsc(ifsc),
    uniqueEnum: (id) => ctx.uniqueEnum(resolve(id)),
    ...(ctx.hasValue ? { hasValue: (id: string) => ctx.hasValue!(resolve(id)) } : {}),
    ...(ctx.notice ? { notice: ctx.notice } : {}),
  };
  const inRow =
    <T>(f: (e: FieldElement) => T) =>
    (e: FieldElement): T => {
      const before = row;
      row = e.name.slice(0, e.name.lastIndexOf('.') + 1);
      try {
        return f(e);
      } finally {
        row = before;
      }
    };
  const out: Record<string, RuleOverrides> = {};
  for (const [id, rules] of Object.entries(addressRules(rowCtx, spec))) {
    const wrapped: Record<string, unknown> = {};
    for (const [k, f] of Object.entries(rules)) wrapped[k] = typeof f === 'function' ? inRow(f as (e: FieldElement) => unknown) : f;
    out[id] = wrapped as RuleOverrides;
  }
  return out;
}
