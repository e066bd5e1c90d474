// Checks of Schedule CG's items that both individual returns make alike:
// the 10-crore limits of sections 54 and 54F and the section code only a
// non-resident may choose. Each form gives its ids and texts.
import type { FieldElement } from '../../engine/types';
import { exceedsLimit, LIMITED_EXEMPTION_CODES } from '../../schedules/capital-gains';
import { messagesOf, rowPrefix } from '../check-kit';
import { num, str, type FormRuleContext, type RuleOverrides } from '../rule-kit';
import { siblingOf } from './property-checks';

interface Reader {
  n(id: string): number;
  s(id: string): string;
  rows(id: string): unknown[];
}

/** The code of the equity rows a non-resident's 115AD(1)(b)(ii) proviso alone takes. */
const NON_RESIDENT_EQUITY_CODE = '5AD1biip';

/** The equity rows' section code: the non-resident's proviso blocks a resident's save. */
export const equitySectionCheck = (ctx: FormRuleContext, nonResidentSide: () => boolean, text: string): RuleOverrides => ({
  saveValidation: (e) => (str(e.value) === NON_RESIDENT_EQUITY_CODE && !nonResidentSide() ? messagesOf(ctx).saveError(e.name, text) : ''),
});

/** A property's exemption under section 54 or 54F is at most 10 crore. */
export const exemptionLimitCheck = (ctx: FormRuleContext, r: Reader, text: string): RuleOverrides => ({
  checks: (e) => {
    const code = r.s(siblingOf(e, 'ExemptionSecCode'));
    return (LIMITED_EXEMPTION_CODES as readonly string[]).includes(code) && exceedsLimit(num(e.value)) ? messagesOf(ctx).error(e.name, text) : undefined;
  },
});

/**
 * Section 54F: at most 10 crore a claim (`cells`), and a list's claims
 * (`rows`: the list and the claim's cell below a row) together too, the cell
 * checked counting with the value being entered.
 */
export function limit54FChecks(
  ctx: FormRuleContext, r: Reader, cells: readonly string[], rows: { table: string; cell: string }, text: string,
): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  const single = { checks: (e: FieldElement) => (exceedsLimit(num(e.value)) ? m.error(e.name, text) : undefined) };
  const listed = (e: FieldElement) => {
    const own = rowPrefix(e.name, rows.table);
    const others = r.rows(rows.table).map((_, i) => `${rows.table}.${i}`).filter((row) => row !== own);
    return [num(e.value), ...others.map((row) => r.n(`${row}.${rows.cell}`))];
  };
  return {
    ...Object.fromEntries(cells.map((id) => [id, single])),
    [`${rows.table}.${rows.cell}`]: {
      checks: (e) => (exceedsLimit(num(e.value)) || exceedsLimit(listed(e)) ? m.error(e.name, text) : undefined),
    },
  };
}
