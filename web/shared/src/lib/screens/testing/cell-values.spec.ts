// The values the row walk types: each valid for its field as the basic check judges it.
import { matchesPattern, sampleOf, validCellText, withinBounds, WALK_DATE, type CellFacts } from './cell-values';

const f = (over: Partial<CellFacts>): CellFacts => ({ DataType: 'string', Pattern: '', Min: 0, Max: 0, Enum: new Map(), ...over });
const DATE = '([12]\\d{3}-(0[1-9]|1[0-2])-(0[1-9]|[12]\\d|3[01]))';
const TICKET = '^(?![/-])(?!.*[/-]{2})(?!0+$)(?=.*[1-9])(?=.{1,20}$)[A-Za-z0-9/-]*[0-9]$';

describe('a valid value for a cell, from its field', () => {
  it.each([
    ['a coded field: its first code', f({ DataType: 'integer', Enum: new Map([[4, 'Four'], [1, 'One']]) }), '4'],
    ['an amount', f({ DataType: 'integer' }), '1000'],
    ['an amount with a lower bound above it', f({ DataType: 'integer', Min: 5000, Max: 0 }), '5000'],
    ['a percentage (bounds 0..100)', f({ DataType: 'number', Min: 0, Max: 100 }), '100'],
    ['a date', f({ Pattern: DATE }), WALK_DATE],
    ['a date with its stand-in', f({ Pattern: `${DATE}|0001-01-01` }), WALK_DATE],
    ['a PAN', f({ Pattern: '[A-Z]{5}[0-9]{4}[A-Z]' }), 'AAAPL1234C'],
    ['a TAN', f({ Pattern: '[A-Z]{4}[0-9]{5}[A-Z]' }), 'MUMA12345B'],
    ['an IFSC', f({ Pattern: '[A-Z]{4}[0][A-Z0-9]{6}' }), 'SBIN0001234'],
    ['a PIN', f({ DataType: 'integer', Pattern: '[1-9]{1}[0-9]{5}' }), '400001'],
    ['a mobile number, which takes a PIN too', f({ DataType: 'integer', Pattern: '[1-9]{1}[0-9]{9}|[1-9]{1}[0-9]{4,9}', Min: 10000, Max: 9999999999 }), '9876543210'],
    ['a phone number of up to twelve digits', f({ DataType: 'integer', Pattern: '[0-9]{1,12}' }), '400001'],
    ['an ISIN', f({ Pattern: 'IN[0-9A-Z]{10}|INNOTREQUIRD' }), 'INE002A01018'],
    ['a GSTIN', f({ Pattern: '[a-zA-Z0-9]{15}' }), '27AAAPL1234C1Z5'],
    ['a mail address', f({ Pattern: '([\\.a-zA-Z0-9_\\-])+@([a-zA-Z0-9_\\-])+(([a-zA-Z0-9_\\-])*\\.([a-zA-Z0-9_\\-])+)+' }), 'filer@example.in'],
    ['a ticket number with lookaheads', f({ Pattern: TICKET, Min: 1, Max: 20 }), 'SBIN0001234'],
    ['a text of at most 8 characters', f({ Pattern: '.{1,8}' }), 'ACME'],
    ['a code of no sample shape, made from the pattern', f({ Pattern: 'IN[a-zA-Z]{2}FP[0-9]{6}' }), 'INAAFP111111'],
    ['a text with a lower length bound', f({ Min: 6, Max: 10 }), 'AAAPL1234C'],
  ])('%s', (_, field, want) => {
    const got = validCellText(field);
    expect(got).toBe(want);
    if (field.Enum.size === 0 && field.Pattern !== '') expect(matchesPattern(field.Pattern, got)).toBe(true);
  });

  it('a pattern nothing fits gives no value, never an invalid one', () => {
    expect(validCellText(f({ Pattern: '[0-9]{3}', Min: 5, Max: 8 }))).toBe('');
  });

  it.each([
    ['[A-Z]{5}[0-9]{4}[A-Z]', 'AAAAA1111A'],
    ['[0-9]{3}[0-9A-Z]{4}', '111AAAA'],
    ['(?!\\s+$)[a-zA-Z0-9_ =!@#$%^*(){}\\[\\]|\\\\:;\',.?/~`\\-+<>&]*', 'A'],
    ['^(?:\\d{1,14})(?:\\.\\d{1,4})?$', '1'],
    ['HYD[A-Z][0-9]{5}[A-Z]|VPN[A-Z][0-9]{5}[A-Z]', 'HYDA11111A'],
  ])('the text made from %s is %s, which the pattern takes', (pattern, want) => {
    expect(sampleOf(pattern)).toBe(want);
    expect(matchesPattern(pattern, want)).toBe(true);
  });

  it.each([
    [f({ Min: 1, Max: 3 }), 'ABC', true],
    [f({ Min: 1, Max: 3 }), 'ABCD', false],
    [f({ DataType: 'integer', Min: 10, Max: 0 }), '9', false],
    [f({ DataType: 'integer', Min: 4, Max: 4 }), '4', true],
  ])('bounds %#', (field, text, ok) => expect(withinBounds(field, text)).toBe(ok));
});
