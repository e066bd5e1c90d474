// Chapter VI-A's pre-fill copies: amounts from the employer's statement, the
// audit report and the last return, acknowledgement numbers, the loans of the
// interest deductions and the donation rows the document already holds in the
// return's shape.
import { lower1, type CopyLine } from 'orvane-shared/lib/form-kit/prefill-kit';

const LOAN = ['BankOrInstnName', 'DateofLoan', 'LoanAccNoOfBankOrInstnRefNo', 'LoanTknFrom', 'TotalLoanAmt'];
/** The last return's loans of a loan-interest schedule (`Schedule80E` → `Schedule80EDtls`). */
const loans = (schedule: string): CopyLine => ({
  to: `${schedule}.${schedule}Dtls`, from: `lastFiledITR.${lower1(schedule)}.${lower1(schedule)}Dtls`, rows: true, lower: LOAN,
});

/** The plain copies into Schedule VI-A and the deduction schedules. */
export const DEDUCTION_LINES: readonly CopyLine[] = [
  {
    to: 'ScheduleVIA.UsrDeductUndChapVIA', from: 'lastFiledITR.usrDeductUndChapVIAType',
    lower: ['Section80U', 'Section80DDB', 'Section80DDBUsrType', 'Section80DD', 'NameOfSpecDisease80DDB'],
  },
  { to: 'ScheduleVIA.UsrDeductUndChapVIA', from: 'form3CD.ScheduleVIA.usrDeductUndChapVIA', same: ['Section80GGC', 'Section80JJA', 'Section80IBA'] },
  { to: 'ScheduleVIA.UsrDeductUndChapVIA', from: 'form10CCE', same: ['Form10CCEAckNum'] },
  {
    to: 'ScheduleVIA.UsrDeductUndChapVIA', from: 'form24q.usrDeductUndChapVIAType',
    lower: ['Section80CCC', 'Section80CCD1B', 'Section80E', 'Section80CCDEmployeeOrSE', 'Section80CCDEmployer', 'Section80TTA', 'Section80TTB', 'Section80C'],
  },
  { to: 'ScheduleVIA.UsrDeductUndChapVIA', from: 'form10DA.UsrDeductUndChapVIAType', same: ['Section80JJAA'] },
  { to: 'ScheduleVIA.UsrDeductUndChapVIA', from: 'Form10BA', same: ['Form10BAAckNum'] },
  { to: 'ScheduleVIA.UsrDeductUndChapVIA', from: 'form10CCD', same: ['Form10CCDAckNum'] },
  {
    to: 'Schedule80D.Sec80DSelfFamSrCtznHealth', from: 'lastFiledITR.schedule80D.Sec80DSelfFamSrCtznHealth',
    same: ['SeniorCitizenFlag'],
    named: { ParentsSeniorCitizenFlag: 'ParentSeniorCitizenFlag' },
  },
  { to: 'Schedule80U', from: 'lastFiledITR.usrDeductUndChapVIAType', named: { NatureOfDisability: 'section80UUsrType', DeductionAmount: 'section80U' } },
  loans('Schedule80E'),
  loans('Schedule80EE'),
  { to: 'Schedule80EEA', from: 'lastFiledITR.schedule80EEA', lower: ['PropStmpDtyVal'] },
  loans('Schedule80EEA'),
  loans('Schedule80EEB'),
  {
    to: 'Schedule80G.Don50PercentApprReqd.DoneeWithPan', from: 'Schedule80G.Don50PercentApprReqd.DoneeWithPan', rows: true,
    same: [
      'DonationAmtCash', 'DonationAmtOtherMode', 'DoneeWithPanName', 'DoneePAN', 'AddressDetail.CityOrTownOrDistrict', 'AddressDetail.PinCode',
      'AddressDetail.StateCode', 'AddressDetail.AddrDetail',
    ],
    named: { ArnNbr: 'DoneeARN' },
  },
  {
    to: 'Schedule80RA.DonationDtlsRsrchAssctn', from: 'Schedule80RA.DonationDtlsRsrchAssctn', rows: true,
    same: [
      'AddressDetail.StateCode', 'AddressDetail.AddrDetail', 'AddressDetail.CityOrTownOrDistrict', 'AddressDetail.PinCode', 'DonationAmtCash',
      'DonationAmtOtherMode', 'DoneePAN', 'NameOfDonee',
    ],
  },
];
