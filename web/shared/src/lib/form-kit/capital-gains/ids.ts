// The paths of Schedule CG's items both individual returns share, named by
// what each holds (each form numbers them its own way), the taxpayer answers
// the schedule reads, and the section 48 items in the shape the shared item
// cells take.
import type { Row } from '../values';
import { nonResidentSide } from '../../schedules/capital-gains';
import type { Sec48Item } from './item-cells';

export const CG = 'ScheduleCGFor23';
export const ST = `${CG}.ShortTermCapGainFor23`;
export const LT = `${CG}.LongTermCapGain23`;

/** Items of the short-term block (A) and of the long-term block (B). */
export const CG_ITEMS = {
  shortProperty: `${ST}.SaleofLandBuild.SaleofLandBuildDtls`,
  shortEquity: `${ST}.EquityMFonSTT`,
  shortNonResident48: `${ST}.NRITransacSec48Dtl`,
  shortForeignInvestor: `${ST}.NRISecur115AD`,
  shortOther: `${ST}.SaleOnOtherAssets`,
  shortEarlier: `${ST}.UnutilizedCg.UnutilizedCgPrvYrDtls`,
  shortTreaty: `${ST}.NRICgDTAA.NRIDTAADtls`,
  shortBuyBack: `${ST}.CapitalLossBuyBackShares`,
  longProperty: `${LT}.SaleofLandBuild.SaleofLandBuildDtls`,
  longProviso: `${LT}.Proviso112Applicable`,
  longEquity: `${LT}.SaleOfEquityShareUs112A`,
  longNonResident48: `${LT}.NRIProvisoSec48`,
  longNonResident112: `${LT}.NRIOnSec112and115.NRIOnSec112and115Dtls`,
  longNonResidentEquity: `${LT}.NRISaleOfEquityShareUs112A`,
  longForeignAsset: `${LT}.NRISaleofForeignAsset`,
  longOther: `${LT}.SaleofAssetNADtls.SaleofAssetNA`,
  longEarlier: `${LT}.UnutilizedCg.UnutilizedCgPrvYrDtls`,
  longTreaty: `${LT}.NRICgDTAA.NRIDTAADtls`,
  longBuyBack: `${LT}.CapitalLossBuyBackShares.TotalCapitalLossBuyBackShares`,
} as const;

/** The long-term property item's totals and its improvements. */
export const B1_TOTAL = `${LT}.SaleofLandBuild.TotalLTCGImmblPrprty`;
export const B1_EXCESS = `${LT}.SaleofLandBuild.TotalExcessTax`;
export const IMPROVEMENTS = `${CG_ITEMS.longProperty}.CostOfImprovements.CostOfImprovementsDtls`;
/** The exemption rows of an item (in its row for the property items). */
export const exemptionRows = (item: string) => `${item}.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls`;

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

/** How a form's "other assets" items deduct: ITR-3's also add the deemed gain on depreciable assets. */
export interface OtherAssetsDeduction {
  short: Sec48Item['deduction'];
  long: Sec48Item['deduction'];
  deemedFrom?: string;
}

/** The section 48 items: equity and units, foreign investors' securities, other assets, in each block. */
export function sec48Items(other: OtherAssetsDeduction): Sec48Item[] {
  const I = CG_ITEMS;
  return [
    { key: `${I.shortEquity}.EquityMFonSTTDtls`, table: I.shortEquity, unquoted: false, addBack: true, deduction: 'none', nonResidentOnly: false },
    { key: I.shortForeignInvestor, unquoted: true, addBack: true, deduction: 'none', nonResidentOnly: true },
    { key: I.shortOther, unquoted: true, addBack: true, deduction: other.short, nonResidentOnly: false, ...(other.deemedFrom ? { deemedFrom: other.deemedFrom } : {}) },
    { key: `${I.longProviso}.Proviso112Applicabledtls`, table: I.longProviso, unquoted: false, addBack: false, deduction: '54F', nonResidentOnly: false },
    { key: I.longNonResident112, table: I.longNonResident112, unquoted: true, addBack: false, deduction: '54F', nonResidentOnly: true },
    { key: I.longOther, unquoted: true, addBack: false, deduction: other.long, nonResidentOnly: false },
  ];
}
