// Field ids of ITR-3's Schedule CG (by its item numbers), 112A, 115AD and VDA,
// and the figures read from them.
import { itemBase, sumCells, type Sec48Item } from 'orvane-shared/lib/form-kit/capital-gains/item-cells';
import { CG, CG_ITEMS as I, GEN as COMMON_GEN, LT, sec48Items, ST } from 'orvane-shared/lib/form-kit/capital-gains/ids';

export {
  B1_EXCESS, B1_TOTAL, CG, exemptionRows, IMPROVEMENTS, isNonResidentSide, LT, mayIndex, ST, TAXPAYER, type Reader,
} from 'orvane-shared/lib/form-kit/capital-gains/ids';

// The slump sales (A2, B2) are ITR-3's own items: a business is sold as a whole.
export const A2 = `${ST}.SlumpSaleInStcg`;
export const [A1, A3, A4, A5, A6, A7, A9, ST_BUY_BACK] =
  [I.shortProperty, I.shortEquity, I.shortNonResident48, I.shortForeignInvestor, I.shortOther, I.shortEarlier, I.shortTreaty, I.shortBuyBack];
export const A10 = `${ST}.TotalSTCG`;

export const B2 = `${LT}.SlumpSaleInLtcgDtls.SlumpSaleInLtcg`;
export const [B1, B3, B4, B5, B6, B7, B8, B9, B10, B12, LT_BUY_BACK] = [
  I.longProperty, I.longProviso, I.longEquity, I.longNonResident48, I.longNonResident112, I.longNonResidentEquity, I.longForeignAsset,
  I.longOther, I.longEarlier, I.longTreaty, I.longBuyBack,
];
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

export const GEN = { ...COMMON_GEN, fiiFpi: 'PartA_GEN1.FilingStatus.FiiFpiFlag' };

/** Items shown only on the non-resident side. */
export const NON_RESIDENT_ITEMS = [A4, A5, B5, B6, B7, B8];

/** The section 48 items; other assets of both terms deduct from their exemption rows, and short-term ones add the deemed gain on depreciable assets. */
export const SEC48_ITEMS: Sec48Item[] = sec48Items({ short: 'exemptions', long: 'exemptions', deemedFrom: DCG_TOTAL });

export { itemBase, sumCells, type Sec48Item };
