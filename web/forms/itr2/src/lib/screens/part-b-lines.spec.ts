// Parts B-TI and B-TTI of ITR-2 on their pages: their numbered lines, each
// once, in the statutory order and numbering (B-TTI's 18, the bank accounts,
// is the panel of Part A General).
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { mountTreeScreen } from 'orvane-shared/lib/screens/testing/mount-tree-screen';
import { ITR2_MOUNT, RESIDENT_RETURN } from './itr2-screen-testing';

const TI = Array.from({ length: 17 }, (_, n) => String(n + 1));
const TTI = ['1a', '1b', '1c', '1d', '2', '3', '4', '5i', '5ia', '5ii', '5iia', '5iv', '6', '7', '8', '8d', '9', '10', '11', '12', '13', '14', '15', '16', '17', '19'];

describe('ITR-2 Parts B-TI and B-TTI', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it.each([
    ['PartB_TI', TI],
    ['PartB_TTI', TTI],
  ])('%s shows its numbered lines once each, in the statutory order', (id, numbers) => {
    const page = mountTreeScreen(ITR2_MOUNT, RESIDENT_RETURN).open(id);
    const shown = [...page.el.querySelectorAll('label.form-label, h4, .sub-page > span, .panel-toggle')].map((e) => (e.textContent ?? '').replace(/\s+/g, ' ').trim());
    const numbered = shown.map((t) => /^(\d+[a-z]*)\. /.exec(t)?.[1]).filter((n) => n !== undefined);
    expect(numbered).toEqual(numbers);
  });
});
