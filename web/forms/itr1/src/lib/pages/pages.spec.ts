// The return summary's figures and the tax summary's heading.
import { allTiles, completionRatio, isTileAvailable, progressOf, removeUpdatedReturnTiles, tileValue, pictureUrl } from 'orvane-shared/lib/screens/dashboard-model';
import { defaultCatalogue } from './schedules-data';
import { summaryHeading, formatAmount } from './tax-summary-details.component';
import type { ScheduleCategory } from 'orvane-shared/lib/root/schedule-catalogue';

function confirmed(n: number, total = 5): ScheduleCategory[] {
  const cat = defaultCatalogue();
  const tiles = cat[0].child;
  while (tiles.length < total) tiles.push({ ...tiles[0], SeqId: tiles.length + 1, RoutePath: `x${tiles.length}` });
  tiles.forEach((t, i) => (t.isConfirmed = i < n));
  return cat;
}

describe('return summary', () => {
  it('has the five tiles in order', () => {
    expect(allTiles(defaultCatalogue()).map((t) => t.RoutePath)).toEqual([
      'personal_information',
      'gross_total_income',
      'total_deductions',
      'tax_paid',
      'total_tax_liability',
    ]);
  });

  it('opens rows 1 to 3 with two of five tiles confirmed, and completes only at five', () => {
    const cat = confirmed(2);
    const r = completionRatio(cat);
    expect(allTiles(cat).map((t) => isTileAvailable(r, 5, t))).toEqual([true, true, true, false, false]);
    expect(r).toBe(0.4);
    expect(completionRatio(confirmed(4))).toBeLessThan(1);
    expect(completionRatio(confirmed(5))).toBe(1);
  });

  it('opens every row once all are confirmed, and the first row at the start', () => {
    expect(allTiles(confirmed(5)).every((t) => isTileAvailable(1, 5, t))).toBe(true);
    expect(allTiles(confirmed(0)).map((t) => isTileAvailable(0, 5, t))).toEqual([true, false, false, false, false]);
  });

  it.each([
    [0, 5, "Let's Get Started"],
    [3, 5, 'It’s good, keep going…'],
    [4, 5, ' You are almost there'],
    [5, 5, 'You are done! Click Proceed...'],
    [7, 10, undefined],
  ])('%i of %i confirmed shows %j', (n, total, text) => {
    expect(progressOf(completionRatio(confirmed(n, total)))?.text).toBe(text);
  });

  it('counts a catalogue without tiles as one tile', () => {
    expect(completionRatio([])).toBe(0);
    expect(completionRatio([{ CategoryName: 'General', selectAllFlag: false, TotalSelected: 0, child: [] }])).toBe(0);
  });

  it('removes the updated-return tiles', () => {
    const cat = defaultCatalogue();
    cat[0].child.push({ ...cat[0].child[0], scheduleId: 'PartA_139_8A', SeqId: 6 }, { ...cat[0].child[0], scheduleId: 'PartB_ATI', SeqId: 7 });
    removeUpdatedReturnTiles(cat);
    expect(cat[0].child).toHaveLength(5);
  });

  it('shows the PAN as stored and amounts with the rupee sign', () => {
    const [pan, gti] = allTiles(defaultCatalogue());
    expect(tileValue(pan, 'ABCPK1234F')).toBe('ABCPK1234F');
    expect(tileValue(gti, 1234567)).toBe('₹ 12,34,567');
    expect(tileValue(gti, '')).toBe('₹ 0');
  });

  it('takes the dark picture except for the keep-going one', () => {
    expect(pictureUrl('s_done', true)).toBe('assets/orvane-live-26/images/icons/s_done_d.svg');
    expect(pictureUrl('s_keep_going', true)).toBe('assets/orvane-live-26/images/icons/s_keep_going.svg');
  });
});

describe('tax summary heading', () => {
  it.each([
    [0, 0, 'itr1.screens.payment_heading', 0],
    [5200, 0, 'itr1.screens.payment_heading', 5200],
    [0, 3100, 'itr1.screens.refund_heading', 3100],
  ])('balance %i and refund %i give %s with %i', (bal, ref, key, amount) => {
    expect(summaryHeading(bal, ref)).toEqual({ key, amount });
  });

  it('formats amounts in Indian grouping', () => {
    expect(formatAmount(1234567.5)).toBe('12,34,567.5');
  });
});
