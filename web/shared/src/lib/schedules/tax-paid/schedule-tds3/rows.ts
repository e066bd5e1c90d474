// ScheduleTDS3: TDS on rent and property transactions (Forms 16B, 16C, 16D, 16E).
import { tdsAmountColumns, tdsOwnerColumns } from '../tds-columns';

export const SCHEDULE_TDS3_ROWS = `
ScheduleTDS3 |  | o |  |  |  |  |  | TDS 3 - Details of Tax Deducted at Source (TDS) on Income
  TDS3onOthThanSalDtls |  | a |  |  |  |  | scheduletds3-tds3onoththansaldtls | TDS 3 - Details of Tax Deducted at Source (TDS) on Income
${tdsOwnerColumns('')}
    PANOfBuyerTenant |  | s! | 0..10 | @PAN |  |  |  | PAN of the Buyer/ Tenant
    AadhaarOfBuyerTenant |  | s | 0..12 | @AADHAAR_BUYER |  |  |  | Aadhaar of the Buyer/ Tenant
${tdsAmountColumns('@HEAD_TDS3')}
  TotalTDS3OnOthThanSal |  | i | amt |  |  |  |  | Total TDS on rent and property transactions
`;
