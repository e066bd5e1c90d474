// A full ITR-3 return through the engine: the trader's filled accounts
// imported, then by id the old regime, two employers, two let-out properties,
// other sources, a plant block, 300 Schedule 112A rows, losses brought forward
// and 40 tax payments. The computation benchmark times it; the preview tests
// draw it and the native preview prints what it exports.
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import type { JsonObject } from 'orvane-shared/lib/engine/record';
import { FILLED_ACCOUNTS, FILLED_OTHER_INFORMATION, TRADER } from '../src/lib/definition/filled-accounts.fixture';
import { registerITR3 } from '../src/lib/rules/engine-testing';

export const SCRIPS = 300;
export const PAYMENTS = 40;
const FS = 'PartA_GEN1.FilingStatus';
export const S112 = 'Schedule112A.Schedule112ADtls';
const P15 = 'ScheduleDPM.PlantMachinery.Rate15.DepreciationDetail';
const CFL = (year: string, cell: string) => `ScheduleCFL.${year}.CarryFwdLossDetail.${cell}`;

const employer = (basic: number) => ({
  NameOfEmployer: 'Employer', NatureOfEmployment: 'OTH',
  Salarys: { NatureOfSalary: { OthersIncDtls: [{ NatureDesc: '1', OthAmount: basic }] } },
});
const letOut = (rent: number) => ({
  IfLetOut: 'L', PropCoOwnedFlg: 'NO', PropertyOwner: 'SE', TenantDetails: [{ NameofTenant: 'Tenant' }],
  Rentdetails: { AnnualLetableValue: rent, LocalTaxes: 20000, Section24B: { Section24BDtls: [{ LoanTknFrom: 'B', BankOrInstnName: 'Bank', InterestUs24B: 350000 }] } },
});
const scrip = (i: number) => ({
  ShareOnOrBefore: i % 2 ? 'AE' : 'BE', ISINCode: `INE${String(i).padStart(9, '0')}`, ShareUnitName: `Scrip ${i}`,
  NumSharesUnits: 10 + (i % 50), SalePricePerShareUnit: 100 + (i % 900), TotSaleValue: 100000 + i * 37,
  AcquisitionCost: 60000 + i * 11, ExpExclCnctTransfer: i % 40,
});

/** The inputs by id, stored over the imported accounts. */
const INPUTS: Record<string, unknown> = {
  [`${FS}.IncFrmBusOrProf`]: 'Y', [`${FS}.Form10IEAEarlierAYOldRegime`]: 'N', [`${FS}.F10IEACurrAYOldRegime`]: 'Y',
  'ScheduleS.Salaries': [employer(900000), employer(300000)],
  'ScheduleHP.PropertyDetails': [letOut(300000), letOut(180000)],
  'ScheduleOS.IncOthThanOwnRaceHorse.DividendOthThan22e': 100000,
  'ScheduleOS.IncOthThanOwnRaceHorse.IntrstFrmSavingBank': 12000,
  'ScheduleOS.IncOthThanOwnRaceHorse.FamilyPension': 30000,
  'ScheduleOS.IncFromOwnHorse.Receipts': 10000, 'ScheduleOS.IncFromOwnHorse.DeductSec57': 30000,
  [`${P15}.WDVFirstDay`]: 100000, [`${P15}.AdditionsGrThan180Days`]: 20000, [`${P15}.AdditionsLessThan180Days`]: 10000,
  [`${P15}.RealizationTotalPeriod`]: 5000,
  [S112]: Array.from({ length: SCRIPS }, (_, i) => scrip(i)),
  [CFL('LossCFFromPrev9thYearFromAY', 'DateOfFiling')]: '2017-09-30', [CFL('LossCFFromPrev9thYearFromAY', 'LossFrmSpecifiedBusCF')]: 70000,
  [CFL('LossCFCurrentAssmntYear2026', 'DateOfFiling')]: '2025-07-31', [CFL('LossCFCurrentAssmntYear2026', 'TotalHPPTILossCF')]: 40000,
  [CFL('LossCFCurrentAssmntYear2026', 'BrtFwdBusLoss')]: 25000, [CFL('LossCFCurrentAssmntYear2026', 'TotalSTCGPTILossCF')]: 5000,
  // Advance tax through the year and self-assessment tax after it.
  'ScheduleIT.TaxPayment': Array.from({ length: PAYMENTS }, (_, i) => ({
    BSRCode: '0510002', SrlNoOfChaln: 10000 + i, Amt: 5000 + i, DateDep: i < PAYMENTS / 2 ? `2025-${String(4 + (i % 9)).padStart(2, '0')}-15` : '2026-06-10',
  })),
};

/** The return stored, not yet computed. */
export function fullReturnEngine(systemDate?: string): FormEngine {
  const engine = registerITR3(systemDate);
  const part = { ...(TRADER.ITR.ITR3 as JsonObject), ...structuredClone(FILLED_ACCOUNTS), ...structuredClone(FILLED_OTHER_INFORMATION) };
  const refused = engine.importReturn(JSON.stringify({ ITR: { ITR3: part } }));
  if (refused) throw new Error(`the bench return was refused: ${refused}`);
  for (const [id, v] of Object.entries(INPUTS)) engine.record.setJsonDataByKey(id, structuredClone(v));
  return engine;
}
