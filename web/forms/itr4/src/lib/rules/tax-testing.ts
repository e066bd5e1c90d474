// The tax specs' whole pass: a registered engine filing on a given date with
// a status, the inputs and every formula run; income enters as other income.
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { registerITR4 } from './engine-testing';
import { REGIME_FIELDS } from './regime';
import { ID } from './personal-information.ids';
import { B4 } from './other-sources.ids';
import { LTCG } from './ltcg112a.ids';
import { PAID } from './tax-liability.ids';
import type { Inputs } from './income-testing';
import { firmCode } from 'orvane-shared/lib/return-facts/taxpayer';

export interface Filing {
  status?: string;
  date?: string;
  section?: number;
}

export function taxPass(inputs: Inputs, f: Filing = {}): FormEngine {
  const e = registerITR4(f.date ?? '2026-07-15');
  e.record.setJsonDataByKey(ID.status, f.status ?? 'I');
  e.record.setJsonDataByKey(REGIME_FIELDS.earlierOld, firmCode(f.status ?? '') ? 'NA' : 'N');
  e.record.setJsonDataByKey(ID.returnFileSec, f.section ?? 11);
  e.record.setJsonDataByKey(ID.dob, '1990-01-01');
  for (const [id, v] of Object.entries(inputs)) if (v !== undefined) e.record.setJsonDataByKey(id, structuredClone(v));
  e.triggerAllFormulae();
  return e;
}

/** Other income of `amount` (one "OTH" row), with 112A gains where given. */
export const income = (amount: number, gain112A = 0): Inputs => ({
  [B4.rows]: [{ Grp3: { OthSrcNatureDesc: 'OTH', OthSrcOthAmount: amount } }],
  ...(gain112A ? { [LTCG.sale]: gain112A + 10000, [LTCG.cost]: 10000 } : {}),
});

/** Tax payments as rows of the schedule. */
export const payments = (...rows: Array<[string, number]>): Inputs => ({
  [PAID.payments]: rows.map(([DateDep, Amt], i) => ({ BSRCode: '0123456', DateDep, SrlNoOfChaln: i + 1, Amt })),
});

export { numberAt } from 'orvane-shared/lib/form-kit/engine-testing';
