import { canContinueQuestionnaire, initialQuestionnaire, questionnaireWrites, RecordWrite } from './questionnaire';

const G = 'PartA_GEN1.FilingStatus';
const P1 = 'Personal_Information.FilingStatus';
const P4 = 'Personal_Information.FilingStatus.SeventhProvisio139Details';

const st = (answer: any, ticked: boolean[], condition1 = '') => ({ answer, ticked, condition1 });
const sets = (w: RecordWrite[] | 'error') => (w === 'error' ? w : w.filter((x): x is { set: string; value: string } => 'set' in x).map((x) => `${x.set}=${x.value}`));
const removes = (w: RecordWrite[] | 'error') => (w === 'error' ? w : w.filter((x): x is { remove: string } => 'remove' in x).map((x) => x.remove));

describe('questionnaire writes per form', () => {
  it('Y with condition 2 only under ITR-2', () => {
    const w = questionnaireWrites('ITR2', st('Y', [false, true, false, false]));
    expect(sets(w)).toEqual([`${G}.SeventhProvisio139=Y`, `${G}.DepAmtAggAmtExcd1CrPrYrFlg=N`,
      `${G}.IncrExpAggAmt2LkTrvFrgnCntryFlg=Y`, `${G}.IncrExpAggAmt1LkElctrctyPrYrFlg=N`, `${G}.Clauseiv7provisio139i=N`]);
    expect(removes(w)).toEqual([`${G}.AmtSeventhProvisio139i`, `${G}.AmtSeventhProvisio139iii`, `${G}.Clauseiv7provisio139iDtls`]);
  });

  it.each([
    ['ITR1', P1, false], ['ITR4', P4, false], ['ITR2', G, true], ['ITR3', G, true],
  ])('N under %s removes the condition flags (condition 1 only where offered)', (form, root, cond1) => {
    const w = questionnaireWrites(form as string, st('N', [false, false, false, false], cond1 ? 'Y' : 'NA'));
    expect(sets(w)).toEqual([`${root}.SeventhProvisio139=N`]);
    const r = removes(w) as string[];
    expect(r.includes(`${root}.DepAmtAggAmtExcd1CrPrYrFlg`)).toBe(cond1);
    expect(r).toContain(`${root}.IncrExpAggAmt2LkTrvFrgnCntryFlg`);
    expect(r).toContain(`${root}.Clauseiv7provisio139iDtls`);
    expect(r.length).toBe(cond1 ? 8 : 6);
  });

  it('NA stores N', () => {
    expect(sets(questionnaireWrites('ITR2', st('NA', [false, false, false, false], '')))).toEqual([`${G}.SeventhProvisio139=N`]);
  });

  it('Y with nothing ticked is an error; a tick of the deposit box does not count where it is not offered', () => {
    expect(questionnaireWrites('ITR2', st('Y', [false, false, false, false]))).toBe('error');
    expect(questionnaireWrites('ITR1', st('Y', [true, false, false, false], 'NA'))).toBe('error');
  });

  it.each([
    ['', [false, false, false, false], false], ['N', [false, false, false, false], true], ['NA', [false, false, false, false], true],
    ['Y', [false, false, false, false], false], ['Y', [false, false, true, false], true],
  ])('continue with %s %j', (answer, ticked, ok) => {
    expect(canContinueQuestionnaire(st(answer, ticked as boolean[]))).toBe(ok);
  });

  it('starts from the record', () => {
    const rec: Record<string, unknown> = { [`${G}.SeventhProvisio139`]: 'Y', [`${G}.IncrExpAggAmt1LkElctrctyPrYrFlg`]: 'Y', [`${G}.DepAmtAggAmtExcd1CrPrYrFlg`]: 'N' };
    expect(initialQuestionnaire('ITR2', (id) => rec[id])).toEqual({ answer: 'Y', ticked: [false, false, true, false], condition1: 'N' });
    expect(initialQuestionnaire('ITR1', () => undefined)).toEqual({ answer: '', ticked: [false, false, false, false], condition1: 'NA' });
  });
});
