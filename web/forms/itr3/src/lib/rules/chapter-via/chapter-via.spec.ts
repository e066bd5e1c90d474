// Schedule VI-A of ITR-3: each case's allowed amounts from a whole pass, and the same
// figures when every input is typed one after another.
import { describe, expect, it } from 'vitest';
import { elem, messageText, ruleOf } from '../engine-testing';
import { num, typedVIA as typedPassITR3, wholeVIA as wholePassITR3 } from './testing';
import { FS } from '../regime';
import { allowedId, allowedOf, claimedId, claimedOf, groupId, PRAN_NUM, WORKING, type ViaSection } from './ids';
import { VIA_TEXTS } from './texts';
import { reopenedDraft } from 'orvane-shared/lib/schedules/deductions/set-aside-testing';
import { registerITR3 } from '../engine-testing';
import { standIns } from './testing';

const PI = 'PartA_GEN1.PersonalInfo.';
const GTI = 'PartB_TI.GrossTotalIncome';
const SPL = 'PartB_TI.IncChargeTaxSplRate111A112';
const BUSINESS = 'ScheduleBFLA.BusProfExclSpecProf.IncBFLA.IncOfCurYrAfterSetOffBFLosses';
const OS_LEFT = 'ScheduleBFLA.OthSrcExclRaceHorse.IncBFLA.IncOfCurYrAfterSetOffBFLosses';
const OS = 'ScheduleOS.IncOthThanOwnRaceHorse.';

// A return without business income answers the regime by one question.
const OLD = { [`${FS}IncFrmBusOrProf`]: 'N', [`${FS}OptOldRegimeCurrAY`]: 'Y' };
const NEW = { [`${FS}IncFrmBusOrProf`]: 'N', [`${FS}OptOldRegimeCurrAY`]: 'N' };
const individual = (dob = '1985-06-01') => ({ [`${PI}Status`]: 'I', [`${PI}DOB`]: dob, [`${FS}ResidentialStatus`]: 'RES' });
const salary = (nature: string, rows: Array<[string, number]>, extra: Record<string, unknown> = {}) => ({
  'ScheduleS.Salaries': [{ NameOfEmployer: 'E', NatureOfEmployment: nature, Salarys: { NatureOfSalary: { OthersIncDtls: rows.map(([n, a]) => ({ NatureDesc: n, OthAmount: a })) } }, ...extra }],
});

const TOTALS = ['TotPartBchapterVIA', 'TotPartCchapterVIA', 'TotPartCAandDchapterVIA', 'TotalChapVIADeductions'];
const SECTIONS: ViaSection[] = [
  '80C', '80CCC', '80CCD1', '80CCD1B', '80CCD2', '80D', '80DD', '80DDB', '80E', '80EE', '80EEA', '80EEB', '80G', '80GG', '80GGA',
  '80GGC', '80IA', '80IAB', '80IB', '80IBA', '80IE', '80JJA', '80JJAA', '80QQB', '80RRB', '80TTA', '80TTB', '80U', '80CCH',
];
const IDS = [...SECTIONS.flatMap((s) => [claimedOf(s), allowedOf(s)]), ...TOTALS.flatMap((t) => [claimedId(t), allowedId(t)])];

/**
 * The whole-pass figures of every field of the schedule; typing the inputs one by one gives the same.
 * Claims a condition closes are listed before the facts that close them, as the page would take them.
 */
function computed(inputs: Record<string, unknown>): Record<string, number> {
  const whole = wholePassITR3(inputs);
  const got = Object.fromEntries(IDS.map((id) => [id, num(whole, id)]));
  const live = typedPassITR3(inputs);
  expect(Object.fromEntries(IDS.map((id) => [id, num(live, id)]))).toEqual(got);
  return got;
}
const shown = (e: ReturnType<typeof wholePassITR3>, id: string) => !!ruleOf(e, id).isEditable(elem(id));
const allowed = (got: Record<string, number>, s: ViaSection) => got[allowedOf(s)];

const EVERY_CLAIM = {
  'Schedule80C.TotalAmt': 100000,
  'Schedule80D.Sec80DSelfFamSrCtznHealth.EligibleAmountOfDedn': 25000,
  [claimedOf('80CCD1B')]: 20000,
  [claimedOf('80CCD2')]: 90000,
  [claimedOf('80GG')]: 30000,
  [claimedOf('80TTA')]: 8000,
  [claimedOf('80IAB')]: 40000,
  [claimedOf('80JJAA')]: 70000,
  [`${OS}IntrstFrmSavingBank`]: 9000,
  [OS_LEFT]: 500000,
  [GTI]: 1000000,
  [BUSINESS]: 600000,
};

describe('ITR-3 Schedule VI-A', () => {
  it('new regime: every amount 0 but 80CCD(2), 80JJAA and 80CCH', () => {
    const got = computed({ ...EVERY_CLAIM, ...salary('CGOV', [['1', 500000]]), ...individual(), ...NEW });
    const nonZero = SECTIONS.filter((s) => allowed(got, s) !== 0);
    expect(nonZero).toEqual(['80CCD2', '80JJAA']);
    expect(allowed(got, '80CCD2')).toBe(70000); // 14 % of 5,00,000
    expect(got[claimedOf('80C')]).toBe(0);
    expect(got[allowedId('TotalChapVIADeductions')]).toBe(140000);
  });

  it('unanswered regime: 80CCD(2), 80TTA and 80CCD(1) 0, 80C and 80CCD(1B) computed', () => {
    const got = computed({ ...individual(), ...salary('CGOV', [['1', 500000]]), ...EVERY_CLAIM });
    expect([allowed(got, '80CCD2'), allowed(got, '80TTA'), allowed(got, '80CCD1')]).toEqual([0, 0, 0]);
    expect([allowed(got, '80C'), allowed(got, '80CCD1B'), allowed(got, '80D'), allowed(got, '80IAB')]).toEqual([100000, 20000, 25000, 40000]);
  });

  it('80C 1,20,000 and 80CCC 50,000 on GTI 10,00,000: 1,20,000 and 30,000, 80CCD(1) nothing left', () => {
    const got = computed({
      ...OLD, ...individual(), ...salary('OTH', [['1', 800000]]), [GTI]: 1000000, 'Schedule80C.TotalAmt': 120000,
      'ScheduleVIA.UsrDeductUndChapVIA.PensionContribution80CCC': [{ TypeofIdentifier: 'PRAN', NameofIdentifier: 'P1', Amount: 50000 }],
    });
    expect([allowed(got, '80C'), allowed(got, '80CCC'), allowed(got, '80CCD1')]).toEqual([120000, 30000, 0]);
    expect(got[allowedId('TotPartBchapterVIA')]).toBe(150000);
  });

  it('HUF: 80C capped at 1,50,000, 80D at 50,000, 80CCC and 80CCD 0', () => {
    const got = computed({
      ...OLD, [`${PI}Status`]: 'H', [`${FS}ResidentialStatus`]: 'RES', [GTI]: 1000000, 'Schedule80C.TotalAmt': 200000,
      'Schedule80D.Sec80DSelfFamSrCtznHealth.EligibleAmountOfDedn': 75000,
      'ScheduleVIA.UsrDeductUndChapVIA.PensionContribution80CCC': [{ TypeofIdentifier: 'PRAN', NameofIdentifier: 'P1', Amount: 50000 }],
    });
    expect([allowed(got, '80C'), allowed(got, '80D'), allowed(got, '80CCC'), allowed(got, '80CCD1B')]).toEqual([150000, 50000, 0, 0]);
    expect(got[claimedOf('80CCC')]).toBe(0);
    expect(shown(wholePassITR3({ ...OLD, [`${PI}Status`]: 'H' }), groupId('Gr25'))).toBe(false);
  });

  it.each<[string, Record<string, unknown>, number]>([
    ['rent 60,000 on a total income before it of 4,50,000: 15,000', { [GTI]: 450000, [claimedOf('80GG')]: 60000 }, 15000],
    ['rent 1,20,000, GTI 6,00,000, 80C 1,50,000: 60,000', { [GTI]: 600000, 'Schedule80C.TotalAmt': 150000, [claimedOf('80GG')]: 120000 }, 60000],
    ['the same beside a 10(13A) row: 55,000', { [GTI]: 600000, 'Schedule80C.TotalAmt': 150000, [claimedOf('80GG')]: 120000,
      'ScheduleS.AllwncExemptUs10.AllwncExemptUs10Dtls': [{ SalNatureDesc: '10(13A)', SalOthAmount: 0 }] }, 55000],
  ])('80GG: %s', (_name, more, want) => {
    expect(allowed(computed({ ...OLD, ...individual(), ...more }), '80GG')).toBe(want);
  });

  it.each<[string, Record<string, unknown>, number]>([
    ['new regime, 14 %', NEW, 120000],
    ['old regime, 10 %', OLD, 120000],
  ])('80CCD(2) of 1,20,000 on a salary of 24,50,000 typed as one figure, %s', (_name, regime, want) => {
    const oneFigure = { 'ScheduleS.Salaries': [{ NameOfEmployer: 'E', NatureOfEmployment: 'OTH', Salarys: { Salary: 2450000 } }] };
    // Typed, as a person does: a whole recomputation sums the salary from its break-up rows.
    const e = typedPassITR3({ ...regime, ...individual(), ...oneFigure, [GTI]: 2375000, [claimedOf('80CCD2')]: 120000 });
    expect([num(e, allowedOf('80CCD2')), num(e, allowedId('TotalChapVIADeductions'))]).toEqual([want, want]);
  });

  it('80GG with an exempt house-rent allowance on GTI 2,00,000: 40,000, and the warning', () => {
    const inputs = {
      ...OLD, ...individual(), [GTI]: 200000, [claimedOf('80GG')]: 60000,
      'ScheduleS.AllwncExemptUs10.AllwncExemptUs10Dtls': [{ SalNatureDesc: '10(13A)', SalOthAmount: 10000 }],
    };
    expect(allowed(computed(inputs), '80GG')).toBe(40000);
    const e = wholePassITR3(inputs);
    const [, key] = ruleOf(e, claimedOf('80GG')).changeValidation(elem(claimedOf('80GG'), 60000)) as unknown as [string, string];
    expect(messageText(key)).toBe(VIA_TEXTS.ggWithHra);
  });

  it.each([
    ['below 60', '1985-06-01', 10000, 0],
    ['senior', '1960-01-01', 0, 30000],
  ])('80TTA and 80TTB by age (%s)', (_, dob, tta, ttb) => {
    const got = computed({
      [claimedOf('80TTA')]: 12000, [claimedOf('80TTB')]: 40000, [GTI]: 800000, [`${OS}IntrstFrmSavingBank`]: 12000,
      [`${OS}IntrstFrmTermDeposit`]: 18000, [OS_LEFT]: 30000, ...OLD, ...individual(dob),
    });
    expect([allowed(got, '80TTA'), allowed(got, '80TTB')]).toEqual([tta, ttb]);
  });

  it('80TTB follows what the other-sources income keeps after set-off', () => {
    const got = computed({
      ...OLD, ...individual('1960-01-01'), [GTI]: 800000, [`${OS}IntrstFrmTermDeposit`]: 40000, [OS_LEFT]: 25000, [claimedOf('80TTB')]: 40000,
    });
    expect(allowed(got, '80TTB')).toBe(25000);
  });

  it('belated return: Part C 0 but 80JJAA', () => {
    const got = computed({ ...individual(), ...EVERY_CLAIM, [claimedOf('80IBA')]: 10000, ...OLD, [`${FS}ReturnFileSec`]: 12 });
    expect(['80IAB', '80IBA', '80JJAA'].map((s) => allowed(got, s as ViaSection))).toEqual([0, 0, 70000]);
    expect(got[claimedOf('80IAB')]).toBe(0);
  });

  it('Part C within the business income after set-off, less the deemed profits', () => {
    const got = computed({
      ...OLD, ...individual(), [GTI]: 1000000, [BUSINESS]: 300000, [claimedOf('80IAB')]: 200000, [claimedOf('80JJAA')]: 150000,
      'ITR3ScheduleBP.BusinessIncOthThanSpec.DeemedProfitBusUs.Section44AD': 100000,
      'ITR3ScheduleBP.BusinessIncOthThanSpec.DeemedProfitBusUs.Section44ADA': 50000,
    });
    expect(got[allowedId('TotPartCchapterVIA')]).toBe(150000);
    expect(got[claimedId('TotPartCchapterVIA')]).toBe(350000);
  });

  it('the total is cut to GTI less the special-rate income, and is 0 below it', () => {
    const base = { ...OLD, ...individual(), 'Schedule80C.TotalAmt': 150000, [claimedOf('80CCD1B')]: 50000, [GTI]: 300000 };
    expect(computed({ ...base, [SPL]: 200000 })[allowedId('TotalChapVIADeductions')]).toBe(100000);
    expect(computed({ ...base, [GTI]: 100000, [SPL]: 200000 })[allowedId('TotalChapVIADeductions')]).toBe(0);
  });

  it.each([
    ['1', 75000],
    ['2', 100000],
  ])("80DD pays the fixed amount of nature %s within GTI, whatever the claim", (nature, want) => {
    const got = computed({ ...OLD, ...individual(), [GTI]: 100000, 'Schedule80DD.DeductionAmount': 10, 'Schedule80DD.NatureOfDisability': nature });
    expect(allowed(got, '80DD')).toBe(want);
  });

  it('80CCD(1) takes the working value; unset, the stored claim stands', () => {
    const e = wholePassITR3({ ...OLD, ...individual(), [GTI]: 1000000, [claimedOf('80CCD1')]: 40000 });
    expect(num(e, claimedOf('80CCD1'))).toBe(40000);
    // An empty entry saved counts 0.
    ruleOf(e, claimedOf('80CCD1')).saveValidation(elem(claimedOf('80CCD1'), ''));
    expect(e.globalVariables.get(WORKING.ccd1)).toBe(0);
    e.triggerAllFormulae();
    expect(num(e, claimedOf('80CCD1'))).toBe(0);
  });

  it('PRAN: asked for beside an 80CCD(1B) claim and cleared without one', () => {
    const e = typedPassITR3({ ...OLD, ...individual(), [GTI]: 1000000, [claimedOf('80CCD1B')]: 20000 });
    const rule = ruleOf(e, PRAN_NUM);
    expect(rule.isAvailable(elem(PRAN_NUM))).toBe(true);
    expect(messageText(String(rule.saveValidation(elem(`ScheduleVIA.UsrDeductUndChapVIA.PRANDtls.0.PRANNum`, ''))).replace(/^.*?(form\.)/, '$1'))).toBe(VIA_TEXTS.pranRequired);
    e.change(claimedOf('80CCD1B'), 0);
    expect(ruleOf(e, PRAN_NUM).isAvailable(elem(PRAN_NUM))).toBe(false);
  });

  it('the 80-IE, 80-IA and 80-IB groups close in the new regime, Part C in a belated return', () => {
    const e = wholePassITR3({ ...NEW, ...individual() });
    expect(ruleOf(e, groupId('Gr135')).isEditable(elem(groupId('Gr135')))).toBe(false);
    expect(ruleOf(e, groupId('Gr147')).isEditable(elem(groupId('Gr147')))).toBe(true);
    const late = wholePassITR3({ ...OLD, ...individual(), [`${FS}ReturnFileSec`]: 12 });
    expect(ruleOf(late, groupId('Gr109')).isAvailable(elem(groupId('Gr109')))).toBe(false);
  });
});

describe('ITR-3 claims set aside across a draft reopened in the new regime', () => {
  it.each<[ViaSection, number]>([['80CCD1B', 40000], ['80GG', 30000], ['80TTA', 8000]])('a typed %s of %d comes back with the old regime', (s, amount) => {
    const e = wholePassITR3({ ...OLD, ...individual(), [GTI]: 900000, [`${OS}IntrstFrmSavingBank`]: 9000, [claimedOf(s)]: amount });
    e.change(FS + 'OptOldRegimeCurrAY', 'N');
    expect(num(e, claimedOf(s))).toBe(0);
    const reopened = reopenedDraft(e, () => standIns(registerITR3()));
    reopened.change(FS + 'OptOldRegimeCurrAY', 'Y');
    expect(num(reopened, claimedOf(s))).toBe(amount);
  });
});
