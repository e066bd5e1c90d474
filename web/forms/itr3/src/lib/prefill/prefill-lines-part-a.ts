// Part A General's pre-fill copies: identity, address, filing status, the
// answers carried from the last return, audit information and the nature of
// business, and the verification.
import type { CopyLine } from 'orvane-shared/lib/form-kit/prefill-kit';

/** The plain copies into Part A General and the verification. */
export const PART_A_LINES: readonly CopyLine[] = [
  {
    to: 'PartA_GEN1.FilingStatus', from: 'filingStatus',
    same: ['AmtSeventhProvisio139i', 'SeventhProvisio139', 'DepAmtAggAmtExcd1CrPrYrFlg'],
    lower: ['OrigRetFiledDate', 'ReceiptNo', 'ReturnFileSec', 'Clauseiv7provisio139i'],
    named: { NoticeNo: 'uniqueNo', NoticeDate: 'noticeDateUnderSec' },
  },
  {
    to: 'PartA_GEN1.FilingStatus', from: 'lastFiledITR',
    same: ['NriPEinIndia', 'ForeignExchangeFlag', 'PartnerInFirmFlg'],
    lower: ['HeldUnlistedEqShrPrYrFlg', 'IncFrmBusOrProf', 'CompDirectorPrvYrFlg', 'BenefitUs115HFlg'],
  },
  { to: 'PartA_GEN1.FilingStatus', from: 'lastFiledITR.filingStatus', same: ['FiiFpiFlag', 'ResidentialStatus', 'SebiRegnNo'] },
  {
    to: 'PartA_GEN1.FilingStatus.HeldUnlistedEqShrPrYr.HeldUnlistedEqShrPrYrDtls', from: 'lastFiledITR.heldUnlistedEqShrPrYr.heldUnlistedEqShrPrYrDtls', rows: true,
    lower: ['OpngBalNumberOfShares', 'CompanyType', 'NameOfCompany', 'OpngBalCostOfAcquisition'],
    named: { ClsngBalNumberOfShares: 'opngBalNumberOfShares', PAN: 'pan', ClsngBalCostOfAcquisition: 'opngBalCostOfAcquisition' },
  },
  { to: 'PartA_GEN1.FilingStatus', from: 'form26as', same: ['AmtSeventhProvisio139ii', 'IncrExpAggAmt2LkTrvFrgnCntryFlg'] },
  {
    to: 'PartA_GEN1.FilingStatus', from: 'Form10IEA',
    lower: [
      'F10IEACurrAYNewRegime', 'Form10IEAAssYear', 'F10IEADateCurrAYOldTax', 'Form10IEAEarlierAYAckNewRegime', 'Form10IEAEarlierAYOldRegime',
      'F10IEAAckNoCurrAYOldTax', 'Form10IEAEarlierAYAckOldRegime', 'AssYrF10IEANewTaxReg', 'F10IEADateCurrAYNewTax', 'F10IEAAckNoCurrAYNewTax',
      'F10IEACurrAYOldRegime', 'F10IEAEarlierAYNewRegime',
    ],
  },
  { to: 'PartA_GEN1.FilingStatus.LEIDtls', from: 'personalInfo.filingStatus.LEIDtls', same: ['LEINumber', 'ValidUptoDate'] },
  {
    to: 'PartA_GEN1.FilingStatus.JurisdictionResPrevYr.JurisdictionResPrevYrDtls', from: 'lastFiledITR.jurisdictionResPrevYr.jurisdictionResPrevYrDtls', rows: true,
    lower: ['JurisdictionResidence'],
    named: { TIN: 'tin' },
  },
  { to: 'PartA_GEN1.FilingStatus', from: 'personalInfo', lower: ['PortugeseCC5A'] },
  { to: 'PartA_GEN1.FilingStatus.AssesseeRep', from: 'assesseeRep', lower: ['CountryCodeRepMobileNo', 'RepEmailID', 'RepMobileNo', 'RepName'] },
  {
    to: 'PartA_GEN1.FilingStatus.CompDirectorPrvYr.CompDirectorPrvYrDtls', from: 'lastFiledITR.compDirectorPrvYr.compDirectorPrvYrDtls', rows: true,
    lower: ['CompanyType', 'NameOfCompany', 'SharesTypes'],
    named: { DIN: 'din', PAN: 'pan' },
  },
  {
    to: 'PartA_GEN1.FilingStatus.PartnerInFirm.PartnerInFirmDtls', from: 'lastFiledITR.scheduleIF.partnerFirmDetails', rows: true,
    named: { PAN: 'firmPAN', NameOfFirm: 'firmName' },
  },
  {
    to: 'PartA_GEN1.FilingStatus.Clauseiv7provisio139iDtls', from: 'filingStatus.clauseiv7provisio139iDtls', rows: true,
    lower: ['Clauseiv7provisio139iAmount'],
  },
  {
    to: 'PartA_GEN1.PersonalInfo.Address', from: 'personalInfo.address',
    lower: [
      'CountryCode', 'LocalityOrArea', 'MobileNoSec', 'RoadOrStreet', 'CityOrTownOrDistrict', 'PinCode', 'ResidenceNo', 'ZipCode', 'EmailAddress',
      'ResidenceName', 'StateCode', 'MobileNo',
    ],
    named: { EmailAddressSec: 'emailAddressSecondary' },
  },
  { to: 'PartA_GEN1.PersonalInfo.Address.Phone', from: 'personalInfo.address.phone', lower: ['PhoneNo'], named: { STDcode: 'stDcode' } },
  { to: 'PartA_GEN1.PersonalInfo.AssesseeName', from: 'personalInfo.assesseeName', lower: ['SurNameOrOrgName', 'FirstName', 'MiddleName'] },
  { to: 'PartA_GEN1.PersonalInfo', from: 'personalInfo', lower: ['Status'], named: { DOB: 'dob', PAN: 'pan' } },
  { to: 'PartA_GEN2.AuditInfo', from: 'form3CD.AuditInfo', same: ['AuditAccountantFlg', 'AuditReportFurnishDate', 'LiableSec44ABflg', 'AckNum44AB'] },
  { to: 'PartA_GEN2.AuditInfo.AuditDetails', from: 'auditInfo.AuditDetails', rows: true, same: ['AuditedSection', 'DateOfAudit', 'AckNumOth', 'AuditFlag'] },
  { to: 'PartA_GEN2.AuditInfo.AuditDetails92E', from: 'form3CEB.AuditInfo.AuditDetails92E', same: ['AckNum92E', 'DateOfAudit'] },
  { to: 'PartA_GEN2.AuditInfo', from: 'form3CEB.AuditInfo', named: { AccountAuditFlag: 'AuditAccountantFlg' } },
  { to: 'PartA_GEN2.AuditInfo.AuditReportDetails', from: 'form3CD.PartA_GEN2.AuditReportDetails', rows: true, same: ['AuditReportAct'] },
  {
    to: 'PartA_GEN2.AuditInfo.AuditReportDetails', from: 'lastFiledITR.AuditInfo.AuditReportDetails', rows: true, append: true,
    same: ['AuditReportAct'],
    named: { AuditedSection: 'AuditReportSection' },
  },
  { to: 'PartA_GEN2.AuditInfo', from: 'lastFiledITR.AuditInfo', same: ['IncDclrdUs', 'LiableSec44AAflg'] },
  { to: 'PartA_GEN2.NatOfBus.NatureOfBusiness', from: 'lastFiledITR.natOfBus.NatureOfBusiness', rows: true, same: ['Code', 'Description', 'TradeName1'] },
  { to: 'PartA_GEN2.NatOfBus.NatureOfBusiness', from: 'form3CD.NatOfBus.NatureOfBusiness', rows: true, append: true, same: ['Code'] },
  { to: 'Verification', from: 'verification', lower: ['Capacity'] },
  { to: 'Verification.Declaration', from: 'verification.declaration', lower: ['FatherName', 'AssesseeVerName', 'AssesseeVerPAN'] },
];
