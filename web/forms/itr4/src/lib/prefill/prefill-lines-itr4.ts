// The plain copies of the ITR-4 pre-fill pass: document paths into fields and
// rows, as data. Each entry is one step of the pass (`prefill-itr4.ts` gives
// their place among the rules).
import type { CopyLine, CopyStep } from 'orvane-shared/lib/form-kit/prefill-kit';
import { DEDUCTOR_KEYS, salaryTdsLine, taxPaymentLine, VERIFICATION_LINES } from 'orvane-shared/lib/form-kit/prefill-steps';

export const PI = 'Personal_Information.';
export const FS = PI + 'FilingStatus.';
export const VIA = 'Total_Deductions.ScheduleVIA.';
export const SAL = 'Gross_Total_Income.Income_From_Salary.';
export const TP = 'Tax_Paid.';
export const SEVENTH = FS + 'SeventhProvisio139Details';

const BP = 'Gross_Total_Income.Income_From_BP.';
const LAST_VIA = 'lastFiledITR.usrDeductUndChapVIAType';
const Q24 = 'form24q.usrDeductUndChapVIAType';

const step = (name: string, ...lines: CopyLine[]): CopyStep => ({ name, lines });
/** Rows of a document list, each field from its key of the same name (lower-case first letter). */
const table = (to: string, from: string, cased: readonly string[]): CopyLine => ({ to, from, rows: true, packed: true, cased });
const loans = (to: string, from: string, cased: readonly string[]) => step('deductions', table(VIA + to, from, cased));

export const LINES = {
  business: step(
    'presumptive business',
    { to: BP + 'P44ADAObject.PersumptiveInc44ADA', from: 'form26as.persumptiveInc44ADA', named: { GrsReceipt: 'grsReceipt' } },
    { to: BP + 'P44ADAObject.PersumptiveInc44ADA', from: 'form26as', named: { GrsTrnOverBank44ADA: 'grsTrnOverAnyOthMode' } },
    table(BP + 'P44ADAObject.NatOfBus44ADA', 'lastFiledITR.natOfBus44ADA', ['CodeADA', 'Description', 'NameOfBusiness']),
    { to: BP + 'P44ADObject.PersumptiveInc44AD.Grp1', from: 'form26as', named: { GrsTrnOverBank: 'grsTrnOverAnyOthMode' } },
    table(BP + 'P44ADObject.NatOfBus44AD', 'lastFiledITR.natOfBus44AD', ['CodeAD', 'Description', 'NameOfBusiness']),
    table(BP + 'P44AEObject.GoodsDtlsUs44AE', 'lastFiledITR.goodsDtlsUs44AE', ['HoldingPeriod', 'OwnedLeasedHiredFlag', 'RegNumberGoodsCarriage', 'TonnageCapacity']),
    table(BP + 'P44AEObject.NatOfBus44AE', 'lastFiledITR.natOfBus44AE', ['CodeAE', 'Description', 'NameOfBusiness']),
  ),
  salary: step(
    'salary',
    { to: SAL + 'ScheduleEA10_13A', from: 'form24q.scheduleEA10_13A', named: { ActlHRARecv: 'actlHRARecv' } },
    { to: SAL + 'ScheduleEA10_13A', from: 'lastFiledITR.scheduleEA10_13A', named: { Placeofwork: 'placeofwork' } },
  ),
  taxPayments: step('taxes paid', taxPaymentLine(TP + 'ScheduleIT.TaxPayment')),
  collected: step('taxes paid', {
    to: TP + 'ScheduleTCS.TCS', from: 'form26as.scheduleTCS.tcs', rows: true, packed: true,
    named: {
      TotalTCS: 'amtTCSClaimedThisYear', AmtTCSClaimedThisYear: 'amtTCSClaimedThisYear', Amtfrom26AS: 'amtfrm26AS', ...DEDUCTOR_KEYS,
    },
  }),
  salaryTds: step('taxes paid', salaryTdsLine(TP + 'TDSonSalaries.TDSonSalary')),
  gstin: step('lastFiledITR.turnoverGrsRcptForGSTIN', {
    to: 'Disclosure_Exempt_Income.TurnoverGrsRcptForGSTINObj.TurnoverGrsRcptForGSTIN', from: 'lastFiledITR.turnoverGrsRcptForGSTIN', rows: true, packed: true,
    named: { GSTINNo: 'gstinNo' },
  }),
  employerCategory: step('filingStatus', { to: 'Personal_Information', from: 'lastFiledITR', named: { EmployerCategory: 'employerCategory' } }),
  returnDetails: step('filingStatus', {
    to: FS + 'ReturnDetails', from: 'filingStatus',
    named: { NoticeDateUnderSec: 'noticeDateUnderSec', NoticeNo: 'uniqueNo', OrigRetFiledDate: 'origRetFiledDate', ReceiptNo: 'receiptNo' },
  }),
  seventhProviso: step(
    'seventh proviso',
    { to: SEVENTH, from: 'form26as', same: ['IncrExpAggAmt2LkTrvFrgnCntryFlg'] },
    { to: SEVENTH, from: 'filingStatus', same: ['SeventhProvisio139'] },
    { to: SEVENTH, from: 'insights', same: ['AmtSeventhProvisio139i'] },
    { to: SEVENTH, from: 'filingStatus', named: { Clauseiv7provisio139i: 'clauseiv7provisio139i' } },
  ),
  provisoAmount: step('seventh proviso', { to: SEVENTH, from: 'form26as', same: ['AmtSeventhProvisio139ii'] }),
  regime: step('Form10IEA', {
    to: FS + 'TaxRegimeDetails', from: 'Form10IEA',
    lower: [
      'Form10IEAEarlierAYAckNewRegime', 'Form10IEAEarlierAYAckOldRegime', 'Form10IEAEarlierAYOldRegime', 'F10IEACurrAYNewRegime',
      'F10IEACurrAYOldRegime', 'F10IEADateCurrAYOldTax', 'F10IEAEarlierAYNewRegime', 'Form10IEAAssYear', 'AssYrF10IEANewTaxReg',
      'F10IEAAckNoCurrAYNewTax', 'F10IEAAckNoCurrAYOldTax', 'F10IEADateCurrAYNewTax',
    ],
  }),
  representative: step('assesseeRep', {
    to: FS + 'AssesseeDetails.AssesseeRepDetails', from: 'assesseeRep',
    named: { 'Repcontact.CountryCodeRepMobileNo': 'countryCodeRepMobileNo', 'Repcontact.RepMobileNo': 'repMobileNo', RepEmailID: 'repEmailID', RepName: 'repName' },
  }),
  address: step(
    'personalInfo.address',
    {
      to: PI + 'Contact.Address.AddressDetails', from: 'personalInfo.address',
      cased: ['RoadOrStreet', 'StateCode', 'ZipCode', 'CountryCode', 'ResidenceName', 'ResidenceNo', 'CityOrTownOrDistrict', 'LocalityOrArea', 'PinCode'],
    },
    {
      to: PI + 'Contact.ContactDetails', from: 'personalInfo.address',
      named: {
        EmailAddressSec: 'emailAddressSecondary', 'Mobile_No1.MobileNo': 'mobileNo', 'Mobile_No2.MobileNoSec': 'mobileNoSec',
        'Phone.PhoneNo': 'phone.phoneNo', 'Phone.STDcode': 'phone.stDcode', EmailAddress: 'emailAddress',
      },
    },
  ),
  vehicleLoan: loans('Sec80EEB.Schedule80EEB.Schedule80EEBDtls', 'lastFiledITR.schedule80EEB.schedule80EEBDtls', [
    'LoanTknFrom', 'TotalLoanAmt', 'VehicleRegNo', 'BankOrInstnName', 'DateofLoan', 'LoanAccNoOfBankOrInstnRefNo',
  ]),
  disability: step('deductions', { to: VIA + 'Sec80U.Schedule80U', from: LAST_VIA, named: { DeductionAmount: 'section80U', NatureOfDisability: 'section80UUsrType' } }),
  healthAndLoans: step(
    'deductions',
    {
      to: VIA + 'Sec80D.Schedule80D.Sec80DSelfFamSrCtznHealth', from: 'lastFiledITR.schedule80D.Sec80DSelfFamSrCtznHealth',
      named: { ParentsSeniorCitizenFlag: 'ParentSeniorCitizenFlag', SeniorCitizenFlag: 'SeniorCitizenFlag' },
    },
    { to: VIA + 'Sec80E', from: Q24, named: { UsrSection80E: 'section80E' } },
    table(VIA + 'Sec80E.Schedule80E.Schedule80EDtls', 'lastFiledITR.schedule80E.schedule80EDtls', [
      'LoanTknFrom', 'TotalLoanAmt', 'BankOrInstnName', 'DateofLoan', 'LoanAccNoOfBankOrInstnRefNo',
    ]),
    table(VIA + 'Sec80EEA.Schedule80EEA.Schedule80EEADtls', 'lastFiledITR.schedule80EEA.schedule80EEADtls', [
      'TotalLoanAmt', 'BankOrInstnName', 'DateofLoan', 'LoanAccNoOfBankOrInstnRefNo', 'LoanTknFrom',
    ]),
    { to: VIA + 'Sec80EEA.Schedule80EEA', from: 'lastFiledITR.schedule80EEA', named: { PropStmpDtyVal: 'propStmpDtyVal' } },
    { to: VIA + 'Sec80GG', from: 'Form10BA', same: ['Form10BAAckNum'] },
  ),
  disease: step('deductions', { to: VIA + 'Sec80DDB', from: LAST_VIA, named: { Section80DDBUsrType: 'section80DDBUsrType' } }),
  homeLoanEE: loans('Sec80EE.Schedule80EE.Schedule80EEDtls', 'lastFiledITR.schedule80EE.schedule80EEDtls', [
    'BankOrInstnName', 'DateofLoan', 'LoanAccNoOfBankOrInstnRefNo', 'LoanTknFrom', 'TotalLoanAmt',
  ]),
  relief89: step('form10E', { to: 'Total_Tax_Liability.Computatin_of_Tax', from: 'form10E.TaxComputation', named: { Section89: 'section89' } }),
  verification: step('verification', ...VERIFICATION_LINES),
} satisfies Record<string, CopyStep>;
