// The rules' view of the engine with ITR-1's own field table.
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import type { LookupTables } from 'orvane-shared/lib/engine/lookups';
import { engineRuleContext as formEngineRuleContext } from 'orvane-shared/lib/form-kit/engine-context';
import type { FormRuleContext } from 'orvane-shared/lib/form-kit/rule-kit';
import { staticMapITR1 } from '../definition/itr1-definition';

export function engineRuleContext(engine: FormEngine, lookups?: LookupTables): FormRuleContext {
  return formEngineRuleContext(engine, staticMapITR1, lookups);
}
