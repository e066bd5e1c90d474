// Field ids of ITR-2's Schedule CG by its item numbers, and the figures read from them.
import { itemBase, type Sec48Item } from 'orvane-shared/lib/form-kit/capital-gains/item-cells';
import { CG_ITEMS as I, exemptionRows, sec48Items } from 'orvane-shared/lib/form-kit/capital-gains/ids';

export {
  B1_EXCESS, B1_TOTAL, CG, GEN, IMPROVEMENTS, isNonResidentSide, LT, mayIndex, ST, TAXPAYER, type Reader,
} from 'orvane-shared/lib/form-kit/capital-gains/ids';

export const [A1, A2, A3, A4, A5, A8, ST_BUY_BACK, ST_EARLIER] =
  [I.shortProperty, I.shortEquity, I.shortNonResident48, I.shortForeignInvestor, I.shortOther, I.shortTreaty, I.shortBuyBack, I.shortEarlier];
export const [B1, B2, B3, B4, B5, B6, B7, B8, B11, LT_BUY_BACK, LT_EARLIER] = [
  I.longProperty, I.longProviso, I.longEquity, I.longNonResident48, I.longNonResident112, I.longNonResidentEquity, I.longForeignAsset,
  I.longOther, I.longTreaty, I.longBuyBack, I.longEarlier,
];
export const EXEMPTIONS = exemptionRows(B1);
export const buyersOf = (property: string) => `${property}.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls`;

export const TOTAL_112A = 'Schedule112A.TotalBalance112A';
export const TOTAL_115AD = 'Schedule115AD.TotalBalance115AD';
export const ROWS_115AD = 'Schedule115AD.Schedule115ADDtls';

/** The section 48 items; other assets deduct nothing short-term and under 54F long-term. */
export const SEC48_ITEMS: Sec48Item[] = sec48Items({ short: 'none', long: '54F' });

export { itemBase, type Sec48Item };
