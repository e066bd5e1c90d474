import { itemChecksSpecs } from 'orvane-shared/lib/form-kit/capital-gains/item-checks-testing';
import { CG_TEXTS as T } from '../../definition/messages-cg';
import { english, wholePassITR2 } from '../engine-testing';

itemChecksSpecs({
  name: 'ITR-2',
  texts: { limit54F: T.limit54F, exemptionLimit: T.exemption54Limit, equitySection: T.selectFromList, shares100: T.shares100, aadhaar: T.aadhaarZerosOnes },
  computed: (inputs) => wholePassITR2(inputs),
  text: english,
});
