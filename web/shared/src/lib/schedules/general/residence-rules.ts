// Residence in the previous year, for the forms that ask it: the conditions
// an individual's status rests on, a non-resident's jurisdictions and days of
// stay, the 115H benefit, the Portuguese Civil Code and an FPI's SEBI number.
import { FORMULA_DELETE, type FieldElement } from '../../engine/types';
import { readers } from '../../form-kit/check-kit';
import { num, stored, str, type FormRuleContext, type RuleOverrides } from '../../form-kit/rule-kit';
import type { Say } from './say';
import { PART_A_FILING, PART_A_STATUS } from './part-a-ids';

export type ResidenceFault = 'jurisdiction' | 'stay365' | 'stay1461' | 'portuguese';

/** The conditions each residential status offers. */
export const RESIDENCE_CONDITIONS: Readonly<Record<string, readonly string[]>> = { RES: ['1', '2', '8', '9'], NOR: ['3', '4', '6', '7'], NRI: ['5'] };
/** The jurisdiction code that asks the page to tell the residence notice. */
const NO_TAX_JURISDICTION = '9998';
/** Days in the previous year, and in the four years before it. */
const DAYS = { year: 365, fourYears: 1461 } as const;

export interface ResidenceSpec {
  /** Prefix of the filing-status fields (Part A General's by default). */
  base?: string;
  /** The person's status (Part A General's by default) ("I", "H"). */
  status?: string;
  /** The group holding the days of stay. */
  stayGroup: string;
  /** The notice key told for a jurisdiction of no tax. */
  notice: string;
  say: Say<ResidenceFault>;
  /** A non-resident's answers (jurisdiction rows, days of stay) are emptied for a resident. */
  clearedForResident?: boolean;
  /** A jurisdiction is chosen once. */
  uniqueJurisdictions?: boolean;
  /** The days' group is required of a non-resident individual (else only open to one). */
  stayGroupRequired?: boolean;
  /** The 115H benefit is open to a resident individual (RES or NOR), else "N"; or to any individual not a non-resident. */
  benefit115H: 'residentIndividual' | 'notNonResident';
  /** The Portuguese Civil Code question is required of every status, or of all but a HUF. */
  portugueseRequired: 'always' | 'notHuf';
}

export function residenceRules(ctx: FormRuleContext, spec: ResidenceSpec): Record<string, RuleOverrides> {
  const { s, rows } = readers(ctx);
  const FS = spec.base ?? PART_A_FILING;
  const status = spec.status ?? PART_A_STATUS;
  const JUR = `${FS}JurisdictionResPrevYr.JurisdictionResPrevYrDtls`;
  const ind = () => s(status) === 'I';
  const huf = () => s(status) === 'H';
  const res = () => s(`${FS}ResidentialStatus`);
  const nri = () => res() === 'NRI';
  const nriIndividual = () => ind() && nri();
  const flagY = (id: string) => () => s(id) === 'Y';
  const cleared = (e: FieldElement) => (spec.clearedForResident && !nri() && stored(ctx, e.name) ? FORMULA_DELETE : undefined);
  const stay = (limit: number, fault: ResidenceFault): RuleOverrides => ({
    isAvailable: nriIndividual,
    isEditable: nriIndividual,
    ...(spec.clearedForResident ? { Formula: () => (!nri() ? 0 : undefined) } : {}),
    checks: (e) => (num(e.value) > limit ? spec.say.error(e.name, fault) : undefined),
  });
  const benefit = spec.benefit115H === 'residentIndividual' ? () => ind() && (res() === 'RES' || res() === 'NOR') : () => ind() && !nri();
  return {
    [`${FS}ResidentialStatus`]: { isMandatory: () => true },
    [`${FS}ConditionsResStatus`]: { isAvailable: ind, isMandatory: ind, EnumCondition: () => [...(RESIDENCE_CONDITIONS[res()] ?? [])] },
    [JUR]: {
      isAvailable: nri,
      isMandatory: nri,
      isEditable: nri,
      saveValidation: (e) => (nri() && !rows(JUR).some((r) => str(r?.['JurisdictionResidence']) !== '') ? spec.say.saveError(e.name, 'jurisdiction') : ''),
    },
    [`${JUR}.JurisdictionResidence`]: {
      ...(spec.clearedForResident ? { Formula: cleared } : {}),
      ...(spec.uniqueJurisdictions ? { EnumCondition: (e: FieldElement) => ctx.uniqueEnum(e.name) } : {}),
      checks: (e) => {
        if (str(e.value) === NO_TAX_JURISDICTION) ctx.notice?.(spec.notice);
        return undefined;
      },
    },
    ...(spec.clearedForResident ? { [`${JUR}.TIN`]: { Formula: cleared } } : {}),
    [spec.stayGroup]: { isAvailable: nriIndividual, ...(spec.stayGroupRequired ? { isMandatory: nriIndividual } : { isEditable: nriIndividual }) },
    [`${FS}TotalPrStayIndiaPrevYr`]: stay(DAYS.year, 'stay365'),
    [`${FS}TotalPrStayIndia4PrecYr`]: stay(DAYS.fourYears, 'stay1461'),
    [`${FS}BenefitUs115HFlg`]: {
      isMandatory: () => ind() && !nri(),
      isEditable: benefit,
      Formula: spec.benefit115H === 'residentIndividual' ? () => (benefit() ? undefined : 'N') : () => (nri() ? 'N' : undefined),
    },
    [`${FS}PortugeseCC5A`]: {
      isMandatory: spec.portugueseRequired === 'always' ? () => true : () => !huf(),
      isEditable: () => !huf(),
      Formula: () => (huf() ? 'N' : undefined),
      checks: (e) => (str(e.value) === 'Y' ? spec.say.warning(e.name, 'portuguese') : undefined),
    },
    [`${FS}SebiRegnNo`]: { isAvailable: flagY(`${FS}FiiFpiFlag`), isMandatory: flagY(`${FS}FiiFpiFlag`) },
  };
}
