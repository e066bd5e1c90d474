// Texts of the salary, stock-option and house-property checks that the rules
// find by text (the numbered ones stand in definition/salary-hp-messages.ts).
export const SALARY_TEXTS = {
  employerTan:
    'Since you are claiming TDS in Schedule TDS- 1, it is mandatory to report the TAN (Tax Deduction and Collection Account Number) of the employer in the Salary Schedule as well wherever applicable.',
  repeated89A:
    "In 'Income from retirement benefit account maintained in a notified country u/s 89A' in Schedule Salary, one country cannot be selected more than one time.",
  otherNature: 'Please enter the description of the nature selected as Others.',
  startUpPan: 'Invalid PAN format. PAN format should be First 5 Alphabets, next 4 digits, then 1 Alphabet.',
  startUpRequired: 'Please enter the PAN and the DPIIT registration number of the eligible start-up, as tax deferred on its stock options is reported.',
} as const;
