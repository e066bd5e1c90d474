// No label of ITR-2, on its pages or in its printed return, is a field's key
// split into words.
import { readFileSync } from 'node:fs';
import { keyMadeLabels, templatePairs } from 'orvane-shared/lib/form-kit/key-made-labels';
import { createStaticMap } from './itr2-definition';

describe('ITR-2 labels', () => {
  it('of the field table are written, not made from their keys', () => {
    const fields = createStaticMap();
    expect(keyMadeLabels([...fields].map(([id, r]) => [id, r.FieldName] as const))).toEqual([]);
  });

  it('of the printed return are written, not made from their keys', () => {
    const html = readFileSync('../preview/templates/template_ITR2.html', 'utf8');
    expect(keyMadeLabels(templatePairs(html))).toEqual([]);
  });
});
