// The taxes-paid schedules, their totals and the tax summary's figures
// through the registered ITR-4 rules.
import { describe, expect, it } from 'vitest';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { basicKey, getError, getWarning } from 'orvane-shared/lib/engine/messages';
import { enteredLast, OLD, type Inputs } from './income-testing';
import { ID } from './personal-information.ids';
import { B2 } from './salary.ids';
import { PAID, SUMMARY, TAX } from './tax-liability.ids';
import { TDS2_COLUMNS, TDS3_COLUMNS } from './tax-paid.columns';
import { income, numberAt, payments, taxPass } from './tax-testing';

type Json = Record<string, unknown>;
const el = (id: string, value: unknown) => ({ id, name: id, value: String(value ?? '') });
const rule = (e: FormEngine, id: string) => e.rules.get(id.replace(/\.\d+(?=\.|$)/g, ''))!;
const check = (e: FormEngine, id: string, value: unknown) => rule(e, id).changeValidation(el(id, value));
const cellId = (table: string, i: number, rel: string) => `${table}.${i}.${rel}`;

const tds2 = (year: string, bf: number, ded: number, claim: number, section = '94A') => ({
  TANOfDeductor: 'DELA12345B', TDSSection: section, Grp5: { DeductedYr: year, BroughtFwdTDSAmt: bf }, Grp6: { TDSDeducted: ded }, Grp7: { TDSClaimed: claim },
});

describe('TDS credit columns', () => {
  it('2023, 5,000 brought forward and a claim of 3,000 carry 2,000 forward; the total counts 3,000', () => {
    const e = taxPass({ [PAID.tds2Rows]: [tds2('2023', 5000, 0, 3000)] });
    expect([numberAt(e, cellId(PAID.tds2Rows, 0, 'TDSCreditCarriedFwd')), numberAt(e, PAID.tds2Total)]).toEqual([2000, 3000]);
  });

  it.each([[TDS2_COLUMNS], [TDS3_COLUMNS]])('checks and locks of %#', (c) => {
    const row = { [c.deducted.split('.')[0]]: { [c.deducted.split('.')[1]]: 100 }, [c.claimed.split('.')[0]]: { [c.claimed.split('.')[1]]: 150 } };
    const e = taxPass({ [c.table]: [row] });
    const at = (rel: string) => cellId(c.table, 0, rel);
    expect(check(e, at(c.claimed), 150)[0]).toBe(getError(`${c.table}.${c.claimed}`, 1));
    expect(numberAt(e, at('TDSCreditCarriedFwd'))).toBe(0);
    // A deduction above 0 locks the year and the brought-forward amount.
    expect([rule(e, at(c.year)).isEditable(el(at(c.year), '')), rule(e, at(c.broughtForward)).isEditable(el(at(c.broughtForward), ''))]).toEqual([false, false]);
    e.change(at(c.broughtForward), 50);
    expect(check(e, at(c.broughtForward), 50)[0]).toBe(getError(`${c.table}.${c.broughtForward}`, 1));
    expect(check(e, at(c.deducted), 100)[0]).toBe(getError(`${c.table}.${c.deducted}`, 1));
    // A brought-forward amount or a year locks the deduction.
    expect(rule(e, at(c.deducted)).isEditable(el(at(c.deducted), ''))).toBe(false);
    const year = taxPass({ [c.table]: [{ [c.year.split('.')[0]]: { [c.year.split('.')[1]]: '2020' } }] });
    expect(rule(year, at(c.deducted)).isEditable(el(at(c.deducted), ''))).toBe(false);
    // A claim of 0 leaves the gross amount and the head optional; above 0 asks for both.
    const zero = taxPass({ [c.table]: [{}] });
    expect([c.gross, c.head].map((r) => rule(zero, at(r)).isMandatory(el(at(r), '')))).toEqual([false, false]);
    expect([c.gross, c.head].map((r) => rule(e, at(r)).isMandatory(el(at(r), '')))).toEqual([true, true]);
  });

  it.each([
    ['92B', getError(`${PAID.tds2Rows}.TDSSection`, 1), ''],
    ['94B', '', getWarning(`${PAID.tds2Rows}.TDSSection`, 1)],
    ['195', '', getWarning(`${PAID.tds2Rows}.TDSSection`, 2)],
    ['94A', '', ''],
    ['94BA-P', '', ''],
  ])('section %s in both tables', (code, error, warning) => {
    const e = taxPass({ [PAID.tds2Rows]: [tds2('', 0, 100, 100)], [PAID.tds3Rows]: [{ PANofTenant: 'ABCDE1234F' }] });
    const [e2, w2] = check(e, cellId(PAID.tds2Rows, 0, 'TDSSection'), code);
    const [e3, w3] = check(e, cellId(PAID.tds3Rows, 0, 'TDSSection'), code);
    expect([e2, w2]).toEqual([error, warning]);
    expect([e3, w3]).toEqual([error.replace('tdsonoththansals_tdsonoththansaldtls', 'scheduletds3dtls_tds3details'), warning.replace('tdsonoththansals_tdsonoththansaldtls', 'scheduletds3dtls_tds3details')]);
  });

  it('refuses a TAN whose first three letters are outside the list, and an Aadhaar of 11 digits', () => {
    const e = taxPass({ [PAID.tds2Rows]: [tds2('', 0, 100, 100)], [PAID.tds3Rows]: [{ PANofTenant: 'ABCDE1234F' }] });
    const tan = cellId(PAID.tds2Rows, 0, 'TANOfDeductor');
    expect(check(e, tan, 'DELA12345B')[0]).toBe('');
    expect(check(e, tan, 'XYZA12345B')[0]).toBe(basicKey(`${PAID.tds2Rows}.TANOfDeductor`, 3));
    const aadhaar = cellId(PAID.tds3Rows, 0, 'AadhaarofTenant');
    expect(check(e, aadhaar, '')[0]).toBe('');
    expect(check(e, aadhaar, '12345678901')[0]).toBe(basicKey(`${PAID.tds3Rows}.AadhaarofTenant`, 3));
  });
});

describe('salary TDS', () => {
  const S1 = PAID.tds1Rows;
  const row = { EmployerOrDeductorOrCollectDetl: { TAN: 'DELA12345B', EmployerOrDeductorOrCollecterName: 'Acme' }, IncChrgSal: 500000, TotalTDSSal: 10000 };

  it('tax above the income under salary is an error; income above the salary only warns', () => {
    const e = taxPass({ [B2.salary]: 400000, [S1]: [row] });
    expect(check(e, cellId(S1, 0, 'TotalTDSSal'), 500001)[0]).toBe(getError(`${S1}.TotalTDSSal`, 1));
    expect(check(e, cellId(S1, 0, 'IncChrgSal'), 500000)).toEqual(['', getWarning(`${S1}.IncChrgSal`, 1), {}]);
    expect(check(e, cellId(S1, 0, 'IncChrgSal'), 400000)[1]).toBe('');
  });

  it.each(['H', 'F'])('status %s blanks the rows, closes them and leaves them out of the return', (status) => {
    const e = taxPass({ ...income(300000), [S1]: [row] }, { status });
    expect(e.record.getJsonDataByKey(cellId(S1, 0, 'EmployerOrDeductorOrCollectDetl.TAN'))).toBe('');
    expect([numberAt(e, cellId(S1, 0, 'IncChrgSal')), numberAt(e, cellId(S1, 0, 'TotalTDSSal')), numberAt(e, PAID.tds1Total)]).toEqual([0, 0, 0]);
    expect(rule(e, cellId(S1, 0, 'TotalTDSSal')).isEditable(el(S1, ''))).toBe(false);
    expect(rule(e, cellId(S1, 0, 'TotalTDSSal')).saveValidation(el(cellId(S1, 0, 'TotalTDSSal'), 0))).toBe(getError(`${S1}.TotalTDSSal`, 2));
    e.modifyInternalJSON();
    const out = (e.generateReturnDocument()['ITR'] as Json)['ITR4'] as Json;
    expect(out['TDSonSalaries']).toBeUndefined();
  });
});

describe('tax collected and tax payments', () => {
  it('a TCS claim above the tax collected is refused', () => {
    const e = taxPass({ [PAID.tcsRows]: [{ TotalTCS: 1000, AmtTCSClaimedThisYear: 1000 }] });
    const id = cellId(PAID.tcsRows, 0, 'AmtTCSClaimedThisYear');
    expect([check(e, id, 1000)[0], check(e, id, 1001)[0]]).toEqual(['', getError(`${PAID.tcsRows}.AmtTCSClaimedThisYear`, 1)]);
  });

  const P = PAID.payments;
  it.each([
    ['BSRCode', '0000000', 11, basicKey(`${P}.BSRCode`, 3), ''],
    ['BSRCode', '0123AB9', 11, '', ''],
    ['BSRCode', '01A3456', 11, basicKey(`${P}.BSRCode`, 3), ''],
    ['SrlNoOfChaln', '100000', 11, 'common.errors.basic.2.number', ''],
    ['DateDep', '2025-03-31', 11, getError(`${P}.DateDep`, 1), ''],
    ['DateDep', '2025-04-01', 11, '', ''],
    ['DateDep', '2026-07-16', 11, getError(`${P}.DateDep`, 2), ''],
    ['DateDep', '2027-04-01', 11, getError(`${P}.DateDep`, 3), ''],
  ])('%s %s under section %d', (cell, value, section, error, warning) => {
    const e = taxPass(payments(['2025-06-01', 100]), { section });
    const [got, w] = check(e, cellId(P, 0, cell), value);
    expect([got, w]).toEqual([error, warning]);
  });

  it('a payment of 2027-01-15 warns in an updated return only', () => {
    const later = { date: '2027-02-01' };
    const updated = taxPass(payments(['2025-06-01', 100]), { ...later, section: 21 });
    const original = taxPass(payments(['2025-06-01', 100]), { ...later, section: 11 });
    expect(check(updated, cellId(P, 0, 'DateDep'), '2027-01-15')).toEqual(['', getWarning(`${P}.DateDep`, 1), {}]);
    expect(check(original, cellId(P, 0, 'DateDep'), '2027-01-15')).toEqual(['', '', {}]);
  });

  const ALL: Inputs = {
    [PAID.tds1Rows]: [{ EmployerOrDeductorOrCollectDetl: { TAN: 'DELA12345B', EmployerOrDeductorOrCollecterName: 'Acme' }, IncChrgSal: 100000, TotalTDSSal: 10000 }],
    [PAID.tds2Rows]: [tds2('', 0, 2000, 2000)],
    [PAID.tcsRows]: [{ TotalTCS: 500, AmtTCSClaimedThisYear: 500 }],
    ...payments(['2025-06-01', 5000], ['2026-04-01', 20000]),
  };
  it('totals of 10,000, 2,000, 0, 500 and 25,000 make 37,500, and each change reaches them', () => {
    const e = taxPass(ALL);
    expect([PAID.tds1Total, PAID.tds2Total, PAID.tds3Total, PAID.tcsTotal, PAID.paymentsTotal, PAID.total].map((id) => numberAt(e, id)))
      .toEqual([10000, 2000, 0, 500, 25000, 37500]);
    expect([numberAt(e, SUMMARY.advanceTax), numberAt(e, SUMMARY.selfAssessmentTax), numberAt(e, SUMMARY.tds)]).toEqual([5000, 20000, 12000]);
    for (const [id, got, whole] of enteredLast((i) => taxPass(i), ALL)) expect([id, got]).toEqual([id, whole]);
  });

  it('no rows leave every total 0', () => {
    const e = taxPass({});
    expect([PAID.tds1Total, PAID.tds2Total, PAID.tds3Total, PAID.tcsTotal, PAID.paymentsTotal, PAID.total].map((id) => numberAt(e, id))).toEqual([0, 0, 0, 0, 0, 0]);
  });
});

describe('the tax summary', () => {
  // A senior without business income filing on time owes no interest: D12 is D7,
  // set by the relief u/s 89 against a gross tax of 31,200.
  const owing = (d12: number, extra: Inputs = {}): Inputs => ({ ...OLD, ...income(600000), [ID.dob]: '1960-01-01', [TAX.relief89]: 31200 - d12, ...extra });
  const figures = (e: FormEngine) => [SUMMARY.liability, SUMMARY.paid].map((id) => numberAt(e, id));
  const shownFigures = (e: FormEngine) =>
    [SUMMARY.balance, SUMMARY.refund].map((id) => (e.isAvailable(id) ? numberAt(e, id) : 'hidden'));

  it.each([
    ['12,345 owed pays 12,350', owing(12345), [12345, 0], [12350, 'hidden']],
    ['12,344 owed pays 12,340', owing(12344), [12344, 0], [12340, 'hidden']],
    ['20,000 paid against 12,345 is a refund of 7,660', owing(12345, payments(['2026-04-01', 20000])), [12345, 20000], ['hidden', 7660]],
    ['equal amounts pay 0', owing(12345, payments(['2026-04-01', 12345])), [12345, 12345], [0, 'hidden']],
  ])('%s', (_, inputs, want, shownWant) => {
    const e = taxPass(inputs);
    expect(figures(e)).toEqual(want);
    expect(shownFigures(e)).toEqual(shownWant);
  });

  it('the prepared return carries both amounts, the unavailable one as 0', () => {
    const e = taxPass(owing(12345, payments(['2026-04-01', 20000])));
    e.modifyInternalJSON();
    const out = (e.generateReturnDocument()['ITR'] as Json)['ITR4'] as Json;
    expect([(out['TaxPaid'] as Json)['BalTaxPayable'], (out['Refund'] as Json)['RefundDue']]).toEqual([0, 7660]);
  });

  it('payments of 2026-03-31 and 2026-04-01 are advance and self-assessment tax', () => {
    const e = taxPass(payments(['2026-03-31', 100], ['2026-04-01', 200]));
    expect([numberAt(e, SUMMARY.advanceTax), numberAt(e, SUMMARY.selfAssessmentTax)]).toEqual([100, 200]);
  });

  it('A leaves the 112A gains out, C keeps them', () => {
    const rows80C = { 'Total_Deductions.ScheduleVIA.Sec80C.Schedule80C.Schedule80CDtls': [{ Amount: 150000, IdentificationNo: 'P1' }] };
    const e = taxPass({ ...OLD, ...income(900000, 100000), ...rows80C });
    expect([numberAt(e, 'TaxSummaryDetails.Calculation_Taxable_Income.GTI_Summary.GrossTotIncome_Dummy2'), numberAt(e, SUMMARY.totalIncome)]).toEqual([900000, 850000]);
  });
});
