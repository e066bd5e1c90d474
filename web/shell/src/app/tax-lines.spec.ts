// One table of tax-line cases through the four forms' registered rules: total
// income to the nearest ten, slab tax by regime and age, the 87A rebate with
// its marginal relief, cess and the gross liability come out the same in
// every form a case applies to. A case that names fewer forms is a true
// difference of the forms (who may file them).
import { describe, expect, it } from 'vitest';
import { ALL, linesOf, type Filer, type Form, type Line } from './tax-lines-testing';

/** Total income, tax on it, rebate, cess, gross liability. */
type Lines = [number, number, number, number, number];
const LINES: readonly Line[] = ['totalIncome', 'slabTax', 'rebate', 'cess', 'grossTax'];

const BELOW60 = '1990-01-01';
const CASES: Array<[string, Filer, Lines, readonly Form[]]> = [
  ['new regime at 7,00,000: the rebate takes the whole tax', { regime: 'new', dob: BELOW60, income: 700000 }, [700000, 15000, 15000, 0, 0], ALL],
  ['new regime at 12,10,000: marginal relief leaves the excess over 12 lakh', { regime: 'new', dob: BELOW60, income: 1210000 }, [1210000, 61500, 51500, 400, 10400], ALL],
  ['new regime at 15,00,000: no rebate, 4 % cess', { regime: 'new', dob: BELOW60, income: 1500000 }, [1500000, 105000, 0, 4200, 109200], ALL],
  ['new regime at 12,34,565: total income rounds up to ten', { regime: 'new', dob: BELOW60, income: 1234565 }, [1234570, 65186, 30616, 1383, 35953], ALL],
  ['old regime at 5,00,001: rounded to 5,00,000, within the rebate', { regime: 'old', dob: BELOW60, income: 500001 }, [500000, 12500, 12500, 0, 0], ALL],
  ['old regime at 10,00,004', { regime: 'old', dob: BELOW60, income: 1000004 }, [1000000, 112500, 0, 4500, 117000], ALL],
  ['old regime, a senior at 4,50,000', { regime: 'old', dob: '1960-05-01', income: 450000 }, [450000, 7500, 7500, 0, 0], ALL],
  ['old regime, a super senior at 4,50,000', { regime: 'old', dob: '1940-05-01', income: 450000 }, [450000, 0, 0, 0, 0], ALL],
  // ITR-1 is for individuals only.
  ['an HUF at 6,00,000 in the old regime: no rebate', { regime: 'old', dob: '1940-01-01', status: 'H', income: 600000 }, [600000, 32500, 0, 1300, 33800],
    ['ITR-2', 'ITR-3', 'ITR-4']],
  // Of the four, only ITR-4 is open to a firm: 30 % from the first rupee.
  ['a firm at 1,00,000', { regime: 'new', dob: BELOW60, status: 'F', income: 100000 }, [100000, 30000, 0, 1200, 31200], ['ITR-4']],
];

describe('tax lines through the four forms', () => {
  for (const [name, filer, want, forms] of CASES) {
    it.each(forms)(`${name}: %s`, (form) => {
      expect(linesOf(form, filer, LINES)).toEqual(want);
    }, 30000);
  }
});
