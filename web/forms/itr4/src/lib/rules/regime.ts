// ITR-4's regime answers: the Form 10-IEA tree. The regime itself is the
// shared fact of the return; every rule reads it through these ids.
import { regimeReads, type RegimeIds } from 'orvane-shared/lib/return-facts/regime';

const TR = 'Personal_Information.FilingStatus.TaxRegimeDetails.';

export const REGIME_FIELDS = {
  earlierOld: TR + 'Form10IEAEarlierAYOldRegime',
  earlierNew: TR + 'F10IEAEarlierAYNewRegime',
  currentNew: TR + 'F10IEACurrAYNewRegime',
  currentOld: TR + 'F10IEACurrAYOldRegime',
} as const;

export const REGIME: RegimeIds = {
  form10ieaEarlierNew: REGIME_FIELDS.earlierNew,
  form10ieaCurrentNew: REGIME_FIELDS.currentNew,
  form10ieaCurrentOld: REGIME_FIELDS.currentOld,
  // Every ITR-4 return has presumptive business income: a belated one keeps the regime its Form 10-IEA chose.
  businessIncome: { always: true },
};

/** The fields the regime reads, for the reads declarations of the rules that use it. */
export const REGIME_READS = regimeReads(REGIME);
