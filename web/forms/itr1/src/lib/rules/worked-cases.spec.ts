// The worked cases and limits of the ITR-1 computation as one table through
// the registered engine; and for every case and every one of its inputs,
// entering that input last and recomputing only what it affects gives the
// same computed return as a whole pass (after the same pruning).
import { describe, expect, it } from 'vitest';
import { CLAIM_TABLES } from './claims';
import { DONATION_IDS, SECTION_FIELDS } from './deduction-rules';
import type { Section } from './deductions';
import { ID } from './ids';
import { computedValues, pruneUnavailable, wholePassITR1, type Inputs } from './engine-testing';

const BELOW60 = '1990-01-01';
const SENIOR = '1960-01-01';
const SUPER = '1940-01-01';
const V = ID.via;
const D80 = V + 'Sec80D.Schedule80D.Sec80DSelfFamSrCtznHealth.';
const TDS_OTH = 'Tax_Paid.TDSonOthThanSals.TDSonOthThanSal';
const allowed = (s: Section) => SECTION_FIELDS[s].allowed;
const claimed = (s: Section) => SECTION_FIELDS[s].claimed;
const HP0 = ID.properties + '.0.Rentdetails.';
const HP1 = ID.properties + '.1.Rentdetails.';
const G80T = V + 'Sec80G.Schedule80GAllinOne.Total_Donations.';
const GGAT = V + 'Sec80GGA.Schedule80GGACust.Schedule80GGATable.Sch80GGATotal.DonationDtlsSciRsrchRuralDev_Total.';
const GGCT = V + 'Sec80GGC.Schedule80GGC.';

/** A resident individual; no salary (category NA) unless the case gives one. */
function person(regime: 'N' | 'Y', o: { dob?: string; category?: string; section?: number } = {}): Inputs {
  return {
    [ID.regime]: regime,
    [ID.dob]: o.dob ?? BELOW60,
    [ID.employerCategory]: o.category ?? 'NA',
    [ID.returnSection]: o.section ?? 11,
    [ID.seventhProviso]: 'N',
  };
}
const other = (amount: number, more: Inputs[] = []): Inputs => ({
  [ID.otherSources]: [{ OthSrcNatureDesc: 'OTH', OthSrcOthAmount: amount }, ...more],
});
const tdsOther = (amount: number): Inputs => ({ [TDS_OTH]: [{ TotTDSOnAmtPaid: amount, ClaimOutOfTotTDSOnAmtPaid: amount }] });
const payments = (...rows: Array<[string, number]>): Inputs => ({
  [ID.taxPayments]: rows.map(([DateDep, Amt], i) => ({ DateDep, Amt, BSRCode: '0123456', SrlNoOfChaln: i + 1 })),
});
// New regime, 15 lakh: net tax 109200; TDS of 59200 leaves 50000.
const UNPAID_50000 = { ...person('N'), ...other(1500000), ...tdsOther(59200) };
const selfOccupied = (...interest: number[]): Inputs => ({
  [ID.properties]: interest.map((x) => ({
    IfLetOut: 'S', PropCoOwnedFlg: 'NO', Rentdetails: { ScheduleUs24B: { ScheduleUs24BDtls: [{ InterestUs24B: x }] } },
  })),
});
const donation = (type: string, cash: number, otherMode: number) => ({
  DonationType_Dummy1: type, DoneePAN: 'AAATA1234B', GrpAmt: { DonationAmtCash: cash, DonationAmtOtherMode: otherMode },
});
const rowsOf = (table: string, col: string, ...amounts: number[]) => ({ [table]: amounts.map((a) => ({ [col]: a })) });

// label, inputs, date of filing, expected values (null: not in the return)
const CASES: Array<[string, Inputs, string, Record<string, number | null>]> = [
  // Tax, rebate and cess.
  ['new regime, slab income 1200000', { ...person('N'), ...other(1200000) }, '2026-07-31',
    { [ID.totalIncome]: 1200000, [ID.slabTax]: 60000, [ID.rebate]: 60000, [ID.netTax]: 0 }],
  ['new regime, slab income 1210000: marginal relief', { ...person('N'), ...other(1210000) }, '2026-07-31',
    { [ID.slabTax]: 61500, [ID.rebate]: 51500, [ID.taxAfterRebate]: 10000, [ID.cess]: 400, [ID.netTax]: 10400 }],
  ['new regime, slab income 1275000: no rebate', { ...person('N'), ...other(1275000) }, '2026-07-31',
    { [ID.slabTax]: 71250, [ID.rebate]: 0 }],
  ['old regime below 60, 500000', { ...person('Y'), ...other(500000) }, '2026-07-31',
    { [ID.slabTax]: 12500, [ID.rebate]: 12500, [ID.netTax]: 0 }],
  ['old regime below 60, 500010', { ...person('Y'), ...other(500010) }, '2026-07-31',
    { [ID.totalIncome]: 500010, [ID.slabTax]: 12502, [ID.rebate]: 0 }],
  ['old regime senior, 300000', { ...person('Y', { dob: SENIOR }), ...other(300000) }, '2026-07-31',
    { [ID.slabTax]: 0, [ID.netTax]: 0 }],
  ['old regime super senior, 500000', { ...person('Y', { dob: SUPER }), ...other(500000) }, '2026-07-31',
    { [ID.slabTax]: 0, [ID.netTax]: 0 }],
  ['490000 of which a 112A gain of 90000', { ...person('Y'), ...other(400000), [ID.sale112A]: 90000, [ID.cost112A]: 0 }, '2026-07-31',
    { [ID.gtiWith112A]: 490000, [ID.totalIncome]: 490000, [ID.slabTax]: 7500, [ID.rebate]: 7500, [ID.netTax]: 0 }],
  // The new-regime rebate is tested on total income, the 112A gain included.
  ['new regime, slab income 1150000 and a 112A gain of 100000', { ...person('N'), ...other(1150000), [ID.sale112A]: 100000, [ID.cost112A]: 0 }, '2026-07-31',
    { [ID.totalIncome]: 1250000, [ID.slabTax]: 55000, [ID.rebate]: 5000, [ID.netTax]: 52000 }],
  ['new regime, slab income 1200000 and a 112A gain of 100000', { ...person('N'), ...other(1200000), [ID.sale112A]: 100000, [ID.cost112A]: 0 }, '2026-07-31',
    { [ID.slabTax]: 60000, [ID.rebate]: 0, [ID.netTax]: 62400 }],
  ['gross total income 512345 to tens', { ...person('Y'), ...other(512345) }, '2026-07-31',
    { [ID.totalIncome]: 512350, [ID.slabTax]: 14970, [ID.cess]: 599, [ID.netTax]: 15569 }],
  ['payments on 31 March and 1 April', { ...person('N'), ...other(300000), ...payments(['2026-03-31', 1000], ['2026-04-01', 234]) }, '2026-07-31',
    { [ID.advanceTax]: 1000, [ID.selfAssessmentTax]: 234, [ID.refund]: 1230, [ID.balancePayable]: null, [ID.bankRefund]: 1230 }],
  // Interest and fees.
  ['50000 unpaid, filed on the due date', UNPAID_50000, '2026-07-31',
    { [ID.int234A]: 0, [ID.fee234F]: 0, [ID.int234B]: 2000, [ID.int234C]: 2525, [ID.refund]: null }],
  ['50000 unpaid, filed a day late', UNPAID_50000, '2026-08-01',
    { [ID.int234A]: 500, [ID.int234B]: 2500, [ID.fee234F]: 5000 }],
  // May's interest on the full 50000; the payment settles 234C and two months of 234B first:
  // 3525 stays short, 1 % of it in June and July.
  ['self-assessment tax of the whole shortfall in May', { ...UNPAID_50000, ...payments(['2026-05-10', 50000]) }, '2026-07-31',
    // 500 + 500, then 1 % of the 3525 left (234C 2525 + 1000 settled first) cut to 3500: 35 + 35.
    { [ID.int234B]: 1070, [ID.int234A]: 0 }],
  ['advance tax of 90 %', { ...UNPAID_50000, ...payments(['2026-03-10', 45000]) }, '2026-08-01',
    { [ID.int234B]: 0, [ID.int234A]: 50 }],
  ['born on 1 April 1966: no 234B or 234C', { ...UNPAID_50000, [ID.dob]: '1966-04-01' }, '2026-08-01',
    { [ID.int234B]: 0, [ID.int234C]: 0, [ID.int234A]: 500 }],
  ['9999 unpaid: no 234B or 234C, 234A when late', { ...person('N'), ...other(1500000), ...tdsOther(99201) }, '2026-08-01',
    // Interest on 9999 cut to 9900.
    { [ID.int234B]: 0, [ID.int234C]: 0, [ID.int234A]: 99 }],
  ['revised return filed in January 2027', { ...person('N', { section: 17 }), ...other(600000), [ID.origFiledDate]: '2026-07-20' }, '2027-01-15',
    { [ID.fee234I]: 5000, [ID.fee234F]: 0 }],
  ...[14, 16, 20].map((section) => [`section ${section} pays no 234F`, { ...person('N', { section }), ...other(600000) }, '2027-01-15',
    { [ID.fee234F]: 0 }] as [string, Inputs, string, Record<string, number>]),
  ['late within the basic exemption: no 234F', { ...person('N'), ...other(300000) }, '2026-09-15', { [ID.fee234F]: 0 }],
  ['late at 500000 or less: 234F of 1000', { ...person('Y'), ...other(450000) }, '2026-09-15', { [ID.fee234F]: 1000 }],
  // Income limits.
  ['old regime, salary 600000: standard deduction 50000', { ...person('Y', { category: 'OTH' }), [ID.salary]: 600000 }, '2026-07-31',
    { [ID.netSalary]: 600000, [ID.standardDeduction]: 50000, [ID.incomeFromSalary]: 550000 }],
  ['new regime, salary 600000: standard deduction 75000', { ...person('N', { category: 'OTH' }), [ID.salary]: 600000 }, '2026-07-31',
    { [ID.standardDeduction]: 75000, [ID.incomeFromSalary]: 525000 }],
  ['net salary 40000: standard deduction 40000', { ...person('N', { category: 'OTH' }), [ID.salary]: 40000 }, '2026-07-31',
    { [ID.standardDeduction]: 40000, [ID.incomeFromSalary]: 0 }],
  ['category NA: salary off, family pension counts',
    { ...person('N'), [ID.salary]: 500000, [ID.otherSources]: [{ OthSrcNatureDesc: 'FAP', OthSrcOthAmount: 60000, DeductionUs57iia_Dummy1: 20000 }] },
    '2026-07-31', { [ID.grossSalary]: 0, [ID.incomeFromSalary]: 0, [ID.deduction57iia]: 20000, [ID.incomeOS]: 40000, [ID.gti]: 40000 }],
  ['two self-occupied homes share the 2 lakh', { ...person('Y'), ...other(900000), ...selfOccupied(150000, 120000) }, '2026-07-31',
    { [HP0 + 'IntOnBorwCap']: 150000, [HP1 + 'IntOnBorwCap']: 50000, [ID.incomeHP]: -200000 }],
  ['the first home takes the whole 2 lakh', { ...person('Y'), ...other(900000), ...selfOccupied(250000, 120000) }, '2026-07-31',
    { [HP0 + 'IntOnBorwCap']: 200000, [HP1 + 'IntOnBorwCap']: 0 }],
  ['let out, half owned, local taxes',
    { ...person('Y'), [ID.properties]: [{ IfLetOut: 'L', PropCoOwnedFlg: 'YES', AsseseeShareProperty: 50, CoOwners: [{ NameCoOwner: 'B', PercentShareProperty: 50 }], Rentdetails: { AnnualLetableValue: 300000, LocalTaxes: 20000 } }] },
    '2026-07-31', { [HP0 + 'BalanceALV']: 280000, [HP0 + 'AnnualOfPropOwned']: 140000, [HP0 + 'ThirtyPercentOfBalance']: 42000, [ID.incomeHP]: 98000 }],
  ...(['Y', 'N'] as const).map((regime) => [`a house-property loss of 350000, ${regime === 'Y' ? 'old' : 'new'} regime`,
    { ...person(regime), ...other(1000000), [ID.properties]: [{ IfLetOut: 'L', PropCoOwnedFlg: 'NO',
      Rentdetails: { AnnualLetableValue: 100000, ScheduleUs24B: { ScheduleUs24BDtls: [{ InterestUs24B: 420000 }] } } }] },
    '2026-07-31', { [HP0 + 'IncomeOfHP']: -350000, [ID.incomeHP]: -200000, [ID.gti]: regime === 'Y' ? 800000 : 1000000 }] as [string, Inputs, string, Record<string, number>]),
  ['dividends by instalment window',
    { ...person('N'), [ID.otherSources]: [{ OthSrcNatureDesc: 'DIV', DividendInc: { DateRange: { Upto15Of6: 1000, Upto15Of9: 0, Up16Of9To15Of12: 2000, Up16Of12To15Of3: 0, Up16Of3To31Of3: 500 } } }] },
    '2026-07-31', { [ID.otherSources + '.0.OthSrcOthAmount']: 3500, [ID.incomeOS]: 3500 }],
  ['a 112A gain of 125000', { ...person('N'), ...other(100000), [ID.sale112A]: 225000, [ID.cost112A]: 100000 }, '2026-07-31',
    { [ID.gain112A]: 125000, [ID.gtiWith112A]: 225000, [ID.slabTax]: 0 }],
  // Deduction limits (old regime unless stated).
  ['80C table of 200000, then pension of 50000',
    { ...person('Y'), ...other(1000000), ...rowsOf(CLAIM_TABLES['80C'][0], 'Amount', 120000, 80000), ...rowsOf(CLAIM_TABLES['80CCC'][0], 'Amount', 50000) },
    '2026-07-31', { [V + 'Sec80C.Schedule80C.TotalAmt']: 200000, [claimed('80C')]: 200000, [allowed('80C')]: 150000, [claimed('80CCC')]: 50000, [allowed('80CCC')]: 0, [ID.allowedTotal]: 150000 }],
  ...(['Y', 'N'] as const).map((regime) => [`80CCD(2) of a central government employee, ${regime === 'Y' ? 'old' : 'new'} regime`,
    { ...person(regime, { category: 'CGOV' }), [ID.salary]: 1000000, [claimed('80CCD2')]: 150000 }, '2026-07-31',
    { [allowed('80CCD2')]: 140000 }] as [string, Inputs, string, Record<string, number>]),
  ['80CCD(2) of a private employee, old regime', { ...person('Y', { category: 'OTH' }), [ID.salary]: 1000000, [claimed('80CCD2')]: 150000 }, '2026-07-31',
    { [allowed('80CCD2')]: 100000 }],
  ['80CCD(1) within 10 % of salary and what 80C leaves',
    { ...person('Y', { category: 'OTH' }), [ID.salary]: 1000000, ...rowsOf(CLAIM_TABLES['80C'][0], 'Amount', 100000), [claimed('80CCD1')]: 120000, [claimed('80CCD1B')]: 60000 },
    '2026-07-31', { [allowed('80CCD1')]: 50000, [allowed('80CCD1B')]: 50000 }],
  ['80D: senior self and family, parents not senior',
    { ...person('Y', { dob: SENIOR }), ...other(1000000), [D80 + 'SeniorCitizenFlag']: 'Y', [D80 + 'HlthInsPremSlfFamSrCtzn']: 40000,
      [D80 + 'MedicalExpSlfFamSrCtzn']: 20000, [D80 + 'ParentsSeniorCitizenFlag']: 'N', [D80 + 'HlthInsPremParents']: 30000 },
    '2026-07-31', { [D80 + 'SelfAndFamilySeniorCitizen']: 50000, [D80 + 'Parents']: 25000, [D80 + 'EligibleAmountOfDedn']: 75000, [allowed('80D')]: 75000 }],
  ['80TTA of savings interest 12000', { ...person('Y'), [ID.otherSources]: [{ OthSrcNatureDesc: 'SAV', OthSrcOthAmount: 12000 }], [claimed('80TTA')]: 12000 }, '2026-07-31',
    { [allowed('80TTA')]: 10000, [allowed('80TTB')]: null }],
  ['80TTB for one born on 1 April 1966',
    { ...person('Y', { dob: '1966-04-01' }), [ID.otherSources]: [{ OthSrcNatureDesc: 'SAV', OthSrcOthAmount: 12000 }, { OthSrcNatureDesc: 'IFD', OthSrcOthAmount: 50000 }],
      [claimed('80TTA')]: 12000, [claimed('80TTB')]: 60000 },
    '2026-07-31', { [allowed('80TTA')]: null, [claimed('80TTA')]: null, [allowed('80TTB')]: 50000 }],
  ['80GG of 70000 on 400000', { ...person('Y'), ...other(400000), [claimed('80GG')]: 70000 }, '2026-07-31', { [allowed('80GG')]: 30000 }],
  ['80GG: rent 60000 on a total income before it of 450000', { ...person('Y'), ...other(450000), [claimed('80GG')]: 60000 }, '2026-07-31', { [allowed('80GG')]: 15000 }],
  ['80GG: rent 120000 on 600000 with 80C of 150000', { ...person('Y'), ...other(600000), ...rowsOf(CLAIM_TABLES['80C'][0], 'Amount', 150000), [claimed('80GG')]: 120000 },
    '2026-07-31', { [allowed('80GG')]: 60000 }],
  ['80DD severe disability', { ...person('Y'), ...other(1000000), [V + 'Sec80DD.Schedule80DD.NatureOfDisability']: '2' }, '2026-07-31',
    { [claimed('80DD')]: 125000, [allowed('80DD')]: 125000, [V + 'Sec80DD.Schedule80DD.DeductionAmount']: 125000 }],
  ['80DDB by user type', { ...person('Y'), ...other(1000000), [claimed('80DDB')]: 60000, [V + 'Sec80DDB.Section80DDBUsrType']: '1' }, '2026-07-31',
    { [allowed('80DDB')]: 40000 }],
  ['80EE capped, 80EEA none beside it',
    { ...person('Y'), ...other(1000000), ...rowsOf(CLAIM_TABLES['80EE'][0], 'InterestPaid', 60000), ...rowsOf(CLAIM_TABLES['80EEA'][0], 'InterestPaid', 100000) },
    '2026-07-31', { [V + 'Sec80EE.Schedule80EE.TotalInterestPaid']: 60000, [allowed('80EE')]: 50000, [allowed('80EEA')]: null }],
  ['80CCH capped at 288000', { ...person('Y', { dob: '2000-01-01', category: 'CGOV' }), [ID.salary]: 800000, [claimed('80CCH')]: 400000 }, '2026-07-31',
    { [allowed('80CCH')]: 288000 }],
  ['new regime: 80C rows count for nothing', { ...person('N'), ...other(1000000), ...rowsOf(CLAIM_TABLES['80C'][0], 'Amount', 100000) }, '2026-07-31',
    { [claimed('80C')]: null, [allowed('80C')]: null, [ID.allowedTotal]: 0, [ID.totalIncome]: 1000000 }],
  // Donations.
  ['80G, 50 % without limit, cash above 2000', { ...person('Y'), ...other(500000), [DONATION_IDS.g80Rows]: [donation('50N', 3000, 10000)] }, '2026-07-31',
    { [DONATION_IDS.g80Rows + '.0.GrpAmt.EligibleDonationAmt']: 5000, [allowed('80G')]: 5000, [claimed('80G')]: 13000 }],
  ['80G, 100 % in cash of 1500', { ...person('Y'), ...other(500000), [DONATION_IDS.g80Rows]: [donation('100N', 1500, 0)] }, '2026-07-31',
    { [allowed('80G')]: 1500 }],
  ['80G qualifying limit after other deductions',
    { ...person('Y'), ...other(500000), ...rowsOf(CLAIM_TABLES['80C'][0], 'Amount', 100000),
      [DONATION_IDS.g80Rows]: [donation('100Y', 0, 30000), { ...donation('50Y', 0, 40000), DoneePAN: 'AAATB1234C', ArnNbr: 'A1' }] },
    '2026-07-31', {
      [G80T + 'Don100PercentApprReqd.TotDon100PercentApprReqdOtherMode']: 30000, [G80T + 'Don100PercentApprReqd.TotEligibleDon100PercentApprReqd']: 30000,
      [G80T + 'Don50PercentApprReqd.TotDon50PercentApprReqd']: 40000, [G80T + 'Don50PercentApprReqd.TotEligibleDon50PercentApprReqd']: 5000,
      [V + 'Sec80G.TotEligibleDon50PercentApprReqd_Dummy1']: 5000, [G80T + 'Don100Percent.TotDon100Percent']: 0,
      [G80T + 'AllDonationsTotal.TotalDonationsUs80G']: 70000, [G80T + 'AllDonationsTotal.TotalEligibleDonationsUs80G']: 35000, [allowed('80G')]: 35000,
    }],
  ['80GGC in cash', { ...person('Y'), ...other(500000), [DONATION_IDS.ggcRows]: [{ DonationDate: '2025-06-01', ContributionAmountGrp: { DonationAmtCash: 10000, DonationAmtOtherMode: 0 } }] },
    '2026-07-31', { [GGCT + 'TotalDonationsUs80GGC']: 10000, [GGCT + 'TotalEligibleDonationAmt80GGC']: 0, [claimed('80GGC')]: 10000, [allowed('80GGC')]: 0 }],
  ['80GGA with cash above 2000', { ...person('Y'), ...other(500000), [DONATION_IDS.ggaRows]: [{ Grp2: { DonationAmtCash: 3000, DonationAmtOtherMode: 5000 } }] },
    '2026-07-31', { [GGAT + 'TotalDonationsUs80GGA']: 8000, [GGAT + 'TotalEligibleDonationAmt80GGA']: 5000, [allowed('80GGA')]: 5000 }],
  ['80D premiums from the insurance tables',
    { ...person('Y'), ...other(1000000), [D80 + 'SeniorCitizenFlag']: 'N', [D80 + 'Sec80DSelfFamHIDtls.Sch80DInsDtls']: [{ HealthInsAmt: 10000 }, { HealthInsAmt: 5000 }],
      [D80 + 'ParentsSeniorCitizenFlag']: 'Y', [D80 + 'Sec80DParentsSrCtznHIDtls.Sch80DInsDtls']: [{ HealthInsAmt: 60000 }] },
    '2026-07-31', { [D80 + 'Sec80DSelfFamHIDtls.TotalPayments']: 15000, [D80 + 'HealthInsPremSlfFam']: 15000, [D80 + 'SelfAndFamily']: 15000,
      [D80 + 'HlthInsPremParentsSrCtzn']: 60000, [D80 + 'ParentsSeniorCitizen']: 50000, [allowed('80D')]: 65000 }],
];

function valueOf(e: ReturnType<typeof wholePassITR1>, id: string): number | null {
  const raw = e.record.getRawDataByKey(id);
  return raw === null ? null : Number(raw);
}

describe('ITR-1 worked cases and limits', () => {
  it.each(CASES)('%s', (_label, inputs, date, expected) => {
    const e = wholePassITR1(inputs, date);
    const got = Object.fromEntries(Object.keys(expected).map((id) => [id, valueOf(e, id)]));
    expect(got).toEqual(expected);
  });
});

describe('ITR-1 each input entered last equals a whole pass', () => {
  // The input changed last is recomputed through its dependants only; a whole
  // pass over the same record afterwards must find nothing to change. (A
  // fresh whole pass of all inputs could differ only where entering an input
  // early lost it to pruning, such as an original filing date before the
  // return section that asks for it.)
  it.each(CASES)('%s', (_label, inputs, date) => {
    for (const id of Object.keys(inputs)) {
      const rest = { ...inputs };
      delete rest[id];
      const e = wholePassITR1(rest, date);
      e.change(id, structuredClone(inputs[id]));
      pruneUnavailable(e);
      const incremental = computedValues(e);
      e.triggerAllFormulae();
      pruneUnavailable(e);
      expect(incremental, `entering ${id} last`).toEqual(computedValues(e));
    }
  });

  it.each(CASES)('%s: the same as entering everything at once', (_label, inputs, date) => {
    const whole = wholePassITR1(inputs, date);
    pruneUnavailable(whole);
    const want = computedValues(whole);
    for (const id of Object.keys(inputs)) {
      const rest = { ...inputs };
      delete rest[id];
      const e = wholePassITR1(rest, date);
      // An input its absence made unavailable is gone (pruned): no such comparison.
      if (Object.keys(rest).some((k) => e.record.getRawDataByKey(k) === null)) continue;
      e.change(id, structuredClone(inputs[id]));
      pruneUnavailable(e);
      expect(computedValues(e), `entering ${id} last`).toEqual(want);
    }
  });
});

describe('ITR-1 payments by month of the 234B walk', () => {
  it.each([
    ['2027-02-15', '2027-02-20', 11],
    ['2028-02-29', '2028-03-01', 23],
  ])('a payment dated %s (filed %s) falls in month %s', (paid, filed, month) => {
    const e = wholePassITR1({ ...UNPAID_50000, ...payments([paid, 700]) }, filed);
    const rows = e.globalVariables.get('MonthWise234BCalc') as Array<{ Delay: number; SATNext: number }>;
    expect(rows.filter((r) => r.SATNext > 0).map((r) => [r.Delay, r.SATNext])).toEqual([[month, 700]]);
  });
});
