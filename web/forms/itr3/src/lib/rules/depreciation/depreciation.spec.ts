import { describe, expect, it } from 'vitest';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { wholePassITR3, elem, messageText, ruleOf, typedPassITR3 } from '../engine-testing';

const FS = 'PartA_GEN1.FilingStatus';
// A business taxpayer answers the regime through Form 10-IEA.
const OLD = { [`${FS}.IncFrmBusOrProf`]: 'Y', [`${FS}.Form10IEAEarlierAYOldRegime`]: 'N', [`${FS}.F10IEACurrAYOldRegime`]: 'Y' };
const NEW = { [`${FS}.IncFrmBusOrProf`]: 'Y', [`${FS}.Form10IEAEarlierAYOldRegime`]: 'N', [`${FS}.F10IEACurrAYOldRegime`]: 'N' };
const P15 = 'ScheduleDPM.PlantMachinery.Rate15.DepreciationDetail';
const P30 = 'ScheduleDPM.PlantMachinery.Rate30.DepreciationDetail';
const P45 = 'ScheduleDPM.PlantMachinery.Rate45.DepreciationDetail';
const LAND = 'ScheduleDOA.Land.DepreciationDetail';
const B5 = 'ScheduleDOA.Building.Rate5.DepreciationDetail';
const SHIPS = 'ScheduleDOA.Ships.Rate20.DepreciationDetail';
const DEP = 'ScheduleDEP.SummaryFromDeprSch';
const DCG = 'ScheduleDCG.SummaryFromDeprSchCG';

type Inputs = Record<string, unknown>;
const block = (path: string, rows: Record<string, number>): Inputs => Object.fromEntries(Object.entries(rows).map(([r, v]) => [`${path}.${r}`, v]));
const FIFTEEN = block(P15, { WDVFirstDay: 100000, AdditionsGrThan180Days: 20000, RealizationTotalPeriod: 5000, AdditionsLessThan180Days: 10000, RealizationPeriodLessThan180days: 0 });
const CONTINUING_SALE = block(P15, { WDVFirstDay: 100000, AdditionsGrThan180Days: 20000, AdditionsLessThan180Days: 10000 });

// Each case: its inputs and the figures they must give.
const CASES: Array<[string, Inputs, Record<string, number>]> = [
  ['the 15 % block', { ...OLD, ...FIFTEEN }, {
    [`${P15}.FullRateDeprAmt`]: 115000, [`${P15}.DepreciationAtFullRate`]: 17250, [`${P15}.HalfRateDeprAmt`]: 10000,
    [`${P15}.DepreciationAtHalfRate`]: 750, [`${P15}.TotalDepreciation`]: 18000, [`${P15}.NetAggregateDepreciation`]: 18000,
    [`${P15}.WDVLastDay`]: 107000, [`${DEP}.PlantMachinerySummary.DeprBlockTot15Percent`]: 18000, [`${DEP}.TotalDepreciation`]: 18000,
  }],
  ['30 % on 1,005: a half rupee rounds up', { ...OLD, ...block(P30, { WDVFirstDay: 1005 }) }, { [`${P30}.DepreciationAtFullRate`]: 302, [`${P30}.WDVLastDay`]: 703 }],
  ['realisation larger than the block, the gain entered', { ...OLD, ...block(P15, { WDVFirstDay: 100000, RealizationTotalPeriod: 150000, AdditionsLessThan180Days: 30000, CapGainUs50: 20000 }) }, {
    [`${P15}.FullRateDeprAmt`]: 0, [`${P15}.HalfRateDeprAmt`]: 0, [`${P15}.DepreciationAtFullRate`]: 0, [`${P15}.DepreciationAtHalfRate`]: 0,
    [`${P15}.WDVLastDay`]: 0, [`${DCG}.PlantMachinerySummaryCG.DeprBlockTot15Percent`]: 20000, [`${DCG}.TotalDepreciation`]: 20000,
  }],
  ['a ceasing block with a loss of 1,30,000', { ...OLD, ...CONTINUING_SALE, [`${P15}.CapGainUs50`]: -130000, [`${P15}.AddlnDeprOnGT180DayAdditions`]: 4000 }, {
    [`${P15}.FullRateDeprAmt`]: 120000, [`${P15}.DepreciationAtFullRate`]: 0, [`${P15}.AddlnDeprOnGT180DayAdditions`]: 0, [`${P15}.TotalDepreciation`]: 0,
    [`${P15}.WDVLastDay`]: 0, [`${DEP}.PlantMachinerySummary.DeprBlockTot15Percent`]: 0,
    [`${DCG}.PlantMachinerySummaryCG.DeprBlockTot15Percent`]: -130000, [`${DCG}.PlantMachinerySummaryCG.TotPlntMach`]: -130000, [`${DCG}.TotalDepreciation`]: -130000,
  }],
  // Entered first, then the regime chosen: the switch zeroes what the new regime denies.
  ['new regime: additional depreciation and the 45 % block at 0', {
    ...FIFTEEN, [`${P15}.AddlnDeprOnGT180DayAdditions`]: 4000, [`${P15}.AdjustmentSec115BAC`]: 6000,
    ...block(P45, { WDVFirstDay: 50000, RealizationTotalPeriod: 1000, ExpdrOnTrforSaleAsset: 10, CapGainUs50: 5, DepDisAllowUs38_2: 1, ProportionateAggDepreciation: 1 }),
    ...NEW,
  }, {
    [`${P15}.AddlnDeprOnGT180DayAdditions`]: 0, [`${P15}.TotalDepreciation`]: 18000, [`${P15}.Total`]: 106000,
    [`${P45}.WDVFirstDay`]: 0, [`${P45}.RealizationTotalPeriod`]: 0, [`${P45}.ExpdrOnTrforSaleAsset`]: 0, [`${P45}.CapGainUs50`]: 0,
    [`${P45}.DepDisAllowUs38_2`]: 0, [`${P45}.ProportionateAggDepreciation`]: 0, [`${P45}.DepreciationAtFullRate`]: 0,
    [`${DEP}.PlantMachinerySummary.DeprBlockTot45Percent`]: 0,
  }],
  ['old regime: the 45 % block and additional depreciation count', {
    ...OLD, ...FIFTEEN, [`${P15}.AddlnDeprOnGT180DayAdditions`]: 4000, ...block(P45, { WDVFirstDay: 50000, RealizationTotalPeriod: 10000 }),
  }, {
    [`${P15}.TotalDepreciation`]: 22000, [`${P45}.FullRateDeprAmt`]: 40000, [`${P45}.DepreciationAtFullRate`]: 18000, [`${P45}.WDVLastDay`]: 22000,
    [`${DEP}.PlantMachinerySummary.TotPlntMach`]: 40000,
  }],
  ['land at 5,00,000', block(LAND, { WDVFirstDay: 500000 }), { [`${LAND}.WDVLastDay`]: 500000, [`${DEP}.TotalDepreciation`]: 0 }],
  ['net 18,000 with a proportionate share of 12,000', { ...OLD, ...FIFTEEN, [`${P15}.ProportionateAggDepreciation`]: 12000 }, {
    [`${DEP}.PlantMachinerySummary.DeprBlockTot15Percent`]: 12000, [`${DEP}.TotalDepreciation`]: 12000,
  }],
  ['only DOA blocks filled', { ...OLD, ...block(B5, { WDVFirstDay: 200000 }), ...block(SHIPS, { WDVFirstDay: 100000, DepDisAllowUs38_2: 5000 }) }, {
    [`${B5}.DepreciationAtFullRate`]: 10000, [`${B5}.WDVLastDay`]: 190000, [`${SHIPS}.NetAggregateDepreciation`]: 15000,
    [`${DEP}.PlantMachinerySummary.TotPlntMach`]: 0, [`${DEP}.BuildingSummary.TotBuildng`]: 10000, [`${DEP}.ShipsSummary`]: 15000,
    [`${DEP}.TotalDepreciation`]: 25000,
  }],
];

const read = (e: FormEngine, id: string) => e.record.getJsonDataByKey(id);
const figures = (e: FormEngine, ids: readonly string[]) => Object.fromEntries(ids.map((id) => [id, Number(read(e, id) ?? 0)]));
const editable = (e: FormEngine, id: string) => ruleOf(e, id).isEditable(elem(id));
const check = (e: FormEngine, id: string, value: number) => ruleOf(e, id).changeValidation(elem(id, value));

describe('ITR-3 depreciation blocks and their summaries', () => {
  it.each(CASES)('%s', (_name, inputs, want) => {
    expect(figures(wholePassITR3(inputs), Object.keys(want))).toEqual(want);
  });

  it.each(CASES)('%s: typed one input at a time, then recomputed whole, gives the same figures', (_name, inputs, want) => {
    const e = typedPassITR3(inputs);
    expect(figures(e, Object.keys(want).filter((k) => !editable(e, k)))).toEqual(Object.fromEntries(Object.entries(want).filter(([k]) => !editable(e, k))));
    // The computed rows (an amount typed into a row the block then zeroes counts as 0 until the whole return is recomputed).
    const ids = [...e.fields.keys()].filter((k) => /^Schedule(DPM|DOA|DEP|DCG)\./.test(k) && e.fields.get(k)!.DataType === 'integer' && !editable(e, k));
    const live = figures(e, ids);
    e.triggerAllFormulae();
    expect(figures(e, ids)).toEqual(live);
  });

  it('a section 50 entry below the block figure: the figure written in and named, the block ceases', () => {
    const e = typedPassITR3({ ...OLD, ...block(P15, { WDVFirstDay: 100000, RealizationTotalPeriod: 150000, AdditionsLessThan180Days: 30000 }) });
    const id = `${P15}.CapGainUs50`;
    const [error, warning, params] = check(e, id, 0);
    expect(messageText(error)).toMatch(/^The calculated value of Capital Gain\/Loss u\/s 50 in Sl.No 20 is \{\{dynamicKey\}\} and is different/);
    expect(params).toEqual({ dynamicKey: 20000 });
    expect(messageText(warning)).toBe("Block Depreciation - Plant and Machinery @ '15(i)' ceases to exist.");
    expect(read(e, id)).toBe(20000);
    e.change(id, read(e, id));
    expect(figures(e, [`${P15}.DepreciationAtFullRate`, `${P15}.DepreciationAtHalfRate`, `${P15}.WDVLastDay`])).toEqual({
      [`${P15}.DepreciationAtFullRate`]: 0, [`${P15}.DepreciationAtHalfRate`]: 0, [`${P15}.WDVLastDay`]: 0,
    });
  });

  it('a loss of 5,000 above the figure of −1,30,000 is kept, with the ceasing warning', () => {
    const e = wholePassITR3({ ...OLD, ...CONTINUING_SALE });
    const id = `${P15}.CapGainUs50`;
    e.record.setJsonDataByKey(id, -5000);
    const [error, warning] = check(e, id, -5000);
    expect(error).toBe('');
    expect(messageText(warning)).toMatch(/ceases to exist/);
    expect(read(e, id)).toBe(-5000);
    e.change(id, -5000);
    expect(read(e, `${P15}.TotalDepreciation`)).toBe(0);
  });

  it('the DOA text names row 17, the 40 % building its own variant; an entry of 0 at a figure of 0 passes quietly', () => {
    const e = wholePassITR3({ ...OLD, ...block('ScheduleDOA.Building.Rate40.DepreciationDetail', { RealizationTotalPeriod: 10 }), ...block(B5, { RealizationTotalPeriod: 10 }) });
    expect(messageText(check(e, `${B5}.CapGainUs50`, 0)[0])).toMatch(/in Sl.No 17 is \{\{dynamicKey\}\} and/);
    expect(messageText(check(e, 'ScheduleDOA.Building.Rate40.DepreciationDetail.CapGainUs50', 0)[0])).toMatch(/in Sl.No 17 is \{\{dynamicKey\}\}' and/);
    expect(check(e, `${SHIPS}.CapGainUs50`, 0)).toEqual(['', '', { dynamicKey: 0 }]);
  });

  it('refuses a disallowance above total depreciation and a proportionate share above the net', () => {
    const e = wholePassITR3({ ...OLD, ...FIFTEEN });
    expect(messageText(check(e, `${P15}.DepDisAllowUs38_2`, 18001)[0])).toBe("Amount cannot be more than amount in 'Total depreciation");
    expect(check(e, `${P15}.DepDisAllowUs38_2`, 18000)[0]).toBe('');
    expect(messageText(check(e, `${P15}.ProportionateAggDepreciation`, 18001)[0])).toBe('Sl no 18 can not more than Sl no 17');
    expect(messageText(check(e, `${SHIPS}.DepDisAllowUs38_2`, 1)[0])).toBe('Sl no 13 can not more than Sl no 12');
  });

  it.each([
    ['new regime', NEW, { addl: false, adjustment: true, block45: false }],
    ['old regime', OLD, { addl: true, adjustment: false, block45: true }],
    ['regime unanswered', {}, { addl: true, adjustment: true, block45: true }],
  ])('%s: what may be typed', (_name, regime, want) => {
    const e = wholePassITR3(regime);
    expect({
      addl: editable(e, `${P15}.AddlnDeprOnAssetLessThan180Days`),
      adjustment: editable(e, `${P15}.AdjustmentSec115BAC`),
      block45: editable(e, `${P45}.WDVFirstDay`) && editable(e, `${P45}.CapGainUs50`) && editable(e, P45),
    }).toEqual(want);
    expect(editable(e, `${P15}.WDVLastDay`)).toBe(false);
  });
});
