// The installation settings the build was made with.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { ROOT } from './harness.mjs';

export default JSON.parse(readFileSync(process.env.ORVANE_SETTINGS || join(ROOT, 'settings.json'), 'utf8'));
