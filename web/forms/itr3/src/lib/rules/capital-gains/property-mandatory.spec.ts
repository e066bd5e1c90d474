import { propertyMandatorySpecs } from 'orvane-shared/lib/form-kit/capital-gains/property-mandatory-testing';
import { messageText, wholePassITR3 } from '../engine-testing';

propertyMandatorySpecs({ name: 'ITR-3', computed: (inputs) => wholePassITR3(inputs, '2026-07-15'), text: messageText });
