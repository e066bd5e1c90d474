// What each computed field reads. The engine recomputes a field when one of
// these changes, so the lists are the source of the fields'
// AffectedIDs_Formula entries (see `affectedByInput`).
import { DONATION_IDS, SECTION_FIELDS, SECTIONS } from './deduction-rules';
import { CLAIM_FORMULAS } from './claims';
import { ITR1_COPIES } from './copies';
import { ID } from './ids';
import { scheduleTotals } from './schedule-totals';

/** Working value of the date of filing, written as an input id. */
export const SYSTEM_DATE = '$systemDate';

const who = [ID.regime, ID.dob, ID.employerCategory];
const salaryCat = [ID.employerCategory];
const claims = SECTIONS.map((s) => SECTION_FIELDS[s].claimed);
const V = ID.via;
const deductionInputs = [
  ...who, ID.gti, ID.salary, ID.profits, ID.totalAllowances, ID.allowances, ID.otherSources,
  V + 'Sec80DD.Schedule80DD.NatureOfDisability', V + 'Sec80U.Schedule80U.NatureOfDisability', V + 'Sec80DDB.Section80DDBUsrType',
  DONATION_IDS.g80Rows, DONATION_IDS.ggaRows, DONATION_IDS.ggcRows, ...claims,
];
const filing = [SYSTEM_DATE, ID.returnSection, ID.origFiledDate];
const walk = [
  ...filing, ID.dob, ID.netTax, ID.sumTDS1, ID.sumTDS2, ID.sumTDS3, ID.sumTCS, ID.advanceTax, ID.int234C,
  ID.taxPayments, ID.fee234F, ID.fee234I,
];

export const ITR1_FORMULA_INPUTS: ReadonlyMap<string, readonly string[]> = new Map<string, readonly string[]>([
  [ID.grossSalary, [...salaryCat, ID.salary, ID.perquisites, ID.profits]],
  [ID.totalAllowances, [...salaryCat, ID.allowances]],
  [ID.netSalary, [...salaryCat, ID.grossSalary, ID.totalAllowances]],
  [ID.standardDeduction, [...salaryCat, ID.regime, ID.netSalary]],
  [ID.deduction16, [...salaryCat, ID.standardDeduction, ID.entertainment, ID.professionalTax]],
  [ID.incomeFromSalary, [ID.netSalary, ID.deduction16]],
  [ID.incomeHP, [ID.properties]],
  [ID.deduction57iia, [ID.otherSources]],
  [ID.incomeOS, [ID.otherSources, ID.deduction57iia]],
  [ID.exemptTotal, [ID.exemptRows]],
  [ID.gain112A, [ID.sale112A, ID.cost112A]],
  [ID.gti, [ID.regime, ID.incomeFromSalary, ID.incomeHP, ID.incomeOS]],
  [ID.gtiWith112A, [ID.regime, ID.incomeFromSalary, ID.incomeHP, ID.incomeOS, ID.gain112A]],
  ...CLAIM_FORMULAS.map(([id, , inputs]) => [id, inputs] as [string, readonly string[]]),
  ...SECTIONS.map((s) => [SECTION_FIELDS[s].allowed, deductionInputs] as [string, string[]]),
  ...scheduleTotals(deductionInputs).map(([id, , inputs]) => [id, inputs] as [string, readonly string[]]),
  [ID.claimedTotal, [ID.regime, ID.gti, ...claims, ...deductionInputs]],
  [ID.allowedTotal, [ID.regime, ID.gti, ...claims, ...deductionInputs]],
  [ID.totalIncome, [ID.gtiWith112A, ID.allowedTotal]],
  [ID.slabTax, [ID.regime, ID.dob, ID.totalIncome, ID.gain112A]],
  [ID.rebate, [ID.regime, ID.slabTax, ID.totalIncome, ID.gain112A, ID.dob]],
  [ID.taxAfterRebate, [ID.slabTax, ID.rebate]],
  [ID.cess, [ID.taxAfterRebate]],
  [ID.grossTax, [ID.taxAfterRebate, ID.cess]],
  [ID.netTax, [ID.grossTax, ID.relief89]],
  [ID.sumTDS1, [ID.tdsSalary]],
  [ID.sumTDS2, [ID.tdsOther]],
  [ID.sumTDS3, [ID.tds3]],
  [ID.sumTDS, [ID.sumTDS1, ID.sumTDS2, ID.sumTDS3]],
  [ID.sumTCS, [ID.tcsTotal]],
  [ID.advanceTax, [ID.taxPayments]],
  [ID.selfAssessmentTax, [ID.taxPayments]],
  [ID.totalTaxPayments, [ID.taxPayments]],
  [ID.totalTaxesPaid, [ID.totalTaxPayments, ID.tcsTotal, ID.tds3, ID.tdsOther, ID.tdsSalary]],
  [ID.int234C, [...who, ID.totalIncome, ID.gain112A, ID.otherSources, ID.allowedTotal, ID.rebate, ID.sumTDS, ID.sumTCS, ID.taxPayments, ID.netTax]],
  [ID.fee234F, [...filing, ID.regime, ID.dob, ID.totalIncome, ID.gtiWith112A, ID.seventhProviso]],
  [ID.fee234I, [...filing, ID.totalIncome]],
  [ID.int234A, walk],
  [ID.int234B, walk],
  [ID.totalInterest, [ID.int234A, ID.int234B, ID.int234C, ID.fee234F, ID.fee234I]],
  [ID.totalLiability, [ID.netTax, ID.totalInterest]],
  [ID.refund, [ID.totalTaxesPaid, ID.totalLiability]],
  [ID.balancePayable, [ID.totalTaxesPaid, ID.totalLiability]],
  [ID.bankRefund, [ID.totalTaxesPaid, ID.totalLiability]],
  ...ITR1_COPIES.map(([copy, source]) => [copy, [source]] as [string, string[]]),
]);

/** Input id -> the computed fields that read it (the AffectedIDs_Formula of the input's field). */
export function affectedByInput(): Map<string, string[]> {
  const out = new Map<string, string[]>();
  for (const [field, inputs] of ITR1_FORMULA_INPUTS) {
    for (const input of new Set(inputs)) {
      const list = out.get(input) ?? [];
      list.push(field);
      out.set(input, list);
    }
  }
  return out;
}
