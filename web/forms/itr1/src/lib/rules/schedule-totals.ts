// Totals of the deduction schedules: the 80C table, the 80D insurance tables
// and premiums, the loan tables' interest, the 80DD/80U amounts and the
// donation schedules by type, with the display copies of the 80G totals.
import { disabilityDeduction, scheduleTotal } from 'orvane-shared';
import { ITR1_CHAPTER_VIA } from './deductions';
import { CLAIM_TABLES } from './claims';
import { allowedDeductions } from './deductions';
import type { DonationType } from './donations';
import { DONATION_IDS, SECTION_FIELDS, deductionInput, donationAllowances } from './deduction-rules';
import { ID, REGIME } from './ids';
import { rowNum, rowText, sumRows, type Globals, type Readers } from 'orvane-shared/lib/form-kit/values';
import { taxedRegime } from 'orvane-shared/lib/return-facts/regime';

type Formula = (v: Readers, g: Globals) => number | undefined;

const V = ID.via;
const D80 = V + 'Sec80D.Schedule80D.Sec80DSelfFamSrCtznHealth.';
const SELF_FLAG = D80 + 'SeniorCitizenFlag';
const PARENTS_FLAG = D80 + 'ParentsSeniorCitizenFlag';
const G80 = V + 'Sec80G.Schedule80GAllinOne.';
const TOTALS = G80 + 'Total_Donations.';
const GGA_TOTALS = V + 'Sec80GGA.Schedule80GGACust.Schedule80GGATable.Sch80GGATotal.DonationDtlsSciRsrchRuralDev_Total.';
const GGC = V + 'Sec80GGC.Schedule80GGC.';

/** Each 80D insurance table: its block, its premium field, its flag and the flag value it applies under. */
const INSURANCE = [
  ['Sec80DSelfFamHIDtls', 'HealthInsPremSlfFam', SELF_FLAG, 'N'],
  ['Sec80DSelfFamSrCtznHIDtls', 'HlthInsPremSlfFamSrCtzn', SELF_FLAG, 'Y'],
  ['Sec80DParentsHIDtls', 'HlthInsPremParents', PARENTS_FLAG, 'N'],
  ['Sec80DParentsSrCtznHIDtls', 'HlthInsPremParentsSrCtzn', PARENTS_FLAG, 'Y'],
] as const;

/** 80G block names by donation type, and the names of their eligible totals. */
const G80_BLOCKS: ReadonlyArray<readonly [DonationType, string, string]> = [
  ['100N', 'Don100Percent', 'TotEligibleDon100Percent'],
  ['50N', 'Don50PercentNoApprReqd', 'TotEligibleDon50Percent'],
  ['100Y', 'Don100PercentApprReqd', 'TotEligibleDon100PercentApprReqd'],
  ['50Y', 'Don50PercentApprReqd', 'TotEligibleDon50PercentApprReqd'],
];

const gti = (v: Readers) => Math.max(0, v.n(ID.gti));

/** The 80G eligible totals by type, with the qualifying limit after the other deductions. */
function donations80G(v: Readers) {
  const base = deductionInput(v);
  const first = allowedDeductions({ ...base, donations: { g: 0, gga: 0, ggc: 0 } });
  return donationAllowances(v, first).g;
}

const ofType = (v: Readers, type: string) => v.rows(DONATION_IDS.g80Rows).filter((r) => rowText(r, 'DonationType_Dummy1') === type);

const G80_IN = [ID.regime, ID.gti, DONATION_IDS.g80Rows];
// The qualifying limit reads every other allowed deduction: their inputs.
const QUALIFYING_IN = [...G80_IN, ...Object.values(CLAIM_TABLES).map(([t]) => t)];

/** [field, formula, inputs] of every schedule total. */
export function scheduleTotals(deductionInputs: readonly string[]): ReadonlyArray<readonly [string, Formula, readonly string[]]> {
  const out: Array<readonly [string, Formula, readonly string[]]> = [];
  // A total stands in its section, shown by regime and age: what decides that is read too.
  const shownBy = [ID.regime, ID.dob];
  const add = (id: string, f: Formula, inputs: readonly string[]) => out.push([id, f, [...new Set([...inputs, ...shownBy])]] as const);

  add(V + 'Sec80C.Schedule80C.TotalAmt', (v) => scheduleTotal(v.rows(CLAIM_TABLES['80C'][0]).map((r) => rowNum(r, 'Amount'))), [CLAIM_TABLES['80C'][0]]);
  for (const s of ['80E', '80EE', '80EEA', '80EEB'] as const) {
    const [table, col] = CLAIM_TABLES[s];
    // 80EEA is shown only while 80EE allows nothing.
    add(`${V}Sec${s}.Schedule${s}.TotalInterestPaid`, (v) => scheduleTotal(v.rows(table).map((r) => rowNum(r, col))), s === '80EEA' ? [table, SECTION_FIELDS['80EE'].allowed] : [table]);
  }
  for (const [block, premium, flag, when] of INSURANCE) {
    const table = `${D80}${block}.Sch80DInsDtls`;
    // A side the flag does not choose counts nothing; while no flag is chosen a typed premium stays.
    const off = (v: Readers) => v.s(flag) !== '' && v.s(flag) !== when;
    add(`${D80}${block}.TotalPayments`, (v) => (off(v) ? 0 : sumRows(v.rows(table), 'HealthInsAmt')), [table, flag]);
    add(D80 + premium, (v) => (off(v) ? 0 : v.rows(table).length ? sumRows(v.rows(table), 'HealthInsAmt') : undefined), [table, flag]);
  }
  for (const s of ['Sec80DD.Schedule80DD', 'Sec80U.Schedule80U']) {
    add(`${V}${s}.DeductionAmount`, (v) => disabilityDeduction(v.s(`${V}${s}.NatureOfDisability`), gti(v), ITR1_CHAPTER_VIA), [
      ID.gti, `${V}${s}.NatureOfDisability`,
    ]);
  }

  // 80G by type, then all types.
  for (const [type, block, eligible] of G80_BLOCKS) {
    const cash = (v: Readers) => sumRows(ofType(v, type), 'GrpAmt.DonationAmtCash');
    const other = (v: Readers) => sumRows(ofType(v, type), 'GrpAmt.DonationAmtOtherMode');
    add(`${TOTALS}${block}.TotDon${block.slice(3)}Cash`, cash, G80_IN);
    add(`${TOTALS}${block}.TotDon${block.slice(3)}OtherMode`, other, G80_IN);
    add(`${TOTALS}${block}.TotDon${block.slice(3)}`, (v) => cash(v) + other(v), G80_IN);
    add(`${TOTALS}${block}.${eligible}`, (v) => donations80G(v).byType[type], [...QUALIFYING_IN, ...deductionInputs]);
    add(`${V}Sec80G.${eligible}_Dummy1`, (v) => (taxedRegime(REGIME, v) === 'new' ? 0 : v.n(`${TOTALS}${block}.${eligible}`)), [
      ID.regime, `${TOTALS}${block}.${eligible}`,
    ]);
  }
  const all = TOTALS + 'AllDonationsTotal.';
  add(all + 'TotalDonationsUs80GCash', (v) => sumRows(v.rows(DONATION_IDS.g80Rows), 'GrpAmt.DonationAmtCash'), G80_IN);
  add(all + 'TotalDonationsUs80GOtherMode', (v) => sumRows(v.rows(DONATION_IDS.g80Rows), 'GrpAmt.DonationAmtOtherMode'), G80_IN);
  add(all + 'TotalDonationsUs80G', (v) => v.n(all + 'TotalDonationsUs80GCash') + v.n(all + 'TotalDonationsUs80GOtherMode'), [
    all + 'TotalDonationsUs80GCash', all + 'TotalDonationsUs80GOtherMode',
  ]);
  add(all + 'TotalEligibleDonationsUs80G', (v) => donations80G(v).eligible, [...QUALIFYING_IN, ...deductionInputs]);

  // 80GGA and 80GGC: sums of their rows.
  const gga = (col: string) => (v: Readers) => sumRows(v.rows(DONATION_IDS.ggaRows), col);
  add(GGA_TOTALS + 'TotalDonationAmtCash80GGA', gga('Grp2.DonationAmtCash'), [DONATION_IDS.ggaRows]);
  add(GGA_TOTALS + 'TotalDonationAmtOtherMode80GGA', gga('Grp2.DonationAmtOtherMode'), [DONATION_IDS.ggaRows]);
  add(GGA_TOTALS + 'TotalDonationsUs80GGA', gga('Grp2.DonationAmt'), [DONATION_IDS.ggaRows]);
  add(GGA_TOTALS + 'TotalEligibleDonationAmt80GGA', gga('Grp2.EligibleDonationAmt'), [DONATION_IDS.ggaRows]);
  add(V + 'Sec80GGA.Schedule80GGACust.TotalEligibleDonationAmt80GGA_Dummy2', (v) => v.n(GGA_TOTALS + 'TotalEligibleDonationAmt80GGA'), [
    GGA_TOTALS + 'TotalEligibleDonationAmt80GGA',
  ]);
  const ggc = (col: string) => (v: Readers) => sumRows(v.rows(DONATION_IDS.ggcRows), col);
  add(GGC + 'TotalDonationAmtCash80GGC', ggc('ContributionAmountGrp.DonationAmtCash'), [DONATION_IDS.ggcRows]);
  add(GGC + 'TotalDonationAmtOtherMode80GGC', ggc('ContributionAmountGrp.DonationAmtOtherMode'), [DONATION_IDS.ggcRows]);
  add(GGC + 'TotalDonationsUs80GGC', ggc('ContributionAmountGrp.DonationAmt'), [DONATION_IDS.ggcRows]);
  add(GGC + 'TotalEligibleDonationAmt80GGC', ggc('ContributionAmountGrp.EligibleDonationAmt'), [DONATION_IDS.ggcRows]);
  return out;
}
