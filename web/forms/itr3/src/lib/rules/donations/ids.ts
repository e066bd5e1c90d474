// Field ids of the donation schedules 80G, 80GGA, 80GGC and RA: the shared layout.
import type { DonationClass } from 'orvane-shared/lib/schedules/donations/donations';
import { G80, GGA, GGC, RA } from 'orvane-shared/lib/schedules/donations/ids';

export {
  G80, G80_GRAND, G80_TABLES, g80Rows, g80Total, GGA, GGA_ROWS, GGA_TOTALS, GGC, GGC_ROWS, GGC_TOTALS, RA, RA_ROWS, RA_TOTALS,
} from 'orvane-shared/lib/schedules/donations/ids';

export type TableLetter = DonationClass;

export const DONATION_SCHEDULES = [G80, GGA, GGC, RA] as const;

/** The taxpayer's and the verifier's PAN, which no donee may have. */
export const OWN_PANS = { pan: 'PartA_GEN1.PersonalInfo.PAN', verifier: 'Verification.Declaration.AssesseeVerPAN' } as const;
