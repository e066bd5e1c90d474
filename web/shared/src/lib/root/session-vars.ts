import { ScheduleCategory } from './schedule-catalogue';

export interface Crumb {
  label: string;
  url: string;
}

// The verification options still offered, in the order the choice page lists them.
export const E_VERIFY_NOW_OPTIONS: readonly string[] = [
  'verifyUsingNewOTP',
  'verifyUsingDSC',
  'verifyUsingNetBanking',
  'verifyUsingBankAccount',
  'verifyUsingDematAccount',
  'alreadyEVCGenerated',
  'alreadyOTPGenerated',
];

// The user's session record, filled by the shell and handed to the engine.
export interface SessionVars {
  initiatedMaps: boolean;
  assessmentYear: string;
  filingTypeCd: string;
  importedPrefillStr: string;
  importedFormJsonStr: string;
  /** The working values a resumed draft kept; undefined otherwise. */
  importedKeptValues?: Record<string, number | string>;
  selectedSchedulesDataITR1: ScheduleCategory[];
  selectedSchedulesDataITR2: ScheduleCategory[];
  selectedSchedulesDataITR3: ScheduleCategory[];
  selectedSchedulesDataITR4: ScheduleCategory[];
  selectedSchedulesDataITR5: ScheduleCategory[];
  selectedSchedulesDataITR6: ScheduleCategory[];
  selectedSchedulesDataITR7: ScheduleCategory[];
  selectedITR: string;
  panInput: string;
  usingSavedDraft: boolean;
  /** The form's catalogue is the schedule selection kept with the resumed draft. */
  selectionResumed: boolean;
  modeOfDataImport: string;
  routingAy: string;
  selectedStatus: string;
  authenticated: boolean;
  pathFromWhereQRouted: string;
  ifAadharImported: boolean;
  breadCrumbs: Crumb[];
  validationErrors: any[];
  ackNum: string;
  modeOfVerification: string;
  validateSuccessFlag: boolean;
  breadCrumbsMem: Record<string, Crumb[]>;
  updatedBreadCrumbs: boolean;
  importModeFlag: boolean;
  freshFiling: boolean;
  loginApiResp: Record<string, any>;
  eVerifyNowOptionsRequired: string[];
  loginAttempts: number;
}

export type ScheduleListKey = `selectedSchedulesDataITR${1 | 2 | 3 | 4 | 5 | 6 | 7}`;

export const SCHEDULE_LIST_KEYS: readonly ScheduleListKey[] = [1, 2, 3, 4, 5, 6, 7].map(
  (n) => `selectedSchedulesDataITR${n}` as ScheduleListKey,
);

// A record with the initial values; a new login reply record each time.
export function newSessionVars(): SessionVars {
  return {
    initiatedMaps: false,
    assessmentYear: '',
    filingTypeCd: '',
    importedPrefillStr: '',
    importedFormJsonStr: '',
    selectedSchedulesDataITR1: [],
    selectedSchedulesDataITR2: [],
    selectedSchedulesDataITR3: [],
    selectedSchedulesDataITR4: [],
    selectedSchedulesDataITR5: [],
    selectedSchedulesDataITR6: [],
    selectedSchedulesDataITR7: [],
    selectedITR: 'select_itr_form',
    panInput: '',
    usingSavedDraft: false,
    selectionResumed: false,
    modeOfDataImport: '',
    routingAy: '',
    selectedStatus: '',
    authenticated: false,
    pathFromWhereQRouted: '',
    ifAadharImported: false,
    breadCrumbs: [],
    validationErrors: [],
    ackNum: '',
    modeOfVerification: '',
    validateSuccessFlag: false,
    breadCrumbsMem: {},
    updatedBreadCrumbs: false,
    importModeFlag: false,
    freshFiling: true,
    loginApiResp: {},
    eVerifyNowOptionsRequired: [...E_VERIFY_NOW_OPTIONS],
    loginAttempts: 6,
  };
}
