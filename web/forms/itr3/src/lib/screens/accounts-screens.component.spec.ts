// The business accounts of a small trader in the page: the balance sheet, the
// manufacturing and trading accounts and the P&L with a 44AD business typed
// through their screens (lists edited in place, the balance and the intraday
// income refused until corrected), each tile confirmed, and the exported
// accounts equal to the filled accounts fixture.
import { TestBed } from '@angular/core/testing';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { FILLED_ACCOUNTS, TRADER } from '../definition/filled-accounts.fixture';
import { INTRADAY_ABOVE_TURNOVER } from '../rules/accounts/texts';
import { Itr3RegistrationService } from '../registration/itr3-registration.service';
import { mountITR3 } from './itr3-screen-testing';
import { ITR3_SCREENS } from './itr3-screens';

const SRC = 'PARTA_BS.FundSrc';
const APP = 'PARTA_BS.FundApply';
const CUR = `${APP}.CurrAssetLoanAdv`;
const MA = 'ManufacturingAccount.OpeningInventory';
const TA = 'TradingAccount';
const PL = 'PARTA_PL';

function mountApp() {
  const { open: mount } = mountITR3(TRADER, { texts: true });
  const registration = TestBed.inject(Itr3RegistrationService);
  const open = (fieldId: string, rowId: string | null = null) => {
    const screen = mount(fieldId, rowId);
    const { el, fixture } = screen;
    const field = (name: string) => {
      const f = screen.field(name);
      if (!f) throw new Error(`no field ${name} on ${fieldId}`);
      return f;
    };
    const type = (values: Record<string, string | number>) => {
      for (const [name, v] of Object.entries(values)) {
        field(name);
        screen.type(name, String(v));
      }
    };
    const addRow = (table: string, values: Record<string, string | number>) => {
      (el.querySelector(`[id="${table}_add_another"]`) as HTMLButtonElement).click();
      fixture.detectChanges();
      const i = el.querySelectorAll(`[data-grid="${table}"] .grid-row`).length - 1;
      type(Object.fromEntries(Object.entries(values).map(([col, v]) => [`${table}.${i}.${col}`, v])));
    };
    const { confirm, error: message } = screen;
    const card = (id: string) => el.querySelector(`[data-page="${id}"]`) as HTMLElement | null;
    return { el, field, type, addRow, confirm, message, card };
  };
  const confirmed = (route: string) => registration.catalogue.flatMap((c) => c.child ?? []).find((t) => t.RoutePath === route)?.isConfirmed;
  return { open, confirmed };
}

const stored = (id: string) => JSONService.engine.record.getJsonDataByKey(id);
const PAGE_TEST_MS = 180_000;

describe('ITR-3 business accounts screens', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it('a small trader fills the balance sheet, both accounts and the P&L with a 44AD business through their screens; the export equals the filled accounts', () => {
    const { open, confirmed } = mountApp();

    const sources = open(SRC);
    sources.type({ [`${SRC}.PropFund.PropCap`]: 300000, [`${SRC}.LoanFunds.UnsecrLoan.FrmBank`]: 50000 });
    sources.confirm();
    expect(stored(`${SRC}.TotFundSrc`)).toBe(350000);

    // The application of funds one rupee short: refused with the balance message, the typed value kept, nothing stored.
    const application = open(APP);
    application.type({
      [`${APP}.FixedAsset.GrossBlock`]: 120000, [`${APP}.FixedAsset.Depreciation`]: 20000,
      [`${CUR}.CurrAsset.Inventories.RawMatl`]: 15000, [`${CUR}.CurrAsset.Inventories.FinOrTradGood`]: 60000,
      [`${CUR}.CurrAsset.SndryDebtors`]: 90000, [`${CUR}.CurrAsset.CashOrBankBal.CashinHand`]: 20000,
      [`${CUR}.CurrAsset.CashOrBankBal.BankBal`]: 99999, [`${CUR}.CurrLiabilitiesProv.CurrLiabilities.SundryCred`]: 35000,
    });
    application.confirm();
    expect(application.message(APP)).toBe('Sources of funds must be equal to Application of Funds in Schedule Balance Sheet');
    expect(application.field(`${CUR}.CurrAsset.CashOrBankBal.BankBal`).value.replace(/,/g, '')).toBe('99999');
    expect(stored(`${APP}.FixedAsset.GrossBlock`) ?? 0).toBe(0);
    expect(stored(`${SRC}.TotFundSrc`)).toBe(350000);
    application.type({ [`${CUR}.CurrAsset.CashOrBankBal.BankBal`]: 100000 });
    application.confirm();
    expect(application.message(APP)).toBe('');
    expect(stored(`${APP}.TotFundApply`)).toBe(350000);

    const sheet = open('PARTA_BS');
    expect(sheet.card(SRC)!.textContent).toContain('3,50,000');
    expect(sheet.card(APP)!.querySelector('.delete-page')).not.toBeNull();
    sheet.type({
      'PARTA_BS.NoBooksOfAccBS.TotSundryDbtAmt': 90000, 'PARTA_BS.NoBooksOfAccBS.TotSundryCrdAmt': 35000,
      'PARTA_BS.NoBooksOfAccBS.TotStkInTradAmt': 60000, 'PARTA_BS.NoBooksOfAccBS.CashBalAmt': 20000,
    });
    sheet.confirm();

    const manufacturing = open('ManufacturingAccount');
    manufacturing.type({
      [`${MA}.OpngStckRawMat`]: 10000, [`${MA}.Purchases`]: 40000, [`${MA}.DirectWages`]: 5000, 'ManufacturingAccount.ClosingStock.ClsngStckRawMaterial': 15000,
    });
    manufacturing.confirm();
    expect(stored('ManufacturingAccount.CostOfGoodsPrdcd')).toBe(40000);

    const revenue = open(`${TA}.TradingAccount_Gr5`);
    revenue.type({ [`${TA}.SaleOfGoods`]: 900000 });
    revenue.addRow(`${TA}.OtherOperatingRevenueDtls`, { OperatingRevenueName: 'Sale of scrap', OperatingRevenueAmt: 3000 });
    revenue.confirm();
    expect(stored(`${TA}.TotRevenueFrmOperations`)).toBe(903000);

    const trading = open(TA);
    expect(trading.card(`${TA}.TradingAccount_Gr5`)!.textContent).toContain('9,03,000');
    trading.type({ [`${TA}.ClsngStckOfFinishedStcks`]: 60000, [`${TA}.OpngStckOfFinishedStcks`]: 50000, [`${TA}.Purchases`]: 700000, [`${TA}.CarriageInward`]: 5000 });
    trading.addRow(`${TA}.OtherIncDtls`, { NatureOfIncome: 'Loading charges', Amount: 2000 });
    // Intraday income above its turnover: refused with its message, kept on the page, the page not saved.
    trading.type({ [`${TA}.TurnoverIntradayTrd`]: 4000, [`${TA}.IncomeIntradayTrd`]: 5000 });
    trading.confirm();
    expect(trading.message(`${TA}.IncomeIntradayTrd`)).toBe(INTRADAY_ABOVE_TURNOVER);
    expect(trading.field(`${TA}.IncomeIntradayTrd`).value.replace(/,/g, '')).toBe('5000');
    expect(stored(`${TA}.Purchases`) ?? 0).toBe(0);
    trading.type({ [`${TA}.IncomeIntradayTrd`]: 400 });
    trading.confirm();
    expect(stored(`${TA}.GoodsCostPrdcdFrmMA`)).toBe(40000);
    expect(stored(`${TA}.GrossProfitFrmBusProf`)).toBe(166000);

    // The P&L: item 13 from the trading account, other income, two expenses and a 44AD business beside the books.
    const credits = open(`${PL}.CreditsToPL`);
    expect(Number(credits.field(`${PL}.CreditsToPL.GrossProfitTrnsfFrmTrdAcc`).getAttribute('data-value'))).toBe(166400);
    credits.type({ [`${PL}.CreditsToPL.OthIncome.InterestInc`]: 1600 });
    credits.confirm();
    expect(stored(`${PL}.CreditsToPL.TotCreditsToPL`)).toBe(168000);
    const debits = open(`${PL}.DebitsToPL`);
    debits.type({ [`${PL}.DebitsToPL.RentExpdr`]: 60000, [`${PL}.DebitsToPL.PowerFuel`]: 8000 });
    debits.confirm();
    expect(stored(`${PL}.DebitsToPL.PBT`)).toBe(100000);
    const business = open(`${PL}.NatOfBus44AD`, `${PL}.NatOfBus44AD.0`);
    business.type({ [`${PL}.NatOfBus44AD.0.CodeAD`]: '09022', [`${PL}.NatOfBus44AD.0.NameOfBusiness`]: 'ASHA GENERAL STORES' });
    business.confirm();
    const presumptive = open(`${PL}.PARTA_PL_Gr269`);
    presumptive.type({ [`${PL}.PersumptiveInc44AD.GrsTrnOverBank`]: 1000000, [`${PL}.PersumptiveInc44AD.PersumptiveInc44AD6Per`]: 60000 });
    presumptive.confirm();
    expect(stored(`${PL}.PersumptiveInc44AD.TotPersumptiveInc44AD`)).toBe(60000);
    open(PL).confirm();
    // With the 44AD turnover item 6 of the balance sheet is asked for; the trader gave it.
    const sheetAgain = open('PARTA_BS');
    sheetAgain.confirm();
    expect(sheetAgain.message('PARTA_BS.NoBooksOfAccBS.CashBalAmt')).toBe('');

    for (const tile of ['parta_bs', 'manufacturingaccount', 'tradingaccount', 'parta_pl']) expect(confirmed(tile), tile).toBe(true);

    const out = JSON.parse(JSONService.engine.exportReturn()).ITR.ITR3 as Record<string, unknown>;
    const accounts = Object.fromEntries(Object.keys(FILLED_ACCOUNTS).filter((k) => k in out).map((k) => [k, out[k]]));
    // Key order too: the exported text of each block is the fixture's.
    expect(JSON.stringify(accounts)).toBe(JSON.stringify(Object.fromEntries(Object.keys(accounts).map((k) => [k, FILLED_ACCOUNTS[k]]))));
    expect(Object.keys(accounts)).toEqual(['PARTA_BS', 'ManufacturingAccount', 'TradingAccount', 'PARTA_PL']);
  }, PAGE_TEST_MS);

  it('routes and titles of the accounts screens', () => {
    const at = (id: string) => ITR3_SCREENS.find((s) => s.fieldId === id);
    const routes: Array<[string, string, string]> = [
      ['PARTA_BS', 'parta_bs', ' ITR3 Part A - Balance Sheet'],
      [SRC, 'parta_bs/parta_bs-fundsrc', ' ITR3 Part A - Balance Sheet A. Sources of Funds'],
      [APP, 'parta_bs/parta_bs-fundapply', ' ITR3 Part A - Balance Sheet B. Application of Funds'],
      ['ManufacturingAccount', 'manufacturingaccount', ' ITR3 Part A - Manufacturing  Account'],
      [TA, 'tradingaccount', ' ITR3 Part A - Trading Account'],
      [`${TA}.TradingAccount_Gr5`, 'tradingaccount/tradingaccount-tradingaccount_gr5', ' ITR3 Part A - Trading Account 4. Revenue from operations'],
      ['PARTA_OI', 'parta_oi', ' ITR3 Part A - OI (Other Information)'],
      ['PARTA_QD', 'parta_qd', ' ITR3 Part A - QD'],
      ['PARTA_QD.TradingConcern.QuantitDet', 'parta_qd/parta_qd-tradingconcern-quantitdet/:id', ' ITR3 Part A - QD a. In the case of a trading concern'],
      ['PARTA_QD.ManfactrConcern.RawMaterial.QuantitDet', 'parta_qd/manfactrconcern-rawmaterial-quantitdet/:id', ' ITR3 Part A - QD b. In the case of a manufacturing concern - Raw Materials'],
      ['PARTA_QD.ManfactrConcern.FinishrByProd.QuantitDet', 'parta_qd/manfactrconcern-finishrbyprod-quantitdet/:id', ' ITR3 Part A - QD c. In the case of a manufacturing concern - Finished Products/By- Products'],
      ['ScheduleICDS', 'scheduleicds', ' ITR3 Schedule ICDS'],
      ['ScheduleGST', 'schedulegst', ' ITR3 Schedule GST'],
      ['ScheduleGST.TurnoverGrsRcptForGSTIN', 'schedulegst/schedulegst-turnovergrsrcptforgstin/:id', ' ITR3 Schedule GST Information regarding Turnover/Gross Receipt reported for GST'],
    ];
    for (const [id, path, title] of routes) expect(at(id), id).toMatchObject({ path, title });
  });

  it('Delete on the application card clears that side only', async () => {
    const { open } = mountApp();
    const sources = open(SRC);
    sources.type({ [`${SRC}.PropFund.PropCap`]: 50000 });
    sources.confirm();
    const application = open(APP);
    application.type({ [`${APP}.FixedAsset.GrossBlock`]: 50000 });
    application.confirm();
    expect(stored(`${APP}.FixedAsset.GrossBlock`)).toBe(50000);
    const sheet = open('PARTA_BS');
    (sheet.card(APP)!.querySelector('.delete-page') as HTMLButtonElement).click();
    await vi.waitFor(() => expect(stored(`${APP}.FixedAsset.GrossBlock`) ?? 0).toBe(0));
    expect(stored(`${SRC}.PropFund.PropCap`)).toBe(50000);
    expect(stored(`${APP}.TotFundApply`) ?? 0).toBe(0);
  }, PAGE_TEST_MS);
});
