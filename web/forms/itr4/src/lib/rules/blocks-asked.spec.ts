// Which presumptive blocks a filer is asked, by the filer's answers, and the
// financial particulars a business must give: the messages Save on the
// business page, Save on the particulars page and the whole-return
// validation show for each kind of filer.
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { describe, expect, it } from 'vitest';
import { missingRequiredMembers, type RequiredMembers } from 'orvane-shared/lib/form-kit/engine-testing';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { saveMessages } from 'orvane-shared/lib/engine/testing/page-save';
import { FINANCIAL_PARTICULARS_MESSAGES as M } from '../definition/financial-particulars-messages';
import { incomePass as pass, tableText, type Inputs } from './income-testing';
import { B1 } from './business-income.ids';
import { FP_ASSETS, FP_LIABILITIES, FP_REQUIRED, FPG } from './financial-particulars.ids';

const MANDATORY = 'common.errors.basic.0';
/** The inputs of the business page a filer types into. */
const B1_INPUTS = [B1.e1a, B1.e1b, B1.e1c, B1.e2a, B1.e2b, B1.e3a, B1.e3b, B1.e3c, B1.e4, B1.e6];

const SHOP = { [B1.adRows]: [{ NameOfBusiness: 'Kirana shop', CodeAD: '09001' }], [B1.e1a]: 1000000, [B1.e2a]: 60000 };
const CLINIC = { [B1.adaRows]: [{ NameOfBusiness: 'Clinic', CodeADA: '18010' }], [B1.e3a]: 800000, [B1.e3]: 800000 };
const TRUCKS = {
  [B1.aeRows]: [{ NameOfBusiness: 'Haulage', CodeAE: '11008' }],
  [B1.vehicles]: [{ RegNumberGoodsCarriage: 'MH12AB1234', OwnedLeasedHiredFlag: 'OWN', TonnageCapacity: 10, HoldingPeriod: 12, PresumptiveIncome: 90000 }],
};
const PARTICULARS = Object.fromEntries(FP_REQUIRED.map((id, i) => [id, i * 1000]));

const onPage = (e: FormEngine) => Object.fromEntries(Object.entries(saveMessages(e, B1_INPUTS)).map(([id, k]) => [id, tableText(k)]));

describe('the presumptive blocks asked of each filer', () => {
  // Each case: the filer's answers, whether E4 (the profession's income) is asked, and the business page's messages on Save.
  it.each<[string, Inputs, boolean, Record<string, string>]>([
    ['a shop under 44AD only', SHOP, false, {}],
    ['a profession only, its income not yet given', CLINIC, true, { [B1.e4]: MANDATORY }],
    ['a profession only, its income given', { ...CLINIC, [B1.e4]: 400000 }, true, {}],
    ['a profession row without receipts yet', { [B1.adaRows]: [{ NameOfBusiness: 'Clinic', CodeADA: '18010' }] }, true, { [B1.e4]: MANDATORY }],
    ['a shop and a profession, the income not given', { ...SHOP, ...CLINIC }, true, { [B1.e4]: MANDATORY }],
    ['a shop and a profession, both given', { ...SHOP, ...CLINIC, [B1.e4]: 400000 }, true, {}],
    ['goods carriages only', TRUCKS, false, {}],
  ])('%s', (_, inputs, professionAsked, messages) => {
    const e = pass(inputs);
    expect(e.rules.get(B1.e4)!.isMandatory({ id: B1.e4, name: B1.e4, value: '' })).toBe(professionAsked);
    expect(onPage(e)).toEqual(messages);
  });

  it("a shop's own lines are still asked: E2a once bank receipts are given", () => {
    expect(onPage(pass({ ...SHOP, [B1.e2a]: undefined }))).toEqual({ [B1.e2a]: MANDATORY });
  });

  // The members the year's layout requires of the exported business block (the table the fake portal checks).
  const REQUIRED: RequiredMembers = JSON.parse(readFileSync(resolve(process.cwd(), '../e2e/fakes/itr4-required.json'), 'utf8'));
  const within = (t: RequiredMembers, block: string): RequiredMembers => ({ always: t.always.filter((p) => p.startsWith(block)), ifParent: t.ifParent.filter((p) => p.startsWith(block)) });
  it.each<[string, Inputs]>([
    ['a shop paid by bank only (no 8 % line asked)', SHOP],
    // Opening the business page computes E3 (0): a block of zeros only is left out of the return, so E4 is not missed.
    ['a shop whose business page was opened', { ...SHOP, [B1.e3]: 0 }],
    ['a profession', { ...CLINIC, [B1.e4]: 400000 }],
    ['goods carriages', TRUCKS],
  ])('the exported business block of %s carries every member the layout requires', (_, inputs) => {
    const e = pass(inputs);
    const bp = (JSON.parse(e.exportReturn()) as { ITR: { ITR4: Record<string, unknown> } }).ITR.ITR4;
    expect(missingRequiredMembers(within(REQUIRED, 'ScheduleBP'), bp)).toEqual([]);
  });

  it('a trader without any profession passes the whole-return check of the business section', () => {
    const e = pass({ ...SHOP, ...PARTICULARS });
    e.modifyInternalJSON();
    expect(e.validateJSON(tableText).filter((r) => r.id.startsWith(B1.section))).toEqual([]);
  });
});

describe('the financial particulars of a business (E15, E19 to E22)', () => {
  const TEXTS = FP_REQUIRED.map((id) => M[id]!.b![0]!);
  const whole = (e: FormEngine) => {
    e.modifyInternalJSON();
    return e.validateJSON(tableText).filter((r) => FP_REQUIRED.includes(r.id));
  };

  it('the messages name each line', () => {
    expect(TEXTS).toEqual([
      "Please enter amount in 'Sundry creditors'",
      "Please enter amount in 'Inventories '",
      "Please enter amount in 'Sundry debtors'",
      "Please enter amount in 'Balance with Banks'",
      "Please enter amount in 'Cash-in-hand'",
    ]);
  });

  it.each<[string, Inputs]>([
    ['a shop that never opened the page', SHOP],
    ['a shop that gave only its capital and GST rows', { ...SHOP, [FP_LIABILITIES[0]!]: 500000, [FPG.gstRows]: [{ GSTINNo: '27ABCDE1234F1Z5', AmtTurnGrossRcptGSTIN: 1000000 }] }],
    ['a profession', { ...CLINIC, [B1.e4]: 400000 }],
    ['goods carriages', TRUCKS],
  ])('missing for %s: each is asked on the page and by the whole-return check, none filled with 0', (_, inputs) => {
    const e = pass(inputs);
    expect(Object.fromEntries(Object.entries(saveMessages(e, [...FP_LIABILITIES, ...FP_ASSETS])).map(([id, k]) => [id, tableText(k)]))).toEqual(
      Object.fromEntries(FP_REQUIRED.map((id, i) => [id, TEXTS[i]])),
    );
    const errors = whole(e);
    expect(errors.map((r) => [r.id, r.err, r.path])).toEqual(FP_REQUIRED.map((id, i) => [id, TEXTS[i], 'disclosure_exempt_income/disclosure_exempt_income-financlpartclrofbusiness']));
    expect(errors.map((r) => r.fieldName)).toEqual(FP_REQUIRED.map((id) => `itr4.form.labels.${id.toLowerCase().replace(/\./g, '_')}`));
    expect(FP_REQUIRED.map((id) => e.record.getRawDataByKey(id))).toEqual(FP_REQUIRED.map(() => null));
  });

  it.each<[string, Inputs]>([
    ['given, 0 included', { ...SHOP, ...PARTICULARS }],
    ['not asked: only other-mode receipts', { [B1.adRows]: SHOP[B1.adRows], [B1.e1c]: 500000, [B1.e2b]: 40000 }],
    ['not asked: carriages whose partners take all of E5', { ...TRUCKS, [B1.e6]: 100000 }],
  ])('%s: no message', (_, inputs) => {
    const status = inputs[B1.e6] ? 'F' : 'I';
    const e = pass(inputs, status);
    expect(saveMessages(e, [...FP_LIABILITIES, ...FP_ASSETS])).toEqual({});
    expect(whole(e)).toEqual([]);
  });
});
