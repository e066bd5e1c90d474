import { tableEChecksSpecs } from 'orvane-shared/lib/form-kit/capital-gains/table-e-checks-testing';
import { CG_TABLE_TEXTS as T } from '../../definition/messages-cg-tables';
import { english, wholePassITR2 } from '../engine-testing';

tableEChecksSpecs({
  name: 'ITR-2',
  texts: { shortTerm: T.shortTermLeft, longTerm: T.longTermLeft },
  computed: (inputs) => wholePassITR2(inputs),
  text: english,
});
