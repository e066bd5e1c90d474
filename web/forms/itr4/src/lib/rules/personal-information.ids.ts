// The ids of Part A General that its rules, reads and screens name.
import type { AddressSpec } from 'orvane-shared/lib/form-kit/address-rules';
import type { TaxpayerIds } from 'orvane-shared/lib/return-facts/taxpayer';

export const PI = 'Personal_Information.';
export const CD = PI + 'Contact.ContactDetails.';
export const FS = PI + 'FilingStatus.';
export const TR = FS + 'TaxRegimeDetails.';
export const SP = FS + 'SeventhProvisio139Details.';
export const REP = FS + 'AssesseeDetails.AssesseeRepDetails.';
export const BANK = PI + 'Bank_Details.BankAccountDtls.AddtnlBankDetails';

export const ID = {
  status: PI + 'Status',
  dob: PI + 'Profile.DOB',
  pan: PI + 'Profile.PAN',
  employerCategory: PI + 'EmployerCategory',
  country: PI + 'Contact.Address.AddressDetails.CountryCode',
  secondaryAdd: PI + 'Contact.Address.SecondaryAdd',
  returnFileSec: FS + 'ReturnFileSec',
  clauseIv: SP + 'Clauseiv7provisio139iDtls',
  refundDue: PI + 'RefundDue',
} as const;

const STATE_OUTSIDE_INDIA = 'State cannot be outside India, as you have selected country – India';
const STATE_NOT_FOREIGN = "Please select state as 'Foreign' if country is selected other than India.";

const primary: AddressSpec = {
  base: PI + 'Contact.Address.AddressDetails.',
  texts: { foreignStateInIndia: STATE_OUTSIDE_INDIA, stateNotForeign: STATE_NOT_FOREIGN },
  required: { always: ['ResidenceNo', 'LocalityOrArea', 'CityOrTownOrDistrict', 'StateCode', 'CountryCode'] },
};

export const ADDRESS_SPECS = {
  primary,
  secondary: {
    base: PI + 'Contact.Address.AlternateAddress.',
    texts: { foreignStateInIndia: STATE_OUTSIDE_INDIA, stateNotForeign: STATE_NOT_FOREIGN },
    copyOf: { from: primary, flag: ID.secondaryAdd },
    required: { always: [], onceFilled: ['ResidenceNo', 'LocalityOrArea', 'CityOrTownOrDistrict', 'StateCode', 'CountryCode'] },
  } as AddressSpec,
};

/** ITR-4 is filed by residents only: the class and the date of birth are the whole question. */
export const TAXPAYER: TaxpayerIds = { status: ID.status, dob: ID.dob };
