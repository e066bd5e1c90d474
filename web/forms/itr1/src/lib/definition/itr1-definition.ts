// The ITR-1 tree `jTreeITR1` and field table `staticMapITR1`, built from the
// ten section tables.
import type { FieldTable, JTreeNode } from '../engine-api';
import { flatten, parseSection, type FieldMessagesSpec, type ParsedField } from 'orvane-shared/lib/form-kit/table-format';
import { TABLE_LISTS } from './code-lists';
import { fieldIdsByPart, fieldRecord, NO_READS, toNode, treeRoot } from 'orvane-shared/lib/form-kit/field-records';
import { withCheckMessages } from '../rules/check-texts';
import { TABLE_TaxSummaryDetails, MESSAGES_TaxSummaryDetails } from './sections/tax-summary-details';
import { TABLE_CreationInfo, MESSAGES_CreationInfo } from './sections/creation-info';
import { TABLE_Form_ITR1, MESSAGES_Form_ITR1 } from './sections/form-itr1';
import { TABLE_Personal_Information, MESSAGES_Personal_Information } from './sections/personal-information';
import { TABLE_Verification, MESSAGES_Verification } from './sections/verification';
import { TABLE_TaxReturnPreparer, MESSAGES_TaxReturnPreparer } from './sections/tax-return-preparer';
import { TABLE_Gross_Total_Income, MESSAGES_Gross_Total_Income } from './sections/gross-total-income';
import { TABLE_Total_Deductions, MESSAGES_Total_Deductions } from './sections/total-deductions';
import { TABLE_Tax_Paid, MESSAGES_Tax_Paid } from './sections/tax-paid';
import { TABLE_Total_Tax_Liability, MESSAGES_Total_Tax_Liability } from './sections/total-tax-liability';

export const SECTION_NAMES = [
  'TaxSummaryDetails',
  'CreationInfo',
  'Form_ITR1',
  'Personal_Information',
  'Verification',
  'TaxReturnPreparer',
  'Gross_Total_Income',
  'Total_Deductions',
  'Tax_Paid',
  'Total_Tax_Liability',
] as const;
export type SectionName = (typeof SECTION_NAMES)[number];

const SOURCES: Record<SectionName, [string, Record<string, FieldMessagesSpec>]> = {
  TaxSummaryDetails: [TABLE_TaxSummaryDetails, MESSAGES_TaxSummaryDetails],
  CreationInfo: [TABLE_CreationInfo, MESSAGES_CreationInfo],
  Form_ITR1: [TABLE_Form_ITR1, MESSAGES_Form_ITR1],
  Personal_Information: [TABLE_Personal_Information, MESSAGES_Personal_Information],
  Verification: [TABLE_Verification, MESSAGES_Verification],
  TaxReturnPreparer: [TABLE_TaxReturnPreparer, MESSAGES_TaxReturnPreparer],
  Gross_Total_Income: [TABLE_Gross_Total_Income, MESSAGES_Gross_Total_Income],
  Total_Deductions: [TABLE_Total_Deductions, MESSAGES_Total_Deductions],
  Tax_Paid: [TABLE_Tax_Paid, MESSAGES_Tax_Paid],
  Total_Tax_Liability: [TABLE_Total_Tax_Liability, MESSAGES_Total_Tax_Liability],
};

const parsed: Record<SectionName, ParsedField> = Object.fromEntries(
  SECTION_NAMES.map((s) => [s, parseSection(SOURCES[s][0], s, TABLE_LISTS)]),
) as Record<SectionName, ParsedField>;

for (const s of SECTION_NAMES) {
  const known = new Set(flatten(parsed[s]).map((f) => f.id));
  for (const rel of Object.keys(withCheckMessages(s, SOURCES[s][1]))) {
    if (!known.has(`${s}.${rel}`)) throw new Error(`messages for unknown field ${s}.${rel}`);
  }
}

/** The ITR-1 page tree: the root and one node per field. */
export const jTreeITR1: JTreeNode = treeRoot(SECTION_NAMES.map((s) => toNode(parsed[s])));

function sectionTable(s: SectionName): FieldTable {
  const messages = withCheckMessages(s, SOURCES[s][1]);
  const table: FieldTable = new Map();
  for (const f of flatten(parsed[s])) table.set(f.id, fieldRecord(f, messages[f.id.slice(s.length + 1)] ?? {}, NO_READS));
  return table;
}

export const staticMapITR1Form_ITR1 = sectionTable('Form_ITR1');
export const staticMapITR1Verification = sectionTable('Verification');
export const staticMapITR1Tax_Paid = sectionTable('Tax_Paid');
export const staticMapITR1Total_Deductions = sectionTable('Total_Deductions');
export const staticMapITR1Total_Tax_Liability = sectionTable('Total_Tax_Liability');
export const staticMapITR1TaxReturnPreparer = sectionTable('TaxReturnPreparer');
export const staticMapITR1CreationInfo = sectionTable('CreationInfo');
export const staticMapITR1Gross_Total_Income = sectionTable('Gross_Total_Income');
export const staticMapITR1TaxSummaryDetails = sectionTable('TaxSummaryDetails');
export const staticMapITR1Personal_Information = sectionTable('Personal_Information');

/** The field table of ITR-1. */
export const staticMapITR1: FieldTable = new Map();

/** Copies the ten section tables, in this order, into `staticMapITR1`. */
export function createStaticMap(): FieldTable {
  staticMapITR1.clear();
  for (const t of [
    staticMapITR1Form_ITR1,
    staticMapITR1Verification,
    staticMapITR1Tax_Paid,
    staticMapITR1Total_Deductions,
    staticMapITR1Total_Tax_Liability,
    staticMapITR1TaxReturnPreparer,
    staticMapITR1CreationInfo,
    staticMapITR1Gross_Total_Income,
    staticMapITR1TaxSummaryDetails,
    staticMapITR1Personal_Information,
  ]) {
    for (const [k, v] of t) staticMapITR1.set(k, v);
  }
  return staticMapITR1;
}
createStaticMap();

/** The field ids of one section in tree order. */
export const fieldIdsOf = fieldIdsByPart<SectionName>({
  TaxSummaryDetails: staticMapITR1TaxSummaryDetails,
  CreationInfo: staticMapITR1CreationInfo,
  Form_ITR1: staticMapITR1Form_ITR1,
  Personal_Information: staticMapITR1Personal_Information,
  Verification: staticMapITR1Verification,
  TaxReturnPreparer: staticMapITR1TaxReturnPreparer,
  Gross_Total_Income: staticMapITR1Gross_Total_Income,
  Total_Deductions: staticMapITR1Total_Deductions,
  Tax_Paid: staticMapITR1Tax_Paid,
  Total_Tax_Liability: staticMapITR1Total_Tax_Liability,
});
