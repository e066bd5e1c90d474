// The checks of Part A General, the verification and the preparer, case by
// case: each row sets the record, then checks one value of one field.
import { describe, expect, it } from 'vitest';
import { LookupTables } from 'orvane-shared/lib/engine/lookups';
import { registerITR4 } from './engine-testing';
import type { FieldElement } from '../engine-api';
import { isTaxedInNew, isTaxedInOld } from 'orvane-shared/lib/return-facts/regime';
import { REGIME } from './regime';

const LOOKUPS = LookupTables.fromData({
  pinToState: { byState: { '09': [110001] }, multi: [[123456, ['06', '12']]] },
  countries: {},
  trDTAA: [],
  ifsc: { SBIN: 'STATE BANK OF INDIA' },
});

function setup(values: Record<string, unknown>, filed = '2026-07-15') {
  const engine = registerITR4(filed, LOOKUPS);
  for (const [id, v] of Object.entries(values)) engine.record.setJsonDataByKey(id, v);
  const rule = (id: string) => engine.rules.get(id.replace(/\.\d+(?=\.|$)/g, ''))!;
  const el = (id: string, value: unknown): FieldElement => ({ id, name: id, value: value as string });
  return { engine, rule, el };
}

const P = 'Personal_Information.';
const FS = `${P}FilingStatus.`;
const TR = `${FS}TaxRegimeDetails.`;
const SP = `${FS}SeventhProvisio139Details.`;
const CD = `${P}Contact.ContactDetails.`;
const BANK = `${P}Bank_Details.BankAccountDtls.AddtnlBankDetails`;
const key = (f: string) => f.replace(/\.\d+(?=\.|$)/g, '').toLowerCase().replace(/\./g, '_');
const E = (f: string, k: number) => `form.errors.${key(f)}.validation.${k}`;
const B = (f: string, k: number) => `form.errors.${key(f)}.basic.${k}`;
const W = (f: string, k: number) => `form.warnings.${key(f)}.${k}`;

describe('ITR-4 rules: change checks', () => {
  const cases: Array<[string, Record<string, unknown>, string, unknown, string, string?, string?]> = [
    // [case, record, field, value, error key, warning key, filing date]
    ['minor verifying as Self gets the date-of-birth message', { [`${P}Status`]: 'I', [`${P}Profile.DOB`]: '2008-05-01', [`${FS}AsseseeRepFlg`]: 'N' }, 'Verification.Capacity', 'S', E('Verification.Capacity', 5)],
    ['HUF choosing R with a representative sees the Karta message', { [`${P}Status`]: 'H', [`${FS}AsseseeRepFlg`]: 'Y' }, 'Verification.Capacity', 'R', E('Verification.Capacity', 3)],
    ['minor as Self with a representative: the last failing check is told', { [`${P}Status`]: 'I', [`${P}Profile.DOB`]: '2010-05-01', [`${FS}AsseseeRepFlg`]: 'Y' }, 'Verification.Capacity', 'S', E('Verification.Capacity', 5)],
    ['firm as Partner without a representative passes', { [`${P}Status`]: 'F', [`${FS}AsseseeRepFlg`]: 'N' }, 'Verification.Capacity', 'P', ''],
    ['preparer T and 9 digits', {}, 'TaxReturnPreparer.IdentificationNoOfTRP', 'T123456789', ''],
    ['preparer of 6 digits', {}, 'TaxReturnPreparer.IdentificationNoOfTRP', '123456', ''],
    ['preparer T and 8 digits', {}, 'TaxReturnPreparer.IdentificationNoOfTRP', 'T12345678', 'common.errors.basic.3'],
    ['verifier PAN without P fourth', {}, 'Verification.Declaration.AssesseeVerPAN', 'ABCDE1234F', B('Verification.Declaration.AssesseeVerPAN', 3)],
    ['original return before the year', { [`${FS}ReturnFileSec`]: 17 }, `${FS}ReturnDetails.OrigRetFiledDate`, '2026-03-31', E(`${FS}ReturnDetails.OrigRetFiledDate`, 0)],
    ['original return after the filing date', { [`${FS}ReturnFileSec`]: 17 }, `${FS}ReturnDetails.OrigRetFiledDate`, '2026-07-16', E(`${FS}ReturnDetails.OrigRetFiledDate`, 1)],
    ['receipt of 14 digits', { [`${FS}ReturnFileSec`]: 17 }, `${FS}ReturnDetails.ReceiptNo`, '12345678901234', 'common.errors.basic.3'],
    ['section 20 warns', {}, `${FS}ReturnFileSec`, 20, '', W(`${FS}ReturnFileSec`, 0)],
    ['re-entry in the year of the first opt-out', { [TR + 'Form10IEAEarlierAYOldRegime']: 'Y', [TR + 'F10IEAEarlierAYNewRegime']: 'Y', [TR + 'Form10IEAAssYear']: '2025-26' }, TR + 'AssYrF10IEANewTaxReg', '2025-26', E(TR + 'AssYrF10IEANewTaxReg', 0)],
    ['re-entry after an opt-out of 2024-25', { [TR + 'Form10IEAEarlierAYOldRegime']: 'Y', [TR + 'F10IEAEarlierAYNewRegime']: 'Y', [TR + 'Form10IEAAssYear']: '2024-25' }, TR + 'AssYrF10IEANewTaxReg', '2025-26', ''],
    ['opt-out filed after the due date', { [TR + 'Form10IEAEarlierAYOldRegime']: 'N', [TR + 'F10IEACurrAYOldRegime']: 'Y' }, TR + 'F10IEADateCurrAYOldTax', '2026-09-01', E(TR + 'F10IEADateCurrAYOldTax', 1), '', '2026-10-01'],
    ['clause (iv) 3 with 30000, born 1970', { [`${P}Profile.DOB`]: '1970-05-01', [`${SP}Clauseiv7provisio139iDtls.0.Clauseiv7provisio139iNature`]: '3' }, `${SP}Clauseiv7provisio139iDtls.0.Clauseiv7provisio139iAmount`, 30000, ''],
    ['clause (iv) 3 with 30000, born 1960', { [`${P}Profile.DOB`]: '1960-05-01', [`${SP}Clauseiv7provisio139iDtls.0.Clauseiv7provisio139iNature`]: '3' }, `${SP}Clauseiv7provisio139iDtls.0.Clauseiv7provisio139iAmount`, 30000, E(`${SP}Clauseiv7provisio139iDtls.0.Clauseiv7provisio139iAmount`, 0)],
    ['9-digit mobile with 91', { [`${CD}Mobile_No1.CountryCodeMobile`]: 91 }, `${CD}Mobile_No1.MobileNo`, '912345678', E(`${CD}Mobile_No1.MobileNo`, 0)],
    ['9-digit mobile with 44', { [`${CD}Mobile_No1.CountryCodeMobile`]: 44 }, `${CD}Mobile_No1.MobileNo`, '912345678', ''],
    ['mobile beginning with 0', { [`${CD}Mobile_No1.CountryCodeMobile`]: 91 }, `${CD}Mobile_No1.MobileNo`, '0123456789', B(`${CD}Mobile_No1.MobileNo`, 3)],
    ['12-digit landline, no STD code', {}, `${CD}Phone.PhoneNo`, '123456789012', ''],
    ['STD 11 with an 11-digit landline', { [`${CD}Phone.STDcode`]: 11 }, `${CD}Phone.PhoneNo`, '12345678901', E(`${CD}Phone.PhoneNo`, 0)],
    ['representative mobile of 9 digits with 91', { [`${FS}AssesseeDetails.AssesseeRepDetails.Repcontact.CountryCodeRepMobileNo`]: 91 }, `${FS}AssesseeDetails.AssesseeRepDetails.Repcontact.RepMobileNo`, '912345678', E(`${FS}AssesseeDetails.AssesseeRepDetails.Repcontact.RepMobileNo`, 0)],
    ['representative e-mail with a hyphen in the domain', {}, `${FS}AssesseeDetails.AssesseeRepDetails.RepEmailID`, 'rep@my-mail.com', B(`${FS}AssesseeDetails.AssesseeRepDetails.RepEmailID`, 3)],
    ['own e-mail with a hyphen in the domain', {}, `${CD}EmailAddress`, 'me@my-mail.com', ''],
    ['own e-mail without a domain', {}, `${CD}EmailAddress`, 'me@mail', B(`${CD}EmailAddress`, 3)],
    ['Aadhaar of zeros', { [`${P}Status`]: 'I' }, `${P}Profile.AadhaarCardNo`, '000000000000', E(`${P}Profile.AadhaarCardNo`, 0)],
    ['date of birth 2026-04-01', {}, `${P}Profile.DOB`, '2026-04-01', E(`${P}Profile.DOB`, 0)],
    ['date of birth 0001-01-01', {}, `${P}Profile.DOB`, '0001-01-01', ''],
    ['IFSC SBIN0001234', {}, `${BANK}.0.IFSCCode`, 'SBIN0001234', ''],
    ['IFSC SBIN1001234', {}, `${BANK}.0.IFSCCode`, 'SBIN1001234', B(`${BANK}.0.IFSCCode`, 3)],
    ['IFSC of an unknown bank', {}, `${BANK}.0.IFSCCode`, 'ABCD0001234', E(`${BANK}.0.IFSCCode`, 0)],
    ...(['12345', '0000', '12-/34', 'AB12X', 'A0B1'] as const).map(
      (no, i): [string, Record<string, unknown>, string, unknown, string] => [`account number ${no}`, {}, `${BANK}.0.BankAccountNo`, no, i === 0 ? '' : 'common.errors.basic.3'],
    ),
  ];
  for (const [label, record, field, value, error, warning = '', filed] of cases) {
    it(label, () => {
      const { rule, el } = setup(record, filed);
      const [e, w] = rule(field).changeValidation(el(field, value));
      expect([e, w]).toEqual([error, warning]);
    });
  }
});

describe('ITR-4 rules: save checks, states offered and what follows the answers', () => {
  it('refuses a list without a nominated account, and a nominated account of type "OTH"', () => {
    const { rule, el, engine } = setup({ [`${BANK}.0.AccountType`]: 'OTH', [`${BANK}.0.UseForRefund`]: 'true' });
    // The whole-return check gives a list's value as its JSON text; the stored rows decide.
    const listErrors = () => engine.validateJSON().filter((x) => x.id === BANK).map((x) => x.err);
    expect(listErrors()).toEqual([]);
    expect(rule(BANK).saveValidation(el(BANK, JSON.stringify([{ UseForRefund: 'true' }])))).toBe('');
    engine.record.setJsonDataByKey(`${BANK}.0.UseForRefund`, 'false');
    expect(rule(BANK).saveValidation(el(BANK, JSON.stringify([{ UseForRefund: 'false' }])))).toBe(E(BANK, 0));
    expect(listErrors()).toEqual([`itr4.${E(BANK, 0)}`]);
    engine.record.setJsonDataByKey(`${BANK}.0.UseForRefund`, 'true');
    expect(rule(`${BANK}.0.UseForRefund`).saveValidation(el(`${BANK}.0.UseForRefund`, 'true'))).toBe(E(`${BANK}.UseForRefund`, 1));
  });

  it('offers only the states of a PIN of two states and keeps the chosen one', () => {
    const st = `${P}Contact.Address.AddressDetails.StateCode`;
    const { rule, el, engine } = setup({ [`${P}Contact.Address.AddressDetails.PinCode`]: 123456, [st]: '12' });
    expect(rule(st).EnumCondition(el(st, '12'))).toEqual(['06', '12']);
    engine.triggerAllFormulae();
    expect(engine.record.getJsonDataByKey(st)).toBe('12');
  });

  it('makes the receipt and original date of a revised return mandatory, and hides the seventh proviso for section 21', () => {
    const { rule, el } = setup({ [`${FS}ReturnFileSec`]: 17 });
    const r = `${FS}ReturnDetails.ReceiptNo`;
    expect(rule(r).isMandatory(el(r, ''))).toBe(true);
    expect(rule(`${FS}ReturnDetails.OrigRetFiledDate`).isMandatory(el(r, ''))).toBe(true);
    const s21 = setup({ [`${FS}ReturnFileSec`]: 21 });
    expect(s21.rule(`${SP}SeventhProvisio139`).isAvailable(el(r, ''))).toBe(false);
    expect(s21.rule(r).isMandatory(el(r, ''))).toBe(false);
    expect(s21.rule(r).isAvailable(el(r, ''))).toBe(true);
  });

  it('keeps the preparer all or nothing: a name alone asks for the rest, a reimbursement of 0 alone for nothing', () => {
    const named = setup({ 'TaxReturnPreparer.NameOfTRP': 'A. Preparer' });
    const id = 'TaxReturnPreparer.IdentificationNoOfTRP';
    expect(named.rule(id).isMandatory(named.el(id, ''))).toBe(true);
    expect(named.rule('TaxReturnPreparer.ReImbFrmGov').isMandatory(named.el(id, ''))).toBe(true);
    const zero = setup({ 'TaxReturnPreparer.ReImbFrmGov': 0 });
    for (const f of ['IdentificationNoOfTRP', 'NameOfTRP']) expect(zero.rule(`TaxReturnPreparer.${f}`).isMandatory(zero.el(id, ''))).toBe(false);
  });

  it('refuses a verifier PAN equal to a minor taxpayer\'s PAN on save', () => {
    const f = 'Verification.Declaration.AssesseeVerPAN';
    const { rule, el } = setup({ [`${P}Profile.DOB`]: '2010-01-01', [`${P}Profile.PAN`]: 'ABCPK1234F' });
    expect(rule(f).saveValidation(el(f, 'ABCPK1234F'))).toBe(E(f, 0));
  });

  it('dates the declaration with the filing date and keeps a family\'s or firm\'s name whole however often formulas run', () => {
    const { engine } = setup({
      [`${P}Status`]: 'H',
      [`${P}Profile.FirstName`]: 'Ram',
      [`${P}Profile.SurNameOrOrgName`]: 'Kumar HUF',
    });
    engine.triggerAllFormulae();
    engine.triggerAllFormulae();
    expect(engine.record.getJsonDataByKey('Verification.Date_Dummy1')).toBe('2026-07-15');
    expect(engine.record.getJsonDataByKey(`${P}Profile.SurNameOrOrgName`)).toBe('Ram Kumar HUF');
    expect(engine.record.getJsonDataByKey(`${P}EmployerCategory`)).toBe('NA');
    const person = setup({ [`${P}Status`]: 'I', [`${P}Profile.FirstName`]: 'Ram', [`${P}Profile.SurNameOrOrgName`]: 'Kumar' });
    person.engine.triggerAllFormulae();
    expect(person.engine.record.getJsonDataByKey(`${P}Profile.SurNameOrOrgName`)).toBe('Kumar');
  });

  it('clears the opt-out year and the later answers when A23 turns to "N", live as in a whole pass', () => {
    const values = { [`${P}Status`]: 'I', [TR + 'Form10IEAEarlierAYOldRegime']: 'Y', [TR + 'Form10IEAAssYear']: '2024-25', [TR + 'F10IEAEarlierAYNewRegime']: 'N' };
    const live = setup(values);
    live.engine.triggerAllFormulae();
    live.engine.change(TR + 'Form10IEAEarlierAYOldRegime', 'N');
    const whole = setup({ ...values, [TR + 'Form10IEAEarlierAYOldRegime']: 'N' });
    whole.engine.triggerAllFormulae();
    for (const e of [live.engine, whole.engine]) {
      expect(e.record.getRawDataByKey(TR + 'Form10IEAAssYear')).toBeNull();
      expect(e.record.getRawDataByKey(TR + 'F10IEAEarlierAYNewRegime')).toBeNull();
    }
    expect(live.engine.snapshot()).toEqual(whole.engine.snapshot());
  });

  it('tells the regimes apart by the answers, and neither for unanswered questions', () => {
    const read = (v: Record<string, string>) => ({ s: (id: string) => v[id.slice(TR.length)] ?? '' });
    expect([isTaxedInNew(REGIME, read({})), isTaxedInOld(REGIME, read({}))]).toEqual([false, false]);
    expect([isTaxedInNew(REGIME, read({ F10IEACurrAYOldRegime: 'N' })), isTaxedInOld(REGIME, read({ F10IEACurrAYOldRegime: 'N' }))]).toEqual([true, false]);
    expect([isTaxedInNew(REGIME, read({ F10IEACurrAYNewRegime: 'N' })), isTaxedInOld(REGIME, read({ F10IEACurrAYNewRegime: 'N' }))]).toEqual([false, true]);
  });
});
