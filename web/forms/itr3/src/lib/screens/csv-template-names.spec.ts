// Every table the ITR-3 screens fill from CSV files offers a template whose
// name is the table's (or its schedule's) name and can be saved as it is.
import { csvTemplateName, isSafeFileName } from 'orvane-shared/lib/screens/csv-import';
import { registerITR3 } from '../rules/engine-testing';
import { csvMapITR3, csvMapITR3$1, csvMapITR3$2, csvMapITR3$3 } from './itr3-screens';

const SUFFIX = '_template.csv';

describe('ITR-3 CSV template names', () => {
  const fields = registerITR3().fields;
  // The same maps the edit screen joins into its column table.
  const tables = Object.keys({ ...csvMapITR3, ...csvMapITR3$3, ...csvMapITR3$2, ...csvMapITR3$1 });

  it('covers the tax-paid, scrip and foreign-asset tables', () => {
    expect(tables).toHaveLength(17);
  });

  it.each(tables)('%s has a named, file-safe template', (table) => {
    const name = csvTemplateName(fields, table);
    expect(name.endsWith(SUFFIX)).toBe(true);
    expect(name.slice(0, -SUFFIX.length).trim()).not.toBe('');
    expect(isSafeFileName(name), name).toBe(true);
  });

  it('no two tables share a template name', () => {
    const names = tables.map((t) => csvTemplateName(fields, t));
    expect(new Set(names).size).toBe(tables.length);
  });
});
