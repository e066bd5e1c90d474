import { setOffCasesSpecs } from 'orvane-shared/lib/form-kit/set-off/set-off-cases-testing';
import { registerITR2 } from '../engine-testing';
import { CFL_YEARS, TYPED_CURRENT_LOSS_SECTIONS } from './ids';

setOffCasesSpecs({
  name: 'ITR-2',
  register: (today) => registerITR2(today),
  regime: { old: { 'PartA_GEN1.FilingStatus.OptOutNewTaxRegime': 'Y' }, new: { 'PartA_GEN1.FilingStatus.OptOutNewTaxRegime': 'N' } },
  yearRow: (year) => CFL_YEARS.find((y) => y.year === year)!.row,
  typedLossSections: TYPED_CURRENT_LOSS_SECTIONS,
});
