import { everyTableReturn, everyTableSpecs } from 'orvane-shared/lib/form-kit/capital-gains/every-table-testing';
import { wholePassITR3, registerITR3, typedPassITR3 } from '../engine-testing';

everyTableSpecs({
  name: 'ITR-3',
  block: 'ITR3',
  // A virtual asset's income may be business income here: the row names its head; an earlier year's losses fill CFL.
  inputs: everyTableReturn({ HeadUndIncTaxed: 'CG' }, {
    'ScheduleCFL.LossCFCurrentAssmntYear2025.CarryFwdLossDetail': { DateOfFiling: '2024-07-15', TotalSTCGPTILossCF: 10000, TotalLTCGPTILossCF: 30000 },
  }),
  whole: wholePassITR3,
  live: typedPassITR3,
  fresh: () => registerITR3(),
});
