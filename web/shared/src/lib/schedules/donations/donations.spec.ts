import { SCHEDULE_VIA_CONTRIBUTION_YEAR, SCHEDULE_DONATIONS } from '../deductions/schedule-via';
import {
  cashAboveLimit, cashTwiceForPan, contributionDateRefusal, doneesWithTyped, EXEMPT_DONEE_PAN, isOwnPan, panAndArnTwice, panInOtherClass, panInOtherRow, sameDoneeInClass,
  type DoneeRow,
} from './checks';
import { contributions80GGC, donations80G, donations80GGA, eligible80GRow, otherDeductionsForLimit, qualifyingLimit, withinQualifyingLimit } from './donations';
import { donatedCell, donationTotals, g80RowsOf } from './cells';

const row = (cls: string, other: number, cash = 0) => ({ class: cls, cash, other });
/** A record that keeps halves as they are, as ITR-3's does. */
const HALVES_KEPT = { ...SCHEDULE_DONATIONS, roundHalves: false };

describe('80G with the ITR-2 figures', () => {
  it.each([
    ['B', 3000, 1000, 500],
    ['B', 2000, 1001, 1501],
    ['D', 0, 3, 2],
    ['A', 2000, 0, 2000],
    ['C', 2001, 5000, 5000],
  ])('a class %s row of cash %d and other mode %d is eligible for %d', (cls, cash, other, want) => {
    expect(eligible80GRow(cls, cash, other, 1000000, SCHEDULE_DONATIONS)).toBe(want);
  });
  it('class C takes the qualifying limit; class D then has nothing left', () => {
    expect(qualifyingLimit(1000000, 150000, SCHEDULE_DONATIONS)).toBe(85000);
    const r = donations80G([row('C', 100000), row('D', 100000)], 1000000, 150000, SCHEDULE_DONATIONS);
    expect([r.limit, r.byClass.C, r.byClass.D, r.eligible]).toEqual([85000, 85000, 0, 85000]);
  });
  it('class D alone: the row is eligible for half, the class for half the limit', () => {
    expect(eligible80GRow('D', 0, 100000, 1000000, SCHEDULE_DONATIONS)).toBe(50000);
    expect(donations80G([row('D', 100000)], 1000000, 150000, SCHEDULE_DONATIONS).byClass.D).toBe(42500);
  });
  it('classes A and B are capped by the base, which leaves out the special-rate income', () => {
    // GTI 1000000 of which 700000 at special rates: the base is 300000.
    const r = donations80G([row('A', 250000), row('B', 200000)], 1000000 - 700000, 0, SCHEDULE_DONATIONS);
    expect([r.byClass.A, r.byClass.B, r.limit]).toEqual([250000, 100000, 30000]);
  });
  it('the other deductions of the limit include sections of the form and 80GG up to 60000', () => {
    expect(otherDeductionsForLimit({ '80C': 150000, '80QQB': 20000, '80G': 999 }, 90000, 1000000, SCHEDULE_DONATIONS)).toBe(230000);
  });
});

describe('80GGA and 80GGC with the ITR-2 figures', () => {
  it('80GGA counts cash up to 2000 only and caps each row by the base', () => {
    expect(donations80GGA([{ cash: 2500, other: 1000 }, { cash: 1500, other: 0 }, { cash: 0, other: 90000 }], 50000, SCHEDULE_DONATIONS))
      .toEqual({ claimed: 95000, eligible: 1000 + 1500 + 50000 });
  });
  it.each([
    [[{ cash: 5000, other: 0 }], 1000000, { claimed: 5000, allowed: 0 }],
    [[{ cash: 0, other: 40000 }, { cash: 0, other: 30000 }], 50000, { claimed: 70000, allowed: 50000 }],
  ])('80GGC rows %j with GTI %d: %o', (rows, gti, want) => {
    expect(contributions80GGC(rows, gti, SCHEDULE_DONATIONS)).toEqual(want);
  });
  it.each([
    ['2026-04-01', '2026-07-31', 'outsideYear'],
    ['2026-04-01', '2026-03-20', 'afterToday'],
    ['2025-03-31', '2026-07-31', 'outsideYear'],
    ['2025-04-01', '2026-07-31', undefined],
    ['2026-03-31', '2026-07-31', undefined],
  ])('an 80GGC contribution on %s with today %s: %s', (date, today, want) => {
    expect(contributionDateRefusal(date, today, SCHEDULE_VIA_CONTRIBUTION_YEAR)).toBe(want);
  });
});

describe('80G duplicate checks', () => {
  const rows: DoneeRow[] = [
    { class: 'A', pan: 'ABCDE1234F', cash: 1000 },
    { class: 'B', pan: 'ABCDE1234F' },
    { class: 'A', pan: EXEMPT_DONEE_PAN, cash: 500 },
    { class: 'B', pan: EXEMPT_DONEE_PAN, cash: 500 },
    { class: 'D', pan: 'PQRSX9876Z', arn: 'ARN1', cash: 900 },
    { class: 'D', pan: 'PQRSX9876Z', arn: 'ARN1' },
    { class: 'D', pan: 'PQRSX9876Z', arn: 'ARN2' },
    { class: 'C', pan: 'LMNOP4321Q', cash: 100 },
    { class: 'D', pan: 'LMNOP4321Q', arn: 'ARN3', cash: 200 },
  ];
  it.each([
    [0, true], [1, true], [2, false], [3, false], [4, false], [7, true],
  ])('row %d: the PAN in another class refused: %s', (at, want) => {
    expect(panInOtherClass(rows, at)).toBe(want);
  });
  it.each([[4, true], [5, true], [6, false], [8, false]])('row %d: the same PAN and ARN twice in its class: %s', (at, want) => {
    expect(panAndArnTwice(rows, at)).toBe(want);
  });
  it('cash against one PAN twice: in its own class or in any', () => {
    expect(cashTwiceForPan(rows, 7, true)).toBe(false);
    expect(cashTwiceForPan(rows, 7, false)).toBe(true);
    expect(cashTwiceForPan(rows, 2, false)).toBe(false);
    expect(cashAboveLimit(2001, SCHEDULE_DONATIONS.cashLimit)).toBe(true);
    expect(cashAboveLimit(2000, SCHEDULE_DONATIONS.cashLimit)).toBe(false);
  });
});

describe('an 80GGA donee PAN given twice', () => {
  it.each<[string, Record<string, unknown>[], number, unknown, boolean]>([
    ['two empty PANs', [{ DoneePAN: '' }, {}], 1, '', false],
    ['an empty PAN beside a filled one', [{ DoneePAN: 'AAATR1234Q' }, {}], 1, '', false],
    ['two equal PANs', [{ DoneePAN: 'AAATR1234Q' }, {}], 1, 'AAATR1234Q', true],
    ['equal but for case', [{ DoneePAN: 'aaatr1234q' }, {}], 1, 'AAATR1234Q', true],
    ['only its own row', [{ DoneePAN: 'AAATR1234Q' }], 0, 'AAATR1234Q', false],
  ])('%s', (_name, rows, at, value, want) => {
    expect(panInOtherRow(rows, at, value)).toBe(want);
  });
});

describe('80G and 80GGC with halves kept and two bases', () => {
  // GTI 5,00,000 less special-rate income 1,00,000 caps A and B; the limit is taken of GTI itself.
  it('takes the qualifying limit of its own base and keeps halves as whole rupees', () => {
    const r = donations80G([row('B', 3001), row('C', 40000), row('D', 20000)], 400000, 150000, HALVES_KEPT, 500000);
    expect([r.limit, r.byClass.B, r.byClass.C, r.byClass.D]).toEqual([35000, 1500.5, 35000, 0]);
    expect(Math.trunc(eligible80GRow('B', 0, 3001, 400000, HALVES_KEPT))).toBe(1500);
  });
  it.each([
    ['C', 40000, { limit: 35000, byClass: { A: 0, B: 0, C: 35000, D: 0 } }, 35000],
    ['C', 40000, { limit: 0, byClass: { A: 0, B: 0, C: 0, D: 0 } }, 0],
    ['D', 10000, { limit: 35000, byClass: { A: 0, B: 0, C: 35000, D: 0 } }, 0],
    ['D', 10000, { limit: 35000, byClass: { A: 0, B: 0, C: 0, D: 0 } }, 10000],
    ['D', 10000, { limit: 15000, byClass: { A: 0, B: 0, C: 0, D: 0 } }, 7500],
    ['A', 10000, { limit: 0, byClass: { A: 0, B: 0, C: 0, D: 0 } }, 10000],
  ])('a class %s row eligible for %d within %o: %d', (cls, eligible, totals, want) => {
    expect(withinQualifyingLimit(cls, eligible, totals)).toBe(want);
  });
  it('80GGC caps each row by one base and the total by another', () => {
    expect(contributions80GGC([{ cash: 0, other: 20000 }, { cash: 0, other: 20000 }], 15000, HALVES_KEPT, 25000)).toEqual({ claimed: 40000, allowed: 25000 });
  });
});

describe('one scan of a class for the same donee', () => {
  const d = (pan: string, arn: string, cash = 0): DoneeRow => ({ class: 'D', pan, arn, cash });
  it.each<[string, DoneeRow[], number, string, string | undefined]>([
    ['the same PAN and ARN', [d('PQRSX9876Z', 'A1'), d('PQRSX9876Z', 'A1')], 1, '', 'sameArn'],
    ['one ARN empty', [d('PQRSX9876Z', ''), d('PQRSX9876Z', 'A1')], 1, '', 'sameArn'],
    ['other ARNs, both in cash', [d('PQRSX9876Z', 'A1', 500), d('PQRSX9876Z', 'A2', 100)], 1, '', 'cashTwice'],
    ['other ARNs, one in cash', [d('PQRSX9876Z', 'A1', 500), d('PQRSX9876Z', 'A2')], 1, '', undefined],
    ['the exempt PAN left out', [d(EXEMPT_DONEE_PAN, 'A1'), d(EXEMPT_DONEE_PAN, 'A1')], 1, EXEMPT_DONEE_PAN, undefined],
    ['the exempt PAN scanned', [d(EXEMPT_DONEE_PAN, 'A1'), d(EXEMPT_DONEE_PAN, 'A1')], 1, '', 'sameArn'],
    ['another class', [{ class: 'C', pan: 'PQRSX9876Z', arn: 'A1' }, d('PQRSX9876Z', 'A1')], 1, '', undefined],
  ])('%s', (_name, rows, at, exempt, want) => {
    expect(sameDoneeInClass(rows, at, exempt)).toBe(want);
  });
});

describe('the donees a check looks at', () => {
  const donee = (pan: string, cash: number, arn = '') => ({ DoneePAN: pan, ArnNbr: arn, DonationAmtCash: cash });
  const tables = [
    { class: 'A', rows: [donee('AAAPA1111A', 100)] },
    { class: 'D', rows: [donee('BBBPB2222B', 0, 'R1'), donee('CCCPC3333C', 50, 'R2')] },
  ];
  it('puts the typed value in its stored row, in table order across the classes', () => {
    const d = doneesWithTyped(tables, { table: 1, row: 1, cell: 'pan', value: 'AAAPA1111A' });
    expect(d.at).toBe(2);
    expect(d.rows[2]).toEqual({ class: 'D', pan: 'AAAPA1111A', arn: 'R2', cash: 50 });
    expect(panInOtherClass(d.rows, d.at)).toBe(true);
  });
  it('adds a row not stored yet under its table\'s class, from what the page holds of it', () => {
    const d = doneesWithTyped(tables, { table: 0, row: 1, cell: 'cash', value: '300' }, donee('BBBPB2222B', 0, 'R9'));
    expect(d.rows[d.at]).toEqual({ class: 'A', pan: 'BBBPB2222B', arn: 'R9', cash: 300 });
    expect(doneesWithTyped(tables, { table: 0, row: 5, cell: 'pan', value: 'x' }).rows[3]).toEqual({ class: 'A', pan: 'x', arn: '', cash: 0 });
  });
  it('knows the taxpayer\'s own PAN whatever its case, and never an empty one', () => {
    expect([isOwnPan('aaapa1111a', ['AAAPA1111A', '']), isOwnPan('', ['', '']), isOwnPan('BBBPB2222B', ['AAAPA1111A'])]).toEqual([true, false, false]);
  });
});

describe('the cells every donation table has', () => {
  const tables: Record<string, unknown[]> = {
    T: [{ DonationAmtCash: 100, DonationAmtOtherMode: 250 }, { DonationAmtCash: -5, DonationAmtOtherMode: '40' }],
    'Schedule80G.Don50PercentApprReqd.DoneeWithPan': [{ DonationAmtCash: 10, DonationAmtOtherMode: 0 }],
  };
  const r = { rows: (id: string) => (tables[id] ?? []) as Array<Record<string, unknown>> };
  it('sums cash, other mode and both over the rows, a negative amount counting nothing', () => {
    const cells = donationTotals<typeof r>('T', { cash: 'c', other: 'o', total: 't' });
    expect(cells.map((c) => [c.id, c.formula(r, { name: c.id } as never)])).toEqual([['c', 100], ['o', 290], ['t', 390]]);
    expect(donatedCell<typeof r>('T', (x) => x.rows('T')[1]).formula(r, { name: 'T.1.DonationAmt' } as never)).toBe(40);
  });
  it('takes the 80G rows under the class of their table', () => {
    expect(g80RowsOf(r)).toEqual([{ class: 'D', cash: 10, other: 0 }]);
  });
});
