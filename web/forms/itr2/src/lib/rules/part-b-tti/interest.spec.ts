import { numberAt } from 'orvane-shared/lib/form-kit/engine-testing';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { typedPassITR2, onChange, partBTTIComputed, wholePassITR2, type Inputs } from '../engine-testing';

const CTL = (f: string) => `PartB_TTI.ComputationOfTaxLiability.${f}`;
const PAY = (f: string) => CTL(`IntrstPay.${f}`);
const A = PAY('IntrstPayUs234A');
const B = PAY('IntrstPayUs234B');
const C = PAY('IntrstPayUs234C');
const F = PAY('LateFilingFee234F');
const FI = PAY('FeeFurnish234I');
const FS = 'PartA_GEN1.FilingStatus';
const IOT = 'ScheduleOS.IncOthThanOwnRaceHorse';
const LIVE_PASS_TIMEOUT = 180_000;

const person = (interest: number, more: Inputs = {}): Inputs => ({
  'PartA_GEN1.PersonalInfo.Status': 'I', [`${FS}.ResidentialStatus`]: 'RES', 'PartA_GEN1.PersonalInfo.DOB': '1990-01-01',
  [`${FS}.OptOutNewTaxRegime`]: 'N', [`${FS}.ReturnFileSec`]: 11, [`${FS}.SeventhProvisio139`]: 'N', [`${IOT}.IntrstFrmSavingBank`]: interest, ...more,
});
const payment = (DateDep: string, Amt: number) => ({ DateDep, Amt, BSRCode: '0510308', SrlNoOfChaln: 1 });
const net = (e: FormEngine) => numberAt(e, CTL('NetTaxLiability'));

describe('interest under 234A and 234B', () => {
  it.each([['2026-07-31', 0], ['2026-08-01', 1], ['2027-01-10', 6]])('filed on %s: %s months of 234A', (date, months) => {
    const e = wholePassITR2(person(2000000, { [`${FS}.ReturnFileSec`]: 12 }), date);
    expect(net(e)).toBeGreaterThan(10000);
    expect(numberAt(e, A)).toBe(months * Math.floor(0.01 * net(e)));
  });

  it('walks 234B from April to the month of filing on the unpaid tax', () => {
    const e = wholePassITR2(person(2000000, { [`${FS}.ReturnFileSec`]: 12 }), '2026-08-01');
    expect(numberAt(e, B)).toBe(5 * Math.floor(0.01 * net(e)));
  });

  it('counts a payment of 28 February 2027 in month 11, once', () => {
    const b234 = (date?: string) =>
      numberAt(wholePassITR2(person(2000000, { [`${FS}.ReturnFileSec`]: 12, ...(date ? { 'ScheduleIT.TaxPayment': [payment(date, 300000)] } : {}) }), '2027-03-15'), B);
    const none = b234();
    // Paid in March, the month of filing: after March's interest, so no change.
    expect(b234('2027-03-01')).toBe(none);
    const feb = b234('2027-02-28');
    expect(feb).toBeLessThan(none);
    // Only March's accrual is lower: February's payment settles the interest and fees due first.
    expect(none - feb).toBeLessThan(Math.floor(0.01 * 300000) + 1);
  });

  it('lets self-assessment tax pay the interest due before the tax', () => {
    const inputs = (amount: number) => person(2000000, { [`${FS}.ReturnFileSec`]: 12, 'ScheduleIT.TaxPayment': [payment('2026-05-10', amount)] });
    const e = wholePassITR2(inputs(1), '2026-09-15');
    const c = numberAt(e, C);
    const month = Math.floor(0.01 * net(e));
    expect(c).toBeGreaterThan(0);
    // A payment of exactly the 234C interest and two months of 234B leaves the tax, and so 234B, untouched.
    const exact = wholePassITR2(inputs(c + 2 * month), '2026-09-15');
    expect(numberAt(exact, B)).toBe(6 * month);
    const more = wholePassITR2(inputs(c + 2 * month + 10000), '2026-09-15');
    expect(numberAt(more, B)).toBe(2 * month + 4 * Math.floor(0.01 * (net(e) - 10000)));
  });
});

describe('the 10000 threshold of 234B and 234C', () => {
  // An HUF has no 87A rebate: 5 % of the income above 400000 in the new regime, with cess.
  it.each([[592280, 9999, false], [592300, 10000, true]])('income %s: NET %s, interest %s', (income, want, charged) => {
    const e = wholePassITR2(person(income, { 'PartA_GEN1.PersonalInfo.Status': 'H', [`${FS}.ReturnFileSec`]: 12 }), '2026-08-01');
    expect(net(e)).toBe(want);
    expect([numberAt(e, B) > 0, numberAt(e, C) > 0]).toEqual([charged, charged]);
  });
});

describe('interest under 234C', () => {
  it.each([['1966-04-01', true], ['1966-04-02', false]])('born %s a resident senior: %s', (dob, senior) => {
    const e = wholePassITR2(person(2000000, { 'PartA_GEN1.PersonalInfo.DOB': dob, [`${FS}.ReturnFileSec`]: 12 }), '2026-08-01');
    expect(numberAt(e, B) === 0 && numberAt(e, C) === 0).toBe(senior);
  });

  it('charges nothing for the first two instalments when 12 % and 36 % were paid in time, and cuts shortfalls to 100', () => {
    const e = wholePassITR2(person(2000000));
    const tax = net(e);
    const paid = (h1: number, h2: number) =>
      numberAt(wholePassITR2(person(2000000, { 'ScheduleIT.TaxPayment': [payment('2025-06-10', h1), payment('2025-09-10', h2)] })), C);
    const h1 = Math.round(0.12 * tax);
    const h2 = Math.round(0.36 * tax) - h1;
    const withCushions = paid(h1, h2);
    const y3 = Math.round(0.03 * Math.floor((Math.round(0.75 * tax) - h1 - h2) / 100) * 100);
    const y4 = Math.round(0.01 * Math.floor((tax - h1 - h2) / 100) * 100);
    expect(withCushions).toBe(y3 + y4);
    expect(paid(h1 - 1, h2)).toBeGreaterThan(withCushions);
  });
});

describe('fees under 234F and 234I', () => {
  it.each<[string, Inputs, string, number]>([
    ['a late return with gross total income 500000', { [`${FS}.ReturnFileSec`]: 12 }, '2026-09-01', 1000],
    ['a late return with 500011 (total income above 500000)', { [`${FS}.ReturnFileSec`]: 12, [`${IOT}.IntrstFrmSavingBank`]: 500011 }, '2026-12-31', 5000],
    ['a section-13 return after December', { [`${FS}.ReturnFileSec`]: 13, [`${IOT}.IntrstFrmSavingBank`]: 600000 }, '2027-01-15', 5000],
    ['a revised return of an original filed in time',
      { [`${FS}.ReturnFileSec`]: 17, [`${FS}.OrigRetFiledDate`]: '2026-07-20', [`${IOT}.IntrstFrmSavingBank`]: 600000 }, '2026-11-01', 0],
    ['a revised return of a late original',
      { [`${FS}.ReturnFileSec`]: 17, [`${FS}.OrigRetFiledDate`]: '2026-08-20', [`${IOT}.IntrstFrmSavingBank`]: 600000 }, '2026-11-01', 5000],
    ['a return filed in time', { [`${FS}.ReturnFileSec`]: 11, [`${IOT}.IntrstFrmSavingBank`]: 600000 }, '2026-07-31', 0],
  ])('234F: %s', (_name, more, date, fee) => {
    expect(numberAt(wholePassITR2(person(500000, more), date), F)).toBe(fee);
  });

  it('charges 234I on a revised return after December and adds it to the interest due in January', () => {
    const inputs = person(2000000, { [`${FS}.ReturnFileSec`]: 17, [`${FS}.OrigRetFiledDate`]: '2026-07-20' });
    const e = wholePassITR2(inputs, '2027-01-10');
    expect([numberAt(e, F), numberAt(e, FI)]).toEqual([0, 5000]);
    expect(numberAt(wholePassITR2(inputs, '2026-12-31'), FI)).toBe(0);
  });

  it('live typing gives what the whole pass gives', () => {
    const inputs = person(2000000, { [`${FS}.ReturnFileSec`]: 12, 'ScheduleIT.TaxPayment': [payment('2025-06-10', 20000), payment('2026-09-10', 50000)] });
    const whole = wholePassITR2(inputs, '2026-10-05');
    expect([numberAt(whole, A), numberAt(whole, B), numberAt(whole, C), numberAt(whole, F)].every((x) => x > 0)).toBe(true);
    expect(partBTTIComputed(typedPassITR2(inputs, '2026-10-05'))).toEqual(partBTTIComputed(whole));
    const before = JSON.stringify(whole.record.getJsonDataByKey('PartB_TTI'));
    whole.triggerAllFormulae();
    expect(JSON.stringify(whole.record.getJsonDataByKey('PartB_TTI'))).toBe(before);
  }, LIVE_PASS_TIMEOUT);
});

describe('typing over interest and fees', () => {
  it.each([A, B, C, FI])('%s stands until its computed amount changes', (id) => {
    const inputs = person(2000000, { [`${FS}.ReturnFileSec`]: 17, [`${FS}.OrigRetFiledDate`]: '2026-08-20' });
    const e = wholePassITR2(inputs, '2027-01-10');
    // The page checks an entry, then stores it.
    expect(onChange(e, id, 123)).toEqual(['', '']);
    e.change(id, 123);
    e.triggerAllFormulae();
    e.validateJSON();
    e.triggerAllFormulae();
    expect(numberAt(e, id)).toBe(123);
    e.change(`${IOT}.IntrstFrmSavingBank`, 400000);
    expect(numberAt(e, id)).not.toBe(123);
  });

  it('never keeps an entry in 13d', () => {
    const e = wholePassITR2(person(500000, { [`${FS}.ReturnFileSec`]: 12 }), '2026-09-01');
    e.change(F, 10);
    e.triggerAllFormulae();
    expect(numberAt(e, F)).toBe(1000);
  });
});
