// ScheduleFA: foreign assets and income in ten tables.
export const TABLE_ScheduleFA = `
ScheduleFA |  | o |  |  |  |  | schedulefa | Schedule FA
  DetailsFinancialInterest |  | a |  |  |  |  | schedulefa-detailsfinancialinterest | B. Details of Financial Interest in any Entity held (including any beneficial interest) at any time during the calendar year ending as on 31st December, 2025
    IncFromInt |  | i | amt |  |  |  |  | Income accrued from such Interest
    IncTaxAmt |  | i | amt |  |  |  |  | Amount
    TotalInvestment |  | i | amt |  |  |  |  | Total Investment (at cost) (in rupees)
    AddressOfEntity |  | s |  | @TEXT |  |  |  | Address of the Entity
    CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_251 |  |  | Country Name and Code
    CountryName |  | s |  | @TEXT |  |  |  | Country /Region name
    DateHeld |  | s |  | @TEXT |  |  |  | Date since held
    IncTaxSch |  | s |  |  | @INC_TAX_SCH |  |  | Schedule where offered
    IncTaxSchNo |  | s |  | @TEXT |  |  |  | Item number of schedule
    NameOfEntity |  | s |  | @TEXT |  |  |  | Name of the Entity
    NatureOfEntity |  | s |  | @TEXT |  |  |  | Nature of entity
    NatureOfInc |  | s |  | @TEXT |  |  |  | Nature of Income
    NatureOfInt |  | s |  |  | @NATURE_OF_INT |  |  | Nature of Interest
    ZipCode |  | s |  |  |  |  |  | ZIP Code
  DetailsForiegnBank |  | a |  |  |  |  | schedulefa-detailsforiegnbank | A1. Details of Foreign Depository Accounts held (including any beneficial interest) at any time during the calendar year ending as on 31st December, 2025
    ClosingBalance |  | i | amt |  |  |  |  | Closing balance
    IntrstAccured |  | i | amt |  |  |  |  | Gross interest paid/credited to the account during the period
    PeakBalanceDuringYear |  | i | amt |  |  |  |  | Peak Balance During the Period  (in rupees)
    AccOpenDate |  | s |  | @DATE |  |  |  | Account opening date
    AddressOfBank |  | s |  | @TEXT |  |  |  | Address of financial institution
    Bankname |  | s |  | @TEXT |  |  |  | Name of financial institution
    CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_251 |  |  | Country Name and Code
    CountryName |  | s |  | @TEXT |  |  |  | Country /Region name
    ForeignAccountNumber |  | s |  | @TEXT |  |  |  | Account Number
    OwnerStatus |  | s |  |  | @OWNER_STATUS |  |  | Status
    ZipCode |  | s |  |  |  |  |  | ZIP Code
  DetailsImmovableProperty |  | a |  |  |  |  | schedulefa-detailsimmovableproperty | C. Details of Immovable Property held (including any beneficial interest) at any time during the calendar year ending as on 31st December, 2025
    IncDrvProperty |  | i | amt |  |  |  |  | Income derived from the property
    IncTaxAmt |  | i | amt |  |  |  |  | Amount
    TotalInvestment |  | i | amt |  |  |  |  | Total Investment (at cost) (in rupees)
    AddressOfProperty |  | s |  | @TEXT |  |  |  | Address of the Property
    CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_251 |  |  | Country Name and Code
    CountryName |  | s |  | @TEXT |  |  |  | Country/Region Name and code
    DateOfAcq |  | s |  | @DATE |  |  |  | Date of acquisition
    IncTaxSch |  | s |  |  | @INC_TAX_SCH |  |  | Schedule where offered
    IncTaxSchNo |  | s |  | @TEXT |  |  |  | Item number of schedule
    NatureOfInc |  | s |  | @TEXT |  |  |  | Nature of Income
    Ownership |  | s |  |  | @NATURE_OF_INT |  |  | Ownership
    ZipCode |  | s |  |  |  |  |  | ZIP Code
  DetailsOfAccntsHvngSigningAuth |  | a |  |  |  |  | schedulefa-detailsofaccntshvngsigningauth | E. Details of account(s) in which you have signing authority held (including any beneficial interest) at any time during the calendar year ending as on 31st December, 2025 and which has not been included in A to D above
    IncAccuredInAcc |  | i | amt |  |  |  |  | If (7) is yes, Income accrued in the account
    IncOfferedAmt |  | i | amt |  |  |  |  | Amount
    PeakBalanceOrInvestment |  | i | amt |  |  |  |  | Peak Balance/ Investment during the year (in rupees)
    AddressOfInstitution |  | s |  | @TEXT |  |  |  | Address of the Institution
    CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_251 |  |  | Country Name and Code
    CountryName |  | s |  | @TEXT |  |  |  | Country/Region Name and Code
    IncAccuredTaxFlag |  | s |  |  | @YES_NO |  |  | Whether income accrued is taxable in your hands?
    IncOfferedSch |  | s |  |  | @INC_TAX_SCH |  |  | Schedule where offered
    IncOfferedSchNo |  | s |  | @TEXT |  |  |  | Item number of schedule
    InstitutionAccountNumber |  | s |  | @TEXT |  |  |  | Account Number
    NameMentionedInAccnt |  | s |  | @TEXT |  |  |  | Name of the account holder
    NameOfInstitution |  | s |  | @TEXT |  |  |  | Name of the Institution in which the account is held
    ZipCode |  | s |  |  |  |  |  | ZIP Code
  DetailsOfOthSourcesIncOutsideIndia |  | a |  |  |  |  | schedulefa-detailsofothsourcesincoutsideindia | G. Details of any other income derived from any source outside India which is not included in,- (i) items A to F above and, (ii) income under the head business or profession
    IncDerived |  | i | amt |  |  |  |  | Income derived
    IncOfferedAmt |  | i | amt |  |  |  |  | Amount
    AddressOfPerson |  | s |  | @TEXT |  |  |  | Address of the person from whom derived
    CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_251 |  |  | Country Name and Code
    CountryName |  | s |  | @TEXT |  |  |  | Country/Region Name and Code
    IncDrvTaxFlag |  | s |  |  | @YES_NO |  |  | Whether taxable in your hands?
    IncOfferedSch |  | s |  |  | @INC_TAX_SCH |  |  | Schedule where offered
    IncOfferedSchNo |  | s |  | @TEXT |  |  |  | Item number of schedule
    NameOfPerson |  | s |  | @TEXT |  |  |  | Name of the person from whom derived
    NatureOfInc |  | s |  | @TEXT |  |  |  | Nature of income
    ZipCode |  | s |  |  |  |  |  | ZIP Code
  DetailsOfTrustOutIndiaTrustee |  | a |  |  |  |  | schedulefa-detailsoftrustoutindiatrustee | F. Details of trusts, created under the laws of a country outside India, in which you are a trustee, beneficiary or settlor
    IncDrvFromTrust |  | i | amt |  |  |  |  | If (8) is yes, Income derived in the account
    IncOfferedAmt |  | i | amt |  |  |  |  | Amount
    AddressOfBeneficiaries |  | s |  | @TEXT |  |  |  | Address of Beneficiaries
    AddressOfOtherTrustees |  | s |  | @TEXT |  |  |  | Address of trustees
    AddressOfSettlor |  | s |  | @TEXT |  |  |  | Address of Settlor
    AddressOfTrust |  | s |  | @TEXT |  |  |  | Address of the trust
    CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_251 |  |  | Country Name and Code
    CountryName |  | s |  | @TEXT |  |  |  | Country/Region Name and code
    DateHeld |  | s |  | @TEXT |  |  |  | Date since position held
    IncDrvTaxFlag |  | s |  |  | @YES_NO |  |  | Whether income derived is taxable in your hands?
    IncOfferedSch |  | s |  |  | @INC_TAX_SCH |  |  | Schedule where offered
    IncOfferedSchNo |  | s |  | @TEXT |  |  |  | Item number of schedule
    NameOfBeneficiaries |  | s |  | @TEXT |  |  |  | Name of Beneficiaries
    NameOfOtherTrustees |  | s |  | @TEXT |  |  |  | Name of trustees
    NameOfSettlor |  | s |  | @TEXT |  |  |  | Name of Settlor
    NameOfTrust |  | s |  | @TEXT |  |  |  | Name of the trust
    ZipCode |  | s |  |  |  |  |  | ZIP Code
  DetailsOthAssets |  | a |  |  |  |  | schedulefa-detailsothassets | D. Details of any other Capital Asset held (including any beneficial interest) at any time during the calendar year ending as on 31st December, 2025
    IncDrvAsset |  | i | amt |  |  |  |  | Income derived from the asset
    IncTaxAmt |  | i | amt |  |  |  |  | Amount
    TotalInvestment |  | i | amt |  |  |  |  | Total Investment (at cost) (in rupees)
    CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_251 |  |  | Country Name and Code
    CountryName |  | s |  | @TEXT |  |  |  | Country/Region Name and code
    DateOfAcq |  | s |  | @DATE |  |  |  | Date of acquisition
    IncTaxSch |  | s |  |  | @INC_TAX_SCH |  |  | Schedule where offered
    IncTaxSchNo |  | s |  | @TEXT |  |  |  | Item number of schedule
    NatureOfAsset |  | s |  | @TEXT |  |  |  | Nature of Asset
    NatureOfInc |  | s |  | @TEXT |  |  |  | Nature of Income
    Ownership |  | s |  |  | @NATURE_OF_INT |  |  | Ownership
    ZipCode |  | s |  |  |  |  |  | ZIP Code
  DtlsForeignCashValueInsurance |  | a |  |  |  |  | schedulefa-dtlsforeigncashvalueinsurance | A4. Details of Foreign Cash Value Insurance Contract or Annuity Contract held (including any beneficial interest) at any time during the calendar year ending as on 31st December, 2025
    CashValOrSurrenderVal |  | i | amt |  |  |  |  | The cash value or surrender value of the contract
    TotGrossAmtPaidCredited |  | i | amt |  |  |  |  | Total gross amount paid/credited with respect to the contract during the period.
    ContractDate |  | s |  | @DATE |  |  |  | Date of contract
    CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_251 |  |  | Country Name and Code
    CountryName |  | s |  | @TEXT |  |  |  | Country /Region name
    FinancialInstAddress |  | s |  | @TEXT |  |  |  | Address of financial institution
    FinancialInstName |  | s |  | @TEXT |  |  |  | Name of financial institution in which insurance contract held
    ZipCode |  | s |  |  |  |  |  | ZIP Code
  DtlsForeignCustodialAcc |  | a |  |  |  |  | schedulefa-dtlsforeigncustodialacc | A2. Details of Foreign Custodial Accounts held (including any beneficial interest) at any time during the calendar year ending as on 31st December, 2025
    ClosingBalance |  | i | amt |  |  |  |  | Closing balance
    GrossAmtPaidCredited |  | i | amt |  |  |  |  | Amount
    PeakBalanceDuringPeriod |  | i | amt |  |  |  |  | Peak Balance During the Period
    AccOpenDate |  | s |  | @DATE |  |  |  | Account opening date
    AccountNumber |  | s |  | @TEXT |  |  |  | Account Number
    CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_251 |  |  | Country Name and Code
    CountryName |  | s |  | @TEXT |  |  |  | Country/Region name
    FinancialInstAddress |  | s |  | @TEXT |  |  |  | Address of financial institution
    FinancialInstName |  | s |  | @TEXT |  |  |  | Name of financial institution
    NatureOfAmount |  | s |  |  | @NATURE_OF_AMOUNT |  |  | Nature of Amount
    Status |  | s |  |  | @OWNER_STATUS |  |  | Status
    ZipCode |  | s |  |  |  |  |  | ZIP Code
  DtlsForeignEquityDebtInterest |  | a |  |  |  |  | schedulefa-dtlsforeignequitydebtinterest | A3. Details of Foreign Equity and Debt Interest held (including any beneficial interest) in any entity at any time during the calendar year ending as on 31st December, 2025
    ClosingBalance |  | i | amt |  |  |  |  | Closing balance
    InitialValOfInvstmnt |  | i | amt |  |  |  |  | Initial value of the investment
    PeakBalanceDuringPeriod |  | i | amt |  |  |  |  | Peak value of investment during the Period
    TotGrossAmtPaidCredited |  | i | amt |  |  |  |  | Total gross amount paid/credited with respect to the holding during the period
    TotGrossProceeds |  | i | amt |  |  |  |  | Total gross proceeds from sale or redemption of investment during the period
    AddressOfEntity |  | s |  | @TEXT |  |  |  | Address of entity
    CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_251 |  |  | Country Name and Code
    CountryName |  | s |  | @TEXT |  |  |  | Country/Region name
    InterestAcquiringDate |  | s |  | @DATE |  |  |  | Date of acquiring the interest
    NameOfEntity |  | s |  | @TEXT |  |  |  | Name of entity
    NatureOfEntity |  | s |  | @TEXT |  |  |  | Nature of entity
    ZipCode |  | s |  |  |  |  |  | ZIP Code
`;
