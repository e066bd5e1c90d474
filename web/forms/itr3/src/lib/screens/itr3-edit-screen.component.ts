// One component serves every ITR-3 edit screen: the shared tree screen with
// ITR-3's tables, ids, registration and the CSV columns of the Tax Paid tables;
// the Tax Paid page is set up as ITR-2's.
import { Component, inject } from '@angular/core';
import { TREE_EDIT_SCREEN_TEMPLATE, TreeEditScreenBase, type TreeScreenForm } from 'orvane-shared/lib/screens/ui/tree-edit-screen';
import { jTreeITR3, staticMapITR3 } from '../definition/itr3-definition';
import { PATTERNS } from '../definition/code-lists';
import { Itr3RegistrationService } from '../registration/itr3-registration.service';
import { csvMapITR3, csvMapITR3$1, csvMapITR3$2, csvMapITR3$3, SCRIP_SECTIONS } from './itr3-screens';
import { ACCOUNTS_CARDS, ACCOUNTS_PAGE_CHECKS } from './accounts-screens';
import { PL_CARDS, PL_COUNTS } from './pl-cards';
import { TAX_SCREEN_FORM } from './tax-screens';
import { SECTION_CARDS } from './section-cards';
import { BP_CARDS, BP_FIGURE_TABLES, BP_PANELS } from './bp-panels';
import { VIA_LAYOUTS, VIA_PANELS } from './chapter-via-panels';
import { DEPRECIATION_FIGURE_TABLES, DEPRECIATION_PANELS } from './depreciation-table';
import { cflDetailScreen } from 'orvane-shared/lib/form-kit/set-off/cfl-details';
import { ITR3_CFL_DETAILS } from '../rules/set-off/ids';
import { TAX_PAID_SCREEN } from 'orvane-shared/lib/screens/tax-paid-screen';

const CFL_DETAILS = cflDetailScreen(ITR3_CFL_DETAILS);

export { SCREEN_DATA } from 'orvane-shared/lib/screens/ui/tree-edit-screen';

const ITR3_SCREEN_FORM: TreeScreenForm = {
  formId: 'ITR3',
  tree: jTreeITR3,
  fields: staticMapITR3,
  datePattern: PATTERNS['DATE'],
  route: 'fo-orvane-form3',
  returnSection: 'PartA_GEN1.FilingStatus.ReturnFileSec',
  // Part A General's page carries the regime calculator and the way back to the questionnaire.
  personalInformation: 'PartA_GEN',
  // The refund accounts belong to Part B-TTI but are kept on Part A General's page.
  bankPanel: { page: 'PartA_GEN', name: 'PartB_TTI.Refund', root: 'PartA_GEN', notes: ['common.labels.bank_note_all_accounts'] },
  helpPages: SCRIP_SECTIONS,
  ...TAX_SCREEN_FORM,
  smartTables: TAX_PAID_SCREEN.smartTables,
  itemCards: {
    ...SECTION_CARDS,
    ...PL_CARDS,
    ...ACCOUNTS_CARDS,
    ...BP_CARDS,
  },
  headingPanels: { ...TAX_PAID_SCREEN.headingPanels, ...BP_PANELS, ...VIA_PANELS, ...DEPRECIATION_PANELS, ...CFL_DETAILS.headingPanels },
  figureTables: { ...BP_FIGURE_TABLES, ...DEPRECIATION_FIGURE_TABLES, ...CFL_DETAILS.figureTables },
  pageLayouts: VIA_LAYOUTS,
  pageChecks: new Set(ACCOUNTS_PAGE_CHECKS),
  notAmounts: new Set([
    ...PL_COUNTS,
  ]),
};

@Component({
  selector: 'app-itr3-edit-screen',
  standalone: false,
  template: TREE_EDIT_SCREEN_TEMPLATE,
})
export class Itr3EditScreenComponent extends TreeEditScreenBase {
  protected readonly registration = inject(Itr3RegistrationService);
  protected readonly form = ITR3_SCREEN_FORM;

  override ngOnInit(): void {
    super.ngOnInit();
    // Set here, not as a field initialiser, which could run before the maps are defined.
    this.csvColumns = { ...csvMapITR3, ...csvMapITR3$3, ...csvMapITR3$2, ...csvMapITR3$1 };
    // The rows of a file show their computed columns at once, as the whole return gives them (and a resumed draft
    // shows them unchanged).
    this.csvRecomputesRows = true;
  }
}
