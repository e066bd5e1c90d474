// The head totals that gross total income adds, and the two totals.
export const GTI = {
  business: 'Gross_Total_Income.Income_From_BP.IncChargeableUnderBus',
  salary: 'Gross_Total_Income.Income_From_Salary.IncomeFromSal',
  houseProperty: 'Gross_Total_Income.Income_From_HP.TotalIncomeChargeableUnHP',
  otherSources: 'Gross_Total_Income.Income_From_OS.IncomeOthSrc',
  ltcg112A: 'LTCG112A.LongCap112A',
  total: 'Gross_Total_Income.Grp0.GrossTotIncome',
  totalWith112A: 'Gross_Total_Income.Grp0.GrossTotIncomeIncLTCG112A',
} as const;
