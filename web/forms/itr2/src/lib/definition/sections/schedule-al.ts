// Schedule AL: assets and liabilities at the end of the year.
// ITR-2's own columns of each row (JSON key, type, range, pattern, code list,
// page); the order, item numbers and labels are the shared rows'.
import { inSharedWording } from 'orvane-shared/lib/form-kit/shared-rows';
import { SCHEDULE_AL_ROWS } from 'orvane-shared/lib/schedules/assets/schedule-al/rows';

const OWN_COLUMNS = `
ScheduleAL |  | o |  |  |  |  | scheduleal | Schedule AL
  LiabilityInRelatAssets |  | i | amt |  |  |  |  |
  ImmovableDetails |  | a |  |  |  |  | scheduleal-immovabledetails |
    Amount |  | i | amt |  |  |  |  |
    Description |  | s |  | @TEXT |  |  |  |
    AddressAL |  | o |  |  |  |  |  |
      PinCode |  | i |  | @PIN |  |  |  |
      CityOrTownOrDistrict |  | s |  | @TEXT |  |  |  |
      CountryCode |  | s |  |  | @COUNTRY_249 |  |  |
      LocalityOrArea |  | s |  | @TEXT |  |  |  |
      ResidenceName |  | s |  | @TEXT |  |  |  |
      ResidenceNo |  | s |  | @TEXT |  |  |  |
      RoadOrStreet |  | s |  | @TEXT |  |  |  |
      StateCode |  | s |  |  | @STATE |  |  |
      ZipCode |  | s |  |  |  |  |  |
  MovableAsset |  | o |  |  |  |  |  |
    ArchCollDrawPaintSulpArt |  | i | amt |  |  |  |  |
    CashInHand |  | i | amt |  |  |  |  |
    DepositsInBank |  | i | amt |  |  |  |  |
    InsurancePolicies |  | i | amt |  |  |  |  |
    JewelleryBullionEtc |  | i | amt |  |  |  |  |
    LoansAndAdvancesGiven |  | i | amt |  |  |  |  |
    SharesAndSecurities |  | i | amt |  |  |  |  |
    VehiclYachtsBoatsAircrafts |  | i | amt |  |  |  |  |
  ScheduleAL.ScheduleAL_TE844 | TEXT | s |  |  |  |  |  | Assets and liabilities at the end of the year
`

export const TABLE_ScheduleAL = inSharedWording(SCHEDULE_AL_ROWS, OWN_COLUMNS);
