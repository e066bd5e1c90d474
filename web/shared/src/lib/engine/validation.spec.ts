import { FormEngine } from './engine';
import { FIXTURE_SETTINGS, sectionFixture } from './testing/fixtures';

describe('whole-return validation', () => {
  const eng = new FormEngine(FIXTURE_SETTINGS);
  eng.register(sectionFixture(eng));

  it('reports leaf checks and unknown codes with their routes, nothing for absent parts', () => {
    eng.newReturn();
    eng.record.setJsonDataByKey('Personal_Information.Profile.PAN', 'ABC');
    eng.record.setJsonDataByKey('Verification.Capacity', 'Z');
    const errs = eng.validateJSON();
    expect(errs).toEqual([
      {
        path: 'personal_information', err: 'common.errors.basic.3', fieldName: 'itr1.form.labels.personal_information_profile_pan', id: 'Personal_Information.Profile.PAN',
        pageName: 'itr1.form.labels.personal_information',
      },
      // A part without a page in the form is entered on the verification page.
      { path: '', err: 'itr1.form.errors.verification_capacity.basic.0', fieldName: 'itr1.form.labels.verification_capacity', id: 'Verification.Capacity', pageName: 'common.headers.verification' },
    ]);
  });

  it('a clean return has no errors', () => {
    eng.newReturn();
    eng.record.setJsonDataByKey('Personal_Information.Profile.PAN', 'ABCDE1234F');
    eng.record.setJsonDataByKey('Verification.Capacity', 'S');
    expect(eng.validateJSON()).toEqual([]);
  });

  it('a value the filer must give is reported while missing and mandatory, and preparing the return does not fill it', () => {
    const e = new FormEngine(FIXTURE_SETTINGS);
    e.register(sectionFixture(e));
    const NAME = 'Personal_Information.Profile.Name';
    let asked = true;
    Object.assign(e.rules.get(NAME)!, { isMandatory: () => asked, mustBeEntered: true });
    e.newReturn();
    e.record.setJsonDataByKey('Personal_Information.Profile.PAN', 'ABCDE1234F');
    e.record.setJsonDataByKey('Verification.Capacity', 'S');
    e.modifyInternalJSON();
    expect(e.record.getRawDataByKey(NAME)).toBeNull();
    expect(e.validateJSON()).toEqual([
      { path: 'personal_information', err: 'common.errors.basic.0', fieldName: 'itr1.form.labels.personal_information_profile_name', id: NAME, pageName: 'itr1.form.labels.personal_information' },
    ]);
    asked = false;
    expect(e.validateJSON()).toEqual([]);
  });
});
