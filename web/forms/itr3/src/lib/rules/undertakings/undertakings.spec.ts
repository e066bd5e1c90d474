// The undertaking schedules of ITR-3: totals reaching Schedule VI-A's Part C, the schedules
// open by regime and return section, and the fixed codes set again when the return goes out.
import { describe, expect, it } from 'vitest';
import { elem, messageText, registerITR3, ruleOf } from '../engine-testing';
import { FS } from '../regime';
import { num, typedVIA, wholeVIA } from '../chapter-via/testing';
import { UNDERTAKING_TEXTS } from './texts';

const PI = 'PartA_GEN1.PersonalInfo.';
const NE = 'Schedule80_IC.DeductInNorthEast';
const ALLOWED = (k: string) => `ScheduleVIA.DeductUndChapVIA.${k}`;
const CLAIMED = (k: string) => `ScheduleVIA.UsrDeductUndChapVIA.${k}`;
const OWN = (id: string) => /^Schedule80_I[ABC]\./.test(id);
const person = (more: Record<string, unknown> = {}) => ({
  [`${PI}Status`]: 'I', [`${PI}DOB`]: '1985-06-01', [`${FS}ResidentialStatus`]: 'RES', [`${FS}IncFrmBusOrProf`]: 'N', [`${FS}OptOldRegimeCurrAY`]: 'Y',
  'PartB_TI.GrossTotalIncome': 1000000, 'ScheduleBFLA.BusProfExclSpecProf.IncBFLA.IncOfCurYrAfterSetOffBFLosses': 1000000, ...more,
});
const rows = (...amounts: number[]) => amounts.map((a) => ({ DeductAmountSec80: a }));
const open = (e: ReturnType<typeof wholeVIA>, key: string) => ruleOf(e, key).isAvailable(elem(key));

describe('ITR-3 Schedules 80-IA, 80-IB and 80-IE', () => {
  it('rows in Assam and Sikkim: 1,50,000 in both totals and in VI-A before the Part C limit', () => {
    const inputs = person({ [`${NE}.Assam_Und.Sch80DeductAmtDtls`]: rows(100000), [`${NE}.Sikkim_Und.Sch80DeductAmtDtls`]: rows(30000, 20000) });
    const ids = [`${NE}.TotDeductInNorthEast`, 'Schedule80_IC.TotSchedule80_IC', CLAIMED('Section80IC'), ALLOWED('Section80IC')];
    const whole = wholeVIA(inputs, OWN);
    const got = ids.map((id) => num(whole, id));
    expect(got).toEqual([150000, 150000, 150000, 150000]);
    expect(ids.map((id) => num(typedVIA(inputs, OWN), id))).toEqual(got);
  });

  it('the 80-IA and 80-IB totals sum their groups', () => {
    const inputs = person({
      'Schedule80_IA.DeductUs80_IA_4_iv.Sch80DeductAmtDtls': rows(5000, 7000),
      'Schedule80_IB.DeductHousUs80_IB_10_Und.Sch80DeductAmtDtls': rows(10000),
      'Schedule80_IB.DeductFoodGrainUs80_IB_11A_Und.Sch80DeductAmtDtls': rows(2500),
    });
    const e = wholeVIA(inputs, OWN);
    expect([num(e, 'Schedule80_IA.TotSchedule80_IA'), num(e, 'Schedule80_IB.TotSchedule80_IB'), num(e, ALLOWED('Section80IA')), num(e, ALLOWED('Section80IB'))])
      .toEqual([12000, 12500, 12000, 12500]);
  });

  it.each<[string, Record<string, unknown>, [boolean, boolean, boolean]]>([
    ['old regime, in time: all three open', person(), [true, true, true]],
    ['a belated return: none', person({ [`${FS}ReturnFileSec`]: 12 }), [false, false, false]],
    ['regime unanswered: 80-IE open, 80-IA and 80-IB closed', person({ [`${FS}OptOldRegimeCurrAY`]: '' }), [false, false, true]],
    ['new regime: none', person({ [`${FS}OptOldRegimeCurrAY`]: 'N' }), [false, false, false]],
  ])('%s', (_name, inputs, want) => {
    const e = wholeVIA(inputs, OWN);
    expect(['Schedule80_IA', 'Schedule80_IB', 'Schedule80_IC'].map((k) => open(e, k))).toEqual(want);
  });

  it('a belated return: VI-A allows nothing of Part C but 80JJAA', () => {
    const e = wholeVIA(person({ [`${FS}ReturnFileSec`]: 12, [`${NE}.Assam_Und.Sch80DeductAmtDtls`]: rows(100000), [CLAIMED('Section80JJAA')]: 40000 }), OWN);
    expect([num(e, ALLOWED('Section80IC')), num(e, ALLOWED('Section80JJAA')), num(e, ALLOWED('TotPartCchapterVIA'))]).toEqual([0, 40000, 40000]);
  });

  it('an 80-IB claim above the schedule total is refused on save', () => {
    const e = wholeVIA(person({ 'Schedule80_IB.DeductHousUs80_IB_10_Und.Sch80DeductAmtDtls': rows(10000) }), OWN);
    const id = 'Schedule80_IB.TotSchedule80_IB';
    expect(ruleOf(e, id).saveValidation(elem(id, 10000))).toBe('');
    e.record.setJsonDataByKey(CLAIMED('Section80IB'), 15000);
    expect(messageText(ruleOf(e, id).saveValidation(elem(id, 10000)))).toBe(UNDERTAKING_TEXTS.ibAboveTotal);
  });

  it('writes the fixed codes into the return, again when it is prepared', () => {
    const engine = registerITR3();
    const ret = { ITR: { ITR3: {
      PartA_GEN1: { FilingStatus: { IncFrmBusOrProf: 'N', OptOldRegimeCurrAY: 'Y' } },
      Schedule80_IC: { Sch80SectionCode: '80-IE', DeductInNorthEast: { Nagaland_Und: { Sch80LocOrDescCode: 'INDSRTL_NAGALAND', Sch80DeductAmtDtls: rows(500) } } },
      Schedule80_IB: { DeductFruitVegUs80_IB_11A_Und: { Sch80DeductAmtDtls: rows(700) } },
    } } };
    expect(engine.importReturn(JSON.stringify(ret))).toBe('');
    // Preparing the return alone puts the codes right.
    const out = JSON.parse(engine.exportReturn()).ITR.ITR3;
    expect(out.Schedule80_IC.Sch80SectionCode).toBe('80-IC_IE');
    expect(out.Schedule80_IC.DeductInNorthEast.Nagaland_Und).toEqual({ Sch80LocOrDescCode: 'INDSRTL_NAGALND', Sch80DeductAmtDtls: rows(500) });
    expect(out.Schedule80_IB.Sch80SectionCode).toBe('80-IB');
    expect(out.Schedule80_IB.DeductFruitVegUs80_IB_11A_Und.Sch80LocOrDescCode).toBe('FRIUTS_VEGTBLE');
    engine.triggerAllFormulae();
    const computed = JSON.parse(engine.exportReturn()).ITR.ITR3;
    expect([computed.Schedule80_IC.TotSchedule80_IC, computed.Schedule80_IB.TotSchedule80_IB]).toEqual([500, 700]);
  });
});
