// The financial particulars and GST turnover through the registered ITR-4
// rules: the totals, when E15 and E19 to E22 are asked for, the GSTIN form,
// the 3 crore limit on a row and on the total, and recomputing what a change
// reaches against the whole pass.
import { describe, expect, it } from 'vitest';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { FINANCIAL_PARTICULARS_MESSAGES as M } from '../definition/financial-particulars-messages';
import { at, el, enteredLast, incomePass as pass, tableText, type Inputs } from './income-testing';
import { B1 } from './business-income.ids';
import { FP_ASSETS, FP_LIABILITIES, FP_REQUIRED, FPG } from './financial-particulars.ids';

const rule = (e: FormEngine, id: string) => e.rules.get(id.replace(/\.\d+\./g, '.'))!;
const onChange = (e: FormEngine, id: string, value: unknown) => tableText(rule(e, id).changeValidation(el(id, value))[0]);
const required = (e: FormEngine) => FP_REQUIRED.map((id) => rule(e, id).isMandatory(el(id, '')));
const gst = (i: number, rel: string) => `${FPG.gstRows}.${i}.${rel}`;
const GSTIN = '27ABCDE1234F1Z5';

describe('financial particulars and GST turnover', () => {
  it('E11 to E16 of 1 to 6 give E17 = 21; no assets give E25 = 0', () => {
    const e = pass(Object.fromEntries(FP_LIABILITIES.map((id, i) => [id, i + 1])));
    expect([at(e, FPG.totalLiabilities), at(e, FPG.totalAssets)]).toEqual([21, 0]);
    const assets = pass(Object.fromEntries(FP_ASSETS.map((id) => [id, 10])));
    expect(at(assets, FPG.totalAssets)).toBe(80);
  });

  it.each<[string, Inputs, boolean]>([
    ['only other-mode receipts', { [B1.e1c]: 500000, [B1.e2b]: 30000 }, false],
    ['bank receipts', { [B1.e1a]: 500000, [B1.e2a]: 30000 }, true],
    ['cash receipts', { [B1.e1b]: 500000, [B1.e2b]: 40000 }, true],
    ['44ADA receipts', { [B1.e3a]: 500000, [B1.e3]: 500000 }, true],
  ])('E15 and E19 to E22 with %s: required %s', (_, inputs, asked) => {
    expect(required(pass(inputs))).toEqual(FP_REQUIRED.map(() => asked));
  });

  it("a family's stored 44ADA receipts count as any others and ask for them", () => {
    expect(required(pass({ [B1.e3a]: 500000, [B1.e3]: 500000 }, 'H'))).toEqual(FP_REQUIRED.map(() => true));
  });

  it.each([
    [GSTIN, ''],
    ['27abcde1234f1z5', M[FPG.gstin]!.b![3]],
    ['27ABCDE1234F1Z', M[FPG.gstin]!.b![3]],
    ['2AABCDE1234F1Z5', M[FPG.gstin]!.b![3]],
  ])('GSTIN %s', (gstin, expected) => {
    const e = pass({ [FPG.gstRows]: [{ GSTINNo: gstin, AmtTurnGrossRcptGSTIN: 1000 }] });
    expect(onChange(e, gst(0, 'GSTINNo'), gstin)).toBe(expected);
  });

  it('an amount is required beside a GSTIN only; a row above 3 crore is refused', () => {
    const e = pass({ [FPG.gstRows]: [{ GSTINNo: GSTIN }, { AmtTurnGrossRcptGSTIN: 5000 }] });
    expect(rule(e, FPG.gstAmount).isMandatory(el(gst(0, 'AmtTurnGrossRcptGSTIN'), ''))).toBe(true);
    expect(rule(e, FPG.gstAmount).isMandatory(el(gst(1, 'AmtTurnGrossRcptGSTIN'), 5000))).toBe(false);
    expect(onChange(e, gst(1, 'AmtTurnGrossRcptGSTIN'), 30000001)).toBe(M[FPG.gstAmount]!.v![0]);
    expect(onChange(e, gst(1, 'AmtTurnGrossRcptGSTIN'), 30000000)).toBe('');
  });

  it('two rows of 20,000,000 pass on their pages and are refused by the whole-return check', () => {
    const e = pass({ [FPG.gstRows]: [{ GSTINNo: GSTIN, AmtTurnGrossRcptGSTIN: 20000000 }, { GSTINNo: GSTIN, AmtTurnGrossRcptGSTIN: 20000000 }] });
    expect(at(e, FPG.gstTotal)).toBe(40000000);
    expect([0, 1].map((i) => onChange(e, gst(i, 'AmtTurnGrossRcptGSTIN'), 20000000))).toEqual(['', '']);
    e.modifyInternalJSON();
    expect(e.validateJSON(tableText).map((r) => r.err)).toContain(M[FPG.gstTotal]!.v![0]);
  });

  it.each<[string, Inputs]>([
    ['particulars', { [FP_LIABILITIES[0]!]: 100, [FP_LIABILITIES[4]!]: 50, [FP_ASSETS[2]!]: 70 }],
    ['GST rows', { [FPG.gstRows]: [{ GSTINNo: GSTIN, AmtTurnGrossRcptGSTIN: 1000 }, { AmtTurnGrossRcptGSTIN: 2000 }] }],
  ])('entering any input last gives the whole pass: %s', (_, inputs) => {
    for (const [id, last, whole] of enteredLast(pass, inputs)) expect(last, `entering ${id} last`).toEqual(whole);
  });
});
