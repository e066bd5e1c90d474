// The 59 ITR-4 edit screens, built once from the form tree, and the screens
// with more than their fields.
import { jTreeITR4, staticMapITR4 } from '../definition/itr4-definition';
import { formLabelKey } from '../engine-api';
import { buildScreens, type GridSpec, type ScreenSpec } from 'orvane-shared/lib/form-kit/screen-table';
import type { HeadingPanel, ItemCard } from 'orvane-shared/lib/screens/ui/tree-edit-screen';
import type { PageLayout } from 'orvane-shared/lib/form-kit/screen-layout';
import { B1 } from '../rules/business-income.ids';

const PI = 'Personal_Information.';
const BP = 'Gross_Total_Income.Income_From_BP.';

/** Tables edited in place on a screen, with their drop-down columns. */
const GRIDS: Record<string, GridSpec[]> = {
  Personal_Information: [
    { table: PI + 'FilingStatus.SeventhProvisio139Details.Clauseiv7provisio139iDtls', ddColumns: ['Clauseiv7provisio139iNature'] },
  ],
  'Gross_Total_Income.Income_From_Salary': [{ table: 'Gross_Total_Income.Income_From_Salary.AllwncExemptUs10Dtls', ddColumns: ['SalNatureDesc'] }],
  'Gross_Total_Income.Income_From_HP.PropertyDetails': [
    { table: 'Gross_Total_Income.Income_From_HP.PropertyDetails.CoOwners' },
    { table: 'Gross_Total_Income.Income_From_HP.PropertyDetails.TenantDetails' },
    { table: 'Gross_Total_Income.Income_From_HP.PropertyDetails.Rentdetails.ScheduleUs24B.ScheduleUs24BDtls', ddColumns: ['LoanTknFrom'] },
  ],
  'Gross_Total_Income.Income_From_BP': [
    { table: BP + 'P44ADObject.NatOfBus44AD', ddColumns: ['CodeAD'] },
    { table: BP + 'P44ADAObject.NatOfBus44ADA', ddColumns: ['CodeADA'] },
    { table: BP + 'P44AEObject.NatOfBus44AE', ddColumns: ['CodeAE'] },
    { table: BP + 'P44AEObject.GoodsDtlsUs44AE', ddColumns: ['OwnedLeasedHiredFlag'] },
  ],
  Total_Tax_Liability: [{ table: 'Total_Tax_Liability.Computatin_of_Tax.Tax_Pay_Tot_Inc.Show_Calculation' }],
};

const DELETE_SELECTED = new Set(['Gross_Total_Income', 'Tax_Paid', 'Disclosure_Exempt_Income']);

const OPTIONS = { formId: 'ITR4', grids: GRIDS, deleteSelected: DELETE_SELECTED, titleBreak: new Set<string>() };

/**
 * The four business tables have row pages of their own although their nodes
 * carry no page URL (so their rows' errors point to the business page).
 */
const BUSINESS_ROW_PAGES = ['P44ADObject.NatOfBus44AD', 'P44ADAObject.NatOfBus44ADA', 'P44AEObject.NatOfBus44AE', 'P44AEObject.GoodsDtlsUs44AE'];

function businessRowPage(rel: string, business: ScreenSpec): ScreenSpec {
  const fieldId = BP + rel;
  const segment = ('income_from_bp.' + rel).split('.').slice(-3).join('-').toLowerCase();
  return {
    ...business,
    fieldId,
    path: `${business.path}/${segment}/:id`,
    parentPath: business.path,
    rowPage: true,
    selector: 'app-' + segment,
    title: `${business.title} ${staticMapITR4.get(fieldId)?.FieldName ?? ''}`,
    breadcrumb: formLabelKey('ITR4', fieldId),
    grids: [],
    deleteSelectedObjects: false,
  };
}

function allScreens(): ScreenSpec[] {
  const screens = buildScreens(jTreeITR4, staticMapITR4, OPTIONS);
  const at = screens.findIndex((s) => s.fieldId === 'Gross_Total_Income.Income_From_BP');
  screens.splice(at + 1, 0, ...BUSINESS_ROW_PAGES.map((rel) => businessRowPage(rel, screens[at])));
  return screens;
}

/** Every edit screen of the form, in route order. */
export const ITR4_SCREENS: ScreenSpec[] = allScreens();

export const TAX_SUMMARY_ID = 'TaxSummaryDetails';
export const PERSONAL_INFORMATION = 'Personal_Information';
/** Where Part A General's calculator hint and "Edit Response" stand. */
export const PI_PLACES = { calculator: PI + 'FilingStatus.Dummy1_warning', editResponse: PI + 'FilingStatus.SeventhProvisio139Details' } as const;
/** The due date of the return is fixed by the year: the return carries it, no page asks for it. */
export const DUE_DATE_FIELD = PI + 'FilingStatus.ItrFilingDueDate';
const withoutDueDate: PageLayout = (items) => items.filter((it) => it.id !== DUE_DATE_FIELD);

/** Pages laid out otherwise than their tree reads. */
export const PAGE_LAYOUTS: Readonly<Record<string, PageLayout>> = { [PERSONAL_INFORMATION]: withoutDueDate };

/** The bank block of Part A General and the form's notes under its accounts. */
export const BANK_BLOCK = PI + 'Bank_Details';
export const BANK_NOTES = ['common.labels.bank_note_all_accounts', 'common.labels.bank_note_itr4_minimum_one', 'common.labels.bank_note_itr4_multiple'];
export const TAX_LIABILITY = 'Total_Tax_Liability';
export const SHOW_CALCULATION = 'Total_Tax_Liability.Computatin_of_Tax.Tax_Pay_Tot_Inc.Show_Calculation';
export const SEC80GGC = 'Total_Deductions.ScheduleVIA.Sec80GGC';

/** The business page's three blocks: closed when it opens, each header with its sub-total (E2c, E4, E7) and "Show Details". */
export const BP_PANELS: Readonly<Record<string, HeadingPanel>> = Object.fromEntries(
  [
    ['P44ADObject', 'P44ADObject.PersumptiveInc44AD.Grp2.TotPersumptiveInc44AD'],
    ['P44ADAObject', 'P44ADAObject.PersumptiveInc44ADA.TotPersumptiveInc44ADA'],
    ['P44AEObject', 'P44AEObject.PersumptiveInc44AE.TotalPersumptiveInc'],
  ].map(([block, total]) => [BP + block, { total: BP + total, closedAtFirst: true, detailsToggle: true }]),
);

/** The other blocks the form draws as panels, each header with its total: B4, Schedule 10(13A), 24(b), and the GST and D20 blocks (closed at first). */
const HP_RENT = 'Gross_Total_Income.Income_From_HP.PropertyDetails.Rentdetails.';
const DEI = 'Disclosure_Exempt_Income.';
export const BLOCK_PANELS: Readonly<Record<string, HeadingPanel>> = {
  'Gross_Total_Income.Income_From_OS': { total: 'Gross_Total_Income.Income_From_OS.IncomeOthSrc' },
  'Gross_Total_Income.Income_From_Salary.ScheduleEA10_13A': { total: 'Gross_Total_Income.Income_From_Salary.ScheduleEA10_13A.EligbleExmpAllwncUs13A' },
  [HP_RENT + 'ScheduleUs24B']: { total: HP_RENT + 'ScheduleUs24B.TotalInterestUs24B' },
  [DEI + 'TurnoverGrsRcptForGSTINObj']: { total: DEI + 'TurnoverGrsRcptForGSTINObj.TotalTurnoverGrsRcptGSTIN', closedAtFirst: true },
  [DEI + 'Exempt_Income']: { total: DEI + 'Exempt_Income.ExemptUs10Total', closedAtFirst: true },
};

/** B1 and B2 on the gross-total-income page: each head's banner and figures on its card, and a Delete of the whole head. */
const SALARY = 'Gross_Total_Income.Income_From_Salary.';
export const HEAD_CARDS: Readonly<Record<string, ItemCard>> = {
  'Gross_Total_Income.Income_From_BP': {
    note: BP + 'WarningDummy1', delete: true,
    outputs: [...Object.values(BP_PANELS).map((p) => p.total!), BP + 'IncChargeableUnderBus'],
  },
  'Gross_Total_Income.Income_From_Salary': {
    // Every other figure of the page under them, Schedule 10(13A)'s while it is asked.
    note: SALARY + 'Dummy1_warning', delete: true, values: 'all',
    outputs: ['GrossSalary', 'TotalAllwncExemptUs10', 'NetSalary', 'DeductionUs16', 'IncomeFromSal'].map((f) => SALARY + f),
  },
};

/** The financial particulars on the disclosure page: E11 to E25 as its page holds them, their note, and a Delete of them all. */
export const FINANCIAL_PARTICULARS = 'Disclosure_Exempt_Income.FinanclPartclrOfBusiness';
export const FP_CARD: Readonly<Record<string, ItemCard>> = {
  [FINANCIAL_PARTICULARS]: { outputs: [], values: 'all', delete: true, note: FINANCIAL_PARTICULARS + '.Dummy_note' },
};
