// Shapes every form library supplies to the engine: the page tree, the field
// table and the rule map (all keyed by the field key, i.e. the field id
// without array indices), and the preview list.

/** A node of a form's page tree. The root has every text "". */
export interface JTreeNode {
  /** Field key of the node (no indices). */
  mapId: string;
  /**
   * Where the node's value lives in the return JSON.
   * Section-path forms: the schema path below `ITR.ITR<n>` (no indices).
   * Schema-path forms: the element's own name, "" for a page-only group.
   * Special values: see `JSON_KEY_*`; a text starting with "$" is an absolute
   * path in the return JSON read on import only.
   */
  jsonKey: string;
  /** Route segment of the page that edits the node ("" = parent's page). */
  relativeURL: string;
  /** In page and export order. */
  children: JTreeNode[];
}

export const JSON_KEY_NA = 'NA';
export const JSON_KEY_NA_DUMMY = 'NA_Dummy';
export const JSON_KEY_NA_EXTRA = 'NA_Extra';
export const JSON_KEY_NA_ARRAY = 'NA_Array';

export type FieldDataType = 'string' | 'integer' | 'number' | 'object' | 'array';

/** Codes of a choice field, in drop-down order. Integer fields use numeric codes. */
export type EnumMap = Map<string | number, string>;

export interface FieldMessages {
  /**
   * Slots: 0 mandatory (and enum fallback), 1 below minimum, 2 above maximum
   * or wrong exact length, 3 pattern mismatch, 4 not among the codes.
   * A non-empty text means the form has its own translation for that case.
   */
  basic: string[];
  /** The field's own rule messages, addressed by number. */
  validation: string[];
}

/** Field table entry: exactly these 13 entries, in this order. */
export interface FieldMetaRecord {
  FieldName: string;
  /** Min length (text), min value (numbers), min rows (arrays); 0 = none. */
  Min: number;
  /** Max length, max value, max rows (0 = no row limit). */
  Max: number;
  /** Regular expression without anchors; "" = none. */
  Pattern: string;
  DataType: FieldDataType;
  Enum: EnumMap;
  JSONTag: string;
  ErrorMessages: FieldMessages;
  WarningMessages: string[];
  PrefillTag: string;
  /** Fields whose checks depend on this one (carried, not acted on). */
  AffectedIDs: string[];
  /** Fields whose Formula reads this one; drives recomputation. */
  AffectedIDs_Formula: string[];
  /** See `FormulaType`. */
  FormulaType: number;
  /** Always mandatory (kept, with its type's default, in every prepared return) unless its rules decide otherwise. */
  Mandatory?: boolean;
}

/** Meanings of `FieldMetaRecord.FormulaType`. */
export const FormulaType = {
  /** Computed whenever its inputs change. */
  Normal: 0,
  /** On a page: only in a change-triggered pass, or while not editable. */
  PageChangeOnly: 1,
  /** Recomputed when the return is prepared for export. */
  OnExport: 3,
  /** Page validation skips its save check. */
  SkipSaveCheck: 4,
  /** Value kept (and computed) even while the field is not available. */
  KeepWhenUnavailable: 8,
} as const;

/**
 * What the rule functions are given: a page element or a plain record the
 * engine builds. `id` and `name` are the concrete field id (with indices);
 * `value` is the value as text ("true"/"false" for check boxes).
 */
export interface FieldElement {
  id: string;
  name: string;
  value: string;
  [extra: string]: unknown;
}

/** Message parameters for the placeholders of a translated message. */
export type MessageParams = Record<string, unknown>;

/** [error key, warning key, parameters]; "" = none. */
export type RuleVerdict = [string, string, MessageParams];

/** A Formula's result that removes the stored value. */
export const FORMULA_DELETE = '<delete>';

/** The seven rule functions of one field. */
export interface FieldRuleRecord {
  isMandatory(elem: FieldElement): boolean;
  isEditable(elem: FieldElement): boolean;
  /** false or nothing: hidden, and its value does not belong in the return. */
  isAvailable(elem: FieldElement): boolean | undefined | void;
  /** Computed value; nothing = keep stored value; "<delete>" = remove it. */
  Formula(elem: FieldElement): unknown;
  changeValidation(elem: FieldElement): RuleVerdict;
  /** Error key, "" when the value passes. */
  saveValidation(elem: FieldElement): string;
  /** Allowed codes for the situation; nothing = all codes of Enum. */
  EnumCondition(elem: FieldElement): Array<string | number> | undefined | void;
  /**
   * A mandatory value only the filer can give (a balance, a stock figure):
   * preparing the return fills in no default for it, and the whole-return
   * validation reports it while it is mandatory and missing.
   */
  mustBeEntered?: boolean;
  /**
   * A value the filer types, though its Formula may set it aside (0 while the
   * regime or another condition closes it) and bring it back: whatever is
   * stored there is the filer's, never a figure of the engine's.
   */
  typed?: boolean;
  /**
   * A line the return's layout requires that the filer is not asked (a block
   * the filer has no part in): preparing the return writes its default (0,
   * an empty object) when it is missing, and keeps it.
   */
  exportDefault?: boolean;
  /** On a table's own rule: its rows' computed cells in one pass (see `RowsFormula`). */
  RowsFormula?: RowsFormula;
  /** On a cell's rule: the cell of several rows worked out together (see `ColumnFormula`). */
  ColumnFormula?: ColumnFormula;
}

/**
 * A cell's Formula for several rows at once, where each row's answer comes
 * out of one reckoning of the whole table: the engine hands it the ids of
 * the cell that it computes one after another, instead of calling Formula
 * for each. Only for a cell that no other row's same cell feeds, so that
 * writing one row's answer leaves the others' as they were.
 */
export interface ColumnFormula {
  /** The Formula it stands for: where the rule's Formula is another (wrapped, overridden), the cells are computed one by one. */
  formula: FieldRuleRecord['Formula'];
  /** What `formula` gives for each element, in order; pure. */
  run(elems: readonly FieldElement[]): unknown[];
}

/**
 * The computed cells of a table's rows worked out over the stored row objects
 * in one pass, as the cells' own formulas would leave them: a long table
 * brought in at once costs one step a row instead of one a cell.
 */
export interface RowsFormula {
  /** The cell keys it computes. */
  keys: readonly string[];
  /** Computes them in place; false, having changed nothing, where it cannot (the cells are then computed one by one). */
  run(rows: unknown[]): boolean;
}

/** Field table and rule map of a form, in table order. */
export type FieldTable = Map<string, FieldMetaRecord>;
export type RuleMap = Map<string, FieldRuleRecord>;

export interface PreviewEntry {
  /** The class of the preview screen that renders the part; the page sets its `partId` input to `ID`. */
  component: unknown;
  /** Display name, e.g. "Schedule - 80C". */
  name: string;
  /** Field key of the part it shows. */
  ID: string;
}

export type { ScheduleTile, ScheduleCategory } from '../root/schedule-catalogue';

/** How a form's field ids relate to the return JSON. */
export type RecordModel = 'section' | 'schema';

/** Everything a form library hands over at registration. */
export interface FormDefinition {
  /** "ITR1" .. "ITR4". */
  formId: string;
  model: RecordModel;
  tree: JTreeNode;
  fields: FieldTable;
  rules: RuleMap;
  preview?: PreviewEntry[];
  /** Start hooks by page key: run when the page opens and when the return is prepared (top-level keys). */
  startHooks?: Record<string, () => void>;
}
