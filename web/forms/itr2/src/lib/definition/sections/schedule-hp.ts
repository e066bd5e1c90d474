// ScheduleHP: house properties with co-owners, tenants, rent and interest details.
export const TABLE_ScheduleHP = `
ScheduleHP |  | o |  |  |  |  | schedulehp | Schedule House Property
  PassThroghIncome |  | i | amt |  |  |  |  | Pass Throgh Income
  TotalIncomeChargeableUnHP |  | i | samt |  |  |  |  | Total Income Chargeable Un HP
  PropertyDetails |  | a |  |  |  |  | schedulehp-propertydetails | 1. House Property
    AsseseeShareProperty |  | n | 0.. |  |  |  |  | Assesee Share Property
    HPSNo |  | i | 0..999 |  |  |  |  | HPS No.
    IfLetOut | =ifLetOut | s |  |  | @IF_LET_OUT |  |  | Type of House Property
    PropCoOwnedFlg |  | s |  |  | @YES_NO_WORDS |  |  | Property Co Owned Flag
    PropertyOwner |  | s |  |  | @PROPERTY_OWNER |  |  | Property Owner
    PropertyOwnerOther |  | s |  | @TEXT |  |  |  | Property Owner Other
    AddressDetailWithZipCode |  | o |  |  |  |  |  | Address of property
      PinCode |  | i |  | @PIN |  |  |  | PIN Code
      AddrDetail |  | s |  | @TEXT |  |  |  | Address
      CityOrTownOrDistrict |  | s |  | @TEXT |  |  |  | Town/City/District
      CountryCode |  | s |  |  | @COUNTRY_251 |  |  | Country
      StateCode |  | s |  |  | @STATE |  |  | State
      ZipCode |  | s |  |  |  |  |  | ZIP Code
    CoOwners |  | a |  |  |  |  |  | Co Owners
      CoOwnersSNo |  | i | 0..999 |  |  | 3 |  | Co Owners S No.
      PercentShareProperty |  | n | 0.. |  |  |  |  | Percent Share Property
      Aadhaar_CoOwner |  | s |  | @AADHAAR |  |  |  | Aadhaar Co Owner
      NameCoOwner |  | s |  | @TEXT |  |  |  | Name Co Owner
      PAN_CoOwner |  | s |  | @TEXT |  |  |  | PAN Co Owner
    Rentdetails |  | o |  |  |  |  |  | Rent details
      AnnualLetableValue |  | i | amt |  |  |  |  | Annual Letable Value
      AnnualOfPropOwned |  | i | amt |  |  |  |  | Annual Of Property Owned
      ArrearsUnrealizedRentRcvd |  | i | samt |  |  |  |  | Arrears Unrealized Rent Received
      BalanceALV |  | i | amt |  |  |  |  | Balance ALV
      IncomeOfHP |  | i | samt |  |  |  |  | Income Of HP
      IntOnBorwCap |  | i | amt |  |  |  |  | Int On Borw Capital
      LocalTaxes |  | i | amt |  |  |  |  | Local Taxes
      RentNotRealized |  | i | amt |  |  |  |  | Rent Not Realized
      ThirtyPercentOfBalance |  | i | amt |  |  |  |  | Thirty Percent Of Balance
      TotalDeduct |  | i | amt |  |  |  |  | Total Deduct
      TotalUnrealizedAndTax |  | i | amt |  |  |  |  | Total Unrealized And Tax
      Section24B |  | o |  |  |  |  |  | Section 24B
        TotalInterestUs24B |  | i | amt |  |  |  |  | Total Interest u/s 24B
        Section24BDtls |  | a |  |  |  |  |  | Section 24B Details
          InterestUs24B |  | i | amt |  |  |  |  | Interest u/s 24B
          LoanOutstndngAmt |  | i | amt |  |  |  |  | Loan outstanding as on last date of financial year
          TotalLoanAmt |  | i | amt |  |  |  |  | Total amount of loan
          BankOrInstnName |  | s |  | @TEXT |  |  |  | Name of the Bank/Institution
          DateofLoan |  | s |  | @DATE |  |  |  | Date of sanction of loan
          LoanAccNoOfBankOrInstnRefNo |  | s |  | @TEXT |  |  |  | Loan Account Number
          LoanTknFrom |  | s |  |  | @SECTION24_BDTLS_LOAN_TKN_FROM |  |  | Loan taken from
    TenantDetails |  | a |  |  |  |  |  | Tenant Details
      TenantSNo |  | i | 0..999 |  |  | 3 |  | Tenant S No.
      AadhaarofTenant |  | s |  | @AADHAAR |  |  |  | Aadhaarof Tenant
      NameofTenant |  | s |  | @TEXT |  |  |  | Nameof Tenant
      PANTANofTenant |  | s |  | @TEXT |  |  |  | PANTAN of Tenant
      PANofTenant |  | s |  | @PAN |  |  |  | PAN of Tenant
`;
