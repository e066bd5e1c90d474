// A return with losses set off (Schedule CYLA edited by hand) and carried
// forward goes out and comes back whole, in the same key order.
import type { JsonObject } from 'orvane-shared/lib/engine/record';
import { registerITR3 } from '../rules/engine-testing';

const RETURN = {
  ITR: {
    ITR3: {
      PartA_GEN1: { FilingStatus: { IncFrmBusOrProf: 'N', OptOldRegimeCurrAY: 'Y' } },
      ScheduleCYLA: { Salary: { IncCYLA: { HPlossCurYrSetoff: 90000 } }, EditAutopoulatedDetail: 'Y' },
      ScheduleCFL: {
        LossCFFromPrev9thYearFromAY: { CarryFwdLossDetail: { DateOfFiling: '2010-09-30', LossFrmSpecifiedBusCF: 70000 } },
        LossCFCurrentAssmntYear2026: { CarryFwdLossDetail: { DateOfFiling: '2025-07-31', TotalHPPTILossCF: 40000, BrtFwdBusLoss: 25000, TotalSTCGPTILossCF: 5000 } },
      },
      ScheduleBFLA: { EditAutopoulatedDetail: 'N' },
    },
  },
};

/** Two whole passes of a full return each. */
const TRIP_MS = 180_000;

const exported = (text: string) => {
  const engine = registerITR3();
  expect(engine.importReturn(text)).toBe('');
  engine.triggerAllFormulae();
  const out = JSON.parse(engine.exportReturn());
  delete out.ITR.ITR3.CreationInfo;
  return out;
};

describe('ITR-3 set-off schedules: export and import', () => {
  it('keeps the typed set-off cell and the earlier years, and computes the rest', () => {
    const out = exported(JSON.stringify(RETURN)).ITR.ITR3 as Record<string, JsonObject>;
    const cyla = out['ScheduleCYLA'];
    expect((cyla['Salary'] as JsonObject)['IncCYLA']).toMatchObject({ HPlossCurYrSetoff: 90000 });
    expect(cyla['EditAutopoulatedDetail']).toBe('Y');
    const cfl = out['ScheduleCFL'];
    expect((cfl['LossCFFromPrev9thYearFromAY'] as JsonObject)['CarryFwdLossDetail']).toEqual(RETURN.ITR.ITR3.ScheduleCFL.LossCFFromPrev9thYearFromAY.CarryFwdLossDetail);
    expect((cfl['LossCFCurrentAssmntYear2026'] as JsonObject)['CarryFwdLossDetail']).toMatchObject({ TotalHPPTILossCF: 40000, BrtFwdBusLoss: 25000, BusLossOthThanSpecLossCF: 25000 });
    expect((cfl['TotalLossCFSummary'] as JsonObject)['LossSummaryDetail']).toMatchObject({ LossFrmSpecifiedBusCF: 70000, TotalSTCGPTILossCF: 5000 });
    expect(JSON.stringify(out)).not.toMatch(/_Gr\d/);
  }, TRIP_MS);

  it('a second trip changes nothing, key order included', () => {
    const mine = (out: { ITR: { ITR3: JsonObject } }) => JSON.stringify(['ScheduleCYLA', 'ScheduleBFLA', 'ScheduleCFL'].map((k) => out.ITR.ITR3[k]));
    const once = exported(JSON.stringify(RETURN));
    expect(mine(exported(JSON.stringify(once)))).toBe(mine(once));
  }, TRIP_MS);
});
