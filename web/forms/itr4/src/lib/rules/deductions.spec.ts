// Chapter VI-A on the form: availability, the limits with ITR-4's record, the
// totals, the remembered claims over a regime round trip, and each input
// entered last giving the whole pass.
import { describe, expect, it } from 'vitest';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { at, el, incomePass, NEW, OLD, shown, type Inputs } from './income-testing';
import { ID } from './personal-information.ids';
import { B4 } from './other-sources.ids';
import { GTI } from './gross-total.ids';
import { REGIME_FIELDS } from './regime';
import { ITEMS, itemOf, VIA_IDS } from './deductions.ids';
import { SALARY_BASE_IDS } from './deductions.reads';
import type { DeductionSection } from 'orvane-shared/lib/schedules/deductions/sections';
import { clearGlobalVariables } from 'orvane-shared/lib/screens/edit-screen';
import { num } from 'orvane-shared/lib/form-kit/rule-kit';
import { reopenedDraft } from 'orvane-shared/lib/schedules/deductions/set-aside-testing';
import { registerITR4 } from './engine-testing';

const os = (nature: string, amount: number) => ({ Grp3: { OthSrcNatureDesc: nature, OthSrcOthAmount: amount, OthSrcOthNatOfInc: 'x' } });
/** Gross total income from one other-sources row. */
const income = (gti: number, ...more: object[]) => ({ [B4.rows]: [os('OTH', gti), ...more] });
const claimed = (s: DeductionSection) => itemOf(s).claimed;
const eligible = (s: DeductionSection) => itemOf(s).eligible;

function pass(inputs: Inputs, status = 'I'): FormEngine {
  return incomePass({ [ID.dob]: '1990-01-01', [ID.employerCategory]: 'OTH', ...inputs }, status);
}
const available = (e: FormEngine) => ITEMS.filter((i) => e.rules.get(i.node)!.isAvailable(el(i.node, ''))).map((i) => i.section);

/** Entering each input last (one change) gives the record of the whole pass. */
function liveEqualsWhole(inputs: Inputs, status = 'I') {
  const whole = pass(inputs, status);
  for (const id of Object.keys(inputs)) {
    // A claim of an item the page does not show cannot be entered.
    const item = ITEMS.find((i) => i.claimed === id);
    if (item && !whole.rules.get(item.node)!.isAvailable(el(item.node, ''))) continue;
    const e = pass({ ...inputs, [id]: undefined }, status);
    e.change(id, structuredClone(inputs[id]));
    expect(shown(e), id).toEqual(shown(whole));
  }
}

describe('Chapter VI-A availability', () => {
  it.each([
    ['new regime, CGOV born 2004-06-15', 'I', { ...NEW, [ID.employerCategory]: 'CGOV', [ID.dob]: '2004-06-15' }, ['80CCD2', '80CCH']],
    ['a firm without regime answers', 'F', {}, ['80G', '80GGC', '80CCH']],
    ['an HUF in the old regime', 'H', OLD, ['80C', '80D', '80DD', '80DDB', '80G', '80GGC', '80TTA', '80CCH']],
    ['an individual born 1960 in the old regime', 'I', { ...OLD, [ID.dob]: '1960-05-01' },
      ['80C', '80CCC', '80CCD1', '80CCD1B', '80CCD2', '80D', '80DD', '80DDB', '80E', '80EE', '80EEA', '80EEB', '80G', '80GG', '80GGC', '80TTB', '80U', '80CCH']],
  ])('%s', (_, status, inputs, items) => {
    expect(available(pass(inputs as Inputs, status))).toEqual(items);
  });

  it('80CCH is editable for CGOV born 1999-03-31 to 2009-04-01 only', () => {
    const editable = (dob: string, emp = 'CGOV') => pass({ [ID.dob]: dob, [ID.employerCategory]: emp }).rules.get(itemOf('80CCH').node)!.isEditable(el('', ''));
    expect([editable('2009-04-01'), editable('2009-04-02'), editable('1999-03-31'), editable('1999-03-30'), editable('2004-06-15', 'PSU')]).toEqual([true, false, true, false, false]);
  });

  it('the PRAN list is shown while 80CCD(1) or 80CCD(1B) is claimed', () => {
    const shownFor = (i: Inputs) => pass({ ...OLD, ...i }).rules.get(VIA_IDS.pran)!.isAvailable(el('', ''));
    expect([shownFor({}), shownFor({ [claimed('80CCD1B')]: 10 }), shownFor({ [claimed('80CCD1')]: 10 })]).toEqual([false, true, true]);
  });
});

describe('Chapter VI-A limits', () => {
  it.each([
    ['80CCD(1B) 80,000', { ...OLD, ...income(500000), [claimed('80CCD1B')]: 80000 }, '80CCD1B', 50000],
    ['80CCD(1) on 10 % of a salary base of 123,456', { ...OLD, ...income(500000), [SALARY_BASE_IDS.salary]: 123456, [claimed('80CCD1')]: 20000 }, '80CCD1', 12346],
    ['80CCD(1) of "PE" on 20 % of GTI 300,000', { ...OLD, ...income(300000), [ID.employerCategory]: 'PE', [claimed('80CCD1')]: 100000 }, '80CCD1', 60000],
    ['80CCD(2) "CGOV" on 14 %', { ...OLD, ...income(900000), [ID.employerCategory]: 'CGOV', [SALARY_BASE_IDS.salary]: 1000000, [claimed('80CCD2')]: 200000 }, '80CCD2', 140000],
    ['80CCD(2) "PSU" on 10 %', { ...OLD, ...income(900000), [ID.employerCategory]: 'PSU', [SALARY_BASE_IDS.salary]: 1000000, [claimed('80CCD2')]: 200000 }, '80CCD2', 100000],
    ['80CCD(2) "PSU" in the new regime on 14 %', { ...NEW, ...income(900000), [ID.employerCategory]: 'PSU', [SALARY_BASE_IDS.salary]: 1000000, [claimed('80CCD2')]: 200000 }, '80CCD2', 140000],
    ['80CCD(2) of 1,20,000 on a salary of 24,50,000 in the new regime', { ...NEW, [ID.employerCategory]: 'OTH', [SALARY_BASE_IDS.salary]: 2450000, [claimed('80CCD2')]: 120000 }, '80CCD2', 120000],
    ['80CCD(2) "OTH" in the new regime cut to 14 % of the salary', { ...NEW, ...income(100000), [ID.employerCategory]: 'OTH', [SALARY_BASE_IDS.salary]: 500000, [claimed('80CCD2')]: 120000 }, '80CCD2', 70000],
    ['80CCD(2) without regime answers', { ...income(900000), [ID.employerCategory]: 'PSU', [SALARY_BASE_IDS.salary]: 1000000, [claimed('80CCD2')]: 200000 }, '80CCD2', 0],
    ['80CCH 400,000 against a salary of 700,000', { ...OLD, ...income(100000), [ID.employerCategory]: 'CGOV', [ID.dob]: '2004-06-15', [SALARY_BASE_IDS.salary]: 700000, [claimed('80CCH')]: 400000 }, '80CCH', 288000],
    ['80TTA "SAV" 14,000 claimed 14,000', { ...OLD, ...income(500000, os('SAV', 14000)), [claimed('80TTA')]: 14000 }, '80TTA', 10000],
    ['80TTA "SAV" 6,000 claimed 6,000', { ...OLD, ...income(500000, os('SAV', 6000)), [claimed('80TTA')]: 6000 }, '80TTA', 6000],
    ['80TTB born 1960, 20,000 + 45,000', { ...OLD, [ID.dob]: '1960-01-01', ...income(500000, os('SAV', 20000), os('IFD', 45000)), [claimed('80TTB')]: 65000 }, '80TTB', 50000],
    ['80TTB born exactly 1966-04-01', { ...OLD, [ID.dob]: '1966-04-01', ...income(500000, os('SAV', 20000)), [claimed('80TTB')]: 20000 }, '80TTB', 20000],
    ['80DDB "2" 150,000 with GTI 120,000', { ...OLD, ...income(120000), [itemOf('80DDB').node + '.Section80DDBUsrType']: '2', [claimed('80DDB')]: 150000 }, '80DDB', 100000],
    ['80DDB "1" 150,000 with GTI 120,000', { ...OLD, ...income(120000), [itemOf('80DDB').node + '.Section80DDBUsrType']: '1', [claimed('80DDB')]: 150000 }, '80DDB', 40000],
    ['80DDB with a user type outside the list', { ...OLD, ...income(120000), [itemOf('80DDB').node + '.Section80DDBUsrType']: '9', [claimed('80DDB')]: 150000 }, '80DDB', 0],
  ])('%s', (_, inputs, s, want) => {
    expect(at(pass(inputs as Inputs), eligible(s as DeductionSection))).toBe(want);
    liveEqualsWhole(inputs as Inputs);
  });

  it('an HUF: 80TTA 9,000 against savings interest of 8,000 gives 8,000', () => {
    const inputs = { ...OLD, ...income(500000, os('SAV', 8000)), [claimed('80TTA')]: 9000 };
    expect(at(pass(inputs, 'H'), eligible('80TTA'))).toBe(8000);
    liveEqualsWhole(inputs, 'H');
  });
});

describe('Chapter VI-A totals', () => {
  const typed = { [claimed('80CCD1')]: 40000, [claimed('80CCD1B')]: 60000, [claimed('80TTA')]: 5000 };

  it('the old regime sums every item and caps the eligible total at GTI', () => {
    const inputs = { ...OLD, ...income(60000, os('SAV', 5000)), [ID.employerCategory]: 'PE', ...typed };
    const e = pass(inputs);
    expect(at(e, VIA_IDS.claimedTotal)).toBe(105000);
    // 13,000 (20 % of GTI) + 50,000 + 5,000 eligible, above the GTI of 65,000.
    expect(at(e, VIA_IDS.eligibleTotal)).toBe(65000);
    liveEqualsWhole(inputs);
  });

  it('GTI 0 leaves every eligible amount but 80CCH at 0, the claims as typed', () => {
    const inputs = { ...OLD, [ID.employerCategory]: 'CGOV', [ID.dob]: '2004-06-15', [SALARY_BASE_IDS.salary]: 50000, [claimed('80CCH')]: 10000, ...typed };
    // The salary of 50,000 is used up by the standard deduction: GTI 0.
    const e = pass(inputs);
    expect(ITEMS.filter((i) => i.section !== '80CCH').map((i) => at(e, i.eligible) ?? 0).every((v) => v === 0)).toBe(true);
    expect([at(e, claimed('80CCD1')), at(e, eligible('80CCH')), at(e, VIA_IDS.eligibleTotal)]).toEqual([40000, 10000, 0]);
  });

  it('the new regime takes only 80CCD(2) and 80CCH', () => {
    const inputs = {
      ...NEW, ...income(500000), [ID.employerCategory]: 'CGOV', [ID.dob]: '2004-06-15', [SALARY_BASE_IDS.salary]: 100000,
      [claimed('80CCD2')]: 20000, [claimed('80CCH')]: 30000, ...typed,
    };
    const e = pass(inputs);
    expect([at(e, claimed('80CCD1')), at(e, claimed('80TTA'))]).toEqual([0, 0]);
    expect([at(e, VIA_IDS.claimedTotal), at(e, VIA_IDS.eligibleTotal)]).toEqual([50000, 14000 + 30000]);
    liveEqualsWhole(inputs);
  });

  it('a claim loaded from a draft, its screen never saved, survives a switch to the new regime and back', () => {
    const id = claimed('80CCD1');
    const e = pass({ ...OLD, ...income(500000), [SALARY_BASE_IDS.salary]: 1000000, [id]: 40000 });
    e.change(REGIME_FIELDS.currentOld, 'N');
    expect(at(e, id)).toBe(0);
    e.change(REGIME_FIELDS.currentOld, 'Y');
    expect([at(e, id), at(e, eligible('80CCD1'))]).toEqual([40000, 40000]);
  });

  it('a saved typed claim survives a switch to the new regime and back', () => {
    const e = pass({ ...OLD, ...income(500000), [SALARY_BASE_IDS.salary]: 1000000 });
    const id = claimed('80CCD1');
    e.change(id, 40000);
    e.rules.get(id)!.saveValidation(el(id, 40000));
    e.change(REGIME_FIELDS.currentOld, 'N');
    expect([at(e, id), at(e, VIA_IDS.claimedTotal)]).toEqual([0, 0]);
    e.change(REGIME_FIELDS.currentOld, 'Y');
    expect([at(e, id), at(e, eligible('80CCD1')), at(e, VIA_IDS.eligibleTotal)]).toEqual([40000, 40000, 40000]);
  });

  it('deleting the 80CCD(1) card leaves its claim 0, also after a regime round trip', () => {
    const e = pass({ ...OLD, ...income(500000), [SALARY_BASE_IDS.salary]: 1000000 });
    const id = claimed('80CCD1');
    e.change(id, 40000);
    e.rules.get(id)!.saveValidation(el(id, 40000));
    // What the card's Delete does: the item's data removed, its remembered claim set to 0.
    e.record.deleteJSONDataBykey(itemOf('80CCD1').node);
    clearGlobalVariables(e.globalVariables, itemOf('80CCD1').node, 'ITR4', '2026');
    e.triggerAllFormulae();
    expect([num(at(e, id)), num(at(e, eligible('80CCD1'))), at(e, VIA_IDS.claimedTotal)]).toEqual([0, 0, 0]);
    e.change(REGIME_FIELDS.currentOld, 'N');
    e.change(REGIME_FIELDS.currentOld, 'Y');
    expect([num(at(e, id)), at(e, VIA_IDS.eligibleTotal)]).toEqual([0, 0]);
  });

  it('C18b is always 0', () => {
    const e = pass({ ...OLD, ...income(500000), [VIA_IDS.otherClaimed]: 7000 });
    expect([at(e, VIA_IDS.otherClaimed), at(e, VIA_IDS.otherEligible)]).toEqual([0, 0]);
  });
});

describe('Chapter VI-A claims from schedules', () => {
  const r80C = (...amounts: number[]) => amounts.map((a, k) => ({ Amount: a, IdentificationNo: `P${k}` }));
  const r80CCC = (...amounts: number[]) => amounts.map((a) => ({ TypeofIdentifier: 'x', NameofIdentifier: 'y', Amount: a }));
  const ROWS_80C = 'Total_Deductions.ScheduleVIA.Sec80C.Schedule80C.Schedule80CDtls';
  const ROWS_80CCC = 'Total_Deductions.ScheduleVIA.Sec80CCC.Schedule80CCC.PensionContribution80CCC';

  it.each([
    [500000, [120000, 30000, 0]],
    [100000, [100000, 0, 0]],
  ])('GTI %d with 80C 120,000, 80CCC 50,000 and 80CCD(1) 40,000 share the 150,000 in that order', (gti, want) => {
    const inputs = {
      ...OLD, ...income(gti), [ID.employerCategory]: 'PE',
      [ROWS_80C]: r80C(100000, 20000), [ROWS_80CCC]: r80CCC(50000), [claimed('80CCD1')]: 40000,
    };
    const e = pass(inputs);
    expect([at(e, claimed('80C')), at(e, claimed('80CCC'))]).toEqual([120000, 50000]);
    expect((['80C', '80CCC', '80CCD1'] as const).map((s) => at(e, eligible(s)))).toEqual(want);
    liveEqualsWhole(inputs);
  });

  it('deleting every 80C row sets the claim to 0, or back to a figure that came without rows', () => {
    const e = pass({ ...OLD, ...income(500000), [ROWS_80C]: r80C(70000) });
    expect(at(e, claimed('80C'))).toBe(70000);
    e.change(ROWS_80C, []);
    expect([at(e, claimed('80C')), at(e, eligible('80C'))]).toEqual([0, 0]);
    const prefilled = pass({ ...OLD, ...income(500000), [ROWS_80C]: r80C(70000) });
    prefilled.globalVariables.set('Sec80C', 45000);
    prefilled.change(ROWS_80C, []);
    expect(at(prefilled, claimed('80C'))).toBe(45000);
    // A stored figure without rows stays, and comes back after a regime round trip.
    const noRows = pass({ ...OLD, ...income(500000), [claimed('80C')]: 45000 });
    expect(at(noRows, claimed('80C'))).toBe(45000);
    noRows.change(REGIME_FIELDS.currentOld, 'N');
    noRows.change(REGIME_FIELDS.currentOld, 'Y');
    expect(at(noRows, claimed('80C'))).toBe(45000);
  });

  it('80C rows survive a switch to the new regime and back', () => {
    const e = pass({ ...OLD, ...income(500000), [ROWS_80C]: r80C(70000) });
    e.change(REGIME_FIELDS.currentOld, 'N');
    expect([at(e, claimed('80C')), at(e, VIA_IDS.claimedTotal)]).toEqual([0, 0]);
    e.change(REGIME_FIELDS.currentOld, 'Y');
    expect([at(e, claimed('80C')), at(e, eligible('80C'))]).toEqual([70000, 70000]);
  });

  it.each([
    ['80DD', 'Sec80DD.Schedule80DD', '2', 100000, 100000],
    ['80DD', 'Sec80DD.Schedule80DD', '1', 500000, 75000],
    ['80U', 'Sec80U.Schedule80U', '2', 100000, 100000],
  ])('%s nature "%s" with GTI %d gives %d', (s, node, nature, gti, want) => {
    const inputs = { ...OLD, ...income(gti), [`Total_Deductions.ScheduleVIA.${node}.NatureOfDisability`]: nature };
    const e = pass(inputs);
    expect([at(e, claimed(s as DeductionSection)), at(e, eligible(s as DeductionSection))]).toEqual([want, want]);
    expect(at(e, `Total_Deductions.ScheduleVIA.${node}.DeductionAmount`)).toBe(want);
    liveEqualsWhole(inputs);
  });
});

describe('Schedule 80D', () => {
  const H = 'Total_Deductions.ScheduleVIA.Sec80D.Schedule80D.Sec80DSelfFamSrCtznHealth.';
  const ins = (...amounts: number[]) => amounts.map((a, k) => ({ InsurerName: 'I', PolicyNo: `P${k}`, HealthInsAmt: a }));
  const self = H + 'Sec80DSelfFamHIDtls.Sch80DInsDtls';
  const parentsSr = H + 'Sec80DParentsSrCtznHIDtls.Sch80DInsDtls';

  it.each([
    ['30,000 + 3,000 and 40,000 + 20,000', 500000, { [H + 'PrevHlthChckUpSlfFam']: 3000, [self]: ins(30000) }, 25000, 50000, 75000],
    ['GTI 40,000 caps them', 40000, { [H + 'PrevHlthChckUpSlfFam']: 3000, [self]: ins(30000) }, 25000, 50000, 40000],
  ])('%s', (_, gti, selfSide, selfAmount, parentsAmount, want) => {
    const inputs = {
      ...OLD, ...income(gti), [H + 'SeniorCitizenFlag']: 'N', [H + 'ParentsSeniorCitizenFlag']: 'Y',
      ...selfSide, [parentsSr]: ins(40000, 20000),
    };
    const e = pass(inputs);
    expect([at(e, H + 'SelfAndFamily'), at(e, H + 'ParentsSeniorCitizen')]).toEqual([selfAmount, parentsAmount]);
    expect([at(e, H + 'EligibleAmountOfDedn'), at(e, claimed('80D')), at(e, eligible('80D'))]).toEqual([want, want, want]);
    liveEqualsWhole(inputs);
  });

  it('a flag closing a block sets its amounts to 0; an HUF answers "P" for parents', () => {
    const inputs = { ...OLD, ...income(500000), [H + 'SeniorCitizenFlag']: 'Y', [H + 'PrevHlthChckUpSlfFam']: 3000, [self]: ins(30000) };
    const e = pass(inputs);
    expect([at(e, H + 'HealthInsPremSlfFam'), at(e, H + 'PrevHlthChckUpSlfFam'), at(e, claimed('80D'))]).toEqual([0, 0, 0]);
    expect(at(pass({ ...OLD }, 'H'), H + 'ParentsSeniorCitizenFlag')).toBe('P');
    expect(at(pass({}, 'F'), H + 'SeniorCitizenFlag')).toBe('S');
  });
});

describe('Chapter VI-A loans', () => {
  const loan = (s: string, interest: number) => ({
    LoanTknFrom: 'B', BankOrInstnName: 'Bank', LoanAccNoOfBankOrInstnRefNo: 'A1', DateofLoan: '2020-01-01',
    TotalLoanAmt: 1000000, LoanOutstndngAmt: 1, [`Interest${s}`]: interest,
  });
  const rows = (s: string) => `Total_Deductions.ScheduleVIA.Sec${s}.Schedule${s}.Schedule${s}Dtls`;

  it.each([
    [1000000, 60000],
    [30000, 30000],
    [0, 0],
  ])('80E: a claim of 60,000 with GTI %d gives %d', (gti, want) => {
    const inputs = { ...OLD, ...(gti ? income(gti) : {}), [rows('80E')]: [loan('80E', 25000), loan('80E', 35000)] };
    const e = pass(inputs);
    expect([at(e, claimed('80E')), at(e, eligible('80E'))]).toEqual([60000, want]);
    liveEqualsWhole(inputs);
  });

  it('80EEA is closed once 80EE allows something; 80EE is capped at 50,000', () => {
    const inputs = { ...OLD, ...income(1000000), [rows('80EE')]: [loan('80EE', 70000)], [rows('80EEA')]: [loan('80EEA', 90000)] };
    const e = pass(inputs);
    expect([at(e, eligible('80EE')), at(e, eligible('80EEA'))]).toEqual([50000, 0]);
    expect(e.rules.get(itemOf('80EEA').node)!.isAvailable(el('', ''))).toBe(false);
  });

  it('deleting every 80E row does not leave the old total', () => {
    const e = pass({ ...OLD, ...income(500000), [rows('80E')]: [loan('80E', 25000)] });
    e.change(rows('80E'), []);
    expect([at(e, claimed('80E')), at(e, eligible('80E'))]).toEqual([0, 0]);
  });
});

describe('80GG', () => {
  const allowance = (nature: string) => ({ [SALARY_BASE_IDS.allowances]: [{ SalNatureDesc: nature, SalOthAmount: 1000 }] });
  it.each([
    ['rent 100,000, GTI 500,000, others 100,000', 500000, {}, 100000, 60000],
    ['the same with a 10(13A) allowance', 500000, allowance('10(13A)'), 100000, 55000],
    ['30,000 with GTI 90,000 and no other deduction', 90000, {}, 0, 21000],
    ['a tenth with a fraction', 90002, {}, 0, 20999],
  ])('%s', (_, gti, more, ccd1b, want) => {
    const inputs = {
      ...OLD, ...income(gti), ...more, [ID.employerCategory]: 'PE',
      [claimed('80CCD1B')]: ccd1b ? 50000 : 0, [claimed('80CCD1')]: ccd1b ? ccd1b - 50000 : 0,
      [claimed('80GG')]: gti === 500000 ? 100000 : 30000,
    };
    const e = pass(inputs);
    expect(at(e, eligible('80GG'))).toBe(want);
    liveEqualsWhole(inputs);
  });

  it.each([
    ['rent 60,000 on a total income before it of 4,50,000: 15,000', 450000, {}, 0, 60000, 15000],
    ['rent 1,20,000, GTI 6,00,000, others 1,50,000: 60,000', 600000, {}, 150000, 120000, 60000],
    ['the same with a 10(13A) allowance: 55,000', 600000, allowance('10(13A)'), 150000, 120000, 55000],
  ])('%s', (_, gti, more, others, rent, want) => {
    const inputs = {
      ...OLD, ...income(gti), ...more, [ID.employerCategory]: 'PE',
      [claimed('80CCD1B')]: others ? 50000 : 0, [claimed('80CCD1')]: others ? others - 50000 : 0, [claimed('80GG')]: rent,
    };
    expect(at(pass(inputs), eligible('80GG'))).toBe(want);
  });

  it('80CCH is not among the other deductions', () => {
    const inputs = {
      ...OLD, ...income(500000), [ID.employerCategory]: 'CGOV', [ID.dob]: '2004-06-15', [SALARY_BASE_IDS.salary]: 1000000,
      // Rent of 2,00,000: less 10 % of the total income it reads, 55,000; with 80CCH among the others it would be 60,000.
      [claimed('80CCH')]: 200000, [claimed('80GG')]: 200000,
    };
    expect(at(pass(inputs), eligible('80GG'))).toBe(55000);
  });
});

describe('80GGC', () => {
  const ROWS = 'Total_Deductions.ScheduleVIA.Sec80GGC.Schedule80GGC.Schedule80GGCDetails';
  const T = 'Total_Deductions.ScheduleVIA.Sec80GGC.Schedule80GGC.';
  const gift = (cash: number, other: number) => ({ DonationDate: '2025-06-01', ContributionAmountGrp: { DonationAmtCash: cash, DonationAmtOtherMode: other }, PoliticalPartyName: 'P' });

  /** A row's amount entered, then the party's name (emptied while the row has no amount), gives the whole pass. */
  const cellLast = (inputs: Inputs, before: object[], cell: string, value: number) => {
    const e = pass({ ...inputs, [ROWS]: before });
    e.change(cell, value);
    e.change(cell.replace(/ContributionAmountGrp\.\w+$/, 'PoliticalPartyName'), 'P');
    expect(shown(e)).toEqual(shown(pass(inputs)));
  };

  it('cash of 10,000 gives 0', () => {
    const inputs = { ...OLD, ...income(500000), [ROWS]: [gift(10000, 0)] };
    const e = pass(inputs);
    expect([at(e, claimed('80GGC')), at(e, eligible('80GGC')), at(e, `${ROWS}.0.EligibleDonationAmt`)]).toEqual([10000, 0, 0]);
    cellLast(inputs, [gift(0, 0)], `${ROWS}.0.ContributionAmountGrp.DonationAmtCash`, 10000);
  });

  it('two other-mode rows of 10,000 with GTI 5,000: schedule total 5,000, eligible 80GGC 10,000', () => {
    const inputs = { ...OLD, ...income(5000), [ROWS]: [gift(0, 10000), gift(0, 10000)] };
    const e = pass(inputs);
    expect([at(e, T + 'TotalEligibleDonationAmt80GGC'), at(e, eligible('80GGC')), at(e, T + 'TotalDonationsUs80GGC')]).toEqual([5000, 10000, 20000]);
    expect(at(e, VIA_IDS.eligibleTotal)).toBe(5000);
    cellLast(inputs, [gift(0, 10000), gift(0, 0)], `${ROWS}.1.ContributionAmountGrp.DonationAmtOtherMode`, 10000);
  });
});

describe('Chapter VI-A in the prepared return', () => {
  const chapter = (e: FormEngine) => {
    e.modifyInternalJSON();
    const d = ((e.generateReturnDocument()['ITR'] as Record<string, Record<string, unknown>>)['ITR4']!['IncomeDeductions'] ?? {}) as Record<string, Record<string, unknown>>;
    return [d['UsrDeductUndChapVIA'] ?? {}, d['DeductUndChapVIA'] ?? {}];
  };
  const SECTIONS = ['Section80C', 'Section80CCC', 'Section80CCDEmployeeOrSE', 'Section80CCD1B', 'Section80CCDEmployer', 'Section80D', 'Section80DD', 'Section80DDB',
    'Section80E', 'Section80EE', 'Section80EEA', 'Section80EEB', 'Section80G', 'Section80GG', 'Section80GGC', 'Section80TTA', 'Section80TTB', 'Section80U', 'AnyOthSec80CCH'];

  it('carries every claimed and eligible amount as 0 without deductions', () => {
    for (const part of chapter(pass({ ...OLD, ...income(500000) }))) {
      for (const k of SECTIONS) expect(part[k], k).toBe(0);
    }
  });

  it('exports an item hidden by the regime as 0 and without rows', () => {
    const e = pass({ ...NEW, ...income(500000), [claimed('80C')]: 50000, 'Total_Deductions.ScheduleVIA.Sec80C.Schedule80C.Schedule80CDtls': [{ Amount: 50000, IdentificationNo: 'P1' }] });
    const [usr, sys] = chapter(e);
    expect([usr['Section80C'], sys['Section80C']]).toEqual([0, 0]);
    e.modifyInternalJSON();
    const out = (e.generateReturnDocument()['ITR'] as Record<string, Record<string, unknown>>)['ITR4']!;
    expect(out['Schedule80C']).toBeUndefined();
  });
});

describe('claims set aside across a draft reopened in the new regime', () => {
  it('a saved 80CCD(1B) of 40000 comes back when the reopened return switches to the old regime', () => {
    const id = claimed('80CCD1B');
    const e = pass({ ...OLD, ...income(500000) });
    e.change(id, 40000);
    e.rules.get(id)!.saveValidation(el(id, 40000));
    e.change(REGIME_FIELDS.currentOld, 'N');
    const reopened = reopenedDraft(e, () => registerITR4('2026-07-15'));
    expect(at(reopened, id) ?? 0).toBe(0);
    reopened.change(REGIME_FIELDS.currentOld, 'Y');
    expect([at(reopened, id), at(reopened, eligible('80CCD1B'))]).toEqual([40000, 40000]);
  });
});
