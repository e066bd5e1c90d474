// What the Schedule OS rules read: the formulas' reads come with their table.
import { declareReads } from '../../../../../../shared/src/lib/form-kit/reads';
import { COMPUTED, TABLE10_READS } from './computations';
import { BUY_BACK_TOTALS, DED, f, GEN, OS, ROWS_2D, ROWS_2E, ROWS_89A, SOURCE_CELLS, PTI_CELLS, TREATY, TREATY_CELLS } from './ids';
import { TABLE10_CATEGORIES, TABLE10_BUCKETS } from '../../../../../../shared/src/lib/schedules/heads/other-sources';

const table10Checks = Object.fromEntries(
  TABLE10_CATEGORIES.flatMap((c) => {
    const buckets = TABLE10_BUCKETS.map((b) => `${OS}.${c}.DateRange.${b}`);
    return [`${OS}.${c}`, ...buckets].map((id) => [id, [...TABLE10_READS, ...buckets.filter((b) => b !== id)]]);
  }),
);

export const SCHEDULE_OS_READS = declareReads('ITR2', {
  formula: Object.fromEntries(COMPUTED.map((c) => [c.id, c.reads])),
  checks: {
    [`${DED}.UsrIntExp57`]: [f('DividendOthThan22e'), f('Dividend22e')],
    [`${DED}.DeductionUs57iia`]: [f('FamilyPension'), GEN.optOut],
    [f('Increliefus89AOS')]: [f('IncomeNotified89AOS')],
    [`${TREATY}.DTAAamt`]: [
      ...TREATY_CELLS, GEN.residence, ...SOURCE_CELLS, ...PTI_CELLS,
      ...['DividendOthThan22e', 'Dividend22f', 'InterestGross', 'RentFromMachPlantBldgs', 'Tot562x', 'LtryPzzlChrgblUs115BB', 'IncChrgblUs115BBJ', 'OthersGross', 'PassThrIncOSChrgblSplRate'].map(f),
    ],
    [`${TREATY}.NatureOfIncome`]: [GEN.residence],
    [f('LtryPzzlChrgblUs115BB')]: [GEN.dob],
    [f('DividendOthThan22e')]: [GEN.dob],
    [f('Dividend22f')]: [GEN.dob, ...BUY_BACK_TOTALS],
    [`${ROWS_2D}.SourceDescription`]: [ROWS_2D],
    [`${ROWS_2E}.SourceDescription`]: [ROWS_2E],
    [`${ROWS_89A}.NOT89ACountrycode`]: [ROWS_89A],
    [`${OS}.IncChargeable`]: [...BUY_BACK_TOTALS, f('Dividend22f'), ...SOURCE_CELLS, ...PTI_CELLS],
    ...table10Checks,
  },
});
