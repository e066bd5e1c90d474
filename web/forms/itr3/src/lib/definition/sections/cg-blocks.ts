// Blocks that recur in the capital-gains table: the section 48 costs, the
// unquoted-share consideration, exemption rows, buyers, deposit fields and
// the rows of the set-off and accrual tables. Each returns table lines at
// the given depth.
const pad = (depth: number) => '  '.repeat(depth);
const lines = (depth: number, rows: readonly string[]) => rows.map((r) => pad(depth) + r).join('\n');

export function sec48(depth: number, label = 'b. Deductions under section 48'): string {
  return lines(depth, [
    `DeductSec48 |  | o |  |  |  |  |  | ${label}`,
    '  AquisitCost |  | i | amt |  |  |  |  | bi. Cost of acquisition without indexation',
    '  ImproveCost |  | i | amt |  |  |  |  | bii. Cost of Improvement without indexation',
    '  ExpOnTrans |  | i | amt |  |  |  |  | biii. Expenditure wholly and exclusively in connection with transfer',
    '  TotalDedn |  | i | amt |  |  |  |  | biv. Total (i + ii + iii)',
  ]);
}

export function unquoted(depth: number, group: string, total: string): string {
  return lines(depth, [
    `FullValueConsdRecvUnqshr |  | i | amt |  |  |  |  | ${group} a. Full value of consideration received/receivable in respect of unquoted shares`,
    'FairMrktValueUnqshr |  | i | amt |  |  |  |  | b. Fair market value of unquoted shares determined in the prescribed manner',
    'FullValueConsdSec50CA |  | i | amt |  |  |  |  | c. Full value of consideration in respect of unquoted shares adopted as per section 50CA for the purpose of Capital Gains (higher of a or b)',
    'FullValueConsdOthUnqshr |  | i | amt |  |  |  |  | ii. Full value of consideration in respect of securities other than unquoted shares',
    `FullConsideration |  | i | amt |  |  |  |  | ${total}`,
  ]);
}

export function exemptions(depth: number, label: string, max: number, list: string): string {
  return lines(depth, [
    `ExemptionOrDednUs54 |  | o |  |  |  |  |  | ${label}`,
    `  ExemptionOrDednUs54Dtls |  | a | 0..${max} |  |  |  |  | ${label}`,
    `    ExemptionSecCode |  | s |  |  | @${list} |  |  | Section`,
    '    ExemptionAmount |  | i | amt |  |  |  |  | Amount',
    '  ExemptionGrandTotal |  | i | amt |  |  |  |  | Total',
  ]);
}

export function buyers(depth: number, label: string, longTerm: boolean): string {
  return lines(depth, [
    `TrnsfImmblPrprty |  | o |  |  |  |  |  | ${label}`,
    `  TrnsfImmblPrprtyDtls |  | a |  |  |  |  |  | ${label}`,
    '    NameOfBuyer |  | s | 1..125 | @TEXT |  |  |  | Name of Buyer (s)',
    `    PANofBuyer |  | s | 0..10 | @PAN |  |  |  | ${longTerm ? 'PAN of Buyer(s)' : 'PAN'}`,
    `    AaadhaarOfBuyer |  | s | 0..12 | ${longTerm ? '@AADHAAR_NOT_01' : '@AADHAAR'} |  |  |  | Aadhaar Number of Buyer (s)`,
    '    PercentageShare |  | n | 0..100 |  |  |  |  | Percentage share',
    '    Amount |  | i | amt |  |  |  |  | Amount',
    '    AddressOfProperty |  | s | 1..250 | @TEXT |  |  |  | Address of Property',
    `    CountryCode |  | s | ${longTerm ? '1..4' : ''} |  | @COUNTRY |  |  | Country`,
    '    StateCode |  | s |  |  | @STATE |  |  | State',
    '    PinCode |  | i | 100000..999999 | @PIN |  |  |  | PIN Code',
    '    ZipCode |  | s | 1..8 | @ZIP |  |  |  | ZIP Code',
  ]);
}

/** The earlier-year rows of A7 and B10. */
export function earlierYears(depth: number, url: string, label: string, sections: string, acquiredLabel: string): string {
  return lines(depth, [
    'UnutilizedCg |  | o |  |  |  |  |  | a. Whether any amount of unutilized capital gain on asset transferred during the previous years shown below was deposited in the Capital Gains Accounts Scheme within due date for that year?',
    `  UnutilizedCgPrvYrDtls |  | a |  |  |  |  | ${url} | ${label}`,
    '    PrvYrInWhichAsstTrnsfrd |  | s |  |  | @PRV_YEAR |  |  | Previous year in which asset transferred',
    `    SectionClmd |  | s |  |  | @${sections} |  |  | Section under which deduction claimed in that year`,
    `    YrInWhichAssetAcq |  | s |  |  | @ASSET_ACQ_YEAR |  |  | ${acquiredLabel}`,
    '    AmtUtilized |  | i | amt |  |  |  |  | Amount utilised out of Capital Gains account',
    '    AmtUnutilized |  | i | amt |  |  |  |  | Amount not used for new asset or remained unutilized in Capital gains account (X)',
  ]);
}

export interface TreatyBlock {
  group: string;
  groupUrl: string;
  groupLabel: string;
  rowUrl: string;
  items: string;
  itemLabel: string;
  nameLabel: string;
  amountLabel: string;
}

export function treatyRows(depth: number, t: TreatyBlock): string {
  return lines(depth, [
    `${t.group} | GROUP | o |  |  |  |  | ${t.groupUrl} | ${t.groupLabel}`,
    '  NRICgDTAA |  | o |  |  |  |  |  | DTAA',
    `    NRIDTAADtls |  | a |  |  |  |  | ${t.rowUrl} | Treaty row`,
    `      DTAAamt |  | i | samt |  |  |  |  | ${t.amountLabel}`,
    `      ItemNoincl |  | s |  |  | @${t.items} |  |  | ${t.itemLabel}`,
    '      CountryCodeExcludingIndia |  | s |  |  | @COUNTRY |  |  | Country name, code (4)',
    `      CountryName |  | s | 1..55 | @TEXT |  |  |  | ${t.nameLabel}`,
    '      DTAAarticle |  | s | 1..16 | @TEXT |  |  |  | Article of DTAA (5)',
    '      RateAsPerTreaty |  | n | 0..100 |  |  |  |  | Rate as per Treaty (enter NIL, if not chargeable) (6)',
    '      TaxRescertifiedFlag |  | s |  |  | @YES_NO |  |  | Whether Tax Residency Certificate obtained? (7)',
    '      SecITAct |  | s | 1..10 | @TEXT |  |  |  | Section of I.T. Act (8)',
    '      RateAsPerITAct |  | n | 0..100 |  |  |  |  | Rate as per I.T. Act (9)',
    '      ApplicableRate |  | n | 0..100 |  |  |  |  | Applicable rate [lower of (6) or (9)] (10)',
  ]);
}

/** Table E: loss columns by field and label. */
export const LOSS_COLUMNS: ReadonlyArray<readonly [string, string]> = [
  ['StclSetoff20Per', 'Short-Term 20% (2)'],
  ['StclSetoff30Per', 'Short-Term 30% (3)'],
  ['StclSetoffAppRate', 'Short-Term Applicable Rate (4)'],
  ['StclSetoffDTAARate', 'Short-Term Covered By DTAA (5)'],
  ['LtclSetOff12_5Per', 'Long-Term 12.50% (6)'],
  ['LtclSetOffDTAARate', 'Long-Term Covered By DTAA (7)'],
];

/** Table E's gain rows: field, label, and the loss columns it takes. */
export const GAIN_ROWS: ReadonlyArray<readonly [string, string, readonly string[]]> = [
  ['InStcg20Per', '20%', ['StclSetoff30Per', 'StclSetoffAppRate', 'StclSetoffDTAARate']],
  ['InStcg30Per', '30%', ['StclSetoff20Per', 'StclSetoffAppRate', 'StclSetoffDTAARate']],
  ['InStcgAppRate', 'Applicable Rate', ['StclSetoff20Per', 'StclSetoff30Per', 'StclSetoffDTAARate']],
  ['InStcgDTAARate', 'Covered By DTAA', ['StclSetoff20Per', 'StclSetoff30Per', 'StclSetoffAppRate']],
  ['InLtcg12_5Per', '12.50%', ['StclSetoff20Per', 'StclSetoff30Per', 'StclSetoffAppRate', 'StclSetoffDTAARate', 'LtclSetOffDTAARate']],
  ['InLtcgDTAARate', 'Covered By DTAA', ['StclSetoff20Per', 'StclSetoff30Per', 'StclSetoffAppRate', 'StclSetoffDTAARate', 'LtclSetOff12_5Per']],
];

const label = (c: string) => LOSS_COLUMNS.find(([f]) => f === c)![1];

export function setOffTable(depth: number): string {
  const out: string[] = ['CurrYrLosses |  | o |  |  |  |  |  | E. Set-off of current year capital losses with current year capital gains'];
  out.push('  InLossSetOff |  | o |  |  |  |  |  | Capital Loss to be Set Off');
  for (const [c, l] of LOSS_COLUMNS) out.push(`    ${c} |  | i | amt |  |  |  |  | ${l}`);
  GAIN_ROWS.forEach(([row, l, cols], i) => {
    out.push(`  ${row} |  | o |  |  |  |  |  | ${l}`);
    out.push('    CurrYearIncome |  | i | amt |  |  |  |  | Capital Gain of current year (Fill this column only if computed figure is positive)');
    for (const c of cols) out.push(`    ${c} |  | i | amt |  |  |  |  | ${label(c)}`);
    const n = i === 0 ? '8' : '11';
    out.push(`    CurrYrCapGain |  | i | amt |  |  |  |  | Current year’s capital gains remaining after set off (${n}= 1-2-3-4-5-6-7)`);
  });
  out.push('  TotLossSetOff |  | o |  |  |  |  |  | Total loss set off (ii + iii + iv + v + vi + vii)');
  for (const [c, l] of LOSS_COLUMNS) out.push(`    ${c} |  | i | amt |  |  |  |  | ${l}`);
  out.push('  LossRemainSetOff |  | o |  |  |  |  |  | Loss remaining after set off (i − viii)');
  for (const [c, l] of LOSS_COLUMNS) out.push(`    ${c} |  | i | amt |  |  |  |  | ${l}`);
  return lines(depth, out);
}

/** Table F's rows: field and label. */
export const ACCRUAL_ROWS: ReadonlyArray<readonly [string, string]> = [
  ['ShortTermUnder20Per', 'Short-term capital gains taxable at the rate of 20% Enter value from item 5vi of schedule BFLA, if any.'],
  ['ShortTermUnder30Per', 'Short-term capital gains taxable at the rate of 30% Enter value from item 5vii of schedule BFLA, if any.'],
  ['ShortTermUnderAppRate', 'Short-term capital gains taxable at applicable rates Enter value from item 5viii of schedule BFLA, if any.'],
  ['ShortTermUnderDTAARate', 'Short-term capital gains taxable at DTAA rates Enter value from item 5ix of schedule BFLA, if any.'],
  ['LongTermUnder12_5Per', 'Long- term capital gains taxable at the rate of 12.5% Enter value from item 5x of schedule BFLA, if any.'],
  ['LongTermUnderDTAARate', 'Long- term capital gains taxable at DTAA rates Enter value from item 5xi of schedule BFLA, if any.'],
  ['VDATrnsfGainsUnder30Per', 'Gains on transfer of Virtual Digital Assets taxable at the rate of 30%'],
];

export const PERIODS: ReadonlyArray<readonly [string, string]> = [
  ['Upto15Of6', 'Upto 15/6 (i)'],
  ['Upto15Of9', '16/6 to 15/9 (ii)'],
  ['Up16Of9To15Of12', '16/9 to 15/12 (iii)'],
  ['Up16Of12To15Of3', '16/12 to 15/3 (iv)'],
  ['Up16Of3To31Of3', '16/3 to 31/3 (v)'],
];

export function accrualTable(depth: number): string {
  const out = ['AccruOrRecOfCG |  | o |  |  |  |  |  | F. Information about accrual/receipt of capital gain'];
  for (const [row, l] of ACCRUAL_ROWS) {
    out.push(`  ${row} |  | o |  |  |  |  |  | ${l}`, '    DateRange |  | o |  |  |  |  |  | Amount of income by date of accrual or receipt');
    for (const [p, pl] of PERIODS) out.push(`      ${p} |  | i | amt |  |  |  |  | ${pl}`);
  }
  return lines(depth, out);
}

/** One table of block D: its section, label, URL and row lines. */
const deposit = (accountMax = '1..20') => [
  'AmtDeposited |  | i | amt |  |  |  |  | iv. Amount deposited in Capital Gains Accounts Scheme before due date',
  'DepositDate |  | s | 0..10 | @DATE |  |  |  | iv(a). Date of deposit',
  `AccountNo |  | s | ${accountMax} | @CG_ACCOUNT |  |  |  | iv(b). Account number`,
  'IFSC |  | s | 0..11 | @IFSC |  |  |  | iv(c). IFS code',
];
const transfer = (l = 'i. Date of transfer of original asset') => `DateofTransfer |  | s | 0..10 | @DATE |  |  |  | ${l}`;
const claimed = (l = 'v. Amount of deduction claimed', range = 'amt') => `AmtDeducted |  | i | ${range} |  |  |  |  | ${l}`;

const D_TABLES: ReadonlyArray<readonly [string, string, readonly string[]]> = [
  ['54', 'a. Deduction claimed u/s 54', [transfer(), 'CostofNewResHouse |  | i | amt |  |  |  |  | ii. Cost of new residential house',
    'DateofPurchase |  | s | 0..10 | @DATE |  |  |  | iii. Date of purchase/construction of new residential house', ...deposit(), claimed()]],
  ['54B', 'b. Deduction claimed u/s 54B', [transfer(), 'CostofNewAgriLand |  | i | amt |  |  |  |  | ii. Cost of new agricultural land',
    'DateofPurchase |  | s | 0..10 | @DATE |  |  |  | iii. Date of purchase of new agricultural land', ...deposit(), claimed()]],
  ['54D', 'c. Deduction claimed u/s 54D', ['DateofAcquisition |  | s | 0..10 | @DATE |  |  |  | i. Date of acquisition of original asset',
    'CostofNewLandBuilding |  | i | amt |  |  |  |  | ii. Cost of purchase/ construction of new land or building for industrial undertaking',
    'DateofPurchase |  | s | 0..10 | @DATE |  |  |  | iii. Date of purchase of new land or building', ...deposit(), claimed()]],
  ['54EC', 'd. Deduction claimed u/s 54EC', [transfer(),
    'AmtInvested |  | i | 0..9999999 |  |  |  |  | ii. Amount invested in specified/notified bonds (not exceeding fifty lakh rupees)',
    'DateofInvestment |  | s | 0..10 | @DATE |  |  |  | iii. Date of investment', claimed('iv. Amount of deduction claimed')]],
  ['54F', 'e. Deduction claimed u/s 54F', [transfer(), 'CostofNewResHouse |  | i | amt |  |  |  |  | ii. Cost of new residential house',
    'DateofPurchase |  | s | 0..10 | @DATE |  |  |  | iii. Date of purchase/construction of new residential house',
    ...deposit().map((l) => (l.startsWith('AmtDeposited') ? l.replace('| amt |', '| 0..999999999 |') : l)),
    claimed(undefined, '0..100000000')]],
  ['54G', 'f. Deduction claimed u/s 54G', [transfer('i. Date of transfer of original asset from urban area'),
    'CostofNewAsset |  | i | amt |  |  |  |  | ii. Cost and expenses incurred for purchase or construction of new asset',
    'DateofPurchase |  | s | 0..10 | @DATE |  |  |  | iii. Date of purchase/construction of new asset in an area other than urban area', ...deposit(), claimed()]],
  ['54GA', 'g. Deduction claimed u/s 54GA', [transfer('i. Date of transfer of original asset from urban area'),
    'CostofNewAsset |  | i | amt |  |  |  |  | ii. Cost and expenses incurred for purchase or construction of new asset',
    'DateofPurchase |  | s | 0..10 | @DATE |  |  |  | iii. Date of purchase/construction of new asset in SEZ', ...deposit(), claimed()]],
  ['115F', 'h. Deduction claimed u/s 115F (for Non-Resident Indians)', [transfer('i. Date of transfer of original foreign exchange asset'),
    'AmtInvested |  | i | amt |  |  |  |  | ii. Amount invested in new specified asset or savings certificate',
    'DateofInvestment |  | s | 0..10 | @DATE |  |  |  | iii. Date of investment', claimed('iv. Amount of deduction claimed')]],
];

export const DEDUCTION_SECTIONS = D_TABLES.map(([s]) => s);

export function deductionTables(depth: number): string {
  const out = [
    'DeducClaimInfo |  | o |  |  |  |  |  | D. Information about deduction claimed against Capital gains',
  ];
  for (const [s, l, rows] of D_TABLES) {
    out.push(`  DeducClaimDtlsUs${s} |  | a |  |  |  |  | schedulecgfor23-deducclaiminfo-deducclaimdtlsus${s.toLowerCase()} | ${l}`);
    for (const r of rows) out.push(`    ${r}`);
  }
  out.push('  TotDeductClaim |  | i | amt |  |  |  |  | i. Total deduction claimed  (1a + 1b + 1c + 1d + 1e + 1f+1g+1h)');
  return lines(depth, out);
}
