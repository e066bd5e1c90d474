import { contactValidationSpecs } from 'orvane-shared/lib/schedules/general/contact-validation-testing';
import { wholePassITR1 } from './engine-testing';

const CD = 'Personal_Information.Contact.ContactDetails.';
contactValidationSpecs({
  name: 'ITR-1', ids: { mobile: `${CD}Mobile_No1.MobileNo`, countryCode: `${CD}Mobile_No1.CountryCodeMobile`, email: `${CD}EmailAddress` },
  computed: (inputs) => wholePassITR1(inputs, '2026-07-15'),
});
