import { ID } from './ids';
import { computeAll } from './compute';
import { typeOver } from './interest';
import { SECTION_FIELDS } from './deduction-rules';
import { donations80G, contributions80GGC, eligible80GRow } from './donations';
import { allowedDeductions, DeductionInput, health80D } from './deductions';
import { Globals, MapValues } from 'orvane-shared/lib/form-kit/values';

const BELOW60 = '1990-01-01';
const SENIOR = '1960-01-01';
const SUPER = '1940-01-01';

/** A return with other-source income `income` (no salary, so every rupee reaches total income). */
function ret(o: { regime: 'N' | 'Y'; dob?: string; income: number; gain112A?: number; date?: string; section?: string }) {
  const v = new MapValues()
    .set(ID.regime, o.regime)
    .set(ID.dob, o.dob ?? BELOW60)
    .set(ID.employerCategory, 'NA')
    .set(ID.returnSection, o.section ?? '11')
    .set(ID.seventhProviso, 'N')
    .set(ID.otherSources, [{ OthSrcNatureDesc: 'OTH', OthSrcOthAmount: o.income }]);
  if (o.gain112A) v.set(ID.sale112A, o.gain112A).set(ID.cost112A, 0);
  const g: Globals = new Map([['systemDate', o.date ?? '2026-07-31']]);
  return { v, g };
}

describe('ITR-1 tax computation', () => {
  it.each([
    // regime, dob, slab income, 112A gain, total income, tax, rebate, cess, net
    ['N', BELOW60, 1200000, 0, 1200000, 60000, 60000, 0, 0],
    ['N', BELOW60, 1210000, 0, 1210000, 61500, 51500, 400, 10400],
    ['N', BELOW60, 1275000, 0, 1275000, 71250, 0, 2850, 74100],
    ['Y', BELOW60, 500000, 0, 500000, 12500, 12500, 0, 0],
    ['Y', BELOW60, 500010, 0, 500010, 12502, 0, 500, 13002],
    ['Y', SENIOR, 300000, 0, 300000, 0, 0, 0, 0],
    ['Y', SUPER, 500000, 0, 500000, 0, 0, 0, 0],
    ['Y', BELOW60, 400000, 90000, 490000, 7500, 7500, 0, 0],
    ['Y', BELOW60, 512345, 0, 512350, 14970, 0, 599, 15569],
  ] as const)('%s regime, born %s, income %s + 112A %s', (regime, dob, income, gain, ti, slab, rebate, cess, net) => {
    const { v, g } = ret({ regime, dob, income, gain112A: gain });
    computeAll(v, g);
    expect(v.n(ID.totalIncome)).toBe(ti);
    expect(v.n(ID.slabTax)).toBe(slab);
    expect(v.n(ID.rebate)).toBe(rebate);
    expect(v.n(ID.cess)).toBe(cess);
    expect(v.n(ID.netTax)).toBe(net);
  });

  it('keeps the slab rows for the screen', () => {
    const { v, g } = ret({ regime: 'N', income: 1210000 });
    computeAll(v, g);
    expect(g.get('TaxCalc')).toEqual([
      { slab: '4_Y', value: 20000 }, { slab: '8_Y', value: 40000 }, { slab: '12_Y_1', value: 1500 },
    ]);
  });

  it('splits payments into advance and self-assessment tax and finds the refund', () => {
    const { v, g } = ret({ regime: 'N', income: 300000 });
    v.set(ID.taxPayments, [{ DateDep: '2026-03-31', Amt: 1000 }, { DateDep: '2026-04-01', Amt: 234 }]);
    computeAll(v, g);
    expect(v.n(ID.advanceTax)).toBe(1000);
    expect(v.n(ID.selfAssessmentTax)).toBe(234);
    expect(v.n(ID.refund)).toBe(1230);
    expect(v.data.has(ID.balancePayable)).toBe(false);
    expect(v.n(ID.bankRefund)).toBe(1230);
  });

  it('balance payable replaces the refund, which the bank block still carries as 0', () => {
    const { v, g } = ret({ regime: 'N', income: 1210000 });
    computeAll(v, g);
    // Net 10400; 234C on 1500, 4600, 7800, 10400: 45 + 138 + 234 + 104 = 521; 234B 4 x 104 = 416: 11337 due.
    expect(v.n(ID.int234C)).toBe(521);
    expect(v.n(ID.int234B)).toBe(416);
    expect(v.n(ID.balancePayable)).toBe(11340);
    expect(v.data.has(ID.refund)).toBe(false);
    expect(v.n(ID.bankRefund)).toBe(0);
  });
});

describe('ITR-1 interest and fees', () => {
  function withNetTax(date: string, dob = BELOW60, section = '11') {
    // New regime, 1200000 < income: tax at 1500000 is 105000, cess 4200: 109200. TDS brings N to 50000.
    const { v, g } = ret({ regime: 'N', dob, income: 1500000, date, section });
    v.set(ID.tdsSalary, 59200);
    return { v, g };
  }
  it('filing on the due date: 234B for four months, no 234A or 234F', () => {
    const { v, g } = withNetTax('2026-07-31');
    v.set(ID.taxPayments, [{ DateDep: '2025-06-15', Amt: 0 }]);
    computeAll(v, g);
    expect(v.n(ID.netTax) - 59200).toBe(50000);
    expect(v.n(ID.int234A)).toBe(0);
    expect(v.n(ID.fee234F)).toBe(0);
    // The 234C interest is owed from the start but 234B runs on the tax alone.
    expect(v.n(ID.int234B)).toBe(2000);
  });
  it('filing a day late: 234A for one month, 234B for five, fee 5000', () => {
    const { v, g } = withNetTax('2026-08-01');
    computeAll(v, g);
    expect(v.n(ID.int234A)).toBe(500);
    expect(v.n(ID.int234B)).toBe(2500);
    expect(v.n(ID.fee234F)).toBe(5000);
    expect((g.get('234ACalc') as { delay: number }).delay).toBe(1);
  });
  it('no 234B or 234C for a senior; 234A still accrues', () => {
    const { v, g } = withNetTax('2026-08-01', '1966-04-01');
    computeAll(v, g);
    expect(v.n(ID.int234B)).toBe(0);
    expect(v.n(ID.int234C)).toBe(0);
    expect(v.n(ID.int234A)).toBe(500);
    expect(Object.values(g.get('234CCalc') as object).every((q) => Object.values(q).every((x) => x === 0))).toBe(true);
  });
  it('234C on unpaid instalments below 60', () => {
    const { v, g } = withNetTax('2026-07-31');
    computeAll(v, g);
    // Tax by every window 109200 - 59200 = 50000: 3 % of 7500, 22500, 37500 and 1 % of 50000.
    expect(v.n(ID.int234C)).toBe(225 + 675 + 1125 + 500);
  });
  it('advance tax of 90 % removes 234B', () => {
    const { v, g } = withNetTax('2026-08-01');
    v.set(ID.taxPayments, [{ DateDep: '2026-03-10', Amt: 45000 }]);
    computeAll(v, g);
    expect(v.n(ID.int234B)).toBe(0);
    expect(v.n(ID.int234A)).toBe(50);
  });
  it('a revised return filed in January 2027 pays the 234I fee', () => {
    const { v, g } = ret({ regime: 'N', income: 600000, date: '2027-01-15', section: '17' });
    v.set(ID.origFiledDate, '2026-07-20');
    computeAll(v, g);
    expect(v.n(ID.fee234I)).toBe(5000);
    expect(v.n(ID.fee234F)).toBe(0);
  });
  it.each(['14', '16', '20'])('section %s pays no 234F', (section) => {
    const { v, g } = ret({ regime: 'N', income: 600000, date: '2027-01-15', section });
    computeAll(v, g);
    expect(v.n(ID.fee234F)).toBe(0);
  });
  it('a typed 234A survives while the computation is unchanged', () => {
    const { v, g } = withNetTax('2026-08-01');
    computeAll(v, g);
    expect(v.n(ID.int234A)).toBe(500);
    typeOver(v, g, '234A', 400);
    computeAll(v, g);
    computeAll(v, g);
    expect(v.n(ID.int234A)).toBe(400);
    expect(g.get('234AUpdated')).toBe(true);
    // More unpaid tax: the computation moves on and the typed amount gives way.
    v.set(ID.tdsSalary, 49200);
    computeAll(v, g);
    expect(v.n(ID.int234A)).toBe(600);
    expect(g.get('234AUpdated')).toBe(false);
  });
});

describe('ITR-1 income limits', () => {
  it('salary: standard deduction by regime, house property loss capped', () => {
    const mk = (regime: 'N' | 'Y') => new MapValues()
      .set(ID.regime, regime).set(ID.dob, BELOW60).set(ID.employerCategory, 'OTH')
      .set(ID.salary, 600000)
      .set(ID.properties, [{ IfLetOut: 'S', Rentdetails: { ScheduleUs24B: { ScheduleUs24BDtls: [{ InterestUs24B: 250000 }] } } }]);
    const vn = computeAll(mk('N'), new Map());
    const vo = computeAll(mk('Y'), new Map());
    expect(vn.n(ID.standardDeduction)).toBe(75000);
    expect(vo.n(ID.standardDeduction)).toBe(50000);
    expect(vo.n(ID.incomeHP)).toBe(-200000);
    expect(vo.n(ID.gti)).toBe(350000);
    expect(vn.n(ID.gti)).toBe(525000);
  });
  it('the 112A gain is capped', () => {
    const { v, g } = ret({ regime: 'N', income: 0, gain112A: 200000 });
    computeAll(v, g);
    expect(v.n(ID.gain112A)).toBe(125000);
  });
  it('family pension deduction 57(iia)', () => {
    const { v, g } = ret({ regime: 'N', income: 0 });
    v.set(ID.otherSources, [{ OthSrcNatureDesc: 'FAP', OthSrcOthAmount: 90000, DeductionUs57iia_Dummy1: 25000 }]);
    computeAll(v, g);
    expect(v.n(ID.incomeOS)).toBe(65000);
  });
});

describe('ITR-1 deductions and donations', () => {
  const base: DeductionInput = {
    regime: 'old', age: 'below60', dob: BELOW60, category: 'OTH', gti: 1000000, salary: 1000000, profits: 0,
    exemptAllowances: 0, hasHraAllowance: false, savingsInterest: 0, depositInterest: 0, nature80DD: '', nature80U: '',
    userType80DDB: '', donations: { g: 0, gga: 0, ggc: 0 }, claims: {},
  };
  it.each([
    [{ claims: { '80C': 200000, '80CCC': 50000 } }, { '80C': 150000, '80CCC': 0 }],
    [{ category: 'CGOV', claims: { '80CCD2': 150000 } }, { '80CCD2': 140000 }],
    [{ category: 'CGOV', regime: 'new', claims: { '80CCD2': 150000 } }, { '80CCD2': 140000 }],
    [{ claims: { '80CCD2': 150000 } }, { '80CCD2': 100000 }],
    [{ savingsInterest: 12000, claims: { '80TTA': 12000 } }, { '80TTA': 10000, '80TTB': 0 }],
    [{ age: 'senior', savingsInterest: 12000, depositInterest: 50000, claims: { '80TTB': 60000 } }, { '80TTA': 0, '80TTB': 50000 }],
    [{ gti: 400000, claims: { '80GG': 70000 } }, { '80GG': 30000 }],
    [{ gti: 450000, claims: { '80GG': 60000 } }, { '80GG': 15000 }],
    [{ gti: 600000, claims: { '80C': 150000, '80GG': 120000 } }, { '80GG': 60000 }],
    [{ gti: 600000, hasHraAllowance: true, claims: { '80C': 150000, '80GG': 120000 } }, { '80GG': 55000 }],
    [{ regime: 'new', salary: 2450000, gti: 2375000, claims: { '80CCD2': 120000 } }, { '80CCD2': 120000 }],
    [{ regime: 'new', salary: 500000, claims: { '80CCD2': 120000 } }, { '80CCD2': 70000 }],
    [{ salary: 500000, claims: { '80CCD2': 120000 } }, { '80CCD2': 50000 }],
    [{ regime: 'new', claims: { '80C': 150000, '80D': 25000 } }, { '80C': 0, '80D': 0 }],
    [{ category: 'CGOV', dob: '2000-01-01', salary: 800000, claims: { '80CCH': 400000 } }, { '80CCH': 288000 }],
    [{ nature80DD: '2', gti: 100000 }, { '80DD': 100000 }],
  ] as Array<[Partial<DeductionInput>, Record<string, number>]>)('%o allows %o', (over, want) => {
    const a = allowedDeductions({ ...base, ...over }) as Record<string, number>;
    for (const [k, x] of Object.entries(want)) expect(a[k]).toBe(x);
  });
  it('80D by the senior flags', () => {
    const r = health80D({
      selfFlag: 'Y', parentsFlag: 'N', selfPremium: 0, selfCheckUp: 0, selfSrPremium: 40000, selfSrCheckUp: 0,
      selfSrMedical: 20000, parentsPremium: 30000, parentsCheckUp: 0, parentsSrPremium: 0, parentsSrCheckUp: 0,
      parentsSrMedical: 0, gti: 1000000,
    });
    expect([r.selfAndFamilySenior, r.parents, r.eligible]).toEqual([50000, 25000, 75000]);
  });
  it('80G rows and limits', () => {
    expect(eligible80GRow('50N', 3000, 10000, 1e6)).toBe(5000);
    expect(eligible80GRow('100N', 1500, 0, 1e6)).toBe(1500);
    const row = (t: string, other: number) => ({ DonationType_Dummy1: t, GrpAmt: { DonationAmtCash: 0, DonationAmtOtherMode: other } });
    const r = donations80G([row('100Y', 30000), row('50Y', 40000)], 500000, 100000);
    expect(r.byType['100Y']).toBe(30000);
    expect(r.byType['50Y']).toBe(5000);
    expect(r.eligible).toBe(35000);
    expect(r.claimed).toBe(70000);
  });
  it('80GGC in cash is claimed but not allowed', () => {
    expect(contributions80GGC([{ ContributionAmountGrp: { DonationAmtCash: 10000, DonationAmtOtherMode: 0 } }], 500000)).toEqual({ claimed: 10000, allowed: 0 });
  });
  it('the allowed total feeds total income (new regime keeps 80CCD(2) only)', () => {
    const { v, g } = ret({ regime: 'N', income: 1300000 });
    v.set(ID.employerCategory, 'CGOV').set(ID.salary, 0).set(SECTION_FIELDS['80C'].claimed, 150000);
    computeAll(v, g);
    expect(v.n(ID.allowedTotal)).toBe(0);
    expect(v.n(ID.totalIncome)).toBe(1300000);
  });
});

describe('ITR-1 row amounts', () => {
  it('a let-out property, co-owned half, with a loan', () => {
    const v = new MapValues().set(ID.regime, 'N').set(ID.dob, BELOW60).set(ID.employerCategory, 'NA').set(ID.properties, [{
      IfLetOut: 'L', PropCoOwnedFlg: 'YES', AsseseeShareProperty: 50, CoOwners: [{ NameCoOwner: 'B', PercentShareProperty: 50 }],
      Rentdetails: { AnnualLetableValue: 300000, RentNotRealized: 20000, LocalTaxes: 10000, ArrearsUnrealizedRentRcvd: 5000,
        ScheduleUs24B: { ScheduleUs24BDtls: [{ InterestUs24B: 40000 }, { InterestUs24B: 10000 }] } },
    }]);
    computeAll(v, new Map());
    // 270000 balance, half owned 135000, 30 % 40500, interest 50000: 135000 - 90500 + 5000.
    expect(v.rows(ID.properties)[0]['Rentdetails']).toMatchObject({
      BalanceALV: 270000, AnnualOfPropOwned: 135000, ThirtyPercentOfBalance: 40500, IntOnBorwCap: 50000, IncomeOfHP: 49500,
    });
    expect(v.n(ID.incomeHP)).toBe(49500);
  });
  // The taxpayer's share is what the co-owners leave of 100 %, whatever was stored; rent 2,00,000 owned by that share.
  it.each([
    ['not co-owned', 'NO', [40], 100, 200000],
    ['one co-owner at 40 %', 'YES', [40], 60, 120000],
    ['two co-owners at 33.33 %', 'YES', [33.33, 33.33], 33.34, 66680],
    ['co-owners at 80 % and 60 %: nothing left (refused on save)', 'YES', [80, 60], 0, 0],
  ] as const)('co-owned share: %s', (_, flag, shares, share, owned) => {
    const v = new MapValues().set(ID.regime, 'N').set(ID.dob, BELOW60).set(ID.employerCategory, 'NA').set(ID.properties, [{
      IfLetOut: 'L', PropCoOwnedFlg: flag, AsseseeShareProperty: 100,
      CoOwners: shares.map((PercentShareProperty, i) => ({ NameCoOwner: `Co-owner ${i + 1}`, PercentShareProperty })),
      Rentdetails: { AnnualLetableValue: 200000 },
    }]);
    computeAll(v, new Map());
    expect(v.rows(ID.properties)[0]).toMatchObject({ AsseseeShareProperty: share, Rentdetails: { AnnualOfPropOwned: owned } });
  });
  it('two self-occupied properties share the interest limit in the old regime', () => {
    const loan = (x: number) => ({ IfLetOut: 'S', Rentdetails: { ScheduleUs24B: { ScheduleUs24BDtls: [{ InterestUs24B: x }] } } });
    const v = new MapValues().set(ID.regime, 'Y').set(ID.dob, BELOW60).set(ID.employerCategory, 'NA')
      .set(ID.properties, [loan(150000), loan(100000)]);
    computeAll(v, new Map());
    expect(v.rows(ID.properties).map((r) => (r['Rentdetails'] as Record<string, number>)['IntOnBorwCap'])).toEqual([150000, 50000]);
  });
  it('10(13A) exemption replaces the allowance amount in the old regime, and is dropped in the new', () => {
    const HRA = 'Gross_Total_Income.ITR1_IncomeDeductions.Income_From_Salary.ScheduleEA10_13A.';
    const mk = (regime: string) => new MapValues().set(ID.regime, regime).set(ID.dob, BELOW60).set(ID.employerCategory, 'OTH')
      .set(ID.salary, 900000).set(ID.allowances, [{ SalNatureDesc: '10(13A)', SalOthAmount: 1 }])
      .set(HRA + 'ActlHRARecv', 240000).set(HRA + 'ActlRentPaid', 300000).set(HRA + 'BasicSalary', 500000)
      .set(HRA + 'Sal40Or50Per', 250000);
    // min(240000, 300000 - 50000, 250000)
    expect(computeAll(mk('Y'), new Map()).n(ID.totalAllowances)).toBe(240000);
    expect(computeAll(mk('N'), new Map()).n(ID.totalAllowances)).toBe(0);
  });
  it('80G rows and the deduction they give', () => {
    const { v, g } = ret({ regime: 'Y', income: 500000 });
    v.set('Total_Deductions.ScheduleVIA.Sec80G.Schedule80GAllinOne.DoneeWithPan', [
      { DonationType_Dummy1: '50N', GrpAmt: { DonationAmtCash: 3000, DonationAmtOtherMode: 10000 } },
    ]);
    computeAll(v, g);
    const row = v.rows('Total_Deductions.ScheduleVIA.Sec80G.Schedule80GAllinOne.DoneeWithPan')[0];
    expect(row['GrpAmt']).toMatchObject({ DonationAmt: 13000, EligibleDonationAmt: 5000 });
    expect(row['DonationEntitled_Dummy1']).toBe('50');
    expect(v.n(SECTION_FIELDS['80G'].allowed)).toBe(5000);
    expect(v.n(ID.totalIncome)).toBe(495000);
  });
});

describe('ITR-1 claims from schedules', () => {
  it('80C from its table, or the pre-filled amount, and nothing in the new regime', () => {
    const T = 'Total_Deductions.ScheduleVIA.Sec80C.Schedule80C.Schedule80CDtls';
    const a = ret({ regime: 'Y', income: 1000000 });
    a.v.set(T, [{ Amount: 120000 }, { Amount: 80000 }]);
    computeAll(a.v, a.g);
    expect([a.v.n(SECTION_FIELDS['80C'].claimed), a.v.n(SECTION_FIELDS['80C'].allowed)]).toEqual([200000, 150000]);
    const b = ret({ regime: 'Y', income: 1000000 });
    b.g.set('Sec80C', 45000);
    computeAll(b.v, b.g);
    expect(b.v.n(SECTION_FIELDS['80C'].allowed)).toBe(45000);
    const c = ret({ regime: 'N', income: 1000000 });
    c.v.set(T, [{ Amount: 120000 }]);
    computeAll(c.v, c.g);
    expect(c.v.n(SECTION_FIELDS['80C'].claimed)).toBe(0);
  });
});
