// The texts of the tax computation and the taxes-paid schedules.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { PAID, TAX } from '../rules/tax-liability.ids';

const TAN_TEXT = 'Invalid TAN. TAN format should be First 4 alphabets, then 5 digits, then alphabet';
const BOTH = 'Column TDS b/f 4 and Column TDS Deducted  cannot filled together';
const YEAR = 'Please select Financial Year in which TDS deducted from drop-down';
const SECTION = 'Please select the section under which TDS is deducted from dropdown';
const SALARY_CODE = 'TDS relating to salaries is required to be claimed in Schedule TDS 1.';
const SPECIAL_RATE =
  'Incomes chargeable to tax at special rates are not expected to be reported in ITR  4. Accordingly, TDS relating to the special rates income namely 194B,194BB,194BA,194IA,194IC,194LA,194S are also not expected to be claimed. Thus, please ensure that the return being filed in ITR 4 is not defective.';
const NON_RESIDENT =
  'The Income on which the TDS under this section has been deducted is payable to a non-resident. Returns for income of non-residents are required to be filed in ITR 3/5. Thus, kindly ensure that the return being filed in ITR 4 is not defective.';
const S1 = PAID.tds1Rows;
const T2 = PAID.tds2Rows;
const T3 = PAID.tds3Rows;
const TCS = PAID.tcsRows;
const IT = PAID.payments;

export const TAX_MESSAGES: Record<string, FieldMessagesSpec> = {
  [TAX.relief89]: { w: ['Please ensure to submit Form 10E'] },
  [`${S1}.EmployerOrDeductorOrCollectDetl.TAN`]: { b: { 0: 'Please enter the TAN of Employer', 3: TAN_TEXT } },
  [`${S1}.EmployerOrDeductorOrCollectDetl.EmployerOrDeductorOrCollecterName`]: {
    b: { 0: 'Please enter the Name of Employer', 2: 'Name of Employer cannot be more than 125 characters', 3: 'Please Enter Valid input' },
  },
  [`${S1}.IncChrgSal`]: {
    b: { 0: 'Please enter the Income under Salaries' },
    w: [
      "Sum of 'Gross Salary” ,'Family Pension' and  “exempt incomes  which are part of salary' declared is less than the amount of Gross Salary declared in Schedule TDS 1",
    ],
  },
  [`${S1}.TotalTDSSal`]: {
    b: { 0: 'Please enter the Total Tax Deducted' },
    v: ['Total tax deducted cannot be more than Income chargeable under Salaries', 'Schedule TDS 1 is not applicable for status other than Individual'],
  },
  [`${T2}.TANOfDeductor`]: { b: { 0: 'Please enter the TAN of Deductor', 3: TAN_TEXT } },
  [`${T2}.TDSSection`]: { b: { 0: SECTION }, v: [SALARY_CODE], w: [SPECIAL_RATE, NON_RESIDENT] },
  [`${T2}.Grp5.DeductedYr`]: { b: { 0: YEAR } },
  [`${T2}.Grp5.BroughtFwdTDSAmt`]: { b: { 0: 'Please enter the Amount of TDS brought forward' }, v: [BOTH] },
  [`${T2}.Grp6.TDSDeducted`]: { b: { 0: 'Please enter TDS deducted' }, v: [BOTH] },
  [`${T2}.Grp7.TDSClaimed`]: {
    b: { 0: 'Please enter TDS claimed in Schedule TDS 2(i)' },
    v: ['Amount entered in Column TDS Claimed  cannot be more than Column TDS b/f  or Column TDS Deducted'],
  },
  [`${T2}.Grp8.GrossAmount`]: { b: { 0: "Please enter the amount in 'Gross Amount' field" } },
  [`${T2}.Grp8.HeadOfIncome`]: { b: { 0: 'Please select the drop down of head of income for which corresponding income offered' } },
  [`${T3}.PANofTenant`]: { b: { 0: 'PAN is mandatory', 3: 'Invalid PAN. PAN format should be First 5 alphabets, then 4 digits, then 1 alphabet' } },
  [`${T3}.AadhaarofTenant`]: { b: { 3: 'Please enter the valid Aadhaar number' } },
  [`${T3}.TDSSection`]: { b: { 0: SECTION }, v: [SALARY_CODE], w: [SPECIAL_RATE, NON_RESIDENT] },
  [`${T3}.Grp9.DeductedYr`]: { b: { 0: YEAR } },
  [`${T3}.Grp9.BroughtFwdTDSAmt`]: { b: { 0: 'Please enter the Amount of TDS brought forward in Schedule TDS2(ii)' }, v: [BOTH] },
  [`${T3}.Grp10.TDSDeducted`]: { b: { 0: 'Please enter TDS deducted' }, v: [BOTH] },
  [`${T3}.Grp11.TDSClaimed`]: {
    b: { 0: 'Please enter Tax Claimed' },
    v: ['Amount entered in Column 6 cannot be more than Column TDS b/f  or Column TDS Deducted'],
  },
  [`${T3}.Grp12.GrossAmount`]: { b: { 0: "Please enter the amount in 'Gross Amount' field." } },
  [`${T3}.Grp12.HeadOfIncome`]: { b: { 0: 'Please select the drop down of head of income for which corresponding income offered.' } },
  [`${TCS}.EmployerOrDeductorOrCollectDetl.TAN`]: { b: { 0: 'Please enter the TAN of collector', 3: TAN_TEXT } },
  [`${TCS}.EmployerOrDeductorOrCollectDetl.EmployerOrDeductorOrCollecterName`]: {
    b: { 0: 'Please enter the Name of Collector', 2: 'Name of collector cannot be more than 125 characters', 3: 'Name of collector cannot be more than 125 characters' },
  },
  [`${TCS}.Amtfrom26AS`]: { b: { 0: 'Please enter the amount' } },
  [`${TCS}.TotalTCS`]: { b: { 0: 'Please enter the Total Tax Collected' } },
  [`${TCS}.AmtTCSClaimedThisYear`]: {
    b: { 0: 'Please enter Amount claimed for this year.' },
    v: ['Amount claimed for this year cannot be more than total tax collected'],
  },
  [`${IT}.BSRCode`]: {
    b: {
      0: 'Please enter the BSR code',
      3: 'Invalid BSR. First three digits from the left stand are for district code; next three digits stand for revenue centre code within the district and last single digit stands for population range code',
    },
  },
  [`${IT}.DateDep`]: {
    b: { 0: 'Please enter the date of Deposit', 3: 'Please enter a valid date in valid format' },
    v: [
      'Date of deposit cannot be prior to 01-04-2025',
      'Date of Deposit can not be beyond system date',
      "Date of deposit can't be after 31-12-2026 in schedule IT. Please enter payments made after 31st December 2026 in schedule IT 1",
    ],
    w: [
      'Please enter the details of 140B in Sl No 14A of Part B-ATI and not in this schedule, so as to get the correct computation of your tax liability',
    ],
  },
  [`${IT}.SrlNoOfChaln`]: { b: { 0: 'Please enter the serial number of Challan' } },
  [`${IT}.Amt`]: { b: { 0: 'Please enter the amount' } },
};
