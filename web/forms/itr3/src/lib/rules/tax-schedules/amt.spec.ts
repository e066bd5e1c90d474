import { describe, expect, it } from 'vitest';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { elem, messageText, registerITR3, ruleOf } from '../engine-testing';
import { AMT_TEXTS } from './amt';
import { AMT, AMT_SOURCES as S, AMTC, amtcCell, AMTC_ROWS, CREDIT_SOURCES as CS } from './amt-ids';

type Inputs = Record<string, unknown>;
const FS = 'PartA_GEN1.FilingStatus';
const OLD = { [`${FS}.IncFrmBusOrProf`]: 'N', [`${FS}.OptOldRegimeCurrAY`]: 'Y' };
const NEW = { [`${FS}.IncFrmBusOrProf`]: 'N', [`${FS}.OptOldRegimeCurrAY`]: 'N' };

// The totals other schedules compute (total income, Chapter VI-A, BP, BFLA, the tax) stand as typed here.
const UPSTREAM = [...Object.values(S).filter((id) => id !== S.ifscUnit), ...Object.values(CS)];
function engineWith(inputs: Inputs, typed: boolean): FormEngine {
  const engine = registerITR3();
  for (const id of UPSTREAM) engine.rules.set(id, { ...ruleOf(engine, id), Formula: () => undefined });
  if (typed) {
    engine.triggerAllFormulae();
    for (const [id, v] of Object.entries(inputs)) {
      if (Array.isArray(v)) v.forEach((row, i) => Object.entries(row as Inputs).forEach(([k, x]) => engine.change(`${id}.${i}.${k}`, x)));
      else engine.change(id, v);
    }
  } else {
    for (const [id, v] of Object.entries(inputs)) engine.record.setJsonDataByKey(id, structuredClone(v));
    engine.triggerAllFormulae();
  }
  return engine;
}
const wholePassITR3 = (inputs: Inputs) => engineWith(inputs, false);
const typedPassITR3 = (inputs: Inputs) => engineWith(inputs, true);
// Total income with a heading-C deduction of `c` given out of a gross total income of total + c.
const income = (total: number, c = 0): Inputs => ({ [S.totalIncome]: total, [S.grossTotalIncome]: total + c, [S.viaPartC]: c });
const year = (y: string, gross: number, setOff = 0, used = 0) => ({ AssYr: y, AmtCreditFwd: gross, AmtCreditSetOfEy: setOff, AmtCreditUtilized: used });

const AMT_IDS = Object.values(AMT).filter((id) => id !== AMT.schedule);
const AMTC_IDS = [...Object.values(AMTC).filter((id) => id !== AMTC.schedule), AMTC_ROWS];
const read = (e: FormEngine, id: string) => e.record.getJsonDataByKey(id);
const snapshot = (e: FormEngine) => Object.fromEntries([...AMT_IDS, ...AMTC_IDS].map((id) => [id, read(e, id)]));

// Each case: inputs, and figures they must give.
const CASES: Array<[string, Inputs, Record<string, unknown>]> = [
  ['20,00,000 with an add-back pays no minimum tax', { ...OLD, ...income(1900000, 100000) }, { [AMT.adjusted]: 2000000, [AMT.tax]: 0 }],
  ['20,00,001 with an add-back pays 3,70,000', { ...OLD, ...income(1900001, 100000) }, { [AMT.headingC]: 100000, [AMT.addBack]: 100000, [AMT.adjusted]: 2000001, [AMT.tax]: 370000 }],
  ['no add-back, no minimum tax', { ...OLD, ...income(3000000) }, { [AMT.addBack]: 0, [AMT.adjusted]: 3000000, [AMT.tax]: 0 }],
  ['the 10AA deduction is added back within the business income', {
    ...OLD, ...income(2500000), [S.deduction10AA]: 400000, [S.businessAfterSetOff]: 300000,
  }, { [AMT.sez]: 300000, [AMT.adjusted]: 2800000, [AMT.tax]: 518000 }],
  ['the heading-C add-back is what the other deductions leave of the gross total income', {
    ...OLD, [S.totalIncome]: 2500000, [S.grossTotalIncome]: 2600000, [S.viaPartB]: 2400000, [S.viaPartC]: 300000,
  }, { [AMT.headingC]: 200000, [AMT.adjusted]: 2700000 }],
  ['an IFSC part of 25,00,000 in 24,00,000 pays 9 % of it', {
    ...OLD, ...income(2300000), [AMT.specified]: 100000, [S.ifscUnit]: 'Y', [AMT.ifsc]: 2500000,
  }, { [AMT.adjusted]: 2400000, [AMT.ifsc]: 2500000, [AMT.other]: -100000, [AMT.tax]: 216000 }],
  // Entries a formula overrules come first, as a stored draft would bring them.
  ['without a unit in an IFSC the IFSC part is 0', { [AMT.ifsc]: 2500000, ...OLD, ...income(2300000), [AMT.specified]: 100000 }, {
    [AMT.ifsc]: 0, [AMT.other]: 2400000, [AMT.tax]: 444000,
  }],
  ['the specified business loss is the base when it alone makes the return nil', {
    ...OLD, [S.profitBeforeTax]: -500000, [S.specifiedInProfit]: -500000, [S.specifiedIncome]: -900000, [S.deduction35AD]: 400000,
    [S.specifiedBeforeDeduction]: -500000, [AMT.specified]: 400000,
  }, { [AMT.totalIncome]: -500000, [AMT.adjusted]: 0, [AMT.tax]: 0 }],
  ['the new regime has no minimum tax', { ...NEW, ...income(3000000, 500000) }, { [AMT.headingC]: 0, [AMT.adjusted]: 0, [AMT.tax]: 0 }],
  ['normal tax 3,00,000 against 2,00,000: item 3 is 1,00,000', {
    ...OLD, [CS.minimumTax]: 200000, [CS.normalTax]: 300000, [AMTC_ROWS]: [year('2020-21', 150000, 20000, 90000)],
  }, {
    [AMTC.availableAgainst]: 100000, [amtcCell('broughtForward').replace(AMTC_ROWS, `${AMTC_ROWS}.0`)]: 130000,
    [amtcCell('carriedForward').replace(AMTC_ROWS, `${AMTC_ROWS}.0`)]: 40000, [AMTC.used]: 90000, [AMTC.laterYears]: 40000, [AMTC.currentYear]: 0,
  }],
  ['minimum tax 2,50,000 against 2,00,000: 50,000 of credit carried forward', {
    ...OLD, [CS.minimumTax]: 250000, [CS.normalTax]: 200000,
  }, { [AMTC.currentYear]: 50000, [AMTC.currentYearCopy]: 50000, [AMTC.totalGross]: 50000, [AMTC.laterYears]: 50000, [AMTC.availableAgainst]: 0 }],
  ['foreign relief above the normal tax shrinks the credit', {
    ...OLD, [CS.minimumTax]: 250000, [CS.normalTax]: 200000, [CS.relief90]: 230000,
  }, { [AMTC.currentYear]: 20000 }],
  ['the new regime uses and carries no credit', { [AMTC_ROWS]: [year('2020-21', 150000, 0, 90000)], [CS.normalTax]: 300000, ...NEW }, {
    [`${AMTC_ROWS}.0.AmtCreditUtilized`]: 0, [`${AMTC_ROWS}.0.BalAmtCreditCarryFwd`]: 0, [AMTC.used]: 0, [AMTC.laterYears]: 0,
  }],
  ['nothing is set off against the year just before this one', { ...OLD, [AMTC_ROWS]: [{ AmtCreditSetOfEy: 30000, AmtCreditFwd: 80000, AssYr: '2025-26' }] }, {
    [`${AMTC_ROWS}.0.AmtCreditSetOfEy`]: 0, [`${AMTC_ROWS}.0.AmtCreditBalBroughtFwd`]: 80000, [AMTC.currentYearLabel]: '2026-27',
  }],
];

describe('ITR-3 Schedules AMT and AMTC', () => {
  it.each(CASES)('%s', (_, inputs, want) => {
    const whole = wholePassITR3(inputs);
    for (const [id, v] of Object.entries(want)) expect(read(whole, id), id).toBe(v);
    // Typing the inputs one by one gives what the whole pass gives, and a second pass changes nothing.
    const first = snapshot(whole);
    expect(snapshot(typedPassITR3(inputs))).toEqual(first);
    whole.triggerAllFormulae();
    expect(snapshot(whole)).toEqual(first);
  });

  it('refuses credit used or set off beyond what stands, and on save beyond item 3', () => {
    const e = wholePassITR3({ ...OLD, [CS.minimumTax]: 200000, [CS.normalTax]: 300000, [AMTC_ROWS]: [year('2020-21', 150000, 20000, 0)] });
    const check = (id: string, v: number) => messageText(ruleOf(e, id).changeValidation(elem(id, v))[0]);
    expect(check(`${AMTC_ROWS}.0.AmtCreditSetOfEy`, 150001)).toBe(AMT_TEXTS.setOffAboveGross);
    expect(check(`${AMTC_ROWS}.0.AmtCreditSetOfEy`, 150000)).toBe('');
    expect(check(`${AMTC_ROWS}.0.AmtCreditUtilized`, 130001)).toBe(AMT_TEXTS.utilisedAboveBalance);
    expect(check(`${AMTC_ROWS}.0.AmtCreditUtilized`, 100000)).toBe('');
    e.change(`${AMTC_ROWS}.0.AmtCreditUtilized`, 100001);
    expect(messageText(ruleOf(e, AMTC.totalUtilised).saveValidation(elem(AMTC.totalUtilised)))).toBe(AMT_TEXTS.totalAboveAvailable);
    // The entry stays for the user to mend.
    expect(read(e, `${AMTC_ROWS}.0.AmtCreditUtilized`)).toBe(100001);
  });

  it('opens the 35AD add-back and the IFSC part only where they apply, and warns on a 35AD add-back', () => {
    const e = wholePassITR3({ ...OLD, ...income(2300000), [S.ifscUnit]: 'Y' });
    expect(ruleOf(e, AMT.ifsc).isEditable(elem(AMT.ifsc))).toBe(true);
    expect(ruleOf(e, AMT.adjusted).isEditable(elem(AMT.adjusted))).toBe(false);
    const [, warning] = ruleOf(e, AMT.specified).changeValidation(elem(AMT.specified, 1000));
    expect(messageText(warning)).toBe(AMT_TEXTS.depreciation);
    const n = wholePassITR3({ ...NEW, [S.ifscUnit]: 'Y' });
    expect(ruleOf(n, AMT.specified).isEditable(elem(AMT.specified))).toBe(false);
    expect(ruleOf(n, AMT.ifsc).isEditable(elem(AMT.ifsc))).toBe(false);
  });
});
