// Which deduction sections a return shows and lets the user fill, by the shared
// item availability of an individual: the new regime keeps only 80CCD(2) and
// 80CCH; 80TTA and 80TTB go by age; 80CCD(2) and 80CCH go by the nature of
// employment. ITR-1 adds that 80EEA gives way to 80EE.
import { isTaxedInNew } from 'orvane-shared/lib/return-facts/regime';
import { flatten, parseSection } from 'orvane-shared/lib/form-kit/table-format';
import { TABLE_LISTS } from '../definition/code-lists';
import { TABLE_Total_Deductions } from '../definition/sections/total-deductions';
import { ID, REGIME } from './ids';
import { SECTION_FIELDS } from './deduction-rules';
import { readers } from 'orvane-shared/lib/form-kit/check-kit';
import { cchOpen, itemExcluded, NO_EMPLOYER_PENSION, type AvailabilityFacts } from 'orvane-shared/lib/schedules/deductions/schedule-via';
import type { DeductionSection } from 'orvane-shared/lib/schedules/deductions/sections';
import { ITR1_CHAPTER_VIA } from './deductions';
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { CLAIM_FORMULAS } from './claims';
import { ITR1_FORMULA_BY_ID } from './compute';
import { ROW_GROUPS } from './rows';

// From the table itself: the field table is built from what this module declares.
const FIELD_IDS = flatten(parseSection(TABLE_Total_Deductions, 'Total_Deductions', TABLE_LISTS)).map((f) => f.id);
// 80CCD(2) stays shown, locked for a pensioner, where ITR-4 hides it: ITR-1's page lists it in both regimes.
const ALWAYS_SHOWN = ['80CCD2', '80CCH'];
// Display copies that show 0 under the new regime rather than disappear.
const SHOWN_AS_ZERO = /^Total_Deductions\.ScheduleVIA\.Sec80G\.TotEligibleDon\w+_Dummy1$/;

/** The deduction section a field belongs to ("80C" for Sec80C...; the PRAN rows go with 80CCD(1)). */
export function sectionOfField(id: string): string | undefined {
  const m = /^Total_Deductions\.ScheduleVIA\.(Sec([0-9A-Z]+)|PRANNum)(\.|$)/.exec(id);
  if (!m) return undefined;
  return m[1] === 'PRANNum' ? '80CCD1' : m[2];
}

export const DEDUCTION_AVAILABILITY_READS: Record<string, readonly string[]> = Object.fromEntries(
  FIELD_IDS
    .filter((id) => sectionOfField(id) !== undefined)
    .map((id) => [id, [ID.regime, ID.dob, ID.employerCategory, SECTION_FIELDS['80EE'].allowed, SECTION_FIELDS['80EEA'].allowed, SECTION_FIELDS['80EEA'].claimed, SECTION_FIELDS['80EE'].claimed]]),
);

export function deductionAvailability(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const { n, s } = readers(ctx);
  const facts = (): AvailabilityFacts => ({ status: 'I', dob: s(ID.dob), employment: s(ID.employerCategory), newRegime: isTaxedInNew(REGIME, s) });
  const inPlay = (sec: string) => () => !itemExcluded(sec as DeductionSection, facts());
  const more: Record<string, () => boolean> = {
    '80EEA': () => n(SECTION_FIELDS['80EE'].allowed) <= 0,
  };
  const above0 = (sec: '80EE' | '80EEA') => n(SECTION_FIELDS[sec].claimed) > 0 || n(SECTION_FIELDS[sec].allowed) > 0;
  const editable: Record<string, () => boolean> = {
    '80EE': () => !isTaxedInNew(REGIME, s) && !above0('80EEA'),
    '80EEA': () => !isTaxedInNew(REGIME, s) && !above0('80EE'),
    '80E': () => !isTaxedInNew(REGIME, s),
    '80CCD2': () => !NO_EMPLOYER_PENSION.includes(s(ID.employerCategory)),
    '80CCH': () => cchOpen(facts(), ITR1_CHAPTER_VIA),
  };
  const typedClaims = new Set(CLAIM_FORMULAS.map(([id]) => id));
  const computed = new Set([...ITR1_FORMULA_BY_ID.keys(), ...ROW_GROUPS.flatMap((g) => g.outputs.map(([k]) => k))].filter((k) => !typedClaims.has(k)));
  const out: Record<string, RuleOverrides> = {};
  for (const id of FIELD_IDS) {
    const sec = sectionOfField(id);
    if (!sec) continue;
    const o: RuleOverrides = {};
    if (!ALWAYS_SHOWN.includes(sec) && !SHOWN_AS_ZERO.test(id)) {
      const extra = more[sec];
      const shown = inPlay(sec);
      o.isAvailable = extra ? () => shown() && extra() : shown;
    }
    // Computed amounts stay locked; what is typed follows its section.
    if (editable[sec] && !computed.has(id)) o.isEditable = editable[sec];
    if (Object.keys(o).length) out[id] = o;
  }
  return out;
}
