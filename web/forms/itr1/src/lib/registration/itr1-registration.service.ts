// Hands ITR-1 to the engine once per hand-over from the shell: field table
// and tree, rule map, the return's data (pre-fill document or stored return),
// breadcrumbs, preview list and every computed field.
import { Injectable, inject } from '@angular/core';
import { JSONService } from '../../../../../shared/src/lib/engine/services/json.service';
import { MapService } from '../../../../../shared/src/lib/engine/services/map.service';
import { RootService } from '../../../../../shared/src/lib/root/root.service';
import { DynamicTranslateLoader } from '../../../../../shared/src/lib/root/dynamic-translate-loader';
import { writeDraft } from '../../../../../shared/src/lib/bridge/draft-writer';
import { buildReturnDraft } from '../../../../../shared/src/lib/engine/drafts';
import type { JsonObject } from '../../../../../shared/src/lib/engine/record';
import { LookupTables } from '../../../../../shared/src/lib/engine/lookups';
import { createStaticMap, jTreeITR1 } from '../definition/itr1-definition';
import { buildChangeMapITR1, buildSectionRuleMaps } from '../rules/change-map-itr1';
import { engineRuleContext } from '../rules/itr1-engine-context';
import { importPrefillITR1, PrefillResult } from '../prefill/prefill-itr1';
import { engineTarget } from '../prefill/prefill-target';
import { defaultCatalogue } from '../pages/schedules-data';
import { ITR1_PREVIEW_LIST } from '../preview/itr1-preview-list';

const FORM = 'ITR1';

export const isPrefillMode = (mode: unknown) => mode === 'import_prefill' || mode === 'download_prefill';

@Injectable({ providedIn: 'root' })
export class Itr1RegistrationService {
  readonly root = inject(RootService);
  /** What the last pre-fill entry left out (shown once by the entry page). */
  lastPrefill: PrefillResult = { skipped: [] };

  get engine() {
    return JSONService.engine;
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

  private syncSettings(): void {
    const s = this.engine.settings;
    if (this.root.assessmentYear) s.assessmentYear = String(this.root.assessmentYear).slice(0, 4);
    if (this.root.routingAy) s.routingAy = String(this.root.routingAy);
    s.digest = { key: RootService.key, iteration: RootService.iteration };
  }

  private tablesAndTree(): void {
    this.syncSettings();
    this.root.selectedITR = FORM;
    DynamicTranslateLoader.ITR = FORM;
    this.engine.selectForm(FORM);
    JSONService.setServiceMap(createStaticMap(), jTreeITR1);
  }

  private ruleMap(): void {
    this.engine.setRuleMap(buildChangeMapITR1(buildSectionRuleMaps(engineRuleContext(this.engine, JSONService.lookups))));
  }

  private breadcrumbs(): void {
    MapService.breadCrumbs = [`/foreturns-ay${this.root.routingAy || '26'}/fo-orvane-form1/fo-schedules-summary`];
  }

  private importStored(): void {
    this.engine.importReturn(String(this.root.importedFormJsonStr ?? ''));
  }

  private ensureCatalogue(always = false): void {
    if (always || !this.root.selectedSchedulesDataITR1?.length) this.root.selectedSchedulesDataITR1 = defaultCatalogue();
  }

  /** Entry (a): a new filing, from pre-filled data when the session says so. */
  enterQuestionnaire(): PrefillResult {
    this.takeHandOver();
    if (this.root.initiatedMaps) return { skipped: [] };
    this.tablesAndTree();
    this.ruleMap();
    let result: PrefillResult = { skipped: [] };
    if (isPrefillMode(this.root.modeOfDataImport)) {
      this.ensureCatalogue(true);
      this.engine.newReturn();
      this.engine.prefillJSON = parsePrefill(this.root.importedPrefillStr, result);
      result = mergeSkipped(result, importPrefillITR1(engineTarget(this.engine)));
    } else {
      this.ensureCatalogue();
    }
    this.engine.preview = ITR1_PREVIEW_LIST;
    this.root.initiatedMaps = true;
    this.breadcrumbs();
    this.engine.triggerAllFormulae();
    this.lastPrefill = result;
    return result;
  }

  /** Entry (b): the return summary of an imported or kept return. */
  enterSummary(): void {
    this.takeHandOver();
    if (this.root.initiatedMaps) return;
    this.ensureCatalogue();
    this.tablesAndTree();
    this.importStored();
    this.ruleMap();
    this.breadcrumbs();
    this.engine.triggerAllFormulae();
    this.engine.preview = ITR1_PREVIEW_LIST;
    this.root.initiatedMaps = true;
  }

  /** Entry (c): tables and the stored return only. */
  enterSelect(): void {
    this.takeHandOver();
    if (this.root.initiatedMaps) return;
    this.ensureCatalogue();
    this.tablesAndTree();
    this.ruleMap();
    this.importStored();
    this.breadcrumbs();
    this.root.initiatedMaps = true;
  }

  /** Marks the tile whose section route was confirmed. */
  confirmTile(routePath: string): void {
    for (const c of this.root.selectedSchedulesDataITR1 ?? []) for (const t of c.child ?? []) if (t.RoutePath === routePath) t.isConfirmed = true;
  }

  /** Writes the return draft of the record as it stands (page copy first); false when the host did not keep it. */
  saveDraft(doc: JsonObject = this.engine.generateReturnDocument()): Promise<boolean> {
    const d = buildReturnDraft(doc, FORM, String(this.root.routingAy || '26'), this.root.selectedSchedulesDataITR1 ?? []);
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

const mergeSkipped = (a: PrefillResult, b: PrefillResult): PrefillResult => ({ skipped: [...a.skipped, ...b.skipped] });
