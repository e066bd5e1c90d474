// One component serves every ITR-1 edit screen: the shared tree screen with
// ITR-1's tables, ids and registration.
import { Component, inject } from '@angular/core';
import { TREE_EDIT_SCREEN_TEMPLATE, TreeEditScreenBase, type TreeScreenForm } from 'orvane-shared/lib/screens/ui/tree-edit-screen';
import { jTreeITR1, staticMapITR1 } from '../definition/itr1-definition';
import { PATTERNS } from '../definition/code-lists';
import { NOT_AMOUNTS } from '../definition/not-amounts';
import { Itr1RegistrationService } from '../registration/itr1-registration.service';
import { ID } from '../rules/ids';
import { BANK_BLOCK, BANK_NOTES, PERSONAL_INFORMATION, SEC80GGC, SHOW_CALCULATION, TAX_LIABILITY } from './itr1-screens';
import { taxPaidTotals } from 'orvane-shared/lib/screens/tax-paid-totals';
import { PERSONAL_CARDS } from 'orvane-shared/lib/screens/personal-cards';

export { SCREEN_DATA } from 'orvane-shared/lib/screens/ui/tree-edit-screen';

const ITR1_SCREEN_FORM: TreeScreenForm = {
  formId: 'ITR1',
  tree: jTreeITR1,
  fields: staticMapITR1,
  datePattern: PATTERNS['DATE'],
  route: 'fo-orvane-form1',
  notAmounts: NOT_AMOUNTS,
  returnSection: ID.returnSection,
  houseProperties: ID.properties,
  personalInformation: PERSONAL_INFORMATION,
  // The accounts are the engine's bank block, drawn where Part A General keeps them.
  bankPanel: { page: PERSONAL_INFORMATION, name: BANK_BLOCK, root: BANK_BLOCK, notes: BANK_NOTES },
  taxLiability: TAX_LIABILITY,
  showCalculation: SHOW_CALCULATION,
  slabTax: ID.slabTax,
  int234A: ID.int234A,
  int234B: ID.int234B,
  int234C: ID.int234C,
  popups: { [SEC80GGC]: 'itr1.screens.popup_80ggc' },
  itemCards: PERSONAL_CARDS,
  listTotals: taxPaidTotals({ list: 'TDSonOthThanSal', claimed: 'ClaimOutOfTotTDSOnAmtPaid' }, 'TaxPayments'),
};

@Component({
  selector: 'app-itr1-edit-screen',
  standalone: false,
  template: TREE_EDIT_SCREEN_TEMPLATE,
})
export class Itr1EditScreenComponent extends TreeEditScreenBase {
  protected readonly registration = inject(Itr1RegistrationService);
  protected readonly form = ITR1_SCREEN_FORM;
}
