import { vdaSpecs } from 'orvane-shared/lib/form-kit/capital-gains/vda-testing';
import { wholePassITR3, messageText } from '../engine-testing';
import { VDA_FORM } from './scrip';

vdaSpecs({ name: 'ITR-3', adapter: VDA_FORM, computed: (inputs) => wholePassITR3(inputs), text: messageText });
