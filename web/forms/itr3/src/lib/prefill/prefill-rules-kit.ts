// What the ITR-3 pre-fill rules beyond a copy work with: the run's writer,
// table counters and working values over the target.
import { isObject, type PrefillRun } from 'orvane-shared/lib/form-kit/prefill-kit';

export type { PrefillRule, PrefillRun } from 'orvane-shared/lib/form-kit/prefill-kit';

export const given = (v: unknown) => v !== undefined && v !== null && v !== '';

/** A key of a document row, undefined when the row is not an object. */
export const field = (row: unknown, key: string): unknown => (isObject(row) ? row[key] : undefined);

/** The document list at `path` as objects (others named as skipped), with their positions. */
export function listAt(run: PrefillRun, path: string): Array<[Record<string, unknown>, number]> {
  const out: Array<[Record<string, unknown>, number]> = [];
  run.w.list(run.t.read(path), path).forEach((r, i) => {
    if (r) out.push([r, i]);
  });
  return out;
}
