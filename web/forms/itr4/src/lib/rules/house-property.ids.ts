// The ids of head B3, income from house property.
import type { AddressSpec } from 'orvane-shared/lib/form-kit/address-rules';

const P = 'Gross_Total_Income.Income_From_HP.PropertyDetails';
const R = P + '.Rentdetails';
const L = R + '.ScheduleUs24B';

export const B3 = {
  rows: P,
  type: P + '.IfLetOut',
  serial: P + '.HPSNo',
  ownerOther: P + '.PropertyOwnerOther',
  coOwned: P + '.PropCoOwnedFlg',
  share: P + '.AsseseeShareProperty',
  coOwners: P + '.CoOwners',
  coOwnerShare: P + '.CoOwners.PercentShareProperty',
  tenants: P + '.TenantDetails',
  rent: R,
  letable: R + '.AnnualLetableValue',
  unrealized: R + '.RentNotRealized',
  localTaxes: R + '.LocalTaxes',
  arrears: R + '.ArrearsUnrealizedRentRcvd',
  loans: L,
  loanRows: L + '.ScheduleUs24BDtls',
  loanInterest: L + '.ScheduleUs24BDtls.InterestUs24B',
  loanDate: L + '.ScheduleUs24BDtls.DateofLoan',
  interestTotal: L + '.TotalInterestUs24B',
  interest: R + '.IntOnBorwCap',
  total: 'Gross_Total_Income.Income_From_HP.TotalIncomeChargeableUnHP',
} as const;

/** The computed lines of a property (d to g, i and k) by their row keys. */
export const FIGURE_CELLS = {
  unrealizedAndTax: 'Rentdetails.TotalUnrealizedAndTax',
  balance: 'Rentdetails.BalanceALV',
  annualValueOwned: 'Rentdetails.AnnualOfPropOwned',
  thirtyPercent: 'Rentdetails.ThirtyPercentOfBalance',
  interest: 'Rentdetails.IntOnBorwCap',
  totalDeduction: 'Rentdetails.TotalDeduct',
  income: 'Rentdetails.IncomeOfHP',
} as const;

/** Lines a self-occupied property does not show (they count 0). */
export const LET_OUT_ONLY = ['TenantDetails', 'Rentdetails.AnnualLetableValue', 'Rentdetails.RentNotRealized', 'Rentdetails.LocalTaxes',
  'Rentdetails.TotalUnrealizedAndTax', 'Rentdetails.BalanceALV', 'Rentdetails.AnnualOfPropOwned', 'Rentdetails.ThirtyPercentOfBalance'];

/** The last day a loan may have been sanctioned. */
export const LOAN_DATE_LIMIT = '2026-03-31';
/** The most a loss from house property may reduce the head to. */
export const HP_LOSS_LIMIT = -200000;

export const PROPERTY_ADDRESS: AddressSpec = {
  base: P + '.AddressDetailWithZipCode.',
  table: P,
  names: { ResidenceNo: 'AddrDetail' },
  without: ['ResidenceName', 'RoadOrStreet', 'LocalityOrArea'],
  texts: {
    indiaWithForeignState: 'Country cannot be India since state is Foreign',
    indianStateAbroad: 'Country cannot be other than India as you have selected an Indian state in schedule HP.',
  },
  required: { always: [], onceFilled: [] },
};
