import { ancestorCrumbs, dashboardCrumb, engineStackAfterClick, formOfUrl, pathCrumbs } from './trail';

const home = { label: 'common.labels.nav_home', url: '/foreturns-ay26/fo-file-itr-return-home' };
const mode = { label: 'common.headers.Income_Tax_Returns', url: '/foreturns-ay26/fo-add-prefilled-data' };
const pan = { label: 'common.labels.importPrefilledData', url: '/foreturns-ay26/fo-prefill-pan-ay' };
const form = { label: 'common.headers.schedules_summary', url: '/foreturns-ay26/fo-orvane-form1/fo-schedules-summary' };
const base = '/foreturns-ay26/fo-orvane-form1';
const sec = { label: 'itr1.pi', url: `${base}/personal_information` };

describe('breadcrumb path', () => {
  it.each([
    ['the home page is Home alone', { url: home.url, ancestors: [] }, [home], 0],
    ['a shell page: Home > page', { url: pan.url, label: pan.label, ancestors: [] }, [home, pan], 1],
    ['the dashboard: Home > dashboard', { url: form.url, label: form.label, ancestors: [], dashboard: form }, [home, form], 1],
    [
      'a sub-screen: Home > dashboard > section > screen',
      { url: `${sec.url}/personal_information-contact`, label: 'itr1.contact', ancestors: [sec], dashboard: form },
      [home, form, sec, { label: 'itr1.contact', url: `${sec.url}/personal_information-contact` }],
      3,
    ],
    [
      'a return page outside the form routes runs through the dashboard',
      { url: '/foreturns-ay26/fo-orvane-shared/fo-pdf-preview', label: 'common.headers.preview', ancestors: [], dashboard: form },
      [home, form, { label: 'common.headers.preview', url: '/foreturns-ay26/fo-orvane-shared/fo-pdf-preview' }],
      2,
    ],
    ['a page without a label of its own: every crumb leads somewhere', { url: `${base}/fo-filing-status-questionnaire`, ancestors: [], dashboard: form }, [home, form], -1],
    ['query and fragment are not part of the address', { url: `${pan.url}?x=1`, label: pan.label, ancestors: [] }, [home, pan], 1],
  ])('%s', (_name, place, crumbs, here) => {
    expect(pathCrumbs(home, place)).toEqual({ crumbs, here });
  });

  it('depends on where the page is, not on the pages visited before it', () => {
    // Home > mode > PAN page was walked; the PAN page's path is still Home > PAN page.
    const visitedFirst = pathCrumbs(home, { url: mode.url, label: mode.label, ancestors: [] });
    expect(visitedFirst.crumbs).toEqual([home, mode]);
    expect(pathCrumbs(home, { url: pan.url, label: pan.label, ancestors: [] }).crumbs).toEqual([home, pan]);
  });

  it('finds the labelled routes above a screen, with the address parts it took', () => {
    const labels: Record<string, string> = { personal_information: 'itr1.pi', 'personal_information/bank': 'itr1.bank' };
    const of = (p: string) => labels[p];
    expect(ancestorCrumbs(base, 'personal_information/bank/:id', ['personal_information', 'bank', '2'], of)).toEqual([
      sec,
      { label: 'itr1.bank', url: `${base}/personal_information/bank` },
    ]);
    expect(ancestorCrumbs(base, 'fo-schedules-summary', ['fo-schedules-summary'], of)).toEqual([]);
    expect(ancestorCrumbs(base, 'unlabelled/page', ['unlabelled', 'page'], of)).toEqual([]);
  });

  it.each([
    ['ITR1', form.url],
    ['ITR4', '/foreturns-ay26/fo-orvane-form4/fo-schedules-summary'],
    ['', undefined],
    ['ITR5', undefined],
  ])('the dashboard of %j is %j', (id, url) => expect(dashboardCrumb('26', id)?.url).toBe(url));

  it.each([
    ['/foreturns-ay26/fo-orvane-form2/fo-select-schedules', 'ITR2'],
    ['/foreturns-ay26/fo-orvane-form4/taxsummarydetails', 'ITR4'],
    ['/foreturns-ay26/fo-file-itr-return-home', ''],
  ])('form of %s is %j', (url, id) => expect(formOfUrl(url)).toBe(id));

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
