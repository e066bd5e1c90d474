// Schedule VI-A's page as the form prints the schedule: under each part, one line per section
// in the schedule's order with the amount claimed and the amount allowed side by side, the
// fields that go with a section (its form's acknowledgement number, 80DDB's type and disease)
// beneath its line, its lists (80CCC's contributions, the PRANs under 80CCD(1B)) after it, and
// the part's allowed total closing it; the schedule's total closes the page. A section's
// group is a line, not a page of its own: the section's fields stand on its line.
import type { FieldItem, LayoutItem, PageLayout } from '../../../form-kit/screen-layout';
import { ACK, ALLOWED, CLAIMED, DDB, PENSION_80CCC, PRAN, allowedId, claimedId, groupId } from './ids';

/** A section of the schedule: its return key, its group (line) and its part. */
export interface ViaLine {
  key: string;
  group: string;
  part: string;
}

/** A part of the schedule: its panel group and the key of its total, where the form has them. */
export interface ViaPart {
  part: string;
  panel?: string;
  total?: string;
}

/** What a form gives the page: its sections in printed order, its parts, and what goes with a section. */
export interface ViaPage {
  sections: readonly ViaLine[];
  parts: readonly ViaPart[];
  /** The key of the schedule's total. */
  total: string;
  /** Fields the page does not show (claimed totals a form computes and stores only). */
  unshown: readonly string[];
}

/** Fields beneath a section's figures, by the section's key. */
const EXTRAS: Readonly<Record<string, readonly string[]>> = {
  Section80DDB: [DDB.type, DDB.disease],
  Section80GG: [ACK.gg],
  Section80QQB: [ACK.qqb],
  Section80RRB: [ACK.rrb],
};
/** Lists that follow a section's line, by the section's key. */
const LISTS: Readonly<Record<string, readonly string[]>> = { Section80CCC: [PENSION_80CCC], Section80CCD1B: [PRAN] };

/** The layout of the schedule's page: its lines in printed order, then anything else the page holds. */
export function viaPageLayout(page: ViaPage): PageLayout {
  return (items) => {
    const byId = new Map(items.map((it) => [it.id, it]));
    const placed = new Set<string>();
    const field = (id: string): FieldItem | null => {
      const it = byId.get(id);
      if (it?.kind !== 'field') return null;
      placed.add(id);
      return { ...it, depth: 0 };
    };
    const fields = (ids: readonly string[] = []) => ids.map(field).filter((f): f is FieldItem => !!f);
    const unshown = new Set(page.unshown);
    // A total's line: the claims' total where the form shows it, the allowed total beside it.
    const totalLine = (key: string, depth: number): LayoutItem => ({
      kind: 'line', id: allowedId(key), depth, cells: [unshown.has(claimedId(key)) ? null : field(claimedId(key)), field(allowedId(key))], extras: [],
    });
    const out: LayoutItem[] = [];
    for (const part of page.parts) {
      const depth = part.panel ? 1 : 0;
      if (part.panel) out.push({ kind: 'heading', id: groupId(part.panel), depth: 0 });
      out.push({ kind: 'columns', id: `${groupId(part.panel ?? part.part)}.columns`, depth, columns: [CLAIMED, ALLOWED] });
      for (const s of page.sections.filter((x) => x.part === part.part)) {
        out.push({ kind: 'line', id: groupId(s.group), depth, cells: [field(claimedId(s.key)), field(allowedId(s.key))], extras: fields(EXTRAS[s.key]) });
        for (const list of LISTS[s.key] ?? []) {
          const it = byId.get(list);
          // Under its section's line: shown only with it.
          if (it) out.push({ ...it, depth: depth + 1 });
          placed.add(list);
        }
      }
      if (part.total) out.push(totalLine(part.total, depth));
    }
    out.push(totalLine(page.total, 0));
    // Whatever else the page holds stays on it, after the schedule's lines.
    const rest = items.filter((it) => (it.kind === 'field' || it.kind === 'rows' || it.kind === 'grid') && !placed.has(it.id) && !unshown.has(it.id));
    return [...out, ...rest.map((it) => ({ ...it, depth: 0 }))];
  };
}
