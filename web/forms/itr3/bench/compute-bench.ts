// Computation of a full ITR-3 return (business accounts, depreciation, salary,
// house property, other sources, 300 Schedule 112A rows, losses brought
// forward, tax payments, through total income and tax): the first whole pass
// of this fresh process and the warm median, target under 300 ms, and single
// changes with what depends on them, target under 16 ms. Formula runs are counted too: they do
// not drift with the machine's load as the times do.
import { loadavg } from 'node:os';
import type { FormEngine } from '../../../shared/src/lib/engine/engine';
import type { FieldElement } from '../../../shared/src/lib/engine/types';
import type { JsonObject } from '../../../shared/src/lib/engine/record';
import { FILLED_ACCOUNTS, FILLED_OTHER_INFORMATION, TRADER } from '../src/lib/definition/filled-accounts.fixture';
import { registerITR3 } from '../src/lib/rules/engine-testing';

const SCRIPS = 300;
const PAYMENTS = 40;
const RUNS = 7;
const CHANGE_RUNS = 15;
const FS = 'PartA_GEN1.FilingStatus';
const S112 = 'Schedule112A.Schedule112ADtls';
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

/** One change of each kind, with a value for each run. */
const CHANGES: Array<[string, string, (i: number) => number]> = [
  ['a salary amount', 'ScheduleS.Salaries.0.Salarys.NatureOfSalary.OthersIncDtls.0.OthAmount', (i) => 910000 + i * 1000],
  ['a P&L expense', 'PARTA_PL.DebitsToPL.RentExpdr', (i) => 61000 + i * 100],
  ['a Schedule 112A row', `${S112}.150.TotSaleValue`, (i) => 200000 + i],
  ['a house-property rent', 'ScheduleHP.PropertyDetails.0.Rentdetails.AnnualLetableValue', (i) => 310000 + i * 1000],
];

function benchEngine(): FormEngine {
  const engine = registerITR3();
  const part = { ...(TRADER.ITR.ITR3 as JsonObject), ...structuredClone(FILLED_ACCOUNTS), ...structuredClone(FILLED_OTHER_INFORMATION) };
  const refused = engine.importReturn(JSON.stringify({ ITR: { ITR3: part } }));
  if (refused) throw new Error(`the bench return was refused: ${refused}`);
  for (const [id, v] of Object.entries(INPUTS)) engine.record.setJsonDataByKey(id, structuredClone(v));
  return engine;
}

/** Counts every formula the engine runs (a column's pass counts each of its cells). */
function countFormulas(engine: FormEngine): { runs: number } {
  const counter = { runs: 0 };
  for (const [key, rule] of engine.rules) {
    const formula = rule.Formula;
    const column = rule.ColumnFormula;
    const counted = (e: FieldElement) => (counter.runs++, formula(e));
    const columnCounted = column && { formula: counted, run: (elems: readonly FieldElement[]) => ((counter.runs += elems.length), column.run(elems)) };
    engine.rules.set(key, { ...rule, Formula: counted, ...(columnCounted && { ColumnFormula: columnCounted }) });
  }
  return counter;
}

const median = (xs: number[]) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const engine = benchEngine();
const counter = countFormulas(engine);
const load = loadavg().map((x) => x.toFixed(1)).join(' ');

// The first pass of this process runs cold (nothing compiled or cached yet).
counter.runs = 0;
const f0 = performance.now();
engine.triggerAllFormulae();
const firstPass = performance.now() - f0;
const firstRuns = counter.runs;

const whole: number[] = [];
let wholeRuns = 0;
for (let i = 0; i < RUNS; i++) {
  counter.runs = 0;
  const t0 = performance.now();
  engine.triggerAllFormulae();
  whole.push(performance.now() - t0);
  wholeRuns = counter.runs;
}
for (const [id] of CHANGES) {
  if (engine.record.getJsonDataByKey(id) === undefined) throw new Error(`the bench return has no ${id}`);
}
const rows = (engine.record.getJsonDataByKey(S112) as unknown[]).length;
const payable = engine.record.getJsonDataByKey('PartB_TTI.TaxPaid.BalTaxPayable');
const refund = engine.record.getJsonDataByKey('PartB_TTI.Refund.RefundDue');
console.log(
  `ITR-3 triggerAllFormulae of a full return (${rows} Schedule 112A rows, ${PAYMENTS} tax payments, accounts, depreciation, losses brought forward; ` +
    `payable ${payable}, refund ${refund}): first pass of a fresh process ${firstPass.toFixed(1)} ms (${firstRuns} formula runs); warm ` +
    `median ${median(whole).toFixed(1)} ms, min ${Math.min(...whole).toFixed(1)} ms over ${RUNS} passes, ${wholeRuns} formula runs ` +
    `(target < 300 ms; load average ${load})`,
);
for (const [what, id, value] of CHANGES) {
  // The first change of a field finds its dependants; the same field typed again reuses them.
  const f0 = performance.now();
  engine.change(id, value(CHANGE_RUNS));
  const first = performance.now() - f0;
  const times: number[] = [];
  let runs = 0;
  for (let i = 0; i < CHANGE_RUNS; i++) {
    counter.runs = 0;
    const t0 = performance.now();
    engine.change(id, value(i));
    times.push(performance.now() - t0);
    runs = counter.runs;
  }
  console.log(
    `ITR-3 change of ${what} with its dependants: median ${median(times).toFixed(2)} ms, max ${Math.max(...times).toFixed(2)} ms ` +
      `over ${CHANGE_RUNS} changes, ${runs} formula runs, first change ${first.toFixed(2)} ms (target < 16 ms)`,
  );
}
