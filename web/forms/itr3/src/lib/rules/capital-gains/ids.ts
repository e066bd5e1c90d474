// Field ids of ITR-3's Schedule CG, 112A, 115AD and VDA, and the figures
// read from them.
import { itemBase, sumCells, type Sec48Item } from 'orvane-shared/lib/form-kit/capital-gains/item-cells';
import { nonResidentSide } from 'orvane-shared/lib/schedules/capital-gains';

export const CG = 'ScheduleCGFor23';
export const ST = `${CG}.ShortTermCapGainFor23`;
export const LT = `${CG}.LongTermCapGain23`;

export const A1 = `${ST}.SaleofLandBuild.SaleofLandBuildDtls`;
export const A2 = `${ST}.SlumpSaleInStcg`;
export const A3 = `${ST}.EquityMFonSTT`;
export const A4 = `${ST}.NRITransacSec48Dtl`;
export const A5 = `${ST}.NRISecur115AD`;
export const A6 = `${ST}.SaleOnOtherAssets`;
export const A7 = `${ST}.UnutilizedCg.UnutilizedCgPrvYrDtls`;
export const A9 = `${ST}.NRICgDTAA.NRIDTAADtls`;
export const ST_BUY_BACK = `${ST}.CapitalLossBuyBackShares`;
export const A10 = `${ST}.TotalSTCG`;

export const B1 = `${LT}.SaleofLandBuild.SaleofLandBuildDtls`;
export const B1_TOTAL = `${LT}.SaleofLandBuild.TotalLTCGImmblPrprty`;
export const B1_EXCESS = `${LT}.SaleofLandBuild.TotalExcessTax`;
export const IMPROVEMENTS = `${B1}.CostOfImprovements.CostOfImprovementsDtls`;
export const B2 = `${LT}.SlumpSaleInLtcgDtls.SlumpSaleInLtcg`;
export const B3 = `${LT}.Proviso112Applicable`;
export const B4 = `${LT}.SaleOfEquityShareUs112A`;
export const B5 = `${LT}.NRIProvisoSec48`;
export const B6 = `${LT}.NRIOnSec112and115.NRIOnSec112and115Dtls`;
export const B7 = `${LT}.NRISaleOfEquityShareUs112A`;
export const B8 = `${LT}.NRISaleofForeignAsset`;
export const B9 = `${LT}.SaleofAssetNADtls.SaleofAssetNA`;
export const B10 = `${LT}.UnutilizedCg.UnutilizedCgPrvYrDtls`;
export const B12 = `${LT}.NRICgDTAA.NRIDTAADtls`;
export const LT_BUY_BACK = `${LT}.CapitalLossBuyBackShares.TotalCapitalLossBuyBackShares`;
export const B13 = `${LT}.TotalLTCG`;

export const C1 = `${CG}.SumOfCGIncm`;
export const C2 = `${CG}.IncmFromVDATrnsf`;
export const C3 = `${CG}.TotScheduleCGFor23`;
export const D = `${CG}.DeducClaimInfo`;
export const D_TOTAL = `${D}.TotDeductClaim`;
export const dTable = (section: string) => `${D}.DeducClaimDtlsUs${section}`;
export const E = `${CG}.CurrYrLosses`;
export const E_EDIT = `${CG}.EditAutopoulatedDetail`;
export const F = `${CG}.AccruOrRecOfCG`;

export const DCG_TOTAL = 'ScheduleDCG.SummaryFromDeprSchCG.TotalDepreciation';
export const BALANCE_112A = 'Schedule112A.Balance112A';
export const BALANCE_115AD = 'Schedule115AD.Balance115AD';
export const VDA = 'ScheduleVDA.ScheduleVDADtls';
export const VDA_BUSINESS = 'ScheduleVDA.TotIncBusiness';
export const VDA_CG = 'ScheduleVDA.TotIncCapGain';

export const GEN = {
  residence: 'PartA_GEN1.FilingStatus.ResidentialStatus',
  benefit115H: 'PartA_GEN1.FilingStatus.BenefitUs115HFlg',
  fiiFpi: 'PartA_GEN1.FilingStatus.FiiFpiFlag',
};
export const TAXPAYER = [GEN.residence, GEN.benefit115H];

export interface Reader {
  n(id: string): number;
  s(id: string): string;
  rows(id: string): Array<Record<string, unknown>>;
}

export const isNonResidentSide = (r: Reader) => nonResidentSide(r.s(GEN.residence), r.s(GEN.benefit115H));
/** Resident or not ordinarily resident: who may index. */
export const mayIndex = (r: Reader) => r.s(GEN.residence) !== 'NRI';

/** Items shown only on the non-resident side. */
export const NON_RESIDENT_ITEMS = [A4, A5, B5, B6, B7, B8];

/** The exemption rows of an item (in its row for A1 and B1). */
export const exemptionRows = (item: string) => `${item}.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls`;

/** The section 48 items, in the shape the shared item cells take. */
export const SEC48_ITEMS: Sec48Item[] = [
  { key: `${A3}.EquityMFonSTTDtls`, table: A3, unquoted: false, addBack: true, deduction: 'none', nonResidentOnly: false },
  { key: A5, unquoted: true, addBack: true, deduction: 'none', nonResidentOnly: true },
  { key: A6, unquoted: true, addBack: true, deduction: 'exemptions', nonResidentOnly: false, deemedFrom: DCG_TOTAL },
  { key: `${B3}.Proviso112Applicabledtls`, table: B3, unquoted: false, addBack: false, deduction: '54F', nonResidentOnly: false },
  { key: B6, table: B6, unquoted: true, addBack: false, deduction: '54F', nonResidentOnly: true },
  { key: B9, unquoted: true, addBack: false, deduction: 'exemptions', nonResidentOnly: false },
];

export { itemBase, sumCells, type Sec48Item };
