// ScheduleTPSA: additional tax on a secondary adjustment under section 92CE(2A), with its challans.
export const TABLE_ScheduleTPSA = `
ScheduleTPSA |  | o |  |  |  |  | scheduletpsa | Schedule TPSA [Tax On Secondary Adjustment]
  AmtPrimaryAdjUs92CE_2A |  | i! | amt |  |  |  |  | 1. Amount of primary adjustment on which option u/s 92CE(2A) is exercised and such excess money has not been repatriated within the prescribed time
  AdditionalIncTax18PercAbove |  | i | amt |  |  |  |  | 2a. Additional income-tax payable @ 18% on above
  Surcharge12Perc |  | i | amt |  |  |  |  | 2b. Surcharge @ 12% on "a"
  HealthEducationCess |  | i | amt |  |  |  |  | 2c. Health & Education cess on (a+b)
  TotalAdditionalTax |  | i | amt |  |  |  |  | 2d. Total additional tax payable (a+b+c)
  TaxesPaid |  | i | amt |  |  |  |  | 3. Taxes paid
  NetTaxPayable |  | i | amt |  |  |  |  | 4. Net tax payable (2d-3)
  DtlsTaxesPaid |  | a |  |  |  |  | scheduletpsa-dtlstaxespaid | Details of Taxes Paid
    BSRCode |  | s! | 0..7 | @BSR |  |  |  | BSR Code
    DateDep |  | s! | 0..10 | @DATE |  |  |  | Date of Deposit (DD/MM/YYYY)
    SrlNoOfChaln |  | i! | 0..99999 |  |  |  |  | Serial Number of Challan
    BankBranchName |  | s! | 1..125 | @TEXT |  |  |  | Name of Bank and Branch
    Amount |  | i! | amt |  |  |  |  | Amount (Rs)
  TotalAmountDeposited |  | i | amt |  |  |  |  | Total
`;
