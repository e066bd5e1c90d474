// Returns exported through the registered engine carry every member the
// year's schema requires (the table the fake portal checks too), with 0
// where nothing applies.
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { describe, expect, it } from 'vitest';
import { ID } from './ids';
import { wholePassITR1, type Inputs } from './engine-testing';
import { staticMapITR1 } from '../definition/itr1-definition';
import { missingRequiredMembers, type RequiredMembers } from 'orvane-shared/lib/form-kit/engine-testing';

const REQUIRED: RequiredMembers = JSON.parse(readFileSync(resolve(process.cwd(), '../e2e/fakes/itr1-required.json'), 'utf8'));

function at(doc: unknown, path: string): unknown {
  return path.split('.').reduce<unknown>((o, k) => (o && typeof o === 'object' ? (o as Record<string, unknown>)[k] : undefined), doc);
}

/** The members of the table missing from `itr1` (the object below ITR.ITR1). */
const missingMembers = (itr1: unknown) => missingRequiredMembers(REQUIRED, itr1);

const PAN = 'ABCDE1234F';
const SALARIED: Inputs = {
  'Personal_Information.Profile.PAN': PAN,
  'Personal_Information.Profile.SurNameOrOrgName': 'Kumar',
  [ID.regime]: 'N',
  [ID.dob]: '1990-05-01',
  [ID.employerCategory]: 'OTH',
  [ID.returnSection]: 11,
  [ID.seventhProviso]: 'N',
  [ID.salary]: 900000,
  'Verification.Declaration.AssesseeVerName': 'Asha Kumar',
  'Verification.Declaration.FatherName': 'Ravi Kumar',
  'Verification.Declaration.AssesseeVerPAN': PAN,
  'Verification.Capacity': 'S',
  'Verification.Place': 'Pune',
};

describe('ITR-1 export: every required member', () => {
  it.each<[string, Inputs, Record<string, number>]>([
    ['plain salaried, nothing paid', SALARIED, {
      'ITR1_TaxComputation.Section89': 0,
      'ITR1_TaxComputation.IntrstPay.IntrstPayUs234A': 0,
      'ITR1_TaxComputation.TotalIntrstPay': 0,
      'ITR1_IncomeDeductions.DeductUndChapVIA.Section80C': 0,
      'ITR1_IncomeDeductions.UsrDeductUndChapVIA.TotalChapVIADeductions': 0,
      'TaxPaid.TaxesPaid.TotalTaxesPaid': 0,
      'TaxPaid.BalTaxPayable': 0,
    }],
    ['old regime with 80C', {
      ...SALARIED,
      [ID.regime]: 'Y',
      [ID.via + 'Sec80C.Schedule80C.Schedule80CDtls']: [{ Amount: 100000, IdentificationNo: 'LIC1' }],
    }, {
      'ITR1_IncomeDeductions.UsrDeductUndChapVIA.Section80C': 100000,
      'ITR1_IncomeDeductions.DeductUndChapVIA.Section80C': 100000,
      'ITR1_IncomeDeductions.DeductUndChapVIA.Section80D': 0,
      'Schedule80C.TotalAmt': 100000,
    }],
    ['no income at all', { ...SALARIED, [ID.employerCategory]: 'NA', [ID.salary]: 0 }, {
      'ITR1_IncomeDeductions.GrossTotIncome': 0,
      'ITR1_IncomeDeductions.TotalIncome': 0,
      'ITR1_TaxComputation.NetTaxLiability': 0,
    }],
    ['with a refund', { ...SALARIED, 'Tax_Paid.TDSonSalaries.TDSonSalary': [{ IncChrgSal: 900000, TotalTDSSal: 20000 }] }, {
      'Refund.RefundDue': 20000,
      'TaxPaid.TaxesPaid.TDS': 20000,
      'TaxPaid.BalTaxPayable': 0,
    }],
  ])('%s', (_label, inputs, values) => {
    const e = wholePassITR1(inputs, '2026-07-15');
    const itr1 = (JSON.parse(e.exportReturn()) as { ITR: { ITR1: unknown } }).ITR.ITR1;
    expect(missingMembers(itr1)).toEqual([]);
    for (const [path, v] of Object.entries(values)) expect([path, at(itr1, path)]).toEqual([path, v]);
  });

  it('the table finds a member removed', () => {
    const e = wholePassITR1(SALARIED, '2026-07-15');
    const itr1 = (JSON.parse(e.exportReturn()) as { ITR: { ITR1: Record<string, Record<string, unknown>> } }).ITR.ITR1;
    delete itr1['ITR1_TaxComputation']['Section89'];
    expect(missingMembers(itr1)).toEqual(['ITR1_TaxComputation.Section89']);
  });

  // A mandatory amount left empty on a page stops its Confirm: every one has a value after a pass.
  it.each(['N', 'Y'])('regime flag %s: every mandatory amount outside a table holds a value once computed', (regime) => {
    const e = wholePassITR1({ ...SALARIED, [ID.regime]: regime }, '2026-07-15');
    const empty = [...staticMapITR1]
      .filter(([id, m]) => m.Mandatory && (m.DataType === 'integer' || m.DataType === 'number') && !/\.\d|Dtls|Details/.test(id))
      .filter(([id]) => e.rules.get(id)!.isAvailable({ id, name: id, value: '' }))
      .filter(([id]) => e.record.getRawDataByKey(id) === null)
      .map(([id]) => id);
    expect(empty).toEqual([]);
  });
});
