// The return-section choice: the sections offered, the stored section's
// correction by the date of filing, and which options can be chosen.
import { formDueDate } from '../return-facts/due-date';

export interface SectionOption {
  value: number;
  label: string;
  desc: string;
  notice: boolean;
}

export const SECTION_OPTIONS: SectionOption[] = [
  { value: 11, label: 'common.labels.139_1', desc: 'common.labels.139_1_desc', notice: false },
  { value: 12, label: 'common.labels.139_4', desc: 'common.labels.139_4_desc', notice: false },
  { value: 17, label: 'common.labels.139_5', desc: 'common.labels.139_5_desc', notice: false },
  { value: 19, label: 'common.labels.92_cd', desc: 'common.labels.92_cd_desc', notice: false },
  { value: 20, label: 'common.labels.119_2b', desc: 'common.labels.119_2b_desc', notice: false },
  { value: 21, label: 'common.labels.139_8a', desc: 'common.labels.139_8a_desc', notice: false },
  { value: 18, label: 'common.labels.139_9', desc: 'common.labels.139_9_desc', notice: true },
  { value: 13, label: 'common.labels.142_1', desc: 'common.labels.142_1_desc', notice: true },
  { value: 14, label: 'common.labels.148', desc: 'common.labels.148_desc', notice: true },
  { value: 16, label: 'common.labels.153_c', desc: 'common.labels.153_c_desc', notice: true },
];

const NOTICE_SECTIONS = [13, 14, 15, 16, 18];
const YEAR_END = '2026-12-31';
const REVISION_END = '2027-03-31';

const late = (form: string) => form === 'ITR3' || form === 'ITR4';

/**
 * The section to store at entry, or undefined to leave the stored one, by
 * the return's due date `d`. Up to the due date a belated 139(4) becomes
 * 139(1); for ITR-3 and ITR-4 an on-time 139(1) becomes 139(4) after it,
 * until the year's end; after the year's end a 139(4) goes back to 139(1)
 * and a 139(1) stays.
 */
export function correctedSection(form: string, stored: unknown, today: string, d: string = formDueDate(form)): number | undefined {
  const r = Number(stored);
  if (r === 12 && today <= d) return 11;
  if (r === 12 && today > YEAR_END) return 11;
  if (late(form) && r === 11 && today > d && today <= YEAR_END) return 12;
  return undefined;
}

export interface SectionState {
  /** The option can be chosen. */
  enabled: boolean;
  /** The option is shown greyed. */
  greyed: boolean;
}

/** Whether the notice group is the active one for a stored section. */
export const isNoticeSection = (stored: unknown) => NOTICE_SECTIONS.includes(Number(stored));

/** What each option allows, by the form, the section found at entry, the date and the active group. */
export function sectionStates(form: string, atEntry: unknown, today: string, noticeGroup: boolean, d: string = formDueDate(form)): Map<number, SectionState> {
  const r = Number(atEntry);
  const afterYear = today > YEAR_END;
  const out = new Map<number, SectionState>();
  for (const o of SECTION_OPTIONS) {
    let enabled = true;
    let greyed = false;
    switch (o.value) {
      case 12:
        enabled = today > d && today <= YEAR_END && !(late(form) && r === 17);
        break;
      case 17:
        enabled = today <= REVISION_END;
        greyed = !enabled;
        break;
      case 19:
      case 21:
        enabled = afterYear;
        break;
      case 20:
        greyed = !afterYear;
        break;
    }
    if (o.notice) {
      if (!noticeGroup) {
        enabled = false;
        greyed = true;
      }
    } else if (noticeGroup) {
      greyed = true;
      if (o.value === 11 || o.value === 20) enabled = false;
    }
    out.set(o.value, { enabled, greyed });
  }
  return out;
}

/** The options a form offers: 92CD only for ITR-2 and ITR-3. */
export function sectionOptionsOf(form: string): SectionOption[] {
  return SECTION_OPTIONS.filter((o) => o.value !== 19 || form === 'ITR2' || form === 'ITR3');
}
