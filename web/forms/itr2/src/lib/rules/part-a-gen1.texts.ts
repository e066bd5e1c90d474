// Part A General's message texts and its two address blocks. The texts stand
// once here: the rules find them by text in the field table, the message
// table (definition/messages.ts) takes them from GEN1_MESSAGES.
import { addressMessages, PART_A_PRIMARY_ADDRESS, PART_A_SECONDARY_ADDRESS } from 'orvane-shared/lib/form-kit/address-rules';
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';

export const PI = 'PartA_GEN1.PersonalInfo.';
export const FS = 'PartA_GEN1.FilingStatus.';

export const PRIMARY_ADDRESS = PART_A_PRIMARY_ADDRESS;
export const SECONDARY_ADDRESS = PART_A_SECONDARY_ADDRESS;

const panText = (letter: string) =>
  `Invalid PAN format. PAN format should be First 5 Alphabets, next 4 digits, then 1 Alphabet. The fourth digit (alphabet) should be ${letter}.`;

export const T = {
  panH: panText('H'),
  panP: panText('P'),
  dob: 'The date should not be on or after 01/04/2026 for A.Y. 2026-27',
  aadhaar: 'Aadhaar Number should not be all Zeros or all ones',
  secondaryAdd: 'Is the secondary address same as primary address? is mandatory',
  stdZero: "STD/ISD Code cannot begin with '0' in Part A General.",
  phone: "Invalid Phone Number. STD Code + Landline Number should not be more than 12 digits and cannot begin with '0' in Part A General",
  mobileZero: "Primary Mobile number cannot begin with '0' in Part A General.",
  mobileIndia: 'Please enter a valid 10 digit Primary Mobile number in Part A General.',
  mobileForeign: 'Please enter a valid Primary Mobile number in Part A General.',
  mobileSecZero: "Secondary Mobile Number cannot begin with '0' in Part A General.",
  mobileSecIndia: 'Please enter a valid 10 digit Secondary Mobile Number in Part A General.',
  mobileSecForeign: 'Please enter a valid Secondary Mobile Number in Part A General.',
  repMobileIndia: 'Please enter a valid 10 digit Contact Number of  representative assessee in schedule Part A General.',
  repMobileZero: "Contact Number of  representative assessee cannot begin with '0'.",
  section20: '139(9A)- After condonation of delay  u/s 119(2)(b)  should be filed after expiry of due date mentioned in 139(1)/139(4).',
  receipt15: 'Receipt number cannot exceed 15 digits in Part A- General information',
  origBefore: 'Date of filing of original return cannot be prior to 01/04/2026 of AY 26-27',
  origAfter: 'Date of filing of original return shall not be beyond system date',
  noticeBefore: 'Date should not be before 01/04/2026 for AY 2026-27',
  noticeAfter: 'The date cannot be greater than system date',
  amt139i: 'Amount entered cannot be less than or equal to Rs 1 Crore',
  amt139ii: 'Amount entered cannot be less than or equal to Rs 2 Lakhs',
  amt139iii: 'Amount entered cannot be less than or equal to Rs 1 Lakhs',
  clauseIvRows:
    'Amount field is mandatory as ‘Yes’ is selected for “other conditions  prescribed under clause (iv) of seventh proviso to section 139(1)',
  clauseIv1:
    "Please select radio button as 'No' if aggregate of tax deducted at source and tax collected at source during the previous year, in the case of the person, is less than twenty-five thousand rupees (or fifty-thousand for resident senior citizen)",
  clauseIv2:
    "Please select radio button as 'No' if total deposits in one or more savings bank account is less than fifty lakh rupees in the previous year",
  jurisdiction: 'At least one country or territory is mandatory in Part A General as you selected Non-resident Individual',
  stay365: 'Total period of stay in India during the previous year cannot be more than 365 days.',
  stay1461: 'Total period of stay in India during the previous year cannot be more than 1461 days.',
  portuguese:
    "Please enter your share of income in all income  heads other than 'Income from Salary' .The share of income of the spouse should be filled in Schedule 5A",
  director:
    "Since 'Yes' is selected for the question 'Whether you were Director in a company at any time during the previous year?', please furnish the details.",
  unlistedRow: 'At least one row shall be mandatory.',
  issueAndPurchase:
    'Please enter details of Issue Price & Purchase Price in separate Rows in which you have held unlisted shares at any time during the previous year in part A General',
  purchaseDate: 'Date of purchase or subscription should not be before 01/04/2025 & should not be after 31/03/2026.',
} as const;

const SH = `${FS}HeldUnlistedEqShrPrYr.HeldUnlistedEqShrPrYrDtls.`;

export const GEN1_MESSAGES: Record<string, FieldMessagesSpec> = {
  ...addressMessages(PRIMARY_ADDRESS),
  ...addressMessages(SECONDARY_ADDRESS),
  [`${PI}PAN`]: { v: [T.panH, T.panP] },
  [`${PI}DOB`]: { v: [T.dob] },
  [`${PI}AadhaarCardNo`]: { v: [T.aadhaar] },
  'PartA_GEN1.PartA_GEN1_Gr849': { v: [T.secondaryAdd] },
  PartA_GEN1: { v: [T.dob] },
  [`${PI}Address.Phone.STDcode`]: { v: [T.stdZero] },
  [`${PI}Address.Phone.PhoneNo`]: { v: [T.phone] },
  [`${PI}Address.MobileNo`]: { v: [T.mobileZero, T.mobileIndia, T.mobileForeign] },
  [`${PI}Address.MobileNoSec`]: { v: [T.mobileSecZero, T.mobileSecIndia, T.mobileSecForeign] },
  [`${FS}AssesseeRep.RepMobileNo`]: { v: [T.repMobileIndia, T.repMobileZero] },
  [`${FS}ReturnFileSec`]: { w: [T.section20] },
  [`${FS}ReceiptNo`]: { v: [T.receipt15] },
  [`${FS}OrigRetFiledDate`]: { v: [T.origBefore, T.origAfter] },
  [`${FS}NoticeDate`]: { v: [T.noticeBefore, T.noticeAfter] },
  [`${FS}AmtSeventhProvisio139i`]: { v: [T.amt139i] },
  [`${FS}AmtSeventhProvisio139ii`]: { v: [T.amt139ii] },
  [`${FS}AmtSeventhProvisio139iii`]: { v: [T.amt139iii] },
  [`${FS}Clauseiv7provisio139iDtls`]: { v: [T.clauseIvRows] },
  [`${FS}Clauseiv7provisio139iDtls.Clauseiv7provisio139iAmount`]: { v: [T.clauseIv1, T.clauseIv2] },
  [`${FS}JurisdictionResPrevYr.JurisdictionResPrevYrDtls`]: { v: [T.jurisdiction] },
  [`${FS}TotalPrStayIndiaPrevYr`]: { v: [T.stay365] },
  [`${FS}TotalPrStayIndia4PrecYr`]: { v: [T.stay1461] },
  [`${FS}PortugeseCC5A`]: { w: [T.portuguese] },
  [`${FS}CompDirectorPrvYr.CompDirectorPrvYrDtls`]: { v: [T.director] },
  [`${FS}HeldUnlistedEqShrPrYr.HeldUnlistedEqShrPrYrDtls`]: { v: [T.unlistedRow] },
  [`${SH}IssuePricePerShare`]: { v: [T.issueAndPurchase] },
  [`${SH}PurchasePricePerShare`]: { v: [T.issueAndPurchase] },
  [`${SH}DateOfSubscrPurchase`]: { v: [T.purchaseDate] },
};
