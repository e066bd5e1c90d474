// The Chapter VI-A items of part C: node, claimed and eligible field ids by
// section, and the two C19 totals.
import type { DeductionSection } from 'orvane-shared/lib/schedules/deductions/sections';
import { DEDUCTION_ITEMS, ITEMS_VIA, type DeductionItem } from 'orvane-shared/lib/schedules/deductions/schedule-via/items';

export const VIA = ITEMS_VIA;
export type { DeductionItem };

/** C1 to C18a in the order of the form: every item but 80GGA, which Part C has no line for. */
export const ITEMS: readonly DeductionItem[] = DEDUCTION_ITEMS.filter((i) => i.section !== '80GGA');

export const itemOf = (s: DeductionSection): DeductionItem => ITEMS.find((i) => i.section === s)!;

export const VIA_IDS = {
  pran: VIA + 'PRANNum',
  otherNode: VIA + 'AnyOthDeduct_Dummy1',
  otherClaimed: VIA + 'AnyOthDeduct_Dummy1.UsrSection_Dummy1',
  otherEligible: VIA + 'AnyOthDeduct_Dummy1.SysSection_Dummy1',
  claimedTotal: 'Total_Deductions.TotChapVIADeduct.UsrDeductUndChapVIA.TotalChapVIADeductions',
  eligibleTotal: 'Total_Deductions.TotChapVIADeduct.DeductUndChapVIA.TotalChapVIADeductions',
} as const;
