// Patterns and code lists of the donation schedules 80G, 80GGA, 80GGC and RA.
import type { CodeList } from 'orvane-shared/lib/form-kit/table-format';

export const DONATION_PATTERNS: Record<string, string> = {
  // A bank transfer's reference: letters, digits, "/" and "-".
  DONATION_REF: '^[a-zA-Z0-9/-]+$',
};

export const DONATION_CODE_LISTS: Record<string, CodeList> = {
  GGA_CLAUSE: [
    ['80GGA2a', '1) 80GGA(2)(a) Sum paid to Research Association or University, college or other institution for Scientific Research'],
    ['80GGA2aa', '2) 80GGA(2)(aa) Sum paid to Research Association or University, college or other institution for Social science or Statistical Research'],
    ['80GGA2b', '3) 80GGA(2)(b) Sum paid to an association or institution for Rural Development'],
    ['80GGA2bb', '4) 80GGA(2)(bb) Sum paid to PSU or Local Authority or  an association or institution approved by the National Committee for carrying out any eligible project'],
    ['80GGA2c', '5) 80GGA(2)(c) Sum paid to an association or institution for Conservation of Natural Resources or for afforestation'],
    ['80GGA2cc', '6) 80GGA(2)(cc) Sum paid for Afforestation, to the funds, which are notified by Central Govt.'],
    ['80GGA2d', '7) 80GGA(2)(d) Sum paid for Rural Development to the funds, which are notified by Central Govt.'],
    ['80GGA2e', '8) 80GGA(2)(e) Sum paid to National Urban Poverty Eradication Fund as setup and notified by Central Govt.'],
  ],
};
