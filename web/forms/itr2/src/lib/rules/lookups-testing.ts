// The product's own lookup files (countries, treaty countries, PIN codes) for
// rule tests that need them.
import { readFileSync } from 'node:fs';
import { LookupTables, type LookupData } from 'orvane-shared/lib/engine/lookups';

const read = (name: string) => JSON.parse(readFileSync(`shared/assets/lookups/${name}`, 'utf8'));

export function productLookups(): LookupTables {
  return LookupTables.fromData({
    pinToState: read('pin-to-state.json') as LookupData['pinToState'],
    countries: read('countries.json') as Record<string, string>,
    trDTAA: read('tr-dtaa.json') as string[],
    ifsc: {},
  });
}

/** A treaty country and one without a treaty, both in the field code lists. */
export const TREATY_COUNTRY = '61';
export const NON_TREATY_COUNTRY = '93';
