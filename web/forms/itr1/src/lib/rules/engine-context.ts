// The rules' view of the engine, over the engine's record and lookups.
import type { FormEngine } from '../../../../../shared/src/lib/engine/engine';
import type { LookupTables } from '../../../../../shared/src/lib/engine/lookups';
import type { ITR1RuleContext } from './rule-kit';
import { staticMapITR1 } from '../definition/itr1-definition';

export function engineRuleContext(engine: FormEngine, lookups?: LookupTables): ITR1RuleContext {
  return {
    get fields() {
      // The rules are built before registration hands the table to the engine.
      return engine.fields.size > 0 ? engine.fields : staticMapITR1;
    },
    getData: (id) => (engine.pageValues.has(id) ? engine.pageValues.get(id) : engine.record.getJsonDataByKey(id)),
    setData: (id, v) => engine.record.setJsonDataByKey(id, v),
    deleteData: (id) => engine.record.deleteJSONDataBykey(id),
    get globals() {
      return engine.globalVariables;
    },
    pinStates: (pin) => lookups?.getSpecialEnum('', 'state', pin) ?? [],
    bankOfIfsc: (ifsc) => String(lookups?.getSpecialEnumValue('ifsc', ifsc) ?? ''),
    uniqueEnum: (id) => engine.getUniqueEnum(id, 'NA', 'NA', 'NA'),
  };
}
