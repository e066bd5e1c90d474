import { describe, expect, it } from 'vitest';
import { ESR_ROWS } from '../../definition/sections/schedule-esr';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { mandatoryKey } from 'orvane-shared/lib/engine/messages';
import { wholePassITR3, elem, messageText, registerITR3, ruleOf, typedPassITR3 } from '../engine-testing';

const FS = 'PartA_GEN1.FilingStatus';
const OLD = { [`${FS}.IncFrmBusOrProf`]: 'Y', [`${FS}.Form10IEAEarlierAYOldRegime`]: 'N', [`${FS}.F10IEACurrAYOldRegime`]: 'Y' };
const NEW = { [`${FS}.IncFrmBusOrProf`]: 'Y', [`${FS}.Form10IEAEarlierAYOldRegime`]: 'N', [`${FS}.F10IEACurrAYOldRegime`]: 'N' };
const ESR = 'ScheduleESR.DeductionUs35';
const esr = (row: string, debited: number, allowable: number) => ({ [`${ESR}.${row}.DeductUs35.AmtDebPL`]: debited, [`${ESR}.${row}.DeductUs35.AmtUs35Allowable`]: allowable });
const ESR_TOTAL = `${ESR}.TotUs35.DeductUs35`;
const UD = 'ITR3ScheduleUD';
const UD_ROWS = `${UD}.ScheduleUD`;
const UNITS = 'Schedule10AA.DeductSEZ.DedUs10Detail.Undertaking.DedFromUndertakingWithAy';
const FIRMS = 'ScheduleIF.PartnerFirmDetails';
const PERSONS = 'ScheduleSPI.SpecifiedPerson';
const firm = (name: string, share: number, extra: Record<string, unknown> = {}) =>
  ({ FirmName: name, FirmPAN: 'AAAFA1234B', IsLiableToAudit: 'N', Sec92EFirmFlag: 'N', ProfitSharePercent: 50, ProfitShareAmt: share, FirmCapBalOn31Mar: 0, ...extra });

type Inputs = Record<string, unknown>;
// Each case: its inputs and the figures they must give.
const CASES: Array<[string, Inputs, Record<string, number | string>]> = [
  ['ESR: the excess total adds the rows\' excesses', { ...OLD, ...esr('Section35_1_i', 100000, 60000), ...esr('Section35_1_ii', 0, 50000) }, {
    [`${ESR}.Section35_1_i.DeductUs35.ExcessAmtOverDebPL`]: 0, [`${ESR}.Section35_1_ii.DeductUs35.ExcessAmtOverDebPL`]: 50000,
    [`${ESR_TOTAL}.AmtDebPL`]: 100000, [`${ESR_TOTAL}.AmtUs35Allowable`]: 110000, [`${ESR_TOTAL}.ExcessAmtOverDebPL`]: 50000,
  }],
  // The new regime locks row ii's column (3); what was typed there before stays and counts, in BP line 28 too.
  ['ESR: 50,000 in row ii, then the new regime chosen', { ...esr('Section35_1_ii', 0, 50000), ...esr('Section35_1_i', 0, 7000), ...NEW }, {
    [`${ESR}.Section35_1_ii.DeductUs35.AmtUs35Allowable`]: 50000, [`${ESR}.Section35_1_ii.DeductUs35.ExcessAmtOverDebPL`]: 50000,
    [`${ESR_TOTAL}.AmtUs35Allowable`]: 57000, [`${ESR_TOTAL}.ExcessAmtOverDebPL`]: 57000,
    'ITR3ScheduleBP.BusinessIncOthThanSpec.DebPLUs35ExcessAmt': 57000,
  }],
  ['ESR: regime unanswered, 35CCC locked but kept', { ...esr('Section35_CCC', 0, 9000), [`${FS}.IncFrmBusOrProf`]: 'Y' }, {
    [`${ESR}.Section35_CCC.DeductUs35.AmtUs35Allowable`]: 9000, [`${ESR_TOTAL}.ExcessAmtOverDebPL`]: 9000,
  }],
  ['UD: a row set off at 80,000, new regime', {
    ...NEW, [`${UD}.CurBalCFNY`]: 7000, [`${UD}.CurAllowBalCFNY`]: 300,
    [UD_ROWS]: [{ AssYr: '2019-20', AmtBFUD: 100000, AdjustAccTax115BACAmt: 20000, AmtDeprSOCY: 80000, AmtBFUAllow: 5000, AmtAllowSOCY: 1000 }],
  }, {
    [`${UD}.CurrAssYr`]: '2026-27', [`${UD_ROWS}.0.BalCFNY`]: 20000, [`${UD_ROWS}.0.AllowBalCFNY`]: 4000, [`${UD}.TotBFUDepritAmt`]: 100000,
    [`${UD}.TotAdjustAccTax115BACAmt`]: 20000, [`${UD}.TotCurYrdepritSetoffInc`]: 80000, [`${UD}.TotDepritBalCFNY`]: 27000,
    [`${UD}.TotBFUAllowAmt`]: 5000, [`${UD}.TotCurYrAllowSetoffInc`]: 1000, [`${UD}.TotalBalCFNY`]: 4300,
  }],
  ['UD: an adjustment stored under the old regime counts 0', { ...OLD, [UD_ROWS]: [{ AssYr: '2019-20', AmtBFUD: 100, AdjustAccTax115BACAmt: 20 }] }, {
    [`${UD}.TotAdjustAccTax115BACAmt`]: 0, [`${UD}.TotBFUDepritAmt`]: 100,
  }],
  ['UD: no rows', { [`${UD}.CurBalCFNY`]: 5000 }, { [`${UD}.TotBFUDepritAmt`]: 0, [`${UD}.TotCurYrdepritSetoffInc`]: 0, [`${UD}.TotDepritBalCFNY`]: 5000 }],
  ['10AA: two units', { ...OLD, [UNITS]: [{ AssmtYrUnit: '2010-11', DedUs10Sub: 150000 }, { AssmtYrUnit: '2010-11', DedUs10Sub: 50000 }] }, {
    'Schedule10AA.DeductSEZ.DedUs10Detail.TotalDedUs10Sub': 200000,
  }],
  ['IF: a share and a loss', { [FIRMS]: [firm('Alpha', 250000, { IntrstAmtDueOrRecv: 1000 }), firm('Beta', -40000, { FirmCapBalOn31Mar: -5 })] }, {
    'ScheduleIF.TotalProfitShareAmt': 210000, 'ScheduleIF.TotalIntrstAmtDueOrRecv': 1000, 'ScheduleIF.TotalFirmCapBalOn31Mar': -5,
  }],
];

const read = (e: FormEngine, id: string) => e.record.getJsonDataByKey(id);
const figures = (e: FormEngine, ids: readonly string[]) => Object.fromEntries(ids.map((id) => [id, read(e, id) ?? 0]));
const editable = (e: FormEngine, id: string) => ruleOf(e, id).isEditable(elem(id));
const verdict = (e: FormEngine, id: string, value: unknown) => messageText(String(ruleOf(e, id).changeValidation(elem(id, value))[0]));
const computedIds = (e: FormEngine) => [...e.fields.keys()].filter((k) => /^(ScheduleESR|ITR3ScheduleUD|Schedule10AA|ScheduleIF)\./.test(k))
  .flatMap((k) => (k.startsWith(`${UD_ROWS}.`) ? (read(e, UD_ROWS) as unknown[] ?? []).map((_, i) => `${UD_ROWS}.${i}${k.slice(UD_ROWS.length)}`) : [k]))
  .filter((k) => !/\.(PartnerFirmDetails|DedFromUndertakingWithAy)\./.test(k) && !editable(e, k) && ruleOf(e, k).isAvailable(elem(k)) !== false);

describe('ITR-3 Schedules ESR, UD, 10AA, IF and SPI', () => {
  it.each(CASES)('%s', (_name, inputs, want) => {
    expect(figures(wholePassITR3(inputs), Object.keys(want))).toEqual(want);
  });

  it.each(CASES)('%s: typed one input at a time, then recomputed whole, gives the same figures', (_name, inputs, want) => {
    const e = typedPassITR3(inputs);
    expect(figures(e, Object.keys(want))).toEqual(want);
    const live = figures(e, computedIds(e));
    e.triggerAllFormulae();
    expect(figures(e, Object.keys(live))).toEqual(live);
  });

  it.each([
    ['new regime', NEW, { ii: false, iia: false, iii: false, i: true, twoAA: false, ccc: false }],
    ['old regime', OLD, { ii: true, iia: true, iii: true, i: true, twoAA: true, ccc: true }],
    ['regime unanswered', {}, { ii: true, iia: true, iii: true, i: true, twoAA: true, ccc: false }],
  ])('ESR column (3) open to entry, %s', (_name, regime, want) => {
    const e = wholePassITR3(regime);
    const open = (row: string) => editable(e, `${ESR}.${row}.DeductUs35.AmtUs35Allowable`);
    expect({ ii: open('Section35_1_ii'), iia: open('Section35_1_iia'), iii: open('Section35_1_iii'), i: open('Section35_1_i'), twoAA: open('Section35_2AA'), ccc: open('Section35_CCC') })
      .toEqual(want);
    expect(editable(e, `${ESR_TOTAL}.AmtUs35Allowable`)).toBe(false);
  });

  it('UD: set-off above 3 − 3a refused under the new regime; the adjustment not available under the old', () => {
    const row = { AssYr: '2019-20', AmtBFUD: 100000, AdjustAccTax115BACAmt: 20000, AmtBFUAllow: 500 };
    const e = wholePassITR3({ ...NEW, [UD_ROWS]: [row] });
    const id = `${UD_ROWS}.0.AmtDeprSOCY`;
    expect(verdict(e, id, 90000)).toBe('The value in point 4 at each individual row should not exceed amount in point 3 - 3a.');
    expect(verdict(e, id, 80000)).toBe('');
    expect(verdict(e, `${UD_ROWS}.0.AmtAllowSOCY`, 501)).toBe('The value in point 7 at each individual row should not exceed amount in point 6');
    const old = wholePassITR3({ ...OLD, [UD_ROWS]: [row] });
    expect(ruleOf(old, `${UD_ROWS}.0.AdjustAccTax115BACAmt`).isAvailable(elem(`${UD_ROWS}.0.AdjustAccTax115BACAmt`))).toBe(false);
    expect(verdict(old, id, 90000)).toBe('');
  });

  it('UD: the same year twice, and a year after 2025-26', () => {
    const e = wholePassITR3({ [UD_ROWS]: [{ AssYr: '2019-20' }, { AssYr: '2019-20' }] });
    expect(verdict(e, `${UD_ROWS}.1.AssYr`, '2019-20')).toBe('Same Assessment Year cannot be selected more than once');
    expect(verdict(e, `${UD_ROWS}.1.AssYr`, '2026-27')).toBe('Other AY should not exceed the AY 2025-26');
    expect(verdict(e, `${UD_ROWS}.1.AssYr`, '2020-21')).toBe('');
    expect(e.fields.get(`${UD_ROWS}.AssYr`)!.AffectedIDs).toContain(`${UD_ROWS}.AssYr`);
  });

  it('10AA: not available outside the old regime and left out of the return; a unit without a year', () => {
    const units = { [UNITS]: [{ AssmtYrUnit: '2010-11', DedUs10Sub: 150000 }] };
    for (const regime of [NEW, { [`${FS}.IncFrmBusOrProf`]: 'Y' }]) {
      const e = wholePassITR3({ ...regime, ...units });
      expect(ruleOf(e, 'Schedule10AA').isAvailable(elem('Schedule10AA'))).toBe(false);
      expect(editable(e, `${UNITS}.DedUs10Sub`)).toBe(false);
      e.modifyInternalJSON();
      expect(e.record.getRawDataByKey('Schedule10AA')).toBeNull();
    }
    const e = wholePassITR3({ ...OLD, [UNITS]: [{ DedUs10Sub: 5 }] });
    const id = `${UNITS}.0.AssmtYrUnit`;
    expect(ruleOf(e, id).isMandatory(elem(id))).toBe(true);
    expect(messageText(mandatoryKey(id, e.fields.get(`${UNITS}.AssmtYrUnit`)))).toBe('Please select an Assessment Year from the Drop down in schedule 10AA');
    expect(verdict(e, id, '2023-24')).toBe('Please select an Assessment Year from the Drop down in schedule 10AA');
  });

  it.each([
    ['33.333', 'common.errors.basic.3'],
    ['33.33', ''],
    ['100.5', 'common.errors.basic.2.number'],
  ])('IF: a profit share of %s', (value, key) => {
    const e = wholePassITR3({ [FIRMS]: [firm('Alpha', 1)] });
    expect(verdict(e, `${FIRMS}.0.ProfitSharePercent`, value)).toBe(key);
  });

  it('IF: interest and remuneration are asked for only where the firm is named; a 92E firm allows 30 November', () => {
    const e = wholePassITR3({ [FIRMS]: [firm('', 1), firm('Beta', 1, { Sec92EFirmFlag: 'Y' })], [`${FS}.ItrFilingDueDate`]: '2026-11-30' });
    const mandatory = (i: number, c: string) => ruleOf(e, `${FIRMS}.${i}.${c}`).isMandatory(elem(`${FIRMS}.${i}.${c}`));
    expect([mandatory(0, 'IntrstAmtDueOrRecv'), mandatory(0, 'RemunernAmtDueOrRecv'), mandatory(1, 'IntrstAmtDueOrRecv')]).toEqual([false, false, true]);
    const due = `${FS}.ItrFilingDueDate`;
    expect(ruleOf(e, due).saveValidation(elem(due, '2026-11-30'))).toBe('');
    expect(e.fields.get(`${FIRMS}.Sec92EFirmFlag`)!.AffectedIDs).toContain(due);
    const alone = wholePassITR3({ [FIRMS]: [firm('Beta', 1)], [due]: '2026-11-30' });
    expect(messageText(ruleOf(alone, due).saveValidation(elem(due, '2026-11-30')))).toMatch(/^Due date cannot be 30/);
  });

  it('IF and SPI: their own texts for a bad PAN; SPI takes a loss and needs neither PAN nor Aadhaar', () => {
    const e = wholePassITR3({ [FIRMS]: [firm('Alpha', 1)], [PERSONS]: [{ SpecifiedPersonName: 'Minor', ReltnShip: 'Son', AmtIncluded: -2000, HeadIncIncluded: 'OS' }] });
    expect(verdict(e, `${FIRMS}.0.FirmPAN`, 'ABCDE1234')).toBe('Invalid PAN. PAN format should be First 5 Alphabets, next 4 digits, then 1 Alphabet in schedule IF.');
    expect(verdict(e, `${PERSONS}.0.PANofSpecPerson`, 'ABCDE1234')).toBe('Invalid PAN. PAN format should be First 5 Alphabets, next 4 digits, then 1 Alphabet in Schedule SPI.');
    expect(verdict(e, `${PERSONS}.0.AaadhaarOfSpecPerson`, '12345')).toBe('Invalid Aadhaar in Schedule SPI');
    expect(verdict(e, `${PERSONS}.0.AmtIncluded`, -2000)).toBe('');
    for (const c of ['PANofSpecPerson', 'AaadhaarOfSpecPerson']) expect(ruleOf(e, `${PERSONS}.0.${c}`).isMandatory(elem(`${PERSONS}.0.${c}`))).toBe(false);
  });
});

describe('ITR-3 depreciation and business schedules through export and import', () => {
  const P15 = 'ScheduleDPM.PlantMachinery.Rate15.DepreciationDetail';
  const FILLED: Inputs = {
    ...OLD, [`${P15}.WDVFirstDay`]: 100000, [`${P15}.AdditionsGrThan180Days`]: 20000, [`${P15}.RealizationTotalPeriod`]: 5000,
    'ScheduleDOA.Ships.Rate20.DepreciationDetail.CapGainUs50': -7000, ...esr('Section35_1_i', 100000, 60000),
    [UD_ROWS]: [{ AssYr: '2019-20', AmtBFUD: 100, AmtDeprSOCY: 40, AmtBFUAllow: 0, AmtAllowSOCY: 0 }], [`${UD}.CurBalCFNY`]: 5, [`${UD}.CurAllowBalCFNY`]: 0,
    [UNITS]: [{ AssmtYrUnit: '2010-11', DedUs10Sub: 150000 }], [FIRMS]: [firm('Alpha', 250000, { IntrstAmtDueOrRecv: 0, RemunernAmtDueOrRecv: 0 })],
    [PERSONS]: [{ SpecifiedPersonName: 'Minor', ReltnShip: 'Son', AmtIncluded: -2000, HeadIncIncluded: 'OS' }],
  };
  const KEYS = ['ScheduleDPM', 'ScheduleDOA', 'ScheduleDEP', 'ScheduleDCG', 'ScheduleESR', 'ITR3ScheduleUD', 'Schedule10AA', 'ScheduleIF', 'ScheduleSPI'];

  it('writes Schedule ESR in use whole: every row with its three amounts, 0 where nothing was typed', () => {
    const e = wholePassITR3({ ...OLD, ...esr('Section35_2AB', 50000, 80000) });
    // The rows nobody used ask nothing of the filer before the return is prepared.
    expect(e.validateJSON().filter((x) => x.id.startsWith('ScheduleESR'))).toEqual([]);
    const esrOut = JSON.parse(e.exportReturn()).ITR.ITR3.ScheduleESR.DeductionUs35;
    expect(Object.keys(esrOut).sort()).toEqual(ESR_ROWS.map(([r]) => r).sort());
    for (const [r] of ESR_ROWS) expect(Object.keys(esrOut[r].DeductUs35).sort(), r).toEqual(['AmtDebPL', 'AmtUs35Allowable', 'ExcessAmtOverDebPL']);
    expect(esrOut.Section35_1_i.DeductUs35).toEqual({ AmtDebPL: 0, AmtUs35Allowable: 0, ExcessAmtOverDebPL: 0 });
    expect(esrOut.TotUs35.DeductUs35).toEqual({ AmtDebPL: 50000, AmtUs35Allowable: 80000, ExcessAmtOverDebPL: 30000 });
  });

  it('keeps the values and their order; blocks nobody entered stay out', () => {
    const e = wholePassITR3(FILLED);
    const once = JSON.parse(e.exportReturn()).ITR.ITR3;
    for (const k of KEYS) expect(once[k], k).toBeDefined();
    const block = once.ScheduleDPM.PlantMachinery.Rate15.DepreciationDetail;
    // Every mandatory row of a block in use is written, the empty ones as 0; the optional 3b stays out.
    expect(Object.keys(block).sort()).toEqual(['AdditionsGrThan180Days', 'AdditionsLessThan180Days', 'CapGainUs50', 'DepDisAllowUs38_2', 'DepreciationAtFullRate',
      'DepreciationAtHalfRate', 'ExpdrOnTrforSaleAsset', 'FullRateDeprAmt', 'HalfRateDeprAmt', 'NetAggregateDepreciation', 'ProportionateAggDepreciation',
      'RealizationPeriodLessThan180days', 'RealizationTotalPeriod', 'Total', 'TotalDepreciation', 'WDVFirstDay', 'WDVLastDay']);
    expect(block).toMatchObject({ WDVLastDay: 97750, CapGainUs50: 0, DepDisAllowUs38_2: 0 });
    expect(once.ScheduleDPM.PlantMachinery.Rate30).toBeUndefined();
    expect(once.ScheduleDOA.Building).toBeUndefined();
    expect(once.ScheduleDCG.SummaryFromDeprSchCG.TotalDepreciation).toBe(-7000);
    expect(once.ScheduleDEP.SummaryFromDeprSch.TotalDepreciation).toBe(17250);
    const again = registerITR3();
    expect(again.importReturn(JSON.stringify({ ITR: { ITR3: once } }))).toBe('');
    const twice = JSON.parse(again.exportReturn()).ITR.ITR3;
    for (const k of KEYS) expect(JSON.stringify(twice[k]), k).toBe(JSON.stringify(once[k]));
  });
});
