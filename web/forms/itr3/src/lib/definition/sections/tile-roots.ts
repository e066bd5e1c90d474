// The root entry of each schedule the catalogue offers whose table is not
// built yet: its tile's rule record (available, mandatory) and its top screen
// hang on it. A schedule's own table replaces its line here.
import { defaultCatalogue } from '../../pages/schedules-data';

/** Tiles named otherwise than their schedule's key, and the DPM-DOA family's group. */
const NOT_A_KEY = new Set(['PartAGen', 'ScheduleIT']);

export function tileRootTables(built: ReadonlySet<string>): Record<string, string> {
  const out: Record<string, string> = {};
  for (const t of defaultCatalogue().flatMap((c) => c.child)) {
    if (NOT_A_KEY.has(t.scheduleId) || built.has(t.scheduleId)) continue;
    if (t.scheduleId === 'ScheduleDPM') {
      out['ScheduleDPMDOA'] = `\nScheduleDPMDOA | GROUP | o |  |  |  |  | ${t.RoutePath} | ${t.title}\n`;
      out['ScheduleDPM'] = '\nScheduleDPM |  | o |  |  |  |  |  | Schedule DPM - Depreciation on Plant and Machinery\n';
      out['ScheduleDOA'] = '\nScheduleDOA |  | o |  |  |  |  |  | Schedule DOA - Depreciation on other assets\n';
      continue;
    }
    out[t.scheduleId] = `\n${t.scheduleId} |  | o |  |  |  |  | ${t.RoutePath} | ${t.title}\n`;
  }
  return out;
}
