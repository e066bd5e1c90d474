import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { SCHEDULE_5A_TEXTS } from 'orvane-shared/lib/schedules/pass-through/schedule-5a';
import { SPI_AADHAAR_TEXT } from 'orvane-shared/lib/schedules/pass-through/spi';
import { elem, onChange, registerITR2, ruleOf, wholePassITR2, type Inputs } from '../engine-testing';

const PTI = 'SchedulePTI.SchedulePTIDtls';
const S5A = 'Schedule5A2014';
const CC5A = 'PartA_GEN1.FilingStatus.PortugeseCC5A';
const get = (e: FormEngine, id: string) => e.record.getJsonDataByKey(id);
const amt = (amount: number, lossShare?: number, tds = 0) => ({ AmountOfInc: amount, ...(lossShare === undefined ? {} : { CurrYrLossShareByInvstFund: lossShare }), TDSAmount: tds });

const ROW: Inputs = {
  InvstmntCvrdUs115UA115UB: 'A',
  BusinessName: 'Fund',
  IncFromHP: amt(1000, 300, 10),
  CapitalGainsPTI: { STCG_Sec111A: amt(500, 100, 5), STCG_Others: amt(200, 50, 1), LTCG_Sec112A: amt(80, 100) },
  OS_Dividend: amt(100, undefined, 10),
  OS_Others: amt(50),
  IncClmdPTI: { Sec23FBB: amt(40), SecBIncExmptDtl: { SecBCIncExmptDtl: amt(7) } },
};

// [block or part, column, value]
const NETS: Array<[string, string, number]> = [
  ['IncFromHP', 'NetIncomeLoss', 700],
  ['CapitalGainsPTI.STCG_Sec111A', 'NetIncomeLoss', 400],
  ['CapitalGainsPTI.ShortTermCG', 'AmountOfInc', 700],
  ['CapitalGainsPTI.ShortTermCG', 'CurrYrLossShareByInvstFund', 150],
  ['CapitalGainsPTI.ShortTermCG', 'TDSAmount', 6],
  ['CapitalGainsPTI.ShortTermCG', 'NetIncomeLoss', 550],
  // A loss share above the income gives a loss.
  ['CapitalGainsPTI.LongTermCG', 'NetIncomeLoss', -20],
  ['IncOthSrc', 'AmountOfInc', 150],
  ['IncOthSrc', 'NetIncomeLoss', 150],
  ['IncOthSrc', 'TDSAmount', 10],
  ['IncClmdPTI.TotalSec23FBB', 'NetIncomeLoss', 47],
];

describe('Schedule PTI', () => {
  it.each(NETS)('%s %s is %d', (path, column, value) => {
    expect(get(wholePassITR2({ [PTI]: [ROW] }), `${PTI}.0.${path}.${column}`)).toBe(value);
  });

  it('gives Schedule HP and Schedule EI their pass-through totals', () => {
    const engine = wholePassITR2({ [PTI]: [ROW, { IncFromHP: amt(50, 0) }] });
    expect(get(engine, 'ScheduleHP.PassThroghIncome')).toBe(750);
    expect(get(engine, 'ScheduleEI.PassThrIncNotChrgblTax')).toBe(47);
  });

  it('requires the section code of an exempt part with income', () => {
    const engine = wholePassITR2({ [PTI]: [ROW] });
    const code = (p: string) => `${PTI}.0.IncClmdPTI.${p}.SectionCode`;
    expect(ruleOf(engine, code('SecBIncExmptDtl')).isMandatory(elem(code('SecBIncExmptDtl')))).toBe(true);
    expect(ruleOf(engine, code('SecCIncExmptDtl')).isMandatory(elem(code('SecCIncExmptDtl')))).toBe(false);
  });

  it('live recomputation equals the whole pass', () => {
    const whole = wholePassITR2({ [PTI]: [ROW] });
    const typed = registerITR2('2026-07-15');
    typed.triggerAllFormulae();
    const type = (path: string, v: unknown) => {
      if (v !== null && typeof v === 'object') for (const [k, x] of Object.entries(v)) type(`${path}.${k}`, x);
      else typed.change(path, v);
    };
    type(`${PTI}.0`, ROW);
    for (const [path, column] of NETS) expect(get(typed, `${PTI}.0.${path}.${column}`)).toBe(get(whole, `${PTI}.0.${path}.${column}`));
    expect(get(typed, 'ScheduleEI.PassThrIncNotChrgblTax')).toBe(47);
    // A row added whole is computed too.
    const added = registerITR2('2026-07-15');
    added.triggerAllFormulae();
    added.change(PTI, structuredClone([ROW]));
    for (const [path, column] of NETS) expect(get(added, `${PTI}.0.${path}.${column}`)).toBe(get(whole, `${PTI}.0.${path}.${column}`));
  });
});

describe('Schedule 5A', () => {
  const hp = (received: number, apportioned: number, tds: number, tdsApportioned: number) => ({
    IncRecvdUndHead: received,
    AmtApprndOfSpouse: apportioned,
    AmtTDSDeducted: tds,
    TDSApprndOfSpouse: tdsApportioned,
  });
  const with5A = (heads: Inputs) => wholePassITR2({ [CC5A]: 'Y', ...Object.fromEntries(Object.entries(heads).map(([h, v]) => [`${S5A}.${h}`, v])) });

  it.each([
    ['TDS apportioned above TDS deducted', hp(1000, 500, 100, 150), 'TDSApprndOfSpouse', 150, SCHEDULE_5A_TEXTS.tdsApportionedAboveDeducted],
    ['TDS deducted above the income', hp(1000, 500, 1200, 0), 'AmtTDSDeducted', 1200, SCHEDULE_5A_TEXTS.tdsAboveReceived],
    ['apportioned above the income', hp(1000, 1500, 0, 0), 'AmtApprndOfSpouse', 1500, SCHEDULE_5A_TEXTS.apportionedAboveReceived],
    ['negative TDS', hp(1000, 500, 100, 0), 'TDSApprndOfSpouse', -5, SCHEDULE_5A_TEXTS.negative],
    ['a loss under the head', hp(-1000, -1000, 0, 0), 'IncRecvdUndHead', -1000, ''],
    ['a loss apportioned', hp(-1000, -1000, 0, 0), 'AmtApprndOfSpouse', -1000, ''],
    ['within every limit', hp(1000, 500, 100, 50), 'TDSApprndOfSpouse', 50, ''],
  ])('%s', (_n, head, field, value, text) => {
    const engine = with5A({ HPHeadIncome: head });
    expect(onChange(engine, `${S5A}.HPHeadIncome.${field}`, value)[0]).toBe(text);
  });

  it('totals each column over the heads', () => {
    const engine = with5A({ HPHeadIncome: hp(1000, 500, 100, 50), CapGainHeadIncome: hp(-200, -100, 0, 0), OtherSourcesHeadIncome: hp(300, 100, 30, 10) });
    expect(get(engine, `${S5A}.TotalHeadIncome`)).toEqual(hp(1100, 500, 130, 60));
  });

  it('typed field by field, the totals equal the whole pass', () => {
    const heads = { HPHeadIncome: hp(1000, 500, 100, 50), OtherSourcesHeadIncome: hp(300, 100, 30, 10) };
    const whole = with5A(heads);
    const typed = registerITR2('2026-07-15');
    typed.triggerAllFormulae();
    typed.change(CC5A, 'Y');
    for (const [h, v] of Object.entries(heads)) for (const [f, x] of Object.entries(v)) typed.change(`${S5A}.${h}.${f}`, x);
    expect(get(typed, `${S5A}.TotalHeadIncome`)).toEqual(get(whole, `${S5A}.TotalHeadIncome`));
  });

  it('is shown and required under the Portuguese Civil Code only, the Aadhaar without a PAN', () => {
    const on = with5A({});
    expect(ruleOf(on, S5A).isMandatory(elem(S5A))).toBe(true);
    expect(ruleOf(on, `${S5A}.AadhaarOfSpouse`).isMandatory(elem(`${S5A}.AadhaarOfSpouse`))).toBe(true);
    on.change(`${S5A}.PANOfSpouse`, 'ABCPE1234F');
    expect(ruleOf(on, `${S5A}.AadhaarOfSpouse`).isMandatory(elem(`${S5A}.AadhaarOfSpouse`))).toBe(false);
    const off = wholePassITR2({ [CC5A]: 'N' });
    expect(ruleOf(off, S5A).isAvailable(elem(S5A))).toBe(false);
  });
});

describe('Schedule SPI', () => {
  it.each([
    ['000000000000', SPI_AADHAAR_TEXT],
    ['111111111111', SPI_AADHAAR_TEXT],
    ['234123412346', ''],
  ])('Aadhaar %s', (aadhaar, text) => {
    const engine = wholePassITR2({ 'ScheduleSPI.SpecifiedPerson': [{ SpecifiedPersonName: 'A', AmtIncluded: -50, HeadIncIncluded: 'OS' }] });
    expect(onChange(engine, 'ScheduleSPI.SpecifiedPerson.0.AaadhaarOfSpecPerson', aadhaar)[0]).toBe(text);
  });
});
