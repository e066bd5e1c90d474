// The ITR-4 tax summary: the shared tax summary page over ITR-4's tables,
// without the TDS sum the return carries, with the two payment notes.
import { Component, inject } from '@angular/core';
import { TAX_SUMMARY_TEMPLATE, TaxSummaryBase, type TaxSummaryForm } from 'orvane-shared/lib/screens/ui/tax-summary-base';
import { messageFieldKey } from 'orvane-shared/lib/engine/messages';
import { jTreeITR4, staticMapITR4 } from '../definition/itr4-definition';
import { PATTERNS } from '../definition/code-lists';
import { Itr4RegistrationService } from '../registration/itr4-registration.service';
import { SUMMARY } from '../rules/tax-liability.ids';

const note = (id: string) => `itr4.form.notes.${messageFieldKey(id)}`;

export const ITR4_TAX_SUMMARY: TaxSummaryForm = {
  formId: 'ITR4',
  tree: jTreeITR4,
  fields: staticMapITR4,
  datePattern: PATTERNS['DATE'],
  route: 'fo-orvane-form4',
  title: ' ITR4 Tax Summary Details',
  hidden: new Set([SUMMARY.tds]),
  infoNotes: { [SUMMARY.advanceTax]: note(SUMMARY.advanceTax), [SUMMARY.selfAssessmentTax]: note(SUMMARY.selfAssessmentTax) },
};

@Component({
  selector: 'app-taxsummarydetails',
  standalone: false,
  template: TAX_SUMMARY_TEMPLATE,
})
export class Itr4TaxSummaryDetailsComponent extends TaxSummaryBase {
  protected readonly registration = inject(Itr4RegistrationService);
  protected readonly form = ITR4_TAX_SUMMARY;
}
