// The claims of Chapter VI-A that come from a schedule: 80C and 80CCC from
// their detail tables, 80DD and 80U from the nature of disability.
import { num, str, stored, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { readers } from 'orvane-shared/lib/form-kit/check-kit';
import { disabilityDeduction } from 'orvane-shared/lib/schedules/deductions/schedules';
import type { ChapterVIAParams, DeductionSection } from 'orvane-shared/lib/schedules/deductions/sections';
import { ITEMS_VIA_RECORD } from 'orvane-shared/lib/schedules/deductions/schedule-via/items';
import { isTaxedInOld } from 'orvane-shared/lib/return-facts/regime';
import { REGIME } from './regime';
import { GTI } from './gross-total.ids';
import { itemOf, VIA } from './deductions.ids';

/** ITR-4's record for the shared Chapter VI-A limits. */
export const ITR4_CHAPTER_VIA: ChapterVIAParams = {
  ...ITEMS_VIA_RECORD,
  // 80DDB needs a type of user: without one (or with a code outside the list) nothing is allowed.
  ddbCapWithoutType: 0,
  // 80GG's quarter is taken of what the deductions other than 80CCH leave, 80CCH being Part C's last line.
  ggOthersLeaveOut: ['80CCH'],
};

/** The four loan tables: section, table, interest cell and total. */
export const LOAN_TABLES = (['80E', '80EE', '80EEA', '80EEB'] as const).map((s) => ({
  section: s,
  rows: `${VIA}Sec${s}.Schedule${s}.Schedule${s}Dtls`,
  interest: `Interest${s}`,
  total: `${VIA}Sec${s}.Schedule${s}.TotalInterest${s}`,
}));

export const SCHEDULE_IDS = {
  rows80C: VIA + 'Sec80C.Schedule80C.Schedule80CDtls',
  total80C: VIA + 'Sec80C.Schedule80C.TotalAmt',
  rows80CCC: VIA + 'Sec80CCC.Schedule80CCC.PensionContribution80CCC',
  nature80DD: VIA + 'Sec80DD.Schedule80DD.NatureOfDisability',
  amount80DD: VIA + 'Sec80DD.Schedule80DD.DeductionAmount',
  nature80U: VIA + 'Sec80U.Schedule80U.NatureOfDisability',
  amount80U: VIA + 'Sec80U.Schedule80U.DeductionAmount',
} as const;

/** Working value set while a table claim came from rows: once the last row goes, the claim does not outlive it. */
const fromRowsKey = (key: string) => `${key}.fromRows`;

type Rows = Array<Record<string, unknown>>;

export function scheduleClaimOverrides(ctx: FormRuleContext, excluded: (s: DeductionSection) => boolean): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const { n, rows } = r;
  const sum = (id: string, cell = 'Amount') => rows(id).reduce((s, r) => s + num(r?.[cell]), 0);
  const gti = () => Math.max(0, n(GTI.total));

  /** Claimed amount of a table-fed item; `key` is its working value. */
  const tableClaim = (s: DeductionSection, key: string, rowsId: string, cell = 'Amount') => (): unknown => {
    const claimed = itemOf(s).claimed;
    const g = ctx.globals;
    const hasRows = rows(rowsId).length > 0;
    if (excluded(s)) {
      // A figure without rows (pre-filled, imported) is kept for a return to the old regime.
      if (!hasRows && !g.has(key) && n(claimed) > 0) g.set(key, n(claimed));
      return stored(ctx, claimed) ? 0 : undefined;
    }
    if (!isTaxedInOld(REGIME, r)) return undefined;
    if (hasRows) {
      g.set(fromRowsKey(key), true);
      return sum(rowsId, cell);
    }
    if (g.get(fromRowsKey(key)) === true) {
      g.delete(fromRowsKey(key));
      return g.has(key) ? num(g.get(key)) : 0;
    }
    return g.has(key) ? num(g.get(key)) : undefined;
  };

  const disability = (s: DeductionSection, natureId: string) => (): unknown => {
    if (excluded(s)) return 0;
    const nature = str(ctx.getData(natureId));
    return nature === '' ? undefined : disabilityDeduction(nature, gti(), ITR4_CHAPTER_VIA);
  };
  const amountOf = (natureId: string) => () => disabilityDeduction(str(ctx.getData(natureId)), gti(), ITR4_CHAPTER_VIA);

  const loans: Record<string, RuleOverrides> = {};
  for (const t of LOAN_TABLES) {
    loans[t.total] = { isEditable: () => false, Formula: () => sum(t.rows, t.interest) };
    loans[itemOf(t.section).claimed] = {
      isEditable: () => false,
      Formula: t.section === '80E' ? tableClaim('80E', 'Sec80E', t.rows, t.interest) : () => (excluded(t.section) ? 0 : sum(t.rows, t.interest)),
    };
  }

  return {
    ...loans,
    [itemOf('80C').claimed]: { isEditable: () => false, Formula: tableClaim('80C', 'Sec80C', SCHEDULE_IDS.rows80C) },
    [SCHEDULE_IDS.total80C]: { isEditable: () => false, Formula: () => sum(SCHEDULE_IDS.rows80C) },
    [itemOf('80CCC').claimed]: {
      isEditable: () => false,
      Formula: tableClaim('80CCC', 'Sec80CCC', SCHEDULE_IDS.rows80CCC),
      saveValidation: (e) => (ctx.globals.set('Sec80CCC', num(e.value)), ''),
    },
    [itemOf('80DD').claimed]: { isEditable: () => false, Formula: disability('80DD', SCHEDULE_IDS.nature80DD) },
    [SCHEDULE_IDS.amount80DD]: { isEditable: () => false, Formula: amountOf(SCHEDULE_IDS.nature80DD) },
    [itemOf('80U').claimed]: { isEditable: () => false, Formula: disability('80U', SCHEDULE_IDS.nature80U) },
    [SCHEDULE_IDS.amount80U]: { isEditable: () => false, Formula: amountOf(SCHEDULE_IDS.nature80U) },
  };
}
