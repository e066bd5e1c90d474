// Hands ITR-3 to the engine once per hand-over from the shell, from its form record.
import { Injectable } from '@angular/core';
import { FormRegistration } from 'orvane-shared/lib/root/form-registration';
import { ITR3_FORM } from '../itr3-form';

@Injectable({ providedIn: 'root' })
export class Itr3RegistrationService extends FormRegistration {
  constructor() {
    super(ITR3_FORM);
  }
}
