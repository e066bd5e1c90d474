// The donees' addresses: the state follows the PIN, and only the PIN's states are offered.
import type { AddressSpec } from 'orvane-shared/lib/form-kit/address-rules';
import { G80_TABLES, g80Rows, GGA_ROWS, RA_ROWS } from './ids';

export const DONEE_ADDRESSES: AddressSpec[] = [...G80_TABLES.map((t) => g80Rows(t.key)), GGA_ROWS, RA_ROWS].map((rows) => ({
  base: `${rows}.AddressDetail.`,
  table: rows,
  without: ['ResidenceNo', 'ResidenceName', 'RoadOrStreet', 'LocalityOrArea', 'CountryCode', 'ZipCode'],
  texts: {},
  required: { always: ['CityOrTownOrDistrict', 'StateCode', 'PinCode'] },
}));
