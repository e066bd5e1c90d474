// ScheduleFA: the ten tables of foreign assets and income, written once as
// data: each column's kind, label (also its CSV heading) and the text of its
// standard check. The section table, the messages and the CSV columns are
// read off it.
import type { FieldMessagesSpec } from '../../../form-kit/table-format';

// kind: the table columns after the name; "?" at the end: required only
// while the row's taxable flag is "Y" (the rules say so).
const KINDS: Record<string, string> = {
  name: 's | 1..55 | @TEXT | ',
  country: 's |  |  | @COUNTRY_NO_INDIA',
  zip: 's | 1..8 | @TEXT | ',
  t34: 's | 1..34 | @TEXT | ',
  t50: 's | 1..50 | @TEXT | ',
  t100: 's | 1..100 | @TEXT | ',
  t125: 's | 1..125 | @TEXT | ',
  t200: 's | 1..200 | @TEXT | ',
  date: 's | 1..10 | @DATE | ',
  amt: 'i | amt |  | ',
  samt: 'i | samt |  | ',
  status: 's |  |  | @FA_STATUS',
  interest: 's |  |  | @FA_INTEREST',
  ownership: 's |  |  | @FA_OWNERSHIP',
  nature: 's |  |  | @FA_NATURE_OF_AMOUNT',
  sch: 's |  |  | @FA_SCHEDULE',
  schOS: 's |  |  | @FA_SCHEDULE_OS',
  yn: 's |  |  | @YES_NO',
};
const CODED = new Set(['country', 'status', 'interest', 'ownership', 'nature', 'sch', 'schOS', 'yn']);

interface FaTableData {
  list: string;
  url: string;
  title: string;
  /** "field | kind | label | message" per line; "[Gr] heading" opens a screen group, "[/]" closes it. */
  columns: string;
}

export const FA_TABLE_DATA: readonly FaTableData[] = [
  {
    list: 'DetailsForiegnBank',
    url: 'schedulefa-detailsforiegnbank',
    title: 'A1. Details of Foreign Depository Accounts held (including any beneficial interest) at any time during the calendar year ending as on 31st December, 2025',
    columns: `
CountryName | name | Country /Region name | -
CountryCodeExcludingIndia | country | Country Name and Code | Please select the Country Name and Code in Table A1 of Schedule FA.
Bankname | t125 | Name of Financial institution | Please enter the Name of the financial institution in Table A1 of Schedule FA.
AddressOfBank | t200 | Address of Financial institution | Please enter the Address of the financial institution in Table A1 of Schedule FA.
ZipCode | zip | ZIP Code | Please enter ZIP code, if  ZIP code is not available, then enter XXXXXX in Table A1 of Schedule FA.
ForeignAccountNumber | t34 | Account Number | Please enter the Account Number in Table A1 of Schedule FA.
OwnerStatus | status | Status | Please select the status  in Table A1 of Schedule FA.
AccOpenDate | date | Account opening date | Please enter the date of account opening in Table A1 of Schedule FA.
PeakBalanceDuringYear | samt | Peak Balance During the Period  (in rupees) | Please enter the Peak Balance During the Period in Table A1 of Schedule FA.
ClosingBalance | samt | Closing balance | Please enter the Closing Balance in Table A1 of Schedule FA.
IntrstAccured | samt | Gross interest paid/credited to the account during the period | Please enter the Gross interest paid/credited to the account during the period in Table A1 of Schedule FA.`,
  },
  {
    list: 'DtlsForeignCustodialAcc',
    url: 'schedulefa-dtlsforeigncustodialacc',
    title: 'A2. Details of Foreign Custodial Accounts held (including any beneficial interest) at any time during the calendar year ending as on 31st December, 2025',
    columns: `
CountryName | name | Country/Region name | -
CountryCodeExcludingIndia | country | Country Name and Code | Please select the Country Name and Code in Table A2 of Schedule FA.
FinancialInstName | t125 | Name of financial institution | Please enter the Name of the financial institution in Table A2 of Schedule FA.
FinancialInstAddress | t200 | Address of financial institution | Please enter the Address of the financial institution in Table A2 of Schedule FA.
ZipCode | zip | ZIP Code | Please enter ZIP code, if  ZIP code is not available, then enter XXXXXX in Table A2 of Schedule FA.
AccountNumber | t34 | Account Number | Please enter the Account Number in Table A2 of Schedule FA.
Status | status | Status | Please select the status in Table A2 of Schedule FA.
AccOpenDate | date | Account opening date | Please enter the date of account opening in Table A2 of Schedule FA.
PeakBalanceDuringPeriod | samt | Peak Balance During the Period | Please enter the Peak Balance During the Period in Table A2 of Schedule FA.
ClosingBalance | samt | Closing balance | Please enter the Closing Balance in Table A2 of Schedule FA.
[ScheduleFA_Gr49] Gross amount paid/credited to the account during the period
NatureOfAmount | nature | Nature of Amount | Select the nature of amount from the drop downs provided in Table A2 of Schedule FA.
GrossAmtPaidCredited | amt | Amount | Please enter amount against the nature of amount in Table A2 of Schedule FA
[/]`,
  },
  {
    list: 'DtlsForeignEquityDebtInterest',
    url: 'schedulefa-dtlsforeignequitydebtinterest',
    title: 'A3. Details of Foreign Equity and Debt Interest held (including any beneficial interest) in any entity at any time during the calendar year ending as on 31st December, 2025',
    columns: `
CountryName | name | Country/Region name | -
CountryCodeExcludingIndia | country | Country Name and Code | Please select the Country Name and Code in Table A3 of Schedule FA.
NameOfEntity | t125 | Name of entity | Please enter the Name of the  entity in Table A3 of Schedule FA.
AddressOfEntity | t200 | Address of entity | Please enter the Address of the  entity in Table A3 of Schedule FA.
ZipCode | zip | ZIP Code | Please enter ZIP code, if  ZIP code is not available, then enter XXXXXX. in Table A3 of Schedule FA.
NatureOfEntity | t34 | Nature of entity | Please enter the Nature of entity in Table A3 of Schedule FA.
InterestAcquiringDate | date | Date of acquiring the interest | Please enter the Date of acquiring the interest in Table A3 of Schedule FA.
InitialValOfInvstmnt | amt | Initial value of the investment | Please enter the Initial value of the investment in Table A3 of Schedule FA.
PeakBalanceDuringPeriod | samt | Peak value of investment during the Period | Please enter the Peak value of investment during the Period. in Table A3 of Schedule FA.
ClosingBalance | samt | Closing balance | Please enter the Closing value in Table A3 of Schedule FA.
TotGrossAmtPaidCredited | amt | Total gross amount paid/credited with respect to the holding during the period | Please enter the Total gross amount paid/credited with respect to the holding during the period in Table A3 of Schedule FA.
TotGrossProceeds | amt | Total gross proceeds from sale or redemption of investment during the period | Please enter the Total gross proceeds from sale or redemption of investment during the period in Table A3 of Schedule FA.`,
  },
  {
    list: 'DtlsForeignCashValueInsurance',
    url: 'schedulefa-dtlsforeigncashvalueinsurance',
    title: 'A4. Details of Foreign Cash Value Insurance Contract or Annuity Contract held (including any beneficial interest) at any time during the calendar year ending as on 31st December, 2025',
    columns: `
CountryName | name | Country /Region name | -
CountryCodeExcludingIndia | country | Country Name and Code | Please select the Country Name and Code in Table A4 of Schedule FA.
FinancialInstName | t125 | Name of financial institution in which insurance contract held | Please enter the Name of financial institution in which insurance contract held in Table A4 of Schedule FA
FinancialInstAddress | t200 | Address of financial institution | Please enter the Address of financial institution in Table A4 of Schedule FA.
ZipCode | zip | ZIP Code | Please enter the ZIP Code in Table A4 of Schedule FA
ContractDate | date | Date of contract | Please enter the Date of contract in Table A4 of Schedule FA.
CashValOrSurrenderVal | amt | The cash value or surrender value of the contract | Please enter the cash value or surrender value of the contract in Table A4 of Schedule FA.
TotGrossAmtPaidCredited | amt | Total gross amount paid/credited with respect to the contract during the period. | Please enter Total gross amount paid/credited with respect to the contract during the period in Table A4 of Schedule FA.`,
  },
  {
    list: 'DetailsFinancialInterest',
    url: 'schedulefa-detailsfinancialinterest',
    title: 'B. Details of Financial Interest in any Entity held (including any beneficial interest) at any time during the calendar year ending as on 31st December, 2025',
    columns: `
CountryName | name | 2(a). Country Name and Code | -
CountryCodeExcludingIndia | country | 2(a). Country Name and Code | Please select the Country Name and Code in Table B of Schedule FA.
ZipCode | zip | 2(b). ZIP Code | Please enter ZIP code, if  ZIP code is not available, then enter XXXXXX in Table B of Schedule FA.
NatureOfEntity | t100 | 3. Nature of entity | Please enter the Nature of entity in Table B of Schedule FA.
NameOfEntity | t125 | 4. Name of the Entity | Please enter the name  of the entity in Table B of Schedule FA.
AddressOfEntity | t200 | 5. Address of the Entity | Please enter the Address of the entity in Table B of Schedule FA.
NatureOfInt | interest | 6. Nature of Interest | Please provide the nature of interest in Table B of Schedule FA.
DateHeld | date | Date since held | Please enter the date since financial interest in entity is held in Table B of Schedule FA.
TotalInvestment | amt | Total Investment (at cost) (in rupees) | Please enter the Total Investment in Table B of Schedule FA.
IncFromInt | samt | Income accrued from such Interest | Please enter the income accrued from such financial interest in Table B of Schedule FA.
NatureOfInc | t100 | Nature of Income | Please enter the nature of the income in Table B of Schedule FA.
[ScheduleFA_Gr123] Income taxable and offered in this return
IncTaxAmt | samt | Amount | Please enter the amount of the income taxable in Table B of Schedule FA.
IncTaxSch | sch | Schedule where offered | Please enter the Schedule where income was offered in Table B of Schedule FA.
IncTaxSchNo | t50 | Item number of schedule | Please enter the Item number of schedule in Table B of Schedule FA.
[/]`,
  },
  {
    list: 'DetailsImmovableProperty',
    url: 'schedulefa-detailsimmovableproperty',
    title: 'C. Details of Immovable Property held (including any beneficial interest) at any time during the calendar year ending as on 31st December, 2025',
    columns: `
CountryName | name | Country/Region Name and code | -
CountryCodeExcludingIndia | country | Country Name and Code | Please select the Country Name and Code in Table C of Schedule FA.
ZipCode | zip | ZIP Code | Please enter ZIP code, if ZIP code is not available, then enter XXXXXX in Table C of Schedule FA
AddressOfProperty | t200 | Address of the Property | Please enter the Address of the Property in Table C of Schedule FA.
Ownership | ownership | Ownership | Please provide the details of ownership in Table C of Schedule FA.
DateOfAcq | date | Date of acquisition | Please enter the date since financial interest in entity held in Table C of Schedule FA.
TotalInvestment | amt | Total Investment (at cost) (in rupees) | Please enter the Total Investment amount in Table C of Schedule FA.
IncDrvProperty | samt | Income derived from the property | Please enter the Income derived from the property in Table C of Schedule FA.
NatureOfInc | t100 | Nature of Income | Please enter the nature of the income in Table C of Schedule FA.
[ScheduleFA_Gr151] Income taxable and offered in this return
IncTaxAmt | samt | Amount | Please enter the amount of the income taxable in Table C of Schedule FA.
IncTaxSch | sch | Schedule where offered | Please enter the Schedule where income was offered in Table C of Schedule FA.
IncTaxSchNo | t50 | Item number of schedule | Please enter the Item number of schedule in Table C of Schedule FA.
[/]`,
  },
  {
    list: 'DetailsOthAssets',
    url: 'schedulefa-detailsothassets',
    title: 'D. Details of any other Capital Asset held (including any beneficial interest) at any time during the calendar year ending as on 31st December, 2025',
    columns: `
CountryName | name | Country/Region Name and code | -
CountryCodeExcludingIndia | country | Country Name and Code | Please select the Country Name and Code in Table D of Schedule FA.
ZipCode | zip | ZIP Code | Please enter ZIP code, if  ZIP code is not available, then enter XXXXXX in Table D of Schedule FA.
NatureOfAsset | t100 | Nature of Asset | Please enter the Nature of Asset in Table D of Schedule FA.
Ownership | ownership | Ownership | Please provide the details of ownership in Table D of Schedule FA.
DateOfAcq | date | Date of acquisition | Please enter the date since financial interest in entity held in Table D of Schedule FA.
TotalInvestment | amt | Total Investment (at cost) (in rupees) | Please enter the Total Investment in Table D of Schedule FA.
IncDrvAsset | samt | Income derived from the asset | Please enter the Income derived from the asset in Table D of Schedule FA.
NatureOfInc | t100 | Nature of Income | Please enter the nature of the income in Table D of Schedule FA.
[ScheduleFA_Gr179] Income taxable and offered in this return
IncTaxAmt | samt | Amount | Please enter the amount of the income taxable in Table D of Schedule FA.
IncTaxSch | schOS | Schedule where offered | Please enter the Schedule where income was offered in Table D of Schedule FA.
IncTaxSchNo | t50 | Item number of schedule | Please enter the Item number of schedule in Table D of Schedule FA.
[/]`,
  },
  {
    list: 'DetailsOfAccntsHvngSigningAuth',
    url: 'schedulefa-detailsofaccntshvngsigningauth',
    title: 'E. Details of account(s) in which you have signing authority held (including any beneficial interest) at any time during the calendar year ending as on 31st December, 2025 and which has not been included in A to D above',
    columns: `
[ScheduleFA_Gr191] Institution and account
NameOfInstitution | t125 | Name of the Institution in which the account is held | Please enter the Name of the Institution in Table E of Schedule FA.
AddressOfInstitution | t200 | Address of the Institution | Please enter the Address of the Institution in Table E of Schedule FA.
CountryCodeExcludingIndia | country | Country Name and Code | Please select the Country Name and Code in Table E of Schedule FA.
ZipCode | zip | ZIP Code | Please enter ZIP code, if  ZIP code is not available, then enter XXXXXX in Table E of Schedule FA.
[/]
NameMentionedInAccnt | t125 | Name of the account holder | Please enter the Name of the account holder in Table E of Schedule FA.
CountryName | name | Country/Region Name and Code | -
InstitutionAccountNumber | t34 | Account Number | Please enter the Account Number in Table E of Schedule FA.
PeakBalanceOrInvestment | samt | Peak Balance/ Investment during the year (in rupees) | Please enter Peak Balance in Table E of Schedule FA.
IncAccuredTaxFlag | yn | Whether income accrued is taxable in your hands? | Please select the appropriate option in Table E of Schedule FA.
IncAccuredInAcc | samt? | If (7) is yes, Income accrued in the account | Please enter the details of the income accrued in the account in Table E of Schedule FA.
[ScheduleFA_Gr211] If (7) is yes, Income offered in this return
IncOfferedAmt | samt? | Amount | Please enter the amount of the income taxable in Table E of Schedule FA.
IncOfferedSch | sch? | Schedule where offered | Please enter the Schedule where income was offered in Table E of Schedule FA.
IncOfferedSchNo | t50? | Item number of schedule | Please enter the Item number of schedule in Table E of Schedule FA.
[/]`,
  },
  {
    list: 'DetailsOfTrustOutIndiaTrustee',
    url: 'schedulefa-detailsoftrustoutindiatrustee',
    title: 'F. Details of trusts, created under the laws of a country outside India, in which you are a trustee, beneficiary or settlor',
    columns: `
CountryName | name | Country/Region Name and code | -
CountryCodeExcludingIndia | country | Country Name and Code | Please select the Country Name and Code in Table F of Schedule FA.
ZipCode | zip | ZIP Code | Please enter ZIP code, if  ZIP code is not available, then enter XXXXXX in Table F of Schedule FA.
NameOfTrust | t125 | Name of the trust | Please enter the Name of the trust in Table F of Schedule FA.
AddressOfTrust | t200 | Address of the trust | Please enter the Address of the trust in Table F of Schedule FA.
NameOfOtherTrustees | t125 | Name of trustees | Please enter the Name of the trustees in Table F of Schedule FA.
AddressOfOtherTrustees | t200 | Address of trustees | Please enter the Address of the trustees in Table F of Schedule FA.
NameOfSettlor | t125 | Name of Settlor | Please enter the Name of the Settlor in Table F of Schedule FA.
AddressOfSettlor | t200 | Address of Settlor | Please enter the Address of the Settlor in Table F of Schedule FA.
NameOfBeneficiaries | t125 | Name of Beneficiaries | Please enter the Name of the  Beneficiaries  in Table F of Schedule FA.
AddressOfBeneficiaries | t200 | Address of Beneficiaries | Please enter the Address of the  Beneficiaries in Table F of Schedule FA.
DateHeld | date | Date since position held | Please enter the date of account opening in Table F of Schedule FA.
IncDrvTaxFlag | yn | Whether income derived is taxable in your hands? | Please select the appropriate option in Table F of Schedule FA.
IncDrvFromTrust | samt? | If (8) is yes, Income derived in the account | Please enter the details of the income derived in the account in Table F of Schedule FA.
[ScheduleFA_Gr249] If (8) is yes, Income offered in this return
IncOfferedAmt | samt? | Amount | Please enter the amount of the income taxable in Table F of Schedule FA.
IncOfferedSch | schOS? | Schedule where offered | Please enter the Schedule where income was offered in Table F of Schedule FA.
IncOfferedSchNo | t50? | Item number of schedule | Please enter the Item number of schedule in Table F of Schedule FA.
[/]`,
  },
  {
    list: 'DetailsOfOthSourcesIncOutsideIndia',
    url: 'schedulefa-detailsofothsourcesincoutsideindia',
    title: 'G. Details of any other income derived from any source outside India- (i) which is not included in items A to F above or, (ii) income under the head business or profession',
    columns: `
CountryName | name | Country/Region Name and Code | -
CountryCodeExcludingIndia | country | Country Name and Code | Please select the Country name and Code in Table G of Schedule FA.
ZipCode | zip | ZIP Code | Please enter ZIP code, if  ZIP code is not available, then enter XXXXXX in Table G of Schedule FA.
NameOfPerson | t125 | Name of the person from whom derived | Please enter the Name of the person  in Table G of Schedule FA.
AddressOfPerson | t200 | Address of the person from whom derived | Please enter the Address of the person  in Table G of Schedule FA.
IncDerived | samt | Income derived | Please enter Income derived in Table G of Schedule FA.
NatureOfInc | t100 | Nature of income | Please enter the Nature of income in Table G of Schedule FA.
IncDrvTaxFlag | yn | Whether taxable in your hands? | Please select the appropriate option in Table G of Schedule FA.
[ScheduleFA_Gr275] If (6) is yes, Income offered in this return
IncOfferedAmt | samt? | Amount | Please enter the amount of the income taxable in Table G of Schedule FA.
IncOfferedSch | sch? | Schedule where offered | Please enter the Schedule where income was offered in Table G of Schedule FA.
IncOfferedSchNo | t50? | Item number of schedule | Please enter the Item number of schedule in Table G of Schedule FA.
[/]`,
  },
];

interface FaColumn {
  field: string;
  kind: string;
  label: string;
  message: string;
  group?: { id: string; label: string };
}

function columnsOf(t: FaTableData): FaColumn[] {
  const out: FaColumn[] = [];
  let group: FaColumn['group'];
  for (const line of t.columns.split('\n').filter((l) => l.trim() !== '')) {
    const g = /^\[(\w+)\] (.*)$/.exec(line);
    if (g) group = { id: g[1], label: g[2] };
    else if (line === '[/]') group = undefined;
    else {
      const [field, kind, label, message] = line.split(' | ');
      out.push({ field, kind, label, message, group });
    }
  }
  return out;
}

function tableLines(t: FaTableData): string {
  // Every list but G is a required member of the schedule (it may hold no row).
  const lines = [`  ${t.list} |  | ${t.list === 'DetailsOfOthSourcesIncOutsideIndia' ? 'a' : 'a!'} |  |  |  |  | ${t.url} | ${t.title}`];
  let open: string | undefined;
  for (const c of columnsOf(t)) {
    if (c.group?.id !== open && c.group) lines.push(`    ScheduleFA.${c.group.id} | GROUP | o |  |  |  |  |  | ${c.group.label}`);
    open = c.group?.id;
    const optional = c.kind.endsWith('?');
    const [type, range, pattern, codes] = KINDS[c.kind.replace('?', '')].split('|').map((x) => x.trim());
    // Every column is required but the computed name and the block a flag opens.
    const bang = optional || c.kind === 'name' ? '' : '!';
    lines.push(`${c.group ? '      ' : '    '}${c.field} |  | ${type}${bang} | ${range} | ${pattern} | ${codes} |  |  | ${c.label}`);
  }
  return lines.join('\n');
}

export const SCHEDULE_FA_ROWS = `
ScheduleFA |  | o |  |  |  | 4 | schedulefa | Schedule Foreign Assets
${FA_TABLE_DATA.map(tableLines).join('\n')}
`;

/** The standard check's text of each column: for a missing value, and for a code outside its list. */
export const FA_MESSAGES: Record<string, FieldMessagesSpec> = Object.fromEntries(
  FA_TABLE_DATA.flatMap((t) =>
    columnsOf(t)
      .filter((c) => c.message !== '-')
      .map((c) => [`ScheduleFA.${t.list}.${c.field}`, { b: CODED.has(c.kind.replace('?', '')) ? { 0: c.message, 4: c.message } : { 0: c.message } }]),
  ),
);

/** Each table's CSV columns: the return order, but table E puts the country's name before the account holder. */
export const FA_CSV_COLUMNS: Record<string, string[]> = Object.fromEntries(
  FA_TABLE_DATA.map((t) => {
    const cols = columnsOf(t).map((c) => c.field);
    if (t.list === 'DetailsOfAccntsHvngSigningAuth') {
      cols.splice(cols.indexOf('CountryName'), 1);
      cols.splice(cols.indexOf('NameMentionedInAccnt'), 0, 'CountryName');
    }
    return [`ScheduleFA.${t.list}`, cols];
  }),
);
