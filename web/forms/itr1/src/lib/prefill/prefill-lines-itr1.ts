// The plain copies of the ITR-1 pre-fill pass: document paths into fields and
// rows, as data. Each entry is one step of the pass (`prefill-itr1.ts` gives
// their place among the rules).
import type { CopyStep } from 'orvane-shared/lib/form-kit/prefill-kit';
import { salaryTdsLine, taxPaymentLine, VERIFICATION_LINES } from 'orvane-shared/lib/form-kit/prefill-steps';

/** Updated returns are not prepared with this form. */
export const UPDATED_RETURN_SECTION = 21;

export const PI = 'Personal_Information.';
export const FS = PI + 'FilingStatus.';
export const GTI = 'Gross_Total_Income.ITR1_IncomeDeductions.';
export const VIA = 'Total_Deductions.ScheduleVIA.';
export const Q24 = 'form24q.usrDeductUndChapVIAType.';
export const LAST_VIA = 'lastFiledITR.usrDeductUndChapVIAType.';

export const LOAN_FIELDS = ['LoanTknFrom', 'TotalLoanAmt', 'BankOrInstnName', 'DateofLoan', 'LoanAccNoOfBankOrInstnRefNo'];

const SAL = GTI + 'Income_From_Salary';
const ADDRESS = [
  'RoadOrStreet', 'StateCode', 'ZipCode', 'CityOrTownOrDistrict', 'ResidenceName', 'CountryCode', 'LocalityOrArea', 'PinCode', 'ResidenceNo',
];
const step = (name: string, ...lines: CopyStep['lines']): CopyStep => ({ name, lines });
/** A loan table of a deduction schedule from the last return. */
const loans = (to: string, from: string, extra: readonly string[] = []) =>
  step(from, { to: VIA + to, from, rows: true, packed: true, cased: [...LOAN_FIELDS, ...extra] });

export const LINES = {
  verification: step('verification', ...VERIFICATION_LINES),
  address: step(
    'personalInfo.address',
    { to: PI + 'Contact.AddressDetails.Address', from: 'personalInfo.address', cased: ADDRESS },
    {
      to: PI + 'Contact.ContactDetails', from: 'personalInfo.address',
      named: { EmailAddress: 'emailAddress', EmailAddressSec: 'emailAddressSecondary', 'Mobile_No1.MobileNo': 'mobileNo', 'Mobile_No2.MobileNoSec': 'mobileNoSec' },
    },
  ),
  employerCategory: step('lastFiledITR.employerCategory', { to: 'Personal_Information', from: 'lastFiledITR', named: { EmployerCategory: 'employerCategory' } }),
  representative: step('assesseeRep', {
    to: FS + 'AssesseeRep', from: 'assesseeRep',
    named: { RepEmailID: 'repEmailID', RepName: 'repName', 'Repcontact.CountryCodeRepMobileNo': 'countryCodeRepMobileNo', 'Repcontact.RepMobileNo': 'repMobileNo' },
  }),
  foreignTravel: step('filingStatus', { to: PI + 'FilingStatus', from: 'form26as', same: ['IncrExpAggAmt2LkTrvFrgnCntryFlg'] }),
  filingStatus: step(
    'filingStatus',
    { to: FS + 'ReceiptDate', from: 'filingStatus', named: { NoticeDateUnderSec: 'noticeDateUnderSec', NoticeNo: 'uniqueNo', OrigRetFiledDate: 'origRetFiledDate', ReceiptNo: 'receiptNo' } },
    { to: PI + 'FilingStatus', from: 'filingStatus', named: { SeventhProvisio139: 'SeventhProvisio139', Clauseiv7provisio139i: 'clauseiv7provisio139i' } },
  ),
  provisoAmount: step('filingStatus', { to: PI + 'FilingStatus', from: 'form26as', same: ['AmtSeventhProvisio139ii'] }),
  relief89: step('form10E', { to: 'Total_Tax_Liability.Computatin_of_Tax', from: 'form10E.TaxComputation', named: { Section89: 'section89' } }),
  salary: step(
    'form24q.incomeDeductions',
    { to: SAL + '.ScheduleEA10_13A', from: 'form24q.scheduleEA10_13A', named: { ActlHRARecv: 'actlHRARecv' } },
    { to: SAL + '.ScheduleEA10_13A', from: 'lastFiledITR.scheduleEA10_13A', named: { Placeofwork: 'placeofwork' } },
  ),
  salaryTds: step('form26as.tdsOnSalaries', salaryTdsLine('Tax_Paid.TDSonSalaries.TDSonSalary')),
  taxPayments: step('form26as.taxPayments', taxPaymentLine('Tax_Paid.TaxPayments.TaxPayment')),
  deductions: step(
    'deductions',
    { to: VIA + 'Sec80GG', from: 'Form10BA', same: ['Form10BAAckNum'] },
    { to: VIA + 'Sec80U.Schedule80U', from: 'lastFiledITR.usrDeductUndChapVIAType', named: { NatureOfDisability: 'section80UUsrType' } },
  ),
  education: step(
    'lastFiledITR.schedule80E',
    { to: VIA + 'Sec80E.Schedule80E.Schedule80EDtls', from: 'lastFiledITR.schedule80E.schedule80EDtls', rows: true, packed: true, cased: LOAN_FIELDS },
    { to: VIA + 'Sec80E.Schedule80E', from: 'form24q.usrDeductUndChapVIAType', named: { TotalInterestPaid: 'section80E' } },
  ),
  homeLoanEEA: step(
    'lastFiledITR.schedule80EEA',
    { to: VIA + 'Sec80EEA.Schedule80EEA', from: 'lastFiledITR.schedule80EEA', named: { PropStmpDtyVal: 'propStmpDtyVal' } },
    { to: VIA + 'Sec80EEA.Schedule80EEA.Schedule80EEADtls', from: 'lastFiledITR.schedule80EEA.schedule80EEADtls', rows: true, packed: true, cased: LOAN_FIELDS },
  ),
  seniorCitizen: step('deductions', {
    to: VIA + 'Sec80D.Schedule80D.Sec80DSelfFamSrCtznHealth', from: 'lastFiledITR.schedule80D.Sec80DSelfFamSrCtznHealth',
    named: { SeniorCitizenFlag: 'SeniorCitizenFlag', ParentsSeniorCitizenFlag: 'ParentSeniorCitizenFlag' },
  }),
  homeLoanEE: loans('Sec80EE.Schedule80EE.Schedule80EEDtls', 'lastFiledITR.schedule80EE.schedule80EEDtls'),
  disease: step('deductions', { to: VIA + 'Sec80DDB', from: 'lastFiledITR.usrDeductUndChapVIAType', named: { Section80DDBUsrType: 'section80DDBUsrType' } }),
  vehicleLoan: loans('Sec80EEB.Schedule80EEB.Schedule80EEBDtls', 'lastFiledITR.schedule80EEB.schedule80EEBDtls', ['VehicleRegNo']),
} satisfies Record<string, CopyStep>;
