// Schedule 80GGC: each row's total and eligible amount (cash never counts),
// the four totals, and the claimed and eligible 80GGC amounts over the shared
// contribution arithmetic.
import { num, rowOf, type FormRuleContext, type RuleOverrides } from '../../../../../shared/src/lib/form-kit/rule-kit';
import { contributions80GGC, eligible80GGCRow, type DonationRow } from '../../../../../shared/src/lib/schedules/donations/donations';
import { newRegimeTest } from './regime';
import { GTI } from './gross-total.ids';
import { itemOf, VIA } from './deductions.ids';

const S = VIA + 'Sec80GGC.Schedule80GGC.';
export const GGC = {
  rows: S + 'Schedule80GGCDetails',
  cash: S + 'Schedule80GGCDetails.ContributionAmountGrp.DonationAmtCash',
  other: S + 'Schedule80GGCDetails.ContributionAmountGrp.DonationAmtOtherMode',
  rowTotal: S + 'Schedule80GGCDetails.ContributionAmountGrp.DonationAmt',
  rowEligible: S + 'Schedule80GGCDetails.EligibleDonationAmt',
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
  return {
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
      Formula: () => (newRegimeTest((id) => ctx.getData(id)) ? 0 : contributions80GGC(rows(), gti(), { ggcTotalCapped: false }).claimed),
    },
    [itemOf('80GGC').eligible]: { isEditable: () => false, Formula: () => contributions80GGC(rows(), gti(), { ggcTotalCapped: false }).allowed },
  };
}
