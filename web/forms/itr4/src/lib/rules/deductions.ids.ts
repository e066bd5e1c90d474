// The Chapter VI-A items of part C: node, claimed and eligible field ids by
// section, and the two C19 totals.
import type { DeductionSection } from 'orvane-shared/lib/schedules/deductions/sections';

export const VIA = 'Total_Deductions.ScheduleVIA.';

export interface DeductionItem {
  section: DeductionSection;
  /** The item node (its last id part names the remembered claim). */
  node: string;
  claimed: string;
  eligible: string;
}

const item = (section: DeductionSection, node: string, claimed: string, eligible: string): DeductionItem => ({
  section,
  node: VIA + node,
  claimed: `${VIA}${node}.${claimed}`,
  eligible: `${VIA}${node}.${eligible}`,
});

/** C1 to C18a in the order of the form. */
export const ITEMS: readonly DeductionItem[] = [
  item('80C', 'Sec80C', 'UsrSection80C', 'SysSection80C'),
  item('80CCC', 'Sec80CCC', 'UsrSection80CCC', 'SysSection80CCC'),
  item('80CCD1', 'Sec80CCD1', 'UsrSection80CCDEmployeeOrSE', 'SysSection80CCDEmployeeOrSE'),
  item('80CCD1B', 'Sec80CCD1B', 'UsrSection80CCD1B', 'SysSection80CCD1B'),
  item('80CCD2', 'Sec80CCD2', 'UsrSection80CCDEmployer', 'SysSection80CCDEmployer'),
  item('80D', 'Sec80D', 'UsrSection80D', 'SysSection80D'),
  item('80DD', 'Sec80DD', 'UsrSection80DD', 'SysSection80DD'),
  item('80DDB', 'Sec80DDB', 'UsrSection80DDB', 'SysSection80DDB'),
  item('80E', 'Sec80E', 'UsrSection80E', 'SysSection80E'),
  item('80EE', 'Sec80EE', 'UsrSection80EE', 'SysSection80EE'),
  item('80EEA', 'Sec80EEA', 'UsrSection80EEA', 'SysSection80EEA'),
  item('80EEB', 'Sec80EEB', 'UsrSection80EEB', 'SysSection80EEB'),
  item('80G', 'Sec80G', 'UsrSection80G_Unused', 'SysSection80G'),
  item('80GG', 'Sec80GG', 'UsrSection80GG', 'SysSection80GG'),
  item('80GGC', 'Sec80GGC', 'UsrSection80GGC', 'SysSection80GGC'),
  item('80TTA', 'Sec80TTA', 'UsrSection80TTA', 'SysSection80TTA'),
  item('80TTB', 'Sec80TTB', 'UsrSection80TTB', 'SysSection80TTB'),
  item('80U', 'Sec80U', 'UsrSection80U', 'SysSection80U'),
  item('80CCH', 'Sec80CCH', 'UsrSection80CCH', 'SysSection80CCH'),
];

export const itemOf = (s: DeductionSection): DeductionItem => ITEMS.find((i) => i.section === s)!;

export const VIA_IDS = {
  pran: VIA + 'PRANNum',
  otherNode: VIA + 'AnyOthDeduct_Dummy1',
  otherClaimed: VIA + 'AnyOthDeduct_Dummy1.UsrSection_Dummy1',
  otherEligible: VIA + 'AnyOthDeduct_Dummy1.SysSection_Dummy1',
  claimedTotal: 'Total_Deductions.TotChapVIADeduct.UsrDeductUndChapVIA.TotalChapVIADeductions',
  eligibleTotal: 'Total_Deductions.TotChapVIADeduct.DeductUndChapVIA.TotalChapVIADeductions',
} as const;
