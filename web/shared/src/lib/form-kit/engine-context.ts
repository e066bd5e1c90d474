// The rules' view of the engine, over the engine's record and lookups.
import type { FormEngine } from '../engine/engine';
import type { LookupTables } from '../engine/lookups';
import type { FieldTable } from '../engine/types';
import { queueNotice, type FormRuleContext } from './rule-kit';

/** `staticMap` is the form's own field table. */
export function engineRuleContext(engine: FormEngine, staticMap: FieldTable, lookups?: LookupTables): FormRuleContext {
  return {
    get fields() {
      // The rules are built before registration hands the table to the engine.
      return engine.fields.size > 0 ? engine.fields : staticMap;
    },
    getData: (id) => (engine.pageValues.has(id) ? engine.pageValues.get(id) : engine.record.getJsonDataByKey(id)),
    getCells: (rowId, cells) => {
      const values = engine.record.getCellsByKey(rowId, cells);
      const page = engine.pageValues;
      if (page.size > 0) {
        cells.forEach((c, i) => {
          const id = `${rowId}.${c}`;
          if (page.has(id)) values[i] = page.get(id);
        });
      }
      return values;
    },
    setData: (id, v) => engine.record.setJsonDataByKey(id, v),
    deleteData: (id) => engine.record.deleteJSONDataBykey(id),
    get globals() {
      return engine.globalVariables;
    },
    pinStates: (pin) => lookups?.getSpecialEnum('', 'state', pin) ?? [],
    bankOfIfsc: (ifsc) => String(lookups?.getSpecialEnumValue('ifsc', ifsc) ?? ''),
    countryName: (code) => {
      const name = lookups?.getSpecialEnumValue('country', code);
      return name === undefined || name === 'Not Applicable' ? undefined : name;
    },
    treatySection: (code) => lookups?.getSpecialEnumValue('trDTAA', code),
    issuerOfIsin: (isin) => String(lookups?.getSpecialEnumValue('isin', isin) ?? '').trim(),
    uniqueEnum: (id) => engine.getUniqueEnum(id, 'NA', 'NA', 'NA'),
    hasValue: (id) => (engine.pageValues.has(id) ? engine.pageValues.get(id) !== '' : engine.record.getRawDataByKey(id) !== null),
    notice: (key) => queueNotice(engine.globalVariables, key),
  };
}
