// How Schedule VI-A's page names a section's fields: the section's own words, then the
// column's ("80GG - Rent paid: Amount"), so that each amount of the long lists reads with
// the deduction it belongs to.
import { SECTIONS } from './ids';

/** A section's field as the page labels it. */
export const sectionFieldLabel = (section: string, column: string): string => `${section}: ${column}`;

/** The group of the page each field of a section's row belongs to, by the field's key. */
export const FIELD_GROUPS: Readonly<Record<string, string>> = {
  ...Object.fromEntries(SECTIONS.map((s) => [s.key, s.group])),
  Form10BAAckNum: 'Gr89',
  Form10CCDAckNum: 'Gr153',
  Form10CCEAckNum: 'Gr159',
};

/** The columns a section's field may carry, as the field table words them. */
export const SECTION_COLUMNS = [
  'Amount',
  'Amount of Investment',
  'Amount eligible for deduction',
  'Acknowledgement number of Form 10BA',
  'Acknowledgement number of Form 10CCD',
  'Acknowledgement number of Form 10CCE',
] as const;

/**
 * The schedule's field table with each section field of the claimed and allowed blocks
 * labelled with its section, the section's words taken from its group's line.
 */
export function withSectionNames(table: string): string {
  const groupLabels = new Map<string, string>();
  for (const line of table.split('\n')) {
    const m = /ScheduleVIA_(Gr\d+) \| GROUP \|(?:[^|]*\|){6}\s*(.+)$/.exec(line);
    if (m) groupLabels.set(m[1]!, m[2]!.trim());
  }
  return table
    .split('\n')
    .map((line) => {
      const m = /^ {4}(\w+) \|(?:[^|]*\|){7}\s*(.+)$/.exec(line);
      const group = m ? FIELD_GROUPS[m[1]!] : undefined;
      const section = group ? groupLabels.get(group) : undefined;
      if (!m || !section) return line;
      return line.slice(0, line.length - m[2]!.length) + sectionFieldLabel(section, m[2]!);
    })
    .join('\n');
}
