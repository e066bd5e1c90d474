// Schedule VI-A's page: Parts B, C and CA and D as panels, each header with the part's allowed
// total, and inside each one line per section with its claim and the amount allowed.
import type { HeadingPanel } from 'orvane-shared/lib/screens/ui/tree-edit-screen';
import type { PageLayout } from 'orvane-shared/lib/form-kit/screen-layout';
import { VIA, allowedId, claimedId, groupId } from 'orvane-shared/lib/schedules/deductions/schedule-via';
import { viaPageLayout, type ViaPage } from 'orvane-shared/lib/schedules/deductions/schedule-via/screen-lines';
import { SECTIONS, TOTALS } from '../rules/chapter-via/ids';

export const VIA_PANELS: Readonly<Record<string, HeadingPanel>> = {
  [groupId('Gr5')]: { total: allowedId(TOTALS.B) },
  [groupId('Gr109')]: { total: allowedId(TOTALS.C) },
  [groupId('Gr167')]: { total: allowedId(TOTALS.D) },
};

export const VIA_PAGE: ViaPage = {
  sections: SECTIONS,
  parts: [
    { part: 'B', panel: 'Gr5', total: TOTALS.B },
    { part: 'C', panel: 'Gr109', total: TOTALS.C },
    { part: 'D', panel: 'Gr167', total: TOTALS.D },
  ],
  total: TOTALS.all,
  // ITR-3's schedule computes and stores the claimed totals but shows only the allowed ones.
  unshown: Object.values(TOTALS).map(claimedId),
};

export const VIA_LAYOUTS: Readonly<Record<string, PageLayout>> = { [VIA]: viaPageLayout(VIA_PAGE) };
