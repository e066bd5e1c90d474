import { NOT_SERVED_NOTICE, NO_VERDICT_NOTICE, verdictOutcome, WIZARD_SETS, WizardState } from './wizard';

/** Answers by shown text, section by section, continuing between sections. */
function run(status: string, steps: Array<[number, string] | 'continue'>): WizardState {
  const w = new WizardState(status);
  for (const s of steps) {
    if (s === 'continue') {
      expect(w.continue()).toBe('next');
      continue;
    }
    const [id, text] = s;
    const q = w.questions.get(id)!;
    const i = q.options.findIndex((o) => o.text === text);
    expect(i, `option ${text} of PRE-${id}`).toBeGreaterThanOrEqual(0);
    expect(w.shown().map((x) => x.id), `PRE-${id} shown`).toContain(id);
    w.answer(id, i);
  }
  return w;
}

const RESIDENT: Array<[number, string] | 'continue'> = [[2, 'Resident and Ordinarily Resident (ROR)'], [41, 'No'], 'continue'];
const GENERAL_NO: Array<[number, string] | 'continue'> = [[10, 'No'], [11, 'No'], [12, 'No'], [38, 'No'], [39, 'No'], [13, 'No'], 'continue'];
const TAIL: Array<[number, string] | 'continue'> = [
  [25, 'No'], [26, 'Upto 2'], [28, 'No'], 'continue', [30, 'No'], [31, 'No'], 'continue', [32, 'No'], [33, 'No'],
];
const NO_BUSINESS: Array<[number, string] | 'continue'> = [[14, 'No'], [15, 'No'], [18, 'No'], [21, 'No'], 'continue'];

describe('wizard verdicts', () => {
  it.each([
    ['resident with nothing else: ITR-1', [...RESIDENT, ...GENERAL_NO, ...NO_BUSINESS, ...TAIL], 1],
    ['presumptive business: ITR-4', [...RESIDENT, ...GENERAL_NO,
      [14, 'No'], [15, 'Yes'], [16, 'Upto Rs 2 Crore'], [17, 'Yes'], [18, 'No'], [21, 'No'], 'continue', ...TAIL], 4],
    ['presumptive business with 112A gains: ITR-1 by rule 5', [[2, 'Resident and Ordinarily Resident (ROR)'], [41, 'Yes'], 'continue',
      ...GENERAL_NO, [14, 'No'], [15, 'Yes'], [16, 'Upto Rs 2 Crore'], [17, 'Yes'], [18, 'No'], [21, 'No'], 'continue', ...TAIL], 1],
    ['more than two houses, no business: ITR-2', [...RESIDENT, ...GENERAL_NO, ...NO_BUSINESS, [25, 'No'], [26, 'More than 2']], 2],
    ['more than two houses and a presumptive business: ITR-3', [...RESIDENT, ...GENERAL_NO,
      [14, 'No'], [15, 'Yes'], [16, 'Upto Rs 2 Crore'], [17, 'Yes'], [18, 'No'], [21, 'No'], 'continue', [25, 'No'], [26, 'More than 2']], 3],
    ['director: ITR-2 by rule 3', [...RESIDENT, [10, 'Yes'], [11, 'No'], [12, 'No'], [38, 'No'], [39, 'No'], [13, 'No'], 'continue',
      ...NO_BUSINESS, ...TAIL], 2],
    ['non resident: ITR-2', [[2, 'Non Resident (NR)'], 'continue', ...GENERAL_NO, ...NO_BUSINESS, ...TAIL], 2],
  ])('individual, %s', (_name, steps, verdict) => {
    expect(run('I', steps as any).verdict).toBe(verdict);
  });

  it('individual partner gets ITR-3 at once and may continue out of the wizard', () => {
    const w = run('I', [...RESIDENT, ...GENERAL_NO, [14, 'Yes']]);
    expect(w.verdict).toBe(3);
    expect(w.continue()).toBe('done');
  });

  it('an answer changed removes later questions from the list but their answers still count', () => {
    const w = run('I', [...RESIDENT, ...GENERAL_NO, [14, 'No'], [15, 'Yes'], [16, 'Upto Rs 2 Crore'], [17, 'Yes']]);
    w.answer(15, 1);
    expect(w.shown().map((q) => q.id)).toEqual([14, 15, 18]);
    w.answer(18, 1);
    w.answer(21, 1);
    w.continue();
    w.answer(25, 0);
    expect(w.verdict).toBe(3);
  });

  it('HUF non resident without business: ITR-2', () => {
    const w = run('H', [[2, 'Non Resident (NR)'], 'continue', [11, 'No'], [13, 'No'], 'continue', [14, 'No'], [15, 'No'], [21, 'No'],
      'continue', [25, 'No'], [26, '0'], [28, 'No'], 'continue', [30, 'No'], 'continue', [32, 'No'], [33, 'No']]);
    expect(w.verdict).toBe(2);
  });

  it('HUF resident with presumptive business: ITR-4', () => {
    const w = run('H', [[2, 'Resident and Ordinarily Resident (ROR)'], [38, 'No'], 'continue', [11, 'No'], [13, 'No'], 'continue',
      [14, 'No'], [15, 'Yes'], [16, 'Upto Rs 2 Crore'], [17, 'Yes'], [21, 'No'], 'continue', [25, 'No'], [26, '0'], [28, 'No'], 'continue',
      [30, 'No'], 'continue', [32, 'No'], [33, 'No']]);
    expect(w.verdict).toBe(4);
  });

  it('firm without business, profession or carriages: ITR-5 at PRE-21, no banner', () => {
    const w = run('1', [[2, 'Resident (RES)'], 'continue', [36, 'No'], [11, 'No'], [13, 'No'], 'continue', [14, 'No'], [15, 'No'], [18, 'No'], [21, 'No']]);
    expect(w.verdict).toBe(5);
    expect(w.banners.get(21)).toBe('');
  });

  it('firm that reaches PRE-33 and answers No: ITR-4; a firm ITR-5 answer shows the banner', () => {
    const w = run('1', [[2, 'Resident (RES)'], 'continue', [36, 'No'], [11, 'No'], [13, 'No'], 'continue', [14, 'No'], [15, 'Yes'],
      [16, 'Upto Rs 1 Crore'], [17, 'Yes'], [18, 'No'], [21, 'No'], 'continue', [25, 'No'], [26, '1 or 2'], [28, 'No'], 'continue',
      [30, 'No'], 'continue', [32, 'No'], [33, 'No']]);
    expect(w.verdict).toBe(4);
    expect(w.answers.get(16)).toBe('Upto ₹ 1 Crore');
    w.answer(33, 0);
    expect(w.verdict).toBe(5);
    expect(w.banners.get(33)).toBe('common.labels.SelectITRWizardFirm_banner_itr5');
  });
});

describe('the verdict says why', () => {
  const reasonIds = (w: WizardState) => w.reasons().map((r) => r.id);

  it('a non resident: ITR-2 because of the residential answer, named by question and chosen option', () => {
    const w = run('I', [[2, 'Non Resident (NR)'], 'continue', ...GENERAL_NO, ...NO_BUSINESS, ...TAIL]);
    expect(w.verdict).toBe(2);
    expect(w.reasons()).toEqual([
      { id: 2, question: 'common.labels.SelectITRWizardIndividual_residential_2_question', answer: w.questions.get(2)!.options[w.chosen.get(2)!].option_name },
      { id: 33, question: 'common.labels.SelectITRWizardIndividual_misc_33_question', answer: 'common.labels.SelectITRWizardIndividual_misc_33_question_1_name' },
    ]);
  });

  it.each([
    ['a director: ITR-2 by the directorship, not being a partner and no losses', [...RESIDENT, [10, 'Yes'], [11, 'No'], [12, 'No'], [38, 'No'], [39, 'No'], [13, 'No'], 'continue', ...NO_BUSINESS, ...TAIL], 2, [10, 14, 33]],
    ['a presumptive business: ITR-4 by residence, the business and every No that keeps ITR-4 open', [...RESIDENT, ...GENERAL_NO,
      [14, 'No'], [15, 'Yes'], [16, 'Upto Rs 2 Crore'], [17, 'Yes'], [18, 'No'], [21, 'No'], 'continue', ...TAIL], 4, [2, 41, 10, 11, 12, 39, 13, 14, 17, 33]],
    ['more than two houses and a presumptive business: ITR-3 by the business', [...RESIDENT, ...GENERAL_NO,
      [14, 'No'], [15, 'Yes'], [16, 'Upto Rs 2 Crore'], [17, 'Yes'], [18, 'No'], [21, 'No'], 'continue', [25, 'No'], [26, 'More than 2']], 3, [17, 26]],
    ['a partner: ITR-3 at once by that answer', [...RESIDENT, ...GENERAL_NO, [14, 'Yes']], 3, [14]],
  ])('%s', (_name, steps, verdict, ids) => {
    const w = run('I', steps as any);
    expect(w.verdict).toBe(verdict);
    expect(reasonIds(w)).toEqual(ids);
  });

  it('a changed answer that takes the verdict away leaves no reasons', () => {
    const w = run('I', [...RESIDENT, ...GENERAL_NO, [14, 'Yes']]);
    w.answer(14, 1);
    expect([w.verdict, w.reasons()]).toEqual([null, []]);
  });

  it('a firm without business or profession: ITR-5 because of all three answers', () => {
    const w = run('1', [[2, 'Resident (RES)'], 'continue', [36, 'No'], [11, 'No'], [13, 'No'], 'continue', [14, 'No'], [15, 'No'], [18, 'No'], [21, 'No']]);
    expect(reasonIds(w)).toEqual([15, 18, 21]);
  });
});

describe('residential section', () => {
  it('summary hidden after PRE-4 "Less than 365 days", shown as Non Resident after PRE-35 "No"', () => {
    const w = run('I', [[2, 'Don’t know'], [3, '60 days to 181 days'], [7, 'Indian Citizen'], [8, 'No'], [9, 'No'], [4, 'Less than 365 days']]);
    expect(w.mayLeave[0]).toBe(true);
    expect(w.showResidentialSummary).toBe(false);
    expect(w.shown().map((q) => q.id)).toEqual([2, 3, 7, 8, 9, 4, 37]);
    const v = run('I', [[2, 'Don’t know'], [3, '60 days to 181 days'], [7, 'Indian Citizen'], [8, 'Yes-For employment outside India'], [35, 'No']]);
    expect(v.showResidentialSummary).toBe(true);
    expect(v.residential).toBe('common.labels.SelectITRWizard_status_NR');
  });

  it.each([
    // PRE-8 answered other than No sends PRE-35 "Yes" to PRE-37
    [[[2, 'Don’t know'], [3, '60 days to 181 days'], [7, 'Indian Citizen'], [8, 'Yes-For employment outside India'], [35, 'Yes']], 37],
    // PRE-9 answered Yes keeps PRE-36
    [[[2, 'Don’t know'], [3, '60 days to 181 days'], [7, 'Indian Citizen'], [8, 'No'], [9, 'Yes'], [35, 'Yes']], 36],
    // a foreign citizen who stayed less than 365 days: the section ends
    [[[2, 'Don’t know'], [3, '60 days to 181 days'], [7, 'Foreign Citizen'], [4, 'Less than 365 days']], 4],
    // PRE-36 "No" of an Indian citizen: PRE-37
    [[[2, 'Don’t know'], [3, '60 days to 181 days'], [7, 'Indian Citizen'], [8, 'No'], [9, 'Yes'], [35, 'Yes'], [36, 'No']], 37],
  ])('the next question after %j is PRE-%s', (steps, last) => {
    const w = run('I', steps as any);
    expect(w.shown().at(-1)!.id).toBe(last);
  });

  it('Continue waits until the section may be left; Back leaves from the first section', () => {
    const w = new WizardState('I');
    expect(w.continue()).toBe('blocked');
    w.answer(2, 3);
    expect(w.canContinue).toBe(false);
    expect(w.back()).toBe('exit');
  });
});

describe('question sets', () => {
  it.each([['Individual', 38], ['HUF', 22], ['Firm', 21]] as const)('%s has %s questions', (set, n) => {
    expect(WIZARD_SETS[set].size).toBe(n);
  });

  it('keys follow the set, section and id', () => {
    const q = WIZARD_SETS.Individual.get(32)!;
    expect(q.question).toBe('common.labels.SelectITRWizardIndividual_misc_32_question');
    expect(q.options[1].option_name).toBe('common.labels.SelectITRWizardIndividual_misc_32_question_1_name');
    expect(WIZARD_SETS.Firm.get(32)!.options[0].option_name).toBe('common.labels.SelectITRWizardFirm_misc_32_options_0_name');
    expect(WIZARD_SETS.Individual.get(6)!.options[1].option_value).toBe('No');
  });
});

describe('what a verdict leads to', () => {
  it.each([
    ['I', 1, { kind: 'form', form: 'ITR1', status: 'I' }],
    ['H', 3, { kind: 'form', form: 'ITR3', status: 'H' }],
    ['1', 4, { kind: 'form', form: 'ITR4', status: 'F' }],
    ['10', 4, { kind: 'form', form: 'ITR4', status: '10' }],
    ['1', 5, { kind: 'notice', key: NOT_SERVED_NOTICE, params: { form: 'ITR-5' } }],
    ['1', 3, { kind: 'notice', key: NOT_SERVED_NOTICE, params: { form: 'ITR-3' } }],
    ['I', null, { kind: 'notice', key: NO_VERDICT_NOTICE }],
  ])('status %s verdict %s', (status, verdict, outcome) => {
    expect(verdictOutcome(status, verdict)).toEqual(outcome);
  });
});
