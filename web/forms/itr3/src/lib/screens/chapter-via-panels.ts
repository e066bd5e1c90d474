// Schedule VI-A's page: Parts B, C and CA and D as panels, each header with the part's allowed total.
import type { HeadingPanel } from 'orvane-shared/lib/screens/ui/tree-edit-screen';
import { allowedId, groupId } from 'orvane-shared/lib/schedules/deductions/schedule-via';

export const VIA_PANELS: Readonly<Record<string, HeadingPanel>> = {
  [groupId('Gr5')]: { total: allowedId('TotPartBchapterVIA') },
  [groupId('Gr109')]: { total: allowedId('TotPartCchapterVIA') },
  [groupId('Gr167')]: { total: allowedId('TotPartCAandDchapterVIA') },
};
