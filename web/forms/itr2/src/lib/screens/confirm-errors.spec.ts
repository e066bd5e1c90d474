// A Confirm that does not pass says so where the person looks: the page lists
// every error by its field's label and message, and the first field in error
// is in view and focused (an employer's PIN code far down the page included).
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { mountTreeScreen } from 'orvane-shared/lib/screens/testing/mount-tree-screen';
import { ITR2_MOUNT, RESIDENT_RETURN } from './itr2-screen-testing';

const RETURN = RESIDENT_RETURN;
const ITR2 = ITR2_MOUNT;

const EMP = 'ScheduleS.Salaries.0';
const TAN = `${EMP}.TANofEmployer`;
const PIN = `${EMP}.AddressDetail.PinCode`;
const BASIC = `${EMP}.Salarys.NatureOfSalary.OthersIncDtls`;
const EMPLOYER: Record<string, string> = {
  [`${EMP}.NameOfEmployer`]: 'ACME LTD', [`${EMP}.NatureOfEmployment`]: 'OTH', [TAN]: 'MUMC12345D',
  [`${EMP}.AddressDetail.AddrDetail`]: '12 MG ROAD', [`${EMP}.AddressDetail.CityOrTownOrDistrict`]: 'BENGALURU',
  [`${EMP}.AddressDetail.StateCode`]: '15', [PIN]: '560001',
};

/** The employer's page with a basic salary typed, then the employer's details (some of them wrong). */
function typeEmployer(app: ReturnType<typeof mountTreeScreen>, wrong: Record<string, string>) {
  const page = app.open('ScheduleS.Salaries', EMP);
  page.addRow('ScheduleS.Salaries.Salarys.NatureOfSalary.OthersIncDtls');
  page.type(`${BASIC}.0.NatureDesc`, '1');
  page.type(`${BASIC}.0.OthAmount`, '2450000');
  for (const [id, v] of Object.entries({ ...EMPLOYER, ...wrong })) page.type(id, v);
  return page;
}

describe('ITR-2: a Confirm refused names every error and shows the first', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it.each([
    ['a PIN code of five digits, at the foot of the page', { [PIN]: '60004' }, [PIN]],
    ['a TAN and a PIN code, in the order of the page', { [PIN]: '60004', [TAN]: 'MUMC1234' }, [TAN, PIN]],
  ])('%s', (_name, wrong, errors) => {
    const app = mountTreeScreen(ITR2, RETURN);
    const page = typeEmployer(app, wrong);
    page.confirm();
    expect(app.stored('ScheduleS.Salaries')).toEqual([]);
    const listed = [...page.el.querySelectorAll('#page-errors .page-error')];
    expect(listed.map((li) => li.getAttribute('data-error'))).toEqual(errors);
    for (const [i, id] of errors.entries()) {
      const message = page.el.querySelector(`[id="${id}_err"]`)!.textContent!.trim();
      const label = page.el.querySelector(`label[for="${id}"]`)!.textContent!.trim();
      expect(message).not.toBe('');
      expect(listed[i].textContent!.replace(/\s+/g, ' ').trim()).toBe(`${label}: ${message}`);
    }
    expect(page.el.querySelector('#page-errors')!.getAttribute('role')).toBe('alert');
    expect(document.activeElement).toBe(page.field(errors[0]));
    // Put right, a field leaves the list; the page then confirms.
    for (const id of errors) page.type(id, EMPLOYER[id]);
    expect(page.el.querySelector('#page-errors')).toBeNull();
    page.confirm();
    expect(String(app.stored(PIN))).toBe('560001');
  });

  it("a link of the list takes the focus to its field", () => {
    const app = mountTreeScreen(ITR2, RETURN);
    const page = typeEmployer(app, { [PIN]: '60004', [TAN]: 'MUMC1234' });
    page.confirm();
    (page.el.querySelector(`#page-errors [data-error="${PIN}"] a`) as HTMLAnchorElement).click();
    expect(document.activeElement).toBe(page.field(PIN));
  });
});
