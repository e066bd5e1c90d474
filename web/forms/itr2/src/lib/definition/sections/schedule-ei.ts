// Schedule EI: exempt income, agricultural income, income not chargeable under a tax treaty.
// ITR-2's own columns of each row (JSON key, type, range, pattern, code list,
// page); the order, item numbers and labels are the shared rows'.
import { inSharedWording } from 'orvane-shared/lib/form-kit/shared-rows';
import { SCHEDULE_EI_ROWS } from 'orvane-shared/lib/schedules/exempt-income/schedule-ei/rows';

const OWN_COLUMNS = `
ScheduleEI |  | o |  |  |  |  | scheduleei | Schedule EI
  ExpIncAgri |  | i | amt |  |  |  |  |
  GrossAgriRecpt |  | i | amt |  |  |  |  |
  IncNotChrgblToTax |  | i | amt |  |  |  |  |
  InterestInc |  | i | amt |  |  |  |  |
  NetAgriIncOrOthrIncRule7 |  | i | amt |  |  |  |  |
  Others |  | i | amt |  |  |  |  |
  PassThrIncNotChrgblTax |  | i | amt |  |  |  |  |
  TotalExemptInc |  | i | amt |  |  |  |  |
  UnabAgriLossPrev8 |  | i | amt |  |  |  |  |
  ExcNetAgriInc |  | o |  |  |  |  |  |
    ExcNetAgriIncDtls |  | a | 1..0 |  |  |  |  |
      MeasurementOfLand |  | i | amt |  |  |  |  |
      PinCode |  | i |  | @PIN |  |  |  |
      AgriLandIrrigatedFlag |  | s |  |  | @AGRI_LAND_IRRIGATED_FLAG |  |  |
      AgriLandOwnedFlag |  | s |  |  | @AGRI_LAND_OWNED_FLAG |  |  |
      NameOfDistrict |  | s |  | @TEXT |  |  |  |
  IncNotChrgblAsPerDTAA |  | o |  |  |  |  |  |
    IncNotChrgblAsPerDTAADtls |  | a |  |  |  |  | scheduleei-incnotchrgblasperdtaa-incnotchrgblasperdtaadtls |
      AmountOfIncome |  | i | amt |  |  |  |  |
      ArticleOfDTAA |  | s |  | @TEXT |  |  |  |
      CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_251 |  |  |
      CountryName |  | s |  | @TEXT |  |  |  |
      HeadOfIncome |  | s |  |  | @HEAD_OF_INCOME |  |  |
      NatureOfIncome |  | s |  | @TEXT |  |  |  |
      TRCFlag |  | s |  |  | @YES_NO |  |  |
  OthersInc |  | o |  |  |  |  |  |
    OthersIncDtls |  | a |  |  |  |  | scheduleei-othersinc-othersincdtls |
      OthAmount |  | i | amt |  |  |  |  |
      Category |  | s |  |  | @CATEGORY |  |  |
      Description |  | s |  | @TEXT |  |  |  |
      SubCategory |  | s |  |  | @SUB_CATEGORY |  |  |
`

// ITR-2 keys the total of item 4 (income not chargeable as per DTAA) apart.
export const TABLE_ScheduleEI = inSharedWording(SCHEDULE_EI_ROWS, OWN_COLUMNS, { renamed: { IncNotChrgblToTax: 'IncChrgblAsPerDTAA' } });
