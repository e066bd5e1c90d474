// When each section of Schedule VI-A is shown and claimable: a table by section.
import { isResident, isSenior, individualOld, residentIndividualOld, BELATED_SECTION, type Facts, type ViaSection } from './ids';
import { nonResidentCode } from 'orvane-shared/lib/return-facts/taxpayer';

const old = (f: Facts) => f.old;
const oldNotNri = (f: Facts) => f.old && !nonResidentCode(f.residence);
const royalty = (f: Facts) => residentIndividualOld(f) && f.returnSec !== BELATED_SECTION;
/** A resident senior individual has 80TTB in place of 80TTA. */
export const takesTTB = (f: Facts) => f.individual && isResident(f) && isSenior(f);

/**
 * The sections' own conditions. 80EE and 80EEA also give way to each other and 80TTB
 * to 80TTA by their amounts (see `sectionOpen`); 80CCH is open in both regimes.
 */
export const SECTION_OPEN: Record<ViaSection, (f: Facts) => boolean> = {
  '80C': (f) => f.old && (f.individual || f.huf),
  '80CCC': individualOld,
  '80CCD1': individualOld,
  '80CCD1B': individualOld,
  '80CCD2': (f) => f.individual,
  '80CCH': (f) => f.individual,
  '80D': old,
  '80DD': oldNotNri,
  '80DDB': oldNotNri,
  '80E': individualOld,
  '80EE': individualOld,
  '80EEA': individualOld,
  '80EEB': individualOld,
  '80G': old,
  '80GG': individualOld,
  '80GGA': old,
  '80GGC': old,
  '80QQB': royalty,
  '80RRB': royalty,
  '80TTA': (f) => f.old && !takesTTB(f),
  '80TTB': (f) => residentIndividualOld(f) && isSenior(f),
  '80U': residentIndividualOld,
};

/** The sections the new regime keeps. */
export const NEW_REGIME_SECTIONS: readonly ViaSection[] = ['80CCD2', '80CCH'];

/** Whether a section is open, its rivals' allowed amounts given. */
export function sectionOpen(s: ViaSection, f: Facts, allowed: (s: ViaSection) => number): boolean {
  if (!SECTION_OPEN[s](f)) return false;
  if (s === '80EE') return allowed('80EEA') <= 0;
  if (s === '80EEA') return allowed('80EE') <= 0;
  if (s === '80TTB') return allowed('80TTA') <= 0;
  return true;
}
