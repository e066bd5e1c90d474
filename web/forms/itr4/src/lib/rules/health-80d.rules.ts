// Schedule 80D: which of the four blocks apply by the two senior-citizen
// flags, the block amounts, and the eligible amount over the shared 80D
// arithmetic; the claimed and eligible 80D amounts both take it.
import { readers } from 'orvane-shared/lib/form-kit/check-kit';
import { num, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { health80D, type Health80DInput } from 'orvane-shared/lib/schedules/deductions/schedules';
import { HEALTH_80D_2026_27 } from 'orvane-shared/lib/schedules/year-2026-27';
import { ID, TAXPAYER } from './personal-information.ids';
import { GTI } from './gross-total.ids';
import { itemOf, VIA } from './deductions.ids';
import { isHuf, isFirm } from 'orvane-shared/lib/return-facts/taxpayer';

export const S80D = VIA + 'Sec80D.Schedule80D.Sec80DSelfFamSrCtznHealth.';

/** One block: its insurer table, typed amounts, computed premium and block amount, and the flag value that closes it. */
interface Block {
  flag: string;
  closedBy: readonly string[];
  table: string;
  premium: string;
  typed: readonly string[];
  amount: string;
}

export const BLOCKS_80D: readonly Block[] = [
  { flag: 'SeniorCitizenFlag', closedBy: ['Y', 'S'], table: 'Sec80DSelfFamHIDtls', premium: 'HealthInsPremSlfFam', typed: ['PrevHlthChckUpSlfFam'], amount: 'SelfAndFamily' },
  { flag: 'SeniorCitizenFlag', closedBy: ['N', 'S'], table: 'Sec80DSelfFamSrCtznHIDtls', premium: 'HlthInsPremSlfFamSrCtzn', typed: ['PrevHlthChckUpSlfFamSrCtzn', 'MedicalExpSlfFamSrCtzn'], amount: 'SelfAndFamilySeniorCitizen' },
  { flag: 'ParentsSeniorCitizenFlag', closedBy: ['Y', 'P'], table: 'Sec80DParentsHIDtls', premium: 'HlthInsPremParents', typed: ['PrevHlthChckUpParents'], amount: 'Parents' },
  { flag: 'ParentsSeniorCitizenFlag', closedBy: ['N', 'P'], table: 'Sec80DParentsSrCtznHIDtls', premium: 'HlthInsPremParentsSrCtzn', typed: ['PrevHlthChckUpParentsSrCtzn', 'MedicalExpParentsSrCtzn'], amount: 'ParentsSeniorCitizen' },
];
export const ELIGIBLE_80D = S80D + 'EligibleAmountOfDedn';
export const rowsOf80D = (b: Block) => `${S80D}${b.table}.Sch80DInsDtls`;
export const totalOf80D = (b: Block) => `${S80D}${b.table}.TotalPayments`;

export function health80DOverrides(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const { n, s, rows } = readers(ctx);
  const applies = (b: Block) => !b.closedBy.includes(s(S80D + b.flag));
  const premium = (b: Block) => (applies(b) ? rows(rowsOf80D(b)).reduce((t, r) => t + num(r?.['HealthInsAmt']), 0) : 0);
  const typed = (b: Block, rel: string) => (applies(b) ? n(S80D + rel) : 0);
  const schedule = () => {
    const [sf, ss, pf, ps] = BLOCKS_80D;
    const input: Health80DInput = {
      selfFlag: s(S80D + 'SeniorCitizenFlag'),
      parentsFlag: s(S80D + 'ParentsSeniorCitizenFlag'),
      selfPremium: premium(sf),
      selfCheckUp: typed(sf, sf.typed[0]),
      selfSrPremium: premium(ss),
      selfSrCheckUp: typed(ss, ss.typed[0]),
      selfSrMedical: typed(ss, ss.typed[1]),
      parentsPremium: premium(pf),
      parentsCheckUp: typed(pf, pf.typed[0]),
      parentsSrPremium: premium(ps),
      parentsSrCheckUp: typed(ps, ps.typed[0]),
      parentsSrMedical: typed(ps, ps.typed[1]),
      gti: Math.max(0, n(GTI.total)),
    };
    return health80D(input, HEALTH_80D_2026_27);
  };
  const blockAmount: Record<string, () => number> = {
    SelfAndFamily: () => schedule().selfAndFamily,
    SelfAndFamilySeniorCitizen: () => schedule().selfAndFamilySenior,
    Parents: () => schedule().parents,
    ParentsSeniorCitizen: () => schedule().parentsSenior,
  };

  const out: Record<string, RuleOverrides> = {
    [S80D + 'SeniorCitizenFlag']: {
      isEditable: () => !isFirm(TAXPAYER, s),
      Formula: () => (isFirm(TAXPAYER, s) ? 'S' : undefined),
    },
    [S80D + 'ParentsSeniorCitizenFlag']: {
      isEditable: () => !isFirm(TAXPAYER, s) && !isHuf(TAXPAYER, s),
      Formula: () => (isFirm(TAXPAYER, s) || isHuf(TAXPAYER, s) ? 'P' : undefined),
    },
    [ELIGIBLE_80D]: { isEditable: () => false, Formula: () => schedule().eligible },
    [itemOf('80D').claimed]: { isEditable: () => false, Formula: () => schedule().eligible },
    [itemOf('80D').eligible]: { isEditable: () => false, Formula: () => schedule().eligible },
  };
  for (const b of BLOCKS_80D) {
    out[S80D + b.table] = { isAvailable: () => applies(b), isEditable: () => applies(b) };
    out[S80D + b.premium] = { isEditable: () => false, Formula: () => premium(b) };
    out[totalOf80D(b)] = { isEditable: () => false, Formula: () => premium(b) };
    out[S80D + b.amount] = { isEditable: () => false, Formula: blockAmount[b.amount] };
    for (const t of b.typed) out[S80D + t] = { isEditable: () => applies(b), Formula: () => (applies(b) ? undefined : 0) };
  }
  return out;
}
