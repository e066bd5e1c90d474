// ScheduleESR: research and similar expenditure by section, the amount debited
// to profit and loss, the deduction allowable and the excess of the deduction.
export const ESR_ROWS: ReadonlyArray<readonly [string, string]> = [
  ['Section35_1_i', '35(1)(i)'], ['Section35_1_ii', '35(1)(ii)'], ['Section35_1_iia', '35(1)(iia)'], ['Section35_1_iii', '35(1)(iii)'],
  ['Section35_1_iv', '35(1)(iv)'], ['Section35_2AA', '35(2AA)'], ['Section35_2AB', '35(2AB)'], ['Section35_CCC', '35CCC'], ['Section35_CCD', '35CCD'],
  ['TotUs35', 'Total'],
];

const row = ([name, label]: readonly [string, string]) => `    ${name} |  | o! |  |  |  |  |  | ${label}
      DeductUs35 |  | o! |  |  |  |  |  | ${label}
        AmtDebPL |  | i! | amt |  |  |  |  | Amount, if any, debited to profit and loss account (2)
        AmtUs35Allowable |  | i! | amt |  |  |  |  | Amount of deduction allowable (3)
        ExcessAmtOverDebPL |  | i! | amt |  |  |  |  | Amount of deduction in excess of the amount debited to profit and loss account (4) = (3) − (2)`;

export const TABLE_ScheduleESR = `
ScheduleESR |  | o |  |  |  |  | scheduleesr | Schedule ESR - Expenditure on scientific Research etc. Deduction under section 35 or 35CCC or 35CCD
  DeductionUs35 |  | o! |  |  |  |  |  | Expenditure of the nature referred to in section (1)
${ESR_ROWS.map(row).join('\n')}
`;
