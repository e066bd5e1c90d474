// The unutilised gains of earlier years (short-term and long-term deemed
// gains): a "Yes" to the deposit question wants at least one earlier year
// named. Both individual returns ask it; the check sits on the question, the
// field the page shows.
import { messagesOf } from '../check-kit';
import type { FieldMessagesSpec } from '../table-format';
import { str, type FormRuleContext, type RuleOverrides } from '../rule-kit';

const ST = 'ScheduleCGFor23.ShortTermCapGainFor23';
const LT = 'ScheduleCGFor23.LongTermCapGain23';

export const EARLIER_YEARS_TEXT =
  "If 'Yes' is selected for the question 'Whether any amount of unutilized capital gain on asset transferred during the previous years shown below was deposited in the Capital Gains Accounts Scheme within due date for that year?', then please provide details of same.";

/** Each question with the table of earlier years it opens. */
export const EARLIER_YEARS = [
  { flag: `${ST}.UnutilizedStcgFlag`, table: `${ST}.UnutilizedCg.UnutilizedCgPrvYrDtls` },
  { flag: `${LT}.UnutilizedLtcgFlag`, table: `${LT}.UnutilizedCg.UnutilizedCgPrvYrDtls` },
] as const;

interface Reader {
  s(id: string): string;
  rows(id: string): unknown[];
}

export const EARLIER_YEARS_MESSAGES: Record<string, FieldMessagesSpec> = Object.fromEntries(EARLIER_YEARS.map(({ flag }) => [flag, { v: [EARLIER_YEARS_TEXT] }]));
export const EARLIER_YEARS_READS: Record<string, readonly string[]> = Object.fromEntries(
  EARLIER_YEARS.map(({ flag, table }) => [flag, [table, `${table}.PrvYrInWhichAsstTrnsfrd`]]),
);

/** Save checks: "Y" and no earlier-year row with its year of transfer. */
export function earlierYearsChecks(ctx: FormRuleContext, r: Reader): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  return Object.fromEntries(
    EARLIER_YEARS.map(({ flag, table }) => [flag, {
      saveValidation: (e) => {
        if (str(e.value) !== 'Y') return '';
        const named = r.rows(table).some((_, i) => r.s(`${table}.${i}.PrvYrInWhichAsstTrnsfrd`) !== '');
        return named ? '' : m.saveError(e.name, EARLIER_YEARS_TEXT);
      },
    } satisfies RuleOverrides]),
  );
}

/**
 * The earlier years show only after a "Y" to their question: `at` (the block, or its table of rows) and everything
 * below it, and `at` is then mandatory.
 */
export function earlierYearsShown(ctx: FormRuleContext, r: Reader, at: 'UnutilizedCg' | 'UnutilizedCg.UnutilizedCgPrvYrDtls'): Record<string, RuleOverrides> {
  const out: Record<string, RuleOverrides> = {};
  for (const [flag, term] of [[EARLIER_YEARS[0].flag, ST], [EARLIER_YEARS[1].flag, LT]] as const) {
    const table = `${term}.${at}`;
    const open = () => r.s(flag) === 'Y';
    for (const key of ctx.fields.keys()) if (key.startsWith(`${table}.`)) out[key] = { isAvailable: open };
    out[table] = { isAvailable: open, isMandatory: open };
  }
  return out;
}
