// What Part A General's formulas and checks read.
import { addressReads } from 'orvane-shared/lib/form-kit/address-rules';
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { form10IeaReads } from 'orvane-shared/lib/schedules/general/form-10iea-rules';
import { AI, FS, PI, PRIMARY_ADDRESS, SECONDARY_ADDRESS } from './part-a-gen.texts';

const AD = `${PI}Address.`;
const f = (...ids: string[]) => ids.map((x) => `${FS}${x}`);
const RES = `${FS}ResidentialStatus`;
const JUR = `${FS}JurisdictionResPrevYr.JurisdictionResPrevYrDtls`;
const OTH = `${AI}AuditDetails.`;
const ACT = `${AI}AuditReportDetails.`;
const formula: Record<string, string[]> = {
  [`${PI}AadhaarCardNo`]: [`${PI}Status`],
  [`${PI}AssesseeName.FirstName`]: [`${AD}CountryCode`, `${AD}StateCode`],
  [`${AD}CountryCodeMobile`]: [`${AD}CountryCode`],
  [`${AD}CountryCodeMobileNoSec`]: [`${AD}MobileNoSec`, `${AD}CountryCodeMobile`],
  [`${FS}NoticeNo`]: f('ReturnFileSec'),
  [`${FS}NoticeDate`]: f('ReturnFileSec'),
  ...form10IeaReads(FS, f('IncFrmBusOrProf')),
  [`${FS}OptOldRegimeCurrAY`]: f('IncFrmBusOrProf'),
  [`${FS}SeventhProvisio139`]: f('ReturnFileSec'),
  [`${FS}AmtSeventhProvisio139i`]: f('SeventhProvisio139'),
  [`${FS}AmtSeventhProvisio139ii`]: f('SeventhProvisio139'),
  [`${FS}AmtSeventhProvisio139iii`]: f('SeventhProvisio139'),
  [`${JUR}.JurisdictionResidence`]: [RES],
  [`${JUR}.TIN`]: [RES],
  [`${FS}TotalPrStayIndiaPrevYr`]: [RES],
  [`${FS}TotalPrStayIndia4PrecYr`]: [RES],
  [`${FS}BenefitUs115HFlg`]: [RES],
  [`${FS}PortugeseCC5A`]: [`${PI}Status`],
  [`${FS}NriPEinIndia`]: [RES],
  [`${FS}NriSEPinIndia`]: [RES],
  [`${FS}AggrPaymentTransac`]: f('NriSEPinIndia'),
  [`${FS}NumberOfUsers`]: f('NriSEPinIndia'),
  [`${FS}CompDirectorPrvYrFlg`]: [`${PI}Status`],
  [`${AI}AccountAuditFlag`]: [`${AI}LiableSec92Eflg`],
  [`${OTH}OthAuditDtls`]: [`${OTH}AuditFlag`],
};
const checks: Record<string, string[]> = {
  [`${PI}DateofBusCommencement`]: [`${PI}DOB`],
  [`${AD}MobileNo`]: [`${AD}CountryCode`],
  [`${AD}MobileNoSec`]: [`${AD}CountryCode`],
  [`${AD}Phone.PhoneNo`]: [`${AD}Phone.STDcode`],
  [`${FS}ItrFilingDueDate`]: [`${AI}LiableSec44ABflg`, `${AI}LiableSec92Eflg`, `${AI}AuditDetails.AuditedSection`, `${AI}AuditReportDetails.AuditReportAct`],
  [`${FS}Clauseiv7provisio139iDtls.Clauseiv7provisio139iAmount`]: [`${FS}Clauseiv7provisio139iDtls.Clauseiv7provisio139iNature`, `${PI}DOB`],
  [`${FS}AsseseeRepFlg`]: ['Verification.Capacity'],
  [`${FS}OptOldRegimeCurrAY`]: f('ReturnFileSec', 'IncFrmBusOrProf'),
  [`${AI}LiableSec44ABflg`]: [`${FS}ItrFilingDueDate`],
  [`${AI}LiableSec92Eflg`]: [`${FS}ItrFilingDueDate`],
  [`${FS}AssesseeRep.RepMobileNo`]: [`${FS}AssesseeRep.CountryCodeRepMobileNo`],
  [`${AI}AuditDetails92E.DateOfAudit`]: [`${AI}AccountAuditFlag`],
  [`${OTH}AuditFlag`]: [`${OTH}AuditedSection`],
  [`${OTH}DateOfAudit`]: [`${OTH}AuditFlag`],
  [`${OTH}AckNumOth`]: [`${OTH}AuditFlag`],
  [`${ACT}AuditReportActOthers`]: [`${ACT}AuditReportAct`],
  [`${ACT}OtherITActFlag`]: [`${ACT}AuditReportAct`, `${ACT}AuditedSection`],
  [`${ACT}DateOfAudit`]: [`${ACT}OtherITActFlag`],
};

// A row of unlisted shares asks for its acquisition and transfer columns once it gives any of them.
const SH = `${FS}HeldUnlistedEqShrPrYr.HeldUnlistedEqShrPrYrDtls.`;
const ACQUISITION = ['ShrAcqDurYrNumberOfShares', 'DateOfSubscrPurchase', 'FaceValuePerShare', 'IssuePricePerShare', 'PurchasePricePerShare'];
for (const c of ACQUISITION) checks[`${SH}${c}`] = ACQUISITION.filter((o) => o !== c).map((o) => `${SH}${o}`);
checks[`${SH}ShrTrnfNumberOfShares`] = [`${SH}ShrTrnfSaleConsideration`];
checks[`${SH}ShrTrnfSaleConsideration`] = [`${SH}ShrTrnfNumberOfShares`];

export const PART_A_GEN_READS = declareReads('ITR3', { formula, checks });
export const ADDRESS_READS = [declareReads('ITR3', addressReads(PRIMARY_ADDRESS)), declareReads('ITR3', addressReads(SECONDARY_ADDRESS))];
