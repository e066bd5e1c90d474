import { contactValidationSpecs } from 'orvane-shared/lib/schedules/general/contact-validation-testing';
import { wholePassITR3 } from './engine-testing';

const AD = 'PartA_GEN1.PersonalInfo.Address.';
contactValidationSpecs({
  name: 'ITR-3', ids: { mobile: `${AD}MobileNo`, countryCode: `${AD}CountryCodeMobile`, email: `${AD}EmailAddress` },
  indian: { [`${AD}CountryCode`]: '91', [`${AD}StateCode`]: '15' },
  computed: (inputs) => wholePassITR3(inputs, '2026-07-15'),
});
