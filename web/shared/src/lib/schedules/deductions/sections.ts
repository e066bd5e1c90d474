// The Chapter VI-A sections and the parameter record a form gives the shared arithmetic.
import type { Regime } from '../../tax/age';

export type DeductionSection =
  | '80C' | '80CCC' | '80CCD1' | '80CCD1B' | '80CCD2' | '80D' | '80DD' | '80DDB' | '80E' | '80EE'
  | '80EEA' | '80EEB' | '80G' | '80GG' | '80GGA' | '80GGC' | '80TTA' | '80TTB' | '80U' | '80CCH';

export interface RentDeductionParams { cap: number; capWithHra: number; share: number; rentOver: number }

export type DeductionAmounts = Partial<Record<DeductionSection, number>>;

/** Every figure of the section limits, per form (ITR-1 and ITR-2 differ in a few). */
export interface ChapterVIAParams {
  /** Sections the new regime keeps; every other allowed amount is 0 there. */
  newRegimeSections: readonly DeductionSection[];
  /** The one cap 80C, 80CCC and 80CCD(1) share, in that order. */
  group80C: number;
  /** 80CCD(1): share of the salary base, or of gross total income. */
  ccd1Rates: { salary: number; income: number };
  ccd1bCap: number;
  /** 80CCD(2): share of the salary base by regime and employer class; a class not listed gets 0. */
  ccd2Rates: Readonly<Record<Regime, Readonly<Record<string, number>>>>;
  /** 80CCH (Agniveer fund): employer classes, the birth-date window (both ends included), share by regime, cap. */
  cch: { classes: readonly string[]; bornFrom: string; bornTo: string; rates: Readonly<Record<Regime, number>>; cap: number };
  /** 80D: cap of the eligible health amount. */
  d80Cap: number;
  /** 80DD and 80U: the amount by nature of disability. */
  disability: Readonly<Record<string, number>>;
  /** 80DDB: cap by the user type, and the cap while no type is chosen. */
  ddbCaps: Readonly<Record<string, number>>;
  ddbCapWithoutType: number;
  eeCap: number;
  eeaCap: number;
  eebCap: number;
  /**
   * 80EE against 80EEA: "eeFirst" keeps 80EE and gives 80EEA 0 while 80EE allows something;
   * "eachExcludesOther" gives each 0 while the other carries interest.
   */
  houseLoans: 'eeFirst' | 'eachExcludesOther';
  /**
   * 80GG: cap, cap beside a house-rent allowance, the share of the total income before it,
   * and the share of that income the rent paid must exceed.
   */
  gg: RentDeductionParams;
  /** Sections 80GG's share leaves out of the other deductions (ITR-4: 80CCH); none by default. */
  ggOthersLeaveOut?: readonly DeductionSection[];
  ttaCap: number;
  ttbCap: number;
}

/** The checks' figures: loan-date windows ("YYYY-MM-DD", both ends included; "" for open) and caps. */
export interface DeductionCheckParams {
  loanWindows: Readonly<Record<'80E' | '80EE' | '80EEA' | '80EEB', { from: string; to: string }>>;
  eeLoanCap: number;
  eeaStampCap: number;
  /** The preventive health check-ups of 80D together. */
  checkUpCap: number;
}

export const DEDUCTION_SECTIONS: readonly DeductionSection[] = [
  '80C', '80CCC', '80CCD1', '80CCD1B', '80CCD2', '80D', '80DD', '80DDB', '80E', '80EE',
  '80EEA', '80EEB', '80G', '80GG', '80GGA', '80GGC', '80TTA', '80TTB', '80U', '80CCH',
];
