// Times triggerAllFormulae on a full ITR-4 return registered with the engine
// (20 donees, 20 TDS rows, 10 vehicles, 12 tax payments), and one change of a
// tax payment with everything it reaches.
import { registerITR4 } from '../src/lib/rules/engine-testing';
import { REGIME_FIELDS } from '../src/lib/rules/regime';
import { ID } from '../src/lib/rules/personal-information.ids';
import { B1 } from '../src/lib/rules/business-income.ids';
import { B2 } from '../src/lib/rules/salary.ids';
import { B4 } from '../src/lib/rules/other-sources.ids';
import { LTCG } from '../src/lib/rules/ltcg112a.ids';
import { PAID, SUMMARY, TAX } from '../src/lib/rules/tax-liability.ids';

const DONEES = 'Total_Deductions.ScheduleVIA.Sec80G.Schedule80GAllinOne.DoneeWithPan';
const inputs: Record<string, unknown> = {
  [ID.status]: 'I', [ID.dob]: '1980-06-01', [ID.returnFileSec]: 12, [REGIME_FIELDS.earlierOld]: 'N', [REGIME_FIELDS.currentOld]: 'Y',
  [B2.salary]: 900000,
  [B1.aeRows]: [{ CodeAE: '11001', NameOfBusiness: 'Haulage' }],
  [B1.vehicles]: Array.from({ length: 10 }, (_, i) => ({
    RegNumberGoodsCarriage: `DL01AB${1000 + i}`, OwnedLeasedHiredFlag: 'OWN', TonnageCapacity: 10, HoldingPeriod: 12, PresumptiveIncome: 90000,
  })),
  [B1.e1a]: 5000000, [B1.e2a]: 300000,
  [B4.rows]: [
    { Grp3: { OthSrcNatureDesc: 'SAV', OthSrcOthAmount: 18000 } },
    { Grp3: { OthSrcNatureDesc: 'DIV', OthSrcOthAmount: 18000 }, DividendInc: { DateRange: { Upto15Of6: 4000, Upto15Of9: 5000, Up16Of12To15Of3: 9000 } } },
  ],
  [LTCG.sale]: 200000, [LTCG.cost]: 100000,
  [DONEES]: Array.from({ length: 20 }, (_, i) => ({
    DonationType_Dummy1: ['100N', '100Y', '50N', '50Y'][i % 4], DoneePAN: 'AAATA1234F', DoneeWithPanName: `Trust ${i}`,
    GrpAmt: { DonationAmtCash: 500, DonationAmtOtherMode: 2000 * i },
  })),
  [PAID.tds2Rows]: Array.from({ length: 20 }, (_, i) => ({
    TANOfDeductor: 'DELA12345B', TDSSection: '94A', Grp6: { TDSDeducted: 1000 + i }, Grp7: { TDSClaimed: 1000 + i },
  })),
  [PAID.payments]: Array.from({ length: 12 }, (_, i) => ({
    BSRCode: '0510301', DateDep: `2026-${String((i % 9) + 1).padStart(2, '0')}-10`, SrlNoOfChaln: i + 1, Amt: 5000,
  })),
};

const engine = registerITR4('2026-10-15');
function load(): void {
  engine.newReturn();
  engine.globalVariables.set('systemDate', '2026-10-15');
  for (const [id, v] of Object.entries(inputs)) engine.record.setJsonDataByKey(id, structuredClone(v));
}

const runs = 100;
const whole: number[] = [];
const change: number[] = [];
for (let i = 0; i < runs; i++) {
  load();
  const t0 = performance.now();
  engine.triggerAllFormulae();
  whole.push(performance.now() - t0);
  const t1 = performance.now();
  engine.change(`${PAID.payments}.3.Amt`, 6000 + i);
  change.push(performance.now() - t1);
}
const stats = (t: number[]) => {
  const first = t[0];
  const s = [...t].sort((a, b) => a - b);
  return `median ${s[Math.floor(runs / 2)].toFixed(3)} ms, 95th percentile ${s[Math.floor(runs * 0.95)].toFixed(3)} ms, first ${first.toFixed(3)} ms`;
};
const at = (id: string) => engine.record.getJsonDataByKey(id);
console.log(`ITR-4 triggerAllFormulae on a full return: ${stats(whole)} over ${runs} runs (target < 50 ms)`);
console.log(
  `ITR-4 one tax-payment change with its dependants: ${stats(change)} (target < 16 ms); ` +
    `D12 ${at(TAX.liability)}, taxes paid ${at(PAID.total)}, balance ${at(SUMMARY.balance) ?? 0}`,
);
