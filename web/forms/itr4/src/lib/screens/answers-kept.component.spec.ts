// ITR-4 pages keep what the user answered on them, unsaved, while the user is
// on their sub-pages: the Form 10-IEA answers stay across the profile and
// contact pages; the old-regime answer switched and switched back brings back
// the answers that depend on it.
import { reimportSpecs } from 'orvane-shared/lib/screens/testing/reimport-walk';
import { computedAsIs, HOUSE_LOAN_80EEA, WALK_SALARY } from 'orvane-shared/lib/screens/testing/page-walk-answers';
import { answersKeptSpecs, pagesWithSubPages, visitScreens, visitSubPages } from 'orvane-shared/lib/screens/testing/screen-visits';
import { TR } from '../rules/personal-information.ids';
import { ITR4_VISITED } from './itr4-screen-testing';
import { ITR4_SCREENS } from './itr4-screens';

const FORM = {
  ...ITR4_VISITED,
  doc: { ITR: { ITR4: { ...ITR4_VISITED.doc.ITR.ITR4, Schedule80EEA: { Schedule80EEADtls: [HOUSE_LOAN_80EEA] } } } },
  answers: {
    'Gross_Total_Income.Income_From_Salary.NatureOfSalary': WALK_SALARY,
    ...computedAsIs(['IntrstPayUs234A', 'IntrstPayUs234B', 'LateFilingFee234F'].map((k) => `Total_Tax_Liability.Computatin_of_Tax.${k}`)),
  },
};

// Pages whose Confirm refuses the walk's answers even with what it asks answered: the walks do not see them saved.
const STILL_REFUSED: Record<string, string> = {};

describe('ITR-4 pages keep their answers', () => {
  answersKeptSpecs(FORM, { page: 'Personal_Information', field: TR + 'Form10IEAEarlierAYOldRegime' }, STILL_REFUSED);
  reimportSpecs(FORM, {}, STILL_REFUSED);

  it('Personal Information: the Form 10-IEA answer stays across the profile and contact pages', () => {
    const page = 'Personal_Information';
    const { left, shown } = visitSubPages(visitScreens(FORM).open, page, pagesWithSubPages(ITR4_SCREENS).find((p) => p.page === page)!.subPages);
    expect(left[TR + 'Form10IEAEarlierAYOldRegime']).not.toBe('');
    expect(shown[TR + 'Form10IEAEarlierAYOldRegime']).toBe(left[TR + 'Form10IEAEarlierAYOldRegime']);
  });
});
