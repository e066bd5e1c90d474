import { TestBed } from '@angular/core/testing';
import { FormEngine } from 'orvane-shared/lib/engine/engine';
import { engineRuleContext } from 'orvane-shared/lib/form-kit/engine-context';
import { ChangeMapITR2ScheduleBFLAService, ChangeMapITR2ScheduleSService, ChangeMapITR2Service, ITR2_RULE_CONTEXT } from './change-map-itr2.service';
import { PART_FIELD_TABLES, staticMapITR2 } from './definition/itr2-definition';

describe('ITR-2 rule services', () => {
  beforeEach(() => {
    TestBed.configureTestingModule({
      providers: [{ provide: ITR2_RULE_CONTEXT, useFactory: () => engineRuleContext(new FormEngine({} as never), staticMapITR2) }],
    });
  });

  it('aggregates the 49 part maps: every table id and the two rule-only headings', () => {
    staticMapITR2.clear();
    const all = TestBed.inject(ChangeMapITR2Service).changeMapITR2;
    expect(staticMapITR2.size).toBeGreaterThan(0);
    expect([...staticMapITR2.keys()].filter((id) => !all.has(id))).toEqual([]);
    expect(all.size).toBe(staticMapITR2.size + 2);
    expect(all.has('ScheduleBFLA.ScheduleBFLA_Gr766') && all.has('ScheduleCYLA.ScheduleCYLA_Gr765')).toBe(true);
  });

  it('names each part map after its part and holds exactly that part table', () => {
    const s = TestBed.inject(ChangeMapITR2ScheduleSService);
    expect([...s['changeMapITR2ScheduleS'].keys()]).toEqual([...PART_FIELD_TABLES.ScheduleS.keys()]);
    expect(TestBed.inject(ChangeMapITR2ScheduleBFLAService).map.size).toBe(PART_FIELD_TABLES.ScheduleBFLA.size + 1);
  });
});
