import { FieldMetaRecord } from './types';
import { checkBasic, getError, getWarning, lookupErrorKey, messageFieldKey } from './messages';

function meta(p: Partial<FieldMetaRecord>): FieldMetaRecord {
  return {
    FieldName: 'f', Min: 0, Max: 0, Pattern: '', DataType: 'string', Enum: new Map(), JSONTag: '',
    ErrorMessages: { basic: ['', '', '', '', ''], validation: [] }, WarningMessages: [], PrefillTag: '',
    AffectedIDs: [], AffectedIDs_Formula: [], FormulaType: 0, ...p,
  };
}

describe('checkBasic', () => {
  const own = ['o0', 'o1', 'o2', 'o3', 'o4'];
  const cases: Array<[string, Partial<FieldMetaRecord>, string, [string, Record<string, unknown>]]> = [
    ['exact length, common', { Min: 10, Max: 10 }, 'ABCDE1234', ['common.errors.basic.2.stringE', { exact: 10 }]],
    ['exact length, own', { Min: 10, Max: 10, ErrorMessages: { basic: own, validation: [] } }, 'ABC', ['form.errors.a_b.basic.2', {}]],
    ['no bounds', {}, '', ['', {}]],
    ['lower only', { Min: 5 }, 'abcd', ['common.errors.basic.1.string', { min: 5 }]],
    ['lower only passes long', { Min: 5 }, 'abcdefghijkl', ['', {}]],
    ['max below min: none', { Min: 5, Max: 3 }, 'a', ['', {}]],
    // A typed amount is taken only as written: paise in a whole-rupee field and texts that are no number are refused.
    ['integer refuses paise 10.4', { DataType: 'integer', Min: 1, Max: 10 }, '10.4', ['common.errors.amount_whole_rupees', {}]],
    ['integer refuses paise 10.6', { DataType: 'integer', Min: 1, Max: 10 }, '10.6', ['common.errors.amount_whole_rupees', {}]],
    ['integer refuses "1420000.50"', { DataType: 'integer', Max: 99999999999999 }, '1420000.50', ['common.errors.amount_whole_rupees', {}]],
    ['integer refuses "12a"', { DataType: 'integer', Max: 99999999999999 }, '12a', ['common.errors.amount_not_a_number', {}]],
    ['integer refuses "1e5"', { DataType: 'integer', Max: 99999999999999 }, '1e5', ['common.errors.amount_not_a_number', {}]],
    ['integer with its own pattern message for a text', { DataType: 'integer', Max: 99, ErrorMessages: { basic: own, validation: [] } }, 'x', ['form.errors.a_b.basic.3', {}]],
    ['integer takes blanks around digits', { DataType: 'integer', Max: 99 }, ' 42 ', ['', {}]],
    ['integer refuses a sign below Min 0', { DataType: 'integer', Max: 99 }, '-5', ['common.errors.basic.1.number', { min: 0 }]],
    ['integer beyond Max', { DataType: 'integer', Max: 99999999999999 }, '100000000000000', ['common.errors.basic.2.number', { max: 99999999999999 }]],
    ['number keeps its decimals', { DataType: 'number', Max: 99999999999999 }, '60000.75', ['', {}]],
    ['number refuses "60,000.75x"', { DataType: 'number', Max: 99999999999999 }, '60000.75x', ['common.errors.amount_not_a_number', {}]],
    ['number below', { DataType: 'number', Min: 1, Max: 10 }, '0.5', ['common.errors.basic.1.number', { min: 1 }]],
    ['number exact', { DataType: 'number', Min: 3, Max: 3 }, '2', ['common.errors.basic.2.numberE', { exact: 3 }]],
    ['pattern common', { Pattern: '[A-Z]{3}' }, 'ABCD', ['common.errors.basic.3', {}]],
    ['pattern own', { Pattern: '[A-Z]{3}', ErrorMessages: { basic: own, validation: [] } }, 'ab', ['form.errors.a_b.basic.3', {}]],
    ['pattern before codes', { Pattern: 'X', Enum: new Map([['Y', 'y']]) }, 'Z', ['common.errors.basic.3', {}]],
    ['code common', { Enum: new Map([['S', 's']]) }, 'Q', ['common.errors.basic.4', {}]],
    ['code slot 0 fallback', { Enum: new Map([['S', 's']]), ErrorMessages: { basic: ['m', '', '', '', ''], validation: [] } }, 'Q', ['form.errors.a_b.basic.0', {}]],
    ['code slot 4', { Enum: new Map([['S', 's']]), ErrorMessages: { basic: own, validation: [] } }, 'Q', ['form.errors.a_b.basic.4', {}]],
    ['numeric code matches number', { DataType: 'integer', Enum: new Map([[1, 'one']]) }, '1', ['', {}]],
    ['text code does not match numeric', { DataType: 'string', Enum: new Map([[1, 'one']]) }, '1', ['common.errors.basic.4', {}]],
  ];
  it.each(cases)('%s', (_n, p, value, expected) => {
    const m = meta(p);
    const fields = new Map([['A.B', m]]);
    expect(checkBasic(fields, { id: 'A.0.B', name: 'A.0.B', value }, m.Pattern, m.DataType, m.Min, m.Max)).toEqual(expected);
  });

  it('builds and prefixes keys', () => {
    expect(messageFieldKey('Verification.Capacity')).toBe('verification_capacity');
    expect(getError('Tax.L.2.Amt', 1)).toBe('form.errors.tax_l_amt.validation.0');
    expect(getWarning('Tax.Amt', 3)).toBe('form.warnings.tax_amt.2');
    expect(lookupErrorKey('form.errors.x.basic.0', 'ITR1')).toBe('itr1.form.errors.x.basic.0');
    expect(lookupErrorKey('common.errors.basic.3', 'ITR1')).toBe('common.errors.basic.3');
    expect(lookupErrorKey('form.errors.x', '')).toBe('form.errors.x');
  });
});
