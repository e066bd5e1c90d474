// Code lists and the GSTIN pattern of the business accounts.
import type { CodeList } from 'orvane-shared/lib/form-kit/table-format';

const UNITS: ReadonlyArray<readonly [string, string]> = [
  ['101', 'Gms'], ['102', 'Kilograms'], ['103', 'Litre'], ['104', 'Kilolitre'], ['105', 'Metre'], ['106', 'Kilometre'],
  ['107', 'Numbers'], ['108', 'Quintal'], ['109', 'Ton'], ['110', 'Pound'], ['111', 'Miligrams'], ['112', 'Carat'],
  ['113', 'Numbers (1000s)'], ['114', 'Kwatt'], ['115', 'Mwatt'], ['116', 'Inch'], ['117', 'Feet'], ['118', 'Sqft'],
  ['119', 'Acre'], ['120', 'Cubicft'], ['121', 'Sqmetre'], ['122', 'Cubicmetre'], ['999', 'Residual'],
];

export const ACCOUNTS_CODE_LISTS: Record<string, CodeList> = {
  METHOD_OF_ACCT: [['MERC', 'Mercantile'], ['CASH', 'Cash']],
  STOCK_VALUATION: [['1', 'Cost or market rate, whichever is less'], ['2', 'At cost'], ['3', 'At market rate']],
  UNIT_OF_MEASURE: UNITS.map(([c, n]) => [c, `${c}-${n}`] as const),
  // The trading concern's list describes the units in lower case.
  UNIT_OF_MEASURE_LOWER: UNITS.map(([c, n]) => [c, `${c}-${n.toLowerCase()}`] as const),
};

export const ACCOUNTS_PATTERNS: Record<string, string> = {
  GSTIN: '[a-zA-Z0-9]{15}',
};
