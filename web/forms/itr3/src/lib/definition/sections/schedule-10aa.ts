// Schedule10AA: the units in a Special Economic Zone and the deduction claimed for each.
const YEARS = Array.from({ length: 22 }, (_, i) => `${2001 + i}-${String(2 + i).padStart(2, '0')}`).map((y) => `${y}=${y}`).join(';');

export const TABLE_Schedule10AA = `
Schedule10AA |  | o |  |  |  |  | schedule10aa | Schedule 10AA - Deduction under Section 10AA
  DeductSEZ |  | o! |  |  |  |  |  | Deduction in respect of units located in Special Economic Zone
    DedUs10Detail |  | o! |  |  |  |  |  | Deduction under section 10AA
      Undertaking |  | o! |  |  |  |  |  | Undertaking
        DedFromUndertakingWithAy |  | a! | 1..0 |  |  |  | dedus10detail-undertaking-dedfromundertakingwithay | 1.Deductions in respect of units located in Special Economic Zone
          AssmtYrUnit |  | s! |  |  | ${YEARS} |  |  | Assessment year in which unit begins to manufacture/produce/provide services
          DedUs10Sub |  | i! | amt |  |  |  |  | Amount of deduction
      TotalDedUs10Sub |  | i! | amt |  |  |  |  | Total deduction under section 10AA (a+b)
`;
