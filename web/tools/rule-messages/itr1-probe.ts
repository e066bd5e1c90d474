// Lists the message keys the ITR-1 rules can raise, read from the rules'
// own code: numbered errors and warnings of the field (err(e.name, 2)) and
// the texts the checks name (m.error(e.name, T.hraFill)). Bundled and run
// by check-translation-keys.mjs with the recording rule kit.
import '@angular/compiler';
import { registerITR1 } from '../../forms/itr1/src/lib/rules/engine-testing';
import { staticMapITR1 } from '../../forms/itr1/src/lib/definition/itr1-definition';
import { T } from '../../forms/itr1/src/lib/rules/check-texts';
import { recordedRules } from './rule-kit-recorder';
import { rulesRaised } from './raised-keys';

registerITR1('2026-07-15');
console.log(JSON.stringify(rulesRaised('itr1', recordedRules, staticMapITR1, T)));
