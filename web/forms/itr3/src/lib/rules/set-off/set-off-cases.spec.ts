import { CURRENT, cflDetailCells } from 'orvane-shared/lib/form-kit/set-off/cfl-details';
import { cflDetailsSpecs } from 'orvane-shared/lib/form-kit/set-off/cfl-details-testing';
import { setOffCasesSpecs, type SetOffCasesForm } from 'orvane-shared/lib/form-kit/set-off/set-off-cases-testing';
import { registerITR3 } from '../engine-testing';
import { CFL_YEARS, ITR3_CFL_DETAILS, TYPED_CURRENT_LOSS_SECTIONS } from './ids';

const FS = 'PartA_GEN1.FilingStatus.';

const ITR3: SetOffCasesForm = {
  name: 'ITR-3',
  register: (today) => registerITR3(today),
  regime: {
    old: { [`${FS}IncFrmBusOrProf`]: 'N', [`${FS}OptOldRegimeCurrAY`]: 'Y' },
    new: { [`${FS}IncFrmBusOrProf`]: 'N', [`${FS}OptOldRegimeCurrAY`]: 'N' },
  },
  yearRow: (year) => CFL_YEARS.find((y) => y.year === year)!.row,
  typedLossSections: TYPED_CURRENT_LOSS_SECTIONS,
};

setOffCasesSpecs(ITR3);

cflDetailsSpecs({ ...ITR3, details: ITR3_CFL_DETAILS });

describe("ITR-3's Show Details", () => {
  const has = (year: string, kind: string) => cflDetailCells(ITR3_CFL_DETAILS).some((c) => c.year === year && c.kind === kind);

  it('shows the specified-business loss of every year from 2010-11 (it never lapses), the other kinds from the year after their oldest', () => {
    expect(CFL_YEARS.map((y) => has(y.year, 'spfd'))).toEqual(CFL_YEARS.map(() => true));
    expect([has('2017-18', 'hp'), has('2018-19', 'bus'), has('2019-20', 'bus'), has('2022-23', 'spec'), has('2023-24', 'spec')])
      .toEqual([false, false, true, false, true]);
    expect(cflDetailCells(ITR3_CFL_DETAILS).length).toBe(16 + 7 * 4 + 3 * 2 + 6);
  });

  it("shows the year's own losses but its speculative one, as the printed panel does", () => {
    expect(['hp', 'bus', 'spec', 'spfd', 'st', 'lt', 'horse'].filter((k) => has(CURRENT, k))).toEqual(['hp', 'bus', 'spfd', 'st', 'lt', 'horse']);
  });
});
