// One component serves every ITR-2 edit screen: the shared tree screen with
// ITR-2's tree, ids and registration.
import { Component, inject } from '@angular/core';
import { TREE_EDIT_SCREEN_TEMPLATE, TreeEditScreenBase, type TreeScreenForm } from 'orvane-shared/lib/screens/ui/tree-edit-screen';
import { jTreeITR2, staticMapITR2 } from '../definition/itr2-definition';
import { PATTERNS } from '../definition/code-lists';
import { Itr2RegistrationService } from '../registration/itr2-registration.service';
import { BANK_ROOT, REFUND_PANEL, RETURN_SECTION, SCRIP_PAGES, withDetailLinks } from './itr2-screens';
import { CSV_MAPS } from './csv-maps';
import { LIABILITY } from '../rules/part-b-tti/liability';
import { cflDetailScreen } from 'orvane-shared/lib/form-kit/set-off/cfl-details';
import { ITR2_CFL_DETAILS } from '../rules/schedule-losses/ids';
import { VIA_LAYOUTS } from './chapter-via-lines';
import { TAX_PAID_SCREEN } from 'orvane-shared/lib/screens/tax-paid-screen';

export { SCREEN_DATA } from 'orvane-shared/lib/screens/ui/tree-edit-screen';

const CFL_DETAILS = cflDetailScreen(ITR2_CFL_DETAILS);

const ITR2_SCREEN_FORM: TreeScreenForm = {
  formId: 'ITR2',
  tree: jTreeITR2,
  fields: staticMapITR2,
  datePattern: PATTERNS['DATE'],
  route: 'fo-orvane-form2',
  returnSection: RETURN_SECTION,
  payment: 'PartB_TTI',
  paymentDue: LIABILITY.payable,
  refundDue: LIABILITY.refund,
  bankPanel: {
    page: 'PartB_TTI', name: REFUND_PANEL, root: BANK_ROOT,
    notes: ['common.labels.bank_note_all_accounts', 'common.labels.bank_note_itr2_multiple'],
  },
  ...TAX_PAID_SCREEN,
  helpPages: SCRIP_PAGES,
  ...CFL_DETAILS,
  // Both give panels: the Tax Paid schedules' and the carried-forward losses'.
  headingPanels: { ...TAX_PAID_SCREEN.headingPanels, ...CFL_DETAILS.headingPanels },
  pageLayouts: VIA_LAYOUTS,
};

@Component({
  selector: 'app-itr2-edit-screen',
  standalone: false,
  template: TREE_EDIT_SCREEN_TEMPLATE,
})
export class Itr2EditScreenComponent extends TreeEditScreenBase {
  protected readonly registration = inject(Itr2RegistrationService);
  protected readonly form = ITR2_SCREEN_FORM;

  override ngOnInit(): void {
    super.ngOnInit();
    this.items = withDetailLinks(this.items, this.spec);
    this.csvColumns = CSV_MAPS[this.spec.section] ?? {};
    // The scrip rows of a file show their computed columns at once.
    this.csvRecomputesRows = true;
  }
}
