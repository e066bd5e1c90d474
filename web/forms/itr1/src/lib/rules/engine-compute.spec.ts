// The ITR-1 computation through the real engine: registration, a whole pass
// by dependency, and single changes recomputed through the field table.
import { describe, expect, it } from 'vitest';
import { FormEngine } from 'orvane-shared/lib/engine/engine';
import { jTreeITR1, staticMapITR1 } from '../definition/itr1-definition';
import { buildChangeMapITR1, buildSectionRuleMaps } from './change-map-itr1';
import { engineRuleContext } from './itr1-engine-context';
import { ITR1_FORMULAS } from './compute';
import { ROW_GROUPS } from './rows';
import { ID } from './ids';
import { DONATION_IDS } from './deduction-rules';
import { valuesOfRecord } from 'orvane-shared/lib/form-kit/values';

const contextValuesOf = (e: FormEngine) => valuesOfRecord(e.record);

const V = ID.via;
const D80 = V + 'Sec80D.Schedule80D.Sec80DSelfFamSrCtznHealth.';
const TDS_SAL = 'Tax_Paid.TDSonSalaries.TDSonSalary';
const TDS_OTH = 'Tax_Paid.TDSonOthThanSals.TDSonOthThanSal';

type Inputs = Record<string, unknown>;

function register(systemDate: string) {
  const engine = new FormEngine(
    { assessmentYear: '2026', routingAy: '26', softwareId: 'SW12345678', digest: { key: 'k', iteration: 0 } as never },
    () => new Date(`${systemDate}T10:00:00`),
  );
  const rules = buildChangeMapITR1(buildSectionRuleMaps(engineRuleContext(engine)));
  engine.register({ formId: 'ITR1', model: 'section', tree: jTreeITR1, fields: staticMapITR1, rules });
  // Registration replaces the working values: the filing date goes in after it.
  engine.globalVariables.set('systemDate', systemDate);
  return engine;
}

function wholePass(inputs: Inputs, systemDate: string): FormEngine {
  const engine = register(systemDate);
  for (const [id, v] of Object.entries(inputs)) engine.record.setJsonDataByKey(id, structuredClone(v));
  engine.triggerAllFormulae();
  return engine;
}

const n = (e: FormEngine, id: string) => Number(e.record.getJsonDataByKey(id));

// New regime, salaried, total income under the 87A limit: no tax, TDS refunded.
const NEW_SALARIED: Inputs = {
  [ID.regime]: 'N',
  [ID.dob]: '1990-05-01',
  [ID.employerCategory]: 'OTH',
  [ID.returnSection]: 11,
  [ID.seventhProviso]: 'N',
  [ID.salary]: 1000000,
  [ID.otherSources]: [{ OthSrcNatureDesc: 'SAV', OthSrcOthAmount: 10000 }],
  [TDS_SAL]: [{ IncChrgSal: 1000000, TotalTDSSal: 20000 }],
};

// Old regime, senior: self-occupied loss capped at 2 lakh, 80C capped, 80D at the senior premium, 80TTB.
const OLD_SENIOR: Inputs = {
  [ID.regime]: 'Y',
  [ID.dob]: '1960-01-01',
  [ID.employerCategory]: 'OTH',
  [ID.returnSection]: 11,
  [ID.seventhProviso]: 'N',
  [ID.salary]: 900000,
  [ID.properties]: [{ IfLetOut: 'S', PropCoOwnedFlg: 'NO', Rentdetails: { ScheduleUs24B: { ScheduleUs24BDtls: [{ InterestUs24B: 250000 }] } } }],
  [ID.otherSources]: [{ OthSrcNatureDesc: 'IFD', OthSrcOthAmount: 60000 }],
  [V + 'Sec80C.Schedule80C.Schedule80CDtls']: [{ Amount: 100000 }, { Amount: 60000 }],
  [D80 + 'SeniorCitizenFlag']: 'Y',
  [D80 + 'HlthInsPremSlfFamSrCtzn']: 30000,
  [D80 + 'ParentsSeniorCitizenFlag']: 'N',
  [V + 'Sec80TTB.UsrSection80TTB']: 50000,
  [TDS_SAL]: [{ IncChrgSal: 850000, TotalTDSSal: 5000 }],
};

// New regime, other-source income of 15 lakh, filed a day late with 50000 unpaid.
const LATE: Inputs = {
  [ID.regime]: 'N',
  [ID.dob]: '1990-05-01',
  [ID.employerCategory]: 'NA',
  [ID.returnSection]: 11,
  [ID.seventhProviso]: 'N',
  [ID.otherSources]: [{ OthSrcNatureDesc: 'OTH', OthSrcOthAmount: 1500000 }],
  [TDS_OTH]: [{ TotTDSOnAmtPaid: 59200, ClaimOutOfTotTDSOnAmtPaid: 59200 }],
};

const CASES: Array<[string, Inputs, string, Record<string, number>, string[]]> = [
  [
    'new regime salaried below the rebate limit',
    NEW_SALARIED,
    '2026-07-15',
    {
      // 1000000 - 75000 standard deduction + 10000 savings interest.
      [ID.incomeFromSalary]: 925000,
      [ID.gti]: 935000,
      [ID.totalIncome]: 935000,
      // 5 % of 4 lakh + 10 % of 135000.
      [ID.slabTax]: 33500,
      [ID.rebate]: 33500,
      [ID.cess]: 0,
      [ID.netTax]: 0,
      [ID.int234A]: 0,
      [ID.int234B]: 0,
      [ID.int234C]: 0,
      [ID.fee234F]: 0,
      [ID.totalTaxesPaid]: 20000,
      [ID.refund]: 20000,
      [ID.bankRefund]: 20000,
    },
    [ID.balancePayable],
  ],
  [
    'old regime senior with a house-property loss, 80C and 80D',
    OLD_SENIOR,
    '2026-07-15',
    {
      [ID.incomeFromSalary]: 850000,
      [ID.incomeHP]: -200000,
      // 850000 - 200000 + 60000.
      [ID.gti]: 710000,
      [SECTION('80C')]: 150000,
      [SECTION('80D')]: 30000,
      [SECTION('80TTB')]: 50000,
      [ID.allowedTotal]: 230000,
      [ID.totalIncome]: 480000,
      // Senior: 5 % above 3 lakh; rebate up to 12500.
      [ID.slabTax]: 9000,
      [ID.rebate]: 9000,
      [ID.netTax]: 0,
      [ID.refund]: 5000,
    },
    [ID.balancePayable],
  ],
  [
    'late return with 234A, 234B, 234C and 234F',
    LATE,
    '2026-08-01',
    {
      [ID.totalIncome]: 1500000,
      // 20000 + 40000 + 15 % of 3 lakh, cess 4 %.
      [ID.slabTax]: 105000,
      [ID.rebate]: 0,
      [ID.cess]: 4200,
      [ID.netTax]: 109200,
      // 1 % a month on 50000: one month late, five months from April.
      [ID.int234A]: 500,
      [ID.int234B]: 2500,
      // 3 % of 15, 45 and 75 % of 50000, and 1 % of it all.
      [ID.int234C]: 225 + 675 + 1125 + 500,
      [ID.fee234F]: 5000,
      [ID.totalInterest]: 10525,
      [ID.totalLiability]: 119725,
      // 60525, to the ten above.
      [ID.balancePayable]: 60530,
      [ID.bankRefund]: 0,
    },
    [ID.refund],
  ],
];

function SECTION(s: '80C' | '80D' | '80TTB'): string {
  return `${V}Sec${s}.SysSection${s}`;
}

describe('ITR-1 computation through the engine', () => {
  it.each(CASES)('%s', (_label, inputs, date, expected, absent) => {
    const e = wholePass(inputs, date);
    const got = Object.fromEntries(Object.keys(expected).map((id) => [id, n(e, id)]));
    expect(got).toEqual(expected);
    for (const id of absent) expect(e.record.getRawDataByKey(id)).toBeNull();
  });

  it('keeps the slab rows and the interest working values for the screens', () => {
    const e = wholePass(LATE, '2026-08-01');
    expect(e.globalVariables.get('TaxCalc')).toEqual([
      { slab: '4_Y', value: 20000 }, { slab: '8_Y', value: 40000 }, { slab: '12_Y_1', value: 45000 },
    ]);
    expect((e.globalVariables.get('234ACalc') as { delay: number }).delay).toBe(1);
  });

  it('writes the row amounts of house property, donations and 80D', () => {
    const e = wholePass(
      {
        ...OLD_SENIOR,
        [DONATION_IDS.g80Rows]: [{ DonationType_Dummy1: '100N', GrpAmt: { DonationAmtCash: 3000, DonationAmtOtherMode: 4000 } }],
      },
      '2026-07-15',
    );
    const hp = ID.properties + '.0.Rentdetails.';
    expect([n(e, hp + 'ScheduleUs24B.TotalInterestUs24B'), n(e, hp + 'IntOnBorwCap'), n(e, hp + 'IncomeOfHP')]).toEqual([250000, 200000, -200000]);
    // A cash gift above 2000 does not count.
    expect(n(e, DONATION_IDS.g80Rows + '.0.GrpAmt.DonationAmt')).toBe(7000);
    expect(n(e, DONATION_IDS.g80Rows + '.0.GrpAmt.EligibleDonationAmt')).toBe(4000);
    expect(n(e, D80 + 'EligibleAmountOfDedn')).toBe(30000);
  });
});

// Every computed value, for comparing two ways of reaching the same return.
function computedValues(e: FormEngine): Record<string, unknown> {
  const out: Record<string, unknown> = {};
  for (const [id] of ITR1_FORMULAS) out[id] = e.record.getRawDataByKey(id);
  // Outputs outside lists (the 10(13A) and 80D blocks); those in rows come with the lists.
  for (const g of ROW_GROUPS) for (const [key] of g.outputs) out[key] = e.record.getRawDataByKey(key);
  out['rows'] = structuredClone([ID.properties, ID.otherSources, ID.allowances, DONATION_IDS.g80Rows].map((l) => e.record.getRawDataByKey(l)));
  for (const g of ['TaxCalc', '234ACalc', '234BCalc', '234CCalc']) out[g] = e.globalVariables.get(g);
  return out;
}

describe('ITR-1 single changes through the engine equal a whole pass', () => {
  const changes: Array<[string, Inputs, string, string, unknown]> = [
    ['salary raised over the rebate limit', NEW_SALARIED, '2026-07-15', ID.salary, 1400000],
    ['regime switched to old', NEW_SALARIED, '2026-07-15', ID.regime, 'Y'],
    ['date of birth makes a super senior', OLD_SENIOR, '2026-07-15', ID.dob, '1940-01-01'],
    ['loan interest cut', OLD_SENIOR, '2026-07-15', ID.properties + '.0.Rentdetails.ScheduleUs24B.ScheduleUs24BDtls.0.InterestUs24B', 90000],
    ['80C row changed', OLD_SENIOR, '2026-07-15', V + 'Sec80C.Schedule80C.Schedule80CDtls.1.Amount', 10000],
    ['80D premium changed', OLD_SENIOR, '2026-07-15', D80 + 'HlthInsPremSlfFamSrCtzn', 70000],
    ['income from other sources changed', LATE, '2026-08-01', ID.otherSources + '.0.OthSrcOthAmount', 700000],
    ['TDS claim raised to a refund', LATE, '2026-08-01', TDS_OTH + '.0.ClaimOutOfTotTDSOnAmtPaid', 200000],
    ['a tax payment added', LATE, '2026-08-01', 'Tax_Paid.TaxPayments.TaxPayment', [{ DateDep: '2026-03-10', Amt: 45000, BSRCode: '0123456', SrlNoOfChaln: 1 }]],
    ['filed as a belated return', LATE, '2026-08-01', ID.returnSection, 12],
  ];
  it.each(changes)('%s', (_label, inputs, date, id, value) => {
    const incremental = wholePass(inputs, date);
    incremental.change(id, structuredClone(value));
    const whole = wholePass({ ...inputs }, date);
    whole.record.setJsonDataByKey(id, structuredClone(value));
    whole.triggerAllFormulae();
    expect(computedValues(incremental)).toEqual(computedValues(whole));
  });

  it('declares only table keys as formula inputs, without cycles', () => {
    for (const [key, meta] of staticMapITR1) {
      for (const d of meta.AffectedIDs_Formula) expect(staticMapITR1.has(d), `${key} -> ${d}`).toBe(true);
    }
    // Every computed field gets its value in one whole pass (a cycle would leave some out);
    // a claim without its schedule keeps what was typed.
    const e = wholePass(OLD_SENIOR, '2026-07-15');
    const values = contextValuesOf(e);
    const missing = ITR1_FORMULAS.filter(
      ([id, f]) =>
        id !== ID.balancePayable &&
        e.rules.get(id)!.isAvailable({ id, name: id, value: '' }) &&
        e.record.getRawDataByKey(id) === null &&
        f(values, e.globalVariables) !== undefined,
    ).map(([id]) => id);
    expect(missing).toEqual([]);
  });
});

describe('ITR-1 computed-section checks', () => {
  const E = (f: string, k: number) => `form.errors.${f.toLowerCase().replace(/\./g, '_')}.validation.${k}`;
  const ENT = 'Gross_Total_Income.ITR1_IncomeDeductions.Income_From_Salary.EntertainmentAlw16ii';
  const HRA = 'Gross_Total_Income.ITR1_IncomeDeductions.Income_From_Salary.ScheduleEA10_13A.';
  const FAP = ID.otherSources + '.0.DeductionUs57iia_Dummy1';
  const FAP_KEY = ID.otherSources + '.DeductionUs57iia_Dummy1';
  const fap = (regime: string, amount: number) => ({ [ID.regime]: regime, [ID.otherSources]: [{ OthSrcNatureDesc: 'FAP', OthSrcOthAmount: amount }] });
  const cases: Array<[string, Inputs, string, number, string]> = [
    ['entertainment at a fifth of salary', { [ID.salary]: 20000 }, ENT, 4000, ''],
    ['entertainment above a fifth of salary', { [ID.salary]: 20000 }, ENT, 4001, E(ENT, 0)],
    ['entertainment within a fifth but the range caps it', { [ID.salary]: 100000 }, ENT, 5001, 'common.errors.basic.2.number'],
    ['house rent share at half the salary', { [HRA + 'BasicSalary']: 100000 }, HRA + 'Sal40Or50Per', 50000, ''],
    ['house rent share above half the salary', { [HRA + 'BasicSalary']: 100000 }, HRA + 'Sal40Or50Per', 50001, E(HRA + 'Sal40Or50Per', 0)],
    ['57(iia) new regime, 60000 pension, 20001', fap('N', 60000), FAP, 20001, ''],
    ['57(iia) new regime, 60000 pension, 20002', fap('N', 60000), FAP, 20002, E(FAP_KEY, 1)],
    ['57(iia) old regime, 30000 pension, 10001', fap('Y', 30000), FAP, 10001, ''],
    ['57(iia) old regime, 30000 pension, 10002', fap('Y', 30000), FAP, 10002, E(FAP_KEY, 0)],
    ['57(iia) old regime capped at 15000', fap('Y', 90000), FAP, 15001, E(FAP_KEY, 0)],
    ['check-ups together at 5000', { [D80 + 'PrevHlthChckUpParents']: 2000 }, D80 + 'PrevHlthChckUpSlfFam', 3000, ''],
    ['check-ups together above 5000', { [D80 + 'PrevHlthChckUpParents']: 2000 }, D80 + 'PrevHlthChckUpSlfFam', 3001, E(D80 + 'PrevHlthChckUpSlfFam', 0)],
  ];
  it.each(cases)('%s', (_label, inputs, id, value, error) => {
    const e = wholePass(inputs, '2026-07-15');
    const rule = e.rules.get(id.replace(/\.\d+(?=\.|$)/g, ''))!;
    expect(rule.changeValidation({ id, name: id, value: String(value) })[0]).toBe(error);
  });

  it('refuses on save a total income above the form limit', () => {
    const big = wholePass({ ...LATE, [ID.otherSources]: [{ OthSrcNatureDesc: 'OTH', OthSrcOthAmount: 5000010 }] }, '2026-07-15');
    const small = wholePass(LATE, '2026-07-15');
    const save = (e: FormEngine) => e.rules.get(ID.totalIncome)!.saveValidation({ id: ID.totalIncome, name: ID.totalIncome, value: '' });
    expect([save(big), save(small)]).toEqual([E(ID.totalIncome, 0), '']);
  });

  it('re-checks a field when what its limit reads changes', () => {
    expect(staticMapITR1.get(ID.salary)!.AffectedIDs).toContain(ENT);
    expect(staticMapITR1.get(D80 + 'PrevHlthChckUpParents')!.AffectedIDs).toContain(D80 + 'PrevHlthChckUpSlfFam');
  });
});

describe('ITR-1 typed interest and fee', () => {
  const typeOver = (e: FormEngine, id: string, value: number) => {
    const rule = e.rules.get(id)!;
    const el = { id, name: id, value: String(value) };
    expect(rule.changeValidation(el)[0]).toBe('');
    expect(rule.saveValidation(el)).toBe('');
    e.change(id, value);
  };

  it('a typed 234A stands through recomputations until new inputs change the computed amount', () => {
    const e = wholePass(LATE, '2026-08-01');
    typeOver(e, ID.int234A, 700);
    expect([n(e, ID.int234A), n(e, ID.totalInterest)]).toEqual([700, 10725]);
    e.triggerAllFormulae();
    e.triggerAllFormulae();
    expect(n(e, ID.int234A)).toBe(700);
    expect((e.globalVariables.get('234ACalc') as { value: number }).value).toBe(700);
    // A validation pass re-checks the field with the typed amount: it still stands.
    e.validateJSON();
    e.triggerAllFormulae();
    expect(n(e, ID.int234A)).toBe(700);
    e.change(ID.otherSources + '.0.OthSrcOthAmount', 1600000);
    expect(n(e, ID.int234A)).toBe(wholePass({ ...LATE, [ID.otherSources]: [{ OthSrcNatureDesc: 'OTH', OthSrcOthAmount: 1600000 }] }, '2026-08-01').record.getJsonDataByKey(ID.int234A));
  });

  it('a typed amount equal to the computed one is no override', () => {
    const e = wholePass(LATE, '2026-08-01');
    typeOver(e, ID.fee234F, 5000);
    e.triggerAllFormulae();
    expect(e.globalVariables.get('234FUpdated')).toBe(false);
    expect(n(e, ID.fee234F)).toBe(5000);
  });

  // Filed late, validated, then income raised: interest and fees follow the return.
  it.each([
    ['nothing typed', undefined],
    ['a typed 234B, then new inputs', 123],
  ])('validation then a higher income: %s', (_label, typed234B) => {
    const SMALL: Inputs = { ...LATE, [ID.otherSources]: [{ OthSrcNatureDesc: 'OTH', OthSrcOthAmount: 480000 }], [TDS_OTH]: [] };
    const BIG: Inputs = { ...SMALL, [ID.otherSources]: [{ OthSrcNatureDesc: 'OTH', OthSrcOthAmount: 2500000 }] };
    const e = wholePass(SMALL, '2026-09-15');
    expect(n(e, ID.fee234F)).toBe(1000);
    if (typed234B !== undefined) typeOver(e, ID.int234B, typed234B);
    e.validateJSON();
    e.triggerAllFormulae();
    e.change(ID.otherSources + '.0.OthSrcOthAmount', 2500000);
    e.validateJSON();
    e.triggerAllFormulae();
    const fresh = wholePass(BIG, '2026-09-15');
    expect(n(fresh, ID.fee234F)).toBe(5000);
    expect(n(fresh, ID.int234A)).toBeGreaterThan(0);
    for (const id of [ID.int234A, ID.fee234F]) expect([id, n(e, id)]).toEqual([id, n(fresh, id)]);
    // The typed 234B differs from the computed amount: new inputs win, as for 234A.
    expect(n(e, ID.int234B)).toBe(n(fresh, ID.int234B));
  });

  it.each([
    [11, true],
    [12, true],
    [17, false],
  ])('section %s: interest editable %s', (section, editable) => {
    const e = wholePass({ ...LATE, [ID.returnSection]: section }, '2026-08-01');
    for (const id of [ID.int234A, ID.int234B, ID.fee234F]) expect(e.rules.get(id)!.isEditable({ id, name: id, value: '' })).toBe(editable);
    for (const id of [ID.int234C, ID.fee234I, ID.netTax]) expect(e.rules.get(id)!.isEditable({ id, name: id, value: '' })).toBe(false);
  });

  // A cell only computed is drawn as a figure: what a person typed there would be replaced on Confirm.
  const HP = 'Gross_Total_Income.ITR1_IncomeDeductions.Income_From_HP.PropertyDetails.0.';
  it.each([
    [HP + 'Rentdetails.TotalUnrealizedAndTax', false],
    [HP + 'Rentdetails.BalanceALV', false],
    [HP + 'Rentdetails.TotalDeduct', false],
    [`${DONATION_IDS.g80Rows}.0.GrpAmt.DonationAmt`, false],
    [`${DONATION_IDS.g80Rows}.0.GrpAmt.EligibleDonationAmt`, false],
    [`${DONATION_IDS.ggaRows}.0.Grp2.EligibleDonationAmt`, false],
    [`${DONATION_IDS.ggcRows}.0.ContributionAmountGrp.DonationAmt`, false],
    // The share is what the co-owners leave of 100 %.
    [HP + 'AsseseeShareProperty', false],
    // Typed rent.
    [HP + 'Rentdetails.AnnualLetableValue', true],
  ])('%s editable: %s', (id, editable) => {
    const e = wholePass({}, '2026-07-01');
    const key = id.replace(/\.0\./g, '.');
    expect(e.rules.get(key)?.isEditable({ id, name: id, value: '' }) ?? true).toBe(editable);
  });
});

describe('ITR-1 deduction checks', () => {
  const E = (f: string, k: number) => `form.errors.${f.toLowerCase().replace(/\./g, '_')}.validation.${k}`;
  const W = (f: string, k: number) => `form.warnings.${f.toLowerCase().replace(/\./g, '_')}.${k}`;
  const SELF = D80 + 'SeniorCitizenFlag';
  const PAR = D80 + 'ParentsSeniorCitizenFlag';
  const GGC = DONATION_IDS.ggcRows + '.0.DonationDate';
  const GGC_KEY = DONATION_IDS.ggcRows + '.DonationDate';
  const HP = ID.properties + '.0.';
  const HPK = ID.properties + '.';
  const hp = (row: Record<string, unknown>): Inputs => ({ [ID.regime]: 'Y', [ID.properties]: [row] });
  const cases: Array<[string, Inputs, string, string, string, string]> = [
    ['self senior, parents not senior', { [PAR]: 'N', [ID.dob]: '1950-01-01' }, SELF, 'Y', E(SELF, 0), ''],
    ['self senior while below 60: warning', { [PAR]: 'Y', [ID.dob]: '1980-01-01' }, SELF, 'Y', '', W(SELF, 0)],
    ['self senior born on the last senior day', { [PAR]: 'Y', [ID.dob]: '1966-04-01' }, SELF, 'Y', '', ''],
    ['parents not senior while self senior', { [SELF]: 'Y' }, PAR, 'N', E(PAR, 0), ''],
    ['parents not senior, self not senior', { [SELF]: 'N' }, PAR, 'N', '', ''],
    ['80GGC before the year', {}, GGC, '2025-03-31', E(GGC_KEY, 0), ''],
    ['80GGC first day', {}, GGC, '2025-04-01', '', ''],
    ['80GGC last day', {}, GGC, '2026-03-31', '', ''],
    ['80GGC after the year', {}, GGC, '2026-04-01', E(GGC_KEY, 1), ''],
    ['let-out property without rent', hp({ IfLetOut: 'L' }), HP + 'Rentdetails.AnnualLetableValue', '0', E(HPK + 'Rentdetails.AnnualLetableValue', 0), ''],
    ['self-occupied property without rent', hp({ IfLetOut: 'S' }), HP + 'Rentdetails.AnnualLetableValue', '0', '', ''],
    ['rent not realised above the rent', hp({ IfLetOut: 'L', Rentdetails: { AnnualLetableValue: 1000 } }), HP + 'Rentdetails.RentNotRealized', '1001', E(HPK + 'Rentdetails.RentNotRealized', 0), ''],
    ['rent not realised at the rent', hp({ IfLetOut: 'L', Rentdetails: { AnnualLetableValue: 1000 } }), HP + 'Rentdetails.RentNotRealized', '1000', '', ''],
    ['local taxes without rent', hp({ IfLetOut: 'D' }), HP + 'Rentdetails.LocalTaxes', '1', E(HPK + 'Rentdetails.LocalTaxes', 0), ''],
    ['co-owned with a share of 0', hp({ PropCoOwnedFlg: 'YES' }), HP + 'AsseseeShareProperty', '0', E(HPK + 'AsseseeShareProperty', 0), ''],
    ['not co-owned, share 0 is not checked', hp({ PropCoOwnedFlg: 'NO' }), HP + 'AsseseeShareProperty', '0', '', ''],
  ];
  it.each(cases)('%s', (_label, inputs, id, value, error, warning) => {
    const e = wholePass(inputs, '2026-07-15');
    const [er, w] = e.rules.get(id.replace(/\.\d+(?=\.|$)/g, ''))!.changeValidation({ id, name: id, value });
    expect([er, w]).toEqual([error, warning]);
  });
});

describe('ITR-1 exempt allowances across regimes', () => {
  const ROW = ID.allowances + '.0.SalOthAmount';
  const OLD: Inputs = { ...OLD_SENIOR, [ID.allowances]: [{ SalNatureDesc: '10(5)', SalOthAmount: 0 }] };
  const typeAmount = (e: FormEngine, value: number) => {
    const rule = e.rules.get(ID.allowances + '.SalOthAmount')!;
    const el = { id: ROW, name: ROW, value: String(value) };
    expect(rule.changeValidation(el)[0]).toBe('');
    expect(rule.saveValidation(el)).toBe('');
    e.change(ROW, value);
  };

  it('old, new, old: a 10(5) allowance of 30000 comes back', () => {
    const e = wholePass(OLD, '2026-07-15');
    typeAmount(e, 30000);
    e.validateJSON();
    expect(n(e, ROW)).toBe(30000);
    e.change(ID.regime, 'N');
    expect(n(e, ROW)).toBe(0);
    e.validateJSON();
    e.change(ID.regime, 'Y');
    expect(n(e, ROW)).toBe(30000);
    expect(n(e, ID.totalAllowances)).toBe(30000);
  });

  it('a pre-filled amount per code is read', () => {
    const e = register('2026-07-15');
    e.globalVariables.set('10(5)', 25000);
    for (const [id, v] of Object.entries({ ...OLD, [ID.regime]: 'N' })) e.record.setJsonDataByKey(id, structuredClone(v));
    e.triggerAllFormulae();
    expect(n(e, ROW)).toBe(0);
    e.change(ID.regime, 'Y');
    expect(n(e, ROW)).toBe(25000);
  });
});
