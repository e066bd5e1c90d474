// Pre-fill copies of Part B-TTI and the taxes paid: relief under section 89,
// refund bank accounts (the document's then the last return's), tax payments,
// TDS and TCS rows.
import type { CopyLine } from 'orvane-shared/lib/form-kit/prefill-kit';

/** The plain copies into Part B-TTI, Schedules IT, TPSA, TDS1 to TDS3 and TCS. */
export const TAXES_PAID_LINES: readonly CopyLine[] = [
  { to: 'PartB_TTI', from: 'lastFiledITR', lower: ['AssetOutIndiaFlag'] },
  { to: 'PartB_TTI.ComputationOfTaxLiability.TaxRelief', from: 'form10E.TaxComputation', lower: ['Section89'] },
  {
    to: 'PartB_TTI.Refund.BankAccountDtls.ForeignBankDetails', from: 'lastFiledITR.foreignBankDetails', rows: true,
    lower: ['BankName', 'CountryCode'],
    named: { IBAN: 'iban', SWIFTCode: 'swiftCode' },
  },
  {
    to: 'PartB_TTI.Refund.BankAccountDtls.AddtnlBankDetails', from: 'bankAccountDtls[].addtnlBankDetails', rows: true,
    same: ['AccountType'],
    lower: ['BankAccountNo', 'BankName', 'UseForRefund'],
    named: { IFSCCode: 'ifsccode' },
  },
  {
    to: 'PartB_TTI.Refund.BankAccountDtls.AddtnlBankDetails', from: 'lastFiledITR.bankAccountDtls[].addtnlBankDetails', rows: true, append: true,
    lower: ['BankName', 'BankAccountNo'],
    named: { IFSCCode: 'ifsccode' },
  },
  {
    to: 'ScheduleIT.TaxPayment', from: 'form26as.taxPayments.taxPayment', rows: true,
    lower: ['Amt', 'DateDep', 'SrlNoOfChaln'],
    named: { BSRCode: 'bsrCode' },
  },
  {
    to: 'ScheduleTPSA.DtlsTaxesPaid', from: 'form26as.ScheduleTPSA.DtlsTaxesPaid', rows: true,
    same: ['Amount', 'BSRCode', 'BankBranchName', 'DateDep', 'SrlNoOfChaln'],
  },
  {
    to: 'ScheduleTDS1.TDSonSalary', from: 'form26as.tdsOnSalaries.tdsOnSalary', rows: true,
    lower: ['EmployerOrDeductorOrCollectDetl.EmployerOrDeductorOrCollecterName', 'IncChrgSal', 'TotalTDSSal'],
    named: { 'EmployerOrDeductorOrCollectDetl.TAN': 'employerOrDeductorOrCollectDetl.tan' },
  },
  {
    to: 'ScheduleTDS2.TDSOthThanSalaryDtls', from: 'form26as.tdsOnOthThanSals.tdSonOthThanSal', rows: true,
    same: ['TDSCreditName'],
    lower: ['HeadOfIncome', 'TaxDeductCreditDtls.TaxDeductedOwnHands', 'TaxDeductCreditDtls.TaxClaimedOwnHands', 'GrossAmount'],
    named: { TANOfDeductor: 'employerOrDeductorOrCollectDetl.tan' },
  },
  {
    to: 'ScheduleTDS3.TDS3onOthThanSalDtls', from: 'form26as.scheduleTDS3Dtls.tds3Details', rows: true,
    same: ['HeadOfIncome', 'TDSCreditName'],
    lower: ['TaxDeductCreditDtls.TaxDeductedOwnHands', 'TaxDeductCreditDtls.TaxClaimedOwnHands', 'GrossAmount'],
    named: { PANOfBuyerTenant: 'panOfTenant' },
  },
  {
    to: 'ScheduleTCS.TCS', from: 'form26as.scheduleTCS.tcs', rows: true,
    named: {
      EmployerOrDeductorOrCollectTAN: 'employerOrDeductorOrCollectDetl.tan', 'TCSClaimedThisYearDtls.TCSAmtCollOwnHand': 'amtTCSClaimedThisYear',
      'TCSCurrFYDtls.TCSAmtCollOwnHand': 'amtTCSClaimedThisYear',
    },
  },
];
