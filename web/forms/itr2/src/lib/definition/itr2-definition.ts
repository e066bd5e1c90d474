// The ITR-2 tree `jTreeITR2` and field table `staticMapITR2`. Field ids are
// the return's own paths below ITR.ITR2 (groups add no segment); the tree
// follows the pages, so the taxes-paid page holds the five tax schedules.
import type { FieldTable, JTreeNode } from 'orvane-shared/lib/engine/types';
import { flatten, parseSection, type FieldMessagesSpec, type ParsedField } from 'orvane-shared/lib/form-kit/table-format';
import { fieldIdsByPart, fieldRecord, groupRecord, NO_READS, toNode, treeRoot } from 'orvane-shared/lib/form-kit/field-records';
import { TABLE_LISTS } from './code-lists';
import { DETACHED_GROUPS, PART_TABLES } from './part-tables';
import { ITR2_MESSAGES } from './messages';

export const FORM_ID = 'ITR2';

/** The 49 parts, in the order of the return JSON. */
export const PART_NAMES = [
  'CreationInfo', 'Form_ITR2', 'PartA_GEN1', 'ScheduleS', 'ScheduleHP', 'ScheduleCGFor23', 'Schedule112A',
  'Schedule115AD', 'ScheduleVDA', 'ScheduleOS', 'ScheduleCYLA', 'ScheduleBFLA', 'ScheduleCFL', 'ScheduleVIA',
  'Schedule80C', 'Schedule80D', 'Schedule80G', 'Schedule80GGC', 'Schedule80DD', 'Schedule80U', 'Schedule80E',
  'Schedule80EE', 'Schedule80EEA', 'Schedule80EEB', 'Schedule80GGA', 'ScheduleAMT', 'ScheduleAMTC', 'ScheduleSPI',
  'ScheduleSI', 'ScheduleEI', 'SchedulePTI', 'ScheduleFSI', 'ScheduleTR1', 'ScheduleFA', 'Schedule5A2014',
  'ScheduleAL', 'PartB_TI', 'PartB_TTI', 'ScheduleIT', 'ScheduleTDS1', 'ScheduleTDS2', 'ScheduleTDS3',
  'ScheduleTCS', 'Verification', 'TaxReturnPreparer', 'ScheduleESOP', 'TaxPaid', 'PartB_ATI', 'PartA_139_8A',
] as const;
export type PartName = (typeof PART_NAMES)[number];

/** The schedules the taxes-paid page holds. */
const TAX_PAID_SCHEDULES = ['ScheduleTDS1', 'ScheduleTDS2', 'ScheduleTDS3', 'ScheduleTCS', 'ScheduleIT'] as const;

/** The top-level nodes in tree order. */
const TOP_LEVEL: readonly (keyof typeof PART_TABLES)[] = [
  'PartA_GEN1', 'ScheduleS', 'ScheduleHP', 'Verification', 'ScheduleCGFor23', 'ScheduleVDA', 'Schedule112A',
  'Schedule115AD', 'ScheduleOS', 'ScheduleCYLA', 'Form_ITR2', 'ScheduleBFLA', 'ScheduleCFL', 'ScheduleVIA',
  'Schedule80G', 'TaxReturnPreparer', 'Schedule80GGC', 'Schedule80EE', 'Schedule80E', 'Schedule80D',
  'Schedule80EEA', 'Schedule80DD', 'Schedule80EEB', 'Schedule80GGA', 'Schedule80C', 'Schedule80U', 'ScheduleAMT',
  'ScheduleAMTC', 'ScheduleSPI', 'CreationInfo', 'ScheduleSI', 'ScheduleEI', 'SchedulePTI', 'ScheduleFSI',
  'ScheduleTR1', 'ScheduleFA', 'Schedule5A2014', 'ScheduleAL', 'ScheduleESOP', 'PartB_TI', 'PartB_TTI', 'TaxPaid',
];

const parsed = Object.fromEntries(
  Object.entries(PART_TABLES).map(([p, t]) => [p, parseSection(t, p, TABLE_LISTS, { schemaKeys: true })]),
) as Record<keyof typeof PART_TABLES, ParsedField>;

/** The ITR-2 page tree: the root, the 42 top-level nodes and their fields. */
export const jTreeITR2: JTreeNode = treeRoot(
  TOP_LEVEL.map((p) => {
    const node = toNode(parsed[p]);
    if (p === 'TaxPaid') node.children = TAX_PAID_SCHEDULES.map((s) => toNode(parsed[s]));
    return node;
  }),
);

/** The part an id belongs to: its first segment. */
export const partOf = (id: string) => id.split('.')[0] as PartName;

function buildPartTables(): Record<PartName, FieldTable> {
  const out = Object.fromEntries(PART_NAMES.map((p) => [p, new Map()])) as Record<PartName, FieldTable>;
  for (const p of Object.keys(parsed) as (keyof typeof PART_TABLES)[]) {
    for (const f of flatten(parsed[p])) {
      const part = partOf(f.id);
      if (!out[part]) throw new Error(`field ${f.id} of no part`);
      if (out[part].has(f.id)) throw new Error(`field ${f.id} twice`);
      const m: FieldMessagesSpec = ITR2_MESSAGES[f.id] ?? {};
      out[part].set(f.id, fieldRecord(f, m, NO_READS));
    }
  }
  for (const [id, label] of DETACHED_GROUPS) out[partOf(id)].set(id, groupRecord(label));
  return out;
}

/** `staticMapITR2<Part>`: one field table per part. */
export const PART_FIELD_TABLES: Record<PartName, FieldTable> = buildPartTables();

/** The field table of ITR-2 (filled by `createStaticMap`). */
export const staticMapITR2: FieldTable = new Map();

/** Copies every part table into `staticMapITR2`. */
export function createStaticMap(): FieldTable {
  staticMapITR2.clear();
  for (const p of PART_NAMES) for (const [k, v] of PART_FIELD_TABLES[p]) staticMapITR2.set(k, v);
  return staticMapITR2;
}
createStaticMap();

/** The field ids of one part, in tree order. */
export const fieldIdsOf = fieldIdsByPart(PART_FIELD_TABLES);
