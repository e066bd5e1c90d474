import { completionRatio, isTileAvailable, type TileRules } from 'orvane-shared/lib/flow/schedule-selection';
import { defaultCatalogue } from '../pages/schedules-data';
import { wholePassITR3, elem } from './engine-testing';

const FS = 'PartA_GEN1.FilingStatus.';

function dashboard(inputs: Record<string, unknown>) {
  const engine = wholePassITR3(inputs);
  const rules: TileRules = {
    has: (id) => engine.rules.has(id),
    isAvailable: (id) => !!engine.rules.get(id)?.isAvailable(elem(id, engine.record.getJsonDataByKey(id))),
    isMandatory: (id) => !!engine.rules.get(id)?.isMandatory(elem(id, engine.record.getJsonDataByKey(id))),
  };
  const catalogue = defaultCatalogue();
  completionRatio(catalogue, rules);
  const tiles = catalogue.flatMap((c) => c.child.map((t) => ({ ...t, category: c.CategoryName })));
  const greyed = tiles.filter((t) => !isTileAvailable(t, rules)).map((t) => t.scheduleId);
  return { tiles, greyed, tile: (id: string) => tiles.find((t) => t.scheduleId === id)! };
}

describe('ITR-3 dashboard tiles', () => {
  it('every tile but Part A General has a rule record under its schedule id', () => {
    const engine = wholePassITR3({});
    const missing = defaultCatalogue().flatMap((c) => c.child).filter((t) => t.scheduleId !== 'PartAGen' && !engine.rules.has(t.scheduleId));
    expect(missing.map((t) => t.scheduleId)).toEqual([]);
  });

  it('tax audit Y makes Other Information mandatory and selected', () => {
    expect(dashboard({}).tile('PARTA_OI').isMandatory).toBe(false);
    const d = dashboard({ 'PartA_GEN2.AuditInfo.LiableSec44ABflg': 'Y' });
    expect(d.tile('PARTA_OI')).toMatchObject({ isMandatory: true, isSelected: true });
  });

  it('a HUF greys Salary and ESOP', () => {
    const d = dashboard({ 'PartA_GEN1.PersonalInfo.Status': 'H', [`${FS}OptOldRegimeCurrAY`]: 'Y', [`${FS}IncFrmBusOrProf`]: 'N' });
    expect(d.greyed).toEqual(expect.arrayContaining(['ScheduleS', 'ScheduleESOP']));
    expect(dashboard({ 'PartA_GEN1.PersonalInfo.Status': 'I' }).greyed).not.toContain('ScheduleS');
  });

  it('the new regime greys every Deduction tile but VI-A, and AMT', () => {
    const d = dashboard({ [`${FS}IncFrmBusOrProf`]: 'N', [`${FS}OptOldRegimeCurrAY`]: 'N', [`${FS}ResidentialStatus`]: 'RES' });
    const deductions = d.tiles.filter((t) => t.category === 'Deduction').map((t) => t.scheduleId);
    expect(d.greyed.filter((id) => deductions.includes(id)).sort()).toEqual(deductions.filter((id) => id !== 'ScheduleVIA').sort());
    expect(d.greyed).toContain('ScheduleAMT');
    const old = dashboard({ [`${FS}IncFrmBusOrProf`]: 'N', [`${FS}OptOldRegimeCurrAY`]: 'Y', [`${FS}ResidentialStatus`]: 'RES' });
    expect(old.greyed.filter((id) => ['Schedule80C', 'Schedule80D', 'ScheduleAMT', 'Schedule10AA'].includes(id))).toEqual([]);
  });

  it('always-mandatory tiles stay mandatory; mandatory-in-the-catalogue ones like Tax Paid do not on the dashboard', () => {
    const d = dashboard({});
    for (const id of ['PARTA_BS', 'PARTA_PL', 'ITR3ScheduleBP', 'PartB_TI', 'PartB_TTI', 'ScheduleCYLA', 'ScheduleBFLA']) expect(d.tile(id).isMandatory, id).toBe(true);
    for (const id of ['ManufacturingAccount', 'ScheduleIT', 'ScheduleCFL', 'ScheduleAMTC']) expect(d.tile(id).isMandatory, id).toBe(false);
  });
});
