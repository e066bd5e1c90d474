import { setOffCasesSpecs } from 'orvane-shared/lib/form-kit/set-off/set-off-cases-testing';
import { registerITR3 } from '../engine-testing';
import { CFL_YEARS, TYPED_CURRENT_LOSS_SECTIONS } from './ids';

const FS = 'PartA_GEN1.FilingStatus.';

setOffCasesSpecs({
  name: 'ITR-3',
  register: (today) => registerITR3(today),
  regime: {
    old: { [`${FS}IncFrmBusOrProf`]: 'N', [`${FS}OptOldRegimeCurrAY`]: 'Y' },
    new: { [`${FS}IncFrmBusOrProf`]: 'N', [`${FS}OptOldRegimeCurrAY`]: 'N' },
  },
  yearRow: (year) => CFL_YEARS.find((y) => y.year === year)!.row,
  typedLossSections: TYPED_CURRENT_LOSS_SECTIONS,
});
