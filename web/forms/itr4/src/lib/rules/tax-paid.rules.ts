// Rules of Tax_Paid: the salary TDS of individuals (blanked for a family or
// firm), the credit columns of the two other TDS schedules, their section
// codes, TCS, the tax payments with their date checks, and the totals.
import type { FieldElement, RuleMap } from '../engine-api';
import { fieldIdsOf } from '../definition/itr4-definition';
import { SALARY_LIKE_EXEMPT, TDS_SECTION_GROUPS } from 'orvane-shared/lib/form-kit/shared-code-lists';
import { checkBasic } from 'orvane-shared/lib/engine/messages';
import { aadhaarDigitVerdict } from 'orvane-shared/lib/schedules/general/aadhaar';
import { buildRules, err, num, PASS, rowOf, str, warn, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import type { RuleVerdict } from 'orvane-shared/lib/engine/types';
import { rowNum, rowText, sumRows, type Row } from 'orvane-shared/lib/form-kit/values';
import { ID } from './personal-information.ids';
import { B2 } from './salary.ids';
import { B4 } from './other-sources.ids';
import { EI } from './exempt-income.ids';
import { PAID } from './tax-liability.ids';
import { TDS2_COLUMNS, TDS3_COLUMNS, type CreditColumns } from './tax-paid.columns';

const rows = (v: unknown): Row[] => (Array.isArray(v) ? (v as Row[]) : []);
const always = () => true;
const never = () => false;

/** The date checks of a tax payment, the last failing one deciding. */
export function paymentDateCheck(id: string, date: string, systemDate: string, section: number): RuleVerdict | undefined {
  let verdict: RuleVerdict | undefined;
  if (date < '2025-04-01') verdict = err(id, 1);
  if (systemDate !== '' && date > systemDate) verdict = err(id, 2);
  if (date >= '2027-04-01') verdict = err(id, 3);
  if (verdict) return verdict;
  return section === 21 && date >= '2027-01-01' ? warn(id, 1) : undefined;
}

/** Errors and warnings of a TDS section code in this form. */
export function tdsSectionCheck(id: string, code: string): RuleVerdict | undefined {
  if ((TDS_SECTION_GROUPS.salary as readonly string[]).includes(code)) return err(id, 1);
  if ((TDS_SECTION_GROUPS.specialRate as readonly string[]).includes(code)) return warn(id, 1);
  if ((TDS_SECTION_GROUPS.nonResident as readonly string[]).includes(code)) return warn(id, 2);
  return undefined;
}

export function buildTaxPaidRules(ctx: FormRuleContext): RuleMap {
  const g = (id: string) => ctx.getData(id);
  const n = (id: string) => num(g(id));
  const nonIndividual = () => ['H', 'F'].includes(str(g(ID.status)));
  const cell = (e: FieldElement, table: string, rel: string) => {
    const row = rowOf(e.name, table);
    return row ? g(`${row}.${rel}`) : '';
  };
  const total = (f: () => number): RuleOverrides => ({ isMandatory: always, isEditable: never, Formula: f });

  const salaryOfReturn = () =>
    n(B2.gross) +
    rows(g(EI.rows)).filter((r) => SALARY_LIKE_EXEMPT.includes(rowText(r, 'SubCategory'))).reduce((t, r) => t + rowNum(r, 'OthAmount'), 0) +
    sumRows(rows(g(B4.rows)), 'FAPTotal_Dummy1');

  const S1 = PAID.tds1Rows;
  const rules: Record<string, RuleOverrides> = {
    [PAID.tds1Group]: { isAvailable: () => !nonIndividual() },
    [S1]: { isEditable: () => !nonIndividual() },
    [`${S1}.EmployerOrDeductorOrCollectDetl`]: { isEditable: () => !nonIndividual() },
    [`${S1}.EmployerOrDeductorOrCollectDetl.TAN`]: {
      isEditable: () => !nonIndividual(),
      isMandatory: () => !nonIndividual(),
      Formula: () => (nonIndividual() ? '' : undefined),
    },
    [`${S1}.EmployerOrDeductorOrCollectDetl.EmployerOrDeductorOrCollecterName`]: {
      isEditable: () => !nonIndividual(),
      isMandatory: () => !nonIndividual(),
      Formula: () => (nonIndividual() ? '' : undefined),
    },
    [`${S1}.IncChrgSal`]: {
      isEditable: () => !nonIndividual(),
      Formula: () => (nonIndividual() ? 0 : undefined),
      checks: (e) => (num(e.value) > salaryOfReturn() ? warn(e.name, 1) : undefined),
    },
    [`${S1}.TotalTDSSal`]: {
      isEditable: () => !nonIndividual(),
      Formula: () => (nonIndividual() ? 0 : undefined),
      checks: (e) => (num(e.value) > num(cell(e, S1, 'IncChrgSal')) ? err(e.name, 1) : undefined),
      saveValidation: (e) => (nonIndividual() ? err(e.name, 2)[0] : ''),
    },
    [PAID.tds1Total]: total(() => sumRows(rows(g(S1)), 'TotalTDSSal')),
    [`${PAID.tds2Rows}.TDSSection`]: { checks: (e) => tdsSectionCheck(e.name, str(e.value)) },
    [`${PAID.tds3Rows}.TDSSection`]: { checks: (e) => tdsSectionCheck(e.name, str(e.value)) },
    [`${PAID.tds3Rows}.AadhaarofTenant`]: {
      isMandatory: never,
      // Optional: only a value that is there must be twelve digits.
      changeValidation: (e) => {
        if (str(e.value) === '') return PASS;
        const meta = ctx.fields.get(`${PAID.tds3Rows}.AadhaarofTenant`)!;
        const [error, params] = checkBasic(ctx.fields, e, meta.Pattern, meta.DataType, meta.Min, meta.Max);
        return error === '' ? (aadhaarDigitVerdict(e.name, e.value, meta) ?? PASS) : [error, '', params];
      },
    },
    [PAID.tds2Total]: total(() => sumRows(rows(g(PAID.tds2Rows)), TDS2_COLUMNS.claimed)),
    [PAID.tds3Total]: total(() => sumRows(rows(g(PAID.tds3Rows)), TDS3_COLUMNS.claimed)),
    [`${PAID.tcsRows}.AmtTCSClaimedThisYear`]: {
      checks: (e) => (num(e.value) > num(cell(e, PAID.tcsRows, 'TotalTCS')) ? err(e.name, 1) : undefined),
    },
    [PAID.tcsTotal]: total(() => sumRows(rows(g(PAID.tcsRows)), 'AmtTCSClaimedThisYear')),
    [PAID.paymentDate]: {
      checks: (e) => paymentDateCheck(e.name, str(e.value), str(ctx.globals.get('systemDate')), n(ID.returnFileSec)),
    },
    [PAID.paymentsTotal]: total(() => sumRows(rows(g(PAID.payments)), 'Amt')),
    [PAID.total]: total(() => n(PAID.paymentsTotal) + n(PAID.tcsTotal) + n(PAID.tds3Total) + n(PAID.tds2Total) + n(PAID.tds1Total)),
  };
  for (const c of [TDS2_COLUMNS, TDS3_COLUMNS]) Object.assign(rules, creditRules(ctx, c));
  for (const t of [PAID.tcsRows, PAID.payments]) {
    for (const id of fieldIdsOf('Tax_Paid')) {
      if (id.startsWith(`${t}.`) && ctx.fields.get(id)?.DataType !== 'object') rules[id] = { isMandatory: always, ...rules[id] };
    }
  }
  return buildRules(ctx, fieldIdsOf('Tax_Paid'), rules);
}

/** A row holds either a credit brought forward (with its year) or this year's deduction; the claim is at most what it holds. */
function creditRules(ctx: FormRuleContext, c: CreditColumns): Record<string, RuleOverrides> {
  const at = (e: FieldElement, rel: string) => {
    const row = rowOf(e.name, c.table);
    return row ? ctx.getData(`${row}.${rel}`) : '';
  };
  const n = (e: FieldElement, rel: string) => num(at(e, rel));
  const id = (rel: string) => `${c.table}.${rel}`;
  return {
    [id(c.year)]: { isMandatory: (e) => n(e, c.broughtForward) !== 0, isEditable: (e) => !(n(e, c.deducted) > 0) },
    [id(c.broughtForward)]: {
      isMandatory: (e) => str(at(e, c.year)) !== '',
      isEditable: (e) => !(n(e, c.deducted) > 0),
      checks: (e) => (n(e, c.deducted) !== 0 && num(e.value) > 0 ? err(e.name, 1) : undefined),
    },
    [id(c.deducted)]: {
      isMandatory: (e) => str(at(e, c.year)) === '' && n(e, c.broughtForward) === 0 && n(e, c.claimed) !== 0,
      isEditable: (e) => str(at(e, c.year)) === '' && !(n(e, c.broughtForward) > 0),
      checks: (e) => (n(e, c.broughtForward) !== 0 && num(e.value) !== 0 ? err(e.name, 1) : undefined),
    },
    [id(c.claimed)]: {
      isMandatory: () => true,
      checks: (e) => (num(e.value) > n(e, c.broughtForward) + n(e, c.deducted) ? err(e.name, 1) : undefined),
    },
    [id(c.gross)]: { isMandatory: (e) => n(e, c.claimed) > 0 },
    [id(c.head)]: { isMandatory: (e) => n(e, c.claimed) > 0 },
    [id('TDSCreditCarriedFwd')]: {
      isMandatory: () => true,
      isEditable: () => false,
      Formula: (e) => Math.max(0, n(e, c.broughtForward) + n(e, c.deducted) - n(e, c.claimed)),
    },
  };
}
