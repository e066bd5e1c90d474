import { contactValidationSpecs } from 'orvane-shared/lib/schedules/general/contact-validation-testing';
import { wholePass } from 'orvane-shared/lib/form-kit/engine-testing';
import { ITR4_FORM } from '../itr4-form';
import { CD } from './personal-information.ids';

contactValidationSpecs({
  name: 'ITR-4', ids: { mobile: `${CD}Mobile_No1.MobileNo`, countryCode: `${CD}Mobile_No1.CountryCodeMobile`, email: `${CD}EmailAddress` },
  computed: (inputs) => wholePass(ITR4_FORM, inputs, { systemDate: '2026-07-15' }),
});
