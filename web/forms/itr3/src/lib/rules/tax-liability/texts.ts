// Message texts and notes of ITR-3's Part B-TTI, by field id; each list is in
// the order of the message numbers the checks raise.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { TTI } from './ids';

export const T = {
  rebateAboveMax: "Please recompute the rebate u/s 87A and enter the correct amount' instead of Input cannot be more than 420000",
  rebateNormalOnly:
    'Rebate under Section 87A will be available only on the income taxable at normal rates i.e. after exclusion of the income taxable at special rates under New Tax Regime',
  form10E: 'Please ensure to submit Form 10E',
  chooseOption: 'Please select the option from Drop Down',
  faReminder: 'Ensure Schedule FA is filled if the answer is Yes.',
  refundAbroad: 'Currently refund will be credited to a bank account located in India and not to a bank account located in a foreign country',
  ifscMandatory: 'IFS code is mandatory in bank details',
  ifscPattern:
    'IFSC Code should be exactly 11 characters, First 4 characters should be alphabets, 5th character must be zero (0) and remaining 6 should be either numeric or alphabets',
  ifscUnknown: 'Please ensure the IFSC entered in Schedule Part B TTI in point 13 is valid',
  bankName: 'Please enter the Bank name in bank details',
  accountNo: 'Please enter the Account Number in bank details',
  accountType: "Please select the 'Type of Account'",
  othersNoRefund:
    'Please select atleast one saving/current/cash credit/overdraft/non resident bank account  in which you prefer to get your refund',
  nominate: 'Please select at least one account in which you prefer to get your refund in Bank Details.',
  addAccount: 'Please add atleast one account',
  swift: 'Please enter the IBAN/SWIFT Code',
  foreignBankName: 'Please enter Name of the Bank',
  country: 'Please select an option from the drop down',
  iban: 'Please enter the IBAN',
} as const;

export const NOTES = {
  rebate:
    'Under New Tax Regime, rebate under Section 87A will be available only on the income taxable at normal rates i.e. after exclusion of the income taxable at special rates.',
  relief89:
    'Calculate relief u/s 89 as per IT Act in case of receipt of arrears of salary or advances of salary received during the year.PLEASE ENSURE TO SUBMIT FORM 10E',
} as const;

const IN = TTI.indianBanks;
const ABROAD = TTI.foreignBanks;

export const TAX_LIABILITY_MESSAGES: Record<string, FieldMessagesSpec> = {
  [TTI.rebate]: { b: { 2: T.rebateAboveMax }, w: [T.rebateNormalOnly] },
  [TTI.relief89]: { w: [T.form10E] },
  [TTI.assetsAbroad]: { b: { 0: T.chooseOption, 4: T.chooseOption }, w: [T.faReminder] },
  [TTI.bankFlag]: { w: [T.refundAbroad] },
  [IN]: { v: [T.nominate, T.addAccount] },
  [`${IN}.IFSCCode`]: { b: { 0: T.ifscMandatory, 3: T.ifscPattern }, w: [T.ifscUnknown] },
  [`${IN}.BankName`]: { b: { 0: T.bankName } },
  [`${IN}.BankAccountNo`]: { b: { 0: T.accountNo } },
  [`${IN}.AccountType`]: { b: { 0: T.accountType, 4: T.accountType } },
  [`${IN}.UseForRefund`]: { v: [T.othersNoRefund] },
  [`${ABROAD}.SWIFTCode`]: { b: { 0: T.swift } },
  [`${ABROAD}.BankName`]: { b: { 0: T.foreignBankName } },
  [`${ABROAD}.CountryCode`]: { b: { 0: T.country, 4: T.country } },
  [`${ABROAD}.IBAN`]: { b: { 0: T.iban } },
};

/** Screen and field notes (under "itr3.form.notes."). */
export const TAX_NOTES: Record<string, string> = {
  partb_ti: 'Computation of Total Income',
  partb_tti: 'Computation of Tax Liability on Total Income',
  partb_tti_computationoftaxliability_taxpayableonti_rebate87a: NOTES.rebate,
  partb_tti_computationoftaxliability_taxrelief_section89: NOTES.relief89,
};
