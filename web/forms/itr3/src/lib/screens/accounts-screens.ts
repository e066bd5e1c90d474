// What the balance sheet and the trading account add to their screens: the
// lists edited in place, the summary cards with their totals, and the page
// whose own check (the balance) runs on Confirm.
import type { ItemCard } from 'orvane-shared/lib/screens/ui/tree-edit-screen';
import type { GridSpec } from 'orvane-shared/lib/form-kit/screen-table';

const SRC = 'PARTA_BS.FundSrc';
const APP = 'PARTA_BS.FundApply';
const TA = 'TradingAccount';

export const ACCOUNTS_GRIDS: Record<string, GridSpec[]> = {
  [TA]: [{ table: `${TA}.OtherIncDtls` }],
  [`${TA}.TradingAccount_Gr5`]: [{ table: `${TA}.OtherOperatingRevenueDtls` }],
};

export const ACCOUNTS_CARDS: Record<string, ItemCard> = {
  [SRC]: {
    outputs: [`${SRC}.PropFund.TotPropFund`, `${SRC}.LoanFunds.TotLoanFund`, `${SRC}.DeferredTax`, `${SRC}.Advances.TotalAdvances`, `${SRC}.TotFundSrc`],
    delete: true,
  },
  [APP]: {
    outputs: [`${APP}.FixedAsset.TotFixedAsset`, `${APP}.Investments.TotInvestments`, `${APP}.CurrAssetLoanAdv.NetCurrAsset`, `${APP}.MiscAdjust.TotMiscAdjust`, `${APP}.TotFundApply`],
    delete: true,
  },
  [`${TA}.TradingAccount_Gr5`]: { outputs: [`${TA}.TotRevenueFrmOperations`] },
};

export const ACCOUNTS_PAGE_CHECKS = [APP];
