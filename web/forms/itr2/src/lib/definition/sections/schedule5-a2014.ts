// Schedule 5A2014: apportionment of income between spouses (section 5A).
// ITR-2's own columns of each row (JSON key, type, range, pattern, code list,
// page); the order, item numbers and labels are the shared rows'.
import { inSharedWording } from 'orvane-shared/lib/form-kit/shared-rows';
import { SCHEDULE_5A_ROWS } from 'orvane-shared/lib/schedules/pass-through/schedule-5a/rows';

const OWN_COLUMNS = `
Schedule5A2014 |  | o |  |  |  |  | schedule5a2014 | Schedule 5A
  AadhaarOfSpouse |  | s |  | @AADHAAR |  |  |  |
  NameOfSpouse |  | s |  | @TEXT |  |  |  |
  PANOfSpouse |  | s |  | @PAN_PERSON |  |  |  |
  CapGainHeadIncome |  | o |  |  |  |  |  |
    AmtApprndOfSpouse |  | i | samt |  |  |  |  |
    AmtTDSDeducted |  | i | amt |  |  |  |  |
    IncRecvdUndHead |  | i | samt |  |  |  |  |
    TDSApprndOfSpouse |  | i | amt |  |  |  |  |
  HPHeadIncome |  | o |  |  |  |  |  |
    AmtApprndOfSpouse |  | i | samt |  |  |  |  |
    AmtTDSDeducted |  | i | amt |  |  |  |  |
    IncRecvdUndHead |  | i | samt |  |  |  |  |
    TDSApprndOfSpouse |  | i | amt |  |  |  |  |
  OtherSourcesHeadIncome |  | o |  |  |  |  |  |
    AmtApprndOfSpouse |  | i | samt |  |  |  |  |
    AmtTDSDeducted |  | i | amt |  |  |  |  |
    IncRecvdUndHead |  | i | samt |  |  |  |  |
    TDSApprndOfSpouse |  | i | amt |  |  |  |  |
  TotalHeadIncome |  | o |  |  |  |  |  |
    AmtApprndOfSpouse |  | i | samt |  |  |  |  |
    AmtTDSDeducted |  | i | amt |  |  |  |  |
    IncRecvdUndHead |  | i | samt |  |  |  |  |
    TDSApprndOfSpouse |  | i | amt |  |  |  |  |
`

export const TABLE_Schedule5A2014 = inSharedWording(SCHEDULE_5A_ROWS, OWN_COLUMNS);
