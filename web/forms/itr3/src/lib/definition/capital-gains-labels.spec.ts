import { keyLabelSpecs } from 'orvane-shared/lib/form-kit/capital-gains/key-labels-testing';
import { staticMapITR3 } from './itr3-definition';

keyLabelSpecs('ITR-3', () => staticMapITR3);
