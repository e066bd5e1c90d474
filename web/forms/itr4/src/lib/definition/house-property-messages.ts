// The texts of head B3, income from house property.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { B3, PROPERTY_ADDRESS } from '../rules/house-property.ids';

const A = PROPERTY_ADDRESS.base;
const SUM_100 = 'Sum of assessee percentage and co-owner(s) percentage must be equal to 100%  in schedule HP';
const PAN = { 2: 'Enter 10 digit valid Pan  in schedule HP', 3: 'Invalid PAN. PAN format should be First 5 Alphabets, next 4 digits, then 1 Alphabet  in schedule HP' } as const;
const AADHAAR = { 3: 'Invalid Aadhaar. Please enter the valid Aadhaar Number.' } as const;
const L = B3.loanRows + '.';

export const HOUSE_PROPERTY_MESSAGES: Record<string, FieldMessagesSpec> = {
  [A + 'AddrDetail']: { b: { 0: 'Address of property is mandatory  in schedule HP.', 2: 'Address cannot be more than 50 characters' } },
  [A + 'CityOrTownOrDistrict']: { b: { 0: 'Town/City is mandatory in tab: Sl no B2', 2: 'Town/City cannot be more than 50 characters' } },
  [A + 'StateCode']: { b: { 0: 'State of property  is mandatory in schedule HP' } },
  [A + 'CountryCode']: {
    b: { 0: 'Country of property  is mandatory in schedule HP.', 4: 'Country cannot be other than India as you have selected an Indian state in schedule HP.' },
    v: [PROPERTY_ADDRESS.texts.indiaWithForeignState!, PROPERTY_ADDRESS.texts.indianStateAbroad!],
  },
  [A + 'PinCode']: { b: { 0: 'Pin code of Property is mandatory in schedule HP', 3: 'Pin Code must be exactly 6 digits and should not start with zero in schedule HP' } },
  [A + 'ZipCode']: {
    b: { 0: 'Please enter ZIP code, if  ZIP code is not available, then enter XXXXXX  in schedule HP', 3: 'ZIP code is not available, then enter XXXXXX  in schedule HP' },
  },
  [B3.rows + '.PropertyOwner']: { b: { 0: 'Please select dropdown from owner of the Property  in schedule HP' } },
  [B3.rows + '.PropertyOwnerOther']: {
    b: { 0: 'In case of others, mandatory to enter owner in textbox  in schedule HP' },
    v: ['Description Cannot be more than 50 Characters'],
  },
  [B3.coOwned]: { b: { 0: 'Please select dropdown from Is property co-owned  in schedule HP' } },
  [B3.share]: { b: { 0: SUM_100 }, v: ['Your percentage of share in co-owned property cannot be zero'] },
  [B3.coOwners]: { v: ['There must be at least one Co-owner  in schedule HP'] },
  [B3.coOwners + '.NameCoOwner']: { b: { 0: 'Please enter the name of the co-owner' } },
  [B3.coOwners + '.PAN_CoOwner']: { b: PAN },
  [B3.coOwners + '.Aadhaar_CoOwner']: { b: AADHAAR },
  [B3.coOwnerShare]: { v: [SUM_100] },
  [B3.ownerOther]: { b: { 0: 'In case of others, mandatory to enter owner in textbox  in schedule HP' }, v: ['Description Cannot be more than 50 Characters'] },
  [B3.type]: { b: { 0: 'Please select type of house property in schedule HP' }, v: ['Self occupied property cannot be selected more than twice'] },
  [B3.tenants + '.NameofTenant']: { b: { 0: 'Please enter name of Tenant in schedule HP' } },
  [B3.tenants + '.PANofTenant']: { b: PAN },
  [B3.tenants + '.AadhaarofTenant']: { b: AADHAAR },
  [B3.tenants + '.PANTANofTenant']: {
    b: {
      2: 'Enter 10 digit valid PAN/TAN in schedule HP',
      3: 'Invalid PAN/TAN. PAN/TAN format should be First Four Alphabets, next 5 digits, then 1 Alphabet in case of TAN or First 4 Alphabets, next 5 digits, then 1 Alphabet in case of PAN in schedule HP',
    },
  },
  [B3.letable]: {
    v: ["If 'Type of House Property' is 'Let Out/ Deemed Let Out' then 'Gross rent received/ receivable/ lettable value during the year should be more than zero'."],
  },
  [B3.unrealized]: { v: ['Rent not realized cannot exceed Gross rent received or receivable or letable value in schedule HP'] },
  [B3.localTaxes]: { v: ['Tax paid to local authorities can be claimed only if income from house property is declared in schedule HP'] },
  [B3.interest]: {
    v: [
      'The amount cannot exceed Rs 2 lakhs',
      'In case type of House Property is Self Occupied and new tax regime is selected, , deduction for interest payable on borrowed capital is not allowed',
      'Please enter amount in field Gross rent received/receivable/ lettable',
    ],
  },
  [L + 'LoanTknFrom']: { b: { 0: "Please select dropdown from 'Loan taken from' in 24(b) schedule." } },
  [L + 'BankOrInstnName']: { b: { 0: 'Please provide Name of the Bank/ Institution/Person from which the loan is taken in schedule 24(b)' } },
  [L + 'LoanAccNoOfBankOrInstnRefNo']: { b: { 0: 'Please provide Loan Account number of the Bank /  Institution from which loan is taken in schedule 24(b)' } },
  [B3.loanDate]: {
    b: { 0: 'Please provide Date of sanction of loan in schedule 24(b)', 3: 'Please enter date in valid format' },
    v: ["Date can't be after end of previous year (i.e., for PY 2025-26, can't be more than 31.03.2026)"],
  },
  [L + 'TotalLoanAmt']: { b: { 0: 'Please provide Total amount of loan in schedule 24(b)', 1: 'Total amount of loan should be more than 0 in schedule 24(b)' } },
  [L + 'LoanOutstndngAmt']: { b: { 0: 'Loan outstanding as on last date of financial year is mandatory in schedule 24(b)' } },
  [B3.loanInterest]: { b: { 0: 'Please provide Interest u/s 24(b)', 1: 'Interest u/s 24(b) should be more than 0 in schedule 24(b)' } },
};
