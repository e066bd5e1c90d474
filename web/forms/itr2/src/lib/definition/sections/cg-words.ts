// ITR-2's words and checked kinds for the shared rows of Schedule CG.
import type { BuyerColumns, DeductionBlock, TableEWords, TableFWords, TreatyKinds } from 'orvane-shared/lib/schedules/capital-gains/table-rows';
import { GAIN_ROWS, earlierYears as sharedEarlierYears } from 'orvane-shared/lib/schedules/capital-gains/table-rows';

export const BUYERS_LABEL = 'f. In case of transfer of immovable property, please furnish the following details (see note)';
export const SECURITIES_SOLD = 'ai. In case securities sold include shares of a company other than quoted shares, enter the following details:';
export const ASSETS_SOLD = 'ai. In case assets sold include shares of a company other than quoted shares, enter the following details:';
/** The section 48 total of the long-term items. */
export const LONG_TOTAL = 'biv. Total (bi + bii + biii)';

/** The buyer columns of A1f and B1f, with the country list each names. */
export const buyerColumns = (countries: string): BuyerColumns => [
  ['NameOfBuyer', 's |  | @TEXT | ', 'Name of buyer'],
  ['PANofBuyer', 's |  | @PAN | ', 'PAN of buyer'],
  ['AaadhaarOfBuyer', 's |  | @TEXT | ', 'Aadhaar number of buyer'],
  ['PercentageShare', 'i | amt |  | ', 'Percentage share'],
  ['Amount', 'i | amt |  | ', 'Amount'],
  ['AddressOfProperty', 's |  | @TEXT | ', 'Address of property'],
  ['CountryCode', `s |  |  | @${countries}`, 'Country'],
  ['StateCode', 's |  |  | @STATE', 'State'],
  ['PinCode', 'i |  | @PIN | ', 'PIN code'],
  ['ZipCode', 's |  | @ZIP | ', 'ZIP code'],
];

/** The treaty columns of A8 and B11, with the country list each names. */
export const treatyKinds = (countries: string): TreatyKinds => ({
  amount: 'i | amt |  | ', country: `s |  |  | @${countries}`, name: 's |  | @TEXT | ',
  article: 's |  | @TEXT | ', section: 's |  | @TEXT | ', rate: 'n | 0.. |  | ',
});

/** A6 and B9: the earlier years' deposits. */
export const earlierYears = (depth: number, rowRange: string, years: string, sections: string) =>
  sharedEarlierYears(depth, {
    heading: 'Details of the unutilized capital gains of earlier years',
    rowLabel: 'Unutilized capital gains of earlier years deposited in the Capital Gains Accounts Scheme',
    rowRange, years, sections, acquired: 'YR_IN_WHICH_ASSET_ACQ',
    acquiredLabel: 'New asset acquired/constructed: year in which asset acquired/constructed',
    unutilizedLabel: 'Amount not used for new asset or remained unutilized in Capital Gains account (X)',
  });

export const DEDUCTIONS: DeductionBlock = {
  sections: ['54', '54B', '54EC', '54F', '115F'],
  title: 'D. Information about deduction claimed against Capital Gains',
  total: 'f. Total deduction claimed (1a + 1b + 1c + 1d + 1e)',
  kinds: {
    date: 's |  | @DATE | ', account: 's |  | @TEXT | ', ifsc: 's |  | @IFSC | ',
    invested54EC: 'i | amt |  | ', deposited54F: 'i | amt |  | ', claimed54F: 'i | amt |  | ',
  },
};

const RATES = ['Short-term capital gain 20%', 'Short-term capital gain 30%', 'Short-term capital gain applicable rate', 'Short-term capital gain DTAA rate', 'Long-term capital gain 12.5%', 'Long-term capital gain DTAA rate'];
const NUMERALS = ['ii', 'iii', 'iv', 'v', 'vi', 'vii'];

export const SET_OFF: TableEWords = {
  title: 'E. Set-off of current year capital losses with current year capital gains (excluding amounts included in A8a and B11a which is chargeable under DTAA)',
  lossRow: 'i. Loss to be set off (Fill this row if computed figure is negative)',
  columns: {
    StclSetoff20Per: 'Short-term capital loss 20% (2)',
    StclSetoff30Per: 'Short-term capital loss 30% (3)',
    StclSetoffAppRate: 'Short-term capital loss applicable rate (4)',
    StclSetoffDTAARate: 'Short-term capital loss DTAA rate (5)',
    LtclSetOff12_5Per: 'Long-term capital loss 12.5% (6)',
    LtclSetOffDTAARate: 'Long-term capital loss DTAA rate (7)',
  },
  rows: RATES.map((r, i) => `${NUMERALS[i]}. ${r}`),
  income: 'Gain of current year (Fill this column only if computed figure is positive) (1)',
  remaining: () => "Current year's capital gains remaining after set off (8 = 1 - 2 - 3 - 4 - 5 - 6 - 7)",
  remainingKind: 'i | samt |  | ',
  total: 'viii. Total loss set off (ii + iii + iv + v + vi + vii)',
  remain: 'ix. Loss remaining after set off (i - viii)',
};
if (SET_OFF.rows.length !== GAIN_ROWS.length) throw new Error('table E: a label for every gain row');

export const ACCRUAL: TableFWords = {
  rows: [
    '1. Short-term capital gains taxable at the rate of 20% (enter value from item 3iiib of Schedule BFLA, if any)',
    '2. Short-term capital gains taxable at the rate of 30% (enter value from item 3iv of Schedule BFLA, if any)',
    '3. Short-term capital gains taxable at applicable rates (enter value from item 3v of Schedule BFLA, if any)',
    '4. Short-term capital gains taxable at DTAA rates (enter value from item 3vi of Schedule BFLA, if any)',
    '5. Long-term capital gains taxable at the rate of 12.5% (enter value from item 3vii of Schedule BFLA, if any)',
    '6. Long-term capital gains taxable at DTAA rates (enter value from item 3iii of Schedule BFLA, if any)',
    '7. Gains on transfer of Virtual Digital Assets taxable at the rate of 30% (enter value from item C2, if any)',
  ],
  skipSave: ['ShortTermUnder30Per', 'ShortTermUnderAppRate', 'ShortTermUnderDTAARate', 'ShortTermUnderDTAARate.Up16Of3To31Of3', 'LongTermUnderDTAARate.Up16Of3To31Of3'],
};
