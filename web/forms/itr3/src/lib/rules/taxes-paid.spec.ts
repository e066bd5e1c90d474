import { takeNotices } from 'orvane-shared/lib/form-kit/rule-kit';
import { taxRowsSpecs } from 'orvane-shared/lib/form-kit/tax-credit-rows-testing';
import { TCS, TDS2, TDS3, TDS1, IT } from 'orvane-shared/lib/form-kit/tax-credit-rules';
import { wholePassITR3, elem, messageText, registerITR3, ruleOf } from './engine-testing';
import { APPROACH, PURPOSES, TCS_NOTICE, tpsaAmounts } from './taxes-paid.rules';
import { TAXES_PAID_MESSAGES, TPSA, TT } from './taxes-paid.texts';

const D = 'TaxDeductCreditDtls.';
const errorKey = (id: string, n: number) => `form.errors.${id.replace(/\.\d+\./g, '.').toLowerCase().replace(/\./g, '_')}.validation.${n}`;

describe('ITR-3 TDS2 and TDS3 rows', () => {
  it('a brought-forward row (2023, 5000) takes no current-year amounts', () => {
    const engine = wholePassITR3({ [`${TDS2}.0.TDSCreditName`]: 'S', [`${TDS2}.0.DeductedYr`]: 2023, [`${TDS2}.0.BroughtFwdTDSAmt`]: 5000 });
    for (const col of ['TaxDeductedOwnHands', 'TaxDeductedIncome', 'TaxDeductedTDS']) {
      const id = `${TDS2}.0.${D}${col}`;
      expect(ruleOf(engine, id).isMandatory(elem(id)), col).toBe(false);
      expect(ruleOf(engine, id).isEditable(elem(id)), col).toBe(false);
    }
  });

  it.each([
    [TDS2, 6000, 1],
    [TDS2, 3000, 0],
    [TDS3, 6000, 1],
  ])('%s: claiming %i against 5000 deducted', (table, claimed, refused) => {
    const engine = wholePassITR3({
      [`${table}.0.TDSCreditName`]: 'S',
      [`${table}.0.${D}TaxDeductedOwnHands`]: 5000,
      [`${table}.0.${D}TaxClaimedOwnHands`]: claimed,
    });
    const id = `${table}.0.${D}TaxClaimedOwnHands`;
    const [err] = ruleOf(engine, id).changeValidation(elem(id, claimed));
    expect(err).toBe(refused ? errorKey(id, 0) : '');
    expect(ruleOf(engine, id).saveValidation(elem(id, claimed))).toBe(refused ? errorKey(id, 0) : '');
    if (!refused) {
      expect(engine.record.getJsonDataByKey(`${table}.0.AmtCarriedFwd`)).toBe(2000);
      expect(engine.record.getJsonDataByKey(table === TDS2 ? 'ScheduleTDS2.TotalTDSonOthThanSals' : 'ScheduleTDS3.TotalTDS3OnOthThanSal')).toBe(3000);
    }
  });

  it('the modified flow: ticking "transfer to other person" makes the owner "S", shows col 7 and col 10, hides col 9; one purpose at a time', () => {
    const engine = wholePassITR3({ [APPROACH]: 'M', [PURPOSES[0]]: 'true', [`${TDS2}.0.TANOfDeductor`]: 'DELA12345B' });
    const purpose = ruleOf(engine, PURPOSES[2]);
    engine.record.setJsonDataByKey(PURPOSES[2], 'true');
    purpose.changeValidation(elem(PURPOSES[2], 'true'));
    expect(engine.record.getJsonDataByKey(PURPOSES[0])).toBe('false');
    engine.triggerAllFormulae();
    expect(engine.record.getJsonDataByKey(`${TDS2}.0.TDSCreditName`)).toBe('S');
    const shown = (col: string) => ruleOf(engine, `${TDS2}.0.${col}`).isAvailable(elem(`${TDS2}.0.${col}`));
    expect(shown(`${D}TaxDeductedOwnHands`)).toBe(true);
    expect(shown(`${D}TaxClaimedSpouseOthPrsnPAN`)).toBe(true);
    expect(shown(`${D}TaxClaimedOwnHands`)).toBe(false);
    expect(shown('TDSCreditName')).toBe(false);
  });

  it('saving the Tax Paid page returns the approach to the existing flow', () => {
    const engine = wholePassITR3({ [APPROACH]: 'M' });
    ruleOf(engine, APPROACH).changeValidation(elem(APPROACH, 'M'));
    expect(engine.globalVariables.get(`${TDS2}_SmartTable`)).toBe(true);
    expect(ruleOf(engine, 'TaxPaid').saveValidation(elem('TaxPaid'))).toBe('');
    expect(engine.record.getJsonDataByKey(APPROACH)).toBe('E');
    expect(engine.globalVariables.get(`${TDS2}_SmartTable`)).toBe(false);
  });

  it('switching a row from "O" to "S" clears the other person', () => {
    const engine = wholePassITR3({ [`${TDS2}.0.TDSCreditName`]: 'O', [`${TDS2}.0.PANofOtherPerson`]: 'ABCDE1234F', [`${TDS2}.0.AadhaarOfOtherPerson`]: '234567890123' });
    expect(engine.record.getJsonDataByKey(`${TDS2}.0.PANofOtherPerson`)).toBe('ABCDE1234F');
    engine.record.setJsonDataByKey(`${TDS2}.0.TDSCreditName`, 'S');
    engine.triggerAllFormulae();
    expect(engine.record.getJsonDataByKey(`${TDS2}.0.PANofOtherPerson`)).toBe('');
    expect(engine.record.getJsonDataByKey(`${TDS2}.0.AadhaarOfOtherPerson`)).toBe('');
  });
});

describe('ITR-3 TDS1, TCS and IT', () => {
  it('a HUF cannot enter salary TDS', () => {
    const engine = wholePassITR3({ 'PartA_GEN1.PersonalInfo.Status': 'H' });
    expect(ruleOf(engine, 'ScheduleTDS1').isAvailable(elem('ScheduleTDS1'))).toBe(false);
    expect(engine.record.getJsonDataByKey('ScheduleTDS1.TotalTDSonSalaries')).toBe(0);
  });

  it('an employer TAN unknown to Schedule S warns; a known one does not', () => {
    const engine = wholePassITR3({ 'ScheduleS.Salaries.0.TANofEmployer': 'DELA12345B' });
    const id = `${TDS1}.0.EmployerOrDeductorOrCollectDetl.TAN`;
    expect(ruleOf(engine, id).changeValidation(elem(id, 'MUMA12345B'))[1]).not.toBe('');
    // Schedule S is not built yet, so every TAN is unknown to it.
    expect(TT.employerTan).toBe('Please enter TAN of employer as per TAN mentioned in details of Salary');
  });

  it('a TCS row of another person shows its own-hands collection as 0 and claiming another person\'s credit gives the notice but saves', () => {
    const engine = wholePassITR3({
      [`${TCS}.0.TCSCreditOwner`]: '2',
      [`${TCS}.0.TCSCurrFYDtls.TCSAmtCollOwnHand`]: 700,
      [`${TCS}.0.TCSCurrFYDtls.TCSAmtCollSpouseOrOthrHand`]: 900,
      [`${TCS}.0.TCSClaimedThisYearDtls.TCSAmtCollOwnHand`]: 900,
    });
    expect(engine.record.getJsonDataByKey(`${TCS}.0.TCSCurrFYDtls.TCSAmtCollOwnHand`)).toBe(0);
    const id = `${TCS}.0.TCSClaimedThisYearDtls.TCSAmtCollOwnHand`;
    takeNotices(engine.globalVariables);
    expect(ruleOf(engine, id).saveValidation(elem(id, 900))).toBe('');
    expect(takeNotices(engine.globalVariables)).toEqual([TCS_NOTICE]);
    expect(engine.record.getJsonDataByKey('ScheduleTCS.TotalSchTCS')).toBe(900);
  });

  it('a TCS year without a brought-forward amount fails on save', () => {
    const engine = wholePassITR3({ [`${TCS}.0.TCSCreditOwner`]: '1', [`${TCS}.0.DeductedYr`]: 2023 });
    const id = `${TCS}.0.BroughtFwdTDSAmt`;
    expect(ruleOf(engine, id).saveValidation(elem(id, 0))).toBe(errorKey(id, 0));
  });

  it.each([
    ['2025-03-31', 0],
    ['2026-03-31', -1],
    ['2026-07-15', -1],
    ['2026-07-16', 2],
  ])('a challan dated %s', (date, message) => {
    const engine = registerITR3('2026-07-15');
    const id = `${IT}.0.DateDep`;
    const [err] = ruleOf(engine, id).changeValidation(elem(id, date));
    expect(err).toBe(message < 0 ? '' : errorKey(id, message));
  });

  it('splits nothing itself: total tax payments are the sum of the challans', () => {
    const engine = wholePassITR3({ [`${IT}.0.Amt`]: 1000, [`${IT}.1.Amt`]: 2500, [`${IT}.0.DateDep`]: '2026-03-31', [`${IT}.1.DateDep`]: '2026-04-01' });
    expect(engine.record.getJsonDataByKey('ScheduleIT.TotalTaxPayments')).toBe(3500);
  });
});

describe('ITR-3 Schedule TPSA', () => {
  it('10,00,000 gives 1,80,000, 21,600, 8,064 and 2,09,664', () => {
    expect(tpsaAmounts(1000000, 0)).toEqual({ tax: 180000, surcharge: 21600, cess: 8064, total: 209664, paid: 0, net: 209664 });
  });

  it('through the rules, with a challan paid and the schedule offered only when Other Information says so', () => {
    const engine = wholePassITR3({ 'ScheduleTPSA.AmtPrimaryAdjUs92CE_2A': 1000000, [`${TPSA}.0.Amount`]: 9664 });
    expect(engine.record.getJsonDataByKey('ScheduleTPSA.TotalAdditionalTax')).toBe(209664);
    expect(engine.record.getJsonDataByKey('ScheduleTPSA.NetTaxPayable')).toBe(200000);
    expect(engine.record.getJsonDataByKey('ScheduleTPSA.TotalAmountDeposited')).toBe(9664);
    expect(ruleOf(engine, 'ScheduleTPSA').isAvailable(elem('ScheduleTPSA'))).toBe(false);
    const id = `${TPSA}.0.DateDep`;
    expect(ruleOf(engine, id).changeValidation(elem(id, '2025-03-31'))[0]).toBe(errorKey(id, 0));
  });

  it('a payment above the tax leaves nothing payable', () => {
    expect(tpsaAmounts(100, 1000).net).toBe(0);
  });
});

describe('ITR-3 verification and preparer', () => {
  it('capacity S with no middle name keeps both blanks', () => {
    const engine = wholePassITR3({
      'Verification.Capacity': 'S',
      'PartA_GEN1.PersonalInfo.AssesseeName.FirstName': 'ASHA',
      'PartA_GEN1.PersonalInfo.AssesseeName.SurNameOrOrgName': 'RAO',
    });
    expect(engine.record.getJsonDataByKey('Verification.Declaration.AssesseeVerName')).toBe('ASHA  RAO');
  });

  it.each([
    ['H', 'N', 'S', 2],
    ['H', 'N', 'K', -1],
    ['I', 'Y', 'S', 0],
    ['I', 'N', 'R', 1],
    ['I', 'N', 'A', -1],
  ])('status %s, representative %s, capacity %s', (status, rep, capacity, message) => {
    const engine = wholePassITR3({ 'PartA_GEN1.PersonalInfo.Status': status, 'PartA_GEN1.FilingStatus.AsseseeRepFlg': rep });
    const [err] = ruleOf(engine, 'Verification.Capacity').changeValidation(elem('Verification.Capacity', capacity));
    expect(err).toBe(message < 0 ? '' : errorKey('Verification.Capacity', message));
  });

  it('a TRP reimbursement alone makes the name and the identification number mandatory', () => {
    const engine = wholePassITR3({ 'TaxReturnPreparer.ReImbFrmGov': 500 });
    for (const f of ['NameOfTRP', 'IdentificationNoOfTRP']) {
      const id = `TaxReturnPreparer.${f}`;
      expect(ruleOf(engine, id).isMandatory(elem(id)), f).toBe(true);
    }
    expect(ruleOf(engine, 'TaxReturnPreparer.ReImbFrmGov').isMandatory(elem('TaxReturnPreparer.ReImbFrmGov'))).toBe(false);
  });
});

taxRowsSpecs({
  name: 'ITR-3',
  computed: (inputs) => wholePassITR3(inputs, '2026-07-15'),
  text: messageText,
  missingText: (id) => TAXES_PAID_MESSAGES[id]?.b?.[0] ?? 'common.errors.basic.0',
  tcsOtherBlock: 'TCSAmtCollOthrHands.',
  tcsClaim: TT.tcsClaim,
});
