// Deductions from the pre-fill: the 80-IA, 80-IB and north-east rows of the
// accountant's report by code and state, the 80-IAB amount, and the
// employer's VI-A figures that the deduction rules read as working values.
import type { PrefillRule, PrefillRun } from './prefill-rules-kit';
import { field, given, listAt } from './prefill-rules-kit';

const CCB = 'form10CCB.form10CCBAmountDetls';
const IB = 'Schedule80_IB';
const NE = 'Schedule80_IC.DeductInNorthEast';

/** Target tables of the report's rows by their sub-section code. */
export const CCB_TABLES_BY_CODE: ReadonlyArray<readonly [string, string]> = [
  [`${IB}.DeductFruitVegUs80_IB_11A_Und.Sch80DeductAmtDtls`, 'form10ccb11Ai'],
  [`${IB}.DeductHousUs80_IB_10_Und.Sch80DeductAmtDtls`, 'form10ccb10'],
  [`${IB}.DeductMinOilUs80_IB_9_Und.Sch80DeductAmtDtls`, 'form10ccb9'],
  [`${IB}.DeductFoodGrainUs80_IB_11A_Und.Sch80DeductAmtDtls`, 'form10ccb11Aii'],
  ['Schedule80_IA.DeductUs80_IA_4_iv.Sch80DeductAmtDtls', 'form10ccb4iv'],
];

/** North-eastern states by their code in the report. */
export const NORTH_EAST_STATES: Readonly<Record<string, string>> = {
  '20': 'Manipur', '23': 'Nagaland', '30': 'Tripura', '21': 'Meghalaya', '22': 'Mizoram', '28': 'Sikkim', '3': 'ArunachalPradesh', '4': 'Assam',
};

const IAB_CODE = 'form10ccb80IAB1';
const isIAB = (r: unknown) => field(r, 'subSecCd') === IAB_CODE || field(r, 'secCd') === '80IAB';
const CLAIMED_ELSEWHERE = new Set([...CCB_TABLES_BY_CODE.map(([, code]) => code), IAB_CODE]);

const amountRow = (run: PrefillRun, table: string, keep: (src: Record<string, unknown>) => boolean) =>
  run.rows(table, CCB, (r) => r.copy('DeductAmountSec80', 'deductAmountSec80'), undefined, keep);

const undertakings: PrefillRule = {
  name: CCB,
  apply(run) {
    for (const [table, code] of CCB_TABLES_BY_CODE) amountRow(run, table, (src) => src['subSecCd'] === code);
    // A row claimed under 80-IA, 80-IB or 80-IAB is not claimed again for its state.
    for (const [state, name] of Object.entries(NORTH_EAST_STATES)) {
      amountRow(run, `${NE}.${name}_Und.Sch80DeductAmtDtls`, (src) => String(src['state'] ?? '') === state && !CLAIMED_ELSEWHERE.has(String(src['subSecCd'] ?? '')) && !isIAB(src));
    }
  },
};

const VIA = 'ScheduleVIA.UsrDeductUndChapVIA';
const Q24 = 'form24q.usrDeductUndChapVIAType';

const parks: PrefillRule = {
  name: `${CCB}.80IAB`,
  apply(run) {
    const last = listAt(run, CCB).filter(([r]) => isIAB(r)).pop();
    if (last) run.w.put(`${VIA}.Section80IAB`, last[0]['deductAmountSec80'], `${CCB}.${last[1]}.deductAmountSec80`);
  },
};

/** The employer's 80CCD(1) and 80TTB figures, kept for the deduction rules that compare against them. */
const employerFigures: PrefillRule = {
  name: Q24,
  apply(run) {
    for (const [key, src] of [['ScheduleVIA_80ccd1', 'section80CCDEmployeeOrSE'], ['ScheduleVIA_usr80ttb', 'section80TTB']]) {
      const v = run.t.read(`${Q24}.${src}`);
      if (given(v)) run.g.set(key, v);
    }
  },
};

export const DEDUCTION_RULES: readonly PrefillRule[] = [undertakings, parks, employerFigures];
