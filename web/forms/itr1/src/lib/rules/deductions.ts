// Chapter VI-A of ITR-1: its inputs handed to the shared arithmetic with ITR-1's figures.
import {
  AgeClass, allowedDeductions as sharedAllowed, chapterVIATotals, type ChapterVIAParams, DeductionAmounts, DeductionSection,
  HEALTH_80D_2026_27, health80D as sharedHealth80D, Health80DInput, otherDeductionsForLimit, pos, Regime,
} from 'orvane-shared';
import { CCD1_ON_SALARY, ITEMS_VIA_RECORD } from 'orvane-shared/lib/schedules/deductions/schedule-via/items';
import { ITR1_DONATIONS } from './donations';

export const ITR1_CHAPTER_VIA: ChapterVIAParams = {
  ...ITEMS_VIA_RECORD,
  // ITR-1 holds a claim with no user type chosen yet to the lower cap.
  ddbCapWithoutType: 40000,
};

export type Section = DeductionSection;
export type Amounts = DeductionAmounts;

export interface DeductionInput {
  regime: Regime | undefined;
  age: AgeClass;
  dob: string;
  category: string;
  /** Gross total income without the 112A gain, as computed (may be negative). */
  gti: number;
  salary: number;
  profits: number;
  exemptAllowances: number;
  hasHraAllowance: boolean;
  savingsInterest: number;
  depositInterest: number;
  /** 80DD / 80U nature of disability ("1", "2" or ""). */
  nature80DD: string;
  nature80U: string;
  /** 80DDB user type ("1" or "2"). */
  userType80DDB: string;
  /** Allowed 80G, 80GGA and 80GGC from the donation schedules. */
  donations: { g: number; gga: number; ggc: number };
  claims: Amounts;
}

export const CCH_BORN_FROM = ITR1_CHAPTER_VIA.cch.bornFrom;
export const CCH_BORN_TO = ITR1_CHAPTER_VIA.cch.bornTo;

/** Every allowed amount; 0 for sections the regime does not allow. */
export function allowedDeductions(i: DeductionInput): Required<Amounts> {
  return sharedAllowed({
    regime: i.regime,
    gti: i.gti,
    claims: i.claims,
    employerClasses: [i.category],
    dob: i.dob,
    ccd1Reads: CCD1_ON_SALARY.includes(i.category) ? 'salary' : 'income',
    // The salary less its exempt allowances is the base of 80CCD(1) and 80CCD(2).
    salaryBase: pos(i.salary + i.profits - i.exemptAllowances),
    cchIncome: i.salary,
    hasHraAllowance: i.hasHraAllowance,
    interestSection: i.age === 'below60' ? '80TTA' : '80TTB',
    savingsInterest: i.savingsInterest,
    depositInterest: i.depositInterest,
    nature80DD: i.nature80DD,
    nature80U: i.nature80U,
    userType80DDB: i.userType80DDB,
    donations: i.donations,
  }, ITR1_CHAPTER_VIA);
}

/** Sum of the allowed amounts that reduce the 80G qualifying limit (80GG at most 60000 of its claim). */
export function otherDeductionsFor80G(allowed: Amounts, claimed80GG: number, gti: number): number {
  return otherDeductionsForLimit(allowed, claimed80GG, gti, ITR1_DONATIONS);
}

export function deductionTotals(regime: Regime | undefined, gti: number, claimed: Amounts, allowed: Amounts) {
  return chapterVIATotals({ regime, gti, claimed, allowed }, ITR1_CHAPTER_VIA);
}

/** 80D: the four sub-totals by the senior flags, then at most 100000 and at most GTI. */
export function health80D(i: Health80DInput) {
  return sharedHealth80D(i, HEALTH_80D_2026_27);
}
