// The Form 10-IEA questions through the two forms that ask them: each answer
// opens the same questions and values, and a value stays only while asked.
import type { FormRecord } from '../../../shared/src/lib/form-kit/form-record';
import { elem, ruleOf, wholePass, type Inputs } from '../../../shared/src/lib/form-kit/engine-testing';
import type { FormEngine } from '../../../shared/src/lib/engine/engine';
import { ITR3_FORM } from '../../../forms/itr3/src/lib/itr3-form';
import { ITR4_FORM } from '../../../forms/itr4/src/lib/itr4-form';

/** The tree's fields by the short names of the table below. */
const NODES = {
  A23: 'Form10IEAEarlierAYOldRegime', oldYear: 'Form10IEAAssYear', oldAck: 'Form10IEAEarlierAYAckOldRegime',
  Aii: 'F10IEAEarlierAYNewRegime', newYear: 'AssYrF10IEANewTaxReg', newAck: 'Form10IEAEarlierAYAckNewRegime',
  b: 'F10IEACurrAYNewRegime', bDate: 'F10IEADateCurrAYNewTax', bAck: 'F10IEAAckNoCurrAYNewTax',
  B: 'F10IEACurrAYOldRegime', BDate: 'F10IEADateCurrAYOldTax', BAck: 'F10IEAAckNoCurrAYOldTax',
} as const;
type Node = keyof typeof NODES;

/** Each form: where its questions stand, what asks them, and what does not. */
const FORMS: ReadonlyArray<readonly [string, FormRecord, string, Inputs, Inputs]> = [
  ['ITR-3', ITR3_FORM, 'PartA_GEN1.FilingStatus.', { 'PartA_GEN1.FilingStatus.IncFrmBusOrProf': 'Y' }, { 'PartA_GEN1.FilingStatus.IncFrmBusOrProf': 'N' }],
  ['ITR-4', ITR4_FORM, 'Personal_Information.FilingStatus.TaxRegimeDetails.', { 'Personal_Information.Status': 'I' }, { 'Personal_Information.Status': 'F' }],
];

const OLD: Node[] = ['A23', 'oldYear', 'oldAck'];
const CASES: ReadonlyArray<readonly [string, Partial<Record<Node, string>>, shown: Node[], required: Node[]]> = [
  ['nothing answered', {}, OLD, ['A23']],
  ['an earlier old-regime form', { A23: 'Y' }, [...OLD, 'Aii', 'newYear', 'newAck'], ['A23', 'oldYear', 'oldAck', 'Aii']],
  ['and a later re-entry', { A23: 'Y', Aii: 'Y' }, [...OLD, 'Aii', 'newYear', 'newAck'], ['A23', 'oldYear', 'oldAck', 'Aii', 'newYear', 'newAck']],
  ['no re-entry yet', { A23: 'Y', Aii: 'N' }, [...OLD, 'Aii', 'newYear', 'newAck', 'b', 'bDate', 'bAck'], ['A23', 'oldYear', 'oldAck', 'Aii', 'b']],
  ['re-entry this year', { A23: 'Y', Aii: 'N', b: 'Y' }, [...OLD, 'Aii', 'newYear', 'newAck', 'b', 'bDate', 'bAck'], ['A23', 'oldYear', 'oldAck', 'Aii', 'b', 'bDate', 'bAck']],
  ['no earlier old-regime form', { A23: 'N' }, [...OLD, 'B', 'BDate', 'BAck'], ['A23', 'B']],
  ['an old-regime form this year', { A23: 'N', B: 'Y' }, [...OLD, 'B', 'BDate', 'BAck'], ['A23', 'B', 'BDate', 'BAck']],
];

const FILED = '2026-07-15';
const answers = (base: string, a: Partial<Record<Node, string>>): Inputs => Object.fromEntries(Object.entries(a).map(([k, v]) => [`${base}${NODES[k as Node]}`, v]));
const where = (e: FormEngine, base: string, test: 'isAvailable' | 'isMandatory') =>
  (Object.keys(NODES) as Node[]).filter((k) => {
    const id = `${base}${NODES[k]}`;
    return !!ruleOf(e, id)[test](elem(id, e.record.getJsonDataByKey(id) ?? ''));
  });

// Each case registers a whole form: the first may be slow on a busy machine.
describe('general information: the Form 10-IEA questions through both forms', { timeout: 30000 }, () => {
  describe.each(FORMS)('%s', (_, form, base, asked, notAsked) => {
    it.each(CASES)('%s', (_name, a, shown, required) => {
      const e = wholePass(form, { ...asked, ...answers(base, a) }, { systemDate: FILED });
      expect(where(e, base, 'isAvailable').sort()).toEqual([...shown].sort());
      expect(where(e, base, 'isMandatory').sort()).toEqual([...required].sort());
    });

    it('a value goes once its answer no longer asks it', () => {
      const e = wholePass(form, { ...asked, ...answers(base, { A23: 'Y', oldYear: '2024-25', Aii: 'Y', newYear: '2025-26' }) }, { systemDate: FILED });
      expect(e.record.getJsonDataByKey(`${base}${NODES.newYear}`)).toBe('2025-26');
      e.record.setJsonDataByKey(`${base}${NODES.A23}`, 'N');
      e.triggerAllFormulae();
      for (const k of ['oldYear', 'Aii', 'newYear'] as const) expect(e.record.getRawDataByKey(`${base}${NODES[k]}`), k).toBeNull();
    });

    it('nothing of the tree is required where the form does not ask it', () => {
      const e = wholePass(form, notAsked, { systemDate: FILED });
      expect(where(e, base, 'isMandatory')).toEqual([]);
    });
  });
});
