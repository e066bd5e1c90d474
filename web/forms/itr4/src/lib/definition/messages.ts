// The field texts of the ITR-4 table (basic slots, rule messages, warnings),
// by field id. Sections whose rules come later keep the engine's fallbacks.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { PERSONAL_INFORMATION_MESSAGES } from './personal-information-messages';
import { BUSINESS_INCOME_MESSAGES } from './business-income-messages';
import { GROSS_TOTAL_MESSAGES } from './gross-total-messages';
import { LTCG112A_MESSAGES } from './ltcg112a-messages';
import { OTHER_SOURCES_MESSAGES } from './other-sources-messages';
import { EXEMPT_INCOME_MESSAGES } from './exempt-income-messages';
import { HOUSE_PROPERTY_MESSAGES } from './house-property-messages';
import { SALARY_MESSAGES } from './salary-messages';
import { FINANCIAL_PARTICULARS_MESSAGES } from './financial-particulars-messages';
import { DONATION_MESSAGES } from './donation-messages';
import { DEDUCTION_MESSAGES } from './deduction-messages';
import { TAX_MESSAGES } from './tax-messages';

const V = 'Verification.';
const TRP = 'TaxReturnPreparer.';

export const SECTION_MESSAGES: Record<string, FieldMessagesSpec> = {
  ...PERSONAL_INFORMATION_MESSAGES,
  ...BUSINESS_INCOME_MESSAGES,
  ...GROSS_TOTAL_MESSAGES,
  ...LTCG112A_MESSAGES,
  ...OTHER_SOURCES_MESSAGES,
  ...EXEMPT_INCOME_MESSAGES,
  ...HOUSE_PROPERTY_MESSAGES,
  ...SALARY_MESSAGES,
  ...FINANCIAL_PARTICULARS_MESSAGES,
  ...DONATION_MESSAGES,
  ...DEDUCTION_MESSAGES,
  ...TAX_MESSAGES,
  [V + 'Declaration.AssesseeVerName']: {
    b: { 0: "Assessee's name in Verification is mandatory.", 2: "Assessee's name cannot exceed 125 characters in verification" },
  },
  [V + 'Declaration.FatherName']: {
    b: { 0: "Father's name is mandatory in Verification", 2: "Father's name cannot exceed 125 characters in verification" },
  },
  [V + 'Declaration.AssesseeVerPAN']: {
    b: {
      0: 'PAN is mandatory in Verification',
      3: "Invalid PAN. PAN format should be First 5 Alphabets, next 4 digits, then 1 Alphabet. 4th letter must be 'P'",
    },
    v: ['If date of birth is on or after 1 April  2008 then in verification, PAN cannot be same as mentioned in general information.'],
  },
  [V + 'Capacity']: {
    b: { 0: 'Selection of capacity in verification Part is mandatory. Please select appropriate option from drop down' },
    v: [
      'Details of representative assessee is mandatory as the return is being filed by representative.',
      "Please select ''Representative'' if return is filed by Representative.",
      "Please select capacity as 'Self' if return is filed with status 'Individual'.",
      "Please select 'Karta' if return is filed with status 'HUF'.'",
      "Please select 'Partner' if return is filed with status 'Firm'.",
      "Since Date of Birth is on or after 01/04/2008 the return can not be verified through 'Self', please verify the return through 'Representative'.",
    ],
  },
  [V + 'Place']: { b: { 0: 'Place is mandatory in Verification.', 2: 'Place cannot exceed 50 characters' } },
  [TRP + 'IdentificationNoOfTRP']: { b: { 0: 'Please enter the TRP ID' } },
  [TRP + 'NameOfTRP']: { b: { 0: 'Please enter the TRP Name', 2: 'Name of TRP cannot exceed 125 characters in verification' } },
  'Total_Tax_Liability.Computation_of_Income.TotalIncome': {
    b: { 2: TOO_HIGH() },
    v: [TOO_HIGH()],
  },
};

function TOO_HIGH(): string {
  return 'ITR-4 is for Individuals, HUFs and Firms (other than LLP) being a resident having income from \nbusiness and profession which is computed under sections 44AD, 44ADA or 44AE and having total income upto Rs.50 Lakh, Please file ITR- 3 or 5 and your taxable total income is more than Rs.50Lakh.';
}
