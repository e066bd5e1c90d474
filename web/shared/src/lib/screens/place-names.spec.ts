import { COUNTRIES, STATE_NAMES, label } from '../form-kit/shared-code-lists';
import { shownValue } from './shown-value';

const meta = (list: ReadonlyArray<readonly [string, string]>, DataType = 'string') => ({ DataType, Enum: new Map<string | number, string>(list), Pattern: '' }) as any;
const STATE = meta(label('- ')(STATE_NAMES));
const COUNTRY = meta([...COUNTRIES.filter(([c]) => c !== '9999').map(([c, n]) => [c, `${c}-${n}`] as const), ['9998', '9998-Not Applicable (Not Resident in any Country)']]);
const NUMBERED_COUNTRY = meta(COUNTRIES.map(([c, n]) => [c, `${c}-${n}`] as const), 'integer');
const SMALL = meta([['1', '1-Salary'], ['2', '2-Other']]);

describe('a saved state or country reads as its name', () => {
  it.each([
    ['a state', STATE, '09', 'Delhi'],
    ['a state abroad', STATE, '99', 'Foreign'],
    ['a country', COUNTRY, '2', 'UNITED STATES OF AMERICA'],
    ['India', COUNTRY, '91', 'INDIA'],
    ["a code of the form's own list only", COUNTRY, '9998', 'Not Applicable (Not Resident in any Country)'],
    ['a country stored as a number', NUMBERED_COUNTRY, 33, 'FRANCE'],
    ['a list that is no place list keeps its label', SMALL, '1', '1-Salary'],
  ])('%s', (_what, m, code, shown) => expect(shownValue(m, 'A.StateCode', code, 'itr2')).toBe(shown));

  it('in the language shown, through the shared texts', () => {
    const t = (k: string) => (k === 'common.enums.state_code.09' ? 'दिल्ली' : k);
    expect(shownValue(STATE, 'A.StateCode', '09', 'itr2', t)).toBe('दिल्ली');
    expect(shownValue(STATE, 'A.StateCode', '19', 'itr2', t)).toBe('Maharashtra');
  });
});
