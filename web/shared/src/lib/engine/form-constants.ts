// What the engine knows per form id: record model, fixed export order of the
// schema-path forms, the form block, and the paths of the engine's own
// per-form rules.

import { RecordModel } from './types';

export const FORM_IDS = ['ITR1', 'ITR2', 'ITR3', 'ITR4'] as const;

export function recordModelOf(formId: string): RecordModel {
  return formId === 'ITR2' || formId === 'ITR3' ? 'schema' : 'section';
}

/** Digit of the form id: "ITR2" gives "2". */
export const formNumber = (formId: string) => formId.replace(/^ITR/, '');

export const FORM_DESCRIPTIONS: Record<string, string> = {
  ITR1: 'For Indls having Income from Salary, Pension, family pension and Interest',
  ITR2: 'For Individuals and HUFs not having income from profits and gains of business or profession',
  ITR3: 'For indls and HUFs having income from  a proprietory business or profession',
  ITR4: 'Indls, HUFs and Firms (other than LLP) having Inc u/s 44AD, 44ADA or 44AE',
};

export const TOP_LEVEL_ORDER: Record<string, string[]> = {
  ITR2: [
    'Form_ITR2', 'PartA_GEN1', 'ScheduleS', 'ScheduleHP', 'ScheduleCGFor23', 'Schedule112A', 'Schedule115AD',
    'ScheduleVDA', 'ScheduleOS', 'ScheduleCYLA', 'ScheduleBFLA', 'ScheduleCFL', 'ScheduleVIA', 'Schedule80C',
    'Schedule80D', 'Schedule80G', 'Schedule80GGC', 'Schedule80DD', 'Schedule80U', 'Schedule80E', 'Schedule80EE',
    'Schedule80EEA', 'Schedule80EEB', 'Schedule80GGA', 'ScheduleAMT', 'ScheduleAMTC', 'ScheduleSPI', 'ScheduleSI',
    'ScheduleEI', 'SchedulePTI', 'ScheduleFSI', 'ScheduleTR1', 'ScheduleFA', 'Schedule5A2014', 'ScheduleAL',
    'PartB_TI', 'PartB_TTI', 'ScheduleIT', 'ScheduleTDS1', 'ScheduleTDS2', 'ScheduleTDS3', 'ScheduleTCS',
    'Verification', 'TaxReturnPreparer', 'ScheduleESOP',
  ],
  ITR3: [
    'Form_ITR3', 'PartA_GEN', 'PartA_GEN1', 'PartA_GEN2', 'PARTA_BS', 'ManufacturingAccount', 'TradingAccount',
    'PARTA_PL', 'PARTA_OI', 'PARTA_QD', 'ScheduleS', 'ScheduleHP', 'ITR3ScheduleBP', 'ScheduleDPM', 'ScheduleDPMDOA',
    'ScheduleDOA', 'ScheduleDEP', 'ScheduleDCG', 'ScheduleESR', 'ScheduleCGFor23', 'Schedule112A', 'Schedule115AD',
    'ScheduleVDA', 'ScheduleOS', 'ScheduleCYLA', 'ScheduleBFLA', 'ScheduleCFL', 'ITR3ScheduleUD', 'ScheduleICDS',
    'Schedule10AA', 'Schedule80G', 'Schedule80GGA', 'Schedule80GGC', 'Schedule80C', 'Schedule80D', 'Schedule80DD',
    'Schedule80U', 'Schedule80E', 'Schedule80EE', 'Schedule80EEA', 'Schedule80EEB', 'Schedule80RA', 'Schedule80_IA',
    'Schedule80_IB', 'Schedule80_IC', 'ScheduleVIA', 'ScheduleAMT', 'ScheduleAMTC', 'ScheduleSPI', 'ScheduleSI',
    'ScheduleIF', 'ScheduleEI', 'SchedulePTI', 'ScheduleTPSA', 'ScheduleFSI', 'ScheduleTR1', 'ScheduleFA',
    'Schedule5A2014', 'ScheduleAL', 'ScheduleGST', 'PartB_TI', 'PartB_TTI', 'TaxReturnPreparer', 'ScheduleIT',
    'ScheduleTDS1', 'ScheduleTDS2', 'ScheduleTDS3', 'ScheduleTCS', 'Verification', 'ScheduleESOP',
  ],
};

/**
 * The pages whose opening rebuilds Schedule TR's rows from Schedule FSI. ITR-3
 * also rebuilds them for its total-income and tax pages, whose relief comes
 * from those rows, and recomputes what reads them.
 */
export const TR_REBUILD_PAGES: Record<string, readonly string[]> = {
  ITR2: ['ScheduleTR1'],
  ITR3: ['ScheduleTR1', 'PartB_TI', 'PartB_TTI'],
};
export const TR_REBUILD_RECOMPUTES = new Set(['ITR3']);

/** The single donee list of the section-path record and the four lists of the return. */
export const DONATION_ROWS = 'Total_Deductions.ScheduleVIA.Sec80G.Schedule80GAllinOne.DoneeWithPan';

export interface DonationList {
  path: string;
  type: string;
  qualifyingLimit: string;
  entitled: string;
}

/** In import order. */
export const DONATION_LISTS: DonationList[] = [
  { path: 'Schedule80G.Don100Percent.DoneeWithPan', type: '100N', qualifyingLimit: 'N', entitled: '100' },
  { path: 'Schedule80G.Don50PercentNoApprReqd.DoneeWithPan', type: '50N', qualifyingLimit: 'N', entitled: '50' },
  { path: 'Schedule80G.Don100PercentApprReqd.DoneeWithPan', type: '100Y', qualifyingLimit: 'Y', entitled: '100' },
  { path: 'Schedule80G.Don50PercentApprReqd.DoneeWithPan', type: '50Y', qualifyingLimit: 'Y', entitled: '50' },
];

export const DONATION_AMOUNTS = [
  'DonationAmtCash', 'DonationAmtOtherMode', 'TransactionRefNum', 'IFSCCode', 'DonationAmt', 'EligibleDonationAmt',
];

export const DONATION_ADDRESS = ['AddrDetail', 'CityOrTownOrDistrict', 'PinCode', 'StateCode'];

/** House-property list of the return part that import cuts to two (section-path forms). */
export const HOUSE_PROPERTY_LIST: Record<string, string> = {
  ITR1: 'ITR1_IncomeDeductions.PropertyDetails',
  ITR4: 'IncomeDeductions.PropertyDetails',
};

/** Exempt-allowance rows whose SalOthAmount is 0 are dropped on import. */
export const EXEMPT_ALLOWANCES: Record<string, string> = {
  ITR1: 'Gross_Total_Income.ITR1_IncomeDeductions.Income_From_Salary.AllwncExemptUs10Dtls',
  ITR4: 'Gross_Total_Income.Income_From_Salary.AllwncExemptUs10Dtls',
};

export const AMTC_AMOUNTS: Record<string, string[]> = {
  ITR2: ['Gross', 'AmtCreditSetOfEy', 'AmtCreditBalBroughtFwd', 'AmtCreditUtilized', 'BalAmtCreditCarryFwd'],
  ITR3: ['AmtCreditFwd', 'AmtCreditSetOfEy', 'AmtCreditBalBroughtFwd', 'AmtCreditUtilized', 'BalAmtCreditCarryFwd'],
};

/** Where the PAN of a generated return document lies, below ITR.<form id>. */
export function panPathOf(formId: string): string {
  return recordModelOf(formId) === 'schema' ? 'PartA_GEN1.PersonalInfo.PAN' : 'PersonalInfo.PAN';
}
