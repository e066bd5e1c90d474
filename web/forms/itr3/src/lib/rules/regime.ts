// The two regime tests every ITR-3 rule asks. They are not complements:
// while the regime questions are unanswered (or answered along a branch that
// ends in no choice) neither holds.
export const FS = 'PartA_GEN1.FilingStatus.';

export const REGIME_FIELDS = [
  `${FS}OptOldRegimeCurrAY`,
  `${FS}F10IEACurrAYOldRegime`,
  `${FS}F10IEAEarlierAYNewRegime`,
  `${FS}F10IEACurrAYNewRegime`,
] as const;

/** Reads a field's answer ("Y", "N" or ""). */
export type Answer = (id: string) => string;

/** New regime: opted against the old one, or a Form 10-IEA says so. */
export function isNewRegime(answer: Answer): boolean {
  return (
    answer(`${FS}OptOldRegimeCurrAY`) === 'N' ||
    answer(`${FS}F10IEACurrAYOldRegime`) === 'N' ||
    answer(`${FS}F10IEAEarlierAYNewRegime`) === 'Y' ||
    answer(`${FS}F10IEACurrAYNewRegime`) === 'Y'
  );
}

/** Old regime: opted for it, or a Form 10-IEA chose it (or did not re-enter the new one). */
export function isOldRegime(answer: Answer): boolean {
  return (
    answer(`${FS}OptOldRegimeCurrAY`) === 'Y' ||
    answer(`${FS}F10IEACurrAYOldRegime`) === 'Y' ||
    answer(`${FS}F10IEACurrAYNewRegime`) === 'N'
  );
}

/** The new-regime test widened by a belated return (section 139(4)), as several rules ask it. */
export const isNewRegimeOrBelated = (answer: Answer, returnSection: number) => isNewRegime(answer) || returnSection === 12;

/** The old-regime test narrowed to returns that are not belated. */
export const isOldRegimeInTime = (answer: Answer, returnSection: number) => isOldRegime(answer) && returnSection !== 12;

/** The answers the taxed regime reads beyond the regime questions. */
export const TAXED_REGIME_FIELDS = [...REGIME_FIELDS, `${FS}ReturnFileSec`, `${FS}IncFrmBusOrProf`] as const;

/**
 * Section 115BAC(6)(i): without business or professional income the old
 * regime can be chosen only in a return in time, so a belated one is taxed
 * in the new regime whatever was answered.
 */
const belatedWithoutBusiness = (answer: Answer) => answer(`${FS}ReturnFileSec`) === '12' && answer(`${FS}IncFrmBusOrProf`) === 'N';

/** The regime the tax lines compute in: the new-regime test, or a belated return without business income. */
export const isTaxedInNewRegime = (answer: Answer) => isNewRegime(answer) || belatedWithoutBusiness(answer);

/** The old regime as the tax lines take it: its test, unless the return is belated without business income. */
export const isTaxedInOldRegime = (answer: Answer) => isOldRegime(answer) && !belatedWithoutBusiness(answer);
