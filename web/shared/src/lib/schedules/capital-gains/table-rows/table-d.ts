// Block D of Schedule CG: one table per section of deduction claimed, each
// item lettered by its place among the sections the form has, and the total.
import { AMOUNT, type Kind, field, lines } from './lines';

/** The kinds a form gives the columns it checks apart. */
export interface DeductionKinds {
  date: Kind;
  account: Kind;
  ifsc: Kind;
  /** ii of 54EC, iv and v of 54F. */
  invested54EC: Kind;
  deposited54F: Kind;
  claimed54F: Kind;
}

type Rows = (k: DeductionKinds) => readonly string[];

const deposit = (k: DeductionKinds, amount = AMOUNT) => [
  field('AmtDeposited', amount, 'iv. Amount deposited in Capital Gains Accounts Scheme before due date'),
  field('DepositDate', k.date, 'iv(a). Date of deposit'),
  field('AccountNo', k.account, 'iv(b). Account number'),
  field('IFSC', k.ifsc, 'iv(c). IFS code'),
];
const transfer = (k: DeductionKinds, l = 'i. Date of transfer of original asset') => field('DateofTransfer', k.date, l);
const claimed = (l = 'v. Amount of deduction claimed', kind = AMOUNT) => field('AmtDeducted', kind, l);

/** Every section's title and rows, in the printed order. */
const SECTIONS: Readonly<Record<string, readonly [title: string, rows: Rows]>> = {
  '54': ['Deduction claimed u/s 54', (k) => [transfer(k), field('CostofNewResHouse', AMOUNT, 'ii. Cost of new residential house'),
    field('DateofPurchase', k.date, 'iii. Date of purchase/construction of new residential house'), ...deposit(k), claimed()]],
  '54B': ['Deduction claimed u/s 54B', (k) => [transfer(k), field('CostofNewAgriLand', AMOUNT, 'ii. Cost of new agricultural land'),
    field('DateofPurchase', k.date, 'iii. Date of purchase of new agricultural land'), ...deposit(k), claimed()]],
  '54D': ['Deduction claimed u/s 54D', (k) => [field('DateofAcquisition', k.date, 'i. Date of acquisition of original asset'),
    field('CostofNewLandBuilding', AMOUNT, 'ii. Cost of purchase/ construction of new land or building for industrial undertaking'),
    field('DateofPurchase', k.date, 'iii. Date of purchase of new land or building'), ...deposit(k), claimed()]],
  '54EC': ['Deduction claimed u/s 54EC', (k) => [transfer(k),
    field('AmtInvested', k.invested54EC, 'ii. Amount invested in specified/notified bonds (not exceeding fifty lakh rupees)'),
    field('DateofInvestment', k.date, 'iii. Date of investment'), claimed('iv. Amount of deduction claimed')]],
  '54F': ['Deduction claimed u/s 54F', (k) => [transfer(k), field('CostofNewResHouse', AMOUNT, 'ii. Cost of new residential house'),
    field('DateofPurchase', k.date, 'iii. Date of purchase/construction of new residential house'),
    ...deposit(k, k.deposited54F), claimed(undefined, k.claimed54F)]],
  '54G': ['Deduction claimed u/s 54G', (k) => [transfer(k, 'i. Date of transfer of original asset from urban area'),
    field('CostofNewAsset', AMOUNT, 'ii. Cost and expenses incurred for purchase or construction of new asset'),
    field('DateofPurchase', k.date, 'iii. Date of purchase/construction of new asset in an area other than urban area'), ...deposit(k), claimed()]],
  '54GA': ['Deduction claimed u/s 54GA', (k) => [transfer(k, 'i. Date of transfer of original asset from urban area'),
    field('CostofNewAsset', AMOUNT, 'ii. Cost and expenses incurred for purchase or construction of new asset'),
    field('DateofPurchase', k.date, 'iii. Date of purchase/construction of new asset in SEZ'), ...deposit(k), claimed()]],
  '115F': ['Deduction claimed u/s 115F (for Non-Resident Indians)', (k) => [transfer(k, 'i. Date of transfer of original foreign exchange asset'),
    field('AmtInvested', AMOUNT, 'ii. Amount invested in new specified asset or savings certificate'),
    field('DateofInvestment', k.date, 'iii. Date of investment'), claimed('iv. Amount of deduction claimed')]],
};

export interface DeductionBlock {
  /** The sections the form has, in its order. */
  sections: readonly string[];
  title: string;
  total: string;
  kinds: DeductionKinds;
}

const LETTERS = 'abcdefghijklmnop';

export function deductionTables(depth: number, d: DeductionBlock): string {
  const out = [`DeducClaimInfo |  | o |  |  |  |  |  | ${d.title}`];
  d.sections.forEach((s, i) => {
    const [title, rows] = SECTIONS[s];
    out.push(`  DeducClaimDtlsUs${s} |  | a |  |  |  |  | schedulecgfor23-deducclaiminfo-deducclaimdtlsus${s.toLowerCase()} | ${LETTERS[i]}. ${title}`);
    for (const r of rows(d.kinds)) out.push(`    ${r}`);
  });
  out.push(`  TotDeductClaim |  | i | amt |  |  |  |  | ${d.total}`);
  return lines(depth, out);
}
