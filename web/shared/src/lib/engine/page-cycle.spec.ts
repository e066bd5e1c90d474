import { FormEngine } from './engine';
import { buildForm } from './testing/form-builder';
import { FIXTURE_SETTINGS } from './testing/fixtures';
import { PageAdapter, PageControl, recomputeOnPage, validateSheet, computationAndCalculation } from './page-cycle';
import { FormulaType, RuleVerdict } from './types';
import { toDecimal } from './record';

function page(controls: PageControl[]) {
  const shown = new Map<string, RuleVerdict>();
  const adapter: PageAdapter = {
    controls: () => controls,
    setData: (id, v) => controls.filter((c) => c.name === id).forEach((c) => (c.value = String(v))),
    show: (id, v) => shown.set(id, v),
  };
  return { adapter, shown, value: (id: string) => controls.find((c) => c.name === id)?.value };
}

function engine(editable: boolean) {
  const eng = new FormEngine(FIXTURE_SETTINGS);
  const val = (p: ReturnType<typeof page>, id: string) => toDecimal(p.value(id));
  let current: ReturnType<typeof page>;
  const def = buildForm('ITR1', [
    {
      key: 'P',
      type: 'object',
      children: [
        { key: 'P.A', type: 'integer', jsonKey: 'P.A', affects: ['P.B', 'P.T1'] },
        { key: 'P.B', type: 'integer', jsonKey: 'P.B', affects: ['P.C'], formula: () => val(current, 'P.A') * 2 },
        { key: 'P.C', type: 'integer', jsonKey: 'P.C', formula: () => val(current, 'P.B') + 1 },
        { key: 'P.T1', type: 'integer', jsonKey: 'P.T1', formulaType: FormulaType.PageChangeOnly, editable: () => editable, formula: () => 111 },
        { key: 'P.M', type: 'integer', jsonKey: 'P.M', mandatory: () => true },
        { key: 'P.S', type: 'string', jsonKey: 'P.S', mandatory: () => true },
        { key: 'P.F4', type: 'string', jsonKey: 'P.F4', formulaType: FormulaType.SkipSaveCheck, save: () => 'form.errors.p_f4.validation.0' },
        { key: 'P.F0', type: 'string', jsonKey: 'P.F0', save: () => 'form.errors.p_f0.validation.0' },
      ],
    },
  ]);
  eng.register(def);
  const p = page([
    { name: 'P.A', kind: 'input', value: '5' },
    { name: 'P.B', kind: 'output', value: '' },
    { name: 'P.C', kind: 'output', value: '' },
    { name: 'P.T1', kind: 'output', value: '' },
    { name: 'P.M', kind: 'input', value: '' },
    { name: 'P.S', kind: 'input', value: '' },
    { name: 'P.F4', kind: 'input', value: 'x' },
    { name: 'P.F0', kind: 'input', value: 'x' },
  ]);
  current = p;
  return { eng, p };
}

describe('page cycle', () => {
  it('a change recomputes the page chain in order (mode 1, type 1 included)', () => {
    const { eng, p } = engine(true);
    recomputeOnPage(eng.formulaContext, p.adapter, [['P.A', 'P.B'], ['P.A', 'P.T1']], 1);
    expect([p.value('P.B'), p.value('P.C'), p.value('P.T1')]).toEqual(['10', '11', '111']);
    expect(eng.record.getRawDataByKey('P.B')).toBeNull(); // mode 1 leaves the record alone
  });

  it.each([
    [true, ''],
    [false, '111'],
  ])('page display (mode 2) computes a type-1 field only while not editable (editable %s)', (editable, t1) => {
    const { eng, p } = engine(editable);
    computationAndCalculation(eng.formulaContext, p.adapter);
    expect(p.value('P.T1')).toBe(t1);
    expect(eng.record.getJsonDataByKey('P.C')).toBe(11);
  });

  it('validates on save: mandatory number, accepted empty text, type 4 skips the save check', () => {
    const { eng, p } = engine(true);
    expect(validateSheet(eng.formulaContext, p.adapter)).toBe(false);
    expect([...p.shown.keys()]).toEqual(['P.M', 'P.F0']);
    expect(p.shown.get('P.M')![0]).toBe('common.errors.basic.0');
  });
});

describe('codes still open in a table row', () => {
  const eng = new FormEngine(FIXTURE_SETTINGS);
  eng.register(
    buildForm('ITR1', [
      {
        key: 'L',
        type: 'array',
        jsonKey: 'L',
        children: [{ key: 'L.C', type: 'string', jsonKey: 'L.C', enum: [['a', 'A'], ['b', 'B'], ['c', 'C'], ['d', 'D']] }],
      },
    ]),
  );
  eng.record.setJsonDataByKey('L.0.C', 'a');
  eng.record.setJsonDataByKey('L.1.C', 'Select');
  eng.record.setJsonDataByKey('L.2.C', 'c');
  eng.record.setJsonDataByKey('L.3.C', '');

  it.each([
    ['NA', 'NA', 'NA', ['b', 'd']],
    ['NA', ['a'], 'NA', ['a', 'b', 'd']],
    [[['c', 'd']], 'NA', 'NA', ['b']],
    [['c'], 'NA', 'NA', ['b', 'c', 'd']],
    ['NA', 'NA', ['a', 'b'], ['b']],
  ])('special %j allowed %j offered %j', (special, allowed, allA, expected) =>
    expect(eng.getUniqueEnum('L.3.C', special, allowed, allA)).toEqual(expected));

  it('outside a table all codes are offered', () => expect(eng.getUniqueEnum('X', 'NA', 'NA', ['x'])).toEqual(['x']));
});

describe('blank amounts on save', () => {
  const eng = new FormEngine(FIXTURE_SETTINGS);
  eng.register(
    buildForm('ITR1', [
      {
        key: 'Q',
        type: 'object',
        children: [
          { key: 'Q.Amt', type: 'integer', jsonKey: 'Q.Amt', mandatory: () => true },
          { key: 'Q.Pos', type: 'integer', jsonKey: 'Q.Pos', mandatory: () => true, save: (e) => (Number(e.value) > 0 ? '' : 'form.errors.q_pos.validation.1') },
          { key: 'Q.Pin', type: 'integer', jsonKey: 'Q.Pin', mandatory: () => true, pattern: '^[1-9][0-9]{5}$' },
          { key: 'Q.Code', type: 'integer', jsonKey: 'Q.Code', mandatory: () => true, enum: [[1, 'One']] },
          { key: 'Q.Opt', type: 'integer', jsonKey: 'Q.Opt' },
          { key: 'Q.Bal', type: 'integer', jsonKey: 'Q.Bal', mandatory: () => true, mustBeEntered: true },
        ],
      },
    ]),
  );

  it.each([
    ['a mandatory amount input is taken as 0', { name: 'Q.Amt', kind: 'input', value: '', amount: true }, undefined, '0'],
    ['an amount 0 does not satisfy is checked as 0 (its own message)', { name: 'Q.Pos', kind: 'input', value: '', amount: true }, 'form.errors.q_pos.validation.1', '0'],
    ['a count or year (no amount) is asked for', { name: 'Q.Amt', kind: 'input', value: '' }, 'common.errors.basic.0', ''],
    ['a PIN code is asked for', { name: 'Q.Pin', kind: 'input', value: '', amount: true }, 'common.errors.basic.0', ''],
    ['a code is asked for', { name: 'Q.Code', kind: 'input', value: '', amount: true }, 'common.errors.basic.0', ''],
    ['an amount the person cannot type into stays blank', { name: 'Q.Amt', kind: 'input', value: '', amount: true, disabled: true }, 'common.errors.basic.0', ''],
    ['an optional amount stays blank', { name: 'Q.Opt', kind: 'input', value: '', amount: true }, undefined, ''],
    ['a figure only the filer knows is asked for, not taken as 0', { name: 'Q.Bal', kind: 'input', value: '', amount: true }, 'common.errors.basic.0', ''],
  ] as Array<[string, PageControl, string | undefined, string]>)('%s', (_, control, message, shown) => {
    const p = page([{ ...control }]);
    expect(validateSheet(eng.formulaContext, p.adapter)).toBe(message === undefined);
    expect(p.shown.get(control.name)?.[0]).toBe(message);
    expect(p.value(control.name)).toBe(shown);
  });
});
