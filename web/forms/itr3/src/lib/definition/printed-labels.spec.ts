// No label of ITR-3's printed return is a member's key split into words: the
// template's generator words such lines from the printed form's wording.
import { readFileSync } from 'node:fs';
import { keyMadeLabels, templatePairs } from 'orvane-shared/lib/form-kit/key-made-labels';

describe('ITR-3 printed return', () => {
  const html = readFileSync('../preview/templates/template_ITR3.html', 'utf8');

  it('labels its lines in written words, not with their keys', () => {
    expect(templatePairs(html).length).toBeGreaterThan(1000);
    expect(keyMadeLabels(templatePairs(html))).toEqual([]);
  });

  it.each([
    ['Stamp duty value of the residential house property', 'Schedule80EEA.PropStmpDtyVal'],
    ['Total donation in cash (80GGA)', 'Schedule80GGA.TotalDonationAmtCash80GGA'],
    ['Total contribution in other mode (80GGC)', 'Schedule80GGC.TotalDonationAmtOtherMode80GGC'],
    ['Preventive health check up (senior citizen parents)', 'Schedule80D.Sec80DSelfFamSrCtznHealth.PrevHlthChckUpParentsSrCtzn'],
  ])('prints "%s" beside %s', (label, path) => {
    expect(templatePairs(html)).toContainEqual([path, label]);
  });
});
