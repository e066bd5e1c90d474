// Hands ITR-2 to the engine once per hand-over from the shell, from its form record.
import { Injectable } from '@angular/core';
import { FormRegistration } from 'orvane-shared/lib/root/form-registration';
import { ITR2_FORM } from '../itr2-form';

@Injectable({ providedIn: 'root' })
export class Itr2RegistrationService extends FormRegistration {
  constructor() {
    super(ITR2_FORM);
  }
}
