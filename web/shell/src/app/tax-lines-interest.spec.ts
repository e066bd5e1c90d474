// One table of interest, fee and taxes-paid cases through the four forms'
// registered rules: 234A at 1 % a month on the tax unpaid after the due date,
// 234B when advance tax falls below 90 % of the assessed tax, 234C on the
// instalments of 15, 45, 75 and 100 %, 234F of 5,000 (1,000 at a total income
// of 5,00,000 or less) and the taxes paid. Each rate applies to the amount cut
// to the hundred below. A case that names fewer forms is a true difference of
// the forms: returns in ITR-3 and ITR-4 are due on 31 August, not 31 July.
import { describe, expect, it } from 'vitest';
import { ALL, linesOf, type Filer, type Form, type Line } from './tax-lines-testing';

/** 234A, 234B, 234C, 234F, taxes paid. */
type Lines = [number, number, number, number, number];
const LINES: readonly Line[] = ['int234A', 'int234B', 'int234C', 'fee234F', 'taxesPaid'];

const JULY: readonly Form[] = ['ITR-1', 'ITR-2'];
const AUGUST: readonly Form[] = ['ITR-3', 'ITR-4'];

// New regime, 15,00,000: gross liability 1,09,200, 1 % of it 1,092. Quarterly
// interest on it with nothing paid: 3 % of 16,300 + 3 % of 49,100 + 3 % of
// 81,900 + 1 % of 1,09,200 = 489 + 1,473 + 2,457 + 1,092.
const filer = (more: Partial<Filer> = {}): Filer => ({ regime: 'new', dob: '1990-01-01', income: 1500000, ...more });
const C_NOTHING_PAID = 5511;
const late = (filed: string, more: Partial<Filer> = {}) => filer({ filed, section: 12, ...more });

const CASES: Array<[string, Filer, Lines, readonly Form[]]> = [
  ['nothing paid, filed on 15 July: 234B for April to July', filer(), [0, 4 * 1092, C_NOTHING_PAID, 0, 0], ALL],
  ['nothing paid, filed on 10 August: a month late', late('2026-08-10'), [1092, 5 * 1092, C_NOTHING_PAID, 5000, 0], JULY],
  ['nothing paid, filed on 10 August: before the due date', late('2026-08-10'), [0, 5 * 1092, C_NOTHING_PAID, 0, 0], AUGUST],
  ['nothing paid, filed on 15 November: four months late', late('2026-11-15'), [4 * 1092, 8 * 1092, C_NOTHING_PAID, 5000, 0], JULY],
  ['nothing paid, filed on 15 November: three months late', late('2026-11-15'), [3 * 1092, 8 * 1092, C_NOTHING_PAID, 5000, 0], AUGUST],
  // 10,920 unpaid: 109 a month of 234A, the fourth instalment short by 10,920.
  ['advance tax of exactly 90 %, filed on 10 September: no 234B', late('2026-09-10', { payments: [['2026-03-10', 98280]] }),
    [2 * 109, 0, 489 + 1473 + 2457 + 109, 5000, 98280], JULY],
  ['advance tax of exactly 90 %, filed on 10 September: a month late', late('2026-09-10', { payments: [['2026-03-10', 98280]] }),
    [109, 0, 489 + 1473 + 2457 + 109, 5000, 98280], AUGUST],
  ['advance tax of 10 less than 90 %: 234B on the 10,930 unpaid', filer({ payments: [['2026-03-10', 98270]] }),
    [0, 4 * 109, 489 + 1473 + 2457 + 109, 0, 98270], ALL],
  // 32,760, 65,520 and 92,820 short at the later instalments; 92,820 unpaid for 234B.
  ['the first instalment alone paid on time', filer({ payments: [['2025-06-15', 16380]] }), [0, 4 * 928, 981 + 1965 + 928, 0, 16380], ALL],
  ['all four instalments paid on time: no interest',
    filer({ payments: [['2025-06-15', 16380], ['2025-09-15', 32760], ['2025-12-15', 32760], ['2026-03-15', 27300]] }), [0, 0, 0, 0, 109200], ALL],
  // April's 234B on the whole tax; the payment settles 234C and April's 234B (6,603) before the tax, 6,603 stays unpaid.
  ['self-assessment tax of the whole tax in April settles the interest first', filer({ payments: [['2026-04-20', 109200]] }),
    [0, 1092 + 3 * 66, C_NOTHING_PAID, 0, 109200], ALL],
  ['a resident senior without business income: no 234B or 234C', filer({ dob: '1960-05-01' }), [0, 0, 0, 0, 0], ALL],
  ['late at a total income of 5,00,000: 234F of 1,000', late('2026-11-15', { income: 500000 }), [0, 0, 0, 1000, 0], ALL],
  ['late at a total income of 5,00,010: 234F of 5,000', late('2026-11-15', { income: 500010 }), [0, 0, 0, 5000, 0], ALL],
];

describe('interest, fees and taxes paid through the four forms', () => {
  for (const [name, f, want, forms] of CASES) {
    it.each(forms)(`${name}: %s`, (form) => {
      expect(linesOf(form, f, LINES)).toEqual(want);
    }, 30000);
  }
});
