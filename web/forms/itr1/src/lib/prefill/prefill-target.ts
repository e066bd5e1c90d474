// The mapper's view of the engine: the pre-fill document, the record and the
// working values of one registered form.
import type { FormEngine } from '../../../../../shared/src/lib/engine/engine';
import { getMapKey } from '../engine-api';
import type { PrefillTarget } from './prefill-itr1';

export function engineTarget(engine: FormEngine): PrefillTarget {
  return {
    read: (path) => engine.getPrefillDataByKey(path),
    write: (id, v) => engine.record.setJsonDataByKey(id, v),
    typeOf: (id) => engine.fields.get(getMapKey(id))?.DataType,
    get globals() {
      return engine.globalVariables;
    },
  };
}
