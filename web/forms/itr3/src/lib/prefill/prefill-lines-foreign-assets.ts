// Schedule FA's pre-fill copies: the last return's foreign assets, each table's
// country code from the document's `countryCode`.
import { lower1, type CopyLine } from 'orvane-shared/lib/form-kit/prefill-kit';

/** The fields of each table the last return gives, in the document with a lower-case first letter. */
const TABLES: Record<string, string> = {
  DetailsOfOthSourcesIncOutsideIndia: 'NatureOfInc ZipCode AddressOfPerson IncDerived NameOfPerson CountryName',
  DetailsOthAssets: 'NatureOfAsset Ownership ZipCode DateOfAcq TotalInvestment CountryName',
  DtlsForeignCashValueInsurance: 'FinancialInstName ZipCode CashValOrSurrenderVal ContractDate CountryName FinancialInstAddress',
  DetailsImmovableProperty: 'Ownership TotalInvestment AddressOfProperty ZipCode CountryName DateOfAcq',
  DetailsOfAccntsHvngSigningAuth: 'AddressOfInstitution NameMentionedInAccnt NameOfInstitution ZipCode CountryName InstitutionAccountNumber',
  DetailsOfTrustOutIndiaTrustee:
    'NameOfTrust AddressOfBeneficiaries NameOfSettlor CountryName NameOfOtherTrustees AddressOfSettlor NameOfBeneficiaries ZipCode AddressOfOtherTrustees AddressOfTrust DateHeld',
  DtlsForeignCustodialAcc: 'CountryName AccOpenDate FinancialInstAddress FinancialInstName Status ZipCode AccountNumber',
  DtlsForeignEquityDebtInterest: 'InterestAcquiringDate NameOfEntity NatureOfEntity ZipCode AddressOfEntity CountryName InitialValOfInvstmnt',
  DetailsFinancialInterest: 'NatureOfEntity NatureOfInt DateHeld TotalInvestment ZipCode AddressOfEntity CountryName NameOfEntity',
  DetailsForiegnBank: 'CountryName OwnerStatus ZipCode AccOpenDate Bankname ForeignAccountNumber AddressOfBank',
};

/** The plain copies into Schedule FA. */
export const FOREIGN_ASSET_LINES: readonly CopyLine[] = Object.entries(TABLES).map(([table, fields]) => ({
  to: `ScheduleFA.${table}`, from: `lastFiledITR.scheduleFA.${lower1(table)}`, rows: true,
  lower: fields.split(' '), named: { CountryCodeExcludingIndia: 'countryCode' },
}));
