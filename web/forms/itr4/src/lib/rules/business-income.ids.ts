// The ids of section B1 (presumptive business and professional income).
const BP = 'Gross_Total_Income.Income_From_BP.';
const AD = BP + 'P44ADObject.';
const ADA = BP + 'P44ADAObject.';
const AE = BP + 'P44AEObject.';
const ADI = AD + 'PersumptiveInc44AD.';
const ADAI = ADA + 'PersumptiveInc44ADA.';
const AEI = AE + 'PersumptiveInc44AE.';

export const B1 = {
  section: 'Gross_Total_Income.Income_From_BP',
  adGroup: BP + 'P44ADObject',
  adaGroup: BP + 'P44ADAObject',
  aeGroup: BP + 'P44AEObject',
  aeIncome: BP + 'P44AEObject.PersumptiveInc44AE',
  adaPrefix: ADA,
  adRows: AD + 'NatOfBus44AD',
  adaRows: ADA + 'NatOfBus44ADA',
  aeRows: AE + 'NatOfBus44AE',
  vehicles: AE + 'GoodsDtlsUs44AE',
  e1: ADI + 'Grp1.GrsTotalTrnOver',
  e1a: ADI + 'Grp1.GrsTrnOverBank',
  e1b: ADI + 'Grp1.GrsTotalTrnOverInCash',
  e1c: ADI + 'Grp1.GrsTrnOverAnyOthMode',
  e2a: ADI + 'Grp2.PersumptiveInc44AD6Per',
  e2b: ADI + 'Grp2.PersumptiveInc44AD8Per',
  e2c: ADI + 'Grp2.TotPersumptiveInc44AD',
  e3: ADAI + 'GrsReceipt',
  e3a: ADAI + 'GrsTrnOverBank44ADA',
  e3b: ADAI + 'GrsTotalTrnOverInCash44ADA',
  e3c: ADAI + 'GrsTrnOverAnyOthMode44ADA',
  e4: ADAI + 'TotPersumptiveInc44ADA',
  e5: AEI + 'TotPersumInc44AE',
  e6: AEI + 'SalInterestByFirm',
  e7: AEI + 'TotalPersumptiveInc',
  e8: BP + 'IncChargeableUnderBus',
} as const;

/** The columns of a vehicle row. */
export const VEHICLE = {
  registration: 'RegNumberGoodsCarriage',
  ownership: 'OwnedLeasedHiredFlag',
  tons: 'TonnageCapacity',
  months: 'HoldingPeriod',
  income: 'PresumptiveIncome',
} as const;

export const vehicleCell = (col: string) => `${B1.vehicles}.${col}`;
