// The ITR-1 edit screens, read off the form tree: every node with a page URL
// is one screen. Its route is the page URLs from its section down, and a
// screen that edits one row of a table ends in "/:id".
import type { FieldTable, JTreeNode } from '../engine-api';
import { formLabelKey } from '../engine-api';

export interface GridSpec {
  table: string;
  ddColumns?: string[];
}

export interface ScreenSpec {
  /** Field id of the node the screen edits (without row indices). */
  fieldId: string;
  /** Route below the form library's route. */
  path: string;
  /** The section the screen belongs to (its first id segment). */
  section: string;
  /** Route of the section page. */
  sectionPath: string;
  /** Route of the screen one level up ("" for a section page). */
  parentPath: string;
  rowPage: boolean;
  selector: string;
  title: string;
  breadcrumb: string;
  grids: GridSpec[];
  deleteSelectedObjects: boolean;
}

const GTI = 'Gross_Total_Income.ITR1_IncomeDeductions.';
const HP = GTI + 'Income_From_HP.PropertyDetails';

// Tables edited in place on a screen, with their drop-down columns.
const GRIDS: Record<string, GridSpec[]> = {
  Personal_Information: [
    { table: 'Personal_Information.FilingStatus.Clauseiv7provisio139iDtls', ddColumns: ['Clauseiv7provisio139iNature'] },
    { table: 'Personal_Information.Bank_Details.BankAccountDtls.AddtnlBankDetails', ddColumns: ['AccountType', 'UseForRefund'] },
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

export function buildScreens(tree: JTreeNode, fields: FieldTable): ScreenSpec[] {
  const out: ScreenSpec[] = [];
  const visit = (node: JTreeNode, above: JTreeNode[]) => {
    const pages = node.relativeURL ? [...above, node] : above;
    if (node.relativeURL) {
      const meta = fields.get(node.mapId);
      const rowPage = meta?.DataType === 'array';
      const section = node.mapId.split('.')[0];
      const sectionName = fields.get(section)?.FieldName ?? section;
      const own = node.mapId === section ? '' : ' ' + (meta?.FieldName ?? '');
      const path = pages.map((p) => p.relativeURL).join('/') + (rowPage ? '/:id' : '');
      const parent = above.length ? above.map((p) => p.relativeURL).join('/') : '';
      out.push({
        fieldId: node.mapId,
        path,
        section,
        sectionPath: pages[0].relativeURL,
        parentPath: parent,
        rowPage,
        selector: 'app-' + node.relativeURL,
        title: ' ITR1 ' + sectionName + own + (TITLE_BREAK.has(node.mapId) ? '\n' : ''),
        breadcrumb: labelKey(node.mapId),
        grids: GRIDS[node.mapId] ?? [],
        deleteSelectedObjects: DELETE_SELECTED.has(node.mapId),
      });
    }
    for (const c of node.children) visit(c, pages);
  };
  visit(tree, []);
  return out;
}
