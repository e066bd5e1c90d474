// ITR-3's wording of the salary and house-property messages.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { salaryHpMessages } from 'orvane-shared/lib/schedules/heads/salary-hp-messages';
import { SALARY_HP_BASIC_TEXTS } from './salary-hp-basic.texts';

/** The rule texts with the standard-check texts of each field added (these texts win where the rules give one for the same slot). */
function withBasic(rules: Record<string, FieldMessagesSpec>): Record<string, FieldMessagesSpec> {
  const out = { ...rules };
  for (const [id, m] of Object.entries(SALARY_HP_BASIC_TEXTS)) out[id] = { ...out[id], b: { ...out[id]?.b, ...m.b } };
  return out;
}

/** ITR-3's form words the leave-encashment, first-proviso compensation and conveyance limits its own way. */
export const ITR3_ALLOWANCE_WORDING: Readonly<Record<number, string>> = {
  0: "Deduction u/s 10(10AA) shall be restricted to Rs. 25 Lakh in case of  employer catergory is selected as other than 'Central or State Government'",
  5: 'Exempt Allowance u/s 10(10B)-First Proviso-  Compensation limit notified by CG in the Official Gazette can not exceed Rs.500,000',
  10: "Exemption u/s 10(14)(i) & 10(14)(ii) cannot be more than the value of Salary under  'Conveyance Allowance', 'Other Allowance' & 'Others' in Section 17(1)",
};

/** The warning on leave encashment above 25 lakh from a public-sector employer, in ITR-3's words. */
export const ITR3_LEAVE_ENCASHMENT_WARNING =
  "Deduction u/s 10(10AA) shall be restricted to Rs. 25 Lakh in case of employer category is selected as other than 'Central or state Government'";

export const SALARY_HP_MESSAGES = withBasic(salaryHpMessages({
  hraNotFilled: 'Please fill Table 10(13A) to claim HRA',
  halfOfSalary: "The value in this Field 6 '50% /40% of salary (C)' shall not be more than 50% of Field 4 'Details of Salary as per Section 17(1)'",
  reliefForm: 'Please ensure to submit Form 10EE',
  hpRowChecks: true,
  allowanceTexts: ITR3_ALLOWANCE_WORDING,
  leaveEncashmentWarning: ITR3_LEAVE_ENCASHMENT_WARNING,
}));
