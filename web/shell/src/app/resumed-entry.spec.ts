// "Edit" of the same draft again: the select entry takes back the state its
// last entry computed instead of importing and computing the return anew,
// and that state is the one a fresh entry computes; anything that changes
// what the entry depends on computes afresh. Through ITR-3, whose one rule
// map serves every return.
import { TestBed } from '@angular/core/testing';
import { JSONService } from '../../../shared/src/lib/engine/services/json.service';
import { RootService } from '../../../shared/src/lib/root/root.service';
import { DynamicTranslateLoader } from '../../../shared/src/lib/root/dynamic-translate-loader';
import { isPlainJson } from '../../../shared/src/lib/root/resumed-return';
import { Itr3RegistrationService } from '../../../forms/itr3/src/lib/registration/itr3-registration.service';
import { FILLED_ACCOUNTS, FILLED_OTHER_INFORMATION, TRADER } from '../../../forms/itr3/src/lib/definition/filled-accounts.fixture';

const RENT = 'PARTA_PL.DebitsToPL.RentExpdr';
const FULL = JSON.stringify({ ITR: { ITR3: { ...(TRADER.ITR.ITR3 as object), ...structuredClone(FILLED_ACCOUNTS), ...structuredClone(FILLED_OTHER_INFORMATION) } } });

/** One "Edit": the shell's hand-over of a stored return, then the select entry. */
function edit(text: string, vars: Record<string, unknown> = {}) {
  RootService.rootServiceInitialisers = { routingAy: '26', assessmentYear: '2026', selectedITR: 'ITR3', modeOfDataImport: 'import_json', importedFormJsonStr: text, ...vars } as never;
  RootService.initialiseService = true;
  const reg = TestBed.inject(Itr3RegistrationService);
  return reg.enter('select');
}

const engine = () => JSONService.engine;
/** What an entry leaves for the pages: the record, the working values, the fields found not available. */
const state = () => ({
  record: JSON.stringify(engine().record.internalJson),
  globals: [...engine().globalVariables],
  notAvailable: [...engine().NAEList].sort(),
  pageValues: engine().pageValues.size,
});

describe('the select entry of a draft entered again', () => {
  beforeEach(() => TestBed.configureTestingModule({}));
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it('takes back what its last entry computed, without importing or computing, and that is what a fresh entry computes', () => {
    edit(FULL);
    const first = state();
    expect(engine().record.getJsonDataByKey(RENT)).not.toBe(0);
    const imports = vi.spyOn(engine(), 'importReturn');
    const passes = vi.spyOn(engine(), 'triggerAllFormulae');
    expect(edit(FULL).refusal).toBe('');
    expect([imports.mock.calls.length, passes.mock.calls.length]).toEqual([0, 0]);
    expect(state()).toEqual(first);
    imports.mockRestore();
    passes.mockRestore();
  });

  it('what was changed on the pages and not saved does not come back with the next entry', () => {
    edit(FULL);
    const first = state();
    engine().change(RENT, 1);
    engine().globalVariables.set('typed', true);
    engine().pageValues.set(RENT, '7');
    edit(FULL);
    expect(state()).toEqual(first);
    // The kept state is a copy: changing the record again leaves the next entry as it was.
    engine().change(RENT, 2);
    edit(FULL);
    expect(state()).toEqual(first);
  });

  it.each<[string, string, Record<string, unknown>]>([
    ['another draft text', JSON.stringify(TRADER), {}],
    ['other kept values', FULL, { importedKeptValues: { anything: 1 } }],
    ['another year in the settings', FULL, { assessmentYear: '2027' }],
  ])('%s imports and computes afresh', (_, text, vars) => {
    edit(FULL);
    const imports = vi.spyOn(engine(), 'importReturn');
    const passes = vi.spyOn(engine(), 'triggerAllFormulae');
    edit(text, vars);
    expect([imports.mock.calls.length, passes.mock.calls.length]).toEqual([1, 1]);
    imports.mockRestore();
    passes.mockRestore();
  });

  it('another day computes afresh: the filing date is one of the inputs', () => {
    edit(FULL);
    const passes = vi.spyOn(engine(), 'triggerAllFormulae');
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date(Date.now() + 86400000));
    try {
      edit(FULL);
    } finally {
      vi.useRealTimers();
    }
    expect(passes).toHaveBeenCalledTimes(1);
    passes.mockRestore();
  });

  it('a refused draft keeps nothing: the draft before it, entered again, is imported afresh', () => {
    edit(FULL);
    const malformed = JSON.stringify({ ITR: { ITR3: { PartA_GEN1: { PersonalInfo: { PAN: 'XYZPQ9876L', AssesseeName: ['B'] } } } } });
    expect(edit(malformed).refusal).not.toBe('');
    const imports = vi.spyOn(engine(), 'importReturn');
    edit(malformed);
    edit(FULL);
    expect(imports).toHaveBeenCalledTimes(2);
    imports.mockRestore();
  });
});

describe('isPlainJson: what JSON text gives back unchanged', () => {
  it.each<[string, unknown, boolean]>([
    ['texts, numbers, booleans, null in lists and objects', { a: ['x', 1, 2.5, true, null, { b: [] }] }, true],
    ['an undefined member', { a: undefined }, false],
    ['a hole in a list', [1, , 3], false],
    ['NaN', [NaN], false],
    ['an endless number', { a: Infinity }, false],
    ['minus zero', { a: -0 }, false],
    ['a date', { a: new Date(0) }, false],
    ['a map', new Map(), false],
    ['a function', { f: () => 1 }, false],
  ])('%s', (_, value, plain) => expect(isPlainJson(value)).toBe(plain));
});
