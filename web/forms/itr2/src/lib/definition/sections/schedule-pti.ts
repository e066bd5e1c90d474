// Schedule PTI: pass-through income from business trusts and funds.
// ITR-2's own columns of each row (JSON key, type, range, pattern, code list,
// page); the order, item numbers and labels are the shared rows'.
import { inSharedWording } from 'orvane-shared/lib/form-kit/shared-rows';
import { SCHEDULE_PTI_ROWS } from 'orvane-shared/lib/schedules/pass-through/schedule-pti/rows';

const OWN_COLUMNS = `
SchedulePTI |  | o |  |  |  |  | schedulepti | Schedule PTI
  SchedulePTIDtls |  | a | 1..0 |  |  |  | schedulepti-scheduleptidtls |
    BusinessName |  | s |  | @TEXT |  |  |  |
    BusinessPAN |  | s |  | @PAN |  |  |  |
    InvstmntCvrdUs115UA115UB |  | s |  |  | @INVSTMNT_CVRD_US115_UA115_UB |  |  |
    CapitalGainsPTI |  | o |  |  |  |  |  |
      LTCG_Others |  | o |  |  |  |  |  |
        AmountOfInc |  | i | amt |  |  |  |  |
        CurrYrLossShareByInvstFund |  | i | amt |  |  |  |  |
        NetIncomeLoss |  | i | amt |  |  |  |  |
        TDSAmount |  | i | amt |  |  |  |  |
      LTCG_Sec112A |  | o |  |  |  |  |  |
        AmountOfInc |  | i | amt |  |  |  |  |
        CurrYrLossShareByInvstFund |  | i | amt |  |  |  |  |
        NetIncomeLoss |  | i | amt |  |  |  |  |
        TDSAmount |  | i | amt |  |  |  |  |
      LongTermCG |  | o |  |  |  |  |  |
        AmountOfInc |  | i | amt |  |  |  |  |
        CurrYrLossShareByInvstFund |  | i | amt |  |  |  |  |
        NetIncomeLoss |  | i | amt |  |  |  |  |
        TDSAmount |  | i | amt |  |  |  |  |
      STCG_Others |  | o |  |  |  |  |  |
        AmountOfInc |  | i | amt |  |  |  |  |
        CurrYrLossShareByInvstFund |  | i | amt |  |  |  |  |
        NetIncomeLoss |  | i | amt |  |  |  |  |
        TDSAmount |  | i | amt |  |  |  |  |
      STCG_Sec111A |  | o |  |  |  |  |  |
        AmountOfInc |  | i | amt |  |  |  |  |
        CurrYrLossShareByInvstFund |  | i | amt |  |  |  |  |
        NetIncomeLoss |  | i | amt |  |  |  |  |
        TDSAmount |  | i | amt |  |  |  |  |
      ShortTermCG |  | o |  |  |  |  |  |
        AmountOfInc |  | i | amt |  |  |  |  |
        CurrYrLossShareByInvstFund |  | i | amt |  |  |  |  |
        NetIncomeLoss |  | i | amt |  |  |  |  |
        TDSAmount |  | i | amt |  |  |  |  |
    IncClmdPTI |  | o |  |  |  |  |  |
      Sec23FBB |  | o |  |  |  |  |  |
        AmountOfInc |  | i | amt |  |  |  |  |
        NetIncomeLoss |  | i | amt |  |  |  |  |
        TDSAmount |  | i | amt |  |  |  |  |
      SecBIncExmptDtl |  | o |  |  |  |  |  |
        SectionCode |  | s |  | @TEXT |  |  |  |
        SecBCIncExmptDtl |  | o |  |  |  |  |  |
          AmountOfInc |  | i | amt |  |  |  |  |
          NetIncomeLoss |  | i | amt |  |  |  |  |
          TDSAmount |  | i | amt |  |  |  |  |
      SecCIncExmptDtl |  | o |  |  |  |  |  |
        SectionCode |  | s |  | @TEXT |  |  |  |
        SecBCIncExmptDtl |  | o |  |  |  |  |  |
          AmountOfInc |  | i | amt |  |  |  |  |
          NetIncomeLoss |  | i | amt |  |  |  |  |
          TDSAmount |  | i | amt |  |  |  |  |
      TotalSec23FBB |  | o |  |  |  |  |  |
        AmountOfInc |  | i | amt |  |  |  |  |
        NetIncomeLoss |  | i | amt |  |  |  |  |
        TDSAmount |  | i | amt |  |  |  |  |
    IncFromHP |  | o |  |  |  |  |  |
      AmountOfInc |  | i | amt |  |  |  |  |
      CurrYrLossShareByInvstFund |  | i | amt |  |  |  |  |
      NetIncomeLoss |  | i | amt |  |  |  |  |
      TDSAmount |  | i | amt |  |  |  |  |
    IncOthSrc |  | o |  |  |  |  |  |
      AmountOfInc |  | i | amt |  |  |  |  |
      NetIncomeLoss |  | i | amt |  |  |  |  |
      TDSAmount |  | i | amt |  |  |  |  |
    OS_Dividend |  | o |  |  |  |  |  |
      AmountOfInc |  | i | amt |  |  |  |  |
      NetIncomeLoss |  | i | amt |  |  |  |  |
      TDSAmount |  | i | amt |  |  |  |  |
    OS_Others |  | o |  |  |  |  |  |
      AmountOfInc |  | i | amt |  |  |  |  |
      NetIncomeLoss |  | i | amt |  |  |  |  |
      TDSAmount |  | i | amt |  |  |  |  |
`

export const TABLE_SchedulePTI = inSharedWording(SCHEDULE_PTI_ROWS, OWN_COLUMNS);
