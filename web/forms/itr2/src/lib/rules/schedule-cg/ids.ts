// Field ids of Schedule CG (its items) and the figures read from them.
import type { Row } from 'orvane-shared/lib/form-kit/values';
import { itemBase, type Sec48Item } from 'orvane-shared/lib/form-kit/capital-gains/item-cells';
import { nonResidentSide } from 'orvane-shared/lib/schedules/capital-gains';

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

/** The section 48 items, in the shape the shared item cells take. */
export const SEC48_ITEMS: Sec48Item[] = [
  { key: `${A2}.EquityMFonSTTDtls`, table: A2, unquoted: false, addBack: true, deduction: 'none', nonResidentOnly: false },
  { key: A4, unquoted: true, addBack: true, deduction: 'none', nonResidentOnly: true },
  { key: A5, unquoted: true, addBack: true, deduction: 'none', nonResidentOnly: false },
  { key: `${B2}.Proviso112Applicabledtls`, table: B2, unquoted: false, addBack: false, deduction: '54F', nonResidentOnly: false },
  { key: B5, table: B5, unquoted: true, addBack: false, deduction: '54F', nonResidentOnly: true },
  { key: B8, unquoted: true, addBack: false, deduction: '54F', nonResidentOnly: false },
];

export { itemBase, type Sec48Item };
