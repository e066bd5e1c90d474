// ScheduleTDS2: TDS on income other than salary (Form 16A), with the approach and purpose choices of the Tax Paid screen.
import { tdsAmountColumns, tdsOwnerColumns } from './tds-columns';

export const TABLE_ScheduleTDS2 = `
ScheduleTDS2 |  | o |  |  |  |  |  | TDS 2 -  Details of Tax Deducted at Source (TDS) on Income
  ScheduleTDS2_TE66 | TEXT | s |  |  | @APPROACH |  |  | Please Select Approach :
  ScheduleTDS2_TE67 | TEXT | s |  |  | @TRUE_FALSE |  |  | To Claim Credit for the TDS without Transferring to other Person from Current Year
  ScheduleTDS2_TE68 | TEXT | s |  |  | @TRUE_FALSE |  |  | To Claim TDS B/f from Earlier Years
  ScheduleTDS2_TE69 | TEXT | s |  |  | @TRUE_FALSE |  |  | To Transfer TDS to Other Person
  ScheduleTDS2_TE70 | TEXT | s |  |  | @TRUE_FALSE |  |  | To Claim credit for TDS from Other Person
  ScheduleTDS2_TE71 | TEXT | s |  |  | @TRUE_FALSE |  |  | To Claim TDS B/f from Earlier Years from Other Person
  TDSOthThanSalaryDtls |  | a |  |  |  |  | scheduletds2-tdsoththansalarydtls | TDS 2
${tdsOwnerColumns('8')}
    TANOfDeductor |  | s! | 0..10 | @TAN |  |  |  | TAN of the Deductor
${tdsAmountColumns('@HEAD_TDS2')}
  TotalTDSonOthThanSals |  | i | amt |  |  |  |  | Total TDS on income other than salary
`;
