// The texts of section B1's fields: basic slots (0 mandatory, 1 below the least,
// 2 too long or above the most, 4 not a code), rule messages and warnings.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { B1, vehicleCell } from '../rules/business-income.ids';

const AUDIT_3CR = 'If Gross Receipts are more than Rs 3 crore , it is mandatory to have a tax audit under 44AB. Please use the regular ITR 3/5 form.';
const NO_TURNOVER = 'Invalid presumptive income under 44AD, as gross turnover is zero in 44AD section';
const AUDIT_75L = 'If Gross Receipts are more than Rs 7500000, it is mandatory to have a tax audit under 44AB. Please use the regular ITR 3/5 form.';
const TABLE_MANDATORY = 'Please fill all the mandatory fields in  table';
const NAME_MANDATORY = 'Please enter Name of Business';
const CODE_AD = 'Please select  Business code from the drop down';
const CODE_ADA = 'Please select code of Business from the drop down';
const CODE_AE = 'Please select at least 1 drop down from Business Code';
const DESCRIPTION = { b: { 2: 'Description cannot be more than 75 characters' } };
const HOLDING = 'Period of Holding should be Between 1 to 12 months';

export const BUSINESS_INCOME_MESSAGES: Record<string, FieldMessagesSpec> = {
  [B1.e1a]: { v: [AUDIT_3CR] },
  [B1.e1b]: { v: [AUDIT_3CR, NO_TURNOVER] },
  [B1.e1c]: {
    v: ['If Gross Receipts are more than Rs 3 crores , it is mandatory to have a tax audit under 44AB. Please use the regular ITR 3/5 form.', NO_TURNOVER],
  },
  [B1.e1]: {
    v: [
      'If Gross Receipts are more than Rs.2 Crore and cash receipts are more than 5% of total receipts, it is mandatory to have a tax audit under 44AB. Please use the regular ITR 3/5 form.',
      '',
      'If Gross Receipts are more than Rs.3 Crore it is mandatory to have a tax audit under 44AB. Please use the regular ITR 3/5 form.',
    ],
  },
  [B1.e2a]: {
    v: [
      'E2(a) should not be greater than E1(a)',
      'If the income is less than 6% of E1(a), it is mandatory to have a tax audit under 44AB. Please use ITR 3 if Individual/HUF and ITR 5 if Firm',
    ],
  },
  [B1.e2b]: {
    v: [
      'E2(b) should not be greater than E1(b+c)',
      'If the income is less than 8% of E1(b+c), it is mandatory to have a tax audit under 44AB. Please use  ITR 3 if Individual/HUF and ITR 5 if Firm',
    ],
  },
  [B1.adGroup]: { v: [CODE_AD] },
  [B1.adRows + '.CodeAD']: { b: { 0: CODE_AD, 4: CODE_AD } },
  [B1.adRows + '.NameOfBusiness']: { b: { 0: NAME_MANDATORY, 2: 'Name of the business cannot be more than 75 characters' } },
  [B1.adRows + '.Description']: { ...DESCRIPTION, v: [TABLE_MANDATORY] },
  [B1.e3a]: { v: [AUDIT_75L] },
  [B1.e3b]: { v: [AUDIT_75L.replace(/\.$/, '')] },
  [B1.e3c]: { v: [AUDIT_75L.replace(/\.$/, '')] },
  [B1.e3]: {
    v: [
      'If Gross Receipts are more than Rs.5000000 and cash receipts are more than 5% of total receipts, it is mandatory to have a tax audit under 44AB. Please use the regular ITR 3/5 form.',
      'Invalid presumptive income under 44ADA, as gross turnover is zero',
      '',
      'If Gross Receipts are more than Rs.7500000, it is mandatory to have a tax audit under 44AB. Please use the regular ITR 3/5 form.',
    ],
  },
  [B1.e4]: {
    v: [
      'If the income is less than 50% of Gross Receipts, it is mandatory to have a tax audit under 44AB. Please use  ITR 3 if Individual/HUF and ITR 5 if Firm',
      'Presumptive Income under section 44ADA of Schedule BP should not be greater than Gross Receipts .',
    ],
  },
  [B1.adaGroup]: {
    v: [
      'Please select code of Business from the drop down.',
      'A Hindu undivided family cannot declare income from a profession under section 44ADA. Please remove these details or use ITR 3',
    ],
  },
  [B1.adaRows + '.CodeADA']: { b: { 0: CODE_ADA, 4: CODE_ADA } },
  [B1.adaRows + '.NameOfBusiness']: { b: { 0: TABLE_MANDATORY, 3: 'Nature of Profession cannot be more than 75 characters' } },
  [B1.adaRows + '.Description']: { ...DESCRIPTION, v: [TABLE_MANDATORY] },
  [B1.aeRows + '.CodeAE']: { b: { 0: CODE_AE, 4: CODE_AE } },
  [B1.aeRows + '.NameOfBusiness']: { b: { 0: NAME_MANDATORY, 2: 'Name of Business cannot be more than 75 characters.' } },
  [B1.aeRows + '.Description']: DESCRIPTION,
  [vehicleCell('RegNumberGoodsCarriage')]: {
    b: { 0: 'Please enter the Registration no of goods carriage', 2: 'Registration no. cannot exceed 11 characters' },
    v: ['Same registration no. of goods carriage cannot be entered more than one time.'],
  },
  [vehicleCell('OwnedLeasedHiredFlag')]: {
    b: { 0: 'Please Select an option from the drop down whether goods carriage is owned/leased/hired' },
  },
  [vehicleCell('TonnageCapacity')]: {
    b: { 0: 'Please enter the tonnage capacity of goods carriage(in MT)', 2: 'Please enter valid tonnage' },
    w: ['Please enter valid tonnage'],
  },
  [vehicleCell('HoldingPeriod')]: { b: { 0: 'Please enter Period of Holding', 1: HOLDING, 2: HOLDING } },
  [vehicleCell('PresumptiveIncome')]: {
    v: [
      'Income cannot be lower than Rs. 1000 per metric ton per month in case of Heavy Goods vehicle',
      'Income cannot be less than Rs. 7500 per month in case of other than Heavy Goods Vehicle',
    ],
  },
  [B1.e8]: {
    v: ['Taxpayer cannot file ITR 4 if he does not have income from business u/s 44AD,44AE or income from profession u/s 44ADA'],
  },
};
