// Writes the page's view of the installation settings (the same file the
// native build reads) into shell/src/environments/settings.generated.ts.
import { readFileSync, writeFileSync, mkdirSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const file = process.env.ORVANE_SETTINGS || resolve(here, '../../settings.json');
const s = JSON.parse(readFileSync(file, 'utf8'));
const page = {
  portalBaseURL: s.portalBaseURL,
  signingServiceURL: s.signingServiceURL,
  dscHelpURL: s.dscHelpURL,
  signingUtilityURL: s.signingUtilityURL,
  digestKey: s.digestKey,
  digestIteration: s.digestIteration,
  softwareId: s.softwareId,
  foPortalURL: s.foPortalURL,
  governmentPortalURL: s.governmentPortalURL,
  taxInfoSiteURL: s.taxInfoSiteURL ?? '',
};
const out = resolve(here, '../shell/src/environments/settings.generated.ts');
mkdirSync(dirname(out), { recursive: true });
writeFileSync(out, `// Generated from the installation settings; do not edit.\nexport const installationSettings = ${JSON.stringify(page, null, 2)} as const;\n`);
