// Schedule 10AA (old regime only: its units and their total) and Schedule IF
// (the partnership firms: totals, and interest and remuneration asked for
// only where the firm is named).
import { readers, rowPrefix } from 'orvane-shared/lib/form-kit/check-kit';
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { isTaxedInOld } from 'orvane-shared/lib/return-facts/regime';
import { REGIME } from '../regime';
import { FIRMS, SEZ } from './texts';

const UNITS = `${SEZ}.Undertaking.DedFromUndertakingWithAy`;
const SEZ_TOTAL = `${SEZ}.TotalDedUs10Sub`;
const FIRM_TOTALS: Array<[string, string]> = [
  ['TotalProfitShareAmt', 'ProfitShareAmt'], ['TotalIntrstAmtDueOrRecv', 'IntrstAmtDueOrRecv'],
  ['TotalRemunernAmtDueOrRecv', 'RemunernAmtDueOrRecv'], ['TotalFirmCapBalOn31Mar', 'FirmCapBalOn31Mar'],
];

declareReads('ITR3', {
  formula: {
    [SEZ_TOTAL]: [UNITS, `${UNITS}.DedUs10Sub`],
    ...Object.fromEntries(FIRM_TOTALS.map(([t, c]) => [`ScheduleIF.${t}`, [FIRMS, `${FIRMS}.${c}`]])),
  },
  // A partner of an audited firm or of a firm under section 92E has a later due date.
  checks: { 'PartA_GEN1.FilingStatus.ItrFilingDueDate': [FIRMS, `${FIRMS}.IsLiableToAudit`, `${FIRMS}.Sec92EFirmFlag`] },
});

const sum = (r: ReturnType<typeof readers>, table: string, c: string) => r.rows(table).reduce((s, _, i) => s + r.n(`${table}.${i}.${c}`), 0);
const never = () => false;

export function sezRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const old = () => isTaxedInOld(REGIME, (id) => r.s(id));
  const out: Record<string, RuleOverrides> = {};
  for (const id of ctx.fields.keys()) if (id.startsWith('Schedule10AA.')) out[id] = { isEditable: old };
  out[SEZ_TOTAL] = { isEditable: never, Formula: () => sum(r, UNITS, 'DedUs10Sub') };
  return out;
}

export function firmRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const named = (e: { name: string }) => str(ctx.getData(`${rowPrefix(e.name, FIRMS)}.FirmName`)).trim() !== '';
  const out: Record<string, RuleOverrides> = {
    [`${FIRMS}.IntrstAmtDueOrRecv`]: { isMandatory: named },
    [`${FIRMS}.RemunernAmtDueOrRecv`]: { isMandatory: named },
  };
  for (const [t, c] of FIRM_TOTALS) out[`ScheduleIF.${t}`] = { isEditable: never, Formula: () => sum(r, FIRMS, c) };
  return out;
}
