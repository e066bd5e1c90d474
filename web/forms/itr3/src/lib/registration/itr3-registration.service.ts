// Hands ITR-3 to the engine once per filing session, in the two entries'
// own orders: A (the questionnaire of a new return, mapping pre-filled data
// in the pre-fill modes) and B (the select page: a hand-over from the shell,
// an imported return or a resumed draft, and the return from e-payment).
import { Injectable } from '@angular/core';
import { JSONService } from '../../../../../shared/src/lib/engine/services/json.service';
import { importForAMTC, importForSI } from '../../../../../shared/src/lib/engine/import-export';
import { FormRegistration, isPrefillMode, mergeSkipped, parsePrefill, type PrefillResult } from '../../../../../shared/src/lib/root/form-registration';
import { engineTarget } from '../../../../../shared/src/lib/form-kit/prefill-kit';
import { PrefillITR3 } from '../prefill/prefill-itr3';
import { ITR3PreviewService } from '../preview/itr3-preview.service';
import { engineRuleContext } from '../../../../../shared/src/lib/form-kit/engine-context';
import { createStaticMap, jTreeITR3, staticMapITR3 } from '../definition/itr3-definition';
import { buildChangeMapITR3, buildKeyRuleMaps } from '../rules/change-map-itr3';
import { defaultCatalogue } from '../pages/schedules-data';
import { dueDateOfReturn } from '../rules/interest/due-date';
import type { FormEngine } from '../../../../../shared/src/lib/engine/engine';
import type { LookupTables } from '../../../../../shared/src/lib/engine/lookups';
import type { RuleMap } from '../../../../../shared/src/lib/engine/types';

const STATUS = 'PartA_GEN1.PersonalInfo.Status';

@Injectable({ providedIn: 'root' })
export class Itr3RegistrationService extends FormRegistration {
  protected readonly def = {
    formId: 'ITR3',
    route: 'fo-orvane-form3',
    createStaticMap,
    tree: jTreeITR3,
    ruleMap: () => this.rules(),
    defaultCatalogue,
    // An audited business files later: the section chosen by date follows the return's own due date.
    dueDate: dueDateOfReturn,
  };

  private built?: { engine: FormEngine; lookups: LookupTables; rules: RuleMap };

  /**
   * The rule map. Its rules read everything through the engine and the lookup
   * tables at run time, so one map serves every return this engine takes:
   * built once per pair rather than on every "Edit" of a draft.
   */
  private rules(): RuleMap {
    const engine = this.engine;
    const lookups = JSONService.lookups;
    if (this.built?.engine !== engine || this.built.lookups !== lookups) {
      this.built = { engine, lookups, rules: buildChangeMapITR3(buildKeyRuleMaps(engineRuleContext(engine, staticMapITR3, lookups))) };
    }
    return this.built.rules;
  }

  /** The preview page's list of schedules, registered with every return prepared. */
  private previews(): void {
    this.engine.preview = new ITR3PreviewService().getSchedules();
  }

  /** Entry A: the catalogue afresh, tables, rules, the pre-fill in its modes, previews, the flag, formulas, breadcrumbs. */
  enterQuestionnaire(): PrefillResult {
    // A hand-over raised by the shell is taken here too, as on the other forms' first page.
    this.takeHandOver();
    if (this.root.initiatedMaps) return { skipped: [] };
    let result: PrefillResult = { skipped: [] };
    this.ensureCatalogue(true);
    this.tablesAndTree();
    this.ruleMap();
    const prefill = isPrefillMode(this.root.modeOfDataImport);
    if (prefill) {
      this.engine.newReturn();
      this.engine.prefillJSON = parsePrefill(this.root.importedPrefillStr, result);
      result = mergeSkipped(result, PrefillITR3.importPrefillITR3(engineTarget(this.engine)));
    }
    // The special-rate and credit tables get their rows in every mode: a return begun by hand has
    // no other way to them, and without them its special-rate income would be taxed at the slab rates.
    importForSI(this.engine.conversionContext);
    importForAMTC(this.engine.conversionContext);
    // The status chosen on the status page wins over any mapped one.
    if (prefill) this.engine.record.setJsonDataByKey(STATUS, this.root.selectedStatus);
    this.previews();
    this.root.initiatedMaps = true;
    this.engine.triggerAllFormulae();
    this.engine.rebuildReliefSummary();
    this.breadcrumbs();
    this.lastPrefill = result;
    return result;
  }

  /** Entry B: a fresh hand-over clears the flag; then a kept selection stays, the stored return comes in. */
  enterSelect(): string {
    this.takeHandOver();
    if (this.root.initiatedMaps) return '';
    this.ensureCatalogue();
    this.tablesAndTree();
    this.ruleMap();
    const refused = this.importStored();
    this.breadcrumbs();
    this.previews();
    this.engine.triggerAllFormulae();
    this.engine.rebuildReliefSummary();
    this.root.initiatedMaps = true;
    return refused;
  }
}
