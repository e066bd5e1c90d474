// The fake portal's validation refuses an ITR-1 to ITR-4 return that lacks a member
// the year's schema requires (no window needed: the fake alone).
import test from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { missingRequiredMembers } from '../fakes/itr1-required.mjs';
import { SESSION_COOKIE, portalAddress, startFakePortal, useFilingReplies, validationReply } from '../fakes/portal.mjs';

const tableOf = (form) => JSON.parse(readFileSync(new URL(`../fakes/${form.toLowerCase()}-required.json`, import.meta.url), 'utf8'));

/** A return holding every required member (0 for each). */
function completeReturn(form = 'ITR1') {
  const TABLE = tableOf(form);
  const ret = {};
  for (const p of [...TABLE.always, ...TABLE.ifParent]) {
    const keys = p.split('.');
    let o = ret;
    for (const k of keys.slice(0, -1)) o = o[k] ??= {};
    o[keys.at(-1)] = 0;
  }
  return { ITR: { [form]: ret } };
}

test('the required-member table: complete, one removed, an optional schedule absent', () => {
  const doc = completeReturn();
  assert.deepEqual(missingRequiredMembers(doc), []);
  delete doc.ITR.ITR1.ITR1_TaxComputation.Section89;
  assert.deepEqual(missingRequiredMembers(doc), ['ITR1_TaxComputation.Section89']);
  const noSchedule = completeReturn();
  delete noSchedule.ITR.ITR1.Schedule80C;
  assert.deepEqual(missingRequiredMembers(noSchedule), []);
  const emptySchedule = completeReturn();
  emptySchedule.ITR.ITR1.Schedule80C = {};
  assert.deepEqual(missingRequiredMembers(emptySchedule), ['Schedule80C.TotalAmt']);
  assert.deepEqual(missingRequiredMembers({ ITR: { ITR5: {} } }), []);
});

test('the ITR-2 table: complete, a required total of a present schedule missing, an absent schedule', () => {
  const doc = completeReturn('ITR2');
  assert.deepEqual(missingRequiredMembers(doc), []);
  delete doc.ITR.ITR2.PartB_TTI.Refund.BankAccountDtls.BankDtlsFlag;
  delete doc.ITR.ITR2.ScheduleHP.TotalIncomeChargeableUnHP;
  assert.deepEqual(missingRequiredMembers(doc), ['PartB_TTI.Refund.BankAccountDtls.BankDtlsFlag', 'ScheduleHP.TotalIncomeChargeableUnHP']);
  const noHouse = completeReturn('ITR2');
  delete noHouse.ITR.ITR2.ScheduleHP;
  assert.deepEqual(missingRequiredMembers(noHouse), []);
});

test('validation refuses a return lacking a required member whatever the script says', async () => {
  const portal = await startFakePortal({ port: 0 });
  try {
    const filing = useFilingReplies(portal, { validate: [validationReply({ arnNumber: '100000000000001' })] });
    const base = portalAddress().pathname.replace(/\/+$/, '');
    const validate = async (doc) => {
      const res = await fetch(`http://127.0.0.1:${portal.port}${base}/itrweb/auth/v0.1/returns/validate/wzrd`, {
        method: 'POST',
        headers: { cookie: `${SESSION_COOKIE}=s1`, 'content-type': 'application/json' },
        body: JSON.stringify({ header: {}, formData: JSON.stringify(doc) }),
      });
      return res.json();
    };
    const good = await validate(completeReturn());
    assert.equal(good.arnNumber, '100000000000001');
    const bad = completeReturn();
    delete bad.ITR.ITR1.TaxPaid.TaxesPaid.TDS;
    const refused = await validate(bad);
    assert.equal(refused.arnNumber, null);
    assert.deepEqual(refused.errors.map((e) => e.errFld), ['TaxPaid.TaxesPaid.TDS']);
    assert.equal(filing.calls('validate').length, 2);
  } finally {
    await portal.close();
  }
});

test('the ITR-4 table: complete, a tax figure removed, an absent business schedule, an empty one', () => {
  const doc = completeReturn('ITR4');
  assert.deepEqual(missingRequiredMembers(doc), []);
  delete doc.ITR.ITR4.IncomeDeductions.DeductUndChapVIA.Section80G;
  assert.deepEqual(missingRequiredMembers(doc), ['IncomeDeductions.DeductUndChapVIA.Section80G']);
  const noBusiness = completeReturn('ITR4');
  delete noBusiness.ITR.ITR4.ScheduleBP;
  assert.deepEqual(missingRequiredMembers(noBusiness), []);
  const empty44ADA = completeReturn('ITR4');
  empty44ADA.ITR.ITR4.ScheduleBP.PersumptiveInc44ADA = {};
  assert.deepEqual(missingRequiredMembers(empty44ADA), ['ScheduleBP.PersumptiveInc44ADA.GrsReceipt', 'ScheduleBP.PersumptiveInc44ADA.TotPersumptiveInc44ADA']);
});

test('the ITR-3 table: complete, a tax figure and an account total removed, an absent schedule, an empty one', () => {
  const doc = completeReturn('ITR3');
  assert.deepEqual(missingRequiredMembers(doc), []);
  delete doc.ITR.ITR3.PartB_TTI.ComputationOfTaxLiability.NetTaxLiability;
  delete doc.ITR.ITR3.PARTA_BS.FundApply.TotFundApply;
  assert.deepEqual(missingRequiredMembers(doc), ['PARTA_BS.FundApply.TotFundApply', 'PartB_TTI.ComputationOfTaxLiability.NetTaxLiability']);
  const noSalary = completeReturn('ITR3');
  delete noSalary.ITR.ITR3.ScheduleS;
  assert.deepEqual(missingRequiredMembers(noSalary), []);
  const emptyGains = completeReturn('ITR3');
  emptyGains.ITR.ITR3['PartB-TI'].CapGain = {};
  assert.deepEqual(missingRequiredMembers(emptyGains), ['PartB-TI.CapGain.ShortTerm', 'PartB-TI.CapGain.LongTerm', 'PartB-TI.CapGain.ShortTermLongTermTotal', 'PartB-TI.CapGain.TotalCapGains']);
});
