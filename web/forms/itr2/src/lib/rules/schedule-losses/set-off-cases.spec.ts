import { cflDetailCells } from 'orvane-shared/lib/form-kit/set-off/cfl-details';
import { cflDetailsSpecs } from 'orvane-shared/lib/form-kit/set-off/cfl-details-testing';
import { setOffCasesSpecs, type SetOffCasesForm } from 'orvane-shared/lib/form-kit/set-off/set-off-cases-testing';
import { registerITR2 } from '../engine-testing';
import { CFL_YEARS, ITR2_CFL_DETAILS, TYPED_CURRENT_LOSS_SECTIONS } from './ids';

const ITR2: SetOffCasesForm = {
  name: 'ITR-2',
  register: (today) => registerITR2(today),
  regime: { old: { 'PartA_GEN1.FilingStatus.OptOutNewTaxRegime': 'Y' }, new: { 'PartA_GEN1.FilingStatus.OptOutNewTaxRegime': 'N' } },
  yearRow: (year) => CFL_YEARS.find((y) => y.year === year)!.row,
  typedLossSections: TYPED_CURRENT_LOSS_SECTIONS,
};

setOffCasesSpecs(ITR2);

cflDetailsSpecs({ ...ITR2, details: ITR2_CFL_DETAILS });

describe("ITR-2's Show Details", () => {
  it('has a cell for each year and kind of the printed panel: 2019-20 to 2025-26 by three kinds, race horses from 2023-24, the year\'s own four', () => {
    expect(cflDetailCells(ITR2_CFL_DETAILS).length).toBe(7 * 3 + 3 + 4);
  });
});
