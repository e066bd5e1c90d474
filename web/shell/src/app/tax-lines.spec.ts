// One table of tax-line cases through the four forms' registered rules: total
// income to the nearest ten, slab tax by regime and age, the 87A rebate with
// its marginal relief, cess and the gross liability come out the same in
// every form a case applies to. A case that names fewer forms is a true
// difference of the forms (who may file them).
import { describe, expect, it } from 'vitest';
import type { FormEngine } from '../../../shared/src/lib/engine/engine';
import { ID as ID1 } from '../../../forms/itr1/src/lib/rules/ids';
import { wholePassITR1 } from '../../../forms/itr1/src/lib/rules/engine-testing';
import { wholePassITR2 } from '../../../forms/itr2/src/lib/rules/engine-testing';
import { registerITR3 } from '../../../forms/itr3/src/lib/rules/engine-testing';
import { standIns, STOOD_IN } from '../../../forms/itr3/src/lib/rules/tax-liability/testing';
import { SOURCE as TI3_SOURCE } from '../../../forms/itr3/src/lib/rules/total-income/ids';
import { ID as ID4 } from '../../../forms/itr4/src/lib/rules/personal-information.ids';
import { REGIME_FIELDS } from '../../../forms/itr4/src/lib/rules/regime';
import { TAX as TAX4 } from '../../../forms/itr4/src/lib/rules/tax-liability.ids';
import { income as income4, taxPass } from '../../../forms/itr4/src/lib/rules/tax-testing';

type Form = 'ITR-1' | 'ITR-2' | 'ITR-3' | 'ITR-4';
interface Filer {
  regime: 'old' | 'new';
  dob: string;
  /** I (individual) or H (HUF), F (firm). */
  status?: 'I' | 'H' | 'F';
  /** Normal income (interest). */
  income: number;
}
/** Total income, tax on it, rebate, cess, gross liability. */
type Lines = [number, number, number, number, number];

const num = (e: FormEngine, id: string) => Number(e.record.getJsonDataByKey(id) ?? 0);
const GEN = 'PartA_GEN1.';
const TTI = (f: string) => `PartB_TTI.ComputationOfTaxLiability.${f}`;

/** Each form's way in: its inputs for the filer and its lines. */
const FORMS: Record<Form, (f: Filer) => Lines> = {
  'ITR-1': (f) => {
    const e = wholePassITR1({
      [ID1.regime]: f.regime === 'old' ? 'Y' : 'N', [ID1.dob]: f.dob, [ID1.employerCategory]: 'NA', [ID1.returnSection]: 11, [ID1.seventhProviso]: 'N',
      [ID1.otherSources]: [{ OthSrcNatureDesc: 'OTH', OthSrcOthAmount: f.income }],
    }, '2026-07-15');
    return [ID1.totalIncome, ID1.slabTax, ID1.rebate, ID1.cess, ID1.grossTax].map((id) => num(e, id)) as Lines;
  },
  'ITR-2': (f) => {
    const e = wholePassITR2({
      [`${GEN}PersonalInfo.Status`]: f.status ?? 'I', [`${GEN}FilingStatus.ResidentialStatus`]: 'RES', [`${GEN}PersonalInfo.DOB`]: f.dob,
      [`${GEN}FilingStatus.OptOutNewTaxRegime`]: f.regime === 'old' ? 'Y' : 'N',
      'ScheduleOS.IncOthThanOwnRaceHorse.IntrstFrmSavingBank': f.income,
    });
    return ['PartB_TI.TotalIncome', TTI('TaxPayableOnTI.TaxPayableOnTotInc'), TTI('Rebate87A'), TTI('EducationCess'), TTI('GrossTaxLiability')]
      .map((id) => num(e, id)) as Lines;
  },
  'ITR-3': (f) => {
    // The schedule totals Part B-TI reads stand as given; the tax lines are ITR-3's own rules.
    const e = standIns(registerITR3('2026-07-15'), STOOD_IN.filter((id) => !id.startsWith('PartB_TTI')));
    const inputs = {
      [`${GEN}PersonalInfo.Status`]: f.status ?? 'I', [`${GEN}PersonalInfo.DOB`]: f.dob, [`${GEN}FilingStatus.ResidentialStatus`]: 'RES',
      [`${GEN}FilingStatus.IncFrmBusOrProf`]: 'N', [`${GEN}FilingStatus.OptOldRegimeCurrAY`]: f.regime === 'old' ? 'Y' : 'N',
      [`${GEN}FilingStatus.ReturnFileSec`]: 11, [TI3_SOURCE.osNormal]: f.income,
    };
    for (const [id, v] of Object.entries(inputs)) e.record.setJsonDataByKey(id, v);
    e.triggerAllFormulae();
    const on = (x: string) => TTI(`TaxPayableOnTI.${x}`);
    return ['PartB_TI.TotalIncome', on('TaxPayableOnTotInc'), on('Rebate87A'), on('EducationCess'), on('GrossTaxLiability')].map((id) => num(e, id)) as Lines;
  },
  'ITR-4': (f) => {
    const regime = f.status === 'F' ? {} : { [REGIME_FIELDS.currentOld]: f.regime === 'old' ? 'Y' : 'N' };
    const e = taxPass({ ...regime, [ID4.dob]: f.dob, ...income4(f.income) }, { status: f.status });
    return [TAX4.totalIncome, TAX4.slabTax, TAX4.rebate, TAX4.cess, TAX4.grossTax].map((id) => num(e, id)) as Lines;
  },
};
const ALL: readonly Form[] = ['ITR-1', 'ITR-2', 'ITR-3', 'ITR-4'];

const BELOW60 = '1990-01-01';
const CASES: Array<[string, Filer, Lines, readonly Form[]]> = [
  ['new regime at 7,00,000: the rebate takes the whole tax', { regime: 'new', dob: BELOW60, income: 700000 }, [700000, 15000, 15000, 0, 0], ALL],
  ['new regime at 12,10,000: marginal relief leaves the excess over 12 lakh', { regime: 'new', dob: BELOW60, income: 1210000 }, [1210000, 61500, 51500, 400, 10400], ALL],
  ['new regime at 15,00,000: no rebate, 4 % cess', { regime: 'new', dob: BELOW60, income: 1500000 }, [1500000, 105000, 0, 4200, 109200], ALL],
  ['new regime at 12,34,565: total income rounds up to ten', { regime: 'new', dob: BELOW60, income: 1234565 }, [1234570, 65186, 30616, 1383, 35953], ALL],
  ['old regime at 5,00,001: rounded to 5,00,000, within the rebate', { regime: 'old', dob: BELOW60, income: 500001 }, [500000, 12500, 12500, 0, 0], ALL],
  ['old regime at 10,00,004', { regime: 'old', dob: BELOW60, income: 1000004 }, [1000000, 112500, 0, 4500, 117000], ALL],
  ['old regime, a senior at 4,50,000', { regime: 'old', dob: '1960-05-01', income: 450000 }, [450000, 7500, 7500, 0, 0], ALL],
  ['old regime, a super senior at 4,50,000', { regime: 'old', dob: '1940-05-01', income: 450000 }, [450000, 0, 0, 0, 0], ALL],
  // ITR-1 is for individuals only.
  ['an HUF at 6,00,000 in the old regime: no rebate', { regime: 'old', dob: '1940-01-01', status: 'H', income: 600000 }, [600000, 32500, 0, 1300, 33800],
    ['ITR-2', 'ITR-3', 'ITR-4']],
  // Of the four, only ITR-4 is open to a firm: 30 % from the first rupee.
  ['a firm at 1,00,000', { regime: 'new', dob: BELOW60, status: 'F', income: 100000 }, [100000, 30000, 0, 1200, 31200], ['ITR-4']],
];

describe('tax lines through the four forms', () => {
  for (const [name, filer, want, forms] of CASES) {
    it.each(forms)(`${name}: %s`, (form) => {
      expect(FORMS[form](filer)).toEqual(want);
    }, 30000);
  }
});
