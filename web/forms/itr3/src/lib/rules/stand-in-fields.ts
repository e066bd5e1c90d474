// For the rule and page tests: totals of other schedules given a value
// directly, their formulas stood down, so that the rules reading them can be
// tried live and whole without typing those schedules. An id the field table
// lacks is added as an amount field with the dependants the rules declare
// (every schedule is built now, so today's callers name built fields only).
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { invertReads } from 'orvane-shared/lib/form-kit/field-records';
import { allReads } from 'orvane-shared/lib/form-kit/reads';

export function withFields(e: FormEngine, values: Record<string, number>): void {
  const amount = e.fields.get('ScheduleOS.IncChargeable')!;
  const dependants = invertReads(allReads('ITR3'), 'formula');
  const fields = new Map(e.fields);
  for (const id of Object.keys(values)) {
    if (fields.has(id)) {
      // Built already: set directly, its formula stood down.
      const rule = e.rules.get(id);
      if (rule) e.rules.set(id, { ...rule, Formula: () => undefined });
      continue;
    }
    fields.set(id, { ...amount, AffectedIDs: [], AffectedIDs_Formula: dependants.get(id) ?? [], JSONTag: id.split('.').pop()! });
  }
  e.setServiceMap(fields, e.tree);
  for (const [id, v] of Object.entries(values)) e.record.setJsonDataByKey(id, v);
}
