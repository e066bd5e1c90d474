// The messages of the depreciation schedules, ESR, UD, 10AA, IF and SPI.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { DEPRECIATION_MESSAGES } from '../depreciation/texts';
import { BP_MESSAGES } from './bp-texts';

export const UD = 'ITR3ScheduleUD.ScheduleUD';
export const SEZ = 'Schedule10AA.DeductSEZ.DedUs10Detail';
export const FIRMS = 'ScheduleIF.PartnerFirmDetails';
export const PERSONS = 'ScheduleSPI.SpecifiedPerson';

export const UD_TEXTS = {
  sameYear: 'Same Assessment Year cannot be selected more than once',
  laterYear: 'Other AY should not exceed the AY 2025-26',
  depreciation: 'The value in point 4 at each individual row should not exceed amount in point 3 - 3a.',
  allowance: 'The value in point 7 at each individual row should not exceed amount in point 6',
};

const SEZ_YEAR = 'Please select an Assessment Year from the Drop down in schedule 10AA';
const PAN_FORMAT = 'Invalid PAN. PAN format should be First 5 Alphabets, next 4 digits, then 1 Alphabet in';
const DROP_DOWN = 'Please select an Option from Drop-Down in schedule IF';

export const BUSINESS_MESSAGES: Record<string, FieldMessagesSpec> = {
  ...DEPRECIATION_MESSAGES,
  ...BP_MESSAGES,
  [`${UD}.AssYr`]: { v: [UD_TEXTS.sameYear, UD_TEXTS.laterYear] },
  [`${UD}.AmtDeprSOCY`]: { v: [UD_TEXTS.depreciation] },
  [`${UD}.AmtAllowSOCY`]: { v: [UD_TEXTS.allowance] },
  [`${SEZ}.Undertaking.DedFromUndertakingWithAy.AssmtYrUnit`]: { b: { 0: SEZ_YEAR, 4: SEZ_YEAR } },
  [`${FIRMS}.FirmName`]: { b: { 0: 'Please enter the Name of the Firm in schedule IF' } },
  [`${FIRMS}.FirmPAN`]: { b: { 0: 'Please enter PAN of the Firm in schedule IF.', 2: 'Enter 10 digit valid Pan  in schedule IF.', 3: `${PAN_FORMAT} schedule IF.` } },
  [`${FIRMS}.IsLiableToAudit`]: { b: { 0: DROP_DOWN } },
  [`${FIRMS}.Sec92EFirmFlag`]: { b: { 0: DROP_DOWN } },
  [`${FIRMS}.ProfitSharePercent`]: { b: { 0: 'Please enter the Percentage share in the profit of the firm in schedule IF' } },
  [`${FIRMS}.ProfitShareAmt`]: { b: { 0: 'Please enter the amount of share in Profit in schedule IF' } },
  [`${FIRMS}.IntrstAmtDueOrRecv`]: { b: { 0: 'Please provide the amount of interest due or received in Schedule IF' } },
  [`${FIRMS}.RemunernAmtDueOrRecv`]: { b: { 0: 'Please provide the amount of remuneration due or received in Schedule IF' } },
  [`${FIRMS}.FirmCapBalOn31Mar`]: { b: { 0: 'Please enter the capital Balance as on 31st March in the firm in schedule IF' } },
  [`${PERSONS}.SpecifiedPersonName`]: { b: { 0: 'Please enter the Name of Person in schedule SPI' } },
  [`${PERSONS}.PANofSpecPerson`]: { b: { 3: `${PAN_FORMAT} Schedule SPI.` } },
  [`${PERSONS}.AaadhaarOfSpecPerson`]: { b: { 3: 'Invalid Aadhaar in Schedule SPI' } },
  [`${PERSONS}.ReltnShip`]: { b: { 0: 'Please enter the Relationship in Schedule SPI' } },
  [`${PERSONS}.AmtIncluded`]: { b: { 0: 'Please enter the Amount in schedule SPI' } },
  [`${PERSONS}.HeadIncIncluded`]: { b: { 0: 'Please select the Head of Income in which included in schedule SPI' } },
};
