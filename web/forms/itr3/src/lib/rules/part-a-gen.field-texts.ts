// Part A General's own texts of the basic checks, by field: what a missing
// value (0), a value below (1) or above (2) its bounds, a wrong form (3) and a
// code not in the list (4) show instead of the common fallbacks.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { AI, FS, PI } from './part-a-gen.ids';

type Slots = NonNullable<FieldMessagesSpec['b']>;

const AD = `${PI}Address.`;
const ALT = `${PI}AlternateAddress.`;
const DIR = `${FS}CompDirectorPrvYr.CompDirectorPrvYrDtls.`;
const FIRM = `${FS}PartnerInFirm.PartnerInFirmDtls.`;
const SH = `${FS}HeldUnlistedEqShrPrYr.HeldUnlistedEqShrPrYrDtls.`;
const REP = `${FS}AssesseeRep.`;
const OTH = `${AI}AuditDetails.`;
const ACT = `${AI}AuditReportDetails.`;
const NOB = 'PartA_GEN2.NatOfBus.NatureOfBusiness.';

const PART_A = 'in schedule Part A General';
const tooLong = (what: string, tail = ` ${PART_A} under Personal Information`) => `${what} cannot be more than 50 characters${tail}`;
const panForm = `Invalid PAN. PAN format should be First 5 Alphabets, next 4 digits, then 1 Alphabet ${PART_A}`;
const ack = 'Invalid Acknowledgement number. Please retry in Schedule Part A General';
const dateForm = `Please enter valid date in dd/mm/yyyy format ${PART_A}`;
/** The same text for a wrong value of every kind: below, above and out of form. */
const anyWrong = (text: string): Slots => ({ 1: text, 2: text, 3: text });
const seventh = (question: string) =>
  `Selection of either of the options for '${question}' is mandatory in Part A General Information in Part A General Information`;
const SEVENTH_I = seventh('Have you deposited amount or aggregate of amounts exceeding Rs. 1 Crore in one or more current account during the previous year?');
const SEVENTH_II = seventh('Have you incurred expenditure of an amount or aggregate of amount exceeding Rs. 2 lakhs for travel to a foreign country for yourself or for any other person');
const SEVENTH_III = seventh('Have you incurred expenditure of amount or aggregate of amount exceeding Rs. 1 lakh on consumption of electricity during the previous year');

/** The address lines' texts: the secondary address has the same, but for the country's and the road's. */
function addressLines(base: string, road: string, country: string): Record<string, Slots> {
  return {
    [`${base}ResidenceNo`]: { 0: 'Flat/ Door/ Building in Sheet: Personal Information is mandatory in schedule Part A General', 2: tooLong('Flat/ Door/ Building') },
    [`${base}ResidenceName`]: { 2: tooLong('Name of Premises / Building / Village') },
    [`${base}RoadOrStreet`]: { 2: road },
    [`${base}LocalityOrArea`]: {
      0: 'Area/ Locality in Sheet: Personal Information is mandatory in schedule Part A General under Personal Information',
      2: tooLong('Area/ Locality'),
    },
    [`${base}CityOrTownOrDistrict`]: { 0: 'Town/City/District in Sheet: Personal Information is mandatory in schedule Part A General', 2: tooLong('Town/City/District', ` ${PART_A}`) },
    [`${base}StateCode`]: { 0: 'State in Sheet: Personal Information is mandatory in schedule Part A General' },
    [`${base}CountryCode`]: { 0: country },
    [`${base}PinCode`]: {
      0: 'Pin code is mandatory in tab: Personal Information in schedule Part A General',
      ...anyWrong('Pin Code must be exactly 6 digits and should not start with zero in schedule Part A General'),
    },
    [`${base}ZipCode`]: { 0: "Zip Code is compulsory, if there is no Zip Code then select 'No ZIP Code in schedule Part A General" },
  };
}

const email = { 2: 'Email Address cannot be more than 125 characters in schedule Part A General', 3: 'Invalid E-mail ID. Please retry in schedule Part A General' };

export const PART_A_GEN_FIELD_TEXTS: Record<string, Slots> = {
  ...addressLines(AD, tooLong('Road/ Street/Post office'), 'Country in Sheet: Personal Information is mandatory.'),
  ...addressLines(ALT, `${tooLong('Road/ Street/Post office')}'`, 'Country is mandatory in tab: Part A General Information in Part A General'),
  [`${AD}EmailAddress`]: { 0: 'Primary Email ID of the taxpayer in Sheet: Personal Information is mandatory in schedule Part A General', ...email },
  [`${AD}EmailAddressSec`]: email,
  [`${AD}CountryCodeMobile`]: { 0: 'Country Code in Mobile Number1 in Sheet: Personal Information is mandatory in Part A General .' },
  [`${AD}CountryCodeMobileNoSec`]: { 0: 'Country Code in Mobile Number2 in Sheet: Personal Information is mandatory in Part A General .' },
  // Return section, original return and notice.
  [`${FS}ReceiptNo`]: { 0: 'Receipt no. is mandatory in schedule Part A General', ...anyWrong('Invalid Receipt number. Please retry in schedule Part A General') },
  [`${FS}OrigRetFiledDate`]: {
    0: 'Date of filing of original return is mandatory In Sheet: Personal Information and cannot be prior to 01/04/2025',
    3: dateForm,
  },
  [`${FS}NoticeNo`]: {
    0: "'Unique number is mandatory for 'Filed in response to notice u/s' is  '139(9)/142(1)/148/153C' or Filed u/s is '119(2)(b)-after condonation of delay in Part A General Information.'.",
    2: 'Unique number cannot exceed 100 characters in Part A General Information',
  },
  [`${FS}NoticeDate`]: { 0: `Please enter the date of Notice u/s 139(9)/142(1)/148/153C/119(2)(b)/section 139 read with section 92CD ${PART_A}` },
  // The Form 10-IEA questions.
  [`${FS}Form10IEAEarlierAYOldRegime`]: { 0: 'Please select option for have you filed form10IEA within due date for any earlier assessment year' },
  [`${FS}Form10IEAAssYear`]: { 0: 'Please enter Assessment year for which Form 10IEA for choosing old tax regime was filed' },
  [`${FS}Form10IEAEarlierAYAckOldRegime`]: { 0: 'Please enter acknowledgement number of Form 10IEA filed for choosing old tax regime.' },
  [`${FS}F10IEAEarlierAYNewRegime`]: {
    0: 'Please select If you have re-entered new tax regime by filing form 10IEA for any assessment year subsequent to assessment year in which first form 10IEA was filed for choosing old tax regime?',
  },
  [`${FS}AssYrF10IEANewTaxReg`]: { 0: 'Please select Assessment Year in which you have re-entered into the New Tax Regime' },
  [`${FS}Form10IEAEarlierAYAckNewRegime`]: {
    0: 'Please fill the Acknowledgement Number at Sl. No. A19(b)(I)(A)(ii)(a) of Part A General',
    ...anyWrong('Please enter the correct Acknowledgement Number at Sl. No. A19(b)(I)(A)(ii)(a) of Part A General'),
  },
  [`${FS}F10IEACurrAYNewRegime`]: { 0: 'Please select whether you have furnished Form 10IEA for re-entering in New Tax Regime in current AY' },
  [`${FS}F10IEADateCurrAYNewTax`]: { 0: 'Please enter the date of filing of Form 10IEA for AY 2026-27.', 3: 'Please enter valid date in valid format.' },
  [`${FS}F10IEAAckNoCurrAYNewTax`]: {
    0: 'Please enter Form 10IEA acknowledgement number for which this form for re-entering into New tax regime was filed.',
    ...anyWrong('Please enter Form 10IEA acknowledgement number for which this form for re-entering into New tax regime was filed.'),
  },
  [`${FS}F10IEACurrAYOldRegime`]: { 0: 'Please select option if you have furnished Form 10IEA for choosing Old Tax Regime in current AY.' },
  [`${FS}F10IEADateCurrAYOldTax`]: {
    0: 'Please enter the date of filing of Form 10IEA for AY 2026-27.',
    3: 'Please enter correct date in dd/mm/yyyy format for Form 10IEA for AY 2026-27.',
  },
  [`${FS}F10IEAAckNoCurrAYOldTax`]: { 0: 'Please enter Form 10IEA acknowledgement number for AY 2026-27.', ...anyWrong('Please enter Form 10IEA acknowledgement number for AY 2026-27.') },
  [`${FS}OptOldRegimeCurrAY`]: { 0: 'Please select option if you wish to opt for old tax regime for the current Assessment Year.' },
  // Seventh proviso: each amount repeats its question's text when missing.
  [`${FS}SeventhProvisio139`]: { 0: seventh('Are you filing return of income under Seventh proviso to Section 139(1)') },
  [`${FS}DepAmtAggAmtExcd1CrPrYrFlg`]: { 0: SEVENTH_I },
  [`${FS}AmtSeventhProvisio139i`]: { 0: SEVENTH_I },
  [`${FS}IncrExpAggAmt2LkTrvFrgnCntryFlg`]: { 0: SEVENTH_II },
  [`${FS}AmtSeventhProvisio139ii`]: { 0: SEVENTH_II },
  [`${FS}IncrExpAggAmt1LkElctrctyPrYrFlg`]: { 0: SEVENTH_III },
  [`${FS}AmtSeventhProvisio139iii`]: { 0: SEVENTH_III },
  // Residence and declarations.
  [`${FS}ResidentialStatus`]: { 0: 'Residential Status in Sheet: Personal Information is mandatory in schedule Part A General' },
  [`${FS}ConditionsResStatus`]: { 0: 'Please select condition for residential status in schedule Part A General' },
  [`${FS}JurisdictionResPrevYr.JurisdictionResPrevYrDtls.JurisdictionResidence`]: {
    0: 'At least one Jurisdiction is mandatory as you selected Non-resident Individual in schedule Part A General',
  },
  [`${FS}JurisdictionResPrevYr.JurisdictionResPrevYrDtls.TIN`]: {
    0: 'At least one Taxpayer Identification Number is mandatory as you selected Non-resident Individual in schedule Part A General',
  },
  [`${FS}TotalPrStayIndiaPrevYr`]: { 2: 'Total period of stay in India during the previous year cannot be more than 365 days.' },
  [`${FS}TotalPrStayIndia4PrecYr`]: { 2: 'Total period of stay in India during the 4 preceding years cannot be more than 1461 days.' },
  [`${FS}BenefitUs115HFlg`]: { 0: 'Please select whether you want to claim the benefit u/s 115H or not in Part A General' },
  // Representative assessee.
  [`${REP}RepName`]: { 0: "'Please enter the Name of representative in schedule Part A General" },
  [`${REP}RepEmailID`]: {
    0: 'Email-id of representative assessee is mandatory in schedule Part A General',
    2: 'Email-Id of the representative assessee cannot be more than 125 characters in schedule Part A General',
    3: 'Please enter correct email-id of the representative assessee in schedule Part A General',
  },
  [`${REP}CountryCodeRepMobileNo`]: { 0: 'Country Code for contact number of representative assessee in Part A General  cannot be blank.' },
  [`${REP}RepMobileNo`]: { 0: 'Contact number of representative assessee is mandatory in schedule Part A General', ...anyWrong('Please enter a valid Mobile Number') },
  // Directorships, partnerships and unlisted shares.
  [`${FS}CompDirectorPrvYrFlg`]: { 0: 'Please select the dropdown Whether you are Director in a company? in schedule Part A General' },
  [`${DIR}NameOfCompany`]: { 0: 'Please enter Name of company in which you are director in schedule Part A General' },
  [`${DIR}CompanyType`]: { 0: 'Please select the dropdown whether company is Domestic or Foreign in schedule Part A General' },
  [`${DIR}PAN`]: { 0: 'Please enter PAN of company in which you are director in Part A General.', 2: 'Please enter a valid 10 digit PAN in Director detail table in Part A General.', 3: panForm },
  [`${DIR}SharesTypes`]: { 0: 'Please select the dropdown whether company is listed or unlisted in schedule Part A General' },
  [`${DIR}DIN`]: { 0: 'Please enter Director Identification Number (DIN) in schedule Part A General', 3: 'Please enter valid 8 digit DIN in schedule Part A General' },
  [`${FS}PartnerInFirmFlg`]: { 0: "Please select the dropdown 'Whether you are a Partner in a Firm?'" },
  [`${FIRM}NameOfFirm`]: { 0: 'Please enter the name of the Firm(s) in which you are a partner in schedule Part A General' },
  [`${FIRM}PAN`]: { 0: 'Please enter PAN of the Firm(s) in which you were a partner in schedule Part A General', 2: 'Please enter a valid 10 digit PAN in schedule Part A General', 3: panForm },
  [`${FS}HeldUnlistedEqShrPrYrFlg`]: {
    0: 'Please select the dropdown Whether you have held unlisted equity shares at any time during the previous year? in schedule Part A General',
  },
  [`${SH}NameOfCompany`]: { 0: 'Please enter Name of company in which you have held unlisted equity shares at any time during the previous year in schedule Part A General' },
  [`${SH}CompanyType`]: { 0: 'Please select the dropdown whether company is Domestic or Foreign in schedule Part A General' },
  [`${SH}PAN`]: {
    0: 'Please enter PAN of company in which you have held unlisted equity shares at any time during the previous year in schedule Part A General',
    2: 'Please enter a valid 10 digit PAN in schedule Part A General',
    3: panForm,
  },
  [`${SH}OpngBalNumberOfShares`]: { 0: 'Please enter opening balance of no. of shares in schedule Part A General' },
  [`${SH}OpngBalCostOfAcquisition`]: { 0: 'Please enter cost of acquisition for opening balance of unlisted shares in schedule Part A General' },
  [`${SH}ShrAcqDurYrNumberOfShares`]: { 0: 'Please enter no. of shares acquired during the year in schedule Part A General' },
  [`${SH}DateOfSubscrPurchase`]: { 0: 'Please enter date of subscription/purchase shares acquired during the year in schedule Part A General' },
  [`${SH}FaceValuePerShare`]: { 0: 'Please enter face value per share in schedule Part A General' },
  [`${SH}IssuePricePerShare`]: { 0: 'Please enter Issue price per share.' },
  [`${SH}PurchasePricePerShare`]: { 0: 'Please enter Purchase price per share in schedule Part A General' },
  [`${SH}ShrTrnfNumberOfShares`]: { 0: 'Please enter no. of shares transferred during the year in schedule Part A General' },
  [`${SH}ShrTrnfSaleConsideration`]: { 0: 'Please enter sale consideration of shares transferred during the year in schedule Part A General' },
  [`${SH}ClsngBalNumberOfShares`]: { 0: 'Please enter closing balance of no. of shares in schedule Part A General' },
  [`${SH}ClsngBalCostOfAcquisition`]: { 0: 'Please enter cost of acquisition for closing balance of unlisted shares in schedule Part A General' },
  // Presence in India, IFSC, FPI and LEI.
  [`${FS}NriPEinIndia`]: { 0: 'Whether there is any permanent establishment (PE) in India? in schedule Part A General' },
  [`${FS}NriSEPinIndia`]: { 0: 'Please select Significant economic presence (SEP)  in India' },
  [`${FS}AggrPaymentTransac`]: {
    0: 'Please enter aggregate of payments arising from the transaction or transactions during the previous year as referred in Explanation 2A(a) to Section 9(1)(i)',
  },
  [`${FS}ForeignExchangeFlag`]: {
    0: 'Please select whether assessee is located in an International Financial Services Centre and derives income solely in convertible foreign exchange in Part A General in schedule Part A General',
  },
  [`${FS}FiiFpiFlag`]: { 0: 'Please select whether you are an FPI' },
  [`${FS}SebiRegnNo`]: { 0: 'Please enter the SEBI Registration Number' },
  [`${FS}LEIDtls.LEINumber`]: {
    0: 'Please enter the valid LEI Number in schedule Part A General.',
    ...anyWrong('Please enter the valid LEI Number in schedule Part A General'),
  },
  // Audit questions and reports.
  [`${AI}LiableSec44AAflg`]: { 0: 'Please select whether you liable to maintain accounts as per section 44AA in schedule Part A General' },
  [`${AI}IncDclrdUs`]: {
    0: 'Please select Whether assesee is declaring income under section 44AE/44B/44BB/44BBA/44DA/44DB/44BBC/44BBD in schedule Part A General Information',
  },
  [`${AI}TotalSalesExcOneCr`]: { 0: 'Please select the range of Total sales/turnover/gross receipts of business in schedule Part A General Information' },
  [`${AI}AgrOFAllAmtsRcvd`]: {
    0: 'Please select the percentage of amounts received in cash & non a/c payee cheque/ bank draft out of the aggregate receipts during the previous year in schedule Part A General Information',
  },
  [`${AI}AgrOFAllPayMade`]: {
    0: 'Please select the percentage of payments made in cash & non a/c payee cheque/ bank draft out of the aggregate payments made during the previous year in schedule Part A General Information',
  },
  [`${AI}LiableSec44ABflg`]: { 0: 'Please select whether you are liable for audit under section 44AB in schedule Part A General' },
  [`${AI}Cndnfor44AB`]: { 0: 'Please select an appropriate condition by virtue of which you are liable for audit' },
  [`${AI}AuditAccountantFlg`]: { 0: 'Please select whether accounts have been audited by an accountant in schedule Part A General' },
  [`${AI}AuditReportFurnishDate`]: { 0: 'Please select a Date of furnishing of the audit report', 3: dateForm },
  [`${AI}AckNum44AB`]: {
    0: 'Please enter the Acknowledgment number of audit report in Schedule Part A General',
    ...anyWrong('Please enter correct acknowledgement number of audit report in Schedule Part A General'),
  },
  [`${AI}AudFrmName`]: { 0: 'Please enter the name of the auditor in schedule Part A General', 2: 'Name of the auditor cannot be more than 125 characters in schedule Part A General' },
  [`${AI}AudFrmPAN`]: { 0: 'Please enter the PAN of the proprietorship/firm', 3: panForm },
  [`${AI}AudFrmAadhaar`]: { 3: 'Please enter the valid Aadhaar number in schedule Part A General' },
  [`${AI}LiableSec92Eflg`]: { 0: 'Please select whether you are liable for audit u/s 92E in schedule Part A General' },
  [`${AI}AccountAuditFlag`]: { 0: 'Please select whether you account have been audited u/s 92E in schedule Part A General' },
  [`${AI}AuditDetails92E.DateOfAudit`]: { 0: 'Please select a Date of audit report in schedule Part A General', 3: 'Please enter valid date in valid format in schedule Part A General' },
  [`${AI}AuditDetails92E.AckNum92E`]: { 0: 'Please enter the Acknowledgment number', ...anyWrong(ack) },
  [`${OTH}AuditFlag`]: { 0: 'Please select whether you have furnished any other audit report in Part A general' },
  [`${OTH}DateOfAudit`]: { 3: dateForm },
  [`${OTH}AckNumOth`]: { 0: 'Please enter the Acknowledgment number', ...anyWrong(ack) },
  [`${ACT}AuditReportAct`]: { 0: 'Please select the Name of Other Act under which you are liable to get audited in schedule Part A General' },
  [`${ACT}AuditReportActOthers`]: { 0: 'Description is mandatory if Others is selected in schedule Part A General' },
  [`${ACT}AuditedSection`]: { 0: 'Please enter the Section of Other Act under which you accounts have been audited in schedule Part A General' },
  [`${NOB}TradeName1`]: { 2: 'Trade name cannot be more than 125 characters in schedule Nature of Business' },
  [`${NOB}Description`]: { 2: 'Description cannot be more than 125 characters in schedule Part A General' },
};
