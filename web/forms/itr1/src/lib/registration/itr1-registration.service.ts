// Hands ITR-1 to the engine once per hand-over from the shell: field table
// and tree, rule map, the return's data (pre-fill document or stored return),
// breadcrumbs, preview list and every computed field.
import { Injectable } from '@angular/core';
import { JSONService } from '../../../../../shared/src/lib/engine/services/json.service';
import { FormRegistration, isPrefillMode, mergeSkipped, parsePrefill } from '../../../../../shared/src/lib/root/form-registration';
import { createStaticMap, jTreeITR1 } from '../definition/itr1-definition';
import { buildChangeMapITR1, buildSectionRuleMaps } from '../rules/change-map-itr1';
import { engineRuleContext } from '../rules/itr1-engine-context';
import { importPrefillITR1, PrefillResult } from '../prefill/prefill-itr1';
import { engineTarget } from '../prefill/prefill-target';
import { defaultCatalogue } from '../pages/schedules-data';
import { ITR1_PREVIEW_LIST } from '../preview/itr1-preview-list';

export { isPrefillMode, parsePrefill } from '../../../../../shared/src/lib/root/form-registration';

@Injectable({ providedIn: 'root' })
export class Itr1RegistrationService extends FormRegistration {
  protected readonly def = {
    formId: 'ITR1',
    route: 'fo-orvane-form1',
    createStaticMap,
    tree: jTreeITR1,
    ruleMap: () => buildChangeMapITR1(buildSectionRuleMaps(engineRuleContext(this.engine, JSONService.lookups))),
    defaultCatalogue,
  };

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
}
