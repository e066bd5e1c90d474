// ScheduleHP: each property with its owners, tenants, rent lines a to k and
// 24(b) loans, then the pass-through income and the head total.
export const SCHEDULE_HP_ROWS = `
ScheduleHP |  | o |  |  |  |  | schedulehp | Schedule House Property
  PropertyDetails |  | a |  |  |  |  | schedulehp-propertydetails | 1. House Property
    HPSNo |  | i | 0..999 |  |  |  |  | House Property
    AddressDetailWithZipCode |  | o |  |  |  |  |  | Address of property
      AddrDetail |  | s! | 1..50 | @TEXT |  |  |  | Address Line
      CityOrTownOrDistrict |  | s! | 1..50 | @TEXT |  |  |  | Town/ City
      CountryCode |  | s! |  |  | @COUNTRY |  |  | Country
      StateCode |  | s! |  |  | @STATE |  |  | State
      PinCode |  | i |  | @PIN |  |  |  | PIN Code
      ZipCode |  | s | 0..8 |  |  |  |  | ZIP Code
    PropertyOwner |  | s! |  |  | @PROPERTY_OWNER |  |  | Owner of the Property
    PropertyOwnerOther |  | s | 0..50 | @TEXT |  |  |  | Description
    PropCoOwnedFlg |  | s! |  |  | @YES_NO_WORDS |  |  | Is the property co-owned (if “YES” please enter following details)
    AsseseeShareProperty |  | n | 0..100 |  |  |  |  | Your percentage of share in the Property(%)
    CoOwners |  | a |  |  |  |  |  | Co-Owners Details
      CoOwnersSNo |  | i | 0..999 |  |  | 3 |  | Serial number
      NameCoOwner |  | s | 0..125 | @TEXT |  |  |  | Name of Co-owner(s)
      PAN_CoOwner |  | s |  | @PAN |  |  |  | PAN of Co-owner(s)
      Aadhaar_CoOwner |  | s |  | @AADHAAR |  |  |  | Aadhaar of Co-owner(s)
      PercentShareProperty |  | n | 0..100 |  |  |  |  | Percentage Share in Property
    IfLetOut | =ifLetOut | s! |  |  | @IF_LET_OUT |  |  | Type of House property
    TenantDetails |  | a |  |  |  |  |  | Tenant Details
      TenantSNo |  | i | 0..999 |  |  | 3 |  | Serial number
      NameofTenant |  | s | 0..125 | @TEXT |  |  |  | Name of Tenant
      PANofTenant |  | s |  | @PAN |  |  |  | PAN of Tenant
      AadhaarofTenant |  | s |  | @AADHAAR |  |  |  | Aadhaar of Tenant
      PANTANofTenant |  | s | 0..10 | @TEXT |  |  |  | PAN/TAN of Tenant (if TDS credit is claimed)
    Rentdetails |  | o |  |  |  |  |  | Rent details
      AnnualLetableValue |  | i | amt |  |  |  |  | a. Gross rent received or receivable or lettable value
      RentNotRealized |  | i | amt |  |  |  |  | b. The amount of rent which cannot be realized
      LocalTaxes |  | i | amt |  |  |  |  | c. Tax paid to local authorities
      TotalUnrealizedAndTax |  | i | amt |  |  |  |  | d. Total (1b + 1c)
      BalanceALV |  | i | amt |  |  |  |  | e. Annual value (1a − 1d) (nil, if self -occupied etc. as per section 23(2)of the Act)
      AnnualOfPropOwned |  | i | amt |  |  |  |  | f. Annual value of the property owned (own percentage share x 1e)
      ThirtyPercentOfBalance |  | i | amt |  |  |  |  | g. 30% of 1f
      IntOnBorwCap |  | i | amt |  |  |  |  | h. Interest payable on borrowed capital
      TotalDeduct |  | i | amt |  |  |  |  | i. Total (1g+1h)
      ArrearsUnrealizedRentRcvd |  | i | amt |  |  |  |  | j. Arrears/Unrealized Rent received during the year Less 30%
      IncomeOfHP |  | i | samt |  |  |  |  | k. Income from house property (1f-1i + 1j)
      Section24B |  | o |  |  |  |  |  | Section 24(b) - Interest on borrowed capital
        Section24BDtls |  | a |  |  |  |  |  | Section 24(b) - Interest on borrowed capital
          LoanTknFrom |  | s |  |  | @SECTION24_BDTLS_LOAN_TKN_FROM |  |  | i. Loan taken from
          BankOrInstnName |  | s | 0..125 | @TEXT |  |  |  | ii. Name of the bank / Institution / Person from which the loan is taken
          LoanAccNoOfBankOrInstnRefNo |  | s | 0..20 | @TEXT |  |  |  | iii. Loan Account number of the Bank/ Institution
          DateofLoan |  | s | 0..10 | @DATE |  |  |  | iv. Date of sanction of loan
          TotalLoanAmt |  | i | amt |  |  |  |  | v. Total amount of loan
          LoanOutstndngAmt |  | i | amt |  |  |  |  | vi. Loan outstanding as on last date of financial year
          InterestUs24B |  | i | amt |  |  |  |  | vii. Interest on Borrowed capital u/s 24(b)
        TotalInterestUs24B |  | i | amt |  |  |  |  | Total Interest on borrowed capital u/s 24(b)
  PassThroghIncome |  | i | samt |  |  |  |  | 2. Pass through income/ loss if any
  TotalIncomeChargeableUnHP |  | i | samt |  |  |  |  | 3. Income under the head “Income from house property” (1k + 2)
`;
