import { Injectable, inject } from '@angular/core';
import { Crumb, E_VERIFY_NOW_OPTIONS, SessionVars } from './session-vars';
import { ScheduleCategory } from './schedule-catalogue';
import { OrvaneSharedService } from './orvane-shared.service';

// The state of one session of filing, shared by every page of the engine and the forms.
@Injectable({ providedIn: 'root' })
export class RootService {
  static rootServiceInitialisers: SessionVars | undefined;
  static initialiseService = false;
  static preValidationLogin = false;
  static key = '';
  static iteration = 0;
  static breadCrumbs: Crumb[] = [];
  static updatedBreadCrumbs = false;
  static LoginBreadCrumbs: Crumb[] | null = null;

  assessmentYear: any = '';
  routingAy: any = '';
  filingTypeCd: any = '';
  filingMode = 'OF';
  selectedITR: any = '';
  selectedStatus: any = '';
  panInput: any = '';
  modeOfDataImport: any = '';
  importedPrefillStr: any = '';
  importedFormJsonStr: any = '';
  /** The working values the resumed draft kept (its info record's `kept`). */
  importedKeptValues: unknown = undefined;
  selectedSchedulesDataITR1: ScheduleCategory[] = [];
  selectedSchedulesDataITR2: ScheduleCategory[] = [];
  selectedSchedulesDataITR3: ScheduleCategory[] = [];
  selectedSchedulesDataITR4: ScheduleCategory[] = [];
  selectedSchedulesDataITR5: ScheduleCategory[] = [];
  selectedSchedulesDataITR6: ScheduleCategory[] = [];
  selectedSchedulesDataITR7: ScheduleCategory[] = [];
  usingSavedDraft: any = false;
  selectionResumed = false;
  authenticated: any = false;
  pathFromWhereQRouted: any = '';
  ifAadharImported: any = false;
  validationErrors: any = [];
  ackNum: any = '';
  modeOfVerification: any = '';
  validateSuccessFlag: any = false;
  validationSuccessful = true;
  breadCrumbsMem: any = {};
  freshFiling: any = true;
  initiatedMaps = false;
  importModeFlag: any = false;
  eVerifyNowOptionsRequired: any = [...E_VERIFY_NOW_OPTIONS];
  SchedulesSelected = 0;
  ePayNow = false;
  ePayLater = false;
  backFromEpay = false;
  EditAddBankLabel = false;
  env: any;

  constructor() {
    this.env = inject(OrvaneSharedService, { optional: true })?.getEnvironment();
    this.initialiseSharedService(RootService.rootServiceInitialisers);
    this.filingMode = 'OF';
  }

  // Copies the shell's record; lists and maps by reference, so the catalogue the
  // engine marks is the one the shell keeps.
  initialiseSharedService(vars: SessionVars | undefined): void {
    this.initiatedMaps = false;
    const v = (vars ?? {}) as Partial<SessionVars>;
    this.assessmentYear = v.assessmentYear;
    this.filingTypeCd = v.filingTypeCd;
    this.importedPrefillStr = v.importedPrefillStr;
    this.importedFormJsonStr = v.importedFormJsonStr;
    this.importedKeptValues = v.importedKeptValues;
    this.selectedITR = v.selectedITR;
    this.selectedStatus = v.selectedStatus;
    const n = /^ITR([1-7])$/.exec(String(v.selectedITR ?? ''))?.[1];
    if (n) {
      const key = `selectedSchedulesDataITR${n}` as const;
      (this as any)[key] = (v as any)[key];
    }
    this.panInput = v.panInput;
    this.usingSavedDraft = v.usingSavedDraft;
    this.selectionResumed = v.selectionResumed === true;
    this.modeOfDataImport = v.modeOfDataImport;
    this.routingAy = v.routingAy;
    this.authenticated = v.authenticated;
    this.pathFromWhereQRouted = v.pathFromWhereQRouted;
    this.ifAadharImported = v.ifAadharImported;
    RootService.breadCrumbs = v.breadCrumbs as Crumb[];
    this.validationErrors = v.validationErrors;
    this.ackNum = v.ackNum;
    this.modeOfVerification = v.modeOfVerification;
    this.validateSuccessFlag = v.validateSuccessFlag;
    this.breadCrumbsMem = v.breadCrumbsMem;
    RootService.updatedBreadCrumbs = v.updatedBreadCrumbs as boolean;
    this.freshFiling = v.freshFiling;
    this.eVerifyNowOptionsRequired = v.eVerifyNowOptionsRequired;
    this.importModeFlag = v.importModeFlag;
  }

  // Copies the handed-over record once per hand-over: the first consumer clears the flag.
  takeHandOver(): boolean {
    if (!RootService.initialiseService) return false;
    this.initialiseSharedService(RootService.rootServiceInitialisers);
    RootService.initialiseService = false;
    return true;
  }

  removeConfirmed(): void {
    for (let n = 1; n <= 7; n++) {
      const list = (this as any)[`selectedSchedulesDataITR${n}`] as ScheduleCategory[] | undefined;
      for (const cat of list ?? []) for (const tile of cat.child ?? []) tile.isConfirmed = false;
    }
  }
}
