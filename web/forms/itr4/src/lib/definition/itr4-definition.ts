// The ITR-4 tree `jTreeITR4` and field table `staticMapITR4`, built from the
// twelve section tables.
import type { FieldTable, JTreeNode } from '../engine-api';
import { flatten, parseSection, type FieldMessagesSpec, type ParsedField } from 'orvane-shared/lib/form-kit/table-format';
import { fieldIdsByPart, fieldRecord, NO_READS, toNode, treeRoot } from 'orvane-shared/lib/form-kit/field-records';
import { TABLE_LISTS } from './code-lists';
import { SECTION_MESSAGES } from './messages';
import { TABLE_Form_ITR4, TABLE_CreationInfo, TABLE_Verification, TABLE_TaxReturnPreparer } from './sections/fixed-blocks';
import { TABLE_Personal_Information } from './sections/personal-information';
import { TABLE_Gross_Total_Income } from './sections/gross-total-income';
import { TABLE_Disclosure_Exempt_Income } from './sections/disclosure-exempt-income';
import { TABLE_LTCG112A, TABLE_Total_Tax_Liability, TABLE_TaxSummaryDetails } from './sections/computed-sections';
import { TABLE_Total_Deductions } from './sections/total-deductions';
import { TABLE_Tax_Paid } from './sections/tax-paid';

export const FORM = 'ITR4';

/** The sections in tree order (the order of the return's blocks). */
export const SECTION_NAMES = [
  'Form_ITR4',
  'CreationInfo',
  'Personal_Information',
  'Gross_Total_Income',
  'Disclosure_Exempt_Income',
  'LTCG112A',
  'Total_Deductions',
  'Tax_Paid',
  'Total_Tax_Liability',
  'TaxSummaryDetails',
  'Verification',
  'TaxReturnPreparer',
] as const;
export type SectionName = (typeof SECTION_NAMES)[number];

const TABLES: Record<SectionName, string> = {
  Form_ITR4: TABLE_Form_ITR4,
  CreationInfo: TABLE_CreationInfo,
  Personal_Information: TABLE_Personal_Information,
  Gross_Total_Income: TABLE_Gross_Total_Income,
  Disclosure_Exempt_Income: TABLE_Disclosure_Exempt_Income,
  LTCG112A: TABLE_LTCG112A,
  Total_Deductions: TABLE_Total_Deductions,
  Tax_Paid: TABLE_Tax_Paid,
  Total_Tax_Liability: TABLE_Total_Tax_Liability,
  TaxSummaryDetails: TABLE_TaxSummaryDetails,
  Verification: TABLE_Verification,
  TaxReturnPreparer: TABLE_TaxReturnPreparer,
};

/** The order in which the section tables are merged into `staticMapITR4`. */
export const TABLE_MERGE_ORDER: readonly SectionName[] = [
  'TaxReturnPreparer',
  'LTCG112A',
  'Total_Deductions',
  'Tax_Paid',
  'Total_Tax_Liability',
  'Form_ITR4',
  'Gross_Total_Income',
  'TaxSummaryDetails',
  'Personal_Information',
  'Disclosure_Exempt_Income',
  'CreationInfo',
  'Verification',
];

const parsed: Record<SectionName, ParsedField> = Object.fromEntries(
  SECTION_NAMES.map((s) => [s, parseSection(TABLES[s], s, TABLE_LISTS)]),
) as Record<SectionName, ParsedField>;

const sectionOf = (id: string) => id.split('.')[0] as SectionName;
for (const id of Object.keys(SECTION_MESSAGES)) {
  if (!flatten(parsed[sectionOf(id)] ?? ({ children: [] } as unknown as ParsedField)).some((f) => f.id === id)) {
    throw new Error(`messages for unknown field ${id}`);
  }
}

/** The ITR-4 page tree: the root and one node per field. */
export const jTreeITR4: JTreeNode = treeRoot(SECTION_NAMES.map((s) => toNode(parsed[s])));

function sectionTable(s: SectionName): FieldTable {
  const table: FieldTable = new Map();
  for (const f of flatten(parsed[s])) table.set(f.id, fieldRecord(f, (SECTION_MESSAGES as Record<string, FieldMessagesSpec>)[f.id] ?? {}, NO_READS));
  return table;
}

/** The twelve section tables (`staticMapITR4<Section>`). */
export const SECTION_TABLES: Record<SectionName, FieldTable> = Object.fromEntries(SECTION_NAMES.map((s) => [s, sectionTable(s)])) as Record<
  SectionName,
  FieldTable
>;

/** The field table of ITR-4. */
export const staticMapITR4: FieldTable = new Map();

/** Copies the twelve section tables, in the merge order, into `staticMapITR4`. */
export function createStaticMap(): FieldTable {
  staticMapITR4.clear();
  for (const s of TABLE_MERGE_ORDER) for (const [k, v] of SECTION_TABLES[s]) staticMapITR4.set(k, v);
  return staticMapITR4;
}
createStaticMap();

/** The field ids of one section in tree order. */
export const fieldIdsOf = fieldIdsByPart(SECTION_TABLES);
