// The cases each form with Schedule CG runs through its own adapter for the
// save check of Table E's remaining losses (table-e.ts, `lossLeftWithGains`):
// a loss left while a gain it could reach remains blocks the save; a
// long-term loss reaches long-term gains only.
import { describe, expect, it } from 'vitest';
import type { FormEngine } from '../../engine/engine';
import { elem, ruleOf } from '../engine-testing';

const CG = 'ScheduleCGFor23';
const ST = `${CG}.ShortTermCapGainFor23`;
const LT = `${CG}.LongTermCapGain23`;
const left = (column: string) => `${CG}.CurrYrLosses.LossRemainSetOff.${column}`;

export interface TableEChecksForm {
  name: string;
  /** The texts of a short-term loss left (30 % column) and of a long-term loss left (12.5 % column). */
  texts: { shortTerm: string; longTerm: string };
  computed(inputs: Record<string, unknown>): FormEngine;
  text(key: string): string;
}

export function tableEChecksSpecs(f: TableEChecksForm): void {
  describe(`${f.name} Schedule CG Table E: losses left after the set-off`, () => {
    it.each([
      ['a short-term loss left while a long-term gain remains', { [`${ST}.PassThrIncNatureSTCG30Per`]: -20000, [`${LT}.PassThrIncNatureLTCG12_5Per`]: 50000 }, 'StclSetoff30Per', 'shortTerm'],
      ['a short-term loss with no gain at all', { [`${ST}.PassThrIncNatureSTCG30Per`]: -20000 }, 'StclSetoff30Per', ''],
      [
        "a long-term loss left while a treaty-rate long-term gain remains (a non-resident's treaty row on B1)",
        {
          'PartA_GEN1.FilingStatus.ResidentialStatus': 'NRI', [`${LT}.PassThrIncNatureLTCG12_5Per`]: -30000,
          [`${LT}.NRICgDTAA.NRIDTAADtls`]: [{ ItemNoincl: 'B1g', CountryCodeExcludingIndia: '2', DTAAamt: 10000, TaxRescertifiedFlag: 'Y', RateAsPerTreaty: 10, RateAsPerITAct: 20 }],
        },
        'LtclSetOff12_5Per', 'longTerm',
      ],
      ['a long-term loss left while only a short-term gain remains', { [`${LT}.PassThrIncNatureLTCG12_5Per`]: -30000, [`${ST}.PassThrIncNatureSTCG30Per`]: 40000 }, 'LtclSetOff12_5Per', ''],
    ] as const)('%s, set off by hand', (_, amounts, column, text) => {
      // Edited with no cell typed: every loss stays where it is.
      const e = f.computed({ [`${CG}.EditAutopoulatedDetail`]: 'Y', ...amounts });
      const id = left(column);
      const value = Number(e.record.getJsonDataByKey(id) ?? 0);
      expect(value).toBeGreaterThan(0);
      expect(f.text(ruleOf(e, id).saveValidation(elem(id, value)))).toBe(text === '' ? '' : f.texts[text]);
    });
  });
}
