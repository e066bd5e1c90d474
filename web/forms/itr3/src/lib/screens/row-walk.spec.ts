// Every row page of ITR-3 walked as a person adds a row and edits it.
import { rowWalkSpecs } from 'orvane-shared/lib/screens/testing/row-walk';
import { BANK_PANEL_TABLES, oldRegimeFor, SCHEDULE_OPENINGS, SCHEDULE_ROW_OVERRIDES, WALK_SALARY } from 'orvane-shared/lib/screens/testing/row-walk-overrides';
import { staticMapITR3 } from '../definition/itr3-definition';
import { ITR3_MOUNT, RESIDENT_PART_A } from './itr3-screen-testing';
import { ITR3_FORM } from '../itr3-form';

// Found by the walk and not mended yet; each is struck off once mended.
const OPEN_FAULTS = {
};

describe('ITR-3 row pages', () => {
  rowWalkSpecs({
    schema: { record: ITR3_FORM, options: { systemDate: '2026-07-15' } },
    ...ITR3_MOUNT, fields: staticMapITR3, doc: { ITR: { ITR3: { PartA_GEN1: RESIDENT_PART_A, ScheduleS: WALK_SALARY } } },
    opens: {
      ...SCHEDULE_OPENINGS,
      ...oldRegimeFor(['ScheduleVIA.UsrDeductUndChapVIA.PensionContribution80CCC', 'Schedule10AA.DeductSEZ.DedUs10Detail.Undertaking.DedFromUndertakingWithAy'],
        { 'PartA_GEN1.FilingStatus.OptOldRegimeCurrAY': 'Y' }),
      ...oldRegimeFor(['ScheduleVIA.UsrDeductUndChapVIA.PRANDtls'], { 'PartA_GEN1.FilingStatus.OptOldRegimeCurrAY': 'Y', 'ScheduleVIA.UsrDeductUndChapVIA.Section80CCD1B': 40000 }),
      'ScheduleCGFor23.LongTermCapGain23.SlumpSaleInLtcgDtls.SlumpSaleInLtcg.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls': {
        inReturn: { 'ScheduleCGFor23.LongTermCapGain23.SlumpSaleInLtcgDtls.SlumpSaleInLtcg.FMV11UAEii': 5000000 },
        why: "a slump sale's deductions are claimed against its consideration",
      },
      'PARTA_PL.NonResidentPLDetails': { inReturn: { 'PartA_GEN1.FilingStatus.ResidentialStatus': 'NRI' }, why: 'the profits of the non-resident sections are a non-resident\'s' },
    },
    openFaults: OPEN_FAULTS,
    overrides: {
      ...SCHEDULE_ROW_OVERRIDES,
      'PARTA_PL.GoodsDtlsUs44AE.TonnageCapacity': { text: '10', why: 'a light vehicle, whose income is at least 7,500 a month' },
      'PARTA_PL.GoodsDtlsUs44AE.PresumptiveIncome': { text: '90000', why: '7,500 a month for the year' },
      'PartA_GEN2.AuditInfo.AuditDetails.DateOfAudit': { text: '2026-07-15', why: 'an audit report of this assessment year' },
      'PartA_GEN2.AuditInfo.AuditReportDetails.DateOfAudit': { text: '2026-07-15', why: 'an audit report of this assessment year' },
      'ScheduleTPSA.DtlsTaxesPaid.DateDep': { text: '2026-07-10', why: 'tax paid after the year' },
      'ScheduleCGFor23.DeducClaimInfo.DeducClaimDtlsUs115F.DateofTransfer': { text: '2025-03-15', why: 'a 115F transfer is of the year before at the latest' },
    },
    drawnElsewhere: BANK_PANEL_TABLES,
  });
});
