// One return using every table of Schedule CG (items A and B, D, E, F), 112A,
// VDA and the set-off schedules, run through each form's adapter: typed one
// cell at a time it ends where the whole-return pass ends, member for member;
// exported, imported and exported again it keeps every member in its place.
import { describe, expect, it } from 'vitest';
import type { FormEngine } from '../../engine/engine';

const ST = 'ScheduleCGFor23.ShortTermCapGainFor23';
const LT = 'ScheduleCGFor23.LongTermCapGain23';
const buyer = { NameOfBuyer: 'RAVI', PANofBuyer: 'ABCPR1234K', PercentageShare: 100, AddressOfProperty: 'MG ROAD', PinCode: 560001, StateCode: '15', CountryCode: '91' };

/** The return both forms type: every table of the schedules, the virtual asset's head where the form asks it, the form's own rows. */
export const everyTableReturn = (vdaHead: Record<string, unknown>, own: Record<string, unknown> = {}): Record<string, unknown> => ({
  'PartA_GEN1.FilingStatus.ResidentialStatus': 'RES',
  [`${ST}.SaleofLandBuild.SaleofLandBuildDtls`]: [{
    DateofPurchase: '2024-09-01', DateofSale: '2025-06-01', FullConsideration: 900000, PropertyValuation: 950000, AquisitCost: 700000,
    TrnsfImmblPrprty: { TrnsfImmblPrprtyDtls: [{ ...buyer, Amount: 950000 }] },
  }],
  [`${ST}.EquityMFonSTT`]: [{ MFSectionCode: '1A', EquityMFonSTTDtls: { FullConsideration: 100000, DeductSec48: { AquisitCost: 150000 } } }],
  [`${ST}.PassThrIncNatureSTCG30Per`]: -20000,
  [`${ST}.CapitalLossBuyBackShares.CapitalLossBuyBackSharesDtls`]: [{ Rate: 'STLAR', Amount: -5000 }],
  [`${LT}.SaleofLandBuild.SaleofLandBuildDtls`]: [{
    DateofPurchase: '2010-05-01', DateofSale: '2025-06-01', FullConsideration: 5000000, PropertyValuation: 5000000, AquisitCost: 1000000,
    ExemptionOrDednUs54: { ExemptionOrDednUs54Dtls: [{ ExemptionSecCode: '54EC', ExemptionAmount: 100000 }] },
    TrnsfImmblPrprty: { TrnsfImmblPrprtyDtls: [{ ...buyer, Amount: 5000000 }] },
  }],
  'Schedule112A.Schedule112ADtls': [{ ShareOnOrBefore: 'AE', TotSaleValue: 200000, AcquisitionCost: 100000 }],
  'ScheduleVDA.ScheduleVDADtls': [{ DateofAcquisition: '2025-05-01', DateofTransfer: '2025-08-01', ...vdaHead, AcquisitionCost: 100, ConsidReceived: 1100 }],
  'ScheduleCGFor23.DeducClaimInfo.DeducClaimDtlsUs54EC': [{ DateofTransfer: '2025-06-01', AmtInvested: 100000, DateofInvestment: '2025-08-01', AmtDeducted: 100000 }],
  'ScheduleCGFor23.AccruOrRecOfCG.LongTermUnder12_5Per.DateRange': { Upto15Of9: 1000000 },
  'ScheduleCGFor23.AccruOrRecOfCG.VDATrnsfGainsUnder30Per.DateRange': { Upto15Of9: 1000 },
  ...own,
});

export interface EveryTableForm {
  name: string;
  /** The form's block in an exported return ("ITR2"). */
  block: string;
  inputs: Record<string, unknown>;
  whole(inputs: Record<string, unknown>): FormEngine;
  live(inputs: Record<string, unknown>): FormEngine;
  /** An empty return to import into. */
  fresh(): FormEngine;
}

const PARTS = ['ScheduleCGFor23', 'Schedule112A', 'ScheduleVDA', 'ScheduleCYLA', 'ScheduleBFLA', 'ScheduleCFL'];
const part = (e: FormEngine, p: string) => e.record.getJsonDataByKey(p);

export function everyTableSpecs(f: EveryTableForm): void {
  describe(`${f.name} Schedule CG with every table`, () => {
    it('live recomputation equals the whole-return pass', () => {
      const [whole, live] = [f.whole(f.inputs), f.live(f.inputs)];
      // The return does use every table: gains and losses of both terms, a deduction claimed, VDA income.
      expect(Number(whole.record.getJsonDataByKey('ScheduleCGFor23.TotScheduleCGFor23'))).toBeGreaterThan(0);
      expect(Number(whole.record.getJsonDataByKey('ScheduleCGFor23.DeducClaimInfo.TotDeductClaim'))).toBe(100000);
      expect(Number(whole.record.getJsonDataByKey('ScheduleCGFor23.IncmFromVDATrnsf'))).toBe(1000);
      for (const p of PARTS) expect([p, part(live, p)]).toEqual([p, part(whole, p)]);
    });

    it('export, import and export again keep every member of the schedules in its place', () => {
      const first = f.whole(f.inputs).exportReturn();
      const again = f.fresh();
      expect(again.importReturn(first)).toBe('');
      const block = (text: string) => (JSON.parse(text) as { ITR: Record<string, Record<string, unknown>> }).ITR[f.block];
      const [a, b] = [block(first), block(again.exportReturn())];
      // Compared as text, so the order of the members counts.
      for (const p of PARTS) expect([p, JSON.stringify(b[p])]).toEqual([p, JSON.stringify(a[p])]);
    });

    // Schedule CFL's "Show Details" cells are for the screen only.
    it("writes the same bytes with Schedule CFL's display cells computed as without them", () => {
      const engine = f.whole(f.inputs);
      const cfl = engine.record.part['ScheduleCFL'] as Record<string, unknown>;
      const shown = Object.keys(cfl).filter((k) => /^ScheduleCFL_TE\d+$/.test(k));
      expect(shown.length).toBeGreaterThan(0);
      // The creation block carries the time of the export.
      const bytes = () => engine.exportReturn().replace(/"CreationInfo":\{[^{}]*\}/, '');
      const asComputed = bytes();
      for (const k of shown) cfl[k] = 12345;
      const withCells = bytes();
      expect(withCells).toBe(asComputed);
      for (const k of shown) delete cfl[k];
      expect(withCells).toBe(bytes());
      expect(withCells).not.toMatch(/ScheduleCFL_TE|NA_Dummy/);
    });
  });
}
