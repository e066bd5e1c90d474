// The two entry pages every form library routes to, over the form's own
// registration (provided by the form's module as `FORM_REGISTRATION`): the
// questionnaire of a new filing and the select page of a resumed return.
import { Component, InjectionToken, inject } from '@angular/core';
import { FormRegistration } from '../root/form-registration';
import { QuestionnaireEntryBase } from '../screens/ui/questionnaire-entry';

export const FORM_REGISTRATION = new InjectionToken<FormRegistration>('FORM_REGISTRATION');

/** A new filing (with the pre-filled data in the pre-fill modes, and what of it was left out said once). */
@Component({
  selector: 'lib-filing-questionnaire',
  standalone: false,
  templateUrl: '../screens/ui/questionnaire-entry.component.html',
})
export class FormQuestionnaireEntryComponent extends QuestionnaireEntryBase {
  protected readonly registration = inject(FORM_REGISTRATION);
  readonly formKey = this.registration.formKey;
}

/** A hand-over, an imported return or a resumed draft; the schedule selection where the form shows one. */
@Component({
  selector: 'lib-select-schedules-itr',
  standalone: false,
  template: `
    @if (ready) {
      <lib-select-schedules />
    }`,
})
export class FormSelectEntryComponent {
  private readonly registration = inject(FORM_REGISTRATION);
  ready = false;

  async ngOnInit(): Promise<void> {
    const key = this.registration.formKey;
    // The marks let a timing in the window tell the registration from the drawing around it.
    performance.mark(`${key}-select-start`);
    await this.registration.loadLookups();
    performance.mark(`${key}-select-lookups`);
    this.registration.enter('select');
    performance.mark(`${key}-select-registered`);
    this.ready = this.registration.selectShowsTiles;
  }
}
