// Start of an ITR-2 filing: the shared questionnaire page over ITR-2's registration
// (the pre-fill document mapped in pre-fill mode, and what of it was left out said once).
import { Component, inject } from '@angular/core';
import { QuestionnaireEntryBase } from '../../../../../shared/src/lib/screens/ui/questionnaire-entry';
import { Itr2RegistrationService } from '../registration/itr2-registration.service';

@Component({
  selector: 'lib-filing-questionnaire',
  standalone: false,
  templateUrl: '../../../../../shared/src/lib/screens/ui/questionnaire-entry.component.html',
})
export class FilingStatusQuestionnaireComponent extends QuestionnaireEntryBase {
  protected readonly registration = inject(Itr2RegistrationService);
  readonly formKey = 'itr2';
}
