// Field ids of the donation schedules 80G, 80GGA and 80GGC: the shared layout.
import { G80, GGA, GGC } from 'orvane-shared/lib/schedules/donations/ids';

export {
  G80, G80_GRAND, G80_TABLES, g80Rows, g80Total, GGA, GGA_ROWS, GGA_TOTALS, GGC, GGC_ROWS, GGC_TOTALS,
} from 'orvane-shared/lib/schedules/donations/ids';

export const DONATION_SCHEDULES = [G80, GGA, GGC] as const;
