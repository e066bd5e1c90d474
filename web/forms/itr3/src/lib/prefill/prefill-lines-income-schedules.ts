// Pre-fill copies of the credit and income schedules: AMT credit, specified
// persons, firms, agricultural land, pass-through entities and foreign-source
// income with the tax paid abroad.
import type { CopyLine } from 'orvane-shared/lib/form-kit/prefill-kit';

/** The plain copies into Schedules AMTC, SPI, IF, EI, PTI and FSI. */
export const INCOME_SCHEDULE_LINES: readonly CopyLine[] = [
  {
    to: 'ScheduleAMTC.ScheduleAMTCDtls', from: 'lastFiledITR.scheduleAMTC.scheduleAMTCDtls', rows: true,
    lower: ['AmtCreditSetOfEy', 'AssYr'],
    named: { AmtCreditFwd: 'gross' },
  },
  {
    to: 'ScheduleSPI.SpecifiedPerson', from: 'lastFiledITR.scheduleSPI.specifiedPerson', rows: true,
    lower: ['SpecifiedPersonName', 'ReltnShip'],
    named: { AaadhaarOfSpecPerson: 'aadhaarOfSpecPerson', PANofSpecPerson: 'paNofSpecPerson' },
  },
  {
    to: 'ScheduleIF.PartnerFirmDetails', from: 'lastFiledITR.scheduleIF.partnerFirmDetails', rows: true,
    lower: ['FirmPAN', 'Sec92EFirmFlag', 'FirmName', 'IsLiableToAudit', 'ProfitSharePercent'],
  },
  { to: 'ScheduleEI', from: 'lastFiledITR.scheduleEI', lower: ['UnabAgriLossPrev8'] },
  {
    to: 'ScheduleEI.ExcNetAgriInc.ExcNetAgriIncDtls', from: 'lastFiledITR.scheduleEI.excNetAgriInc.excNetAgriIncDtls', rows: true,
    lower: ['MeasurementOfLand', 'NameOfDistrict', 'PinCode', 'AgriLandIrrigatedFlag', 'AgriLandOwnedFlag'],
  },
  {
    to: 'SchedulePTI.SchedulePTIDtls', from: 'form64A.SchedulePTI.SchedulePTIDtls', rows: true,
    same: ['BusinessName', 'BusinessPAN', 'InvstmntCvrdUs115UA115UB'],
  },
  {
    to: 'ScheduleFSI.ScheduleFSIDtls', from: 'form67.scheduleFSI.scheduleFSIDtls', rows: true,
    lower: [
      'IncFromHP.IncFrmOutsideInd', 'IncFromHP.TaxPaidOutsideInd', 'IncFromHP.TaxPayableinInd', 'IncOthSrc.IncFrmOutsideInd', 'IncOthSrc.TaxPaidOutsideInd',
      'IncOthSrc.TaxPayableinInd', 'IncCapGain.IncFrmOutsideInd', 'IncCapGain.TaxPaidOutsideInd', 'IncCapGain.TaxPayableinInd',
      'IncFromBusiness.IncFrmOutsideInd', 'IncFromBusiness.TaxPaidOutsideInd', 'IncFromBusiness.TaxPayableinInd', 'IncFromSal.TaxPayableinInd',
      'IncFromSal.IncFrmOutsideInd', 'IncFromSal.TaxPaidOutsideInd',
    ],
    named: {
      'IncFromHP.DTAAReliefUs90or90A': 'incFromHP.dtaaReliefUs90Or90A', 'IncOthSrc.DTAAReliefUs90or90A': 'incOthSrc.dtaaReliefUs90Or90A',
      'IncCapGain.DTAAReliefUs90or90A': 'incCapGain.dtaaReliefUs90Or90A', 'IncFromBusiness.DTAAReliefUs90or90A': 'incFromBusiness.dtaaReliefUs90Or90A',
      'IncFromSal.DTAAReliefUs90or90A': 'incFromSal.dtaaReliefUs90Or90A', CountryCodeExcludingIndia: 'countryCode',
    },
  },
];
