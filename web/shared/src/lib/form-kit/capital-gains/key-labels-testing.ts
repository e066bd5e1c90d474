// Each form checks its capital-gains and set-off schedules alike: no label
// is only its key split into words.
import { describe, expect, it } from 'vitest';

const SCHEDULES = ['ScheduleCGFor23', 'Schedule112A', 'Schedule115AD', 'ScheduleVDA', 'ScheduleCYLA', 'ScheduleBFLA', 'ScheduleCFL'];

/** A key split into words as a label generator would: "NameOfBuyer" gives "Name Of Buyer". */
export const keyWords = (key: string) =>
  key.replace(/_/g, ' ').replace(/([a-z])([A-Z0-9])/g, '$1 $2').replace(/([0-9])([A-Za-z])/g, '$1 $2').replace(/([A-Z]+)([A-Z][a-z])/g, '$1 $2').trim();

interface Field {
  JSONTag?: string;
  FieldName?: unknown;
}

/** The fields of these schedules whose label is only their key split into words, as "id: label". */
export const keyLikeLabels = (fields: Iterable<[string, Field]>) =>
  [...fields]
    // A schedule's own name ("Schedule VDA") is the printed name, not a made one.
    .filter(([id, f]) => SCHEDULES.includes(id.split('.')[0]) && id.includes('.') && f.JSONTag !== '' && f.JSONTag !== 'NA_Dummy')
    .filter(([id, f]) => {
      const key = id.split('.').at(-1)!;
      const label = String(f.FieldName ?? '').trim();
      return key.length > 3 && label === keyWords(key) && label.includes(' ');
    })
    .map(([id, f]) => `${id}: ${f.FieldName}`);

export function keyLabelSpecs(name: string, fields: () => Iterable<[string, Field]>): void {
  describe(`${name} capital-gains and set-off labels`, () => {
    it('no label of Schedule CG, 112A, 115AD, VDA, CYLA, BFLA or CFL is only its key split into words', () => {
      expect(keyLikeLabels(fields())).toEqual([]);
    });
  });
}
