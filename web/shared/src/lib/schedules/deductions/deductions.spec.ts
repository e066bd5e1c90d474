import { SCHEDULE_VIA_RECORD, SCHEDULE_VIA_CHECKS, SCHEDULE_VIA_HEALTH_80D } from './schedule-via';
import { checkUpsExceed, form10IARefusal, houseLoanCheckApplies, loanDateOutside, loansMatch24b, sameAsTaxpayer } from './checks';
import { ccd1ReadsOfEmployers, employerFactsOfRows, hasAllowanceOf, salaryByNatureOfRows } from './employers';
import { allowedDeductions, chapterVIATotals, type ChapterVIAInput } from './limits';
import { disabilityDeduction, disabilityForms, health80D, type Health80DInput } from './schedules';

const noHealth: Health80DInput = {
  selfFlag: 'N', parentsFlag: 'N', selfPremium: 0, selfCheckUp: 0, selfSrPremium: 0, selfSrCheckUp: 0, selfSrMedical: 0,
  parentsPremium: 0, parentsCheckUp: 0, parentsSrPremium: 0, parentsSrCheckUp: 0, parentsSrMedical: 0, gti: 1000000,
};

// A salaried resident below 60 in the old regime, with nothing claimed.
const person: ChapterVIAInput = {
  regime: 'old', gti: 1000000, claims: {}, employerClasses: ['OTH'], dob: '1985-06-01', ccd1Reads: 'salary',
  salaryBase: 600000, cchIncome: 0, hasHraAllowance: false, interestSection: '80TTA', savingsInterest: 0,
  depositInterest: 0, nature80DD: '', nature80U: '', userType80DDB: '', donations: { g: 0, gga: 0, ggc: 0 },
};

describe('80D with the ITR-2 figures', () => {
  it('a taxpayer not senior with a check-up, senior parents: 25000 + 50000', () => {
    const r = health80D({ ...noHealth, selfPremium: 30000, selfCheckUp: 3000, parentsFlag: 'Y', parentsSrPremium: 60000 }, SCHEDULE_VIA_HEALTH_80D);
    expect([r.selfAndFamily, r.parentsSenior, r.eligible]).toEqual([25000, 50000, 75000]);
  });
  it('a side the flag does not choose counts nothing; GTI caps the eligible amount', () => {
    const r = health80D({ ...noHealth, selfFlag: 'S', selfPremium: 30000, parentsPremium: 20000, gti: 15000 }, SCHEDULE_VIA_HEALTH_80D);
    expect([r.selfAndFamily, r.parents, r.eligible]).toEqual([0, 20000, 15000]);
  });
  it.each([
    [[3000, 0, 3000, 0], true],
    [[2000, 0, 0, 3000], false],
    [[0, 2500, 0, 2501], true],
  ])('check-ups %j together above 5000: %s', (checkUps, refused) => {
    expect(checkUpsExceed(checkUps, SCHEDULE_VIA_CHECKS)).toBe(refused);
  });
});

describe('80DD and 80U with the ITR-2 figures', () => {
  it.each([
    ['2', 100000, true, 100000],
    ['1', 1000000, true, 75000],
    ['2', 1000000, true, 125000],
    ['2', 1000000, false, 0],
    ['', 1000000, true, 0],
  ])('nature %s, GTI %d, resident %s: %d', (nature, gti, resident, want) => {
    expect(disabilityDeduction(nature, gti, SCHEDULE_VIA_RECORD, resident)).toBe(want);
  });
  it('the allowed 80DD of nature "2" with GTI 100000 is 100000', () => {
    expect(allowedDeductions({ ...person, gti: 100000, nature80DD: '2' }, SCHEDULE_VIA_RECORD)['80DD']).toBe(100000);
  });
  it('type "2" empties a Form 10IA date given before and asks for the rule-11A acknowledgement', () => {
    const f = disabilityForms('2', '2025-09-10', '123456789012345');
    expect(f).toEqual({ form10IADate: '', form10IAAckNum: '', ack11ARequired: true, form10IARequired: false });
    expect(disabilityForms('1', '2025-09-10', '')).toMatchObject({ form10IADate: '2025-09-10', ack11ARequired: false, form10IARequired: true });
  });
  it.each([
    ['2', '2025-09-10', '', 'date'],
    ['2', '', '123456789012345', 'ackNum'],
    ['2', '', '', undefined],
    ['1', '2025-09-10', '123456789012345', undefined],
  ])('type %s with date "%s" and number "%s" on save: %s', (type, date, ack, want) => {
    expect(form10IARefusal(type, date, ack)).toBe(want);
  });
  it('a dependant with the taxpayer PAN or Aadhaar is refused; nothing given is no clash', () => {
    expect(sameAsTaxpayer('abcde1234f', 'ABCDE1234F')).toBe(true);
    expect(sameAsTaxpayer('PQRSX9876Z', 'ABCDE1234F')).toBe(false);
    expect(sameAsTaxpayer('', '')).toBe(false);
  });
});

describe('loan schedules with the ITR-2 figures', () => {
  it.each([
    ['80EE', '2016-03-31', true],
    ['80EE', '2016-04-01', false],
    ['80EE', '2017-03-31', false],
    ['80EE', '2017-04-01', true],
    ['80EEA', '2022-03-31', false],
    ['80EEA', '2022-04-01', true],
    ['80EEB', '2023-03-31', false],
    ['80E', '2026-04-01', true],
    ['80E', '1990-01-01', false],
  ] as const)('%s sanctioned on %s refused: %s', (section, date, refused) => {
    expect(loanDateOutside(section, date, SCHEDULE_VIA_CHECKS)).toBe(refused);
  });
  it.each([
    [{ '80EE': 20000 }, 20000, 0],
    [{ '80EEA': 30000 }, 0, 30000],
    // Each schedule is hidden while the other carries interest.
    [{ '80EE': 20000, '80EEA': 30000 }, 0, 0],
  ])('claims %o allow 80EE %d and 80EEA %d', (claims, ee, eea) => {
    const a = allowedDeductions({ ...person, claims }, SCHEDULE_VIA_RECORD);
    expect([a['80EE'], a['80EEA']]).toEqual([ee, eea]);
  });
  const loan = (acc: string, bank: string, date: string, total: number) => ({
    LoanAccNoOfBankOrInstnRefNo: acc, BankOrInstnName: bank, DateofLoan: date, TotalLoanAmt: total,
  });
  it('80EE loans match the 24(b) loans when each attribute agrees in some pair', () => {
    const hp = [loan('HL001', 'State Bank', '2016-05-01', 3000000), loan('HL002', 'Canara Bank', '2016-06-01', 2000000)];
    // The account of one 24(b) loan, the rest of the other: each attribute still agrees somewhere.
    const mixed = [loan('HL001', 'Canara Bank', '2016-06-01', 2000000)];
    expect(loansMatch24b(mixed, hp, 'anyPair')).toBe(true);
    expect(loansMatch24b(mixed, hp, 'everyRow')).toBe(true);
    const offAccount = [loan('HL009', 'Canara Bank', '2016-06-01', 2000000)];
    expect(loansMatch24b(offAccount, hp, 'anyPair')).toBe(false);
    // A second loan of no 24(b) property: some pair agrees on each attribute, but not every row does.
    const twoRows = [loan('HL001', 'State Bank', '2016-05-01', 3000000), loan('HL777', 'Other Bank', '2016-07-01', 1)];
    expect(loansMatch24b(twoRows, hp, 'anyPair')).toBe(true);
    expect(loansMatch24b(twoRows, hp, 'everyRow')).toBe(false);
  });
  it.each([
    [{ huf: false, regime: 'old', interest24b: 150000, ownRows: 1, otherRows: 0 }, true],
    [{ huf: true, regime: 'old', interest24b: 150000, ownRows: 1, otherRows: 0 }, false],
    [{ huf: false, regime: 'new', interest24b: 150000, ownRows: 1, otherRows: 0 }, false],
    [{ huf: false, regime: 'old', interest24b: 0, ownRows: 1, otherRows: 0 }, false],
    [{ huf: false, regime: 'old', interest24b: 150000, ownRows: 1, otherRows: 1 }, false],
  ] as const)('the 24(b) save check applies to %o: %s', (t, want) => {
    expect(houseLoanCheckApplies(t)).toBe(want);
  });
});

describe('Chapter VI-A limits with the ITR-2 figures', () => {
  it.each([
    ['80C over the group cap leaves 80CCC nothing', { gti: 500000, claims: { '80C': 200000, '80CCC': 20000 } }, { '80C': 150000, '80CCC': 0 }],
    ['80CCD(1) on basic-DA within what 80C leaves', { claims: { '80C': 100000, '80CCD1': 100000 } }, { '80CCD1': 50000 }],
    ['80CCD(2) of an OTH employer, old regime', { salaryBase: 500000, claims: { '80CCD2': 100000 } }, { '80CCD2': 50000 }],
    ['80CCD(2) of an OTH employer, new regime', { regime: 'new', salaryBase: 500000, claims: { '80CCD2': 100000 } }, { '80CCD2': 70000 }],
    ['80CCD(2) beside an SGOV employer, old regime', { employerClasses: ['OTH', 'SGOV'], salaryBase: 500000, claims: { '80CCD2': 100000 } }, { '80CCD2': 70000 }],
    ['80DDB without a type', { claims: { '80DDB': 30000 } }, { '80DDB': 0 }],
    ['80DDB of a senior', { userType80DDB: '2', claims: { '80DDB': 130000 } }, { '80DDB': 100000 }],
    ['80TTB for a senior resident', { interestSection: '80TTB', savingsInterest: 20000, depositInterest: 40000, claims: { '80TTA': 5000, '80TTB': 60000 } }, { '80TTA': 0, '80TTB': 50000 }],
    ['80GG beside a house-rent allowance', { gti: 400000, hasHraAllowance: true, claims: { '80GG': 70000 } }, { '80GG': 30000 }],
    ['80GG: rent 60000, total income before it 450000: the rent less a tenth of that income', { gti: 450000, claims: { '80GG': 60000 } }, { '80GG': 15000 }],
    ['80GG: rent 120000, GTI 600000, 80C 150000: the cap', { gti: 600000, claims: { '80C': 150000, '80GG': 120000 } }, { '80GG': 60000 }],
    ['80GG: the same beside a house-rent allowance: the lower cap', { gti: 600000, hasHraAllowance: true, claims: { '80C': 150000, '80GG': 120000 } }, { '80GG': 55000 }],
    ['80GG: rent below a tenth of the income allows nothing', { gti: 900000, claims: { '80GG': 80000 } }, { '80GG': 0 }],
    ['80GG after the other deductions, the form\'s own sections too', { gti: 400000, ownSectionsAllowed: 100000, claims: { '80C': 150000, '80GG': 70000 } }, { '80GG': 37500 }],
    ['80CCH of a young central-government employee', { employerClasses: ['CGOV'], dob: '2001-01-01', cchIncome: 600000, claims: { '80CCH': 400000 } }, { '80CCH': 288000 }],
    ['new regime keeps only 80CCD(2) and 80CCH', { regime: 'new', claims: { '80C': 150000, '80E': 9000 } }, { '80C': 0, '80E': 0 }],
    ['a section the form switches off', { unavailable: ['80TTA'], savingsInterest: 9000, claims: { '80TTA': 9000 } }, { '80TTA': 0 }],
  ] as Array<[string, Partial<ChapterVIAInput>, Record<string, number>]>)('%s', (_name, over, want) => {
    const a = allowedDeductions({ ...person, ...over }, SCHEDULE_VIA_RECORD) as Record<string, number>;
    for (const [k, x] of Object.entries(want)) expect(a[k]).toBe(x);
  });
  it('the totals take a section of the form\'s own; the new regime keeps its sections only', () => {
    const allowed = { '80C': 150000, '80CCD2': 40000, '80QQB': 20000 };
    expect(chapterVIATotals({ regime: 'old', gti: 1000000, claimed: allowed, allowed }, SCHEDULE_VIA_RECORD)).toEqual({ claimed: 210000, allowed: 210000 });
    expect(chapterVIATotals({ regime: 'new', gti: 1000000, claimed: allowed, allowed }, SCHEDULE_VIA_RECORD)).toEqual({ claimed: 40000, allowed: 40000 });
  });
  it('GTI made up wholly of special-rate income leaves no room for any deduction', () => {
    const allowed = allowedDeductions({ ...person, gti: 300000, claims: { '80C': 150000 } }, SCHEDULE_VIA_RECORD);
    expect(chapterVIATotals({ regime: 'old', gti: 300000, noDeductionIncome: 300000, claimed: { '80C': 150000 }, allowed }, SCHEDULE_VIA_RECORD))
      .toEqual({ claimed: 150000, allowed: 0 });
  });
});

describe('the employers of a salary schedule', () => {
  const employers = [
    { NatureOfEmployment: 'CGOV', NameOfEmployer: 'A', Salarys: { NatureOfSalary: { OthersIncDtls: [{ NatureDesc: '1', OthAmount: 1000 }, { NatureDesc: '17', OthAmount: '250' }] } } },
    { NatureOfEmployment: 'PE', NameOfEmployer: '' },
  ];
  it('reads each employer\'s nature and name, and every salary row by nature across the employers', () => {
    expect(employerFactsOfRows(employers)).toEqual([{ nature: 'CGOV', name: 'A' }, { nature: 'PE', name: '' }]);
    expect(salaryByNatureOfRows(employers, 'Salarys.NatureOfSalary.OthersIncDtls')).toEqual([{ nature: '1', amount: 1000 }, { nature: '17', amount: 250 }]);
    expect(ccd1ReadsOfEmployers(employerFactsOfRows(employers))).toBe('income');
  });
  it('finds an exempt allowance by its nature', () => {
    expect([hasAllowanceOf([{ SalNatureDesc: '10(13A)' }], '10(13A)'), hasAllowanceOf([], '10(13A)')]).toEqual([true, false]);
  });
});
