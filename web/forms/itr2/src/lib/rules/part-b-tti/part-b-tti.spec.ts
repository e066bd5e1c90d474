import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { LookupTables } from 'orvane-shared/lib/engine/lookups';
import { FOREIGN_TEXTS } from '../../definition/messages-foreign';
import { TTI_TEXTS as T } from '../../definition/messages-tti';
import { elem, typedPassITR2, onChange, onSave, ruleOf, wholePassITR2, partBTTIComputed, type Inputs } from '../engine-testing';

const CTL = (f: string) => `PartB_TTI.ComputationOfTaxLiability.${f}`;
const REBATE = CTL('Rebate87A');
const PAID = (f: string) => `PartB_TTI.TaxPaid.TaxesPaid.${f}`;
const BANK = 'PartB_TTI.Refund.BankAccountDtls.AddtnlBankDetails';
const IOT = 'ScheduleOS.IncOthThanOwnRaceHorse';
// A live pass types every input one by one: slower than a whole pass on a busy machine.
const LIVE_PASS_TIMEOUT = 180_000;
const get = (e: FormEngine, id: string) => e.record.getJsonDataByKey(id);
const n = (e: FormEngine, id: string) => Number(get(e, id) ?? 0);

const person = (interest: number, more: Inputs = {}): Inputs => ({
  'PartA_GEN1.PersonalInfo.Status': 'I', 'PartA_GEN1.FilingStatus.ResidentialStatus': 'RES', 'PartA_GEN1.PersonalInfo.DOB': '1990-01-01',
  [`${IOT}.IntrstFrmSavingBank`]: interest, ...more,
});
const payment = (DateDep: string, Amt: number) => ({ DateDep, Amt, BSRCode: '0510308', SrlNoOfChaln: 1 });
const employer = (name: string, stockOptions: number) => ({
  NameOfEmployer: name, NatureOfEmployment: 'OTH',
  Salarys: {
    NatureOfSalary: { OthersIncDtls: [{ NatureDesc: '1', OthAmount: 1000000 }] },
    NatureOfPerquisites: { OthersIncDtls: [{ NatureDesc: '16', OthAmount: stockOptions }] },
  },
});


describe('Part B-TTI liability, taxes paid and balance', () => {
  it.each<[string, Inputs, Record<string, number>]>([
    ['payments land by their dates', person(1300000, { 'ScheduleIT.TaxPayment': [payment('2026-03-31', 100), payment('2026-04-01', 200), payment('2025-03-31', 400)] }),
      { [PAID('AdvanceTax')]: 100, [PAID('SelfAssessmentTax')]: 200, [PAID('TotalTaxesPaid')]: 300 }],
    // A resident senior owes no interest on the late instalment.
    ['taxes paid above the liability are refunded to the ten',
      person(1210000, { 'PartA_GEN1.PersonalInfo.DOB': '1960-01-01', 'ScheduleIT.TaxPayment': [payment('2025-12-15', 10406)] }),
      { [CTL('GrossTaxLiability')]: 10400, [CTL('NetTaxLiability')]: 10400, 'PartB_TTI.Refund.RefundDue': 10, 'PartB_TTI.TaxPaid.BalTaxPayable': 0 }],
  ])('%s', (_name, inputs, want) => {
    const whole = wholePassITR2(inputs);
    for (const [id, v] of Object.entries(want)) expect(n(whole, id), id).toBe(v);
    expect(partBTTIComputed(typedPassITR2(inputs))).toEqual(partBTTIComputed(whole));
    const before = JSON.stringify(get(whole, 'PartB_TTI'));
    whole.triggerAllFormulae();
    expect(JSON.stringify(get(whole, 'PartB_TTI'))).toBe(before);
  }, LIVE_PASS_TIMEOUT);

  it('a liability of 15 with nothing paid is payable as 20', () => {
    const e = wholePassITR2(person(0));
    const late = CTL('IntrstPay.IntrstPayUs234A');
    expect(onChange(e, late, 15)[0]).toBe('');
    e.change(late, 15);
    expect([n(e, CTL('AggregateTaxInterestLiability')), n(e, 'PartB_TTI.TaxPaid.BalTaxPayable'), n(e, 'PartB_TTI.Refund.RefundDue')]).toEqual([15, 20, 0]);
  });

  it('defers the tax on stock options of every employer alike', () => {
    const deferred = (salaries: unknown[]) => n(wholePassITR2(person(0, { 'ScheduleS.Salaries': salaries })), CTL('GrossTaxPay.TaxDeferred17'));
    const first = deferred([employer('A', 200000), employer('B', 0)]);
    expect(first).toBeGreaterThan(0);
    expect(deferred([employer('A', 0), employer('B', 200000)])).toBeCloseTo(first, 6);
    expect(deferred([employer('A', 100000), employer('B', 100000)])).toBeCloseTo(first, 6);
  });

  it('never lets the foreign-tax reliefs exceed the gross liability', () => {
    const e = wholePassITR2(person(1210000));
    e.record.setJsonDataByKey('ScheduleTR1.TaxReliefOutsideIndiaDTAA', 50000);
    e.record.setJsonDataByKey('ScheduleTR1.TaxReliefOutsideIndiaNotDTAA', 70000);
    const formula = (id: string) => ruleOf(e, id).Formula(elem(id));
    expect([formula(CTL('TaxRelief.Section90')), formula(CTL('TaxRelief.Section91'))]).toEqual([10400, 10400]);
    expect(onChange(e, CTL('TaxRelief.Section89'), 10401)[0]).toBe(T.relief89Above);
    expect(onChange(e, CTL('TaxRelief.Section89'), 500)[1]).toBe(T.form10E);
  });

  it('raises the recomputation of the interest limit when gross total income moves', () => {
    const e = wholePassITR2(person(500000));
    e.globalVariables.set('recomputeOS3c', false);
    e.change(`${IOT}.IntrstFrmSavingBank`, 600000);
    expect(e.globalVariables.get('recomputeOS3c')).toBe(true);
  });
});

describe('the typed 87A rebate', () => {
  const editable = (e: FormEngine) => ruleOf(e, REBATE).isEditable(elem(REBATE));

  it('stands through recomputation until the computed rebate changes', () => {
    const e = wholePassITR2(person(1200000));
    expect(n(e, REBATE)).toBe(60000);
    expect(onChange(e, REBATE, 50000)).toEqual(['', T.rebateNormalOnly]);
    e.change(REBATE, 50000);
    e.triggerAllFormulae();
    e.triggerAllFormulae();
    expect([n(e, REBATE), n(e, CTL('TaxPayableOnRebate'))]).toEqual([50000, 10000]);
    e.validateJSON();
    e.triggerAllFormulae();
    expect(n(e, REBATE)).toBe(50000);
    e.change(`${IOT}.IntrstFrmSavingBank`, 1210000);
    expect(n(e, REBATE)).toBe(51500);
  });

  it('above the tax payable is refused on change and save, and leaves the computed lines alone', () => {
    const e = wholePassITR2(person(1200000));
    const before = [n(e, CTL('TaxPayableOnTI.TaxPayableOnTotInc')), n(e, CTL('TaxPayableOnTI.TaxAtNormalRatesOnAggrInc'))];
    expect(onChange(e, REBATE, 60001)[0]).toBe(T.rebateAboveTax);
    e.change(REBATE, 60001);
    expect(onSave(e, REBATE)).toBe(T.rebateAboveTax);
    expect([n(e, CTL('TaxPayableOnTI.TaxPayableOnTotInc')), n(e, CTL('TaxPayableOnTI.TaxAtNormalRatesOnAggrInc'))]).toEqual(before);
  });

  it('may be typed only in the new regime by a taxpayer who is not a non-resident', () => {
    expect([
      editable(wholePassITR2(person(1000000))),
      editable(wholePassITR2(person(1000000, { 'PartA_GEN1.FilingStatus.OptOutNewTaxRegime': 'Y' }))),
      editable(wholePassITR2(person(1000000, { 'PartA_GEN1.FilingStatus.ResidentialStatus': 'NRI' }))),
    ]).toEqual([true, false, false]);
  });
});

describe('cess typed beside treaty-rate tax', () => {
  it('is editable only while a row of code "1" or a treaty code carries tax', () => {
    const cess = CTL('EducationCess');
    const editable = (rows: unknown[]) => ruleOf(wholePassITR2(person(1300000, { 'ScheduleSI.SplCodeRateTax': rows })), cess).isEditable(elem(cess));
    expect([editable([{ SecCode: 'DTAAOS', SplRateIncTax: 0 }]), editable([{ SecCode: 'DTAAOS', SplRateIncTax: 500 }]), editable([{ SecCode: '5BB' }])])
      .toEqual([false, true, false]);
  });
});

describe('refund bank accounts and the foreign-assets question', () => {
  const LOOKUPS = LookupTables.fromData({ pinToState: { byState: {}, multi: [] }, countries: {}, trDTAA: [], ifsc: { SBIN: 'STATE BANK OF INDIA' }, isin: {} });
  const account = (over: Inputs = {}) => ({ IFSCCode: 'SBIN0001234', BankAccountNo: '123456', AccountType: 'SB', UseForRefund: 'true', ...over });
  const withAccounts = (accounts: unknown[], residence = 'RES') =>
    wholePassITR2(person(0, { 'PartA_GEN1.FilingStatus.ResidentialStatus': residence, [BANK]: accounts }), '2026-07-15', LOOKUPS);

  it('names the bank from the IFSC and refuses an unknown bank', () => {
    const e = withAccounts([account()]);
    expect([get(e, `${BANK}.0.BankName`), get(e, 'PartB_TTI.Refund.BankAccountDtls.BankDtlsFlag')]).toEqual(['STATE BANK OF INDIA', 'Y']);
    expect(onChange(e, `${BANK}.0.IFSCCode`, 'ZZZZ0001234')[0]).toBe(T.ifsc);
    expect(onChange(e, `${BANK}.0.IFSCCode`, 'SBIN0009999')[0]).toBe('');
    const flag = 'PartB_TTI.Refund.BankAccountDtls.BankDtlsFlag';
    const nri = wholePassITR2(person(0, { 'PartA_GEN1.FilingStatus.ResidentialStatus': 'NRI', [flag]: 'N' }), '2026-07-15', LOOKUPS);
    expect([get(nri, flag), ruleOf(nri, flag).isEditable(elem(flag)), ruleOf(nri, BANK).isAvailable(elem(BANK)), ruleOf(e, flag).isEditable(elem(flag))])
      .toEqual(['N', true, false, false]);
  });

  it.each<[string, unknown[], string, string]>([
    ['no account', [], BANK, T.addAccount],
    ['no account chosen for refund', [account({ UseForRefund: 'false' })], BANK, T.nominate],
    ['an "Others" account chosen for refund', [account({ AccountType: 'OTH' })], `${BANK}.0.UseForRefund`, T.othersNoRefund],
    ['a row without a choice', [account({ UseForRefund: '' }), account()], `${BANK}.0.UseForRefund`, T.nominate],
    ['one savings account for refund', [account()], BANK, ''],
  ])('%s', (_name, accounts, id, message) => {
    expect(onSave(withAccounts(accounts), id)).toBe(message);
  });

  it('forces the foreign-assets answer to "NO" except for a resident', () => {
    const flag = 'PartB_TTI.AssetOutIndiaFlag';
    for (const residence of ['NOR', 'NRI']) {
      const e = wholePassITR2(person(0, { 'PartA_GEN1.FilingStatus.ResidentialStatus': residence, [flag]: 'YES' }));
      expect([get(e, flag), ruleOf(e, flag).isEditable(elem(flag))]).toEqual(['NO', false]);
    }
    const e = wholePassITR2(person(0, { [flag]: 'YES' }));
    expect([get(e, flag), ruleOf(e, flag).isEditable(elem(flag))]).toEqual(['YES', true]);
    expect(onChange(e, flag, 'YES')[1]).toBe(FOREIGN_TEXTS.faReminder);
  });
});
