// Message texts of the profit and loss account (items 13 to 60, 65 and 66),
// as the ITR-3 screens show them. The rules find their texts in the field
// table, which takes them from here.
import { addressMessages, type AddressSpec } from 'orvane-shared/lib/form-kit/address-rules';
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { BAD_DEBTOR_NAMES, BAD_NO_PAN, BAD_PAN, EMP, NR_ROWS, OTHER_EXPENSES, OTHER_INCOME, PL } from './pl-ids';

const SCH = 'in schedule Profit and Loss A/c';

export const PLT = {
  pan: `Please enter a PAN/ Aadhaar ${SCH}`,
  aadhaarZeros: 'Aadhaar Number should not be all Zeros or all ones',
  nrReceiptBelowProfit: 'Please recheck Net profit at Sl. No. 66 of Schedule Profit and Loss. It cannot be less than the Gross receipts/ Turnover.',
  nrReceipt: 'Please enter Gross receipts/ Turnover at Sl. No. 66 of Schedule Profit and Loss.',
  nrProfit: 'Please enter net profit at Sl. No. 66 against the Gross receipts/ Turnover in Schedule Profit and Loss.',
} as const;

/** The lowest net profit of each non-resident section, in tenths of a per cent, with its text. */
export const NR_MINIMUM: Record<string, { perMille: number; text: string }> = {
  '44B': { perMille: 75, text: 'Income offered u/s 44B cannot be less than 7.5 % of Gross Receipts/ Turnover.' },
  '44BB': { perMille: 100, text: 'Income offered u/s 44BB cannot be less than 10% of Gross Receipts/ Turnover.' },
  '44BBA': { perMille: 50, text: 'Income offered u/s 44BBA cannot be less than 5% of Gross Receipts/ Turnover.' },
  '44BBC': { perMille: 200, text: 'Income offered u/s 44BBC cannot be less than 20% of Gross Receipts/ Turnover.' },
  '44BBD': { perMille: 250, text: 'Income offered u/s 44BBD cannot be less than 25% of Gross Receipts/ Turnover.' },
};

/** The bad debtor's address: an Indian state sets the country India, the ZIP code belongs to a foreign one. */
export const BAD_DEBTOR_ADDRESS: AddressSpec = {
  base: `${BAD_NO_PAN}.`,
  names: BAD_DEBTOR_NAMES,
  table: BAD_NO_PAN,
  countryFollowsState: true,
  texts: {
    foreignStateInIndia: 'State cannot be outside India, as you have selected country – India',
    stateNotForeign: "Please select state as 'Foreign' if country is selected other than India.",
    indiaWithForeignStateOnChange: 'Country cannot be India since state is Foreign',
    indianStateAbroadOnChange: 'Country cannot be other than India as you have selected an Indian state',
  },
  required: { always: ['ResidenceNo', 'LocalityOrArea', 'CityOrTownOrDistrict', 'StateCode', 'CountryCode'] },
};

const b0 = (text: string): FieldMessagesSpec => ({ b: { 0: text } });
const longText = (what: string) => `${what} cannot be more than 50 characters ${SCH}`;
const address = (field: string, empty: string | undefined, what: string): [string, FieldMessagesSpec] => [
  `${BAD_NO_PAN}.${field}`,
  { b: { ...(empty ? { 0: empty } : {}), 2: longText(what) } },
];
const PIN_TEXT = `Pin Code must be exactly 6 digits and should not start with zero ${SCH}`;

const own = addressMessages(BAD_DEBTOR_ADDRESS);

export const PL_MESSAGES: Record<string, FieldMessagesSpec> = {
  [`${OTHER_INCOME}.NatureOfIncome`]: b0(`Please specify the nature in Any Other Income ${SCH}`),
  [`${OTHER_INCOME}.Amount`]: b0(`Please enter the amount in Any Other Income ${SCH}`),
  [`${OTHER_EXPENSES}.ExpenseNature`]: b0(`Please specify the nature in Any Other Expenses ${SCH}`),
  [`${OTHER_EXPENSES}.Amount`]: b0(`Please enter the amount in Any Other Expenses ${SCH}`),
  [`${EMP}.AnyCompPaidToNonRes`]: b0('Please select the drop down in point 22xiib in Schedule P&L'),
  [`${EMP}.AmtPaidToNonRes`]: b0("Please enter the amount in point 22xiib since you have selected 'Yes' in point 22xiia in Schedule P&L"),
  [`${BAD_PAN}.Amount`]: b0(`Please enter the amount of Bad Debts at Point-47 ${SCH}`),
  [`${BAD_PAN}.PAN`]: { b: { 0: PLT.pan, 3: `Please enter a valid 10 character PAN ${SCH}` } },
  [`${BAD_PAN}.Aadhaar`]: { b: { 0: PLT.pan, 3: `Please enter a valid 12 digit Aadhaar ${SCH}` }, v: [PLT.aadhaarZeros] },
  [`${BAD_NO_PAN}.Name`]: { b: { 0: `Please enter Name ${SCH}`, 2: `Name cannot be more than 125 characters ${SCH}` } },
  ...Object.fromEntries([
    address('FlatDoorBlockNumber', 'Flat/ Door/ Building in Sheet: Profit & Loss A/c is mandatory', 'Flat/ Door/ Building'),
    address('PremisesBuildingName', undefined, 'Name of Premises/ Building/ Village'),
    address('RoadStreetPostOffice', undefined, 'Road/ Street/Post office'),
    address('AreaLocality', 'Area/ Locality in Sheet: Profit & Loss A/c is mandatory', 'Area/ Locality'),
    address('TownCityDistrict', 'Town/ City/ District in Sheet: Profit & Loss A/c is mandatory', 'Town/ City/ District'),
  ]),
  [`${BAD_NO_PAN}.StateCode`]: { b: { 0: 'State in Sheet: Profit & Loss is mandatory.' }, ...own[`${BAD_NO_PAN}.StateCode`] },
  [`${BAD_NO_PAN}.CountryCode`]: { b: { 0: 'Country in Sheet: Profit & Loss is mandatory.' }, ...own[`${BAD_NO_PAN}.CountryCode`] },
  [`${BAD_NO_PAN}.PinCode`]: { b: { 0: `Please enter Pin Code ${SCH}`, 1: PIN_TEXT, 2: PIN_TEXT, 3: PIN_TEXT } },
  [`${BAD_NO_PAN}.ZipCode`]: { b: { 0: `Zip Code is compulsory, if there is no Zip Code then select 'No ZIP Code ${SCH}` } },
  [`${BAD_NO_PAN}.Amount`]: b0(`Please enter Amount ${SCH}`),
  [`${PL}.GrossProfit`]: b0(`Please enter Gross Profit from Speculative Activity ${SCH}`),
  [`${PL}.Expenditure`]: b0(`Please enter Expenditure relating to Speculative Activity ${SCH}`),
  [`${NR_ROWS}.GrossReceipt`]: { b: { 0: PLT.nrReceipt }, v: [PLT.nrReceiptBelowProfit] },
  [`${NR_ROWS}.NetProfit`]: { b: { 0: PLT.nrProfit }, v: Object.values(NR_MINIMUM).map((m) => m.text) },
};
