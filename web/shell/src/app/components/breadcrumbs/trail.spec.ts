import { addCrumb, beforeClick, engineStackAfterClick, formOfUrl, withEngineCrumbs } from './trail';

const home = { label: 'common.labels.nav_home', url: '/foreturns-ay26/fo-file-itr-return-home' };
const mode = { label: 'common.headers.Income_Tax_Returns', url: '/foreturns-ay26/fo-add-prefilled-data' };
const pan = { label: 'common.labels.importPrefilledData', url: '/foreturns-ay26/fo-prefill-pan-ay' };
const form = { label: 'common.headers.schedules_summary', url: '/foreturns-ay26/fo-orvane-form1/fo-schedules-summary' };

describe('breadcrumb trail', () => {
  it('builds Home > mode > PAN page', () => {
    expect(addCrumb(addCrumb([home], mode), pan)).toEqual([home, mode, pan]);
  });
  it('cuts after a page already in the trail', () => {
    expect(addCrumb([home, mode, pan], mode)).toEqual([home, mode]);
  });
  it('goes back to Home alone on the home label', () => {
    expect(addCrumb([home, mode, pan], home)).toEqual([home]);
  });
  it('starts an empty trail with the crumb', () => {
    expect(addCrumb([], mode)).toEqual([mode]);
  });
  it('keeps Home and the clicked crumb of four', () => {
    const four = [home, mode, pan, form];
    expect(addCrumb(beforeClick(four, 1), mode)).toEqual([home, mode]);
    expect(beforeClick(four, 0)).toEqual([home]);
  });
  it('puts the engine\'s crumbs in place of the form pages', () => {
    const engine = [{ label: 'x', url: '/foreturns-ay26/fo-orvane-form1/y' }];
    expect(withEngineCrumbs([home, mode, form, pan], engine)).toEqual([home, mode, ...engine]);
    expect(withEngineCrumbs([home], engine)).toEqual([home, ...engine]);
  });
  it.each([
    ['/foreturns-ay26/fo-orvane-form2/fo-select-schedules', 'ITR2'],
    ['/foreturns-ay26/fo-orvane-form4/taxsummarydetails', 'ITR4'],
    ['/foreturns-ay26/fo-file-itr-return-home', ''],
  ])('form of %s is %j', (url, id) => expect(formOfUrl(url)).toBe(id));
  it('a crumb clicked on a form page cuts the engine\'s page stack after that crumb\'s page', () => {
    const sec = { label: 'x', url: '/foreturns-ay26/fo-orvane-form1/personal_information' };
    const sub = { label: 'y', url: '/foreturns-ay26/fo-orvane-form1/personal_information/personal_information-contact' };
    const stack = [form.url, sec.url, sub.url];
    expect(engineStackAfterClick(stack, [home, form, sec, sub], 2)).toEqual([form.url, sec.url]);
    expect(engineStackAfterClick(stack, [home, form, sec, sub], 1)).toEqual([form.url]);
    // From a page outside the forms, or to a page the stack does not hold, the stack stays.
    expect(engineStackAfterClick(stack, [home, mode, pan], 1)).toBe(stack);
    expect(engineStackAfterClick(stack, [home, mode, form, sec], 1)).toBe(stack);
  });
});
