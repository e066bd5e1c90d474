// The ids of head B2, income from salary, and Schedule 10(13A).
const S = 'Gross_Total_Income.Income_From_Salary.';
const ROWS = S + 'AllwncExemptUs10Dtls';
const HRA = S + 'ScheduleEA10_13A';

export const B2 = {
  gross: S + 'GrossSalary',
  salary: S + 'NatureOfSalary',
  perquisites: S + 'PerquisitesValue',
  profits: S + 'ProfitsInSalary',
  totalExempt: S + 'TotalAllwncExemptUs10',
  rows: ROWS,
  nature: ROWS + '.SalNatureDesc',
  amount: ROWS + '.SalOthAmount',
  hra: HRA,
  place: HRA + '.Placeofwork',
  hraReceived: HRA + '.ActlHRARecv',
  rentPaid: HRA + '.ActlRentPaid',
  hraSalary: HRA + '.DtlsSalUsSec171',
  basic: HRA + '.BasicSalary',
  dearness: HRA + '.DearnessAllwnc',
  rentOverTenth: HRA + '.ActlRentPaid10Per',
  percentOfSalary: HRA + '.Sal40Or50Per',
  hraExempt: HRA + '.EligbleExmpAllwncUs13A',
  net: S + 'NetSalary',
  deduction16: S + 'DeductionUs16',
  standard: S + 'DeductionUs16ia',
  entertainment: S + 'EntertainmentAlw16ii',
  professionalTax: S + 'ProfessionalTaxUs16iii',
  income: S + 'IncomeFromSal',
} as const;

/** The allowance deduction 80GG's system value, which the HRA row is warned against. */
export const SYS_80GG = 'Total_Deductions.ScheduleVIA.Sec80GG.SysSection80GG';

/** Working values the pre-fill leaves: the employer's figures each field is warned against. */
export const EMPLOYER_FIGURE: Readonly<Record<string, string>> = {
  [B2.salary]: 'salary_warning1',
  [B2.perquisites]: 'salary_warning2',
  [B2.profits]: 'salary_warning3',
  [B2.standard]: 'salary_warning4',
  [B2.entertainment]: 'salary_warning5',
  [B2.professionalTax]: 'salary_warning6',
};
