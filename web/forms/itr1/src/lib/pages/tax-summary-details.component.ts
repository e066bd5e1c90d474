// The ITR-1 tax summary: the shared tax summary page over ITR-1's tables.
import { Component, inject } from '@angular/core';
import { TAX_SUMMARY_TEMPLATE, TaxSummaryBase, type TaxSummaryForm } from 'orvane-shared/lib/screens/ui/tax-summary-base';
import { formatAmount, summaryHeading as headingOf } from 'orvane-shared/lib/screens/tax-summary-texts';
import { jTreeITR1, staticMapITR1 } from '../definition/itr1-definition';
import { PATTERNS } from '../definition/code-lists';
import { Itr1RegistrationService } from '../registration/itr1-registration.service';

export { BALANCE_ID, REFUND_ID } from 'orvane-shared/lib/screens/ui/tax-summary-base';
export { formatAmount };

/** The heading's key and amount: a refund above 0, else the balance payable (also 0). */
export const summaryHeading = (balance: number, refund: number) => headingOf(balance, refund, 'itr1.screens');

const ITR1_TAX_SUMMARY: TaxSummaryForm = {
  formId: 'ITR1',
  tree: jTreeITR1,
  fields: staticMapITR1,
  datePattern: PATTERNS['DATE'],
  route: 'fo-orvane-form1',
  title: ' ITR1 Tax Summary',
};

@Component({
  selector: 'app-taxsummarydetails',
  standalone: false,
  template: TAX_SUMMARY_TEMPLATE,
})
export class TaxSummaryDetailsComponent extends TaxSummaryBase {
  protected readonly registration = inject(Itr1RegistrationService);
  protected readonly form = ITR1_TAX_SUMMARY;
}
