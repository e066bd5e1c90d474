import { itemChecksSpecs } from 'orvane-shared/lib/form-kit/capital-gains/item-checks-testing';
import { wholePassITR3, messageText } from '../engine-testing';
import { CG_TEXTS as T } from './texts';

itemChecksSpecs({
  name: 'ITR-3',
  texts: { limit54F: T.limit54F, exemptionLimit: T.exemption10Crore, equitySection: T.mfSection, shares100: T.percent100, aadhaar: T.aadhaarZerosOnes },
  computed: (inputs) => wholePassITR3(inputs),
  text: messageText,
});
