// Field ids of Schedule VI-A and the facts of the taxpayer its rules read.
import { isTaxedInOld } from 'orvane-shared/lib/return-facts/regime';
import { REGIME } from '../regime';
import { isHuf, isIndividual } from 'orvane-shared/lib/return-facts/taxpayer';
import { TAXPAYER } from '../part-b-ti/ids';
import { ACK, DDB, isResident, sectionIds, VIA_INCOME, type Reader } from 'orvane-shared/lib/schedules/deductions/schedule-via';

export * from 'orvane-shared/lib/schedules/deductions/schedule-via/ids';
export const TOTAL = 'TotalChapVIADeductions';

/** The return's key of each section, its card on the page, and the section's name in the shared arithmetic. */
export const SECTIONS = [
  { key: 'Section80C', group: 'Gr7', section: '80C' },
  { key: 'Section80CCC', group: 'Gr13', section: '80CCC' },
  { key: 'Section80CCDEmployeeOrSE', group: 'Gr19', section: '80CCD1' },
  { key: 'Section80CCD1B', group: 'Gr25', section: '80CCD1B' },
  { key: 'Section80CCDEmployer', group: 'Gr31', section: '80CCD2' },
  { key: 'Section80D', group: 'Gr37', section: '80D' },
  { key: 'Section80DD', group: 'Gr43', section: '80DD' },
  { key: 'Section80DDB', group: 'Gr51', section: '80DDB' },
  { key: 'Section80E', group: 'Gr59', section: '80E' },
  { key: 'Section80EE', group: 'Gr65', section: '80EE' },
  { key: 'Section80EEA', group: 'Gr71', section: '80EEA' },
  { key: 'Section80EEB', group: 'Gr77', section: '80EEB' },
  { key: 'Section80G', group: 'Gr83', section: '80G' },
  { key: 'Section80GG', group: 'Gr89', section: '80GG' },
  { key: 'Section80GGA', group: 'Gr95', section: '80GGA' },
  { key: 'Section80GGC', group: 'Gr101', section: '80GGC' },
  { key: 'Section80QQB', group: 'Gr109', section: '80QQB' },
  { key: 'Section80RRB', group: 'Gr115', section: '80RRB' },
  { key: 'Section80TTA', group: 'Gr121', section: '80TTA' },
  { key: 'Section80TTB', group: 'Gr127', section: '80TTB' },
  { key: 'Section80U', group: 'Gr133', section: '80U' },
  { key: 'AnyOthSec80CCH', group: 'Gr141', section: '80CCH' },
] as const;

export type ViaSection = (typeof SECTIONS)[number]['section'];
export const { claimedOf, allowedOf } = sectionIds<ViaSection>(SECTIONS);

/** Claims typed on the page; the rest come from the deduction schedules. */
export const TYPED: readonly ViaSection[] = ['80CCD1', '80CCD1B', '80CCD2', '80CCH', '80DDB', '80GG', '80QQB', '80RRB', '80TTA', '80TTB'];

/** The fields whose value a switch to the new regime blanks and a switch back restores, by working-value key. */
export const REMEMBERED: ReadonlyArray<{ id: string; key: string; text: boolean }> = [
  { id: claimedOf('80CCD1'), key: 'ScheduleVIA_Gr19', text: false },
  { id: claimedOf('80CCD1B'), key: 'ScheduleVIA_Gr25', text: false },
  { id: claimedOf('80GG'), key: 'ScheduleVIA_Gr89_0', text: false },
  { id: claimedOf('80QQB'), key: 'ScheduleVIA_Gr109_0', text: false },
  { id: claimedOf('80RRB'), key: 'ScheduleVIA_Gr115_0', text: false },
  { id: claimedOf('80TTA'), key: 'ScheduleVIA_Gr121', text: false },
  { id: claimedOf('80TTB'), key: 'ScheduleVIA_Gr127', text: false },
  { id: claimedOf('80DDB'), key: 'ScheduleVIA_Gr51', text: false },
  { id: DDB.type, key: 'ScheduleVIA_Gr51_1', text: true },
  { id: DDB.disease, key: 'ScheduleVIA_Gr51_2', text: true },
  { id: ACK.gg, key: 'ScheduleVIA_Gr89', text: true },
  { id: ACK.qqb, key: 'ScheduleVIA_Gr109', text: true },
  { id: ACK.rrb, key: 'ScheduleVIA_Gr115', text: true },
];

export const GEN = {
  regime: 'PartA_GEN1.FilingStatus.OptOutNewTaxRegime',
  residence: 'PartA_GEN1.FilingStatus.ResidentialStatus',
  returnSec: 'PartA_GEN1.FilingStatus.ReturnFileSec',
  status: 'PartA_GEN1.PersonalInfo.Status',
  dob: 'PartA_GEN1.PersonalInfo.DOB',
  pan: 'PartA_GEN1.PersonalInfo.PAN',
  aadhaar: 'PartA_GEN1.PersonalInfo.AadhaarCardNo',
  verifierPan: 'Verification.Declaration.AssesseeVerPAN',
} as const;

export const INCOME = { ...VIA_INCOME, properties: 'ScheduleHP.PropertyDetails' } as const;

/** The taxpayer as the availability of each section reads it. */
export interface Facts {
  old: boolean;
  individual: boolean;
  huf: boolean;
  residence: string;
  dob: string;
  returnSec: number;
}

/** The facts, each read when asked: a rule reads only the facts it looks at. */
export function factsOf(r: Reader): Facts {
  return {
    get old() { return isTaxedInOld(REGIME, r); },
    get individual() { return isIndividual(TAXPAYER, r); },
    get huf() { return isHuf(TAXPAYER, r); },
    get residence() { return r.s(GEN.residence); },
    get dob() { return r.s(GEN.dob); },
    get returnSec() { return r.n(GEN.returnSec); },
  };
}

/** An individual in the old regime. */
export const individualOld = (f: Facts) => f.individual && f.old;
export const residentIndividualOld = (f: Facts) => individualOld(f) && isResident(f);
