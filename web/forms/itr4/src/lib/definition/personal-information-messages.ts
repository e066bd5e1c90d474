// The texts of Part A General's fields: basic slots (0 mandatory, 2 too
// long or out of range, 3 pattern), rule messages and warnings, by field id.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';

const PI = 'Personal_Information.';
const CD = PI + 'Contact.ContactDetails.';
const AD = PI + 'Contact.Address.AddressDetails.';
const ALT = PI + 'Contact.Address.AlternateAddress.';
const FS = PI + 'FilingStatus.';
const TR = FS + 'TaxRegimeDetails.';
const SP = FS + 'SeventhProvisio139Details.';
const REP = FS + 'AssesseeDetails.AssesseeRepDetails.';
const BANK = PI + 'Bank_Details.BankAccountDtls.AddtnlBankDetails';
const PIN_TEXT = 'Pin Code must be exactly 6 digits and should not start with zero';
const ZIP_TEXT = "Zip Code is compulsory, if there is no Zip Code then select 'No ZIP Code'";
const ACK_OTHER = 'Acknowledgement Number of Form 10IEA is mandatory.';
const NOMINATE = 'Please select atleast one account in which you prefer to get your refund';

export const PERSONAL_INFORMATION_MESSAGES: Record<string, FieldMessagesSpec> = {
  [PI + 'Status']: { b: { 0: 'Status is mandatory' } },
  [PI + 'Profile.DOB']: { v: ['The date should be before 01/04/2026 for AY 2026-27'] },
  [PI + 'Profile.AadhaarCardNo']: { b: { 3: 'Please enter the Aadhaar number in correct format' }, v: ['Please enter the valid Aadhaar number'] },
  [PI + 'EmployerCategory']: { b: { 0: 'Nature of Employment is mandatory' } },
  [CD + 'Phone.STDcode']: {
    b: { 2: "(STD/ISD code- STD/ISD Code should not be more than 5 digits (do not prefix '0' before STD/ISD code)" },
    v: ["STD/ISD Code cannot begin with '0'."],
  },
  [CD + 'Phone.PhoneNo']: {
    b: { 3: "Invalid Phone Number. STD Code + Landline Number should be upto 12 digits and cannot begin with '0'." },
    v: ["Invalid Phone Number. STD Code + Landline Number should be upto 12 digits and cannot begin with '0'.", "Landline Number cannot begin with '0'."],
  },
  [CD + 'EmailAddress']: {
    b: {
      0: 'Primary Email ID of the taxpayer is mandatory in tab: Part A General Information.',
      2: 'Primary Email ID of the taxpayer cannot be more than 125 characters',
      3: "''Invalid'' Primary Email ID of the taxpayer Please retry.",
    },
  },
  [CD + 'EmailAddressSec']: { b: { 2: 'Secondary Email ID cannot be more than 125 characters', 3: 'Invalid Secondary Email ID, Please retry.' } },
  [CD + 'Mobile_No1.CountryCodeMobile']: { b: { 0: 'Country Code in Primary Mobile No. is mandatory.' } },
  [CD + 'Mobile_No1.MobileNo']: {
    b: { 0: 'Primary Mobile No. in Sheet: Personal Information is mandatory.', 3: 'Please enter a valid Primary Mobile No.' },
    v: ['Please enter a valid 10 digit Primary Mobile Number.', 'Please enter a valid Primary Mobile Number.', "Primary Mobile Number cannot begin with '0'"],
  },
  [CD + 'Mobile_No2.CountryCodeMobileNoSec']: { b: { 0: 'Country Code in Secondary Mobile No. in Sheet: Personal Information is mandatory.' } },
  [CD + 'Mobile_No2.MobileNoSec']: {
    b: { 3: 'Please enter a valid Secondary Mobile No.' },
    v: ['Please enter a valid 10 digit Secondary Mobile No.', 'Please enter a valid Secondary Mobile No.', "Secondary Mobile No. cannot begin with '0'"],
  },
  [AD + 'ResidenceNo']: { b: { 0: 'Flat/Door/Block No. is mandatory.', 2: 'Flat/Door/Block No. cannot be more than 50 characters' } },
  [AD + 'ResidenceName']: { b: { 2: 'Name of Premises / Building / Village cannot be more than 50 characters' } },
  [AD + 'RoadOrStreet']: { b: { 2: 'Road/ Street/Post Office cannot be more than 50 characters' } },
  [AD + 'LocalityOrArea']: { b: { 0: 'Area/Locality is mandatory.', 2: 'Area/ Locality cannot be more than 50 characters' } },
  [AD + 'CityOrTownOrDistrict']: { b: { 0: 'Town/City/District is mandatory', 2: 'Town/City/District cannot be more than 50 characters' } },
  [AD + 'StateCode']: {
    b: { 0: 'State is mandatory' },
    v: ['State cannot be outside India, as you have selected country – India', "Please select state as 'Foreign' if country is selected other than India."],
  },
  [AD + 'CountryCode']: { b: { 0: 'Country is mandatory.' }, v: ['Country cannot be other than India as you have selected an Indian state.'] },
  [AD + 'PinCode']: { b: { 0: 'Pin code is mandatory', 1: PIN_TEXT, 2: PIN_TEXT, 3: PIN_TEXT } },
  [AD + 'ZipCode']: { b: { 0: ZIP_TEXT } },
  [PI + 'Contact.Address.SecondaryAdd']: { b: { 0: 'Is the secondary address same as primary address? is mandatory' } },
  [PI + 'Contact']: { v: ['Is the secondary address same as primary address? is mandatory'] },
  [ALT + 'ResidenceNo']: { b: { 0: 'Flat/Door/Block No. is mandatory', 2: 'Flat/Door/Block No. cannot be more than 50 characters' } },
  [ALT + 'ResidenceName']: { b: { 2: 'Name of Premises / Building / Village cannot be more than 50 characters' } },
  [ALT + 'RoadOrStreet']: { b: { 2: 'Road/ Street/Post Office cannot be more than 50 characters' } },
  [ALT + 'LocalityOrArea']: { b: { 0: 'Area/Locality is mandatory', 2: 'Area/ Locality cannot be more than 50 characters' } },
  [ALT + 'CityOrTownOrDistrict']: { b: { 0: 'Town/City/District is mandatory', 2: 'Town/City/District cannot be more than 50 characters' } },
  [ALT + 'StateCode']: {
    b: { 0: 'State is mandatory.' },
    v: ['State cannot be outside India, as you have selected country – India', "Please select state as 'Foreign' if country is selected other than India."],
  },
  [ALT + 'CountryCode']: { b: { 0: 'Country is mandatory in Part A General Information' }, v: ['Country cannot be other than India as you have selected an Indian state'] },
  [ALT + 'PinCode']: { b: { 0: 'Pin code is mandatory', 1: PIN_TEXT, 2: PIN_TEXT, 3: PIN_TEXT } },
  [ALT + 'ZipCode']: { b: { 0: ZIP_TEXT } },
  [FS + 'ReturnFileSec']: {
    b: { 0: 'Filing section is mandatory' },
    w: ['119(2)(b)-after condonation of delay should be filed after expiry of due date mentioned in 139(1)/139(4)'],
  },
  [FS + 'ReturnDetails.OrigRetFiledDate']: {
    b: { 3: 'Please enter valid date in valid format.' },
    v: ['Date of filing of original return cannot be prior to 01/04/2026 of AY 26-27', 'Date of filing of original return shall not be beyond system date.'],
  },
  [FS + 'ReturnDetails.NoticeNo']: {
    b: { 0: "'Unique number/ DIN is mandatory for 'Filed in response to notice u/s' is '139(9)/142(1)/148/153C' or Filed u/s is '119(2)(b)'" },
  },
  [FS + 'ReturnDetails.NoticeDateUnderSec']: {
    b: {
      0: "Date of notice or order is mandatory for 'Filed in response to notice u/s' is  '139(9)/142(1)/148/153C or Filed u/s is  139(9A)'",
      3: "Please enter a date in 'Date of notice /order' field in dd/mm/yyyy format",
    },
    v: ['Date of Notice/Order cannot be prior to 01/04/2026', 'Date cannot be greater than system date'],
  },
  [TR + 'Form10IEAEarlierAYOldRegime']: {
    b: { 0: 'Please select an option from Have you filed form 10IEA within due date  for any earlier assessment year for choosing old tax regime?' },
  },
  [TR + 'Form10IEAAssYear']: { b: { 0: "Please select a dropdown from 'Assessment year for which form 10IEA for choosing old tax regime was file'" } },
  [TR + 'Form10IEAEarlierAYAckOldRegime']: { b: { 0: "'Acknowledgement number of form 10-IEA' is mandatory." } },
  [TR + 'F10IEAEarlierAYNewRegime']: {
    b: {
      0: "Please select an option from the dropdown for 'Have you filed ITR 3/4 in past and have re-entered new tax regime by filing form 10IEA for any assessment year subsequent to assessment year in which first form 10IEA was filed for choosing old tax regime? '",
    },
  },
  [TR + 'AssYrF10IEANewTaxReg']: {
    b: { 0: "Please select a dropdown from 'Assessment year for which form 10IEA for choosing new tax regime was filed'" },
    v: [
      'The assessment year of Form 10IEA in field A23(A)(ii)(a) filed for re-entering into new tax regime shall be subsequent to assessment year in which first form 10IEA was filed for choosing old tax regime.',
    ],
  },
  [TR + 'Form10IEAEarlierAYAckNewRegime']: { b: { 0: ACK_OTHER } },
  [TR + 'F10IEAAckNoCurrAYNewTax']: { b: { 0: ACK_OTHER } },
  [TR + 'F10IEAAckNoCurrAYOldTax']: { b: { 0: ACK_OTHER } },
  [TR + 'F10IEACurrAYOldRegime']: {
    b: {
      0: "Please select a dropdown from 'If answer to A23 is No, have you furnished  form 10IEA within due date for current assessment year for choosing old tax regime?",
    },
  },
  [TR + 'F10IEADateCurrAYNewTax']: {
    b: { 0: 'Please enter Date of filing', 3: 'Please enter valid date in valid format.' },
    v: [
      'Date of filing of Form 10IEA cannot be prior to  01/04/2026.',
      'Date of filing of Form 10IEA filed for re-entering in new tax regime in AY 2026-27 cannot be after 31/12/2026',
      'Date of filing Form 10IEA shall not be beyond system date.',
    ],
  },
  [TR + 'F10IEADateCurrAYOldTax']: {
    b: { 0: 'Date of filing of Form 10-IEA for AY 2026-27 is mandatory', 3: 'Please enter valid date in valid format.' },
    v: [
      'Date of filing of Form 10IEA for AY 2026-27 cannot be prior to  01/04/2026',
      'Since form 10IEA is filed after due date i.e. 31/08/2026 please select appropriate option',
      'Date of filing Form 10IEA shall not be beyond system date.',
    ],
  },
  [SP + 'SeventhProvisio139']: {
    b: {
      0: "Selection of either of the options for 'Are you filing return of income under Seventh proviso to section 139(1) but otherwise not required to furnish return of income?' is mandatory.",
    },
  },
  [SP + 'AmtSeventhProvisio139ii']: { b: { 0: 'Please enter the amount', 1: 'Amount entered cannot be less than or equal to Rs. 2 Lakhs' } },
  [SP + 'AmtSeventhProvisio139i']: { b: { 0: 'Please enter the amount', 1: 'Amount entered cannot be less than or equal to Rs. 1 Lakh' } },
  [SP + 'AmtSeventhProvisio139iii']: { b: { 1: 'Amount entered cannot be less than or equal to Rs. 1 Crore' } },
  [SP + 'Clauseiv7provisio139iDtls']: { v: ['Please select at least one of the conditions prescribed under clause (iv) of seventh proviso to section 139(1)'] },
  [SP + 'Clauseiv7provisio139iDtls.Clauseiv7provisio139iNature']: {
    b: { 0: 'Please select atleeast one of the conditions prescribed under clause (iv) of seventh proviso to section 139(1)' },
  },
  [SP + 'Clauseiv7provisio139iDtls.Clauseiv7provisio139iAmount']: {
    b: { 0: 'Amount field is mandatory for the selected drop-down' },
    v: [
      "Please select radio button as 'No' if aggregate of tax deducted at source and tax collected at source during the previous year, in the case of the person, is less than twenty-five thousand rupees (or fifty-thousand for senior citizen)",
      "Please select radio button as 'No' if total deposits in a savings bank account is less than fifty lakh rupees in the previous year",
      "Please select radio button as 'No' if 'total sales, turnover or gross receipts, as the case may be, of the person in the business is less than sixty lakh rupees during the previous year",
      "Please select radio button as 'No' if the total gross receipts of the person in profession is less than ten lakh rupees during the previous year",
    ],
  },
  [FS + 'AsseseeRepFlg']: { b: { 0: 'Please select whether return is filed by Representative assessee.' } },
  [REP + 'RepName']: { b: { 0: 'Please enter the Name of representative assessee', 2: 'Name of representative assessee cannot exceed 125 characters' } },
  [REP + 'RepEmailID']: {
    b: { 0: 'Email Address is mandatory', 2: 'Email Address cannot be more than 125 characters', 3: 'Email Address entered is invalid' },
  },
  [REP + 'Repcontact.CountryCodeRepMobileNo']: {
    b: { 0: 'Country Code in  Contact No. of Representative assessee in Sheet: Personal Information is mandatory.' },
  },
  [REP + 'Repcontact.RepMobileNo']: {
    b: { 0: 'Mobile No. in  Contact No. of Representative assessee in Sheet: Personal Information is mandatory.', 3: 'Please enter a valid Mobile Number' },
    v: ['Please enter a valid 10 digit Mobile Number.', "Mobile Number cannot begin with '0'."],
  },
  [BANK]: { v: [NOMINATE] },
  [BANK + '.IFSCCode']: {
    b: {
      0: 'IFS code is mandatory in bank details',
      3: 'IFSC Code should be exactly 11 characters, First 4 characters should be alphabets, 5th character must be zero (0) and remaining 6 should be either numeric or alphabets in Bank Details.',
    },
    v: ['Please enter a valid IFSC in Bank Details.'],
  },
  [BANK + '.BankName']: { b: { 0: 'Please enter the Bank name in Bank Details.' } },
  [BANK + '.BankAccountNo']: { b: { 0: 'Please enter the Account Number in Bank Details.' } },
  [BANK + '.AccountType']: { b: { 0: "Please select the 'Type of Account'", 4: "Please select the 'Type of Account'" } },
  [BANK + '.UseForRefund']: {
    v: [NOMINATE, 'Bank account with type “Others” cannot be selected for refund credit as its not eligible for refund.'],
  },
};
