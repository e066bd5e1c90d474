// Copies a pre-fill document into an emptied ITR-3 record: Part A General,
// verification and the taxes paid, with the few rules that are more than a
// copy (the section of filing by date, the representative's flag, the
// Aadhaar decoded, audit answers and TDS/TCS codes translated). The other
// schedules add their lines to `PREFILL_LINES_ITR3` as their tables arrive.
import { applyCopyLines, decodeBase64Text, putValue, tdsSectionCode, type CopyLine, type PrefillTarget } from '../../../../../shared/src/lib/form-kit/prefill-kit';
import type { PrefillResult } from '../../../../../shared/src/lib/root/form-registration';
import { PL_PREFILL_LINES } from './prefill-pl';

const FS = 'PartA_GEN1.FilingStatus';
const PI = 'PartA_GEN1.PersonalInfo';
const AI = 'PartA_GEN2.AuditInfo';
const TDS2 = 'ScheduleTDS2.TDSOthThanSalaryDtls';
const TDS3 = 'ScheduleTDS3.TDS3onOthThanSalDtls';
const TCS = 'ScheduleTCS.TCS';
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

/** Statement codes that TDS2 does not take: the row keeps no section. */
const TDS2_EMPTIED = new Set(['94J', '94I', '4LC', 'LBA', '4BA', 'LBL']);

export function tdsSectionITR3(code: unknown, table: 'TDS2' | 'TDS3'): unknown {
  if (table === 'TDS2') return typeof code === 'string' && TDS2_EMPTIED.has(code) ? '' : tdsSectionCode(code, 'other');
  return tdsSectionCode(code, 'tenant');
}

const rowsAt = (t: PrefillTarget, path: string): unknown[] => {
  const v = t.read(path);
  return Array.isArray(v) ? v : [];
};
const field = (row: unknown, key: string): unknown => (row !== null && typeof row === 'object' ? (row as Record<string, unknown>)[key] : undefined);
const present = (v: unknown) => v !== undefined && v !== null && v !== '';

export function importPrefillITR3(t: PrefillTarget): PrefillResult {
  const skipped: string[] = [];
  const put = (id: string, v: unknown, from: string) => putValue(t, skipped, id, v, from);
  // The section of filing by today's date; the document's own section then replaces it.
  put(`${FS}.ReturnFileSec`, String(t.globals.get('systemDate') ?? '') > '2026-08-31' ? 12 : 11, 'systemDate');
  applyCopyLines(t, PREFILL_LINES_ITR3, skipped);

  const rep = ['repName', 'repPAN', 'repAddress', 'repCapacity', 'aadhaarCardNo'].some((k) => present(t.read(`assesseeRep.${k}`)));
  put(`${FS}.AsseseeRepFlg`, rep ? 'Y' : 'N', 'assesseeRep');
  rowsAt(t, 'filingStatus.clauseiv7provisio139iDtls').forEach((r, i) => {
    if (field(r, 'clauseiv7provisio139iNature') === 'YES') put(`${CLAUSE_IV}.${i}.Clauseiv7provisio139iNature`, '3', `filingStatus.clauseiv7provisio139iDtls.${i}`);
  });
  const aadhaar = t.read('personalInfo.aadhaarCardNo');
  const decoded = aadhaar === undefined || aadhaar === null ? '' : decodeBase64Text(aadhaar);
  if (decoded === undefined) skipped.push('personalInfo.aadhaarCardNo');
  else put(`${PI}.AadhaarCardNo`, decoded, 'personalInfo.aadhaarCardNo');

  // Audit answers in the form's codes; an answer the table lacks writes nothing.
  const share = { Y: 'Upto5Per', N: 'MoreThan5Per' } as Record<string, string>;
  put(`${AI}.AgrOFAllAmtsRcvd`, share[String(t.read('lastFiledITR.AuditInfo.AgrOfAllAmtsRcvd'))], 'lastFiledITR.AuditInfo.AgrOfAllAmtsRcvd');
  put(`${AI}.AgrOFAllPayMade`, share[String(t.read('lastFiledITR.AuditInfo.AgrOfAllPayMade'))], 'lastFiledITR.AuditInfo.AgrOfAllPayMade');
  put(`${AI}.LiableSec92Eflg`, t.read('form3CEB') === undefined ? 'N' : t.read('form3CEB.AuditInfo.LiableSec92Eflg'), 'form3CEB.AuditInfo.LiableSec92Eflg');
  const sales = { N: 'Upto1CR', Y: 'Upto10CR', M: 'MoreThan10CR' } as Record<string, string>;
  put(`${AI}.TotalSalesExcOneCr`, sales[String(t.read('lastFiledITR.AuditInfo.TotalSalesExcOneCr'))], 'lastFiledITR.AuditInfo.TotalSalesExcOneCr');

  // Section codes of the statement in the form's codes; the TCS owner as the table codes it.
  rowsAt(t, 'form26as.tdsOnOthThanSals.tdSonOthThanSal').forEach((r, i) => put(`${TDS2}.${i}.TDSSection`, tdsSectionITR3(field(r, 'sectionCode'), 'TDS2'), `form26as.tdsOnOthThanSals.tdSonOthThanSal.${i}.sectionCode`));
  rowsAt(t, 'form26as.scheduleTDS3Dtls.tds3Details').forEach((r, i) => put(`${TDS3}.${i}.TDSSection`, tdsSectionITR3(field(r, 'sectionCode'), 'TDS3'), `form26as.scheduleTDS3Dtls.tds3Details.${i}.sectionCode`));
  rowsAt(t, 'form26as.scheduleTCS.tcs').forEach((r, i) => {
    const owner = { S: '1', O: '2' }[String(field(r, 'TCSCreditName'))];
    put(`${TCS}.${i}.TCSCreditOwner`, owner, `form26as.scheduleTCS.tcs.${i}.TCSCreditName`);
  });
  return { skipped };
}

export const PrefillITR3 = {
  importPrefillITR3: importPrefillITR3,
};
