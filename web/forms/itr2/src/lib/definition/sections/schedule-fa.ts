// Schedule FA: foreign assets and income in ten tables.
// ITR-2's own columns of each row (JSON key, type, range, pattern, code list,
// page); the order, item numbers and labels are the shared rows'.
import { inSharedWording } from 'orvane-shared/lib/form-kit/shared-rows';
import { SCHEDULE_FA_ROWS } from 'orvane-shared/lib/schedules/foreign/schedule-fa/rows';

const OWN_COLUMNS = `
ScheduleFA |  | o |  |  |  |  | schedulefa | Schedule FA
  DetailsFinancialInterest |  | a |  |  |  |  | schedulefa-detailsfinancialinterest |
    IncFromInt |  | i | amt |  |  |  |  |
    IncTaxAmt |  | i | amt |  |  |  |  |
    TotalInvestment |  | i | amt |  |  |  |  |
    AddressOfEntity |  | s |  | @TEXT |  |  |  |
    CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_251 |  |  |
    CountryName |  | s |  | @TEXT |  |  |  |
    DateHeld |  | s |  | @TEXT |  |  |  |
    IncTaxSch |  | s |  |  | @INC_TAX_SCH |  |  |
    IncTaxSchNo |  | s |  | @TEXT |  |  |  |
    NameOfEntity |  | s |  | @TEXT |  |  |  |
    NatureOfEntity |  | s |  | @TEXT |  |  |  |
    NatureOfInc |  | s |  | @TEXT |  |  |  |
    NatureOfInt |  | s |  |  | @NATURE_OF_INT |  |  |
    ZipCode |  | s |  |  |  |  |  |
  DetailsForiegnBank |  | a |  |  |  |  | schedulefa-detailsforiegnbank |
    ClosingBalance |  | i | amt |  |  |  |  |
    IntrstAccured |  | i | amt |  |  |  |  |
    PeakBalanceDuringYear |  | i | amt |  |  |  |  |
    AccOpenDate |  | s |  | @DATE |  |  |  |
    AddressOfBank |  | s |  | @TEXT |  |  |  |
    Bankname |  | s |  | @TEXT |  |  |  |
    CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_251 |  |  |
    CountryName |  | s |  | @TEXT |  |  |  |
    ForeignAccountNumber |  | s |  | @TEXT |  |  |  |
    OwnerStatus |  | s |  |  | @OWNER_STATUS |  |  |
    ZipCode |  | s |  |  |  |  |  |
  DetailsImmovableProperty |  | a |  |  |  |  | schedulefa-detailsimmovableproperty |
    IncDrvProperty |  | i | amt |  |  |  |  |
    IncTaxAmt |  | i | amt |  |  |  |  |
    TotalInvestment |  | i | amt |  |  |  |  |
    AddressOfProperty |  | s |  | @TEXT |  |  |  |
    CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_251 |  |  |
    CountryName |  | s |  | @TEXT |  |  |  |
    DateOfAcq |  | s |  | @DATE |  |  |  |
    IncTaxSch |  | s |  |  | @INC_TAX_SCH |  |  |
    IncTaxSchNo |  | s |  | @TEXT |  |  |  |
    NatureOfInc |  | s |  | @TEXT |  |  |  |
    Ownership |  | s |  |  | @NATURE_OF_INT |  |  |
    ZipCode |  | s |  |  |  |  |  |
  DetailsOfAccntsHvngSigningAuth |  | a |  |  |  |  | schedulefa-detailsofaccntshvngsigningauth |
    IncAccuredInAcc |  | i | amt |  |  |  |  |
    IncOfferedAmt |  | i | amt |  |  |  |  |
    PeakBalanceOrInvestment |  | i | amt |  |  |  |  |
    AddressOfInstitution |  | s |  | @TEXT |  |  |  |
    CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_251 |  |  |
    CountryName |  | s |  | @TEXT |  |  |  |
    IncAccuredTaxFlag |  | s |  |  | @YES_NO |  |  |
    IncOfferedSch |  | s |  |  | @INC_TAX_SCH |  |  |
    IncOfferedSchNo |  | s |  | @TEXT |  |  |  |
    InstitutionAccountNumber |  | s |  | @TEXT |  |  |  |
    NameMentionedInAccnt |  | s |  | @TEXT |  |  |  |
    NameOfInstitution |  | s |  | @TEXT |  |  |  |
    ZipCode |  | s |  |  |  |  |  |
  DetailsOfOthSourcesIncOutsideIndia |  | a |  |  |  |  | schedulefa-detailsofothsourcesincoutsideindia |
    IncDerived |  | i | amt |  |  |  |  |
    IncOfferedAmt |  | i | amt |  |  |  |  |
    AddressOfPerson |  | s |  | @TEXT |  |  |  |
    CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_251 |  |  |
    CountryName |  | s |  | @TEXT |  |  |  |
    IncDrvTaxFlag |  | s |  |  | @YES_NO |  |  |
    IncOfferedSch |  | s |  |  | @INC_TAX_SCH |  |  |
    IncOfferedSchNo |  | s |  | @TEXT |  |  |  |
    NameOfPerson |  | s |  | @TEXT |  |  |  |
    NatureOfInc |  | s |  | @TEXT |  |  |  |
    ZipCode |  | s |  |  |  |  |  |
  DetailsOfTrustOutIndiaTrustee |  | a |  |  |  |  | schedulefa-detailsoftrustoutindiatrustee |
    IncDrvFromTrust |  | i | amt |  |  |  |  |
    IncOfferedAmt |  | i | amt |  |  |  |  |
    AddressOfBeneficiaries |  | s |  | @TEXT |  |  |  |
    AddressOfOtherTrustees |  | s |  | @TEXT |  |  |  |
    AddressOfSettlor |  | s |  | @TEXT |  |  |  |
    AddressOfTrust |  | s |  | @TEXT |  |  |  |
    CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_251 |  |  |
    CountryName |  | s |  | @TEXT |  |  |  |
    DateHeld |  | s |  | @TEXT |  |  |  |
    IncDrvTaxFlag |  | s |  |  | @YES_NO |  |  |
    IncOfferedSch |  | s |  |  | @INC_TAX_SCH |  |  |
    IncOfferedSchNo |  | s |  | @TEXT |  |  |  |
    NameOfBeneficiaries |  | s |  | @TEXT |  |  |  |
    NameOfOtherTrustees |  | s |  | @TEXT |  |  |  |
    NameOfSettlor |  | s |  | @TEXT |  |  |  |
    NameOfTrust |  | s |  | @TEXT |  |  |  |
    ZipCode |  | s |  |  |  |  |  |
  DetailsOthAssets |  | a |  |  |  |  | schedulefa-detailsothassets |
    IncDrvAsset |  | i | amt |  |  |  |  |
    IncTaxAmt |  | i | amt |  |  |  |  |
    TotalInvestment |  | i | amt |  |  |  |  |
    CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_251 |  |  |
    CountryName |  | s |  | @TEXT |  |  |  |
    DateOfAcq |  | s |  | @DATE |  |  |  |
    IncTaxSch |  | s |  |  | @INC_TAX_SCH |  |  |
    IncTaxSchNo |  | s |  | @TEXT |  |  |  |
    NatureOfAsset |  | s |  | @TEXT |  |  |  |
    NatureOfInc |  | s |  | @TEXT |  |  |  |
    Ownership |  | s |  |  | @NATURE_OF_INT |  |  |
    ZipCode |  | s |  |  |  |  |  |
  DtlsForeignCashValueInsurance |  | a |  |  |  |  | schedulefa-dtlsforeigncashvalueinsurance |
    CashValOrSurrenderVal |  | i | amt |  |  |  |  |
    TotGrossAmtPaidCredited |  | i | amt |  |  |  |  |
    ContractDate |  | s |  | @DATE |  |  |  |
    CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_251 |  |  |
    CountryName |  | s |  | @TEXT |  |  |  |
    FinancialInstAddress |  | s |  | @TEXT |  |  |  |
    FinancialInstName |  | s |  | @TEXT |  |  |  |
    ZipCode |  | s |  |  |  |  |  |
  DtlsForeignCustodialAcc |  | a |  |  |  |  | schedulefa-dtlsforeigncustodialacc |
    ClosingBalance |  | i | amt |  |  |  |  |
    GrossAmtPaidCredited |  | i | amt |  |  |  |  |
    PeakBalanceDuringPeriod |  | i | amt |  |  |  |  |
    AccOpenDate |  | s |  | @DATE |  |  |  |
    AccountNumber |  | s |  | @TEXT |  |  |  |
    CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_251 |  |  |
    CountryName |  | s |  | @TEXT |  |  |  |
    FinancialInstAddress |  | s |  | @TEXT |  |  |  |
    FinancialInstName |  | s |  | @TEXT |  |  |  |
    NatureOfAmount |  | s |  |  | @NATURE_OF_AMOUNT |  |  |
    Status |  | s |  |  | @OWNER_STATUS |  |  |
    ZipCode |  | s |  |  |  |  |  |
  DtlsForeignEquityDebtInterest |  | a |  |  |  |  | schedulefa-dtlsforeignequitydebtinterest |
    ClosingBalance |  | i | amt |  |  |  |  |
    InitialValOfInvstmnt |  | i | amt |  |  |  |  |
    PeakBalanceDuringPeriod |  | i | amt |  |  |  |  |
    TotGrossAmtPaidCredited |  | i | amt |  |  |  |  |
    TotGrossProceeds |  | i | amt |  |  |  |  |
    AddressOfEntity |  | s |  | @TEXT |  |  |  |
    CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_251 |  |  |
    CountryName |  | s |  | @TEXT |  |  |  |
    InterestAcquiringDate |  | s |  | @DATE |  |  |  |
    NameOfEntity |  | s |  | @TEXT |  |  |  |
    NatureOfEntity |  | s |  | @TEXT |  |  |  |
    ZipCode |  | s |  |  |  |  |  |
`

export const TABLE_ScheduleFA = inSharedWording(SCHEDULE_FA_ROWS, OWN_COLUMNS);
