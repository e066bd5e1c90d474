import { propertyMandatorySpecs } from 'orvane-shared/lib/form-kit/capital-gains/property-mandatory-testing';
import { english, wholePassITR2 } from '../engine-testing';

propertyMandatorySpecs({ name: 'ITR-2', computed: (inputs) => wholePassITR2(inputs), text: english });
