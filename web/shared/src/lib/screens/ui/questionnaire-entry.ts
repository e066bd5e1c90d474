// The questionnaire page of a form: registers the form (its entry a, mapping
// the pre-fill document in pre-fill mode), says once what of the document
// could not be used, and then shows the engine's questionnaire, which reads
// the registered form. A form's page points at `questionnaire-entry.component.html`.
import { Directive, OnInit } from '@angular/core';
import type { EntryMode, PrefillResult } from '../../root/form-registration';

export interface QuestionnaireRegistration {
  loadLookups(): Promise<void>;
  enter(mode: EntryMode): PrefillResult;
}

@Directive()
export abstract class QuestionnaireEntryBase implements OnInit {
  protected abstract readonly registration: QuestionnaireRegistration;
  /** The form's key in the translations ("itr1"). */
  abstract readonly formKey: string;
  skipped: string[] = [];
  ready = false;

  async ngOnInit(): Promise<void> {
    await this.registration.loadLookups();
    this.skipped = this.registration.enter('questionnaire').skipped;
    this.ready = true;
  }
}
