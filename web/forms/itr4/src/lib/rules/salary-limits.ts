// The limits of an exempt allowance's amount by its nature, with the number of
// each limit's text (one error per change: the first limit broken wins).
export interface LimitFacts {
  salary: number;
  perquisites: number;
  employment: string;
}

export interface AllowanceLimit {
  code: string;
  suffix: number;
  breaks(amount: number, f: LimitFacts): boolean;
}

const above = (code: string, suffix: number, cap: (f: LimitFacts) => number, employments?: readonly string[]): AllowanceLimit => ({
  code,
  suffix,
  breaks: (a, f) => (!employments || employments.includes(f.employment)) && a > cap(f),
});
const salary = (f: LimitFacts) => f.salary;

export const ALLOWANCE_LIMITS: readonly AllowanceLimit[] = [
  above('10(10)', 0, () => 2000000, ['PSU', 'PEPS', 'PEO', 'OTH']),
  above('10(10)', 13, () => 2500000, ['PE', 'PESG', 'CGOV', 'SGOV']),
  above('10(10B)(i)', 1, () => 500000),
  above('10(10B)(ii)', 12, () => 500000),
  above('10(14)(ii)(115BAC)', 2, () => 38400),
  above('10(13A)', 3, (f) => f.salary / 3),
  above('10(10AA)', 7, salary),
  above('10(10AA)', 4, () => 2500000, ['PEO', 'OTH', 'NA']),
  above('10(5)', 5, salary),
  above('10(10A)', 6, salary),
  above('10(10C)', 8, () => 500000),
  above('10(10CC)', 9, (f) => f.perquisites),
  above('10(14)(i)', 10, salary),
  above('10(14)(ii)', 11, salary),
  above('10(17)', 14, salary),
];
