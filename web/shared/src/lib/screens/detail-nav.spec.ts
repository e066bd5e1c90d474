import { confirmScheduleTile, DetailNavigator, newNavState } from './detail-nav';
import { screensEngine, TABLE } from './screens-fixture';

const SUMMARY = '/foreturns-ay26/fo-orvane-form1/fo-schedules-summary';
const PAGE = '/foreturns-ay26/fo-orvane-form1/pg';

function setup(rows = 0) {
  const eng = screensEngine();
  for (let i = 0; i < rows; i++) eng.record.setJsonDataByKey(`${TABLE}.${i}.Name`, `r${i}`);
  const state = newNavState(SUMMARY);
  state.stack.push(PAGE);
  const urls: string[] = [];
  return { eng, state, urls, nav: new DetailNavigator(state, eng.record, (u) => urls.push(u)) };
}

describe('detail pages', () => {
  it('Add on 3 stored rows opens row 3; Back without Save leaves 3 rows and scrolls to the table', () => {
    const { eng, state, urls, nav } = setup(3);
    expect(nav.addArrayItem(TABLE, 'Pg', { 'Pg.Amount': 5 })).toBe(`${PAGE}/pg-rows/Pg.Rows.3`);
    expect(state.addCalled).toBe(true);
    expect(state.stack).toEqual([SUMMARY, PAGE, `${PAGE}/pg-rows/Pg.Rows.3`]);
    expect(nav.back('Pg.Rows.3_add')).toBe(PAGE);
    expect(urls).toEqual([`${PAGE}/pg-rows/Pg.Rows.3`, PAGE]);
    expect(state.moveToElement).toBe(TABLE);
    expect(state.addCalled).toBe(false);
    expect((eng.record.getJsonDataByKey(TABLE) as unknown[]).length).toBe(3);
    expect(nav.takeWorkingValues('Pg')).toEqual({ 'Pg.Amount': 5 });
    expect(nav.takeWorkingValues('Pg')).toBeUndefined();
  });

  it('a page left without Confirm gets back what it kept, except what was saved meanwhile; another return keeps nothing', () => {
    const { eng, state, nav } = setup();
    eng.record.setJsonDataByKey('Pg.Pan', 'ABCDE1234F');
    nav.keep('Pg', { 'Pg.Amount': '5', 'Pg.Pan': 'ABCDE9999Z' });
    nav.keep('Pg', { 'Pg.Note': 'typed' });
    expect(state.tempParent).toEqual(['Pg']);
    eng.record.setJsonDataByKey('Pg.Pan', 'PQRST1234K'); // a sub-page saved it
    expect(nav.takeWorkingValues('Pg')).toEqual({ 'Pg.Amount': '5', 'Pg.Note': 'typed' });
    expect(state.tempParent).toEqual([]);

    nav.keep('Pg', { 'Pg.Amount': '5' });
    eng.newReturn();
    expect(nav.takeWorkingValues('Pg')).toBeUndefined();
    nav.keep('Pg', { 'Pg.Amount': '5' });
    nav.forget('Pg');
    expect(nav.takeWorkingValues('Pg')).toBeUndefined();
  });

  it.each([
    [[false, true, true], `${PAGE}/pg-rows/Pg.Rows.1`],
    [[false, false], ''],
  ])('Edit with ticks %j opens %s', (ticked, url) => {
    expect(setup(3).nav.editArrayItem(TABLE, 'Pg', ticked)).toBe(url);
  });

  it('objects: the route is the last three segments; add stores an empty object first', () => {
    const { eng, nav } = setup();
    expect(nav.editObject('PartB_TTI.Refund.BankAccountDtls.AddtnlBankDetails', 'Pg')).toBe(`${PAGE}/refund-bankaccountdtls-addtnlbankdetails`);
    expect(setup(3).nav.editArrayItemAsObject('Pg.Rows.2', 'Pg')).toBe(`${PAGE}/pg-rows/Pg.Rows.2`);
    nav.addObject('Pg', 'Pg');
    expect(eng.record.getRawDataByKey('Pg')).not.toBeNull();
  });

  it('the summary page stays when Back is pressed on it', () => {
    const { state, nav } = setup();
    nav.back('Pg');
    expect(nav.back('x')).toBe(SUMMARY);
    expect(state.stack).toEqual([SUMMARY]);
  });
});

describe('schedule tile confirmation', () => {
  const catalogue = () => [{ child: [{ RoutePath: 'a', isConfirmed: false }, { RoutePath: 'pg', isConfirmed: false }, { RoutePath: 'z', isConfirmed: true }] }];
  it.each([
    ['ITR1', [false, true, false]],
    ['ITR2', [false, true, true]],
  ])('%s confirms the page tile and resets later ones only for ITR-1/4', (form, marks) => {
    const c = catalogue();
    expect(confirmScheduleTile([SUMMARY, PAGE], c, form)).toBe(true);
    expect(c[0].child.map((t) => t.isConfirmed)).toEqual(marks);
  });
  it('a detail page (deeper trail) confirms nothing', () => {
    const c = catalogue();
    expect(confirmScheduleTile([SUMMARY, PAGE, `${PAGE}/x`], c, 'ITR1')).toBe(false);
  });
});
