// For mapping specs: the engine as a target that notes every id the field
// table does not know, read or written.
import type { FormEngine } from '../engine/engine';
import { engineTarget, type PrefillTarget } from './prefill-kit';

export function recordingTarget(engine: FormEngine): { target: PrefillTarget; unknownIds: string[] } {
  const unknownIds: string[] = [];
  const target = engineTarget(engine);
  const typeOf = target.typeOf;
  target.typeOf = (id) => {
    const t = typeOf(id);
    if (t === undefined) unknownIds.push(id);
    return t;
  };
  const write = target.write;
  target.write = (id, v) => {
    if (typeOf(id) === undefined) unknownIds.push(id);
    write(id, v);
  };
  return { target, unknownIds };
}
