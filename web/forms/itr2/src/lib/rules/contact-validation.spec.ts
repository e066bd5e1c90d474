import { contactValidationSpecs } from 'orvane-shared/lib/schedules/general/contact-validation-testing';
import { wholePassITR2 } from './engine-testing';

const AD = 'PartA_GEN1.PersonalInfo.Address.';
contactValidationSpecs({
  name: 'ITR-2', ids: { mobile: `${AD}MobileNo`, countryCode: `${AD}CountryCodeMobile`, email: `${AD}EmailAddress` },
  indian: { [`${AD}CountryCode`]: '91', [`${AD}StateCode`]: '15' },
  computed: (inputs) => wholePassITR2(inputs),
});
