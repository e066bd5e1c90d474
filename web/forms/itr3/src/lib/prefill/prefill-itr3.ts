// Copies a pre-fill document into an emptied ITR-3 record. Pure: it works on
// a target that reads the document and writes the record, so it runs alone in
// tests and inside the page's registration alike. The plain copies are data
// (`PREFILL_LINES_ITR3`); the rules beyond a copy (rows picked by code, codes
// translated, fallbacks and defaults) follow them, in their own files.
import { applyCopyLines, prefillRun, type CopyLine, type PrefillTarget } from '../../../../../shared/src/lib/form-kit/prefill-kit';
import type { PrefillResult } from '../../../../../shared/src/lib/root/form-registration';
import { PL_PREFILL_LINES } from './prefill-pl';
import { BUSINESS_RULES, SPECIAL_RATE_RULE } from './prefill-rules-business';
import { DEDUCTION_RULES } from './prefill-rules-deductions';
import { FILING_RULES } from './prefill-rules-filing';
import { INCOME_RULES } from './prefill-rules-income';
import type { PrefillRule, PrefillRun } from './prefill-rules-kit';
import { TAX_RULES, TCS, TDS2, TDS3 } from './prefill-rules-taxes';

export { tdsSectionITR3 } from './prefill-rules-taxes';

const FS = 'PartA_GEN1.FilingStatus';
const PI = 'PartA_GEN1.PersonalInfo';
const AI = 'PartA_GEN2.AuditInfo';
const CLAUSE_IV = `${FS}.Clauseiv7provisio139iDtls`;

/** The plain copies, in the order of the pass. */
export const PREFILL_LINES_ITR3: readonly CopyLine[] = [
  { to: FS, from: 'filingStatus', same: ['AmtSeventhProvisio139i', 'SeventhProvisio139', 'DepAmtAggAmtExcd1CrPrYrFlg'], lower: ['OrigRetFiledDate', 'ReceiptNo', 'ReturnFileSec', 'Clauseiv7provisio139i'], named: { NoticeNo: 'uniqueNo', NoticeDate: 'noticeDateUnderSec' } },
  { to: FS, from: 'lastFiledITR', same: ['NriPEinIndia', 'ForeignExchangeFlag', 'PartnerInFirmFlg'], lower: ['HeldUnlistedEqShrPrYrFlg', 'IncFrmBusOrProf', 'CompDirectorPrvYrFlg', 'BenefitUs115HFlg'] },
  { to: FS, from: 'lastFiledITR.filingStatus', same: ['FiiFpiFlag', 'ResidentialStatus', 'SebiRegnNo'] },
  {
    to: `${FS}.HeldUnlistedEqShrPrYr.HeldUnlistedEqShrPrYrDtls`, from: 'lastFiledITR.heldUnlistedEqShrPrYr.heldUnlistedEqShrPrYrDtls', rows: true,
    lower: ['OpngBalNumberOfShares', 'CompanyType', 'NameOfCompany', 'OpngBalCostOfAcquisition'],
    named: { ClsngBalNumberOfShares: 'opngBalNumberOfShares', PAN: 'pan', ClsngBalCostOfAcquisition: 'opngBalCostOfAcquisition' },
  },
  { to: FS, from: 'form26as', same: ['AmtSeventhProvisio139ii', 'IncrExpAggAmt2LkTrvFrgnCntryFlg'] },
  {
    to: FS, from: 'Form10IEA',
    lower: ['F10IEACurrAYNewRegime', 'Form10IEAAssYear', 'F10IEADateCurrAYOldTax', 'Form10IEAEarlierAYAckNewRegime', 'Form10IEAEarlierAYOldRegime', 'F10IEAAckNoCurrAYOldTax',
      'Form10IEAEarlierAYAckOldRegime', 'AssYrF10IEANewTaxReg', 'F10IEADateCurrAYNewTax', 'F10IEAAckNoCurrAYNewTax', 'F10IEACurrAYOldRegime', 'F10IEAEarlierAYNewRegime'],
  },
  { to: `${FS}.LEIDtls`, from: 'personalInfo.filingStatus.LEIDtls', same: ['LEINumber', 'ValidUptoDate'] },
  { to: `${FS}.JurisdictionResPrevYr.JurisdictionResPrevYrDtls`, from: 'lastFiledITR.jurisdictionResPrevYr.jurisdictionResPrevYrDtls', rows: true, lower: ['JurisdictionResidence'], named: { TIN: 'tin' } },
  { to: FS, from: 'personalInfo', lower: ['PortugeseCC5A'] },
  { to: `${FS}.AssesseeRep`, from: 'assesseeRep', lower: ['CountryCodeRepMobileNo', 'RepEmailID', 'RepMobileNo', 'RepName'] },
  { to: `${FS}.CompDirectorPrvYr.CompDirectorPrvYrDtls`, from: 'lastFiledITR.compDirectorPrvYr.compDirectorPrvYrDtls', rows: true, lower: ['CompanyType', 'NameOfCompany', 'SharesTypes'], named: { DIN: 'din', PAN: 'pan' } },
  { to: `${FS}.PartnerInFirm.PartnerInFirmDtls`, from: 'lastFiledITR.scheduleIF.partnerFirmDetails', rows: true, named: { PAN: 'firmPAN', NameOfFirm: 'firmName' } },
  { to: CLAUSE_IV, from: 'filingStatus.clauseiv7provisio139iDtls', rows: true, lower: ['Clauseiv7provisio139iAmount'] },
  {
    to: `${PI}.Address`, from: 'personalInfo.address',
    lower: ['CountryCode', 'LocalityOrArea', 'MobileNoSec', 'RoadOrStreet', 'CityOrTownOrDistrict', 'PinCode', 'ResidenceNo', 'ZipCode', 'EmailAddress', 'ResidenceName', 'StateCode', 'MobileNo'],
    named: { EmailAddressSec: 'emailAddressSecondary' },
  },
  { to: `${PI}.Address.Phone`, from: 'personalInfo.address.phone', lower: ['PhoneNo'], named: { STDcode: 'stDcode' } },
  { to: `${PI}.AssesseeName`, from: 'personalInfo.assesseeName', lower: ['SurNameOrOrgName', 'FirstName', 'MiddleName'] },
  { to: PI, from: 'personalInfo', lower: ['Status'], named: { DOB: 'dob', PAN: 'pan' } },
  { to: AI, from: 'form3CD.AuditInfo', same: ['AuditAccountantFlg', 'AuditReportFurnishDate', 'LiableSec44ABflg', 'AckNum44AB'] },
  { to: `${AI}.AuditDetails`, from: 'auditInfo.AuditDetails', rows: true, same: ['AuditedSection', 'DateOfAudit', 'AckNumOth', 'AuditFlag'] },
  { to: `${AI}.AuditDetails92E`, from: 'form3CEB.AuditInfo.AuditDetails92E', same: ['AckNum92E', 'DateOfAudit'] },
  { to: AI, from: 'form3CEB.AuditInfo', named: { AccountAuditFlag: 'AuditAccountantFlg' } },
  { to: `${AI}.AuditReportDetails`, from: 'form3CD.PartA_GEN2.AuditReportDetails', rows: true, same: ['AuditReportAct'] },
  { to: `${AI}.AuditReportDetails`, from: 'lastFiledITR.AuditInfo.AuditReportDetails', rows: true, append: true, same: ['AuditReportAct'], named: { AuditedSection: 'AuditReportSection' } },
  { to: AI, from: 'lastFiledITR.AuditInfo', same: ['IncDclrdUs', 'LiableSec44AAflg'] },
  { to: 'PartA_GEN2.NatOfBus.NatureOfBusiness', from: 'lastFiledITR.natOfBus.NatureOfBusiness', rows: true, same: ['Code', 'Description', 'TradeName1'] },
  { to: 'PartA_GEN2.NatOfBus.NatureOfBusiness', from: 'form3CD.NatOfBus.NatureOfBusiness', rows: true, append: true, same: ['Code'] },
  ...PL_PREFILL_LINES,
  { to: 'Verification', from: 'verification', lower: ['Capacity'] },
  { to: 'Verification.Declaration', from: 'verification.declaration', lower: ['FatherName', 'AssesseeVerName', 'AssesseeVerPAN'] },
  { to: 'ScheduleIT.TaxPayment', from: 'form26as.taxPayments.taxPayment', rows: true, lower: ['Amt', 'DateDep', 'SrlNoOfChaln'], named: { BSRCode: 'bsrCode' } },
  {
    to: 'ScheduleTDS1.TDSonSalary', from: 'form26as.tdsOnSalaries.tdsOnSalary', rows: true,
    lower: ['EmployerOrDeductorOrCollectDetl.EmployerOrDeductorOrCollecterName', 'IncChrgSal', 'TotalTDSSal'],
    named: { 'EmployerOrDeductorOrCollectDetl.TAN': 'employerOrDeductorOrCollectDetl.tan' },
  },
  {
    to: TDS2, from: 'form26as.tdsOnOthThanSals.tdSonOthThanSal', rows: true, same: ['TDSCreditName'],
    lower: ['HeadOfIncome', 'TaxDeductCreditDtls.TaxDeductedOwnHands', 'TaxDeductCreditDtls.TaxClaimedOwnHands', 'GrossAmount'],
    named: { TANOfDeductor: 'employerOrDeductorOrCollectDetl.tan' },
  },
  {
    to: TDS3, from: 'form26as.scheduleTDS3Dtls.tds3Details', rows: true, same: ['HeadOfIncome', 'TDSCreditName'],
    lower: ['TaxDeductCreditDtls.TaxDeductedOwnHands', 'TaxDeductCreditDtls.TaxClaimedOwnHands', 'GrossAmount'], named: { PANOfBuyerTenant: 'panOfTenant' },
  },
  {
    to: TCS, from: 'form26as.scheduleTCS.tcs', rows: true,
    named: { EmployerOrDeductorOrCollectTAN: 'employerOrDeductorOrCollectDetl.tan', 'TCSClaimedThisYearDtls.TCSAmtCollOwnHand': 'amtTCSClaimedThisYear', 'TCSCurrFYDtls.TCSAmtCollOwnHand': 'amtTCSClaimedThisYear' },
  },
];

/**
 * The rules beyond a copy, in the order of the pass: each runs after the
 * copies and so has the last word on the fields it writes.
 */
export const PREFILL_RULES_ITR3: readonly PrefillRule[] = [SPECIAL_RATE_RULE, ...DEDUCTION_RULES, ...TAX_RULES, ...BUSINESS_RULES, ...FILING_RULES, ...INCOME_RULES];

/**
 * Maps the pre-fill document into an emptied record. A part of the document
 * that cannot be used is left out and named in `skipped`; one rule group
 * failing does not stop the others.
 */
export function importPrefillITR3(t: PrefillTarget): PrefillResult {
  const base = prefillRun(t);
  base.group('copies', () => applyCopyLines(t, PREFILL_LINES_ITR3, base.skipped));
  const run: PrefillRun = { ...base, t };
  for (const rule of PREFILL_RULES_ITR3) base.group(rule.name, () => rule.apply(run));
  return { skipped: base.skipped };
}

export const PrefillITR3 = {
  importPrefillITR3: importPrefillITR3,
};
