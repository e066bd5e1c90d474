import { addCrumb, engineStackAfterClick, formOfUrl, pathOf, trailBeforeClick, withEngineCrumbs } from './trail';

const home = { label: 'common.labels.nav_home', url: '/foreturns-ay26/fo-file-itr-return-home' };
const mode = { label: 'common.headers.Income_Tax_Returns', url: '/foreturns-ay26/fo-add-prefilled-data' };
const pan = { label: 'common.labels.importPrefilledData', url: '/foreturns-ay26/fo-prefill-pan-ay' };
const form = { label: 'common.headers.schedules_summary', url: '/foreturns-ay26/fo-orvane-form1/fo-schedules-summary' };
const base = '/foreturns-ay26/fo-orvane-form1';
const sec = { label: 'itr1.pi', url: `${base}/personal_information` };

describe('breadcrumb trail', () => {
  it.each([
    ['an empty trail becomes the crumb alone', [], pan, [pan]],
    ['Home, then the mode choice', [home], mode, [home, mode]],
    ['then the PAN page: the way the filer came', [home, mode], pan, [home, mode, pan]],
    ['a page already in the trail cuts it after that page', [home, mode, pan, form, sec], form, [home, mode, pan, form]],
    ['a crumb labelled as Home leaves Home alone', [home, mode, pan], { ...home, url: '/elsewhere' }, [home]],
    ['Home again is Home alone', [home, mode], home, [home]],
  ])('%s', (_name, trail, crumb, after) => {
    expect(addCrumb(trail, crumb)).toEqual(after);
  });

  it.each([
    [0, [home]],
    [1, [home]],
    [2, [home, mode]],
    [3, [home, mode, pan]],
  ])('a click on crumb %i of a four-crumb trail keeps %j before its page adds it again', (i, before) => {
    const trail = [home, mode, pan, form];
    expect(trailBeforeClick(trail, i)).toEqual(before);
    expect(addCrumb(trailBeforeClick(trail, i), trail[i])).toEqual(i === 0 ? [home] : trail.slice(0, i + 1));
  });

  it("the engine's crumbs replace the trail from its first form page on", () => {
    const row = { label: 'itr1.row', url: `${sec.url}/3` };
    expect(withEngineCrumbs([home, mode, pan, form, sec], [form, row])).toEqual([home, mode, pan, form, row]);
    expect(withEngineCrumbs([home, mode], [form, row])).toEqual([home, mode, form, row]);
  });

  it.each([
    ['/foreturns-ay26/fo-orvane-form2/fo-select-schedules', 'ITR2'],
    ['/foreturns-ay26/fo-orvane-form4/taxsummarydetails', 'ITR4'],
    ['/foreturns-ay26/fo-file-itr-return-home', ''],
  ])('form of %s is %j', (url, id) => expect(formOfUrl(url)).toBe(id));

  it('query and fragment are not part of the address', () => {
    expect(pathOf(`${pan.url}?x=1#y`)).toBe(pan.url);
  });

  it('a crumb clicked on a form page cuts the engine\'s page stack after that crumb\'s page', () => {
    const sub = { label: 'y', url: '/foreturns-ay26/fo-orvane-form1/personal_information/personal_information-contact' };
    const stack = [form.url, sec.url, sub.url];
    expect(engineStackAfterClick(stack, [home, form, sec, sub], 2)).toEqual([form.url, sec.url]);
    expect(engineStackAfterClick(stack, [home, form, sec, sub], 1)).toEqual([form.url]);
    // From a page outside the forms, or to a page the stack does not hold, the stack stays.
    expect(engineStackAfterClick(stack, [home, mode, pan], 1)).toBe(stack);
    expect(engineStackAfterClick(stack, [home, mode, form, sec], 1)).toBe(stack);
  });
});
