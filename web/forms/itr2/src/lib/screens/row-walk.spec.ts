// Every row page of ITR-2 walked as a person adds and edits a row.
import { rowWalkSpecs } from 'orvane-shared/lib/screens/testing/row-walk';
import { BANK_PANEL_TABLES, oldRegimeFor, SCHEDULE_OPENINGS, SCHEDULE_ROW_OVERRIDES, WALK_SALARY } from 'orvane-shared/lib/screens/testing/row-walk-overrides';
import { staticMapITR2 } from '../definition/itr2-definition';
import { ITR2_MOUNT, RESIDENT_RETURN } from './itr2-screen-testing';
import { ITR2_FORM } from '../itr2-form';

const CG = 'ScheduleCGFor23.';
const OVERRIDES = {
  ...SCHEDULE_ROW_OVERRIDES,
  [`${CG}ShortTermCapGainFor23.SaleofLandBuild.SaleofLandBuildDtls.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.PercentageShare`]: { text: '100', why: "the buyers' shares add up to 100" },
  [`${CG}LongTermCapGain23.SaleofLandBuild.SaleofLandBuildDtls.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.PercentageShare`]: { text: '100', why: "the buyers' shares add up to 100" },
};

// Found by the walk and not mended yet; each is struck off once mended.
const OPEN_FAULTS = {
};

describe('ITR-2 row pages', () => {
  rowWalkSpecs({
    schema: { record: ITR2_FORM, options: { systemDate: '2026-07-15' } },
    ...ITR2_MOUNT, fields: staticMapITR2, doc: { ITR: { ITR2: { ...RESIDENT_RETURN.ITR.ITR2, ScheduleS: WALK_SALARY } } },
    opens: {
      ...SCHEDULE_OPENINGS,
      ...oldRegimeFor(['ScheduleVIA.UsrDeductUndChapVIA.PensionContribution80CCC'], { 'PartA_GEN1.FilingStatus.OptOutNewTaxRegime': 'Y' }),
      ...oldRegimeFor(['ScheduleVIA.UsrDeductUndChapVIA.PRANDtls'], { 'PartA_GEN1.FilingStatus.OptOutNewTaxRegime': 'Y', 'ScheduleVIA.UsrDeductUndChapVIA.Section80CCD1B': 40000 }),
    },
    overrides: OVERRIDES,
    openFaults: OPEN_FAULTS,
    drawnElsewhere: BANK_PANEL_TABLES,
  });
});
