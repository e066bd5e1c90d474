import { describe, expect, it } from 'vitest';
import { FormEngine } from 'orvane-shared/lib/engine/engine';
import { LookupTables } from 'orvane-shared/lib/engine/lookups';
import { jTreeITR1, staticMapITR1 } from '../definition/itr1-definition';
import { buildChangeMapITR1, buildSectionRuleMaps } from './change-map-itr1';
import { engineRuleContext } from './itr1-engine-context';
import type { FieldElement } from '../engine-api';

function setup(values: Record<string, unknown>, globals: Record<string, unknown> = {}) {
  const engine = new FormEngine(
    { assessmentYear: '2026', routingAy: '26', softwareId: 'SW12345678', digest: { key: 'k', iteration: 0 } as never },
    () => new Date('2026-07-15T10:00:00'),
  );
  const lookups = LookupTables.fromData({
    pinToState: { byState: { '09': [110001] }, multi: [[123456, ['06', '12']]] },
    countries: {},
    trDTAA: [],
    ifsc: { SBIN: 'State Bank of India' },
  });
  const rules = buildChangeMapITR1(buildSectionRuleMaps(engineRuleContext(engine, lookups)));
  engine.register({ formId: 'ITR1', model: 'section', tree: jTreeITR1, fields: staticMapITR1, rules });
  for (const [k, v] of Object.entries(globals)) engine.globalVariables.set(k, v);
  for (const [id, v] of Object.entries(values)) engine.record.setJsonDataByKey(id, v);
  const rule = (id: string) => rules.get(id.replace(/\.\d+(?=\.|$)/g, ''))!;
  const el = (id: string, value: unknown): FieldElement => ({ id, name: id, value: String(value ?? '') });
  return { engine, rules, rule, el };
}

const P = 'Personal_Information.';
const FS = `${P}FilingStatus.`;
const E = (f: string, k: number) => `form.errors.${f.toLowerCase().replace(/\./g, '_')}.validation.${k}`;
const W = (f: string, k: number) => `form.warnings.${f.toLowerCase().replace(/\./g, '_')}.${k}`;

describe('ITR-1 rules: change validations', () => {
  const cases: Array<[string, Record<string, unknown>, string, unknown, string, string]> = [
    // [label, record, field, value, error key, warning key]
    ['DOB in the assessment year', {}, `${P}Profile.DOB`, '2026-04-01', E(`${P}Profile.DOB`, 0), ''],
    ['DOB before it', {}, `${P}Profile.DOB`, '1980-01-01', '', ''],
    ['Aadhaar of zeros', {}, `${P}Profile.AadhaarCardNo`, '000000000000', E(`${P}Profile.AadhaarCardNo`, 0), ''],
    ['Aadhaar malformed', {}, `${P}Profile.AadhaarCardNo`, '12345', 'form.errors.personal_information_profile_aadhaarcardno.basic.3', ''],
    ['short Indian mobile', { [`${P}Contact.ContactDetails.Mobile_No1.CountryCodeMobile`]: 91 }, `${P}Contact.ContactDetails.Mobile_No1.MobileNo`, '98765', E(`${P}Contact.ContactDetails.Mobile_No1.MobileNo`, 0), ''],
    ['foreign mobile of 5 digits', { [`${P}Contact.ContactDetails.Mobile_No1.CountryCodeMobile`]: 1 }, `${P}Contact.ContactDetails.Mobile_No1.MobileNo`, '98765', '', ''],
    ['state foreign, country India', { [`${P}Contact.AddressDetails.Address.StateCode`]: '99' }, `${P}Contact.AddressDetails.Address.CountryCode`, '91', E(`${P}Contact.AddressDetails.Address.CountryCode`, 0), ''],
    ['Indian state, foreign country', { [`${P}Contact.AddressDetails.Address.StateCode`]: '09' }, `${P}Contact.AddressDetails.Address.CountryCode`, '1', E(`${P}Contact.AddressDetails.Address.CountryCode`, 1), ''],
    ['section 20 warns', {}, `${FS}ReturnFileSec`, 20, '', W(`${FS}ReturnFileSec`, 0)],
    ['original filing before the year', {}, `${FS}ReceiptDate.OrigRetFiledDate`, '2026-03-31', E(`${FS}ReceiptDate.OrigRetFiledDate`, 0), ''],
    ['original filing after today', {}, `${FS}ReceiptDate.OrigRetFiledDate`, '2026-07-16', E(`${FS}ReceiptDate.OrigRetFiledDate`, 1), ''],
    ['notice date after today', {}, `${FS}ReceiptDate.NoticeDateUnderSec`, '2026-07-16', E(`${FS}ReceiptDate.NoticeDateUnderSec`, 1), ''],
    ['clause iv nature 1, 40000, born 1980', { [`${P}Profile.DOB`]: '1980-01-01', [`${FS}Clauseiv7provisio139iDtls.0.Clauseiv7provisio139iNature`]: '1' }, `${FS}Clauseiv7provisio139iDtls.0.Clauseiv7provisio139iAmount`, 40000, '', ''],
    ['clause iv nature 1, 40000, senior', { [`${P}Profile.DOB`]: '1966-04-01', [`${FS}Clauseiv7provisio139iDtls.0.Clauseiv7provisio139iNature`]: '1' }, `${FS}Clauseiv7provisio139iDtls.0.Clauseiv7provisio139iAmount`, 40000, E(`${FS}Clauseiv7provisio139iDtls.Clauseiv7provisio139iAmount`, 0), ''],
    ['clause iv nature 2 below 50 lakh', { [`${FS}Clauseiv7provisio139iDtls.0.Clauseiv7provisio139iNature`]: '2' }, `${FS}Clauseiv7provisio139iDtls.0.Clauseiv7provisio139iAmount`, 4999999, E(`${FS}Clauseiv7provisio139iDtls.Clauseiv7provisio139iAmount`, 1), ''],
    ['unknown IFSC bank', {}, `${P}Bank_Details.BankAccountDtls.AddtnlBankDetails.0.IFSCCode`, 'ABCD0123456', E(`${P}Bank_Details.BankAccountDtls.AddtnlBankDetails.IFSCCode`, 0), ''],
    ['known IFSC bank', {}, `${P}Bank_Details.BankAccountDtls.AddtnlBankDetails.0.IFSCCode`, 'SBIN0001234', '', ''],
    ['capacity R without representative', { [`${FS}AsseseeRepFlg`]: 'N' }, 'Verification.Capacity', 'R', E('Verification.Capacity', 0), ''],
    ['capacity S with representative', { [`${FS}AsseseeRepFlg`]: 'Y' }, 'Verification.Capacity', 'S', E('Verification.Capacity', 1), ''],
    ['capacity S for a minor', { [`${FS}AsseseeRepFlg`]: 'N', [`${P}Profile.DOB`]: '2010-05-01' }, 'Verification.Capacity', 'S', E('Verification.Capacity', 2), ''],
    ['capacity S for a minor with representative: the first failing check is told', { [`${FS}AsseseeRepFlg`]: 'Y', [`${P}Profile.DOB`]: '2010-05-01' }, 'Verification.Capacity', 'S', E('Verification.Capacity', 1), ''],
    ['TDS above income', { 'Tax_Paid.TDSonSalaries.TDSonSalary.0.IncChrgSal': 500000 }, 'Tax_Paid.TDSonSalaries.TDSonSalary.0.TotalTDSSal', 600000, E('Tax_Paid.TDSonSalaries.TDSonSalary.TotalTDSSal', 0), ''],
    ['salary TDS in TDS2', {}, 'Tax_Paid.TDSonOthThanSals.TDSonOthThanSal.0.TDSSection', '92B', E('Tax_Paid.TDSonOthThanSals.TDSonOthThanSal.TDSSection', 0), ''],
    ['194 passes', {}, 'Tax_Paid.TDSonOthThanSals.TDSonOthThanSal.0.TDSSection', '194', '', ''],
    ['195 warns non-resident', {}, 'Tax_Paid.TDSonOthThanSals.TDSonOthThanSal.0.TDSSection', '195', '', W('Tax_Paid.TDSonOthThanSals.TDSonOthThanSal.TDSSection', 1)],
    ['tenant 94C warns', {}, 'Tax_Paid.ScheduleTDS3Dtls.TDS3Details.0.TDSSection', '94C', '', W('Tax_Paid.ScheduleTDS3Dtls.TDS3Details.TDSSection', 2)],
    ['claim above deducted', { 'Tax_Paid.TDSonOthThanSals.TDSonOthThanSal.0.TotTDSOnAmtPaid': 100 }, 'Tax_Paid.TDSonOthThanSals.TDSonOthThanSal.0.ClaimOutOfTotTDSOnAmtPaid', 101, E('Tax_Paid.TDSonOthThanSals.TDSonOthThanSal.ClaimOutOfTotTDSOnAmtPaid', 0), ''],
    ['TCS claim above collected', { 'Tax_Paid.ScheduleTCS.TCS.0.TotalTCS': 10 }, 'Tax_Paid.ScheduleTCS.TCS.0.AmtTCSClaimedThisYear', 11, E('Tax_Paid.ScheduleTCS.TCS.AmtTCSClaimedThisYear', 0), ''],
    ['BSR of zeros', {}, 'Tax_Paid.TaxPayments.TaxPayment.0.BSRCode', '0000000', 'form.errors.tax_paid_taxpayments_taxpayment_bsrcode.basic.3', ''],
    ['deposit before the year', {}, 'Tax_Paid.TaxPayments.TaxPayment.0.DateDep', '2025-03-31', E('Tax_Paid.TaxPayments.TaxPayment.DateDep', 0), ''],
    ['deposit as advance tax', {}, 'Tax_Paid.TaxPayments.TaxPayment.0.DateDep', '2026-03-31', '', ''],
    ['deposit after today', {}, 'Tax_Paid.TaxPayments.TaxPayment.0.DateDep', '2026-08-01', E('Tax_Paid.TaxPayments.TaxPayment.DateDep', 1), ''],
    ['deposit in the next year: last check wins', {}, 'Tax_Paid.TaxPayments.TaxPayment.0.DateDep', '2027-04-01', E('Tax_Paid.TaxPayments.TaxPayment.DateDep', 2), ''],
  ];
  it.each(cases)('%s', (_label, values, field, value, error, warning) => {
    const { rule, el } = setup(values);
    const [e, w] = rule(field).changeValidation(el(field, value));
    expect([e, w]).toEqual([error, warning]);
  });

  it('updated return: a late deposit warns', () => {
    const { rule, el, engine } = setup({ [`${FS}ReturnFileSec`]: 21 });
    engine.globalVariables.set('systemDate', '2027-02-01');
    expect(rule('Tax_Paid.TaxPayments.TaxPayment.0.DateDep').changeValidation(el('Tax_Paid.TaxPayments.TaxPayment.0.DateDep', '2027-01-15'))[1]).toBe(
      W('Tax_Paid.TaxPayments.TaxPayment.DateDep', 0),
    );
  });
});

describe('ITR-1 rules: availability, mandatory, formulas and save checks', () => {
  it('section 12 forces and locks the new regime', () => {
    const { rule, el } = setup({ [`${FS}ReturnFileSec`]: 12 });
    const id = `${FS}OptOutNewTaxRegime`;
    expect(rule(id).Formula(el(id, 'Y'))).toBe('N');
    expect(rule(id).isEditable(el(id, ''))).toBe(false);
  });

  it('section 21 hides the seventh proviso and stores "N"; receipt number shown but locked', () => {
    const { rule, el } = setup({ [`${FS}ReturnFileSec`]: 21 });
    const id = `${FS}SeventhProvisio139`;
    expect([rule(id).isAvailable(el(id, '')), rule(id).Formula(el(id, '')), rule(id).isMandatory(el(id, ''))]).toEqual([false, 'N', true]);
    const r = `${FS}ReceiptDate.ReceiptNo`;
    expect([rule(r).isAvailable(el(r, '')), rule(r).isEditable(el(r, '')), rule(r).isMandatory(el(r, ''))]).toEqual([true, false, false]);
    const o = `${FS}ReceiptDate.OrigRetFiledDate`;
    expect(rule(o).isEditable(el(o, ''))).toBe(true);
  });

  it.each([
    [11, false, false],
    [13, true, true],
    [16, true, false],
    [17, false, false],
  ])('section %s: notice number available %s, mandatory %s', (sec, avail, mand) => {
    const { rule, el } = setup({ [`${FS}ReturnFileSec`]: sec });
    const id = `${FS}ReceiptDate.NoticeNo`;
    expect([rule(id).isAvailable(el(id, '')), rule(id).isMandatory(el(id, ''))]).toEqual([avail, mand]);
  });

  it('seventh-proviso questions follow their flags', () => {
    const { rule, el } = setup({ [`${FS}SeventhProvisio139`]: 'Y', [`${FS}IncrExpAggAmt2LkTrvFrgnCntryFlg`]: 'N' });
    const flag = `${FS}IncrExpAggAmt2LkTrvFrgnCntryFlg`;
    const amt = `${FS}AmtSeventhProvisio139ii`;
    expect([rule(flag).isAvailable(el(flag, '')), rule(flag).isMandatory(el(flag, '')), rule(flag).isEditable(el(flag, ''))]).toEqual([true, true, false]);
    expect(rule(amt).isAvailable(el(amt, ''))).toBe(false);
    const cl = `${FS}Clauseiv7provisio139i`;
    expect(rule(cl).saveValidation(el(cl, 'Y'))).toBe(E(cl, 0));
  });

  it('SecondaryAdd "Y" copies the primary address and locks it', () => {
    const { rule, el } = setup({
      [`${P}Contact.AddressDetails.SecondaryAdd`]: 'Y',
      [`${P}Contact.AddressDetails.Address.CityOrTownOrDistrict`]: 'Delhi',
      [`${P}Contact.AddressDetails.Address.PinCode`]: 110001,
    });
    const city = `${P}Contact.AddressDetails.AlternateAddress.CityOrTownOrDistrict`;
    expect(rule(city).Formula(el(city, ''))).toBe('Delhi');
    expect(rule(city).isEditable(el(city, ''))).toBe(false);
    const pin = `${P}Contact.AddressDetails.AlternateAddress.PinCode`;
    expect(rule(pin).Formula(el(pin, ''))).toBe(110001);
  });

  it('a PIN of one state sets it; a PIN of two leaves the state and offers both', () => {
    const state = `${P}Contact.AddressDetails.Address.StateCode`;
    const one = setup({ [`${P}Contact.AddressDetails.Address.PinCode`]: 110001 });
    expect(one.rule(state).Formula(one.el(state, ''))).toBe('09');
    const two = setup({ [`${P}Contact.AddressDetails.Address.PinCode`]: 123456 });
    expect(two.rule(state).Formula(two.el(state, ''))).toBeUndefined();
    expect(two.rule(state).EnumCondition(two.el(state, ''))).toEqual(['06', '12']);
  });

  it('a minor verifies with a PAN other than their own', () => {
    const { rule, el } = setup({ [`${P}Profile.DOB`]: '2010-05-01', [`${P}Profile.PAN`]: 'ABCDE1234F' });
    const id = 'Verification.Declaration.AssesseeVerPAN';
    expect(rule(id).saveValidation(el(id, 'ABCDE1234F'))).toBe(E(id, 0));
    expect(rule(id).saveValidation(el(id, 'PQRST1234Z'))).toBe('');
  });

  it('bank accounts: one must take the refund, and not an "Others" account', () => {
    const B = `${P}Bank_Details.BankAccountDtls.AddtnlBankDetails`;
    const none = setup({ [`${B}.0.UseForRefund`]: 'false' });
    expect(none.rule(B).saveValidation(none.el(B, ''))).toBe(E(B, 0));
    const oth = setup({ [`${B}.0.UseForRefund`]: 'true', [`${B}.0.AccountType`]: 'OTH' });
    expect(oth.rule(B).saveValidation(oth.el(B, ''))).toBe(E(B, 1));
  });

  it('preparer fields become mandatory together', () => {
    const { rule, el } = setup({ 'TaxReturnPreparer.ReImbFrmGov': 100 });
    expect(rule('TaxReturnPreparer.NameOfTRP').isMandatory(el('TaxReturnPreparer.NameOfTRP', ''))).toBe(true);
    const none = setup({});
    expect(none.rule('TaxReturnPreparer.NameOfTRP').isMandatory(none.el('TaxReturnPreparer.NameOfTRP', ''))).toBe(false);
  });

  it('taxes-paid totals through the whole-return pass', () => {
    const { engine } = setup({
      'Tax_Paid.TDSonSalaries.TDSonSalary.0.TotalTDSSal': 1000,
      'Tax_Paid.TDSonSalaries.TDSonSalary.1.TotalTDSSal': 500,
      'Tax_Paid.TDSonOthThanSals.TDSonOthThanSal.0.ClaimOutOfTotTDSOnAmtPaid': 200,
      'Tax_Paid.ScheduleTDS3Dtls.TDS3Details.0.TDSClaimed': 30,
      'Tax_Paid.ScheduleTCS.TCS.0.AmtTCSClaimedThisYear': 4,
      'Tax_Paid.TaxPayments.TaxPayment.0.Amt': 10000,
    });
    engine.triggerAllFormulae();
    const g = (id: string) => engine.record.getJsonDataByKey(id);
    expect(g('Tax_Paid.TDSonSalaries.TotalTDSonSalaries')).toBe(1500);
    expect(g('Tax_Paid.Grp3.TotalTaxesPaid')).toBe(11734);
    expect(g('Personal_Information.Bank_Details.RefundDue_Unused1')).toBe(11730);
  });
});

describe('ITR-1 rules: the profile is locked only where it is filled', () => {
  const PR = `${P}Profile.`;
  const FILLED = { [`${PR}SurNameOrOrgName`]: 'KUMAR', [`${PR}PAN`]: 'ABCPK1234F', [`${PR}DOB`]: '1980-04-15', [`${PR}AadhaarCardNo`]: '234567890123' };
  const editable = (values: Record<string, unknown>, id: string) => {
    const { rule, el } = setup(values, { PAGAadhaarPrefilled: true });
    return rule(`${PR}${id}`).isEditable(el(`${PR}${id}`, ''));
  };

  it.each([
    ['all filled', FILLED, ['SurNameOrOrgName', 'PAN', 'DOB', 'AadhaarCardNo'], false],
    ['no date of birth', { ...FILLED, [`${PR}DOB`]: '' }, ['DOB'], true],
    ['a date of birth that is no date', { ...FILLED, [`${PR}DOB`]: '15/04/1980' }, ['DOB'], true],
    ['no surname', { ...FILLED, [`${PR}SurNameOrOrgName`]: '' }, ['SurNameOrOrgName'], true],
  ])('%s', (_label, values, ids, open) => {
    for (const id of ids) expect(editable(values, id)).toBe(open);
  });
});
