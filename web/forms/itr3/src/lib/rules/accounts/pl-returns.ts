// Returns that take the P&L rules' branches, for the recorded-reads check.
const PL = 'PARTA_PL';
const DR = `${PL}.DebitsToPL`;
const FS = 'PartA_GEN1.FilingStatus.';

export const PL_RETURNS: Array<Record<string, unknown>> = [
  {
    [`${FS}ResidentialStatus`]: 'NRI', 'PartA_GEN1.PersonalInfo.Status': 'I',
    [`${PL}.CreditsToPL.OthIncome.OtherIncDtls`]: [{ NatureOfIncome: 'Scrap', Amount: 5 }], [`${PL}.CreditsToPL.OthIncome.AmtofRem`]: 3,
    [`${DR}.EmployeeComp.SalsWages`]: 10, [`${DR}.EmployeeComp.AnyCompPaidToNonRes`]: 'Y', [`${DR}.OtherExpensesDtls`]: [{ ExpenseNature: 'X', Amount: 2 }],
    [`${DR}.BadDebtDtls.BadDebtAmtDtls`]: [{ PAN: 'ABCPE1234F', Amount: 100000 }],
    [`${DR}.BadDebtDtls.OthersPANNotAvlblDtl`]: [{ Name: 'A', PinCode: 110001, Amount: 100000 }, { Name: 'B', StateCode: '99', CountryCode: '1', ZipCode: 'Z1' }],
    [`${PL}.NonResidentPLDetails`]: [{ Section: '44BB', GrossReceipt: 100, NetProfit: 10 }], [`${PL}.TurnverFrmSpecActivity`]: 5,
    [`${PL}.PersumptiveInc44AD.GrsTotalTrnOverInCash`]: 100, [`${PL}.PersumptiveInc44ADA.GrsTrnOverBank44ADA`]: 100,
    [`${PL}.GoodsDtlsUs44AE`]: [{ TonnageCapacity: 15, HoldingPeriod: 12, PresumptiveIncome: 180000 }],
    [`${PL}.NoBooksOfAccPL.GrossProfit`]: 10, [`${PL}.NoBooksOfAccPL.ExpensesPrf`]: 5,
  },
  {
    'PartA_GEN1.PersonalInfo.Status': 'H', [`${FS}ResidentialStatus`]: 'RES', [`${PL}.PersumptiveInc44AD.GrsTrnOverBank`]: 1000,
    [`${PL}.PersumptiveInc44AD.PersumptiveInc44AD6Per`]: 60, [`${PL}.PersumptiveInc44ADA.GrsTotalTrnOverInCash44ADA`]: 100,
  },
];
