// Special-rate income codes, in the row order of the return, with their rates in per cent.
// The treaty-rate codes and "1" carry the placeholder rate 1: their tax does not use it.
export interface SpecialRateCode {
  code: string;
  rate: number;
  description: string;
}

export const SPECIAL_RATE_CODES: readonly SpecialRateCode[] = [
  { code: '1', rate: 1, description: '111, tax on accumulated balance of a recognised provident fund' },
  { code: '1A', rate: 20, description: '111A, short-term gains on STT-paid shares and units' },
  { code: '5AD1biip', rate: 20, description: '115AD(1)(b)(ii) proviso, 111A gains of a foreign institutional investor' },
  { code: '21', rate: 12.5, description: '112, long-term gains on other assets' },
  { code: '22', rate: 12.5, description: '112(1), long-term gains on listed securities or units' },
  { code: '21ciii', rate: 12.5, description: '112(1)(c)(iii), long-term gains on unlisted securities of non-residents' },
  { code: '2A', rate: 12.5, description: '112A, long-term gains on STT-paid equity shares and units' },
  { code: '5A1ai', rate: 20, description: '115A(1)(a)(i), dividends on units bought in foreign currency, non-residents' },
  { code: '5A1aA', rate: 10, description: '115A(1)(a)(A), dividends from a unit in an International Financial Services Centre' },
  { code: '5A1aii', rate: 20, description: '115A(1)(a)(ii), interest in foreign currency from government or Indian concerns' },
  { code: '5A1aiia', rate: 5, description: '115A(1)(a)(iia), interest from an infrastructure debt fund' },
  { code: '5A1aiiaa', rate: 5, description: '115A(1)(a)(iiaa), income referred to in section 194LC(1)' },
  { code: '5A1aiiaaP', rate: 4, description: '115A(1)(a)(iiaa) proviso, income under the proviso to 194LC(1)' },
  { code: '5A1aiiaa2P', rate: 9, description: '115A(1)(a)(iiaa), income under the second proviso to 194LC(1)' },
  { code: '5A1aiiab', rate: 5, description: '115A(1)(a)(iiab), income referred to in section 194LD' },
  { code: '5A1aiiac', rate: 5, description: '115A(1)(a)(iiac), income referred to in section 194LBA' },
  { code: '5A1aiii', rate: 20, description: '115A(1)(a)(iii), income from units bought in foreign currency' },
  { code: '5A1bA', rate: 20, description: '115A(1)(b), royalty or fees for technical services' },
  { code: '5AC1ab', rate: 10, description: '115AC(1)(a), interest on bonds bought in foreign currency' },
  { code: '5AC1abD', rate: 10, description: '115AC(1)(b), dividends on GDRs bought in foreign currency' },
  { code: '5AC1c', rate: 12.5, description: '115AC(1)(c), long-term gains on such bonds or GDRs' },
  { code: '5ACA1a', rate: 10, description: '115ACA(1)(a), dividends on GDRs, resident employee' },
  { code: '5ACA1b', rate: 12.5, description: '115ACA(1)(b), long-term gains on such GDRs' },
  { code: '5AD1i', rate: 20, description: '115AD(1)(i), income other than dividends of a foreign institutional investor' },
  { code: '5AD1iDiv', rate: 20, description: '115AD(1)(i), dividends of a foreign institutional investor' },
  { code: '5AD1iP', rate: 5, description: '115AD(1)(i), interest referred to in section 194LD' },
  { code: '5ADii', rate: 30, description: '115AD(1)(ii), short-term gains other than 111A of a foreign institutional investor' },
  { code: '5ADiii', rate: 12.5, description: '115AD(1)(b)(iii), long-term gains other than 112A of a foreign institutional investor' },
  { code: '5ADiiiP', rate: 12.5, description: '115AD(1)(b)(iii) proviso, 112A gains of non-residents' },
  { code: '5BB', rate: 30, description: '115BB, lotteries, puzzles, races, games, betting' },
  { code: '5BBJ', rate: 30, description: '115BBJ, online games' },
  { code: '5BBA', rate: 20, description: '115BBA, non-resident sportsmen, associations, entertainers' },
  { code: '5BBE', rate: 60, description: '115BBE, income under sections 68 to 69D' },
  { code: '5BBF', rate: 10, description: '115BBF, income from a patent' },
  { code: '5BBG', rate: 10, description: '115BBG, transfer of carbon credits' },
  { code: '5Ea', rate: 20, description: '115E(a), investment income of a non-resident Indian' },
  { code: '5Eb', rate: 12.5, description: '115E(b), long-term gains of a non-resident Indian on a foreign-exchange asset' },
  { code: 'DTAASTCG', rate: 1, description: 'short-term gains at a treaty rate' },
  { code: 'DTAALTCG', rate: 1, description: 'long-term gains at a treaty rate' },
  { code: 'DTAAOS', rate: 1, description: 'other-source income at a treaty rate' },
  { code: 'PTI_STCG20P', rate: 20, description: 'pass-through short-term gains at 20 %' },
  { code: 'PTI_STCG30P', rate: 30, description: 'pass-through short-term gains at 30 %' },
  { code: 'PTI_LTCG12_5P112A', rate: 12.5, description: 'pass-through long-term gains under 112A' },
  { code: 'PTI_LTCG12_5P', rate: 12.5, description: 'pass-through long-term gains other than 112A' },
  { code: 'PTI_5A1ai', rate: 20, description: 'pass-through of "5A1ai"' },
  { code: 'PTI_5A1aA', rate: 10, description: 'pass-through of "5A1aA"' },
  { code: 'PTI_5A1aii', rate: 20, description: 'pass-through of "5A1aii"' },
  { code: 'PTI_5A1aiia', rate: 5, description: 'pass-through of "5A1aiia"' },
  { code: 'PTI_5A1aiiaa', rate: 5, description: 'pass-through of "5A1aiiaa"' },
  { code: 'PTI_5A1aiiaaP', rate: 4, description: 'pass-through of "5A1aiiaaP"' },
  { code: 'PTI_5A1aiiaa2P', rate: 9, description: 'pass-through of "5A1aiiaa2P"' },
  { code: 'PTI_5A1aiiab', rate: 5, description: 'pass-through of "5A1aiiab"' },
  { code: 'PTI_5A1aiiac', rate: 5, description: 'pass-through of "5A1aiiac"' },
  { code: 'PTI_5A1aiii', rate: 20, description: 'pass-through of "5A1aiii"' },
  { code: 'PTI_5A1bA', rate: 20, description: 'pass-through of "5A1bA"' },
  { code: 'PTI_5AC1ab', rate: 10, description: 'pass-through of "5AC1ab"' },
  { code: 'PTI_5AC1abD', rate: 10, description: 'pass-through of "5AC1abD"' },
  { code: 'PTI_5ACA1a', rate: 10, description: 'pass-through of "5ACA1a"' },
  { code: 'PTI_5AD1i', rate: 20, description: 'pass-through of "5AD1i"' },
  { code: 'PTI_5AD1iDiv', rate: 20, description: 'pass-through of "5AD1iDiv"' },
  { code: 'PTI_5AD1iP', rate: 5, description: 'pass-through of "5AD1iP"' },
  { code: 'PTI_5BBA', rate: 20, description: 'pass-through of "5BBA"' },
  { code: 'PTI_5BBF', rate: 10, description: 'pass-through of "5BBF"' },
  { code: 'PTI_5BBG', rate: 10, description: 'pass-through of "5BBG"' },
  { code: 'PTI_5Ea', rate: 20, description: 'pass-through of "5Ea"' },
  { code: '5BBH', rate: 30, description: '115BBH, transfer of virtual digital assets' },
];

/** Codes of business income taxed at a special rate, which ITR-3 lists after "5BBH". */
export const BUSINESS_SPECIAL_RATE_CODES: readonly SpecialRateCode[] = [
  { code: '5BBH_BP', rate: 30, description: '115BBH, virtual digital assets transferred in the business' },
  { code: '5BBF_BP', rate: 10, description: '115BBF, patent income credited to the profit and loss account' },
  { code: '5BBG_BP', rate: 10, description: '115BBG, carbon credits credited to the profit and loss account' },
];

const RATES = new Map([...SPECIAL_RATE_CODES, ...BUSINESS_SPECIAL_RATE_CODES].map((c) => [c.code, c.rate]));

/** The rate of a code; 0 for a code not in the table. */
export function specialRate(code: string): number {
  return RATES.get(code) ?? 0;
}

/** Codes whose tax is typed by the user (income taxed at a treaty rate). */
export const TREATY_RATE_CODES: readonly string[] = ['DTAASTCG', 'DTAALTCG', 'DTAAOS'];

/** Capital-gain codes, whose incomes come from the gain pools and may be edited. */
export const CAPITAL_GAIN_CODES: readonly string[] = [
  '1A', '5AD1biip', '21', '22', '21ciii', '2A', '5AC1c', '5ACA1b', '5ADii', '5ADiiiP', '5Eb', '5ADiii',
  'PTI_STCG20P', 'PTI_STCG30P', 'PTI_LTCG12_5P112A', 'PTI_LTCG12_5P',
];
