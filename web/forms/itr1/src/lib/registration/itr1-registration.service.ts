// Hands ITR-1 to the engine once per hand-over from the shell, from its form record.
import { Injectable } from '@angular/core';
import { FormRegistration } from 'orvane-shared/lib/root/form-registration';
import { ITR1_FORM } from '../itr1-form';

@Injectable({ providedIn: 'root' })
export class Itr1RegistrationService extends FormRegistration {
  constructor() {
    super(ITR1_FORM);
  }
}
