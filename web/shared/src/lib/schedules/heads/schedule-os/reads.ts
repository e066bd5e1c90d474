// What the Schedule OS rules read: the formulas' reads come with their table.
import { declareReads, type SectionReads } from '../../../form-kit/reads';
import { TABLE10_CATEGORIES } from '../other-sources';
import { accrualCellIds, otherSourcesComputed, TABLE10_READS } from './computations';
import type { OtherSourcesForm } from './form';
import { regimeReads } from '../../../return-facts/regime';
import { RACE_HORSE_INPUTS } from './race-horses';
import { BUY_BACK_TOTALS, DED, f, GEN, OS, ROWS_2D, ROWS_2E, ROWS_89A, SOURCE_CELLS, PTI_CELLS, TREATY, TREATY_CELLS } from './ids';

export function declareOtherSourcesReads(form: OtherSourcesForm): SectionReads {
  const table10Checks = Object.fromEntries(
    TABLE10_CATEGORIES.flatMap((c) => {
      const cells = accrualCellIds(form, c);
      return [`${OS}.${c}`, ...cells].map((id) => [id, [...TABLE10_READS, ...cells.filter((b) => b !== id)]]);
    }),
  );
  return declareReads(form.form, {
    formula: Object.fromEntries(otherSourcesComputed(form).map((c) => [c.id, c.reads])),
    checks: {
      [`${DED}.UsrIntExp57`]: form.interestClaimBase,
      [`${DED}.DeductionUs57iia`]: [f('FamilyPension'), ...regimeReads(form.regime)],
      [f('Increliefus89AOS')]: [f('IncomeNotified89AOS')],
      [`${TREATY}.DTAAamt`]: [
        ...TREATY_CELLS, GEN.residence, ...SOURCE_CELLS, ...PTI_CELLS,
        ...['DividendOthThan22e', 'Dividend22f', 'InterestGross', 'RentFromMachPlantBldgs', 'Tot562x', 'LtryPzzlChrgblUs115BB', 'IncChrgblUs115BBJ', 'OthersGross', 'PassThrIncOSChrgblSplRate'].map(f),
      ],
      [`${TREATY}.NatureOfIncome`]: [GEN.residence],
      [f('LtryPzzlChrgblUs115BB')]: [GEN.dob],
      [f('DividendOthThan22e')]: form.dividendNoteAfter ? [GEN.dob] : [],
      [f('Dividend22f')]: [GEN.dob, ...BUY_BACK_TOTALS],
      [`${ROWS_2D}.SourceDescription`]: [ROWS_2D],
      [`${ROWS_2E}.SourceDescription`]: [ROWS_2E],
      [`${ROWS_89A}.NOT89ACountrycode`]: [ROWS_89A],
      [`${OS}.IncChargeable`]: [...BUY_BACK_TOTALS, f('Dividend22f'), ...SOURCE_CELLS, ...PTI_CELLS],
      ...Object.fromEntries(RACE_HORSE_INPUTS.map((id) => [id, RACE_HORSE_INPUTS.filter((x) => x !== id)])),
      ...table10Checks,
    },
  });
}
