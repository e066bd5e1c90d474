import { everyTableReturn, everyTableSpecs } from 'orvane-shared/lib/form-kit/capital-gains/every-table-testing';
import { computedITR3, registerITR3, typedITR3 } from '../engine-testing';

everyTableSpecs({
  name: 'ITR-3',
  block: 'ITR3',
  // A virtual asset's income may be business income here: the row names its head.
  inputs: everyTableReturn({ HeadUndIncTaxed: 'CG' }),
  whole: computedITR3,
  live: typedITR3,
  fresh: () => registerITR3(),
});
