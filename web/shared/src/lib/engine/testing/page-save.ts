// Save pressed on a page holding the given inputs, for the rule tests: each
// input shows what the record holds (empty where nothing is stored), and the
// messages come back by field id, as the page would show them under the fields.
import type { FormEngine } from '../engine';
import { validateSheet, type PageAdapter, type PageControl } from '../page-cycle';

export function saveMessages(engine: FormEngine, ids: readonly string[]): Record<string, string> {
  const controls: PageControl[] = ids.map((name) => {
    const v = engine.record.getRawDataByKey(name);
    return { name, kind: 'input', value: v === undefined || v === null ? '' : String(v) };
  });
  const shown: Record<string, string> = {};
  const page: PageAdapter = {
    controls: () => controls,
    setData: (id, v) => controls.filter((c) => c.name === id).forEach((c) => (c.value = String(v ?? ''))),
    show: (id, [err]) => {
      if (err) shown[id] = err;
    },
  };
  validateSheet(engine.formulaContext, page);
  return shown;
}
