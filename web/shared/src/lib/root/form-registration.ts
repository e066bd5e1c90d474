// The steps a form library takes when the shell hands a return over: field
// table and tree, rule map, stored return, breadcrumbs, tile list and the
// draft store. Each form's registration service orders them in its entries.
import { inject } from '@angular/core';
import { JSONService } from '../engine/services/json.service';
import { MapService } from '../engine/services/map.service';
import { RootService } from './root.service';
import { DynamicTranslateLoader } from './dynamic-translate-loader';
import { writeDraft } from '../bridge/draft-writer';
import { buildReturnDraft } from '../engine/drafts';
import { keptValuesOf, restoreKeptValues } from '../engine/kept-values';
import type { JsonObject } from '../engine/record';
import { LookupTables } from '../engine/lookups';
import type { FieldTable, JTreeNode, RuleMap } from '../engine/types';
import type { ScheduleCategory } from './schedule-catalogue';
import { setReturnDueDate, type ReturnRead } from '../flow/return-section';

export interface PrefillResult {
  /** Document paths that were left out, in the order met. */
  skipped: string[];
}

export const isPrefillMode = (mode: unknown) => mode === 'import_prefill' || mode === 'download_prefill';

/** What a form hands the steps: its id, route, tables and default tile list. */
export interface FormRegistrationDef {
  formId: string;
  /** The form library's route below the year ("fo-orvane-form1"). */
  route: string;
  createStaticMap(): FieldTable;
  tree: JTreeNode;
  ruleMap(): RuleMap;
  /** Start hooks of the form's pages (run on opening and when the return is prepared). */
  startHooks?(): Record<string, () => void>;
  defaultCatalogue(): ScheduleCategory[];
  /** The return's due date when it depends on the return (audits); else the form's fixed date applies. */
  dueDate?(read: ReturnRead): string;
}

export abstract class FormRegistration {
  readonly root = inject(RootService);
  /** What the last pre-fill entry left out (shown once by the entry page). */
  lastPrefill: PrefillResult = { skipped: [] };
  protected abstract readonly def: FormRegistrationDef;

  get engine() {
    return JSONService.engine;
  }

  /** The form's tile list in the session. */
  get catalogue(): ScheduleCategory[] {
    return (this.root as unknown as Record<string, ScheduleCategory[]>)[`selectedSchedulesData${this.def.formId}`] ?? [];
  }
  set catalogue(v: ScheduleCategory[]) {
    (this.root as unknown as Record<string, ScheduleCategory[]>)[`selectedSchedulesData${this.def.formId}`] = v;
  }

  /** "/foreturns-ay26/fo-orvane-formN": the base of the form's routes. */
  get formBase(): string {
    return `/foreturns-ay${this.root.routingAy || '26'}/${this.def.route}`;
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

  /** The shell's hand-over record, copied when the shell raised it. */
  takeHandOver(): void {
    this.root.takeHandOver();
  }

  protected syncSettings(): void {
    const s = this.engine.settings;
    if (this.root.assessmentYear) s.assessmentYear = String(this.root.assessmentYear).slice(0, 4);
    if (this.root.routingAy) s.routingAy = String(this.root.routingAy);
    s.digest = { key: RootService.key, iteration: RootService.iteration };
  }

  protected tablesAndTree(): void {
    this.syncSettings();
    this.root.selectedITR = this.def.formId;
    DynamicTranslateLoader.ITR = this.def.formId;
    this.engine.selectForm(this.def.formId);
    JSONService.setServiceMap(this.def.createStaticMap(), this.def.tree);
    setReturnDueDate(this.def.formId, this.def.dueDate?.bind(this.def));
  }

  protected ruleMap(): void {
    this.engine.setRuleMap(this.def.ruleMap(), this.def.startHooks?.());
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
    return this.engine.importReturn(String(this.root.importedFormJsonStr ?? ''));
  }

  protected ensureCatalogue(always = false): void {
    if (always || !this.catalogue?.length) this.catalogue = this.def.defaultCatalogue();
  }

  /** Marks the tile whose section route was confirmed. */
  confirmTile(routePath: string): void {
    for (const c of this.catalogue ?? []) for (const t of c.child ?? []) if (t.RoutePath === routePath) t.isConfirmed = true;
  }

  /** Writes the return draft of the record as it stands (page copy first); false when the host did not keep it. */
  saveDraft(doc: JsonObject = this.engine.generateReturnDocument()): Promise<boolean> {
    const d = buildReturnDraft(doc, this.def.formId, String(this.root.routingAy || '26'), this.catalogue ?? [], new Date(), 'saved', keptValuesOf(this.engine.globalVariables));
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

export const mergeSkipped = (a: PrefillResult, b: PrefillResult): PrefillResult => ({ skipped: [...a.skipped, ...b.skipped] });
