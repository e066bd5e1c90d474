// Schedule 80GGC: each row's total and eligible amount (cash never counts),
// the four totals, and the claimed and eligible 80GGC amounts over the shared
// contribution arithmetic; the row checks (date in the year, cash or other
// mode, the party and the bank details) and the Form 10BA acknowledgement of 80GG.
import { FORMULA_DELETE, type FieldElement } from 'orvane-shared/lib/engine/types';
import { err, num, rowOf, stored, str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { readers } from 'orvane-shared/lib/form-kit/check-kit';
import { CONTRIBUTION_YEAR_2026_27 } from 'orvane-shared/lib/schedules/year-2026-27';
import { contributions80GGC, eligible80GGCRow, type DonationRow } from 'orvane-shared/lib/schedules/donations/donations';
import { isTaxedInNew } from 'orvane-shared/lib/return-facts/regime';
import { REGIME } from './regime';
import { GTI } from './gross-total.ids';
import { itemOf, VIA } from './deductions.ids';

const S = VIA + 'Sec80GGC.Schedule80GGC.';
export const GGC = {
  rows: S + 'Schedule80GGCDetails',
  cash: S + 'Schedule80GGCDetails.ContributionAmountGrp.DonationAmtCash',
  other: S + 'Schedule80GGCDetails.ContributionAmountGrp.DonationAmtOtherMode',
  rowTotal: S + 'Schedule80GGCDetails.ContributionAmountGrp.DonationAmt',
  rowEligible: S + 'Schedule80GGCDetails.EligibleDonationAmt',
  date: S + 'Schedule80GGCDetails.DonationDate',
  partyName: S + 'Schedule80GGCDetails.PoliticalPartyName',
  partyPan: S + 'Schedule80GGCDetails.PoliticalPartyPAN',
  reference: S + 'Schedule80GGCDetails.TransactionRefNum',
  ifsc: S + 'Schedule80GGCDetails.IFSCCode',
  totalCash: S + 'TotalDonationAmtCash80GGC',
  totalOther: S + 'TotalDonationAmtOtherMode80GGC',
  total: S + 'TotalDonationsUs80GGC',
  totalEligible: S + 'TotalEligibleDonationAmt80GGC',
} as const;

type Row = { ContributionAmountGrp?: Record<string, unknown> };

export function contributions80GGCOverrides(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const gti = () => Math.max(0, num(ctx.getData(GTI.total)));
  const rows = (): DonationRow[] => {
    const v = ctx.getData(GGC.rows);
    return (Array.isArray(v) ? (v as Row[]) : []).map((r) => ({
      cash: num(r?.ContributionAmountGrp?.['DonationAmtCash']),
      other: num(r?.ContributionAmountGrp?.['DonationAmtOtherMode']),
    }));
  };
  const cellOf = (name: string, rel: string) => num(ctx.getData(`${rowOf(name, GGC.rows)}.${rel}`));
  const sum = (k: keyof DonationRow) => rows().reduce((s, r) => s + r[k], 0);
  const cash = (e: FieldElement) => cellOf(e.id || e.name, 'ContributionAmountGrp.DonationAmtCash');
  const other = (e: FieldElement) => cellOf(e.id || e.name, 'ContributionAmountGrp.DonationAmtOtherMode');
  const given = (e: FieldElement) => cash(e) > 0 || other(e) > 0;
  const emptied = (e: FieldElement) => (stored(ctx, e.name) ? FORMULA_DELETE : undefined);
  const rent = () => num(ctx.getData(itemOf('80GG').claimed));
  const year = CONTRIBUTION_YEAR_2026_27;
  return {
    // The row's cash-or-other-mode lock, the party and the bank details are the shared item checks'; a detail
    // no longer asked for is cleared.
    [GGC.date]: { checks: (e) => (str(e.value) < year.from ? err(e.name, 1) : str(e.value) > year.to ? err(e.name, 2) : undefined) },
    [GGC.partyName]: { Formula: (e) => (given(e) ? undefined : emptied(e)) },
    [GGC.partyPan]: { Formula: (e) => (given(e) ? undefined : emptied(e)) },
    [GGC.reference]: { Formula: (e) => (other(e) > 0 ? undefined : emptied(e)) },
    [GGC.ifsc]: { Formula: (e) => (other(e) > 0 ? undefined : emptied(e)) },
    // ITR-4's form asks for Form 10BA with a rent claimed.
    [VIA + 'Sec80GG.Form10BAAckNum']: { isMandatory: () => rent() > 0 },
    [GGC.rowTotal]: {
      isEditable: () => false,
      Formula: (e) => cellOf(e.name, 'ContributionAmountGrp.DonationAmtCash') + cellOf(e.name, 'ContributionAmountGrp.DonationAmtOtherMode'),
    },
    [GGC.rowEligible]: { isEditable: () => false, Formula: (e) => eligible80GGCRow(cellOf(e.name, 'ContributionAmountGrp.DonationAmtOtherMode'), gti()) },
    [GGC.totalCash]: { isEditable: () => false, Formula: () => sum('cash') },
    [GGC.totalOther]: { isEditable: () => false, Formula: () => sum('other') },
    [GGC.total]: { isEditable: () => false, Formula: () => sum('cash') + sum('other') },
    // Only the schedule's total is capped at GTI; the eligible 80GGC amount is not, and has no regime test.
    [GGC.totalEligible]: { isEditable: () => false, Formula: () => contributions80GGC(rows(), gti(), { ggcTotalCapped: true }).allowed },
    [itemOf('80GGC').claimed]: {
      isEditable: () => false,
      Formula: () => (isTaxedInNew(REGIME, readers(ctx)) ? 0 : contributions80GGC(rows(), gti(), { ggcTotalCapped: false }).claimed),
    },
    [itemOf('80GGC').eligible]: { isEditable: () => false, Formula: () => contributions80GGC(rows(), gti(), { ggcTotalCapped: false }).allowed },
  };
}
