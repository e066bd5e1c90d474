// Tables of Schedules SI, AMTC and ESOP edited in place on their screens. The
// rows of SI and AMTC are made by the computation, one per code, and stay.
import type { GridSpec } from 'orvane-shared/lib/form-kit/screen-table';
import { siGrid } from 'orvane-shared/lib/tax-lines/schedule-si/grid';
import { SI, SI_TOTALS } from '../rules/tax-schedules/si-ids';

const ESOP_BLOCKS = ['2122', '2223', '2324', '2425', '2526'];

export const TAX_SCHEDULE_GRIDS: Record<string, GridSpec[]> = {
  ScheduleSI: [siGrid(SI, 'ScheduleSI_TE2', SI_TOTALS)],
  ScheduleAMTC: [{ table: 'ScheduleAMTC.ScheduleAMTCDtls', ddColumns: ['AssYr'], fixedRows: true }],
  ...Object.fromEntries(ESOP_BLOCKS.map((b) => {
    const block = `ScheduleESOP.ScheduleESOP${b}_Type`;
    return [block, [{ table: `${block}.ScheduleESOPEventDtls.ScheduleESOPEventDtlsType` }]];
  })),
};
