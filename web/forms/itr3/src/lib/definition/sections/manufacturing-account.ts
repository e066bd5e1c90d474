// ManufacturingAccount: items 1 to 3, the debits less the closing stock giving
// the cost of goods produced that the trading account carries as item 11.
export const TABLE_ManufacturingAccount = `
ManufacturingAccount |  | o |  |  |  |  | manufacturingaccount | Part A - Manufacturing  Account
  OpeningInventory |  | o |  |  |  |  |  | 1. Debits to Manufacturing Account
    ManufacturingAccount_Gr5 | GROUP | o |  |  |  |  |  | A. Opening Inventory
      OpngStckRawMat |  | i | amt |  |  |  |  | i. Opening stock of raw-material
      OpngStckWrkinPrgrs |  | i | amt |  |  |  |  | ii. Opening stock of work in progress
      OpngInvntryTotal |  | i! | amt |  |  |  |  | iii. Total (i + ii)
    Purchases |  | i | amt |  |  |  |  | B. Purchases (net of refunds and duty or tax, if any)
    DirectWages |  | i | amt |  |  |  |  | C. Direct wages
    ManufacturingAccount_Gr17 | GROUP | o |  |  |  |  |  | D. Direct expenses(Di + Dii + Diii)
      CarriageInward |  | i | amt |  |  |  |  | i. Carriage inward
      PowerAndFuel |  | i | amt |  |  |  |  | ii. Power and fuel
      OthDirectExpenses |  | i | amt |  |  |  |  | iii. Other direct expenses
      DirectExpenses |  | i! | amt |  |  |  |  | Total
    ManufacturingAccount_Gr27 | GROUP | o |  |  |  |  |  | E. Factory Overheads
      IndirectWages |  | i | amt |  |  |  |  | i. Indirect wages
      FactoryRentAndRates |  | i | amt |  |  |  |  | ii. Factory rent and rates
      FactoryInsurance |  | i | amt |  |  |  |  | iii. Factory Insurance
      FactoryFuelAndPower |  | i | amt |  |  |  |  | iv. Factory fuel and power
      FactoryGeneralExpenses |  | i | amt |  |  |  |  | v. Factory general expenses
      DeprctnOfFactoryMachinery |  | i | amt |  |  |  |  | vi. Depreciation of factory machinery
      TotalFactoryOverheads |  | i! | amt |  |  |  |  | vii. Total (i + ii + iii + iv + v + vi)
    TotalDebtsManfctrngAcc |  | i! | amt |  |  |  |  | F. Total of Debits to Manufacturing Account (Aiii + B + C + D + Evii)
  ClosingStock |  | o |  |  |  |  |  | 2. Closing Stock
    ClsngStckRawMaterial |  | i | amt |  |  |  |  | i. Raw Material
    ClsngStckWrkInPrgrs |  | i | amt |  |  |  |  | ii. Work-in-progress
    ClsngStckTotal |  | i! | amt |  |  |  |  | Total (2i +2ii)
  CostOfGoodsPrdcd |  | i! | samt |  |  |  |  | 3. Cost of Goods Produced − transferred to Trading Account (1F − 2)
`;
