// Every row page of ITR-2 walked as a person adds and edits a row.
import { rowWalkSpecs } from 'orvane-shared/lib/screens/testing/row-walk';
import { BANK_PANEL_TABLES, SCHEDULE_ROW_OVERRIDES } from 'orvane-shared/lib/screens/testing/row-walk-overrides';
import { staticMapITR2 } from '../definition/itr2-definition';
import { ITR2_MOUNT, RESIDENT_RETURN } from './itr2-screen-testing';

const CG = 'ScheduleCGFor23.';
const OVERRIDES = {
  ...SCHEDULE_ROW_OVERRIDES,
  [`${CG}ShortTermCapGainFor23.SaleofLandBuild.SaleofLandBuildDtls.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.PercentageShare`]: { text: '100', why: "the buyers' shares add up to 100" },
  [`${CG}LongTermCapGain23.SaleofLandBuild.SaleofLandBuildDtls.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.PercentageShare`]: { text: '100', why: "the buyers' shares add up to 100" },
};

// Found by the walk and not mended yet; each is struck off once mended.
const OPEN_FAULTS = {
  'PartA_GEN1 > PartA_GEN1.FilingStatus.Clauseiv7provisio139iDtls.0': 'its table is drawn once a question of the page is answered; the walk does not answer it',
  'PartA_GEN1 > PartA_GEN1.FilingStatus.JurisdictionResPrevYr.JurisdictionResPrevYrDtls.0': 'its table is drawn once a question of the page is answered; the walk does not answer it',
  'ScheduleS.AllwncExemptUs10.AllwncExemptUs10Dtls.0 added': 'refused: "Total of all the allowances cannot exceed amount of gross salary of all the employers." (not looked into)',
  'ScheduleHP.PropertyDetails.0 edited': 'no total it feeds moved with the row (not looked into)',
  'ScheduleCGFor23 > ScheduleCGFor23.ShortTermCapGainFor23.CapitalLossBuyBackShares.CapitalLossBuyBackSharesDtls.0 added': 'refused: "Value should be less than ’0’ or ’0’" (not looked into)',
  'ScheduleCGFor23.LongTermCapGain23.NRIOnSec112and115.NRIOnSec112and115Dtls.0': 'its cells open only with answers elsewhere in the return (not looked into)',
  'ScheduleCGFor23.DeducClaimInfo.DeducClaimDtlsUs54.0 added': 'refused: "Please Enter Valid input" (not looked into)',
  'ScheduleCGFor23.DeducClaimInfo.DeducClaimDtlsUs54B.0 added': 'refused: "Please Enter Valid input" (not looked into)',
  'ScheduleCGFor23.DeducClaimInfo.DeducClaimDtlsUs54F.0 added': 'refused: "Please Enter Valid input" (not looked into)',
  'ScheduleVDA.ScheduleVDADtls.0 added': 'no total it feeds moved with the row (not looked into)',
  'ScheduleVDA.ScheduleVDADtls.0 edited': 'no total it feeds moved with the row (not looked into)',
  'Schedule115AD.Schedule115ADDtls.0': 'its cells open only with answers elsewhere in the return (not looked into)',
  'ScheduleVIA.UsrDeductUndChapVIA.PRANDtls.0': 'its cells open only with answers elsewhere in the return (not looked into)',
  'ScheduleVIA.UsrDeductUndChapVIA.PensionContribution80CCC.0 added': 'no total it feeds moved with the row (not looked into)',
  'ScheduleVIA.UsrDeductUndChapVIA.PensionContribution80CCC.0 edited': 'no total it feeds moved with the row (not looked into)',
  'ScheduleTR1 > ScheduleTR1.ScheduleTR.0 added': 'no total it feeds moved with the row (not looked into)',
  'ScheduleESOP.ScheduleESOP2122_Type > ScheduleESOP.ScheduleESOP2122_Type.ScheduleESOPEventDtls.ScheduleESOPEventDtlsType.0': 'its table is drawn once a question of the page is answered; the walk does not answer it',
  'ScheduleESOP.ScheduleESOP2223_Type > ScheduleESOP.ScheduleESOP2223_Type.ScheduleESOPEventDtls.ScheduleESOPEventDtlsType.0': 'its table is drawn once a question of the page is answered; the walk does not answer it',
  'ScheduleESOP.ScheduleESOP2324_Type > ScheduleESOP.ScheduleESOP2324_Type.ScheduleESOPEventDtls.ScheduleESOPEventDtlsType.0': 'its table is drawn once a question of the page is answered; the walk does not answer it',
  'ScheduleESOP.ScheduleESOP2425_Type > ScheduleESOP.ScheduleESOP2425_Type.ScheduleESOPEventDtls.ScheduleESOPEventDtlsType.0': 'its table is drawn once a question of the page is answered; the walk does not answer it',
  'ScheduleESOP.ScheduleESOP2526_Type > ScheduleESOP.ScheduleESOP2526_Type.ScheduleESOPEventDtls.ScheduleESOPEventDtlsType.0': 'its table is drawn once a question of the page is answered; the walk does not answer it',
  'ScheduleCGFor23.ShortTermCapGainFor23.UnutilizedCg.UnutilizedCgPrvYrDtls.0': 'its cells open only with answers elsewhere in the return (not looked into)',
  'ScheduleCGFor23.LongTermCapGain23.UnutilizedCg.UnutilizedCgPrvYrDtls.0': 'its cells open only with answers elsewhere in the return (not looked into)',
  'ScheduleOS.IncOthThanOwnRaceHorse.IncChargblSplRateOS.NRIOsDTAA.NRIDTAADtlsSchOS.0 added': 'refused: "Amount of income in Col.2 of Sl. No. 2e cannot be more than the amount mentioned in the re…" (not looked into)',
  'ScheduleEI.ExcNetAgriInc.ExcNetAgriIncDtls.0': 'its cells open only with answers elsewhere in the return (not looked into)',
};

describe('ITR-2 row pages', () => {
  rowWalkSpecs({
    ...ITR2_MOUNT, fields: staticMapITR2, doc: RESIDENT_RETURN,
    overrides: OVERRIDES,
    openFaults: OPEN_FAULTS,
    drawnElsewhere: BANK_PANEL_TABLES,
  });
});
