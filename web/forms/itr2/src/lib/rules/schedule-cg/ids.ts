// Field ids of Schedule CG (its items) and the figures read from them.
import { rowPrefix } from 'orvane-shared/lib/form-kit/check-kit';
import { rowNum, rowText, type Row } from 'orvane-shared/lib/form-kit/values';
import type { FieldElement } from 'orvane-shared/lib/engine/types';
import { nonResidentSide, type CgTreatyRow } from 'orvane-shared/lib/schedules/capital-gains';

export const CG = 'ScheduleCGFor23';
export const ST = `${CG}.ShortTermCapGainFor23`;
export const LT = `${CG}.LongTermCapGain23`;

/** Immovable property rows. */
export const A1 = `${ST}.SaleofLandBuild.SaleofLandBuildDtls`;
export const B1 = `${LT}.SaleofLandBuild.SaleofLandBuildDtls`;
export const B1_TOTAL = `${LT}.SaleofLandBuild.TotalLTCGImmblPrprty`;
export const B1_EXCESS = `${LT}.SaleofLandBuild.TotalExcessTax`;
export const IMPROVEMENTS = `${B1}.CostOfImprovements.CostOfImprovementsDtls`;
export const EXEMPTIONS = `${B1}.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls`;
export const buyersOf = (property: string) => `${property}.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls`;

export const A2 = `${ST}.EquityMFonSTT`;
export const A3 = `${ST}.NRITransacSec48Dtl`;
export const A4 = `${ST}.NRISecur115AD`;
export const A5 = `${ST}.SaleOnOtherAssets`;
export const A8 = `${ST}.NRICgDTAA.NRIDTAADtls`;
export const ST_BUY_BACK = `${ST}.CapitalLossBuyBackShares`;
export const ST_EARLIER = `${ST}.UnutilizedCg.UnutilizedCgPrvYrDtls`;

export const B2 = `${LT}.Proviso112Applicable`;
export const B3 = `${LT}.SaleOfEquityShareUs112A`;
export const B4 = `${LT}.NRIProvisoSec48`;
export const B5 = `${LT}.NRIOnSec112and115.NRIOnSec112and115Dtls`;
export const B6 = `${LT}.NRISaleOfEquityShareUs112A`;
export const B7 = `${LT}.NRISaleofForeignAsset`;
export const B8 = `${LT}.SaleofAssetNADtls.SaleofAssetNA`;
export const B11 = `${LT}.NRICgDTAA.NRIDTAADtls`;
export const LT_BUY_BACK = `${LT}.CapitalLossBuyBackShares.TotalCapitalLossBuyBackShares`;
export const LT_EARLIER = `${LT}.UnutilizedCg.UnutilizedCgPrvYrDtls`;

export const TOTAL_112A = 'Schedule112A.TotalBalance112A';
export const TOTAL_115AD = 'Schedule115AD.TotalBalance115AD';
export const ROWS_115AD = 'Schedule115AD.Schedule115ADDtls';

export const GEN = {
  residence: 'PartA_GEN1.FilingStatus.ResidentialStatus',
  benefit115H: 'PartA_GEN1.FilingStatus.BenefitUs115HFlg',
};
export const TAXPAYER = [GEN.residence, GEN.benefit115H];

export interface Reader {
  n(id: string): number;
  s(id: string): string;
  rows(id: string): Row[];
}

export const isNonResidentSide = (r: Reader) => nonResidentSide(r.s(GEN.residence), r.s(GEN.benefit115H));
/** Resident or not ordinarily resident: who may index. */
export const mayIndex = (r: Reader) => r.s(GEN.residence) !== 'NRI';

/**
 * An item of section 48 figures: `key` is its path without row indices;
 * `table` the list it sits in, when it sits in one.
 */
export interface Sec48Item {
  key: string;
  table?: string;
  /** Unquoted shares: the 50CA value and the other consideration. */
  unquoted: boolean;
  /** Short-term securities: the 94(7)/94(8) loss added back. */
  addBack: boolean;
  /** Long-term: the section 54F deduction. */
  deduction54F: boolean;
  nonResidentOnly: boolean;
}

export const SEC48_ITEMS: Sec48Item[] = [
  { key: `${A2}.EquityMFonSTTDtls`, table: A2, unquoted: false, addBack: true, deduction54F: false, nonResidentOnly: false },
  { key: A4, unquoted: true, addBack: true, deduction54F: false, nonResidentOnly: true },
  { key: A5, unquoted: true, addBack: true, deduction54F: false, nonResidentOnly: false },
  { key: `${B2}.Proviso112Applicabledtls`, table: B2, unquoted: false, addBack: false, deduction54F: true, nonResidentOnly: false },
  { key: B5, table: B5, unquoted: true, addBack: false, deduction54F: true, nonResidentOnly: true },
  { key: B8, unquoted: true, addBack: false, deduction54F: true, nonResidentOnly: false },
];

/** The concrete path of an item for the field asked about (its row's, for an item in rows). */
export function itemBase(item: Sec48Item, e: FieldElement): string | undefined {
  if (!item.table) return item.key;
  const row = rowPrefix(e.name, item.table);
  return row === undefined ? undefined : row + item.key.slice(item.table.length);
}

export const treatyRows = (r: Reader, table: string): CgTreatyRow[] =>
  r.rows(table).map((x) => ({
    amount: rowNum(x, 'DTAAamt'),
    trc: rowText(x, 'TaxRescertifiedFlag'),
    rateTreaty: rowNum(x, 'RateAsPerTreaty'),
    rateAct: rowNum(x, 'RateAsPerITAct'),
  }));
export const TREATY_CELLS = (table: string) => [table, ...['DTAAamt', 'TaxRescertifiedFlag', 'RateAsPerTreaty', 'RateAsPerITAct'].map((c) => `${table}.${c}`)];

/** The field name after the last dot. */
export const leaf = (id: string) => id.slice(id.lastIndexOf('.') + 1);
