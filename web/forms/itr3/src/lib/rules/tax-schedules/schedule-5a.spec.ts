import { describe, expect, it } from 'vitest';
import { wholePassITR3, elem, messageText, ruleOf, typedPassITR3 } from '../engine-testing';
import { S5A, S5A_TEXTS } from './schedule-5a';

const PORTUGUESE = { 'PartA_GEN1.FilingStatus.PortugeseCC5A': 'Y' };
const amounts = (received: number, apportioned: number, tds = 0, tdsApportioned = 0) => ({
  IncRecvdUndHead: received, AmtApprndOfSpouse: apportioned, AmtTDSDeducted: tds, TDSApprndOfSpouse: tdsApportioned,
});

describe('ITR-3 Schedule 5A', () => {
  it('totals the four heads, typed one by one as in a whole pass', () => {
    const inputs = {
      ...PORTUGUESE,
      [`${S5A}.HPHeadIncome`]: amounts(100000, 50000, 1000, 500),
      [`${S5A}.CapGainHeadIncome`]: amounts(-40000, -50000),
      [`${S5A}.BusHeadIncome`]: amounts(300000, 150000, 3000, 1500),
      [`${S5A}.OtherSourcesHeadIncome`]: amounts(20000, 10000),
    };
    const want = { IncRecvdUndHead: 380000, AmtApprndOfSpouse: 160000, AmtTDSDeducted: 4000, TDSApprndOfSpouse: 2000 };
    for (const e of [wholePassITR3(inputs), typedPassITR3(inputs)]) {
      for (const [f, v] of Object.entries(want)) expect(e.record.getJsonDataByKey(`${S5A}.TotalHeadIncome.${f}`), f).toBe(v);
    }
  });

  it.each([
    // received, apportioned typed, the message
    [-40000, -50000, ''],
    [-40000, -30000, S5A_TEXTS.apportionedAboveReceived],
    [100000, 100000, ''],
    [100000, 100001, S5A_TEXTS.apportionedAboveReceived],
  ])('(ii) %s with (iii) %s: "%s"', (received, apportioned, text) => {
    const e = wholePassITR3({ ...PORTUGUESE, [`${S5A}.CapGainHeadIncome.IncRecvdUndHead`]: received });
    const id = `${S5A}.CapGainHeadIncome.AmtApprndOfSpouse`;
    expect(messageText(ruleOf(e, id).changeValidation(elem(id, apportioned))[0])).toBe(text);
  });

  it('refuses TDS apportioned above the TDS deducted, and asks for the Aadhaar only without a PAN', () => {
    const e = wholePassITR3({ ...PORTUGUESE, [`${S5A}.BusHeadIncome.AmtTDSDeducted`]: 5000 });
    const id = `${S5A}.BusHeadIncome.TDSApprndOfSpouse`;
    expect(messageText(ruleOf(e, id).changeValidation(elem(id, 5001))[0])).toBe(S5A_TEXTS.tdsApportionedAboveDeducted);
    expect(messageText(ruleOf(e, id).changeValidation(elem(id, 5000))[0])).toBe('');
    const aadhaar = `${S5A}.AadhaarOfSpouse`;
    expect(ruleOf(e, aadhaar).isMandatory(elem(aadhaar))).toBe(true);
    e.change(`${S5A}.PANOfSpouse`, 'ABCDE1234F');
    expect(ruleOf(e, aadhaar).isMandatory(elem(aadhaar))).toBe(false);
    const pan = `${S5A}.PANOfSpouse`;
    expect(messageText(ruleOf(e, pan).changeValidation(elem(pan, 'ABCDE12345'))[0])).toMatch(/^Invalid PAN/);
    const other = wholePassITR3({});
    expect(ruleOf(other, `${S5A}.NameOfSpouse`).isMandatory(elem(`${S5A}.NameOfSpouse`))).toBe(false);
  });
});
