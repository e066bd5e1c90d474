// The pre-fill document the end-to-end road imports, with the entries the road
// makes in the window: it maps whole, passes the whole-return check, and the
// exported return carries every member the year's schema requires (the table
// the fake portal checks too).
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { describe, expect, it } from 'vitest';
import { LookupTables } from 'orvane-shared/lib/engine/lookups';
import { engineTarget } from 'orvane-shared/lib/form-kit/prefill-kit';
import { missingRequiredMembers, type RequiredMembers } from 'orvane-shared/lib/form-kit/engine-testing';
import { registerITR4 } from '../rules/engine-testing';
import { importPrefillITR4 } from './prefill-itr4';

const read = (path: string) => JSON.parse(readFileSync(resolve(process.cwd(), path), 'utf8'));
const lookup = (name: string) => read(`shared/assets/lookups/${name}`);
const LOOKUPS = LookupTables.fromData({
  pinToState: lookup('pin-to-state.json'),
  countries: lookup('countries.json'),
  trDTAA: lookup('tr-dtaa.json'),
  ifsc: lookup('ifsc-banks.json'),
});
const REQUIRED: RequiredMembers = read('../e2e/fakes/itr4-required.json');

const BP = 'Gross_Total_Income.Income_From_BP.';
const FP = 'Disclosure_Exempt_Income.FinanclPartclrOfBusiness.';
const PAY = 'Tax_Paid.ScheduleIT.TaxPayment.2.';
// What the road types in the window, in its order.
const ENTRIES: Array<[string, unknown]> = [
  ['Personal_Information.Contact.Address.SecondaryAdd', 'Y'],
  [BP + 'P44ADObject.PersumptiveInc44AD.Grp1.GrsTotalTrnOverInCash', 250000],
  [BP + 'P44ADObject.PersumptiveInc44AD.Grp2.PersumptiveInc44AD6Per', 99000],
  [BP + 'P44ADObject.PersumptiveInc44AD.Grp2.PersumptiveInc44AD8Per', 20000],
  [BP + 'P44ADAObject.PersumptiveInc44ADA.GrsTotalTrnOverInCash44ADA', 150000],
  [BP + 'P44ADAObject.PersumptiveInc44ADA.TotPersumptiveInc44ADA', 900000],
  [BP + 'P44AEObject.GoodsDtlsUs44AE.0.PresumptiveIncome', 90000],
  // The business's financial particulars the note calls mandatory (E15, E19 to E22).
  [FP + 'SundryCreditors', 40000],
  [FP + 'Inventories', 120000],
  [FP + 'SundryDebtors', 35000],
  [FP + 'BalWithBanks', 210000],
  [FP + 'CashInHand', 15000],
  ['Total_Deductions.ScheduleVIA.Sec80CCD2.UsrSection80CCDEmployer', 30000],
  [PAY + 'BSRCode', '0240020'],
  [PAY + 'DateDep', '2026-07-10'],
  [PAY + 'SrlNoOfChaln', 31877],
  [PAY + 'Amt', 50000],
  ['Verification.Place', 'Chennai'],
];

describe('the road\'s pre-fill document', () => {
  const engine = registerITR4('2026-12-15', LOOKUPS);
  engine.newReturn();
  engine.prefillJSON = read('../e2e/fixtures/itr4-prefill.json');
  const { skipped } = importPrefillITR4(engineTarget(engine));
  engine.record.setJsonDataByKey('Personal_Information.Status', 'I');
  engine.triggerAllFormulae();
  // As the internal validation page does: complete the record, then check it.
  engine.modifyInternalJSON();
  const before = engine.validateJSON().map((e) => e.id);
  for (const [id, v] of ENTRIES) engine.change(id, v);
  const itr4 = (JSON.parse(engine.exportReturn()) as { ITR: { ITR4: Record<string, any> } }).ITR.ITR4;

  it('maps whole, a repeated last filed bank account listed once', () => {
    expect(skipped).toEqual([]);
    expect((itr4['Refund'].BankAccountDtls.AddtnlBankDetails as unknown[]).length).toBe(3);
  });

  it('leaves to the user only what the road enters', () => {
    expect(before).toEqual([
      'Personal_Information.Contact',
      'Personal_Information.Contact.Address.SecondaryAdd',
      BP + 'P44ADAObject.PersumptiveInc44ADA.TotPersumptiveInc44ADA',
      BP + 'P44AEObject.GoodsDtlsUs44AE.0.PresumptiveIncome',
      ...['SundryCreditors', 'Inventories', 'SundryDebtors', 'BalWithBanks', 'CashInHand'].map((k) => FP + k),
      'Verification.Place',
    ]);
    engine.modifyInternalJSON();
    expect(engine.validateJSON()).toEqual([]);
  });

  it('exports every required member, Section 80G at 0 under the new regime', () => {
    expect(missingRequiredMembers(REQUIRED, itr4)).toEqual([]);
    expect([itr4['IncomeDeductions'].UsrDeductUndChapVIA.Section80G, itr4['IncomeDeductions'].DeductUndChapVIA.Section80G]).toEqual([0, 0]);
    expect(itr4['ScheduleBP'].PersumptiveInc44ADA.GrsReceipt).toBe(1800000);
  });
});
