// What the Chapter VI-A rules read: every eligible amount reads every claim
// (the shared limits take them together, 80C first), the facts of the
// availability table, gross total income, the salary base and the interest.
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { REGIME_FIELDS, REGIME_READS } from './regime';
import { ID } from './personal-information.ids';
import { GTI } from './gross-total.ids';
import { B4 } from './other-sources.ids';
import { ITEMS, itemOf, VIA, VIA_IDS } from './deductions.ids';

const SAL = 'Gross_Total_Income.Income_From_Salary.';
export const SALARY_BASE_IDS = {
  salary: SAL + 'NatureOfSalary',
  profits: SAL + 'ProfitsInSalary',
  exempt: SAL + 'TotalAllwncExemptUs10',
  allowances: SAL + 'AllwncExemptUs10Dtls',
} as const;

/** The exempt allowance beside which 80GG has its lower cap. */
export const HRA_EXEMPTION = '10(13A)';

const facts = [ID.status, ID.dob, ID.employerCategory, ...REGIME_READS, REGIME_FIELDS.currentNew];
const claims = ITEMS.map((i) => i.claimed);
// 80G's claim is its eligible total, which reads the other eligible amounts: no limit reads it.
const limitClaims = claims.filter((c) => c !== itemOf('80G').claimed);
const eligibles = ITEMS.map((i) => i.eligible);
const limitReads = [
  ...facts,
  ...limitClaims,
  GTI.total,
  GTI.totalWith112A,
  ...Object.values(SALARY_BASE_IDS),
  B4.rows,
  B4.nature,
  B4.amount,
  VIA + 'Sec80DD.Schedule80DD.NatureOfDisability',
  VIA + 'Sec80U.Schedule80U.NatureOfDisability',
  VIA + 'Sec80DDB.Section80DDBUsrType',
];

const formula: Record<string, string[]> = {};
const ggReads = [SALARY_BASE_IDS.allowances, SALARY_BASE_IDS.allowances + '.SalNatureDesc', ...ITEMS.map((i) => i.eligible)];
for (const i of ITEMS) {
  // 80G's amounts are declared with its schedule.
  if (i.section !== '80G') formula[i.eligible] = limitReads.filter((r) => r !== i.eligible);
  formula[i.claimed] = [...facts, GTI.totalWith112A];
}
formula[itemOf('80GG').eligible].push(...ggReads.filter((r) => r !== itemOf('80GG').eligible && r !== itemOf('80CCH').eligible));
formula[VIA_IDS.claimedTotal] = [...facts, ...claims];
formula[VIA_IDS.eligibleTotal] = [...facts, ...eligibles, GTI.total];

const C80 = VIA + 'Sec80C.Schedule80C.Schedule80CDtls';
const CCC = VIA + 'Sec80CCC.Schedule80CCC.PensionContribution80CCC';
formula[itemOf('80C').claimed].push(C80, C80 + '.Amount');
formula[itemOf('80CCC').claimed].push(CCC, CCC + '.Amount');
formula[VIA + 'Sec80C.Schedule80C.TotalAmt'] = [C80, C80 + '.Amount'];
for (const s of ['Sec80DD.Schedule80DD', 'Sec80U.Schedule80U']) {
  formula[`${VIA}${s}.DeductionAmount`] = [`${VIA}${s}.NatureOfDisability`, GTI.total];
}
formula[itemOf('80DD').claimed].push(VIA + 'Sec80DD.Schedule80DD.NatureOfDisability', GTI.total);
formula[itemOf('80U').claimed].push(VIA + 'Sec80U.Schedule80U.NatureOfDisability', GTI.total);

for (const s of ['80E', '80EE', '80EEA', '80EEB'] as const) {
  const rows = `${VIA}Sec${s}.Schedule${s}.Schedule${s}Dtls`;
  const table = [rows, `${rows}.Interest${s}`];
  formula[`${VIA}Sec${s}.Schedule${s}.TotalInterest${s}`] = table;
  formula[itemOf(s).claimed].push(...table);
}

// Schedule 80D: every amount reads the two flags, the four insurer tables and the typed amounts.
const H = VIA + 'Sec80D.Schedule80D.Sec80DSelfFamSrCtznHealth.';
const tables = ['Sec80DSelfFamHIDtls', 'Sec80DSelfFamSrCtznHIDtls', 'Sec80DParentsHIDtls', 'Sec80DParentsSrCtznHIDtls'].flatMap((t) => [
  `${H}${t}.Sch80DInsDtls`,
  `${H}${t}.Sch80DInsDtls.HealthInsAmt`,
]);
const typed80D = ['PrevHlthChckUpSlfFam', 'PrevHlthChckUpSlfFamSrCtzn', 'MedicalExpSlfFamSrCtzn', 'PrevHlthChckUpParents', 'PrevHlthChckUpParentsSrCtzn', 'MedicalExpParentsSrCtzn'].map((t) => H + t);
const reads80D = [H + 'SeniorCitizenFlag', H + 'ParentsSeniorCitizenFlag', ...tables, ...typed80D, GTI.total];
const computed80D = [
  'HealthInsPremSlfFam', 'HlthInsPremSlfFamSrCtzn', 'HlthInsPremParents', 'HlthInsPremParentsSrCtzn',
  'Sec80DSelfFamHIDtls.TotalPayments', 'Sec80DSelfFamSrCtznHIDtls.TotalPayments', 'Sec80DParentsHIDtls.TotalPayments', 'Sec80DParentsSrCtznHIDtls.TotalPayments',
  'SelfAndFamily', 'SelfAndFamilySeniorCitizen', 'Parents', 'ParentsSeniorCitizen', 'EligibleAmountOfDedn',
].map((t) => H + t);
for (const id of [...computed80D, itemOf('80D').claimed, itemOf('80D').eligible]) formula[id] = reads80D;
for (const id of typed80D) formula[id] = [H + 'SeniorCitizenFlag', H + 'ParentsSeniorCitizenFlag'];
formula[H + 'SeniorCitizenFlag'] = [ID.status];
formula[H + 'ParentsSeniorCitizenFlag'] = [ID.status];
formula[itemOf('80D').claimed] = [...reads80D, ID.status];

// Schedule 80GGC.
const GGC = VIA + 'Sec80GGC.Schedule80GGC.';
const ggcRows = GGC + 'Schedule80GGCDetails';
const ggcCash = ggcRows + '.ContributionAmountGrp.DonationAmtCash';
const ggcOther = ggcRows + '.ContributionAmountGrp.DonationAmtOtherMode';
const ggcTable = [ggcRows, ggcCash, ggcOther];
formula[ggcRows + '.ContributionAmountGrp.DonationAmt'] = [ggcCash, ggcOther];
formula[ggcRows + '.EligibleDonationAmt'] = [ggcOther, GTI.total];
for (const t of ['TotalDonationAmtCash80GGC', 'TotalDonationAmtOtherMode80GGC', 'TotalDonationsUs80GGC']) formula[GGC + t] = ggcTable;
formula[GGC + 'TotalEligibleDonationAmt80GGC'] = [...ggcTable, GTI.total];
formula[itemOf('80GGC').claimed] = [...facts, ...ggcTable];
formula[itemOf('80GGC').eligible] = [...ggcTable, GTI.total];

for (const t of ['PoliticalPartyName', 'PoliticalPartyPAN']) formula[`${ggcRows}.${t}`] = [ggcCash, ggcOther];
for (const t of ['TransactionRefNum', 'IFSCCode']) formula[`${ggcRows}.${t}`] = [ggcOther];

declareReads('ITR4', {
  formula,
  checks: {
    [`${ggcRows}.PoliticalPartyPAN`]: [ID.pan, 'Verification.Declaration.AssesseeVerPAN', ggcCash, ggcOther],
    [`${ggcRows}.PoliticalPartyName`]: [ggcCash, ggcOther],
    [ggcCash]: [ggcOther],
    [ggcOther]: [ggcCash],
    [VIA + 'Sec80GG.Form10BAAckNum']: [itemOf('80GG').claimed],
  },
});
