// Bundles the ITR-3 memory measurement (a full return through the engine) and
// runs it under node.
import { runBundled } from './bundle-for-node.mjs';

await runBundled('./forms/itr3/bench/memory-bench.ts');
