// Field ids of Schedules FA and AL (shared with ITR-3), and what ITR-2 tells
// the shared rules: FA for residents only, on the full country list, table B
// complete; AL's question and its properties' addresses.
import type { AddressSpec } from 'orvane-shared/lib/form-kit/address-rules';
import { AL_PROPERTIES, type AlForm, type FaForm } from 'orvane-shared/lib/schedules/foreign/disclosure-ids';
import { AL_ADDRESS_TEXTS, FOREIGN_TEXTS } from '../../definition/messages-foreign';

export * from 'orvane-shared/lib/schedules/foreign/disclosure-ids';
export { FA_OFFERED_INCOME, FA_TABLES } from 'orvane-shared/lib/schedules/foreign/fa';

export const AL_QUESTION = 'ScheduleAL.ScheduleAL_TE844';

/** The address of each immovable property, one per row. */
export const AL_ADDRESS: AddressSpec = {
  base: `${AL_PROPERTIES}.AddressAL.`,
  table: AL_PROPERTIES,
  texts: AL_ADDRESS_TEXTS,
  required: { always: ['ResidenceNo', 'CityOrTownOrDistrict', 'StateCode', 'CountryCode'] },
};

export const ITR2_FA: FaForm = {
  form: 'ITR2',
  residents: ['RES'],
  completeTables: ['DetailsFinancialInterest'],
  narrowCountries: true,
  missingText: FOREIGN_TEXTS.faMissing,
};

export const ITR2_AL: AlForm = { form: 'ITR2', question: AL_QUESTION, questionFollowsRows: false, addresses: [AL_ADDRESS] };
