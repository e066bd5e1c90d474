// Rules of Tax_Paid: the five tables of taxes deducted, collected and paid,
// their totals and the total of taxes paid.
import type { FieldElement, RuleMap } from '../engine-api';
import { fieldIdsOf } from '../definition/itr1-definition';
import { SALARY_LIKE_EXEMPT, TDS_SECTION_GROUPS } from 'orvane-shared/lib/form-kit/shared-code-lists';
import { buildRules, err, num, rowOf, str, warn, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';

const T = 'Tax_Paid.';
const SAL = `${T}TDSonSalaries.TDSonSalary`;
const OTH = `${T}TDSonOthThanSals.TDSonOthThanSal`;
const TEN = `${T}ScheduleTDS3Dtls.TDS3Details`;
const TCS = `${T}ScheduleTCS.TCS`;
const PAY = `${T}TaxPayments.TaxPayment`;
const GTI = 'Gross_Total_Income.ITR1_IncomeDeductions.';

export const SALARY_SECTIONS: readonly string[] = TDS_SECTION_GROUPS.salary;
export const SPECIAL_RATE_SECTIONS: readonly string[] = TDS_SECTION_GROUPS.specialRate;
export const NON_RESIDENT_SECTIONS: readonly string[] = TDS_SECTION_GROUPS.nonResident;
export const NOT_IN_ITR1_SECTIONS = ['94Q', '94R', '94R-P', '94C'];
export { SALARY_LIKE_EXEMPT };

const always = () => true;
const never = () => false;

type Row = Record<string, unknown>;
const rows = (v: unknown): Row[] => (Array.isArray(v) ? (v as Row[]) : []);
const at = (r: Row, path: string) => path.split('.').reduce<unknown>((o, k) => (o as Row | undefined)?.[k], r);

export function buildTaxPaidRules(ctx: FormRuleContext): RuleMap {
  const g = (id: string) => ctx.getData(id);
  const sum = (table: string, cell: string) => rows(g(table)).reduce((t, r) => t + num(at(r, cell)), 0);
  const sameRow = (e: FieldElement, table: string, cell: string) => {
    const row = rowOf(e.name, table);
    return row ? num(g(`${row}.${cell}`)) : 0;
  };
  const claimAbove = (table: string, cell: string) => (e: FieldElement) =>
    num(e.value) > sameRow(e, table, cell) ? err(e.name, 1) : undefined;
  const section = (e: FieldElement) => {
    const v = str(e.value);
    if (SALARY_SECTIONS.includes(v)) return err(e.name, 1);
    if (SPECIAL_RATE_SECTIONS.includes(v)) return warn(e.name, 1);
    if (NON_RESIDENT_SECTIONS.includes(v)) return warn(e.name, 2);
    if (NOT_IN_ITR1_SECTIONS.includes(v)) return warn(e.name, 3);
    return undefined;
  };
  const salaryOfReturn = () => {
    const os = rows(g(`${GTI}Income_From_OS.OthersIncDtlsOthSrc`))
      .filter((r) => str(r['OthSrcNatureDesc']) === 'FAP')
      .reduce((t, r) => t + num(r['OthSrcOthAmount']) - num(r['DeductionUs57iia_Dummy1']), 0);
    const exempt = rows(g(`${GTI}Exempt_Income.ExemptIncAgriOthUs10Dtls`))
      .filter((r) => SALARY_LIKE_EXEMPT.includes(str(r['SubCategory'])))
      .reduce((t, r) => t + num(r['OthAmount']), 0);
    return num(g(`${GTI}Income_From_Salary.GrossSalary`)) + os + exempt;
  };

  const rules: Record<string, RuleOverrides> = {
    [`${T}TDSonSalaries.TotalTDSonSalaries`]: { isMandatory: always, isEditable: never, Formula: () => sum(SAL, 'TotalTDSSal') },
    [`${SAL}.TotalTDSSal`]: { checks: claimAbove(SAL, 'IncChrgSal') },
    [`${SAL}.IncChrgSal`]: {
      checks: (e) => (sum(SAL, 'IncChrgSal') > salaryOfReturn() ? warn(e.name, 1) : undefined),
    },
    [`${OTH}.TDSSection`]: { checks: section },
    [`${OTH}.ClaimOutOfTotTDSOnAmtPaid`]: { checks: claimAbove(OTH, 'TotTDSOnAmtPaid') },
    [`${T}TDSonOthThanSals.TotalTDSonOthThanSals`]: {
      isMandatory: always,
      isEditable: never,
      Formula: () => sum(OTH, 'ClaimOutOfTotTDSOnAmtPaid'),
    },
    [`${TEN}.AadhaarofTenant`]: { isMandatory: never },
    [`${TEN}.TDSSection`]: { checks: section },
    [`${TEN}.TDSClaimed`]: { checks: claimAbove(TEN, 'TDSDeducted') },
    [`${T}ScheduleTDS3Dtls.TotalTDS3Details`]: { isMandatory: always, isEditable: never, Formula: () => sum(TEN, 'TDSClaimed') },
    [`${TCS}.AmtTCSClaimedThisYear`]: { checks: claimAbove(TCS, 'TotalTCS') },
    [`${T}ScheduleTCS.TotalSchTCS`]: { isMandatory: always, isEditable: never, Formula: () => sum(TCS, 'AmtTCSClaimedThisYear') },
    [`${PAY}.BSRCode`]: { checks: (e) => (str(e.value) === '0000000' ? err(e.name, 1) : undefined) },
    [`${PAY}.DateDep`]: {
      checks: (e) => {
        const d = str(e.value);
        let verdict: ReturnType<typeof err> | undefined;
        if (d < '2025-04-01') verdict = err(e.name, 1);
        if (d > str(ctx.globals.get('systemDate'))) verdict = err(e.name, 2);
        if (d >= '2027-04-01') verdict = err(e.name, 3);
        if (verdict) return verdict;
        if (num(g('Personal_Information.FilingStatus.ReturnFileSec')) === 21 && d >= '2027-01-01') return warn(e.name, 1);
        return undefined;
      },
    },
    [`${T}TaxPayments.TotalTaxPayments`]: { isMandatory: always, isEditable: never, Formula: () => sum(PAY, 'Amt') },
    [`${T}Grp3`]: { isMandatory: always },
    [`${T}Grp3.TotalTaxesPaid`]: {
      isMandatory: always,
      isEditable: never,
      Formula: () =>
        num(g(`${T}TaxPayments.TotalTaxPayments`)) +
        num(g(`${T}ScheduleTCS.TotalSchTCS`)) +
        num(g(`${T}ScheduleTDS3Dtls.TotalTDS3Details`)) +
        num(g(`${T}TDSonOthThanSals.TotalTDSonOthThanSals`)) +
        num(g(`${T}TDSonSalaries.TotalTDSonSalaries`)),
    },
  };

  // Every field of a row is mandatory (the tenant's Aadhaar excepted, above).
  const rowFields = (id: string) => [SAL, OTH, TEN, TCS, PAY].some((t) => id.startsWith(`${t}.`));
  return buildRules(ctx, fieldIdsOf('Tax_Paid'), rules, (id) => (rowFields(id) ? { isMandatory: always } : {}));
}
