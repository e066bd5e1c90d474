// Preparation of the record before export: creation block, form block,
// start hooks, pruning of what does not belong, defaults for mandatory
// parts, and the clean-up of empty values.

import { FieldElement, FieldRuleRecord, FieldTable, FORMULA_DELETE, FormulaType, JTreeNode, RuleMap } from './types';
import { concreteId, getMapKey } from './paths';
import { JsonObject, ReturnRecord } from './record';
import { FORM_DESCRIPTIONS, formNumber } from './form-constants';
import { localDateISO, utcDateISO } from './helpers';

export interface CreationInfo {
  SWVersionNo: string;
  SWCreatedBy: string;
  JSONCreatedBy: string;
  JSONCreationDate: string;
  IntermediaryCity: string;
  Digest: string;
}

/** A new creation block; the date is the UTC date. */
export function createCreationInfo(softwareId: string, now: Date = new Date()): CreationInfo {
  return {
    SWVersionNo: 'R1',
    SWCreatedBy: softwareId,
    JSONCreatedBy: softwareId,
    JSONCreationDate: utcDateISO(now),
    IntermediaryCity: 'Delhi',
    Digest: '-',
  };
}

export function createFormBlock(formId: string, assessmentYear: string): JsonObject {
  return {
    AssessmentYear: assessmentYear,
    SchemaVer: 'Ver1.0',
    FormVer: 'Ver1.0',
    FormName: `ITR-${formNumber(formId)}`,
    Description: FORM_DESCRIPTIONS[formId] ?? '',
  };
}

export interface PrepareContext {
  formId: string;
  fields: FieldTable;
  rules: RuleMap;
  tree: JTreeNode;
  record: ReturnRecord;
  assessmentYear: string;
  softwareId: string;
  now?: Date;
  /** Start hook of a top-level page, run without pop-ups. */
  initFunction?: (pageKey: string) => void;
}

const isObj = (v: unknown): v is JsonObject => v !== null && typeof v === 'object' && !Array.isArray(v);
const el = (id: string, value: unknown): FieldElement => ({ id, name: id, value: value as string });

/** `modifyInternalJSON`: prepares the record for export, validation and submission. */
export function modifyInternalJSON(ctx: PrepareContext): void {
  const now = ctx.now ?? new Date();
  const part = ctx.record.part;
  part['CreationInfo'] = createCreationInfo(ctx.softwareId, now);
  ctx.record.setJsonDataByKey('Verification.Date', localDateISO(now));
  part[`Form_${ctx.formId}`] = createFormBlock(ctx.formId, ctx.assessmentYear);
  if (ctx.initFunction) for (const top of ctx.tree.children) ctx.initFunction(top.mapId);
  for (const top of ctx.tree.children) pruneAndComplete(ctx, top, '', '');
  deleteEmptyObject(ctx, '', ctx.record.part);
}

function defaultOf(type: string, min: number): unknown {
  switch (type) {
    case 'array':
      return Array.from({ length: Math.max(0, min) }, () => ({}));
    case 'object':
      return {};
    case 'integer':
    case 'number':
      return 0;
    default:
      return '';
  }
}

function pruneAndComplete(ctx: PrepareContext, node: JTreeNode, parentKey: string, parentId: string): void {
  if (node.jsonKey === '') {
    for (const c of node.children) pruneAndComplete(ctx, c, parentKey, parentId);
    return;
  }
  const id = concreteId(node.mapId, parentKey, parentId);
  const rule = ctx.rules.get(node.mapId);
  const meta = ctx.fields.get(node.mapId);
  if (!rule || !meta) return;
  const rec = ctx.record;
  if (!rule.isAvailable(el(id, rec.getRawDataByKey(id))) && meta.FormulaType !== FormulaType.KeepWhenUnavailable) {
    if (rec.getRawDataByKey(id) !== null) rec.deleteJSONDataBykey(id);
  }
  let raw = rec.getRawDataByKey(id);
  // A line the layout requires is kept like a mandatory one.
  const mandatory = !!rule.isMandatory(el(id, raw)) || !!rule.exportDefault;
  if (raw === null) {
    // A figure only the filer knows is left missing, for the validation to ask for it.
    if (!mandatory || rule.mustBeEntered) return;
    rec.setJsonDataByKey(id, defaultOf(meta.DataType, meta.Min));
    raw = rec.getRawDataByKey(id);
  }
  if (meta.DataType === 'array') {
    const wasEmpty = !Array.isArray(raw) || raw.length === 0;
    const n = Array.isArray(raw) ? raw.length : 0;
    for (let i = 0; i < n; i++) for (const c of node.children) pruneAndComplete(ctx, c, node.mapId, `${id}.${i}`);
    if (!mandatory && wasEmpty) rec.deleteJSONDataBykey(id);
  } else if (meta.DataType === 'object') {
    for (const c of node.children) pruneAndComplete(ctx, c, node.mapId, id);
    const now = rec.getRawDataByKey(id);
    if (!mandatory && isObj(now) && Object.keys(now).length === 0) rec.deleteJSONDataBykey(id);
  } else if (meta.FormulaType === FormulaType.OnExport) {
    const r = rule.Formula(el(id, ''));
    if (r === FORMULA_DELETE) rec.deleteJSONDataBykey(id);
    else if (r !== undefined) rec.setJsonDataByKey(id, r);
  }
}

interface CleanContext {
  fields: FieldTable;
  rules: RuleMap;
}

function mandatoryOf(rule: FieldRuleRecord | undefined, id: string, value: unknown): boolean {
  return !!rule && (!!rule.exportDefault || !!rule.isMandatory(el(id, value)));
}

/**
 * `deleteEmptyObject`: removes optional members that hold no real value
 * (empty objects and lists, and "" or 0 that the field's own checks reject).
 * Gives whether `obj` held any real value.
 */
export function deleteEmptyObject(ctx: CleanContext, parentId: string, obj: JsonObject): boolean {
  let real = false;
  for (const m of Object.keys(obj)) {
    const id = parentId ? `${parentId}.${m}` : m;
    const key = getMapKey(id);
    const meta = ctx.fields.get(key);
    if (!meta) break; // an unknown member ends the cleaning of this object
    const rule = ctx.rules.get(key);
    const v = obj[m];
    if (meta.DataType === 'object' && isObj(v)) {
      const held = deleteEmptyObject(ctx, id, v);
      if (Object.keys(v).length === 0) {
        if (!mandatoryOf(rule, id, {})) delete obj[m];
      } else if (!held && !mandatoryOf(rule, id, v)) {
        delete obj[m];
      } else if (held) real = true;
    } else if (meta.DataType === 'array' && Array.isArray(v)) {
      v.forEach((item, i) => {
        if (isObj(item) && deleteEmptyObject(ctx, `${id}.${i}`, item)) real = true;
      });
      if (v.length === 0 && !mandatoryOf(rule, id, v)) delete obj[m];
    } else if (v === '' || v === 0) {
      const e = el(id, v === '' ? '' : '0');
      const rejected = !!rule && (rule.changeValidation(e)?.[0] !== '' || rule.saveValidation(e) !== '');
      if (rejected && !mandatoryOf(rule, id, v)) delete obj[m];
    } else if (v !== null && v !== undefined) {
      real = true;
    }
  }
  return real;
}
