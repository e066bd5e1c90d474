// ITR-3's wording of the salary and house-property messages.
import { salaryHpMessages } from '../../../../../shared/src/lib/schedules/heads/salary-hp-messages';

export const SALARY_HP_MESSAGES = salaryHpMessages({
  hraNotFilled: 'Please fill Table 10(13A) to claim HRA',
  halfOfSalary: "The value in this Field 6 '50% /40% of salary (C)' shall not be more than 50% of Field 4 'Details of Salary as per Section 17(1)'",
  reliefForm: 'Please ensure to submit Form 10EE',
  hpRowChecks: true,
});
