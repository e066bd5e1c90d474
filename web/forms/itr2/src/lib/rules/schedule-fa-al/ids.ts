// Field ids of Schedules FA and AL and what they read from other parts.
import type { AddressSpec } from '../../../../../../shared/src/lib/form-kit/address-rules';
import { FA_OFFERED_INCOME, FA_TABLES } from '../../../../../../shared/src/lib/schedules/foreign';
import { AL_ADDRESS_TEXTS } from '../../definition/messages-foreign';

export const RESIDENCE = 'PartA_GEN1.FilingStatus.ResidentialStatus';
export const ASSET_OUT_INDIA_FLAG = 'PartB_TTI.AssetOutIndiaFlag';
export const TOTAL_INCOME = 'PartB_TI.TotalIncome';

export const FA = 'ScheduleFA';
export const faTable = (t: string) => `${FA}.${t}`;
export { FA_OFFERED_INCOME, FA_TABLES };
/** Table B, whose every column is required. */
export const FA_TABLE_B = faTable('DetailsFinancialInterest');

export const AL = 'ScheduleAL';
export const AL_QUESTION = `${AL}.ScheduleAL_TE844`;
export const AL_PROPERTIES = `${AL}.ImmovableDetails`;

/** The address of each immovable property, one per row. */
export const AL_ADDRESS: AddressSpec = {
  base: `${AL_PROPERTIES}.AddressAL.`,
  table: AL_PROPERTIES,
  texts: AL_ADDRESS_TEXTS,
  required: { always: ['ResidenceNo', 'CityOrTownOrDistrict', 'StateCode', 'CountryCode'] },
};
