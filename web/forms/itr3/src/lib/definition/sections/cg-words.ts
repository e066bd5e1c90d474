// ITR-3's words and checked kinds for the shared rows of Schedule CG.
import type { BuyerColumns, DeductionBlock, TableEWords, TableFWords, TreatyColumns } from 'orvane-shared/lib/schedules/capital-gains/table-rows';
import { GAIN_ROWS, earlierYears as sharedEarlierYears, lines, treatyColumns } from 'orvane-shared/lib/schedules/capital-gains/table-rows';

export { PERIODS } from 'orvane-shared/lib/schedules/capital-gains/table-rows';

/** The buyer columns of A1f and B1f: B1f's Aadhaar may not start with 0 or 1 and its country is coded. */
export const buyerColumns = (longTerm: boolean): BuyerColumns => [
  ['NameOfBuyer', 's | 1..125 | @TEXT | ', 'Name of Buyer (s)'],
  ['PANofBuyer', 's | 0..10 | @PAN | ', longTerm ? 'PAN of Buyer(s)' : 'PAN'],
  ['AaadhaarOfBuyer', `s | 0..12 | ${longTerm ? '@AADHAAR_NOT_01' : '@AADHAAR'} | `, 'Aadhaar Number of Buyer (s)'],
  ['PercentageShare', 'n | 0..100 |  | ', 'Percentage share'],
  ['Amount', 'i | amt |  | ', 'Amount'],
  ['AddressOfProperty', 's | 1..250 | @TEXT | ', 'Address of Property'],
  ['CountryCode', `s | ${longTerm ? '1..4' : ''} |  | @COUNTRY`, 'Country'],
  ['StateCode', 's |  |  | @STATE', 'State'],
  ['PinCode', 'i | 100000..999999 | @PIN | ', 'PIN Code'],
  ['ZipCode', 's | 1..8 | @ZIP | ', 'ZIP Code'],
];

export interface TreatyBlock extends Omit<TreatyColumns, 'kinds'> {
  group: string;
  groupUrl: string;
  groupLabel: string;
  rowUrl: string;
}

/** A9 and B12: the treaty rows under their group. */
export function treatyRows(depth: number, t: TreatyBlock): string {
  return [
    lines(depth, [
      `${t.group} | GROUP | o |  |  |  |  | ${t.groupUrl} | ${t.groupLabel}`,
      '  NRICgDTAA |  | o |  |  |  |  |  | DTAA',
      `    NRIDTAADtls |  | a |  |  |  |  | ${t.rowUrl} | Treaty row`,
    ]),
    treatyColumns(depth + 3, {
      ...t,
      kinds: {
        amount: 'i | samt |  | ', country: 's |  |  | @COUNTRY', name: 's | 1..55 | @TEXT | ',
        article: 's | 1..16 | @TEXT | ', section: 's | 1..10 | @TEXT | ', rate: 'n | 0..100 |  | ',
      },
    }),
  ].join('\n');
}

export const DEDUCTION_SECTIONS = ['54', '54B', '54D', '54EC', '54F', '54G', '54GA', '115F'];

export const DEDUCTIONS: DeductionBlock = {
  sections: DEDUCTION_SECTIONS,
  title: 'D. Information about deduction claimed against Capital gains',
  total: 'i. Total deduction claimed  (1a + 1b + 1c + 1d + 1e + 1f+1g+1h)',
  kinds: {
    date: 's | 0..10 | @DATE | ', account: 's | 1..20 | @CG_ACCOUNT | ', ifsc: 's | 0..11 | @IFSC | ',
    invested54EC: 'i | 0..9999999 |  | ', deposited54F: 'i | 0..999999999 |  | ', claimed54F: 'i | 0..100000000 |  | ',
  },
};

export const SET_OFF: TableEWords = {
  title: 'E. Set-off of current year capital losses with current year capital gains',
  lossRow: 'Capital Loss to be Set Off',
  columns: {
    StclSetoff20Per: 'Short-Term 20% (2)',
    StclSetoff30Per: 'Short-Term 30% (3)',
    StclSetoffAppRate: 'Short-Term Applicable Rate (4)',
    StclSetoffDTAARate: 'Short-Term Covered By DTAA (5)',
    LtclSetOff12_5Per: 'Long-Term 12.50% (6)',
    LtclSetOffDTAARate: 'Long-Term Covered By DTAA (7)',
  },
  rows: ['20%', '30%', 'Applicable Rate', 'Covered By DTAA', '12.50%', 'Covered By DTAA'],
  income: 'Capital Gain of current year (Fill this column only if computed figure is positive)',
  remaining: (i) => `Current year’s capital gains remaining after set off (${i === 0 ? '8' : '11'}= 1-2-3-4-5-6-7)`,
  remainingKind: 'i | amt |  | ',
  total: 'Total loss set off (ii + iii + iv + v + vi + vii)',
  remain: 'Loss remaining after set off (i − viii)',
};
if (SET_OFF.rows.length !== GAIN_ROWS.length) throw new Error('table E: a label for every gain row');

export const ACCRUAL: TableFWords = {
  rows: [
    'Short-term capital gains taxable at the rate of 20% Enter value from item 5vi of schedule BFLA, if any.',
    'Short-term capital gains taxable at the rate of 30% Enter value from item 5vii of schedule BFLA, if any.',
    'Short-term capital gains taxable at applicable rates Enter value from item 5viii of schedule BFLA, if any.',
    'Short-term capital gains taxable at DTAA rates Enter value from item 5ix of schedule BFLA, if any.',
    'Long- term capital gains taxable at the rate of 12.5% Enter value from item 5x of schedule BFLA, if any.',
    'Long- term capital gains taxable at DTAA rates Enter value from item 5xi of schedule BFLA, if any.',
    'Gains on transfer of Virtual Digital Assets taxable at the rate of 30%',
  ],
};

/** A7 and B10: the earlier years' deposits. */
export const earlierYears = (depth: number, url: string, rowLabel: string, sections: string, acquiredLabel: string) =>
  sharedEarlierYears(depth, {
    heading: 'a. Whether any amount of unutilized capital gain on asset transferred during the previous years shown below was deposited in the Capital Gains Accounts Scheme within due date for that year?',
    rowLabel, url, years: 'PRV_YEAR', sections, acquired: 'ASSET_ACQ_YEAR', acquiredLabel,
    unutilizedLabel: 'Amount not used for new asset or remained unutilized in Capital gains account (X)',
  });
