import { vdaSpecs } from 'orvane-shared/lib/form-kit/capital-gains/vda-testing';
import { english, wholePassITR2 } from '../engine-testing';
import { VDA_FORM } from './ids';

vdaSpecs({ name: 'ITR-2', adapter: VDA_FORM, computed: (inputs) => wholePassITR2(inputs), text: english });
