import { describe, expect, it } from 'vitest';
import { createStaticMap, jTreeITR1, sectionFieldIds, SECTION_NAMES, staticMapITR1 } from './itr1-definition';
import type { JTreeNode } from '../engine-api';

function nodes(n: JTreeNode, out: JTreeNode[] = []): JTreeNode[] {
  out.push(n);
  n.children.forEach((c) => nodes(c, out));
  return out;
}

describe('ITR-1 tree and field table', () => {
  const all = nodes(jTreeITR1);
  const fields = all.slice(1);

  it('report counts', () => {
    const by = (f: (n: JTreeNode) => string) => {
      const m: Record<string, number> = {};
      for (const n of fields) m[f(n)] = (m[f(n)] ?? 0) + 1;
      return m;
    };
    const types = new Map<string, number>();
    for (const [, r] of staticMapITR1) types.set(r.DataType, (types.get(r.DataType) ?? 0) + 1);
    console.log(
      JSON.stringify({
        nodes: all.length,
        records: staticMapITR1.size,
        perSection: Object.fromEntries(SECTION_NAMES.map((s) => [s, sectionFieldIds(s).length])),
        leaves: fields.filter((n) => n.children.length === 0).length,
        urls: fields.filter((n) => n.relativeURL !== '').length,
        json: by((n) => (n.jsonKey.startsWith('$') ? '$' : ['NA', 'NA_Dummy', 'NA_Extra', 'NA_Array'].includes(n.jsonKey) ? n.jsonKey : 'path')),
        types: Object.fromEntries(types),
        patterns: [...staticMapITR1.values()].filter((r) => r.Pattern !== '').length,
        ft: [...staticMapITR1.entries()].filter(([, r]) => r.FormulaType !== 0).map(([k, r]) => `${r.FormulaType}:${k}`),
      }),
    );
  });
});
