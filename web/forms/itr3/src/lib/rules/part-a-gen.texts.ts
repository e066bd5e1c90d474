// Part A General's message texts (the rules find them by text in the field
// table, which takes them from PART_A_GEN_MESSAGES) and its two address blocks.
import { addressMessages, PART_A_PRIMARY_ADDRESS, PART_A_SECONDARY_ADDRESS } from 'orvane-shared/lib/form-kit/address-rules';
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { PART_A_GEN_FIELD_TEXTS } from './part-a-gen.field-texts';
import { AI, FS, PI } from './part-a-gen.ids';

export { AI, FS, PI };

export const PRIMARY_ADDRESS = PART_A_PRIMARY_ADDRESS;
export const SECONDARY_ADDRESS = PART_A_SECONDARY_ADDRESS;

const dueDate = (date: string, why: string) =>
  `Due date cannot be ${date}, if ${why}. Please select correct dropdown for due date of filing of return of income in schedule Part A General.`;
const clauseIv = (what: string) => `Please select appropriate option if ${what}`;

export const T = {
  dob: 'The date should not be on or after 01/04/2026 for A.Y. 2026-27',
  commencementLate: 'Date of commencement should not be after 31/03/2026 for AY 2026-27',
  commencementBeforeBirth: 'Date of commencement of business cannot be before date of birth/formation',
  aadhaar: 'Aadhaar Number should not be all Zeros or all ones',
  country: 'Country cannot be other than India as you have selected an Indian state',
  secondaryAdd: 'Is the secondary address same as primary address? is mandatory',
  stdLong: "STD/ISD code- STD/ISD Code should not be more than 5 digits (do not prefix '0' before STD/ISD code)' in schedule Part A General.",
  stdZero: "STD/ISD Code cannot begin with '0'.",
  phone: "Invalid Phone Number. STD/ISD Code + Landline Number should be 12 digits and cannot begin with '0' in schedule Part A General.",
  mobileZero: "Primary Mobile Number cannot begin with '0'.",
  mobileIndia: 'Please enter a valid 10 digit Primary Mobile Number in Part A General.',
  mobileForeign: 'Please enter a valid Primary Mobile Number in Part A General.',
  mobileSecZero: "Secondary Mobile Number cannot begin with '0' in schedule Part A General.",
  mobileSecIndia: 'Please enter a valid 10 digit Secondary Mobile Number in Part A General.',
  mobileSecForeign: 'Please enter a valid Secondary Mobile Number in Part A General.',
  emailSecOnly: 'At least one mail id should be of tax payer himself in schedule Part A General',
  emailSame: 'Please provide alternate E-mail ID',
  due31Aug: dueDate('31st August', 'liable for audit'),
  due31Oct: dueDate('31st October', 'not liable to audit u/s 44AB'),
  due30Nov: dueDate('30th November', 'not liable to audit u/s 92E'),
  updatedReturn:
    'Updated returns under section 139(8A) cannot be prepared in this utility. Please choose another section of filing, or file the updated return on the portal.',
  section20: 'Section 119(2)(b) should be filed after expiry of due date mentioned in 139(1)/139(4) in Part A - General',
  businessIncome:
    "Please select Yes for 'Do you have income from business or profession for current AY' if you have any income from Business or Profession.",
  origAfter: 'Date of filing of original return shall not be beyond system date.',
  origBefore: 'Date of filing of original return is mandatory In Sheet: Personal Information and cannot be prior to 01/04/2025',
  noticeBefore: 'Date of notice or Order cannot be prior to 01/04/2025',
  noticeAfter: 'The date shall not be greater then system date',
  ack10IEAOld: 'Please enter the correct Acknowledgement Number of Form 10IEA filed for choosing old tax regime.',
  f10ieaBefore: 'Date of filing of Form 10IEA  for AY 2026-27 cannot be prior to  01/04/2026.',
  f10ieaNewLate: 'Since form 10IEA for AY 2026-27 is filed after due date please select appropriate option',
  f10ieaAfter: 'Date of filing Form 10IEA shall not be beyond system date.',
  f10ieaOldLate:
    'Since form 10IEA for AY 2026-27 is filed after due date, old tax regime is not applicable to you. Please recheck the due date, date of filing of Form 10IEA and the option chosen to avoid any adjustment by the department',
  newRegime: 'Furnish ITR in New tax regime.',
  oldRegime: 'Furnish ITR in Old tax regime.',
  belatedNewRegime:
    'A return filed after the due date without income from business or profession cannot opt for the old tax regime (section 115BAC(6)): it is computed in the new tax regime.',
  amt139i: 'Amount entered cannot be less than or equal to Rs 1 Crore',
  amt139ii: 'Amount entered cannot be less than or equal to Rs 2 Lakhs',
  amt139iii: 'Amount entered cannot be less than or equal to Rs 1 Lakhs',
  clauseIv1: clauseIv("'total sales, turnover or gross receipts, as the case may be, of the person in the business is less than sixty lakh rupees during the previous year"),
  clauseIv2: clauseIv('the total gross receipts of the person in profession is less than ten lakh rupees during the previous year'),
  clauseIv3:
    'Please select  appropriate option if aggregate of tax deducted at source and tax collected at source during the previous year, in the case of the person, is less than twenty-five thousand rupees (or fifty-thousand for resident senior citizen)',
  clauseIv4: clauseIv('total deposits in a savings bank account is less than fifty lakh rupees in the previous year'),
  jurisdiction: 'At least one Jurisdiction is mandatory as you selected Non-resident Individual in schedule Part A General',
  stay365: 'Total period of stay in India during the previous year cannot be more than 365 days.',
  stay1461: 'Total period of stay in India during the 4 preceding years cannot be more than 1461 days.',
  repMobileIndia: 'Please enter a valid 10 digit Contact Number of  representative assessee in schedule Part A General',
  repMobileZero: "Contact Number of representative assessee cannot begin with '0' in schedule Part A General",
  repMobileForeign: 'Please enter a valid Contact Number of representative assessee in schedule Part A General',
  portuguese:
    "Please enter your share of receipts in all income heads other than 'Income from Salary' .The share of income of the spouse should be filled in Schedule 5A",
  representative:
    'Details of representative assessee is mandatory as the return is being filed by representative  in Part-A General Information.',
  director:
    "If field 'Whether you were Director in a company at any time during the previous year?' is 'Yes' then at least one row is mandatory.",
  unlistedRow:
    "If field 'Whether you have held unlisted equity shares at any time during the previous year? ' is 'Yes' then at least 1 row is mandatory except 'Shares acquired during the year' and 'Shares transferred during the year'.",
  issueAndPurchase: 'Please enter details of Issue Price & Purchase Price in separate Rows in schedule Part A General',
  purchaseLate: 'Date cannot be beyond 31 March 2026 of such AY',
  audit31Aug: "Please select correct due date for filing return of income as you have selected Yes for ''Are you liable for audit under section 44AB?''",
  auditLiability: 'Please check your liability for audit as per the inputs provided at sl. no. a2i, a2ii or a2iii in Schedule Part A General Information',
  bii: 'Please select an appropriate condition by virtue of which you are liable for audit under section 44AD/44ADA/44AE/44BB in Audit information',
  audit92E: "Please select correct due date for filing return of income as you have selected Yes for 'Are you liable for Audit u/s 92E'",
  auditReportBefore: 'Date of furnishing of audit report in Part-A General  should not be less than 01/04/2026',
  auditReportAfter: 'Date of furnishing of audit report  in sheet Audit information should not be greater than system date',
  auditorId: 'Please enter the PAN/ Aadhaar of the proprietorship in schedule Part A General',
  ack44AB: 'Please enter correct acknowledgement number of audit report in Schedule Part A General',
  audit92EBefore: 'Date of audit report in Part-A General should not be less than 01/04/2026',
  auditAfterFiling: 'Invalid date: date cannot be greater than date of filing of the return',
  otherAuditBefore: 'Date of audit report should not be less than 01/04/2026 in schedule Part A General.',
  otherActBefore: 'Date should not be prior to 01/04/2026 in schedule Part A General',
  sameCode: 'Same business code cannot be selected more than once',
  noCode: "'At least one Business Code is mandatory either in Schedule Nature of Business or at Point-61 or 62 or 63 in Schedule Profit & Loss A/c'",
} as const;

const SH = `${FS}HeldUnlistedEqShrPrYr.HeldUnlistedEqShrPrYrDtls.`;
const b0 = (text: string): FieldMessagesSpec => ({ b: { 0: text } });

const OWN_MESSAGES: Record<string, FieldMessagesSpec> = {
  ...addressMessages(PRIMARY_ADDRESS),
  ...addressMessages(SECONDARY_ADDRESS),
  [`${PI}Status`]: b0("Status in Sheet Personal Information is mandatory in schedule Part A General'"),
  [`${PI}DOB`]: { b: { 0: 'Please enter Date of Birth / Formation', 3: 'Please enter the date in DD/MM/YYYY format' }, v: [T.dob] },
  PartA_GEN1: { v: [T.dob] },
  [`${PI}DateofBusCommencement`]: { b: { 3: 'Please enter valid date of commencement in valid format.' }, v: [T.commencementLate, T.commencementBeforeBirth] },
  [`${PI}AadhaarCardNo`]: { b: { 3: 'Invalid Aadhaar.Please enter valid aadhaar number in schedule Part A General' }, v: [T.aadhaar] },
  [`${PI}Address.CountryCode`]: { v: [T.country, 'Country cannot be India since state is Foreign'] },
  [`${PI}SecondaryAdd`]: b0('Kindly select the appropriate option for secondary address in Schedule Part A General'),
  'PartA_GEN.PartA_GEN_Gr917': { v: [T.secondaryAdd] },
  [`${PI}Address.Phone.STDcode`]: { b: { 2: T.stdLong }, v: [T.stdZero] },
  [`${PI}Address.Phone.PhoneNo`]: { b: { 3: 'Invalid Residential/Office Phone Number in schedule Part A General' }, v: [T.phone] },
  [`${PI}Address.MobileNo`]: {
    b: { 0: 'Primary Mobile number  in Sheet: Personal Information is mandatory in Part A General.', 3: 'Please enter a valid Primary Mobile Number in Part A General.' },
    v: [T.mobileZero, T.mobileIndia, T.mobileForeign],
  },
  [`${PI}Address.MobileNoSec`]: { b: { 3: T.mobileSecForeign }, v: [T.mobileSecZero, T.mobileSecIndia, T.mobileSecForeign] },
  [`${PI}Address.EmailAddressSec`]: { v: [T.emailSecOnly, T.emailSame] },
  [`${FS}ItrFilingDueDate`]: { b: { 0: 'Please select the dropdown for Due date for filing return of income' }, v: [T.due31Aug, T.due31Oct, T.due30Nov] },
  [`${FS}ReturnFileSec`]: { b: { 0: 'Filed u/s or Filed in response to notice u/s in Part A General is mandatory.' }, v: [T.updatedReturn], w: [T.section20] },
  [`${FS}IncFrmBusOrProf`]: {
    b: { 0: "Please select correct option for 'Do you have income from business or profession for current AY'" },
    v: [T.businessIncome],
  },
  [`${FS}OrigRetFiledDate`]: { v: [T.origAfter, T.origBefore] },
  [`${FS}NoticeDate`]: { v: [T.noticeBefore, T.noticeAfter] },
  [`${FS}Form10IEAEarlierAYAckOldRegime`]: { b: { 1: T.ack10IEAOld, 2: T.ack10IEAOld }, v: [T.ack10IEAOld] },
  [`${FS}F10IEACurrAYNewRegime`]: { w: [T.newRegime, T.oldRegime] },
  [`${FS}OptOldRegimeCurrAY`]: { w: [T.belatedNewRegime] },
  [`${FS}F10IEADateCurrAYNewTax`]: { v: [T.f10ieaBefore, T.f10ieaNewLate, T.f10ieaAfter] },
  [`${FS}F10IEADateCurrAYOldTax`]: { v: [T.f10ieaBefore, T.f10ieaAfter], w: [T.f10ieaOldLate] },
  [`${FS}AmtSeventhProvisio139i`]: { b: { 1: T.amt139i }, v: [T.amt139i] },
  [`${FS}AmtSeventhProvisio139ii`]: { b: { 1: T.amt139ii }, v: [T.amt139ii] },
  [`${FS}AmtSeventhProvisio139iii`]: { b: { 1: T.amt139iii }, v: [T.amt139iii] },
  [`${FS}Clauseiv7provisio139iDtls.Clauseiv7provisio139iNature`]: b0('Please select a drop-down'),
  [`${FS}Clauseiv7provisio139iDtls.Clauseiv7provisio139iAmount`]: {
    b: { 0: 'Amount field is mandatory for the selected drop-down' },
    v: [T.clauseIv1, T.clauseIv2, T.clauseIv3, T.clauseIv4],
  },
  [`${FS}JurisdictionResPrevYr.JurisdictionResPrevYrDtls`]: { v: [T.jurisdiction] },
  [`${FS}TotalPrStayIndiaPrevYr`]: { v: [T.stay365] },
  [`${FS}TotalPrStayIndia4PrecYr`]: { v: [T.stay1461] },
  [`${FS}AssesseeRep.RepMobileNo`]: { v: [T.repMobileIndia, T.repMobileZero, T.repMobileForeign] },
  [`${FS}PortugeseCC5A`]: { b: { 0: 'Whether governed by Portuguese Civil code is mandatory in Part A General.' }, w: [T.portuguese] },
  [`${FS}AsseseeRepFlg`]: { b: { 0: 'Please select whether return is filed by Representative in schedule Part A General' }, v: [T.representative] },
  [`${FS}CompDirectorPrvYrFlg`]: { v: [T.director] },
  [`${FS}HeldUnlistedEqShrPrYrFlg`]: { v: [T.unlistedRow] },
  [`${SH}IssuePricePerShare`]: { v: [T.issueAndPurchase] },
  [`${SH}PurchasePricePerShare`]: { v: [T.issueAndPurchase] },
  [`${SH}DateOfSubscrPurchase`]: { v: [T.purchaseLate] },
  [`${AI}LiableSec44ABflg`]: { v: [T.audit31Aug], w: [T.auditLiability] },
  [`${AI}Cndnfor44AB`]: { v: [T.bii] },
  [`${AI}LiableSec92Eflg`]: { v: [T.audit92E] },
  [`${AI}AuditReportFurnishDate`]: { v: [T.auditReportBefore, T.auditReportAfter] },
  [`${AI}AudFrmAadhaar`]: { v: [T.auditorId] },
  [`${AI}AckNum44AB`]: { v: [T.ack44AB] },
  [`${AI}AuditDetails92E.DateOfAudit`]: { v: [T.audit92EBefore, T.auditAfterFiling] },
  [`${AI}AuditDetails.DateOfAudit`]: { v: [T.otherAuditBefore, T.auditAfterFiling] },
  [`${AI}AuditReportDetails.DateOfAudit`]: { v: [T.otherActBefore] },
  'PartA_GEN2.NatOfBus.NatureOfBusiness.Code': { b: { 0: 'Please select  Nature of Business from the drop down in schedule Nature of Business.' }, v: [T.sameCode] },
  'PartA_GEN2.NatOfBus': { v: [T.noCode] },
};

/** The rule messages above with the fields' own basic texts. */
export const PART_A_GEN_MESSAGES: Record<string, FieldMessagesSpec> = { ...OWN_MESSAGES };
for (const [id, b] of Object.entries(PART_A_GEN_FIELD_TEXTS)) {
  const own = OWN_MESSAGES[id];
  PART_A_GEN_MESSAGES[id] = { ...own, b: { ...own?.b, ...b } };
}
