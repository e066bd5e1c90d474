// SchedulePTI: per business trust or investment fund, the income passed
// through under each head with the fund's loss share, the net and the TDS.
export const SCHEDULE_PTI_ROWS = `
SchedulePTI |  | o |  |  |  |  | schedulepti | Schedule PTI
  SchedulePTIDtls |  | a | 1..0 |  |  |  | schedulepti-scheduleptidtls | Business trust or investment fund
    InvstmntCvrdUs115UA115UB |  | s! |  |  | @PTI_SECTION |  |  | Investment covered by section 115U/115UA/115UB (2)
    BusinessName |  | s! | 1..125 | @TEXT |  |  |  | Name of business trust/ investment fund (3)
    BusinessPAN |  | s! | 10..10 | [A-Z]{5}[0-9]{4}[A-Z] |  |  |  | PAN of the business trust/ investment fund (4)
    SchedulePTI.SchedulePTI_Gr5 | GROUP | o |  |  |  |  |  | 
      SchedulePTI.SchedulePTI_Gr13 | GROUP | o |  |  |  |  |  | Head of Income
        IncFromHP |  | o! |  |  |  |  |  | House Property
          AmountOfInc |  | i! | amt |  |  |  |  | Current year income (7)
          CurrYrLossShareByInvstFund |  | i! | amt |  |  |  |  | Share of current year loss distributed by Investment fund (8)
          NetIncomeLoss |  | i! | samt |  |  |  |  | Net Income/ Loss 9=7 − 8 (9)
          TDSAmount |  | i! | amt |  |  |  |  | TDS on such amount, if any (10)
        CapitalGainsPTI |  | o! |  |  |  |  |  | Capital Gains
          ShortTermCG |  | o! |  |  |  |  |  | a. Short Term
            AmountOfInc |  | i! | amt |  |  |  |  | Current year income (7)
            CurrYrLossShareByInvstFund |  | i! | amt |  |  |  |  | Share of current year loss distributed by Investment fund (8)
            NetIncomeLoss |  | i! | samt |  |  |  |  | Net Income/ Loss 9=7 − 8 (9)
            TDSAmount |  | i! | amt |  |  |  |  | TDS on such amount, if any (10)
          STCG_Sec111A |  | o! |  |  |  |  |  | ai. Section 111A
            AmountOfInc |  | i! | amt |  |  |  |  | Current year income (7)
            CurrYrLossShareByInvstFund |  | i! | amt |  |  |  |  | Share of current year loss distributed by Investment fund (8)
            NetIncomeLoss |  | i! | samt |  |  |  |  | Net Income/ Loss 9=7 − 8 (9)
            TDSAmount |  | i! | amt |  |  |  |  | TDS on such amount, if any (10)
          STCG_Others |  | o! |  |  |  |  |  | aii. Others
            AmountOfInc |  | i! | amt |  |  |  |  | Current year income (7)
            CurrYrLossShareByInvstFund |  | i! | amt |  |  |  |  | Share of current year loss distributed by Investment fund (8)
            NetIncomeLoss |  | i! | samt |  |  |  |  | Net Income/ Loss 9=7 − 8 (9)
            TDSAmount |  | i! | amt |  |  |  |  | TDS on such amount, if any (10)
          LongTermCG |  | o! |  |  |  |  |  | b. Long Term
            AmountOfInc |  | i! | amt |  |  |  |  | Current year income (7)
            CurrYrLossShareByInvstFund |  | i! | amt |  |  |  |  | Share of current year loss distributed by Investment fund (8)
            NetIncomeLoss |  | i! | samt |  |  |  |  | Net Income/ Loss 9=7 − 8 (9)
            TDSAmount |  | i! | amt |  |  |  |  | TDS on such amount, if any (10)
          LTCG_Sec112A |  | o! |  |  |  |  |  | bi. Section 112A
            AmountOfInc |  | i! | amt |  |  |  |  | Current year income (7)
            CurrYrLossShareByInvstFund |  | i! | amt |  |  |  |  | Share of current year loss distributed by Investment fund (8)
            NetIncomeLoss |  | i! | samt |  |  |  |  | Net Income/ Loss 9=7 − 8 (9)
            TDSAmount |  | i! | amt |  |  |  |  | TDS on such amount, if any (10)
          LTCG_Others |  | o! |  |  |  |  |  | bii. Other than Section 112A
            AmountOfInc |  | i! | amt |  |  |  |  | Current year income (7)
            CurrYrLossShareByInvstFund |  | i! | amt |  |  |  |  | Share of current year loss distributed by Investment fund (8)
            NetIncomeLoss |  | i! | samt |  |  |  |  | Net Income/ Loss 9=7 − 8 (9)
            TDSAmount |  | i! | amt |  |  |  |  | TDS on such amount, if any (10)
        IncOthSrc |  | o! |  |  |  |  |  | Other Sources
          AmountOfInc |  | i! | amt |  |  |  |  | Current year income (7)
          NetIncomeLoss |  | i! | samt |  |  |  |  | Net Income/ Loss 9=7 − 8 (9)
          TDSAmount |  | i! | amt |  |  |  |  | TDS on such amount, if any (10)
        OS_Dividend |  | o! |  |  |  |  |  | a. Dividend
          AmountOfInc |  | i! | amt |  |  |  |  | Current year income (7)
          NetIncomeLoss |  | i! | samt |  |  |  |  | Net Income/ Loss 9=7 − 8 (9)
          TDSAmount |  | i! | amt |  |  |  |  | TDS on such amount, if any (10)
        OS_Others |  | o! |  |  |  |  |  | b. Others
          AmountOfInc |  | i! | amt |  |  |  |  | Current year income (7)
          NetIncomeLoss |  | i! | samt |  |  |  |  | Net Income/ Loss 9=7 − 8 (9)
          TDSAmount |  | i! | amt |  |  |  |  | TDS on such amount, if any (10)
        IncClmdPTI |  | o! |  |  |  |  |  | iv. Income claimed to be exempt
          TotalSec23FBB |  | o! |  |  |  |  |  | Income claimed to be exempt
            AmountOfInc |  | i! | amt |  |  |  |  | Current year income (7)
            NetIncomeLoss |  | i! | amt |  |  |  |  | Net Income/ Loss 9=7 − 8 (9)
            TDSAmount |  | i! | amt |  |  |  |  | TDS on such amount, if any (10)
          Sec23FBB |  | o! |  |  |  |  |  | a. u/s 10(23FBB)
            AmountOfInc |  | i! | amt |  |  |  |  | Current year income (7)
            NetIncomeLoss |  | i! | amt |  |  |  |  | Net Income/ Loss 9=7 − 8 (9)
            TDSAmount |  | i! | amt |  |  |  |  | TDS on such amount, if any (10)
          SecBIncExmptDtl |  | o |  |  |  |  |  | b. Under Section
            SectionCode |  | s! | 1..10 | @TEXT |  |  |  | Section
            SecBCIncExmptDtl |  | o! |  |  |  |  |  | b. Under Section
              AmountOfInc |  | i! | amt |  |  |  |  | Current year income (7)
              CurrYrLossShareByInvstFund |  | i! | amt |  |  |  |  | Share of current year loss distributed by Investment fund (8)
              NetIncomeLoss |  | i! | samt |  |  |  |  | Net Income/ Loss 9=7 − 8 (9)
              TDSAmount |  | i! | amt |  |  |  |  | TDS on such amount, if any (10)
          SecCIncExmptDtl |  | o |  |  |  |  |  | c. Under Section
            SectionCode |  | s! | 1..10 | @TEXT |  |  |  | Section
            SecBCIncExmptDtl |  | o! |  |  |  |  |  | c. Under Section
              AmountOfInc |  | i! | amt |  |  |  |  | Current year income (7)
              CurrYrLossShareByInvstFund |  | i! | amt |  |  |  |  | Share of current year loss distributed by Investment fund (8)
              NetIncomeLoss |  | i! | samt |  |  |  |  | Net Income/ Loss 9=7 − 8 (9)
              TDSAmount |  | i! | amt |  |  |  |  | TDS on such amount, if any (10)
`;
