import { computed, num, shown } from './testing';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { elem, typedPassITR2, onChange, onSave, registerITR2, ruleOf, wholePassITR2, type Inputs } from '../engine-testing';
import { reopenedDraft } from 'orvane-shared/lib/schedules/deductions/set-aside-testing';
import { VIA_TEXTS as T } from '../../definition/messages-via';

const C = (k: string) => `ScheduleVIA.UsrDeductUndChapVIA.${k}`;
const A = (k: string) => `ScheduleVIA.DeductUndChapVIA.${k}`;
const IOT = 'ScheduleOS.IncOthThanOwnRaceHorse';
const REGIME = 'PartA_GEN1.FilingStatus.OptOutNewTaxRegime';
const OLD: Inputs = { [REGIME]: 'Y' };
const NEW: Inputs = { [REGIME]: 'N' };

const person = (more: Inputs = {}): Inputs => ({
  'PartA_GEN1.PersonalInfo.Status': 'I',
  'PartA_GEN1.FilingStatus.ResidentialStatus': 'RES',
  'PartA_GEN1.PersonalInfo.DOB': '1990-01-01',
  'PartA_GEN1.FilingStatus.ReturnFileSec': 11,
  ...more,
});
/** GTI made of savings-bank interest. */
const interest = (amount: number): Inputs => ({ [`${IOT}.IntrstFrmSavingBank`]: amount });
/** One employer with basic salary (and more salary rows). */
const employer = (nature: string, basic: number, rows: Array<[string, number]> = [], name = 'Acme Ltd'): Inputs => ({
  'ScheduleS.Salaries': [{
    NameOfEmployer: name, NatureOfEmployment: nature,
    Salarys: { NatureOfSalary: { OthersIncDtls: [['1', basic], ...rows].map(([NatureDesc, OthAmount]) => ({ NatureDesc, OthAmount })) } },
  }],
});


describe('Schedule VI-A allowed amounts', () => {
  it.each<[string, Inputs, Record<string, number>]>([
    ['80C claimed 200000 with GTI 500000; 80CCC then gets nothing',
      person({ ...OLD, ...interest(500000), 'Schedule80C.Schedule80CDtls': [{ Amount: 200000, IdentificationNo: 'P1' }],
        [C('PensionContribution80CCC')]: [{ TypeofIdentifier: 'PRAN', NameofIdentifier: 'X1', Amount: 20000 }] }),
      { [C('Section80C')]: 200000, [A('Section80C')]: 150000, [C('Section80CCC')]: 20000, [A('Section80CCC')]: 0 }],
    ['80CCD(1) of a salaried employee: 10 % of basic-DA within what 80C leaves',
      person({ ...OLD, ...employer('OTH', 600000), 'Schedule80C.Schedule80CDtls': [{ Amount: 100000, IdentificationNo: 'P1' }],
        [C('Section80CCDEmployeeOrSE')]: 100000 }),
      { [A('Section80C')]: 100000, [A('Section80CCDEmployeeOrSE')]: 50000 }],
    ['80CCD(1) of a pensioner: 20 % of GTI', person({ ...OLD, ...employer('PEO', 300000), ...interest(200000), [C('Section80CCDEmployeeOrSE')]: 100000 }),
      { [A('Section80CCDEmployeeOrSE')]: 90000 }],
    ['80CCD(2) with an "OTH" employer in the new regime', person({ ...NEW, ...employer('OTH', 500000), [C('Section80CCDEmployer')]: 100000 }),
      { [A('Section80CCDEmployer')]: 70000, [A('TotalChapVIADeductions')]: 70000 }],
    ['80CCD(2) with an "OTH" employer in the old regime', person({ ...OLD, ...employer('OTH', 500000), [C('Section80CCDEmployer')]: 100000 }),
      { [A('Section80CCDEmployer')]: 50000 }],
    ['80CCD(2) with an "SGOV" employer in the old regime', person({ ...OLD, ...employer('SGOV', 500000), [C('Section80CCDEmployer')]: 100000 }),
      { [A('Section80CCDEmployer')]: 70000 }],
    ['80CCH at 60 % of the salary besides the fund, in the window',
      person({ ...OLD, ...employer('CGOV', 100000, [['17', 40000]]), 'PartA_GEN1.PersonalInfo.DOB': '2004-06-15', [C('AnyOthSec80CCH')]: 90000 }),
      { [A('AnyOthSec80CCH')]: 60000 }],
    ['80CCH in the new regime: the fund rows', person({ ...NEW, ...employer('CGOV', 100000, [['17', 40000]]), 'PartA_GEN1.PersonalInfo.DOB': '2004-06-15', [C('AnyOthSec80CCH')]: 90000 }),
      { [A('AnyOthSec80CCH')]: 40000 }],
    ['80CCH outside the birth window', person({ ...OLD, ...employer('CGOV', 100000, [['17', 40000]]), 'PartA_GEN1.PersonalInfo.DOB': '2009-04-02', [C('AnyOthSec80CCH')]: 90000 }),
      { [A('AnyOthSec80CCH')]: 0 }],
    ['rent with a house-rent allowance row: 55000', person({ ...OLD, ...employer('OTH', 1000000),
      'ScheduleS.AllwncExemptUs10.AllwncExemptUs10Dtls': [{ SalNatureDesc: '10(13A)', SalOthAmount: 10000 }], [C('Section80GG')]: 200000 }),
      { [A('Section80GG')]: 55000 }],
    ['rent without one: 60000', person({ ...OLD, ...employer('OTH', 1000000), [C('Section80GG')]: 200000 }), { [A('Section80GG')]: 60000 }],
    ['80TTA at most the savings interest', person({ ...OLD, ...interest(6000), [C('Section80TTA')]: 9000 }), { [A('Section80TTA')]: 6000 }],
    ['80TTB of a senior over savings and deposits', person({ ...OLD, 'PartA_GEN1.PersonalInfo.DOB': '1950-01-01', ...interest(30000),
      [`${IOT}.IntrstFrmTermDeposit`]: 40000, [C('Section80TTB')]: 60000 }), { [A('Section80TTB')]: 50000, [A('Section80TTA')]: 0 }],
    ['80QQB gets what 80RRB leaves of the royalty income', person({ ...OLD, [`${IOT}.OthersInc.OthersIncDtls`]: [{ OthNatOfInc: 'Royalty', OthAmount: 100000 }],
      [C('Section80QQB')]: 90000, [C('Section80RRB')]: 30000 }), { [A('Section80QQB')]: 70000, [A('Section80RRB')]: 30000 }],
    ['80DDB of type "2": 100000', person({ ...OLD, ...interest(500000), [C('Section80DDB')]: 120000, [C('Section80DDBUsrType')]: '2' }),
      { [A('Section80DDB')]: 100000 }],
    ['80DDB with no type: nothing', person({ ...OLD, ...interest(500000), [C('Section80DDB')]: 120000 }), { [A('Section80DDB')]: 0 }],
    ['nothing of an HUF but 80C, 80D and the donations', person({ ...OLD, 'PartA_GEN1.PersonalInfo.Status': 'H', ...interest(500000),
      [C('Section80CCDEmployeeOrSE')]: 10000, [C('Section80GG')]: 10000, 'Schedule80C.Schedule80CDtls': [{ Amount: 10000, IdentificationNo: 'P' }] }),
      { [A('Section80CCDEmployeeOrSE')]: 0, [A('Section80GG')]: 0, [A('Section80C')]: 10000 }],
    ['the new regime allows only 80CCD(2) and 80CCH', person({ ...interest(500000), [C('Section80TTA')]: 5000,
      'Schedule80C.Schedule80CDtls': [{ Amount: 10000, IdentificationNo: 'P' }], ...NEW }),
      { [C('Section80TTA')]: 0, [C('Section80C')]: 0, [A('Section80C')]: 0, [A('TotalChapVIADeductions')]: 0, [C('TotalChapVIADeductions')]: 0 }],
    ['a claim typed as text counts 0', person({ ...OLD, ...interest(500000), [C('Section80CCD1B')]: 'abc', [C('Section80TTA')]: 4000 }),
      { [A('Section80CCD1B')]: 0, [A('TotalChapVIADeductions')]: 4000 }],
  ])('%s', (_name, inputs, want) => {
    expect(computed(inputs, Object.keys(want))).toEqual(want);
  });

  it('a GTI made wholly of income at special rates allows no total', () => {
    const inputs = person({
      ...OLD,
      'ScheduleCGFor23.ShortTermCapGainFor23.EquityMFonSTT': [{ MFSectionCode: '1A', EquityMFonSTTDtls: { FullConsideration: 400000, DeductSec48: { AquisitCost: 100000 } } }],
      // The schedule's rows, as a loaded return has them: the 111A gain's row takes its income.
      'ScheduleSI.SplCodeRateTax': [{ SecCode: '1A' }],
      [C('Section80CCD1B')]: 50000, [C('Section80GG')]: 20000,
    });
    const got = computed(inputs, ['PartB_TI.GrossTotalIncome', 'PartB_TI.IncChargeTaxSplRate111A112', A('Section80CCD1B'), A('TotalChapVIADeductions')]);
    expect(got).toEqual({ 'PartB_TI.GrossTotalIncome': 300000, 'PartB_TI.IncChargeTaxSplRate111A112': 300000, [A('Section80CCD1B')]: 50000, [A('TotalChapVIADeductions')]: 0 });
  });

  it('a recomputation of the whole return changes nothing', () => {
    const e = wholePassITR2(person({ ...OLD, ...employer('OTH', 600000), [C('Section80CCDEmployeeOrSE')]: 100000, [C('Section80GG')]: 90000 }));
    const before = JSON.stringify(e.record.getJsonDataByKey('ScheduleVIA'));
    e.triggerAllFormulae();
    expect(JSON.stringify(e.record.getJsonDataByKey('ScheduleVIA'))).toBe(before);
  });
});

const GROUP = (g: string) => `ScheduleVIA.ScheduleVIA_${g}`;
describe('Schedule VI-A sections shown', () => {
  it.each<[string, Inputs, string[], string[]]>([
    ['born on 1966-04-01: 80TTB, not 80TTA', person({ ...OLD, 'PartA_GEN1.PersonalInfo.DOB': '1966-04-01' }), ['Gr127'], ['Gr121']],
    ['born on 1966-04-02: 80TTA, not 80TTB', person({ ...OLD, 'PartA_GEN1.PersonalInfo.DOB': '1966-04-02' }), ['Gr121'], ['Gr127']],
    ['a belated return: no 80QQB or 80RRB', person({ ...OLD, 'PartA_GEN1.FilingStatus.ReturnFileSec': 12 }), [], ['Gr109', 'Gr115']],
    ['an original return: 80QQB and 80RRB', person({ ...OLD }), ['Gr109', 'Gr115', 'Gr133'], []],
    ['a non-resident: no 80DD, 80DDB, 80U, 80QQB', person({ ...OLD, 'PartA_GEN1.FilingStatus.ResidentialStatus': 'NRI' }), ['Gr7', 'Gr121'], ['Gr43', 'Gr51', 'Gr133', 'Gr109']],
    ['the new regime: 80CCD(2) and 80CCH only', person({ ...NEW }), ['Gr31', 'Gr141'], ['Gr7', 'Gr37', 'Gr83', 'Gr121', 'Gr89']],
    ['an HUF: 80C, 80D, 80DD, 80TTA', person({ ...OLD, 'PartA_GEN1.PersonalInfo.Status': 'H' }), ['Gr7', 'Gr37', 'Gr43', 'Gr121'], ['Gr13', 'Gr19', 'Gr31', 'Gr59', 'Gr89', 'Gr133']],
    ['80EEA hidden while 80EE allows interest', person({ ...OLD, ...interest(500000), 'Schedule80EE.Schedule80EEDtls': [{ Interest80EE: 20000 }] }), ['Gr65'], ['Gr71']],
  ])('%s', (_name, inputs, on, off) => {
    const e = wholePassITR2(inputs);
    expect(on.filter((g) => !shown(e, GROUP(g)))).toEqual([]);
    expect(off.filter((g) => shown(e, GROUP(g)))).toEqual([]);
  });

  it('the PRAN table is shown while 80CCD(1) or 80CCD(1B) is claimed, and emptied otherwise', () => {
    const e = wholePassITR2(person({ ...OLD, ...interest(500000), [C('Section80CCD1B')]: 5000, [C('PRANDtls')]: [{ PRANNum: 'ABC123456789' }] }));
    expect(shown(e, C('PRANDtls'))).toBe(true);
    e.change(C('Section80CCD1B'), 0);
    expect(shown(e, C('PRANDtls'))).toBe(false);
    expect(e.record.getJsonDataByKey(C('PRANDtls.0.PRANNum')) ?? '').toBe('');
  });
});

describe('Schedule VI-A claims across a switch of regime', () => {
  const TTA = C('Section80TTA');
  const roundTrip = (e: FormEngine) => {
    e.change(REGIME, 'N');
    const inNew = num(e, TTA);
    e.change(REGIME, 'Y');
    return [inNew, num(e, TTA)];
  };
  it('an 80TTA amount saved on the page comes back after new and back', () => {
    const e = wholePassITR2(person({ ...OLD, ...interest(20000) }));
    e.change(TTA, 8000);
    expect(onSave(e, TTA)).toBe('');
    expect(roundTrip(e)).toEqual([0, 8000]);
    expect(num(e, A('Section80TTA'))).toBe(8000);
  });
  it('one loaded from a resumed draft and never saved on the page comes back too', () => {
    const e = wholePassITR2(person({ ...OLD, ...interest(20000), [TTA]: 7000 }));
    expect(roundTrip(e)).toEqual([0, 7000]);
  });
  it('the 80DDB type and disease and the Form 10BA number come back', () => {
    const e = wholePassITR2(person({ ...OLD, ...interest(500000), [C('Section80DDB')]: 30000, [C('Section80DDBUsrType')]: '1',
      [C('NameOfSpecDisease80DDB')]: 'c', [C('Section80GG')]: 1000, [C('Form10BAAckNum')]: '123456789012345' }));
    e.change(REGIME, 'N');
    expect([C('Section80DDBUsrType'), C('NameOfSpecDisease80DDB'), C('Form10BAAckNum')].map((id) => e.record.getJsonDataByKey(id) ?? '')).toEqual(['', '', '']);
    e.change(REGIME, 'Y');
    expect([C('Section80DDBUsrType'), C('NameOfSpecDisease80DDB'), C('Form10BAAckNum')].map((id) => e.record.getJsonDataByKey(id))).toEqual(['1', 'c', '123456789012345']);
    expect(num(e, A('Section80DDB'))).toBe(30000);
  });
  it('a saved 0 is not brought back over by the draft value, and a remembered value is not blanked by a second switch', () => {
    const e = wholePassITR2(person({ ...OLD, ...interest(20000), [TTA]: 7000 }));
    e.change(REGIME, 'N');
    e.change(REGIME, 'N');
    e.change(REGIME, 'Y');
    expect(num(e, TTA)).toBe(7000);
  });
});

describe('Schedule VI-A checks', () => {
  const hra = { 'ScheduleS.AllwncExemptUs10.AllwncExemptUs10Dtls': [{ SalNatureDesc: '10(13A)', SalOthAmount: 10000 }] };
  it.each<[string, Inputs, string, unknown, 'change' | 'save', string, string?]>([
    ['80GG beside a 10(13A) allowance warns', person({ ...OLD, ...employer('OTH', 500000), ...hra }), C('Section80GG'), 20000, 'change', '', T.ggWithHra],
    ['80GG with no allowance', person({ ...OLD, ...employer('OTH', 500000) }), C('Section80GG'), 20000, 'change', '', ''],
    ['Form 10BA without an 80GG claim', person({ ...OLD }), C('Form10BAAckNum'), '123456789012345', 'change', T.ack10BAWithout],
    ['Form 10BA missing beside a claim', person({ ...OLD, [C('Section80GG')]: 5000 }), C('Form10BAAckNum'), '', 'save', T.ack10BAMissing],
    ['Form 10CCD without an 80QQB claim', person({ ...OLD }), C('Form10CCDAckNum'), '123456789012345', 'save', T.ack10CCDWithout],
    ['Form 10CCD missing beside a claim', person({ ...OLD, [C('Section80QQB')]: 5000 }), C('Form10CCDAckNum'), '', 'save', T.ack10CCDMissing],
    ['Form 10CCE without an 80RRB claim', person({ ...OLD }), C('Form10CCEAckNum'), '123456789012345', 'change', T.ack10CCEWithout],
    ['Form 10CCE missing beside a claim', person({ ...OLD, [C('Section80RRB')]: 5000 }), C('Form10CCEAckNum'), '', 'save', T.ack10CCEMissing],
    ['80DDB type missing beside a claim (change)', person({ ...OLD, [C('Section80DDB')]: 5000 }), C('Section80DDBUsrType'), '', 'change', T.ddbType],
    ['80DDB type missing beside a claim (save)', person({ ...OLD, [C('Section80DDB')]: 5000 }), C('Section80DDBUsrType'), '', 'save', T.ddbType],
    ['80DDB type missing beside a disease', person({ ...OLD, [C('NameOfSpecDisease80DDB')]: 'a' }), C('Section80DDBUsrType'), '', 'save', T.ddbDetails],
    ['80DDB disease missing beside a type', person({ ...OLD, [C('Section80DDBUsrType')]: '1' }), C('NameOfSpecDisease80DDB'), '', 'change', T.ddbDisease],
    ['80DDB of 0 beside a disease', person({ ...OLD, [C('NameOfSpecDisease80DDB')]: 'a' }), C('Section80DDB'), 0, 'save', T.ddbDetails],
    ['PRAN missing beside an 80CCD(1B) claim', person({ ...OLD, [C('Section80CCD1B')]: 5000 }), C('PRANDtls.0.PRANNum'), '', 'save', T.pranRequired],
    ['PRAN of 11 characters', person({ ...OLD, [C('Section80CCD1B')]: 5000 }), C('PRANDtls.0.PRANNum'), 'ABC12345678', 'change', T.pranPattern],
    ['80CCH of 0 beside the fund\'s contribution', person({ ...OLD, ...employer('CGOV', 100000, [['17', 20000]]) }), C('AnyOthSec80CCH'), 0, 'save', T.cch],
    ['80CCH of 0 without the fund\'s contribution', person({ ...OLD, ...employer('CGOV', 100000) }), C('AnyOthSec80CCH'), 0, 'save', ''],
  ])('%s', (_name, inputs, id, value, when, error, warning) => {
    const e = wholePassITR2(inputs);
    if (when === 'save') {
      expect(onSave(e, id, value)).toBe(error);
      return;
    }
    const [err, w] = onChange(e, id, value);
    expect(err).toBe(error);
    if (warning !== undefined) expect(w).toBe(warning);
  });

  it('80CCH is editable only in the open block', () => {
    const id = C('AnyOthSec80CCH');
    expect(ruleOf(wholePassITR2(person({ ...OLD, ...employer('CGOV', 100000) })), id).isEditable(elem(id))).toBe(true);
    expect(ruleOf(wholePassITR2(person({ ...OLD, ...employer('OTH', 100000) })), id).isEditable(elem(id))).toBe(false);
  });
});

describe('80CCD(2) and 80GG as the Act has them', () => {
  /** One employer whose salary under 17(1) is typed as one figure, without a break-up. */
  const oneFigure = (salary: number): Inputs => ({ 'ScheduleS.Salaries': [{ NameOfEmployer: 'Acme Ltd', NatureOfEmployment: 'OTH', Salarys: { Salary: salary } }] });
  it.each<[string, Inputs, number]>([
    ['new regime: 14 % of the salary', NEW, 120000],
    ['old regime: 10 % of the salary', OLD, 120000],
  ])('an employer\'s contribution of 120000 on a salary of 2450000 typed as one figure, %s', (_name, regime, want) => {
    const e = typedPassITR2(person({ ...regime, ...oneFigure(2450000), [C('Section80CCDEmployer')]: 120000 }));
    expect([num(e, A('Section80CCDEmployer')), num(e, A('TotalChapVIADeductions')), num(e, 'PartB_TI.DeductionsUnderScheduleVIA')]).toEqual([want, want, want]);
  });
  it('the contribution above 14 % of the salary is cut to it', () => {
    const e = typedPassITR2(person({ ...NEW, ...oneFigure(500000), [C('Section80CCDEmployer')]: 120000 }));
    expect(num(e, A('Section80CCDEmployer'))).toBe(70000);
  });
  const c80 = { 'Schedule80C.Schedule80CDtls': [{ Amount: 150000, IdentificationNo: 'P1' }] };
  it.each<[string, number, Inputs, number]>([
    ['rent 60000, total income before it 450000: the rent less 10 % of that income', 60000, interest(450000), 15000],
    ['rent 120000, GTI 600000, 80C 150000: the cap', 120000, { ...interest(600000), ...c80 }, 60000],
    ['the same beside a 10(13A) row: the lower cap', 120000, { ...interest(600000), ...c80,
      'ScheduleS.AllwncExemptUs10.AllwncExemptUs10Dtls': [{ SalNatureDesc: '10(13A)', SalOthAmount: 0 }] }, 55000],
  ])('%s', (_name, rent, more, want) => {
    expect(computed(person({ ...OLD, ...more, [C('Section80GG')]: rent }), [A('Section80GG')])).toEqual({ [A('Section80GG')]: want });
  });
});

describe('Schedule VI-A claims set aside by the new regime', () => {
  it('80C and a typed 80CCD(1B) of 40000 come back after old, new and old', () => {
    const e = typedPassITR2(person({ ...OLD, ...interest(900000), 'Schedule80C.Schedule80CDtls': [{ Amount: 100000, IdentificationNo: 'P1' }] }));
    e.change(C('Section80CCD1B'), 40000);
    e.change(REGIME, 'N');
    expect([num(e, C('Section80CCD1B')), num(e, A('TotalChapVIADeductions'))]).toEqual([0, 0]);
    e.change(REGIME, 'Y');
    expect([num(e, C('Section80C')), num(e, C('Section80CCD1B')), num(e, A('Section80CCD1B'))]).toEqual([100000, 40000, 40000]);
  });
});

describe('Schedule VI-A claims set aside across a draft reopened in the new regime', () => {
  it('80C and 80CCD(1B) of 40000 come back when the reopened return switches to the old regime', () => {
    const e = typedPassITR2(person({ ...OLD, ...interest(900000), 'Schedule80C.Schedule80CDtls': [{ Amount: 100000, IdentificationNo: 'P1' }] }));
    e.change(C('Section80CCD1B'), 40000);
    expect(onSave(e, C('Section80CCD1B'))).toBe('');
    e.change(REGIME, 'N');
    const reopened = reopenedDraft(e, () => registerITR2('2026-07-15'));
    expect(num(reopened, C('Section80CCD1B'))).toBe(0);
    reopened.change(REGIME, 'Y');
    expect([num(reopened, C('Section80C')), num(reopened, C('Section80CCD1B')), num(reopened, A('Section80CCD1B'))]).toEqual([100000, 40000, 40000]);
  });
});
