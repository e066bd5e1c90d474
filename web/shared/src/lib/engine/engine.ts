// The engine's state for one registered form, free of Angular and of the
// page: definition, record, working values, pre-fill document, and the
// operations the services expose to the forms.

import { FieldElement, FieldTable, FormDefinition, JTreeNode, PreviewEntry, RuleMap, ScheduleCategory } from './types';
import { getMapKey, splitRow } from './paths';
import { JsonObject, ReturnRecord, deepCopy, getAnyDataByKey } from './record';
import { ChangePlans, FormulaContext, FormulaPair, recomputeThroughRecord, triggerAllFormulae } from './formulas';
import { ConversionContext, generateReturnDocument, importDataFromFormJSON, ImportOptions } from './import-export';
import { modifyInternalJSON } from './prepare';
import { DigestParams, sealReturn } from './seal';
import { localDateISO } from './helpers';
import { computeOS3c, rebuildTR1Summary } from './engine-computations';
import { recordModelOf, TR_REBUILD_PAGES, TR_REBUILD_RECOMPUTES } from './form-constants';
import { ReturnError, validateJSON } from './validation';
import { MessageParams } from './types';

export interface EngineSettings {
  assessmentYear: string;
  routingAy: string;
  softwareId: string;
  digest: DigestParams;
}

const EMPTY_TREE: JTreeNode = { mapId: '', jsonKey: '', relativeURL: '', children: [] };

export class FormEngine {
  formId = '';
  fields: FieldTable = new Map();
  rules: RuleMap = new Map();
  tree: JTreeNode = EMPTY_TREE;
  preview: PreviewEntry[] = [];
  record = new ReturnRecord('', this.fields);
  globalVariables = new Map<string, unknown>();
  prefillJSON: JsonObject = {};
  /** Field keys whose availability was last found false on the current page. */
  NAEList = new Set<string>();
  /**
   * Values changed on the page being edited and not saved yet, by concrete
   * id: the rules read them before the record, so that a page's conditions
   * and formulas follow what the user has just chosen there.
   */
  pageValues = new Map<string, unknown>();
  /** Row count of a list as the page shows it; the stored list without a page. */
  rowCount?: (listId: string) => number;
  /**
   * Rows of a list as the open page holds them, where the page holds the list
   * (a grid's working rows, the row a detail page edits); undefined elsewhere.
   * The rules read a list with that many rows, so that a row added on the page
   * and typed into counts before it is saved.
   */
  pageRows?: (listId: string) => number | undefined;
  private startHooks = new Map<string, () => void>();
  /** The dependants of changes made so far, for the same change again; emptied with a new table or rule map. */
  private changePlans: ChangePlans = new Map();

  constructor(public settings: EngineSettings, private clock: () => Date = () => new Date()) {
    this.resetGlobals();
  }

  get model() {
    return recordModelOf(this.formId);
  }

  /** `JSONService.setServiceMap`: the field table and tree. */
  setServiceMap(fields: FieldTable, tree: JTreeNode): void {
    this.fields = fields;
    this.tree = tree;
    this.record.fields = fields;
    this.changePlans = new Map();
  }

  /** `MapService.setServiceMap`: new working values, then the rule map. */
  setRuleMap(rules: RuleMap, startHooks: Record<string, () => void> = {}): void {
    this.resetGlobals();
    this.rules = rules;
    this.changePlans = new Map();
    this.startHooks = new Map(Object.entries(startHooks));
  }

  resetGlobals(): void {
    this.globalVariables = new Map<string, unknown>([
      ['systemDate', localDateISO(this.clock())],
      ['recomputeOS3c', true],
    ]);
  }

  /** Registers a whole form definition and selects its form id. */
  register(def: FormDefinition): void {
    this.selectForm(def.formId);
    this.setServiceMap(def.fields, def.tree);
    this.setRuleMap(def.rules, def.startHooks);
    this.preview = def.preview ?? [];
  }

  selectForm(formId: string): void {
    this.formId = formId;
    if (this.record.formId !== formId) this.record.reset(formId);
  }

  /**
   * Starts an empty return of the form (pre-fill entry, and before a stored
   * return is read): nothing of the return open before stays, neither its
   * record nor what its pages held, so an edit can only reach the return now
   * entered.
   */
  newReturn(): void {
    this.record.reset(this.formId);
    this.pageValues.clear();
    this.NAEList.clear();
    this.prefillJSON = {};
  }

  get formulaContext(): FormulaContext {
    return { fields: this.fields, rules: this.rules, record: this.record, rowCount: this.rowCount, changePlans: this.changePlans };
  }

  get conversionContext(): ConversionContext {
    return {
      formId: this.formId,
      fields: this.fields,
      tree: this.tree,
      record: this.record,
      assessmentYear: this.settings.assessmentYear,
    };
  }

  importReturn(text: string, opts: ImportOptions = {}): string {
    this.record.formId = this.formId;
    return importDataFromFormJSON(this.conversionContext, text, opts);
  }

  triggerAllFormulae(): void {
    triggerAllFormulae(this.formulaContext, this.tree);
  }

  /** Recomputes through the record what the pairs affect (a save, a deletion). */
  recompute(pairs: FormulaPair[]): void {
    recomputeThroughRecord(this.formulaContext, pairs);
  }

  /**
   * What every field a table's members feed depends on, recomputed through the
   * record after the table changed as a whole (rows imported or deleted); with
   * `ownRows`, the computed cells of the table's own rows too: in one pass of
   * the table's rule where it has one and no page value lies under the table
   * (the pass reads the stored rows only), else cell by cell. Returns whether
   * the rows were computed in one pass.
   */
  recomputeTable(tableId: string, ownRows = false): boolean {
    const prefix = getMapKey(tableId) + '.';
    const done = ownRows ? this.computeRows(tableId) : undefined;
    const wanted = (dep: string) => (done ? !done.has(dep) : ownRows || !dep.startsWith(prefix));
    const pairs: FormulaPair[] = [];
    for (const [key, meta] of this.fields) {
      if (!key.startsWith(prefix)) continue;
      const src = tableId + key.slice(prefix.length - 1);
      for (const dep of meta.AffectedIDs_Formula ?? []) if (wanted(dep)) pairs.push([src, dep]);
    }
    this.recompute(pairs);
    return done !== undefined;
  }

  /** The rows of a table computed by its rule's one pass: the cell keys it computed, or undefined when not run. */
  private computeRows(tableId: string): ReadonlySet<string> | undefined {
    const pass = this.rules.get(getMapKey(tableId))?.RowsFormula;
    if (!pass) return undefined;
    const under = `${tableId}.`;
    for (const id of this.pageValues.keys()) if (id === tableId || id.startsWith(under)) return undefined;
    const rows = this.record.getRawDataByKey(tableId);
    return Array.isArray(rows) && pass.run(rows) ? new Set(pass.keys) : undefined;
  }

  /** Writes a value and recomputes its dependants through the record. */
  change(id: string, value: unknown): void {
    this.record.setJsonDataByKey(id, value);
    const meta = this.fields.get(getMapKey(id));
    this.recompute((meta?.AffectedIDs_Formula ?? []).map((d) => [id, d] as FormulaPair));
  }

  /** Start hook of a page, without pop-ups. */
  initFunction(pageKey: string): void {
    this.startHooks.get(pageKey)?.();
    if (this.model !== 'schema') return;
    if ((TR_REBUILD_PAGES[this.formId] ?? []).includes(pageKey)) this.rebuildReliefSummary();
    if (['ScheduleOS', 'ScheduleCYLA', 'ScheduleBFLA', 'PartB_TI', 'PartB_TI2', 'PartB_TI3', 'PartB_TTI'].includes(pageKey)) {
      computeOS3c(this.formId, this.settings.assessmentYear, this.record, this.globalVariables, (pairs) =>
        this.recompute(pairs),
      );
    }
  }

  /**
   * Schedule TR's rows afresh from Schedule FSI. Where the form asks for it,
   * what the rows feed (the totals by section, the relief of the tax
   * computation) is recomputed when the rows changed, so that no page shows
   * relief of rows that are gone.
   */
  rebuildReliefSummary(): void {
    const rows = 'ScheduleTR1.ScheduleTR';
    const before = JSON.stringify(this.record.getRawDataByKey(rows));
    rebuildTR1Summary(this.record);
    if (!TR_REBUILD_RECOMPUTES.has(this.formId) || JSON.stringify(this.record.getRawDataByKey(rows)) === before) return;
    const pairs: FormulaPair[] = [];
    for (const [key, meta] of this.fields) {
      if (key !== rows && !key.startsWith(`${rows}.`)) continue;
      for (const dep of meta.AffectedIDs_Formula ?? []) pairs.push([rows, dep]);
    }
    this.recompute(pairs);
  }

  /**
   * Runs `run` over the record alone: what the open page holds unsaved (its
   * values and its rows) is laid aside meanwhile and put back after, so that
   * the rules read, and anything written follows from, the record only.
   */
  onRecordAlone<T>(run: () => T): T {
    if (this.pageValues.size === 0 && !this.pageRows) return run();
    const values = new Map(this.pageValues);
    const rows = this.pageRows;
    this.pageValues.clear();
    this.pageRows = undefined;
    try {
      return run();
    } finally {
      for (const [id, v] of values) this.pageValues.set(id, v);
      this.pageRows = rows;
    }
  }

  /** The unsealed return document (drafts and the PDF preview): what the record holds, never a page's unsaved values. */
  generateReturnDocument(): JsonObject {
    return this.onRecordAlone(() => generateReturnDocument(this.conversionContext));
  }

  modifyInternalJSON(): void {
    modifyInternalJSON({
      formId: this.formId,
      fields: this.fields,
      rules: this.rules,
      tree: this.tree,
      record: this.record,
      assessmentYear: this.settings.assessmentYear,
      softwareId: this.settings.softwareId,
      now: this.clock(),
      initFunction: (k) => this.initFunction(k),
    });
  }

  /** The sealed text of the return as it stands in the record. */
  sealedReturnText(): string {
    return sealReturn(this.generateReturnDocument(), this.formId, this.settings.digest).text;
  }

  /** Prepares the record, then seals (export, portal validation, submission). */
  exportReturn(): string {
    this.modifyInternalJSON();
    return this.sealedReturnText();
  }

  /** Whole-return validation of the stored return (a page's unsaved values are not the return's). */
  validateJSON(translate?: (key: string, params?: MessageParams) => string): ReturnError[] {
    return this.onRecordAlone(() => validateJSON({ formId: this.formId, fields: this.fields, rules: this.rules, tree: this.tree, record: this.record, translate }));
  }

  /** The codes a field offers now (after EnumCondition), in table order. */
  getEnum(id: string, elem?: FieldElement): Array<string | number> {
    const key = getMapKey(id);
    const meta = this.fields.get(key);
    const rule = this.rules.get(key);
    if (!meta || !rule) return [];
    const all = [...meta.Enum.keys()];
    const allowed: unknown = rule.EnumCondition(elem ?? { id, name: id, value: '' });
    if (!allowed) return all;
    if (typeof allowed === 'string') return all.filter((c) => allowed.includes(String(c)));
    return all.filter((c) => (allowed as unknown[]).includes(c));
  }

  /** Availability of a concrete id; unknown ids are not available. */
  isAvailable(id: string, value: unknown = ''): boolean {
    const key = getMapKey(id);
    const rule = this.rules.get(key);
    const ok = !!rule && !!rule.isAvailable({ id, name: id, value: value as string });
    if (ok) this.NAEList.delete(key);
    else this.NAEList.add(key);
    return ok;
  }

  /**
   * `getUniqueEnum`: the codes still open for the cell `currID` of a table
   * row, other rows' choices removed (by group when `specialCondition` lists
   * code groups).
   */
  getUniqueEnum(currID: string, specialCondition: unknown, allowed: unknown, allA: unknown): Array<string | number> {
    const meta = this.fields.get(getMapKey(currID));
    const fieldCodes = meta ? [...meta.Enum.keys()] : [];
    let codes: Array<string | number> = Array.isArray(allA) && allA.length > 0 ? [...allA] : fieldCodes;
    const row = splitRow(currID);
    if (!row) return codes;
    const rows = this.record.getJsonDataByKey(row.table);
    if (!Array.isArray(rows)) return codes;
    const allowedList = Array.isArray(allowed) ? allowed : [];
    const special = Array.isArray(specialCondition) ? (specialCondition as unknown[]) : [];
    const groups = special.length > 0 && special.every(Array.isArray) ? (special as unknown[][]) : undefined;
    // A plain list of codes names choices that close nothing.
    const inert = groups ? [] : special;
    rows.forEach((r, i) => {
      if (i === row.index) return;
      const v = getAnyDataByKey(row.rest, r);
      if (v === undefined || v === '' || /^\(?select\)?$/i.test(String(v))) return;
      if (allowedList.includes(v) || inert.includes(v)) return;
      const group = groups?.find((g) => g.includes(v));
      if (group) codes = codes.filter((c) => !group.includes(c));
      else if (fieldCodes.includes(v as string | number)) codes = codes.filter((c) => c !== v);
    });
    return codes;
  }

  /** Reads the pre-fill document, with the year's two house-property rules. */
  getPrefillDataByKey(path: string): unknown {
    const special = this.settings.assessmentYear === '2026' && (this.formId === 'ITR1' || this.formId === 'ITR4');
    const last = 'lastFiledITR.scheduleHP.propertyDetails';
    const f26 = 'form26as.scheduleHP.propertyDetails';
    if (special && (path === last || path === f26)) {
      const l = getAnyDataByKey(last, this.prefillJSON);
      const a = getAnyDataByKey(f26, this.prefillJSON);
      const lastList = Array.isArray(l) ? l : [];
      const list26 = Array.isArray(a) ? a : [];
      const room = Math.max(0, 2 - lastList.length);
      if (path === last) return lastList.length >= 2 ? lastList.slice(0, 2) : [...lastList, ...list26.slice(0, room)];
      return list26.slice(0, room);
    }
    return getAnyDataByKey(path, this.prefillJSON);
  }

  snapshot(): JsonObject {
    return deepCopy(this.record.internalJson);
  }
}

export type { ScheduleCategory };
