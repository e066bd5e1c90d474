// The ITR-3 tree `jTreeITR3` and field table `staticMapITR3` in the
// schema-path model: ids are the return's own paths below ITR.ITR3 (a leading
// digit gets "P", groups add no segment). The tree follows the screens: Part A
// General holds PartA_GEN1 and PartA_GEN2, the Tax Paid screen the five
// tax-credit schedules.
import type { FieldTable, JTreeNode } from 'orvane-shared/lib/engine/types';
import { flatten, parseSection, type FieldMessagesSpec, type ParsedField } from 'orvane-shared/lib/form-kit/table-format';
import { fieldIdsByPart, fieldRecord, groupRecord, NO_READS, toNode, treeRoot } from 'orvane-shared/lib/form-kit/field-records';
import { TABLE_LISTS } from './code-lists';
import { DETACHED_GROUPS, PART_TABLES } from './part-tables';
import { ITR3_MESSAGES } from './messages';

export const FORM_ID = 'ITR3';

/** The 74 schedule keys; each has its own field table `staticMapITR3<Key>`. */
export const SCHEDULE_KEYS = [
  'PartA_GEN', 'PartA_GEN1', 'PartA_GEN2', 'Form_ITR3', 'CreationInfo', 'Verification', 'TaxReturnPreparer', 'PartA_139_8A',
  'PartB_ATI', 'PartB_TI', 'PartB_TTI', 'ScheduleSI', 'ScheduleAMT', 'ScheduleAMTC', 'Schedule5A2014', 'TaxPaid', 'ScheduleTDS1',
  'ScheduleTDS2', 'ScheduleTDS3', 'ScheduleTCS', 'ScheduleIT', 'ScheduleTPSA', 'PARTA_BS', 'ManufacturingAccount', 'TradingAccount',
  'PARTA_PL', 'PARTA_QD', 'PARTA_OI', 'ScheduleICDS', 'ScheduleGST', 'ITR3ScheduleBP', 'ScheduleDPM', 'ScheduleDOA', 'ScheduleDPMDOA',
  'ScheduleDEP', 'ScheduleDCG', 'ScheduleESR', 'Schedule10AA', 'ITR3ScheduleUD', 'ScheduleIF', 'ScheduleSPI', 'ScheduleEI',
  'SchedulePTI', 'ScheduleCGFor23', 'Schedule112A', 'Schedule115AD', 'ScheduleVDA', 'ScheduleCYLA', 'ScheduleBFLA', 'ScheduleCFL',
  'ScheduleS', 'ScheduleHP', 'ScheduleOS', 'ScheduleFA', 'ScheduleFSI', 'ScheduleTR1', 'ScheduleAL', 'ScheduleESOP', 'ScheduleVIA',
  'Schedule80C', 'Schedule80D', 'Schedule80DD', 'Schedule80U', 'Schedule80E', 'Schedule80EE', 'Schedule80EEA', 'Schedule80EEB',
  'Schedule80G', 'Schedule80GGA', 'Schedule80GGC', 'Schedule80RA', 'Schedule80_IA', 'Schedule80_IB', 'Schedule80_IC',
] as const;
export type ScheduleKey = (typeof SCHEDULE_KEYS)[number];

/** Screen families whose root is a group holding other keys. */
const FAMILIES: Partial<Record<ScheduleKey, readonly ScheduleKey[]>> = {
  PartA_GEN: ['PartA_GEN1', 'PartA_GEN2'],
  ScheduleDPMDOA: ['ScheduleDPM', 'ScheduleDOA'],
  TaxPaid: ['ScheduleTDS1', 'ScheduleTDS2', 'ScheduleTDS3', 'ScheduleTCS', 'ScheduleIT'],
};

/** The root's children in tree order (the 69 keys of the return, families by their root). */
export const TREE_ORDER: readonly ScheduleKey[] = [
  'PartA_GEN', 'Schedule5A2014', 'PARTA_BS', 'ManufacturingAccount', 'TradingAccount', 'PARTA_PL', 'PARTA_OI', 'PARTA_QD',
  'ScheduleS', 'ScheduleHP', 'ITR3ScheduleBP', 'ScheduleDPMDOA', 'ScheduleDEP', 'ScheduleDCG', 'ScheduleESR', 'ScheduleCGFor23',
  'Schedule112A', 'Schedule115AD', 'ScheduleVDA', 'ScheduleOS', 'ScheduleCYLA', 'ScheduleBFLA', 'ScheduleCFL', 'ITR3ScheduleUD',
  'ScheduleICDS', 'Schedule10AA', 'Schedule80G', 'Schedule80GGA', 'Schedule80D', 'Schedule80RA', 'Schedule80_IA', 'Schedule80_IB',
  'Schedule80_IC', 'Schedule80C', 'ScheduleVIA', 'Schedule80E', 'ScheduleAMT', 'Schedule80EE', 'ScheduleAMTC', 'ScheduleSI',
  'Schedule80EEA', 'ScheduleSPI', 'Schedule80EEB', 'ScheduleIF', 'Schedule80U', 'ScheduleEI', 'Schedule80DD', 'SchedulePTI',
  'Schedule80GGC', 'ScheduleTPSA', 'ScheduleFSI', 'ScheduleTR1', 'ScheduleFA', 'ScheduleAL', 'ScheduleGST', 'ScheduleESOP',
  'PartB_TI', 'TaxPaid', 'PartB_TTI', 'Verification', 'CreationInfo', 'TaxReturnPreparer', 'Form_ITR3',
];

const parsed: Partial<Record<ScheduleKey, ParsedField>> = Object.fromEntries(
  Object.entries(PART_TABLES).map(([k, t]) => [k, parseSection(t, k, TABLE_LISTS, { schemaKeys: true })]),
);

function keyNode(k: ScheduleKey): JTreeNode | undefined {
  const p = parsed[k];
  if (!p) return undefined;
  const node = toNode(p);
  for (const member of FAMILIES[k] ?? []) {
    const child = keyNode(member);
    if (child) node.children.push(child);
  }
  return node;
}

/** The ITR-3 field tree: the root and the schedules built so far, in tree order. */
export const jTreeITR3: JTreeNode = treeRoot(TREE_ORDER.map(keyNode).filter((n): n is JTreeNode => !!n));

/** The schedule key of an id: its first segment. */
export const keyOf = (id: string) => id.split('.')[0] as ScheduleKey;

function buildKeyTables(): Record<ScheduleKey, FieldTable> {
  const out = Object.fromEntries(SCHEDULE_KEYS.map((k) => [k, new Map()])) as Record<ScheduleKey, FieldTable>;
  for (const p of Object.values(parsed)) {
    for (const f of flatten(p!)) {
      const table = out[keyOf(f.id)];
      if (!table) throw new Error(`field ${f.id} of no schedule key`);
      if (table.has(f.id)) throw new Error(`field ${f.id} twice`);
      const m: FieldMessagesSpec = ITR3_MESSAGES[f.id] ?? {};
      table.set(f.id, fieldRecord(f, m, NO_READS));
    }
  }
  for (const [id, label] of DETACHED_GROUPS) out[keyOf(id)].set(id, groupRecord(label));
  return out;
}

/** `staticMapITR3<Key>`: one field table per schedule key. */
export const KEY_FIELD_TABLES: Record<ScheduleKey, FieldTable> = buildKeyTables();

/** The field table of ITR-3 (filled by `createStaticMap`). */
export const staticMapITR3: FieldTable = new Map();

/** Copies every key's table into `staticMapITR3`. */
export function createStaticMap(): FieldTable {
  staticMapITR3.clear();
  for (const k of SCHEDULE_KEYS) for (const [id, v] of KEY_FIELD_TABLES[k]) staticMapITR3.set(id, v);
  return staticMapITR3;
}
createStaticMap();

/** The field ids of one key, in tree order. */
export const fieldIdsOf = fieldIdsByPart(KEY_FIELD_TABLES);
