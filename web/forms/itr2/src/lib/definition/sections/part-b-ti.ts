// PartB_TI: computation of total income.
export const TABLE_PartB_TI = `
PartB_TI | =PartB-TI | o |  |  |  |  | partb_ti | Part B - TI
  AggregateIncome |  | i | samt |  |  |  |  | Aggregate Income
  BalanceAfterSetoffLosses |  | i | samt |  |  |  |  | Balance After Setoff Losses
  BroughtFwdLossesSetoff |  | i | amt |  |  |  |  | Brought Forward Losses Setoff
  CurrentYearLoss |  | i | amt |  |  |  |  | Current Year Loss
  DeductionsUnderScheduleVIA |  | i | amt |  |  |  |  | Deductions Under Schedule VIA
  DeemedIncomeUs115JC |  | i | amt |  |  |  |  | Deemed Income u/s 115JC
  GrossTotalIncome |  | i | amt |  |  |  |  | Gross Total Income
  IncChargeTaxSplRate111A112 |  | i | amt |  |  |  |  | Income Charge Tax Special Rate 111A 112
  IncChargeableTaxSplRates |  | i | amt |  |  |  |  | Income Chargeable Tax Special Rates
  IncomeFromHP |  | i | samt |  |  |  |  | Income From HP
  LossesOfCurrentYearCarriedFwd |  | i | amt |  |  |  |  | Losses Of Current Year Carried Forward
  NetAgricultureIncomeOrOtherIncomeForRate |  | i | amt |  |  |  |  | Net Agriculture Income Or Other Income For Rate
  Salaries |  | i | amt |  |  |  |  | Salaries
  TotalIncome |  | i | amt |  |  |  |  | Total Income
  TotalTI |  | i | samt |  |  |  |  | Total TI
  CapGain |  | o |  |  |  |  |  | Capital Gain
    CapGains30Per115BBH |  | i | samt |  |  |  |  | Capital Gains 30 Per 115BBH
    ShortTermLongTermTotal |  | i | samt |  |  |  |  | Short Term Long Term Total
    TotalCapGains |  | i | samt |  |  |  |  | Total Capital Gains
    LongTerm |  | o |  |  |  |  |  | Long Term
      LongTerm12_5Per |  | i | samt |  |  |  |  | Long Term 12 5 Per
      LongTermSplRateDTAA |  | i | samt |  |  |  |  | Long Term Special Rate DTAA
      TotalLongTerm |  | i | samt |  |  |  |  | Total Long Term
    ShortTerm |  | o |  |  |  |  |  | Short Term
      ShortTerm20Per |  | i | samt |  |  |  |  | Short Term 20 Per
      ShortTerm30Per |  | i | samt |  |  |  |  | Short Term 30 Per
      ShortTermAppRate |  | i | samt |  |  |  |  | Short Term App Rate
      ShortTermSplRateDTAA |  | i | samt |  |  |  |  | Short Term Special Rate DTAA
      TotalShortTerm |  | i | samt |  |  |  |  | Total Short Term
  IncFromOS |  | o |  |  |  |  |  | Income From OS
    FromOwnRaceHorse |  | i | samt |  |  |  |  | From Own Race Horse
    IncChargblSplRate |  | i | amt |  |  |  |  | Income Chargbl Special Rate
    OtherSrcThanOwnRaceHorse |  | i | amt |  |  |  |  | Other Src Than Own Race Horse
    TotIncFromOS |  | i | samt |  |  |  |  | Total Income From OS
`;
