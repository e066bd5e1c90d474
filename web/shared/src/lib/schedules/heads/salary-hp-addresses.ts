// The employers' and the properties' address blocks, one per table row, on
// the shared address rules. An employer's address has no country: the state
// "Foreign" alone makes it foreign.
import type { AddressSpec } from '../../form-kit/address-rules';

const ONE_LINE = { ResidenceNo: 'AddrDetail' } as const;
const ONE_LINE_WITHOUT = ['ResidenceName', 'RoadOrStreet', 'LocalityOrArea'] as const;

export const EMPLOYER_ADDRESS: AddressSpec = {
  base: 'ScheduleS.Salaries.AddressDetail.',
  table: 'ScheduleS.Salaries',
  names: ONE_LINE,
  without: [...ONE_LINE_WITHOUT, 'CountryCode'],
  texts: {},
  required: { always: [], onceFilled: ['ResidenceNo', 'CityOrTownOrDistrict', 'StateCode'] },
};

export const PROPERTY_ADDRESS: AddressSpec = {
  base: 'ScheduleHP.PropertyDetails.AddressDetailWithZipCode.',
  table: 'ScheduleHP.PropertyDetails',
  names: ONE_LINE,
  without: ONE_LINE_WITHOUT,
  texts: {
    indiaWithForeignState: 'Country cannot be India since state is Foreign',
    indianStateAbroad: 'Country cannot be other than India as you have selected an Indian state in schedule HP.',
  },
  required: { always: [], onceFilled: ['ResidenceNo', 'CityOrTownOrDistrict', 'StateCode', 'CountryCode'] },
};

/** An employer's PIN longer than six digits gets its own text before the pattern's. */
export const EMPLOYER_PIN_TEXT = 'Pin code cannot be more than 6 digits in schedule salary';
