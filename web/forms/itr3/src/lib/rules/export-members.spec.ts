// Returns exported through the registered engine carry every member the
// year's schema requires (the table the fake portal checks too): a return with
// nothing computed as much as a trader's full accounts, and a removed member
// is found.
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { describe, expect, it } from 'vitest';
import type { JsonObject } from 'orvane-shared/lib/engine/record';
import { missingRequiredMembers, type RequiredMembers } from 'orvane-shared/lib/form-kit/engine-testing';
import { FILLED_ACCOUNTS, FILLED_OTHER_INFORMATION, TRADER } from '../definition/filled-accounts.fixture';
import { registerITR3 } from './engine-testing';

const REQUIRED: RequiredMembers = JSON.parse(readFileSync(resolve(process.cwd(), '../e2e/fakes/itr3-required.json'), 'utf8'));

function exported(part: JsonObject): JsonObject {
  const engine = registerITR3();
  expect(engine.importReturn(JSON.stringify({ ITR: { ITR3: part } }))).toBe('');
  engine.triggerAllFormulae();
  return JSON.parse(engine.exportReturn()).ITR.ITR3 as JsonObject;
}

const TRADER_PART = TRADER.ITR.ITR3 as JsonObject;

describe('ITR-3 export: every required member', () => {
  it.each<[string, JsonObject]>([
    // No tax, nothing paid and no refund: the tax computation, the taxes paid and the refund are still written, as 0.
    ['a trader with nothing computed', TRADER_PART],
    ['a trader with filled accounts', { ...TRADER_PART, ...structuredClone(FILLED_ACCOUNTS), ...structuredClone(FILLED_OTHER_INFORMATION) }],
  ])('%s', (_, part) => {
    const out = exported(part);
    expect(missingRequiredMembers(REQUIRED, out)).toEqual([]);
    const tti = out['PartB_TTI'] as { ComputationOfTaxLiability: JsonObject; TaxPaid: { TaxesPaid: JsonObject } };
    expect(tti.ComputationOfTaxLiability['NetTaxLiability']).toBe(0);
    expect(tti.TaxPaid.TaxesPaid['TotalTaxesPaid']).toBe(0);
  });

  // Long-term gains only: the short-term block of Part B-TI is still written, as 0.
  it('a trader with listed shares sold long-term and nothing short-term', () => {
    const row = { ShareOnOrBefore: 'AE', ISINCode: 'INE009A01021', ShareUnitName: 'Harbour Tech Ltd', NumSharesUnits: 50, SalePricePerShareUnit: 3000,
      TotSaleValue: 150000, CostAcqWithoutIndx: 90000, AcquisitionCost: 90000, ExpExclCnctTransfer: 500, TotalDeductions: 90500, Balance: 59500 };
    const out = exported({ ...TRADER_PART, Schedule112A: { Schedule112ADtls: [row] } });
    const gains = (out['PartB-TI'] as { CapGain: { ShortTerm: JsonObject; LongTerm: JsonObject } }).CapGain;
    expect(gains.LongTerm['TotalLongTerm']).toBeGreaterThan(0);
    expect(gains.ShortTerm['TotalShortTerm']).toBe(0);
    expect(missingRequiredMembers(REQUIRED, out)).toEqual([]);
  });

  it('names a removed member', () => {
    const out = exported(TRADER_PART);
    delete (out['PartB_TTI'] as { Refund: JsonObject }).Refund['RefundDue'];
    expect(missingRequiredMembers(REQUIRED, out)).toEqual(['PartB_TTI.Refund.RefundDue']);
  });
});
