// Hands ITR-2 to the engine once per hand-over from the shell, in the orders
// of its two entries: the questionnaire (fresh or pre-filled return) and the
// schedule selection (a resumed return).
import { Injectable } from '@angular/core';
import { JSONService } from '../../../../../shared/src/lib/engine/services/json.service';
import { importForAMTC, importForSI } from '../../../../../shared/src/lib/engine/import-export';
import { engineRuleContext } from '../../../../../shared/src/lib/form-kit/engine-context';
import { FormRegistration, isPrefillMode, mergeSkipped, parsePrefill, type PrefillResult } from '../../../../../shared/src/lib/root/form-registration';
import { createStaticMap, jTreeITR2, staticMapITR2 } from '../definition/itr2-definition';
import { buildChangeMapITR2, buildPartRuleMaps } from '../rules/change-map-itr2';
import { defaultCatalogue } from '../pages/schedules-data';
import { ITR2PreviewService } from '../preview/itr2-preview.service';
import { PrefillITR2 } from '../prefill/prefill-itr2';
import { engineTarget } from '../../../../../shared/src/lib/form-kit/prefill-kit';

export const STATUS_ID = 'PartA_GEN1.PersonalInfo.Status';

@Injectable({ providedIn: 'root' })
export class Itr2RegistrationService extends FormRegistration {
  protected readonly def = {
    formId: 'ITR2',
    route: 'fo-orvane-form2',
    createStaticMap,
    tree: jTreeITR2,
    ruleMap: () => buildChangeMapITR2(buildPartRuleMaps(engineRuleContext(this.engine, staticMapITR2, JSONService.lookups))),
    defaultCatalogue,
  };
  private readonly previews = new ITR2PreviewService();

  /** The status chosen in the shell, into Part A, once the record holds a return. */
  private writeStatus(): void {
    const status = this.root.selectedStatus;
    const itr = this.engine.record.internalJson['ITR'] as Record<string, unknown> | undefined;
    if (status !== '' && status !== null && status !== undefined && itr?.['ITR2']) {
      this.engine.record.setJsonDataByKey(STATUS_ID, status);
    }
  }

  /** Fresh or pre-filled return: the questionnaire page opens. */
  enterQuestionnaire(): PrefillResult {
    this.takeHandOver();
    if (this.root.initiatedMaps) {
      this.writeStatus();
      return { skipped: [] };
    }
    this.tablesAndTree();
    this.ruleMap();
    let result: PrefillResult = { skipped: [] };
    if (isPrefillMode(this.root.modeOfDataImport)) {
      this.ensureCatalogue(true);
      this.engine.newReturn();
      this.engine.prefillJSON = parsePrefill(this.root.importedPrefillStr, result);
      this.writeStatus();
      result = mergeSkipped(result, PrefillITR2.importPrefillITR2(engineTarget(this.engine)));
    } else {
      this.ensureCatalogue();
      this.writeStatus();
    }
    // The special-rate and credit tables get their rows in every mode: a return begun by hand has
    // no other way to them, and without them its special-rate income would be taxed at the slab rates.
    importForSI(this.engine.conversionContext);
    importForAMTC(this.engine.conversionContext);
    this.engine.preview = this.previews.getSchedules();
    this.root.initiatedMaps = true;
    this.breadcrumbs();
    this.engine.triggerAllFormulae();
    this.lastPrefill = result;
    return result;
  }

  /** A resumed return: the schedule selection opens. */
  enterSelect(): void {
    this.takeHandOver();
    if (this.root.initiatedMaps) return;
    this.ensureCatalogue();
    this.tablesAndTree();
    this.ruleMap();
    this.importStored();
    this.breadcrumbs();
    this.engine.triggerAllFormulae();
    this.engine.preview = this.previews.getSchedules();
    this.root.initiatedMaps = true;
  }
}
