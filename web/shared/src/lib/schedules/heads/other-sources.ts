// Income from other sources: the arithmetic of Schedule OS that ITR-2 and
// ITR-3 share. Plain numbers and rows in, numbers out; each form maps its
// field ids onto these.

/** A treaty (DTAA) row as the arithmetic needs it. */
export interface TreatyRow {
  amount: number;
  nature: string;
  section: string;
  /** Tax residency certificate obtained: "Y" / "N" / "". */
  trc: string;
}

/** A 2d or 2e row: source code and amount. */
export interface SourceRow {
  code: string;
  amount: number;
}

const sum = (xs: readonly number[]) => xs.reduce((s, x) => s + x, 0);

/** A treaty row counts for a resident always, for a non-resident only with a certificate. */
export function treatyRowCounts(residentialStatus: string, trc: string): boolean {
  return residentialStatus !== 'NRI' || trc === 'Y';
}

/** Treaty amounts of counting rows whose nature is one of `natures`. */
export function treatyByNature(rows: readonly TreatyRow[], residentialStatus: string, natures: readonly string[]): number {
  return sum(rows.filter((r) => treatyRowCounts(residentialStatus, r.trc) && natures.includes(r.nature)).map((r) => r.amount));
}

/** Treaty amounts of counting rows whose section is one of `sections`. */
export function treatyBySection(rows: readonly TreatyRow[], residentialStatus: string, sections: readonly string[]): number {
  return sum(rows.filter((r) => treatyRowCounts(residentialStatus, r.trc) && sections.includes(r.section)).map((r) => r.amount));
}

/** Every counting treaty row. */
export function treatyTotal(rows: readonly TreatyRow[], residentialStatus: string): number {
  return sum(rows.filter((r) => treatyRowCounts(residentialStatus, r.trc)).map((r) => r.amount));
}

/** The lower of the two rates for a counting row, else 0. */
export function applicableTreatyRate(treatyRate: number, itActRate: number, counts: boolean): number {
  return counts ? Math.min(treatyRate, itActRate) : 0;
}

/** Family-pension deduction: a third of the pension, at most 25000 (new regime) or 15000 (old). Not rounded. */
export function deductionUs57iia(familyPension: number, oldRegime: boolean): number {
  return Math.min(Math.max(0, familyPension) / 3, oldRegime ? 15000 : 25000);
}

/** The most a family-pension row may claim u/s 57(iia): min(pension / 3 + 1, cap), a rupee's leeway for rounding the third. */
export function deductionUs57iiaLimit(familyPension: number, oldRegime: boolean): number {
  return deductionUs57iia(Math.max(0, familyPension) + 3, oldRegime);
}

/** Interest expenditure u/s 57(1) may not exceed a fifth of the dividends of items 1a(i) and 1a(ii). */
export function interestClaimLimit(dividendOthThan22e: number, dividend22e: number): number {
  return 0.2 * (dividendOthThan22e + dividend22e);
}

/** Treaty sections of normal-rate income; such amounts move to the special-rate item. */
export const NORMAL_RATE_TREATY_SECTIONS = ['56i', '56i_f', '56', '562iii', '562x'] as const;
/** Treaty natures of normal-rate income, taken out of the normal-rate balance. */
export const NORMAL_RATE_TREATY_NATURES = ['1ai', '1aiii', '1b', '1c', '1d'] as const;

export interface SpecialRateInputs {
  lottery: number;
  onlineGames: number;
  us115BBE: number;
  pfAccumulatedIncome: number;
  othersGross: number;
  passThrough: number;
  treaty: readonly TreatyRow[];
  residentialStatus: string;
}

/** Item 2: income at special rates, normal-rate income taxed at treaty rates included. */
export function incomeAtSpecialRates(i: SpecialRateInputs): number {
  return (
    i.lottery + i.onlineGames + i.us115BBE + i.pfAccumulatedIncome + i.othersGross + i.passThrough +
    treatyBySection(i.treaty, i.residentialStatus, NORMAL_RATE_TREATY_SECTIONS)
  );
}

export interface DeductionInputs {
  expenses: number;
  deduction57iia: number;
  interest57: number;
  depreciation: number;
  machineryRent: number;
}

/** Item 3c; depreciation counts only against a rent of machinery. */
export function totalDeductions(d: DeductionInputs): number {
  return d.expenses + d.deduction57iia + d.interest57 + (d.machineryRent > 0 ? d.depreciation : 0);
}

export interface BalanceInputs {
  grossAtNormalRates: number;
  treaty: readonly TreatyRow[];
  residentialStatus: string;
  totalDeductions: number;
  notDeductibleUs58: number;
  profitUs59: number;
  relief89A: number;
}

/** Item 6: normal-rate income less its treaty part and the deductions; may be negative. */
export function balanceNoRaceHorse(b: BalanceInputs): number {
  return (
    b.grossAtNormalRates - treatyByNature(b.treaty, b.residentialStatus, NORMAL_RATE_TREATY_NATURES) -
    b.totalDeductions + b.notDeductibleUs58 + b.profitUs59 - b.relief89A
  );
}

/** Item 7: a negative balance is a loss for the loss schedules, not a reduction of special-rate income. */
export function totalNoRaceHorse(specialRates: number, balance: number): number {
  return specialRates + Math.max(0, balance);
}

export function balanceOwnRaceHorse(receipts: number, deductions57: number, notDeductibleUs58: number, profitUs59: number): number {
  return receipts - deductions57 + notDeductibleUs58 + profitUs59;
}

/** Item 9: a race-horse loss is carried to the loss schedules and does not lower it. */
export function incomeChargeable(totalNoRaceHorse: number, raceHorseBalance: number): number {
  return totalNoRaceHorse + Math.max(0, raceHorseBalance);
}

// --- Table 10: accrual of income by period ---

export const TABLE10_CATEGORIES = [
  'DividendIncUs115BBDA',
  'DividendIncUs115BBDAaiii',
  'DividendIncUs115A1ai',
  'DividendIncUs115A1aA',
  'DividendIncUs115AC',
  'DividendIncUs115ACA',
  'DividendIncUs115AD1i',
  'DividendDTAA',
  'IncFrmLottery',
  'IncFrmOnGames',
  'NOT89A',
] as const;
export type Table10Category = (typeof TABLE10_CATEGORIES)[number];

/** The five periods, first to last. */
export const TABLE10_BUCKETS = ['Upto15Of6', 'Upto15Of9', 'Up16Of9To15Of12', 'Up16Of12To15Of3', 'Up16Of3To31Of3'] as const;

/** The section categories: the 2d code and the matching 2e code. */
export const TABLE10_SECTION_CODES: Partial<Record<Table10Category, readonly [string, string]>> = {
  DividendIncUs115A1ai: ['5A1ai', 'PTI_5A1ai'],
  DividendIncUs115A1aA: ['5A1aA', 'PTI_5A1aA'],
  DividendIncUs115AC: ['5AC1abD', 'PTI_5AC1abD'],
  DividendIncUs115ACA: ['5ACA1a', 'PTI_5ACA1a'],
  DividendIncUs115AD1i: ['5AD1iDiv', 'PTI_5AD1iDiv'],
};

/** Treaty sections whose dividends are counted at treaty rates in `DividendDTAA`. */
export const DTAA_DIVIDEND_SECTIONS = ['5A1ai', 'PTI_5A1ai', '5AC1abD', 'PTI_5AC1abD', '5ACA1a', 'PTI_5ACA1a', '5AD1iDiv', 'PTI_5AD1iDiv'];

export interface Table10Inputs {
  dividendOthThan22e: number;
  dividend22e: number;
  dividend22f: number;
  interest57: number;
  lottery: number;
  onlineGames: number;
  income89A: number;
  relief89A: number;
  sources: readonly SourceRow[];
  passThrough: readonly SourceRow[];
  treaty: readonly TreatyRow[];
  residentialStatus: string;
}

/** What the five buckets of a category must add up to. */
export function table10Expected(category: Table10Category, i: Table10Inputs): number {
  const bySection = (...s: string[]) => treatyBySection(i.treaty, i.residentialStatus, s);
  const codes = TABLE10_SECTION_CODES[category];
  if (codes) {
    const [own, pti] = codes;
    return (
      sum(i.sources.filter((r) => r.code === own).map((r) => r.amount)) +
      sum(i.passThrough.filter((r) => r.code === pti).map((r) => r.amount)) -
      bySection(own, pti)
    );
  }
  switch (category) {
    case 'DividendIncUs115BBDA':
      // The interest claim is first set against the 2(22)(e) dividend; the rest reduces 1a(i).
      return i.dividendOthThan22e - bySection('56i') - Math.max(0, i.interest57 - Math.max(0, i.dividend22e));
    case 'DividendIncUs115BBDAaiii':
      return i.dividend22f - bySection('56i_f');
    case 'DividendDTAA':
      return sum(
        i.treaty
          .filter((r) => treatyRowCounts(i.residentialStatus, r.trc))
          .filter((r) => r.nature === '1ai' || r.nature === '1aiii' || DTAA_DIVIDEND_SECTIONS.includes(r.section))
          .map((r) => r.amount),
      );
    case 'IncFrmLottery':
      return i.lottery - bySection('5BB');
    case 'IncFrmOnGames':
      return i.onlineGames - bySection('5BBJ');
    case 'NOT89A':
      return Math.max(0, i.income89A - i.relief89A);
    default:
      return 0;
  }
}

/**
 * The first bucket follows the later four: it holds what they leave of the
 * expected total (never below 0), so an untouched category puts its whole
 * income in the first period and an amount typed into a later one leaves the
 * first; no rupee counts in two periods. It follows while it holds nothing or
 * what it was last given (`given`), or while its row balances as it stands; a
 * first bucket typed otherwise stands (undefined), and the row's check asks
 * for the balance.
 */
export function table10FirstBucket(expected: number, laterBuckets: readonly number[], current: number, given?: number): number | undefined {
  const rest = Math.max(0, expected - sum(laterBuckets));
  return laterBuckets.every((b) => b === 0) || current === 0 || current === given || current === rest ? rest : undefined;
}

/** `table10FirstBucket` for the first bucket `id`, what it was last given kept in the working values. */
export function followFirstBucket(globals: Map<string, unknown>, id: string, expected: number, laterBuckets: readonly number[], current: number): number | undefined {
  const key = `${id}_given`;
  const given = globals.get(key);
  const value = table10FirstBucket(expected, laterBuckets, current, typeof given === 'number' ? given : undefined);
  if (value === undefined) globals.delete(key);
  else globals.set(key, value);
  return value;
}

/** Whether the buckets add up to the expected total. */
export function table10Balanced(expected: number, buckets: readonly number[]): boolean {
  return sum(buckets) === expected;
}

// --- Drop-down sets ---

/** 2d codes for a resident without the section 115H benefit. */
const RESIDENT_2D = ['5ACA1a', '5AD1i', '5AD1iP', '5AD1iDiv', '5BBF', '5BBG'];
/** Codes a resident with the section 115H benefit adds. */
const BENEFIT_115H_2D = [
  '5A1ai', '5A1aii', '5A1aiia', '5A1aiiaa', '5A1aiiab', '5A1aiiac', '5A1aiii', '5A1bA', '5AC1ab', '5AC1abD', '5BBA', '5Ea',
  '5A1aiiaaP', '5A1aA',
];
const NON_RESIDENT_2D = [
  '5A1ai', '5A1aii', '5A1aiia', '5A1aiiaa', '5A1aiiab', '5A1aiiac', '5A1aiii', '5A1bA', '5AC1ab', '5AC1abD', '5AD1i',
  '5AD1iP', '5BBA', '5BBG', '5Ea', '5A1aiiaaP', '5AD1iDiv', '5A1aA', '5A1aiiaa2P',
];

/** The 2d source codes offered by residential status and the section 115H flag. */
export function sourceCodes2d(residentialStatus: string, benefit115H: string): string[] {
  if (residentialStatus === 'NRI') return [...NON_RESIDENT_2D];
  return benefit115H === 'Y' ? [...RESIDENT_2D, ...BENEFIT_115H_2D] : [...RESIDENT_2D];
}

/** The 2e (pass-through) codes: the 2d set with the prefix "PTI_". */
export function sourceCodes2e(residentialStatus: string, benefit115H: string): string[] {
  return sourceCodes2d(residentialStatus, benefit115H).map((c) => 'PTI_' + c);
}

export const TREATY_NATURES = ['1ai', '1aiii', '1b', '1c', '1d', '2ai', '2aii', '2d', '2e'] as const;

/** Treaty natures; interest cannot be claimed at a treaty rate while the interest total is negative. */
export function treatyNatures(interestGross: number): string[] {
  return TREATY_NATURES.filter((n) => n !== '1b' || interestGross >= 0);
}

const SECTION_OF_NATURE: Record<string, string> = {
  '1ai': '56i', '1aiii': '56i_f', '1b': '56', '1c': '562iii', '1d': '562x', '2ai': '5BB', '2aii': '5BBJ',
};
const RESIDENT_TREATY_2D = ['5ACA1a', '5AD1i', '5AD1iP', '5BBF', '5BBG', '5AD1iDiv'];
const BENEFIT_115H_TREATY_2D = [
  '5A1ai', '5A1aii', '5A1aiia', '5A1aiiaa', '5A1aiiab', '5A1aiiac', '5A1aiii', '5A1bA', '5AC1ab', '5AC1abD', '5AD1i',
  '5AD1iP', '5BBA', '5BBG', '5Ea', '5A1aiiaaP', '5AD1iDiv', '5A1aA',
];

/** Every treaty section of the code list. */
export const TREATY_SECTIONS = [
  '56i', '56', '562iii', '562x', ...[...NON_RESIDENT_2D, '5ACA1a', '5BBF'], '5BB', '5BBC', '5BBJ', '56i_f',
  ...[...NON_RESIDENT_2D, '5ACA1a', '5BBF'].map((c) => 'PTI_' + c),
];

/**
 * The treaty sections a row's nature allows; undefined for a row without a
 * nature (then every section but "5BBC" and the two second-proviso codes,
 * each in one row only).
 */
export function treatySections(nature: string, residentialStatus: string, benefit115H: string): string[] | undefined {
  const single = SECTION_OF_NATURE[nature];
  if (single) return [single];
  if (nature === '2d' || nature === '2e') {
    const base =
      residentialStatus === 'NRI' ? [...BENEFIT_115H_TREATY_2D, '5A1aiiaa2P'] : benefit115H === 'Y' ? BENEFIT_115H_TREATY_2D : RESIDENT_TREATY_2D;
    return nature === '2d' ? [...base] : base.map((c) => 'PTI_' + c);
  }
  return undefined;
}

/** Sections offered to a row without a nature. */
export const TREATY_SECTIONS_WITHOUT_NATURE = TREATY_SECTIONS.filter(
  (c) => c !== '5BBC' && c !== '5A1aiiaa2P' && c !== 'PTI_5A1aiiaa2P',
);

/** The income a treaty nature's rows may not exceed, by nature. */
export interface TreatyLimits {
  dividendOthThan22e: number;
  dividend22f: number;
  interestGross: number;
  machineryRent: number;
  tot562x: number;
  lottery: number;
  onlineGames: number;
  othersGross: number;
  passThrough: number;
}

export function treatyIncomeOfNature(nature: string, l: TreatyLimits): number | undefined {
  const by: Record<string, number> = {
    '1ai': l.dividendOthThan22e, '1aiii': l.dividend22f, '1b': l.interestGross, '1c': l.machineryRent, '1d': l.tot562x,
    '2ai': l.lottery, '2aii': l.onlineGames, '2d': l.othersGross, '2e': l.passThrough,
  };
  return by[nature];
}

/**
 * A treaty row is over its income when the rows of its nature add up to more
 * than the income of that nature, or (2d, 2e) when its section is not among
 * the codes offered in the 2d or 2e rows while that income is above 0.
 */
export function treatyRowExceeds(
  row: TreatyRow,
  rows: readonly TreatyRow[],
  limits: TreatyLimits,
  sources: readonly SourceRow[],
  passThrough: readonly SourceRow[],
): boolean {
  const income = treatyIncomeOfNature(row.nature, limits);
  if (income === undefined) return false;
  const ofNature = sum(rows.filter((r) => r.nature === row.nature).map((r) => r.amount));
  if (ofNature > income) return true;
  if ((row.nature === '2d' || row.nature === '2e') && income > 0 && row.section !== '') {
    const codes = (row.nature === '2d' ? sources : passThrough).map((s) => s.code);
    return !codes.includes(row.section);
  }
  return false;
}
