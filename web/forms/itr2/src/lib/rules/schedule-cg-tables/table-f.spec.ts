import { tableFSpecs } from 'orvane-shared/lib/form-kit/capital-gains/table-f-testing';
import { TABLE_F } from '../../definition/messages-cg-tables';
import { english, wholePassITR2 } from '../engine-testing';

tableFSpecs({ name: 'ITR-2', adapter: TABLE_F, computed: (inputs) => wholePassITR2(inputs), text: english });
