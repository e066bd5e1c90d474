// The plain copies of the ITR-2 pre-fill pass: document paths into fields and
// rows, as data. Each entry is one step of the pass (`prefill-itr2.ts` gives
// their place among the rules). The document spells a key with lower-case
// first letters, else as the form does, else all lower-case (`loose` keys).
import type { CopyLine, CopyStep } from 'orvane-shared/lib/form-kit/prefill-kit';
import { lowerPath } from 'orvane-shared/lib/form-kit/prefill-kit';
import { salaryTdsLine, taxPaymentLine, VERIFICATION_LINES } from 'orvane-shared/lib/form-kit/prefill-steps';
import { AL_ADDRESS, LOAN_FIELDS, MOVABLE_ASSETS, PERSONAL_ADDRESS } from './prefill-itr2-tables';

export const FS = 'PartA_GEN1.FilingStatus.';
export const PI = 'PartA_GEN1.PersonalInfo.';
export const OS = 'ScheduleOS.IncOthThanOwnRaceHorse.';
export const LAST = 'lastFiledITR.';
const VIA = 'ScheduleVIA.UsrDeductUndChapVIA';
const Q24 = 'form24q.';
const LAST_VIA = LAST + 'usrDeductUndChapVIAType';

const step = (name: string, ...lines: CopyLine[]): CopyStep => ({ name, lines });
/** Rows of a document list, each field from its key of the same name. */
const table = (to: string, from: string, loose: readonly string[]): CopyLine => ({ to, from, rows: true, packed: true, loose });
/** A loan table of a deduction schedule from the last return. */
const loans = (to: string, from: string, extra: readonly string[] = []) => table(to, LAST + from, [...LOAN_FIELDS, ...extra]);
/** A table of the filing status from the last return's list of the same name. */
const lastTable = (name: string, loose: readonly string[]) => table(`${FS}${name}.${name}Dtls`, `${LAST}${lowerPath(name)}.${lowerPath(name)}Dtls`, loose);

export const LINES = {
  homeLoanEEA: step(
    'lastFiledITR.schedule80EEA',
    { to: 'Schedule80EEA', from: LAST + 'schedule80EEA', loose: ['PropStmpDtyVal'] },
    loans('Schedule80EEA.Schedule80EEADtls', 'schedule80EEA.schedule80EEADtls'),
  ),
  vehicleLoan: step('lastFiledITR.schedule80EEB', loans('Schedule80EEB.Schedule80EEBDtls', 'schedule80EEB.schedule80EEBDtls', ['VehicleRegNo'])),
  houseRent: step('form24q.salaries', { to: 'ScheduleS.Section10_13A', from: Q24 + 'scheduleEA10_13A', named: { ActlHRARecv: 'actlHRARecv' } }),
  verification: step('verification', ...VERIFICATION_LINES),
  agriculture: step(
    'lastFiledITR.scheduleEI',
    { to: 'ScheduleEI', from: LAST + 'scheduleEI', loose: ['UnabAgriLossPrev8'] },
    table('ScheduleEI.ExcNetAgriInc.ExcNetAgriIncDtls', LAST + 'scheduleEI.excNetAgriInc.excNetAgriIncDtls', [
      'AgriLandIrrigatedFlag', 'AgriLandOwnedFlag', 'MeasurementOfLand', 'NameOfDistrict', 'PinCode',
    ]),
  ),
  spouse: step('lastFiledITR.schedule5A2014', {
    to: 'Schedule5A2014', from: LAST + 'schedule5A2014', loose: ['NameOfSpouse', 'PANOfSpouse'], named: { AadhaarOfSpouse: 'aadharOfSpouse' },
  }),
  chapterVIA: step(
    'Chapter VI-A',
    { to: VIA, from: Q24 + 'usrDeductUndChapVIAType', loose: ['Section80CCDEmployeeOrSE', 'Section80CCC', 'Section80CCDEmployer', 'Section80CCD1B', 'Section80TTA', 'Section80TTB'] },
    { to: VIA, from: LAST_VIA, loose: ['Section80DD', 'Section80DDB', 'Section80DDBUsrType', 'NameOfSpecDisease80DDB', 'Section80U'] },
    { to: VIA, from: 'Form10BA', same: ['Form10BAAckNum'] },
    { to: VIA, from: 'form10CCD', same: ['Form10CCDAckNum'] },
    { to: VIA, from: 'form10CCE', same: ['Form10CCEAckNum'] },
  ),
  education: step('lastFiledITR.schedule80E', loans('Schedule80E.Schedule80EDtls', 'schedule80E.schedule80EDtls')),
  personal: step(
    'personalInfo',
    { to: 'PartA_GEN1.PersonalInfo', from: 'personalInfo', loose: ['Status', 'DOB', 'PAN'] },
    { to: PI + 'AssesseeName', from: 'personalInfo.assesseeName', loose: ['FirstName', 'MiddleName', 'SurNameOrOrgName'] },
    { to: PI + 'Address', from: 'personalInfo.address', loose: PERSONAL_ADDRESS },
    { to: PI + 'Address', from: 'personalInfo.address', named: { EmailAddressSec: 'emailAddressSecondary', 'Phone.STDcode': 'phone.stDcode', 'Phone.PhoneNo': 'phone.phoneNo' } },
  ),
  filingStatus: step(
    'filingStatus',
    { to: 'PartA_GEN1.FilingStatus', from: 'filingStatus', loose: ['Clauseiv7provisio139i', 'ReceiptNo', 'OrigRetFiledDate', 'SeventhProvisio139'] },
    { to: 'PartA_GEN1.FilingStatus', from: 'filingStatus', named: { NoticeDate: 'noticeDateUnderSec', NoticeNo: 'uniqueNo' } },
  ),
  filingFlags: step(
    'filingStatus',
    { to: 'PartA_GEN1.FilingStatus', from: 'form26as', loose: ['IncrExpAggAmt2LkTrvFrgnCntryFlg', 'AmtSeventhProvisio139ii'] },
    { to: 'PartA_GEN1.FilingStatus', from: 'insights', loose: ['AmtSeventhProvisio139i', 'DepAmtAggAmtExcd1CrPrYrFlg'] },
    { to: 'PartA_GEN1.FilingStatus', from: LAST + 'filingStatus', loose: ['ResidentialStatus'] },
    { to: 'PartA_GEN1.FilingStatus', from: 'lastFiledITR', loose: ['HeldUnlistedEqShrPrYrFlg', 'CompDirectorPrvYrFlg', 'BenefitUs115HFlg'] },
    { to: FS + 'LEIDtls', from: 'personalInfo.filingStatus.LEIDtls', loose: ['LEINumber', 'ValidUptoDate'] },
    { to: 'PartA_GEN1.FilingStatus', from: 'personalInfo', loose: ['PortugeseCC5A'] },
    lastTable('JurisdictionResPrevYr', ['JurisdictionResidence', 'TIN']),
    lastTable('CompDirectorPrvYr', ['CompanyType', 'DIN', 'NameOfCompany', 'PAN', 'SharesTypes']),
  ),
  representative: step('filingStatus', { to: FS + 'AssesseeRep', from: 'assesseeRep', loose: ['RepName', 'RepEmailID', 'RepMobileNo', 'CountryCodeRepMobileNo'] }),
  seniorCitizen: step('lastFiledITR.schedule80D', {
    to: 'Schedule80D.Sec80DSelfFamSrCtznHealth', from: LAST + 'schedule80D.Sec80DSelfFamSrCtznHealth',
    named: { SeniorCitizenFlag: 'SeniorCitizenFlag', ParentsSeniorCitizenFlag: 'ParentSeniorCitizenFlag' },
  }),
  disability: step('Schedule80U', { to: 'Schedule80U', from: LAST_VIA, named: { NatureOfDisability: 'section80UUsrType', DeductionAmount: 'section80U' } }),
  specifiedPersons: step('lastFiledITR.scheduleSPI', {
    to: 'ScheduleSPI.SpecifiedPerson', from: LAST + 'scheduleSPI.specifiedPerson', rows: true, packed: true,
    loose: ['SpecifiedPersonName', 'ReltnShip'], named: { PANofSpecPerson: 'paNofSpecPerson', AaadhaarOfSpecPerson: 'aadhaarOfSpecPerson' },
  }),
  salaryTds: step('form26as.tdsOnSalaries', salaryTdsLine('ScheduleTDS1.TDSonSalary')),
  partBTTI: step(
    'Part B-TTI',
    { to: 'PartB_TTI', from: 'lastFiledITR', named: { AssetOutIndiaFlag: 'assetOutIndiaFlag' } },
    { to: 'PartB_TTI.ComputationOfTaxLiability.TaxRelief', from: 'form10E.TaxComputation', named: { Section89: 'section89' } },
  ),
  taxPayments: step('form26as.taxPayments', taxPaymentLine('ScheduleIT.TaxPayment')),
  dependant: step('Schedule80DD', { to: 'Schedule80DD', from: LAST_VIA, named: { DeductionAmount: 'section80DD', NatureOfDisability: 'section80DDUsrType' } }),
  otherSources: step(
    'other sources',
    { to: 'ScheduleOS.IncFromOwnHorse', from: 'form26as.scheduleOS.incFromOwnHorse', named: { Receipts: 'receipts' } },
    { to: 'ScheduleOS.IncOthThanOwnRaceHorse', from: 'form26as.scheduleOS.incOthThanOwnRaceHorse', loose: ['RentFromMachPlantBldgs', 'IntrstFrmOthers', 'LtryPzzlChrgblUs115BB', 'DividendOthThan22e'] },
    table(OS + 'OthersInc.OthersIncDtls', 'form26as.scheduleOS.incOthThanOwnRaceHorse.othersInc.othersIncDtls', ['OthAmount', 'OthNatOfInc']),
    table(OS + 'OthersGrossDtls', 'form26as.scheduleOS.incOthThanOwnRaceHorse.othersGrossDtls', ['SourceAmount', 'SourceDescription']),
    { to: 'ScheduleOS.IncOthThanOwnRaceHorse', from: 'form26as.scheduleOS.incOthThanOwnRaceHorse', named: { IncChrgblUs115BBJ: 'IncChrgblUs115BBJWin' } },
    { to: 'ScheduleOS.IncOthThanOwnRaceHorse', from: 'insights.scheduleOS.incOthThanOwnRaceHorse', named: { RentFromMachPlantBldgs: 'rentFromMachPlantBldgs' } },
    { to: 'ScheduleOS.IncOthThanOwnRaceHorse', from: 'form26as', named: { IntrstFrmTermDeposit: 'intrstFrmTermDeposit' } },
    // 69A and 69C are separate additions: each takes only its own amount.
    { to: 'ScheduleOS.IncOthThanOwnRaceHorse', from: 'ais.ScheduleOS.IncOthThanOwnRaceHorse', same: ['UnExplndMoneyUs69A', 'UnExplndExpndtrUs69C'] },
    { to: 'ScheduleOS.IncOthThanOwnRaceHorse', from: 'form24q', named: { IntrstFrmSavingBank: 'intrstFrmSavingBank' } },
  ),
  passThrough: step(
    'form64A.SchedulePTI',
    table('SchedulePTI.SchedulePTIDtls', 'form64A.SchedulePTI.SchedulePTIDtls', ['BusinessName', 'BusinessPAN', 'InvstmntCvrdUs115UA115UB']),
  ),
  homeLoanEE: step('lastFiledITR.schedule80EE', loans('Schedule80EE.Schedule80EEDtls', 'schedule80EE.schedule80EEDtls')),
  assets: step(
    'lastFiledITR.scheduleAL',
    table('ScheduleAL.ImmovableDetails', LAST + 'scheduleAL.immovableDetails', ['Description', 'Amount', ...AL_ADDRESS]),
    { to: 'ScheduleAL.MovableAsset', from: LAST + 'scheduleAL.movableAsset', loose: MOVABLE_ASSETS },
  ),
  minimumTaxCredit: step(
    'lastFiledITR.scheduleAMTC',
    table('ScheduleAMTC.ScheduleAMTCDtls', LAST + 'scheduleAMTC.scheduleAMTCDtls', ['AssYr', 'Gross', 'AmtCreditSetOfEy']),
  ),
  esop: step(
    'ScheduleESOP',
    ...['2324', '2425', '2526', '2122', '2223'].map((years): CopyLine => ({
      to: `ScheduleESOP.ScheduleESOP${years}_Type`, from: `ScheduleESOP.ScheduleESOP${years}_Type`, same: ['TaxDeferredBFEarlierAY'],
    })),
  ),
} satisfies Record<string, CopyStep>;
