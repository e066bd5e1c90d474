// The full ITR-3 return the draft-editing benchmark (e2e/bench/itr3-edit-draft.mjs)
// imports in the real window: the trader's filled accounts, 1,000 TDS2 rows,
// 300 Schedule 112A rows and land sold in Schedule CG, computed through the
// engine and exported as the page exports it. Written to the file named by
// ORVANE_BENCH_RETURN.
import { writeFileSync } from 'node:fs';
import type { JsonObject } from 'orvane-shared/lib/engine/record';
import { FILLED_ACCOUNTS, FILLED_OTHER_INFORMATION, TRADER } from '../src/lib/definition/filled-accounts.fixture';
import { registerITR3 } from '../src/lib/rules/engine-testing';

export const TDS2_ROWS = 1000;
export const SCRIP_ROWS = 300;

const tds2 = (i: number) => ({
  TDSCreditName: 'S', TANOfDeductor: `JPRA${String(10000 + i).slice(-5)}B`, TDSSection: i % 3 ? '94A' : '94C',
  TaxDeductCreditDtls: { TaxDeductedOwnHands: 500 + i, TaxClaimedOwnHands: 500 + i }, GrossAmount: 5000 + i * 10, HeadOfIncome: i % 3 ? 'OS' : 'BP', AmtCarriedFwd: 0,
});
const share = (i: number) => ({
  ShareOnOrBefore: i % 3 ? 'AE' : 'BE', ISINCode: `INE${String(100000000 + i)}`, ShareUnitName: `Listed share ${i}`, NumSharesUnits: 20 + (i % 30),
  SalePricePerShareUnit: 250 + i, TotSaleValue: (20 + (i % 30)) * (250 + i), AcquisitionCost: (20 + (i % 30)) * (200 + i), ExpExclCnctTransfer: 10,
});
const LAND = 'ScheduleCGFor23.LongTermCapGain23.SaleofLandBuild.SaleofLandBuildDtls';

const engine = registerITR3();
const part = { ...(TRADER.ITR.ITR3 as JsonObject), ...structuredClone(FILLED_ACCOUNTS), ...structuredClone(FILLED_OTHER_INFORMATION) };
const refused = engine.importReturn(JSON.stringify({ ITR: { ITR3: part } }));
if (refused) throw new Error(`the bench return was refused: ${refused}`);
engine.record.setJsonDataByKey('ScheduleTDS2.TDSOthThanSalaryDtls', Array.from({ length: TDS2_ROWS }, (_, i) => tds2(i)));
engine.record.setJsonDataByKey('Schedule112A.Schedule112ADtls', Array.from({ length: SCRIP_ROWS }, (_, i) => share(i)));
engine.record.setJsonDataByKey(LAND, [
  { FullConsideration: 7000000, PropertyValuation: 6800000, AquisitCost: 2500000, ExpOnTrans: 100000, DateofPurchase: '2010-08-15', DateofSale: '2025-09-20' },
]);
engine.triggerAllFormulae();
const out = process.env['ORVANE_BENCH_RETURN'];
if (!out) throw new Error('ORVANE_BENCH_RETURN names no file');
writeFileSync(out, engine.exportReturn());
