// Message texts of ITR-2's salary, stock-option and house-property rules, by
// field id: the shared salary and house-property texts in ITR-2's wording and
// the stock-option schedule's own.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { salaryHpMessages } from 'orvane-shared/lib/schedules/heads/salary-hp-messages';
import { SALARY_TEXTS as T } from '../rules/salary-hp.texts';

export { ALLOWANCE_TEXTS } from 'orvane-shared/lib/schedules/heads/salary-hp-messages';

const esopBlocks = ['2122', '2223', '2324', '2425', '2526'];
const ESOP_START = ['01/04/2020 for A.Y. 2021-22', '01/04/2021 for A.Y. 2022-23', '01/04/2022 for A.Y. 2023-24', '01/04/2023 for A.Y. 2024-25', '01/04/2024 for A.Y. 2025-26'];

export const SALARY_HP_MESSAGES: Record<string, FieldMessagesSpec> = {
  ...salaryHpMessages({
    hraNotFilled: 'Please fill schedule 10(13A) to claim HRA',
    halfOfSalary: "The value in this Field 6 ''50% /40% of salary ©'' shall not be more than 50% of field 4 ''Details of Salary as per Section 17(1)''",
  }),
  'ScheduleESOP.PanofStartUp': { b: { 0: T.startUpRequired }, v: [T.startUpPan] },
  'ScheduleESOP.DPIITRegNo': { b: { 0: T.startUpRequired } },
  ...Object.fromEntries(
    esopBlocks.flatMap((b, i) => {
      const block = `ScheduleESOP.ScheduleESOP${b}_Type`;
      const early = `Date should not be before ${ESOP_START[i]}`;
      return [
        [`${block}.ScheduleESOPEventDtls.ScheduleESOPEventDtlsType.TaxAttributedAmt`, {
          v: ["Sum of Amount of Tax Attributed out of the sale can't be greater than Amount of Tax deferred brought forward"],
        }],
        [`${block}.ScheduleESOPEventDtls.ScheduleESOPEventDtlsType`, { v: ['Tax Deferred details are required'] }],
        [`${block}.ScheduleESOPEventDtls.ScheduleESOPEventDtlsType.Date`, { v: [early, 'Date should not be greater than System Date'] }],
        [`${block}.ScheduleESOPEventDtls.DateOfCeasing`, { v: [early, 'Date should not be greater than System Date'] }],
      ];
    }),
  ),
};
