// In-place tables of ITR-2 followed as a person types: a new employer's salary
// break-up typed cell by cell reaches 17(1) at once, and Confirm takes it.
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { amountTypingSpecs } from 'orvane-shared/lib/screens/testing/amount-typing';
import { mountTreeScreen, typeGridCase, type GridTypingCase } from 'orvane-shared/lib/screens/testing/mount-tree-screen';
import { ITR2_MOUNT as ITR2, RESIDENT_RETURN as RETURN } from './itr2-screen-testing';

const EMP = 'ScheduleS.Salaries.0';
const BASIC = `${EMP}.Salarys.NatureOfSalary.OthersIncDtls`;

const CASES: GridTypingCase[] = [
  {
    name: "a new employer's basic salary and allowance reach 17(1) and the gross salary",
    page: 'ScheduleS.Salaries', rowId: EMP, table: 'ScheduleS.Salaries.Salarys.NatureOfSalary.OthersIncDtls', add: 2,
    steps: [
      { cell: `${BASIC}.0.NatureDesc`, text: '1' },
      { cell: `${BASIC}.0.OthAmount`, text: '2450000', shows: { [`${EMP}.Salarys.Salary`]: '2450000', [`${EMP}.Salarys.GrossSalary`]: '2450000' } },
      { cell: `${BASIC}.1.NatureDesc`, text: '2' },
      { cell: `${BASIC}.1.OthAmount`, text: '50000', shows: { [`${EMP}.Salarys.Salary`]: '2500000' } },
      { cell: `${BASIC}.0.OthAmount`, text: '2400000', shows: { [`${EMP}.Salarys.Salary`]: '2450000', [`${EMP}.Salarys.GrossSalary`]: '2450000' } },
    ],
    fill: {
      [`${EMP}.NameOfEmployer`]: 'ACME LTD', [`${EMP}.NatureOfEmployment`]: 'OTH', [`${EMP}.AddressDetail.AddrDetail`]: '12 MG ROAD',
      [`${EMP}.AddressDetail.CityOrTownOrDistrict`]: 'BENGALURU', [`${EMP}.AddressDetail.StateCode`]: '15', [`${EMP}.AddressDetail.PinCode`]: '560001',
    },
    stored: { [`${EMP}.Salarys.Salary`]: 2450000, [`${EMP}.Salarys.GrossSalary`]: 2450000, [`${BASIC}.1.OthAmount`]: 50000 },
  },
];

describe('ITR-2 in-place tables as they are typed', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it.each(CASES)('$name; Confirm takes what the page shows', (c) => {
    const app = mountTreeScreen(ITR2, RETURN);
    const page = typeGridCase(app.open, c, (id, shown, want) => expect([id, shown]).toEqual([id, want]));
    expect(page.messages()).toEqual([]);
    for (const [id, v] of Object.entries(c.stored ?? {})) expect([id, app.stored(id)]).toEqual([id, v]);
  });

  it("a new employer's page left with Back, after rows were added and typed, leaves no employer in the return", () => {
    const app = mountTreeScreen(ITR2, RETURN);
    const page = app.open('ScheduleS.Salaries', EMP);
    page.addRow('ScheduleS.Salaries.Salarys.NatureOfSalary.OthersIncDtls');
    page.type(`${BASIC}.0.NatureDesc`, '1');
    page.type(`${BASIC}.0.OthAmount`, '2450000');
    page.addRow('ScheduleS.Salaries.Salarys.NatureOfSalary.OthersIncDtls');
    expect(page.shown(`${EMP}.Salarys.Salary`)).toBe('2450000');
    (page.el.querySelector('#screen-back') as HTMLButtonElement).click();
    page.fixture.destroy();
    expect(app.stored('ScheduleS.Salaries')).toEqual([]);
  });
});

// Amounts as a person types them, on a row page's in-place table and on the share-sale row
// page, whose quantities take decimals and keep them.
const SCRIP = 'Schedule112A.Schedule112ADtls';
describe('ITR-2 amounts', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  amountTypingSpecs(ITR2, RETURN, [
    {
      name: "a row page's in-place grid cell", page: 'ScheduleS.Salaries', rowId: EMP, add: 'ScheduleS.Salaries.Salarys.NatureOfSalary.OthersIncDtls', field: `${BASIC}.0.OthAmount`,
      fill: { ...CASES[0].fill, [`${BASIC}.0.NatureDesc`]: '1' },
    },
    {
      name: 'a row page', page: SCRIP, rowId: `${SCRIP}.0`, field: `${SCRIP}.0.NumSharesUnits`,
      fill: {
        [`${SCRIP}.0.ShareOnOrBefore`]: 'BE', [`${SCRIP}.0.ISINCode`]: 'INE002A01018', [`${SCRIP}.0.ShareUnitName`]: 'ACME',
        [`${SCRIP}.0.SalePricePerShareUnit`]: '1', [`${SCRIP}.0.AcquisitionCost`]: '1000', [`${SCRIP}.0.FairMktValuePerShareunit`]: '1',
      },
    },
  ]);
});
