// Schedule FSI: income from outside India by country.
// ITR-2's own columns of each row (JSON key, type, range, pattern, code list,
// page); the order, item numbers and labels are the shared rows'.
import { inSharedWording } from 'orvane-shared/lib/form-kit/shared-rows';
import { SCHEDULE_FSI_ROWS } from 'orvane-shared/lib/schedules/foreign/schedule-fsi/rows';

const OWN_COLUMNS = `
ScheduleFSI |  | o |  |  |  |  | schedulefsi | Schedule FSI
  ScheduleFSIDtls |  | a | 1..0 |  |  |  | schedulefsi-schedulefsidtls |
    CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_249 |  |  |
    CountryName |  | s |  | @TEXT |  |  |  |
    TaxIdentificationNo |  | s |  | @TEXT |  |  |  |
    IncCapGain |  | o |  |  |  |  |  |
      IncFrmOutsideInd |  | i | amt |  |  |  |  |
      TaxPaidOutsideInd |  | i | amt |  |  |  |  |
      TaxPayableinInd |  | i | amt |  |  |  |  |
      TaxReliefinInd |  | i | amt |  |  |  |  |
      DTAAReliefUs90or90A |  | s |  | @TEXT |  |  |  |
    IncFromHP |  | o |  |  |  |  |  |
      IncFrmOutsideInd |  | i | amt |  |  |  |  |
      TaxPaidOutsideInd |  | i | amt |  |  |  |  |
      TaxPayableinInd |  | i | amt |  |  |  |  |
      TaxReliefinInd |  | i | amt |  |  |  |  |
      DTAAReliefUs90or90A |  | s |  | @TEXT |  |  |  |
    IncFromSal |  | o |  |  |  |  |  |
      IncFrmOutsideInd |  | i | amt |  |  |  |  |
      TaxPaidOutsideInd |  | i | amt |  |  |  |  |
      TaxPayableinInd |  | i | amt |  |  |  |  |
      TaxReliefinInd |  | i | amt |  |  |  |  |
      DTAAReliefUs90or90A |  | s |  | @TEXT |  |  |  |
    IncOthSrc |  | o |  |  |  |  |  |
      IncFrmOutsideInd |  | i | amt |  |  |  |  |
      TaxPaidOutsideInd |  | i | amt |  |  |  |  |
      TaxPayableinInd |  | i | amt |  |  |  |  |
      TaxReliefinInd |  | i | amt |  |  |  |  |
      DTAAReliefUs90or90A |  | s |  | @TEXT |  |  |  |
    TotalCountryWise |  | o |  |  |  |  |  |
      IncFrmOutsideInd |  | i | amt |  |  |  |  |
      TaxPaidOutsideInd |  | i | amt |  |  |  |  |
      TaxPayableinInd |  | i | amt |  |  |  |  |
      TaxReliefinInd |  | i | amt |  |  |  |  |
`

export const TABLE_ScheduleFSI = inSharedWording(SCHEDULE_FSI_ROWS, OWN_COLUMNS);
