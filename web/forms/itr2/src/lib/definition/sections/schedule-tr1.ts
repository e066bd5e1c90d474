// Schedule TR1: tax relief claimed for taxes paid outside India.
// ITR-2's own columns of each row (JSON key, type, range, pattern, code list,
// page); the order, item numbers and labels are the shared rows'.
import { inSharedWording } from 'orvane-shared/lib/form-kit/shared-rows';
import { SCHEDULE_TR_ROWS } from 'orvane-shared/lib/schedules/foreign/schedule-tr/rows';

const OWN_COLUMNS = `
ScheduleTR1 |  | o |  |  |  |  | scheduletr1 | Schedule TR
  AmtTaxRefunded |  | i | amt |  |  |  |  |
  TaxReliefOutsideIndiaDTAA |  | i | amt |  |  |  |  |
  TaxReliefOutsideIndiaNotDTAA |  | i | amt |  |  |  |  |
  TotalTaxPaidOutsideIndia |  | i | amt |  |  |  |  |
  TotalTaxReliefOutsideIndia |  | i | amt |  |  |  |  |
  AssmtYrTaxRelief |  | s |  | @TEXT |  |  |  |
  TaxPaidOutsideIndFlg |  | s |  |  | @YES_NO_WORDS |  |  |
  ScheduleTR |  | a |  |  |  |  |  |
    TaxPaidOutsideIndia |  | i | amt |  |  |  |  |
    TaxReliefOutsideIndia |  | i | amt |  |  |  |  |
    CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_NO_IN |  |  |
    CountryName |  | s |  | @TEXT |  | 3 |  |
    ReliefClaimedUsSection |  | s |  |  | @RELIEF_CLAIMED_US_SECTION |  |  |
    TaxIdentificationNo |  | s |  | @TEXT |  |  |  |
`

export const TABLE_ScheduleTR1 = inSharedWording(SCHEDULE_TR_ROWS, OWN_COLUMNS);
