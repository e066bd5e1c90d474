// Bundles the ITR-3 computation benchmark (a full return through the engine)
// and runs it under node.
import { runBundled } from './bundle-for-node.mjs';

await runBundled('./forms/itr3/bench/compute-bench.ts');
