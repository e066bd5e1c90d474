// ITR-2's regime answer: the opt-out of the new regime alone. The regime
// itself is the shared fact of the return; every rule reads it through these ids.
import { regimeReads, type FormRegimeIds } from 'orvane-shared/lib/return-facts/regime';

export const REGIME: FormRegimeIds = {
  optOld: 'PartA_GEN1.FilingStatus.OptOutNewTaxRegime',
  // No business income, and the opt-out's own rule turns it to "N" on a belated return.
  businessIncome: { always: false },
  // The opt-out not yet answered leaves the return in the default regime of section 115BAC.
  unanswered: 'new',
};

export const REGIME_READS: readonly string[] = regimeReads(REGIME);
