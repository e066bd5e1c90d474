// SchedulePTI: pass-through income from business trusts and funds.
export const TABLE_SchedulePTI = `
SchedulePTI |  | o |  |  |  |  | schedulepti | Schedule PTI
  SchedulePTIDtls |  | a | 1..0 |  |  |  | schedulepti-scheduleptidtls | Schedule PTI Details
    BusinessName |  | s |  | @TEXT |  |  |  | Business Name
    BusinessPAN |  | s |  | @PAN |  |  |  | Business PAN
    InvstmntCvrdUs115UA115UB |  | s |  |  | @INVSTMNT_CVRD_US115_UA115_UB |  |  | Invstmnt Cvrd u/s 115UA 115UB
    CapitalGainsPTI |  | o |  |  |  |  |  | Capital Gains PTI
      LTCG_Others |  | o |  |  |  |  |  | LTCG Others
        AmountOfInc |  | i | amt |  |  |  |  | Amount of income
        CurrYrLossShareByInvstFund |  | i | amt |  |  |  |  | Current year loss share of the investment fund
        NetIncomeLoss |  | i | amt |  |  |  |  | Net income / loss
        TDSAmount |  | i | amt |  |  |  |  | TDS amount
      LTCG_Sec112A |  | o |  |  |  |  |  | LTCG Section 112A
        AmountOfInc |  | i | amt |  |  |  |  | Amount of income
        CurrYrLossShareByInvstFund |  | i | amt |  |  |  |  | Current year loss share of the investment fund
        NetIncomeLoss |  | i | amt |  |  |  |  | Net income / loss
        TDSAmount |  | i | amt |  |  |  |  | TDS amount
      LongTermCG |  | o |  |  |  |  |  | Long Term CG
        AmountOfInc |  | i | amt |  |  |  |  | Amount of income
        CurrYrLossShareByInvstFund |  | i | amt |  |  |  |  | Current year loss share of the investment fund
        NetIncomeLoss |  | i | amt |  |  |  |  | Net income / loss
        TDSAmount |  | i | amt |  |  |  |  | TDS amount
      STCG_Others |  | o |  |  |  |  |  | STCG Others
        AmountOfInc |  | i | amt |  |  |  |  | Amount of income
        CurrYrLossShareByInvstFund |  | i | amt |  |  |  |  | Current year loss share of the investment fund
        NetIncomeLoss |  | i | amt |  |  |  |  | Net income / loss
        TDSAmount |  | i | amt |  |  |  |  | TDS amount
      STCG_Sec111A |  | o |  |  |  |  |  | STCG Section 111A
        AmountOfInc |  | i | amt |  |  |  |  | Amount of income
        CurrYrLossShareByInvstFund |  | i | amt |  |  |  |  | Current year loss share of the investment fund
        NetIncomeLoss |  | i | amt |  |  |  |  | Net income / loss
        TDSAmount |  | i | amt |  |  |  |  | TDS amount
      ShortTermCG |  | o |  |  |  |  |  | Short Term CG
        AmountOfInc |  | i | amt |  |  |  |  | Amount of income
        CurrYrLossShareByInvstFund |  | i | amt |  |  |  |  | Current year loss share of the investment fund
        NetIncomeLoss |  | i | amt |  |  |  |  | Net income / loss
        TDSAmount |  | i | amt |  |  |  |  | TDS amount
    IncClmdPTI |  | o |  |  |  |  |  | Income Claimed PTI
      Sec23FBB |  | o |  |  |  |  |  | Section 23FBB
        AmountOfInc |  | i | amt |  |  |  |  | Amount of income
        NetIncomeLoss |  | i | amt |  |  |  |  | Net income / loss
        TDSAmount |  | i | amt |  |  |  |  | TDS amount
      SecBIncExmptDtl |  | o |  |  |  |  |  | Section B Income Exmpt Details
        SectionCode |  | s |  | @TEXT |  |  |  | Section Code
        SecBCIncExmptDtl |  | o |  |  |  |  |  | Section BC Income Exmpt Details
          AmountOfInc |  | i | amt |  |  |  |  | Amount of income
          NetIncomeLoss |  | i | amt |  |  |  |  | Net income / loss
          TDSAmount |  | i | amt |  |  |  |  | TDS amount
      SecCIncExmptDtl |  | o |  |  |  |  |  | Section C Income Exmpt Details
        SectionCode |  | s |  | @TEXT |  |  |  | Section Code
        SecBCIncExmptDtl |  | o |  |  |  |  |  | Section BC Income Exmpt Details
          AmountOfInc |  | i | amt |  |  |  |  | Amount of income
          NetIncomeLoss |  | i | amt |  |  |  |  | Net income / loss
          TDSAmount |  | i | amt |  |  |  |  | TDS amount
      TotalSec23FBB |  | o |  |  |  |  |  | Total Section 23FBB
        AmountOfInc |  | i | amt |  |  |  |  | Amount of income
        NetIncomeLoss |  | i | amt |  |  |  |  | Net income / loss
        TDSAmount |  | i | amt |  |  |  |  | TDS amount
    IncFromHP |  | o |  |  |  |  |  | Income From HP
      AmountOfInc |  | i | amt |  |  |  |  | Amount of income
      CurrYrLossShareByInvstFund |  | i | amt |  |  |  |  | Current year loss share of the investment fund
      NetIncomeLoss |  | i | amt |  |  |  |  | Net income / loss
      TDSAmount |  | i | amt |  |  |  |  | TDS amount
    IncOthSrc |  | o |  |  |  |  |  | Income Other Src
      AmountOfInc |  | i | amt |  |  |  |  | Amount of income
      NetIncomeLoss |  | i | amt |  |  |  |  | Net income / loss
      TDSAmount |  | i | amt |  |  |  |  | TDS amount
    OS_Dividend |  | o |  |  |  |  |  | OS Dividend
      AmountOfInc |  | i | amt |  |  |  |  | Amount of income
      NetIncomeLoss |  | i | amt |  |  |  |  | Net income / loss
      TDSAmount |  | i | amt |  |  |  |  | TDS amount
    OS_Others |  | o |  |  |  |  |  | OS Others
      AmountOfInc |  | i | amt |  |  |  |  | Amount of income
      NetIncomeLoss |  | i | amt |  |  |  |  | Net income / loss
      TDSAmount |  | i | amt |  |  |  |  | TDS amount
`;
