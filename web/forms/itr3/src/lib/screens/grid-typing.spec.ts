// In-place tables of ITR-3 followed as a person types: other expenses typed
// into the P&L's debits table reach their total and the profit before tax at
// once, and Confirm stores what the page shows.
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { mountTreeScreen, typeGridCase, type GridTypingCase } from 'orvane-shared/lib/screens/testing/mount-tree-screen';
import { ITR3_MOUNT as ITR3, RESIDENT_PART_A } from './itr3-screen-testing';

const DR = 'PARTA_PL.DebitsToPL';
const CR = 'PARTA_PL.CreditsToPL';
const TA = 'TradingAccount';

const RETURN = { ITR: { ITR3: { PartA_GEN1: RESIDENT_PART_A, PARTA_PL: { CreditsToPL: { OthIncome: { RentInc: 500000 } } } } } };

const CASES: GridTypingCase[] = [
  {
    name: 'other expenses typed into the debits table reach their total and the profit before tax',
    page: DR, table: `${DR}.OtherExpensesDtls`, add: 2,
    steps: [
      { cell: `${DR}.OtherExpensesDtls.0.ExpenseNature`, text: 'STATIONERY' },
      { cell: `${DR}.OtherExpensesDtls.0.Amount`, text: '215000', shows: { [`${DR}.OtherExpenses`]: '215000', [`${DR}.PBT`]: '285000' } },
      { cell: `${DR}.OtherExpensesDtls.1.ExpenseNature`, text: 'POSTAGE' },
      { cell: `${DR}.OtherExpensesDtls.1.Amount`, text: '5000', shows: { [`${DR}.OtherExpenses`]: '220000', [`${DR}.PBT`]: '280000' } },
    ],
    stored: { [`${DR}.OtherExpenses`]: 220000, [`${DR}.PBT`]: 280000, [`${DR}.OtherExpensesDtls.1.Amount`]: 5000 },
  },
  {
    name: "other income typed into the credits table reaches item 14's total",
    page: CR, table: `${CR}.OthIncome.OtherIncDtls`, add: 1,
    steps: [
      { cell: `${CR}.OthIncome.OtherIncDtls.0.NatureOfIncome`, text: 'SCRAP SALE' },
      { cell: `${CR}.OthIncome.OtherIncDtls.0.Amount`, text: '12000', shows: { [`${CR}.OthIncome.TotOthIncome`]: '512000', [`${CR}.TotCreditsToPL`]: '512000' } },
    ],
    stored: { [`${CR}.OthIncome.TotOthIncome`]: 512000, [`${CR}.TotCreditsToPL`]: 512000 },
  },
  {
    name: "direct expenses typed into the trading account's table reach its total",
    page: TA, table: `${TA}.OtherIncDtls`, add: 1,
    steps: [
      { cell: `${TA}.OtherIncDtls.0.NatureOfIncome`, text: 'FREIGHT' },
      { cell: `${TA}.OtherIncDtls.0.Amount`, text: '40000', shows: { [`${TA}.DirectExpensesTotal`]: '40000' } },
    ],
    stored: { [`${TA}.DirectExpensesTotal`]: 40000 },
  },
];

describe('ITR-3 in-place tables as they are typed', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it.each(CASES)('$name; Confirm takes what the page shows', (c) => {
    const app = mountTreeScreen(ITR3, RETURN);
    const page = typeGridCase(app.open, c, (id, shown, want) => expect([id, shown]).toEqual([id, want]));
    expect(page.messages()).toEqual([]);
    for (const [id, v] of Object.entries(c.stored ?? {})) expect([id, app.stored(id)]).toEqual([id, v]);
  });
});

describe('ITR-3 in-place rows deleted before they are saved', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));
  const ROWS = `${DR}.OtherExpensesDtls`;

  it('the rows after a deleted one keep what was typed in them, and the total follows', async () => {
    const app = mountTreeScreen(ITR3, RETURN);
    const page = app.open(DR);
    for (const [i, nature, amount] of [[0, 'RENT', '100'], [1, 'POSTAGE', '200'], [2, 'TRAVEL', '300']] as const) {
      page.addRow(ROWS);
      page.type(`${ROWS}.${i}.ExpenseNature`, nature);
      page.type(`${ROWS}.${i}.Amount`, amount);
    }
    expect(page.shown(`${DR}.OtherExpenses`)).toBe('600');
    (page.el.querySelectorAll('[data-grid="' + ROWS + '"] .delete-grid-row')[0] as HTMLButtonElement).click();
    await new Promise((r) => setTimeout(r));
    page.fixture.detectChanges();
    expect([0, 1].map((i) => [page.shown(`${ROWS}.${i}.ExpenseNature`), page.shown(`${ROWS}.${i}.Amount`)])).toEqual([['POSTAGE', '200'], ['TRAVEL', '300']]);
    expect(page.field(`${ROWS}.2.Amount`)).toBeNull();
    expect(page.shown(`${DR}.OtherExpenses`)).toBe('500');
    page.confirm();
    expect(page.messages()).toEqual([]);
    expect(app.stored(ROWS)).toEqual([{ ExpenseNature: 'POSTAGE', Amount: 200 }, { ExpenseNature: 'TRAVEL', Amount: 300 }]);
    expect(app.stored(`${DR}.OtherExpenses`)).toBe(500);
  });
});

describe('ITR-3 blank amounts on Confirm', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));
  const P15 = 'ScheduleDPM.PlantMachinery.Rate15.DepreciationDetail';

  it('a block of assets with only its opening value typed is confirmed with its other amounts as 0, without a message', () => {
    const app = mountTreeScreen(ITR3, RETURN);
    const blocks = app.open('ScheduleDPMDOA');
    blocks.type(`${P15}.WDVFirstDay`, '100000');
    const blank = ['AdditionsGrThan180Days', 'RealizationTotalPeriod', 'AdditionsLessThan180Days', 'RealizationPeriodLessThan180days', 'DepDisAllowUs38_2',
      'ProportionateAggDepreciation', 'ExpdrOnTrforSaleAsset', 'CapGainUs50'];
    for (const row of blank) expect([row, blocks.shown(`${P15}.${row}`)]).toEqual([row, '']);
    blocks.confirm();
    expect(blocks.messages()).toEqual([]);
    for (const row of blank) expect([row, app.stored(`${P15}.${row}`)]).toEqual([row, 0]);
    expect(app.stored(`${P15}.TotalDepreciation`)).toBe(15000);
    expect(app.stored('ScheduleDEP.SummaryFromDeprSch.TotalDepreciation')).toBe(15000);
  });
});
