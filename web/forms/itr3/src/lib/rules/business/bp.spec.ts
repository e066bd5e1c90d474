import { describe, expect, it } from 'vitest';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { elem, messageText, registerITR3, ruleOf, typeInputs } from '../engine-testing';
import { intraHeadSetOff, nonResidentProfit } from './bp';
import { A, BP, L } from './bp-lines';
import { BP_TEXTS } from './bp-texts';
import { SPECULATIVE_KEYS } from './bp-rules';

type Inputs = Record<string, unknown>;
const FS = 'PartA_GEN1.FilingStatus';
const OLD = { [`${FS}.IncFrmBusOrProf`]: 'Y', [`${FS}.Form10IEAEarlierAYOldRegime`]: 'N', [`${FS}.F10IEACurrAYOldRegime`]: 'Y' };
const NEW = { [`${FS}.IncFrmBusOrProf`]: 'Y', [`${FS}.Form10IEAEarlierAYOldRegime`]: 'N', [`${FS}.F10IEACurrAYOldRegime`]: 'N' };
const ESR = 'ScheduleESR.DeductionUs35';
const esr = (row: string, debited: number, allowable: number) => ({ [`${ESR}.${row}.DeductUs35.AmtDebPL`]: debited, [`${ESR}.${row}.DeductUs35.AmtUs35Allowable`]: allowable });
const NOB = 'PartA_GEN2.NatOfBus.NatureOfBusiness';
const businesses = (...codes: string[]) => ({ [NOB]: codes.map((Code) => ({ Code, TradeName1: 'Trade' })) });
const PL = 'PARTA_PL';
const E = `${BP}.BusSetoffCurrYr`;

/**
 * An engine with the inputs. The accounts' totals stand as values of the open
 * page, which the rules read first, so a case needs no account rows.
 */
function engineWith(accounts: Inputs, inputs: Inputs, typed: boolean): FormEngine {
  const e = registerITR3();
  for (const [id, v] of Object.entries(accounts)) {
    e.pageValues.set(id, structuredClone(v));
  }
  if (!typed) for (const [id, v] of Object.entries(inputs)) e.record.setJsonDataByKey(id, structuredClone(v));
  e.triggerAllFormulae();
  if (typed) typeInputs(e, inputs);
  return e;
}

const read = (e: FormEngine, id: string) => e.record.getJsonDataByKey(id);
const figures = (e: FormEngine, ids: readonly string[]) => Object.fromEntries(ids.map((id) => [id, read(e, id) ?? 0]));
const editable = (e: FormEngine, id: string) => ruleOf(e, id).isEditable(elem(id));
const verdict = (e: FormEngine, id: string, value: unknown) => messageText(String(ruleOf(e, id).changeValidation(elem(id, value))[0]));
const saveCheck = (e: FormEngine, id: string) => messageText(ruleOf(e, id).saveValidation(elem(id, read(e, id))));
/** Every computed field of the schedule outside its row tables. */
const computedIds = (e: FormEngine) =>
  [...e.fields.keys()].filter((k) => k.startsWith(`${BP}.`) && e.fields.get(k)!.DataType === 'integer' && !k.includes('Dtls.') && !editable(e, k));

// Each case: the accounts' figures, the schedule's own inputs, and the figures they must give.
const CASES: Array<[string, Inputs, Inputs, Record<string, number>]> = [
  ['44AD income of 1,00,000 alone reaches 37g once', { [`${PL}.PersumptiveInc44AD.TotPersumptiveInc44AD`]: 100000 }, { ...OLD }, {
    [L.l1]: 100000, [`${A}.ProfitLossInclRefrdSec.ProfitLossUs44AD`]: 100000, [L.l4a]: 100000, [`${A}.BalancePLOthThanSpecBus`]: 0,
    [`${L.deemed}.Section44AD`]: 100000, [L.l35viii]: 100000, [L.l37g]: 100000, [L.D]: 100000,
  }],
  ['a loss at line 6 keeps its sign through 10, 13 and 37g', { [`${PL}.DebitsToPL.PBT`]: -20000 }, { ...OLD, [`${A}.ExpDebToPLExemptInc`]: 5000 }, {
    [`${A}.BalancePLOthThanSpecBus`]: -20000, [`${A}.AdjustedPLOthThanSpecBus`]: -15000, [`${A}.AdjustPLAfterDeprOthSpecInc`]: -15000, [L.l37g]: -15000,
    [L.l38]: 0, [`${E}.LossSetOffOnBusLoss`]: 15000, [`${E}.LossRemainSetOffOnBus`]: 15000,
  }],
  ['ESR 1,00,000 debited and 60,000 allowable', {}, { ...OLD, ...esr('Section35_1_i', 100000, 60000), [L.l24e]: 40000 }, {
    [L.l28]: 0, [`${A}.AnyOthIncNotInclInExpDisallowPL`]: 40000, [`${A}.TotAfterAddToPLDeprOthSpecInc`]: 40000, [L.l37g]: 40000,
  }],
  ['ESR 60,000 debited and 1,00,000 allowable', {}, { ...OLD, ...esr('Section35_1_i', 60000, 100000) }, {
    [L.l28]: 40000, [`${A}.TotDeductionAmts`]: 40000, [`${A}.PLAftAdjDedBusOthThanSpec`]: -40000, [L.l37g]: -40000,
  }],
  ['two 44BB rows of 500 and 700 both count', {
    [`${PL}.NonResidentPLDetails`]: [{ Section: '44BB', NetProfit: 500 }, { Section: '44B' }, { Section: '44BB', NetProfit: 700 }],
  }, { ...OLD }, { [`${L.deemed}.Section44BB`]: 1200, [`${L.deemed}.Section44B`]: 0, [`${A}.ProfitLossInclRefrdSec.ProfitLossUs44BB`]: 1200, [L.l35viii]: 1200 }],
  ['line 36 negative, 37a to 37e empty: 38 is 4b', {}, { ...OLD, [`${L.rows4b}.ProfitFrmActCvrdUndrRule7`]: 30000 }, {
    [L.l4b]: 30000, [`${A}.NetPLAftAdjBusOthThanSpec`]: -30000, [L.l37g]: -30000, [L.l38]: 30000,
  }],
  ['4b of 1,00,000 and 37a to 37e of 1,20,000: 38 is 0', {}, {
    ...OLD, [`${L.rows4b}.ProfitFrmActCvrdUndrRule7`]: 100000, [`${A}.ChrgblIncUndrRule7`]: 100000, [`${A}.DeemedChrgblIncUndrRule8`]: 20000,
  }, { [L.l4b]: 100000, [L.l38]: 0, [L.l37g]: 20000 }],
  ['DEP reaches 12i', {}, { ...OLD, 'ScheduleDPM.PlantMachinery.Rate15.DepreciationDetail.WDVFirstDay': 100000 }, {
    [`${A}.DepreciationAllowITAct32.DepreciationAllowUs32_1_ii`]: 15000, [`${A}.DepreciationAllowITAct32.TotDeprAllowITAct`]: 15000, [L.l37g]: -15000,
  }],
  ['E: 37g −50,000, 42 30,000, 48 40,000', { [`${PL}.NetIncomeFrmSpecActivity`]: 30000 }, {
    ...OLD, [L.l2b]: 40000, [`${A}.AnyOthAmtAllDeduct`]: 10000,
  }, {
    [L.l37g]: -50000, [L.l42]: 30000, [L.l48]: 40000, [`${E}.LossSetOffOnBusLoss`]: 50000,
    [`${E}.SpeculativeInc.BusLossSetoff`]: 30000, [`${E}.SpeculativeInc.IncOfCurYrAfterSetOff`]: 0,
    [`${E}.SpecifiedInc.BusLossSetoff`]: 20000, [`${E}.SpecifiedInc.IncOfCurYrAfterSetOff`]: 20000,
    [`${E}.TotLossSetOffOnBus`]: 50000, [`${E}.LossRemainSetOffOnBus`]: 0, [L.D]: 20000,
  }],
  ['E: 37g −50,000 with 42 −10,000', { [`${PL}.NetIncomeFrmSpecActivity`]: -10000 }, { ...OLD, [`${A}.AnyOthAmtAllDeduct`]: 50000 }, {
    [L.l37g]: -50000, [L.l42]: -10000, [`${E}.LossSetOffOnBusLoss`]: 50000, [`${E}.SpeculativeInc.IncOfCurYrUnderThatHead`]: 0,
    [`${E}.SpecifiedInc.IncOfCurYrUnderThatHead`]: 0, [`${E}.LossRemainSetOffOnBus`]: 50000, [L.D]: -50000,
  }],
  ['E: 37g positive', { [`${PL}.NetIncomeFrmSpecActivity`]: 1000 }, { ...OLD, [`${A}.DeemIncUs41`]: 4000 }, {
    [L.l37g]: 4000, [`${E}.LossSetOffOnBusLoss`]: 0, [`${E}.SpeculativeInc.BusLossSetoff`]: 0, [`${E}.SpeculativeInc.IncOfCurYrAfterSetOff`]: 1000,
    [`${E}.SpecifiedInc.IncOfCurYrAfterSetOff`]: 0, [L.D]: 5000,
  }],
];

describe('ITR-3 Schedule BP', () => {
  it.each(CASES)('%s', (_name, accounts, inputs, want) => {
    expect(figures(engineWith(accounts, inputs, false), Object.keys(want))).toEqual(want);
  });

  it.each(CASES)('%s: typed one input at a time, then recomputed whole, gives the same figures', (_name, accounts, inputs, want) => {
    const e = engineWith(accounts, inputs, true);
    expect(figures(e, Object.keys(want))).toEqual(want);
    const live = figures(e, computedIds(e));
    e.triggerAllFormulae();
    expect(figures(e, Object.keys(live))).toEqual(live);
  });

  it('keeps a typed 2a until its computed amount moves, and drops it on registration', () => {
    const e = engineWith({ [`${PL}.NetIncomeFrmSpecActivity`]: 3000 }, { ...OLD }, false);
    expect(read(e, L.l2a)).toBe(3000);
    expect(verdict(e, L.l2a, 5000)).toBe('');
    e.change(L.l2a, 5000);
    expect(e.globalVariables.get(SPECULATIVE_KEYS.flag)).toBe(true);
    e.triggerAllFormulae();
    expect(figures(e, [L.l2a, L.l39])).toEqual({ [L.l2a]: 5000, [L.l39]: 5000 });
    e.pageValues.set('TradingAccount.IncomeIntradayTrd', 500);
    e.triggerAllFormulae();
    expect(figures(e, [L.l2a, L.l39])).toEqual({ [L.l2a]: 3500, [L.l39]: 3500 });

    const reopened = engineWith({ [`${PL}.NetIncomeFrmSpecActivity`]: 3000 }, {}, false);
    reopened.record.setJsonDataByKey(L.l2a, 5000);
    reopened.triggerAllFormulae();
    expect(read(reopened, L.l2a)).toBe(3000);
  });

  it('typing the computed 2a is no override', () => {
    const e = engineWith({ [`${PL}.NetIncomeFrmSpecActivity`]: 3000 }, {}, false);
    verdict(e, L.l2a, 3000);
    expect(e.globalVariables.get(SPECULATIVE_KEYS.flag)).toBe(false);
  });

  it('status H locks 3a and 7a at 0, whatever was entered before', () => {
    const e = engineWith({}, { [L.salary3a]: 500, [L.salary7a]: 200, 'PartA_GEN1.PersonalInfo.Status': 'I' }, true);
    expect(figures(e, [L.salary3a, L.salary7a])).toEqual({ [L.salary3a]: 500, [L.salary7a]: 200 });
    expect(editable(e, L.salary3a)).toBe(true);
    e.change('PartA_GEN1.PersonalInfo.Status', 'H');
    expect(figures(e, [L.salary3a, L.salary7a, `${A}.BalancePLOthThanSpecBus`])).toEqual({ [L.salary3a]: 0, [L.salary7a]: 0, [`${A}.BalancePLOthThanSpecBus`]: 0 });
    expect([editable(e, L.salary3a), editable(e, L.salary7a)]).toEqual([false, false]);
  });

  it.each([
    ['three rows of other codes open it', ['01001', '02001', '03001'], true],
    ['two rows of other codes close it', ['01001', '02001'], false],
    ['one power-sector row opens it', ['05001'], true],
    ['one transmission-line row opens it', ['06008'], true],
  ])('line 12ii: %s', (_name, codes, open) => {
    const e = engineWith({}, { ...businesses(...codes), [L.l12ii]: 900 }, false);
    expect(editable(e, L.l12ii)).toBe(open);
    expect(read(e, L.l12ii)).toBe(open ? 900 : 0);
  });

  it.each([
    ['rubber', '01003', ['ProfitFrmActCvrdUndrRule7', 'ProfitFrmActCvrdUndrRule7A']],
    ['coffee', '01002', ['ProfitFrmActCvrdUndrRule7', 'ProfitFrmActCvrdUndrRule7B1', 'ProfitFrmActCvrdUndrRule7B1A']],
    ['tea', '01001', ['ProfitFrmActCvrdUndrRule7', 'ProfitFrmActCvrdUndrRule8']],
  ])('line 4b rows open to %s', (_name, code, open) => {
    const e = engineWith({}, businesses(code), false);
    const rows = ['ProfitFrmActCvrdUndrRule7', 'ProfitFrmActCvrdUndrRule7A', 'ProfitFrmActCvrdUndrRule7B1', 'ProfitFrmActCvrdUndrRule7B1A', 'ProfitFrmActCvrdUndrRule8'];
    expect(rows.filter((r) => editable(e, `${L.rows4b}.${r}`))).toEqual(open);
  });

  it('dividends 1,000 with 5c(i) 300: 3d(i) 800 passes its change check and fails on save', () => {
    const e = engineWith({ [`${PL}.CreditsToPL.OthIncome.Dividends`]: 1000 }, { [L.dividend5c]: 300 }, false);
    expect(verdict(e, L.dividend3d, 800)).toBe('');
    expect(verdict(e, L.dividend3d, 1001)).toBe(BP_TEXTS.dividendChange);
    e.change(L.dividend3d, 800);
    expect(saveCheck(e, L.dividend3d)).toBe(BP_TEXTS.dividendTotal);
    expect(verdict(e, L.dividend5c, 300)).toBe(BP_TEXTS.exemptDividend);
    expect(verdict(e, L.dividend5c, 200)).toBe('');
    expect(ruleOf(e, L.dividend3d).changeValidation(elem(L.dividend3d, 800))[0]).toBe('');
  });

  it('5c adds the dividend row and the further rows, whose nature is asked on save', () => {
    const e = engineWith({}, { [L.dividend5c]: 300, [L.rows5c]: [{ OperatingRevenueName: 'Agricultural', OperatingRevenueAmt: 700 }, { OperatingRevenueAmt: 50 }] }, false);
    expect(figures(e, [L.l5c, L.l5d])).toEqual({ [L.l5c]: 1050, [L.l5d]: 1050 });
    expect(read(e, L.dividendName5c)).toBe('Dividend');
    const name = `${L.rows5c}.1.OperatingRevenueName`;
    expect(messageText(ruleOf(e, name).saveValidation(elem(name, '')))).toBe(BP_TEXTS.nature);
  });

  it('5d above Schedule EI\'s total fails on save; equal to it passes', () => {
    // 5d of 1,050 (dividend 300, further rows 750) against exempt interest of 1,049 and of 1,050.
    const rows = { [L.dividend5c]: 300, [L.rows5c]: [{ OperatingRevenueName: 'Agricultural', OperatingRevenueAmt: 750 }] };
    const below = engineWith({}, { ...rows, 'ScheduleEI.InterestInc': 1049 }, false);
    expect(read(below, 'ScheduleEI.TotalExemptInc')).toBe(1049);
    expect(saveCheck(below, L.l5d)).toBe(BP_TEXTS.exemptIncome);
    const equal = engineWith({}, { ...rows, 'ScheduleEI.InterestInc': 1050 }, false);
    expect(read(equal, 'ScheduleEI.TotalExemptInc')).toBe(1050);
    expect(saveCheck(equal, L.l5d)).toBe('');
  });

  it('24e below what ESR debits beyond the deduction is refused: 39,999 fails, 40,000 passes', () => {
    const e = engineWith({}, { ...OLD, ...esr('Section35_1_i', 100000, 60000) }, true);
    expect(verdict(e, L.l24e, 39999)).toBe(BP_TEXTS.esrMinimum);
    expect(verdict(e, L.l24e, 40000)).toBe('');
    expect(e.fields.get(`${ESR}.Section35_1_i.DeductUs35.AmtDebPL`)!.AffectedIDs).toContain(L.l24e);
  });

  it.each([
    ['new regime', { ...NEW, [L.l2b]: 5000 }, false],
    ['old regime with 43 at 0', { ...OLD }, false],
    ['old regime with 43 set', { ...OLD, [L.l2b]: 5000 }, true],
  ])('line 47 under %s', (_name, inputs, open) => {
    const e = engineWith({}, { ...inputs, [L.l47]: 1000 }, false);
    expect(editable(e, L.l47)).toBe(open);
    expect(read(e, L.l47)).toBe(open ? 1000 : 0);
  });

  it('the clause of 49: closed under the new regime, asked for while 48 is income, each clause once', () => {
    const rows = [{ DedUs35ADSubSec5: 'a' }, {}];
    const old = engineWith({}, { ...OLD, [L.l2b]: 5000, [L.rows49]: rows }, false);
    const clause1 = `${L.rows49}.1.DedUs35ADSubSec5`;
    expect(editable(old, clause1)).toBe(true);
    expect(ruleOf(old, clause1).isMandatory(elem(clause1))).toBe(true);
    expect(ruleOf(old, L.rows49).isMandatory(elem(L.rows49))).toBe(true);
    const offered = ruleOf(old, clause1).EnumCondition(elem(clause1)) as string[];
    expect(offered).not.toContain('a');
    expect(offered).toContain('aa');
    expect(offered).toHaveLength(12);
    expect(editable(engineWith({}, { ...NEW, [L.rows49]: rows }, false), clause1)).toBe(false);
    expect(ruleOf(engineWith({}, { ...OLD }, false), L.rows49).isMandatory(elem(L.rows49))).toBe(false);
  });

  it('A19(b) answered "N" with business income of −1 fails the save of Schedule BP', () => {
    const e = engineWith({}, { ...OLD, [`${FS}.IncFrmBusOrProf`]: 'N', [`${A}.AnyOthAmtAllDeduct`]: 1 }, false);
    expect(read(e, L.l37g)).toBe(-1);
    expect(saveCheck(e, L.l48)).toBe(BP_TEXTS.businessAnswer);
    e.change(`${FS}.IncFrmBusOrProf`, 'Y');
    expect(saveCheck(e, L.l48)).toBe('');
  });

  it('adds the net profits of every row of a non-resident section', () => {
    const rows = [{ Section: '44B', NetProfit: 300 }, { Section: '44B' }, { Section: '44BBD', NetProfit: -20 }, { Section: '44B', NetProfit: 200 }];
    expect([nonResidentProfit(rows, '44B'), nonResidentProfit(rows, '44BBD'), nonResidentProfit(rows, '44BB')]).toEqual([500, -20, 0]);
  });

  it('sets a loss first against speculative and then against specified income', () => {
    expect(intraHeadSetOff(-50000, 30000, 40000)).toEqual({
      loss: 50000, speculative: { income: 30000, setOff: 30000, after: 0 }, specified: { income: 40000, setOff: 20000, after: 20000 }, totalSetOff: 50000, remaining: 0,
    });
  });

  it('goes through export and import with its values, the 115BBH keys and the key order', () => {
    const e = engineWith({}, {
      ...OLD, ...esr('Section35_1_i', 60000, 100000), [`${A}.ExpDebToPLOthHeadDtls.P115BBH`]: 300, [`${A}.ExpDebToPLOthHeadDtls.Us115BBG`]: 20,
      [L.dividend5c]: 100, [L.rows5c]: [{ OperatingRevenueName: 'Agricultural', OperatingRevenueAmt: 700 }], [L.l2b]: 5000, [L.rows49]: [{ DedUs35ADSubSec5: 'ag' }],
      [`${A}.DeemIncUs32AD`]: 10,
    }, false);
    const once = JSON.parse(e.exportReturn()).ITR.ITR3;
    const a = once.ITR3ScheduleBP.BusinessIncOthThanSpec;
    expect(a.ExpDebToPLOthHeadDtls['115BBH']).toBe(300);
    expect(a.IncRecCredPLOthHeadDtls['115BBH']).toBe(0);
    expect(a.IncCredPL.OtherExmptIncDtl).toEqual({ OperatingDividendName: 'Dividend', OperatingDividendAmt: 100,
      OtherExmptIncDtls: [{ OperatingRevenueName: 'Agricultural', OperatingRevenueAmt: 700 }] });
    expect(a.DebPLUs35ExcessAmt).toBe(40000);
    expect(once.ITR3ScheduleBP.SpecifiedBusinessInc.DedUs35ADSubSec5Dtls).toEqual([{ DedUs35ADSubSec5: 'ag' }]);
    const again = registerITR3();
    expect(again.importReturn(JSON.stringify({ ITR: { ITR3: once } }))).toBe('');
    again.triggerAllFormulae();
    expect(JSON.stringify(JSON.parse(again.exportReturn()).ITR.ITR3.ITR3ScheduleBP)).toBe(JSON.stringify(once.ITR3ScheduleBP));
    expect(e.fields.get('ScheduleVDA.TotIncBusiness')!.AffectedIDs_Formula).toContain(`${A}.IncRecCredPLOthHeadDtls.P115BBH`);
  });
});
