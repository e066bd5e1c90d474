// The 52 ITR-1 edit screens, built once from the form tree.
import { jTreeITR1, staticMapITR1 } from '../definition/itr1-definition';
import { formLabelKey } from '../engine-api';
import { buildScreens, type GridSpec, type ScreenSpec } from 'orvane-shared/lib/form-kit/screen-table';

const GTI = 'Gross_Total_Income.ITR1_IncomeDeductions.';
const HP = GTI + 'Income_From_HP.PropertyDetails';

// Tables edited in place on a screen, with their drop-down columns.
const GRIDS: Record<string, GridSpec[]> = {
  Personal_Information: [
    { table: 'Personal_Information.FilingStatus.Clauseiv7provisio139iDtls', ddColumns: ['Clauseiv7provisio139iNature'] },
  ],
  [GTI + 'Income_From_Salary']: [{ table: GTI + 'Income_From_Salary.AllwncExemptUs10Dtls', ddColumns: ['SalNatureDesc'] }],
  [HP]: [
    { table: HP + '.CoOwners' },
    { table: HP + '.TenantDetails' },
    { table: HP + '.Rentdetails.ScheduleUs24B.ScheduleUs24BDtls', ddColumns: ['LoanTknFrom'] },
  ],
  Total_Tax_Liability: [{ table: 'Total_Tax_Liability.Computatin_of_Tax.Tax_Pay_Tot_Inc.Show_Calculation' }],
};

const DELETE_SELECTED = new Set([
  'Gross_Total_Income',
  GTI + 'Income_From_Salary',
  HP,
  GTI + 'Income_From_OS.OthersIncDtlsOthSrc',
  GTI + 'Exempt_Income.ExemptIncAgriOthUs10Dtls',
]);

// Row pages whose window title ends with a line break.
const TITLE_BREAK = new Set([
  'Total_Deductions.ScheduleVIA.Sec80EEA.Schedule80EEA.Schedule80EEADtls',
  'Total_Deductions.ScheduleVIA.Sec80GGC.Schedule80GGC.Schedule80GGCDetails',
]);

export const labelKey = (fieldId: string) => formLabelKey('ITR1', fieldId);

export const ITR1_SCREENS: ScreenSpec[] = buildScreens(jTreeITR1, staticMapITR1, {
  formId: 'ITR1',
  grids: GRIDS,
  deleteSelected: DELETE_SELECTED,
  titleBreak: TITLE_BREAK,
});
export const TAX_SUMMARY_ID = 'TaxSummaryDetails';

// Screens with more than their fields (the shared tree screen draws them).
/** The display table of the slab rows on the tax-liability page. */
export const SHOW_CALCULATION = 'Total_Tax_Liability.Computatin_of_Tax.Tax_Pay_Tot_Inc.Show_Calculation';
export const TAX_LIABILITY = 'Total_Tax_Liability';
export const PERSONAL_INFORMATION = 'Personal_Information';
/** The bank block of Part A General and the form's notes under its accounts. */
export const BANK_BLOCK = 'Personal_Information.Bank_Details';
export const BANK_NOTES = ['common.labels.bank_note_all_accounts', 'common.labels.bank_note_itr1_other_types', 'common.labels.bank_note_itr1_minimum_one'];
export const SEC80GGC = 'Total_Deductions.ScheduleVIA.Sec80GGC';
