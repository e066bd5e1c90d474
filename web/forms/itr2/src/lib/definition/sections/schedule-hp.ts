// Schedule HP: house properties with co-owners, tenants, rent and interest details.
// ITR-2's own columns of each row (JSON key, type, range, pattern, code list,
// page); the order, item numbers and labels are the shared rows'.
import { inSharedWording } from 'orvane-shared/lib/form-kit/shared-rows';
import { SCHEDULE_HP_ROWS } from 'orvane-shared/lib/schedules/heads/schedule-hp/rows';

const OWN_COLUMNS = `
ScheduleHP |  | o |  |  |  |  | schedulehp | Schedule House Property
  PassThroghIncome |  | i | amt |  |  |  |  |
  TotalIncomeChargeableUnHP |  | i | samt |  |  |  |  |
  PropertyDetails |  | a |  |  |  |  | schedulehp-propertydetails |
    AsseseeShareProperty |  | n | 0.. |  |  |  |  |
    HPSNo |  | i | 0..999 |  |  |  |  |
    IfLetOut | =ifLetOut | s |  |  | @IF_LET_OUT |  |  |
    PropCoOwnedFlg |  | s |  |  | @YES_NO_WORDS |  |  |
    PropertyOwner |  | s |  |  | @PROPERTY_OWNER |  |  |
    PropertyOwnerOther |  | s |  | @TEXT |  |  |  |
    AddressDetailWithZipCode |  | o |  |  |  |  |  |
      PinCode |  | i |  | @PIN |  |  |  |
      AddrDetail |  | s |  | @TEXT |  |  |  |
      CityOrTownOrDistrict |  | s |  | @TEXT |  |  |  |
      CountryCode |  | s |  |  | @COUNTRY_251 |  |  |
      StateCode |  | s |  |  | @STATE |  |  |
      ZipCode |  | s |  |  |  |  |  |
    CoOwners |  | a |  |  |  |  |  |
      CoOwnersSNo |  | i | 0..999 |  |  | 3 |  |
      PercentShareProperty |  | n | 0.. |  |  |  |  |
      Aadhaar_CoOwner |  | s |  | @AADHAAR |  |  |  |
      NameCoOwner |  | s |  | @TEXT |  |  |  |
      PAN_CoOwner |  | s |  | @TEXT |  |  |  |
    Rentdetails |  | o |  |  |  |  |  |
      AnnualLetableValue |  | i | amt |  |  |  |  |
      AnnualOfPropOwned |  | i | amt |  |  |  |  |
      ArrearsUnrealizedRentRcvd |  | i | samt |  |  |  |  |
      BalanceALV |  | i | amt |  |  |  |  |
      IncomeOfHP |  | i | samt |  |  |  |  |
      IntOnBorwCap |  | i | amt |  |  |  |  |
      LocalTaxes |  | i | amt |  |  |  |  |
      RentNotRealized |  | i | amt |  |  |  |  |
      ThirtyPercentOfBalance |  | i | amt |  |  |  |  |
      TotalDeduct |  | i | amt |  |  |  |  |
      TotalUnrealizedAndTax |  | i | amt |  |  |  |  |
      Section24B |  | o |  |  |  |  |  |
        TotalInterestUs24B |  | i | amt |  |  |  |  |
        Section24BDtls |  | a |  |  |  |  |  |
          InterestUs24B |  | i | amt |  |  |  |  |
          LoanOutstndngAmt |  | i | amt |  |  |  |  |
          TotalLoanAmt |  | i | amt |  |  |  |  |
          BankOrInstnName |  | s |  | @TEXT |  |  |  |
          DateofLoan |  | s |  | @DATE |  |  |  |
          LoanAccNoOfBankOrInstnRefNo |  | s |  | @TEXT |  |  |  |
          LoanTknFrom |  | s |  |  | @SECTION24_BDTLS_LOAN_TKN_FROM |  |  |
    TenantDetails |  | a |  |  |  |  |  |
      TenantSNo |  | i | 0..999 |  |  | 3 |  |
      AadhaarofTenant |  | s |  | @AADHAAR |  |  |  |
      NameofTenant |  | s |  | @TEXT |  |  |  |
      PANTANofTenant |  | s |  | @TEXT |  |  |  |
      PANofTenant |  | s |  | @PAN |  |  |  |
`;

export const TABLE_ScheduleHP = inSharedWording(SCHEDULE_HP_ROWS, OWN_COLUMNS);
