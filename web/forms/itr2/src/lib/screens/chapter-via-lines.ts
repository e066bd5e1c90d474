// Schedule VI-A's page: one line per section in the schedule's order with its claim and the
// amount allowed, the schedule's total last. The form keeps no part totals, so its sections
// stand as one list without panels.
import type { PageLayout } from 'orvane-shared/lib/form-kit/screen-layout';
import { VIA } from 'orvane-shared/lib/schedules/deductions/schedule-via';
import { viaPageLayout, type ViaPage } from 'orvane-shared/lib/schedules/deductions/schedule-via/screen-lines';
import { SECTIONS, TOTAL } from '../rules/schedule-via/ids';

export const VIA_PAGE: ViaPage = {
  sections: SECTIONS.map((s) => ({ ...s, part: 'all' })),
  parts: [{ part: 'all' }],
  total: TOTAL,
  unshown: [],
};

export const VIA_LAYOUTS: Readonly<Record<string, PageLayout>> = { [VIA]: viaPageLayout(VIA_PAGE) };
