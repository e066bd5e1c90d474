// The page-cycle service: registration of the rule map and the preview
// list, whole-return recomputation, preparation and validation. The page
// steps themselves (show, change, save on the DOM) build on these.

import { Inject, Injectable, Optional } from '@angular/core';
import { PreviewEntry, RuleMap } from '../types';
import { JSONService } from './json.service';
import { ENGINE_ROOT, EngineRootState } from './engine-tokens';
import { FormulaPair } from '../formulas';
import { MessageParams } from '../types';

/** Where the forms' tax summary pages hand over to pay later and pay now (set by the engine's portal pages). */
export interface PaymentHandOff {
  goToEPayLater(pageId: string): void;
  goToEpayNow(pageId: string): void;
}

@Injectable({ providedIn: 'root' })
export class MapService {
  static breadCrumbs: string[] = [];
  static paymentHandOff: PaymentHandOff | undefined;

  constructor(@Optional() @Inject(ENGINE_ROOT) private root: EngineRootState | null) {}

  private get engine() {
    return JSONService.engine;
  }

  get changeMap(): RuleMap {
    return this.engine.rules;
  }

  /** Takes the session's form and integrity settings over into the engine. */
  private syncSettings(): void {
    if (!this.root) return;
    const s = this.engine.settings;
    s.assessmentYear = this.root.assessmentYear;
    s.routingAy = this.root.routingAy;
    s.softwareId = this.root.softwareId;
    s.digest = { key: this.root.key, iteration: this.root.iteration };
    if (this.root.selectedITR) this.engine.selectForm(this.root.selectedITR);
  }

  setServiceMap(changeMap: RuleMap): void {
    this.syncSettings();
    this.engine.setRuleMap(changeMap);
  }

  setPreviewService(list: PreviewEntry[]): void {
    this.engine.preview = list;
  }

  InitiateBreadCrumbs(formId: string): void {
    const n = formId.replace(/^ITR/, '');
    MapService.breadCrumbs = [`/foreturns-ay${this.root?.routingAy ?? '26'}/fo-orvane-form${n}/fo-schedules-summary`];
  }

  triggerAllFormulae(): void {
    this.engine.triggerAllFormulae();
  }

  recompute(pairs: FormulaPair[]): void {
    this.engine.recompute(pairs);
  }

  computeOS3c(): void {
    this.engine.initFunction('ScheduleOS');
  }

  modifyInternalJSON(formId: string): void {
    this.syncSettings();
    this.engine.selectForm(formId);
    this.engine.modifyInternalJSON();
  }

  validateJSON(_formId: string, translate?: (key: string, params?: MessageParams) => string) {
    return this.engine.validateJSON(translate);
  }

  getEnum(id: string) {
    return this.engine.getEnum(id);
  }

  goToEPayLater(pageId: string): void {
    MapService.paymentHandOff?.goToEPayLater(pageId);
  }

  goToEpayNow(pageId: string): void {
    MapService.paymentHandOff?.goToEpayNow(pageId);
  }

  isElementAvailable(id: string): boolean {
    return this.engine.isAvailable(id, this.engine.record.getJsonDataByKey(id));
  }
}
