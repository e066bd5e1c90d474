import { everyTableReturn, everyTableSpecs } from 'orvane-shared/lib/form-kit/capital-gains/every-table-testing';
import { typedPassITR2, registerITR2, wholePassITR2 } from '../engine-testing';

everyTableSpecs({
  name: 'ITR-2',
  block: 'ITR2',
  // A virtual asset's head follows from its row here; an earlier year's losses fill CFL.
  inputs: everyTableReturn({}, {
    'ScheduleCFL.LossCFFromPrev2ndYearFromAY.CarryFwdLossDetail': { DateOfFiling: '2024-07-15', TotalSTCGPTILossCF: 10000, TotalLTCGPTILossCF: 30000 },
  }),
  whole: wholePassITR2,
  live: typedPassITR2,
  fresh: () => registerITR2('2026-07-15'),
});
