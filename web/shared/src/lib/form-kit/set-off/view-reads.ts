// What each form's view of Schedules CYLA, BFLA and CFL reads alike: the two
// edit switches, each head's income (a loss counting 0), whether the year's
// own losses are typed, and the typed cells of them.
import { positive } from '../../schedules/losses';
import { BFLA_EDIT, CYLA_EDIT } from '../../schedules/losses/ids';
import type { readers } from '../check-kit';

type Reader = ReturnType<typeof readers>;

export const cylaEditing = (r: Reader): boolean => r.s(CYLA_EDIT) === 'Y';
export const bflaEditing = (r: Reader): boolean => r.s(BFLA_EDIT) === 'Y';

/** Column 1 of CYLA: each head's income, a loss counting 0. */
export const headIncomes = <H extends string>(r: Reader, heads: readonly H[], source: (h: H) => string): Record<H, number> =>
  Object.fromEntries(heads.map((h) => [h, positive(r.n(source(h)))])) as Record<H, number>;

/** Whether the section of filing (`returnSec`) is one under which the year's own losses are typed. */
export const lossTypedUnder = (r: Reader, returnSec: string, sections: readonly string[]): boolean => sections.includes(r.s(returnSec));

/** The typed `CurrentAYloss` cells by kind. */
export const typedLosses = <K extends string>(r: Reader, kinds: readonly K[], cell: (k: K) => string): Record<K, number> =>
  Object.fromEntries(kinds.map((k) => [k, positive(r.n(cell(k)))])) as Record<K, number>;
