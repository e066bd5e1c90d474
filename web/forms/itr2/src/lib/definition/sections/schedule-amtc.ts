// ScheduleAMTC: credit of alternative minimum tax by year, in the form's order
// (items 1 to 6, the year-wise table as item 4); the return's keys keep their own order in the export.
// ITR-2's own columns of each row; the order, item numbers and labels are the shared rows'.
import { inSharedWording } from 'orvane-shared/lib/form-kit/shared-rows';
import { SCHEDULE_AMTC_ROWS } from 'orvane-shared/lib/schedules/amt/schedule-amtc/rows';

const OWN_COLUMNS = `
ScheduleAMTC |  | o |  |  |  |  | scheduleamtc |
  TaxSection115JC |  | i | amt |  |  |  |  |
  TaxOthProvisions |  | i | amt |  |  |  |  |
  AmtTaxCreditAvailable |  | i | amt |  |  |  |  |
  ScheduleAMTCDtls |  | a | 1..10 |  |  |  |  |
    AssYr |  | s |  |  | @ASS_YR |  |  |
    Gross |  | i | amt |  |  |  |  |
    AmtCreditSetOfEy |  | i | amt |  |  |  |  |
    AmtCreditBalBroughtFwd |  | i | amt |  |  |  |  |
    AmtCreditUtilized |  | i | amt |  |  |  |  |
    BalAmtCreditCarryFwd |  | i | amt |  |  |  |  |
  CurrAssYr |  | s |  |  | @CURR_ASS_YR | 3 |  |
  CurrYrAmtCreditFwd |  | i | amt |  |  |  |  |
  CurrYrCreditCarryFwd |  | i | amt |  |  |  |  |
  TotAMTGross |  | i | amt |  |  |  |  |
  TotSetOffEys |  | i | amt |  |  |  |  |
  TotBalBF |  | i | amt |  |  |  |  |
  TotAmtCreditUtilisedCY |  | i | amt |  |  |  |  |
  TotBalAMTCreditCF |  | i | amt |  |  |  |  |
  TaxSection115JD |  | i | amt |  |  |  |  |
  AmtLiabilityAvailable |  | i | amt |  |  |  |  |
`;

// ITR-2 prints the year-wise table without the heading over it (the table carries item 4) and keys
// a year's gross credit "Gross"; its items 1 and 2 name its own lines of Part B-TTI.
export const TABLE_ScheduleAMTC = inSharedWording(SCHEDULE_AMTC_ROWS, OWN_COLUMNS, {
  withoutGroups: ['ScheduleAMTC.ScheduleAMTC_Gr13'],
  renamed: { 'ScheduleAMTCDtls.Gross': 'AmtCreditFwd' },
  labels: {
    TaxSection115JC: '1. Tax under section 115JC in assessment year 2026-27 (1d of Part B-TTI)',
    TaxOthProvisions: '2. Tax under other provisions of the Act in assessment year 2026-27 (7 of Part B-TTI)',
    ScheduleAMTCDtls: '4. Utilisation of AMT credit available',
  },
});
