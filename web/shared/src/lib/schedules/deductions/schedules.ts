// The small schedules behind Chapter VI-A claims: 80D from its four sub-totals,
// 80DD and 80U by nature of disability, 80GG from the rent paid, and the Form 10IA block of both.
import { amount, code, figure } from '../amounts';
import type { ChapterVIAParams, RentDeductionParams } from './sections';

/** The senior flags and amounts of 80D ("Y" senior, "N" not, "S"/"P" not claiming for that side). */
export interface Health80DInput {
  selfFlag: string;
  parentsFlag: string;
  selfPremium: number;
  selfCheckUp: number;
  selfSrPremium: number;
  selfSrCheckUp: number;
  selfSrMedical: number;
  parentsPremium: number;
  parentsCheckUp: number;
  parentsSrPremium: number;
  parentsSrCheckUp: number;
  parentsSrMedical: number;
  gti: number;
}

export interface Health80DCaps {
  /** Cap of each non-senior side (self and family, parents). */
  side: number;
  /** Cap of each senior side. */
  seniorSide: number;
  /** Cap of the eligible total. */
  total: number;
}

/**
 * 80D: a flag decides which half of each pair applies; the eligible amount is at most
 * the total cap and at most gross total income (never below 0).
 */
export function health80D(i: Health80DInput, caps: Health80DCaps) {
  const self = code(i?.selfFlag);
  const parents = code(i?.parentsFlag);
  const a = (k: keyof Health80DInput) => amount(i?.[k]);
  const selfAndFamily = self === 'Y' || self === 'S' ? 0 : Math.min(caps.side, a('selfCheckUp') + a('selfPremium'));
  const selfAndFamilySenior = self === 'N' || self === 'S'
    ? 0 : Math.min(caps.seniorSide, a('selfSrPremium') + a('selfSrCheckUp') + a('selfSrMedical'));
  const parentsSide = parents === 'Y' || parents === 'P' ? 0 : Math.min(caps.side, a('parentsPremium') + a('parentsCheckUp'));
  const parentsSenior = parents === 'N' || parents === 'P'
    ? 0 : Math.min(caps.seniorSide, a('parentsSrPremium') + a('parentsSrCheckUp') + a('parentsSrMedical'));
  const sum = selfAndFamily + selfAndFamilySenior + parentsSide + parentsSenior;
  const eligible = Math.max(0, Math.min(figure(i?.gti), Math.min(caps.total, sum)));
  return { selfAndFamily, selfAndFamilySenior, parents: parentsSide, parentsSenior, eligible };
}

/** 80DD or 80U: the amount of the nature of disability, at most gross total income; 0 for a non-resident. */
export function disabilityDeduction(nature: string, gti: number, params: Pick<ChapterVIAParams, 'disability'>, resident = true): number {
  if (resident === false) return 0;
  const fixed = params.disability[code(nature)] ?? 0;
  return Math.min(fixed, amount(gti));
}

/** The Form 10IA block of 80DD and 80U as the type of disability leaves it. */
/**
 * 80GG: the least of the cap (lower beside an exempt house-rent allowance), a share of the
 * total income before this deduction, and the rent paid less a share of that income; never
 * above gross total income, never below 0.
 */
export function rentDeduction(i: { rent: number; incomeBefore: number; hasHraAllowance: boolean }, p: RentDeductionParams, gti: number): number {
  const rent = amount(i?.rent);
  const income = Math.max(0, figure(i?.incomeBefore));
  const cap = i?.hasHraAllowance === true ? p.capWithHra : p.cap;
  return Math.max(0, Math.min(rent, cap, p.share * income, rent - p.rentOver * income, amount(gti)));
}

export interface DisabilityForms {
  form10IADate: string;
  form10IAAckNum: string;
  /** The rule-11A acknowledgement is required (type "2"). */
  ack11ARequired: boolean;
  /** The Form 10IA date and number are required (type "1"). */
  form10IARequired: boolean;
}

/**
 * Type "1" (autism, cerebral palsy, multiple disabilities) asks for Form 10IA; type "2"
 * (others) empties it and asks for the rule-11A acknowledgement instead.
 */
export function disabilityForms(type: string, form10IADate: string, form10IAAckNum: string): DisabilityForms {
  const t = code(type);
  const other = t === '2';
  return {
    form10IADate: other ? '' : code(form10IADate),
    form10IAAckNum: other ? '' : code(form10IAAckNum),
    ack11ARequired: other,
    form10IARequired: t === '1',
  };
}
