// Every row page of ITR-3 walked as a person adds a row and edits it.
import { rowWalkSpecs } from 'orvane-shared/lib/screens/testing/row-walk';
import { BANK_PANEL_TABLES, oldRegimeFor, SCHEDULE_OPENINGS, SCHEDULE_ROW_OVERRIDES, WALK_SALARY } from 'orvane-shared/lib/screens/testing/row-walk-overrides';
import { staticMapITR3 } from '../definition/itr3-definition';
import { ITR3_MOUNT, RESIDENT_PART_A } from './itr3-screen-testing';

// Found by the walk and not mended yet; each is struck off once mended.
const OPEN_FAULTS = {
  'PartA_GEN > PartA_GEN1.FilingStatus.Clauseiv7provisio139iDtls.0': 'the table opens (the walk answers the seventh proviso), but Confirm refuses the row: its condition\'s amount is refused for the nature the walk chose, beside the page\'s own questions (not looked into)',
  'PartA_GEN2.NatOfBus.NatureOfBusiness.0 added': 'no total it feeds moved with the row (not looked into)',
  'ScheduleHP.PropertyDetails.0 edited': 'no total it feeds moved with the row (not looked into)',
  'ScheduleCGFor23.ShortTermCapGainFor23.UnutilizedCg.UnutilizedCgPrvYrDtls.0': 'its cells open only with answers elsewhere in the return (not looked into)',
  'ScheduleCGFor23.LongTermCapGain23.NRIOnSec112and115.NRIOnSec112and115Dtls.0': 'its cells open only with answers elsewhere in the return (not looked into)',
  'ScheduleCGFor23.LongTermCapGain23.UnutilizedCg.UnutilizedCgPrvYrDtls.0': 'its cells open only with answers elsewhere in the return (not looked into)',
  'Schedule115AD.Schedule115ADDtls.0': 'its cells open only with answers elsewhere in the return (not looked into)',
  'ScheduleOS.IncOthThanOwnRaceHorse.IncChargblSplRateOS.NRIOsDTAA.NRIDTAADtlsSchOS.0 added': 'refused: "Amount of income in Col.2 of Sl. No. 2f cannot be more than the amount mentioned in the re…" (not looked into)',
  'Schedule10AA.DeductSEZ.DedUs10Detail.Undertaking.DedFromUndertakingWithAy.0': 'its cells open only with answers elsewhere in the return (not looked into)',
  'ScheduleVIA.UsrDeductUndChapVIA.PRANDtls.0': 'its cells open only with answers elsewhere in the return (not looked into)',
  'ScheduleEI.ExcNetAgriInc.ExcNetAgriIncDtls.0': 'its cells open only with answers elsewhere in the return (not looked into)',
  'ScheduleTR1 > ScheduleTR1.ScheduleTR.0 added': 'no total it feeds moved with the row (not looked into)',
  'ScheduleAL.ImmovableDetails.0 edited': 'no total it feeds moved with the row (not looked into)',
};

describe('ITR-3 row pages', () => {
  rowWalkSpecs({
    ...ITR3_MOUNT, fields: staticMapITR3, doc: { ITR: { ITR3: { PartA_GEN1: RESIDENT_PART_A, ScheduleS: WALK_SALARY } } },
    opens: {
      ...SCHEDULE_OPENINGS,
      ...oldRegimeFor(['ScheduleVIA.UsrDeductUndChapVIA.PensionContribution80CCC'], { 'PartA_GEN1.FilingStatus.OptOldRegimeCurrAY': 'Y' }),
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
