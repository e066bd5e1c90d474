// Start of an ITR-1 filing: the shared questionnaire page over ITR-1's registration.
import { Component, inject } from '@angular/core';
import { QuestionnaireEntryBase } from '../../../../../shared/src/lib/screens/ui/questionnaire-entry';
import { Itr1RegistrationService } from '../registration/itr1-registration.service';

@Component({
  selector: 'lib-filing-questionnaire',
  standalone: false,
  templateUrl: '../../../../../shared/src/lib/screens/ui/questionnaire-entry.component.html',
})
export class FilingStatusQuestionnaireComponent extends QuestionnaireEntryBase {
  protected readonly registration = inject(Itr1RegistrationService);
  readonly formKey = 'itr1';
}
