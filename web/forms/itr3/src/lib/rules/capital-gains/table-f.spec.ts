import { tableFSpecs } from 'orvane-shared/lib/form-kit/capital-gains/table-f-testing';
import { wholePassITR3, messageText } from '../engine-testing';
import { TABLE_F } from './texts';

tableFSpecs({ name: 'ITR-3', adapter: TABLE_F, computed: (inputs) => wholePassITR3(inputs), text: messageText });
