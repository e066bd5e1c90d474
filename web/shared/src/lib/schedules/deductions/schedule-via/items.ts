// Chapter VI-A where a return lays it out item by item under Total_Deductions (ITR-1, ITR-4): each
// section's claimed and eligible field, the schedules' ids the checks read, and the record of the
// limits these returns decide alike over the year's figures.
import type { ChapterVIAParams, DeductionSection } from '../sections';
import type { LoanSection } from '../checks';
import type { DonationClass } from '../../donations/donations';
import { CHAPTER_VIA_2026_27 } from '../../year-2026-27';

export const ITEMS_VIA = 'Total_Deductions.ScheduleVIA.';

export interface DeductionItem {
  section: DeductionSection;
  /** The item node (its last id part names the remembered claim). */
  node: string;
  claimed: string;
  eligible: string;
}

const item = (section: DeductionSection, node: string, claimed: string, eligible: string): DeductionItem => ({
  section,
  node: ITEMS_VIA + node,
  claimed: `${ITEMS_VIA}${node}.${claimed}`,
  eligible: `${ITEMS_VIA}${node}.${eligible}`,
});

/** Every item in the order of the forms; a form without 80GGA leaves it out. */
export const DEDUCTION_ITEMS: readonly DeductionItem[] = [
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
  item('80GGA', 'Sec80GGA', 'UsrSection80GGA', 'SysSection80GGA'),
  item('80GGC', 'Sec80GGC', 'UsrSection80GGC', 'SysSection80GGC'),
  item('80TTA', 'Sec80TTA', 'UsrSection80TTA', 'SysSection80TTA'),
  item('80TTB', 'Sec80TTB', 'UsrSection80TTB', 'SysSection80TTB'),
  item('80U', 'Sec80U', 'UsrSection80U', 'SysSection80U'),
  item('80CCH', 'Sec80CCH', 'UsrSection80CCH', 'SysSection80CCH'),
];

/** The schedules under the items that the checks read. */
export const ITEM_SCHEDULES = {
  dd: ITEMS_VIA + 'Sec80DD.Schedule80DD.',
  u: ITEMS_VIA + 'Sec80U.Schedule80U.',
  ddb: ITEMS_VIA + 'Sec80DDB.',
  health: ITEMS_VIA + 'Sec80D.Schedule80D.Sec80DSelfFamSrCtznHealth.',
  pranRows: ITEMS_VIA + 'PRANNum.PRANNumDtls',
  gg10BA: ITEMS_VIA + 'Sec80GG.Form10BAAckNum',
  stamp: ITEMS_VIA + 'Sec80EEA.Schedule80EEA.PropStmpDtyVal',
  ggcRows: ITEMS_VIA + 'Sec80GGC.Schedule80GGC.Schedule80GGCDetails',
  /** 80G's one donee table, every type of donation in it. */
  doneeRows: ITEMS_VIA + 'Sec80G.Schedule80GAllinOne.DoneeWithPan',
} as const;

/** The types of donation of the donee table, each with its class in the shared arithmetic. */
export type DoneeType = '100N' | '50N' | '100Y' | '50Y';
export const DONEE_TYPE_CLASS: Readonly<Record<DoneeType, DonationClass>> = { '100N': 'A', '50N': 'B', '100Y': 'C', '50Y': 'D' };

/** 80D's four insurance tables with their serial numbers on the form. */
export const PREMIUM_TABLES: ReadonlyArray<{ rows: string; serial: string }> = (
  [['Sec80DSelfFamHIDtls', '1a'], ['Sec80DSelfFamSrCtznHIDtls', '1b'], ['Sec80DParentsHIDtls', '2a'], ['Sec80DParentsSrCtznHIDtls', '2b']] as const
).map(([t, serial]) => ({ rows: `${ITEM_SCHEDULES.health}${t}.Sch80DInsDtls`, serial }));

/** A loan schedule's rows. */
export const itemLoanRows = (s: LoanSection) => `${ITEMS_VIA}Sec${s}.Schedule${s}.Schedule${s}Dtls`;

/** The natures of employment with no employer's pension contribution under 80CCD(2). */
export const NO_EMPLOYER_PENSION: readonly string[] = ['PE', 'PESG', 'PEPS', 'PEO', 'NA'];
/** The natures of employment whose 80CCD(1) limit is a share of the salary (the others take a share of GTI). */
export const CCD1_ON_SALARY: readonly string[] = ['CGOV', 'SGOV', 'PSU', 'OTH'];

/** The limits these returns decide alike; each adds how it holds an 80DDB claim without a user type. */
export const ITEMS_VIA_RECORD: Omit<ChapterVIAParams, 'ddbCapWithoutType'> = {
  ...CHAPTER_VIA_2026_27,
  // 80CCH reads the salary under section 17(1) at the same share in both regimes.
  cch: { ...CHAPTER_VIA_2026_27.cch, rates: { old: 0.462, new: 0.462 } },
  // 80EEA is closed once 80EE allows something.
  houseLoans: 'eeFirst',
};
