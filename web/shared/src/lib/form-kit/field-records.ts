// Field table entries from parsed table lines, their messages and the reads
// the rules declare: AffectedIDs_Formula (fields to recompute) and AffectedIDs
// (fields to re-check) are the inverse of what each rule reads.
import type { FieldMetaRecord, FieldTable, JTreeNode } from '../engine/types';
import type { SectionReads } from './reads';
import type { FieldMessagesSpec, ParsedField } from './table-format';

/** source field -> the fields whose formula (or check) reads it. */
export function invertReads(reads: readonly SectionReads[], which: 'formula' | 'checks'): Map<string, string[]> {
  const out = new Map<string, string[]>();
  for (const r of reads) {
    for (const [dependent, sources] of Object.entries(r[which])) {
      for (const src of sources) {
        const list = out.get(src) ?? [];
        if (!list.includes(dependent)) list.push(dependent);
        out.set(src, list);
      }
    }
  }
  return out;
}

export interface Affected {
  formula: Map<string, string[]>;
  checks: Map<string, string[]>;
}

export function fieldRecord(f: ParsedField, m: FieldMessagesSpec, affected: Affected): FieldMetaRecord {
  const basic = [0, 1, 2, 3, 4].map((i) => m.b?.[i as 0 | 1 | 2 | 3 | 4] ?? '');
  return {
    FieldName: f.FieldName,
    Min: f.Min,
    Max: f.Max,
    Pattern: f.Pattern,
    DataType: f.DataType,
    Enum: f.Enum,
    JSONTag: f.jsonKey,
    ErrorMessages: { basic, validation: [...(m.v ?? [])] },
    WarningMessages: [...(m.w ?? [])],
    PrefillTag: '',
    AffectedIDs: affected.checks.get(f.id) ?? [],
    AffectedIDs_Formula: affected.formula.get(f.id) ?? [],
    FormulaType: f.FormulaType,
    ...(f.Mandatory ? { Mandatory: true } : {}),
  };
}

/** A parsed line and its children as tree nodes. */
export function toNode(f: ParsedField): JTreeNode {
  return { mapId: f.id, jsonKey: f.jsonKey, relativeURL: f.relativeURL, children: f.children.map(toNode) };
}

/** The tree's root ("" everywhere) over the given top-level nodes. */
export const treeRoot = (children: JTreeNode[]): JTreeNode => ({ mapId: '', jsonKey: '', relativeURL: '', children });

/** The table entry of a group that has no tree node: an object with no JSON name. */
export function groupRecord(label: string): FieldMetaRecord {
  return {
    FieldName: label,
    Min: 0,
    Max: 0,
    Pattern: '',
    DataType: 'object',
    Enum: new Map(),
    JSONTag: '',
    ErrorMessages: { basic: ['', '', '', '', ''], validation: [] },
    WarningMessages: [],
    PrefillTag: '',
    AffectedIDs: [],
    AffectedIDs_Formula: [],
    FormulaType: 0,
  };
}

/** No reads yet: a definition builds its table before the rules that read it are loaded. */
export const NO_READS: Affected = { formula: new Map(), checks: new Map() };

/**
 * Fills the table's AffectedIDs (fields to re-check) and AffectedIDs_Formula
 * (fields to recompute) in place from the reads the loaded rules declare; the
 * field records a definition shares with its section tables get them too.
 */
export function applyReads(table: FieldTable, reads: readonly SectionReads[]): void {
  const formula = invertReads(reads, 'formula');
  const checks = invertReads(reads, 'checks');
  for (const [id, meta] of table) {
    meta.AffectedIDs = checks.get(id) ?? [];
    meta.AffectedIDs_Formula = formula.get(id) ?? [];
  }
}

/**
 * `fieldIdsOf(part)`: the field ids of one part of a form (a section, a part
 * or a schedule key, each with its own field table), in tree order.
 */
export function fieldIdsByPart<P extends string>(tables: Readonly<Record<P, FieldTable>>): (part: P) => string[] {
  return (part) => [...tables[part].keys()];
}
