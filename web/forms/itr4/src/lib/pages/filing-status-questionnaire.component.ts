// Start of an ITR-4 filing: the shared questionnaire page over ITR-4's registration.
import { Component, inject } from '@angular/core';
import { QuestionnaireEntryBase } from '../../../../../shared/src/lib/screens/ui/questionnaire-entry';
import { Itr4RegistrationService } from '../registration/itr4-registration.service';

@Component({
  selector: 'lib-filing-questionnaire',
  standalone: false,
  templateUrl: '../../../../../shared/src/lib/screens/ui/questionnaire-entry.component.html',
})
export class FilingStatusQuestionnaireComponent extends QuestionnaireEntryBase {
  protected readonly registration = inject(Itr4RegistrationService);
  readonly formKey = 'itr4';
}
