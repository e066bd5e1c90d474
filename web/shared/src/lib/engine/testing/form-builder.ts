// Builds small form definitions for tests and benchmarks: nested field specs
// become the tree, the field table and the rule map.

import {
  FieldDataType,
  FieldElement,
  FieldMetaRecord,
  FieldRuleRecord,
  FormDefinition,
  JTreeNode,
  RuleVerdict,
} from '../types';
import { checkBasic } from '../messages';
import { recordModelOf } from '../form-constants';

export interface FieldSpec {
  key: string;
  type: FieldDataType;
  jsonKey?: string;
  tag?: string;
  min?: number;
  max?: number;
  pattern?: string;
  enum?: Array<[string | number, string]>;
  basic?: string[];
  affects?: string[];
  formulaType?: number;
  relativeURL?: string;
  formula?: (e: FieldElement) => unknown;
  available?: (e: FieldElement) => boolean | undefined;
  mandatory?: (e: FieldElement) => boolean;
  editable?: (e: FieldElement) => boolean;
  save?: (e: FieldElement) => string;
  change?: (e: FieldElement) => RuleVerdict;
  enumCondition?: (e: FieldElement) => Array<string | number> | undefined;
  /** A value the filer types, though its formula may set it aside. */
  typed?: boolean;
  /** A figure only the filer knows: never filled in for them. */
  mustBeEntered?: boolean;
  children?: FieldSpec[];
  /** Table entry only, no tree node. */
  noNode?: boolean;
}

export function buildForm(formId: string, specs: FieldSpec[]): FormDefinition {
  const fields = new Map<string, FieldMetaRecord>();
  const rules = new Map<string, FieldRuleRecord>();
  const model = recordModelOf(formId);
  const lastName = (k: string) => k.split('.').pop()!;
  const toNode = (s: FieldSpec): JTreeNode => {
    const meta: FieldMetaRecord = {
      FieldName: lastName(s.key),
      Min: s.min ?? 0,
      Max: s.max ?? 0,
      Pattern: s.pattern ?? '',
      DataType: s.type,
      Enum: new Map(s.enum ?? []),
      JSONTag: s.tag ?? (model === 'schema' ? lastName(s.key) : s.jsonKey ?? 'NA'),
      ErrorMessages: { basic: s.basic ?? ['', '', '', '', ''], validation: [] },
      WarningMessages: [],
      PrefillTag: '',
      AffectedIDs: [],
      AffectedIDs_Formula: s.affects ?? [],
      FormulaType: s.formulaType ?? 0,
    };
    fields.set(s.key, meta);
    rules.set(s.key, {
      isMandatory: s.mandatory ?? (() => false),
      isEditable: s.editable ?? (() => true),
      isAvailable: s.available ?? (() => true),
      Formula: s.formula ?? (() => undefined),
      changeValidation:
        s.change ??
        ((e) => {
          const [err, params] = checkBasic(fields, e, meta.Pattern, meta.DataType, meta.Min, meta.Max);
          return [err, '', params];
        }),
      saveValidation: s.save ?? (() => ''),
      EnumCondition: s.enumCondition ?? (() => undefined),
      ...(s.typed ? { typed: true } : {}),
      ...(s.mustBeEntered ? { mustBeEntered: true } : {}),
    });
    return {
      mapId: s.key,
      jsonKey: s.jsonKey ?? (model === 'schema' ? lastName(s.key) : 'NA'),
      relativeURL: s.relativeURL ?? '',
      children: (s.children ?? []).filter((c) => !c.noNode || (toNode(c), false)).map(toNode),
    };
  };
  const tree: JTreeNode = {
    mapId: '',
    jsonKey: '',
    relativeURL: '',
    children: specs.filter((s) => !s.noNode || (toNode(s), false)).map(toNode),
  };
  return { formId, model, tree, fields, rules };
}

/** Leaves of a block whose members are written as they are (creation and form blocks). */
export function blockSpec(key: string, members: string[], section: boolean): FieldSpec {
  return {
    key,
    type: 'object',
    jsonKey: section ? 'NA' : key,
    children: members.map((m) => ({ key: `${key}.${m}`, type: 'string' as const, jsonKey: section ? `${key}.${m}` : m })),
  };
}

export const CREATION_MEMBERS = ['SWVersionNo', 'SWCreatedBy', 'JSONCreatedBy', 'JSONCreationDate', 'IntermediaryCity', 'Digest'];
export const FORM_BLOCK_MEMBERS = ['AssessmentYear', 'SchemaVer', 'FormVer', 'FormName', 'Description'];
