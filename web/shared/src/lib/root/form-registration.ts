// Enters a form library when one of its entry pages opens: once per hand-over
// from the shell, the field table and tree, rule map, return data (pre-fill
// document or stored return), breadcrumbs, tile list and previews, all read
// from the form's record; `enter(mode)` is the one way in for every form.
import { inject } from '@angular/core';
import { JSONService } from '../engine/services/json.service';
import { MapService } from '../engine/services/map.service';
import { RootService } from './root.service';
import { DynamicTranslateLoader } from './dynamic-translate-loader';
import { writeDraft } from '../bridge/draft-writer';
import { buildReturnDraft } from '../engine/drafts';
import { keptValuesOf, restoreKeptFields, restoreKeptValues } from '../engine/kept-values';
import { recordingPrefilledParts } from '../form-kit/prefilled-parts';
import { IMPORT_UNPARSABLE, importForAMTC, importForSI, unparsableReturnText } from '../engine/import-export';
import type { FormEngine } from '../engine/engine';
import type { JsonObject } from '../engine/record';
import { LookupTables } from '../engine/lookups';
import type { RuleMap } from '../engine/types';
import type { ScheduleCategory } from './schedule-catalogue';
import { setReturnAudits } from '../return-facts/due-date';
import { setReturnRegime } from '../return-facts/regime';
import { ResumedReturn, type ResumeInputs } from './resumed-return';
import { engineTarget } from '../form-kit/prefill-kit';
import type { FormRecord, PrefillResult } from '../form-kit/form-record';

export type { FormRecord, PrefillResult } from '../form-kit/form-record';

export const isPrefillMode = (mode: unknown) => mode === 'import_prefill' || mode === 'download_prefill';

/**
 * The entry pages: the questionnaire of a new filing, the return summary of an
 * imported or kept return, and the select page of a resumed one.
 */
export type EntryMode = 'questionnaire' | 'summary' | 'select';

export interface EntryResult extends PrefillResult {
  /** The engine's refusal of the stored return ("" when it was taken). */
  refusal: string;
}

const entered = (): EntryResult => ({ skipped: [], refusal: '' });

export class FormRegistration {
  readonly root = inject(RootService);
  /** What the last pre-fill entry left out (shown once by the entry page). */
  lastPrefill: PrefillResult = { skipped: [] };
  /** The refusal of the last stored return the summary did not take ("" when it took it). */
  lastRefusal = '';
  private kept?: { engine: FormEngine; lookups: LookupTables; rules: RuleMap };
  /** The last resumed return as its entry left it (forms whose one rule map serves every return). */
  private readonly resumed = new ResumedReturn();

  constructor(protected readonly record: FormRecord) {}

  get engine() {
    return JSONService.engine;
  }

  /** The form's tile list in the session. */
  get catalogue(): ScheduleCategory[] {
    return (this.root as unknown as Record<string, ScheduleCategory[]>)[`selectedSchedulesData${this.record.formId}`] ?? [];
  }
  set catalogue(v: ScheduleCategory[]) {
    (this.root as unknown as Record<string, ScheduleCategory[]>)[`selectedSchedulesData${this.record.formId}`] = v;
  }

  /** The form's key in the translations and page ids ("itr1"). */
  get formKey(): string {
    return this.record.formId.toLowerCase();
  }

  /** The select page shows the schedule selection (else it only registers). */
  get selectShowsTiles(): boolean {
    return !!this.record.selectComputes;
  }

  /** "/foreturns-ay26/fo-orvane-formN": the base of the form's routes. */
  get formBase(): string {
    return `/foreturns-ay${this.root.routingAy || '26'}/${this.record.route}`;
  }

  /**
   * The engine's lookup tables (PIN codes, bank codes, countries), fetched once
   * before the rules that check against them are built; without them every
   * IFSC and PIN would be refused.
   */
  async loadLookups(): Promise<void> {
    if (JSONService.lookups.pinCount > 0 || typeof fetch !== 'function') return;
    const tables = await LookupTables.load(async (name) => {
      const r = await fetch(`assets/lookups/${name}`);
      if (!r.ok) throw new Error(name);
      return r.json();
    }).catch(() => undefined);
    if (tables && tables.pinCount > 0) JSONService.lookups = tables;
  }

  /** Registers the form for the entry page of `mode`, once per hand-over. */
  enter(mode: EntryMode): EntryResult {
    this.root.takeHandOver();
    if (mode === 'questionnaire') return this.enterQuestionnaire();
    if (mode === 'summary') return this.enterSummary();
    return this.enterSelect();
  }

  /** A new filing, from the pre-filled data when the session says so. */
  private enterQuestionnaire(): EntryResult {
    const r = this.record;
    if (this.root.initiatedMaps) {
      if (r.status?.onReturn) this.writeStatus();
      return entered();
    }
    if (r.catalogueEachFiling) this.ensureCatalogue(true);
    this.tablesAndTree();
    this.ruleMap();
    let result = entered();
    if (isPrefillMode(this.root.modeOfDataImport)) {
      this.ensureCatalogue(true);
      this.engine.newReturn();
      this.engine.prefillJSON = parsePrefill(this.root.importedPrefillStr, result);
      if (r.status?.mapped === 'before') this.writeStatus();
      result = { ...result, skipped: [...result.skipped, ...r.prefill(recordingPrefilledParts(engineTarget(this.engine))).skipped] };
      if (r.rowTables) this.rowTables();
      if (r.status?.mapped === 'after') this.writeStatus();
      const implied = r.status?.implies?.[String(this.root.selectedStatus ?? '')] ?? {};
      for (const [id, v] of Object.entries(implied)) this.engine.record.setJsonDataByKey(id, v);
    } else {
      this.ensureCatalogue();
      if (r.status?.onFresh) this.writeStatus();
      // A return begun by hand has no other way to these rows: without them its special-rate income is taxed at the slab rates.
      if (r.rowTables === 'always') this.rowTables();
    }
    this.engine.preview = r.previews();
    this.root.initiatedMaps = true;
    this.breadcrumbs();
    this.compute();
    this.lastPrefill = { skipped: result.skipped };
    return result;
  }

  /** The return summary of an imported or kept return. */
  private enterSummary(): EntryResult {
    if (this.root.initiatedMaps) return entered();
    const refuses = this.record.refusesUnreadable;
    this.lastRefusal = '';
    if (refuses && unparsableReturnText(this.root.importedFormJsonStr)) return this.refused(IMPORT_UNPARSABLE);
    this.ensureCatalogue();
    this.engine.preview = this.record.previews();
    this.tablesAndTree();
    const refusal = this.importStored();
    // A refused return registers and writes nothing: the summary shows the refusal, the draft stays as it was.
    if (refuses && refusal !== '') return this.refused(refusal);
    this.ruleMap();
    this.breadcrumbs();
    this.compute();
    this.root.initiatedMaps = true;
    return entered();
  }

  /** A resumed return: tables, rules and the stored return; computed where the form's select page shows it. */
  private enterSelect(): EntryResult {
    if (this.root.initiatedMaps) return entered();
    this.ensureCatalogue();
    this.tablesAndTree();
    this.ruleMap();
    // The same draft entered again, unchanged: the state its last entry computed.
    const inputs = this.record.rulesKeep ? this.resumeInputs() : undefined;
    const again = !!inputs && this.resumed.restore(inputs, this.engine);
    const refusal = again ? '' : this.importStored();
    this.breadcrumbs();
    if (this.record.selectComputes) {
      if (!again) this.compute();
      this.engine.preview = this.record.previews();
    }
    if (inputs && !again) {
      if (refusal === '') this.resumed.keep(inputs, this.engine);
      else this.resumed.clear();
    }
    this.root.initiatedMaps = true;
    return { skipped: [], refusal };
  }

  /** What the import and computation of the stored return depend on, once the rules are registered. */
  private resumeInputs(): ResumeInputs {
    const kept = this.root.importedKeptValues;
    return {
      text: String(this.root.importedFormJsonStr ?? ''),
      kept: kept === undefined ? '' : JSON.stringify(kept),
      day: this.engine.globalVariables.get('systemDate'),
      settings: JSON.stringify(this.engine.settings),
      rules: this.engine.rules,
      fields: this.engine.fields,
    };
  }

  private refused(refusal: string): EntryResult {
    this.lastRefusal = refusal;
    return { skipped: [], refusal };
  }

  /** The status chosen in the shell, into the return once the record holds the form's part. */
  private writeStatus(): void {
    const status = this.root.selectedStatus;
    const itr = this.engine.record.internalJson['ITR'] as Record<string, unknown> | undefined;
    if (status !== '' && status !== null && status !== undefined && itr?.[this.record.formId]) {
      this.engine.record.setJsonDataByKey(this.record.status!.id, status);
    }
  }

  private rowTables(): void {
    importForSI(this.engine.conversionContext);
    importForAMTC(this.engine.conversionContext);
  }

  private compute(): void {
    this.engine.triggerAllFormulae();
    this.record.afterCompute?.(this.engine);
  }

  protected syncSettings(): void {
    const s = this.engine.settings;
    if (this.root.assessmentYear) s.assessmentYear = String(this.root.assessmentYear).slice(0, 4);
    if (this.root.routingAy) s.routingAy = String(this.root.routingAy);
    s.digest = { key: RootService.key, iteration: RootService.iteration };
  }

  protected tablesAndTree(): void {
    const r = this.record;
    this.syncSettings();
    this.root.selectedITR = r.formId;
    DynamicTranslateLoader.ITR = r.formId;
    this.engine.selectForm(r.formId);
    JSONService.setServiceMap(r.createStaticMap(), r.tree);
    setReturnAudits(r.formId, r.audits);
    setReturnRegime(r.formId, r.regime);
  }

  protected ruleMap(): void {
    this.engine.setRuleMap(this.rules(), this.record.startHooks?.(this.record.ruleContext(this.engine, JSONService.lookups)));
  }

  /** The rule map; a form whose rules read everything at run time keeps one per engine and lookup tables. */
  private rules(): RuleMap {
    const engine = this.engine;
    const lookups = JSONService.lookups;
    const build = () => this.record.rules(this.record.ruleContext(engine, lookups));
    if (!this.record.rulesKeep) return build();
    if (this.kept?.engine !== engine || this.kept.lookups !== lookups) this.kept = { engine, lookups, rules: build() };
    return this.kept.rules;
  }

  protected breadcrumbs(): void {
    MapService.breadCrumbs = [`${this.formBase}/fo-schedules-summary`];
  }

  /**
   * The stored return into the record; the engine's refusal text, "" when it
   * took it. The record starts empty either way: a refused return must not
   * leave the one open before on screen, where edits would reach its draft.
   */
  protected importStored(): string {
    this.engine.newReturn();
    // The claims a resumed draft kept aside wait in the working values, as when it was saved.
    restoreKeptValues(this.engine.globalVariables, this.root.importedKeptValues);
    const refusal = this.engine.importReturn(String(this.root.importedFormJsonStr ?? ''));
    // A page's answers the return file has no place for come back with the draft that kept them.
    if (refusal === '') restoreKeptFields((id, v) => this.engine.record.setJsonDataByKey(id, v), this.root.importedKeptValues);
    return refusal;
  }

  protected ensureCatalogue(always = false): void {
    if (always || !this.catalogue?.length) this.catalogue = this.record.defaultCatalogue();
  }

  /** Marks the tile whose section route was confirmed. */
  confirmTile(routePath: string): void {
    for (const c of this.catalogue ?? []) for (const t of c.child ?? []) if (t.RoutePath === routePath) t.isConfirmed = true;
  }

  /** Writes the return draft of the record as it stands (page copy first); false when the host did not keep it. */
  saveDraft(doc: JsonObject = this.engine.generateReturnDocument()): Promise<boolean> {
    const d = buildReturnDraft(doc, this.record.formId, String(this.root.routingAy || '26'), this.catalogue ?? [], new Date(), 'saved', keptValuesOf(this.engine.globalVariables, (id) => this.engine.record.getRawDataByKey(id)));
    if (d.key.startsWith('_')) return Promise.resolve(true); // no PAN yet: a draft could not be found again
    return writeDraft(d);
  }
}

/** The session's pre-fill text as a document; text that is not a JSON object maps nothing. */
export function parsePrefill(text: unknown, result: PrefillResult): JsonObject {
  if (typeof text !== 'string' || text.trim() === '') return {};
  try {
    const v: unknown = JSON.parse(text);
    if (v && typeof v === 'object' && !Array.isArray(v)) return v as JsonObject;
  } catch {
    /* reported below */
  }
  result.skipped.push('the whole document');
  return {};
}

