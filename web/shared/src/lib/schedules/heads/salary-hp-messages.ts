// Message texts of the salary and house-property rules, by field
// id: rule messages `v` (numbered from 0) and warnings `w`.
import { addressMessages } from '../../form-kit/address-rules';
import type { FieldMessagesSpec } from '../../form-kit/table-format';
import { EMPLOYER_ADDRESS, EMPLOYER_PIN_TEXT, PROPERTY_ADDRESS } from './salary-hp-addresses';
import { SALARY_TEXTS as T } from './salary-hp-texts';

const ALW = 'ScheduleS.AllwncExemptUs10.AllwncExemptUs10Dtls';
const SAL = 'ScheduleS.Salaries.Salarys';
const HRA = 'ScheduleS.Section10_13A';
const P = 'ScheduleHP.PropertyDetails';
const R = `${P}.Rentdetails`;

const GRATUITY_OTHER = "Amount u/s 10(10) cannot exceed Rs. 20 Lakhs or income offered under the head salary under sub head gratuity receipt where Nature of employment is 'Public Sector Undertaking', 'PSU-Pensioners', 'Others-Pensioners' or 'Others'";
const GRATUITY_GOVERNMENT = "Amount u/s 10(10) cannot exceed Rs. 25 Lakhs or income offered under the head salary under sub head gratuity receipt where Nature of employment is 'Central Government', 'State Government', 'CG-Pensioners' or 'SG-Pensioners'";

/** Allowance limits in the order of `ALLOWANCE_MESSAGE` (schedule-s-rules.ts). */
export const ALLOWANCE_TEXTS = [
  "Deduction u/s 10(10AA) shall be restricted to Rs. 25 Lakh in case of employer category is selected as other than 'Central or state Government'",
  'Exempt allowance under Section 10(14)(ii) cannot exceed Rs 38,400',
  'Exemption of HRA u/s 10(13A) shall not be more than minimum of HRA received or 50% of (Basic + DA).',
  GRATUITY_OTHER,
  GRATUITY_GOVERNMENT,
  'Exempt Allowance u/s 10(10B)First Proviso  Compensation limit notified by CG in the Official Gazette can not exceed Rs.500,000',
  'Exempt Allowance u/s 10(10B)-Second proviso- Compensation under scheme approved by the Central Government can not exceed Rs.500,000',
  "Kindly restrict the exemption u/s 10(5) to 'Leave Travel Allowance' under Salary as per section 17(1).",
  "'Kindly restrict the exemption u/s 10(10C) to Rs. 5,00,000.'",
  'Kindly restrict the exemption u/s 10(10CC) to Salary as per section 17(2)',
  "Exemption u/s 10(14)(i) and 10(14)(ii) cannot be more than the value of Salary under  'Conveyance Allowance', 'Other Allowance' & 'Others' in Section 17(1)",
  'Please select an Nature of exempt allowances option from the drop down at B3 of schedule salary',
  'Total of all the allowances cannot exceed amount of gross salary of all the employers.',
];

const AMOUNT_TEXT = 'Please enter the amount in whole rupees, in digits only.';


/** The texts the forms word differently. */
export interface SalaryHpWording {
  hraNotFilled: string;
  halfOfSalary: string;
  /** The warning on any relief u/s 89A, where a form gives one. */
  reliefForm?: string;
  /** Whether the form checks co-owners' PAN or Aadhaar and the 24(b) loans' amounts (`checksHpRows`). */
  hpRowChecks?: boolean;
  /** The allowance limits' texts where a form words some of them its own way, by their place in `ALLOWANCE_TEXTS`. */
  allowanceTexts?: Readonly<Record<number, string>>;
  /** The warning on leave encashment above 25 lakh from a public-sector employer, where the form words it its own way. */
  leaveEncashmentWarning?: string;
}

/** `ALLOWANCE_TEXTS` with a form's own wording put in. */
export const allowanceTexts = (own: Readonly<Record<number, string>> = {}): string[] => ALLOWANCE_TEXTS.map((t, i) => own[i] ?? t);

/** The texts of the co-owner and 24(b) loan checks. */
export const HP_ROW_TEXTS = {
  coOwnerId: 'Please provide either of PAN or Aadhaar',
  loanAmount: 'Total amount of loan should be more than 0',
  loanInterest: 'Please provide Interest u/s 24(b)',
} as const;

const hpRowMessages = (): Record<string, FieldMessagesSpec> => ({
  [`${P}.CoOwners.PAN_CoOwner`]: { v: [HP_ROW_TEXTS.coOwnerId] },
  [`${R}.Section24B.Section24BDtls.TotalLoanAmt`]: { v: [HP_ROW_TEXTS.loanAmount] },
  [`${R}.Section24B.Section24BDtls.InterestUs24B`]: { v: [HP_ROW_TEXTS.loanInterest] },
});

/** The messages of the salary and house-property rules in a form's wording. */
export function salaryHpMessages(texts: SalaryHpWording): Record<string, FieldMessagesSpec> {
  return {
    ...addressMessages(EMPLOYER_ADDRESS),
    ...addressMessages(PROPERTY_ADDRESS),
    'ScheduleS.Salaries.AddressDetail.PinCode': { v: [EMPLOYER_PIN_TEXT] },
    'ScheduleS.Salaries.TANofEmployer': { b: { 0: T.employerTan } },
    [`${SAL}.IncomeNotified89AType.NOT89ACountrycode`]: { v: [T.repeated89A] },
    ...Object.fromEntries(
      ['NatureOfSalary', 'NatureOfPerquisites', 'NatureOfProfitInLieuOfSalary'].map((l) => [`${SAL}.${l}.OthersIncDtls.OthNatOfInc`, { b: { 0: T.otherNature } }]),
    ),
    [`${ALW}.SalOthAmount`]: {
      v: allowanceTexts(texts.allowanceTexts),
      w: [texts.leaveEncashmentWarning ?? "if Exempt allowance u/s 10(10AA) is entered more than Rs. 25 Lakh in case if employer category is selected as 'PSU or PSU-Pensioners'."],
    },
    [`${ALW}.SalNatureDesc`]: {
      v: ['Please select an Nature of exempt allowances option from the drop down at B3 of schedule salary'],
      w: ['Deduction u/s 10(13A) & 80GG cannot be claimed for the same period', texts.hraNotFilled],
    },
    [`${HRA}.ActlRentPaid`]: { v: ['Please provide actual rent paid'] },
    [`${HRA}.DtlsSalUsSec171`]: {
      v: ['Salary for the purpose of this computation shall not be more than the basic salary and dearness allowance at field 17(1) in schedule salary.'],
    },
    [`${HRA}.Sal40Or50Per`]: {
      v: [texts.halfOfSalary],
    },
    'ScheduleS.Salaries.NameOfEmployer': { v: ['Please declare income under Salary, if employer details are provided'] },
    [`${SAL}.NatureOfSalary.OthersIncDtls.NatureDesc`]: {
      v: ['Contribution made by the central government towards Agnipath scheme as referred  under section 80CCH can only be selected, if user has enrolled into the Agnipath Scheme'],
    },
    [`${SAL}.NatureOfSalary.OthersIncDtls.OthAmount`]: {
      v: ['Amount against Sl. No 17, cannot be more than 30% of total salary u/s 17(1) other than sl. no. 17.', AMOUNT_TEXT],
      w: ['Salary as per section 17(1) is less than Salary details provided by the employer. Please re-verify'],
    },
    [`${SAL}.NatureOfPerquisites.OthersIncDtls.OthAmount`]: {
      v: [AMOUNT_TEXT],
      w: ["Value of perquisites as per section 17(2)' is less than Salary details provided by the employer. Please re-verify"],
    },
    [`${SAL}.NatureOfProfitInLieuOfSalary.OthersIncDtls.OthAmount`]: {
      v: [AMOUNT_TEXT],
      w: ['Profit in lieu of salary as per section 17(3) is less than Salary details provided by the employer. Please re-verify'],
    },
    'ScheduleS.Increliefus89A': {
      v: ["Relief u/s 89A cannot be claimed more than amount entered at 'Income from retirement benefit account maintained in a notified country u/s 89A'."],
      ...(texts.reliefForm ? { w: [texts.reliefForm] } : {}),
    },
    'ScheduleS.DeductionUnderSection16ia': {
      w: ['Standard Deduction u/s 16(ia) is more than Deduction details provided by the employer. Please re-verify.'],
    },
    'ScheduleS.EntertainmntalwncUs16ii': {
      v: ['Deduction of Entertainment allowance u/s 16(ii) can not exceed 1/5th of Salary as per section 17(1) or Rs. 5,000 whichever is lower'],
      w: ['Entertainment allowance u/s 16(ii) is more than Deduction details provided by the employer. Please re-verify.'],
    },
    'ScheduleS.ProfessionalTaxUs16iii': {
      w: ['Professional tax u/s 16(iii) is more than Deduction details provided by the employer. Please re-verify.'],
    },
    [`${P}.IfLetOut`]: { v: ['Self occupied property cannot be selected more than twice'] },
    [`${R}.AnnualLetableValue`]: {
      v: ["If 'Type of House Property' is 'Let Out/ Deemed Let Out' then Gross Rent received or receivable or lettable value field cannot be zero/ blank"],
    },
    [`${R}.RentNotRealized`]: { v: ['Rent not realized cannot exceed Gross rent received or receivable or lettable value in schedule HP'] },
    [`${R}.LocalTaxes`]: { v: ['Tax paid to local authorities can be claimed only if income from house property is declared in schedule HP'] },
    [`${R}.IntOnBorwCap`]: {
      v: ['Interest cannot be more than Rs. 2,00,000 for category self-occupied in schedule HP', 'Interest cannot be more than Rs. 2,00,000 for category two self-occupied in schedule HP'],
    },
    [`${P}.TenantDetails`]: { v: ['Please enter name of Tenant in schedule HP'] },
    [`${P}.CoOwners`]: {
      v: ['There must be at least one Co-owner  in schedule HP', 'Sum of assessee percentage and co-owner(s) percentage must be equal to 100%  in schedule HP'],
    },
    [`${P}.AsseseeShareProperty`]: { v: ['Your percentage of share in co-owned property cannot be zero'] },
    [`${P}.PropertyOwnerOther`]: { v: ['Description Cannot be more than 50 Characters'] },
    [`${R}.Section24B.Section24BDtls.DateofLoan`]: { v: ["Date can't be after 31.03.2026"] },
    ...(texts.hpRowChecks ? hpRowMessages() : {}),
  };
}
