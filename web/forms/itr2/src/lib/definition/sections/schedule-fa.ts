// ScheduleFA: foreign assets and income in ten tables.
export const TABLE_ScheduleFA = `
ScheduleFA |  | o |  |  |  |  | schedulefa | Schedule FA
  DetailsFinancialInterest |  | a |  |  |  |  | schedulefa-detailsfinancialinterest | Details Financial Interest
    IncFromInt |  | i | amt |  |  |  |  | Income From Int
    IncTaxAmt |  | i | amt |  |  |  |  | Income Tax Amount
    TotalInvestment |  | i | amt |  |  |  |  | Total Investment
    AddressOfEntity |  | s |  | @TEXT |  |  |  | Address Of Entity
    CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_251 |  |  | Country code
    CountryName |  | s |  | @TEXT |  |  |  | Name of the country
    DateHeld |  | s |  | @TEXT |  |  |  | Date Held
    IncTaxSch |  | s |  |  | @INC_TAX_SCH |  |  | Income Tax Sch
    IncTaxSchNo |  | s |  | @TEXT |  |  |  | Income Tax Sch No.
    NameOfEntity |  | s |  | @TEXT |  |  |  | Name Of Entity
    NatureOfEntity |  | s |  | @TEXT |  |  |  | Nature Of Entity
    NatureOfInc |  | s |  | @TEXT |  |  |  | Nature Of Income
    NatureOfInt |  | s |  |  | @NATURE_OF_INT |  |  | Nature Of Int
    ZipCode |  | s |  |  |  |  |  | ZIP Code
  DetailsForiegnBank |  | a |  |  |  |  | schedulefa-detailsforiegnbank | Details Foriegn Bank
    ClosingBalance |  | i | amt |  |  |  |  | Closing Balance
    IntrstAccured |  | i | amt |  |  |  |  | Interest Accured
    PeakBalanceDuringYear |  | i | amt |  |  |  |  | Peak Balance During Year
    AccOpenDate |  | s |  | @DATE |  |  |  | Account Open Date
    AddressOfBank |  | s |  | @TEXT |  |  |  | Address Of Bank
    Bankname |  | s |  | @TEXT |  |  |  | Bankname
    CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_251 |  |  | Country code
    CountryName |  | s |  | @TEXT |  |  |  | Name of the country
    ForeignAccountNumber |  | s |  | @TEXT |  |  |  | Foreign Account Number
    OwnerStatus |  | s |  |  | @OWNER_STATUS |  |  | Owner Status
    ZipCode |  | s |  |  |  |  |  | ZIP Code
  DetailsImmovableProperty |  | a |  |  |  |  | schedulefa-detailsimmovableproperty | Details Immovable Property
    IncDrvProperty |  | i | amt |  |  |  |  | Income Drv Property
    IncTaxAmt |  | i | amt |  |  |  |  | Income Tax Amount
    TotalInvestment |  | i | amt |  |  |  |  | Total Investment
    AddressOfProperty |  | s |  | @TEXT |  |  |  | Address Of Property
    CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_251 |  |  | Country code
    CountryName |  | s |  | @TEXT |  |  |  | Name of the country
    DateOfAcq |  | s |  | @DATE |  |  |  | Date Of Acquisition
    IncTaxSch |  | s |  |  | @INC_TAX_SCH |  |  | Income Tax Sch
    IncTaxSchNo |  | s |  | @TEXT |  |  |  | Income Tax Sch No.
    NatureOfInc |  | s |  | @TEXT |  |  |  | Nature Of Income
    Ownership |  | s |  |  | @NATURE_OF_INT |  |  | Ownership
    ZipCode |  | s |  |  |  |  |  | ZIP Code
  DetailsOfAccntsHvngSigningAuth |  | a |  |  |  |  | schedulefa-detailsofaccntshvngsigningauth | Details Of Accnts Hvng Signing Auth
    IncAccuredInAcc |  | i | amt |  |  |  |  | Income Accured In Account
    IncOfferedAmt |  | i | amt |  |  |  |  | Income Offered Amount
    PeakBalanceOrInvestment |  | i | amt |  |  |  |  | Peak Balance Or Investment
    AddressOfInstitution |  | s |  | @TEXT |  |  |  | Address Of Institution
    CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_251 |  |  | Country code
    CountryName |  | s |  | @TEXT |  |  |  | Name of the country
    IncAccuredTaxFlag |  | s |  |  | @YES_NO |  |  | Income Accured Tax Flag
    IncOfferedSch |  | s |  |  | @INC_TAX_SCH |  |  | Income Offered Sch
    IncOfferedSchNo |  | s |  | @TEXT |  |  |  | Income Offered Sch No.
    InstitutionAccountNumber |  | s |  | @TEXT |  |  |  | Institution Account Number
    NameMentionedInAccnt |  | s |  | @TEXT |  |  |  | Name Mentioned In Account
    NameOfInstitution |  | s |  | @TEXT |  |  |  | Name Of Institution
    ZipCode |  | s |  |  |  |  |  | ZIP Code
  DetailsOfOthSourcesIncOutsideIndia |  | a |  |  |  |  | schedulefa-detailsofothsourcesincoutsideindia | Details Of Other Sources Income Outside India
    IncDerived |  | i | amt |  |  |  |  | Income Derived
    IncOfferedAmt |  | i | amt |  |  |  |  | Income Offered Amount
    AddressOfPerson |  | s |  | @TEXT |  |  |  | Address Of Person
    CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_251 |  |  | Country code
    CountryName |  | s |  | @TEXT |  |  |  | Name of the country
    IncDrvTaxFlag |  | s |  |  | @YES_NO |  |  | Income Drv Tax Flag
    IncOfferedSch |  | s |  |  | @INC_TAX_SCH |  |  | Income Offered Sch
    IncOfferedSchNo |  | s |  | @TEXT |  |  |  | Income Offered Sch No.
    NameOfPerson |  | s |  | @TEXT |  |  |  | Name Of Person
    NatureOfInc |  | s |  | @TEXT |  |  |  | Nature Of Income
    ZipCode |  | s |  |  |  |  |  | ZIP Code
  DetailsOfTrustOutIndiaTrustee |  | a |  |  |  |  | schedulefa-detailsoftrustoutindiatrustee | Details Of Trust Out India Trustee
    IncDrvFromTrust |  | i | amt |  |  |  |  | Income Drv From Trust
    IncOfferedAmt |  | i | amt |  |  |  |  | Income Offered Amount
    AddressOfBeneficiaries |  | s |  | @TEXT |  |  |  | Address Of Beneficiaries
    AddressOfOtherTrustees |  | s |  | @TEXT |  |  |  | Address Of Other Trustees
    AddressOfSettlor |  | s |  | @TEXT |  |  |  | Address Of Settlor
    AddressOfTrust |  | s |  | @TEXT |  |  |  | Address Of Trust
    CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_251 |  |  | Country code
    CountryName |  | s |  | @TEXT |  |  |  | Name of the country
    DateHeld |  | s |  | @TEXT |  |  |  | Date Held
    IncDrvTaxFlag |  | s |  |  | @YES_NO |  |  | Income Drv Tax Flag
    IncOfferedSch |  | s |  |  | @INC_TAX_SCH |  |  | Income Offered Sch
    IncOfferedSchNo |  | s |  | @TEXT |  |  |  | Income Offered Sch No.
    NameOfBeneficiaries |  | s |  | @TEXT |  |  |  | Name Of Beneficiaries
    NameOfOtherTrustees |  | s |  | @TEXT |  |  |  | Name Of Other Trustees
    NameOfSettlor |  | s |  | @TEXT |  |  |  | Name Of Settlor
    NameOfTrust |  | s |  | @TEXT |  |  |  | Name Of Trust
    ZipCode |  | s |  |  |  |  |  | ZIP Code
  DetailsOthAssets |  | a |  |  |  |  | schedulefa-detailsothassets | Details Other Assets
    IncDrvAsset |  | i | amt |  |  |  |  | Income Drv Asset
    IncTaxAmt |  | i | amt |  |  |  |  | Income Tax Amount
    TotalInvestment |  | i | amt |  |  |  |  | Total Investment
    CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_251 |  |  | Country code
    CountryName |  | s |  | @TEXT |  |  |  | Name of the country
    DateOfAcq |  | s |  | @DATE |  |  |  | Date Of Acquisition
    IncTaxSch |  | s |  |  | @INC_TAX_SCH |  |  | Income Tax Sch
    IncTaxSchNo |  | s |  | @TEXT |  |  |  | Income Tax Sch No.
    NatureOfAsset |  | s |  | @TEXT |  |  |  | Nature Of Asset
    NatureOfInc |  | s |  | @TEXT |  |  |  | Nature Of Income
    Ownership |  | s |  |  | @NATURE_OF_INT |  |  | Ownership
    ZipCode |  | s |  |  |  |  |  | ZIP Code
  DtlsForeignCashValueInsurance |  | a |  |  |  |  | schedulefa-dtlsforeigncashvalueinsurance | Details Foreign Cash Value Insurance
    CashValOrSurrenderVal |  | i | amt |  |  |  |  | Cash Value Or Surrender Value
    TotGrossAmtPaidCredited |  | i | amt |  |  |  |  | Total Gross Amount Paid Credited
    ContractDate |  | s |  | @DATE |  |  |  | Contract Date
    CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_251 |  |  | Country code
    CountryName |  | s |  | @TEXT |  |  |  | Name of the country
    FinancialInstAddress |  | s |  | @TEXT |  |  |  | Financial Inst Address
    FinancialInstName |  | s |  | @TEXT |  |  |  | Financial Inst Name
    ZipCode |  | s |  |  |  |  |  | ZIP Code
  DtlsForeignCustodialAcc |  | a |  |  |  |  | schedulefa-dtlsforeigncustodialacc | Details Foreign Custodial Account
    ClosingBalance |  | i | amt |  |  |  |  | Closing Balance
    GrossAmtPaidCredited |  | i | amt |  |  |  |  | Gross Amount Paid Credited
    PeakBalanceDuringPeriod |  | i | amt |  |  |  |  | Peak Balance During Period
    AccOpenDate |  | s |  | @DATE |  |  |  | Account Open Date
    AccountNumber |  | s |  | @TEXT |  |  |  | Account Number
    CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_251 |  |  | Country code
    CountryName |  | s |  | @TEXT |  |  |  | Name of the country
    FinancialInstAddress |  | s |  | @TEXT |  |  |  | Financial Inst Address
    FinancialInstName |  | s |  | @TEXT |  |  |  | Financial Inst Name
    NatureOfAmount |  | s |  |  | @NATURE_OF_AMOUNT |  |  | Nature Of Amount
    Status |  | s |  |  | @OWNER_STATUS |  |  | Status
    ZipCode |  | s |  |  |  |  |  | ZIP Code
  DtlsForeignEquityDebtInterest |  | a |  |  |  |  | schedulefa-dtlsforeignequitydebtinterest | Details Foreign Equity Debt Interest
    ClosingBalance |  | i | amt |  |  |  |  | Closing Balance
    InitialValOfInvstmnt |  | i | amt |  |  |  |  | Initial Value Of Invstmnt
    PeakBalanceDuringPeriod |  | i | amt |  |  |  |  | Peak Balance During Period
    TotGrossAmtPaidCredited |  | i | amt |  |  |  |  | Total Gross Amount Paid Credited
    TotGrossProceeds |  | i | amt |  |  |  |  | Total Gross Proceeds
    AddressOfEntity |  | s |  | @TEXT |  |  |  | Address Of Entity
    CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_251 |  |  | Country code
    CountryName |  | s |  | @TEXT |  |  |  | Name of the country
    InterestAcquiringDate |  | s |  | @DATE |  |  |  | Interest Acquiring Date
    NameOfEntity |  | s |  | @TEXT |  |  |  | Name Of Entity
    NatureOfEntity |  | s |  | @TEXT |  |  |  | Nature Of Entity
    ZipCode |  | s |  |  |  |  |  | ZIP Code
`;
