// The two tax-regime tests over the Form 10-IEA answers, which every section
// that treats the regimes differently applies. A hidden answer reads as
// empty, so at most one test holds; a firm ("NA") and unanswered questions
// satisfy neither.
import type { Readers } from 'orvane-shared/lib/form-kit/values';

const TR = 'Personal_Information.FilingStatus.TaxRegimeDetails.';

export const REGIME_FIELDS = {
  earlierOld: TR + 'Form10IEAEarlierAYOldRegime',
  earlierNew: TR + 'F10IEAEarlierAYNewRegime',
  currentNew: TR + 'F10IEACurrAYNewRegime',
  currentOld: TR + 'F10IEACurrAYOldRegime',
} as const;

/** The fields the tests read, for the reads declarations of the rules that use them. */
export const REGIME_READS = [REGIME_FIELDS.earlierNew, REGIME_FIELDS.currentNew, REGIME_FIELDS.currentOld];

type Texts = Pick<Readers, 's'>;

export function newRegimeTest(r: Texts): boolean {
  return r.s(REGIME_FIELDS.earlierNew) === 'Y' || r.s(REGIME_FIELDS.currentNew) === 'Y' || r.s(REGIME_FIELDS.currentOld) === 'N';
}

export function oldRegimeTest(r: Texts): boolean {
  return r.s(REGIME_FIELDS.currentNew) === 'N' || r.s(REGIME_FIELDS.currentOld) === 'Y';
}
