import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { ruleOf, elem } from '../engine-testing';
import { expectLiveEqualsWhole, numberAt, wholePass, type Inputs } from '../tax-lines-testing';
import { INCOME, INTEREST as I, PAID_TAX, SI, TAX } from '../tax-line-ids';

const PI = 'PartA_GEN1.PersonalInfo';
const FS = 'PartA_GEN1.FilingStatus';
const LIVE_TIMEOUT = 180_000;
const payment = (DateDep: string, Amt: number) => ({ DateDep, Amt, BSRCode: '0510308', SrlNoOfChaln: 1 });

/**
 * A resident below 60 under the new regime with 20,00,000 of normal income: slab tax 2,00,000, net tax liability
 * 2,08,000 with cess, nothing paid unless the case says so.
 */
const taxpayer = (more: Inputs = {}): Inputs => ({
  [`${PI}.Status`]: 'I', [`${PI}.DOB`]: '1990-01-01', [`${FS}.ResidentialStatus`]: 'RES', [`${FS}.IncFrmBusOrProf`]: 'N',
  [`${FS}.OptOldRegimeCurrAY`]: 'N', [`${FS}.ReturnFileSec`]: 11, [`${FS}.SeventhProvisio139`]: 'N',
  [INCOME.gross]: 2000000, [INCOME.total]: 2000000, [INCOME.aggregate]: 2000000, [TAX.afterRebate]: 200000, [TAX.net]: 208000,
  ...more,
});
/** A business taxpayer who stays in the new regime: no Form 10-IEA. */
const BUSINESS = { [`${FS}.IncFrmBusOrProf`]: 'Y', [`${FS}.Form10IEAEarlierAYOldRegime`]: 'N', [`${FS}.F10IEACurrAYOldRegime`]: 'N' };
const late = (more: Inputs = {}) => taxpayer({ [`${FS}.ReturnFileSec`]: 12, ...more });
const interest = (e: FormEngine) => ({ a: numberAt(e, I.i234A), b: numberAt(e, I.i234B), c: numberAt(e, I.i234C), f: numberAt(e, I.f234F), i: numberAt(e, I.f234I) });

// Quarterly interest on 2,08,000 with nothing paid: 936 + 2,808 + 4,680 + 2,080 + 0.
const C_NOTHING_PAID = 10504;

type Case = [string, Inputs, string, Partial<ReturnType<typeof interest>>];
const CASES: Case[] = [
  ['TDS leaving 9,999: no 234B or 234C, 234A on the shortfall', late({ [PAID_TAX.tds]: 198001 }), '2026-10-15', { a: 198, b: 0, c: 0 }],
  ['advance tax of exactly 90 %: no 234B', taxpayer({ [PAID_TAX.advance]: 187200 }), '2026-07-15', { b: 0 }],
  ['advance tax of 89.99 %: 234B on the 20,821 unpaid for four months', taxpayer({ [PAID_TAX.advance]: 187179 }), '2026-07-15', { b: 832 }],
  ['filed on 31 August 2026: no 234A', taxpayer(), '2026-08-31', { a: 0, b: 5 * 2080, f: 0 }],
  ['filed on 1 September 2026: one month of 234A', late(), '2026-09-01', { a: 2080, b: 6 * 2080, f: 5000 }],
  // July's payment settles the 234C interest and four months of 234B first, the rest cuts the tax before August.
  ['a payment of 15 July 2026', late({ 'ScheduleIT.TaxPayment': [payment('2026-07-15', 100000)] }), '2026-09-15',
    { a: 1268, b: 4 * 2080 + 2 * 1268, c: C_NOTHING_PAID }],
  ['a tax audit moves the due date to 31 October', taxpayer({ 'PartA_GEN2.AuditInfo.LiableSec44ABflg': 'Y' }), '2026-10-15', { a: 0, f: 0 }],
  ['without the audit the same day is two months late', late(), '2026-10-15', { a: 2 * 2080, f: 5000 }],
  ['a firm\'s transfer-pricing report moves it to 30 November',
    taxpayer({ 'ScheduleIF.PartnerFirmDetails': [{ FirmName: 'F', IsLiableToAudit: 'Y', Sec92EFirmFlag: 'Y', ProfitShareAmt: 1 }] }), '2026-11-30', { a: 0, f: 0 }],
  ['a revised return counts 234A from its late original and pays 234I',
    taxpayer({ [`${FS}.ReturnFileSec`]: 17, [`${FS}.OrigRetFiledDate`]: '2026-09-20' }), '2027-01-10', { a: 2080, f: 5000, i: 5000 }],
  ['a senior resident without business income: no 234B or 234C',
    late({ [`${PI}.DOB`]: '1960-01-01' }), '2026-09-15', { a: 2080, b: 0, c: 0 }],
  ['section 12, gross total income 6,00,000, 1 January 2027', late({ [INCOME.gross]: 600000 }), '2027-01-01', { f: 5000 }],
  ['the same with a current-year loss set off', late({ [INCOME.gross]: 600000, [INCOME.currentYearLoss]: 50000 }), '2027-01-01', { f: 5000 }],
  ['a late return within the exemption pays no fee', late({ [INCOME.gross]: 400000 }), '2026-09-15', { f: 0 }],
  // 234C
  ['234C: tax after TDS of 9,999', taxpayer({ [PAID_TAX.tds]: 198001 }), '2026-07-15', { c: 0 }],
  ['234C: nothing paid', taxpayer(), '2026-07-15', { c: C_NOTHING_PAID }],
  ['234C: 12 % paid by 16 June 2025, nothing for the first instalment',
    taxpayer({ 'ScheduleIT.TaxPayment': [payment('2025-06-16', 24960)] }), '2026-07-15', { c: 2058 + 3930 + 1830 }],
  ['234C: a payment of 17 June 2025 counts for the second instalment',
    taxpayer({ 'ScheduleIT.TaxPayment': [payment('2025-06-17', 50000)] }), '2026-07-15', { c: 936 + 1308 + 3180 + 1580 }],
  ['234C: one of 20 September 2025 still for the second',
    taxpayer({ 'ScheduleIT.TaxPayment': [payment('2025-09-20', 50000)] }), '2026-07-15', { c: 936 + 1308 + 3180 + 1580 }],
  ['234C: one of 21 September 2025 for the third',
    taxpayer({ 'ScheduleIT.TaxPayment': [payment('2025-09-21', 50000)] }), '2026-07-15', { c: 936 + 2808 + 3180 + 1580 }],
  ['234C: a shortfall of 2,150 bears 63',
    taxpayer({ 'ScheduleIT.TaxPayment': [payment('2025-10-01', 153850)] }), '2026-07-15', { c: 936 + 2808 + 63 + 541 }],
  ['234C: profit under 44AD enters from the fourth instalment',
    taxpayer({ ...BUSINESS, 'ITR3ScheduleBP.BusinessIncOthThanSpec.ProfitLossInclRefrdSec.ProfitLossUs44AD': 1000000 }),
    '2026-07-15', { c: 186 + 561 + 936 + 2080 }],
  ['234C: dividends of March raise only the fifth instalment',
    taxpayer({ 'ScheduleOS.DividendIncUs115BBDA.DateRange.Up16Of3To31Of3': 500000 }), '2026-07-15', { c: 489 + 1473 + 2457 + 1092 + 988 }],
  ['234C: treaty-rate gains of the fourth quarter carry their tax there',
    taxpayer({
      [INCOME.total]: 2100000, [INCOME.special]: 100000, [TAX.special]: 20000, [TAX.afterRebate]: 220000, [TAX.net]: 228800, [SI.tax]: 20000,
      [SI.income]: 100000, [SI.rows]: [{ SecCode: 'DTAASTCG', SplRatePercent: 1, SplRateInc: 100000, SplRateIncTax: 20000 }],
      'ScheduleCGFor23.AccruOrRecOfCG.ShortTermUnderDTAARate.DateRange.Up16Of12To15Of3': 100000,
    }), '2026-07-15', { c: 936 + 2808 + 4680 + 2288 }],
];

describe('interest and fees', { timeout: LIVE_TIMEOUT }, () => {
  it.each(CASES)('%s', (_name, inputs, date, want) => {
    const e = wholePass(inputs, date);
    expect(interest(e)).toMatchObject(want);
    expect(numberAt(e, I.total)).toBe(Object.values(interest(e)).reduce((s, x) => s + x, 0));
    expectLiveEqualsWhole(inputs, e, date);
  }, LIVE_TIMEOUT);

  it('a payment of 28 February 2027 counts in February, one of 1 March 2027 after March\'s interest', () => {
    const b = (date?: string) => numberAt(wholePass(late(date ? { 'ScheduleIT.TaxPayment': [payment(date, 100000)] } : {}), '2027-03-15'), I.i234B);
    const none = b();
    expect(b('2027-03-01')).toBe(none);
    // February's payment first settles 234C, six months of 234A, the fee and eleven months of 234B; the rest cuts March's base.
    const due = C_NOTHING_PAID + 6 * 2080 + 5000 + 11 * 2080;
    expect(none - b('2027-02-28')).toBe(2080 - Math.floor(0.01 * (208000 - (100000 - due))));
  });

  it('adds the 234I fee to what falls due in January 2027', () => {
    const inputs = taxpayer({
      [`${FS}.ReturnFileSec`]: 17, [`${FS}.OrigRetFiledDate`]: '2026-09-20', 'ScheduleIT.TaxPayment': [payment('2027-01-05', 100000)],
    });
    const e = wholePass(inputs, '2027-02-10');
    const withFee = numberAt(e, I.i234B);
    e.change(I.f234I, 0);
    // Without the fee 5,000 more of January's payment goes to the tax: February's 234B is 50 less.
    expect(withFee - numberAt(e, I.i234B)).toBe(50);
  });
});

describe('typing over interest and fees', { timeout: LIVE_TIMEOUT }, () => {
  it.each([I.i234A, I.i234B, I.i234C, I.f234I])('%s stands until its computed amount changes', (id) => {
    const inputs = taxpayer({ [`${FS}.ReturnFileSec`]: 17, [`${FS}.OrigRetFiledDate`]: '2026-09-20' });
    const e = wholePass(inputs, '2027-01-10');
    expect(ruleOf(e, id).changeValidation(elem(id, 123))[0]).toBe('');
    e.change(id, 123);
    e.triggerAllFormulae();
    expect(numberAt(e, id)).toBe(123);
    // New figures: the net tax (234A, 234B), the income the instalments rebuild (234C), total income (234I).
    e.change(TAX.net, 300000);
    e.change(INCOME.aggregate, 2500000);
    e.change(INCOME.total, 400000);
    expect(numberAt(e, id)).not.toBe(123);
  });

  it('keeps a 234F fee above 5,000 with its message until it is corrected', () => {
    const e = wholePass(late(), '2026-09-15');
    expect(ruleOf(e, I.f234F).isEditable(elem(I.f234F))).toBe(true);
    const [error, , params] = ruleOf(e, I.f234F).changeValidation(elem(I.f234F, 6000));
    expect(error).not.toBe('');
    expect(JSON.stringify(params)).toContain('5000');
    e.change(I.f234F, 6000);
    e.change(TAX.net, 210000);
    e.triggerAllFormulae();
    expect(numberAt(e, I.f234F)).toBe(6000);
    e.change(I.f234F, 100);
    e.triggerAllFormulae();
    expect(numberAt(e, I.f234F)).toBe(5000);
  });

  it('opens 234F to original, belated and modified returns only', () => {
    const editable = (section: number) => {
      const e = wholePass(taxpayer({ [`${FS}.ReturnFileSec`]: section }), '2026-09-15');
      return ruleOf(e, I.f234F).isEditable(elem(I.f234F));
    };
    expect([11, 12, 19, 17, 13].map(editable)).toEqual([true, true, true, false, false]);
  });
});
