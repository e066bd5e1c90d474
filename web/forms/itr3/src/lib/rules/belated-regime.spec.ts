import { describe, expect, it } from 'vitest';
import { elem, messageText, ruleOf, wholePassITR3 } from './engine-testing';
import { T } from './part-a-gen.texts';
import { LINE } from './total-income/ids';
import { TTI } from './tax-liability/ids';

// A belated return computes its salary, deductions and tax in the one regime it is taxed in.
type Engine = ReturnType<typeof wholePassITR3>;
const read = (e: Engine, id: string) => e.record.getJsonDataByKey(id);
const FS = 'PartA_GEN1.FilingStatus.';
const PI = 'PartA_GEN1.PersonalInfo.';
const SALARY_20L = {
  [`${PI}Status`]: 'I', [`${PI}DOB`]: '1990-01-01', [`${FS}ResidentialStatus`]: 'RES',
  'ScheduleS.Salaries': [{ NameOfEmployer: 'Employer', NatureOfEmployment: 'OTH', Salarys: { NatureOfSalary: { OthersIncDtls: [{ NatureDesc: '1', OthAmount: 2000000 }] } } }],
};
const noBusiness = (optOld: 'Y' | 'N') => ({ [`${FS}IncFrmBusOrProf`]: 'N', [`${FS}OptOldRegimeCurrAY`]: optOld });
const business = (form10ieaOld: 'Y' | 'N') => ({ [`${FS}IncFrmBusOrProf`]: 'Y', [`${FS}Form10IEAEarlierAYOldRegime`]: 'N', [`${FS}F10IEACurrAYOldRegime`]: form10ieaOld });
// Salary 20,00,000: new regime 75,000 off and the new slabs on 19,25,000; old regime 50,000 off and the old slabs on 19,50,000.
const NEW = { std: 75000, salary: 1925000, tax: 185000 };
const OLD = { std: 50000, salary: 1950000, tax: 397500 };

describe('ITR-3 belated return (section 139(4)) in one regime', () => {
  it.each([
    ['no business income, answered old: the new regime all through', noBusiness('Y'), NEW],
    ['no business income, answered new', noBusiness('N'), NEW],
    ['business income, old by a Form 10-IEA in time', business('Y'), OLD],
    ['business income, no Form 10-IEA', business('N'), NEW],
  ] as const)('%s', (_, regime, want) => {
    const e = wholePassITR3({ ...SALARY_20L, ...regime, [`${FS}ReturnFileSec`]: 12 });
    const got = [read(e, 'ScheduleS.DeductionUnderSection16ia'), read(e, 'ScheduleS.TotIncUnderHeadSalaries'), read(e, LINE.total), read(e, TTI.normal)];
    expect(got.map(Number)).toEqual([want.std, want.salary, want.salary, want.tax]);
  });

  // With 1,50,000 under 80C on top: the old regime allows it (the old slabs then tax 18,00,000), the new one allows nothing.
  const WITH_80C = { 'Schedule80C.Schedule80CDtls': [{ Amount: 150000, IdentificationNo: 'LIC-1' }] };
  it.each([
    ['no business income, answered old', noBusiness('Y'), [0, NEW.salary, NEW.tax]],
    ['no business income, answered new', noBusiness('N'), [0, NEW.salary, NEW.tax]],
    ['business income, old by a Form 10-IEA in time', business('Y'), [150000, 1800000, 352500]],
    ['business income, no Form 10-IEA', business('N'), [0, NEW.salary, NEW.tax]],
  ] as const)('%s, with 80C claimed: the deductions follow the same regime', (_, regime, want) => {
    const e = wholePassITR3({ ...SALARY_20L, ...WITH_80C, ...regime, [`${FS}ReturnFileSec`]: 12 });
    expect([read(e, LINE.via), read(e, LINE.total), read(e, TTI.normal)].map(Number)).toEqual(want);
  });

  // Basic 6,00,000 and HRA 2,40,000 with rent 3,00,000: the old regime exempts the 2,40,000 and takes 50,000 off,
  // the new one exempts nothing and takes 75,000 off.
  const ALW = 'ScheduleS.AllwncExemptUs10.AllwncExemptUs10Dtls';
  const HRA = 'ScheduleS.Section10_13A';
  const WITH_HRA = {
    'ScheduleS.Salaries': [{ NameOfEmployer: 'Employer', NatureOfEmployment: 'OTH', Salarys: { NatureOfSalary: { OthersIncDtls: [{ NatureDesc: '1', OthAmount: 600000 }, { NatureDesc: '4', OthAmount: 240000 }] } } }],
    [ALW]: [{ SalNatureDesc: '10(13A)', SalOthAmount: 0 }],
    [`${HRA}.Placeofwork`]: '1', [`${HRA}.ActlRentPaid`]: 300000, [`${HRA}.DtlsSalUsSec171`]: 600000, [`${HRA}.Sal40Or50Per`]: 300000,
  };
  const HRA_NEW = [0, 75000, 765000];
  it.each([
    ['no business income, answered old', noBusiness('Y'), HRA_NEW],
    ['no business income, answered new', noBusiness('N'), HRA_NEW],
    ['business income, old by a Form 10-IEA in time', business('Y'), [240000, 50000, 550000]],
    ['business income, no Form 10-IEA', business('N'), HRA_NEW],
  ] as const)('%s, with HRA: the exempt allowances follow the same regime as the standard deduction', (_, regime, want) => {
    const e = wholePassITR3({ ...SALARY_20L, ...WITH_HRA, ...regime, [`${FS}ReturnFileSec`]: 12 });
    const got = [read(e, 'ScheduleS.AllwncExtentExemptUs10'), read(e, 'ScheduleS.DeductionUnderSection16ia'), read(e, 'ScheduleS.TotIncUnderHeadSalaries')];
    expect(got.map(Number)).toEqual(want);
  });

  it.each([
    ['belated, answered old', 12, 'Y', T.belatedNewRegime],
    ['in time, answered old', 11, 'Y', ''],
    ['belated, answered new', 12, 'N', ''],
  ] as const)('the regime question keeps its answer and says why the new regime applies: %s', (_, section, answer, notice) => {
    const id = `${FS}OptOldRegimeCurrAY`;
    const e = wholePassITR3({ ...SALARY_20L, ...noBusiness(answer), [`${FS}ReturnFileSec`]: section });
    expect(read(e, id)).toBe(answer);
    const [error, warning] = ruleOf(e, id).changeValidation(elem(id, answer));
    expect(messageText(error)).toBe('');
    expect(messageText(warning)).toBe(notice);
  });
});
