// Times triggerAllFormulae on a full ITR-1 return registered with the engine.
import { FormEngine } from 'orvane-shared/lib/engine/engine';
import { jTreeITR1, staticMapITR1 } from '../src/lib/definition/itr1-definition';
import { buildChangeMapITR1, buildSectionRuleMaps } from '../src/lib/rules/change-map-itr1';
import { engineRuleContext } from '../src/lib/rules/itr1-engine-context';
import { DONATION_IDS, ID, SECTION_FIELDS, SECTIONS } from '../src/lib/rules';

const inputs: Record<string, unknown> = {
  [ID.regime]: 'Y', [ID.dob]: '1980-06-01', [ID.employerCategory]: 'CGOV', [ID.returnSection]: 12, [ID.seventhProviso]: 'N',
  [ID.salary]: 2400000, [ID.perquisites]: 50000, [ID.profits]: 10000, [ID.professionalTax]: 2500,
  [ID.allowances]: [{ SalNatureDesc: '10(5)', SalOthAmount: 20000 }, { SalNatureDesc: '10(10)', SalOthAmount: 30000 }],
  [ID.properties]: [
    { IfLetOut: 'S', Rentdetails: { ScheduleUs24B: { ScheduleUs24BDtls: [{ InterestUs24B: 180000 }] } } },
    { IfLetOut: 'L', PropCoOwnedFlg: 'NO', Rentdetails: { AnnualLetableValue: 360000, LocalTaxes: 12000,
      ScheduleUs24B: { ScheduleUs24BDtls: [{ InterestUs24B: 90000 }, { InterestUs24B: 20000 }] } } },
  ],
  [ID.otherSources]: [
    { OthSrcNatureDesc: 'SAV', OthSrcOthAmount: 18000 }, { OthSrcNatureDesc: 'IFD', OthSrcOthAmount: 60000 },
    { OthSrcNatureDesc: 'DIV', DividendInc: { DateRange: { Upto15Of6: 4000, Upto15Of9: 5000, Up16Of12To15Of3: 9000 } } },
  ],
  [ID.sale112A]: 400000, [ID.cost112A]: 300000,
  [DONATION_IDS.g80Rows]: Array.from({ length: 20 }, (_, i) => ({
    DonationType_Dummy1: ['100N', '100Y', '50N', '50Y'][i % 4], GrpAmt: { DonationAmtCash: 500, DonationAmtOtherMode: 2000 * i },
  })),
  [DONATION_IDS.ggaRows]: [{ Grp2: { DonationAmtCash: 1000, DonationAmtOtherMode: 5000 } }],
  [DONATION_IDS.ggcRows]: [{ ContributionAmountGrp: { DonationAmtCash: 0, DonationAmtOtherMode: 10000 } }],
  'Tax_Paid.TDSonSalaries.TDSonSalary': [{ IncChrgSal: 2400000, TotalTDSSal: 300000 }],
  'Tax_Paid.TDSonOthThanSals.TDSonOthThanSal': [{ TotTDSOnAmtPaid: 6000, ClaimOutOfTotTDSOnAmtPaid: 6000 }],
  'Tax_Paid.ScheduleTCS.TCS': [{ TotalTCS: 2000, AmtTCSClaimedThisYear: 2000 }],
  [ID.taxPayments]: Array.from({ length: 12 }, (_, i) => ({ DateDep: `2026-${String((i % 9) + 1).padStart(2, '0')}-10`, Amt: 5000 })),
};
for (const s of SECTIONS) inputs[SECTION_FIELDS[s].claimed] = 10000;

const engine = new FormEngine(
  { assessmentYear: '2026', routingAy: '26', softwareId: 'SW12345678', digest: { key: 'k', iteration: 0 } as never },
  () => new Date('2026-10-15T10:00:00'),
);
const rules = buildChangeMapITR1(buildSectionRuleMaps(engineRuleContext(engine)));
engine.register({ formId: 'ITR1', model: 'section', tree: jTreeITR1, fields: staticMapITR1, rules });

// A fresh process for each cold figure: the first pass only.
const coldOnly = process.env['ORVANE_BENCH_COLD'] === '1';
const runs = coldOnly ? 1 : 200;
const times: number[] = [];
for (let i = 0; i < runs; i++) {
  engine.newReturn();
  engine.globalVariables.set('systemDate', '2026-10-15');
  for (const [id, v] of Object.entries(inputs)) engine.record.setJsonDataByKey(id, structuredClone(v));
  const t0 = performance.now();
  engine.triggerAllFormulae();
  times.push(performance.now() - t0);
}
if (coldOnly) {
  console.log(JSON.stringify({ cold: times[0] }));
  process.exit(0);
}
// The first pass also compiles the rules' code; it is shown on its own.
const cold = times[0];
times.sort((a, b) => a - b);
const median = times[Math.floor(runs / 2)];
const p95 = times[Math.floor(runs * 0.95)];
console.log(
  `ITR-1 triggerAllFormulae through the engine: median ${median.toFixed(3)} ms, 95th percentile ${p95.toFixed(3)} ms, ` +
    `max ${times[runs - 1].toFixed(3)} ms, first ${cold.toFixed(3)} ms over ${runs} runs (target < 50 ms); ` +
    `net tax ${engine.record.getJsonDataByKey(ID.netTax)}, interest ${engine.record.getJsonDataByKey(ID.totalInterest)}`,
);
