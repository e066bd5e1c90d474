import { describe, expect, it } from 'vitest';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { wholePassITR3, elem, messageText, registerITR3, ruleOf, typedPassITR3 } from '../engine-testing';
import { ESOP_TEXTS } from './esop';

type Inputs = Record<string, unknown>;
const E = 'ScheduleESOP';
const block = (b: string) => `${E}.ScheduleESOP${b}_Type`;
const ev = (b: string) => `${block(b)}.ScheduleESOPEventDtls`;
const sales = (b: string) => `${ev(b)}.ScheduleESOPEventDtlsType`;
const START_UP = { [`${E}.PanofStartUp`]: 'AAAAA1234A', [`${E}.DPIITRegNo`]: 'DIPP1234' };
// Sale rows first: a row added later comes in through its table, which recomputes the list's dependants.
const filled = (b: string, bf: number, type: string, ceased: string, rows: Inputs[] = []): Inputs => ({
  ...(rows.length ? { [sales(b)]: rows } : {}), [`${block(b)}.TaxDeferredBFEarlierAY`]: bf, [`${ev(b)}.SecurityType`]: type, [`${ev(b)}.CeasedEmployee`]: ceased,
});
const read = (e: FormEngine, id: string) => e.record.getJsonDataByKey(id);
const schedule = (e: FormEngine) => read(e, E);

// Each case: inputs and [col 7, balance] of its block.
const CASES: Array<[string, string, Inputs, [number, number]]> = [
  ['2021-22, not sold: the whole deferral falls due', '2122', filled('2122', 50000, 'NS', 'N'), [50000, 0]],
  ['2023-24 partly sold for 30,000, still employed', '2324', filled('2324', 80000, 'PS', 'N', [{ Date: '2025-06-01', TaxAttributedAmt: 30000 }]), [30000, 50000]],
  ['2023-24 fully sold', '2324', filled('2324', 80000, 'FS', 'N', [{ Date: '2025-06-01' }]), [80000, 0]],
  ['2024-25 ceased with shares not sold', '2425', { ...filled('2425', 40000, 'NS', 'Y'), [`${ev('2425')}.DateOfCeasing`]: '2025-09-01' }, [40000, 0]],
  ['2025-26 not sold, still employed', '2526', filled('2526', 40000, 'NS', 'N'), [0, 40000]],
];

describe('ITR-3 Schedule ESOP', () => {
  it.each(CASES)('%s', (_, b, inputs, [payable, balance]) => {
    const whole = wholePassITR3({ ...START_UP, ...inputs });
    expect([read(whole, `${block(b)}.TaxPayableCurrentAY`), read(whole, `${block(b)}.BalanceTaxCF`)]).toEqual([payable, balance]);
    expect(read(whole, `${block(b)}.AssessmentYear`)).toBe(`20${b.slice(0, 2)}-${b.slice(2)}`);
    expect(schedule(typedPassITR3({ ...START_UP, ...inputs }))).toEqual(schedule(whole));
  });

  it('a full sale sets every sale row to the deferral: one row passes the sum check, two do not', () => {
    const one = wholePassITR3({ ...START_UP, ...filled('2324', 80000, 'FS', 'N', [{ Date: '2025-06-01' }]) });
    const bf = `${block('2324')}.TaxDeferredBFEarlierAY`;
    expect(read(one, `${sales('2324')}.0.TaxAttributedAmt`)).toBe(80000);
    expect(messageText(ruleOf(one, bf).saveValidation(elem(bf)))).toBe('');
    const two = wholePassITR3({ ...START_UP, ...filled('2324', 80000, 'FS', 'N', [{ Date: '2025-06-01' }, { Date: '2025-07-01' }]) });
    expect(read(two, `${block('2324')}.TotalTaxAttributedAmt22`)).toBe(160000);
    expect(messageText(ruleOf(two, bf).saveValidation(elem(bf)))).toBe(ESOP_TEXTS.sumAboveDeferral);
    // A sale without a dated row is refused in the early blocks.
    const undated = wholePassITR3({ ...START_UP, ...filled('2223', 10000, 'PS', 'N', [{ TaxAttributedAmt: 5000 }]) });
    expect(messageText(ruleOf(undated, sales('2223')).saveValidation(elem(sales('2223'))))).toBe(ESOP_TEXTS.datedSale);
  });

  it('the date of ceasing: required in 2021-22 to 2023-24, optional later, emptied on "N"', () => {
    const e = wholePassITR3({ ...START_UP, ...filled('2324', 1000, 'NS', 'Y'), ...filled('2425', 1000, 'NS', 'Y') });
    const early = `${ev('2324')}.DateOfCeasing`;
    const late = `${ev('2425')}.DateOfCeasing`;
    expect(ruleOf(e, early).isMandatory(elem(early))).toBe(true);
    expect(ruleOf(e, late).isMandatory(elem(late))).toBe(false);
    expect(ruleOf(e, late).isEditable(elem(late))).toBe(true);
    e.change(late, '2025-01-01');
    e.change(`${ev('2425')}.CeasedEmployee`, 'N');
    expect(read(e, late)).toBe('');
    expect(ruleOf(e, late).isEditable(elem(late))).toBe(false);
  });

  it.each([
    ['2425', '2023-03-31', ESOP_TEXTS.early('2024-25')],
    ['2425', '2023-04-01', ''],
    ['2122', '2020-03-31', 'Date should not be before 01/04/2020 for A.Y. 2021-22'],
    ['2526', '2026-07-16', ESOP_TEXTS.future],
    ['2526', '2026-07-15', ''],
  ])('block %s: a date of %s gives "%s"', (b, date, text) => {
    const e = wholePassITR3({ ...START_UP, ...filled(b, 1000, 'PS', 'Y', [{ Date: '' }]) }, '2026-07-15');
    for (const id of [`${ev(b)}.DateOfCeasing`, `${sales(b)}.0.Date`]) {
      expect(messageText(ruleOf(e, id).changeValidation(elem(id, date))[0]), id).toBe(text);
    }
  });

  it('the 2024-25 balance may be typed over until its inputs change; a HUF cannot open the schedule', () => {
    const e = wholePassITR3({ ...START_UP, ...filled('2425', 40000, 'NS', 'N') });
    const balance = `${block('2425')}.BalanceTaxCF`;
    expect(ruleOf(e, balance).isEditable(elem(balance))).toBe(true);
    expect(ruleOf(e, `${block('2324')}.BalanceTaxCF`).isEditable(elem(balance))).toBe(false);
    ruleOf(e, balance).changeValidation(elem(balance, 35000));
    e.change(balance, 35000);
    e.triggerAllFormulae();
    expect(read(e, balance)).toBe(35000);
    e.change(`${block('2425')}.TaxDeferredBFEarlierAY`, 45000);
    expect(read(e, balance)).toBe(45000);
    const huf = registerITR3();
    huf.record.setJsonDataByKey('PartA_GEN1.PersonalInfo.Status', 'H');
    expect(ruleOf(huf, E).isAvailable(elem(E))).toBe(false);
  });
});
