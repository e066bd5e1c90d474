// Hands ITR-4 to the engine once per hand-over from the shell, by one of
// three entries, each in its own order: the questionnaire of a new filing,
// the return summary of an imported or kept return, and the bare select page.
import { Injectable } from '@angular/core';
import { JSONService } from '../../../../../shared/src/lib/engine/services/json.service';
import { engineRuleContext } from '../../../../../shared/src/lib/form-kit/engine-context';
import { FormRegistration, isPrefillMode, mergeSkipped, parsePrefill, type PrefillResult } from '../../../../../shared/src/lib/root/form-registration';
import { createStaticMap, FORM, jTreeITR4, staticMapITR4 } from '../definition/itr4-definition';
import { buildChangeMapITR4, buildSectionRuleMaps } from '../rules/change-map-itr4';
import { grossTotalIncomeStartHooks } from '../rules/gross-total-income.rules';
import { defaultCatalogue } from '../pages/schedules-data';
import { PrefillITR4 } from '../prefill/prefill-itr4';
import { engineTarget } from '../../../../../shared/src/lib/form-kit/prefill-kit';
import { ITR4PreviewService } from '../preview/itr4-preview.service';
import { IMPORT_UNPARSABLE, unparsableReturnText } from '../../../../../shared/src/lib/engine/import-export';

const STATUS = 'Personal_Information.Status';
const EARLIER_OLD_REGIME = 'Personal_Information.FilingStatus.TaxRegimeDetails.Form10IEAEarlierAYOldRegime';

@Injectable({ providedIn: 'root' })
export class Itr4RegistrationService extends FormRegistration {
  protected readonly def = {
    formId: FORM,
    route: 'fo-orvane-form4',
    createStaticMap,
    tree: jTreeITR4,
    ruleMap: () => buildChangeMapITR4(buildSectionRuleMaps(engineRuleContext(this.engine, staticMapITR4, JSONService.lookups))),
    startHooks: () => grossTotalIncomeStartHooks(engineRuleContext(this.engine, staticMapITR4, JSONService.lookups)),
    defaultCatalogue,
  };
  /** The engine's refusal of the last stored return that did not parse ("" when it took it). */
  lastRefusal = '';

  private previews(): void {
    this.engine.preview = new ITR4PreviewService().getSchedules();
  }

  private writeStatus(): void {
    const status = String(this.root.selectedStatus ?? '');
    if (status !== '') this.engine.record.setJsonDataByKey(STATUS, status);
  }

  /** Entry (a): a new filing, from pre-filled data when the session says so. */
  enterQuestionnaire(): PrefillResult {
    this.takeHandOver();
    if (this.root.initiatedMaps) {
      // Back at the questionnaire: only the status is written again.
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
      result = mergeSkipped(result, PrefillITR4.importPrefillITR4(engineTarget(this.engine)));
      this.writeStatus();
      if (this.root.selectedStatus === 'F') this.engine.record.setJsonDataByKey(EARLIER_OLD_REGIME, 'NA');
    } else {
      this.ensureCatalogue();
    }
    // Registered in every mode, so the preview page is never empty.
    this.previews();
    this.root.initiatedMaps = true;
    this.breadcrumbs();
    this.engine.triggerAllFormulae();
    this.lastPrefill = result;
    return result;
  }

  /**
   * Entry (b): the return summary of an imported return, a kept draft and the
   * end of the questionnaire. A stored text that does not parse registers and
   * writes nothing: the summary shows the refusal, and the draft stays as it was.
   */
  enterSummary(): boolean {
    this.takeHandOver();
    if (this.root.initiatedMaps) return true;
    this.lastRefusal = '';
    if (unparsableReturnText(this.root.importedFormJsonStr)) {
      this.lastRefusal = IMPORT_UNPARSABLE;
      return false;
    }
    if (!this.catalogue?.length) this.catalogue = defaultCatalogue();
    this.previews();
    this.tablesAndTree();
    const refusal = this.importStored();
    if (refusal !== '') {
      this.lastRefusal = refusal;
      return false;
    }
    this.ruleMap();
    this.breadcrumbs();
    this.engine.triggerAllFormulae();
    this.root.initiatedMaps = true;
    return true;
  }

  /** Entry (c): tables and the stored return only. */
  enterSelect(): void {
    if (this.root.initiatedMaps) return;
    this.tablesAndTree();
    this.ruleMap();
    this.importStored();
    this.breadcrumbs();
    this.root.initiatedMaps = true;
  }

  /** Confirms a section's tile; the tiles after it ask to be confirmed again. */
  override confirmTile(routePath: string): void {
    for (const c of this.catalogue ?? []) {
      const tiles = c.child ?? [];
      const i = tiles.findIndex((t) => t.RoutePath === routePath);
      if (i < 0) continue;
      tiles[i].isConfirmed = true;
      for (const t of tiles.slice(i + 1)) t.isConfirmed = false;
    }
  }

  /** A draft is written only for a registered return: a refused one never overwrites what is kept. */
  override saveDraft(doc?: Parameters<FormRegistration['saveDraft']>[0]): Promise<boolean> {
    if (!this.root.initiatedMaps) return Promise.resolve(false);
    return super.saveDraft(doc);
  }
}
