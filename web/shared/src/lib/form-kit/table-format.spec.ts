import { flatten, parseSection } from './table-format';

const LISTS = { patterns: { YN: 'Y|N' }, codeLists: { RATE: [['12.5', 'twelve and a half'], ['20', 'twenty']] as const } };

const TABLE = `
Part |  | o |  |  |  |  | part | Part
  Part_Gr1 | GROUP | o |  |  |  |  | part-gr1 | A heading
    Amount |  | i | samt |  |  |  |  | Amount
  Rows | =rows | a | 1..3 |  |  |  |  | Rows
    Other.Other_TE1 | TEXT | s |  |  |  |  |  | A note
    Flag |  | s |  | @YN |  |  |  | Flag
    Rate |  | n |  |  | @RATE |  |  | Rate
`;

describe('the table reader with schema keys', () => {
  const fields = new Map(flatten(parseSection(TABLE, 'Part', LISTS, { schemaKeys: true })).map((f) => [f.id, f]));

  it.each([
    ['Part.Part_Gr1', '', 'object'],
    ['Part.Amount', 'Amount', 'integer'],
    ['Part.Rows', 'rows', 'array'],
    ['Other.Other_TE1', 'NA_Dummy', 'string'],
    ['Part.Rows.Flag', 'Flag', 'string'],
  ])('%s writes "%s" as %s', (id, key, type) => {
    expect(fields.get(id)?.jsonKey).toBe(key);
    expect(fields.get(id)?.DataType).toBe(type);
  });

  it('keeps a group in the tree but out of its children ids', () => {
    expect(fields.get('Part.Part_Gr1')?.children.map((c) => c.id)).toEqual(['Part.Amount']);
    expect([fields.get('Part.Amount')?.Min, fields.get('Part.Rows')?.Min, fields.get('Part.Rows')?.Max]).toEqual([-99999999999999, 1, 3]);
  });

  it('gives number fields number codes', () => {
    expect([...fields.get('Part.Rows.Rate')!.Enum.keys()]).toEqual([12.5, 20]);
    expect(fields.get('Part.Rows.Flag')?.Pattern).toBe('Y|N');
  });
});
