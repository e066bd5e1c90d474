// ITR-4 pages keep what the user answered on them, unsaved, while the user is
// on their sub-pages: the Form 10-IEA answers stay across the profile and
// contact pages; the old-regime answer switched and switched back brings back
// the answers that depend on it.
import { reimportSpecs } from 'orvane-shared/lib/screens/testing/reimport-walk';
import { answersKeptSpecs, pagesWithSubPages, visitScreens, visitSubPages } from 'orvane-shared/lib/screens/testing/screen-visits';
import { TR } from '../rules/personal-information.ids';
import { ITR4_VISITED } from './itr4-screen-testing';
import { ITR4_SCREENS } from './itr4-screens';

const FORM = ITR4_VISITED;

describe('ITR-4 pages keep their answers', () => {
  answersKeptSpecs(FORM, { page: 'Personal_Information', field: TR + 'Form10IEAEarlierAYOldRegime' });
  reimportSpecs(FORM);

  it('Personal Information: the Form 10-IEA answer stays across the profile and contact pages', () => {
    const page = 'Personal_Information';
    const { left, shown } = visitSubPages(visitScreens(FORM).open, page, pagesWithSubPages(ITR4_SCREENS).find((p) => p.page === page)!.subPages);
    expect(left[TR + 'Form10IEAEarlierAYOldRegime']).not.toBe('');
    expect(shown[TR + 'Form10IEAEarlierAYOldRegime']).toBe(left[TR + 'Form10IEAEarlierAYOldRegime']);
  });
});
