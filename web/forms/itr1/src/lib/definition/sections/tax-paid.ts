// Tax_Paid: TDS, TCS and the taxpayer's own tax payments.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';

export const TABLE_Tax_Paid = `
Tax_Paid | NA | o | | | | | tax_paid | Tax Paid
  TDSonSalaries | =TDSonSalaries | o | | | | | | Schedule TDS1 - Details of Tax Deducted at Source from Salary
    TDSonSalary | | a | 1..0 | | | | tax_paid-tdsonsalaries-tdsonsalary | Schedule TDS1 - Details of Tax Deducted at Source from Salary
      EmployerOrDeductorOrCollectDetl | | o | | | | | | Details of Employer
        TAN | | s | | @TAN | | | | TAN of the Employer
        EmployerOrDeductorOrCollecterName | | s | 1..125 | @TEXT | | | | Name of the Employer
      IncChrgSal | | i | amt | | | | | Income chargeable under Salaries
      TotalTDSSal | | i | amt | | | | | Total Tax Deducted
    TotalTDSonSalaries | | i | amt | | | | | Total TDS on Salary
  TDSonOthThanSals | =TDSonOthThanSals | o | | | | | | Schedule TDS2 - Details of Tax Deducted at Source from Income other than Salary
    TDSonOthThanSal | | a | 1..0 | | | | tax_paid-tdsonoththansals-tdsonoththansal | Schedule TDS2 - Details of Tax Deducted at Source from Income other than Salary
      EmployerOrDeductorOrCollectDetl | | o | | | | | | Details of Deductor
        TAN | | s | | @TAN | | | | TAN of the Deductor
        EmployerOrDeductorOrCollecterName | | s | 1..125 | @TEXT | | | | Name of the Deductor
      TDSSection | | s | | | @TDS_SECTION_OTH | | | Section under which TDS deducted [Col (2b)]
      AmtForTaxDeduct | | i | amt | | | | | Gross receipt which is subject to tax deduction
      DeductedYr | | s | | | @YEARS_2008 | | | Year of tax deduction
      TotTDSOnAmtPaid | | i | amt | | | | | Tax Deducted
      ClaimOutOfTotTDSOnAmtPaid | | i | amt | | | | | TDS credit out of (5) claimed this Year
    TotalTDSonOthThanSals | | i | amt | | | | | Total TDS on Income other than Salary
  ScheduleTDS3Dtls | =ScheduleTDS3Dtls | o | | | | | | Schedule TDS3 - Details of Tax Deducted at Source [As per Form 16C furnished by Payer(s)]
    TDS3Details | | a | 1..0 | | | | tax_paid-scheduletds3dtls-tds3details | Schedule TDS3 - Details of Tax Deducted at Source [As per Form 16C furnished by Payer(s)]
      PANofTenant | | s | | @PAN | | | | PAN of Tenant/ Buyer
      AadhaarofTenant | | s | | @AADHAAR | | | | Aadhaar No. of Tenant/ Buyer
      NameOfTenant | | s | 1..125 | @TEXT | | | | Name of Tenant/ Buyer
      TDSSection | | s | | | @TDS_SECTION_TENANT | | | Section under which TDS deducted
      GrsRcptToTaxDeduct | | i | amt | | | | | Gross receipt which is subject to tax deduction
      DeductedYr | | s | | | @YEARS_2017 | | | Year of tax deduction
      TDSDeducted | | i | amt | | | | | Tax Deducted
      TDSClaimed | | i | amt | | | | | Amount out of (6) claimed this Year
    TotalTDS3Details | | i | amt | | | | | Total TDS as per Form 16C
  ScheduleTCS | =ScheduleTCS | o | | | | | | Schedule TCS - Details of Tax Collected at Source
    TCS | | a | 1..0 | | | | tax_paid-scheduletcs-tcs | Schedule TCS - Details of Tax Collected at Source
      EmployerOrDeductorOrCollectDetl | | o | | | | | | Details of Collector
        TAN | | s | | @TAN | | | | Tax Deduction and Tax Collection Account Number of the Collector
        EmployerOrDeductorOrCollecterName | | s | 1..125 | @TEXT | | | | Name of the Collector
      AmtTaxCollected | | i | amt | | | | | Gross payment which is subject to tax collection
      CollectedYr | | s | | | @YEARS_2008 | | | Year of tax collection
      TotalTCS | | i | amt | | | | | Tax Collected
      AmtTCSClaimedThisYear | | i | amt | | | | | Amount claimed for this year
    TotalSchTCS | | i | amt | | | | | Total TCS
  TaxPayments | =TaxPayments | o | | | | | | Details of Advance Tax and Self-Assessment Tax Payments
    TaxPayment | | a | 1..0 | | | | tax_paid-taxpayments-taxpayment | Details of Advance Tax and Self-Assessment Tax Payments
      BSRCode | | s | 7..7 | @BSR | | | | BSR Code
      DateDep | | s | | @DATE | | | | Date of Deposit
      SrlNoOfChaln | | i | 0..99999 | | | | | Serial Number of Challan
      Amt | | i | amt | | | | | Amount (Rs)
    TotalTaxPayments | | i | amt | | | | | Total
  Grp3 | NA | o | | | | | | Total Taxes Paid
    TotalTaxesPaid | =TaxPaid.TaxesPaid.TotalTaxesPaid | i | amt | | | | | Total Taxes Paid
`;

const PAN_FORMAT = 'Invalid PAN. PAN format should be First 5 alphabets, then 4 digits, then alphabet';
const TAN_FORMAT = 'Invalid TAN. TAN format should be First 4 alphabets, then 5 digits, then alphabet';
const SALARY_TDS_IN_TDS1 = 'TDS relating to salaries is required to be claimed in Schedule TDS 1.';
const SECTION_WARNINGS = [
  'Incomes chargeable to tax at special rates are not expected to be reported in ITR 1. Accordingly, TDS relating to the special rates income namely 194B,194BB,194BA,194S,194IA,194IC,or 194LA are also not expected to be claimed. Thus, please ensure that the return being filed in ITR 1 is not defective.',
  'The Income on which the TDS under this section has been deducted is payable to a non-resident. Returns for income of non-residents are required to be filed in ITR 2/3. Thus, kindly ensure that the return being filed in ITR 1 is not defective.',
  'The income on which TDS under this section has been deducted is not expected to be reported in ITR 1. Kindly ensure that the return being filed in ITR 1 is not defective.',
];

export const MESSAGES_Tax_Paid: Record<string, FieldMessagesSpec> = {
  'TDSonSalaries.TDSonSalary.EmployerOrDeductorOrCollectDetl.TAN': { b: { 0: 'Please enter the TAN of Employer', 3: TAN_FORMAT } },
  'TDSonSalaries.TDSonSalary.EmployerOrDeductorOrCollectDetl.EmployerOrDeductorOrCollecterName': {
    b: { 0: 'Please enter the Name of Employer', 2: 'Name of Employer cannot be more than 125 characters' },
  },
  'TDSonSalaries.TDSonSalary.IncChrgSal': {
    b: { 0: 'Please enter the Income chargeable under Salaries' },
    w: ['Sum of "Gross Salary”, "Family Pension" and “exempt incomes which are part of salary" declared is less than the amount of Gross Salary declared in Schedule TDS 1'],
  },
  'TDSonSalaries.TDSonSalary.TotalTDSSal': {
    b: { 0: 'Please enter the Total Tax Deducted in Schedule TDS-1' },
    v: ['Total tax deducted cannot be more than Income chargeable under Salaries'],
  },
  'TDSonOthThanSals.TDSonOthThanSal.EmployerOrDeductorOrCollectDetl.TAN': { b: { 0: 'Please enter the TAN of Deductor.', 3: TAN_FORMAT } },
  'TDSonOthThanSals.TDSonOthThanSal.EmployerOrDeductorOrCollectDetl.EmployerOrDeductorOrCollecterName': {
    b: { 0: 'Please enter the Name of deductor', 2: 'Name of Deductor cannot be more than 125 characters' },
  },
  'TDSonOthThanSals.TDSonOthThanSal.TDSSection': {
    b: { 0: 'Please select the section under which TDS is deducted from dropdown' },
    v: [SALARY_TDS_IN_TDS1],
    w: SECTION_WARNINGS,
  },
  'TDSonOthThanSals.TDSonOthThanSal.AmtForTaxDeduct': { b: { 0: 'Please enter Gross receipt which is subject to tax deduction' } },
  'TDSonOthThanSals.TDSonOthThanSal.DeductedYr': { b: { 0: 'Please select deduction year from dropdown' } },
  'TDSonOthThanSals.TDSonOthThanSal.TotTDSOnAmtPaid': { b: { 0: 'Please enter Tax deducted' } },
  'TDSonOthThanSals.TDSonOthThanSal.ClaimOutOfTotTDSOnAmtPaid': {
    b: { 0: 'Please enter TDS credit out of (5) claimed this Year' },
    v: ['TDS credit claimed cannot be more than Tax deducted'],
  },
  'ScheduleTDS3Dtls.TDS3Details.PANofTenant': { b: { 0: 'Please enter the PAN of Tenant', 3: PAN_FORMAT } },
  'ScheduleTDS3Dtls.TDS3Details.AadhaarofTenant': { b: { 3: 'Please enter the valid Aadhaar number' } },
  'ScheduleTDS3Dtls.TDS3Details.NameOfTenant': {
    b: { 0: 'Please enter the Name of Tenant', 2: 'Name of Tenant cannot be more than 125 characters' },
  },
  'ScheduleTDS3Dtls.TDS3Details.TDSSection': {
    b: { 0: 'Please select the section under which TDS is deducted from dropdown' },
    v: [SALARY_TDS_IN_TDS1],
    w: SECTION_WARNINGS,
  },
  'ScheduleTDS3Dtls.TDS3Details.GrsRcptToTaxDeduct': { b: { 0: 'Please enter Gross receipt which is subject to tax deduction' } },
  'ScheduleTDS3Dtls.TDS3Details.DeductedYr': { b: { 0: 'Please select deduction year from dropdown' } },
  'ScheduleTDS3Dtls.TDS3Details.TDSDeducted': { b: { 0: 'Please enter Tax deducted' } },
  'ScheduleTDS3Dtls.TDS3Details.TDSClaimed': {
    b: { 0: 'Please enter Amount out of (6) claimed this Year' },
    v: ['TDS credit claimed cannot be more than Tax deducted'],
  },
  'ScheduleTCS.TCS.EmployerOrDeductorOrCollectDetl.TAN': { b: { 0: 'Please enter TAN of collector', 3: TAN_FORMAT } },
  'ScheduleTCS.TCS.EmployerOrDeductorOrCollectDetl.EmployerOrDeductorOrCollecterName': {
    b: { 0: 'Please enter name of Collector', 2: 'Name of collector cannot be more than 125 characters' },
  },
  'ScheduleTCS.TCS.AmtTaxCollected': { b: { 0: 'Please enter the Gross payment which is subject to tax collection' } },
  'ScheduleTCS.TCS.CollectedYr': { b: { 0: 'Please enter collection year' } },
  'ScheduleTCS.TCS.TotalTCS': { b: { 0: 'Please enter the Tax Collected' } },
  'ScheduleTCS.TCS.AmtTCSClaimedThisYear': {
    b: { 0: 'Please enter Amount claimed for this year.' },
    v: ['TCS credit claimed for this year cannot be more than tax collected'],
  },
  'TaxPayments.TaxPayment.BSRCode': {
    b: {
      0: 'Please enter the BSR code',
      2: 'Please enter a valid 7 characters BSR Code',
      3: 'Invalid BSR. First three digits from the left stand are for district code; next three digits stand for revenue centre code within the district and last single digit stands for population range code',
    },
    v: ['Please enter a valid 7 characters BSR Code'],
  },
  'TaxPayments.TaxPayment.DateDep': {
    b: { 0: 'Please enter the date of Deposit', 3: 'Please enter a valid date in dd/mm/yyyy format' },
    v: [
      'Date of deposit cannot be prior to 01-04-2025',
      'Date cannot be after the system date.',
      "Date of deposit can't be after 31-12-2026 in schedule IT. Please enter payments made after 31st December 2026 in schedule IT 1",
    ],
    w: ['Please enter the details of 140B in Sl No 14A of Part B-ATI and not in this schedule, so as to get the correct computation of your tax liability'],
  },
  'TaxPayments.TaxPayment.SrlNoOfChaln': { b: { 0: 'Please enter the serial number of Challan' } },
  'TaxPayments.TaxPayment.Amt': { b: { 0: 'Please enter the amount' } },
};
