// Schedule VI-A's lines over a page's layout: sections in the order given under their parts,
// a section's fields and lists with it, and nothing of the page lost but what a form leaves unshown.
import type { LayoutItem } from '../../../form-kit/screen-layout';
import { ACK, PRAN, allowedId, claimedId, groupId } from './ids';
import { viaPageLayout } from './screen-lines';

const field = (id: string): LayoutItem => ({ kind: 'field', id, depth: 1, codes: false, date: false });
const ITEMS: LayoutItem[] = [
  { kind: 'heading', id: 'ScheduleVIA.UsrDeductUndChapVIA', depth: 0 },
  ...['Section80GG', 'Section80C', 'Section80TTA', 'Section80CCD1B', 'Tot', 'Total'].map((k) => field(claimedId(k))),
  field(ACK.gg),
  { kind: 'rows', id: PRAN, depth: 1, url: 'prandtls', columns: ['PRANNum'] },
  field(claimedId('SomethingElse')),
  ...['Section80GG', 'Section80C', 'Section80TTA', 'Section80CCD1B', 'Tot', 'Total'].map((k) => field(allowedId(k))),
  { kind: 'page', id: groupId('Gr7'), depth: 1, url: 'gr7' },
];
const PAGE = {
  sections: [
    { key: 'Section80C', group: 'Gr7', part: 'B' },
    { key: 'Section80CCD1B', group: 'Gr25', part: 'B' },
    { key: 'Section80GG', group: 'Gr89', part: 'B' },
    { key: 'Section80TTA', group: 'Gr169', part: 'D' },
  ],
  parts: [{ part: 'B', panel: 'Gr5', total: 'Tot' }, { part: 'D' }],
  total: 'Total',
  unshown: [claimedId('Tot')],
};

describe('Schedule VI-A lines', () => {
  const out = viaPageLayout(PAGE)(ITEMS);
  const shape = (it: LayoutItem) =>
    it.kind === 'line' ? `line ${it.id} [${it.cells.map((c) => c?.id ?? '-').join(', ')}]${it.extras.length ? ` + ${it.extras.map((x) => x.id).join(', ')}` : ''} @${it.depth}` : `${it.kind} ${it.id} @${it.depth}`;

  it('lays the sections out by part in the order given, with their fields, lists and totals', () => {
    expect(out.map(shape)).toEqual([
      `heading ${groupId('Gr5')} @0`,
      `columns ${groupId('Gr5')}.columns @1`,
      `line ${groupId('Gr7')} [${claimedId('Section80C')}, ${allowedId('Section80C')}] @1`,
      `line ${groupId('Gr25')} [${claimedId('Section80CCD1B')}, ${allowedId('Section80CCD1B')}] @1`,
      `rows ${PRAN} @2`,
      `line ${groupId('Gr89')} [${claimedId('Section80GG')}, ${allowedId('Section80GG')}] + ${ACK.gg} @1`,
      // The claims' total a form leaves unshown has no cell; the schedule's own total shows both.
      `line ${allowedId('Tot')} [-, ${allowedId('Tot')}] @1`,
      `columns ${groupId('D')}.columns @0`,
      `line ${groupId('Gr169')} [${claimedId('Section80TTA')}, ${allowedId('Section80TTA')}] @0`,
      `line ${allowedId('Total')} [${claimedId('Total')}, ${allowedId('Total')}] @0`,
      // A field no line takes stays on the page, after the lines.
      `field ${claimedId('SomethingElse')} @0`,
    ]);
  });

  it("leaves out the section groups' pages and the blocks' headings, and every unshown field", () => {
    const ids = new Set(out.flatMap((it) => (it.kind === 'line' ? [it.id, ...it.cells.map((c) => c?.id), ...it.extras.map((x) => x.id)] : [it.id])));
    expect(['ScheduleVIA.UsrDeductUndChapVIA', claimedId('Tot')].map((id) => ids.has(id))).toEqual([false, false]);
    expect(out.filter((it) => it.kind === 'page')).toEqual([]);
  });
});
