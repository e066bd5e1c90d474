// Blocks that recur in Schedule CG of both individual returns: the section 48
// costs, the unquoted-share consideration, the exemption rows, the buyers of
// a property, the earlier-year deposits and the treaty rows. Each returns
// table lines at the given depth; a form gives its item wording and, where
// its return checks a field apart, the field's kind.
import { type Kind, field, lines } from './lines';

/** b. Deductions under section 48: costs of acquisition, improvement and transfer and their total. */
export function sec48(depth: number, label = 'b. Deductions under section 48', total = 'biv. Total (i + ii + iii)'): string {
  return lines(depth, [
    `DeductSec48 |  | o |  |  |  |  |  | ${label}`,
    '  AquisitCost |  | i | amt |  |  |  |  | bi. Cost of acquisition without indexation',
    '  ImproveCost |  | i | amt |  |  |  |  | bii. Cost of Improvement without indexation',
    '  ExpOnTrans |  | i | amt |  |  |  |  | biii. Expenditure wholly and exclusively in connection with transfer',
    `  TotalDedn |  | i | amt |  |  |  |  | ${total}`,
  ]);
}

/** a. The consideration of unquoted shares (section 50CA) and of the other assets sold, and their total. */
export function unquoted(depth: number, group: string, total: string, other: 'securities' | 'assets' = 'securities'): string {
  return lines(depth, [
    `FullValueConsdRecvUnqshr |  | i | amt |  |  |  |  | ${group} a. Full value of consideration received/receivable in respect of unquoted shares`,
    'FairMrktValueUnqshr |  | i | amt |  |  |  |  | b. Fair market value of unquoted shares determined in the prescribed manner',
    'FullValueConsdSec50CA |  | i | amt |  |  |  |  | c. Full value of consideration in respect of unquoted shares adopted as per section 50CA for the purpose of Capital Gains (higher of a or b)',
    `FullValueConsdOthUnqshr |  | i | amt |  |  |  |  | ii. Full value of consideration in respect of ${other} other than unquoted shares`,
    `FullConsideration |  | i | amt |  |  |  |  | ${total}`,
  ]);
}

/** The exemption rows of an item: up to `max` sections from `list`, with their total. */
export function exemptions(depth: number, label: string, max: number, list: string): string {
  return lines(depth, [
    `ExemptionOrDednUs54 |  | o |  |  |  |  |  | ${label}`,
    `  ExemptionOrDednUs54Dtls |  | a | 0..${max} |  |  |  |  | ${label}`,
    `    ExemptionSecCode |  | s |  |  | @${list} |  |  | Section`,
    '    ExemptionAmount |  | i | amt |  |  |  |  | Amount',
    '  ExemptionGrandTotal |  | i | amt |  |  |  |  | Total',
  ]);
}

/** The buyer columns of A1f/B1f in their order: field, kind, label. */
export type BuyerColumns = ReadonlyArray<readonly [name: string, kind: Kind, label: string]>;

/** f. The buyers of an immovable property: a heading, the buyer rows' heading and the form's columns. */
export function buyers(depth: number, label: string, rowLabel: string, columns: BuyerColumns): string {
  return lines(depth, [
    `TrnsfImmblPrprty |  | o |  |  |  |  |  | ${label}`,
    `  TrnsfImmblPrprtyDtls |  | a |  |  |  |  |  | ${rowLabel}`,
    ...columns.map(([name, kind, l]) => '    ' + field(name, kind, l)),
  ]);
}

/** The earlier-year deposit rows of the deemed gains (A7 and B10 of ITR-3, A6 and B9 of ITR-2). */
export interface EarlierYears {
  /** The heading of the block, its rows' heading and their range and URL. */
  heading: string;
  rowLabel: string;
  rowRange?: string;
  url?: string;
  /** The code lists of the year of transfer, the section and the year of acquisition. */
  years: string;
  sections: string;
  acquired: string;
  acquiredLabel: string;
  unutilizedLabel: string;
}

export function earlierYears(depth: number, e: EarlierYears): string {
  return lines(depth, [
    `UnutilizedCg |  | o |  |  |  |  |  | ${e.heading}`,
    `  UnutilizedCgPrvYrDtls |  | a | ${e.rowRange ?? ''} |  |  |  | ${e.url ?? ''} | ${e.rowLabel}`,
    `    PrvYrInWhichAsstTrnsfrd |  | s |  |  | @${e.years} |  |  | Previous year in which asset transferred`,
    `    SectionClmd |  | s |  |  | @${e.sections} |  |  | Section under which deduction claimed in that year`,
    `    YrInWhichAssetAcq |  | s |  |  | @${e.acquired} |  |  | ${e.acquiredLabel}`,
    '    AmtUtilized |  | i | amt |  |  |  |  | Amount utilised out of Capital Gains account',
    `    AmtUnutilized |  | i | amt |  |  |  |  | ${e.unutilizedLabel}`,
  ]);
}

/** The kinds a form gives the treaty columns it checks apart. */
export interface TreatyKinds {
  amount: Kind;
  country: Kind;
  name: Kind;
  article: Kind;
  section: Kind;
  rate: Kind;
}

export interface TreatyColumns {
  kinds: TreatyKinds;
  /** The code list of the items (A9 or B12 of ITR-3, A8 or B11 of ITR-2). */
  items: string;
  amountLabel: string;
  itemLabel: string;
  nameLabel: string;
}

/** The columns of a treaty row (2) to (10). */
export function treatyColumns(depth: number, t: TreatyColumns): string {
  const k = t.kinds;
  return lines(depth, [
    field('DTAAamt', k.amount, t.amountLabel),
    `ItemNoincl |  | s |  |  | @${t.items} |  |  | ${t.itemLabel}`,
    field('CountryCodeExcludingIndia', k.country, 'Country name, code (4)'),
    field('CountryName', k.name, t.nameLabel),
    field('DTAAarticle', k.article, 'Article of DTAA (5)'),
    field('RateAsPerTreaty', k.rate, 'Rate as per Treaty (enter NIL, if not chargeable) (6)'),
    'TaxRescertifiedFlag |  | s |  |  | @YES_NO |  |  | Whether Tax Residency Certificate obtained? (7)',
    field('SecITAct', k.section, 'Section of I.T. Act (8)'),
    field('RateAsPerITAct', k.rate, 'Rate as per I.T. Act (9)'),
    field('ApplicableRate', k.rate, 'Applicable rate [lower of (6) or (9)] (10)'),
  ]);
}
