// When each claim of Schedule VI-A stands, when the shared arithmetic may allow it, and
// when its group on the page is open: tables by section over the taxpayer's facts.
import { isResident, isSenior, type Facts, type ViaSection } from './ids';

type When = (f: Facts) => boolean;

const individual: When = (f) => f.individual;
const individualOld: When = (f) => f.individual && f.oldChosen;
const notNew: When = (f) => !f.newRegime;
const disabilityOpen: When = (f) => !(f.nonResident && (f.individual || f.huf)) && !f.newRegime;
/** Part C's sections other than 80JJAA: none in the new regime or a belated return. */
export const excluded: When = (f) => f.newRegime || f.belated;
const royaltyInTime: When = (f) => f.individual && isResident(f) && !f.belated;
/** A resident senior individual with the old regime chosen: 80TTB in place of 80TTA. */
const ttbOpen: When = (f) => individualOld(f) && isResident(f) && isSenior(f);
const ttaOpen: When = (f) => !f.nonResident && ((f.individual && !isSenior(f)) || f.huf) && f.oldChosen;
/** Neither regime test holds: the sections that depend on the choice give 0. */
const answered: When = (f) => f.newRegime || f.oldChosen;

/**
 * The conditions under which the shared arithmetic computes a section's allowed amount;
 * outside them it allows 0. Part C and 80U are ITR-3's own (see `computations.ts`).
 */
export const ALLOWED_OPEN: Partial<Record<ViaSection, When>> = {
  '80C': (f) => (f.individual || f.huf) && notNew(f),
  '80CCC': (f) => individual(f) && notNew(f),
  '80CCD1': (f) => individual(f) && notNew(f),
  '80CCD1B': (f) => individual(f) && notNew(f),
  '80CCD2': (f) => individual(f) && answered(f),
  '80D': notNew,
  '80DD': notNew,
  '80DDB': disabilityOpen,
  '80E': individualOld,
  '80EE': individualOld,
  '80EEA': individualOld,
  '80EEB': individualOld,
  '80G': notNew,
  '80GG': (f) => individual(f) && notNew(f),
  '80GGA': notNew,
  '80GGC': notNew,
  '80TTA': ttaOpen,
  '80TTB': ttbOpen,
  '80CCH': answered,
};

/** Whether a claim copied from a schedule or typed stands (else it is 0). */
export const CLAIM_OPEN: Partial<Record<ViaSection, When>> = {
  '80C': notNew,
  '80CCC': (f) => !f.huf && f.oldChosen,
  '80CCD1': (f) => f.oldChosen,
  '80CCD1B': (f) => individual(f) && notNew(f),
  '80CCD2': individual,
  '80D': notNew,
  '80DD': disabilityOpen,
  '80DDB': notNew,
  '80E': notNew,
  '80EE': notNew,
  '80EEA': notNew,
  '80EEB': individualOld,
  '80G': notNew,
  '80GG': notNew,
  '80GGA': notNew,
  '80GGC': notNew,
  '80IA': (f) => !excluded(f),
  '80IAB': (f) => !excluded(f),
  '80IB': (f) => !excluded(f),
  '80IBA': (f) => !excluded(f),
  '80IE': (f) => !excluded(f),
  '80JJA': (f) => !excluded(f),
  '80QQB': (f) => royaltyInTime(f) && f.oldChosen,
  '80RRB': (f) => royaltyInTime(f) && notNew(f),
  '80TTA': (f) => !((individual(f) && isResident(f) && isSenior(f)) || f.newRegime),
  '80TTB': notNew,
};

/** The royalty sections' allowed amounts are computed under these. */
export const ROYALTY_ALLOWED: When = (f) => royaltyInTime(f) && notNew(f);
/** 80U's own figure stands for a resident individual with the old regime chosen. */
export const U_FROM_SCHEDULE: When = (f) => individualOld(f) && isResident(f);

/** A section group's editability on the page (the group is shown unless `GROUP_SHOWN` says otherwise). */
export const GROUP_EDITABLE: Partial<Record<ViaSection, When>> = {
  '80C': notNew,
  '80D': notNew,
  '80G': notNew,
  '80CCC': (f) => !f.huf && notNew(f),
  '80CCD1': individualOld,
  '80E': individualOld,
  '80EEB': individualOld,
  '80CCD1B': (f) => individual(f) && notNew(f),
  '80CCD2': individual,
  '80DD': disabilityOpen,
  '80DDB': disabilityOpen,
  '80EE': individualOld,
  '80EEA': individualOld,
  '80GG': (f) => individual(f) && notNew(f),
  '80GGC': (f) => f.oldChosen,
  '80IA': (f) => !excluded(f),
  '80IAB': (f) => !excluded(f),
  '80IB': (f) => !excluded(f),
  '80IBA': (f) => !excluded(f),
  '80IE': (f) => !excluded(f),
  '80JJA': (f) => !excluded(f),
  '80QQB': (f) => f.individual && f.oldChosen && isResident(f) && !f.belated,
  '80RRB': (f) => f.oldChosen && isResident(f) && !f.belated,
  '80TTA': ttaOpen,
  '80TTB': ttbOpen,
  '80U': (f) => individualOld(f) && isResident(f),
};

/** Groups that are also hidden outside their condition. */
export const GROUP_SHOWN: Partial<Record<ViaSection, When>> = { '80TTA': ttaOpen, '80TTB': ttbOpen };
