// The four forms' ways in for the tax-line case tables: a resident filer with
// normal income (interest), the filing date, section and tax payments, entered
// the way each form holds them, and the ids each form gives its tax lines.
import type { FormEngine } from '../../../shared/src/lib/engine/engine';
import { ID as ID1 } from '../../../forms/itr1/src/lib/rules/ids';
import { wholePassITR1 } from '../../../forms/itr1/src/lib/rules/engine-testing';
import { wholePassITR2 } from '../../../forms/itr2/src/lib/rules/engine-testing';
import { registerITR3 } from '../../../forms/itr3/src/lib/rules/engine-testing';
import { standIns, STOOD_IN } from '../../../forms/itr3/src/lib/rules/tax-liability/testing';
import { SOURCE as TI3_SOURCE } from '../../../forms/itr3/src/lib/rules/total-income/ids';
import { ID as ID4 } from '../../../forms/itr4/src/lib/rules/personal-information.ids';
import { REGIME_FIELDS } from '../../../forms/itr4/src/lib/rules/regime';
import { PAID as PAID4, TAX as TAX4 } from '../../../forms/itr4/src/lib/rules/tax-liability.ids';
import { income as income4, taxPass } from '../../../forms/itr4/src/lib/rules/tax-testing';

export type Form = 'ITR-1' | 'ITR-2' | 'ITR-3' | 'ITR-4';
export const ALL: readonly Form[] = ['ITR-1', 'ITR-2', 'ITR-3', 'ITR-4'];

export interface Filer {
  regime: 'old' | 'new';
  dob: string;
  /** I (individual) or H (HUF), F (firm). */
  status?: 'I' | 'H' | 'F';
  /** Normal income (interest). */
  income: number;
  /** Date of filing; 15 July 2026 unless given. */
  filed?: string;
  /** Section the return is filed under; 11 (on time) unless given. */
  section?: number;
  /** Tax payments (advance and self-assessment tax): date, amount. */
  payments?: Array<[string, number]>;
}

export type Line = 'totalIncome' | 'slabTax' | 'rebate' | 'cess' | 'grossTax' | 'int234A' | 'int234B' | 'int234C' | 'fee234F' | 'taxesPaid';

const GEN = 'PartA_GEN1.';
const TTI = (f: string) => `PartB_TTI.ComputationOfTaxLiability.${f}`;
const ON_TI = (f: string) => TTI(`TaxPayableOnTI.${f}`);
const SCHEMA_INTEREST = (f: string) => TTI(`IntrstPay.${f}`);
const SCHEMA_PAID = 'PartB_TTI.TaxPaid.TaxesPaid.TotalTaxesPaid';
const SCHEMA_PAYMENTS = 'ScheduleIT.TaxPayment';
const schemaInterest = {
  int234A: SCHEMA_INTEREST('IntrstPayUs234A'), int234B: SCHEMA_INTEREST('IntrstPayUs234B'), int234C: SCHEMA_INTEREST('IntrstPayUs234C'),
  fee234F: SCHEMA_INTEREST('LateFilingFee234F'), taxesPaid: SCHEMA_PAID,
};

/** Each form's id of each line. */
export const LINES: Record<Form, Record<Line, string>> = {
  'ITR-1': {
    totalIncome: ID1.totalIncome, slabTax: ID1.slabTax, rebate: ID1.rebate, cess: ID1.cess, grossTax: ID1.grossTax,
    int234A: ID1.int234A, int234B: ID1.int234B, int234C: ID1.int234C, fee234F: ID1.fee234F, taxesPaid: ID1.totalTaxesPaid,
  },
  'ITR-2': {
    totalIncome: 'PartB_TI.TotalIncome', slabTax: TTI('TaxPayableOnTI.TaxPayableOnTotInc'), rebate: TTI('Rebate87A'), cess: TTI('EducationCess'),
    grossTax: TTI('GrossTaxLiability'), ...schemaInterest,
  },
  'ITR-3': {
    totalIncome: 'PartB_TI.TotalIncome', slabTax: ON_TI('TaxPayableOnTotInc'), rebate: ON_TI('Rebate87A'), cess: ON_TI('EducationCess'),
    grossTax: ON_TI('GrossTaxLiability'), ...schemaInterest,
  },
  'ITR-4': {
    totalIncome: TAX4.totalIncome, slabTax: TAX4.slabTax, rebate: TAX4.rebate, cess: TAX4.cess, grossTax: TAX4.grossTax,
    int234A: TAX4.int234A, int234B: TAX4.int234B, int234C: TAX4.int234C, fee234F: TAX4.fee234F, taxesPaid: PAID4.total,
  },
};

const challans = (f: Filer) => (f.payments ?? []).map(([DateDep, Amt], i) => ({ BSRCode: '0123456', DateDep, SrlNoOfChaln: i + 1, Amt }));
const FILED = '2026-07-15';

/** Each form's way in: its inputs for the filer, every formula run. */
export const ENTER: Record<Form, (f: Filer) => FormEngine> = {
  'ITR-1': (f) => wholePassITR1({
    [ID1.regime]: f.regime === 'old' ? 'Y' : 'N', [ID1.dob]: f.dob, [ID1.employerCategory]: 'NA', [ID1.returnSection]: f.section ?? 11, [ID1.seventhProviso]: 'N',
    [ID1.otherSources]: [{ OthSrcNatureDesc: 'OTH', OthSrcOthAmount: f.income }],
    ...(f.payments ? { [ID1.taxPayments]: challans(f) } : {}),
  }, f.filed ?? FILED),
  'ITR-2': (f) => wholePassITR2({
    [`${GEN}PersonalInfo.Status`]: f.status ?? 'I', [`${GEN}FilingStatus.ResidentialStatus`]: 'RES', [`${GEN}PersonalInfo.DOB`]: f.dob,
    [`${GEN}FilingStatus.OptOutNewTaxRegime`]: f.regime === 'old' ? 'Y' : 'N',
    ...(f.section ? { [`${GEN}FilingStatus.ReturnFileSec`]: f.section, [`${GEN}FilingStatus.SeventhProvisio139`]: 'N' } : {}),
    'ScheduleOS.IncOthThanOwnRaceHorse.IntrstFrmSavingBank': f.income,
    ...(f.payments ? { [SCHEMA_PAYMENTS]: challans(f) } : {}),
  }, f.filed),
  'ITR-3': (f) => {
    // The schedule totals Part B-TI reads stand as given; the tax lines are ITR-3's own rules.
    const e = standIns(registerITR3(f.filed ?? FILED), STOOD_IN.filter((id) => !id.startsWith('PartB_TTI')));
    const inputs = {
      [`${GEN}PersonalInfo.Status`]: f.status ?? 'I', [`${GEN}PersonalInfo.DOB`]: f.dob, [`${GEN}FilingStatus.ResidentialStatus`]: 'RES',
      [`${GEN}FilingStatus.IncFrmBusOrProf`]: 'N', [`${GEN}FilingStatus.OptOldRegimeCurrAY`]: f.regime === 'old' ? 'Y' : 'N',
      [`${GEN}FilingStatus.ReturnFileSec`]: f.section ?? 11, [TI3_SOURCE.osNormal]: f.income,
      ...(f.section ? { [`${GEN}FilingStatus.SeventhProvisio139`]: 'N' } : {}),
      ...(f.payments ? { [SCHEMA_PAYMENTS]: challans(f) } : {}),
    };
    for (const [id, v] of Object.entries(inputs)) e.record.setJsonDataByKey(id, v);
    e.triggerAllFormulae();
    return e;
  },
  'ITR-4': (f) => {
    const regime = f.status === 'F' ? {} : { [REGIME_FIELDS.currentOld]: f.regime === 'old' ? 'Y' : 'N' };
    return taxPass({ ...regime, [ID4.dob]: f.dob, ...income4(f.income), ...(f.payments ? { [PAID4.payments]: challans(f) } : {}) },
      { status: f.status, date: f.filed, section: f.section });
  },
};

/** The filer's lines as the form computes them. */
export function linesOf(form: Form, filer: Filer, lines: readonly Line[]): number[] {
  const e = ENTER[form](filer);
  return lines.map((l) => Number(e.record.getJsonDataByKey(LINES[form][l]) ?? 0));
}
