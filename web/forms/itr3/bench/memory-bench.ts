// What the page code holds for a full ITR-3 return: the heap after a full
// collection with the bundle loaded, after the form's modules are evaluated
// (field tables, rules, texts), after the return is stored and after a whole
// pass and a change. The page window holds this and more (its views, the
// compiled code); the differences are what each step keeps.
import { setFlagsFromString } from 'node:v8';
import { runInNewContext } from 'node:vm';

setFlagsFromString('--expose-gc');
const gc = runInNewContext('gc') as () => void;
const heapMB = () => {
  gc();
  gc();
  return process.memoryUsage().heapUsed / 1e6;
};

const bare = heapMB();
// Imported here, not above, so that the form's modules are evaluated after the first reading.
const { fullReturnEngine } = await import('./full-return');
const modules = heapMB();
const engine = fullReturnEngine();
const stored = heapMB();
engine.triggerAllFormulae();
engine.change('ScheduleS.Salaries.0.Salarys.NatureOfSalary.OthersIncDtls.0.OthAmount', 911000);
const computed = heapMB();
const mb = (x: number) => `${x.toFixed(1)} MB`;
console.log(
  `ITR-3 full return, heap held over the bare bundle (${mb(bare)}): form modules +${mb(modules - bare)}, ` +
    `return stored +${mb(stored - modules)}, computed and changed once +${mb(computed - stored)}; ` +
    `in all ${mb(computed - bare)} (${engine.rules.size} fields)`,
);
