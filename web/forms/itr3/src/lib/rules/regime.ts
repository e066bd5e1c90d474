// ITR-3's regime answers. The regime itself is the shared fact of the return:
// every rule reads `taxedRegime(REGIME, …)` and its tests, never the answers.
import { regimeReads, type FormRegimeIds } from 'orvane-shared/lib/return-facts/regime';

export const FS = 'PartA_GEN1.FilingStatus.';

export const REGIME: FormRegimeIds = {
  optOld: `${FS}OptOldRegimeCurrAY`,
  form10ieaCurrentOld: `${FS}F10IEACurrAYOldRegime`,
  form10ieaEarlierNew: `${FS}F10IEAEarlierAYNewRegime`,
  form10ieaCurrentNew: `${FS}F10IEACurrAYNewRegime`,
  returnSection: `${FS}ReturnFileSec`,
  businessIncome: `${FS}IncFrmBusOrProf`,
  // Until the answers choose the new regime its schedules keep the old one's caps and choices (no slab tax is worked out yet).
  unanswered: 'old',
};

/** The answers the regime reads, for the rules' declared reads. */
export const REGIME_READS: readonly string[] = regimeReads(REGIME);
