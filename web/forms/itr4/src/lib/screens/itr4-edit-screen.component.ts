// One component serves every ITR-4 edit screen: the shared tree screen with
// ITR-4's tables, ids and registration.
import { Component, inject } from '@angular/core';
import { TREE_EDIT_SCREEN_TEMPLATE, TreeEditScreenBase, type TreeScreenForm } from 'orvane-shared/lib/screens/ui/tree-edit-screen';
import { jTreeITR4, staticMapITR4 } from '../definition/itr4-definition';
import { PATTERNS } from '../definition/code-lists';
import { Itr4RegistrationService } from '../registration/itr4-registration.service';
import { DEDUCTION_CARDS, DEDUCTION_PANELS } from './deduction-cards';
import { BANK_BLOCK, BANK_NOTES, BLOCK_PANELS, FP_CARD, HEAD_CARDS, PAGE_LAYOUTS, PI_PLACES, BP_PANELS, PERSONAL_INFORMATION, SEC80GGC, SHOW_CALCULATION, TAX_LIABILITY } from './itr4-screens';
import { taxPaidTotals } from 'orvane-shared/lib/screens/tax-paid-totals';
import { PERSONAL_CARDS } from 'orvane-shared/lib/screens/personal-cards';

export { SCREEN_DATA } from 'orvane-shared/lib/screens/ui/tree-edit-screen';

const CT = 'Total_Tax_Liability.Computatin_of_Tax.';

const ITR4_SCREEN_FORM: TreeScreenForm = {
  formId: 'ITR4',
  tree: jTreeITR4,
  fields: staticMapITR4,
  datePattern: PATTERNS['DATE'],
  route: 'fo-orvane-form4',
  returnSection: 'Personal_Information.FilingStatus.ReturnFileSec',
  houseProperties: 'Gross_Total_Income.Income_From_HP.PropertyDetails',
  personalInformation: PERSONAL_INFORMATION,
  // The calculator hint stands where the form keeps its "Tax calculator" line; "Edit Response" heads the seventh proviso.
  personalInformationPlaces: { calculator: PI_PLACES.calculator, editResponse: PI_PLACES.editResponse },
  // The accounts are the engine's bank block, drawn where Part A General keeps them.
  bankPanel: { page: PERSONAL_INFORMATION, name: BANK_BLOCK, root: BANK_BLOCK, notes: BANK_NOTES },
  taxLiability: TAX_LIABILITY,
  showCalculation: SHOW_CALCULATION,
  slabTax: CT + 'Tax_Pay_Tot_Inc.TotalTaxPayable',
  // The computation links are named after D8, D9 and D10.
  int234A: CT + 'IntrstPayUs234A',
  int234B: CT + 'IntrstPayUs234B',
  int234C: CT + 'IntrstPayUs234C',
  popups: { [SEC80GGC]: 'common.labels.Schedule80GGCPopUp_ITR4' },
  itemCards: { ...PERSONAL_CARDS, ...DEDUCTION_CARDS, ...FP_CARD, ...HEAD_CARDS },
  rowPanels: DEDUCTION_PANELS,
  headingPanels: { ...BP_PANELS, ...BLOCK_PANELS },
  pageLayouts: PAGE_LAYOUTS,
  listTotals: taxPaidTotals({ list: 'TDSonOthThanSalDtls', claimed: 'TDSClaimed' }, 'ScheduleIT'),
  // The form gives its fields' notes as info icons beside their labels.
  noteTooltips: true,
};

@Component({
  selector: 'app-itr4-edit-screen',
  standalone: false,
  template: TREE_EDIT_SCREEN_TEMPLATE,
})
export class Itr4EditScreenComponent extends TreeEditScreenBase {
  protected readonly registration = inject(Itr4RegistrationService);
  protected readonly form = ITR4_SCREEN_FORM;
}
