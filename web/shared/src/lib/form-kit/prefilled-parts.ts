// What a pre-fill wrote into, kept with the draft: a notice that a value "was
// pre-filled" stands only on the parts of the return that took something from
// the pre-filled data, not on a return imported or typed by hand.
import { keepWithDraft } from '../engine/kept-values';
import type { PrefillTarget } from './prefill-kit';

/** The working value naming those parts (blank-separated); absent when the return was not pre-filled. */
export const PREFILLED_PARTS = 'PrefilledParts';
keepWithDraft([PREFILLED_PARTS]);

/** A part of the return: the first two segments of a field id ("Gross_Total_Income.Income_From_Salary"). */
export function partOf(id: string): string {
  return id.split('.').slice(0, 2).join('.');
}

/** The target with every write of a value also noting the part it went to. */
export function recordingPrefilledParts(t: PrefillTarget): PrefillTarget {
  const parts = new Set<string>();
  t.globals.set(PREFILLED_PARTS, '');
  return {
    read: (path) => t.read(path),
    typeOf: (id) => t.typeOf(id),
    recorded: t.recorded ? (id) => t.recorded!(id) : undefined,
    get globals() {
      return t.globals;
    },
    write(id, value) {
      t.write(id, value);
      if (value === undefined || value === null || value === '') return;
      parts.add(partOf(id));
      t.globals.set(PREFILLED_PARTS, [...parts].join(' '));
    },
  };
}

/** Whether the pre-fill wrote anything into `part` (a part as `partOf` gives it). */
export function wasPrefilled(globals: ReadonlyMap<string, unknown>, part: string): boolean {
  const v = globals.get(PREFILLED_PARTS);
  return typeof v === 'string' && v.split(' ').includes(part);
}
