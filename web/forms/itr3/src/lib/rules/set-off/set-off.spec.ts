import { describe, expect, it } from 'vitest';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { invertReads } from 'orvane-shared/lib/form-kit/field-records';
import { allReads } from 'orvane-shared/lib/form-kit/reads';
import { elem, messageText, registerITR3, ruleOf } from '../engine-testing';
import { T } from './texts';

type Inputs = Record<string, unknown>;
const FS = 'PartA_GEN1.FilingStatus.';
const OLD = { [`${FS}IncFrmBusOrProf`]: 'N', [`${FS}OptOldRegimeCurrAY`]: 'Y' };
// A belated return stays in the old regime only with business income and a Form 10-IEA furnished in time.
const BELATED_OLD = { [`${FS}IncFrmBusOrProf`]: 'Y', [`${FS}Form10IEAEarlierAYOldRegime`]: 'N', [`${FS}F10IEACurrAYOldRegime`]: 'Y' };
const NEW = { [`${FS}IncFrmBusOrProf`]: 'N', [`${FS}OptOldRegimeCurrAY`]: 'N' };
const SALARY = 'ScheduleS.TotIncUnderHeadSalaries';
const HP = 'ScheduleHP.TotalIncomeChargeableUnHP';
const BP = 'ITR3ScheduleBP.';
const BUSINESS = `${BP}BusinessIncOthThanSpec.NetPLBusOthThanSpec7A7B7C`;
const DEEMED_44BB = `${BP}BusinessIncOthThanSpec.DeemedProfitBusUs.Section44BB`;
const SPECULATIVE = `${BP}BusSetoffCurrYr.SpeculativeInc.IncOfCurYrAfterSetOff`;
const BUSINESS_LOSS = `${BP}BusSetoffCurrYr.LossRemainSetOffOnBus`;
const OS = 'ScheduleOS.IncOthThanOwnRaceHorse.BalanceNoRaceHorse';
const HORSES = 'ScheduleOS.IncFromOwnHorse.BalanceOwnRaceHorse';
const OS_TREATY = 'ScheduleOS.IncOthThanOwnRaceHorse.IncChargblSplRateOS.TotalAmtTaxUsDTAASchOs';
const DEPRECIATION = 'ITR3ScheduleUD.TotCurYrdepritSetoffInc';
const gain = (row: string) => `ScheduleCGFor23.CurrYrLosses.${row}.CurrYrCapGain`;
const cyla = (row: string, cell: string) => `ScheduleCYLA.${row}.IncCYLA.${cell}`;
const bfla = (row: string, cell: string) => `ScheduleBFLA.${row}.IncBFLA.${cell}`;
const year = (row: string, cell: string) => `ScheduleCFL.${row}.CarryFwdLossDetail.${cell}`;
const summary = (row: string, cell: string) => `ScheduleCFL.${row}.LossSummaryDetail.${cell}`;
const CY = {
  houseSet: 'ScheduleCYLA.TotalLossSetOff.TotHPlossCurYrSetoff',
  houseLeft: 'ScheduleCYLA.LossRemAftSetOff.BalHPlossCurYrAftSetoff',
  busSet: 'ScheduleCYLA.TotalLossSetOff.TotBusLossSetoff',
  busLeft: 'ScheduleCYLA.LossRemAftSetOff.BalBusLossAftSetoff',
  osSet: 'ScheduleCYLA.TotalLossSetOff.TotOthSrcLossNoRaceHorseSetoff',
};
const Y2018 = 'LossCFFromPrevYrToAY';
const Y2019 = 'LossCFCurrentAssmntYear';
const Y2022 = 'LossCFCurrentAssmntYear2023';
const Y2023 = 'LossCFCurrentAssmntYear2024';
const Y2025 = 'LossCFCurrentAssmntYear2026';

/** Head totals whose own schedules compute them from rows: set directly here, their formulas stood down. */
const SET_DIRECTLY = [SALARY, HP, DEPRECIATION, ...['InStcg30Per', 'InLtcg12_5Per'].map(gain)];
/** Heads other schedules build (BP, OS, UD), stood in by integer records that recompute what reads them. */
const STAND_INS = [BUSINESS, DEEMED_44BB, SPECULATIVE, BUSINESS_LOSS, OS, HORSES, OS_TREATY, DEPRECIATION,
  `${BP}SpecBusinessInc.AdjustedPLFrmSpecuBus`];
function standIns(engine: FormEngine): void {
  const formula = invertReads(allReads('ITR3'), 'formula');
  const checks = invertReads(allReads('ITR3'), 'checks');
  for (const id of STAND_INS) {
    // A head whose schedule has come meanwhile is set directly like the others.
    if (engine.fields.has(id)) engine.rules.set(id, { ...engine.rules.get(id)!, Formula: () => undefined });
    else engine.fields.set(id, { ...engine.fields.get(HP)!, AffectedIDs_Formula: formula.get(id) ?? [], AffectedIDs: checks.get(id) ?? [] });
  }
  for (const id of SET_DIRECTLY) engine.rules.set(id, { ...engine.rules.get(id)!, Formula: () => undefined });
}

const get = (e: FormEngine, id: string) => e.record.getJsonDataByKey(id);

function whole(inputs: Inputs): FormEngine {
  const engine = registerITR3();
  standIns(engine);
  for (const [id, v] of Object.entries(inputs)) engine.record.setJsonDataByKey(id, v);
  engine.triggerAllFormulae();
  engine.initFunction('ScheduleBFLA');
  return engine;
}

function typed(inputs: Inputs, then: Inputs = {}): FormEngine {
  const engine = registerITR3();
  standIns(engine);
  engine.triggerAllFormulae();
  for (const [id, v] of [...Object.entries(inputs), ...Object.entries(then)]) engine.change(id, v);
  engine.initFunction('ScheduleBFLA');
  return engine;
}

/** The three schedules' cells. */
function setOffOf(e: FormEngine): Record<string, unknown> {
  const out: Record<string, unknown> = {};
  const walk = (v: unknown, path: string) => {
    if (v !== null && typeof v === 'object') for (const [k, x] of Object.entries(v)) walk(x, `${path}.${k}`);
    else out[path] = v;
  };
  for (const k of ['ScheduleCYLA', 'ScheduleBFLA', 'ScheduleCFL']) walk(get(e, k), k);
  return out;
}

interface Case {
  name: string;
  inputs: Inputs;
  /** Typed after the inputs (the whole pass sees them with the inputs). */
  then?: Inputs;
  want: Record<string, number>;
}

const CASES: Case[] = [
  // Schedule CYLA
  {
    name: 'old regime: a house-property loss of 3,50,000 with salary 10,00,000 sets off 2,00,000 and carries 1,50,000',
    inputs: { ...OLD, [SALARY]: 1000000, [HP]: -350000 },
    want: { [cyla('Salary', 'HPlossCurYrSetoff')]: 200000, [CY.houseSet]: 200000, [CY.houseLeft]: 150000, [summary('CurrentAYloss', 'TotalHPPTILossCF')]: 150000 },
  },
  {
    name: 'new regime: the same loss is neither set off nor carried',
    inputs: { ...NEW, [SALARY]: 1000000, [HP]: -350000 },
    want: { [cyla('Salary', 'HPlossCurYrSetoff')]: 0, [CY.houseSet]: 0, [CY.houseLeft]: 0, [summary('TotalLossCFSummary', 'TotalHPPTILossCF')]: 0 },
  },
  {
    name: 'a business loss with salary only stays whole',
    inputs: { ...OLD, [SALARY]: 800000, [BUSINESS_LOSS]: 120000 },
    want: { [CY.busSet]: 0, [CY.busLeft]: 120000, [cyla('Salary', 'IncOfCurYrAfterSetOff')]: 800000, [summary('CurrentAYloss', 'BusLossOthThanSpecLossCF')]: 120000 },
  },
  {
    name: 'an other-sources loss of 1,00,000 goes to race horses, DTAA income, then salary',
    inputs: { ...OLD, [OS]: -100000, [HORSES]: 30000, [OS_TREATY]: 20000, [SALARY]: 500000 },
    want: {
      [cyla('OthSrcRaceHorse', 'OthSrcLossNoRaceHorseSetoff')]: 30000, [cyla('IncOSDTAA', 'OthSrcLossNoRaceHorseSetoff')]: 20000,
      [cyla('Salary', 'OthSrcLossNoRaceHorseSetoff')]: 50000, [CY.osSet]: 100000, [cyla('Salary', 'IncOfCurYrAfterSetOff')]: 450000,
    },
  },
  {
    name: 'a house-property loss of 1,50,000 reaches speculative income 1,00,000 after salary and business',
    inputs: { ...OLD, [SPECULATIVE]: 100000, [HP]: -150000 },
    want: { [cyla('SpeculativeInc', 'HPlossCurYrSetoff')]: 100000, [CY.houseSet]: 100000, [CY.houseLeft]: 50000 },
  },
  {
    name: 'a business loss goes to house property first, then other sources',
    inputs: { ...OLD, [HP]: 50000, [OS]: 70000, [BUSINESS_LOSS]: 100000 },
    want: { [cyla('HP', 'BusLossSetoff')]: 50000, [cyla('OthSrcExclRaceHorse', 'BusLossSetoff')]: 50000, [CY.busLeft]: 0 },
  },
  // Schedule BFLA
  {
    name: 'a brought-forward business loss of 5,00,000 stops at deemed profits and then reaches speculative income',
    inputs: { ...OLD, [BUSINESS]: 300000, [DEEMED_44BB]: 100000, [SPECULATIVE]: 400000, [year(Y2025, 'BrtFwdBusLoss')]: 500000, [year(Y2025, 'LossFrmSpecBusCF')]: 50000 },
    want: {
      [bfla('BusProfExclSpecProf', 'BFlossPrevYrUndSameHeadSetoff')]: 200000, [bfla('SpeculativeInc', 'BFlossPrevYrUndSameHeadSetoff')]: 350000,
      [bfla('BusProfExclSpecProf', 'IncOfCurYrAfterSetOffBFLosses')]: 100000, [summary('AdjTotBFLossInBFLA', 'BusLossOthThanSpecLossCF')]: 500000,
      [summary('AdjTotBFLossInBFLA', 'LossFrmSpecBusCF')]: 50000, [summary('TotalLossCFSummary', 'BusLossOthThanSpecLossCF')]: 0,
    },
  },
  {
    name: 'a short-term loss of 1,00,000 goes to 30 % gains 40,000, then to 12.5 % gains 2,00,000',
    inputs: { ...OLD, [gain('InStcg30Per')]: 40000, [gain('InLtcg12_5Per')]: 200000, [year(Y2025, 'TotalSTCGPTILossCF')]: 100000 },
    want: { [bfla('STCG30Per', 'BFlossPrevYrUndSameHeadSetoff')]: 40000, [bfla('LTCG12_5Per', 'BFlossPrevYrUndSameHeadSetoff')]: 60000 },
  },
  {
    name: 'depreciation of 10,00,000 goes to house property, never to salary',
    inputs: { ...OLD, [SALARY]: 500000, [HP]: 300000, [DEPRECIATION]: 1000000 },
    want: {
      [bfla('HP', 'BFUnabsorbedDeprSetoff')]: 300000, [bfla('HP', 'IncOfCurYrAfterSetOffBFLosses')]: 0,
      ['ScheduleBFLA.TotalBFLossSetOff.TotUnabsorbedDeprSetoff']: 300000, ['ScheduleBFLA.IncomeOfCurrYrAftCYLABFLA']: 500000,
    },
  },
  {
    name: 'a long-term loss is never set off against short-term gains',
    inputs: { ...OLD, [gain('InStcg30Per')]: 50000, [year(Y2025, 'TotalLTCGPTILossCF')]: 100000 },
    want: { [bfla('STCG30Per', 'BFlossPrevYrUndSameHeadSetoff')]: 0, [summary('TotalLossCFSummary', 'TotalLTCGPTILossCF')]: 100000 },
  },
  // Schedule CFL
  {
    name: 'house-property losses of 2018-19 and 2019-20 with 30,000 used: what is left of 2018-19 lapses',
    inputs: { ...OLD, [HP]: 30000, [year(Y2018, 'TotalHPPTILossCF')]: 100000, [year(Y2019, 'TotalHPPTILossCF')]: 50000 },
    want: { [summary('TotalOfBFLossesEarlierYrs', 'TotalHPPTILossCF')]: 150000, [summary('AdjTotBFLossInBFLA', 'TotalHPPTILossCF')]: 30000, [summary('TotalLossCFSummary', 'TotalHPPTILossCF')]: 50000 },
  },
  {
    name: 'the same losses with 1,20,000 used: 30,000 of 2019-20 goes on',
    inputs: { ...OLD, [HP]: 120000, [year(Y2018, 'TotalHPPTILossCF')]: 100000, [year(Y2019, 'TotalHPPTILossCF')]: 50000 },
    want: { [summary('TotalLossCFSummary', 'TotalHPPTILossCF')]: 30000 },
  },
  {
    name: 'a specified-business loss of 2010-11 is kept',
    inputs: { ...OLD, [year('LossCFFromPrev9thYearFromAY', 'LossFrmSpecifiedBusCF')]: 70000 },
    want: { [summary('TotalOfBFLossesEarlierYrs', 'LossFrmSpecifiedBusCF')]: 70000, [summary('TotalLossCFSummary', 'LossFrmSpecifiedBusCF')]: 70000 },
  },
  {
    name: 'a speculative loss of 2022-23 not used lapses, one of 2023-24 goes on',
    inputs: { ...OLD, [year(Y2022, 'LossFrmSpecBusCF')]: 40000, [year(Y2023, 'LossFrmSpecBusCF')]: 10000 },
    want: { [summary('TotalOfBFLossesEarlierYrs', 'LossFrmSpecBusCF')]: 50000, [summary('TotalLossCFSummary', 'LossFrmSpecBusCF')]: 10000 },
  },
  {
    // 5b typed under the new regime, then the old regime chosen: 5b is cleared.
    name: 'old regime: 5b is 0 and 5c equals 5a',
    inputs: { ...NEW, [year(Y2025, 'BrtFwdBusLoss')]: 100000, [year(Y2025, 'AdjustAccTax115BACAmt')]: 30000 },
    then: OLD,
    want: { [year(Y2025, 'AdjustAccTax115BACAmt')]: 0, [year(Y2025, 'BusLossOthThanSpecLossCF')]: 100000 },
  },
  {
    name: 'new regime: 5c = 5a − 5b',
    inputs: { ...NEW, [year(Y2025, 'BrtFwdBusLoss')]: 100000, [year(Y2025, 'AdjustAccTax115BACAmt')]: 30000 },
    want: { [year(Y2025, 'AdjustAccTax115BACAmt')]: 30000, [year(Y2025, 'BusLossOthThanSpecLossCF')]: 70000, [summary('TotalOfBFLossesEarlierYrs', 'BusLossOthThanSpecLossCF')]: 70000 },
  },
];

describe('ITR-3 set-off of losses', () => {
  for (const c of CASES) {
    it(c.name, () => {
      const w = whole({ ...c.inputs, ...c.then });
      for (const [id, v] of Object.entries(c.want)) expect([id, get(w, id)]).toEqual([id, v]);
      // Typed one field at a time, the schedules equal the whole pass.
      expect(setOffOf(typed(c.inputs, c.then))).toEqual(setOffOf(w));
    });
  }

  it('edit mode keeps typed cells while a changed salary moves columns 1 and 5, and the excess is reported', () => {
    const e = typed({ ...OLD, [SALARY]: 500000, [HP]: -100000 });
    expect(get(e, cyla('Salary', 'HPlossCurYrSetoff'))).toBe(100000);
    e.change('ScheduleCYLA.EditAutopoulatedDetail', 'Y');
    e.change(SALARY, 60000);
    expect(get(e, cyla('Salary', 'IncOfCurYrUnderThatHead'))).toBe(60000);
    expect(get(e, cyla('Salary', 'HPlossCurYrSetoff'))).toBe(100000);
    const out = cyla('Salary', 'IncOfCurYrAfterSetOff');
    expect(get(e, out)).toBe(0);
    expect(messageText(ruleOf(e, out).saveValidation(elem(out, 0)))).toBe(T.aboveIncome);
    // Back to "N": every cell is computed again.
    e.change('ScheduleCYLA.EditAutopoulatedDetail', 'N');
    expect(get(e, cyla('Salary', 'HPlossCurYrSetoff'))).toBe(60000);
  });

  it('an edited BFLA row above column 1 floors column 5 at 0 and reports it', () => {
    const e = typed({ ...OLD, [gain('InStcg30Per')]: 40000, [year(Y2025, 'TotalSTCGPTILossCF')]: 100000 });
    e.change('ScheduleBFLA.EditAutopoulatedDetail', 'Y');
    const cell = bfla('STCG30Per', 'BFlossPrevYrUndSameHeadSetoff');
    expect(ruleOf(e, cell).isEditable(elem(cell))).toBe(true);
    expect(ruleOf(e, cell).changeValidation(elem(cell, 50000))[0]).toBe('');
    e.change(cell, 50000);
    const out = bfla('STCG30Per', 'IncOfCurYrAfterSetOffBFLosses');
    expect(get(e, out)).toBe(0);
    expect(messageText(ruleOf(e, out).saveValidation(elem(out, 0)))).toBe(T.bflaAboveIncome);
    // More short-term loss than was brought forward is refused.
    expect(messageText(ruleOf(e, cell).changeValidation(elem(cell, 100001))[0])).toBe(T.shortTerm);
  });

  it('a current-year row of a section 12 return may be lowered, never raised', () => {
    const e = whole({ ...BELATED_OLD, [`${FS}ReturnFileSec`]: 12, [SALARY]: 1000000, [HP]: -350000 });
    const id = summary('CurrentAYloss', 'TotalHPPTILossCF');
    expect(ruleOf(e, id).isEditable(elem(id))).toBe(true);
    expect(ruleOf(e, id).changeValidation(elem(id, 100000))[0]).toBe('');
    expect(messageText(ruleOf(e, id).changeValidation(elem(id, 150001))[0])).toBe(T.aboveComputed);
    const other = whole({ ...OLD, [SALARY]: 1000000, [HP]: -350000 });
    expect(ruleOf(other, id).isEditable(elem(id))).toBe(false);
  });

  it('a filing date before 1 April of its year is refused, and is required once the row holds a loss', () => {
    const e = whole({ ...OLD, [year(Y2019, 'TotalHPPTILossCF')]: 5000 });
    const date = year(Y2019, 'DateOfFiling');
    expect(messageText(ruleOf(e, date).changeValidation(elem(date, '2019-03-31'))[0])).toBe('For A.Y. 2019-20 , date should be on or after 01/04/2019');
    expect(ruleOf(e, date).changeValidation(elem(date, '2019-04-01'))[0]).toBe('');
    expect(ruleOf(e, date).isMandatory(elem(date))).toBe(true);
    expect(ruleOf(e, year(Y2023, 'DateOfFiling')).isMandatory(elem(year(Y2023, 'DateOfFiling')))).toBe(false);
  });

  it('the depreciation set off is held to Schedule UD, and one that leaves income unused is reported on save', () => {
    const e = whole({ ...OLD, [HP]: 500000, [DEPRECIATION]: 400000, 'ITR3ScheduleUD.ScheduleUD': [{ AmtBFUD: 400000, AmtDeprSOCY: 400000 }] });
    const total = 'ScheduleBFLA.TotalBFLossSetOff.TotUnabsorbedDeprSetoff';
    expect(get(e, total)).toBe(400000);
    expect(ruleOf(e, total).saveValidation(elem(total, 400000))).toBe('');
    expect(messageText(ruleOf(e, total).changeValidation(elem(total, 400001))[0])).toBe(T.depreciationAboveUD);
    e.change('ScheduleBFLA.EditAutopoulatedDetail', 'Y');
    e.change(bfla('HP', 'BFUnabsorbedDeprSetoff'), 100000);
    expect(get(e, total)).toBe(100000);
    expect(messageText(ruleOf(e, total).saveValidation(elem(total, 100000)))).toBe(T.mayNotCarry);
  });

  it('CYLA: business and house-property losses on race-horse income wait for the other-sources loss', () => {
    const e = whole({ ...OLD, [HORSES]: 30000, [OS]: -10000, [SALARY]: 100000, 'ScheduleCYLA.EditAutopoulatedDetail': 'Y' });
    const cell = cyla('OthSrcRaceHorse', 'HPlossCurYrSetoff');
    expect(messageText(ruleOf(e, cell).saveValidation(elem(cell, 5000)))).toBe(T.otherSourceIncomeFirst);
    const salaryOs = cyla('Salary', 'OthSrcLossNoRaceHorseSetoff');
    expect(messageText(ruleOf(e, salaryOs).changeValidation(elem(salaryOs, 10000))[0])).toBe(T.otherSourceLossFirst);
  });

  it('the BFLA other-sources result raises the 57(1) recompute flag when it moves', () => {
    const e = typed({ ...OLD });
    e.globalVariables.set('recomputeOS3c', false);
    e.change(OS, 40000);
    expect(e.globalVariables.get('recomputeOS3c')).toBe(true);
  });
});

describe('ITR-3 set-off screens', () => {
  it('each schedule has its page on the generic screen, with the tables drawn from its field tree', async () => {
    const { ITR3_SCREENS } = await import('../../screens/itr3-screens');
    for (const [path, id] of [['schedulecyla', 'ScheduleCYLA'], ['schedulebfla', 'ScheduleBFLA'], ['schedulecfl', 'ScheduleCFL']]) {
      const screen = ITR3_SCREENS.find((s) => s.path === path);
      expect(screen?.fieldId, path).toBe(id);
      expect(screen?.rowPage).toBe(false);
    }
  });
});
