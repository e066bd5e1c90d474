// Registration entry A: a new ITR-3 return (with the pre-filled data in the
// pre-fill modes, and what of it was left out said once); the engine's
// questionnaire then reads the registered return.
import { Component, inject } from '@angular/core';
import { QuestionnaireEntryBase } from '../../../../../shared/src/lib/screens/ui/questionnaire-entry';
import { Itr3RegistrationService } from '../registration/itr3-registration.service';

@Component({
  selector: 'lib-filing-questionnaire',
  standalone: false,
  templateUrl: '../../../../../shared/src/lib/screens/ui/questionnaire-entry.component.html',
})
export class FilingStatusQuestionnaireComponent extends QuestionnaireEntryBase {
  protected readonly registration = inject(Itr3RegistrationService);
  readonly formKey = 'itr3';
}
