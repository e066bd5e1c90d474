// ScheduleHP: house properties with co-owners, tenants, rent and interest details.
export const TABLE_ScheduleHP = `
ScheduleHP |  | o |  |  |  |  | schedulehp | Schedule House Property
  PassThroghIncome |  | i | amt |  |  |  |  | Pass through income / loss, if any
  TotalIncomeChargeableUnHP |  | i | samt |  |  |  |  | Income chargeable under the head House Property
  PropertyDetails |  | a |  |  |  |  | schedulehp-propertydetails | 1. House Property
    AsseseeShareProperty |  | n | 0.. |  |  |  |  | Assessee's percentage of share in the property
    HPSNo |  | i | 0..999 |  |  |  |  | Serial number of the property
    IfLetOut | =ifLetOut | s |  |  | @IF_LET_OUT |  |  | Type of House Property
    PropCoOwnedFlg |  | s |  |  | @YES_NO_WORDS |  |  | Is the property co-owned?
    PropertyOwner |  | s |  |  | @PROPERTY_OWNER |  |  | Owner of the property
    PropertyOwnerOther |  | s |  | @TEXT |  |  |  | Name of the other owner
    AddressDetailWithZipCode |  | o |  |  |  |  |  | Address of property
      PinCode |  | i |  | @PIN |  |  |  | PIN Code
      AddrDetail |  | s |  | @TEXT |  |  |  | Address
      CityOrTownOrDistrict |  | s |  | @TEXT |  |  |  | Town/City/District
      CountryCode |  | s |  |  | @COUNTRY_251 |  |  | Country
      StateCode |  | s |  |  | @STATE |  |  | State
      ZipCode |  | s |  |  |  |  |  | ZIP Code
    CoOwners |  | a |  |  |  |  |  | Details of co-owners
      CoOwnersSNo |  | i | 0..999 |  |  | 3 |  | Serial number
      PercentShareProperty |  | n | 0.. |  |  |  |  | Percentage share in the property
      Aadhaar_CoOwner |  | s |  | @AADHAAR |  |  |  | Aadhaar of the co-owner
      NameCoOwner |  | s |  | @TEXT |  |  |  | Name of the co-owner
      PAN_CoOwner |  | s |  | @TEXT |  |  |  | PAN of the co-owner
    Rentdetails |  | o |  |  |  |  |  | Rent details
      AnnualLetableValue |  | i | amt |  |  |  |  | Gross rent received / receivable / letable value
      AnnualOfPropOwned |  | i | amt |  |  |  |  | Annual value of the property owned (own percentage share x annual value)
      ArrearsUnrealizedRentRcvd |  | i | samt |  |  |  |  | Arrears / unrealised rent received during the year less 30%
      BalanceALV |  | i | amt |  |  |  |  | Annual value
      IncomeOfHP |  | i | samt |  |  |  |  | Income from house property
      IntOnBorwCap |  | i | amt |  |  |  |  | Interest payable on borrowed capital
      LocalTaxes |  | i | amt |  |  |  |  | Tax paid to local authorities
      RentNotRealized |  | i | amt |  |  |  |  | The amount of rent which cannot be realised
      ThirtyPercentOfBalance |  | i | amt |  |  |  |  | 30% of annual value
      TotalDeduct |  | i | amt |  |  |  |  | Total deductions
      TotalUnrealizedAndTax |  | i | amt |  |  |  |  | Total of unrealised rent and local taxes
      Section24B |  | o |  |  |  |  |  | Interest on borrowed capital u/s 24(b)
        TotalInterestUs24B |  | i | amt |  |  |  |  | Total interest u/s 24(b)
        Section24BDtls |  | a |  |  |  |  |  | Details of the loans
          InterestUs24B |  | i | amt |  |  |  |  | Interest u/s 24(b)
          LoanOutstndngAmt |  | i | amt |  |  |  |  | Loan outstanding as on last date of financial year
          TotalLoanAmt |  | i | amt |  |  |  |  | Total amount of loan
          BankOrInstnName |  | s |  | @TEXT |  |  |  | Name of the Bank/Institution
          DateofLoan |  | s |  | @DATE |  |  |  | Date of sanction of loan
          LoanAccNoOfBankOrInstnRefNo |  | s |  | @TEXT |  |  |  | Loan Account Number
          LoanTknFrom |  | s |  |  | @SECTION24_BDTLS_LOAN_TKN_FROM |  |  | Loan taken from
    TenantDetails |  | a |  |  |  |  |  | Details of tenants
      TenantSNo |  | i | 0..999 |  |  | 3 |  | Serial number
      AadhaarofTenant |  | s |  | @AADHAAR |  |  |  | Aadhaar of the tenant
      NameofTenant |  | s |  | @TEXT |  |  |  | Name of the tenant
      PANTANofTenant |  | s |  | @TEXT |  |  |  | PAN/TAN of the tenant
      PANofTenant |  | s |  | @PAN |  |  |  | PAN of the tenant
`;
