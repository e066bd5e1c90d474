// Field ids of ITR-3's Schedule VI-A, the sections of its three parts, and the facts
// of the taxpayer its rules read.
import { rowText } from 'orvane-shared/lib/form-kit/values';
import { BELATED_SECTION, groupId, sectionIds, VIA_INCOME, type Reader } from 'orvane-shared/lib/schedules/deductions/schedule-via';
import { isTaxedInNew, isTaxedInOld } from 'orvane-shared/lib/return-facts/regime';
import { REGIME, REGIME_READS, FS } from '../regime';
import { isHuf, isIndividual, isNonResident } from 'orvane-shared/lib/return-facts/taxpayer';
import { TAXPAYER } from '../total-income/ids';

export * from 'orvane-shared/lib/schedules/deductions/schedule-via/ids';

/** Each section: its key in the return, its group on the page and its part of the schedule. */
export const SECTIONS = [
  { key: 'Section80C', group: 'Gr7', section: '80C', part: 'B' },
  { key: 'Section80CCC', group: 'Gr13', section: '80CCC', part: 'B' },
  { key: 'Section80CCDEmployeeOrSE', group: 'Gr19', section: '80CCD1', part: 'B' },
  { key: 'Section80CCD1B', group: 'Gr25', section: '80CCD1B', part: 'B' },
  { key: 'Section80CCDEmployer', group: 'Gr31', section: '80CCD2', part: 'B' },
  { key: 'Section80D', group: 'Gr37', section: '80D', part: 'B' },
  { key: 'Section80DD', group: 'Gr43', section: '80DD', part: 'B' },
  { key: 'Section80DDB', group: 'Gr51', section: '80DDB', part: 'B' },
  { key: 'Section80E', group: 'Gr59', section: '80E', part: 'B' },
  { key: 'Section80EE', group: 'Gr65', section: '80EE', part: 'B' },
  { key: 'Section80EEA', group: 'Gr71', section: '80EEA', part: 'B' },
  { key: 'Section80EEB', group: 'Gr77', section: '80EEB', part: 'B' },
  { key: 'Section80G', group: 'Gr83', section: '80G', part: 'B' },
  { key: 'Section80GG', group: 'Gr89', section: '80GG', part: 'B' },
  { key: 'Section80GGA', group: 'Gr95', section: '80GGA', part: 'B' },
  { key: 'Section80GGC', group: 'Gr101', section: '80GGC', part: 'B' },
  { key: 'Section80IA', group: 'Gr111', section: '80IA', part: 'C' },
  { key: 'Section80IAB', group: 'Gr117', section: '80IAB', part: 'C' },
  { key: 'Section80IB', group: 'Gr123', section: '80IB', part: 'C' },
  { key: 'Section80IBA', group: 'Gr129', section: '80IBA', part: 'C' },
  { key: 'Section80IC', group: 'Gr135', section: '80IE', part: 'C' },
  { key: 'Section80JJA', group: 'Gr141', section: '80JJA', part: 'C' },
  { key: 'Section80JJAA', group: 'Gr147', section: '80JJAA', part: 'C' },
  { key: 'Section80QQB', group: 'Gr153', section: '80QQB', part: 'C' },
  { key: 'Section80RRB', group: 'Gr159', section: '80RRB', part: 'C' },
  { key: 'Section80TTA', group: 'Gr169', section: '80TTA', part: 'D' },
  { key: 'Section80TTB', group: 'Gr175', section: '80TTB', part: 'D' },
  { key: 'Section80U', group: 'Gr181', section: '80U', part: 'D' },
  { key: 'AnyOthSec80CCH', group: 'Gr189', section: '80CCH', part: 'D' },
] as const;

export type ViaSection = (typeof SECTIONS)[number]['section'];
export type ViaPart = (typeof SECTIONS)[number]['part'];
export const { claimedOf, allowedOf } = sectionIds<ViaSection>(SECTIONS);
export const sectionsOf = (p: ViaPart): ViaSection[] => SECTIONS.filter((s) => s.part === p).map((s) => s.section);

/** The totals of each part and of the schedule. */
export const TOTALS = { B: 'TotPartBchapterVIA', C: 'TotPartCchapterVIA', D: 'TotPartCAandDchapterVIA', all: 'TotalChapVIADeductions' } as const;

export const PRAN_GROUP = groupId('Gr918');

/** The working values the pre-fill and the fields' save checks keep, by claim. */
export const WORKING = { ccd1: 'ScheduleVIA_80ccd1', ttb: 'ScheduleVIA_usr80ttb' } as const;

export const GEN = {
  regime: REGIME_READS,
  residence: `${FS}ResidentialStatus`,
  returnSec: `${FS}ReturnFileSec`,
  status: 'PartA_GEN1.PersonalInfo.Status',
  dob: 'PartA_GEN1.PersonalInfo.DOB',
} as const;

export const INCOME = {
  ...VIA_INCOME,
  plCredits: 'PARTA_PL.CreditsToPL.TotCreditsToPL',
  otherSourcesAfterSetOff: 'ScheduleBFLA.OthSrcExclRaceHorse.IncBFLA.IncOfCurYrAfterSetOffBFLosses',
  businessAfterSetOff: 'ScheduleBFLA.BusProfExclSpecProf.IncBFLA.IncOfCurYrAfterSetOffBFLosses',
  deemed44AD: 'ITR3ScheduleBP.BusinessIncOthThanSpec.DeemedProfitBusUs.Section44AD',
  deemed44ADA: 'ITR3ScheduleBP.BusinessIncOthThanSpec.DeemedProfitBusUs.Section44ADA',
  deemed44AE: 'ITR3ScheduleBP.BusinessIncOthThanSpec.DeemedProfitBusUs.Section44AE',
  profitBeforeTax: 'ITR3ScheduleBP.BusinessIncOthThanSpec.ProfBfrTaxPL',
  unhedgedProfit: 'ITR3ScheduleBP.IncChrgUnHdProftGain',
  businessNatures: 'PartA_GEN2.NatOfBus.NatureOfBusiness',
} as const;
/** The business code of a partner whose only business income is the firm's share. */
export const FIRM_SHARE_ONLY = '00001';

/** The taxpayer as the sections' conditions read it: the two regime tests are separate. */
export interface Facts {
  newRegime: boolean;
  oldChosen: boolean;
  individual: boolean;
  huf: boolean;
  residence: string;
  nonResident: boolean;
  dob: string;
  belated: boolean;
}

export function factsOf(r: Reader): Facts {
  return {
    newRegime: isTaxedInNew(REGIME, r),
    oldChosen: isTaxedInOld(REGIME, r),
    individual: isIndividual(TAXPAYER, r),
    huf: isHuf(TAXPAYER, r),
    residence: r.s(GEN.residence),
    nonResident: isNonResident(TAXPAYER, r),
    dob: r.s(GEN.dob),
    belated: r.n(GEN.returnSec) === BELATED_SECTION,
  };
}

/** 80GGA's schedule and group: a partner whose only business income is the firm's share, in the old regime. */
export const firmShareOnlyPartner = (r: Reader) =>
  isTaxedInOld(REGIME, r) &&
  r.rows(INCOME.businessNatures).some((x) => rowText(x, 'Code') === FIRM_SHARE_ONLY) &&
  r.n(INCOME.profitBeforeTax) === 0 &&
  r.n(INCOME.unhedgedProfit) === 0;

