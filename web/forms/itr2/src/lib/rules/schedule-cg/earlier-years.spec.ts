import { earlierYearsSpecs } from 'orvane-shared/lib/form-kit/capital-gains/earlier-years-testing';
import { english, wholePassITR2 } from '../engine-testing';

earlierYearsSpecs('ITR-2', (inputs) => wholePassITR2(inputs), english);
